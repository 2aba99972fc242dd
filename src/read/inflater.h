// inflater: the state of one level of the chain that decompresses or takes a
// packet's partial body lengths apart (their reads are in read/inflate.cpp).
#pragma once

#include "read/reader.h"

#include <bzlib.h>
#include <cstdint>
#include <zlib.h>

// Compressed packets nested inside each other (counting those of algorithm
// 0 with partial lengths, which need a chunk reader of their own).
constexpr int MAX_COMPRESSION_DEPTH = 16;

// One decompressor: its library stream, its input buffer and the reader
// beneath it. It asks the library for at most max bytes a call and refills
// its input a block of BUFSIZE at a time.
struct inflater {
    int alg = 0;      // 1 ZIP (raw deflate), 2 ZLIB, 3 BZip2
    bool open = false; // library state to end
    int done = 0;
    z_stream z{};
    bz_stream bz{};
    byte in[BUFSIZE];
    reader src;
    // Sets up the library for alg; the diagnostics of a failure end the run.
    void init(int a, reader below);
    int read(byte *p, unsigned int max);
    // Ends the library state, once; `checked` reports the library's complaint.
    void end(bool checked);
};

// The chunk reader of a packet with partial body lengths at one level: the
// body bytes of the chunks without their length octets, and after the final
// chunk the rest of the stream unchanged. Its buffer has room for a block of
// its source and one of the top buffer, which it takes back when it is taken
// up again for a later packet.
struct chunk_reader {
    byte buf[2 * BUFSIZE] = {}; // initialised, so that arrays of readers need no code at start-up
    unsigned int avail = 0; // bytes of buf not yet taken, from pos
    byte *pos = nullptr;
    reader src;
    uint32_t left = 0; // bytes of the current chunk still to come
    bool last = false; // the current chunk is the final one
    bool ended = false; // src has ended
    bool stops = false; // ends with the final chunk instead of passing the stream on
    // Where it stands, for --offsets. Its input begins at position base of the
    // level below, and taken counts the input octets consumed since (chunk
    // lengths and contents); its output begins at position out_zero of its own
    // level, and given counts the octets handed out since.
    int below = 0; // the level below
    uint64_t base = 0, taken = 0, out_zero = 0, given = 0;
    // Uncompressed data in chunks (top): the packets after its final chunk are
    // the level below's again, from its position pass_src on, and those in its
    // own chunks count from zero, the level's position when it began.
    bool top = false;
    uint64_t pass_at = UINT64_MAX, pass_src = 0, zero = 0;
    int read(byte *p, unsigned int max);
    // After its final chunk a chunk reader only passes its stream through.
    bool passes_through() const {
        return last && left == 0;
    }
};
