// decrypt_layer: the CFB and AEAD readers of the decrypted layers (RFC 9580 5.7,
// 5.13; LibrePGP 5.16), and the trial of a key on a layer.
#include "crypt/decrypt_layer.h"
#include "out/diagnostics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace decrypt_layer {

namespace {

// Fills from the last octet back, so the most significant octet comes first: 258 becomes six zero
// octets, then 1, then 2.
void put_be64(byte *p, uint64_t v) {
    for (int i = 7; i >= 0; i--, v >>= 8)
        p[i] = static_cast<byte>(v);
}

} // namespace

// Serves one source per call, in stream order: octets read ahead by hold(), then those taken off
// the chain before the layer began, then the packet's body. A call can therefore return fewer than
// max octets before the end; src_full is for callers that need an exact count.
int layer::src_read(byte *p, unsigned int max) {
    if (held_at < held_n) {
        size_t n = std::min<size_t>(max, held_n - held_at);
        memcpy(p, held + held_at, n);
        held_at += n;
        return static_cast<int>(n);
    }
    if (pre_at < pre_n) {
        unsigned int n = std::min(max, pre_n - pre_at);
        memcpy(p, pre + pre_at, n);
        pre_at += n;
        return static_cast<int>(n);
    }
    return body.read(p, max);
}

