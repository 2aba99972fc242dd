// diff run: --diff OLD NEW, the two inputs read in turn through the same decoding
// and compared.
#pragma once

namespace diff {

// Statuses as diff(1) gives them.
constexpr int same = 0;
constexpr int different = 1;
constexpr int trouble = 2;

// Reads opt.diff_old, then opt.diff_new, and writes their differences; returns
// the status. A fatal condition in either input ends the run with trouble.
int run();

} // namespace diff
