// Unit tests of what the reader chain tells and does as a whole: positions per
// level (chain_pos, chain_level_start), the tap, and chain_reset between inputs.
// The sources are a binary file, armor, and a scripted reader in tiny blocks;
// the levels are opened by the compressed data packet's own handler.
#include "read/armor.h"
#include "read/inflate.h"
#include "read/chain.h"
#include "read/input.h"
#include "base.h"
#include "cli/options.h"
#include "decode/handlers.h"
#include "read/chain.h"
#include "emit/emit.h"
#include "out/diagnostics.h"
#include "out/writer.h"
#include "read/chain.h"

#include "chain_support.h"

#include <gtest/gtest.h>

#include <bzlib.h>
#include <zlib.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace chain_support;
using bytes = std::vector<byte>;

bytes operator+(bytes a, const bytes &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// data as algorithm alg compresses it (RFC 4880 9.3): 1 raw deflate, 2 zlib, 3 bzip2.
bytes compressed(const bytes &data, int alg) {
    if (alg == 3) {
        unsigned int len = static_cast<unsigned int>(data.size() + data.size() / 100 + 600);
        std::string out(len, '\0');
        std::string in(data.begin(), data.end());
        if (BZ2_bzBuffToBuffCompress(out.data(), &len, in.data(), static_cast<unsigned int>(in.size()),
                                     9, 0, 30) != BZ_OK)
            abort();
        out.resize(len);
        return bytes_of(out);
    }
    z_stream d{};
    if (deflateInit2(&d, 6, Z_DEFLATED, alg == 1 ? -15 : 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) abort();
    bytes in = data, out(deflateBound(&d, static_cast<uLong>(data.size())));
    d.next_in = in.data();
    d.avail_in = static_cast<uInt>(in.size());
    d.next_out = out.data();
    d.avail_out = static_cast<uInt>(out.size());
    if (deflate(&d, Z_FINISH) != Z_STREAM_END) abort();
    out.resize(d.total_out);
    deflateEnd(&d);
    return out;
}

bytes noise(size_t n, unsigned seed) {
    std::mt19937 g(seed);
    bytes d(n);
    for (byte &b : d)
        b = static_cast<byte>(g());
    return d;
}

const char *const ALG_LINE[] = {"", "\tComp alg - ZIP <RFC1951>(comp 1)\n",
                                "\tComp alg - ZLIB <RFC1950>(comp 2)\n",
                                "\tComp alg - BZip2(comp 3)\n"};

// How level 0 gets its bytes.
enum source_kind { BINARY, ARMORED, TINY_BLOCKS };
const char *const SOURCE_NAME[] = {"binary", "armored", "tiny blocks"};

// Puts stream s under the chain as a source of that kind; tiny blocks come in
// the sizes 2, 3, 7, 11 and 37, over and over.
void set_source(source_kind kind, const bytes &s, script &tiny) {
    switch (kind) {
    case BINARY:
        feed_file(std::string(s.begin(), s.end()));
        set_binary();
        break;
    case ARMORED:
        feed_file(armor(s));
        set_armor();
        break;
    case TINY_BLOCKS:
        tiny.data = s;
        tiny.counts = {2, 3, 7, 11, 37};
        tiny.cycle = true;
        set_top_reader(reader_of(tiny));
        break;
    }
}

// Takes n bytes of the current level with Getc1, Getc_bulk and skip in turn, in
// sizes from 1 to 700, checking after each call that the position moved by
// exactly the bytes handed out, and that they are those of data from `at`
// (data holds the level's bytes from its position 0).
void take(const bytes &data, size_t &at, size_t n, size_t &op) {
    static const size_t sizes[] = {1, 7, 37, 512, 3, 511, 700, 2};
    const size_t end = at + n;
    while (at < end) {
        ASSERT_EQ(chain_pos(), at);
        size_t k = std::min(sizes[op % 8], end - at);
        switch (op++ % 3) {
        case 0:
            ASSERT_EQ(Getc1(), data[at]) << "at " << at;
            at++;
            break;
        case 1: {
            const byte *p = nullptr;
            size_t got = static_cast<size_t>(Getc_bulk(&p, static_cast<int>(k)));
            ASSERT_GE(got, 1u);
            ASSERT_LE(got, k);
            ASSERT_EQ(bytes(p, p + got), bytes(data.begin() + static_cast<long>(at),
                                                data.begin() + static_cast<long>(at + got)))
                << "at " << at;
            at += got;
            break;
        }
        default:
            skip(static_cast<int>(k));
            at += k;
            break;
        }
    }
    ASSERT_EQ(chain_pos(), at);
}

// Opens the next level as the compressed data packet's handler does, once its
// header is read (chunk: the length of its first chunk, for one in chunks);
// returns what the handler printed.
printed open_level(int chunk = 0) {
    return capture([&] {
        if (chunk == 0)
            Compressed_Data_Packet(0);
        else
            Compressed_Data_Packet_partial(chunk);
    });
}

// A stream of three levels: a prefix, then compressed (outer) a level that
// holds `head` bytes and compressed (inner) the innermost data.
struct nested {
    bytes level0, level1, level2;
    nested(size_t prefix, int outer, size_t head, int inner, const bytes &innermost) {
        level2 = innermost;
        level1 = pattern(head) + bytes{static_cast<byte>(inner)} + compressed(level2, inner);
        level0 = noise(prefix, 1) + bytes{static_cast<byte>(outer)} + compressed(level1, outer);
    }
};

struct alg_pair {
    int outer, inner;
};
constexpr alg_pair ALG_PAIRS[] = {{1, 3}, {2, 2}, {3, 1}, {2, 3}};

class ChainPositions : public fresh_chain {};
class ChainTap : public fresh_chain {};
class ChainReset : public fresh_chain {};

// Each level counts its bytes from 0, by whichever primitive hands them out; a
// level's start is where its compressed stream began in the level below, just
// after the algorithm byte. The byte counter counts on every level.
TEST_F(ChainPositions, EachLevelCountsWhatIsHandedOutFromZero) {
    for (source_kind kind : {BINARY, ARMORED, TINY_BLOCKS}) {
        for (alg_pair algs : ALG_PAIRS) {
            SCOPED_TRACE(std::string(SOURCE_NAME[kind]) + ", algorithms " +
                         std::to_string(algs.outer) + " and " + std::to_string(algs.inner));
            chain_reset();
            nested s(700, algs.outer, 10, algs.inner, pattern(3000));
            script tiny;
            size_t op = 0, at0 = 0, at1 = 0, at2 = 0;
            set_source(kind, s.level0, tiny);
            Getc_resetlen();
            ASSERT_EQ(chain_level(), 0);
            ASSERT_NO_FATAL_FAILURE(take(s.level0, at0, 700, op));
            EXPECT_EQ(open_level().out, ALG_LINE[algs.outer]);
            ASSERT_EQ(chain_level(), 1);
            EXPECT_EQ(chain_pos(), 0u);
            EXPECT_EQ(chain_level_start(1), 701u);
            ASSERT_NO_FATAL_FAILURE(take(s.level1, at1, 10, op));
            EXPECT_EQ(open_level().out, ALG_LINE[algs.inner]);
            ASSERT_EQ(chain_level(), 2);
            EXPECT_EQ(chain_pos(), 0u);
            EXPECT_EQ(chain_level_start(2), 11u);
            EXPECT_EQ(chain_level_start(1), 701u);
            ASSERT_NO_FATAL_FAILURE(take(s.level2, at2, 3000, op));
            EXPECT_EQ(Getc1(), -1);
            EXPECT_EQ(Getc1(), -1);
            EXPECT_EQ(chain_pos(), 3000u); // the end is not counted
            EXPECT_EQ(Getc_getlen(), 701 + 11 + 3000);
            EXPECT_EQ(chain_level_start(0), 0u);
            EXPECT_EQ(chain_level_start(3), 0u);
            if (HasFailure()) return;
        }
    }
}

// A reader that never ends, and leaves the top buffer as it was.
struct endless {
    int read(byte *, unsigned int max) { return static_cast<int>(max); }
};

// Positions are 64 bits wide; the byte counter is read in 32 bits, and counts
// across its wrap.
TEST_F(ChainPositions, PassFourGibibytesWithoutWrapping) {
    endless e;
    set_top_reader(reader_of(e));
    skip(INT_MAX);
    skip(INT_MAX);
    constexpr uint64_t two32 = uint64_t{1} << 32;
    EXPECT_EQ(chain_pos(), two32 - 2);
    Getc_resetlen();
    skip(5);
    EXPECT_EQ(chain_pos(), two32 + 3);
    EXPECT_EQ(Getc_getlen(), 5);
    ASSERT_TRUE(chain_push_level(1));
    EXPECT_EQ(chain_level_start(1), two32 + 3);
    EXPECT_EQ(chain_pos(), 0u);
    skip(1);
    EXPECT_EQ(chain_pos(), 1u);
}

// Levels open up to the caller's bound and never past the chain's own 32.
TEST_F(ChainPositions, LevelsOpenUpToTheirBound) {
    script s;
    s.data = pattern(1000);
    s.counts = {kAll, kAll};
    set_top_reader(reader_of(s));
    EXPECT_FALSE(chain_push_level(0));
    EXPECT_EQ(chain_level(), 0);
    for (int l = 1; l <= 32; l++) {
        skip(l);
        if (l == 3) {
            EXPECT_FALSE(chain_push_level(2));
            EXPECT_EQ(chain_level(), 2);
        }
        ASSERT_TRUE(chain_push_level(100)) << l;
        EXPECT_EQ(chain_level(), l);
        EXPECT_EQ(chain_pos(), 0u);
    }
    skip(7);
    EXPECT_FALSE(chain_push_level(100));
    EXPECT_EQ(chain_level(), 32);
    EXPECT_EQ(chain_pos(), 7u);
    for (int l = 1; l <= 32; l++)
        EXPECT_EQ(chain_level_start(l), static_cast<uint64_t>(l)) << l;
    EXPECT_EQ(chain_level_start(33), 0u);
}

// The position is read inline from the top buffer's cursor, whose origin each
// change of level or of the count before the buffer moves: leaving a level (a
// decrypted packet's end), setting its position, restarting it, handing the
// waiting bytes over, and taking waiting bytes at once.
TEST_F(ChainPositions, FollowEveryChangeOfLevelAndBuffer) {
    script s;
    s.data = pattern(5000);
    s.counts = {100, kAll, kAll, kAll};
    set_top_reader(reader_of(s));
    skip(30);
    EXPECT_EQ(chain_pos(), 30u);
    ASSERT_TRUE(chain_push_level(4));
    skip(20);
    ASSERT_TRUE(chain_push_level(4));
    EXPECT_EQ(chain_level(), 2);
    skip(5);
    EXPECT_EQ(chain_pos(), 5u);
    chain_pop_level(0);
    EXPECT_EQ(chain_level(), 0);
    EXPECT_EQ(chain_pos(), 55u);
    chain_set_pos(1000);
    EXPECT_EQ(chain_pos(), 1000u);
    skip(3);
    EXPECT_EQ(chain_pos(), 1003u);
    ASSERT_TRUE(chain_push_level(4));
    skip(7);
    chain_restart_level();
    EXPECT_EQ(chain_pos(), 0u);
    // 100 - 65 bytes wait; handed over, they are not counted: the reader
    // that takes them hands them out again.
    byte to[BUFSIZE];
    EXPECT_EQ(top_waiting(), 35u);
    EXPECT_EQ(hand_over(to), 35u);
    EXPECT_EQ(chain_pos(), 0u);
    EXPECT_EQ(top_waiting(), 0u);
    EXPECT_EQ(take_waiting(1), nullptr) << "no refill is made";
    EXPECT_EQ(Getc1(), s.data[100]);
    EXPECT_EQ(chain_pos(), 1u);
    EXPECT_EQ(take_waiting(BUFSIZE), nullptr);
    const byte *p = take_waiting(10);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], s.data[101]);
    EXPECT_EQ(chain_pos(), 11u);
    EXPECT_EQ(top_waiting(), BUFSIZE - 11);
    EXPECT_EQ(Getc1(), s.data[111]);
}

