// emit_types: the vocabulary of the reports of emit.h: fields, table values,
// groups, positions, notes and the outcomes of decryption. The renderers'
// headers need it; decoders get it through emit.h.
#pragma once

#include "base.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace emit {

// Who receives the reports: bit 0 the renderer (text or JSON, render_json.cpp),
// bit 1 whether side consumers run beside it (emit::attach), bit 2 no listing
// at all (the side consumers write the output), bit 3 whether the values go
// through the redaction first (--redact, src/redact). One byte, so the default
// listing pays one test per report.
enum class render_mode : unsigned char {
    text,
    json,
    text_and_sides,
    json_and_sides,
    sides_only = 6,
};
// Process-wide as the reports are free functions: set once by the options and by attach.
inline render_mode render = render_mode::text;
// After each change of render: each report's route follows it (emit.h).
void routes_update();

inline bool text_mode() {
    return (static_cast<unsigned>(render) & 1u) == 0;
}
inline bool redacting() {
    return (static_cast<unsigned>(render) & 8u) != 0;
}
// --json: the JSON renderer takes the reports, side consumers stay.
inline void select_json() {
    render = static_cast<render_mode>(static_cast<unsigned>(render) | 1u);
    routes_update();
}

// --certs: the side consumers alone take the reports; the emitter still reads
// what the reports read.
inline void select_no_listing() {
    render = static_cast<render_mode>(static_cast<unsigned>(render) | 4u);
    routes_update();
}
inline bool listing_off() {
    return (static_cast<unsigned>(render) & 4u) != 0;
}

// A labelled field: key for a machine, label for the listing.
struct field {
    const char *key;
    const char *label;
};

// A table row: the identifier a machine would use (nullptr for a row that
// only says the number is unassigned) and the listing's exact text.
struct named {
    const char *id;
    const char *text;
};

// A flag bit by the value its document gives it (0x0400: the second octet's 0x04).
struct flag_name {
    unsigned long long value;
    named name;
};

// The tables a value comes from; the label of its line and its key are the kind's.
enum class value_kind : unsigned char {
    pub_alg,
    sym_alg,
    comp_alg,
    hash_alg,
    sig_type,
    key_flag,
    feature,
    key_server_flag,
    revocation_reason,
    adk_class,
    revocation_key_class,
    image_encoding,
    aead_alg,   // --modern
    s2k_usage,  // --modern
    gnupg_mode, // --modern: GnuPG's string-to-key 101
};
constexpr std::array<field, 15> VALUE_FIELDS = {{
    {"pub_alg", "Pub alg"},
    {"sym_alg", "Sym alg"},
    {"comp_alg", "Comp alg"},
    {"hash_alg", "Hash alg"},
    {"sig_type", "Sig type"},
    {"key_flag", "Flag"},
    {"feature", "Flag"},
    {"key_server_flag", "Flag"},
    {"reason", "Reason"},
    {"class", "Class"},
    {"class", "Class"},
    {"image_encoding", "Image encoding"},
    {"aead_alg", "AEAD alg"},
    {"s2k_usage", "S2K usage"},
    {"mode", "Mode"},
}};
static_assert(VALUE_FIELDS.size() == static_cast<int>(value_kind::gnupg_mode) + 1);

// Groups. A subpacket's, a string-to-key's and the hash material's fields sit
// one level deeper; an embedded signature shows at its packet's own level
// (one level deeper under --modern, text_line.h).
enum class group : unsigned char {
    subpacket,
    attribute,
    s2k,
    hash_material,
    embedded_signature,
    secret_part,
    kdf,       // --modern: ECDH KDF parameters, one level deeper
    key_block, // --modern: the packets of a key block subpacket, fields below their headers
    nested_signature, // --modern: an embedded signature, one level deeper
};
constexpr std::array<const char *, 9> GROUP_KEYS = {
    "subpacket", "attribute_subpacket", "s2k", "hash_material", "embedded_signature", "secret",
    "kdf", "key_block", "embedded_signature",
};
static_assert(GROUP_KEYS.size() == static_cast<int>(group::nested_signature) + 1);

enum class area : unsigned char { hashed, unhashed };

// Where a packet header or chunk length stands: its first octet's position in
// the stream of its level, its octets, and the length it states, 32 bits
// unsigned on the wire (to_eof: none, an old-format header without a length).
struct position {
    uint64_t start;
    int level;
    int header;
    bool chunk; // a partial chunk's length, not a body's
    uint32_t len;
    bool to_eof;
};

// The dump forms of a run of body bytes. hex and literal follow -g.
enum class body : unsigned char {
    hex,     // "a1 b2 " (dump)
    literal, // the bytes as they are (pdump)
    key_id,  // "0xA1B2" (kdump)
    elided,  // "..." and the bytes passed over
    secret,  // secret key material: "..." as elided, and none of its bytes anywhere
};

// How a packet shows its version.
enum class version_form : unsigned char {
    dash_old,     // "Ver 3 - old"
    dash_new,     // "Ver 4 - new"
    dash_unknown, // "Ver 9 - unknown"
    dash_open,    // "Ver 9 - " and no more: a fatal diagnostic follows
    new_word,     // "New version(3)"
    old_word,     // "Old version(2)"
    unknown_word, // "Unknown version(7)"
    plain,        // "Ver 1"
    dash_librepgp, // "Ver 5 - LibrePGP" (--modern)
    dash_rfc9580,  // "Ver 6 - RFC 9580" (--modern)
};

