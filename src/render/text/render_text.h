// render_text: the text listing's entry points, one per report of emit.h.
// Included through emit.h only; decoders call emit::, never these.
#pragma once

#include "emit/emit_types.h"
#include "cli/options.h"
#include "out/writer.h"
#include "render/hex/hexview.h"
#include "render/text/terminal_text.h"

namespace render_text {

// Writes the tabs of a line due before a read, ahead of its text.
void lead();

// The reports that read (QUELPIX_READS in render_calls.h) reach the text listing
// as the emitter reads their bytes (emit.cpp): a call that opens the field's
// line and says whether the line shows its bytes (the emitter then hands them
// over in runs, else passes over them), the runs, and a call that ends it.

// --hex: the field's line opens before its bytes are read; an elided field keeps
// only its first rows, secret material none.
inline void hex_open(emit::body form) {
    if (opt.hex) [[unlikely]] {
        hexview::line_open();
        if (form == emit::body::elided) hexview::elide();
        if (form == emit::body::secret) hexview::conceal();
    }
}
inline void hex_close() {
    if (opt.hex) [[unlikely]] hexview::line_end();
}
// A hex field of at most kShortHex octets the line formats whole, from the top buffer.
constexpr unsigned int kShortHex = 64;
inline bool takes_whole(emit::body form, int len) {
    return form == emit::body::hex && static_cast<unsigned int>(len) <= kShortHex && !opt.g;
}
// A hex field written whole, its line ended.
void bytes_whole(emit::field f, const byte *p, int len);
// "Label - ": "..." for a field that is not shown (false), "0x" before a key ID.
bool bytes_open(emit::field f, emit::body form);
// A piece of a field longer than INT_MAX: "0x" again before a key ID's.
void piece_open(emit::body form);
inline void bytes_run(emit::body form, const byte *p, int n, const char *key) {
    switch (form) {
    case emit::body::hex: dump_run(p, n); break;
    case emit::body::literal: terminal.text(p, n, key); break;
    case emit::body::key_id: kdump_run(p, n); break;
    case emit::body::elided:
    case emit::body::secret: break;
    }
}
// After a piece of text: what a terminal held back.
inline void piece_close(emit::body form) {
    if (form == emit::body::literal) terminal.text_end();
}
// The line's end (under --hex, its rows).
inline void bytes_close() {
    put_chr('\n');
    hex_close();
}
// "Label(N bits) - ", "..." without -i (false). secret: without -i under --hex
// its rows show none of its bytes.
bool mpi_open(emit::field f, int bits, bool secret);
// --modern: "Label(N bytes) - ", "..." for a field not shown (false).
bool sized_open(emit::field f, emit::body form, long long n);
void sized_close();
// key_fingerprint: both lines at once from n octets, where the line can (false:
// number() and the fingerprint as bytes).
bool fingerprint_whole(int version, int n);
void fingerprint_lines(int version, const byte *p, int n);

#define QUELPIX_REPORT(name, params, args) void name params;
#define QUELPIX_READS(name, params, args)
#include "emit/render_calls.h"

} // namespace render_text
