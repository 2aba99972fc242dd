// hexview: the rows of bytes under each line of the listing (--hex); see hexview.h.
#include "render/hex/hexview.h"
#include "emit/emit_types.h"
#include "out/diagnostics.h"
#include "read/chain.h"
#include "cli/options.h"

#include "decode/listing_state.h"
#include "out/writer.h"

#include <cstdio>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t ROW = 16;
// An elided field or an undecoded run shows this many bytes, then a count.
constexpr uint64_t ELIDED_KEEP = 4 * ROW;
// What a line holds in memory; the rest of a line shown whole waits in a file.
constexpr size_t HOLD = 1 << 16;
// A line shown whole shows at most this many bytes, then a count: the file
// does not grow with what compressed data expands to.
constexpr uint64_t LINE_KEEP = uint64_t{1} << 24;
// The offset column: '#', then the level and offset right-aligned in this width;
// a row is then 79 columns wide, up to offsets of 10^8.
constexpr int POS_WIDTH = 8;
static_assert(POS_WIDTH <= 8, "position() pads from eight blanks");


// The bytes read since the previous line.
struct line_bytes {
    byte head[HOLD];
    size_t held = 0;      // kept in head
    uint64_t spilled = 0; // kept in spill, after head
    uint64_t total = 0;   // read, kept or not
    uint64_t keep = LINE_KEEP; // of total, how many are kept
    FILE *spill = nullptr;
    byte back[1 << 14]; // what is read back from spill
    bool open = false;      // a line's text is out without its end
    bool undecoded = false; // a run no field decodes
    hexview::withheld secret = hexview::withheld::none;
    bool exiting = false;
    bool cut = false;        // a JSON listing's cut has taken what was read
    bool hooked = false;     // at_exit is registered
    hexview::feed from;      // the emitter's tap
    hexview::undecoded_fn sink = nullptr; // outside the text listing, takes each undecoded run
    hexview::rows_sink *rows = nullptr;   // takes each line's bytes in place of the rows
};

// One for the run: the exit hook, which shows what a cut input left in a line,
// takes no argument.
line_bytes cur;

// Without --hex a renderer may still count the bytes (JSON offsets): none are kept.
uint64_t base_keep() {
    return opt.hex ? LINE_KEEP : 0;
}

void collect(void *, const byte *p, size_t n) {
    uint64_t room = cur.keep > cur.total ? cur.keep - cur.total : 0;
    cur.total += n;
    size_t k = room < n ? static_cast<size_t>(room) : n;
    size_t h = std::min(k, HOLD - cur.held);
    memcpy(cur.head + cur.held, p, h);
    cur.held += h;
    if (k == h) return;
    if (!cur.spill) cur.spill = tmpfile();
    if (!cur.spill || fwrite(p + h, 1, k - h, cur.spill) != k - h) {
        // Shown as far as kept; the exit shows that much.
        cur.keep = cur.held + cur.spilled;
        warn_exit("can't keep the bytes of a line for --hex.");
    }
    cur.spilled += k - h;
}

// Takes in the bytes handed out since the emitter's tap last gave a run. A
// reset of the chain clears every tap: it is set again here.
void sync() {
    // Before start nothing is fed: a fatal condition may come first.
    if (cur.from.flush && !cur.from.flush()) {
        cur.exiting = true;
        warn_exit("no tap left for --hex.");
    }
}

// '#' and the position column: "offset", or "level:offset" inside compressed data.
[[gnu::always_inline]] inline char *position(char *w, int level, uint64_t off) {
    char buf[48];
    char *end = buf + sizeof buf;
    char *s = prepend_decimal(end, off);
    if (level > 0) {
        *--s = ':';
        s = prepend_decimal(s, static_cast<uint64_t>(level));
    }
    *w++ = '#';
    long len = end - s;
    if (len < POS_WIDTH) {
        memcpy(w, "        ", POS_WIDTH);
        w += POS_WIDTH - len;
    }
    memcpy(w, s, static_cast<size_t>(len));
    return w + len;
}

