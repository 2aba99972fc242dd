// buffer: the top of the reader chain, from which every decoder takes its bytes.
#include "quelpix.h"

#include "armor.h"
#include "chain.h"
#include "inflate.h"

#include <cstring>

/*
 * Every decoder pulls bytes through Getc1, which hands out the top buffer and
 * refills it from the reader on top of the chain, BUFSIZE bytes a request:
 *
 *   binary:      top = standard input
 *   armored:     top = radix-64 decoder <- radix-64 text <- standard input
 *   compressed:  top = decompressor <- the reader that was on top before
 *
 * A compressed packet puts its decompressor (and, with partial lengths, a
 * chunk reader) on top and opens the next level; inflate.cpp keeps them.
 *
 * Whoever replaces the top reader while bytes still wait in the top buffer
 * must hand them over (hand_over): Getc1 never looks back at them once the
 * buffer is empty. A refill happens only when a byte is wanted and none is
 * left, so the readers see the same requests whichever primitive asks.
 */

namespace {

constexpr int MAX_LEVELS = 32;
constexpr int MAX_TAPS = 4;

// The top reader before an input is chosen: an ended source, never a null call.
int read_nothing(void *, byte *, unsigned int) {
    return 0;
}

struct top_buffer {
    byte buf[BUFSIZE];
    unsigned int avail = 0;
    byte *next = buf;
    reader src{read_nothing, nullptr};
    // Bytes handed out, on every level, before buf[0]; with next - buf, the
    // count of every byte handed out so far. Kept per refill, not per byte.
    uint64_t handed = 0;
    uint64_t mark = 0; // Getc_resetlen's count
    int level = 0;
    uint64_t level_start[MAX_LEVELS + 1] = {}; // each level's first count
    uint64_t level_base[MAX_LEVELS + 1] = {};  // where it began in the level below
    // The taps set, each with the start of the run it has not seen yet.
    struct tap_slot {
        tap_fn fn;
        void *ctx;
        const byte *from;
    } taps[MAX_TAPS] = {};
    int ntaps = 0;
};

top_buffer top;

uint64_t count() {
    return top.handed + static_cast<uint64_t>(top.next - top.buf);
}

// The taps get the bytes handed out from this buffer before it changes; each
// run starts again at the buffer's start.
void tap_flush() {
    for (int i = 0; i < top.ntaps; i++) {
        auto &t = top.taps[i];
        if (top.next > t.from) t.fn(t.ctx, t.from, static_cast<size_t>(top.next - t.from));
        t.from = top.buf;
    }
}

// Refills the empty top buffer from the top reader; false at the end of the input.
inline bool refill() {
    if (top.ntaps) [[unlikely]] tap_flush();
    top.handed = count();
    top.next = top.buf;
    int n = top.src.read(top.buf, BUFSIZE);
    if (n <= 0) return false;
    top.avail = static_cast<unsigned int>(n);
    return true;
}

} // namespace

int Getc1() {
    if (top.avail == 0 && !refill()) return -1;
    top.avail--;
    return *top.next++;
}

int Getc() {
    int c = Getc1();
    if (c < 0) warn_exit("unexpected end of file.");
    return c;
}

int Getc_bulk(const byte **p, int max) {
    if (top.avail == 0 && !refill()) warn_exit("unexpected end of file.");
    unsigned int want = static_cast<unsigned int>(max);
    unsigned int k = top.avail < want ? top.avail : want;
    *p = top.next;
    top.next += k;
    top.avail -= k;
    return static_cast<int>(k);
}

// The counter is 32 bits wide where the decoders read it, as it always was.
void Getc_resetlen() {
    top.mark = count();
}

int Getc_getlen() {
    return static_cast<int>(static_cast<uint32_t>(count() - top.mark));
}

reader top_reader() {
    return top.src;
}

void set_top_reader(reader r) {
    top.src = r;
}

unsigned int top_waiting() {
    return top.avail;
}

unsigned int hand_over(byte *to) {
    tap_flush();
    unsigned int n = top.avail;
    if (n) memmove(to, top.next, n);
    top.handed = count();
    top.next = top.buf;
    top.avail = 0;
    return n;
}

int chain_level() {
    return top.level;
}

uint64_t chain_pos() {
    return count() - top.level_start[top.level];
}

uint64_t chain_level_start(int l) {
    return l > 0 && l <= top.level ? top.level_base[l] : 0;
}

bool chain_push_level(int max) {
    if (top.level >= max || top.level >= MAX_LEVELS) return false;
    uint64_t here = chain_pos();
    top.level++;
    top.level_start[top.level] = count();
    top.level_base[top.level] = here;
    return true;
}

void chain_restart_level() {
    top.level_start[top.level] = count();
}

void chain_pop_level(int l) {
    if (l >= 0 && l < top.level) top.level = l;
}

void chain_set_pos(uint64_t pos) {
    top.level_start[top.level] = count() - pos;
}

bool chain_tap(tap_fn fn, void *ctx) {
    if (top.ntaps == MAX_TAPS) return false;
    top.taps[top.ntaps++] = {fn, ctx, top.next};
    return true;
}

void chain_untap(void *ctx) {
    for (int i = 0; i < top.ntaps; i++) {
        auto &t = top.taps[i];
        if (t.ctx != ctx) continue;
        if (top.next > t.from) t.fn(t.ctx, t.from, static_cast<size_t>(top.next - t.from));
        top.taps[i] = top.taps[--top.ntaps];
        return;
    }
}

void chain_reset() {
    inflate_reset();
    armor_reset();
    top = top_buffer{};
    top.next = top.buf; // not the copied object's

}

void set_binary() {
    top.src = binary_reader;
}

void set_armor() {
    top.src = armor_reader();
}
