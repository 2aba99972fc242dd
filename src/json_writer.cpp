// json_writer: JSON Lines (RFC 8259 sections 2 to 8) through the listing's writer; UTF-8
// checked against the well-formed byte sequences of RFC 3629 section 4.
#include "json_writer.h"

#include "quelpix.h"

#include <array>
#include <climits>
#include <cstring>

namespace json {

namespace {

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
constexpr char hex_upper[] = "0123456789ABCDEF";
constexpr char replacement[] = "\xEF\xBF\xBD"; // U+FFFD

// The two digits of every byte, one copy a byte in a dump.
template <const char *Digits> constexpr std::array<char, 512> hex_pairs() {
    std::array<char, 512> t{};
    for (int c = 0; c < 256; c++) {
        t[2 * c] = Digits[c >> 4];
        t[2 * c + 1] = Digits[c & 15];
    }
    return t;
}
constexpr std::array<char, 512> HEX_LOWER = hex_pairs<hex_lower>();
constexpr std::array<char, 512> HEX_UPPER = hex_pairs<hex_upper>();

// Bytes copied as they are inside a string: printable ASCII but the quote and
// the backslash (RFC 8259 section 7); DEL needs no escape.
constexpr std::array<bool, 256> SAFE = [] {
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 0x80; c++)
        t[c] = c != '"' && c != '\\';
    return t;
}();
static_assert(SAFE.size() == 256);

// The JSON goes out through the listing's writer a few kilobytes at a time: a
// line is dozens of short pieces, each one copy here, and every line is
// handed over whole when it ends (or in full stages while it is long).
constexpr size_t kStage = 8192;
char stage[kStage];
size_t staged;

void flush_stage() {
    if (staged > 0) put_mem(stage, static_cast<int>(staged));
    staged = 0;
}

void out(const char *s, size_t n) {
    if (n > kStage - staged) {
        flush_stage();
        if (n >= kStage) {
            while (n > 0) {
                int k = n > INT_MAX / 2 ? INT_MAX / 2 : static_cast<int>(n);
                put_mem(s, k);
                s += k;
                n -= static_cast<size_t>(k);
            }
            return;
        }
    }
    memcpy(stage + staged, s, n);
    staged += n;
}

void out(const char *s) {
    out(s, strlen(s));
}

// Room for n bytes at the end of the stage, to put a piece together in place;
// commit(p) takes what was written up to p.
char *room(size_t n) {
    if (n > kStage - staged) flush_stage();
    return stage + staged;
}

void commit(char *p) {
    staged = static_cast<size_t>(p - stage);
}

void put_c(char c) {
    if (staged == kStage) flush_stage();
    stage[staged++] = c;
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
    flush_stage();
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

// Copies s to p, up to stop; returns the end, or nullptr when s did not fit.
char *copy_upto(char *p, char *stop, const char *s) {
    while (*s) {
        if (p == stop) return nullptr;
        *p++ = *s++;
    }
    return p;
}

// Assembles the comma, the quoted name and the colon at p; nullptr when they
// do not fit before stop. The key is due.
char *assemble_key(char *p, char *stop, const char *k, const char *suffix) {
    int top = w.level - 1;
    if (w.has_member[top]) *p++ = ',';
    *p++ = '"';
    p = copy_upto(p, stop, k);
    if (p) p = copy_upto(p, stop, suffix);
    if (!p || stop - p < 2) return nullptr;
    *p++ = '"';
    *p++ = ':';
    return p;
}

// Digits of v written backwards ending at end; returns the start.
char *format_unsigned(unsigned long long v, char *end) {
    char *p = end;
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    return p;
}

char *format_signed(long long v, char *end) {
    unsigned long long u = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    char *p = format_unsigned(u, end);
    if (v < 0) *--p = '-';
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

// Keys are short: the comma, the quoted name and the colon are put together in
// place at the end of the stage.
constexpr size_t kPiece = 160;

void key(const char *k, const char *suffix) {
    if (!key_due()) return;
    int top = w.level - 1;
    bool comma = w.has_member[top];
    char *buf = room(kPiece);
    char *p = assemble_key(buf, buf + kPiece, k, suffix);
    w.has_member[top] = true;
    w.want_value = true;
    if (p) {
        commit(p);
        return;
    }
    // Longer than the room: in parts.
    out(comma ? ",\"" : "\"");
    out(k);
    out(suffix);
    out("\":");
}

// The member and its value in one piece, as the most common members are.
void key_number(const char *k, long long v) {
    char *buf = key_due() ? room(kPiece + 24) : nullptr;
    char *p = buf ? assemble_key(buf, buf + kPiece, k, "") : nullptr;
    if (!p) {
        key(k);
        number(v);
        return;
    }
    char digits[24];
    char *end = digits + sizeof digits;
    char *d = format_signed(v, end);
    while (d < end)
        *p++ = *d++;
    w.has_member[w.level - 1] = true;
    commit(p);
}

void key_word(const char *k, const char *v) {
    char *buf = key_due() ? room(2 * kPiece) : nullptr;
    char *const stop = buf + 2 * kPiece - 1;
    char *p = buf ? assemble_key(buf, stop, k, "") : nullptr;
    if (p) {
        *p++ = '"';
        p = copy_upto(p, stop, v);
    }
    if (!p) {
        key(k);
        word(v);
        return;
    }
    *p++ = '"';
    w.has_member[w.level - 1] = true;
    commit(p);
}

void number(long long v) {
    if (!value_start()) return;
    char buf[24];
    char *end = buf + sizeof buf;
    char *p = format_signed(v, end);
    out(p, static_cast<size_t>(end - p));
    value_done();
}

void unsigned_number(unsigned long long v) {
    if (!value_start()) return;
    char buf[24];
    char *end = buf + sizeof buf;
    char *p = format_unsigned(v, end);
    out(p, static_cast<size_t>(end - p));
    value_done();
}

void raw(const char *s, size_t n) {
    if (!value_start()) return;
    if (n <= kPiece) {
        char *p = room(n);
        for (size_t i = 0; i < n; i++)
            *p++ = s[i];
        commit(p);
    } else {
        out(s, n);
    }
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
    char *buf = room(kPiece);
    char *p = copy_upto(buf + 1, buf + kPiece - 1, s);
    if (p) {
        buf[0] = '"';
        *p++ = '"';
        commit(p);
    } else { // longer than the room: in parts
        out("\"");
        out(s);
        out("\"");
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
    char buf[1024];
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
    flush_stage();
    w = writer_state{};
}

} // namespace json
