// json_writer: JSON Lines (RFC 8259 sections 2 to 8) through the listing's writer; UTF-8
// checked against the well-formed byte sequences of RFC 3629 section 4.
#include "render/json/json_writer.h"

#include "render/json/json_window.h"
#include "out/writer.h"

#include <array>
#include <climits>
#include <cstring>

namespace json {

namespace {

using namespace json_window;

enum class cont : unsigned char { object, array };

struct writer_state {
    std::array<cont, kMaxDepth> kind{};
    std::array<bool, kMaxDepth> has_member{};
    int level = 0;           // containers open and written
    int dropped = 0;         // containers opened but not written (too deep, or misplaced)
    bool want_value = false; // a key is written, its value is due
    bool in_string = false;
    bool string_dropped = false; // the open string is not written
    bool in_hex = false;
    bool hex_upper = false;
    bool exact = true; // every byte of the open text string was valid UTF-8
    // A sequence the previous piece ended inside: its bytes so far, all valid.
    std::array<unsigned char, 4> pend{};
    int npend = 0;
};

writer_state w;

constexpr char hex_lower[] = "0123456789abcdef";
constexpr char replacement[] = "\xEF\xBF\xBD"; // U+FFFD

constexpr const std::array<char, 512> &HEX_LOWER = HEX_PAIRS_LOWER;
constexpr const std::array<char, 512> &HEX_UPPER = HEX_PAIRS_UPPER;

// Bytes copied as they are inside a string: printable ASCII but the quote and
// the backslash (RFC 8259 section 7); DEL needs no escape.
constexpr std::array<bool, 256> SAFE = [] {
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 0x80; c++)
        t[c] = c != '"' && c != '\\';
    return t;
}();
static_assert(SAFE.size() == 256);

// Copies the n bytes of a short string (a key, a word) in a few moves.
inline char *copy_short(char *d, const char *s, size_t n) {
    if (n >= 8) {
        if (n <= 16) {
            memcpy(d, s, 8);
            memcpy(d + n - 8, s + n - 8, 8);
        } else {
            memcpy(d, s, n);
        }
    } else if (n >= 4) {
        memcpy(d, s, 4);
        memcpy(d + n - 4, s + n - 4, 4);
    } else if (n > 0) {
        d[0] = s[0];
        d[n / 2] = s[n / 2];
        d[n - 1] = s[n - 1];
    }
    return d + n;
}

constexpr std::array<unsigned long long, 20> POW10 = [] {
    std::array<unsigned long long, 20> t{};
    unsigned long long p = 1;
    for (unsigned long long &e : t) {
        e = p;
        p *= 10;
    }
    return t;
}();

// The digits of v at p, as many as it has (20 at most); returns their end.
inline char *put_digits(char *p, unsigned long long v) {
    size_t n = 1;
    while (n < POW10.size() && v >= POW10[n])
        n++;
    char *e = p + n;
    char *q = e;
    do {
        *--q = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    return e;
}

inline char *put_signed(char *p, long long v) {
    if (v < 0) *p++ = '-';
    return put_digits(p, v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v));
}

// Where a value may start; writes the comma it needs. False: it is dropped.
bool value_start() {
    if (w.dropped > 0 || w.in_string) return false;
    if (w.level == 0) return true;
    int top = w.level - 1;
    if (w.kind[top] == cont::object) {
        if (!w.want_value) return false;
        w.want_value = false;
        return true;
    }
    if (w.has_member[top]) put_c(',');
    w.has_member[top] = true;
    return true;
}

// A top-level value ends its line, which goes out whole.
void value_done() {
    if (w.level != 0) return;
    put_c('\n');
    hand_over();
}

void begin(cont k, char open) {
    if (!value_start()) {
        w.dropped++;
        return;
    }
    if (w.level == kMaxDepth) {
        out("null");
        w.dropped++;
        return;
    }
    put_c(open);
    w.kind[w.level] = k;
    w.has_member[w.level] = false;
    w.level++;
}

void end(cont k, char close) {
    if (w.dropped > 0) {
        w.dropped--;
        return;
    }
    if (w.in_string || w.level == 0 || w.kind[w.level - 1] != k) return;
    if (w.want_value) {
        out("null");
        w.want_value = false;
    }
    put_c(close);
    w.level--;
    value_done();
}

// The well-formed sequences (RFC 3629 section 4): the continuation bytes a lead
// byte takes, and the range of the first one. 0: not a lead byte.
int continuations(unsigned char c, unsigned char &lo, unsigned char &hi) {
    lo = 0x80;
    hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) return 1;
    if (c >= 0xE0 && c <= 0xEF) {
        if (c == 0xE0) lo = 0xA0; // overlong
        if (c == 0xED) hi = 0x9F; // surrogates
        return 2;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (c == 0xF0) lo = 0x90; // overlong
        if (c == 0xF4) hi = 0x8F; // past U+10FFFF
        return 3;
    }
    return 0;
}