void collect(void *ctx, const byte *p, size_t n) {
    static_cast<bytes *>(ctx)->insert(static_cast<bytes *>(ctx)->end(), p, p + n);
}

// The tap sees the bytes handed out while it is set, in order, across refills
// and the hand-overs to two decompressors: not the compressed bytes handed over,
// nor anything before chain_tap or after chain_untap.
TEST_F(ChainTap, SeesExactlyTheBytesHandedOut) {
    for (source_kind kind : {BINARY, ARMORED, TINY_BLOCKS}) {
        for (alg_pair algs : ALG_PAIRS) {
            SCOPED_TRACE(std::string(SOURCE_NAME[kind]) + ", algorithms " +
                         std::to_string(algs.outer) + " and " + std::to_string(algs.inner));
            chain_reset();
            nested s(700, algs.outer, 10, algs.inner, noise(3000, 2));
            script tiny;
            size_t op = 0, at0 = 0, at1 = 0, at2 = 0;
            bytes first, second;
            set_source(kind, s.level0, tiny);
            ASSERT_NO_FATAL_FAILURE(take(s.level0, at0, 1, op));
            chain_tap(collect, &first);
            ASSERT_NO_FATAL_FAILURE(take(s.level0, at0, 699, op));
            EXPECT_EQ(open_level().out, ALG_LINE[algs.outer]);
            ASSERT_NO_FATAL_FAILURE(take(s.level1, at1, 10, op));
            EXPECT_EQ(open_level().out, ALG_LINE[algs.inner]);
            ASSERT_NO_FATAL_FAILURE(take(s.level2, at2, 1200, op));
            chain_untap(&first);
            ASSERT_NO_FATAL_FAILURE(take(s.level2, at2, 100, op));
            chain_tap(collect, &second);
            ASSERT_NO_FATAL_FAILURE(take(s.level2, at2, 600, op));
            chain_untap(&second);
            ASSERT_NO_FATAL_FAILURE(take(s.level2, at2, 1100, op));
            EXPECT_EQ(Getc1(), -1);
            bytes want = bytes(s.level0.begin() + 1, s.level0.begin() + 701) +
                         bytes(s.level1.begin(), s.level1.begin() + 11) +
                         bytes(s.level2.begin(), s.level2.begin() + 1200);
            EXPECT_EQ(first, want);
            EXPECT_EQ(second, bytes(s.level2.begin() + 1300, s.level2.begin() + 1900));
            if (HasFailure()) return;
        }
    }
}

