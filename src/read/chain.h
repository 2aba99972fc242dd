// chain: the parts of the reader chain, and what the chain tells about where it is.
#pragma once

#include "base.h"
#include "read/reader.h"

#include <cstddef>
#include <cstdint>

// The top buffer (read/chain.cpp): the reader it refills from, and the hand-over
// of its waiting bytes when a new reader goes on top.
reader top_reader();
void set_top_reader(reader r);

// The top buffer's cursor, which read/chain.cpp keeps with the rest of its state.
// It is seen here for the inline reads below: the decoders of --modern read
// the position before every field, and a call each time cost more than the read.
namespace chain_detail {
struct top_cursor {
    byte buf[BUFSIZE];
    byte *next = buf;
    unsigned int avail = 0; // bytes waiting at next
    // The position of buf[0] on the current level (modulo 2^64: buf[0] may
    // stand before the level's start).
    uint64_t origin = 0;
    int level = 0; // see chain_level
};
extern top_cursor cursor;
} // namespace chain_detail

// The bytes still waiting in the top buffer.
inline unsigned int top_waiting() {
    return chain_detail::cursor.avail;
}
// Takes n bytes at once when that many wait in the top buffer, as n Getc calls
// would, and returns where they stand; nullptr, taking nothing, when fewer wait
// (the caller then reads through Getc_bulk: no refill is made here).
inline const byte *take_waiting(unsigned int n) {
    auto &c = chain_detail::cursor;
    if (c.avail < n) return nullptr;
    const byte *p = c.next;
    c.next += n;
    c.avail -= n;
    return p;
}
// Moves the bytes still waiting in the top buffer to the start of to and
// returns their count; the next Getc1 refills from the top reader.
unsigned int hand_over(byte *to);

// Positions, in 64 bits. Level 0 is the input stream (binary, or decoded from
// armor); each compressed packet opens the next level, whose positions count
// its decompressed bytes from 0. A position is that of the next byte the top
// buffer hands out.
inline int chain_level() {
    return chain_detail::cursor.level;
}
inline uint64_t chain_pos() {
    const auto &c = chain_detail::cursor;
    return c.origin + static_cast<uint64_t>(c.next - c.buf);
}
// Where level l began, as a position of level l-1 (0 for level 0).
uint64_t chain_level_start(int l);
// Opens the next level at the current position; false past max levels.
bool chain_push_level(int max);
// The current level holds a new stream from here (a decompressor that takes
// up the level of a chunked packet that has ended): its positions count from 0.
void chain_restart_level();

// A tap sees every byte the top buffer hands out, in runs, while it is set:
// its cost is one test per refill, nothing per byte. A few may be set at once
// (a hash of a key packet under a hex dump of every line); each is named by
// its ctx. chain_tap is false when all are taken; chain_untap hands the tap
// its last run and clears it.
using tap_fn = void (*)(void *ctx, const byte *p, size_t n);
bool chain_tap(tap_fn fn, void *ctx);
void chain_untap(void *ctx);

// Goes back to level l, below the current one (a decrypted packet's plaintext
// has ended), and sets that level's position to pos.
void chain_pop_level(int l);
void chain_set_pos(uint64_t pos);

// Empties the top buffer and forgets the levels' positions (read/input.h's
// chain_reset closes the levels and the sources too).
void chain_top_reset();

// The top of the chain (read/chain.cpp), from which every decoder takes its bytes.
// Ends the run if reading standard input has failed.
void check_input();
int Getc1();
int Getc();
// Takes 1 to max (max > 0) bytes at once from the top buffer, as that many Getc calls
// would, and points *p at them; ends the run at the end of the input, as Getc does.
int Getc_bulk(const byte **p, int max);
void Getc_resetlen();
int Getc_getlen();
// What is left of a length after used bytes, taken in 64 bits and held at
// INT_MIN: lengths come from the input, and a negative count reads nothing.
int rest(int len, long long used);
// Passes over the bytes of a field the listing elides.
void pass(int len);
// The same for every byte to the end of the input.
void pass_to_end();
