// chain: the top of the reader chain, from which every decoder takes its bytes.
#include "read/chain.h"
#include "out/diagnostics.h"


#include <climits>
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

// The rest of the top buffer's state; its bytes and cursor are in chain.h.
struct top_buffer {
    reader src{read_nothing, nullptr};
    uint64_t mark = 0; // Getc_resetlen's count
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
constexpr chain_detail::top_cursor &cur = chain_detail::cursor;

// Bytes handed out, on every level, before buf[0]. The cursor keeps them as a
// position of the current level (its origin), so that a refill moves one count.
uint64_t handed() {
    return cur.origin + top.level_start[cur.level];
}

// With next - buf, the count of every byte handed out so far.
uint64_t count() {
    return handed() + static_cast<uint64_t>(cur.next - cur.buf);
}

// The level or its start has changed: the origin follows, the count stays.
void set_origin(uint64_t handed_before) {
    cur.origin = handed_before - top.level_start[cur.level];
}

// The bytes before next are handed out; buf starts after them.
void restart_buffer() {
    cur.origin += static_cast<uint64_t>(cur.next - cur.buf);
    cur.next = cur.buf;
}

// The tap gets the run handed out from the buffer since it last saw one.
void flush_slot(const top_buffer::tap_slot &t) {
    if (cur.next > t.from) t.fn(t.ctx, t.from, static_cast<size_t>(cur.next - t.from));
}

// The taps get the bytes handed out from this buffer before it changes; each
// run starts again at the buffer's start.
void tap_flush() {
    for (int i = 0; i < top.ntaps; i++) {
        flush_slot(top.taps[i]);
        top.taps[i].from = cur.buf;
    }
}

// Refills the empty top buffer from the top reader; false at the end of the input.
inline bool refill() {
    if (top.ntaps) [[unlikely]] tap_flush();
    restart_buffer();
    int n = top.src.read(cur.buf, BUFSIZE);
    if (n <= 0) return false;
    cur.avail = static_cast<unsigned int>(n);
    return true;
}

// Out of line for the one-byte primitives, so that their common path saves no
// registers; Getc_bulk, called once a run, keeps it inline.
[[gnu::noinline]] bool refill_byte() {
    return refill();
}

} // namespace

// One for the run: the byte primitives read it inline, where a handed pointer costs on every byte.
chain_detail::top_cursor chain_detail::cursor;

int Getc1() {
    if (cur.avail == 0 && !refill_byte()) [[unlikely]]
        return -1;
    cur.avail--;
    return *cur.next++;
}

int Getc() {
    int c = Getc1();
    if (c < 0) warn_exit("unexpected end of file.");
    return c;
}

int Getc_bulk(const byte **p, int max) {
    if (cur.avail == 0 && !refill()) [[unlikely]]
        warn_exit("unexpected end of file.");
    unsigned int want = static_cast<unsigned int>(max);
    unsigned int k = cur.avail < want ? cur.avail : want;
    *p = cur.next;
    cur.next += k;
    cur.avail -= k;
    return static_cast<int>(k);
}

// The counter is 32 bits wide where the decoders read it.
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

unsigned int hand_over(byte *to) {
    tap_flush();
    unsigned int n = cur.avail;
    if (n) memmove(to, cur.next, n);
    restart_buffer();
    cur.avail = 0;
    return n;
}

uint64_t chain_level_start(int l) {
    return l > 0 && l <= cur.level ? top.level_base[l] : 0;
}

bool chain_push_level(int max) {
    if (cur.level >= max || cur.level >= MAX_LEVELS) return false;
    uint64_t here = chain_pos(), h = handed(), c = count();
    cur.level++;
    top.level_start[cur.level] = c;
    top.level_base[cur.level] = here;
    set_origin(h);
    return true;
}

void chain_restart_level() {
    uint64_t h = handed();
    top.level_start[cur.level] = count();
    set_origin(h);
}

void chain_pop_level(int l) {
    uint64_t h = handed();
    if (l >= 0 && l < cur.level) cur.level = l;
    set_origin(h);
}

void chain_set_pos(uint64_t pos) {
    uint64_t h = handed();
    top.level_start[cur.level] = count() - pos;
    set_origin(h);
}

bool chain_tap(tap_fn fn, void *ctx) {
    if (top.ntaps == MAX_TAPS) return false;
    top.taps[top.ntaps++] = {fn, ctx, cur.next};
    return true;
}

void chain_untap(void *ctx) {
    for (int i = 0; i < top.ntaps; i++) {
        auto &t = top.taps[i];
        if (t.ctx != ctx) continue;
        flush_slot(t);
        top.taps[i] = top.taps[--top.ntaps];
        return;
    }
}

void chain_top_reset() {
    top = top_buffer{};
    cur.next = cur.buf;
    cur.avail = 0;
    cur.origin = 0;
    cur.level = 0;
}

int rest(int len, long long used) {
    long long r = len - used;
    return r < INT_MIN ? INT_MIN : static_cast<int>(r);
}

namespace {

[[gnu::always_inline]] inline void pass_over(int len) {
    const byte *p;
    while (len > 0)
        len -= Getc_bulk(&p, len);
}

} // namespace

void pass(int len) {
    pass_over(len);
}

void pass_to_end() {
    while (Getc1() >= 0) {
    }
}

