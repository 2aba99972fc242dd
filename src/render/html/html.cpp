// html: the consumer that places each line of the listing in the page's tree
// and gives it its bytes (see html.h); the page's form is in render/html/page.cpp.
#include "render/html/html.h"
#include "out/diagnostics.h"

#include "render/html/page.h"

#include "read/chain.h"
#include "emit/emit.h"
#include "render/hex/hexview.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The deepest chain level the tree follows; the chain stops well before.
constexpr int kDepths = 64;
// A line's text kept whole up to this length (a literal under -l can be any
// length); the rest of it is counted.
constexpr size_t kTextCap = 1 << 20;

// The packet last seen at a level of the chain: the ones that hold the
// current line are these, level by level, so nothing more is kept.
struct level_packet {
    int index = -1; // its header line, -1 for none
    int pane = 0;   // the pane of its own bytes
    int inner = -1; // the pane of the layer it opens, once seen
    int tabs = 0;   // its header line's indentation
};

// A line being placed: held until the next, since a packet header's level is
// reported after its line has ended.
struct line_in {
    bool used = false;
    char kind = 'f';
    int tabs = 0;
    int depth = -1; // a packet's, once packet_header tells
    std::string text;
    bool has_span = false;
    hexview::span span{};
    std::string bytes;
};

struct page_state final : emit::consumer, hexview::rows_sink {
    FILE *out = nullptr;     // standard output, where the page goes
    FILE *listing = nullptr; // the stream the text listing writes to
    html_page::writer page;

    // Listing text written since the last line was placed.
    std::string text;
    unsigned long long dropped_chars = 0;

    line_in held, cur;
    bool in_line = false; // between hexview's line() and done()
    bool want_packet = false;
    int pending_depth = -1;

    int nodes = 0;
    int ctx = -1; // the level of the packet whose lines these are; -1 outside any
    int ctx_tabs = 0;
    struct open_line {
        int tabs, index;
    };
    std::vector<open_line> tab_stack;
    std::vector<int> nested; // the levels of the packets whose decrypted layers are open
    level_packet at_depth[kDepths];
    int top_pane = 0;
    int panes = 0;
    unsigned long long blocks = 0;
    bool finished = false;

    // ---- the listing's text ----

    // Past the cap the text waiting to be placed is counted, not kept.
    void take_text(const char *s, size_t n) {
        size_t room = text.size() < kTextCap ? kTextCap - text.size() : 0;
        size_t k = n < room ? n : room;
        text.append(s, k);
        dropped_chars += n - k;
    }

    // The count of what the cap left out, at the end of the text it cut.
    void note_dropped() {
        if (dropped_chars == 0) return;
        std::string note = " [" + std::to_string(dropped_chars) + " more characters not in this page]";
        dropped_chars = 0;
        if (!text.empty() && text.back() == '\n')
            text.insert(text.size() - 1, note);
        else
            text += note;
    }

    // The listing's text so far, up to its last line end (all of it: whole).
    void place_text(bool whole) {
        fflush(listing);
        note_dropped();
        size_t end = text.size();
        if (!whole) {
            size_t nl = text.rfind('\n');
            end = nl == std::string::npos ? 0 : nl + 1;
        }
        if (end == 0) return;
        std::string lines = text.substr(0, end);
        text.erase(0, end);
        split(lines, nullptr);
    }

    // Each line of s becomes a line of the tree; the last takes the span, as
    // --hex shows the rows after it.
    void split(const std::string &s, const hexview::span *span) {
        size_t at = 0;
        bool first = true;
        while (at < s.size()) {
            size_t nl = s.find('\n', at);
            size_t end = nl == std::string::npos ? s.size() : nl;
            size_t tabs = 0;
            while (at + tabs < end && s[at + tabs] == '\t')
                tabs++;
            // A line of text the listing shows as it stands (a literal under
            // -l) goes on with the line it is part of.
            if (!first && tabs == 0 && held.used && !want_packet) {
                held.text += '\n';
                held.text.append(s, at, end - at);
            } else {
                begin_line(static_cast<int>(tabs), s.data() + at + tabs, end - at - tabs);
            }
            first = false;
            at = end + 1;
        }
        if (span && held.used) give_span(*span);
    }

    void begin_line(int tabs, const char *s, size_t n) {
        flush_held();
        held.used = true;
        held.kind = 'f';
        held.tabs = tabs;
        held.depth = -1;
        held.text.assign(s, n);
        held.has_span = false;
        held.bytes.clear();
        if (want_packet) {
            held.kind = 'p';
            held.depth = pending_depth;
            want_packet = false;
            pending_depth = -1;
        }
    }

    void give_span(const hexview::span &s) {
        held.has_span = true;
        held.span = s;
    }

    // ---- placing a line ----

    int pane_for(int level) {
        if (ctx < 0 || level < 0) return top_pane;
        if (level <= ctx) return at_depth[level].index >= 0 ? at_depth[level].pane : top_pane;
        if (level == ctx + 1) return inner_of(ctx);
        return top_pane;
    }

    // The pane of the layer the packet last seen at level d opens.
    int inner_of(int d) {
        level_packet &c = at_depth[d];
        if (c.inner < 0) c.inner = new_pane(d + 1, c.index);
        return c.inner;
    }

    int new_pane(int level, int container) {
        int id = panes++;
        page.pane(id, level, container, blocks);
        return id;
    }

