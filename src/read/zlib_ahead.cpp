// zlib_ahead: the outermost zlib stream, decoded ahead in long library calls.
#include "read/zlib_ahead.h"
#include "out/diagnostics.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>

/*
 * Asked for 512 bytes at a time, zlib spends much of its time in its slow
 * loop, which it takes whenever less than a whole match fits, and in copying
 * each call's output into its window. The outermost zlib stream is therefore
 * decoded ahead: large pieces of input, read ahead from its source, into a
 * large buffer, from which the requests of the top buffer are served.
 *
 * What the requests show stays what inflate_from shows, asking zlib for 512
 * bytes per request and reading its source a block at a time: the same bytes,
 * zlib's error in the same request, and each diagnostic of a source read in
 * the request in which inflate_from would have made that read. While reading
 * ahead those diagnostics are held, and shown when they are due.
 *
 * When inflate_from reads. Positions count output bytes; request r hands out
 * positions 512(r-1) to 512r. zlib takes an input byte only when decoding
 * needs its bits, and with its output full it still decodes the next symbol
 * ("lookahead"), taking bytes for it; only a stored byte and the test of a
 * distance reaching too far back wait for room. So an event at position x
 * falls in request ceil(x/512), or in the next one when it waits for room and
 * x is a multiple of 512, and never before the request of the last read
 * (req_at). inflate_from reads block j at the top of its loop once zlib has
 * taken the last byte of block j-1, at position A in request Q: still in Q if
 * zlib then wants the first byte of block j at a position B below 512Q, else
 * at the start of Q+1 (read_req). A and B are found by giving zlib the input
 * up to the byte before the boundary and then that byte: it stops at A, then
 * at B.
 *
 * The stream is decoded in stretches of blocks, each ending at a boundary
 * found that way. A stretch holds no block with diagnostics or the end of the
 * source except at its ends, so the reads inside it show nothing. Its last
 * read may depend on a read inside it, in rare cases (A a multiple of 512);
 * the stretch is then decoded again from a copy of zlib's state taken at its
 * start, one block at a time, with the output thrown away. The same is done
 * to place a library error found inside a stretch.
 */

