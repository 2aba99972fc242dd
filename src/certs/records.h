// certs/records: the --certs output, one record per certificate in text or
// JSON Lines, and the run that builds them beside a listing that is off.
#pragma once

#include "certs/model.h"
#include "lint/finding.h"

#include <string>
#include <vector>

namespace certs {

// --lint's findings of one certificate's packets, in the order made; past
// limits::findings only counted.
struct lint_entry {
    lint::rule id;
    lint::severity level;
    const char *field;
    std::string detail;
    uint64_t offset; // of the packet it is about, in the stream of its level
};
struct lint_findings {
    std::vector<lint_entry> kept;
    uint64_t not_kept = 0;
    void clear() {
        kept.clear();
        not_kept = 0;
    }
};

// One certificate: a block in the listing's style, or one JSON line; lint:
// its --lint findings, if --lint is given.
void write_text(const certificate &c, const lint_findings *lint = nullptr);
void write_json(const certificate &c, const lint_findings *lint = nullptr);

// --certs: before the input is read, the options the records need (the
// decoding of --modern, computed fingerprints, offsets), no listing, and the
// builder attached; after it, the last certificate and, for JSON, the end line.
void start();
void finish();

} // namespace certs
