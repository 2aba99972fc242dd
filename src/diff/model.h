// diff model: the facts of the certificates of one input (RFC 9580 10.1), as the
// comparison needs them; no bytes beyond a user ID's text are kept.
#pragma once

#include "emit/emit_types.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace diff {

using digest = std::array<unsigned char, 32>;

// A table value as the decoder reported it: its number and row (nullptr: none).
struct named_value {
    int id = -1;
    const emit::named *name = nullptr;
    bool operator==(const named_value &o) const { return id == o.id; }
};

// A signature: what identifies it and the facts a self-signature carries.
struct signature {
    int version = 0;
    named_value type, pub_alg, hash_alg;
    long long created = -1;
    std::string issuer;     // a fingerprint where one is given, else the key ID; may be empty
    std::string issuer_id;  // the key ID (8 octets) where one is given
    digest id{};            // the body without its unhashed area
    long long key_expiry = -1; // seconds after the key's creation; 0 never; -1 absent
    bool has_flags = false, has_features = false, has_primary = false;
    unsigned long long flags = 0, features = 0;
    std::vector<named_value> sym, hash, comp, aead;
    bool primary = false;
    named_value reason;
};

// A --lint finding of a certificate, a part or one of their signatures, known
// by its rule, the signature's signed part where it concerns one, and its
// detail without packet numbers: the same finding in a reordered input.
struct lint_note {
    int rule = 0;       // lint::rule
    int severity = 0;   // lint::severity
    const char *field = "";
    std::string detail;
};
using lint_notes = std::map<std::string, lint_note>;

enum class part_kind : unsigned char { user_id, attribute, subkey };

// A user ID, a user attribute or a subkey, with the signatures that follow it.
struct part {
    part_kind kind = part_kind::user_id;
    std::string id;   // the user ID's bytes, the attribute's digest, the subkey's fingerprint
    std::string text; // what a line shows of it: a user ID's first bytes
    long long length = 0; // a user ID's or attribute's length
    named_value pub_alg;  // a subkey's
    long long created = -1;
    std::vector<signature> sigs;
    lint_notes findings;
};

// What one certificate keeps at most, over all its copies in an input: past it,
// parts and signatures are counted, not compared.
constexpr size_t kMaxParts = 4096;
constexpr size_t kMaxSignatures = 16384;

struct certificate {
    std::string fpr, key_id;
    int version = 0;
    named_value pub_alg;
    long long created = -1;
    std::vector<signature> sigs; // directly on the key: direct-key signatures, revocations
    std::vector<part> parts;
    lint_notes findings; // on the key or its own signatures
    size_t findings_kept = 0; // over the key and its parts, bounded as its signatures
    // Which part an identity stands at, and the signatures already kept (duplicates merge).
    std::unordered_map<std::string, size_t> part_at;
    std::unordered_set<std::string> sig_seen;
    uint64_t not_kept = 0; // parts and signatures past the bounds
};

// A packet outside every certificate (before the first key, or of a kind no
// certificate holds).
struct loose_packet {
    int tag = 0;
    const emit::named *name = nullptr;
    long long length = 0;
    digest id{};
};

// What a packet's bytes give beside the builder's record, by its offset.
struct packet_facts {
    digest id{}; // a signature's signed part, a user ID's or attribute's body
    long long length = 0;
};

// Packets a keyring's record keeps at most: distinct ones outside every
// certificate, and, for --diff-order, the first in their order (past it, a digest of
// the rest).
constexpr size_t kMaxLoose = size_t{1} << 16;
constexpr size_t kMaxOrder = size_t{1} << 20;

struct loose_count {
    loose_packet p;
    long long n = 0;
};

struct keyring {
    // The rows of the table values the reports named, by kind and number.
    std::array<std::array<const emit::named *, 256>, emit::VALUE_FIELDS.size()> names{};
    // The rows of the flag bits, by kind and value.
    std::map<std::pair<int, unsigned long long>, const emit::named *> flag_names;
    std::deque<certificate> certs; // grows without moving what it holds
    std::unordered_map<std::string, size_t> cert_at; // by fingerprint
    std::map<std::pair<int, digest>, loose_count> loose;
    uint64_t loose_not_kept = 0;
    // The packets in the order they stand, for --diff-order: the first kMaxOrder, and
    // the count and digest of all of them past those.
    std::vector<loose_packet> order;
    uint64_t order_rest = 0;
    digest order_rest_id{};
};

} // namespace diff
