// modern_tables: identifier names of RFC 9580 (section 9 and its IANA tables), LibrePGP
// (section 9) and draft-ietf-openpgp-pqc, for what the RFC 4880 tables leave unnamed.
// Rows the default tables already name keep their text: a classic listing reads the same.
#include "emit.h"
#include "modern.h"

#include <array>

namespace {

// Public-key algorithms. 35 and 36 are the draft's ML-KEM composites; GnuPG's
// experimental builds gave the same numbers to Dilithium composites, so both are named.
constexpr std::array<emit::named, 111> PUB = [] {
    std::array<emit::named, 111> t{};
    t[8] = {"kyber", "Kyber (LibrePGP)(pub 8)"};
    t[18] = {"ecdh", "ECDH public key algorithm(pub 18)"};
    t[19] = {"ecdsa", "ECDSA public key algorithm(pub 19)"};
    t[22] = {"eddsa_legacy", "EdDSALegacy (LibrePGP: EdDSA)(pub 22)"};
    t[23] = {"reserved_aedh", "Reserved (AEDH)(pub 23)"};
    t[24] = {"reserved_aedsa", "Reserved (AEDSA)(pub 24)"};
    t[25] = {"x25519", "X25519(pub 25)"};
    t[26] = {"x448", "X448(pub 26)"};
    t[27] = {"ed25519", "Ed25519(pub 27)"};
    t[28] = {"ed448", "Ed448(pub 28)"};
    t[29] = {"reserved_fips203_draft", "Reserved (LibrePGP: experimental FIPS 203 draft)(pub 29)"};
    t[30] = {"mldsa65_ed25519", "ML-DSA-65+Ed25519(pub 30)"};
    t[31] = {"mldsa87_ed448", "ML-DSA-87+Ed448(pub 31)"};
    t[32] = {"slhdsa_shake_128s", "SLH-DSA-SHAKE-128s(pub 32)"};
    t[33] = {"slhdsa_shake_128f", "SLH-DSA-SHAKE-128f(pub 33)"};
    t[34] = {"slhdsa_shake_256s", "SLH-DSA-SHAKE-256s(pub 34)"};
    t[35] = {"mlkem768_x25519", "ML-KEM-768+X25519 (GnuPG experimental: Dilithium3+Ed25519)(pub 35)"};
    t[36] = {"mlkem1024_x448", "ML-KEM-1024+X448 (GnuPG experimental: Dilithium5+Ed448)(pub 36)"};
    constexpr std::array<string, 11> priv = {
        "Private or Experimental Use(pub 100)", "Private or Experimental Use(pub 101)",
        "Private or Experimental Use(pub 102)", "Private or Experimental Use(pub 103)",
        "Private or Experimental Use(pub 104)", "Private or Experimental Use(pub 105)",
        "Private or Experimental Use(pub 106)", "Private or Experimental Use(pub 107)",
        "Private or Experimental Use(pub 108)", "Private or Experimental Use(pub 109)",
        "Private or Experimental Use(pub 110)",
    };
    for (int i = 0; i < 11; i++)
        t[100 + i] = {"private", priv[i]};
    return t;
}();
static_assert(PUB.size() == 111);

// Symmetric ciphers past the default table: the private range, and 253-255,
// which RFC 9580 reserves so that no cipher looks like an S2K usage octet.
constexpr std::array<emit::named, 256> SYM = [] {
    std::array<emit::named, 256> t{};
    constexpr std::array<string, 11> priv = {
        "Private or Experimental Use(sym 100)", "Private or Experimental Use(sym 101)",
        "Private or Experimental Use(sym 102)", "Private or Experimental Use(sym 103)",
        "Private or Experimental Use(sym 104)", "Private or Experimental Use(sym 105)",
        "Private or Experimental Use(sym 106)", "Private or Experimental Use(sym 107)",
        "Private or Experimental Use(sym 108)", "Private or Experimental Use(sym 109)",
        "Private or Experimental Use(sym 110)",
    };
    for (int i = 0; i < 11; i++)
        t[100 + i] = {"private", priv[i]};
    t[253] = {"reserved", "Reserved(sym 253)"};
    t[254] = {"reserved", "Reserved(sym 254)"};
    t[255] = {"reserved", "Reserved(sym 255)"};
    return t;
}();
static_assert(SYM.size() == 256);

constexpr std::array<emit::named, 111> HASH = [] {
    std::array<emit::named, 111> t{};
    t[12] = {"sha3_256", "SHA3-256(hash 12)"};
    t[13] = {"reserved", "Reserved(hash 13)"};
    t[14] = {"sha3_512", "SHA3-512(hash 14)"};
    constexpr std::array<string, 11> priv = {
        "Private or Experimental Use(hash 100)", "Private or Experimental Use(hash 101)",
        "Private or Experimental Use(hash 102)", "Private or Experimental Use(hash 103)",
        "Private or Experimental Use(hash 104)", "Private or Experimental Use(hash 105)",
        "Private or Experimental Use(hash 106)", "Private or Experimental Use(hash 107)",
        "Private or Experimental Use(hash 108)", "Private or Experimental Use(hash 109)",
        "Private or Experimental Use(hash 110)",
    };
    for (int i = 0; i < 11; i++)
        t[100 + i] = {"private", priv[i]};
    return t;
}();
static_assert(HASH.size() == 111);

// RFC 9580 Table 23: the salt of a v6 signature, by hash.
constexpr std::array<int, 15> SALT_LEN = {0, 0, 0, 0, 0, 0, 0, 0, 16, 24, 32, 16, 16, 0, 32};
static_assert(SALT_LEN.size() == 15);

// RFC 9580 Table 25 (LibrePGP calls them encryption modes and has no GCM).
constexpr std::array<emit::named, 4> AEAD = {{
    {"reserved", "Reserved(aead 0)"},
    {"eax", "EAX(aead 1)"},
    {"ocb", "OCB(aead 2)"},
    {"gcm", "GCM(aead 3)"},
}};
constexpr std::array<emit::named, 11> AEAD_PRIVATE = {{
    {"private", "Private or Experimental Use(aead 100)"},
    {"private", "Private or Experimental Use(aead 101)"},
    {"private", "Private or Experimental Use(aead 102)"},
    {"private", "Private or Experimental Use(aead 103)"},
    {"private", "Private or Experimental Use(aead 104)"},
    {"private", "Private or Experimental Use(aead 105)"},
    {"private", "Private or Experimental Use(aead 106)"},
    {"private", "Private or Experimental Use(aead 107)"},
    {"private", "Private or Experimental Use(aead 108)"},
    {"private", "Private or Experimental Use(aead 109)"},
    {"private", "Private or Experimental Use(aead 110)"},
}};
static_assert(AEAD.size() == 4);
constexpr std::array<int, 4> AEAD_NONCE = {0, 16, 15, 12};
static_assert(AEAD_NONCE.size() == AEAD.size());

constexpr std::array<emit::named, 22> TAGS = [] {
    std::array<emit::named, 22> t{};
    t[20] = {"aead_encrypted_data",
             "AEAD Encrypted Data Packet (LibrePGP: OCB Encrypted Data; RFC 9580: reserved)"};
    t[21] = {"padding", "Padding Packet"};
    return t;
}();
static_assert(TAGS.size() == 22);

// Signature subpackets after 32. Where RFC 9580 and LibrePGP give a number two
// meanings, the name says both.
constexpr std::array<emit::named, 42> SUBS = [] {
    std::array<emit::named, 42> t{};
    t[33] = {"issuer_fingerprint", "issuer fingerprint(sub 33)"};
    t[34] = {"preferred_aead_algorithms",
             "preferred AEAD algorithms (LibrePGP: preferred encryption modes; RFC 9580: "
             "reserved)(sub 34)"};
    t[35] = {"intended_recipient_fingerprint", "intended recipient fingerprint(sub 35)"};
    t[37] = {"attested_certifications",
             "attested certifications (LibrePGP; RFC 9580: reserved)(sub 37)"};
    t[38] = {"key_block", "key block (LibrePGP; RFC 9580: reserved)(sub 38)"};
    t[39] = {"preferred_aead_ciphersuites",
             "preferred AEAD ciphersuites (RFC 9580; LibrePGP: reserved)(sub 39)"};
    t[40] = {"literal_data_meta_hash", "literal data meta hash (LibrePGP)(sub 40)"};
    t[41] = {"trust_alias", "trust alias (LibrePGP)(sub 41)"};
    return t;
}();
static_assert(SUBS.size() == 42);
constexpr std::array<emit::named, 11> SUBS_PRIVATE = {{
    {"private", "private or experimental(sub 100)"},
    {"private", "private or experimental(sub 101)"},
    {"private", "private or experimental(sub 102)"},
    {"private", "private or experimental(sub 103)"},
    {"private", "private or experimental(sub 104)"},
    {"private", "private or experimental(sub 105)"},
    {"private", "private or experimental(sub 106)"},
    {"private", "private or experimental(sub 107)"},
    {"private", "private or experimental(sub 108)"},
    {"private", "private or experimental(sub 109)"},
    {"private", "private or experimental(sub 110)"},
}};
static_assert(SUBS_PRIVATE.size() == 11);
constexpr emit::named ATTESTED = {"attested_key", "Attested key signature(0x16)."};
constexpr emit::named SIG_FF = {"reserved", "Reserved(0xff)."};

// The rows below 64 a table has, as modern.h's sets of identifiers say them.
template <std::size_t N> constexpr uint64_t ids_named(const std::array<emit::named, N> &table) {
    uint64_t m = 0;
    for (std::size_t i = 0; i < N && i < 64; i++)
        if (table[i].text) m |= uint64_t{1} << i;
    return m;
}
static_assert(ids_named(PUB) == MODERN_PUB_IDS);
static_assert(ids_named(SYM) == MODERN_SYM_IDS);
static_assert(ids_named(HASH) == MODERN_HASH_IDS);

// A row, or nullptr where the table has none.
template <std::size_t N>
const emit::named *row(const std::array<emit::named, N> &table, unsigned int id) {
    return id < N && table[id].text ? &table[id] : nullptr;
}

} // namespace

