// out: where --lint's findings go: a line after the field's line in the
// text listing, an entry of the packet's "findings" in JSON, and the summary.
#pragma once

#include "lint/finding.h"

#include <array>

namespace lint {

// lint.cpp: the packet's last judgements, once, before its findings are written
// (at its end, and under --json before its object closes).
void packet_done();

namespace out {

void start(bool quiet);
void write(const finding &f);
void summary(const std::array<std::array<int, 3>, RULES.size()> &counts);

} // namespace out
} // namespace lint
