// rules: what --lint can say, one row per rule: its name, its severity
// where nothing lowers it, the document it comes from and one sentence for a
// reader who is no expert. Row i is rule i.
#pragma once

#include <array>

namespace lint {

// The values index SEVERITY_WORDS and match the three counters that out::summary takes for each
// rule, so a new severity needs a change in both places.
enum class severity : unsigned char { error, warning, note };
constexpr std::array<const char *, 3> SEVERITY_WORDS = {"error", "warning", "note"};

// The value is the row number in RULES. A new rule goes into both lists at the same position: the
// assertion below compares sizes only, so two swapped rows would still compile and give findings
// the wrong text.
enum class rule : unsigned char {
    // This and the next rule mirror the two hash cutoffs of the policy. At a reference time in
    // 2015 SHA-1 is past its default collision cutoff (2013) but not its second pre-image cutoff
    // (2023).
    hash_collision,
    hash_second_preimage,
    // Rests on the RFC alone, as its source shows, and not on a policy cutoff.
    hash_v6_forbidden,
    asymmetric_rejected,
    // A warning beside the error above: the default policy gives a 2048-bit RSA key no cutoff, yet
    // it is still under the 3072 bits asked for here.
    rsa_size,
    deprecated_algorithm,
    legacy_curve_v6,
    cipher_legacy,
    // Kept apart from cipher_legacy because it is milder: the default policy accepts Blowfish
    // without a date, while IDEA, TripleDES and CAST5 all have a cutoff.
    cipher_blowfish,
    cipher_rejected,
    cipher_preferred,
    aead_rejected,
    no_integrity,
    // The one rule at the level of a note: version 1 is still allowed, only weaker than version 2.
    seipd_v1,
    packet_rejected,
    // By default the cutoff is 2021-02-01, set for version 3 of the signature tag; packet_rejected
    // is the general rule for tags and versions.
    v3_signature,
    v3_key,
    secret_unprotected,
    s2k_usage_malleable,
    s2k_legacy_usage,
    s2k_simple,
    s2k_salted,
    s2k_count_low,
    salt_size,
    critical_unknown,
    sig_future,
    sig_expired,
    key_expired,
    // Has to stay the last enumerator, because the assertion on the table's size counts from it.
    // Put new rules before it.
    binding_rejected,
};

struct rule_row {
    // Spelled exactly like the enumerator of the same position, which makes a misplaced row easy
    // to spot.
    const char *name;
    severity level;
    // Sections of the documents, parted by semicolons; "policy" stands where a cutoff of the
    // policy has a say.
    const char *source;
    // Written without a closing full stop; keep new sentences in the same form.
    const char *sentence;
};

// The size is written out, so raise it with each new rule. Too many rows do not compile, but too
// few do: the missing ones at the end would hold null pointers, and the assertion would not
// notice. The outer braces are the std::array, the inner ones its elements.
constexpr std::array<rule_row, 29> RULES = {{
    {"hash_collision", severity::error, "RFC 9580 9.5; policy",
     "a signature over data someone else can shape needs a collision-resistant hash, and this "
     "one is broken: a forger can make a second text with the same digest"},
    {"hash_second_preimage", severity::error, "RFC 9580 9.5; policy",
     "even a binding over fixed key packets needs a hash whose second pre-images cannot be "
     "found, and the policy no longer trusts this one for that"},
    {"hash_v6_forbidden", severity::error, "RFC 9580 5.2.3",
     "version 6 signatures must not use MD5, SHA-1 or RIPEMD-160 at all"},
    {"asymmetric_rejected", severity::error, "NIST SP 800-131A; RFC 9580 12.4; policy",
     "the policy rejects keys of this algorithm and size: they can be broken, or soon will be"},
    {"rsa_size", severity::warning, "RFC 9580 12.4",
     "RSA keys under 3072 bits should no longer be used; new keys must have at least 3072"},
    {"deprecated_algorithm", severity::warning, "RFC 9580 9.1, 12.5, 12.6",
     "DSA and ElGamal keys must no longer be generated: move to Ed25519, X25519 or RSA-3072"},
    {"legacy_curve_v6", severity::error, "RFC 9580 9.2, 5.5.5.6.1.1",
     "EdDSALegacy and Curve25519Legacy belong to version 4 keys; a version 6 key or signature "
     "must not use them"},
    {"cipher_legacy", severity::error, "RFC 9580 9.3",
     "IDEA, TripleDES and CAST5 must not be used to encrypt: their 64-bit blocks and age make "
     "them weak"},
    {"cipher_blowfish", severity::warning, "RFC 9580 9.3",
     "Blowfish has 64-bit blocks, which leak after some gigabytes (Sweet32); prefer AES"},
    {"cipher_rejected", severity::error, "policy", "the policy rejects this cipher"},
    {"cipher_preferred", severity::warning, "RFC 9580 9.3",
     "the key asks senders to use a weak cipher; others may encrypt to it with that cipher"},
    {"aead_rejected", severity::error, "policy", "the policy rejects this AEAD mode"},
    {"no_integrity", severity::error, "RFC 9580 5.7, 13.7; policy",
     "data encrypted without integrity protection can be changed unnoticed (EFAIL)"},
    {"seipd_v1", severity::note, "RFC 9580 5.13",
     "version 2 (AEAD) encrypted data is stronger where every recipient supports it"},
    {"packet_rejected", severity::error, "policy",
     "the policy rejects this kind of packet, or this version of it"},
    {"v3_signature", severity::error, "RFC 9580 5.2; policy",
     "version 3 signatures must no longer be made, and the policy rejects them"},
    {"v3_key", severity::warning, "RFC 9580 5.5.2",
     "version 3 keys must not be generated: their fingerprints use MD5 and their key IDs can "
     "be forged"},
    {"secret_unprotected", severity::warning, "RFC 9580 3.7.2.1",
     "the secret key is not protected by a passphrase: anyone with the file can use it"},
    {"s2k_usage_malleable", severity::error, "RFC 9580 3.7.2.1, Table 2",
     "the secret key is protected with a two-octet checksum (usage 255) that an attacker can "
     "change without being noticed"},
    {"s2k_legacy_usage", severity::error, "RFC 9580 3.7.2.1",
     "the secret key is protected by a cipher with an MD5 key and a malleable checksum"},
    {"s2k_simple", severity::error, "RFC 9580 3.7.1.1",
     "the passphrase is hashed once without salt: it falls to precomputed tables"},
    {"s2k_salted", severity::warning, "RFC 9580 3.7.1.2",
     "a salted string-to-key hashes the passphrase only once; it suits only high-entropy input"},
    {"s2k_count_low", severity::warning, "RFC 9580 3.7.1.3",
     "the passphrase is hashed too few times to slow down guessing (below 65536 octets)"},
    {"salt_size", severity::error, "RFC 9580 5.2.3, Table 23",
     "a version 6 signature's salt must have the size its hash algorithm gives"},
    {"critical_unknown", severity::error, "RFC 9580 5.2.3.7",
     "a critical subpacket that readers do not know makes them treat the signature as invalid"},
    {"sig_future", severity::warning, "RFC 9580 5.2.3.11",
     "the signature claims to be made after the reference time"},
    {"sig_expired", severity::warning, "RFC 9580 5.2.3.18",
     "the signature has expired at the reference time"},
    {"key_expired", severity::error, "RFC 9580 5.2.3.13",
     "the key has expired at the reference time, by this self-signature"},
    {"binding_rejected", severity::error, "RFC 9580 10.1; policy",
     "every binding signature of this user ID or subkey uses something the policy rejects, so "
     "it is not bound to the key"},
}};
// The last enumerator is 28, so 28 + 1 must equal the 29 rows.
static_assert(RULES.size() == static_cast<int>(rule::binding_rejected) + 1);

// The reference points into the constant table, so it stays valid for the whole run. r must be one
// of the enumerators, as the index is not checked.
constexpr const rule_row &row(rule r) {
    return RULES[static_cast<int>(r)];
}

} // namespace lint