enum class seq : unsigned char { valid, bad, cut };

// The sequence starting at p[0] (not ASCII), of the avail bytes there. valid:
// *len bytes form a character; bad: the *len bytes (at least one) are a maximal
// ill-formed subpart, one U+FFFD; cut: the avail bytes are a valid start.
seq check(const unsigned char *p, size_t avail, size_t *len) {
    unsigned char lo, hi;
    int need = continuations(p[0], lo, hi);
    if (need == 0) {
        *len = 1;
        return seq::bad;
    }
    for (size_t k = 1; k <= static_cast<size_t>(need); k++) {
        if (k == avail) {
            *len = k;
            return seq::cut;
        }
        if (p[k] < lo || p[k] > hi) {
            *len = k;
            return seq::bad;
        }
        lo = 0x80;
        hi = 0xBF;
    }
    *len = static_cast<size_t>(need) + 1;
    return seq::valid;
}

void escape(unsigned char c) {
    char e[7] = {'\\', 0, 0, 0, 0, 0, 0};
    switch (c) {
    case '"': e[1] = '"'; break;
    case '\\': e[1] = '\\'; break;
    case '\b': e[1] = 'b'; break;
    case '\f': e[1] = 'f'; break;
    case '\n': e[1] = 'n'; break;
    case '\r': e[1] = 'r'; break;
    case '\t': e[1] = 't'; break;
    default:
        out("\\u00");
        put_c(hex_lower[c >> 4]);
        put_c(hex_lower[c & 15]);
        return;
    }
    out(e, 2);
}

void bad() {
    out(replacement, 3);
    w.exact = false;
}

// Finishes the sequence the last piece ended inside, with the first bytes of
// this one; returns how many of them it took.
size_t finish_pending(const unsigned char *p, size_t n) {
    std::array<unsigned char, 4> t = w.pend;
    size_t have = static_cast<size_t>(w.npend);
    size_t take = n < 4 - have ? n : 4 - have;
    memcpy(t.data() + have, p, take);
    size_t len;
    switch (check(t.data(), have + take, &len)) {
    case seq::valid:
        out(reinterpret_cast<const char *>(t.data()), len);
        w.npend = 0;
        return len - have;
    case seq::bad:
        // The byte that broke the sequence starts afresh.
        bad();
        w.npend = 0;
        return len - have;
    case seq::cut: break;
    }
    w.pend = t;
    w.npend = static_cast<int>(have + take);
    return take;
}

