// decrypt: encrypted data packets opened with the keys of the options (RFC
// 9580 5.7, 5.13; LibrePGP 5.16), as levels of the reader chain.
#include "decrypt.h"

#include "crypto.h"
#include "emit.h"
#include "hexview.h"
#include "inflate.h"
#include "modern.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include "gcry_api.h"

/*
 * An encrypted packet that a key opens puts a decrypting layer on top of the
 * chain and opens the next level, as a compressed packet does; the packets
 * inside are listed by the same loop, and when the plaintext ends the layer
 * is taken off again and the listing goes on after the packet.
 *
 * The body comes through a chunk reader that stops at the packet's end
 * (partial lengths: after the final chunk), so a layer never reads the
 * packets after it; once the layer is done the chunk reader passes the rest
 * of the stream through.
 *
 * CFB (tags 9 and 18 v1) can be checked only at the end: the layer holds back
 * the last 22 octets, the MDC packet, and compares its SHA-1 when the body
 * ends. AEAD (18 v2, 20) is checked a chunk at a time: a chunk's plaintext is
 * handed out only after its tag verifies, so memory is one chunk, at most
 * 4 MiB (chunk size octet 16) and its tag.
 */

namespace {

constexpr int MAX_DECRYPT_DEPTH = 4; // decrypted layers inside each other
constexpr int MDC_LEN = 22;          // D3 14 and a SHA-1
constexpr unsigned int MAX_CHUNK_OCTET = 16;

enum result_t { pending, good, bad_tag, bad_final, bad_mdc, cut, unchecked };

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
    byte iv[16] = {};
    byte salt[32] = {};
    uint64_t index = 0, total = 0;
    bool ended = false;
    result_t result = pending;

    int src_read(byte *p, unsigned int max);
    int read(byte *p, unsigned int max);
    int cfb_read(byte *p, unsigned int max);
    int aead_read(byte *p, unsigned int max);
    void fill();
    bool decode_chunk(bool commit);
    void close();
};

layer layers[MAX_COMPRESSION_DEPTH];
layer *active[MAX_DECRYPT_DEPTH];
int n_active = 0;
bool integrity_failed = false;

int layer::src_read(byte *p, unsigned int max) {
    if (pre_at < pre_n) {
        unsigned int n = std::min(max, pre_n - pre_at);
        memcpy(p, pre + pre_at, n);
        pre_at += n;
        return static_cast<int>(n);
    }
    return body.read(p, max);
}

