// The text renderer's lines: pieces longer than the room a line is put
// together in, and the outer indentation written ahead of a read. Each case
// runs in a child process, as the other unit tests do.
#include "emit/emit.h"
#include "decode/handlers.h"
#include "out/writer.h"

#include "child_run.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using child::run;

TEST(TextLines, PiecesLongerThanTheRoomOfALine) {
    static const std::string word(1000, 'w'), label(254, 'L');
    auto r = run({}, [] {
        emit::text({"k", "Label"}, word.c_str());
        emit::text({"k", label.c_str()}, "v");
        emit::size({"k", label.c_str()}, -8589934592LL);
        emit::note(emit::note_id::mdc);
    });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "\tLabel - " + word + "\n" + "\t" + label + " - v\n" + "\t" + label +
                         "(-8589934592 bytes)\n" + "\tMDC - SHA1(20 bytes)\n");
}

// lead() writes all but the innermost tab; the line then writes only that one.
TEST(TextLines, LeadWritesTheOuterIndentationOnce) {
    auto r = run({}, [] {
        emit::group_begin(emit::group::subpacket);
        emit::lead();
        pub_algs(1);
        pub_algs(17);
        emit::group_end(emit::group::subpacket);
        emit::lead();
        pub_algs(3);
    });
    EXPECT_EQ(r.out, "\t\tPub alg - RSA Encrypt or Sign(pub 1)\n"
                     "\t\tPub alg - DSA Digital Signature Algorithm(pub 17)\n"
                     "\tPub alg - RSA Sign-Only(pub 3)\n");
}

// The decimal formatter of every line, against printf at the edges of its
// paths: one digit, the count of digits, 32 bits, nine low digits past 4 GiB.
TEST(TextLines, NumbersAsPrintfWritesThem) {
    constexpr long long CASES[] = {0,          9,          10,          99,
                                   100,        999999999,  1000000000,  2147483647,
                                   4294967295, 4294967296, 5000000001,  1000000000000000000,
                                   -1,         -10,        LLONG_MAX,   LLONG_MIN};
    for (long long v : CASES) {
        char want[32], got[32];
        snprintf(want, sizeof want, "%lld", v);
        *append_int(got, v) = '\0';
        EXPECT_STREQ(got, want);
    }
    char got[32];
    *append_u64(got, UINT64_MAX) = '\0';
    EXPECT_STREQ(got, "18446744073709551615");
}

} // namespace
