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
    // --modern: the creation times of the last primary key and of the last subkey
    // after it, -1 for none (none read, or its time cut short): a signature's key
    // expiration time counts from the key it is about. subkey_packet: the key packet
    // being read is a subkey's.
    long long primary_key_created = -1;
    long long subkey_created = -1;
    bool subkey_packet = false;
    // Signatures embedded in signature subpackets, counted while they nest.
    int embedded_depth = 0;
    // The kind of the last session key packet, read by the encrypted data
    // packets: 1 none since the last encrypted data, 2 symmetric-key, 3 public-key.
    int session_key_mode = 1;
    // Met something that --modern decodes and this listing does not: said once
    // at the end of the run (cli/main.cpp), so kept across blocks.
    bool modern_decodes = false;
    // A body's bytes past the INT_MAX its handler is given; a handler whose last
    // field takes them (a literal's content) sets it to 0, the rest are passed over.
    long long body_over = 0;
    // A secret key packet runs to the end of the input: what its decoder leaves
    // there may hold its secret (--hex shows none of it without -i).
    bool secret_to_end = false;

    void reset() {
        bool met = modern_decodes;
        *this = listing_state{};
        modern_decodes = met;
    }
};

inline listing_state listing;

// A packet version that only --modern decodes (LibrePGP's 5, RFC 9580's 6).
inline void met_version(int v) {
    if (v == 5 || v == 6) listing.modern_decodes = true;
}