const emit::named *modern_pub_row(unsigned int id) {
    return row(PUB, id);
}

const emit::named *modern_sym_row(unsigned int id) {
    return row(SYM, id);
}

const emit::named *modern_hash_row(unsigned int id) {
    return row(HASH, id);
}

const emit::named *modern_sig_type_row(unsigned int type) {
    if (type == 0x16) return &ATTESTED;
    if (type == 0xff) return &SIG_FF;
    return nullptr;
}

const emit::named *modern_tag_row(int tag) {
    return tag >= 0 ? row(TAGS, static_cast<unsigned int>(tag)) : nullptr;
}

const emit::named *modern_subpacket_row(int type) {
    if (type >= 100 && type <= 110) return &SUBS_PRIVATE[static_cast<size_t>(type - 100)];
    return type >= 0 ? row(SUBS, static_cast<unsigned int>(type)) : nullptr;
}

const emit::named *aead_row(unsigned int id) {
    if (id >= 100 && id <= 110) return &AEAD_PRIVATE[id - 100];
    return row(AEAD, id);
}

void aead_algs(unsigned int id) {
    emit::value(emit::value_kind::aead_alg, static_cast<int>(id), aead_row(id));
}

int aead_nonce_len(unsigned int id) {
    return id < AEAD_NONCE.size() ? AEAD_NONCE[id] : 0;
}

int hash_salt_len(unsigned int id) {
    return id < SALT_LEN.size() ? SALT_LEN[id] : 0;
}
