// render_json: the listing as JSON Lines (docs/json.md), one entry point per report of
// emit.h. Included through emit.h only; decoders call emit::, never these.
#pragma once

#include "emit/emit_types.h"
#include "render/json/json_writer.h"

#include <cstddef>
#include <cstdint>

namespace render_json {

// Selects the JSON form for the run: every later report is rendered here, and
// every diagnostic goes into the stream as well; the last one ends it.
void start();
// The listing is complete: the line that says so.
void finish();
// Called before a packet's object closes, where set (--lint's findings).
inline void (*packet_close_hook)() = nullptr;

#define QUELPIX_REPORT(name, params, args) void name params;
#define QUELPIX_READS(name, params, args)
#include "emit/render_calls.h"

// The reports that read reach the JSON listing as the emitter reads their bytes
// (emit::json_reading): a call that opens the field's member and says how the
// emitter takes its bytes, the runs, and a call that closes the member.
enum class take : unsigned char {
    hex,              // in runs to json::hex_piece, the hex string opened
    text,             // in runs to text_run
    pass,             // passed over: the member shows no byte
    undecoded,        // outside a line: a run no field decodes (skip), not closed
    undecoded_secret, // the same for one that may hold secret key material
};
take bytes_open(emit::field f, emit::body form, int len);
take bytes_long_open(emit::field f, emit::body form, long long len);
take mpi_open(emit::field f, int bits, bool secret);
take sized_open(emit::field f, emit::body form, long long n);
// Text that its standard ends with a NUL: closed with its last byte (-1 for none).
take terminated_open(emit::field f);
void text_run(const byte *p, size_t n);
void field_close(take t, emit::field f);
void mpi_close(take t, emit::field f);
void terminated_close(emit::field f, int last);
void octet_value(emit::field f, int c);

} // namespace render_json