// Taps set at once each see their own stretch, across refills, whatever the
// order they are set and cleared in; a fifth is refused.
TEST_F(ChainTap, SeveralAtOnce) {
    script s;
    s.data = pattern(1500);
    s.counts = {kAll, kAll, kAll};
    set_top_reader(reader_of(s));
    bytes outer, inner, spare[3];
    skip(10);
    ASSERT_TRUE(chain_tap(collect, &outer));
    skip(500);
    ASSERT_TRUE(chain_tap(collect, &inner));
    skip(300);
    chain_untap(&outer);
    skip(200);
    for (bytes &b : spare)
        ASSERT_TRUE(chain_tap(collect, &b));
    EXPECT_FALSE(chain_tap(collect, &outer));
    for (bytes &b : spare)
        chain_untap(&b);
    chain_untap(&inner);
    chain_untap(&inner); // no longer set: nothing happens
    skip(100);
    bytes all = pattern(1500);
    EXPECT_EQ(outer, bytes(all.begin() + 10, all.begin() + 810));
    EXPECT_EQ(inner, bytes(all.begin() + 510, all.begin() + 1010));
    for (bytes &b : spare)
        EXPECT_TRUE(b.empty());
}

// A tap set and cleared with nothing handed out in between sees nothing, even
// across a refill.
TEST_F(ChainTap, NothingHandedOutNothingSeen) {
    script s;
    s.data = pattern(600);
    s.counts = {kAll, kAll};
    set_top_reader(reader_of(s));
    bytes seen;
    skip(512);
    chain_tap(collect, &seen);
    chain_untap(&seen);
    EXPECT_EQ(Getc1(), pattern(600)[512]);
    chain_tap(collect, &seen);
    EXPECT_EQ(top_waiting(), 87u);
    chain_untap(&seen);
    skip(87);
    EXPECT_EQ(Getc1(), -1);
    EXPECT_TRUE(seen.empty());
}