// Fixed lines. deeper: levels below the current one (an annotation of the
// line before). after: the text after the number, for a note that has one.
struct note_line {
    const char *key;
    const char *text;
    const char *after;
    int deeper;
};
enum class note_id : unsigned char {
    pkcs1,
    dsa_hash,
    pkesk_block,
    pkesk_unknown_alg,
    unknown_public_key,
    unknown_secret_key,
    unknown_encrypted_key,
    unknown_signature,
    encrypted_rsa_d,
    encrypted_rsa_p,
    encrypted_rsa_q,
    encrypted_rsa_u,
    encrypted_elgamal_x,
    encrypted_dsa_x,
    encrypted_sha1,
    encrypted_checksum,
    idea_simple_s2k,
    encrypted_session_key,
    session_key_block,
    data_idea,
    data_skesk,
    data_pkesk,
    mdc_block,
    mdc,
    embedded_too_deep,
    unknown_image_header,
    // --modern
    encrypted_chunks,
    unknown_version_passed,
    legacy_curve_v6,
    eddsa_legacy_v6,
    usage_forbidden_v6,
    usage_forbidden_v5,
    key_block_too_deep,
    pkesk_block_v6,
    attribute_empty,
};
constexpr std::array<note_line, 35> NOTES = {{
    {"pkcs1", "-> PKCS-1", "", 1},
    {"dsa_hash", "-> hash(DSA q bits)", "", 1},
    {"pkesk_block", "-> m = sym alg(1 byte) + checksum(2 bytes) + PKCS-1 block type 02", "", 1},
    {"unknown_pub_alg", "unknown(pub ", ")", 1},
    {"unknown_public_key", "Unknown public key(pub ", ")", 0},
    {"unknown_secret_key", "Unknown secret key(pub ", ")", 0},
    {"unknown_encrypted_key", "Unknown encrypted key(pub ", ")", 0},
    {"unknown_signature", "Unknown signature(pub ", ")", 0},
    {"encrypted_rsa_d", "Encrypted RSA d", "", 0},
    {"encrypted_rsa_p", "Encrypted RSA p", "", 0},
    {"encrypted_rsa_q", "Encrypted RSA q", "", 0},
    {"encrypted_rsa_u", "Encrypted RSA u", "", 0},
    {"encrypted_elgamal_x", "Encrypted ElGamal x", "", 0},
    {"encrypted_dsa_x", "Encrypted DSA x", "", 0},
    {"encrypted_sha1", "Encrypted SHA1 hash", "", 0},
    {"encrypted_checksum", "Encrypted checksum", "", 0},
    {"idea_simple_s2k", "Simple string-to-key for IDEA", "", 0},
    {"encrypted_session_key", "Encrypted session key", "", 0},
    {"session_key_block", "-> sym alg(1 bytes) + session key", "", 1},
    {"encrypted_data_idea", "Encrypted data [sym alg is IDEA, simple string-to-key]", "", 0},
    {"encrypted_data_skesk",
     "Encrypted data [sym alg is specified in sym-key encrypted session key]", "", 0},
    {"encrypted_data_pkesk",
     "Encrypted data [sym alg is specified in pub-key encrypted session key]", "", 0},
    {"mdc_block", "(plain text + MDC SHA1(20 bytes))", "", 1},
    {"mdc", "MDC - SHA1(20 bytes)", "", 0},
    {"embedded_too_deep", "Signature - nested more than ", " deep, skipped", 0},
    {"unknown_image_header", "Unknown header version(ver ", ")", 0},
    {"encrypted_chunks", "Encrypted data - chunks, each with its 16-byte tag, then the final tag",
     "", 0},
    {"unknown_version_passed", "Unknown version, passed over", "", 0},
    {"legacy_curve_v6", "Curve - a legacy curve OID, forbidden in version 6 keys", "", 0},
    {"eddsa_legacy_v6", "Pub alg - EdDSALegacy is forbidden in version 6 signatures", "", 0},
    {"usage_forbidden_v6", "S2K usage - ",
     " is forbidden in version 6 keys, the rest is passed over", 0},
    {"usage_forbidden_v5", "S2K usage - ", " is forbidden in version 5 keys", 0},
    {"key_block_too_deep", "Key block - nested more than ", " deep, skipped", 0},
    // A v6 PKESK carries no cipher octet (RFC 9580 5.1.3).
    {"pkesk_block_v6", "-> m = session key + checksum(2 bytes) + PKCS-1 block type 02", "", 1},
    {"attribute_empty", "Sub: a subpacket of 0 bytes, without a type", "", 0},
}};
static_assert(NOTES.size() == static_cast<int>(note_id::attribute_empty) + 1);

// Decryption (decrypt.cpp, skesk.cpp), under the key options only.
enum class key_source : unsigned char { passphrase, session_key };
// What became of the keys at a session key or encrypted packet.
enum class key_outcome : unsigned char {
    opened_by,   // "Session key - opened with passphrase N"
    unwrapped_by, // v4: the first passphrase whose unwrapped key looks right
    tried_later, // a v4 session key packet without an encrypted key
    none_opens,  // "... no passphrase given opens it" / "... none of those given opens it"
    not_tried,   // "Session key - not tried: WHY"
    wrong_or_changed, // AEAD: "Session key - wrong key, or the data was changed"
    left_out,    // an opened packet: a key that passed its check too, not tried, and why
};
enum class integrity : unsigned char { none, mdc, aead };
enum class decrypt_result : unsigned char { good, unchecked, bad_mdc, bad_tag, bad_final, cut };

} // namespace emit
