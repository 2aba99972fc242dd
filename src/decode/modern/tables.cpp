// tables: identifier tables of RFC 9580 (section 9 and its IANA tables), LibrePGP
// (section 9) and draft-ietf-openpgp-pqc that the RFC 4880 tables lack: AEAD modes and hash
// sizes. The names --modern gives where the default's tables stand are in their rows.
#include "emit/emit.h"
#include "decode/modern/modern.h"
#include "decode/table_rows.h"

#include <array>
#include <string_view>

namespace {

constexpr auto AEAD_PRIVATE = private_texts_of("Private or Experimental Use(aead ");

// The sizes of a hash: its digest, and the salt of a v6 signature (RFC 9580 Table 23);
// 0 where none is defined.
struct hash_sizes {
    int id;
    int digest;
    int salt;
};
constexpr std::array<hash_sizes, 15> HASH_SIZES = {{
    {0, 0, 0},
    {1, 16, 0}, // MD5
    {2, 20, 0}, // SHA-1
    {3, 20, 0}, // RIPEMD-160
    {4, 0, 0},
    {5, 0, 0},
    {6, 0, 0},
    {7, 0, 0},
    {8, 32, 16},  // SHA2-256
    {9, 48, 24},  // SHA2-384
    {10, 64, 32}, // SHA2-512
    {11, 28, 16}, // SHA2-224
    {12, 32, 16}, // SHA3-256
    {13, 0, 0},
    {14, 64, 32}, // SHA3-512
}};
static_assert(rows_in_order(HASH_SIZES));

// RFC 9580 Table 25 (LibrePGP calls them encryption modes and has no GCM): each mode's
// name and nonce size (0: unknown).
struct aead_mode {
    int id;
    emit::named name;
    int nonce;
};
constexpr std::array<aead_mode, 111> AEAD = [] {
    auto t = numbered_rows<aead_mode, 111>();
    t[0] = {0, {"reserved", "Reserved(aead 0)"}, 0};
    t[1] = {1, {"eax", "EAX(aead 1)"}, 16};
    t[2] = {2, {"ocb", "OCB(aead 2)"}, 15};
    t[3] = {3, {"gcm", "GCM(aead 3)"}, 12};
    for (std::size_t i = 0; i < PRIVATE_COUNT; i++)
        t[PRIVATE_FIRST + i].name = {"private", AEAD_PRIVATE.text[i].data()};
    return t;
}();
static_assert(rows_in_order(AEAD));

} // namespace

const emit::named *aead_row(unsigned int id) {
    return id < AEAD.size() && AEAD[id].name.text ? &AEAD[id].name : nullptr;
}

void aead_algs(unsigned int id) {
    emit::value(emit::value_kind::aead_alg, static_cast<int>(id), aead_row(id));
}

int aead_nonce_len(unsigned int id) {
    return id < AEAD.size() ? AEAD[id].nonce : 0;
}

int hash_salt_len(unsigned int id) {
    return id < HASH_SIZES.size() ? HASH_SIZES[id].salt : 0;
}

int hash_digest_len(unsigned int id) {
    return id < HASH_SIZES.size() ? HASH_SIZES[id].digest : 0;
}
