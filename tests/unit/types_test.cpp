// Field printers and algorithm tables, driven byte by byte. Each scenario runs
// in a child process: the readers keep their progress in statics that never
// reset, and a truncated field ends the run through exit.
#include "emit/emit.h"
#include "decode/handlers.h"
#include "decode/listing_state.h"

#include "child_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using child::Result;
using child::run;

// Runs a scenario with no input and keeps only what it printed. The exit status is dropped, so a
// case that must check it calls run() directly.
std::string out_of(const std::function<void()> &fn) {
    return run({}, fn).out;
}

// Indexed by identifier, 0 to 21, with the gaps spelled out so that the index stays the
// identifier. The sweep compares whole strings, so the space before the parenthesis in entry 21
// counts.
const char *const pub_names[22] = {
    "unknown(pub 0)",
    "RSA Encrypt or Sign(pub 1)",
    "RSA Encrypt-Only(pub 2)",
    "RSA Sign-Only(pub 3)",
    "unknown(pub 4)",
    "unknown(pub 5)",
    "unknown(pub 6)",
    "unknown(pub 7)",
    "unknown(pub 8)",
    "unknown(pub 9)",
    "unknown(pub 10)",
    "unknown(pub 11)",
    "unknown(pub 12)",
    "unknown(pub 13)",
    "unknown(pub 14)",
    "unknown(pub 15)",
    "ElGamal Encrypt-Only(pub 16)",
    "DSA Digital Signature Algorithm(pub 17)",
    "Reserved for Elliptic Curve(pub 18)",
    "Reserved for ECDSA(pub 19)",
    "Reserved formerly ElGamal Encrypt or Sign(pub 20)",
    "Reserved for Diffie-Hellman (pub 21)",
};

// Indexed by identifier. From 14 on the sweep expects the text unknown() builds.
const char *const sym_names[14] = {
    "Plaintext or unencrypted data(sym 0)",
    "IDEA(sym 1)",
    "Triple-DES(sym 2)",
    "CAST5(sym 3)",
    "Blowfish(sym 4)",
    "Reserved(sym 5)",
    "Reserved(sym 6)",
    "AES with 128-bit key(sym 7)",
    "AES with 192-bit key(sym 8)",
    "AES with 256-bit key(sym 9)",
    "Twofish with 256-bit key(sym 10)",
    "Camellia with 128-bit key(sym 11)",
    "Camellia with 192-bit key(sym 12)",
    "Camellia with 256-bit key(sym 13)",
};
// Parallel to sym_names, in octets: the cipher's block size, 8 or 16. Plaintext gives 0, and the
// reserved identifiers 5 and 6 still give 8.
const int iv_lens[14] = {0, 8, 8, 8, 8, 8, 8, 16, 16, 16, 16, 16, 16, 16};

const char *const comp_names[4] = {
    "Uncompressed(comp 0)",
    "ZIP <RFC1951>(comp 1)",
    "ZLIB <RFC1950>(comp 2)",
    "BZip2(comp 3)",
};

// Identifiers 4 to 7 print as Reserved, unlike 0 and those from 12 on, which print as unknown.
const char *const hash_names[12] = {
    "unknown(hash 0)",  "MD5(hash 1)",      "SHA1(hash 2)",     "RIPEMD160(hash 3)",
    "Reserved(hash 4)", "Reserved(hash 5)", "Reserved(hash 6)", "Reserved(hash 7)",
    "SHA256(hash 8)",   "SHA384(hash 9)",   "SHA512(hash 10)",  "SHA224(hash 11)",
};

// Expected text for an identifier past the end of its table; unknown("pub", 22) gives "unknown(pub
// 22)", the same form as the gaps inside pub_names.
std::string unknown(const char *kind, unsigned int i) {
    return std::string("unknown(") + kind + " " + std::to_string(i) + ")";
}

