// pseudonyms: the numbers of the values --redact hides, and the forms that
// stand for them in the listing (see redact.h).
#include "redact/redact.h"
#include "out/diagnostics.h"
#include "read/chain.h"
#include "emit/emit.h"

#include <nettle/sha2.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace redact {

namespace {

// The fields that name someone or some key, by their key (emit::field).
struct hidden_field {
    const char *key;
    kind k;
};
constexpr std::array<hidden_field, 10> HIDDEN = {{
    {"user_id", kind::user}, // a User ID packet's and a Signer's User ID
    {"key_id", kind::key},
    {"fingerprint", kind::key},
    {"notation_value", kind::value},
    {"notation_value_hex", kind::value},
    {"url", kind::uri},
    {"filename", kind::file},
    {"regex", kind::regex},
    {"comment", kind::comment},
    {"trust_alias", kind::alias},
}};

// The text forms, by kind: before the number, and after it.
struct text_form {
    const char *before;
    const char *between; // after the number, then the number again, then after
    const char *after;
};
constexpr std::array<text_form, kKinds> FORMS = {{
    {"key-", nullptr, ""},
    {"User ", " <user", "@redacted.invalid>"},
    {"value-", nullptr, ""},
    {"https://redacted.invalid/", nullptr, ""},
    {"file-", nullptr, ""},
    {"regex-", nullptr, ""},
    {"comment-", nullptr, ""},
    {"alias-", nullptr, ""},
    {"header-", nullptr, ""},
}};
static_assert(FORMS.size() == kKinds);

// The octet that fills a binary pseudonym around its number.
constexpr byte FILL = 0xEE;

value_names names;

} // namespace

void start() {
    emit::render = static_cast<emit::render_mode>(static_cast<unsigned>(emit::render) | 8u);
    emit::routes_update();
}

bool kind_of(const char *key, kind &k) {
    for (const hidden_field &h : HIDDEN)
        if (strcmp(key, h.key) == 0) {
            k = h.k;
            return true;
        }
    return false;
}

void value_names::grow() {
    uint32_t cap = cap_ ? cap_ * 2 : 1024;
    slot *s = static_cast<slot *>(calloc(cap, sizeof(slot)));
    if (!s) warn_exit("out of memory for --redact.");
    for (uint32_t i = 0; i < cap_; i++) {
        if (slots_[i].n == 0) continue;
        uint32_t h;
        memcpy(&h, slots_[i].digest, 4);
        for (h &= cap - 1; s[h].n != 0; h = (h + 1) & (cap - 1)) {
        }
        s[h] = slots_[i];
    }
    free(slots_);
    slots_ = s;
    cap_ = cap;
}

uint32_t value_names::number(kind k, const byte digest[16]) {
    // The kind is in the digest: equal bytes of two kinds are two values.
    if (used_ * 2 >= cap_ && cap_ < 2 * kMaxNames) grow();
    uint32_t h;
    memcpy(&h, digest, 4);
    for (h &= cap_ - 1; slots_[h].n != 0; h = (h + 1) & (cap_ - 1))
        if (memcmp(slots_[h].digest, digest, 16) == 0) return slots_[h].n;
    if (used_ >= kMaxNames) return 0;
    slot &s = slots_[h];
    memcpy(s.digest, digest, 16);
    s.n = ++next_[static_cast<int>(k)];
    used_++;
    return s.n;
}

// A key ID or fingerprint is numbered by its key ID alone (key_number): the
// field's own digest is not needed.
bool by_key_id(kind k, long long len) {
    return k == kind::key && (len == 8 || len == 20 || len == 32);
}

taken take(kind k, long long len) {
    taken t;
    t.len = len;
    bool digest = !by_key_id(k, len);
    sha256_ctx c;
    sha256_init(&c);
    byte tag = static_cast<byte>(k);
    sha256_update(&c, 1, &tag);
    long long at = 0;
    const byte *p;
    // What was read before the field reaches the side consumers as it is; the
    // field's own bytes masked.
    emit::runs_flush();
    emit::sides.masked = true;
    while (len > 0) {
        int n = Getc_bulk(&p, len < 512 ? static_cast<int>(len) : 512);
        if (digest) sha256_update(&c, static_cast<size_t>(n), p);
        for (int i = 0; i < n; i++)
            if (p[i] != 0) t.zero = false;
        if (at < 32) {
            long long k2 = 32 - at < n ? 32 - at : n;
            memcpy(t.head + at, p, static_cast<size_t>(k2));
        }
        at += n;
        t.last = p[n - 1];
        len -= n;
    }
    emit::runs_flush();
    emit::sides.masked = false;
    if (digest) {
        byte d[SHA256_DIGEST_SIZE];
        sha256_digest(&c, sizeof d, d);
        memcpy(t.digest, d, sizeof t.digest);
    }
    return t;
}

uint32_t key_number(const byte key_id[8]) {
    sha256_ctx c;
    sha256_init(&c);
    byte tag = static_cast<byte>(kind::key);
    sha256_update(&c, 1, &tag);
    sha256_update(&c, 8, key_id);
    byte d[SHA256_DIGEST_SIZE];
    sha256_digest(&c, sizeof d, d);
    return names.number(kind::key, d);
}

void key_pseudonym(uint32_t n, int len, byte *fpr, byte *key_id) {
    byte id[8] = {FILL, FILL, FILL, FILL, static_cast<byte>(n >> 24), static_cast<byte>(n >> 16),
                  static_cast<byte>(n >> 8), static_cast<byte>(n)};
    if (key_id) memcpy(key_id, id, 8);
    if (!fpr || len < 8) return;
    memset(fpr, FILL, static_cast<size_t>(len));
    // Versions 5 and 6 put the key ID first, the others last (RFC 9580 5.5.4).
    memcpy(len == 32 ? fpr : fpr + len - 8, id, 8);
}

