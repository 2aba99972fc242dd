// ahead: the outermost zlib stream, decoded ahead in large pieces (contract in ahead.cpp).
#pragma once

#include "inflate.h"

// Takes over the zlib stream of lvl, whose first n input bytes wait in lvl.in
// and whose further input comes from lvl.src; returns the reader that serves
// the decompressed bytes.
reader ahead_start(inflater &lvl, unsigned int n);
// The reader of ahead_start, for a caller that needs to know it.
reader ahead_reader();
// Drops what the reader holds (its copy of zlib's state included).
void ahead_reset();
