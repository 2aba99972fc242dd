// finding: one finding of --lint, as the lint's outputs and the consumers
// beside it get it.
#pragma once

#include "lint/rules.h"

#include <cstdint>

namespace lint {

// One finding, as a consumer beside the lint gets it. detail: what in the
// packet shows it, for a person ("SHA1(hash 2) in a subkey binding ..."),
// valid during the call.
struct finding {
    rule id;
    const rule_row *row;
    severity level;    // the row's, or lower where the packet's own claims lower it
    int packet;        // the packet's number in the listing, from 0
    uint64_t offset;   // where its header starts in the stream of its level
    int level_depth;   // that level (0 the input, one more in each layer)
    const char *field; // the key of the field it concerns (as in the JSON listing)
    const char *detail;
    // The packet the finding is about, where it is said at a later one (a
    // component judged by all its bindings, at the next component's header):
    // else packet and offset again.
    int about_packet;
    uint64_t about_offset;
    // The detail without packet numbers, for a consumer that matches findings
    // of two inputs: detail again where it names none.
    const char *bare;
};

// A consumer's hook for every finding (lint::on_finding).
using finding_sink = void (*)(const finding &f, void *context);

} // namespace lint
