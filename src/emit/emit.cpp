// emit: the reports with side consumers attached, out of line: the renderer
// chosen, then each side consumer in turn; and the runs of bytes they get.
// Under --redact the values go through the redaction first (redact/redact.h).
#include "emit/emit.h"
#include "read/armor.h"
#include "out/diagnostics.h"
#include "redact/redact.h"

#include "read/chain.h"
#include "render/hex/hexview.h"
#include "decode/listing_state.h"

#include <climits>
#include <cstring>

namespace emit {

namespace {

// The tap's run goes to hexview's rows, and to every side consumer unless it
// is a header's. With no side consumer, hexview's rows take the tap themselves.
void side_run(void *, const byte *p, size_t n) {
    if (sides.rows) hexview::bytes(nullptr, p, n);
    if (sides.header || sides.closing) return;
    if (sides.masked) [[unlikely]] {
        // The consumers count the field's bytes but never see them.
        for (size_t at = 0; at < n; at += sizeof sides.mask) {
            int k = static_cast<int>(n - at < sizeof sides.mask ? n - at : sizeof sides.mask);
            if (sides.mask[0] != 0xee) memset(sides.mask, 0xee, sizeof sides.mask);
            for (int i = 0; i < sides.runs_n; ++i)
                sides.runs_at[i]->run(sides.mask, k, sides.kind);
        }
        return;
    }
    for (int i = 0; i < sides.runs_n; ++i)
        sides.runs_at[i]->run(p, static_cast<int>(n), sides.kind);
}

// Where the bytes read stop being a run (the header octets of a packet or a
// chunk), where they start again, and what a reading report's bytes are.
// Called before the side consumers, after the flush of what came before.
struct run_edges final : consumer {
    void packet_header(int, const named &, long long, bool, int) override { sides.header = false; }
    void packet_header_noted(int, const named &, const char *, long long, bool, int) override {
        sides.header = false;
    }
    void chunk_begin() override { sides.header = true; }
    void chunk(long long, bool) override { sides.header = false; }
    void packet_end() override { sides.header = true; }
    // The decrypted packets start with a header; after them, the packet's own bytes.
    void nested_begin() override { sides.header = true; }
    void nested_end() override { sides.header = false; }
    void block_begin(uint64_t, const byte *, size_t) override { sides.header = true; }
    void bytes(field, body form, int) override { secret_if(form == body::secret); }
    void bytes_long(field, body form, long long) override { secret_if(form == body::secret); }
    void secret_mpi(field, int) override { sides.kind = run_kind::secret; }
    void sized(field, body form, long long) override {
        secret_if(form == body::secret || sides.secret_next);
        sides.secret_next = false;
    }
    static void secret_if(bool secret) {
        sides.kind = secret ? run_kind::secret : run_kind::field;
    }
};

run_edges edges;

bool tap_wanted() {
    return sides.runs_n > 0 || sides.rows;
}

bool tap() {
    return chain_tap(sides.runs_n > 0 ? side_run : hexview::bytes, &sides);
}

} // namespace

void routes_update() {
    unsigned r = static_cast<unsigned>(render);
    // The redaction and a consumer of every run need every report; the runs a
    // consumer asks for need the reports that move the tap's edges.
    bool all = (r & 8u) != 0 || sides.every_n > 0;
    bool edged = sides.askers > 0;
    route_to alone = (r & 4u) ? route_to::unlisted : (r & 1u) ? route_to::json : route_to::text;
    sides.lean = !all && !edged && (r & 4u) == 0;
#define QUELPIX_REPORT(name, params, args)                                                         \
    {                                                                                              \
        constexpr auto key = static_cast<void (*) params>(&name##_beside);                         \
        bool edge = false;                                                                         \
        if constexpr (requires { overrides<run_edges, void params>::pick(&run_edges::name); })     \
            edge = overrides<run_edges, void params>::pick(&run_edges::name);                      \
        route<key> = all || ((r & 2u) && takers<key>.n > 0) || (edged && edge) ? route_to::beside  \
                                                                               : alone;            \
        lean<key> = nullptr;                                                                       \
        if (sides.lean && takers<key>.n == 1 && one<key>.obj == takers<key>.at[0])                 \
            lean<key> = (r & 1u) ? one<key>.json : one<key>.text;                                  \
    }
#include "emit/render_calls.h"
}

void detach(consumer &c) {
    if (has_sides()) runs_flush();
    int k = 0;
    for (int i = 0; i < sides.n; ++i)
        if (sides.at[i] != &c) {
            sides.counts[k] = sides.counts[i];
            sides.at[k++] = sides.at[i];
        } else {
            sides.counts[i](&c, -1);
        }
    sides.n = k;
    if (c.takes_runs && c.runs_asked) sides.askers--;
    else if (c.takes_runs) sides.every_n--;
    int f = 0;
    for (int i = 0; i < sides.field_n; ++i)
        if (sides.field_at[i] != &c) sides.field_at[f++] = sides.field_at[i];
    sides.field_n = f;
    int r = 0;
    for (int i = 0; i < sides.runs_n; ++i)
        if (sides.runs_at[i] != &c) sides.runs_at[r++] = sides.runs_at[i];
    bool last = r == 0 && sides.runs_n > 0;
    sides.runs_n = r;
    if (last) runs_tap(false);
    if (k == 0) render = static_cast<render_mode>(static_cast<unsigned>(render) & ~2u);
    routes_update();
}

namespace {

int runs_index(const consumer &c) {
    for (int i = 0; i < sides.runs_n; ++i)
        if (sides.runs_at[i] == &c) return i;
    return -1;
}

// The tap is set again for the consumers that take the runs now: what was read
// before goes to those that took it.
void retap(consumer *add, consumer *remove) {
    chain_untap(&sides);
    if (add) sides.runs_at[sides.runs_n++] = add;
    if (remove) {
        int r = 0;
        for (int i = 0; i < sides.runs_n; ++i)
            if (sides.runs_at[i] != remove) sides.runs_at[r++] = sides.runs_at[i];
        sides.runs_n = r;
    }
    if (tap_wanted() && !tap()) warn_exit("no tap left for the side consumers.");
}

// After a report that reads: the runs asked for its field alone end.
void end_field_runs() {
    for (int i = 0; i < sides.field_n; ++i) stop_runs(*sides.field_at[i]);
    sides.field_n = 0;
}

} // namespace

void ask_runs(consumer &c) {
    if (runs_index(c) < 0) retap(&c, nullptr);
}

void stop_runs(consumer &c) {
    if (runs_index(c) >= 0) retap(nullptr, &c);
}

void ask_field_runs(consumer &c) {
    if (runs_index(c) >= 0) return;
    retap(&c, nullptr);
    sides.field_at[sides.field_n++] = &c;
}

void runs_tap(bool on) {
    if (on) sides.header = true;
    chain_untap(&sides);
    if (!tap_wanted()) return;
    if (!tap())
        warn_exit(sides.rows ? "no tap left for --hex." : "no tap left for the side consumers.");
}

bool runs_flush() {
    // A chain_reset clears the tap: it is set again.
    return chain_tap_flush(&sides) || !tap_wanted() || tap();
}

namespace {

// Before a report beside the renderer; no tap is set while none is wanted.
// The runs a consumer asked for by the packet need to be cut only where the
// tap's edges move (edge): they reach it in order all the same, in fewer runs.
inline void flush_beside(bool edge) {
    if (sides.rows || (sides.runs_n > 0 && (edge || sides.every_n > 0 || sides.field_n > 0)))
        runs_flush();
}

// Whether a report moves the tap's edges.
template <class F> struct edge_of;
template <class... A> struct edge_of<void(A...)> {
    static constexpr bool pick(void (run_edges::*)(A...)) { return true; }
    static constexpr bool pick(void (consumer::*)(A...)) { return false; }
};

} // namespace

bool rows_start() {
    sides.rows = true;
    chain_untap(&sides);
    return tap();
}

void rows_last() {
    sides.closing = true;
    chain_untap(&sides);
    sides.rows = false;
}

void undecoded_rows(int len) {
    if (len <= 0) return;
    hexview::undecoded_begin(false);
    pass(len);
    hexview::undecoded_done();
}

void undecoded_secret_rows(int len) {
    if (len == 0 || len < -1) return;
    hexview::undecoded_begin(true);
    if (len > 0) {
        pass(len);
    } else {
        while (Getc1() >= 0) {
        }
    }
    hexview::undecoded_done();
}

void undecoded_rest() {
    // Only what the input itself holds past the listing: not a level's rest.
    if (chain_level() != 0 || !(top_reader() == binary_reader) || !hexview::rest_begin()) return;
    passing(listing.secret_to_end ? run_kind::secret : run_kind::passed);
    const byte *p;
    for (;;) {
        unsigned int n = top_waiting();
        if (n > 0)
            Getc_bulk(&p, static_cast<int>(n));
        else if (Getc1() < 0)
            break;
    }
    passed_end();
    hexview::rest_end();
}

void passing_beside(run_kind k) {
    runs_flush();
    sides.header = false;
    sides.kind = k;
}

void passed_end_beside() {
    runs_flush();
    sides.header = true;
    sides.kind = run_kind::field;
}

void undecoded_beside(int len, undecoded_kind k) {
    // A renderer passing over a reading report's field: its kind stands.
    if (sides.reading) {
        undecoded_read(len, k);
        return;
    }
    runs_flush();
    sides.kind = k == undecoded_kind::plain ? run_kind::passed : run_kind::secret;
    undecoded_read(len, k);
    runs_flush();
    sides.kind = run_kind::field;
}

void passed_run_beside(const byte *p, size_t n) {
    sides.past = true;
    while (n > 0) {
        int k = n > INT_MAX ? INT_MAX : static_cast<int>(n);
        for (int i = 0; i < sides.runs_n; ++i)
            sides.runs_at[i]->run(p, k, run_kind::passed);
        p += k;
        n -= static_cast<size_t>(k);
    }
    sides.past = false;
}

#define QUELPIX_BESIDE_REPORT(name, params, args, to_text, to_json)                                \
    void name##_beside params {                                                                    \
        constexpr auto key_ = static_cast<void (*) params>(&name##_beside);                        \
        const taker_list &list_ = takers<key_>;                                                    \
        constexpr bool edge_ = edge_of<void params>::pick(&run_edges::name);                       \
        if (auto one_ = lean<key_>) [[likely]] {                                                   \
            one_ args;                                                                             \
            return;                                                                                \
        }                                                                                          \
        if (sides.lean) [[likely]] {                                                               \
            if (text_mode())                                                                       \
                to_text::name args;                                                                \
            else                                                                                   \
                to_json::name args;                                                                \
            for (int side_ = 0; side_ < list_.n; ++side_)                                          \
                list_.at[side_]->name args;                                                        \
            return;                                                                                \
        }                                                                                          \
        flush_beside(edge_);                                                                       \
        if (redacting()) [[unlikely]]                                                              \
            redact::rewrite args;                                                                  \
        if (listing_off())                                                                         \
            unlisted::name args;                                                                   \
        else if (text_mode())                                                                      \
            to_text::name args;                                                                    \
        else                                                                                       \
            to_json::name args;                                                                    \
        edges.name args;                                                                           \
        for (int side_ = 0; side_ < list_.n; ++side_)                                              \
            list_.at[side_]->name args;                                                            \
    }
// A report that reads: the consumers first, then the renderer reads, and
// its bytes follow as runs.
#define QUELPIX_BESIDE_READS(name, params, args, to_text, to_json)                                 \
    void name##_beside params {                                                                    \
        const taker_list &list_ = takers<static_cast<void (*) params>(&name##_beside)>;            \
        constexpr bool edge_ = edge_of<void params>::pick(&run_edges::name);                       \
        if (sides.lean) [[likely]] {                                                               \
            for (int side_ = 0; side_ < list_.n; ++side_)                                          \
                list_.at[side_]->name args;                                                        \
            sides.reading = true;                                                                  \
            if (text_mode())                                                                       \
                to_text::name args;                                                                \
            else                                                                                   \
                to_json::name args;                                                                \
            sides.reading = false;                                                                 \
            return;                                                                                \
        }                                                                                          \
        flush_beside(edge_);                                                                       \
        edges.name args;                                                                           \
        for (int side_ = 0; side_ < list_.n; ++side_)                                              \
            list_.at[side_]->name args;                                                            \
        sides.reading = true;                                                                      \
        if (listing_off())                                                                         \
            unlisted::name args;                                                                   \
        else if (redacting()) [[unlikely]] {                                                       \
            if (text_mode())                                                                       \
                redact::text_reading::name args;                                                   \
            else                                                                                   \
                redact::json_reading::name args;                                                   \
        } else if (text_mode())                                                                    \
            to_text::name args;                                                                    \
        else                                                                                       \
            to_json::name args;                                                                    \
        flush_beside(edge_);                                                                       \
        if (sides.field_n > 0) end_field_runs();                                                   \
        sides.reading = false;                                                                     \
        sides.kind = run_kind::field;                                                              \
    }
#define QUELPIX_REPORT(name, params, args)                                                         \
    QUELPIX_BESIDE_REPORT(name, params, args, render_text, render_json)
#define QUELPIX_READS(name, params, args) QUELPIX_BESIDE_READS(name, params, args, reading, json_reading)
#include "emit/render_calls.h"
#undef QUELPIX_BESIDE_REPORT
#undef QUELPIX_BESIDE_READS

} // namespace emit

// The bytes a decoder takes without a field of its own: what they show as is
// the emitter's business.
void skip(int len) {
    emit::undecoded(len);
}

void skip_secret(int len) {
    emit::undecoded(len, emit::undecoded_kind::maybe_secret);
}

void skip_secret_to_end() {
    emit::undecoded(-1, emit::undecoded_kind::maybe_secret_to_end);
}


