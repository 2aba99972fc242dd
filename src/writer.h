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

// For a writer that puts its own pieces together (the JSON writer): room for at
// least need bytes straight in stdout's buffer, the buffer written out first when
// it holds less; the room ends at *end. nullptr where the stream lends none (not
// fully buffered, or a buffer smaller than need). out_advance(w) takes what was
// written up to w; nothing else may write to stdout in between.
char *out_window(std::size_t need, char **end);
void out_advance(char *w);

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