// Packets of RFC 4880 4.2, old format: a User ID, a marker, a compressed
// packet of indeterminate length, and a packet of tag 15 (unknown) of
// indeterminate length, which ends the listing where it stands.
bytes user_id(const std::string &name) {
    return bytes{0xb4, static_cast<byte>(name.size())} + bytes_of(name);
}
const bytes MARKER = {0xa8, 0x03, 'P', 'G', 'P'};
const bytes UNKNOWN_TO_THE_END = {0xbf};
bytes compressed_packet(int alg, const bytes &body) {
    return bytes{0xa3, static_cast<byte>(alg)} + compressed(body, alg);
}

// A new-format packet of tag 8 (RFC 4880 4.2.2.4): a first chunk of 512 bytes
// (the algorithm and the start of the stream), then the rest in one chunk of
// definite length.
bytes partial_compressed_packet(int alg, const bytes &body) {
    bytes stream = compressed(body, alg);
    if (stream.size() < 511 + 192) abort();
    size_t r = stream.size() - 511;
    if (r >= 8384) abort();
    bytes out = {0xc8, 0xe9, static_cast<byte>(alg)};
    out.insert(out.end(), stream.begin(), stream.begin() + 511);
    out.push_back(static_cast<byte>(((r - 192) >> 8) + 192));
    out.push_back(static_cast<byte>((r - 192) & 0xff));
    out.insert(out.end(), stream.begin() + 511, stream.end());
    return out;
}

