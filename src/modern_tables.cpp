// modern_tables: identifier names of RFC 9580 (section 9 and its IANA tables), LibrePGP
// (section 9) and draft-ietf-openpgp-pqc, for what the RFC 4880 tables leave unnamed.
// Rows the default tables already name keep their text: a classic listing reads the same.
#include "modern.h"

#include <array>

namespace {

// Public-key algorithms. 35 and 36 are the draft's ML-KEM composites; GnuPG's
// experimental builds gave the same numbers to Dilithium composites, so both are named.
constexpr std::array<string, 111> PUB = [] {
    std::array<string, 111> t{};
    t[8] = "Kyber (LibrePGP)(pub 8)";
    t[18] = "ECDH public key algorithm(pub 18)";
    t[19] = "ECDSA public key algorithm(pub 19)";
    t[22] = "EdDSALegacy (LibrePGP: EdDSA)(pub 22)";
    t[23] = "Reserved (AEDH)(pub 23)";
    t[24] = "Reserved (AEDSA)(pub 24)";
    t[25] = "X25519(pub 25)";
    t[26] = "X448(pub 26)";
    t[27] = "Ed25519(pub 27)";
    t[28] = "Ed448(pub 28)";
    t[29] = "Reserved (LibrePGP: experimental FIPS 203 draft)(pub 29)";
    t[30] = "ML-DSA-65+Ed25519(pub 30)";
    t[31] = "ML-DSA-87+Ed448(pub 31)";
    t[32] = "SLH-DSA-SHAKE-128s(pub 32)";
    t[33] = "SLH-DSA-SHAKE-128f(pub 33)";
    t[34] = "SLH-DSA-SHAKE-256s(pub 34)";
    t[35] = "ML-KEM-768+X25519 (GnuPG experimental: Dilithium3+Ed25519)(pub 35)";
    t[36] = "ML-KEM-1024+X448 (GnuPG experimental: Dilithium5+Ed448)(pub 36)";
    constexpr std::array<string, 11> priv = {
        "Private or Experimental Use(pub 100)", "Private or Experimental Use(pub 101)",
        "Private or Experimental Use(pub 102)", "Private or Experimental Use(pub 103)",
        "Private or Experimental Use(pub 104)", "Private or Experimental Use(pub 105)",
        "Private or Experimental Use(pub 106)", "Private or Experimental Use(pub 107)",
        "Private or Experimental Use(pub 108)", "Private or Experimental Use(pub 109)",
        "Private or Experimental Use(pub 110)",
    };
    for (int i = 0; i < 11; i++)
        t[100 + i] = priv[i];
    return t;
}();
static_assert(PUB.size() == 111);

// Symmetric ciphers past the default table: the private range, and 253-255,
// which RFC 9580 reserves so that no cipher looks like an S2K usage octet.
constexpr std::array<string, 256> SYM = [] {
    std::array<string, 256> t{};
    constexpr std::array<string, 11> priv = {
        "Private or Experimental Use(sym 100)", "Private or Experimental Use(sym 101)",
        "Private or Experimental Use(sym 102)", "Private or Experimental Use(sym 103)",
        "Private or Experimental Use(sym 104)", "Private or Experimental Use(sym 105)",
        "Private or Experimental Use(sym 106)", "Private or Experimental Use(sym 107)",
        "Private or Experimental Use(sym 108)", "Private or Experimental Use(sym 109)",
        "Private or Experimental Use(sym 110)",
    };
    for (int i = 0; i < 11; i++)
        t[100 + i] = priv[i];
    t[253] = "Reserved(sym 253)";
    t[254] = "Reserved(sym 254)";
    t[255] = "Reserved(sym 255)";
    return t;
}();
static_assert(SYM.size() == 256);

constexpr std::array<string, 111> HASH = [] {
    std::array<string, 111> t{};
    t[12] = "SHA3-256(hash 12)";
    t[13] = "Reserved(hash 13)";
    t[14] = "SHA3-512(hash 14)";
    constexpr std::array<string, 11> priv = {
        "Private or Experimental Use(hash 100)", "Private or Experimental Use(hash 101)",
        "Private or Experimental Use(hash 102)", "Private or Experimental Use(hash 103)",
        "Private or Experimental Use(hash 104)", "Private or Experimental Use(hash 105)",
        "Private or Experimental Use(hash 106)", "Private or Experimental Use(hash 107)",
        "Private or Experimental Use(hash 108)", "Private or Experimental Use(hash 109)",
        "Private or Experimental Use(hash 110)",
    };
    for (int i = 0; i < 11; i++)
        t[100 + i] = priv[i];
    return t;
}();
static_assert(HASH.size() == 111);

// RFC 9580 Table 23: the salt of a v6 signature, by hash.
constexpr std::array<int, 15> SALT_LEN = {0, 0, 0, 0, 0, 0, 0, 0, 16, 24, 32, 16, 16, 0, 32};
static_assert(SALT_LEN.size() == 15);

// RFC 9580 Table 25 (LibrePGP calls them encryption modes and has no GCM).
constexpr std::array<string, 4> AEAD = {
    "Reserved(aead 0)",
    "EAX(aead 1)",
    "OCB(aead 2)",
    "GCM(aead 3)",
};
static_assert(AEAD.size() == 4);
constexpr std::array<int, 4> AEAD_NONCE = {0, 16, 15, 12};
static_assert(AEAD_NONCE.size() == AEAD.size());

constexpr std::array<string, 22> TAGS = [] {
    std::array<string, 22> t{};
    t[20] = "AEAD Encrypted Data Packet (LibrePGP: OCB Encrypted Data; RFC 9580: reserved)";
    t[21] = "Padding Packet";
    return t;
}();
static_assert(TAGS.size() == 22);

// Signature subpackets after 32. Where RFC 9580 and LibrePGP give a number two
// meanings, the name says both.
constexpr std::array<string, 42> SUBS = [] {
    std::array<string, 42> t{};
    t[33] = "issuer fingerprint(sub 33)";
    t[34] = "preferred AEAD algorithms (LibrePGP: preferred encryption modes; RFC 9580: "
            "reserved)(sub 34)";
    t[35] = "intended recipient fingerprint(sub 35)";
    t[37] = "attested certifications (LibrePGP; RFC 9580: reserved)(sub 37)";
    t[38] = "key block (LibrePGP; RFC 9580: reserved)(sub 38)";
    t[39] = "preferred AEAD ciphersuites (RFC 9580; LibrePGP: reserved)(sub 39)";
    t[40] = "literal data meta hash (LibrePGP)(sub 40)";
    t[41] = "trust alias (LibrePGP)(sub 41)";
    return t;
}();
static_assert(SUBS.size() == 42);

} // namespace

