// The text renderer's lines: pieces longer than the room a line is put
// together in, and the outer indentation written ahead of a read. Each case
// runs in a child process, as the other unit tests do.
#include "emit.h"

#include "child_run.h"

#include <gtest/gtest.h>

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

} // namespace
