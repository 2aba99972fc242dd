// skesk: session keys from symmetric-key session key packets (RFC 9580 5.3,
// LibrePGP 5.3) and the string-to-key of the passphrases (RFC 9580 3.7).
#include "crypt/secrets.h"
#include "out/diagnostics.h"
#include "emit/emit.h"
#include "cli/exit_status.h"
#include "cli/options.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "crypt/gcry_api.h"

namespace {

// By OpenPGP hash number (RFC 9580 9.5): the library's hash, 0 where none.
constexpr std::array<int, 15> GCRY_HASH = {
    0, GCRY_MD_MD5, GCRY_MD_SHA1, GCRY_MD_RMD160, 0, 0, 0, 0, GCRY_MD_SHA256, GCRY_MD_SHA384, GCRY_MD_SHA512,
    GCRY_MD_SHA224, GCRY_MD_SHA3_256, 0, GCRY_MD_SHA3_512,
};

// What the run has spent on string-to-key, against the limits of --s2k-limit:
// Argon2's memory times its passes, the octets an iterated one hashes, and at
// least MIN_COST for each derivation, so that the limit bounds their number too.
constexpr uint64_t MIN_COST = 64 * 1024;
struct s2k_budget {
    uint64_t spent = 0;
    char why[192] = {};
    char line[256] = {}; // the reason with the passphrase it stopped at
};
s2k_budget budget;

// n octets as the manual writes a size: whole GiB, MiB or KiB where it can.
void size_text(char *to, size_t room, uint64_t n) {
    static constexpr const char *unit[] = {"bytes", "KiB", "MiB", "GiB", "TiB"};
    int u = 0;
    while (u < 4 && n >= 1024 && n % 1024 == 0) {
        n /= 1024;
        u++;
    }
    snprintf(to, room, "%llu %s", static_cast<unsigned long long>(n), unit[u]);
}

// Why a derivation of this cost is not done, or nullptr; memory is Argon2's.
const char *over_budget(uint64_t memory, uint64_t cost) {
    char have[32], limit[32];
    if (memory > opt.s2k_memory) {
        size_text(have, sizeof have, memory);
        size_text(limit, sizeof limit, opt.s2k_memory);
        snprintf(budget.why, sizeof budget.why,
                 "Argon2 asks for %s, over the limit of %s a derivation (raise it with --s2k-limit)", have, limit);
        return budget.why;
    }
    if (cost > opt.s2k_work || budget.spent > opt.s2k_work - cost) {
        size_text(limit, sizeof limit, opt.s2k_work);
        snprintf(budget.why, sizeof budget.why,
                 "the string-to-key work would pass the run's limit of %s (raise it with --s2k-limit MEMORY,WORK)",
                 limit);
        return budget.why;
    }
    budget.spent += cost;
    return nullptr;
}

bool argon2(const byte *s, const passphrase &p, byte *out, unsigned int len, const char **why) {
    unsigned int t = s[17], par = s[18], m = s[19];
    if (t == 0 || par == 0 || m < 3 || m > 31 || (1u << (m - 3)) < par) {
        *why = "Argon2 parameters out of range";
        return false;
    }
    uint64_t memory = uint64_t{1024} << m;
    if ((*why = over_budget(memory, std::max(memory * t, MIN_COST)))) return false;
    unsigned long param[4] = {len, t, 1ul << m, par};
    gcry_kdf_hd_t h;
    if (gc.kdf_open(&h, GCRY_KDF_ARGON2, GCRY_KDF_ARGON2ID, param, 4, p.text, p.len, s + 1, 16, nullptr, 0,
                      nullptr, 0)) {
        *why = "Argon2 refused by the library";
        return false;
    }
    bool ok = !gc.kdf_compute(h, nullptr) && !gc.kdf_final(h, len, out);
    gc.kdf_close(h);
    if (!ok) *why = "Argon2 failed in the library";
    return ok;
}

// A size: decimal digits and an optional K, M, G or T (powers of 1024, "iB"
// after it allowed); false for anything else or more than 64 bits hold.
bool parse_size(const char *&p, unsigned long long &v) {
    if (*p < '0' || *p > '9') return false;
    v = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        if (v > (~0ull - 9) / 10) return false;
        v = v * 10 + static_cast<unsigned>(*p - '0');
    }
    static constexpr char units[] = "KMGT";
    const char *u = *p ? strchr(units, *p & ~0x20) : nullptr;
    if (!u || !*u) return true; // not a unit (a blank would find the terminator)
    int shift = 10 * static_cast<int>(u - units + 1);
    if (v > ~0ull >> shift) return false;
    v <<= shift;
    p++;
    if (p[0] == 'i' && p[1] == 'B') p += 2;
    return true;
}

} // namespace

