// zlib_ahead: the outermost zlib stream, decoded ahead in large pieces (contract in read/zlib_ahead.cpp).
#pragma once

#include "read/inflater.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>

namespace ahead_detail {

constexpr size_t AH_OUT = 256 * 1024;
constexpr size_t AH_IN = 64 * 1024;
constexpr uint64_t AH_BLOCKS = 256; // blocks held, from the stretch's first

struct ah_block {
    uint64_t start; // input offset
    uint32_t size;
    bool special; // has diagnostics, or the source ended in it
    bool end;     // the source ended: nothing read, or ended the run
};

// A diagnostic of a source read, held until the request that makes the read.
// The readers of the chain give one now and then, at the end of their text;
// there is room for a few for each block read ahead.
struct held_diag {
    uint64_t block;
    uint64_t k; // when it is due; 0 while unknown
    bool fatal;
    char text[240];
};
constexpr size_t AH_DIAGS = 1024;

// The diagnostics held while reading ahead, and the way back from a fatal one.
struct ahead_hold {
    held_diag ring[AH_DIAGS];
    size_t first, count;
    jmp_buf fatal; // a fatal diagnostic jumps back here; the source is never read again
};

} // namespace ahead_detail

// Everything the reader holds; its functions are handed it, the reader as its context.
struct ahead_stream {
    using ah_block = ahead_detail::ah_block;
    static constexpr size_t AH_IN = ahead_detail::AH_IN, AH_OUT = ahead_detail::AH_OUT;
    static constexpr uint64_t AH_BLOCKS = ahead_detail::AH_BLOCKS;

    inflater *lvl; // its z is the stream decoded, its src the source beneath
    byte in[AH_IN];
    uint64_t in_base; // input offset of in[0]
    uint64_t in_end;  // offset after the input read
    uint64_t zin;     // offset of zlib's next input byte
    ah_block blk[AH_BLOCKS];
    uint64_t nblk; // blocks read
    bool ended;    // the source has ended

    byte out[AH_OUT];
    uint64_t out_base; // position of out[0]
    uint64_t front;    // position after the decoded bytes
    uint64_t served;   // requests served
    int done;

    int st;
    uint64_t cur;        // the stretch's first block; zlib wants its first byte
    uint64_t k_cur;      // the request that read it
    uint64_t fin;        // the block after the stretch
    uint64_t feed_to;    // zlib is given input up to this offset
    uint64_t q_lo, q_hi; // the request in which zlib took the byte before fin
    uint64_t k_fin;      // the request that reads fin; 0 while unknown
    bool snap_ok;
    z_stream snap; // zlib at the stretch's start
    uint64_t snap_front;

    int term;
    uint64_t term_req;
    int term_code;
    uint64_t stream_end; // position where the stream ended

    ahead_detail::ahead_hold hold;
    byte scratch[32 * 1024]; // output of a stretch decoded again
};

// Takes over the zlib stream of lvl, whose first n input bytes wait in lvl.in
// and whose further input comes from lvl.src; returns the reader that serves
// the decompressed bytes.
reader ahead_start(ahead_stream &ah, inflater &lvl, unsigned int n);
// The reader of ahead_start, for a caller that needs to know it.
reader ahead_reader(ahead_stream &ah);
// Drops what the reader holds (its copy of zlib's state included).
void ahead_reset(ahead_stream &ah);
