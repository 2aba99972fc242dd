// certs/model: the facts of one transferable key (RFC 9580 10.1, 10.2) as its
// packets declare them, gathered by the builder (builder.h). Nothing here is
// verified: a signature's facts are what its subpackets say.
#pragma once

#include "emit/emit_types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace certs {

// What one record keeps at most; past a bound the rest is counted, not kept,
// so a flooded key stays one record of bounded size.
struct limits {
    static constexpr int signatures = 2048;      // kept per certificate, self-signatures apart
    static constexpr int self_signatures = 512;  // kept per certificate
    static constexpr int components = 1024;      // user IDs and attributes, and subkeys, each
    static constexpr int text_bytes = 1024;      // of a user ID, a reason's comment
    static constexpr int findings = 64;          // per certificate
    static constexpr int preferences = 8;        // algorithms of one preference list
    static constexpr int index_keys = 1 << 18;   // keys of earlier certificates looked up by issuer
};

// A key's fingerprint (v4: 20 octets, v5/v6: 32, v3: 16) or a key ID alone.
struct key_name {
    std::array<byte, 32> fpr{};
    int fpr_len = 0;            // 0: no fingerprint known
    std::array<byte, 8> id{};
    bool has_id = false;
    int fpr_version = 0;        // the key version an issuer fingerprint gives (0: none)
    bool operator==(const key_name &o) const = default;
};

// Where a signature's issuer is, by its issuer fingerprint or, without one, its key ID.
enum class issuer_place : unsigned char {
    none,             // the signature names no issuer
    primary,          // the primary key of this certificate
    subkey,           // subkey number `index` (from 1) of this certificate
    earlier,          // a key of certificate `index` (from 1) earlier in this input
    not_seen,         // no key before it in this input, nor in this certificate
};

// A list of table values (preferred symmetric, hash, compression, AEAD
// algorithms; the key flags set): each identifier and its table row (nullptr:
// none), in the order given.
struct alg_list {
    std::array<int, limits::preferences> ids{};
    std::array<const emit::named *, limits::preferences> names{};
    int n = 0;
    bool present = false;
    void add(int id, const emit::named *name) {
        present = true;
        if (n == limits::preferences) return;
        ids[static_cast<size_t>(n)] = id;
        names[static_cast<size_t>(n++)] = name;
    }
};

// One signature, as declared. Times are seconds since 1970 UTC; -1 where absent.
struct signature {
    int version = 0;
    int type = -1;
    int pub_alg = -1;
    int hash_alg = -1;
    const emit::named *type_name = nullptr, *pub_alg_name = nullptr, *hash_alg_name = nullptr;
    long long created = -1;       // signature creation time (sub 2)
    long long expires_after = -1; // signature expiration (sub 3): seconds after creation, 0 never
    long long key_expires_after = -1; // key expiration (sub 9): seconds after the key's creation
    unsigned long long key_flags = 0; // as the key flags subpacket's values add up (sub 27)
    bool has_key_flags = false;
    alg_list flag_names;          // the key flags set, by name
    bool primary_uid = false;     // sub 25 set to yes
    bool exportable = true;       // sub 4
    bool revocable = true;        // sub 7
    int reason = -1;              // revocation reason code (sub 29)
    const emit::named *reason_name = nullptr;
    std::string reason_text;      // its comment, at most limits::text_bytes
    unsigned long long features = 0;
    bool has_features = false;
    alg_list pref_sym, pref_hash, pref_comp, pref_aead;
    bool back_signature = false;  // an embedded primary key binding (0x19) is present (sub 32)
    int trust_level = -1;         // trust signature (sub 5)
    int revocation_keys = 0;      // revocation key subpackets (sub 12)
    key_name issuer;              // from sub 33 and sub 16 (and a v3 signature's key ID)
    issuer_place where = issuer_place::none;
    int where_index = 0;          // subkey number, or earlier certificate number
    key_name where_cert;          // for earlier: that certificate's primary key
    bool unindexed = false;       // not_seen, but the index of earlier keys was full
    bool hashed_creation = false; // the creation time stood in the hashed area
    uint64_t offset = 0;          // of its packet header, in the outermost input
};