void text_run(const unsigned char *p, size_t n) {
    size_t i = 0;
    if (w.npend > 0) i = finish_pending(p, n);
    size_t run = i; // start of the bytes not yet written, all to copy as they are
    while (i < n) {
        unsigned char c = p[i];
        if (SAFE[c]) {
            i++;
            continue;
        }
        if (c < 0x80) {
            out(reinterpret_cast<const char *>(p + run), i - run);
            escape(c);
            run = ++i;
            continue;
        }
        size_t len;
        seq s = check(p + i, n - i, &len);
        if (s == seq::valid) {
            i += len;
            continue;
        }
        out(reinterpret_cast<const char *>(p + run), i - run);
        if (s == seq::bad) {
            bad();
        } else {
            memcpy(w.pend.data(), p + i, len);
            w.npend = static_cast<int>(len);
        }
        run = i += len;
    }
    out(reinterpret_cast<const char *>(p + run), i - run);
}

// Whether a key may come now: an object is open and waits for one.
bool key_due() {
    if (w.dropped > 0 || w.in_string || w.level == 0) return false;
    int top = w.level - 1;
    return w.kind[top] == cont::object && !w.want_value;
}

// Keys and words are short: a piece with one of at most kPiece bytes is put
// together in place in the window, a longer one is written in parts.
constexpr size_t kPiece = 160;

// The comma, the quoted name (k and suffix, kn and sn bytes) and the colon at p;
// returns their end. The key is due, and room made for kn + sn + 4 bytes.
inline char *put_key(char *p, const char *k, size_t kn, const char *suffix, size_t sn) {
    bool &has = w.has_member[w.level - 1];
    *p = ',';
    p += has;
    has = true;
    *p++ = '"';
    p = copy_short(p, k, kn);
    p = copy_short(p, suffix, sn);
    *p++ = '"';
    *p++ = ':';
    return p;
}

} // namespace

void begin_object() {
    begin(cont::object, '{');
}

void end_object() {
    end(cont::object, '}');
}

void begin_array() {
    begin(cont::array, '[');
}

void end_array() {
    end(cont::array, ']');
}

void key(const char *k) {
    key(k, "");
}

void key(const char *k, const char *suffix) {
    if (!key_due()) return;
    size_t kn = strlen(k);
    size_t sn = *suffix ? strlen(suffix) : 0;
    w.want_value = true;
    if (kn + sn <= kPiece) {
        commit(put_key(room(kn + sn + 4), k, kn, suffix, sn));
        return;
    }
    out(w.has_member[w.level - 1] ? ",\"" : "\"");
    w.has_member[w.level - 1] = true;
    out(k, kn);
    out(suffix, sn);
    out("\":", 2);
}

// The member and its value in one piece, as the most common members are.
void key_number(const char *k, long long v) {
    size_t kn = key_due() ? strlen(k) : kPiece + 1;
    if (kn > kPiece) {
        key(k);
        number(v);
        return;
    }
    char *p = put_key(room(kn + 4 + 20), k, kn, "", 0);
    commit(put_signed(p, v));
}

void key_word(const char *k, const char *v) {
    size_t kn = key_due() ? strlen(k) : kPiece + 1;
    size_t vn = kn <= kPiece ? strlen(v) : 0;
    if (kn > kPiece || vn > kPiece) {
        key(k);
        word(v);
        return;
    }
    char *p = put_key(room(kn + vn + 6), k, kn, "", 0);
    *p++ = '"';
    p = copy_short(p, v, vn);
    *p++ = '"';
    commit(p);
}

char *members_begin() {
    if (!key_due()) return nullptr;
    char *p = room(kMembersRoom + 1);
    *p = ',';
    return p + w.has_member[w.level - 1];
}

void members_end(char *p) {
    w.has_member[w.level - 1] = true;
    commit(p);
}

char *put_number(char *p, long long v) {
    return put_signed(p, v);
}

void number(long long v) {
    if (!value_start()) return;
    commit(put_signed(room(20), v));
    value_done();
}

void unsigned_number(unsigned long long v) {
    if (!value_start()) return;
    commit(put_digits(room(20), v));
    value_done();
}

void raw(const char *s, size_t n) {
    if (!value_start()) return;
    out(s, n);
    value_done();
}

void boolean(bool b) {
    if (!value_start()) return;
    out(b ? "true" : "false");
    value_done();
}

