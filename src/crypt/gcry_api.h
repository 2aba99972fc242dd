// gcry_api: the libgcrypt functions the decryption uses, through one table.
#pragma once

#include <gcrypt.h>

// A dynamic build loads the library only when a decryption option is given,
// so that a listing without one starts without it (loading and
// relocating the library costs about a third of a plain run). A static
// build has it linked in and fills the table directly.
#define QUELPIX_GCRY_FUNCTIONS(X)                                                                                      \
    X(check_version) X(control) X(calloc_secure) X(free) X(cipher_open) X(cipher_close) X(cipher_setkey)               \
    X(cipher_setiv) X(cipher_authenticate) X(cipher_checktag) X(cipher_decrypt) X(cipher_ctl)                          \
    X(cipher_get_algo_keylen) X(cipher_get_algo_blklen) X(md_open) X(md_write) X(md_read) X(md_close) X(mac_open)      \
    X(mac_setkey) X(mac_write) X(mac_read) X(mac_ctl) X(mac_close) X(kdf_derive) X(kdf_open) X(kdf_compute)          \
    X(kdf_final) X(kdf_close)

struct gcry_api {
#define QUELPIX_GCRY_MEMBER(name) decltype(&gcry_##name) name;
    QUELPIX_GCRY_FUNCTIONS(QUELPIX_GCRY_MEMBER)
#undef QUELPIX_GCRY_MEMBER
};

// Set by gcry_load; used only after it.
extern gcry_api gc;
// Loads the library and fills gc; a library that cannot be loaded ends the run.
void gcry_load();
