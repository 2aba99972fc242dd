// policy: the default cutoffs and the times they are written in.
#include "lint/policy.h"

#include <cctype>
#include <cstddef>

namespace lint {

namespace {

// Cutoff rows use dates of this shape. `rejected` tests at >= cutoff, so feb1(2013) still accepts
// 2013-01-31 23:59:59 and rejects from midnight UTC the next day.
constexpr long long feb1(int y) {
    return utc_date(y, 2, 1);
}

// n digits at s into v; false where one is not a digit.
bool digits(const char *&s, int n, int &v) {
    // On failure s stays on the character that is no digit. The terminating zero is no digit
    // either, so a short string stops the loop before anything behind it is read.
    v = 0;
    for (int i = 0; i < n; i++, s++) {
        // isdigit is undefined for negative values other than EOF, which a plain char above 127
        // can be; hence the cast.
        if (!isdigit(static_cast<unsigned char>(*s))) return false;
        v = v * 10 + (*s - '0');
    }
    return true;
}

constexpr bool leap(int y) {
    // 2024 and 2000 are leap years, 1900 is not: it divides by 100 but not by 400.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m has to be 1 to 12, since it indexes DAYS unchecked; parse_policy_time tests the month first.
int days_in(int y, int m) {
    constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : DAYS[m - 1];
}

// Sequoia's standard policy (sequoia-openpgp 2.1), one row per identifier it
// names; what no row names is rejected (hashes, ciphers, AEAD modes, tags) or
// accepted (asymmetric algorithms).
struct hash_row {
    int id;
    // Two cutoffs, because a hash can fail for one use and still serve the other: SHA-1 loses
    // collision resistance in 2013 but second pre-image resistance only in 2023.
    long long collision, second_preimage;
};
constexpr hash_row DEFAULT_HASHES[] = {
    {1, feb1(1997), feb1(2004)}, // MD5
    {2, feb1(2013), feb1(2023)}, // SHA-1
    {3, feb1(2013), feb1(2013)}, // RIPEMD-160
    {8, ALWAYS, ALWAYS},         // SHA2-256
    {9, ALWAYS, ALWAYS},         // SHA2-384
    {10, ALWAYS, ALWAYS},        // SHA2-512
    {11, ALWAYS, ALWAYS},        // SHA2-224
    {12, ALWAYS, ALWAYS},        // SHA3-256
    {14, ALWAYS, ALWAYS},        // SHA3-512
};
struct cutoff_row {
    // An index into whichever array the row is applied to: a cipher, an AEAD mode, an asym value,
    // a packet tag or a signature version.
    int id;
    long long cutoff;
};
constexpr cutoff_row DEFAULT_CIPHERS[] = {
    {1, feb1(2025)}, {2, feb1(2017)}, {3, feb1(2025)}, // IDEA, TripleDES, CAST5
    {4, ALWAYS},     {7, ALWAYS},     {8, ALWAYS},     {9, ALWAYS}, // Blowfish, AES
    {10, ALWAYS},    {11, ALWAYS},    {12, ALWAYS},    {13, ALWAYS}, // Twofish, Camellia
};
constexpr cutoff_row DEFAULT_AEAD[] = {{1, ALWAYS}, {2, ALWAYS}, {3, ALWAYS}}; // EAX, OCB, GCM
// RSA from 2048 bits and the elliptic curves have no row, so they keep the ALWAYS they are filled
// with.
constexpr cutoff_row DEFAULT_ASYMMETRIC[] = {
    {static_cast<int>(asym::rsa1024), feb1(2014)},     {static_cast<int>(asym::elgamal1024), feb1(2014)},
    {static_cast<int>(asym::dsa1024), feb1(2014)},     {static_cast<int>(asym::elgamal2048), feb1(2025)},
    {static_cast<int>(asym::elgamal3072), feb1(2025)}, {static_cast<int>(asym::elgamal4096), feb1(2025)},
    {static_cast<int>(asym::dsa2048), feb1(2030)},     {static_cast<int>(asym::dsa3072), feb1(2030)},
    {static_cast<int>(asym::dsa4096), feb1(2030)},
};
// Tag 20 has no row and so stays at NEVER.
constexpr cutoff_row DEFAULT_PACKETS[] = {
    {1, ALWAYS},  {2, ALWAYS},  {3, ALWAYS},  {4, ALWAYS},     {5, ALWAYS},  {6, ALWAYS},
    {7, ALWAYS},  {8, ALWAYS},  {9, feb1(2004)}, {10, ALWAYS}, {11, ALWAYS}, {12, ALWAYS},
    {13, ALWAYS}, {14, ALWAYS}, {17, ALWAYS}, {18, ALWAYS},    {19, ALWAYS}, {21, ALWAYS},
};
// Signature versions: 3 from 2021-02-01, 5 never.
constexpr cutoff_row DEFAULT_SIGNATURE_VERSIONS[] = {{3, feb1(2021)}, {5, NEVER}};

template <size_t N, size_t M>
void apply(std::array<long long, N> &slots, const cutoff_row (&rows)[M]) {
    // Writes only the slots that have a row, so the array must be filled with its default first.
    // Ids are not checked against N.
    for (const cutoff_row &r : rows)
        slots[static_cast<std::size_t>(r.id)] = r.cutoff;
}

} // namespace

policy default_policy() {
    policy p;
    p.hash_collision.fill(NEVER);
    p.hash_second_preimage.fill(NEVER);
    for (const hash_row &r : DEFAULT_HASHES) {
        p.hash_collision[static_cast<std::size_t>(r.id)] = r.collision;
        p.hash_second_preimage[static_cast<std::size_t>(r.id)] = r.second_preimage;
    }
    p.symmetric.fill(NEVER);
    apply(p.symmetric, DEFAULT_CIPHERS);
    p.aead.fill(NEVER);
    apply(p.aead, DEFAULT_AEAD);
    p.asymmetric.fill(ALWAYS);
    apply(p.asymmetric, DEFAULT_ASYMMETRIC);
    p.packet.fill(NEVER);
    apply(p.packet, DEFAULT_PACKETS);
    // UNSET rather than NEVER, so that packet_cutoff falls back to the tag's cutoff for a version
    // without a row.
    for (auto &v : p.packet_version)
        v.fill(UNSET);
    // Index 2 is the signature packet's tag.
    apply(p.packet_version[2], DEFAULT_SIGNATURE_VERSIONS);
    return p;
}

// t is already written once the date is read, so it means nothing when the result is false.
bool parse_policy_time(const char *s, long long &t) {
    int y, mo, d;
    // The || chain stops at the first mismatch, so *s++ cannot step past the terminating zero:
    // "2013" fails when that zero is compared with '-'.
    if (!digits(s, 4, y) || *s++ != '-' || !digits(s, 2, mo) || *s++ != '-' || !digits(s, 2, d))
        return false;
    if (mo < 1 || mo > 12 || d < 1 || d > days_in(y, mo)) return false;
    t = utc_date(y, mo, d);
    if (*s == 0) return true;
    if (*s != 'T' && *s != 't' && *s != ' ') return false;
    s++;
    int h, mi, sec = 0;
    if (!digits(s, 2, h) || *s++ != ':' || !digits(s, 2, mi)) return false;
    if (*s == ':') {
        s++;
        if (!digits(s, 2, sec)) return false;
        if (*s == '.') // fractions of a second count for nothing
            for (s++; isdigit(static_cast<unsigned char>(*s)); s++) {
            }
    }
    // Second 60 admits a leap second; 23:59:60 comes out as the next day's midnight.
    if (h > 23 || mi > 59 || sec > 60) return false;
    t += h * 3600LL + mi * 60LL + sec;
    if (*s == 'Z' || *s == 'z') return s[1] == 0;
    if (*s != '+' && *s != '-') return false; // a local time: which zone?
    int sign = *s++ == '-' ? -1 : 1;
    int oh, om;
    if (!digits(s, 2, oh)) return false;
    // Both +01:00 and +0100 are read.
    if (*s == ':') s++;
    if (!digits(s, 2, om) || *s != 0 || oh > 23 || om > 59) return false;
    // Local time minus offset is UTC: 01:00+01:00 gives 3600 - 3600, midnight, while a negative
    // offset adds.
    t -= sign * (oh * 3600LL + om * 60LL);
    return true;
}

bool parse_time(const char *s, long long &t) {
    return parse_policy_time(s, t);
}

} // namespace lint
