// diff collect: the certificates of one input (RFC 9580 10.1), from the reports of
// its listing and the bytes of its packets, into a keyring of facts.
#pragma once

#include "diff/model.h"

namespace diff {

// Lists the input on standard input with no renderer, every report going to a
// collector that fills ring; order: keep the packets' order too (--diff-order).
// A fatal condition in the input ends the run as the listing's would.
void collect(keyring &ring, bool order);

} // namespace diff
