// modern_tables: identifier names of RFC 9580 (section 9 and its IANA tables), LibrePGP
// (section 9) and draft-ietf-openpgp-pqc, for what the RFC 4880 tables leave unnamed.
// Rows the default tables already name keep their text: a classic listing reads the same.
#include "emit.h"
#include "modern.h"

#include <array>
#include <string_view>

namespace {

// The private-use rows 100-110 of a table: their texts, "<prefix>100)" to "<prefix>110)",
// made once here, and the rows that point at them.
constexpr std::size_t PRIVATE_FIRST = 100, PRIVATE_COUNT = 11;
template <std::size_t N> struct private_texts {
    std::array<std::array<char, N + 4>, PRIVATE_COUNT> text{};
};
template <std::size_t N> constexpr private_texts<N> private_texts_of(const char (&prefix)[N]) {
    private_texts<N> r{};
    for (std::size_t i = 0; i < PRIVATE_COUNT; i++) {
        auto &t = r.text[i];
        for (std::size_t k = 0; k + 1 < N; k++)
            t[k] = prefix[k];
        std::size_t id = PRIVATE_FIRST + i;
        t[N - 1] = static_cast<char>('0' + id / 100);
        t[N] = static_cast<char>('0' + id / 10 % 10);
        t[N + 1] = static_cast<char>('0' + id % 10);
        t[N + 2] = ')';
    }
    return r;
}
template <std::size_t M, std::size_t N>
constexpr void put_private(std::array<emit::named, M> &t, const private_texts<N> &texts) {
    for (std::size_t i = 0; i < PRIVATE_COUNT; i++)
        t[PRIVATE_FIRST + i] = {"private", texts.text[i].data()};
}
constexpr auto PUB_PRIVATE = private_texts_of("Private or Experimental Use(pub ");
constexpr auto SYM_PRIVATE = private_texts_of("Private or Experimental Use(sym ");
constexpr auto HASH_PRIVATE = private_texts_of("Private or Experimental Use(hash ");
constexpr auto AEAD_PRIVATE = private_texts_of("Private or Experimental Use(aead ");
constexpr auto SUBS_PRIVATE = private_texts_of("private or experimental(sub ");
static_assert(std::string_view(PUB_PRIVATE.text[0].data()) == "Private or Experimental Use(pub 100)");
static_assert(std::string_view(SUBS_PRIVATE.text[10].data()) == "private or experimental(sub 110)");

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
    // rnp's SM2 keys take 99, which no document assigns.
    t[99] = {"sm2_rnp", "SM2 (rnp; not assigned)(pub 99)"};
    put_private(t, PUB_PRIVATE);
    return t;
}();
static_assert(PUB.size() == 111);

// Symmetric ciphers past the default table: the private range, and 253-255,
// which RFC 9580 reserves so that no cipher looks like an S2K usage octet.
constexpr std::array<emit::named, 256> SYM = [] {
    std::array<emit::named, 256> t{};
    put_private(t, SYM_PRIVATE);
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
    put_private(t, HASH_PRIVATE);
    return t;
}();
static_assert(HASH.size() == 111);

// RFC 9580 Table 23: the salt of a v6 signature, by hash.
constexpr std::array<int, 15> SALT_LEN = {0, 0, 0, 0, 0, 0, 0, 0, 16, 24, 32, 16, 16, 0, 32};
static_assert(SALT_LEN.size() == 15);

// RFC 9580 Table 25 (LibrePGP calls them encryption modes and has no GCM).
constexpr std::array<emit::named, 111> AEAD = [] {
    std::array<emit::named, 111> t{};
    t[0] = {"reserved", "Reserved(aead 0)"};
    t[1] = {"eax", "EAX(aead 1)"};
    t[2] = {"ocb", "OCB(aead 2)"};
    t[3] = {"gcm", "GCM(aead 3)"};
    put_private(t, AEAD_PRIVATE);
    return t;
}();
static_assert(AEAD.size() == 111);
constexpr std::array<int, 4> AEAD_NONCE = {0, 16, 15, 12};
static_assert(AEAD_NONCE.size() == 4);

constexpr std::array<emit::named, 22> TAGS = [] {
    std::array<emit::named, 22> t{};
    t[20] = {"aead_encrypted_data",
             "AEAD Encrypted Data Packet (LibrePGP: OCB Encrypted Data; RFC 9580: reserved)"};
    t[21] = {"padding", "Padding Packet"};
    return t;
}();
static_assert(TAGS.size() == 22);

constexpr emit::named ATTESTED = {"attested_key", "Attested key signature(0x16)."};
constexpr emit::named SIG_FF = {"reserved", "Reserved(0xff)."};
// Revocation reason 1 as RFC 9580 5.2.3.31 spells it.
constexpr emit::named SUPERSEDED = {"superseded", "Key is superseded"};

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

// Signature subpackets after 32, by type (seen by the subpacket areas, modern.h). Where RFC 9580 and LibrePGP give a number two
// meanings, the name says both.
constexpr std::array<emit::named, 128> MODERN_SUBPACKET_ROWS = [] {
    std::array<emit::named, 128> t{};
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
    put_private(t, SUBS_PRIVATE);
    return t;
}();
static_assert(MODERN_SUBPACKET_ROWS.size() == 128);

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

const emit::named *modern_reason_row(int code) {
    return code == 1 ? &SUPERSEDED : nullptr;
}

const emit::named *modern_tag_row(int tag) {
    return tag >= 0 ? row(TAGS, static_cast<unsigned int>(tag)) : nullptr;
}

const emit::named *aead_row(unsigned int id) {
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
