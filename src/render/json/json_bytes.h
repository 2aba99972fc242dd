// json_bytes: the bytes behind each member of the JSON listing (--json --hex).
//
// hexview collects what the chain hands out; after each report the renderer
// places the bytes read since the previous one beside the member the report
// wrote, as KEY_bytes (docs/json.md):
//
//   "user_id":"Alice","user_id_bytes":{"depth":0,"offset":272,"length":5,"hex":"416C696365","elided":0}
//
// A list element (a flag, an algorithm) holds its own as id_bytes; an undecoded
// run is undecoded_bytes; bytes read where no line is open (after the last
// packet, or of what a fatal condition cut) are a line of their own.
// The renderer calls these behind one test of opt.hex per report.
#pragma once

#include "base.h"
#include "cli/options.h"

namespace json_bytes {

// Sets hexview's sink for undecoded runs.
void start();
// The bytes read since the previous report, as KEY_bytes of the innermost
// object; nothing when none were read.
void place(const char *key);
// Whether bytes wait to be placed (a list element writes its own object then).
bool waiting();
// The span alone, as the value of a key the caller has written.
void value();
// A fatal condition has cut the line: what was read of the cut part.
void cut();

// After a report: its bytes follow the member it wrote, under --hex only.
inline void at(const char *key) {
    if (opt.hex) [[unlikely]]
        place(key);
}

} // namespace json_bytes
