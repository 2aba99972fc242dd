// types: algorithm names and the fields that recur across packets (RFC 4880 3.1-3.7, 9).
#include "emit/emit.h"
#include "read/chain.h"
#include "emit/emit.h"
#include "cli/options.h"
#include "decode/listing_state.h"
#include "decode/modern/modern.h"
#include "decode/table_rows.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <string_view>

namespace {

// Algorithm names: the default's, and --modern's where RFC 9580 section 9 and its IANA
// tables, LibrePGP section 9 or draft-ietf-openpgp-pqc give a meaning the default lacks.
constexpr auto PUB_PRIVATE = private_texts_of("Private or Experimental Use(pub ");
constexpr auto SYM_PRIVATE = private_texts_of("Private or Experimental Use(sym ");
constexpr auto HASH_PRIVATE = private_texts_of("Private or Experimental Use(hash ");
// Ties the first private text to number 100, so a change to the prefix, the digits or the closing
// bracket stops the build.
static_assert(std::string_view(PUB_PRIVATE.text[0].data()) ==
              "Private or Experimental Use(pub 100)");

// Public-key algorithms. 35 and 36 are the draft's ML-KEM composites; GnuPG's
// experimental builds gave the same numbers to Dilithium composites, so both are named.
// clang-format off
constexpr std::array<named_row, 111> PUB_ALGS = [] {
    // The 111 rows cover identifiers 0 to 110, which ends the table at the last private number. A
    // row's position must equal its identifier, since pub_algs indexes by the number read;
    // rows_in_order checks the result at compile time. Numbers 37 to 98 get no names of their own
    // below.
    auto t = numbered_rows<named_row, 111>();
    t[0] = {0, {nullptr, "unknown(pub 0)"}};
    t[1] = {1, {"rsa", "RSA Encrypt or Sign(pub 1)"}};
    t[2] = {2, {"rsa_encrypt_only", "RSA Encrypt-Only(pub 2)"}};
    t[3] = {3, {"rsa_sign_only", "RSA Sign-Only(pub 3)"}};
    t[4] = {4, {nullptr, "unknown(pub 4)"}};
    t[5] = {5, {nullptr, "unknown(pub 5)"}};
    t[6] = {6, {nullptr, "unknown(pub 6)"}};
    t[7] = {7, {nullptr, "unknown(pub 7)"}};
    // Both names are filled in, so the default listing keeps its own wording while --modern shows
    // the second. The same holds for 18 and 19.
    t[8] = {8, {nullptr, "unknown(pub 8)"}, {"kyber", "Kyber (LibrePGP)(pub 8)"}};
    t[9] = {9, {nullptr, "unknown(pub 9)"}};
    t[10] = {10, {nullptr, "unknown(pub 10)"}};
    t[11] = {11, {nullptr, "unknown(pub 11)"}};
    t[12] = {12, {nullptr, "unknown(pub 12)"}};
    t[13] = {13, {nullptr, "unknown(pub 13)"}};
    t[14] = {14, {nullptr, "unknown(pub 14)"}};
    t[15] = {15, {nullptr, "unknown(pub 15)"}};
    t[16] = {16, {"elgamal_encrypt_only", "ElGamal Encrypt-Only(pub 16)"}};
    t[17] = {17, {"dsa", "DSA Digital Signature Algorithm(pub 17)"}};
    t[18] = {18, {"reserved_elliptic_curve", "Reserved for Elliptic Curve(pub 18)"},
             {"ecdh", "ECDH public key algorithm(pub 18)"}};
    t[19] = {19, {"reserved_ecdsa", "Reserved for ECDSA(pub 19)"}, {"ecdsa", "ECDSA public key algorithm(pub 19)"}};
    t[20] = {20, {"reserved_elgamal_encrypt_or_sign", "Reserved formerly ElGamal Encrypt or Sign(pub 20)"}};
    t[21] = {21, {"reserved_diffie_hellman", "Reserved for Diffie-Hellman (pub 21)"}};
    // From here on the default name is left empty and only the modern one is given. Without
    // --modern, such a number makes pub_algs set listing.modern_decodes.
    t[22] = {22, {}, {"eddsa_legacy", "EdDSALegacy (LibrePGP: EdDSA)(pub 22)"}};
    t[23] = {23, {}, {"reserved_aedh", "Reserved (AEDH)(pub 23)"}};
    t[24] = {24, {}, {"reserved_aedsa", "Reserved (AEDSA)(pub 24)"}};
    t[25] = {25, {}, {"x25519", "X25519(pub 25)"}};
    t[26] = {26, {}, {"x448", "X448(pub 26)"}};
    t[27] = {27, {}, {"ed25519", "Ed25519(pub 27)"}};
    t[28] = {28, {}, {"ed448", "Ed448(pub 28)"}};
    t[29] = {29, {}, {"reserved_fips203_draft", "Reserved (LibrePGP: experimental FIPS 203 draft)(pub 29)"}};
    t[30] = {30, {}, {"mldsa65_ed25519", "ML-DSA-65+Ed25519(pub 30)"}};
    t[31] = {31, {}, {"mldsa87_ed448", "ML-DSA-87+Ed448(pub 31)"}};
    t[32] = {32, {}, {"slhdsa_shake_128s", "SLH-DSA-SHAKE-128s(pub 32)"}};
    t[33] = {33, {}, {"slhdsa_shake_128f", "SLH-DSA-SHAKE-128f(pub 33)"}};
    t[34] = {34, {}, {"slhdsa_shake_256s", "SLH-DSA-SHAKE-256s(pub 34)"}};
    t[35] = {35, {}, {"mlkem768_x25519", "ML-KEM-768+X25519 (GnuPG experimental: Dilithium3+Ed25519)(pub 35)"}};
    t[36] = {36, {}, {"mlkem1024_x448", "ML-KEM-1024+X448 (GnuPG experimental: Dilithium5+Ed448)(pub 36)"}};
    // rnp's SM2 keys take 99, which no document assigns.
    t[99] = {99, {}, {"sm2_rnp", "SM2 (rnp; not assigned)(pub 99)"}};
    put_private_modern(t, PUB_PRIVATE);
    return t;
}();
// clang-format on
static_assert(rows_in_order(PUB_ALGS));

// A cipher: its names, and its block size, which is the IV of a protected secret key.
// --modern names the private range, and 253-255, which RFC 9580 reserves so that no
// cipher looks like an S2K usage octet. A row is a power of two long, as named_row.
struct alignas(64) cipher_row {
    int id;
    emit::named name;
    // In octets; 0 where there is no IV to read, as for plaintext.
    int iv_len;
    emit::named modern = {};
};
constexpr std::array<cipher_row, 256> SYM_ALGS = [] {
    // With 256 rows, any value a single octet can hold has a row.
    auto t = numbered_rows<cipher_row, 256>();
    t[0] = {0, {"plaintext", "Plaintext or unencrypted data(sym 0)"}, 0};
    t[1] = {1, {"idea", "IDEA(sym 1)"}, 8};
    t[2] = {2, {"triple_des", "Triple-DES(sym 2)"}, 8};
    t[3] = {3, {"cast5", "CAST5(sym 3)"}, 8};
    t[4] = {4, {"blowfish", "Blowfish(sym 4)"}, 8};
    // The reserved numbers 5 and 6 carry a length too, so iv_len gives 8 for them and not 0.
    t[5] = {5, {"reserved_5", "Reserved(sym 5)"}, 8};
    t[6] = {6, {"reserved_6", "Reserved(sym 6)"}, 8};
    t[7] = {7, {"aes128", "AES with 128-bit key(sym 7)"}, 16};
    t[8] = {8, {"aes192", "AES with 192-bit key(sym 8)"}, 16};
    t[9] = {9, {"aes256", "AES with 256-bit key(sym 9)"}, 16};
    t[10] = {10, {"twofish", "Twofish with 256-bit key(sym 10)"}, 16};
    t[11] = {11, {"camellia128", "Camellia with 128-bit key(sym 11)"}, 16};
    t[12] = {12, {"camellia192", "Camellia with 192-bit key(sym 12)"}, 16};
    t[13] = {13, {"camellia256", "Camellia with 256-bit key(sym 13)"}, 16};
    put_private_modern(t, SYM_PRIVATE);
    // Set by hand with an IV length of 0, the same answer iv_len gives for a number beyond the
    // table.
    t[253] = {253, {}, 0, {"reserved", "Reserved(sym 253)"}};
    t[254] = {254, {}, 0, {"reserved", "Reserved(sym 254)"}};
    t[255] = {255, {}, 0, {"reserved", "Reserved(sym 255)"}};
    return t;
}();
static_assert(rows_in_order(SYM_ALGS));

// These rows hold no number of their own: the position is the identifier, so a new entry must go
// in at its own number.
constexpr std::array<emit::named, 4> COMP_ALGS = {{
    {"uncompressed", "Uncompressed(comp 0)"},
    {"zip", "ZIP <RFC1951>(comp 1)"},
    {"zlib", "ZLIB <RFC1950>(comp 2)"},
    {"bzip2", "BZip2(comp 3)"},
}};
// Checks the size only; the order of the rows is not covered.
static_assert(COMP_ALGS.size() == 4);

constexpr std::array<named_row, 111> HASH_ALGS = [] {
    auto t = numbered_rows<named_row, 111>();
    t[0] = {0, {nullptr, "unknown(hash 0)"}};
    t[1] = {1, {"md5", "MD5(hash 1)"}};
    t[2] = {2, {"sha1", "SHA1(hash 2)"}};
    t[3] = {3, {"ripemd160", "RIPEMD160(hash 3)"}};
    t[4] = {4, {"reserved_4", "Reserved(hash 4)"}};
    t[5] = {5, {"reserved_5", "Reserved(hash 5)"}};
    t[6] = {6, {"reserved_6", "Reserved(hash 6)"}};
    t[7] = {7, {"reserved_7", "Reserved(hash 7)"}};
    t[8] = {8, {"sha256", "SHA256(hash 8)"}};
    t[9] = {9, {"sha384", "SHA384(hash 9)"}};
    t[10] = {10, {"sha512", "SHA512(hash 10)"}};
    t[11] = {11, {"sha224", "SHA224(hash 11)"}};
    // Numbers 12 to 14 have a modern name only; the default name stays empty.
    t[12] = {12, {}, {"sha3_256", "SHA3-256(hash 12)"}};
    t[13] = {13, {}, {"reserved", "Reserved(hash 13)"}};
    t[14] = {14, {}, {"sha3_512", "SHA3-512(hash 14)"}};
    put_private_modern(t, HASH_PRIVATE);
    return t;
}();
static_assert(rows_in_order(HASH_ALGS));

// The S2K specifier types by number; the rest are unknown.
constexpr std::array<emit::named, 102> S2K = [] {
    // Every row is first set to the unknown text, then the known types are written over it. The
    // size is 102 because 101 is the highest known type. Row 4 must stay unknown, as string_to_key
    // uses it for all numbers past the end.
    std::array<emit::named, 102> t{};
    for (auto &r : t)
        r = {nullptr, "Unknown string-to-key"};
    t[0] = {"simple", "Simple string-to-key"};
    t[1] = {"salted", "Salted string-to-key"};
    t[2] = {"reserved", "Reserved string-to-key"};
    t[3] = {"iterated_salted", "Iterated and salted string-to-key"};
    t[101] = {"gnupg", "GnuPG string-to-key"};
    return t;
}();
static_assert(S2K.size() == 102);

// The row of an identifier, or nullptr beyond its table.
template <std::size_t N>
const emit::named *row(const std::array<emit::named, N> &table, unsigned int type) {
    // A negative int cast to unsigned becomes a huge number, so it fails this test as well and
    // yields nullptr.
    return type < N ? &table[type] : nullptr;
}

// Four octets, most significant first: 00 01 00 02 goes through 0, 1 and 256 to 65538.
time_t get_time4() {
    time_t t = 0;
    for (int i = 0; i < 4; i++)
        t = t * 256 + Getc();
    return t;
}

} // namespace

