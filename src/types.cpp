// types: algorithm names and the fields that recur across packets (RFC 4880 3.1-3.7, 9).
#include "emit.h"
#include "listing_state.h"
#include "modern.h"

#include <array>
#include <cstdint>
#include <ctime>

namespace {

// A row's position is its algorithm number, which row() uses as the index, so the unknown rows 4
// to 15 must stay to keep ElGamal at 16.
constexpr std::array<emit::named, 22> PUB_ALGS = {{
    {nullptr, "unknown(pub 0)"},
    {"rsa", "RSA Encrypt or Sign(pub 1)"},
    {"rsa_encrypt_only", "RSA Encrypt-Only(pub 2)"},
    {"rsa_sign_only", "RSA Sign-Only(pub 3)"},
    {nullptr, "unknown(pub 4)"},
    {nullptr, "unknown(pub 5)"},
    {nullptr, "unknown(pub 6)"},
    {nullptr, "unknown(pub 7)"},
    {nullptr, "unknown(pub 8)"},
    {nullptr, "unknown(pub 9)"},
    {nullptr, "unknown(pub 10)"},
    {nullptr, "unknown(pub 11)"},
    {nullptr, "unknown(pub 12)"},
    {nullptr, "unknown(pub 13)"},
    {nullptr, "unknown(pub 14)"},
    {nullptr, "unknown(pub 15)"},
    {"elgamal_encrypt_only", "ElGamal Encrypt-Only(pub 16)"},
    {"dsa", "DSA Digital Signature Algorithm(pub 17)"},
    {"reserved_elliptic_curve", "Reserved for Elliptic Curve(pub 18)"},
    {"reserved_ecdsa", "Reserved for ECDSA(pub 19)"},
    {"reserved_elgamal_encrypt_or_sign", "Reserved formerly ElGamal Encrypt or Sign(pub 20)"},
    {"reserved_diffie_hellman", "Reserved for Diffie-Hellman (pub 21)"},
}};
static_assert(PUB_ALGS.size() == 22);

constexpr std::array<emit::named, 14> SYM_ALGS = {{
    {"plaintext", "Plaintext or unencrypted data(sym 0)"},
    {"idea", "IDEA(sym 1)"},
    {"triple_des", "Triple-DES(sym 2)"},
    {"cast5", "CAST5(sym 3)"},
    {"blowfish", "Blowfish(sym 4)"},
    {"reserved_5", "Reserved(sym 5)"},
    {"reserved_6", "Reserved(sym 6)"},
    {"aes128", "AES with 128-bit key(sym 7)"},
    {"aes192", "AES with 192-bit key(sym 8)"},
    {"aes256", "AES with 256-bit key(sym 9)"},
    {"twofish", "Twofish with 256-bit key(sym 10)"},
    {"camellia128", "Camellia with 128-bit key(sym 11)"},
    {"camellia192", "Camellia with 192-bit key(sym 12)"},
    {"camellia256", "Camellia with 256-bit key(sym 13)"},
}};
static_assert(SYM_ALGS.size() == 14);

// The cipher block size: the IV of a protected secret key is one block.
constexpr std::array<int, 14> IV_LEN = {0, 8, 8, 8, 8, 8, 8, 16, 16, 16, 16, 16, 16, 16};
// Both tables are indexed by the same cipher number, so a cipher added to one needs an entry in
// the other.
static_assert(IV_LEN.size() == SYM_ALGS.size());

constexpr std::array<emit::named, 4> COMP_ALGS = {{
    {"uncompressed", "Uncompressed(comp 0)"},
    {"zip", "ZIP <RFC1951>(comp 1)"},
    {"zlib", "ZLIB <RFC1950>(comp 2)"},
    {"bzip2", "BZip2(comp 3)"},
}};
static_assert(COMP_ALGS.size() == 4);

constexpr std::array<emit::named, 12> HASH_ALGS = {{
    {nullptr, "unknown(hash 0)"},
    {"md5", "MD5(hash 1)"},
    {"sha1", "SHA1(hash 2)"},
    {"ripemd160", "RIPEMD160(hash 3)"},
    {"reserved_4", "Reserved(hash 4)"},
    {"reserved_5", "Reserved(hash 5)"},
    {"reserved_6", "Reserved(hash 6)"},
    {"reserved_7", "Reserved(hash 7)"},
    {"sha256", "SHA256(hash 8)"},
    {"sha384", "SHA384(hash 9)"},
    {"sha512", "SHA512(hash 10)"},
    {"sha224", "SHA224(hash 11)"},
}};
static_assert(HASH_ALGS.size() == 12);

// The S2K specifier types by number; the rest are unknown.
constexpr std::array<emit::named, 102> S2K = [] {
    // The table reaches 102 rows only so that type 101 has a place. Every row first gets the
    // unknown name, then the five known types overwrite theirs; string_to_key() relies on row 4
    // staying unknown.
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
    // Because type is unsigned, a negative int cast by a caller becomes a huge number and yields
    // nullptr instead of indexing before the table. In PUB_ALGS, 21 gives the last row and 22
    // gives nullptr.
    return type < N ? &table[type] : nullptr;
}

// Reads four bytes, most significant first: 0, 0, 1, 2 gives 258.
time_t get_time4() {
    time_t t = 0;
    for (int i = 0; i < 4; i++)
        t = t * 256 + Getc();
    return t;
}

} // namespace

