// keyhash: fingerprints and key IDs (RFC 4880 12.2, RFC 9580 5.5.4, LibrePGP 5.5.4).
#include "decode/keyhash.h"

#include "read/chain.h"
#include "emit/emit.h"
#include "emit/offsets.h"

#include <cstring>
#include <nettle/md5.h>

namespace {

uint32_t be32(const byte *p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// The octets of a multiprecision integer's value at pub[at]; false past n.
bool mpi_at(const byte *pub, size_t n, size_t &at, const byte *&value, size_t &len) {
    if (n - at < 2) return false;
    unsigned int bits = static_cast<unsigned int>(pub[at]) << 8 | pub[at + 1];
    len = (bits + 7) / 8;
    if (n - at - 2 < len) return false;
    value = pub + at + 2;
    at += 2 + len;
    return true;
}

// v2 and v3: MD5 over the values of n and e, length octets left out; the key ID
// is the low 64 bits of n. The part: version, time(4), days(2), algorithm, n, e.
bool v3_fingerprint(const byte *pub, size_t n, key_fingerprint &out) {
    size_t at = 8;
    const byte *mod, *exp;
    size_t mod_len, exp_len;
    if (n < at || !mpi_at(pub, n, at, mod, mod_len) || !mpi_at(pub, n, at, exp, exp_len) ||
        at != n)
        return false;
    md5_ctx c;
    md5_init(&c);
    md5_update(&c, mod_len, mod);
    md5_update(&c, exp_len, exp);
    md5_digest(&c, MD5_DIGEST_SIZE, out.fpr);
    out.len = MD5_DIGEST_SIZE;
    size_t k = mod_len < 8 ? mod_len : 8;
    memset(out.key_id, 0, 8);
    memcpy(out.key_id + 8 - k, mod + mod_len - k, k);
    return true;
}

// v4: SHA-1 over 0x99, the two-octet length and the part; the key ID is the
// fingerprint's last 64 bits.
void v4_prefix(sha1_ctx &c, uint64_t n) {
    const byte prefix[3] = {0x99, static_cast<byte>(n >> 8), static_cast<byte>(n)};
    sha1_init(&c);
    sha1_update(&c, sizeof prefix, prefix);
}

bool v4_fingerprint(const byte *pub, size_t n, key_fingerprint &out) {
    if (n > 0xffff) return false;
    sha1_ctx c;
    v4_prefix(c, n);
    sha1_update(&c, n, pub);
    sha1_digest(&c, SHA1_DIGEST_SIZE, out.fpr);
    out.len = SHA1_DIGEST_SIZE;
    memcpy(out.key_id, out.fpr + SHA1_DIGEST_SIZE - 8, 8);
    return true;
}

// v5 and v6: SHA-256 over 0x9A (v5) or 0x9B (v6), the four-octet length and the
// part; the key ID is the fingerprint's first 64 bits. The part's count of key
// material octets (after version, time and algorithm) gives its length.
void v6_prefix(sha256_ctx &c, int version, uint64_t n) {
    const byte prefix[5] = {static_cast<byte>(version == 5 ? 0x9a : 0x9b), static_cast<byte>(n >> 24),
                            static_cast<byte>(n >> 16), static_cast<byte>(n >> 8), static_cast<byte>(n)};
    sha256_init(&c);
    sha256_update(&c, sizeof prefix, prefix);
}

void v6_digest(sha256_ctx &c, key_fingerprint &out) {
    sha256_digest(&c, SHA256_DIGEST_SIZE, out.fpr);
    out.len = SHA256_DIGEST_SIZE;
    memcpy(out.key_id, out.fpr, 8);
}

constexpr size_t V6_HEAD = 10; // version, time(4), algorithm, material count(4)

uint64_t v6_declared(const byte *pub) {
    return V6_HEAD + be32(pub + 6);
}

key_hasher hasher;

// Whether the tap could be set: the chain has room for a few at once.
bool tapping;

void tapped(void *ctx, const byte *p, size_t n) {
    static_cast<key_hasher *>(ctx)->add(p, n);
}

} // namespace

bool fingerprint_of(const byte *pub, size_t n, key_fingerprint &out) {
    if (n == 0) return false;
    switch (pub[0]) {
    case 2:
    case 3: return v3_fingerprint(pub, n, out);
    case 4: return v4_fingerprint(pub, n, out);
    case 5:
    case 6: {
        if (n < V6_HEAD || v6_declared(pub) != n) return false;
        sha256_ctx c;
        v6_prefix(c, pub[0], n);
        sha256_update(&c, n, pub);
        v6_digest(c, out);
        return true;
    }
    default: return false;
    }
}

void key_hasher::begin(uint64_t w) {
    mode = keep;
    kept = 0;
    over = false;
    whole = w;
    streamed = 0;
    declared = 0;
}

void key_hasher::start_stream() {
    if (buf[0] == 4) {
        v4_prefix(sha1, whole);
        sha1_update(&sha1, kept, buf);
        declared = whole;
        mode = stream_v4;
    } else {
        declared = v6_declared(buf);
        v6_prefix(sha256, buf[0], declared);
        sha256_update(&sha256, kept, buf);
        mode = stream_v6;
    }
    streamed = kept;
}

void key_hasher::add(const byte *p, size_t n) {
    if (mode == stream_v4) {
        sha1_update(&sha1, n, p);
        streamed += n;
        return;
    }
    if (mode == stream_v6) {
        sha256_update(&sha256, n, p);
        streamed += n;
        return;
    }
    if (n > KEEP - kept) {
        over = true;
        n = KEEP - kept;
    }
    memcpy(buf + kept, p, n);
    kept += n;
    if (over || kept == 0) return;
    // Straight to the hash once the length is known: a v4 public key's body,
    // a v5 or v6 part's count.
    if (buf[0] == 4 && whole <= 0xffff)
        start_stream();
    else if (kept >= V6_HEAD && (buf[0] == 5 || buf[0] == 6))
        start_stream();
}

const char *key_hasher::finish(key_fingerprint &out) {
    if (mode != keep && streamed != declared) return "fields and key material count disagree";
    if (mode == stream_v4) {
        sha1_digest(&sha1, SHA1_DIGEST_SIZE, out.fpr);
        out.len = SHA1_DIGEST_SIZE;
        memcpy(out.key_id, out.fpr + SHA1_DIGEST_SIZE - 8, 8);
        return nullptr;
    }
    if (mode == stream_v6) {
        v6_digest(sha256, out);
        return nullptr;
    }
    if (over || !fingerprint_of(buf, kept, out)) return "public part too long";
    return nullptr;
}

void key_hash_begin() {
    // A public key packet's body is its public part: its length is known now.
    const packet_frame &f = current_frame();
    bool whole = (f.tag == 6 || f.tag == 14) && !f.partial && f.len >= 0;
    hasher.begin(whole ? static_cast<uint64_t>(f.len) : key_hasher::UNKNOWN);
    tapping = chain_tap(tapped, &hasher);
}

void key_hash_end(int len, public_part part) {
    if (tapping) chain_untap(&hasher);
    const packet_frame &f = current_frame();
    bool secret = f.tag == 5 || f.tag == 7;
    uint64_t n = hasher.length();
    key_fingerprint fp;
    const char *why = nullptr;
    if (!tapping) {
        emit::no_fingerprint("no tap free");
    } else if (part == public_part::cut) {
        emit::no_fingerprint("fields cut short");
    } else if (part == public_part::unknown_version) {
        emit::no_fingerprint("unknown version");
    } else if (part == public_part::unknown_alg && secret) {
        emit::no_fingerprint("unknown algorithm, public part not delimited");
    } else if (f.partial) {
        // Key packets have no partial lengths: where the body ends is unknown.
        emit::no_fingerprint("partial body length");
    } else if (part == public_part::unknown_alg && len < 0) {
        emit::no_fingerprint("unknown algorithm, body length unknown");
    } else if (len >= 0 && (secret ? n > static_cast<uint64_t>(len) : n != static_cast<uint64_t>(len))) {
        emit::no_fingerprint("fields and packet length disagree");
    } else if ((why = hasher.finish(fp)) != nullptr) {
        emit::no_fingerprint(why);
    } else {
        emit::fingerprint(fp.fpr, fp.len, fp.key_id);
    }
}