// A key algorithm --modern names otherwise is noted in the default listing.
void pub_algs(unsigned int type) {
    // The size test has to come first, since type may lie beyond the table.
    if (type < PUB_ALGS.size() && PUB_ALGS[type].modern.text && !opt.modern)
        listing.modern_decodes = true;
    emit::value(emit::value_kind::pub_alg, static_cast<int>(type),
                row_name(PUB_ALGS, type, opt.modern));
}

// Also used when a key opens encrypted data, so the cipher named there follows --modern in the
// same way as in sym_algs.
const emit::named *sym_alg_row(unsigned int type) {
    return row_name(SYM_ALGS, type, opt.modern);
}

void sym_algs(unsigned int type) {
    emit::value(emit::value_kind::sym_alg, static_cast<int>(type), sym_alg_row(type));
}

// Uses the plain table, so --modern makes no difference to these names.
void comp_algs(unsigned int type) {
    emit::value(emit::value_kind::comp_alg, static_cast<int>(type), row(COMP_ALGS, type));
}

void hash_algs(unsigned int type) {
    emit::value(emit::value_kind::hash_alg, static_cast<int>(type),
                row_name(HASH_ALGS, type, opt.modern));
}

// For example 2 gives 8, 9 gives 16, and anything above 255 gives 0.
int iv_len(unsigned int type) {
    return type < SYM_ALGS.size() ? SYM_ALGS[type].iv_len : 0;
}

