// render_json: the listing as JSON Lines (docs/json.md), one entry point per report of
// emit.h. Included through emit.h only; decoders call emit::, never these.
#pragma once

#include "emit_types.h"

#include <cstddef>
#include <cstdint>

namespace render_json {

// Selects the JSON form for the run: every later report is rendered here, and
// every diagnostic goes into the stream as well; the last one ends it.
void start();
// The listing is complete: the line that says so.
void finish();

#define QUELPIX_REPORT(name, params, args) void name params;
#include "render_calls.h"

} // namespace render_json
