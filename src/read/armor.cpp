// armor: standard input as it is, and ASCII armor (RFC 4880 6.2-6.5) decoded to
// the binary packets it holds.
#include "read/armor.h"
#include "cli/options.h"
#include "out/diagnostics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

// A read error is not the end of the input: ending there would pass a cut
// listing off as complete.
void check_input() {
    if (ferror(stdin)) warn_exit("can't read the input (%s).", strerror(errno));
}

void skip_byte_order_mark() {
    int a = getchar();
    if (a != 0xef) {
        ungetc(a, stdin);
        return;
    }
    int b = getchar();
    int c = b == 0xbb ? getchar() : EOF;
    int d = c == 0xbf ? getchar() : EOF;
    if (d != EOF && !(d & 0x80)) {
        ungetc(d, stdin);
        return;
    }
    // Not a mark before text: every octet goes back (the stream holds them, or
    // keeps them aside, as it does for the one octet the standard promises).
    if (d != EOF) ungetc(d, stdin);
    if (c != EOF) ungetc(c, stdin);
    if (b != EOF) ungetc(b, stdin);
    ungetc(a, stdin);
}

int read_binary(void *, byte *p, unsigned int max) {
    size_t n = fread(p, 1, max, stdin);
    if (n == 0) check_input();
    return static_cast<int>(n);
}

// A line of white space counts as blank only when it reaches its line end.
int line_not_blank(const byte *s) {
    for (; isspace(*s); s++)
        if (*s == '\n' || *s == '\r') return 0;
    return 1;
}

namespace {

byte linebuf[BUFSIZE]; // a line of the text before the radix-64 digits

// Character classes of the radix-64 text: 0..63 digit values, -5 blank,
// -4 carriage return, -3 line feed, -2 the '=' that ends the text, -1 illegal.
constexpr signed char base256[128] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -5, -3, -1, -1, -4, -1, -1, //
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, //
    -5, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 62, -1, -1, -1, 63, //
    52, 53, 54, 55, 56, 57, 58, 59, 60, 61, -1, -1, -1, -2, -1, -1, //
    -1, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, //
    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, -1, -1, -1, -1, -1, //
    -1, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, //
    41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, -1, -1, -1, -1, -1, //
};

// The table widened to every byte: codes 128..255 are illegal like every other
// character outside the alphabet. One lookup, no range test, in the hot loop.
constexpr std::array<signed char, 256> byte_class = [] {
    std::array<signed char, 256> t{};
    for (int c = 0; c < 256; c++)
        t[static_cast<size_t>(c)] = c < 128 ? base256[c] : -1;
    return t;
}();
static_assert(byte_class.size() == 256);

// c is a byte, never EOF.
int char_class(int c) {
    return byte_class[static_cast<unsigned char>(c)];
}

#ifdef __GLIBC__
// Copies 6-bit values of the run of digits that starts at r, stopping before e
// or at the first other character; returns the end of the run. Four characters
// are classed at once: one test of their joined signs finds any non-digit.
const byte *copy_digits(const byte *r, const byte *const e, byte *w) {
    while (e - r >= 4) {
        int a = byte_class[r[0]], b = byte_class[r[1]];
        int c = byte_class[r[2]], d = byte_class[r[3]];
        if ((a | b | c | d) < 0) break;
        w[0] = static_cast<byte>(a);
        w[1] = static_cast<byte>(b);
        w[2] = static_cast<byte>(c);
        w[3] = static_cast<byte>(d);
        w += 4;
        r += 4;
    }
    for (; r < e; r++) {
        int k = byte_class[*r];
        if (k < 0) break;
        *w++ = static_cast<byte>(k);
    }
    return r;
}
#endif

// Passes over everything up to the blank line after the armor header line;
// clear-signed headers are passed over like text.
void find_armor() {
    for (;;) {
        if (read_line_piece(linebuf) == 0) warn_exit("can't find PGP armor boundary.");
        const char *line = reinterpret_cast<const char *>(linebuf);
        if (strncmp(line, "-----BEGIN PGP", 14) == 0 &&
            strncmp(line, "-----BEGIN PGP SIGNED", 21) != 0)
            break;
    }
    do {
        if (read_line_piece(linebuf) == 0) warn_exit("can't find PGP armor.");
    } while (line_not_blank(linebuf));
}


// Yields one 6-bit value per radix-64 digit until the text ends; only the
// first armored block is read, the rest of the input is thrown away.
} // namespace

