// The crypto pieces the CLI cases cannot isolate: HKDF, checked on RFC 5869's
// first test case, and the library table filled whichever way it is built.
#include "crypt/secrets.h"
#include "crypt/gcry_api.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct Crypto : ::testing::Test {
    // Runs once before the first test of the suite. The order matters: gcry_load fills the gc
    // table that the next two calls go through, and libgcrypt wants its version check before
    // initialization is declared finished.
    static void SetUpTestSuite() {
        gcry_load();
        gc.check_version(nullptr);
        gc.control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    }
};

TEST_F(Crypto, HkdfSha256MatchesRfc5869CaseOne) {
    byte ikm[22], salt[13], info[10];
    memset(ikm, 0x0b, sizeof ikm);
    for (int i = 0; i < 13; i++)
        salt[i] = static_cast<byte>(i);
    for (int i = 0; i < 10; i++)
        info[i] = static_cast<byte>(0xf0 + i);
    // RFC 5869 A.1, OKM (L = 42).
    const byte want[42] = {0x3c, 0xb2, 0x5f, 0x25, 0xfa, 0xac, 0xd5, 0x7a, 0x90, 0x43, 0x4f, 0x64, 0xd0, 0x36,
                           0x2f, 0x2a, 0x2d, 0x2d, 0x0a, 0x90, 0xcf, 0x1a, 0x5a, 0x4c, 0x5d, 0xb0, 0x2d, 0x56,
                           0xec, 0xc4, 0xc5, 0xbf, 0x34, 0x00, 0x72, 0x08, 0xd5, 0xb8, 0x87, 0x18, 0x58, 0x65};
    // 42 bytes is more than one SHA-256 output of 32, so the expansion needs a second block,
    // chained to the first and cut to 10 bytes.
    byte got[42];
    // A fatal assertion, since got is uninitialized and comparing it means nothing unless the
    // derivation succeeded.
    ASSERT_TRUE(hkdf_sha256(ikm, sizeof ikm, salt, sizeof salt, info, sizeof info, got, sizeof got));
    EXPECT_EQ(0, memcmp(got, want, sizeof want));
}

TEST_F(Crypto, HkdfSha256WithoutSaltIsAZeroSaltOfHashLength) {
    // 32 is the SHA-256 output length, the zero salt that HKDF substitutes when none is given.
    byte ikm[16] = {1, 2, 3}, info[4] = {0xc3, 6, 7, 2}, zero[32] = {};
    byte a[16], b[16];
    ASSERT_TRUE(hkdf_sha256(ikm, sizeof ikm, nullptr, 0, info, sizeof info, a, sizeof a));
    ASSERT_TRUE(hkdf_sha256(ikm, sizeof ikm, zero, sizeof zero, info, sizeof info, b, sizeof b));
    EXPECT_EQ(0, memcmp(a, b, sizeof a));
}

TEST_F(Crypto, CipherAndAeadTablesFollowTheIdentifiers) {
    EXPECT_EQ(16u, cipher_keylen(7));
    EXPECT_EQ(32u, cipher_keylen(9));
    EXPECT_EQ(24u, cipher_keylen(2));
    EXPECT_EQ(8u, cipher_blocklen(3));
    // An identifier with no key length is expected to give 0; 300 tries one too large for a byte.
    EXPECT_EQ(0u, cipher_keylen(5));
    EXPECT_EQ(0u, cipher_keylen(300));
    EXPECT_EQ(16u, aead_noncelen(1));
    EXPECT_EQ(15u, aead_noncelen(2));
    EXPECT_EQ(12u, aead_noncelen(3));
    EXPECT_EQ(0u, aead_noncelen(4));
}

} // namespace