namespace {

// Fills len octets in pieces, the last min(4, len) of them the number's.
void binary_pieces(uint32_t n, long long len, void (*each)(void *, const byte *, int), void *ctx) {
    static constexpr auto FILLED = [] {
        std::array<byte, 512> a{};
        a.fill(FILL);
        return a;
    }();
    long long tail = len < 4 ? len : 4;
    for (long long left = len - tail; left > 0;) {
        int k = left < 512 ? static_cast<int>(left) : 512;
        each(ctx, FILLED.data(), k);
        left -= k;
    }
    byte num[4] = {static_cast<byte>(n >> 24), static_cast<byte>(n >> 16), static_cast<byte>(n >> 8),
                   static_cast<byte>(n)};
    if (tail > 0) each(ctx, num + 4 - tail, static_cast<int>(tail));
}

} // namespace

void pseudonym(kind k, const taken &t, emit::body form, void (*each)(void *, const byte *, int),
               void *ctx) {
    if (t.len == 0) return;
    bool binary = form == emit::body::hex || form == emit::body::key_id;
    if (binary && t.zero) {
        // Zeros name no one (the wildcard key ID of an anonymous recipient).
        static constexpr byte ZEROS[512] = {};
        for (long long left = t.len; left > 0;) {
            int n = left < 512 ? static_cast<int>(left) : 512;
            each(ctx, ZEROS, n);
            left -= n;
        }
        return;
    }
    if (by_key_id(k, t.len)) {
        // The key ID a fingerprint ends (v4) or begins (v5, v6) with.
        const byte *id = t.len == 8 ? t.head : t.len == 32 ? t.head : t.head + 12;
        byte out[32];
        uint32_t n = key_number(id);
        if (t.len == 8)
            key_pseudonym(n, 0, nullptr, out);
        else
            key_pseudonym(n, static_cast<int>(t.len), out, nullptr);
        each(ctx, out, static_cast<int>(t.len));
        return;
    }
    uint32_t n = names.number(k, t.digest);
    if (binary) {
        binary_pieces(n, t.len, each, ctx);
        return;
    }
    const text_form &f = FORMS[static_cast<int>(k)];
    char text[96];
    int w = f.between ? snprintf(text, sizeof text, "%s%u%s%u%s", f.before, n, f.between, n, f.after)
                      : snprintf(text, sizeof text, "%s%u%s", f.before, n, f.after);
    each(ctx, reinterpret_cast<const byte *>(text), w);
}

namespace {

byte fpr_out[32];
byte key_id_out[8];

// An armor header line in pieces: its key and colon pass, its value is read
// for its number and stands as one pseudonym in the line's last piece. A line
// without a colon in its first kKey octets is all value.
constexpr size_t kKey = 64;
struct header_line {
    bool in_value = false;
    bool all_value = false;
    bool kept = false; // a header whose value names no one
    bool any = false;  // the value has an octet
    sha256_ctx c;
    char key[kKey];
    size_t key_len = 0;
    std::string out;
};
header_line header;

// Values that say how the block was written, not by whom.
bool kept_header(const char *key, size_t n) {
    for (const char *k : {"Version", "Hash", "Charset"})
        if (strlen(k) == n && memcmp(k, key, n) == 0) return true;
    return false;
}

} // namespace

void rewrite(const byte *&fpr, int &len, const byte *&key_id) {
    if (len < 8 || len > 32) return;
    key_pseudonym(key_number(key_id), len, fpr_out, key_id_out);
    fpr = fpr_out;
    key_id = key_id_out;
}

void rewrite(const byte *&s, size_t &len, bool &first, bool &last) {
    header_line &h = header;
    if (first) {
        h.in_value = h.all_value = h.kept = h.any = false;
        h.key_len = 0;
        sha256_init(&h.c);
        byte tag = static_cast<byte>(kind::header);
        sha256_update(&h.c, 1, &tag);
    }
    h.out.clear();
    size_t i = 0;
    // The key is held back until its colon shows it is one.
    for (; !h.in_value && !h.all_value && i < len; i++) {
        if (s[i] == ':') {
            h.in_value = true;
            h.kept = kept_header(h.key, h.key_len);
            h.out.assign(h.key, h.key_len);
            h.out += ':';
            if (++i < len && s[i] == ' ') h.out += static_cast<char>(s[i++]);
            break;
        }
        if (h.key_len == kKey) {
            h.all_value = true;
            break;
        }
        h.key[h.key_len++] = static_cast<char>(s[i]);
    }
    if (last && !h.in_value) h.all_value = true;
    if (h.all_value && h.key_len > 0) {
        sha256_update(&h.c, h.key_len, reinterpret_cast<const byte *>(h.key));
        h.any = true;
        h.key_len = 0;
    }
    if (h.kept) {
        h.out.append(reinterpret_cast<const char *>(s + i), len - i);
    } else if ((h.in_value || h.all_value) && i < len) {
        sha256_update(&h.c, len - i, s + i);
        h.any = true;
    }
    if (last && !h.kept && h.any) {
        byte d[SHA256_DIGEST_SIZE];
        sha256_digest(&h.c, sizeof d, d);
        char text[32];
        h.out.append(text, static_cast<size_t>(snprintf(text, sizeof text, "%s%u",
                                                        FORMS[static_cast<int>(kind::header)].before,
                                                        names.number(kind::header, d))));
    }
    s = reinterpret_cast<const byte *>(h.out.data());
    len = h.out.size();
}

} // namespace redact
