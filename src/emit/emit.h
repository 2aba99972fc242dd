// emit: what the decoders report, between decoding and rendering.
//
// A decoder says what it found; it never formats. Every report goes through one
// of the calls below, which tests the render mode and calls the renderer
// directly: no virtual call, no function pointer per field on the default
// listing. The text renderer (render_text.cpp) writes the listing, tabs,
// labels, dashes and parentheses included; the JSON renderer
// (render_json.cpp, --json) writes one JSON object per packet. Side consumers
// (struct consumer below, emit::attach) get every report after the renderer.
//
// The calls are written once, in render_calls.h: one line per report gives
// its name, parameters and arguments, and generates the renderers'
// declarations, the calls here and the hooks of struct consumer. For the text
// listing the emitter reads the bytes of the reports that read (QUELPIX_READS,
// namespace reading below) and hands them to the renderer in runs.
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


// The renderers' entry points, one per report; only the calls below use them.
#include "render/json/render_json.h"
#include "render/text/render_text.h"

namespace emit {

// A consumer beside the renderer (a lint beside the text listing, a test that
// counts): it gets every report after the renderer has written it, and
// overrides the ones it needs. Reports that read the input (bytes, mpi, sized,
// octet, ...) have read it by then; a side consumer must not read.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
struct consumer {
#define QUELPIX_REPORT(name, params, args) \
    virtual void name params {}
#include "emit/render_calls.h"
    virtual ~consumer() = default;
};
#pragma GCC diagnostic pop

// The side consumers, in the order they were attached.
struct side_consumers {
    static constexpr int MAX = 4;
    consumer *at[MAX] = {};
    int n = 0;
};
// Process-wide as render is: the reports are free functions.
inline side_consumers sides;

// Attaching one more than MAX is a fault of the program, not of its input.
inline void attach(consumer &c) {
    if (sides.n == side_consumers::MAX) __builtin_trap();
    sides.at[sides.n++] = &c;
    render = static_cast<render_mode>(static_cast<unsigned>(render) | 2u);
}
inline void detach(consumer &c) {
    int k = 0;
    for (int i = 0; i < sides.n; ++i)
        if (sides.at[i] != &c) sides.at[k++] = sides.at[i];
    sides.n = k;
    if (k == 0) render = static_cast<render_mode>(static_cast<unsigned>(render) & ~2u);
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

// The emitter's reading for the JSON listing: the octet is read here and its
// value handed over; the other fields the JSON renderer still takes from the
// chain itself, piece by piece (json_frames.cpp).
namespace json_reading {

inline void bytes(field f, body form, int len) {
    render_json::bytes(f, form, len);
}
inline void bytes_long(field f, body form, long long len) {
    render_json::bytes_long(f, form, len);
}
inline void mpi(field f, int bits) {
    render_json::mpi(f, bits);
}
inline void secret_mpi(field f, int bits) {
    render_json::secret_mpi(f, bits);
}
inline void octet(field f) {
    render_json::octet_value(f, Getc());
}
inline void terminated_text(field f, int len) {
    render_json::terminated_text(f, len);
}
inline void sized(field f, body form, long long n) {
    render_json::sized(f, form, n);
}
inline void key_fingerprint(int version, int n) {
    render_json::key_fingerprint(version, n);
}

} // namespace json_reading

// Each report: the text listing behind one test on the default listing, the
// JSON renderer behind a second; with side consumers, a call out of line
// (emit.cpp), so that no call site keeps its arguments for a second call.
#define QUELPIX_REPORT(name, params, args) void name##_beside params;
#include "emit/render_calls.h"
#define QUELPIX_DISPATCH(name, params, args, to_text, to_json)                                     \
    inline void name params {                                                                      \
        if (render == render_mode::text) [[likely]]                                                \
            to_text::name args;                                                                    \
        else if (render == render_mode::json)                                                      \
            to_json::name args;                                                                    \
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
    if (text_mode()) render_text::lead();
}

} // namespace emit

// ---- what a display option decides, and bytes no field decodes ----

// The hex consumer (hexview.h) takes the runs below under --hex.
#include "render/hex/hexview.h"

namespace emit {

// A field the listing shows only when an option asks: its form, decided here
// for every decoder.
enum class asked : unsigned char {
    integer,      // -i: hex, else elided
    secret,       // -i: hex, else withheld as secret key material
    literal,      // -l: the bytes as text, else elided
    marker,       // -m: the bytes as text, else elided
    private_body, // -p: hex, else elided
};
inline body shown(asked a) {
    switch (a) {
    case asked::integer: return opt.i ? body::hex : body::elided;
    case asked::secret: return opt.i ? body::hex : body::secret;
    case asked::literal: return opt.l ? body::literal : body::elided;
    case asked::marker: return opt.m ? body::literal : body::elided;
    case asked::private_body: return opt.p ? body::hex : body::elided;
    }
    return body::elided;
}

// len bytes no field decodes, read here: --hex shows them under a line saying
// so. maybe_secret: they may hold secret key material, and without -i none
// shows; to_end: every byte to the end of the input.
enum class undecoded_kind : unsigned char { plain, maybe_secret, maybe_secret_to_end };
inline void undecoded(int len, undecoded_kind k = undecoded_kind::plain) {
    bool to_end = k == undecoded_kind::maybe_secret_to_end;
    if (opt.hex) [[unlikely]] {
        if (k != undecoded_kind::plain && !opt.i)
            hexview::undecoded_secret(to_end ? -1 : len);
        else if (to_end)
            pass_to_end(); // with -i, read as the current line's bytes
        else
            hexview::undecoded(len);
    } else if (to_end) {
        pass_to_end();
    } else {
        pass(len);
    }
}

// A run no field decodes that its reader reads past the chain (the ciphertext
// no key opens): its bytes in order, then end() with the chain's position at
// the run's end.
struct undecoded_run {
    undecoded_run() {
        if (opt.hex) [[unlikely]] hexview::undecoded_begin();
    }
    void bytes(const byte *p, size_t n) {
        if (opt.hex) [[unlikely]] hexview::undecoded_bytes(p, n);
    }
    void end(uint64_t pos) {
        if (opt.hex) [[unlikely]] hexview::undecoded_end(pos);
    }
};

} // namespace emit
