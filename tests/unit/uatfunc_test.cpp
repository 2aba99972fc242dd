// The image attribute subpacket, driven through the user attribute subpacket
// loop exactly as a user attribute packet hands over its body. Each scenario
// runs in a child process: the readers keep their progress in statics.
#include "emit/emit.h"
#include "decode/handlers.h"

#include "child_run.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using child::Result;
using child::run;

using Bytes = std::vector<unsigned char>;

Bytes cat(Bytes a, const Bytes &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One image subpacket of body n (after the type byte), one-octet length.
Bytes subpacket(const Bytes &body) {
    return cat({static_cast<unsigned char>(body.size() + 1), 0x01}, body);
}

// Runs the loop over `area` followed by a sentinel byte, and reports the byte
// read next, so that every case shows where the subpacket left the input.
std::string walk(const Bytes &area, int tlen) {
    return run(cat(area, {0x5a}),
               [=] {
                   parse_userattr_subpacket(tlen);
                   printf("next %d\n", Getc1());
               })
        .out;
}

TEST(ImageAttribute, JpegBehindAVersion1Header) {
    // n = 1016: a 16-byte header (0x10 0x00, little-endian) and 1000 image bytes;
    // the subpacket length 1017 takes the two-octet form c3 39.
    Bytes area = cat(cat({0xc3, 0x39, 0x01, 0x10, 0x00, 0x01, 0x01}, Bytes(12, 0x00)),
                     Bytes(1000, 0xff));
    EXPECT_EQ(walk(area, static_cast<int>(area.size())),
              "\tSub: image attribute(sub 1)(1016 bytes)\n"
              "\t\tImage encoding - JPEG(enc 1)\n"
              "\t\tImage data(1000 bytes)\n"
              "next 90\n");
}

TEST(ImageAttribute, HeaderFields) {
    struct {
        Bytes body;
        std::string lines;
    } cases[] = {
        // 0x00 0x01 is 256, not 1: the size goes negative, the skip still takes n - 4.
        {{0x00, 0x01, 0x01, 0x01, 1, 2, 3, 4},
         "\t\tImage encoding - JPEG(enc 1)\n\t\tImage data(-248 bytes)\n"},
        // Encoding 2 is unknown; the size is still n - hlen.
        {{0x04, 0x00, 0x01, 0x02, 9, 9},
         "\t\tImage encoding - Unknown(enc 2)\n\t\tImage data(2 bytes)\n"},
        {{0x04, 0x00, 0x01, 0xff},
         "\t\tImage encoding - Unknown(enc 255)\n\t\tImage data(0 bytes)\n"},
        // Header version 2 reads no encoding byte and skips n - 3.
        {{0x03, 0x00, 0x02, 0x01, 0x02},
         "\t\tUnknown header version(ver 2)\n\t\tUnknown data(2 bytes)\n"},
        {{0x10, 0x00, 0x00}, "\t\tUnknown header version(ver 0)\n\t\tUnknown data(-13 bytes)\n"},
        // A header length of 0 reports the whole body as image data.
        {{0x00, 0x00, 0x01, 0x01, 7, 7, 7, 7, 7, 7},
         "\t\tImage encoding - JPEG(enc 1)\n\t\tImage data(10 bytes)\n"},
    };
    for (auto &c : cases) {
        Bytes area = subpacket(c.body);
        EXPECT_EQ(walk(area, static_cast<int>(area.size())),
                  "\tSub: image attribute(sub 1)(" + std::to_string(c.body.size()) + " bytes)\n" +
                      c.lines + "next 90\n");
    }
}

TEST(ImageAttribute, SeveralSubpacketsInOneArea) {
    Bytes area = cat(subpacket({0x10, 0x00, 0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xd8}),
                     cat({0x03, 0x02, 0xaa, 0xbb}, subpacket({0x05, 0x00, 0x07, 0xee, 0xee})));
    EXPECT_EQ(walk(area, static_cast<int>(area.size())),
              "\tSub: image attribute(sub 1)(17 bytes)\n"
              "\t\tImage encoding - JPEG(enc 1)\n\t\tImage data(1 bytes)\n"
              "\tSub: unknown(sub 2)(2 bytes)\n"
              "\tSub: image attribute(sub 1)(5 bytes)\n"
              "\t\tUnknown header version(ver 7)\n\t\tUnknown data(0 bytes)\n"
              "next 90\n");
}

// Bodies shorter than the fixed fields: those are read all the same, and the
// negative rest reads nothing.
TEST(ImageAttribute, ShortBodies) {
    auto direct = [](int n) {
        return [=] {
            // as inside the subpacket's group
            emit::group_begin(emit::group::attribute);
            image_attribute(n);
            printf("next %d\n", Getc1());
        };
    };
    EXPECT_EQ(run({0x02, 0x00, 0x01, 0x01, 0x5a}, direct(2)).out,
              "\t\tImage encoding - JPEG(enc 1)\n\t\tImage data(0 bytes)\nnext 90\n");
    EXPECT_EQ(run({0x00, 0x00, 0x09, 0x5a}, direct(0)).out,
              "\t\tUnknown header version(ver 9)\n\t\tUnknown data(0 bytes)\nnext 90\n");
    auto r = run({0x10, 0x00}, direct(16));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
}

// A five-octet length of 0x80000000 reaches the handler as INT_MIN: the size
// is the true difference and the skip reads nothing, with no overflow.
TEST(ImageAttribute, MostNegativeLength) {
    auto direct = [](int n) {
        return [=] {
            // as inside the subpacket's group
            emit::group_begin(emit::group::attribute);
            image_attribute(n);
            printf("next %d\n", Getc1());
        };
    };
    EXPECT_EQ(run({0x10, 0x00, 0x01, 0x01, 0x5a}, direct(INT_MIN)).out,
              "\t\tImage encoding - JPEG(enc 1)\n\t\tImage data(-2147483664 bytes)\nnext 90\n");
    EXPECT_EQ(run({0xff, 0xff, 0x02, 0x5a}, direct(INT_MIN)).out,
              "\t\tUnknown header version(ver 2)\n\t\tUnknown data(-2147549183 bytes)\nnext 90\n");
    EXPECT_EQ(run({0xff, 0xff, 0x02, 0x5a}, direct(INT_MAX - 1)).out,
              "\t\tUnknown header version(ver 2)\n\t\tUnknown data(2147418111 bytes)\n");
}

} // namespace
