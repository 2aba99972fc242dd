// The fingerprint and key ID computations on published vectors, whole and
// taken in runs as the reader chain's tap hands them over, for every version.
#include "decode/keyhash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<byte> unhex(const std::string &s) {
    std::vector<byte> v;
    for (size_t i = 0; i + 1 < s.size(); i += 2)
        v.push_back(static_cast<byte>(std::stoi(s.substr(i, 2), nullptr, 16)));
    return v;
}

std::string hex(const byte *p, int n) {
    static const char d[] = "0123456789ABCDEF";
    std::string s;
    for (int i = 0; i < n; i++) {
        s += d[p[i] >> 4];
        s += d[p[i] & 15];
    }
    return s;
}

struct vector_case {
    const char *name;
    const char *pub; // the public part, version octet first
    const char *fpr;
    const char *key_id;
};

// Public parts and fingerprints: RFC 9580 A.1 (v4 Ed25519Legacy) and A.3 (v6
// Ed25519 primary key and X25519 subkey), with the key IDs the RFC's own
// signatures name; the v5 part and its fingerprint are the example of
// shared/reference/modern-formats.md section 6 (LibrePGP has no v5 vector).
// The v3 and v4 RSA parts are the tiny keys of the golden cases, their digests
// from python3 hashlib: MD5(01 ff 03) and SHA-1(99 00 0c ‖ part).
constexpr vector_case VECTORS[] = {
    {"rfc9580 A.1 v4",
     "0453f35f0b16092b06010401da470f010107403f098994bdd916ed4053197934e4a87c80733a1280d62f8010992e43ee3b2406",
     "C959BDBAFA32A2F89A153B678CFDE12197965A9A", "8CFDE12197965A9A"},
    {"rfc9580 A.3 v6 primary",
     "0663877fe31b00000020f94da7bb48d60a61e567706a6587d0331999bb9d891a08242ead84543df895a3",
     "CB186C4F0609A697E4D52DFA6C722B0C1F1E27C18A56708F6525EC27BAD9ACC9", "CB186C4F0609A697"},
    {"rfc9580 A.3 v6 subkey",
     "0663877fe319000000208693248367f9e5015db922f8f48095dda784987f2d5985b12fbad16caf5e4435",
     "12C83F1E706F6308FE151A417743A1F033790E93E9978488D1DB378DA9930885", "12C83F1E706F6308"},
    {"v5 example",
     "0567748580160000002d092b06010401da470f0101074000"
     "0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
     "1E5C7C5991A511C0C9B8703E8227B50BC2E1AB1BAA5C163CDF430ACE600B6069", "1E5C7C5991A511C0"},
    {"v4 tiny RSA", "04000000000100010100020" "3", "A790F61E6FD5D83537CF9B80B48D5EA79EC87752",
     "B48D5EA79EC87752"},
    // The key ID of a modulus shorter than 8 octets is its value, zero-padded.
    {"v3 tiny RSA", "0300000000000001000901ff000203", "C099C7CEC2DB655FF0C1479ED1BF19C3",
     "00000000000001FF"},
};

TEST(Keyhash, PublishedVectorsWhole) {
    for (const auto &v : VECTORS) {
        SCOPED_TRACE(v.name);
        auto pub = unhex(v.pub);
        key_fingerprint f;
        ASSERT_TRUE(fingerprint_of(pub.data(), pub.size(), f));
        EXPECT_EQ(hex(f.fpr, f.len), v.fpr);
        EXPECT_EQ(hex(f.key_id, 8), v.key_id);
    }
}

// The tap hands the part over in runs of any size; hashed as they come where
// the length is known first (a public key's body, v5 and v6), else kept whole.
TEST(Keyhash, RunsOfAnySizeGiveTheSame) {
    static key_hasher h; // 64 KiB: not on the stack
    for (const auto &v : VECTORS) {
        auto pub = unhex(v.pub);
        for (size_t run : {size_t{1}, size_t{3}, size_t{9}, size_t{10}, size_t{11}, size_t{512}})
        for (bool whole : {false, true}) {
            SCOPED_TRACE(std::string(v.name) + " in runs of " + std::to_string(run) +
                         (whole ? ", length known" : ""));
            h.begin(whole ? pub.size() : key_hasher::UNKNOWN);
            for (size_t at = 0; at < pub.size(); at += run)
                h.add(pub.data() + at, std::min(run, pub.size() - at));
            EXPECT_EQ(h.length(), pub.size());
            key_fingerprint f;
            ASSERT_EQ(h.finish(f), nullptr);
            EXPECT_EQ(hex(f.fpr, f.len), v.fpr);
        }
    }
}

// Parts whose layout gives no fingerprint: never a hash of the wrong bytes.
TEST(Keyhash, NoFingerprintForAPartUnlikeItsLayout) {
    struct bad {
        const char *name;
        std::string pub;
    };
    const bad cases[] = {
        {"empty", ""},
        {"unknown version 7", "07000000000100010100020" "3"},
        {"v3 with a byte after e", "0300000000000001000901ff00020300"},
        {"v3 with e cut short", "0300000000000001000901ff0002"},
        {"v3 shorter than its fixed fields", "030000"},
        {"v6 material count one more than the octets",
         "0663877fe31b00000021f94da7bb48d60a61e567706a6587d0331999bb9d891a08242ead84543df895a3"},
        {"v6 material count one less",
         "0663877fe31b0000001ff94da7bb48d60a61e567706a6587d0331999bb9d891a08242ead84543df895a3"},
        {"v6 cut inside its count", "0663877fe31b0000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto pub = unhex(c.pub);
        key_fingerprint f;
        EXPECT_FALSE(fingerprint_of(pub.data(), pub.size(), f));
    }
    // A v4 part over 65535 octets has no two-octet length to hash.
    std::vector<byte> big(65536, 0);
    big[0] = 4;
    key_fingerprint f;
    EXPECT_FALSE(fingerprint_of(big.data(), big.size(), f));
    big.pop_back();
    EXPECT_TRUE(fingerprint_of(big.data(), big.size(), f));
}

TEST(Keyhash, StreamedPartMustMatchItsCount) {
    static key_hasher h;
    key_fingerprint f;
    // A v4 public key's body one octet short of, or past, its length.
    auto v4 = unhex(VECTORS[0].pub);
    h.begin(v4.size());
    h.add(v4.data(), v4.size() - 1);
    EXPECT_NE(h.finish(f), nullptr);
    h.begin(v4.size() - 1);
    h.add(v4.data(), v4.size());
    EXPECT_NE(h.finish(f), nullptr);
    auto pub = unhex(VECTORS[1].pub);
    h.begin();
    h.add(pub.data(), pub.size() - 1);
    EXPECT_NE(h.finish(f), nullptr);
    h.begin();
    h.add(pub.data(), pub.size());
    h.add(pub.data(), 1);
    EXPECT_NE(h.finish(f), nullptr);
    // A v4 part past what the hasher keeps is refused, not cut.
    std::vector<byte> big(70000, 0);
    big[0] = 4;
    h.begin();
    for (size_t at = 0; at < big.size(); at += 512)
        h.add(big.data() + at, std::min<size_t>(512, big.size() - at));
    EXPECT_NE(h.finish(f), nullptr);
}

} // namespace