namespace {

using namespace ahead_detail;

constexpr uint64_t kReq = BUFSIZE; // bytes per request
constexpr size_t AH_STRETCH = 24 * 1024; // input per stretch
static_assert(AH_STRETCH + 4 * BUFSIZE <= AH_IN);

// The request in which zlib meets position x (see above), never before cur,
// the request of the last read (requests count from 1). An event that waits
// for room falls in the request after the one x ends: for x a multiple of 512
// that is the next one, otherwise ceil(x/512) either way.
uint64_t req_at(uint64_t x, bool waits, uint64_t cur) {
    uint64_t r = waits ? x / kReq + 1 : (x + kReq - 1) / kReq;
    return std::max(r, cur);
}

// The request that reads the next block when zlib took the last byte of the
// one before in request q and wants the next byte at position b.
uint64_t read_req(uint64_t b, uint64_t q) {
    return b < q * kReq ? q : q + 1;
}

enum { AH_PLAN, AH_FEED_A, AH_FEED_B, AH_TERM };
enum { T_NONE, T_DONE, T_ERR, T_EOF };
enum { F_STUCK, F_FULL, F_END, F_ERR };


ah_block &blk(ahead_stream &ah, uint64_t i) {
    return ah.blk[i % AH_BLOCKS];
}

uint64_t blk_end(ahead_stream &ah, uint64_t i) {
    return blk(ah, i).start + blk(ah, i).size;
}

held_diag &held_at(ahead_stream &ah, size_t i) {
    return ah.hold.ring[(ah.hold.first + i) % AH_DIAGS];
}

void hold_diag(void *ctx, const char *text, bool fatal) {
    ahead_stream &ah = *static_cast<ahead_stream *>(ctx);
    // Full only if a read gave more than its share; a fatal one still ends it.
    if (ah.hold.count == AH_DIAGS) {
        if (!fatal) return;
        ah.hold.count--;
    }
    held_diag &d = held_at(ah, ah.hold.count++);
    d.block = ah.nblk;
    d.k = 0;
    d.fatal = fatal;
    snprintf(d.text, sizeof d.text, "%s", text);
    blk(ah, ah.nblk).special = true;
}

// Block i is read in request k: its held diagnostics are due then.
void set_k(ahead_stream &ah, uint64_t i, uint64_t k) {
    for (size_t j = 0; j < ah.hold.count; j++)
        if (held_at(ah, j).block == i) held_at(ah, j).k = k;
}

// Shows the held diagnostics due by request r; a fatal one ends the run.
void show_due(ahead_stream &ah, uint64_t r) {
    while (ah.hold.count != 0 && held_at(ah, 0).k != 0 && held_at(ah, 0).k <= r) {
        held_diag &d = held_at(ah, 0);
        ah.hold.first = (ah.hold.first + 1) % AH_DIAGS;
        ah.hold.count--;
        show_diagnostic(d.text, d.fatal);
    }
}

// Reads one more block of the source; false when there is no room for it
// or the source has ended.
bool read_ahead(ahead_stream &ah) {
    if (ah.ended || ah.nblk - ah.cur >= AH_BLOCKS - 1) return false;
    if (ah.hold.count > AH_DIAGS - 16 && ah.nblk >= ah.cur + 2) return false;
    if (ah.in_end - ah.in_base + BUFSIZE > AH_IN) {
        uint64_t keep = blk(ah, ah.cur).start;
        memmove(ah.in, ah.in + (keep - ah.in_base), ah.in_end - keep);
        ah.in_base = keep;
        if (ah.in_end - ah.in_base + BUFSIZE > AH_IN) return false;
    }
    ah_block &b = blk(ah, ah.nblk);
    b = {ah.in_end, 0, false, false};
    volatile int got = 0;
    hold_diagnostics(hold_diag, &ah, &ah.hold.fatal);
    if (setjmp(ah.hold.fatal) == 0) got = ah.lvl->src.read(ah.in + (ah.in_end - ah.in_base), BUFSIZE);
    hold_diagnostics(nullptr, nullptr, nullptr);
    int n = got;
    if (n <= 0) {
        n = 0;
        b.end = b.special = true;
        ah.ended = true;
    }
    b.size = static_cast<uint32_t>(n);
    ah.in_end += static_cast<uint64_t>(n);
    ah.nblk++;
    return true;
}

// zlib waits for room: it is copying a stored block.
bool waits_for_room(z_stream &s) {
    long m = inflateMark(&s);
    return (m >> 16) == -1 && (m & 0xffff) != 0;
}

// One call of zlib on the input from zin up to `to`, into room bytes at o.
int feed(ahead_stream &ah, z_stream &s, uint64_t &zin, uint64_t to, byte *o, size_t room, size_t &made, int &code,
         bool &far) {
    s.next_in = ah.in + (zin - ah.in_base);
    s.avail_in = static_cast<uInt>(to - zin);
    s.next_out = o;
    s.avail_out = static_cast<uInt>(room);
    int r = inflate(&s, Z_SYNC_FLUSH);
    made = room - s.avail_out;
    zin = to - s.avail_in;
    if (r == Z_STREAM_END) return F_END;
    if (r == Z_OK || r == Z_BUF_ERROR)
        return s.avail_out == 0 || s.avail_in != 0 ? F_FULL : F_STUCK;
    code = r;
    far = r == Z_DATA_ERROR && s.msg && strcmp(s.msg, "invalid distance too far back") == 0;
    return F_ERR;
}

// Feeds zlib the input up to `to`, the output thrown away, until it stops.
int drain(ahead_stream &ah, z_stream &s, uint64_t &zin, uint64_t to, uint64_t &pos, int &code, bool &far) {
    for (;;) {
        size_t made;
        int k = feed(ah, s, zin, to, ah.scratch, sizeof ah.scratch, made, code, far);
        pos += made;
        if (k != F_FULL) return k;
    }
}

void drop_snapshot(ahead_stream &ah) {
    if (ah.snap_ok) inflateEnd(&ah.snap);
    ah.snap_ok = false;
}

// zlib took the last byte it has in request q and went on to an event at x
// (waiting for room or not): the request filled first, so the next one reads.
bool fills_first(uint64_t x, bool waits, uint64_t q) {
    return req_at(x, waits, q) > q;
}

// Decodes the stretch again from its start, a block at a time. Returns the
// request in which zlib takes the byte before fin, or the request of the
// library error met on the way.
uint64_t replay(ahead_stream &ah) {
    z_stream &s = ah.snap;
    uint64_t zin = blk(ah, ah.cur).start, pos = ah.snap_front, k = ah.k_cur, q = 0;
    for (uint64_t i = ah.cur;; i++) {
        int code = 0;
        bool far = false;
        int r = drain(ah, s, zin, blk_end(ah, i) - 1, pos, code, far);
        if (r == F_ERR) {
            q = req_at(pos, far, k);
            break;
        }
        q = req_at(pos, waits_for_room(s), k);
        if (i + 1 == ah.fin || r == F_END) break;
        r = drain(ah, s, zin, blk_end(ah, i), pos, code, far);
        if (r == F_ERR) {
            // A read at the start of the next request, if it comes first,
            // shows nothing here: the block is inside the stretch.
            q = req_at(pos, far, q);
            break;
        }
        if (r == F_END) break;
        k = read_req(pos, q);
    }
    drop_snapshot(ah);
    return q;
}

// The exact request in which zlib took the byte before fin.
uint64_t exact_q(ahead_stream &ah) {
    if (ah.q_lo != ah.q_hi) ah.q_lo = ah.q_hi = replay(ah);
    return ah.q_lo;
}

void plan(ahead_stream &ah) {
    while ((ah.in_end - blk(ah, ah.cur).start < AH_STRETCH + 2 * BUFSIZE || ah.nblk < ah.cur + 2) &&
           read_ahead(ah)) {
    }
    if (blk(ah, ah.cur).end) {
        // The source has ended: with nothing more to read, zlib stops with
        // its no-progress error once it has made what it can.
        ah.term = T_EOF;
        ah.term_code = Z_BUF_ERROR;
        ah.term_req = std::max(ah.k_cur, ah.front / kReq + 1);
        ah.st = AH_TERM;
        return;
    }
    uint64_t f = ah.cur + 1;
    while (f + 1 < ah.nblk && !blk(ah, f).special && blk_end(ah, f) - blk(ah, ah.cur).start <= AH_STRETCH)
        f++;
    if (f - ah.cur > 1) {
        drop_snapshot(ah);
        ah.snap_ok = inflateCopy(&ah.snap, &ah.lvl->z) == Z_OK;
        ah.snap_front = ah.front;
        if (!ah.snap_ok) f = ah.cur + 1;
    }
    ah.fin = f;
    ah.k_fin = 0;
    ah.feed_to = blk(ah, f).start - 1;
    ah.st = AH_FEED_A;
}

void fin_read(ahead_stream &ah, uint64_t k) {
    ah.k_fin = k;
    set_k(ah, ah.fin, k);
}

// With zlib past 512 q_hi the next read is due at the start of the request
// after the one that took the byte before fin.
void settle_fin(ahead_stream &ah) {
    if (ah.k_fin == 0 && ah.front > ah.q_hi * kReq) fin_read(ah, exact_q(ah) + 1);
}

void stretch_done(ahead_stream &ah) {
    if (ah.k_fin == 0) {
        uint64_t lo = read_req(ah.front, ah.q_lo), hi = read_req(ah.front, ah.q_hi);
        fin_read(ah, lo == hi ? lo : read_req(ah.front, exact_q(ah)));
    }
    drop_snapshot(ah);
    ah.cur = ah.fin;
    ah.k_cur = ah.k_fin;
    ah.st = AH_PLAN;
}

void stream_ended(ahead_stream &ah) {
    // Ending after the byte before fin, zlib may have filled the request
    // that took it: the source is read once more, which shows whatever that
    // read holds.
    if (ah.st == AH_FEED_B && ah.k_fin == 0 && blk(ah, ah.fin).special) {
        uint64_t q = exact_q(ah);
        if (fills_first(ah.front, false, q)) fin_read(ah, q + 1);
    }
    drop_snapshot(ah);
    ah.term = T_DONE;
    ah.stream_end = ah.front;
    ah.st = AH_TERM;
}

void stream_failed(ahead_stream &ah, int code, bool far) {
    uint64_t e = ah.front;
    if (ah.st == AH_FEED_A) {
        if (ah.fin - ah.cur == 1) {
            ah.term_req = req_at(e, far, ah.k_cur);
        } else {
            ah.term_req = replay(ah);
        }
    } else {
        // The error's request is the one after q when q filled first, and
        // then that request reads fin before zlib meets the error.
        uint64_t q = exact_q(ah);
        if (ah.k_fin == 0 && fills_first(e, far, q)) fin_read(ah, q + 1);
        ah.term_req = req_at(e, far, q);
    }
    drop_snapshot(ah);
    ah.term = T_ERR;
    ah.term_code = code;
    ah.st = AH_TERM;
}

// One step of decoding; keep is the first position still to be served.
void step(ahead_stream &ah, uint64_t keep) {
    if (ah.st == AH_PLAN) {
        plan(ah);
        return;
    }
    // What is still to be served moves to the front, so that zlib always has
    // nearly the whole buffer: its calls are then long.
    if (keep > ah.out_base) {
        memmove(ah.out, ah.out + (keep - ah.out_base), ah.front - keep);
        ah.out_base = keep;
    }
    size_t made;
    int code = 0;
    bool far = false;
    int k = feed(ah, ah.lvl->z, ah.zin, ah.feed_to, ah.out + (ah.front - ah.out_base),
                 AH_OUT - (ah.front - ah.out_base), made, code, far);
    ah.front += made;
    switch (k) {
    case F_END: stream_ended(ah); return;
    case F_ERR: stream_failed(ah, code, far); return;
    case F_FULL:
        if (ah.st == AH_FEED_B) settle_fin(ah);
        return;
    default: break;
    }
    if (ah.st == AH_FEED_A) {
        bool waits = waits_for_room(ah.lvl->z);
        ah.q_lo = req_at(ah.front, waits, ah.k_cur);
        ah.q_hi = ah.fin - ah.cur > 1 ? req_at(ah.front, waits, ah.front / kReq + 1) : ah.q_lo;
        ah.feed_to = blk(ah, ah.fin).start;
        ah.st = AH_FEED_B;
        return;
    }
    stretch_done(ah);
}

// The top reader over the outermost zlib stream.
int inflate_ahead(void *ctx, byte *p, unsigned int max) {
    ahead_stream &ah = *static_cast<ahead_stream *>(ctx);
    if (ah.done) return 0;
    uint64_t r = ++ah.served;
    uint64_t from = (r - 1) * kReq;
    while (ah.st != AH_TERM && ah.front <= r * kReq)
        step(ah, from);
    show_due(ah, r);
    if (ah.term != T_NONE && ah.term != T_DONE && ah.term_req <= r)
        warn_exit("zlib inflate error (%d).", ah.term_code);
    uint64_t end = ah.term == T_DONE ? ah.stream_end : ah.front;
    uint64_t n = end > from ? std::min<uint64_t>({kReq, end - from, max}) : 0;
    memcpy(p, ah.out + (from - ah.out_base), n);
    if (ah.term == T_DONE && from + n >= ah.stream_end) {
        ah.done = 1;
        ah.lvl->end(true);
    }
    return static_cast<int>(n);
}

} // namespace

reader ahead_reader(ahead_stream &ah) {
    return {inflate_ahead, &ah};
}

reader ahead_start(ahead_stream &ah, inflater &lvl, unsigned int n) {
    drop_snapshot(ah);
    ah.lvl = &lvl;
    ah.hold.first = ah.hold.count = 0;
    ah.in_base = ah.in_end = ah.zin = 0;
    ah.nblk = 0;
    ah.ended = false;
    ah.out_base = ah.front = ah.served = 0;
    ah.done = 0;
    ah.cur = 0;
    ah.k_cur = 1;
    ah.term = T_NONE;
    ah.st = AH_PLAN;
    if (n > 0) {
        memcpy(ah.in, lvl.in, n);
        ah.blk[0] = {0, n, false, false};
        ah.in_end = n;
        ah.nblk = 1;
    } else {
        // Nothing handed over: the first request reads first.
        read_ahead(ah);
        set_k(ah, 0, 1);
    }
    return ahead_reader(ah);
}

void ahead_reset(ahead_stream &ah) {
    drop_snapshot(ah);
    ah.hold.first = ah.hold.count = 0;
    ah.lvl = nullptr;
    ah.done = 1;
    ah.st = AH_TERM;
}

