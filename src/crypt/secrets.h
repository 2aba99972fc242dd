// secrets: what the decrypting modules share: the secrets given on the command
// line, the session keys found in the input, and the library's cipher facts.
#pragma once

#include "base.h"

#include <cstddef>
#include <cstdint>

// A session key, in the library's secure memory. algo 0: not known (a
// --session-key without ALGO:, or one wrapped by an AEAD key packet), so it
// fits any cipher whose key has its length.
struct session_key {
    int algo = 0;
    unsigned int len = 0;
    byte key[32];
    // Where it came from, for the listing: given session key n, or passphrase n.
    bool from_passphrase = false;
    int index = 0;
    // Proven by an AEAD session key packet's tag: a first chunk that fails
    // under it is damaged, not the wrong key.
    bool proven = false;
};

constexpr size_t MAX_SECRETS = 16;      // of each kind on the command line
// Given keys held: one without its algorithm goes in once per cipher of its length.
constexpr size_t MAX_GIVEN = MAX_SECRETS * 5;
constexpr size_t MAX_PASSPHRASE = 1024; // octets of a first line
constexpr size_t MAX_FOUND = 16;        // session keys held for one encrypted packet

struct passphrase {
    size_t len = 0;
    byte text[MAX_PASSPHRASE];
};

// All secrets live in one block of secure memory, wiped and freed at exit.
struct vault {
    session_key given[MAX_GIVEN];
    size_t n_given = 0;
    passphrase pass[MAX_SECRETS];
    size_t n_pass = 0;
    session_key found[MAX_FOUND]; // from the session key packets since the last encrypted one
    size_t n_found = 0;
    byte scratch[4096]; // file reads and derived keys pass through here
};

// secrets.cpp: set up by crypto_start when a decryption option is given;
// nullptr otherwise, which is every test for "are we decrypting".
extern vault *secrets;
inline bool decrypting() {
    return secrets != nullptr;
}
// Initialises the library, makes the process non-dumpable, reads every
// secret of the options; a bad one ends the run. Does nothing without them.
void crypto_start();

// The OpenPGP symmetric algorithm's library number, key and block length;
// 0 for one the library cannot do.
int cipher_gcry(int algo);
unsigned int cipher_keylen(int algo);
unsigned int cipher_blocklen(int algo);
// The AEAD modes (1 EAX, 2 OCB, 3 GCM): library mode and nonce length; 0 unknown.
int aead_gcry(int mode);
unsigned int aead_noncelen(int mode);
// The AEAD algorithm's row ("EAX(aead 1)" and so on), nullptr for one without.
namespace emit {
struct named;
}
const emit::named *aead_row(int mode);
// HKDF with SHA-256 (RFC 5869) over the library's HMAC; salt may be null.
bool hkdf_sha256(const byte *ikm, size_t ikm_len, const byte *salt, size_t salt_len, const byte *info,
                 size_t info_len, byte *out, size_t out_len);
// Decrypts n octets in place with AEAD: key, nonce, associated data, tag after them.
bool aead_open(int algo, int mode, const byte *key, const byte *nonce, const byte *ad, size_t ad_len, byte *data,
               size_t n, const byte *tag);
// Wipes n octets where the compiler cannot leave it out.
void wipe(void *p, size_t n);

// skesk.cpp: a symmetric-key session key packet's body as the listing read
// it; adds the session keys the passphrases open and prints one line.
void skesk_try(const byte *body, size_t n);
// The string-to-key of a passphrase (RFC 9580 3.7) from its specifier s of
// n octets, len octets of key into out; false with *why for one not done.
bool s2k_derive(const byte *s, size_t n, const passphrase &p, byte *out, unsigned int len, const char **why);
