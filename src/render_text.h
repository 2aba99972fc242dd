// render_text: the text listing's entry points, one per report of emit.h.
// Included through emit.h only; decoders call emit::, never these.
#pragma once

#include "emit_types.h"

namespace render_text {

// Writes the tabs of a line due before a read, ahead of its text.
void lead();

#define QUELPIX_REPORT(name, params, args) void name params;
#include "render_calls.h"

} // namespace render_text