// A key packet: the primary key or a subkey.
struct key {
    int tag = 0;                  // 5, 6, 7 or 14
    int version = 0;
    int pub_alg = -1;
    const emit::named *pub_alg_name = nullptr;
    int bits = 0;                 // of the first integer of an RSA, DSA or ElGamal key
    const emit::named *curve = nullptr; // an EC key's curve row
    std::string curve_oid;        // its dotted OID (also when the table has no row)
    long long created = -1;
    int valid_days = -1;          // v2/v3 keys: validity in days, 0 none
    key_name name;
    bool secret = false;          // a secret key packet (tag 5 or 7)
    uint64_t offset = 0;
};

// A grammar finding: what the sequence did that the grammar does not allow.
enum class finding_kind : unsigned char {
    no_primary_key,            // a packet before any primary key
    user_id_before_key,        // a user ID or attribute before any key
    signature_without_target,  // a signature with nothing to bind (before any component)
    subkey_without_binding,    // a subkey followed by no binding signature
    signing_subkey_no_back,    // a signing-capable subkey's binding without an embedded 0x19
    key_revocation_misplaced,  // a key revocation (0x20) after a user ID or subkey
    binding_misplaced,         // a subkey binding or revocation (0x18, 0x28) not after a subkey
    certification_misplaced,   // a certification (0x10-0x13, 0x30) not after a user ID
    direct_key_misplaced,      // a direct-key signature (0x1f) after a component
    unexpected_type,           // a signature type no key component takes
    unexpected_packet,         // a packet that never belongs in a key
    no_user_id,                // the certificate has no user ID
    no_direct_key_sig,         // a v6 certificate without a direct-key signature
    subkey_version,            // a subkey whose version differs from the primary's
    v3_subkey,                 // a v3 key with a subkey
    cut_short,                 // the input ends inside the certificate
    count,
};

struct finding {
    finding_kind kind;
    int tag = 0;                  // the packet concerned
    int sig_type = -1;
    uint64_t offset = 0;
};

// A user ID (tag 13) or a user attribute (tag 17), with the signatures after it.
struct user_id {
    bool attribute = false;
    std::string text;             // a user ID's octets, at most limits::text_bytes
    long long length = 0;         // the packet's body length (-1: to the end of the input;
                                  // in partial chunks, the first chunk's)
    bool text_cut = false;        // longer than limits::text_bytes
    int images = 0;               // an attribute's image subpackets
    std::vector<signature> sigs;
    uint64_t sigs_not_kept = 0;
    uint64_t offset = 0;
    // Empty again, its room kept for the next one.
    void clear() {
        attribute = false;
        text.clear();
        length = 0;
        text_cut = false;
        images = 0;
        sigs.clear();
        sigs_not_kept = 0;
        offset = 0;
    }
};

struct subkey {
    key k;
    std::vector<signature> sigs;
    uint64_t sigs_not_kept = 0;
    void clear() {
        k = key{};
        sigs.clear();
        sigs_not_kept = 0;
    }
};

// One transferable key, or, where packets stand before any primary key, a
// record without one (has_primary false) that holds them as findings.
struct certificate {
    uint64_t number = 0;          // from 1, in input order
    bool has_primary = false;
    key primary;
    std::vector<signature> sigs;  // on the primary key: direct-key signatures and revocations
    uint64_t sigs_not_kept = 0;
    std::vector<user_id> uids;    // user IDs and attributes, in input order
    uint64_t uids_not_kept = 0;
    std::vector<subkey> subkeys;
    uint64_t subkeys_not_kept = 0;
    std::vector<finding> findings;
    uint64_t findings_not_kept = 0;
    int self_kept = 0, others_kept = 0;
    uint64_t packets = 0;         // every packet of the record, markers and trust included
    bool cut = false;             // the input ended inside it
};

// The facts the newest self-signature declares (RFC 9580 5.2.3.10): derived,
// not stored, by facts.cpp.
struct validity {
    const signature *sig = nullptr; // the self-signature that counts (nullptr: none)
    long long expires = -1;       // absolute expiration, -1 never (or unknown): the key's,
                                  // for a user ID its self-signature's
    unsigned long long key_flags = 0;
    bool has_key_flags = false;
    const signature *revocation = nullptr; // the newest revocation by the key itself
    const signature *flags_from = nullptr; // the signature the key flags come from
};

// Of the primary key: the direct-key signature and the primary user ID's
// self-signature (else the newest user ID self-signature), newest first.
validity primary_validity(const certificate &c);
// Of subkey i: its newest binding by the primary key, and its revocation.
validity subkey_validity(const certificate &c, const subkey &s);
// Of a user ID: its newest self-certification and its newest self-revocation.
validity user_id_validity(const certificate &c, const user_id &u);

} // namespace certs
