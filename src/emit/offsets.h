// offsets: where each packet stands in the stream of its level (--offsets), and
// the frame of the packet being decoded, which the key packets read.
#pragma once

#include <cstdint>

// The frame of the packet being decoded, as its header gave it; kept only
// while --offsets or --fingerprint is on. Where it stands goes straight to the
// offset line and is not kept.
struct packet_frame {
    int tag = 0;
    int64_t len = 0; // the body length (32 bits), -1 to the end of the input, or the first chunk's
    bool partial = false;
};
const packet_frame &current_frame();

// The packet parser's hooks, after the header line and after each chunk line;
// start is chain_pos() before the first octet of the header or chunk length.
void frame_header(uint64_t start, int tag, int64_t len, bool partial);
void frame_chunk(uint64_t start, int64_t len, bool more);
// Before each packet header, and at the end: the lines of the chunks that the
// reader chain has taken since.
extern bool chunks_pending;
void frame_chunks();
inline void frame_next() {
    if (chunks_pending) frame_chunks();
}

// The chain's chunk reader found a chunk length: where it stands (kept under --offsets),
// as the listing shows positions, its octets, the chunk's length, and whether
// more chunks follow.
void chunk_seen(int level, uint64_t pos, int octets, uint32_t len, bool more);
