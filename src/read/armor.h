// armor: the sources at the bottom of the chain, standard input as it is and
// ASCII armor (RFC 4880 6.2-6.5) decoded to its binary packets.
#pragma once

#include "read/chain.h"

#include <cstdio>
#include <cstring>

// getchar without the stream lock, which one thread never needs: armor text is
// read a character at a time.
#ifdef __GLIBC__
inline int next_char() {
    return getc_unlocked(stdin);
}
#else
inline int next_char() {
    return getchar();
}
#endif

// Under --modern: a UTF-8 byte order mark (EF BB BF) that editors put before
// armored text is passed over when text follows it; otherwise the input is left
// as it was.
void skip_byte_order_mark();

// Standard input, unchanged; a read error ends the run.
int read_binary(void *, byte *p, unsigned int max);
constexpr reader binary_reader{read_binary, nullptr};

// Reads a piece of a line into line from offset from, as fgets with a buffer of
// BUFSIZE does: up to a line feed or BUFSIZE - 1 bytes, NUL-terminated. Returns
// its length, 0 at the end of the input; a NUL counts as the byte it is, and a
// read error ends the run. The one line reader: the text before the radix-64
// digits, and every line --all-blocks reads (inline for those, a call a piece
// cost them 1 % of their instructions).
inline unsigned int read_line_piece(byte *line, unsigned int from = 0) {
    unsigned int n = from;
    while (n < BUFSIZE - 1) {
#ifdef __GLIBC__
        // The piece straight from the stream's buffer, as getc_unlocked would
        // take it byte by byte.
        const char *r = stdin->_IO_read_ptr;
        if (r < stdin->_IO_read_end) {
            size_t room = BUFSIZE - 1 - n;
            size_t have = static_cast<size_t>(stdin->_IO_read_end - r);
            if (have > room) have = room;
            const void *nl = memchr(r, '\n', have);
            size_t take = nl ? static_cast<size_t>(static_cast<const char *>(nl) - r) + 1 : have;
            memcpy(line + n, r, take);
            stdin->_IO_read_ptr += take;
            n += static_cast<unsigned int>(take);
            if (nl) break;
            continue;
        }
#endif
        int c = next_char();
        if (c == EOF) {
            check_input();
            break;
        }
        line[n++] = static_cast<byte>(c);
        if (c == '\n') break;
    }
    line[n] = 0;
    return n;
}

// Whether a piece of a line (NUL-terminated) ends the armor header lines: a
// line of white space counts as blank only when it reaches its line end.
int line_not_blank(const byte *s);

// The text of the first armored block as 6-bit values, one per radix-64 digit,
// up to its end; the rest of the input is thrown away, unless at_end is set:
// it is then called with the character that ended the text (not at the end of
// the input), and the input is left where it leaves it.
using text_end_fn = void (*)(int c);
struct radix64_text {
    int found = 0;
    int done = 0;
    text_end_fn at_end = nullptr;
    int read(byte *p, unsigned int max);
};

// Groups of four 6-bit values from src, turned into three bytes each; the short
// group at the very end gives one or two bytes.
struct radix64_decoder {
    byte buf[BUFSIZE];
    reader src;
    int done = 0;
    unsigned int avail = 0; // values waiting in buf, from q
    const byte *q = nullptr;
    int read(byte *p, unsigned int max);
};

// The armor chain of the input: the text reader under the decoder.
reader armor_reader();
void armor_reset();

// A block whose BEGIN and header lines have been read already: the text reader
// starts at its radix-64 digits and calls at_end where they end.
void armor_block(text_end_fn at_end);
// Reads what is left of the block's text, if anything, without a diagnostic
// and without decoding it, up to where it ends (then at_end).
void armor_block_finish();