// Reads exactly n octets unless the body ends first; returns how many.
size_t src_full(layer &l, byte *p, size_t n) {
    size_t got = 0;
    while (got < n) {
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
        memmove(pt, pt + start, have);
        start = 0;
        int n = src_read(ct, BUFSIZE);
        if (n <= 0) {
            ended = true;
            if (sed) {
                result = unchecked;
            } else if (have < MDC_LEN || pt[0] != 0xd3 || pt[1] != 0x14) {
                result = have < MDC_LEN ? cut : bad_mdc;
            } else {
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

void put_be64(byte *p, uint64_t v) {
    for (int i = 7; i >= 0; i--, v >>= 8)
        p[i] = static_cast<byte>(v);
}

// Fills the AEAD buffer with up to a chunk, its tag and 16 octets more.
void layer::fill() {
    ct_have += src_full(*this, act + ct_have, cs + 32 - ct_have);
}

// Decrypts and checks the chunk at the front of the buffer, or the final tag
// when the body ends there; with commit, moves on past it.
bool layer::decode_chunk(bool commit) {
    size_t n = ct_have;
    bool full = n == cs + 32;
    if (!full && n < 16) return false;
    if (!full && n != 16 && n < 32) return false;
    size_t len = full ? cs : n == 16 ? 0 : n - 32;
    bool only_final = !full && n == 16;
    unsigned int nlen = aead_noncelen(mode);
    byte nonce[16], ad[21];
    size_t ad_len;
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
    if (!commit) return true;
    if (!only_final) {
        apt_at = 0;
        apt_have = len;
        total += len;
        index++;
    }
    if (full) {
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
        if (!decode_chunk(true)) {
            if (result == pending) result = cut;
            ended = true;
            break;
        }
    }
    return static_cast<int>(out);
}

void layer::close() {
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

// ---- keys ----

bool fits(const session_key &k, int algo) {
    if (k.algo && algo && k.algo != algo) return false;
    int a = algo ? algo : k.algo;
    return a && k.len == cipher_keylen(a);
}

// Tries the key on the layer's first octets (CFB: the prefix at first; AEAD:
// the first chunk, in the layer); on success the layer keeps the library
// state it set up.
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
        byte *derived = secrets->scratch;
        ok = hkdf_sha256(k.key, k.len, l.salt, sizeof l.salt, info, sizeof info, derived, klen + nlen - 8) &&
             !gc.cipher_setkey(l.h, derived, klen);
        memcpy(l.iv, derived + klen, nlen - 8);
        wipe(derived, klen + nlen);
    } else {
        ok = !gc.cipher_setkey(l.h, k.key, k.len);
    }
    return ok && l.decode_chunk(false);
}

void key_origin(const session_key &k, int algo) {
    emit::opened_with(algo, sym_alg_row(static_cast<unsigned int>(algo)),
                      k.from_passphrase ? emit::key_source::passphrase : emit::key_source::session_key, k.index);
}

void end_line(layer &l) {
    using emit::decrypt_result;
    static constexpr decrypt_result FORM[] = {decrypt_result::cut,     decrypt_result::good,
                                              decrypt_result::bad_tag, decrypt_result::bad_final,
                                              decrypt_result::bad_mdc, decrypt_result::cut,
                                              decrypt_result::unchecked};
    emit::decrypted_end(l.tag, FORM[l.result], l.aead, static_cast<long long>(l.index));
    if (l.result != good && l.result != unchecked) integrity_failed = true;
}

// Reads what is left of the plaintext, so that every octet is checked.
void drain(layer &l) {
    byte sink[BUFSIZE];
    while (l.read(sink, sizeof sink) > 0) {
    }
    wipe(sink, sizeof sink);
}

// A fatal diagnostic inside decrypted data: what the check of each open
// layer says, innermost first, before the run ends.
void fatal_inside() {
    end_line_if_open();
    while (n_active > 0) {
        layer &l = *active[--n_active];
        emit::nested_end();
        drain(l);
        end_line(l);
    }
}

// The body of the packet as a chunk reader on top of the chain, stopping at
// its end; len as parse_packet read it.
chunk_reader &take_body(int depth, int len, bool partial) {
    chunk_reader &c = layers[depth].body;
    if (top_reader() == reader_of(c)) {
        // A packet before this one at this level passes the stream through it.
        memmove(c.buf + top_waiting(), c.pos, c.avail);
        c.avail += hand_over(c.buf);
    } else {
        c.src = top_reader();
        c.avail = hand_over(c.buf);
        c.ended = false;
    }
    c.pos = c.buf;
    c.taken = 0;
    c.left = partial || len > 0 ? static_cast<uint32_t>(len) : 0;
    c.last = !partial;
    c.stops = len != -1;
    set_top_reader(reader_of(c));
    return c;
}

void forget_found() {
    wipe(secrets->found, sizeof secrets->found);
    secrets->n_found = 0;
}

// Why a packet's header keeps it shut, or nullptr.
string header_fault(layer &l) {
    if (!l.aead) return nullptr;
    if (cipher_gcry(l.algo) == 0 || cipher_blocklen(l.algo) != 16) return "a symmetric algorithm this tool does not decrypt";
    if (aead_gcry(l.mode) == 0) return "an AEAD algorithm this tool does not decrypt";
    if (l.chunk_octet > MAX_CHUNK_OCTET) return "a chunk size octet above 16";
    return nullptr;
}

void opened_lines(layer &l) {
    emit::integrity i = l.sed ? emit::integrity::none : l.aead ? emit::integrity::aead : emit::integrity::mdc;
    emit::integrity_check(i, l.mode, aead_row(l.mode), static_cast<long long>(l.cs));
}

struct capture {
    byte buf[4096] = {};
    size_t n = 0;
};
capture cap;

void capture_tap(void *ctx, const byte *p, size_t n) {
    capture &cap = *static_cast<capture *>(ctx);
    size_t k = std::min(n, sizeof cap.buf - cap.n);
    memcpy(cap.buf + cap.n, p, k);
    cap.n += k;
}

// The header as the listing without options shows it, read with the layer's fields.
string default_header(layer &l, int tag) {
    string fault = nullptr;
    int version = 1;
    if (tag == 9) {
        sed_fields();
    } else if (tag == 18) {
        version = Getc();
        seipd_fields(version);
    }
    if ((tag == 18 && version == 2) || tag == 20) {
        l.aead = true;
        if (tag == 20) {
            version = Getc();
            if (version != 1) fault = "a version this tool does not decrypt";
        }
        l.algo = Getc();
        l.mode = Getc();
        l.chunk_octet = static_cast<unsigned int>(Getc());
        if (!fault) fault = header_fault(l);
        if (!fault) {
            if (tag == 18) {
                for (byte &b : l.salt)
                    b = static_cast<byte>(Getc());
            } else {
                for (unsigned int i = 0; i < aead_noncelen(l.mode); i++)
                    l.iv[i] = static_cast<byte>(Getc());
            }
        }
    } else if (tag == 18 && version != 1) {
        fault = "a version this tool does not decrypt";
    }
    return fault;
}

// Under --modern the header is listed by the newer decoder, exactly as without a
// key; the layer takes its fields from the octets the tap saw.
string modern_header(layer &l, int tag, int len) {
    cap.n = 0;
    bool tapped = chain_tap(capture_tap, &cap);
    bool whole = modern_encrypted_header(tag, len);
    if (tapped) chain_untap(&cap);
    if (!whole) return "its header is cut short";
    if (!tapped) return "its header could not be read whole";
    if (tag == 9) return nullptr;
    const byte *b = cap.buf;
    if (tag == 18 && b[0] == 1) return nullptr;
    if (b[0] != (tag == 18 ? 2 : 1)) return "a version this tool does not decrypt";
    l.aead = true;
    l.algo = b[1];
    l.mode = b[2];
    l.chunk_octet = b[3];
    if (string fault = header_fault(l)) return fault;
    byte *to = tag == 18 ? l.salt : l.iv;
    size_t n = tag == 18 ? sizeof l.salt : aead_noncelen(l.mode);
    // The decoder's field sizes are the ones read here; a header they disagree on stays shut.
    if (cap.n != 4 + n) return "its header is cut short";
    memcpy(to, b + 4, n);
    return nullptr;
}

void encrypted_data(int tag, int len, bool partial) {
    int depth = chain_level();
    uint64_t outer = chain_pos();
    layer &l = layers[depth];
    chunk_reader &c = take_body(depth, len, partial);
    l.tag = tag;
    l.sed = tag == 9;
    l.aead = false;
    l.algo = l.mode = 0;
    l.result = pending;
    l.ended = false;
    l.start = l.have = 0;
    l.index = l.total = 0;
    string fault = opt.modern ? modern_header(l, tag, len) : default_header(l, tag);
    if (!fault && (n_active == MAX_DECRYPT_DEPTH || depth + 1 >= MAX_COMPRESSION_DEPTH))
        fault = "encrypted data nested too deep";

    // The first octets every key is tried on: the CFB prefix, or the first chunk.
    l.pre_n = hand_over(l.pre);
    l.pre_at = 0;
    byte first[18];
    size_t first_len = 0;
    if (!fault && !l.aead) {
        if (tag == 9 && secrets->n_found == 0) {
            // No session key packet: IDEA keyed with the MD5 of the passphrase (RFC 1991).
            static constexpr byte simple_md5[2] = {0, 1};
            for (size_t i = 0; i < secrets->n_pass && secrets->n_found < MAX_FOUND; i++) {
                session_key &k = secrets->found[secrets->n_found];
                string why;
                if (!s2k_derive(simple_md5, 2, secrets->pass[i], k.key, 16, &why)) break;
                k.algo = 1;
                k.len = 16;
                k.from_passphrase = true;
                k.index = static_cast<int>(i + 1);
                secrets->n_found++;
            }
        }
        first_len = src_full(l, first, sizeof first);
    } else if (!fault) {
        l.cs = size_t{1} << (l.chunk_octet + 6);
        l.act = static_cast<byte *>(malloc(l.cs + 32));
        l.apt = static_cast<byte *>(malloc(l.cs));
        if (!l.act || !l.apt) warn_exit("out of memory for a chunk of %d bytes.", static_cast<int>(l.cs));
        l.ct_have = 0;
        l.apt_have = 0;
        l.fill();
    }

    const session_key *opened = nullptr;
    for (int pass = 0; !fault && pass < 2 && !opened; pass++) {
        size_t n = pass == 0 ? secrets->n_found : secrets->n_given;
        for (size_t i = 0; i < n && !opened; i++) {
            const session_key &k = pass == 0 ? secrets->found[i] : secrets->given[i];
            if (!fits(k, l.algo)) continue;
            if (!l.aead && first_len < cipher_blocklen(k.algo) + 2) continue;
            if (try_key(l, k, first) || (l.aead && k.proven && l.h)) opened = &k;
        }
    }

    if (!opened) {
        emit::key_result(fault ? emit::key_outcome::not_tried : emit::key_outcome::none_opens, false, 0, fault);
        // Under --hex what no key opens shows as it does without a key: the
        // octets the keys were tried on, then the rest (both read past the taps).
        if (opt.hex) {
            hexview::undecoded_begin();
            if (l.aead && l.act)
                hexview::undecoded_bytes(l.act, l.ct_have);
            else if (!l.aead)
                hexview::undecoded_bytes(first, first_len);
        }
        byte sink[BUFSIZE];
        for (;;) {
            int n = l.src_read(sink, sizeof sink);
            if (n <= 0) break;
            if (opt.hex) hexview::undecoded_bytes(sink, static_cast<size_t>(n));
        }
        if (opt.hex) {
            chain_set_pos(outer + c.taken);
            hexview::undecoded_end();
        }
    } else {
        key_origin(*opened, l.algo);
        opened_lines(l);
        if (!l.aead) {
            // The prefix is read; the rest of the first octets are plaintext.
            unsigned int bs = cipher_blocklen(l.algo);
            size_t rest_n = first_len - (bs + 2);
            gc.cipher_decrypt(l.h, l.pt, rest_n, first + bs + 2, rest_n);
            l.have = static_cast<unsigned int>(rest_n);
        } else if (!l.decode_chunk(true)) {
            if (l.result == pending) l.result = cut;
            l.ended = true;
        }
        chain_push_level(MAX_COMPRESSION_DEPTH);
        set_top_reader(reader_of(l));
        active[n_active++] = &l;
        set_fatal_hook(fatal_inside);
        emit::nested_begin();
        list_packets(true);
        emit::nested_end();
        n_active--;
        if (n_active == 0) set_fatal_hook(nullptr);
        byte sink[BUFSIZE];
        hand_over(sink);
        drain(l);
        end_line(l);
        inflate_end_above(depth + 1);
        chain_pop_level(depth);
    }
    l.close();
    forget_found();
    c.stops = false;
    set_top_reader(reader_of(c));
    chain_set_pos(outer + c.taken);
}

} // namespace

bool decrypt_takes(int tag, int len, bool partial) {
    if (!decrypting() || (!partial && len < -1)) return false;
    if (tag == 3) return !partial;
    // A level whose plaintext could not open a level of its own lists as without keys.
    return (tag == 9 || tag == 18 || tag == 20) && chain_level() < MAX_COMPRESSION_DEPTH - 1;
}

void decrypt_packet(int tag, int len, bool partial, funcptr list) {
    if (tag == 3) {
        cap.n = 0;
        bool tapped = chain_tap(capture_tap, &cap);
        // Listed by the handler the listing chose (the newer versions' under --modern).
        (list ? list : Symmetric_Key_Encrypted_Session_Key_Packet)(len);
        if (tapped) chain_untap(&cap);
        if (len >= 0 && static_cast<size_t>(len) <= cap.n)
            skesk_try(cap.buf, static_cast<size_t>(len));
        else if (secrets->n_pass)
            emit::key_result(emit::key_outcome::not_tried, true, 0, "its body could not be read whole");
        return;
    }
    encrypted_data(tag, len, partial);
}

int decrypt_status() {
    return integrity_failed ? 2 : 0;
}