// The character of each octet in the text column.
constexpr auto TEXT = [] {
    std::array<char, 256> t{};
    for (int i = 0; i < 256; i++)
        t[i] = i >= 0x20 && i <= 0x7e ? static_cast<char>(i) : '.';
    return t;
}();
// The hex column: three characters an octet and one more after the eighth.
constexpr size_t HEX_COLUMN = 3 * ROW + 1;
constexpr char BLANKS[] = "                                                  ";
static_assert(sizeof BLANKS - 1 >= HEX_COLUMN);

// Writes the bytes fed to it as rows of 16.
struct rows {
    int level;
    uint64_t off;
    byte row[ROW];
    size_t n = 0;

    void emit() {
        char out[128];
        char *w = position(out, level, off);
        *w++ = ' ';
        *w++ = ' ';
        // A short row leaves blanks where its missing octets would stand.
        memcpy(w, BLANKS, HEX_COLUMN);
        for (size_t i = 0; i < n; i++)
            memcpy(w + 3 * i + (i >= ROW / 2 ? 1 : 0), &HEX_PAIRS_LOWER[2 * row[i]], 2);
        w += HEX_COLUMN;
        *w++ = ' ';
        *w++ = '|';
        for (size_t i = 0; i < n; i++)
            w[i] = TEXT[row[i]];
        w += n;
        *w++ = '|';
        *w++ = '\n';
        put_mem(out, static_cast<int>(w - out));
        off += n;
        n = 0;
    }

    void feed(const byte *p, size_t len) {
        while (len > 0) {
            size_t k = std::min(ROW - n, len);
            memcpy(row + n, p, k);
            n += k;
            p += k;
            len -= k;
            if (n == ROW) emit();
        }
    }
};

void put_line(const char *text) {
    char out[64];
    char *w = out;
    *w++ = '#';
    for (int i = 0; i < POS_WIDTH + 2; i++)
        *w++ = ' ';
    put_mem(out, static_cast<int>(w - out));
    put_str(text);
}

void elided_line(int level, uint64_t off, uint64_t count, hexview::withheld why) {
    char out[96];
    char *w = position(out, level, off);
    memcpy(w, "  ... ", 6);
    w += 6;
    w = append_u64(w, count);
    put_mem(out, static_cast<int>(w - out));
    switch (why) {
    case hexview::withheld::none: put_str(" bytes not shown\n"); break;
    case hexview::withheld::secret: put_str(" bytes of secret key material not shown (-i shows them)\n"); break;
    case hexview::withheld::maybe_secret:
        put_str(" bytes not shown, they may hold secret key material (-i shows them)\n");
        break;
    case hexview::withheld::redacted: put_str(" bytes not shown (--redact)\n"); break;
    }
}

// The run the line holds: it ends where the chain stands now.
hexview::span current() {
    hexview::span s;
    s.level = chain_level();
    uint64_t end = chain_pos();
    s.offset = end >= cur.total ? end - cur.total : 0;
    s.length = cur.total;
    s.shown = cur.held + cur.spilled;
    s.undecoded = cur.undecoded;
    s.secret = cur.secret;
    return s;
}

// Hands the kept bytes to each, in runs, and empties the line.
template <typename Each> hexview::span drain(Each each) {
    hexview::span s = current();
    if (cur.held) each(cur.head, cur.held);
    if (cur.spilled) {
        fseek(cur.spill, 0, SEEK_SET);
        uint64_t left = cur.spilled;
        while (left > 0) {
            size_t want = left < sizeof cur.back ? static_cast<size_t>(left) : sizeof cur.back;
            size_t got = fread(cur.back, 1, want, cur.spill);
            if (got == 0) break;
            each(cur.back, got);
            left -= got;
        }
        fseek(cur.spill, 0, SEEK_SET);
    }
    cur.held = 0;
    cur.spilled = 0;
    cur.total = 0;
    cur.keep = base_keep();
    cur.undecoded = false;
    cur.secret = hexview::withheld::none;
    return s;
}

// The line's span and bytes to the rows sink, the rows unwritten.
[[gnu::cold, gnu::noinline]] void to_rows_sink() {
    cur.rows->line(current());
    drain([](const byte *p, size_t n) { cur.rows->kept(p, n); });
    cur.rows->done();
}

