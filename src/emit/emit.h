// emit: what the decoders report, between decoding and rendering.
//
// A decoder says what it found; it never formats. Every report goes through one
// of the calls below, which tests the render mode and calls the renderer
// directly: no virtual call, no function pointer per field on the default
// listing. The text renderer (render_text.cpp) writes the listing, tabs,
// labels, dashes and parentheses included; the JSON renderer
// (render_json.cpp, --json) writes one JSON object per packet. Side consumers
// (struct consumer below, emit::attach) get every report beside the renderer,
// and the bytes of the packet bodies in runs.
//
// The calls are written once, in render_calls.h: one line per report gives
// its name, parameters and arguments, and generates the renderers'
// declarations, the calls here and the hooks of struct consumer. The emitter
// reads the bytes of the reports that read (QUELPIX_READS; namespaces reading
// and json_reading below) and hands them to the renderer in runs: no renderer
// reads the input.
//
// The reports:
//   packet_begin / packet_header / chunk_begin / chunk / packet_end
//       the framing: format (new/old), tag and its name, the length or a
//       partial start, then the later partial chunks.
//   subpacket_begin ... group_end(group::subpacket)
//   attribute_begin ... group_end(group::attribute)
//   s2k_begin ... group_end(group::s2k), hash_material_begin ... group_end(...)
//   group_begin(g) ... group_end(g)
//       groups: what is reported between begin and end belongs to the group.
//       The nesting depth is the emitter's business: decoders never write tabs.
//   value(kind, id, name)   an identifier from a table: its kind, its number
//                           and its table row (nullptr when the number has none)
//   bytes(field, form, n)   reads n bytes of the body and reports them in one of
//                           the dump forms (hex, literal text, key ID, elided)
//   mpi(field, bits)        a multiprecision integer; reads its value bytes
//   secret_mpi(field, bits) the same for secret key material: without -i no
//                           byte of its value is shown in any output
//   time(field, seconds)    a point in time (already absolute)
//   text(field, word)       a field whose value is a word the decoder chose
//   size(field, n)          the extent of a part that is not decoded
//   version(form, v)        a version number, in the form its packet shows it
//   note(n) / note(n, v)    a fixed line, with a number where it has one
//   s2k_count, valid_days   two fields with a form of their own
//   open(field) / part(word) / close()
//                           a field whose label is due before its bytes are
//                           read (the listing shows it on a cut input); its
//                           parts may be part_yes_no (JSON: a boolean) or
//                           part_flags (JSON: a list of the flags set)
//   yes_no(field, yes, word) a field that says yes or no
//   flag(kind, value, row) / no_flags(kind)
//                           (--modern) a flag bit set, by the value its
//                           document gives it; a flags field with none
//   octet(field)            a one-octet number, read here, that the listing
//                           dumps in hex
//   terminated_text(field, n) text that its standard ends with a NUL
//   lead()                  the bytes of the next line's field are about to be
//                           read: the text renderer writes the line's outer
//                           indentation before the read, so a fatal read
//                           leaves it on the cut line
//   offset(p)               (--offsets) where the header of the packet or chunk
//                           just reported stands, after packet_header or chunk
//   chain_chunk(p) / chain_chunks_dropped(n)
//                           (--offsets) chunk lengths the reader chain took out
//                           of compressed data, before the next packet_begin
//   fingerprint(f) / no_fingerprint(why)
//                           (--fingerprint) the key packet's computed fingerprint
//                           and key ID, after its public fields, or why none
//   block_begin / armor_header / armor_checksum, cleartext_begin / cleartext /
//   cleartext_end           an armored block under --all-blocks: its number and
//                           kind, its header lines and checksum line as they
//                           stand, the text of a clear-signed message and its size
// Each report's parameters are described at its line in render_calls.h.
// Fatal diagnostics are not reports: they stay warn_exit.
//
// Order: a decoder reports a field when the text listing writes its line, which
// is after the field's bytes are read, except for the calls that read them
// themselves (bytes, mpi) and the two that announce a field before the decoder
// reads it (open, lead). On a cut input the listing shows exactly what was
// written before the input ended, so keep the order a field has.
//
// Every field carries a stable snake_case key beside its text label (struct
// field), so a second renderer names every field without parsing text. The
// tables (types.cpp and others) give each row a machine identifier beside
// the exact text (struct named). A key is unique within its packet or group,
// but for the items of a list (preferred algorithms, key flags), which repeat it.
//
// A new decoder, for example a table value, a length and the bytes it counts:
//     hash_algs(static_cast<unsigned int>(Getc()));         // "\tHash alg - SHA256(hash 8)"
//     int n = Getc();
//     emit::size({"salt_size", "Salt"}, n);                  // "\tSalt(2 bytes)"
//     emit::bytes({"salt", "Salt"}, emit::body::hex, n);     // "\tSalt - 01 02 "
// A new line form is a new line in render_calls.h, a function in each renderer, and a line
// in the manual; never a printf in the decoder.
//
// Renderers: each report has a function in namespace render_text
// (render_text.h) and one in render_json (render_json.h); lead() is the text
// renderer's alone, as only its indentation needs it. The text renderer keeps the
// indentation: groups shift it (GROUP_DEPTH there), a packet's fields stand at
// one tab.
//
// Positions: each report covers the bytes read since the previous report
// (those it reads itself included). A renderer that shows them (--hex,
// --offsets, JSON offsets) reads chain_level() and chain_pos() (chain.h) at
// each report and keeps the previous one; the text renderer does not look.
#pragma once