    void flush_held() {
        if (!held.used) return;
        held.used = false;
        // Past the page's limits a line is counted, no more kept.
        if (page.full()) {
            page.left(held.has_span ? held.span.length : 0);
            return;
        }
        int index = nodes++;
        int parent;
        if (held.kind == 'p') {
            int depth = held.depth >= 0 ? held.depth : chain_level();
            if (depth >= kDepths) depth = kDepths - 1;
            bool held_in = depth > 0 && at_depth[depth - 1].index >= 0;
            parent = held_in ? at_depth[depth - 1].index : -1;
            int pane = held_in ? inner_of(depth - 1) : top_pane;
            at_depth[depth] = {index, pane, -1, held.tabs};
            for (int d = depth + 1; d < kDepths; d++)
                at_depth[d] = {};
            ctx = depth;
            ctx_tabs = held.tabs;
            tab_stack.clear();
        } else {
            while (!tab_stack.empty() && tab_stack.back().tabs >= held.tabs)
                tab_stack.pop_back();
            parent = !tab_stack.empty() ? tab_stack.back().index : ctx >= 0 ? at_depth[ctx].index : -1;
            if (held.tabs > ctx_tabs) tab_stack.push_back({held.tabs, index});
        }
        html_page::line l;
        l.kind = held.kind;
        l.parent_delta = parent < 0 ? 0 : index - parent;
        l.text = held.text;
        if (held.has_span && held.span.length > 0) {
            l.pane = pane_for(held.span.level);
            l.span = &held.span;
            l.bytes = held.bytes;
        }
        page.node(l);
    }

    // ---- hexview's rows, one line at a time ----

    void line(const hexview::span &s) override {
        fflush(listing);
        note_dropped();
        std::string lines;
        lines.swap(text);
        if (!lines.empty()) {
            split(lines, &s);
        } else if (s.length > 0) {
            // A run no line names: its own line in the tree.
            begin_line(ctx_tabs + 1, "", 0);
            held.kind = 'u';
            held.text = s.undecoded ? "not decoded" : "read outside a line";
            give_span(s);
        }
        in_line = held.used && held.has_span && s.length > 0;
    }

    void kept(const byte *p, size_t n) override {
        if (in_line) held.bytes.append(reinterpret_cast<const char *>(p), n);
    }

    void done() override {
        in_line = false;
    }

    // ---- the reports that shape the tree ----

    void packet_begin(bool) override {
        place_text(false);
        flush_held();
        want_packet = true;
        pending_depth = -1;
    }

    void set_depth(int depth) {
        if (held.used && held.kind == 'p' && held.depth < 0)
            held.depth = depth;
        else if (want_packet)
            pending_depth = depth;
    }

    void packet_header(int, const emit::named &, long long, bool, int depth) override {
        set_depth(depth);
    }

    void packet_header_noted(int, const emit::named &, const char *, long long, bool, int depth) override {
        set_depth(depth);
    }

    void nested_begin() override {
        place_text(false);
        flush_held();
        nested.push_back(ctx);
    }

    void nested_end() override {
        place_text(false);
        flush_held();
        if (nested.empty()) return;
        ctx = nested.back();
        nested.pop_back();
        ctx_tabs = ctx >= 0 ? at_depth[ctx].tabs : 0;
        tab_stack.clear();
    }

    void block_begin(uint64_t n, const byte *, size_t) override {
        // The block's own line, written last, opens the block's part of the tree.
        fflush(listing);
        std::string own;
        size_t nl = text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string::npos;
        if (!text.empty() && text.back() == '\n') {
            own = text.substr(nl == std::string::npos ? 0 : nl + 1);
            text.resize(nl == std::string::npos ? 0 : nl + 1);
        }
        place_text(false);
        flush_held();
        text.insert(0, own);
        blocks = n;
        top_pane = new_pane(0, -1);
        ctx = -1;
        ctx_tabs = 0;
        tab_stack.clear();
        nested.clear();
        for (level_packet &d : at_depth)
            d = {};
        // Not a line that goes on with the one before.
        place_text(false);
        flush_held();
    }

    // The line the listing wrote last: the one held, or the one before.
    int last_line() {
        place_text(false);
        return held.used ? nodes : nodes - 1;
    }

    void finish() {
        if (finished) return;
        finished = true;
        place_text(true);
        flush_held();
        page.end();
        fflush(out);
        // The exit handlers after this one check and flush the real stream.
        stdout = out;
    }
};

page_state *state;

ssize_t listing_write(void *, const char *buf, size_t size) {
    state->take_text(buf, size);
    return static_cast<ssize_t>(size);
}

void at_exit() {
    state->finish();
}

void told(const char *text, bool fatal) {
    state->place_text(false);
    state->page.diagnostic(text, fatal);
}

} // namespace

namespace html {

void finding(int severity, const char *text) {
    if (!state || state->finished) return;
    state->page.finding(state->last_line(), severity, text);
}

void start() {
    // Lives to the exit handlers; never freed.
    state = new page_state;
    state->out = stdout;
    cookie_io_functions_t io{};
    io.write = listing_write;
    state->listing = fopencookie(state, "w", io);
    if (!state->listing) warn_exit("can't open a stream for --html.");
    setvbuf(state->listing, nullptr, _IOFBF, 1 << 16);
    // The file's name without its directories: a page is made to be shown.
    const char *name = opt.input ? strrchr(opt.input, '/') : nullptr;
    name = name && name[1] ? name + 1 : opt.input ? opt.input : "standard input";
    // A file's name may say whose key it is.
    if (opt.redact) name = "a redacted listing";
    state->page.start(state->out, name);
    state->top_pane = state->new_pane(0, -1);
    stdout = state->listing;
    // Control characters and bytes that are not UTF-8 show escaped, as on a
    // terminal: the page's text is UTF-8 and one line a line.
    decide_terminal(true);
    hexview::set_rows_sink(state);
    set_diag_hook(told);
    emit::attach(*state);
    // Before hexview's own exit hook is set: the last line reaches the page first.
    atexit(at_exit);
}

} // namespace html