// Every identifier of every table, inside and beyond it, in one child each.
TEST(AlgorithmTables, EveryIdentifier) {
    // The expected listings are built here in the parent, one line per identifier, and each is
    // compared with the whole output of one child.
    std::string pub, sym, comp, hash;
    // 256 identifiers cover every value one octet can hold; the bound must match the loop inside
    // sweep, or the listings differ in length.
    for (unsigned int i = 0; i < 256; i++) {
        pub += "\tPub alg - " + (i < 22 ? std::string(pub_names[i]) : unknown("pub", i)) + "\n";
        std::string s = i < 14 ? std::string(sym_names[i]) : unknown("sym", i);
        sym += "\tSym alg - " + s + "\n";
        comp += "\tComp alg - " + (i < 4 ? std::string(comp_names[i]) : unknown("comp", i)) + "\n";
        hash += "\tHash alg - " + (i < 12 ? std::string(hash_names[i]) : unknown("hash", i)) + "\n";
    }
    // The four printers share one signature, a lone unsigned int, so a plain function pointer
    // serves them all.
    auto sweep = [](void (*f)(unsigned int)) {
        return out_of([=] {
            for (unsigned int i = 0; i < 256; i++)
                f(i);
        });
    };
    EXPECT_EQ(sweep(pub_algs), pub);
    EXPECT_EQ(sweep(sym_algs), sym);
    EXPECT_EQ(sweep(comp_algs), comp);
    EXPECT_EQ(sweep(hash_algs), hash);
}

// Called in the test process itself, since the length comes back as a return value and there is no
// output to collect.
TEST(AlgorithmTables, IvLength) {
    for (unsigned int i = 0; i < 256; i++)
        EXPECT_EQ(iv_len(i), i < 14 ? iv_lens[i] : 0) << i;
    // The largest unsigned value would be -1 if the range check were made on a signed int, and
    // would then pass a test for being below 14.
    EXPECT_EQ(iv_len(0xffffffffu), 0);
}

TEST(FieldPrinters, KeyIdIsUpperCaseEvenUnderG) {
    // Eight octets of key ID and a ninth, 0x42, which must come back as "next 66" to show that
    // exactly eight were read.
    std::vector<unsigned char> in = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef, 0x42};
    auto r = run(in, [] {
        // Set inside the child, so the option does not carry over into other tests.
        opt.g = 1;
        key_id();
        printf("next %d\n", Getc1());
    });
    EXPECT_EQ(r.out, "\tKey ID - 0x0123456789ABCDEF\nnext 66\n");
}

// Builds both expected forms from the same 20 octets: hexadecimal pairs by default, characters
// with escapes under opt.g.
TEST(FieldPrinters, Fingerprint) {
    std::vector<unsigned char> in;
    // Multiples of 13 run from 0 to 247, so they fit an octet and fall below, inside and above the
    // printable range.
    for (int i = 0; i < 20; i++)
        in.push_back(static_cast<unsigned char>(i * 13));
    in.push_back(0x7a);
    std::string plain = "\tFingerprint - ";
    std::string alt = "\tFingerprint - ";
    const char *hex = "0123456789abcdef";
    for (int i = 0; i < 20; i++) {
        int b = i * 13;
        // Each pair is followed by a space, the last one too, so the line ends in a space before
        // its newline.
        plain += std::string{hex[b >> 4], hex[b & 15], ' '};
        // Printable ASCII stands for itself and the rest is escaped: 39 gives an apostrophe, 26
        // gives \x1a.
        if (b >= 0x20 && b <= 0x7e)
            alt += static_cast<char>(b);
        else
            alt += std::string{'\\', 'x', hex[b >> 4], hex[b & 15]};
    }
    EXPECT_EQ(run(in,
                  [] {
                      fingerprint();
                      printf("next %d\n", Getc1());
                  })
                  .out,
              plain + "\nnext 122\n");
    EXPECT_EQ(run(in,
                  [] {
                      opt.g = 1;
                      fingerprint();
                  })
                  .out,
              alt + "\n");
}

// The arguments are the old version, the new version and the one read: with 2 and 3, reading 3 is
// new, 2 is old and 4 is unknown.
TEST(FieldPrinters, VersionLine) {
    EXPECT_EQ(out_of([] { ver(2, 3, 3); }), "\tNew version(3)\n");
    EXPECT_EQ(out_of([] { ver(2, 3, 2); }), "\tOld version(2)\n");
    EXPECT_EQ(out_of([] { ver(2, 3, 4); }), "\tUnknown version(4)\n");
    EXPECT_EQ(out_of([] { ver(-1, 4, 4); }), "\tNew version(4)\n");
    // -1 stands for "none": a version read as -1 matches neither.
    EXPECT_EQ(out_of([] { ver(-1, -1, -1); }), "\tUnknown version(-1)\n");
    // The new number is tested first.
    EXPECT_EQ(out_of([] { ver(3, 3, 3); }), "\tNew version(3)\n");
}