#include "read/chain.h"
#include "cli/options.h"
// The bytes a decoder takes without a field of its own (emit.cpp): --hex shows
// them as such. skip_secret: bytes that may hold secret key material, which
// --hex counts and, without -i, does not show; to_end: every byte to the end of
// the input.
void skip(int len);
void skip_secret(int len);
void skip_secret_to_end();
#include "emit/emit_types.h"

#include <climits>
#include <type_traits>


// The renderers' entry points, one per report; only the calls below use them.
#include "render/json/render_json.h"
#include "render/text/render_text.h"
#include "render/hex/hexview.h"

namespace emit {

// What a run of body bytes handed to a side consumer is.
enum class run_kind : unsigned char {
    field,  // a field's bytes, shown in the listing or not
    passed, // bytes no field decodes (skip, a body without a handler, the rest
            // after the listing, the ciphertext no key opens)
    secret, // secret key material, or a run that may hold it, whatever -i says
};

// A consumer beside the renderer (a lint beside the text listing, a test that
// counts): it overrides the reports it needs. It gets each report after the
// renderer has written it, but for the reports that read (QUELPIX_READS in
// render_calls.h: bytes, mpi, sized, octet, ...), which it gets before the
// renderer reads. A side consumer must not read: the bytes come to run().
//
// run() gets every byte of the packet bodies the top buffer hands out, each
// once, in input order, whatever the display options and in either mode:
//   - a reading report's bytes come after its hook and before the next report;
//   - bytes a decoder reads itself (a version octet, a time, an algorithm, an
//     integer's bit count) come before the next report (the one that shows
//     them, or the reading report they lead);
//   - bytes passed over (skip, skip_secret, the undecoded runs) come as passed
//     or secret, before the next report.
// Not runs: the octets of a packet header or of a later partial chunk's length
// (packet_header, chunk and --offsets tell where they stand), armor lines and
// clear-signed text (their own reports), and what is read below the top buffer:
// a compressed packet's body and the ciphertext a key opens, whose decoded
// bytes are the runs of the level above them (chain_level()). A run is at most
// a buffer's worth (BUFSIZE) read from the chain, or a piece of a run read past it
// (run_past_chain()); for one from the chain, chain_pos() - n is where it starts.
// A fatal read may end the run before the bytes read of its field have come:
// an exit handler that wants them calls runs_flush() first.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
struct consumer {
#define QUELPIX_REPORT(name, params, args) \
    virtual void name params {}
#include "emit/render_calls.h"
    virtual void run(const byte *p, int n, run_kind k) {}
    virtual ~consumer() = default;
    // False for a consumer that judges the reports alone (the lint): run() is
    // never called, and while no consumer attached takes them, no tap copies
    // the bytes read. Read when it is attached.
    bool takes_runs = true;
    // With takes_runs: only the runs it asks for (ask_runs, ask_field_runs), so
    // that the packets and fields it does not need cost no tap and no call.
    bool runs_asked = false;
};
#pragma GCC diagnostic pop

// The side consumers, in the order they were attached, and what the bytes
// being read are to them.
struct side_consumers {
    static constexpr int MAX = 4;
    consumer *at[MAX] = {};
    int n = 0;
    consumer *runs_at[MAX] = {}; // those of at that take the runs now
    int runs_n = 0;
    int every_n = 0;             // those of at that take every run
    int askers = 0;              // those of at that take the runs they ask for
    consumer *field_at[MAX] = {}; // those that asked for the current field's runs alone
    int field_n = 0;
    void (*counts[MAX])(consumer *, int) = {}; // each one's count_takers (below)
    run_kind kind = run_kind::field;
    bool header = true;   // the octets read now frame a packet or chunk: no run
    bool reading = false; // inside a report that reads: its skips are its field's
    bool rows = false;    // --hex: hexview takes every byte handed out, headers too
    bool closing = false; // the run is ending: the last bytes go to hexview alone
    bool secret_next = false; // the next sized field is secret key material, shown or not
    bool past = false;        // the runs now given were read past the chain
    bool masked = false;      // a field --redact hides: the runs carry 0xee for each byte
    byte mask[512] = {};
    // No tap's edges to keep, no redaction, a listing: a report beside the
    // renderer goes to it and the consumers, nothing more (routes_update).
    bool lean = false;
};
// Process-wide as render is: the reports are free functions.
inline side_consumers sides;

inline bool has_sides() {
    return (static_cast<unsigned>(render) & 2u) != 0;
}
// Inside run(): the run was read past the chain (the ciphertext no key opens),
// so chain_pos() does not tell where it stands; in order all the same.
inline bool run_past_chain() {
    return sides.past;
}

// The runs' tap on the chain (emit.cpp), which feeds hexview's rows too: set
// with the first side consumer or rows_start, cleared with the last of both,
// set again after a chain_reset (runs_restart).
void runs_tap(bool on);
// Hands the consumers (and hexview) the bytes read since the last run; false
// where no tap is left to go on with.
bool runs_flush();
// The chain was reset for a next input: its first octet is a header's.
inline void runs_restart() {
    if (has_sides()) [[unlikely]] runs_tap(true);
}
// --hex: hexview gets every byte from here on; rows_last hands it the last
// ones at exit, to no side consumer.
bool rows_start();
void rows_last();
// The three as hexview takes them.
inline hexview::feed rows_feed() {
    return {rows_start, runs_flush, rows_last};
}
// Bytes read outside any report (what --hex reads on after the listing): a
// run of kind k from passing(k) to passed_end().
void passing_beside(run_kind k);
void passed_end_beside();
inline void passing(run_kind k) {
    if (has_sides()) [[unlikely]] passing_beside(k);
}
inline void passed_end() {
    if (has_sides()) [[unlikely]] passed_end_beside();
}

// Which reports a consumer takes: of a final class, those it overrides (a
// report it leaves to the empty hook goes to the renderer alone, as without
// it); of any other, every report, as its dynamic type may override more.
template <class C, class F> struct overrides;
template <class C, class... A> struct overrides<C, void(A...)> {
    static constexpr bool pick(void (C::*)(A...)) { return true; }
    static constexpr bool pick(void (consumer::*)(A...)) { return false; }
};
// The consumers attached that take a report, in the order they were attached:
// each report goes to these alone.
struct taker_list {
    consumer *at[side_consumers::MAX] = {};
    int n = 0;
    void change(consumer *c, int d) {
        if (d > 0) {
            at[n++] = c;
            return;
        }
        int k = 0;
        for (int i = 0; i < n; ++i)
            if (at[i] != c) at[k++] = at[i];
        n = k;
    }
};
template <auto K> inline taker_list takers;
#define QUELPIX_REPORT(name, params, args) void name##_beside params;
#include "emit/render_calls.h"
// A report that one consumer of a final class alone takes beside a listing:
// the renderer's call and the class's own hook in one function, with no
// virtual call (lean, set by routes_update from text or json).
template <auto K> struct one_taker {
    consumer *obj = nullptr;
    decltype(K) text = nullptr, json = nullptr;
};
template <auto K> inline one_taker<K> one;
template <auto K> inline decltype(K) lean = nullptr;
// A hook C overrides where it cannot be seen (a private one) counts as taken.
template <class C> void count_takers(consumer *c, int d) {
#define QUELPIX_TAKER(name, params, args, one_function)                                            \
    if constexpr (!std::is_final_v<C>)                                                             \
        takers<static_cast<void(*) params>(&name##_beside)>.change(c, d);                         \
    else if constexpr (requires { overrides<C, void params>::pick(&C::name); }) {                  \
        if constexpr (overrides<C, void params>::pick(&C::name)) {                                 \
            constexpr auto key = static_cast<void(*) params>(&name##_beside);                      \
            takers<key>.change(c, d);                                                              \
            one_function                                                                           \
        }                                                                                          \
    } else                                                                                         \
        takers<static_cast<void(*) params>(&name##_beside)>.change(c, d);
#define QUELPIX_ONE(name, params, args)                                                            \
    if (d > 0)                                                                                     \
        one<key> = {c,                                                                             \
                    [] params {                                                                    \
                        render_text::name args;                                                    \
                        static_cast<C *>(one<key>.obj)->C::name args;                              \
                    },                                                                             \
                    [] params {                                                                    \
                        render_json::name args;                                                    \
                        static_cast<C *>(one<key>.obj)->C::name args;                              \
                    }};                                                                            \
    else if (one<key>.obj == c)                                                                    \
        one<key> = {};
#define QUELPIX_REPORT(name, params, args) QUELPIX_TAKER(name, params, args, QUELPIX_ONE(name, params, args))
// A report that reads gives its consumers the hook before the read: no one function.
#define QUELPIX_READS(name, params, args) QUELPIX_TAKER(name, params, args, )
#include "emit/render_calls.h"
#undef QUELPIX_ONE
#undef QUELPIX_TAKER
}

// Attaching one more than MAX is a fault of the program, not of its input.
template <class C> void attach(C &c) {
    if (sides.n == side_consumers::MAX) __builtin_trap();
    sides.counts[sides.n] = count_takers<C>;
    sides.at[sides.n++] = &c;
    count_takers<C>(&c, 1);
    if (c.takes_runs && c.runs_asked) {
        sides.askers++;
    } else if (c.takes_runs) {
        sides.every_n++;
        sides.runs_at[sides.runs_n++] = &c;
        if (sides.runs_n == 1) runs_tap(true);
    }
    render = static_cast<render_mode>(static_cast<unsigned>(render) | 2u);
    routes_update();
}
void detach(consumer &c);

// A consumer that takes the runs it asks for (runs_asked): from here on it
// gets them, until stop_runs. Asked in a packet_header hook, they are the
// packet's body; the bytes read before the ask never come. They come in input
// order, but cut only where the kind of bytes changes and before the reports
// that frame packets and fields (packet_end, bytes, sized ...): not before
// every report between.
void ask_runs(consumer &c);
void stop_runs(consumer &c);
// Asked in the hook of a report that reads: the runs of that field alone.
void ask_field_runs(consumer &c);
// The next n bytes, where they all wait in the top buffer and nothing hides
// them, without taking them: in a packet_header hook (the top buffer then
// stands at the body's first byte), a packet's whole body, with no run.
inline const byte *body_waiting(long long n) {
    if (n < 0 || redacting() || top_waiting() < static_cast<unsigned long long>(n)) return nullptr;
    return chain_detail::cursor.next;
}

// The emitter's reading for the text listing: it takes the field's bytes from
// the reader chain and hands them to render_text in runs, or passes over them
// where the line does not show them. Inline: the listing makes no call more
// per field than a renderer that read would.
namespace reading {

namespace detail {

// The longest run handed over at once; the top buffer may hold less.
constexpr int kRun = 512;

// The field's next len bytes: in runs to its line where it shows them, else
// passed over.
[[gnu::always_inline]] inline void take(bool show, body form, int len, const char *key) {
    if (!show) {
        pass(len);
        return;
    }
    const byte *p;
    while (len > 0) {
        int n = Getc_bulk(&p, len < kRun ? len : kRun);
        render_text::bytes_run(form, p, n, key);
        len -= n;
    }
}

} // namespace detail

inline void bytes(field f, body form, int len) {
    render_text::hex_open(form);
    if (render_text::takes_whole(form, len))
        if (const byte *p = take_waiting(static_cast<unsigned int>(len))) {
            render_text::bytes_whole(f, p, len);
            render_text::hex_close();
            return;
        }
    detail::take(render_text::bytes_open(f, form), form, len, f.key);
    render_text::piece_close(form);
    render_text::bytes_close();
}

// Past INT_MAX in pieces, each a field's worth for the dump forms.
inline void bytes_long(field f, body form, long long len) {
    if (len <= INT_MAX) [[likely]] {
        reading::bytes(f, form, static_cast<int>(len));
        return;
    }
    render_text::hex_open(form);
    bool show = render_text::bytes_open(f, form);
    for (bool first = true; len > 0; first = false) {
        int k = len > INT_MAX ? INT_MAX : static_cast<int>(len);
        if (!first) render_text::piece_open(form);
        detail::take(show, form, k, f.key);
        render_text::piece_close(form);
        len -= k;
    }
    render_text::bytes_close();
}

inline void mpi(field f, int bits) {
    detail::take(render_text::mpi_open(f, bits, false), body::hex, (bits + 7) / 8, f.key);
    render_text::bytes_close();
}

inline void secret_mpi(field f, int bits) {
    detail::take(render_text::mpi_open(f, bits, true), body::hex, (bits + 7) / 8, f.key);
    render_text::bytes_close();
}

inline void octet(field f) {
    reading::bytes(f, body::hex, 1);
}

inline void terminated_text(field f, int len) {
    reading::bytes(f, body::literal, len);
}

// Fields are bounded by their frames; pieces keep the runs' int count.
inline void sized(field f, body form, long long n) {
    bool show = render_text::sized_open(f, form, n);
    while (n > 0) {
        int k = n > INT_MAX ? INT_MAX : static_cast<int>(n);
        detail::take(show, body::hex, k, f.key);
        n -= k;
    }
    render_text::sized_close();
}

inline void key_fingerprint(int version, int n) {
    if (render_text::fingerprint_whole(version, n))
        if (const byte *p = take_waiting(static_cast<unsigned int>(n))) {
            render_text::fingerprint_lines(version, p, n);
            return;
        }
    render_text::number({"key_version", "Key version"}, version);
    reading::bytes({"fingerprint", "Fingerprint"}, body::hex, n);
}

} // namespace reading

// The emitter's reading for the JSON listing: the renderer opens the field's
// member and says how its bytes go (render_json::take); they are read here, in
// runs to the hex string or the text window, passed over, or passed to skip
// outside a line, and the renderer closes the member.
namespace json_reading {

namespace detail {

using render_json::take;

// The field's len bytes as t says; true where the renderer then closes it.
[[gnu::always_inline]] inline bool take_bytes(take t, long long len) {
    const byte *p;
    switch (t) {
    case take::hex:
        if (len <= reading::detail::kRun)
            if (const byte *w = take_waiting(static_cast<unsigned int>(len))) {
                json::hex_piece(w, static_cast<size_t>(len));
                return true;
            }
        while (len > 0) {
            int n = Getc_bulk(&p, len < reading::detail::kRun ? static_cast<int>(len)
                                                              : reading::detail::kRun);
            json::hex_piece(p, static_cast<size_t>(n));
            len -= n;
        }
        return true;
    case take::text:
        while (len > 0) {
            int n = Getc_bulk(&p, len < reading::detail::kRun ? static_cast<int>(len)
                                                              : reading::detail::kRun);
            render_json::text_run(p, static_cast<size_t>(n));
            len -= n;
        }
        return true;
    case take::pass:
        for (; len > 0; len -= INT_MAX)
            pass(len > INT_MAX ? INT_MAX : static_cast<int>(len));
        return true;
    case take::undecoded:
    case take::undecoded_secret:
        // skip takes the count as it is: in pieces only past an int.
        do {
            int k = len > INT_MAX ? INT_MAX : static_cast<int>(len);
            if (t == take::undecoded)
                skip(k);
            else
                skip_secret(k);
            len -= k;
        } while (len > 0);
        return false;
    }
    return false;
}

} // namespace detail

inline void bytes(field f, body form, int len) {
    render_json::take t = render_json::bytes_open(f, form, len);
    if (detail::take_bytes(t, len)) render_json::field_close(t, f);
}
inline void bytes_long(field f, body form, long long len) {
    render_json::take t = render_json::bytes_long_open(f, form, len);
    if (detail::take_bytes(t, len)) render_json::field_close(t, f);
}
inline void mpi(field f, int bits) {
    render_json::take t = render_json::mpi_open(f, bits, false);
    if (detail::take_bytes(t, (bits + 7) / 8)) render_json::mpi_close(t, f);
}
inline void secret_mpi(field f, int bits) {
    render_json::take t = render_json::mpi_open(f, bits, true);
    if (detail::take_bytes(t, (bits + 7) / 8)) render_json::mpi_close(t, f);
}
inline void octet(field f) {
    render_json::octet_value(f, Getc());
}
inline void terminated_text(field f, int len) {
    render_json::take t = render_json::terminated_open(f);
    if (t == render_json::take::undecoded) {
        skip(len);
        return;
    }
    const byte *p;
    int last = -1;
    while (len > 0) {
        int n = Getc_bulk(&p, len < reading::detail::kRun ? len : reading::detail::kRun);
        render_json::text_run(p, static_cast<size_t>(n));
        last = p[n - 1];
        len -= n;
    }
    render_json::terminated_close(f, last);
}
// Fields are bounded by their frames; an int holds every size.
inline void sized(field f, body form, long long n) {
    int len = n > INT_MAX ? INT_MAX : n < 0 ? 0 : static_cast<int>(n);
    render_json::take t = render_json::sized_open(f, form, n);
    if (detail::take_bytes(t, len)) render_json::field_close(t, f);
}
inline void key_fingerprint(int version, int n) {
    render_json::number({"key_version", "Key version"}, version);
    json_reading::bytes({"fingerprint", "Fingerprint"}, body::hex, n);
}

} // namespace json_reading

// Without a listing (select_no_listing): the reports that read pass over their
// bytes, the others go to the side consumers alone.
namespace unlisted {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define QUELPIX_REPORT(name, params, args) inline void name params {}
#define QUELPIX_READS(name, params, args)
#include "emit/render_calls.h"
#pragma GCC diagnostic pop

inline void bytes_long(field, body, long long len) {
    while (len > 0) {
        int k = len > INT_MAX ? INT_MAX : static_cast<int>(len);
        pass(k);
        len -= k;
    }
}
inline void bytes(field, body, int len) {
    pass(len);
}
inline void mpi(field, int bits) {
    pass((bits + 7) / 8);
}
inline void secret_mpi(field, int bits) {
    pass((bits + 7) / 8);
}
inline void octet(field) {
    Getc();
}
inline void terminated_text(field, int len) {
    pass(len);
}
inline void sized(field f, body form, long long n) {
    bytes_long(f, form, n);
}
inline void key_fingerprint(int, int n) {
    pass(n);
}

} // namespace unlisted

// Each report: the text listing behind one test on the default listing, the
// JSON renderer behind a second; with side consumers, a call out of line
// (emit.cpp), so that no call site keeps its arguments for a second call.
// The test reads the report's own route: render, or for a report no side
// consumer takes while none needs them all (the runs' tap, --redact, no
// listing), the renderer alone.
// Without a listing, a report that no consumer and no edge of the runs takes
// goes to the unlisted reading alone.
enum class route_to : unsigned char { text, json, unlisted, beside };
template <auto K> inline route_to route = route_to::text;
#define QUELPIX_DISPATCH(name, params, args, to_text, to_json)                                     \
    inline void name params {                                                                      \
        constexpr auto key = static_cast<void(*) params>(&name##_beside);                          \
        if (route<key> == route_to::text) [[likely]]                                               \
            to_text::name args;                                                                    \
        else if (route<key> == route_to::json)                                                     \
            to_json::name args;                                                                    \
        else if (route<key> == route_to::unlisted)                                                 \
            unlisted::name args;                                                                   \
        else                                                                                       \
            name##_beside args;                                                                    \
    }
#define QUELPIX_REPORT(name, params, args) QUELPIX_DISPATCH(name, params, args, render_text, render_json)
#define QUELPIX_READS(name, params, args) QUELPIX_DISPATCH(name, params, args, reading, json_reading)
#include "emit/render_calls.h"
#undef QUELPIX_DISPATCH

// The bytes of the next line's field are about to be read: the text
// renderer's alone, as only its indentation needs it.
inline void lead() {
    if ((static_cast<unsigned>(render) & 5u) == 0) render_text::lead();
}

} // namespace emit

// ---- what a display option decides, and bytes no field decodes ----

// The hex consumer (hexview.h) takes the runs below under --hex.

namespace emit {

// A field the listing shows only when an option asks: its form, decided here
// for every decoder.
enum class asked : unsigned char {
    integer,      // -i: hex, else elided
    secret,       // -i: hex, else withheld as secret key material
    literal,      // -l: the bytes as text, else elided
    marker,       // -m: the bytes as text, else elided
    private_body, // -p: hex, else elided
    padding,      // -p or -i: hex, else elided
};
inline body shown(asked a) {
    switch (a) {
    case asked::integer: return opt.i ? body::hex : body::elided;
    case asked::secret: return opt.i ? body::hex : body::secret;
    case asked::literal: return opt.l ? body::literal : body::elided;
    case asked::marker: return opt.m ? body::literal : body::elided;
    case asked::private_body: return opt.p ? body::hex : body::elided;
    case asked::padding: return opt.p || opt.i ? body::hex : body::elided;
    }
    return body::elided;
}

// n bytes of secret key material of declared size: shown as asked::secret
// says, a secret run to side consumers either way.
inline void secret_sized(field f, long long n) {
    if (has_sides()) [[unlikely]] sides.secret_next = true;
    sized(f, shown(asked::secret), n);
}

// len bytes no field decodes, read here: --hex shows them under a line saying
// so. maybe_secret: they may hold secret key material, and without -i none
// shows; to_end: every byte to the end of the input.
enum class undecoded_kind : unsigned char { plain, maybe_secret, maybe_secret_to_end };
// --hex (emit.cpp): the run read here, under a line that says it is not
// decoded; one that may be secret is counted, not shown (len -1: to the end).
void undecoded_rows(int len);
void undecoded_secret_rows(int len);
inline void undecoded_read(int len, undecoded_kind k) {
    bool to_end = k == undecoded_kind::maybe_secret_to_end;
    if (opt.hex) [[unlikely]] {
        if (k != undecoded_kind::plain && !opt.i)
            undecoded_secret_rows(to_end ? -1 : len);
        else if (to_end)
            pass_to_end(); // with -i, read as the current line's bytes
        else
            undecoded_rows(len);
    } else if (to_end) {
        pass_to_end();
    } else {
        pass(len);
    }
}
// With side consumers: the bytes are a run of their own (emit.cpp).
void undecoded_beside(int len, undecoded_kind k);
// --hex: the bytes after the listing of a binary input, read and shown as not decoded.
void undecoded_rest();
inline void undecoded(int len, undecoded_kind k = undecoded_kind::plain) {
    if (has_sides()) [[unlikely]] {
        undecoded_beside(len, k);
        return;
    }
    undecoded_read(len, k);
}

// A run no field decodes that its reader reads past the chain (the ciphertext
// no key opens): its bytes in order, then end() with the chain's position at
// the run's end.
void passed_run_beside(const byte *p, size_t n);
struct undecoded_run {
    undecoded_run() {
        if (has_sides()) [[unlikely]] runs_flush();
        if (opt.hex) [[unlikely]] hexview::undecoded_begin(false);
    }
    void bytes(const byte *p, size_t n) {
        if (has_sides()) [[unlikely]] passed_run_beside(p, n);
        if (opt.hex) [[unlikely]] hexview::undecoded_bytes(p, n);
    }
    void end(uint64_t pos) {
        if (opt.hex) [[unlikely]] hexview::undecoded_end(pos);
    }
};

} // namespace emit