const std::string MARKER_LINES = "Old: Marker Packet(tag 10)(3 bytes)\n\tString - ...\n";
const std::string COMPRESSED_LINE = "Old: Compressed Data Packet(tag 8)\n";
const std::string UNKNOWN_LINE = "Old: unknown(tag 15)(until eof)\n";
std::string user_id_lines(const std::string &name) {
    return "Old: User ID Packet(tag 13)(" + std::to_string(name.size()) + " bytes)\n\tUser ID - " +
           name + "\n";
}

struct listed_input {
    const char *name;
    std::string text; // standard input
    std::string listing;
};

std::string as_text(const bytes &b) {
    return {b.begin(), b.end()};
}

std::vector<listed_input> first_inputs() {
    return {
        {"armor left in the middle of its text",
         armor(user_id("Carol") + UNKNOWN_TO_THE_END + pattern(2000)),
         user_id_lines("Carol") + UNKNOWN_LINE},
        {"binary, left inside zlib and bzip2",
         as_text(compressed_packet(
             2, compressed_packet(3, user_id("Dave") + UNKNOWN_TO_THE_END + pattern(3000)) +
                    pattern(5000))),
         COMPRESSED_LINE + ALG_LINE[2] + COMPRESSED_LINE + ALG_LINE[3] + user_id_lines("Dave") +
             UNKNOWN_LINE},
        {"armored, left inside ZIP read far ahead and zlib",
         armor(compressed_packet(
             1, compressed_packet(2, user_id("Erin") + UNKNOWN_TO_THE_END + noise(40000, 3)))),
         COMPRESSED_LINE + ALG_LINE[1] + COMPRESSED_LINE + ALG_LINE[2] + user_id_lines("Erin") +
             UNKNOWN_LINE},
        {"binary, left inside bzip2 in chunks",
         as_text(partial_compressed_packet(3, user_id("Finn") + UNKNOWN_TO_THE_END + noise(3000, 4))),
         "New: Compressed Data Packet(tag 8)(512 bytes) partial start\n" + std::string(ALG_LINE[3]) +
             user_id_lines("Finn") + UNKNOWN_LINE},
        {"binary, read to its end", as_text(MARKER + compressed_packet(2, user_id("Gus"))),
         MARKER_LINES + COMPRESSED_LINE + ALG_LINE[2] + user_id_lines("Gus")},
    };
}

