// diff transfer: a keyring's facts from one process of this program to another
// (the second input is read in a child, beside the first), through a stream.
#pragma once

#include "diff/model.h"

#include <cstdio>

namespace diff {

// The table rows the facts point to are this program's own, at the same
// addresses in a forked child: they go as they are. False where the stream
// fails or ends early.
bool send(const keyring &ring, FILE *to);
bool receive(keyring &ring, FILE *from);

} // namespace diff
