// hexview::take, the entry of a renderer that places the bytes itself: each
// take gives the offset, the length and the bytes read since the one before,
// the first rows of an elided field, a line longer than what memory holds
// byte for byte, and without --hex the counts alone.
#include "render/hex/hexview.h"
#include "read/chain.h"
#include "read/input.h"
#include "emit/emit.h"
#include "cli/options.h"
#include "read/chain.h"

#include "child_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// n bytes whose value is a function of the offset.
std::string pattern(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; i++)
        s += static_cast<char>((i * 7 + i / 256) & 0xff);
    return s;
}

// Takes the bytes read so far and prints "offset length shown" and whether the
// bytes given are those of the input at that offset.
void take_and_print(const std::string &in) {
    std::string got;
    hexview::span s = hexview::take(
        [](void *ctx, const byte *p, size_t n) {
            static_cast<std::string *>(ctx)->append(reinterpret_cast<const char *>(p), n);
        },
        &got);
    bool same = got == in.substr(s.offset, got.size());
    printf("%d %llu %llu %llu %s\n", s.level, static_cast<unsigned long long>(s.offset),
           static_cast<unsigned long long>(s.length), static_cast<unsigned long long>(s.shown),
           same && got.size() == s.shown ? "same" : "differ");
}

child::Result run(const std::string &in, bool hex) {
    return child::run_raw(in, [&] {
        opt.hex = hex;
        set_binary();
        hexview::start();
        for (int i = 0; i < 3; i++)
            Getc();
        take_and_print(in);
        hexview::elide();
        pass(100);
        take_and_print(in);
        // Past the 64 KiB a line holds in memory, across many refills.
        pass(70000);
        take_and_print(in);
        take_and_print(in);
    });
}

TEST(HexviewTake, OffsetsLengthsAndBytes) {
    std::string in = pattern(3 + 100 + 70000 + 5);
    child::Result r = run(in, true);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "0 0 3 3 same\n"
                     "0 3 100 64 same\n"
                     "0 103 70000 70000 same\n"
                     "0 70103 0 0 same\n");
}

TEST(HexviewTake, CountsAloneWithoutHex) {
    std::string in = pattern(3 + 100 + 70000 + 5);
    child::Result r = run(in, false);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "0 0 3 0 same\n"
                     "0 3 100 0 same\n"
                     "0 103 70000 0 same\n"
                     "0 70103 0 0 same\n");
}

} // namespace
