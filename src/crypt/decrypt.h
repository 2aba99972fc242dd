// decrypt: the session key and encrypted data packets under the decryption options.
#pragma once

#include "base.h"

#include <cstdint>

// Whether decrypt_packet takes the packet of this tag instead of its handler.
bool decrypt_takes(int tag, int64_t len, bool partial);
// Lists the packet as its handler does, then what the keys open: for
// encrypted data, the packets inside, through the same loop, one level up
// the chain. len and partial as parse_packet read them (len a count of 32
// bits, -1 to the end of the input); a packet with partial lengths is read to its end.
// list: the handler that lists a session key packet (nullptr: the default one).
// Under --modern an encrypted packet's header is listed by the newer decoder.
void decrypt_packet(int tag, int64_t len, bool partial, funcptr list);
// The status of a run that listed everything: an integrity check failed
// (3), else keys were given and none opened anything (4), else 0.
int decrypt_status();
