// diff compare: what NEW adds to, removes from and changes in OLD, certificate by
// certificate (RFC 9580 10.1; the newest self-signature counts, 5.2.3.10).
#pragma once

#include "diff/model.h"
#include "diff/report.h"

namespace diff {

// Every difference of old and new to out, certificates in the order of their
// fingerprints; order: the packets' order too.
void compare(const keyring &old_ring, const keyring &new_ring, bool order, report &out);

} // namespace diff
