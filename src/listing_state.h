// listing_state: what a packet's decoder leaves for a later packet's.
// One record, so that a next listing (a second armored block) starts afresh.
#pragma once

#include <ctime>

struct listing_state {
    // Version and algorithm of the public part of the key read last; the secret
    // part of the same packet reads them.
    int key_version = 0;
    int key_alg = 0;
    // Creation times of the last signature and key: a later expiration time is
    // an offset from them. 64-bit: a 4-byte time plus a 4-byte offset reaches 2242.
    time_t sig_creation_time = 0;
    time_t key_creation_time = 0;
    // Signatures embedded in signature subpackets, counted while they nest.
    int embedded_depth = 0;
    // The kind of the last session key packet, read by the encrypted data
    // packets: 1 none since the last encrypted data, 2 symmetric-key, 3 public-key.
    int session_key_mode = 1;
    // A secret key packet runs to the end of the input: what its decoder leaves
    // there may hold its secret (--hex shows none of it without -i).
    bool secret_to_end = false;

    void reset() { *this = listing_state{}; }
};

inline listing_state listing;