// 0x80000000 is one past the largest signed 32-bit value and would land in 1901 if the four octets
// were taken as signed; 0xffffffff is the last second they can hold.
TEST(Times, UtcAndYearsPast2038) {
    struct {
        std::vector<unsigned char> in;
        std::string line;
    } cases[] = {
        {{0, 0, 0, 0}, "\tT - Thu Jan  1 00:00:00 UTC 1970\n"},
        {{0x80, 0, 0, 0}, "\tT - Tue Jan 19 03:14:08 UTC 2038\n"},
        {{0xff, 0xff, 0xff, 0xff}, "\tT - Sun Feb  7 06:28:15 UTC 2106\n"},
        {{0x3b, 0x9a, 0xca, 0x00}, "\tT - Sun Sep  9 01:46:40 UTC 2001\n"},
    };
    for (auto &c : cases)
        EXPECT_EQ(run(
                      c.in, [] { time4({"f", "T"}); }, "UTC", 1)
                      .out,
                  c.line);
}

TEST(Times, LocalZoneNameFollowsDaylightSaving) {
    // 1000000000 is in September (daylight saving in New York), 0x80000000 in January.
    std::vector<unsigned char> in = {0x3b, 0x9a, 0xca, 0x00, 0x80, 0, 0, 0};
    // Both times are printed in one run, so the zone name has to be chosen for each time and not
    // once per process.
    auto f = [] {
        time4({"f", "T"});
        time4({"f", "T"});
    };
    // The September time is four hours behind UTC, 01:46:40 becoming 21:46:40 the day before; the
    // January time is five behind, 03:14:08 becoming 22:14:08.
    EXPECT_EQ(run(in, f, "EST5EDT").out, "\tT - Sat Sep  8 21:46:40 EDT 2001\n"
                                         "\tT - Mon Jan 18 22:14:08 EST 2038\n");
    EXPECT_EQ(run(in, f, "UTC0").out, "\tT - Sun Sep  9 01:46:40 UTC 2001\n"
                                      "\tT - Tue Jan 19 03:14:08 UTC 2038\n");
    // POSIX zone strings count hours west of Greenwich, so JST-9 lies nine hours east: 01:46:40
    // becomes 10:46:40.
    EXPECT_EQ(run(in, f, "JST-9").out, "\tT - Sun Sep  9 10:46:40 JST 2001\n"
                                       "\tT - Tue Jan 19 12:14:08 JST 2038\n");
    // -u ignores the zone.
    EXPECT_EQ(run(in, f, "EST5EDT", 1).out, "\tT - Sun Sep  9 01:46:40 UTC 2001\n"
                                            "\tT - Tue Jan 19 03:14:08 UTC 2038\n");
}

// Key and signature creation times are remembered apart, and each expiration adds the one of its
// own kind. The largest sum, 4294967295 twice, is 8589934590 and lands in 2242; in 32 bits it
// would wrap to 4294967294, in 2106.
TEST(Times, ExpirationAddsTheLastCreationTime) {
    std::vector<unsigned char> in = {
        0x00, 0x00, 0x0e, 0x10, // sig expiration before any creation: 3600 taken as absolute
        0x00, 0x00, 0x0e, 0x10, // key expiration before any creation: the same
        0xff, 0xff, 0xff, 0xff, // key creation
        0x3b, 0x9a, 0xca, 0x00, // sig creation
        0xff, 0xff, 0xff, 0xff, // key expiration: the largest sum
        0x00, 0x00, 0x00, 0x3c, // sig expiration: 60 seconds later
        0x00, 0x00, 0x00, 0x00, // a plain time leaves both unchanged
        0x00, 0x00, 0x00, 0x00, // key expiration 0: the creation time itself
        0x00, 0x00, 0x00, 0x00, // sig expiration 0
    };
    auto r = run(
        in,
        [] {
            // The calls must follow the order of the four-octet groups in the input, since each
            // takes the next group.
            sig_expiration_time4({"f", "SE"});
            key_expiration_time4({"f", "KE"});
            key_creation_time4({"f", "KC"});
            sig_creation_time4({"f", "SC"});
            key_expiration_time4({"f", "KE"});
            sig_expiration_time4({"f", "SE"});
            time4({"f", "T"});
            key_expiration_time4({"f", "KE"});
            sig_expiration_time4({"f", "SE"});
        },
        "UTC", 1);
    EXPECT_EQ(r.out, "\tSE - Thu Jan  1 01:00:00 UTC 1970\n"
                     "\tKE - Thu Jan  1 01:00:00 UTC 1970\n"
                     "\tKC - Sun Feb  7 06:28:15 UTC 2106\n"
                     "\tSC - Sun Sep  9 01:46:40 UTC 2001\n"
                     "\tKE - Wed Mar 16 12:56:30 UTC 2242\n"
                     "\tSE - Sun Sep  9 01:47:40 UTC 2001\n"
                     "\tT - Thu Jan  1 00:00:00 UTC 1970\n"
                     "\tKE - Sun Feb  7 06:28:15 UTC 2106\n"
                     "\tSE - Sun Sep  9 01:46:40 UTC 2001\n");
}

