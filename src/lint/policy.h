// policy: the cutoffs --lint judges algorithms and packets by, the
// default table and the reader of a policy file in sequoia-policy-config's
// TOML format (lint/toml.cpp). A use is rejected once the reference time has
// reached its cutoff.
#pragma once

#include <array>
#include <climits>
#include <cstdint>

namespace lint {

// Cutoffs in seconds since the epoch, UTC.
constexpr long long ALWAYS = LLONG_MAX;
constexpr long long NEVER = LLONG_MIN;
// A packet version without a cutoff of its own: its tag's holds.
constexpr long long UNSET = LLONG_MIN + 1;

constexpr bool rejected(long long cutoff, long long at) {
    return cutoff != ALWAYS && (cutoff == NEVER || cutoff == UNSET || at >= cutoff);
}

// Seconds at midnight UTC of a date of the proleptic Gregorian calendar.
constexpr long long utc_date(int y, int m, int d) {
    y -= m <= 2;
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return (era * 146097 + doe - 719468) * 86400;
}

// The classes of public-key algorithm the policy names, sizes in buckets.
enum class asym : unsigned char {
    rsa1024, rsa2048, rsa3072, rsa4096,
    elgamal1024, elgamal2048, elgamal3072, elgamal4096,
    dsa1024, dsa2048, dsa3072, dsa4096,
    nistp256, nistp384, nistp521,
    brainpoolp256, brainpoolp384, brainpoolp512,
    cv25519, x25519, ed25519, x448, ed448, eddsa,
};
constexpr std::array<const char *, 24> ASYM_NAMES = {
    "rsa1024", "rsa2048", "rsa3072", "rsa4096",
    "elgamal1024", "elgamal2048", "elgamal3072", "elgamal4096",
    "dsa1024", "dsa2048", "dsa3072", "dsa4096",
    "nistp256", "nistp384", "nistp521",
    "brainpoolp256", "brainpoolp384", "brainpoolp512",
    "cv25519", "x25519", "ed25519", "x448", "ed448", "eddsa",
};
static_assert(ASYM_NAMES.size() == static_cast<int>(asym::eddsa) + 1);

// The bucket of an RSA, ElGamal or DSA key of bits: below 2048 the first.
constexpr asym bucket(asym first, int bits) {
    int k = bits < 2048 ? 0 : bits < 3072 ? 1 : bits < 4096 ? 2 : 3;
    return static_cast<asym>(static_cast<int>(first) + k);
}

constexpr int kVersions = 8;

struct policy {
    std::array<long long, 256> hash_collision{};
    std::array<long long, 256> hash_second_preimage{};
    std::array<long long, 256> symmetric{};
    std::array<long long, 256> aead{};
    std::array<long long, ASYM_NAMES.size()> asymmetric{};
    std::array<long long, 64> packet{};
    std::array<std::array<long long, kVersions>, 64> packet_version{};

    // The packet's cutoff: its version's where it has one, else its tag's.
    long long packet_cutoff(int tag, int version) const {
        if (tag < 0 || tag >= 64) return NEVER;
        if (version >= 0 && version < kVersions && packet_version[tag][version] != UNSET)
            return packet_version[tag][version];
        return packet[tag];
    }
};

// Sequoia's standard policy (sequoia-openpgp 2.1).
policy default_policy();

// Revocations keep weak hashes longer: ignoring a real one is worse than
// honouring a forged one.
constexpr long long REVOCATION_TOLERANCE = (7 * 365 + 2) * 86400LL;

// An ISO 8601 time: a date (midnight UTC) or a date and time with Z or an
// offset; strict: false where it is not one, else the seconds in t.
bool parse_time(const char *s, long long &t);
// The same as written in a policy file: an offset is required after a time.
bool parse_policy_time(const char *s, long long &t);

// Reads a policy file over the defaults; a malformed one ends the run as a
// usage error naming its line and what is wrong.
void read_policy_file(const char *path, policy &p);

} // namespace lint
