// certs/records: the --certs output, one record per certificate in text or
// JSON Lines, and the run that builds them beside a listing that is off.
#pragma once

#include "certs/model.h"

namespace certs {

// One certificate: a block in the listing's style, or one JSON line.
void write_text(const certificate &c);
void write_json(const certificate &c);

// --certs: before the input is read, the options the records need (the
// decoding of --modern, computed fingerprints, offsets), no listing, and the
// builder attached; after it, the last certificate and, for JSON, the end line.
void start();
void finish();

} // namespace certs
