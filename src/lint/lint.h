// lint: --lint, a side consumer of the reports (emit::consumer) that judges
// what the listing shows, without verifying anything: weak algorithms by the
// policy (lint/policy.h) at the reference time (--at), and the rules of
// lint/rules.h. Each finding is a line after the line of the field it concerns
// (text) or an entry of its packet's "findings" (JSON), then a summary.
#pragma once

#include "lint/policy.h"
#include "lint/finding.h"
#include "lint/rules.h"

#include <cstdint>

namespace lint {

// Another consumer's hook (finding_sink): it gets every finding when the lint
// makes it (after the line of its field, before the lint writes it). At most four.
void on_finding(finding_sink sink, void *context);

// From main, after the options: reads the policy, attaches the lint. Under
// --json the findings go into each packet's object. quiet: the findings go
// only to the sinks of on_finding, the listing shows none and no summary (for
// a consumer that judges by them without --lint's lines).
void start(bool quiet = false);
// After the listing: the summary (text or JSON), before JSON's end line.
void finish();
// The run's status where the listing ended normally: status itself, or
// exit_status::lint_errors for an otherwise complete run with an error finding.
int status(int status);

// The counts so far, by rule and severity.
int count(rule r, severity s);

} // namespace lint
