// input: the reader chain as a whole: its source at the bottom (standard input
// as it is, or armor) and its levels, set up and taken down together.
#pragma once

#include "read/reader.h"

#include <cstdint>

// The bottom of the chain: the input as it is, or decoded from armor.
void set_binary();
void set_armor();
// Closes every level (the decompressors' library state included) and the
// armor reader, and empties the top buffer, so that a next input starts fresh.
void chain_reset();
// The same, but the input goes on from r, which stands at position pos of level 0
// (--resync, after damage).
void chain_resume(reader r, uint64_t pos);