// Under --modern the newer tables name what these leave unnamed; an identifier they
// cannot name is looked up here alone.
void pub_algs(unsigned int type) {
    // Unlike the cipher and hash lookups, this one consults the newer table even without
    // opt.modern. A row found then is not shown: it only sets listing.modern_decodes, and the name
    // falls back to PUB_ALGS, which gives nullptr from 22 up.
    const emit::named *r = modern_may_name(MODERN_PUB_IDS, type) ? modern_pub_row(type) : nullptr;
    if (r && !opt.modern) {
        listing.modern_decodes = true;
        r = nullptr;
    }
    emit::value(emit::value_kind::pub_alg, static_cast<int>(type), r ? r : row(PUB_ALGS, type));
}

// Returns nullptr when neither table has the number, so callers must be ready for that.
const emit::named *sym_alg_row(unsigned int type) {
    const emit::named *r =
        opt.modern && modern_may_name(MODERN_SYM_IDS, type) ? modern_sym_row(type) : nullptr;
    return r ? r : row(SYM_ALGS, type);
}

void sym_algs(unsigned int type) {
    emit::value(emit::value_kind::sym_alg, static_cast<int>(type), sym_alg_row(type));
}

void comp_algs(unsigned int type) {
    emit::value(emit::value_kind::comp_alg, static_cast<int>(type), row(COMP_ALGS, type));
}

void hash_algs(unsigned int type) {
    const emit::named *r =
        opt.modern && modern_may_name(MODERN_HASH_IDS, type) ? modern_hash_row(type) : nullptr;
    emit::value(emit::value_kind::hash_alg, static_cast<int>(type), r ? r : row(HASH_ALGS, type));
}

// Gives 0 both for plaintext and for numbers beyond the table, so the result alone does not tell
// them apart. Type 3 gives 8 and type 9 gives 16.
int iv_len(unsigned int type) {
    return type < IV_LEN.size() ? IV_LEN[type] : 0;
}

void key_id() {
    emit::bytes({"key_id", "Key ID"}, emit::body::key_id, 8);
}

void fingerprint() {
    emit::bytes({"fingerprint", "Fingerprint"}, emit::body::hex, 20);
}

void time4(emit::field f) {
    emit::time(f, get_time4());
}

// Keeps the time in listing because sig_expiration_time4() adds its own field to it; the creation
// time therefore has to be read first.
void sig_creation_time4(emit::field f) {
    listing.sig_creation_time = get_time4();
    emit::time(f, listing.sig_creation_time);
}

// The field holds seconds after creation, not a date: a creation time of 1000 and a field of 3600
// show 4600.
void sig_expiration_time4(emit::field f) {
    emit::time(f, get_time4() + listing.sig_creation_time);
}

void key_creation_time4(emit::field f) {
    listing.key_creation_time = get_time4();
    emit::time(f, listing.key_creation_time);
}

// Works as for signatures, but from the key's own creation time, so the two kinds of expiry do not
// mix.
void key_expiration_time4(emit::field f) {
    emit::time(f, get_time4() + listing.key_creation_time);
}

// Passing -1 for old_ver or new_ver means there is no such version, and the guards stop a ver of
// -1 from matching it. With (2, 3), 3 prints as new and 2 as old, while 4 is passed to
// met_version() and printed as unknown.
void ver(int old_ver, int new_ver, int ver) {
    using emit::version_form;
    if (new_ver != -1 && ver == new_ver)
        emit::version(version_form::new_word, ver);
    else if (old_ver != -1 && ver == old_ver)
        emit::version(version_form::old_word, ver);
    else {
        met_version(ver);
        emit::version(version_form::unknown_word, ver);
    }
}

// Returns whether an IV follows the specifier in a protected secret key.
int string_to_key() {
    int type = Getc();
    // Types past the table borrow row 4, an unknown one, for their name; the real number still
    // goes to s2k_begin().
    const emit::named &name = S2K[type < static_cast<int>(S2K.size()) ? type : 4];
    switch (type) {
    case 0:
    case 1:
    case 3: {
        // The true passed here goes with the group_end() below. The other cases pass false and
        // close no group, so the two must change together.
        emit::s2k_begin(type, name, true);
        emit::lead();
        hash_algs(static_cast<unsigned int>(Getc()));
        if (type != 0) emit::bytes({"salt", "Salt"}, emit::body::hex, 8);
        if (type == 3) {
            // The count is packed in one byte: the low four bits plus 16 are shifted left by the
            // high four bits plus 6. For c = 96 that is 16 << 12, or 65536.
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
        return 0;
    // For an unknown type only the type byte has been read, as the length of what follows is not
    // known, and the result is still 1.
    default: emit::s2k_begin(type, name, false); break;
    }
    return 1;
}

// The integer starts with its length in bits, not bytes, high byte first: 4 and 0 mean 1024 bits.
void multi_precision_integer(emit::field f) {
    int bits = Getc() * 256;
    bits += Getc();
    emit::mpi(f, bits);
}

// Reads the same two-byte bit count as multi_precision_integer() but hands it to secret_mpi(),
// which keeps secret values on their own output path.
void secret_integer(emit::field f) {
    int bits = Getc() * 256;
    bits += Getc();
    emit::secret_mpi(f, bits);
}