size_t src_full(layer &l, byte *p, size_t n) {
    size_t got = 0;
    while (got < n) {
        // Capped at 1 << 30 so that the count src_read returns fits an int.
        unsigned int want = static_cast<unsigned int>(std::min<size_t>(n - got, 1u << 30));
        int r = l.src_read(p + got, want);
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    return got;
}

int layer::read(byte *p, unsigned int max) {
    return aead ? aead_read(p, max) : cfb_read(p, max);
}

int layer::cfb_read(byte *p, unsigned int max) {
    // The newest 22 octets of plaintext stay back, because until the body ends they may be the MDC
    // packet. With 100 octets waiting, 78 go out and 22 are kept.
    unsigned int hold = sed ? 0 : MDC_LEN;
    unsigned int out = 0;
    while (out < max) {
        if (have > hold) {
            unsigned int n = std::min(have - hold, max - out);
            memcpy(p + out, pt + start, n);
            if (md) gc.md_write(md, pt + start, n);
            start += n;
            have -= n;
            out += n;
            continue;
        }
        if (ended) break;
        // At most the octets held back are left here. Moving them to the front makes room for the
        // next block and puts the MDC packet at pt[0] once the body ends.
        memmove(pt, pt + start, have);
        start = 0;
        int n = src_read(ct, BUFSIZE);
        if (n <= 0) {
            ended = true;
            if (body_cut()) {
                result = cut;
            } else if (sed) {
                result = unchecked;
            } else if (have < MDC_LEN || pt[0] != 0xd3 || pt[1] != 0x14) {
                result = have < MDC_LEN ? cut : bad_mdc;
            } else {
                // The hash already has the prefix from try_key and every plaintext octet handed
                // out above; only the MDC packet's two header octets are missing before the digest
                // is read.
                gc.md_write(md, pt, 2);
                result = memcmp(gc.md_read(md, GCRY_MD_SHA1), pt + 2, 20) == 0 ? good : bad_mdc;
            }
            break;
        }
        gc.cipher_decrypt(h, pt + have, static_cast<size_t>(n), ct, static_cast<size_t>(n));
        have += static_cast<unsigned int>(n);
    }
    return static_cast<int>(out);
}

// Fills the AEAD buffer with up to a chunk, its tag and 16 octets more.
void layer::fill() {
    ct_have += src_full(*this, act + ct_have, cs + 32 - ct_have);
}

// Decrypts and checks the chunk at the front of the buffer, or the final tag
// when the body ends there; with commit, moves on past it.
bool layer::decode_chunk(bool commit) {
    size_t n = ct_have;
    // A full buffer does not show that more chunks follow: a last chunk of full size and the final
    // tag also fill it. It is then decoded as an ordinary chunk, and the 16 octets left over come
    // back as a body of only the final tag. With cs 64, 96 octets are full, 50 are a last chunk of
    // 18 with two tags, 16 are the final tag alone, and 20 fit no layout.
    bool full = n == cs + 32;
    if (!full && n < 16) return false;
    if (!full && n != 16 && n < 32) return false;
    // The last chunk of a packet cut short is not known to be one.
    if (commit && !full && body_cut()) {
        result = cut;
        return false;
    }
    size_t len = full ? cs : n == 16 ? 0 : n - 32;
    bool only_final = !full && n == 16;
    unsigned int nlen = aead_noncelen(mode);
    byte nonce[16], ad[21];
    size_t ad_len;
    // Under tag 18 the index fills the nonce's last 8 octets, which try_key leaves out of the
    // derived IV; under tag 20 it is XORed into the IV read from the header.
    auto set_nonce = [&](uint64_t i) {
        memcpy(nonce, iv, nlen);
        byte idx[8];
        put_be64(idx, i);
        if (tag == 18) {
            memcpy(nonce + nlen - 8, idx, 8);
        } else {
            for (int k = 0; k < 8; k++)
                nonce[nlen - 8 + static_cast<unsigned int>(k)] ^= idx[k];
        }
    };
    // Tag 18 gives 5 octets, or 13 with the total; tag 20 also carries the index, giving 13 or 21,
    // which is the size of ad.
    auto set_ad = [&](uint64_t i, bool final, uint64_t total_len) {
        ad[0] = tag == 18 ? 0xd2 : 0xd4;
        ad[1] = tag == 18 ? 2 : 1;
        ad[2] = static_cast<byte>(algo);
        ad[3] = static_cast<byte>(mode);
        ad[4] = static_cast<byte>(chunk_octet);
        ad_len = 5;
        if (tag == 20) {
            put_be64(ad + 5, i);
            ad_len = 13;
        }
        if (final) {
            put_be64(ad + ad_len, total_len);
            ad_len += 8;
        }
    };
    // FINALIZE comes before the decryption because libgcrypt has to know that this is the last
    // data, which OCB needs for a partial block.
    auto run = [&](const byte *in, byte *outp, size_t m, const byte *t) {
        // Reset first: EAX keeps its tag state across a new nonce otherwise.
        return !gc.cipher_ctl(h, GCRYCTL_RESET, nullptr, 0) && !gc.cipher_setiv(h, nonce, nlen) && !gc.cipher_authenticate(h, ad, ad_len) &&
               !gc.cipher_ctl(h, GCRYCTL_FINALIZE, nullptr, 0) && !gc.cipher_decrypt(h, outp, m, in, m) && !gc.cipher_checktag(h, t, 16);
    };
    if (!only_final) {
        set_nonce(index);
        set_ad(index, false, 0);
        if (!run(act, apt, len, act + len)) {
            if (commit) result = bad_tag;
            return false;
        }
    }
    bool last = !full;
    if (last) {
        // The final tag counts as one more chunk, and total does not yet include this one. For
        // chunks of 64 and 10 octets, the second has index 1 and total 64, so the final tag is
        // checked with index 2 and length 74.
        uint64_t i = only_final ? index : index + 1;
        set_nonce(i);
        set_ad(i, true, total + len);
        byte dummy[1];
        if (!run(dummy, dummy, 0, act + n - 16)) {
            if (commit) result = bad_final;
            // A chunk that checks but a final tag that does not: the key was
            // right, the end is not; the chunk is withheld all the same.
            return !commit && !only_final;
        }
    }
    // A trial ends here with the buffer, index and total untouched, so the next key, or the
    // committing call, sees the same octets.
    if (!commit) return true;
    if (!only_final) {
        apt_at = 0;
        apt_have = len;
        total += len;
        index++;
    }
    if (full) {
        // The 16 octets past this chunk's tag begin the next chunk or are the final tag; fill()
        // appends after them.
        memmove(act, act + cs + 16, 16);
        ct_have = 16;
    } else {
        ct_have = 0;
        ended = true;
        result = good;
    }
    return true;
}

int layer::aead_read(byte *p, unsigned int max) {
    unsigned int out = 0;
    while (out < max) {
        if (apt_have > 0) {
            size_t n = std::min<size_t>(apt_have, max - out);
            memcpy(p + out, apt + apt_at, n);
            apt_at += n;
            apt_have -= n;
            out += static_cast<unsigned int>(n);
            continue;
        }
        if (ended) break;
        fill();
        // Reached only when apt is used up, since decoding overwrites it. A failure that set no
        // result means a length that fits no layout, reported as cut.
        if (!decode_chunk(true)) {
            if (result == pending) result = cut;
            ended = true;
            break;
        }
    }
    return static_cast<int>(out);
}

// Reads up to max octets of the body ahead; true when the body ended within them.
bool layer::hold(size_t max) {
    held_n = held_at = 0;
    // The extra octet tells a body of exactly max octets from a longer one. Whatever was read
    // stays in held, where src_read finds it first, so nothing is lost when the answer is false.
    byte *b = static_cast<byte *>(malloc(max + 1));
    if (!b) warn_exit("out of memory for %d bytes of encrypted data.", static_cast<int>(max));
    size_t n = src_full(*this, b, max + 1);
    held = b;
    held_n = n;
    return n <= max;
}

// Works on a copy with its own cipher and hash handles, leaving the layer as it was. The answer
// means something only after hold() returned true, as the MDC is looked for at the end of the held
// octets.
bool mdc_good(const layer &l, const session_key &k, const byte *first, size_t first_len) {
    unsigned int bs = cipher_blocklen(k.algo);
    size_t n = first_len + l.held_n;
    if (n < bs + 2 + MDC_LEN) return false;
    byte *p = static_cast<byte *>(malloc(n));
    if (!p) warn_exit("out of memory for %d bytes of encrypted data.", static_cast<int>(n));
    memcpy(p, first, first_len);
    memcpy(p + first_len, l.held, l.held_n);
    gcry_cipher_hd_t h;
    gcry_md_hd_t md = nullptr;
    byte zero[16] = {};
    bool ok = !gc.cipher_open(&h, cipher_gcry(k.algo), GCRY_CIPHER_MODE_CFB, GCRY_CIPHER_SECURE);
    if (ok) {
        ok = !gc.cipher_setkey(h, k.key, k.len) && !gc.cipher_setiv(h, zero, bs) && !gc.cipher_decrypt(h, p, n, nullptr, 0);
        gc.cipher_close(h);
    }
    // The hash covers the prefix, the plaintext and the MDC packet's two header octets.
    ok = ok && p[n - MDC_LEN] == 0xd3 && p[n - MDC_LEN + 1] == 0x14 && !gc.md_open(&md, GCRY_MD_SHA1, 0);
    if (ok) {
        // For n of 100 the MDC header stands at 78 and 79, octets 0 to 79 are hashed, and the
        // digest is compared with 80 to 99.
        gc.md_write(md, p, n - 20);
        ok = memcmp(gc.md_read(md, GCRY_MD_SHA1), p + n - 20, 20) == 0;
        gc.md_close(md);
    }
    wipe(p, n);
    free(p);
    return ok;
}

// Clearing the handles and pointers lets the next packet at this depth use the layer again. cs
// must still be the size apt was allocated with, since the wipe relies on it.
void layer::close() {
    if (held) wipe(held, held_n);
    free(held);
    held = nullptr;
    held_n = held_at = 0;
    if (h) gc.cipher_close(h);
    if (md) gc.md_close(md);
    h = nullptr;
    md = nullptr;
    if (apt) wipe(apt, cs);
    free(act);
    free(apt);
    act = apt = nullptr;
    wipe(pt, sizeof pt);
    wipe(iv, sizeof iv);
}

// Each call replaces the cipher handle, so the layer is left set up for the last key tried, and
// choose_key calls again for the one it picks. A false return may leave l.h open, which choose_key
// also tests.
bool try_key(layer &l, const session_key &k, const byte *first) {
    int algo = l.algo ? l.algo : k.algo;
    if (l.h) gc.cipher_close(l.h);
    l.h = nullptr;
    if (!l.aead) {
        unsigned int bs = cipher_blocklen(algo);
        if (gc.cipher_open(&l.h, cipher_gcry(algo), GCRY_CIPHER_MODE_CFB,
                             GCRY_CIPHER_SECURE | (l.sed ? GCRY_CIPHER_ENABLE_SYNC : 0)))
            return false;
        byte prefix[18], zero[16] = {};
        if (gc.cipher_setkey(l.h, k.key, k.len) || gc.cipher_setiv(l.h, zero, bs) ||
            gc.cipher_decrypt(l.h, prefix, bs + 2, first, bs + 2))
            return false;
        // The quick check: the last two octets of the random block repeated.
        if (prefix[bs - 2] != prefix[bs] || prefix[bs - 1] != prefix[bs + 1]) return false;
        if (l.sed) {
            // Tag 9 restarts the CFB feedback after the prefix; tag 18 decrypts straight on and
            // instead starts the MDC hash with the prefix.
            gc.cipher_ctl(l.h, GCRYCTL_CFB_SYNC, nullptr, 0);
        } else {
            if (l.md) gc.md_close(l.md);
            if (gc.md_open(&l.md, GCRY_MD_SHA1, 0)) return false;
            gc.md_write(l.md, prefix, bs + 2);
        }
        l.algo = algo;
        return true;
    }
    if (gc.cipher_open(&l.h, cipher_gcry(algo), aead_gcry(l.mode), GCRY_CIPHER_SECURE)) return false;
    unsigned int klen = cipher_keylen(algo), nlen = aead_noncelen(l.mode);
    bool ok;
    if (l.tag == 18) {
        // RFC 9580 5.13.2: the message key and the IV's first N-8 octets from HKDF.
        byte info[5] = {0xd2, 2, static_cast<byte>(algo), static_cast<byte>(l.mode), static_cast<byte>(l.chunk_octet)};
        // The key comes first, then the IV part: a 32-octet key with a 15-octet nonce takes 39
        // octets.
        byte *derived = secrets->scratch;
        ok = hkdf_sha256(k.key, k.len, l.salt, sizeof l.salt, info, sizeof info, derived, klen + nlen - 8) &&
             !gc.cipher_setkey(l.h, derived, klen);
        memcpy(l.iv, derived + klen, nlen - 8);
        wipe(derived, klen + nlen);
    } else {
        ok = !gc.cipher_setkey(l.h, k.key, k.len);
    }
    // Needs the buffer already filled and index still 0, as encrypted_data leaves them before
    // choosing a key.
    return ok && l.decode_chunk(false);
}

} // namespace decrypt_layer
