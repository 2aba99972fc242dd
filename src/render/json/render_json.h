// render_json: the listing as JSON Lines (docs/json.md), one entry point per report of
// emit.h. Included through emit.h only; decoders call emit::, never these.
#pragma once

#include "emit/emit_types.h"

#include <cstddef>
#include <cstdint>

namespace render_json {

// Selects the JSON form for the run: every later report is rendered here, and
// every diagnostic goes into the stream as well; the last one ends it.
void start();
// The listing is complete: the line that says so.
void finish();

#define QUELPIX_REPORT(name, params, args) void name params;
#define QUELPIX_READS(name, params, args)
#include "emit/render_calls.h"

// The reports that read reach the JSON listing through emit::json_reading: the
// octet with its value read, the rest reading their bytes here.
void bytes(emit::field f, emit::body form, int len);
void bytes_long(emit::field f, emit::body form, long long len);
void mpi(emit::field f, int bits);
void secret_mpi(emit::field f, int bits);
void octet_value(emit::field f, int c);
void terminated_text(emit::field f, int len);
void sized(emit::field f, emit::body form, long long n);
void key_fingerprint(int version, int n);

} // namespace render_json