int radix64_text::read(byte *p, unsigned int max) {
    if (done) return 0;
    if (!found) {
        find_armor();
        found = 1;
    }
    unsigned int out = 0;
    int lf = 0, cr = 0;
    while (out < max) {
#ifdef __GLIBC__
        // A run of digits straight from the stream's buffer, as getc_unlocked
        // would take them one by one; anything else goes the way below.
        const byte *const start = reinterpret_cast<const byte *>(stdin->_IO_read_ptr);
        size_t have = static_cast<size_t>(stdin->_IO_read_end - stdin->_IO_read_ptr);
        if (have > max - out) have = max - out;
        const byte *r = copy_digits(start, start + have, p + out);
        if (r != start) {
            stdin->_IO_read_ptr += r - start;
            out += static_cast<unsigned int>(r - start);
            lf = cr = 0;
            continue;
        }
#endif
        int c = next_char();
        if (c == EOF) {
            check_input();
            done = 1;
            return static_cast<int>(out);
        }
        int k = char_class(c);
        if (k >= 0) {
            p[out++] = static_cast<byte>(k);
            lf = cr = 0;
            continue;
        }
        bool end = false;
        switch (k) {
        case -5: break;
        case -4: end = ++cr > 1; break;
        case -3: end = ++lf > 1; break;
        case -2: end = true; break;
        default:
            // RFC 9580 makes the checksum line optional: a dash at a line start is
            // then the END line, under --modern.
            if (!(opt.modern && c == '-' && (lf || cr))) warning("illegal radix64 character.");
            end = true;
            break;
        }
        if (end) {
            if (at_end)
                at_end(c);
            else
                while (next_char() != EOF) {
                }
            check_input();
            done = 1;
            return static_cast<int>(out);
        }
    }
    return static_cast<int>(max);
}

// Turns groups of four 6-bit values into three bytes; the short group at the
// very end gives one or two bytes.
int radix64_decoder::read(byte *p, unsigned int max) {
    if (done) return 0;
    byte *w = p;
    byte *const end = p + max;
    // The state lives in locals while the groups are decoded: a store through w
    // may alias the decoder, which would reload q and avail after every byte.
    const byte *s = q;
    unsigned int a = avail;
    while (end - w >= 4) {
        if (a <= 3) {
            if (a) memmove(buf, s, a);
            int n = src.read(buf + a, BUFSIZE - a);
            s = buf;
            a += static_cast<unsigned int>(n);
            if (n != 0) continue;
            done = 1;
            switch (a) {
            case 1: warning("illegal radix64 length."); break;
            case 2: *w++ = static_cast<byte>(s[0] << 2 | s[1] >> 4); break;
            case 3:
                *w++ = static_cast<byte>(s[0] << 2 | s[1] >> 4);
                *w++ = static_cast<byte>(s[1] << 4 | s[2] >> 2);
                break;
            default: break;
            }
            q = s;
            avail = a;
            return static_cast<int>(w - p);
        }
        // As many whole groups as both the values and the room allow: the room
        // takes a group while at least four bytes of it are left.
        size_t groups = std::min<size_t>(a / 4, static_cast<size_t>(end - w - 1) / 3);
        for (size_t i = 0; i < groups; i++) {
            w[0] = static_cast<byte>(s[0] << 2 | s[1] >> 4);
            w[1] = static_cast<byte>(s[1] << 4 | s[2] >> 2);
            w[2] = static_cast<byte>(s[2] << 6 | s[3]);
            w += 3;
            s += 4;
        }
        a -= static_cast<unsigned int>(groups * 4);
    }
    q = s;
    avail = a;
    return static_cast<int>(w - p);
}

namespace {

radix64_text text;
radix64_decoder decoder;

} // namespace

reader armor_reader() {
    decoder.src = reader_of(text);
    return reader_of(decoder);
}

void armor_reset() {
    text = radix64_text{};
    decoder.src = reader{};
    decoder.done = 0;
    decoder.avail = 0;
    decoder.q = nullptr;
}

void armor_block(text_end_fn at_end) {
    armor_reset();
    text.found = 1;
    text.at_end = at_end;
}

// The listing stopped before the text ended (a packet to the end of its input,
// a compressed stream that ended first): the rest is passed over as the reader
// would end it, but silently, as it is never read when the block is alone.
void armor_block_finish() {
    if (text.done) return;
    text.done = 1;
    int lf = 0, cr = 0;
    for (;;) {
        int c = next_char();
        if (c == EOF) {
            check_input();
            return;
        }
        int k = char_class(c);
        bool end = false;
        switch (k) {
        case -5: break;
        case -4: end = ++cr > 1; break;
        case -3: end = ++lf > 1; break;
        default: end = k < 0; break;
        }
        if (k >= 0) lf = cr = 0;
        if (end) {
            if (text.at_end) text.at_end(c);
            check_input();
            return;
        }
    }
}
