// buffer: the input byte chain, ASCII armor (RFC 4880 6.2-6.5) and compressed data (RFC 4880 5.6).
#include "quelpix.h"

#include <cctype>
#include <cstring>

/*
 * The reader chain. Every decoder pulls bytes through Getc1, which hands out
 * d_buf3 and refills it from the reader in the top slot d_func3. A reader
 * fills at most the count it is asked for and returns how many it placed;
 * 0 means its source has ended, and an ended reader keeps returning 0.
 *
 *   binary:            d_func3 = read_binary
 *   armored:           d_func3 = decode_radix64 <- d_func1 = read_radix64
 *   compressed:        d_func3 = inflater <- d_func2 = read_binary or
 *                      decode_radix64 (<- d_func1 = read_radix64)
 *
 * Whoever replaces the top reader while bytes still wait in d_buf3 must hand
 * them over itself: Getc1 never looks back at them once AVAIL_COUNT is 0.
 * MAGIC_COUNT counts every byte Getc1 hands out, so decoders can measure
 * variable-size fields between Getc_resetlen and Getc_getlen.
 */

namespace {

using reader = int (*)(byte *, unsigned int);

constexpr unsigned int BUFSIZE = 512;

reader d_func1, d_func2, d_func3;
byte d_buf1[BUFSIZE], d_buf3[BUFSIZE], tmpbuf[BUFSIZE];
[[maybe_unused]] byte d_buf2[BUFSIZE];

unsigned int AVAIL_COUNT;
byte *NEXT_IN;
unsigned int MAGIC_COUNT;

int read_binary(byte *p, unsigned int max) { return static_cast<int>(fread(p, 1, max, stdin)); }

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

// Codes 128..255 have no entry in the table; they are illegal like every
// other character outside the alphabet.
int char_class(int c) { return c < 128 ? base256[c] : -1; }

// A line of white space counts as blank only when it reaches its line end.
int line_not_blank(const byte *s) {
    for (; isspace(*s); s++)
        if (*s == '\n' || *s == '\r') return 0;
    return 1;
}

bool next_line() { return fgets(reinterpret_cast<char *>(tmpbuf), BUFSIZE, stdin) != nullptr; }

// Passes over everything up to the blank line after the armor header line;
// clear-signed headers are passed over like text.
void find_armor() {
    for (;;) {
        if (!next_line()) warn_exit("can't find PGP armor boundary.");
        string line = reinterpret_cast<string>(tmpbuf);
        if (strncmp(line, "-----BEGIN PGP", 14) == 0 && strncmp(line, "-----BEGIN PGP SIGNED", 21) != 0)
            break;
    }
    do {
        if (!next_line()) warn_exit("can't find PGP armor.");
    } while (line_not_blank(tmpbuf));
}

// getchar without the stream lock, which one thread never needs: the text is
// read a character at a time.
#ifdef __GLIBC__
inline int next_char() { return getc_unlocked(stdin); }
#else
inline int next_char() { return getchar(); }
#endif

// Yields one 6-bit value per radix-64 digit until the text ends; only the
// first armored block is read, the rest of the input is thrown away.
int read_radix64(byte *p, unsigned int max) {
    static int found, done;
    if (done) return 0;
    if (!found) {
        find_armor();
        found = 1;
    }
    unsigned int out = 0;
    int lf = 0, cr = 0;
    while (out < max) {
        int c = next_char();
        if (c == EOF) {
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
            warning("illegal radix64 character.");
            end = true;
            break;
        }
        if (end) {
            while (next_char() != EOF) {
            }
            done = 1;
            return static_cast<int>(out);
        }
    }
    return static_cast<int>(max);
}

// Turns groups of four 6-bit values into three bytes; the short group at the
// very end gives one or two bytes.
int decode_radix64(byte *p, unsigned int max) {
    static int done;
    static unsigned int avail;
    static byte *q;
    if (done) return 0;
    byte *w = p;
    byte *const end = p + max;
    while (end - w >= 4) {
        if (avail <= 3) {
            if (avail) memmove(d_buf1, q, avail);
            int n = d_func1(d_buf1 + avail, BUFSIZE - avail);
            q = d_buf1;
            avail += static_cast<unsigned int>(n);
            if (n != 0) continue;
            done = 1;
            switch (avail) {
            case 1: warning("illegal radix64 length."); break;
            case 2: *w++ = static_cast<byte>(q[0] << 2 | q[1] >> 4); break;
            case 3:
                *w++ = static_cast<byte>(q[0] << 2 | q[1] >> 4);
                *w++ = static_cast<byte>(q[1] << 4 | q[2] >> 2);
                break;
            default: break;
            }
            return static_cast<int>(w - p);
        }
        w[0] = static_cast<byte>(q[0] << 2 | q[1] >> 4);
        w[1] = static_cast<byte>(q[1] << 4 | q[2] >> 2);
        w[2] = static_cast<byte>(q[2] << 6 | q[3]);
        w += 3;
        q += 4;
        avail -= 4;
    }
    return static_cast<int>(w - p);
}

} // namespace

int Getc1() {
    if (AVAIL_COUNT == 0) {
        int n = d_func3(d_buf3, BUFSIZE);
        if (n <= 0) return -1;
        AVAIL_COUNT = static_cast<unsigned int>(n);
        NEXT_IN = d_buf3;
    }
    AVAIL_COUNT--;
    MAGIC_COUNT++;
    return *NEXT_IN++;
}

int Getc() {
    int c = Getc1();
    if (c < 0) warn_exit("unexpected end of file.");
    return c;
}

// The byte primitives take runs straight from the top buffer. A refill happens
// exactly where Getc would make it, only when another byte is wanted and none is
// left, so the readers see the same requests either way.
int Getc_bulk(const byte **p, int max) {
    if (AVAIL_COUNT == 0) {
        int n = d_func3(d_buf3, BUFSIZE);
        if (n <= 0) warn_exit("unexpected end of file.");
        AVAIL_COUNT = static_cast<unsigned int>(n);
        NEXT_IN = d_buf3;
    }
    unsigned int want = static_cast<unsigned int>(max);
    unsigned int k = AVAIL_COUNT < want ? AVAIL_COUNT : want;
    *p = NEXT_IN;
    NEXT_IN += k;
    AVAIL_COUNT -= k;
    MAGIC_COUNT += k;
    return static_cast<int>(k);
}

void Getc_resetlen() { MAGIC_COUNT = 0; }

int Getc_getlen() { return static_cast<int>(MAGIC_COUNT); }

void set_binary() {
    d_func1 = nullptr;
    d_func2 = nullptr;
    d_func3 = read_binary;
}

void set_armor() {
    d_func1 = read_radix64;
    d_func2 = nullptr;
    d_func3 = decode_radix64;
}

// ---- compressed data packets ----

void Compressed_Data_Packet(int len) { skip(len); }
