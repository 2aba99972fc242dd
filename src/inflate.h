// inflate: compressed data packets (RFC 4880 5.6) as levels of the reader chain,
// and the chunk reader of packets with partial body lengths.
#pragma once

#include "chain.h"

#include <bzlib.h>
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
    uint64_t used = 0;  // octets taken from src's stream, length octets included
    int read(byte *p, unsigned int max);
    // After its final chunk a chunk reader only passes its stream through.
    bool passes_through() const {
        return last && left == 0;
    }
};

// Ends the library state of the decompressors of level `from` and above, which
// a decrypted level leaves behind when its plaintext ends inside them.
void inflate_end_above(int from);
// Ends the library state of every level and forgets the levels.
void inflate_reset();