void key_id() {
    emit::bytes({"key_id", "Key ID"}, emit::body::key_id, 8);
}

void fingerprint() {
    emit::bytes({"fingerprint", "Fingerprint"}, emit::body::hex, 20);
}

// Keeps nothing for later, unlike the two creation time functions below.
void time4(emit::field f) {
    emit::time(f, get_time4());
}

void sig_creation_time4(emit::field f) {
    // Stored before it is shown, because sig_expiration_time4 adds its own field to this value.
    listing.sig_creation_time = get_time4();
    emit::time(f, listing.sig_creation_time);
}

void sig_expiration_time4(emit::field f) {
    // The field is a number of seconds after creation: with a stored time of 1000, a field of
    // 86400 shows 87400. The creation time must therefore have been read first; otherwise the base
    // is whatever the listing state still holds.
    emit::time(f, get_time4() + listing.sig_creation_time);
}

void key_creation_time4(emit::field f) {
    // Kept apart from the signature's time, so that reading one does not move the base of the
    // other.
    listing.key_creation_time = get_time4();
    emit::time(f, listing.key_creation_time);
}

void key_expiration_time4(emit::field f) {
    // Relative to the last key creation time stored, so key_creation_time4 has to run first.
    emit::time(f, get_time4() + listing.key_creation_time);
}