string modern_pub_name(unsigned int id) {
    return id < PUB.size() ? PUB[id] : nullptr;
}

string modern_sym_name(unsigned int id) {
    return id < SYM.size() ? SYM[id] : nullptr;
}

string modern_hash_name(unsigned int id) {
    return id < HASH.size() ? HASH[id] : nullptr;
}

string modern_sig_type_name(unsigned int type) {
    if (type == 0x16) return "Attested key signature(0x16).";
    if (type == 0xff) return "Reserved(0xff).";
    return nullptr;
}

string modern_tag_name(int tag) {
    return tag >= 0 && tag < static_cast<int>(TAGS.size()) ? TAGS[tag] : nullptr;
}

string modern_tag_note(int tag) {
    if (tag == 15 || tag == 16 || (tag >= 22 && tag <= 39)) return "(critical)";
    if (tag >= 40 && tag <= 59) return "(non-critical)";
    return "";
}

string modern_subpacket_name(int type) {
    if (type >= 33 && type < static_cast<int>(SUBS.size())) return SUBS[type];
    if (type >= 100 && type <= 110) return "private or experimental";
    return nullptr;
}

void aead_name(unsigned int id) {
    if (id < AEAD.size())
        put_str(AEAD[id]);
    else if (id >= 100 && id <= 110)
        put_int("Private or Experimental Use(aead ", static_cast<int>(id), ")");
    else
        put_int("unknown(aead ", static_cast<int>(id), ")");
}

void aead_algs(unsigned int id) {
    put_str("\tAEAD alg - ");
    aead_name(id);
    put_chr('\n');
}

int aead_nonce_len(unsigned int id) {
    return id < AEAD_NONCE.size() ? AEAD_NONCE[id] : 0;
}

int hash_salt_len(unsigned int id) {
    return id < SALT_LEN.size() ? SALT_LEN[id] : 0;
}