// What packets leave for later ones is gone after a reset: expirations count
// from 0 again, and encrypted data has no session key packet before it.
TEST(ListingState, ResetStartsAfresh) {
    // Both creation times are nonzero, so an expiration that still added one would not print
    // 01:00:00 on the first day of 1970.
    std::vector<unsigned char> in = {
        0xff, 0xff, 0xff, 0xff, // key creation
        0x3b, 0x9a, 0xca, 0x00, // sig creation
        0x00, 0x00, 0x0e, 0x10, // key expiration after the reset
        0x00, 0x00, 0x0e, 0x10, // sig expiration after the reset
    };
    auto r = run(
        in,
        [] {
            key_creation_time4({"f", "KC"});
            sig_creation_time4({"f", "SC"});
            // Set by hand, without a session key packet, so that the reset has something to clear
            // before the encrypted data packet is listed.
            listing.session_key_mode = 3;
            listing.reset();
            key_expiration_time4({"f", "KE"});
            sig_expiration_time4({"f", "SE"});
            // The four times have used up all 16 octets of input, so this line comes from the
            // state alone.
            Symmetrically_Encrypted_Data_Packet(0);
        },
        "UTC", 1);
    EXPECT_EQ(r.out, "\tKC - Sun Feb  7 06:28:15 UTC 2106\n"
                     "\tSC - Sun Sep  9 01:46:40 UTC 2001\n"
                     "\tKE - Thu Jan  1 01:00:00 UTC 1970\n"
                     "\tSE - Thu Jan  1 01:00:00 UTC 1970\n"
                     "\tEncrypted data [sym alg is IDEA, simple string-to-key]\n");
}

// Two octets of four: the run ends with status 1 and prints nothing, so the label must not be
// written before the whole time is read.
TEST(Times, TruncatedTimeEndsTheRun) {
    auto r = run({0x01, 0x02}, [] { time4({"f", "T"}); });
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
}

