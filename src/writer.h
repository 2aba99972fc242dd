// writer: a line put together in place, for the text renderer. The rest of the
// writer (put_*, the dump loops) is declared in quelpix.h.
#pragma once

#include <cstddef>

// Room for up to kLineRoom bytes, straight in stdout's buffer when it has that
// room, else in a scratch buffer; out_commit(w) ends the piece at w and writes it.
// One piece is open at a time, and no other write comes between the two calls.
constexpr std::size_t kLineRoom = 256;
char *out_reserve();
void out_commit(char *w);

// Digits of v as %lld prints them, written backwards ending at end (20 bytes
// at most before it); returns the start.
inline char *format_int(long long v, char *end) {
    unsigned long long u =
        v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    char *w = end;
    do {
        *--w = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (v < 0) *--w = '-';
    return w;
}
