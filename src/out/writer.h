// writer: the listing's output primitives: a line put together in place for the
// text renderer, the hot writes (put_*) and the dump loops.
#pragma once

#include "base.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Room for up to kLineRoom bytes, straight in stdout's buffer when it has that
// room, else in a scratch buffer; out_commit(w) ends the piece at w and writes it.
// One piece is open at a time, and no other write comes between the two calls.
constexpr std::size_t kLineRoom = 256;
char *out_reserve();
void out_commit(char *w);

// For a writer that puts its own pieces together (the JSON writer): room for at
// least need bytes straight in stdout's buffer, the buffer written out first when
// it holds less; the room ends at *end. nullptr where the stream lends none (not
// fully buffered, or a buffer smaller than need). out_advance(w) takes what was
// written up to w; nothing else may write to stdout in between.
char *out_window(std::size_t need, char **end);
void out_advance(char *w);

// The decimal formatters, as %u, %llu and %lld print: two digits a step from a
// table.
inline constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of v written backwards, ending at end; returns their start: for a
// number whose width is not counted first (a right-aligned column), and under
// append_u32. Always inline, so that append_u32 and the --hex row builder keep
// it in their own code: out of line, the default listing ran 0.1 % more
// instructions.
template <typename U> [[gnu::always_inline]] inline char *prepend_decimal(char *end, U v) {
    char *w = end;
    while (v >= 100) {
        U q = v / 100;
        w -= 2;
        std::memcpy(w, DIGIT_PAIRS + 2 * (v - q * 100), 2);
        v = q;
    }
    if (v >= 10) {
        w -= 2;
        std::memcpy(w, DIGIT_PAIRS + 2 * v, 2);
    } else {
        *--w = static_cast<char>('0' + v);
    }
    return w;
}

// The digits of v at w; returns their end. Most numbers of a line are one to
// three digits long, and the count of digits is a few compares.
inline char *append_u32(char *w, uint32_t v) {
    if (v < 10) {
        *w = static_cast<char>('0' + v);
        return w + 1;
    }
    int n = v < 100 ? 2 : v < 1000 ? 3 : v < 10000 ? 4 : v < 100000 ? 5 : v < 1000000 ? 6
          : v < 10000000 ? 7 : v < 100000000 ? 8 : v < 1000000000 ? 9 : 10;
    char *end = w + n;
    prepend_decimal(end, v);
    return end;
}

// %llu: past 4 GiB the high digits, then nine more.
inline char *append_u64(char *w, uint64_t v) {
    if (v <= UINT32_MAX) return append_u32(w, static_cast<uint32_t>(v));
    constexpr uint64_t NINE = 1000000000;
    w = append_u64(w, v / NINE);
    uint32_t low = static_cast<uint32_t>(v % NINE);
    for (int i = 8; i >= 0; i--) {
        w[i] = static_cast<char>('0' + low % 10);
        low /= 10;
    }
    return w + 9;
}

// %lld (20 characters at most).
inline char *append_int(char *w, long long v) {
    if (v >= 0) return append_u64(w, static_cast<uint64_t>(v));
    *w++ = '-';
    return append_u64(w, 0ull - static_cast<unsigned long long>(v));
}

// The two hexadecimal digits of every octet, one copy an octet in a dump.
template <bool Upper> constexpr std::array<char, 512> hex_pairs() {
    constexpr char digits[] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9',
                               Upper ? 'A' : 'a', Upper ? 'B' : 'b', Upper ? 'C' : 'c',
                               Upper ? 'D' : 'd', Upper ? 'E' : 'e', Upper ? 'F' : 'f'};
    std::array<char, 512> t{};
    for (int c = 0; c < 256; c++) {
        t[2 * c] = digits[c >> 4];
        t[2 * c + 1] = digits[c & 15];
    }
    return t;
}
inline constexpr std::array<char, 512> HEX_PAIRS_LOWER = hex_pairs<false>();
inline constexpr std::array<char, 512> HEX_PAIRS_UPPER = hex_pairs<true>();

// The listing's output primitives and dump loops (out/writer.cpp).
// The dump forms of a run of bytes the emitter has read (writer.cpp): "xx " each
// (-g: gdump_run's), as they are (-g: gdump_run's), printable or "\xhh", "XX" each.
void dump_run(const byte *p, int n);
void pdump_run(const byte *p, int n, const char *key = nullptr); // key: for terminal_output::text
void gdump_run(const byte *p, int n);
void kdump_run(const byte *p, int n);
// The listing's writer for the hot lines: unlocked, no format to parse. Each prints
// exactly what the printf or putchar call named beside it would.
void put_str(const char *s);                       // printf("%s", s)
void put_chr(int c);                          // putchar(c)
void put_mem(const char *s, int n);           // fwrite(s, 1, n, stdout)
void put_int(int v);                          // printf("%d", v)
void put_int(const char *pre, int v, const char *post); // printf("<pre>%d<post>", v)
void put_hex2(unsigned int v);                // printf("%02x", v)
// A write of the listing has failed: says so and ends the run with status 1, the
// rest of the input unread.
[[noreturn]] void listing_unwritable();
// Ends the line being written, if one is, after a fatal diagnostic cut it.
void end_line_if_open();
// "YYYY-MM-DDThh:mm:ssZ" of seconds since 1970 into out[20] (no NUL); false
// where the time has no calendar form of four-digit years.
bool iso8601(long long seconds, char *out);
