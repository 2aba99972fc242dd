// keyhash: the fingerprint and key ID of a key packet (RFC 4880 12.2, RFC 9580 5.5.4),
// computed from the bytes of its public part as the listing reads them.
#pragma once

#include "base.h"

#include <cstddef>
#include <cstdint>
#include <nettle/sha1.h>
#include <nettle/sha2.h>

struct key_fingerprint {
    int len = 0; // 16 (v2, v3), 20 (v4), 32 (v5, v6)
    byte fpr[32] = {};
    byte key_id[8] = {};
};

// From a whole public part, version octet first. False where its layout gives no
// fingerprint: an unknown version, fields that do not fill it exactly, a v4 part
// too long for its two-octet length, a v5 or v6 part unlike its declared count.
bool fingerprint_of(const byte *pub, size_t n, key_fingerprint &out);

// Takes the public part in runs as it goes by. Where its length is known before
// it comes, it goes straight to the hash: v4 when it is the whole body of a
// public key packet (whole: the body length), v5 and v6 always, from their
// declared count. Otherwise (v2, v3, a v4 secret key) it is kept whole, at most
// 65536 octets (a v4 part holds at most 65535), and hashed at the end.
class key_hasher {
public:
    static constexpr uint64_t UNKNOWN = UINT64_MAX;
    void begin(uint64_t whole = UNKNOWN);
    void add(const byte *p, size_t n);
    // The public part's length so far.
    uint64_t length() const {
        return mode == keep ? kept : streamed;
    }
    // The fingerprint, or nullptr and why there is none.
    const char *finish(key_fingerprint &out);

private:
    static constexpr size_t KEEP = 65536;
    enum { keep, stream_v4, stream_v6 } mode = keep;
    byte buf[KEEP];
    size_t kept = 0;
    bool over = false;
    uint64_t whole = UNKNOWN;
    uint64_t streamed = 0;
    uint64_t declared = 0;
    sha1_ctx sha1{};
    sha256_ctx sha256{};
    void start_stream();
};

// How the listing of a key packet's public part ended.
enum class public_part {
    listed,          // its fields, or the count that delimits them (v5, v6), read whole
    unknown_alg,     // v4, an algorithm without a decoder: its body was passed over
    cut,             // a field before the algorithm's did not fit
    unknown_version, // the packet was passed over
};

// The listing's hooks for a key packet: begin before its version octet is read;
// end after its public part. end prints the fingerprint and key ID, or why there
// are none. A v4 body passed over is all public in a public key packet of a known
// length; in a secret key packet nothing tells where its public part ends.
void key_hash_begin();
void key_hash_end(int len, public_part part);
