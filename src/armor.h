// armor: the sources at the bottom of the chain, standard input as it is and
// ASCII armor (RFC 4880 6.2-6.5) decoded to its binary packets.
#pragma once

#include "chain.h"

// Standard input, unchanged; a read error ends the run.
int read_binary(void *, byte *p, unsigned int max);
constexpr reader binary_reader{read_binary, nullptr};

// The text of the first armored block as 6-bit values, one per radix-64 digit,
// up to its end; the rest of the input is thrown away.
struct radix64_text {
    int found = 0;
    int done = 0;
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