void null() {
    if (!value_start()) return;
    out("null");
    value_done();
}

void word(const char *s) {
    if (!value_start()) return;
    size_t n = strlen(s);
    if (n <= kPiece) {
        char *p = room(n + 2);
        *p++ = '"';
        p = copy_short(p, s, n);
        *p++ = '"';
        commit(p);
    } else {
        out("\"", 1);
        out(s, n);
        out("\"", 1);
    }
    value_done();
}

bool text(const char *s) {
    return text(s, strlen(s));
}

bool text(const void *p, size_t n) {
    text_begin();
    text_piece(p, n);
    return text_end();
}

void text_begin() {
    w.string_dropped = !value_start();
    w.in_string = true;
    w.in_hex = false;
    w.exact = true;
    w.npend = 0;
    if (!w.string_dropped) put_c('"');
}

void text_piece(const void *p, size_t n) {
    // An empty piece may come without bytes (p null): nothing to copy from.
    if (!w.in_string || w.in_hex || w.string_dropped || n == 0) return;
    text_run(static_cast<const unsigned char *>(p), n);
}

bool text_end() {
    if (!w.in_string || w.in_hex) return false;
    w.in_string = false;
    if (w.string_dropped) return true;
    if (w.npend > 0) {
        bad(); // the input ended inside a sequence
        w.npend = 0;
    }
    put_c('"');
    value_done();
    return w.exact;
}

void hex(const void *p, size_t n, bool upper) {
    hex_begin(upper);
    hex_piece(p, n);
    hex_end();
}

void hex_begin(bool upper) {
    w.string_dropped = !value_start();
    w.in_string = true;
    w.in_hex = true;
    w.hex_upper = upper;
    if (!w.string_dropped) put_c('"');
}

void hex_piece(const void *p, size_t n) {
    if (!w.in_string || !w.in_hex || w.string_dropped) return;
    const std::array<char, 512> &pairs = w.hex_upper ? HEX_UPPER : HEX_LOWER;
    const unsigned char *b = static_cast<const unsigned char *>(p);
    char buf[kStage];
    while (n > 0) {
        size_t k = n < sizeof buf / 2 ? n : sizeof buf / 2;
        for (size_t i = 0; i < k; i++)
            memcpy(buf + 2 * i, pairs.data() + 2 * b[i], 2);
        out(buf, 2 * k);
        b += k;
        n -= k;
    }
}

void hex_end() {
    if (!w.in_string || !w.in_hex) return;
    w.in_string = false;
    w.in_hex = false;
    if (w.string_dropped) return;
    put_c('"');
    value_done();
}

bool valid_utf8(const void *p, size_t n) {
    const unsigned char *b = static_cast<const unsigned char *>(p);
    size_t i = 0;
    while (i < n) {
        if (b[i] < 0x80) {
            i++;
            continue;
        }
        size_t len;
        if (check(b + i, n - i, &len) != seq::valid) return false;
        i += len;
    }
    return true;
}

int depth() {
    return w.level + w.dropped + (w.in_string ? 1 : 0);
}

void cut_line() {
    w.dropped = 0;
    if (w.in_string) {
        if (w.in_hex)
            hex_end();
        else
            text_end();
        if (w.level == 0) return; // a top-level string ended its line
    }
    if (w.level == 0) return;
    if (w.want_value) {
        out("null");
        w.want_value = false;
    }
    while (w.level > 1) {
        put_c(w.kind[w.level - 1] == cont::object ? '}' : ']');
        w.level--;
    }
    if (w.kind[0] == cont::object) {
        key("cut");
        boolean(true);
    }
    end(w.kind[0], w.kind[0] == cont::object ? '}' : ']');
}

void end_line(const char *error) {
    cut_line();
    begin_object();
    key("end");
    if (error) {
        text("error");
        key("error");
        text(error);
    } else {
        text("complete");
    }
    end_object();
}

void reset() {
    hand_over();
    w = writer_state{};
}

} // namespace json
