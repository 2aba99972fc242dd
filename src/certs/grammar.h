// certs/grammar: the sequences of a transferable key (RFC 9580 10.1, 10.2):
// where each signature type may stand, which packets belong in a key, and the
// checks of a certificate once it is whole.
#pragma once

#include "certs/model.h"

namespace certs {

namespace grammar {

// What a signature follows: nothing yet, the primary key, a user ID or
// attribute, a subkey.
enum class spot : unsigned char { none, primary, user_id, subkey };

// Whether a signature of type may stand at where; if not, the finding.
bool fits(spot where, int type, finding_kind &why);

} // namespace grammar

// Packets a key may hold beside its own (marker, trust, padding), and the
// containers whose contents are grouped as if they stood outside.
bool packet_allowed(int tag);

// Adds a finding within the record's bound (the rest are counted).
void add_finding(certificate &c, finding_kind k, int tag, int sig_type, uint64_t offset);

// The checks of a whole certificate: subkeys without a binding, signing
// subkeys without a back-signature, no user ID, a v6 key without a direct-key
// signature, subkey versions.
void close_findings(certificate &c);

// The finding's name (JSON) and sentence (text).
const char *finding_name(finding_kind k);
const char *finding_text(finding_kind k);

} // namespace certs