void show() {
    if (cur.rows) [[unlikely]] {
        to_rows_sink();
        return;
    }
    if (cur.total == 0) {
        cur.keep = base_keep();
        cur.undecoded = false;
        cur.secret = hexview::withheld::none;
        return;
    }
    if (cur.undecoded) put_line("not decoded\n");
    rows r;
    r.level = chain_level();
    uint64_t end = chain_pos();
    r.off = end >= cur.total ? end - cur.total : 0;
    hexview::span s = drain([&r](const byte *p, size_t n) { r.feed(p, n); });
    if (r.n) r.emit();
    if (s.length > s.shown) elided_line(s.level, s.offset + s.shown, s.length - s.shown, s.secret);
}

// A cut input ends the run inside a line or a run: what was read of it shows.
void at_exit() {
    if (cur.exiting || !emit::text_mode()) return;
    cur.exiting = true;
    if (cur.from.last) cur.from.last();
    if (cur.total == 0) return;
    if (cur.open) put_chr('\n');
    show();
}

// Outside the text listing the sink takes each run, and the bytes before it.
void hand_over(bool text) {
    if (text)
        show();
    else if (cur.sink && cur.total > 0)
        cur.sink();
}

// An undecoded run has been read: it shows, or goes to the sink.
void run_end() {
    sync();
    hand_over(emit::text_mode());
}

} // namespace

namespace hexview {

void start(const feed &f) {
    cur.from = f;
    cur.keep = base_keep();
    if (!cur.from.begin()) warn_exit("no tap left for --hex.");
    if (!cur.hooked) atexit(at_exit);
    cur.hooked = true;
}

void restart() {
    // A listing that goes on after a cut (--resync) may be cut again.
    cur.cut = false;
    if (cur.hooked) start(cur.from);
}

void line_open() {
    cur.open = true;
}

void line_end() {
    cur.open = false;
    sync();
    show();
}

void elide() {
    sync();
    // At most the first rows of the line, whatever came before the field;
    // none under --redact, as an integer's rows would identify its key.
    if (opt.hex) cur.keep = opt.redact ? std::min(cur.keep, cur.total) : std::max(cur.total, ELIDED_KEEP);
}

void conceal() {
    sync();
    // What the line read before the field stays shown, as far as it was kept.
    cur.keep = std::min(cur.keep, cur.total);
    cur.secret = withheld::secret;
}

void redact() {
    sync();
    cur.keep = std::min(cur.keep, cur.total);
    cur.secret = withheld::redacted;
}

void bytes(void *, const byte *p, size_t n) {
    collect(&cur, p, n);
}

void undecoded_begin(bool maybe_secret) {
    // Whatever was read since the line before is that line's.
    sync();
    hand_over(emit::text_mode());
    cur.undecoded = true;
    if (opt.redact) {
        // What no field decodes may be an identity (an issuer fingerprint the
        // default passes over).
        cur.keep = std::min(cur.keep, cur.total);
        cur.secret = withheld::redacted;
    } else if (opt.hex && !opt.p) {
        cur.keep = std::max(cur.total, ELIDED_KEEP);
    }
    if (maybe_secret) {
        cur.keep = std::min(cur.keep, cur.total);
        cur.secret = withheld::maybe_secret;
    }
}

void undecoded_done() {
    run_end();
}

void undecoded_bytes(const byte *p, size_t n) {
    if (n) collect(&cur, p, n);
}

void undecoded_end(uint64_t pos) {
    chain_set_pos(pos);
    run_end();
}

bool rest_begin() {
    sync();
    hand_over(emit::text_mode());
    cur.undecoded = true;
    if (!opt.p) cur.keep = ELIDED_KEEP;
    if (opt.redact) {
        cur.keep = 0;
        cur.secret = withheld::redacted;
    }
    if (listing.secret_to_end && !opt.i) {
        cur.keep = 0;
        cur.secret = withheld::maybe_secret;
    }
    return true;
}

void rest_end() {
    sync();
    hand_over(emit::text_mode());
}

void set_undecoded_sink(undecoded_fn f) {
    cur.sink = f;
}

void set_rows_sink(rows_sink *r) {
    cur.rows = r;
}

span pending() {
    sync();
    return current();
}

bool cut_once() {
    bool first = !cur.cut;
    cur.cut = true;
    return first;
}

span take(void (*each)(void *ctx, const byte *p, size_t n), void *ctx) {
    sync();
    return drain([each, ctx](const byte *p, size_t n) { each(ctx, p, n); });
}

} // namespace hexview
