// decrypt_layer: the decrypting reader an opened encrypted packet puts on top of the
// chain (decrypt.cpp), CFB or AEAD, and the trial of a key on its first octets.
#pragma once

#include "crypt/secrets.h"
#include "crypt/gcry_api.h"
#include "read/inflate.h"

#include <cstddef>
#include <cstdint>

/*
 * CFB (tags 9 and 18 v1) can be checked only at the end: the layer holds back
 * the last 22 octets, the MDC packet, and compares its SHA-1 when the body
 * ends. AEAD (18 v2, 20) is checked a chunk at a time: a chunk's plaintext is
 * handed out only after its tag verifies, so memory is one chunk, at most
 * 4 MiB (chunk size octet 16) and its tag.
 */

namespace decrypt_layer {

constexpr int MDC_LEN = 22;          // D3 14 and a SHA-1
constexpr unsigned int MAX_CHUNK_OCTET = 16;

// What the layer's check says; pending while the body lasts.
enum result_t { pending, good, bad_tag, bad_final, bad_mdc, cut, unchecked };

// A decrypting reader over an encrypted packet's body, with its library state.
struct layer {
    chunk_reader body;
    int tag = 0, algo = 0, mode = 0;
    unsigned int chunk_octet = 0;
    bool aead = false, sed = false;
    gcry_cipher_hd_t h = nullptr;
    gcry_md_hd_t md = nullptr;
    // Ciphertext handed over from the top buffer, read before the body.
    byte pre[BUFSIZE] = {};
    unsigned int pre_n = 0, pre_at = 0;
    // CFB: plaintext decrypted and not yet handed out, from pt + start.
    byte ct[BUFSIZE] = {};
    byte pt[BUFSIZE + MDC_LEN] = {};
    unsigned int start = 0, have = 0;
    // AEAD: a chunk, its tag and the 16 octets after them.
    byte *act = nullptr, *apt = nullptr;
    size_t cs = 0, ct_have = 0, apt_at = 0, apt_have = 0;
    // The body read ahead to choose between keys (hold), handed out first.
    byte *held = nullptr;
    size_t held_n = 0, held_at = 0;
    byte iv[16] = {};
    byte salt[32] = {};
    uint64_t index = 0, total = 0;
    bool ended = false;
    result_t result = pending;

    // The input ended before the packet's declared end: no check of what was
    // read says anything about the packet.
    bool body_cut() const {
        return body.stops && !body.passes_through();
    }
    int src_read(byte *p, unsigned int max);
    int read(byte *p, unsigned int max);
    int cfb_read(byte *p, unsigned int max);
    int aead_read(byte *p, unsigned int max);
    void fill();
    bool decode_chunk(bool commit);
    bool hold(size_t max);
    void close();
};

// Reads exactly n octets unless the body ends first; returns how many.
size_t src_full(layer &l, byte *p, size_t n);

// Whether CFB key k opens the body, first_len octets at first and then all
// of it held, with a good MDC; reads nothing.
bool mdc_good(const layer &l, const session_key &k, const byte *first, size_t first_len);

// Tries the key on the layer's first octets (CFB: the prefix at first; AEAD:
// the first chunk, in the layer); on success the layer keeps the library
// state it set up.
bool try_key(layer &l, const session_key &k, const byte *first);

} // namespace decrypt_layer