TEST(StringToKey, EveryType) {
    // The counts of type 3 come from one coded octet c as (16 + (c & 15)) << ((c >> 4) + 6): 0
    // gives 16 << 6 = 1024, 96 gives 16 << 12 = 65536 and 255 gives 31 << 21 = 65011712.
    struct {
        std::vector<unsigned char> in;
        std::string out;
        // What string_to_key() returns: 0 for the GnuPG type 101 alone, 1 for the other types
        // here, reserved and unknown ones included.
        int has_iv;
        // Octets taken, the type octet included. For the reserved and unknown types that is 1, as
        // nothing after the type is read.
        int used;
    } cases[] = {
        {{0, 8}, "\tSimple string-to-key(s2k 0):\n\t\tHash alg - SHA256(hash 8)\n", 1, 2},
        {{1, 12, 1, 2, 3, 4, 5, 6, 7, 0xab},
         "\tSalted string-to-key(s2k 1):\n\t\tHash alg - unknown(hash 12)\n"
         "\t\tSalt - 01 02 03 04 05 06 07 ab \n",
         1,
         10},
        {{2}, "\tReserved string-to-key(s2k 2)\n", 1, 1},
        {{3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "\tIterated and salted string-to-key(s2k 3):\n\t\tHash alg - SHA1(hash 2)\n"
         "\t\tSalt - 00 00 00 00 00 00 00 00 \n\t\tCount - 1024(coded count 0)\n",
         1,
         11},
        {{3, 10, 0, 0, 0, 0, 0, 0, 0, 0, 96},
         "\tIterated and salted string-to-key(s2k 3):\n\t\tHash alg - SHA512(hash 10)\n"
         "\t\tSalt - 00 00 00 00 00 00 00 00 \n\t\tCount - 65536(coded count 96)\n",
         1,
         11},
        {{3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 255},
         "\tIterated and salted string-to-key(s2k 3):\n\t\tHash alg - SHA1(hash 2)\n"
         "\t\tSalt - 00 00 00 00 00 00 00 00 \n\t\tCount - 65011712(coded count 255)\n",
         1,
         11},
        {{101, 'G', 'N', 'U', 1, 2}, "\tGnuPG string-to-key(s2k 101)\n", 0, 6},
        {{4}, "\tUnknown string-to-key(s2k 4)\n", 1, 1},
        {{255}, "\tUnknown string-to-key(s2k 255)\n", 1, 1},
        {{100}, "\tUnknown string-to-key(s2k 100)\n", 1, 1},
    };
    for (auto &c : cases) {
        std::vector<unsigned char> in = c.in;
        in.push_back(0x5a); // the byte after the specifier stays unread
        auto r = run(in, [] {
            Getc_resetlen();
            int iv = string_to_key();
            // Read into a variable before Getc1() is called: the order in which printf's arguments
            // are evaluated is unspecified, and the extra octet could otherwise be counted.
            int used = Getc_getlen();
            printf("iv=%d used=%d next=%d\n", iv, used, Getc1());
        });
        EXPECT_EQ(r.out, c.out + "iv=" + std::to_string(c.has_iv) +
                             " used=" + std::to_string(c.used) + " next=90\n");
    }
}

TEST(StringToKey, SaltUnderG) {
    // The salt holds both edges of the printable range, 0x20 and 0x7e, and 0x7f just past it. A
    // backslash prints as itself, not doubled, so it stands right before the escape of 0xff.
    std::vector<unsigned char> in = {1, 2, 'a', 'b', 0, 0x7f, 0x20, 0x7e, '\\', 0xff};
    EXPECT_EQ(run(in,
                  [] {
                      opt.g = 1;
                      string_to_key();
                  })
                  .out,
              "\tSalted string-to-key(s2k 1):\n\t\tHash alg - SHA1(hash 2)\n"
              "\t\tSalt - ab\\x00\\x7f ~\\\\xff\n");
}

// The value takes the bit count rounded up to whole octets: 8 bits take 1, 9 take 2, and the
// largest count, 65535, takes 8192.
TEST(Mpi, BitCountsAndValueLengths) {
    struct {
        int bits;
        int bytes;
    } cases[] = {{0, 0}, {1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}, {65535, 8192}};
    for (auto &c : cases) {
        std::vector<unsigned char> in = {static_cast<unsigned char>(c.bits >> 8),
                                         static_cast<unsigned char>(c.bits & 255)};
        // The filler 0xa5 has its top bit set whatever the count says, so the length read must
        // follow the count and not the value.
        in.insert(in.end(), static_cast<size_t>(c.bytes), 0xa5);
        in.push_back(0x33);
        auto r = run(in, [] {
            Getc_resetlen();
            multi_precision_integer({"f", "X"});
            int used = Getc_getlen();
            printf("used=%d next=%d\n", used, Getc1());
        });
        // The two octets of the bit count are part of the length used, hence the 2 added; 51 is
        // the 0x33 left after the value.
        EXPECT_EQ(r.out, "\tX(" + std::to_string(c.bits) +
                             " bits) - ...\nused=" + std::to_string(c.bytes + 2) + " next=51\n")
            << c.bits;
    }
}

TEST(Mpi, ValuesUnderIAndG) {
    std::vector<unsigned char> in = {0x00, 0x0b, 0x41, 0x0a, 0x00, 0x00};
    // The inner lambda must capture by value: it runs after this one has returned, when references
    // to i and g would dangle.
    auto both = [](int i, int g) {
        return [=] {
            opt.i = i;
            opt.g = g;
            multi_precision_integer({"f", "RSA n"});
            multi_precision_integer({"f", "RSA e"});
        };
    };
    // opt.i decides whether values are shown and opt.g only how, so opt.g alone still prints dots.
    // The second integer has zero bits: its line ends after the dash when values are shown, yet
    // still gets dots when they are not.
    EXPECT_EQ(run(in, both(1, 0)).out, "\tRSA n(11 bits) - 41 0a \n\tRSA e(0 bits) - \n");
    EXPECT_EQ(run(in, both(1, 1)).out, "\tRSA n(11 bits) - A\\x0a\n\tRSA e(0 bits) - \n");
    EXPECT_EQ(run(in, both(0, 1)).out, "\tRSA n(11 bits) - ...\n\tRSA e(0 bits) - ...\n");
}

// 0x20 bits need four octets and three are there. Unlike a truncated time, the label and dots are
// already out when the run ends, without a newline.
TEST(Mpi, TruncatedValueEndsTheRun) {
    auto r = run({0x00, 0x20, 1, 2, 3}, [] { multi_precision_integer({"f", "X"}); });
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "\tX(32 bits) - ...");
}

} // namespace