void parse_s2k_limit(const char *arg) {
    const char *p = arg;
    unsigned long long memory, work;
    bool ok = parse_size(p, memory);
    if (ok && *p == ',') {
        p++;
        ok = parse_size(p, work);
    } else {
        // Without WORK: eight derivations of the largest allowed.
        work = memory > ~0ull / 8 ? ~0ull : memory * 8;
    }
    if (!ok || *p) {
        fprintf(stderr, "%s: --s2k-limit: '%s' is not MEMORY[,WORK], sizes such as 512M or 4G.\n", getprog(), arg);
        exit(exit_status::usage);
    }
    opt.s2k_memory = memory;
    opt.s2k_work = work;
}

bool s2k_derive(const byte *s, size_t n, const passphrase &p, byte *out, unsigned int len, const char **why) {
    static constexpr size_t size[5] = {2, 10, 0, 11, 20};
    int type = n ? s[0] : -1;
    if (type < 0 || type > 4 || size[type] == 0) {
        *why = "a string-to-key this tool does not compute";
        return false;
    }
    if (n < size[type]) {
        *why = "the string-to-key is cut short";
        return false;
    }
    if (type == 4) return argon2(s, p, out, len, why);
    int hash = s[1] < GCRY_HASH.size() ? GCRY_HASH[s[1]] : 0;
    if (hash == 0) {
        *why = "a hash this tool does not compute";
        return false;
    }
    static constexpr int kdf[4] = {GCRY_KDF_SIMPLE_S2K, GCRY_KDF_SALTED_S2K, 0, GCRY_KDF_ITERSALTED_S2K};
    unsigned long count = 0;
    if (type == 3) count = (16ul + (s[10] & 15)) << ((s[10] >> 4) + 6);
    if ((*why = over_budget(0, std::max<uint64_t>(count, MIN_COST)))) return false;
    // The library wants a non-empty passphrase; an empty one hashes as the
    // salt alone (simple: nothing), which it computes from a zero-length buffer too.
    byte empty = 0;
    const void *pw = p.len ? static_cast<const void *>(p.text) : &empty;
    if (gc.kdf_derive(pw, p.len, kdf[type], hash, type ? s + 2 : nullptr, type ? 8 : 0, count, len, out)) {
        *why = "the string-to-key failed in the library";
        return false;
    }
    return true;
}