// After chain_reset a second input, armored or binary, lists as if it were the
// first, whatever the input before left open: armor text, decompressors (their
// library state too: a stream left unended shows as a leak under the
// sanitizers), decoded-ahead data, chunk readers, levels, waiting bytes.
TEST_F(ChainReset, ASecondInputListsAsIfItWereTheFirst) {
    bytes second = MARKER + compressed_packet(2, user_id("Bob") + compressed_packet(3, user_id("Alice")));
    std::string second_listing = MARKER_LINES + COMPRESSED_LINE + ALG_LINE[2] + user_id_lines("Bob") +
                                 COMPRESSED_LINE + ALG_LINE[3] + user_id_lines("Alice");
    for (const listed_input &first : first_inputs()) {
        for (bool armored : {false, true}) {
            SCOPED_TRACE(std::string(first.name) + (armored ? ", then armor" : ", then binary"));
            chain_reset();
            feed_file(first.text);
            printed one = capture(parse_packet);
            EXPECT_EQ(one.out, first.listing);
            EXPECT_EQ(one.err, "");
            chain_reset();
            EXPECT_EQ(chain_level(), 0);
            EXPECT_EQ(chain_pos(), 0u);
            EXPECT_EQ(top_waiting(), 0u);
            feed_file(armored ? armor(second) : as_text(second));
            printed two = capture(parse_packet);
            EXPECT_EQ(two.out, second_listing);
            EXPECT_EQ(two.err, "");
            if (HasFailure()) return;
        }
    }
}

// A compressed packet after an uncompressed one in chunks that has ended takes
// that packet's level up again instead of opening one; its decompressed bytes
// still count from 0: they are a stream of their own.
TEST_F(ChainPositions, APacketInARowAfterChunksCountsFromZero) {
    // Level 0: tag 8 in chunks (RFC 4880 4.2.2.4): a first chunk of 1 byte,
    // algorithm 0, then a final chunk of 5, a User ID packet "Bob".
    bytes zlib = compressed(user_id("Al"), 2);
    bytes s = bytes{0xc8, 0xe0, 0x00, 0x05} + user_id("Bob") + bytes{0xa3, 0x02} + zlib;
    feed_file(as_text(s));
    set_binary();
    skip(2);
    EXPECT_EQ(open_level(1).out, "\tComp alg - Uncompressed(comp 0)\n");
    ASSERT_EQ(chain_level(), 1);
    EXPECT_EQ(chain_level_start(1), 3u);
    skip(6); // the User ID packet and the next packet's header
    EXPECT_EQ(open_level().out, ALG_LINE[2]);
    EXPECT_EQ(chain_pos(), 0u);
    EXPECT_EQ(Getc(), 0xb4);
    EXPECT_EQ(chain_pos(), 1u);
}

} // namespace