void ver(int old_ver, int new_ver, int ver) {
    using emit::version_form;
    // A caller passes -1 for a form that does not exist, and the -1 tests keep it from ever
    // matching. The new form is tried first, so it wins if both numbers are equal.
    if (new_ver != -1 && ver == new_ver)
        emit::version(version_form::new_word, ver);
    else if (old_ver != -1 && ver == old_ver)
        emit::version(version_form::old_word, ver);
    else {
        // Reached only when the version matches neither form.
        met_version(ver);
        emit::version(version_form::unknown_word, ver);
    }
}

// Returns whether an IV follows the specifier in a protected secret key.
int string_to_key() {
    int type = Getc();
    // Types past the table borrow row 4, an unknown one: 101 finds its own row, 200 gets row 4.
    const emit::named &name = S2K[type < static_cast<int>(S2K.size()) ? type : 4];
    switch (type) {
    case 0:
    case 1:
    case 3: {
        // True here goes with the group_end below; the other branches pass false and close no
        // group.
        emit::s2k_begin(type, name, true);
        emit::lead();
        // Hash, salt and count are taken in the order they are stored, so these steps cannot be
        // swapped. Type 0 has only the hash, type 1 adds the salt, type 3 adds both.
        hash_algs(static_cast<unsigned int>(Getc()));
        if (type != 0) emit::bytes({"salt", "Salt"}, emit::body::hex, 8);
        if (type == 3) {
            // One octet codes the count: the low four bits plus 16 are shifted left by the high
            // four bits plus 6. For 96 (hex 60) that is 16 << 12, or 65536.
            int c = Getc();
            // At most 31 << 21, well inside an int.
            emit::s2k_count((16 + (c & 15)) << ((c >> 4) + 6), c);
        }
        emit::group_end(emit::group::s2k);
        break;
    }
    case 101:
        // The GnuPG extension: a marker and a mode, no secret material and no IV.
        emit::s2k_begin(type, name, false);
        skip(5);
        // The caller must not look for an IV after this specifier; the other types return 1.
        return 0;
    // Type 2 and the unknown numbers end up here: nothing past the type octet is read, and 1 is
    // still returned.
    default: emit::s2k_begin(type, name, false); break;
    }
    return 1;
}

void multi_precision_integer(emit::field f) {
    // The bit count is two octets, high one first, so 04 00 means 1024. Two statements fix the
    // order of the reads; within a single sum C++ would leave the order of the two Getc calls
    // open.
    int bits = Getc() * 256;
    bits += Getc();
    emit::mpi(f, bits);
}

void secret_integer(emit::field f) {
    // Same length prefix as in multi_precision_integer, but the number itself goes through the
    // emitter's secret form.
    int bits = Getc() * 256;
    bits += Getc();
    emit::secret_mpi(f, bits);
}
