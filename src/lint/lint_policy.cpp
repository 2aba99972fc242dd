// lint_policy: the default cutoffs and the times they are written in.
#include "lint/lint_policy.h"

#include <cctype>
#include <cstddef>

namespace lint {

namespace {

// Each dated cutoff below falls on 1 February of its year, in the same seconds that
// parse_policy_time yields.
constexpr long long feb1(int y) {
    return utc_date(y, 2, 1);
}

// n digits at s into v; false where one is not a digit.
bool digits(const char *&s, int n, int &v) {
    v = 0;
    // The terminating zero is no digit, so a short string stops here and is never read past its
    // end.
    for (int i = 0; i < n; i++, s++) {
        if (!isdigit(static_cast<unsigned char>(*s))) return false;
        v = v * 10 + (*s - '0');
    }
    return true;
}

// 2000 and 2024 are leap years, 1900 is not.
constexpr bool leap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1 to 12, since it indexes the table unchecked.
int days_in(int y, int m) {
    constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : DAYS[m - 1];
}

} // namespace

policy default_policy() {
    policy p;
    // The fill comes first, as it would erase the entries set after it; a hash id not listed below
    // stays NEVER.
    p.hash_collision.fill(NEVER);
    p.hash_second_preimage.fill(NEVER);
    p.hash_collision[1] = feb1(1997); // MD5
    p.hash_second_preimage[1] = feb1(2004);
    p.hash_collision[2] = feb1(2013); // SHA-1
    p.hash_second_preimage[2] = feb1(2023);
    p.hash_collision[3] = feb1(2013); // RIPEMD-160
    p.hash_second_preimage[3] = feb1(2013);
    for (int id : {8, 9, 10, 11, 12, 14}) // SHA2-256/384/512/224, SHA3-256/512
        p.hash_collision[static_cast<std::size_t>(id)] = p.hash_second_preimage[static_cast<std::size_t>(id)] = ALWAYS;

    p.symmetric.fill(NEVER);
    p.symmetric[1] = feb1(2025); // IDEA
    p.symmetric[2] = feb1(2017); // TripleDES
    p.symmetric[3] = feb1(2025); // CAST5
    for (int id : {4, 7, 8, 9, 10, 11, 12, 13})
        p.symmetric[static_cast<std::size_t>(id)] = ALWAYS;

    p.aead.fill(NEVER);
    p.aead[1] = p.aead[2] = p.aead[3] = ALWAYS; // EAX, OCB, GCM

    // The other way round from the tables above: a kind of key not named below stays ALWAYS.
    p.asymmetric.fill(ALWAYS);
    for (asym a : {asym::rsa1024, asym::elgamal1024, asym::dsa1024})
        p.asymmetric[static_cast<std::size_t>(a)] = feb1(2014);
    for (asym a : {asym::elgamal2048, asym::elgamal3072, asym::elgamal4096})
        p.asymmetric[static_cast<std::size_t>(a)] = feb1(2025);
    for (asym a : {asym::dsa2048, asym::dsa3072, asym::dsa4096})
        p.asymmetric[static_cast<std::size_t>(a)] = feb1(2030);

    p.packet.fill(NEVER);
    for (int tag : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 17, 18, 19, 21})
        p.packet[static_cast<std::size_t>(tag)] = ALWAYS;
    p.packet[9] = feb1(2004); // SED
    // UNSET marks a version without an entry of its own; only two versions of tag 2 get one.
    for (auto &v : p.packet_version)
        v.fill(UNSET);
    p.packet_version[2][3] = feb1(2021); // version 3 signatures
    p.packet_version[2][5] = NEVER;
    return p;
}

// Takes a date alone, as midnight UTC, or a date and time that must carry a zone. On false, t may
// already hold a partial result.
bool parse_policy_time(const char *s, long long &t) {
    int y, mo, d;
    if (!digits(s, 4, y) || *s++ != '-' || !digits(s, 2, mo) || *s++ != '-' || !digits(s, 2, d))
        return false;
    // The month is checked before days_in indexes by it.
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
    // Second 60 is let through for leap seconds and counts as the next minute's start: 23:59:60 is
    // 00:00:00 of the following day.
    if (h > 23 || mi > 59 || sec > 60) return false;
    t += h * 3600LL + mi * 60LL + sec;
    if (*s == 'Z' || *s == 'z') return s[1] == 0;
    if (*s != '+' && *s != '-') return false; // a local time: which zone?
    int sign = *s++ == '-' ? -1 : 1;
    int oh, om;
    if (!digits(s, 2, oh)) return false;
    if (*s == ':') s++;
    if (!digits(s, 2, om) || *s != 0 || oh > 23 || om > 59) return false;
    // The offset is taken off to reach UTC: 12:00+02:00 becomes 10:00, and 12:00-05:30 becomes
    // 17:30.
    t -= sign * (oh * 3600LL + om * 60LL);
    return true;
}

bool parse_time(const char *s, long long &t) {
    return parse_policy_time(s, t);
}

} // namespace lint
