// input: the reader chain as a whole: its source at the bottom (standard input
// as it is, or armor) and its levels, set up and taken down together.
#pragma once

// The bottom of the chain: the input as it is, or decoded from armor.
void set_binary();
void set_armor();
// Closes every level (the decompressors' library state included) and the
// armor reader, and empties the top buffer, so that a next input starts fresh.
void chain_reset();