namespace {

session_key *new_found() {
    if (secrets->n_found == MAX_FOUND) return nullptr;
    session_key *k = &secrets->found[secrets->n_found++];
    *k = session_key{};
    return k;
}

// The reason a packet's trial stopped at passphrase i (from 0), naming it
// when those before it were tried.
const char *stopped(size_t i, const char *why) {
    if (i == 0) return why;
    snprintf(budget.line, sizeof budget.line, "from passphrase %d on, %s", static_cast<int>(i + 1), why);
    return budget.line;
}

// Session keys wait for the encrypted data in a buffer of MAX_FOUND.
constexpr const char *FULL = "16 session keys already wait for the encrypted data";
static_assert(MAX_FOUND == 16);

void result_line(int opened, const char *why) {
    using emit::key_outcome;
    key_outcome o = opened > 0 ? key_outcome::opened_by : why ? key_outcome::not_tried : key_outcome::none_opens;
    emit::key_result(o, true, opened, why);
}

// v4: cipher, S2K, and optionally the session key in CFB under the S2K key.
void skesk4(const byte *b, size_t n) {
    int algo = b[1];
    unsigned int klen = cipher_keylen(algo);
    if (klen == 0) return result_line(0, "a symmetric algorithm this tool does not decrypt");
    static constexpr size_t size[5] = {2, 10, 0, 11, 20};
    size_t s2k_len = n > 2 && b[2] <= 4 ? size[b[2]] : 0;
    if (s2k_len == 0 || n < 2 + s2k_len) return result_line(0, "a string-to-key this tool does not compute");
    const byte *esk = b + 2 + s2k_len;
    size_t esk_len = n - 2 - s2k_len;
    if (esk_len == 0) {
        // The S2K key is the session key: it is checked at the encrypted data.
        const char *why = nullptr;
        for (size_t i = 0; i < secrets->n_pass; i++) {
            session_key *k = new_found();
            if (!k) return result_line(0, stopped(i, FULL));
            if (!s2k_derive(b + 2, s2k_len, secrets->pass[i], k->key, klen, &why)) {
                secrets->n_found--;
                return result_line(0, stopped(i, why));
            }
            k->algo = algo;
            k->len = klen;
            k->from_passphrase = true;
            k->index = static_cast<int>(i + 1);
        }
        emit::key_result(emit::key_outcome::tried_later, true, 0, nullptr);
        return;
    }
    if (esk_len < 2 || esk_len > 33) return result_line(0, "an encrypted session key of an impossible length");
    byte *kek = secrets->scratch, *plain = secrets->scratch + 64;
    int first = 0;
    for (size_t i = 0; i < secrets->n_pass; i++) {
        const char *why = nullptr;
        if (secrets->n_found == MAX_FOUND) why = FULL;
        if (why || !s2k_derive(b + 2, s2k_len, secrets->pass[i], kek, klen, &why)) {
            wipe(secrets->scratch, 128);
            return result_line(0, stopped(i, why));
        }
        gcry_cipher_hd_t h;
        bool ok = !gc.cipher_open(&h, cipher_gcry(algo), GCRY_CIPHER_MODE_CFB, GCRY_CIPHER_SECURE);
        if (ok) {
            ok = !gc.cipher_setkey(h, kek, klen) && !gc.cipher_decrypt(h, plain, esk_len, esk, esk_len);
            gc.cipher_close(h);
        }
        // A wrong passphrase mostly shows as an algorithm whose key does not
        // fill the rest, but a few in a hundred pass: every passphrase that
        // passes gives a key, and the encrypted data tells which is right.
        int inner = plain[0];
        if (ok && cipher_keylen(inner) == esk_len - 1) {
            session_key *k = new_found();
            if (k) {
                k->algo = inner;
                k->len = static_cast<unsigned int>(esk_len - 1);
                memcpy(k->key, plain + 1, k->len);
                k->from_passphrase = true;
                k->index = static_cast<int>(i + 1);
                if (!first) first = k->index;
            }
        }
    }
    wipe(secrets->scratch, 128);
    if (first)
        emit::key_result(emit::key_outcome::unwrapped_by, true, first, nullptr);
    else
        result_line(0, nullptr);
}

// v5 (LibrePGP) and v6 (RFC 9580): the session key under AEAD, its tag proving the passphrase.
void skesk_aead(const byte *b, size_t n) {
    int v = b[0];
    size_t at = 1;
    if (v == 6) at++; // the count of the next five fields, checked by their sum below
    if (n < at + 3) return result_line(0, "the packet is cut short");
    int algo = b[at], mode = b[at + 1];
    at += 2;
    size_t s2k_len;
    if (v == 6) {
        s2k_len = b[at++];
        if (b[1] != 3 + s2k_len + aead_noncelen(mode)) return result_line(0, "its field count does not match its fields");
    } else {
        static constexpr size_t size[5] = {2, 10, 0, 11, 20};
        s2k_len = b[at] <= 4 ? size[b[at]] : 0;
    }
    unsigned int klen = cipher_keylen(algo), nlen = aead_noncelen(mode);
    if (klen == 0) return result_line(0, "a symmetric algorithm this tool does not decrypt");
    if (nlen == 0) return result_line(0, "an AEAD algorithm this tool does not decrypt");
    if (s2k_len == 0 || n < at + s2k_len + nlen + 16 + 1) return result_line(0, "the packet is cut short");
    const byte *s2k = b + at, *nonce = b + at + s2k_len, *esk = nonce + nlen;
    size_t esk_len = n - (at + s2k_len + nlen) - 16;
    if (esk_len > 32) return result_line(0, "an encrypted session key of an impossible length");
    const byte ad[4] = {0xc3, static_cast<byte>(v), static_cast<byte>(algo), static_cast<byte>(mode)};
    byte *s2k_key = secrets->scratch, *kek = secrets->scratch + 64, *plain = secrets->scratch + 128;
    for (size_t i = 0; i < secrets->n_pass; i++) {
        const char *why = nullptr;
        if (secrets->n_found == MAX_FOUND) why = FULL;
        if (why || !s2k_derive(s2k, s2k_len, secrets->pass[i], s2k_key, klen, &why)) {
            wipe(secrets->scratch, 192);
            return result_line(0, stopped(i, why));
        }
        // v6 keys its AEAD through HKDF; v5 takes the S2K key itself.
        if (v == 6 ? !hkdf_sha256(s2k_key, klen, nullptr, 0, ad, sizeof ad, kek, klen) : (memcpy(kek, s2k_key, klen), false))
            continue;
        memcpy(plain, esk, esk_len);
        if (aead_open(algo, mode, kek, nonce, ad, sizeof ad, plain, esk_len, esk + esk_len)) {
            session_key *k = new_found();
            if (k) {
                k->algo = v == 5 ? algo : 0; // v6: the encrypted data names its cipher
                k->proven = true;
                k->len = static_cast<unsigned int>(esk_len);
                memcpy(k->key, plain, esk_len);
                k->from_passphrase = true;
                k->index = static_cast<int>(i + 1);
            }
            wipe(secrets->scratch, 192);
            return result_line(static_cast<int>(i + 1), nullptr);
        }
    }
    wipe(secrets->scratch, 192);
    result_line(0, nullptr);
}

} // namespace

void skesk_try(const byte *body, size_t n) {
    if (secrets->n_pass == 0) return;
    if (n < 2) return result_line(0, "the packet is cut short");
    switch (body[0]) {
    case 4: return skesk4(body, n);
    case 5:
    case 6: return skesk_aead(body, n);
    default: return result_line(0, "a version this tool does not decrypt");
    }
}
