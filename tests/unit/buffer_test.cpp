// Unit tests of the reader chain's parts: the top buffer (Getc1, Getc,
// Getc_bulk) over short readers, the byte counter, the radix-64 decoder's block
// sizes and refills, the radix-64 text reader, and the armor chain fed from
// files and pipes.
//
// Each part is an object driven directly, and the chain is reset around every
// case; only a case that must end the run forks.
#include "read/armor.h"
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

#include <string>
#include <vector>

namespace {

using namespace chain_support;

class BufferTop : public fresh_chain {};
class BufferCount : public fresh_chain {};
class ChainRadix64Decoder : public fresh_chain {};
class ChainRadix64Text : public fresh_chain {};
class ChainArmor : public fresh_chain {};

TEST_F(BufferTop, HandsOutExactlyWhatAShortReaderReturned) {
    script s;
    s.data = {0xfd, 0xfe, 0xff, 0x00, 0x01, 0x02};
    s.counts = {3, 1, 2};
    set_top_reader(reader_of(s));
    EXPECT_EQ(Getc1(), 0xfd);
    EXPECT_EQ(s.maxes.size(), 1u);
    EXPECT_EQ(Getc1(), 0xfe);
    EXPECT_EQ(Getc1(), 255); // never -1
    EXPECT_EQ(s.maxes.size(), 1u);
    EXPECT_EQ(Getc1(), 0x00);
    EXPECT_EQ(s.maxes.size(), 2u);
    EXPECT_EQ(Getc(), 0x01);
    EXPECT_EQ(s.maxes.size(), 3u);
    EXPECT_EQ(Getc(), 0x02);
    EXPECT_EQ(s.maxes.size(), 3u);
    EXPECT_EQ(Getc1(), -1);
    EXPECT_EQ(Getc1(), -1);
    // Every refill asks for a whole top buffer, into the same buffer from its start.
    for (size_t i = 0; i < s.maxes.size(); i++) {
        EXPECT_EQ(s.maxes[i], 512u);
        EXPECT_EQ(s.dests[i], s.dests[0]);
    }
    EXPECT_EQ(Getc_getlen(), 6);
}

// Getc_bulk hands out the reader's destination itself, never more than one
// refill placed there.
TEST_F(BufferTop, BulkHandsOutTheBufferTheReaderFilled) {
    script s;
    s.data = {0xfd, 0xfe, 0xff, 0x00, 0x01, 0x02};
    s.counts = {3, 1, 2};
    set_top_reader(reader_of(s));
    const byte *p = nullptr;
    EXPECT_EQ(Getc_bulk(&p, 512), 3);
    EXPECT_EQ(p, s.dests[0]);
    EXPECT_EQ(std::vector<byte>(p, p + 3), (std::vector<byte>{0xfd, 0xfe, 0xff}));
    EXPECT_EQ(Getc_bulk(&p, 512), 1);
    EXPECT_EQ(p, s.dests[1]);
    EXPECT_EQ(*p, 0x00);
    EXPECT_EQ(Getc_bulk(&p, 1), 1);
    EXPECT_EQ(p, s.dests[2]);
    EXPECT_EQ(*p, 0x01);
    EXPECT_EQ(Getc_bulk(&p, 5), 1);
    EXPECT_EQ(p, s.dests[2] + 1);
    EXPECT_EQ(*p, 0x02);
    EXPECT_EQ(s.maxes, (std::vector<unsigned int>{512, 512, 512}));
    EXPECT_EQ(s.dests[1], s.dests[0]);
    EXPECT_EQ(s.dests[2], s.dests[0]);
    EXPECT_EQ(Getc1(), -1);
}

TEST_F(BufferTop, BinaryBytesAndTheEnd) {
    feed_file(std::string("\xff\x00\xff", 3));
    set_binary();
    EXPECT_EQ(Getc(), 255);
    EXPECT_EQ(Getc1(), 0);
    EXPECT_EQ(Getc1(), 255);
    EXPECT_EQ(Getc1(), -1);
    EXPECT_EQ(Getc1(), -1);
}

TEST_F(BufferTop, EmptyBinaryInputEndsAtOnce) {
    feed_file("");
    set_binary();
    EXPECT_EQ(Getc1(), -1);
    EXPECT_EQ(Getc_getlen(), 0);
}

TEST_F(BufferTop, EndOfInputIsFatal) {
    EXPECT_EXIT(
        {
            feed_file("\x01");
            set_binary();
            Getc();
            Getc();
        },
        ::testing::ExitedWithCode(1), "^quelpix: unexpected end of file\\.\n$");
}

TEST_F(BufferCount, CountsBytesHandedOutSinceTheReset) {
    feed_file(std::string(600, 'x'));
    set_binary();
    EXPECT_EQ(Getc_getlen(), 0);
    Getc();
    Getc();
    set_binary(); // installing a configuration leaves the counter alone
    EXPECT_EQ(Getc_getlen(), 2);
    Getc_resetlen();
    EXPECT_EQ(Getc_getlen(), 0);
    Getc();
    Getc();
    Getc();
    EXPECT_EQ(Getc_getlen(), 3);
    for (int i = 0; i < 595; i++)
        Getc(); // across the refill at 512
    EXPECT_EQ(Getc_getlen(), 598);
    EXPECT_EQ(Getc1(), -1);
    EXPECT_EQ(Getc_getlen(), 598); // the end is not counted
}

// A decoder over a scripted source of 6-bit values.
struct decoder_over {
    script values;
    radix64_decoder dec{};
    decoder_over(const std::vector<byte> &v, std::vector<int> counts) {
        values.data = v;
        values.counts = std::move(counts);
        dec.src = reader_of(values);
    }
    // Drains the decoder in requests of 512, the way the top buffer asks.
    std::vector<byte> drain(std::vector<int> &returns) {
        std::vector<byte> out;
        byte buf[512];
        for (;;) {
            int n = dec.read(buf, 512);
            returns.push_back(n);
            if (n == 0) return out;
            out.insert(out.end(), buf, buf + n);
        }
    }
};

TEST_F(ChainRadix64Decoder, FullRequestReturns510AndDoesNotAskForMore) {
    // 680 values: exactly 170 groups, 510 bytes.
    std::vector<byte> data = pattern(510);
    decoder_over d(to_values(data), {kAll, kAll, kAll, kAll});
    byte buf[512];
    EXPECT_EQ(d.dec.read(buf, 512), 510);
    EXPECT_EQ(std::vector<byte>(buf, buf + 510), data);
    // 512 values, then the remaining 168: room for the last group is left, so
    // the source is not asked a third time.
    EXPECT_EQ(d.values.maxes, (std::vector<unsigned int>{512, 512}));
    EXPECT_EQ(d.dec.read(buf, 512), 0);
    EXPECT_EQ(d.values.maxes.size(), 3u);
    EXPECT_EQ(d.dec.read(buf, 512), 0);
    EXPECT_EQ(d.values.maxes.size(), 3u); // ended for good
}

TEST_F(ChainRadix64Decoder, LongTextComesIn510ByteBlocks) {
    std::vector<byte> data = pattern(1500);
    decoder_over d(to_values(data), std::vector<int>(10, kAll));
    std::vector<int> returns;
    EXPECT_EQ(d.drain(returns), data);
    EXPECT_EQ(returns, (std::vector<int>{510, 510, 480, 0}));
    EXPECT_EQ(d.values.dests[0], d.dec.buf);
}

TEST_F(ChainRadix64Decoder, RefillKeepsOneToThreeLeftoverValues) {
    // 14 values from 10 bytes, arriving 5, 2, 1 and 6 at a time.
    std::vector<byte> data = pattern(10);
    decoder_over d(to_values(data), {5, 2, 1, 6});
    ASSERT_EQ(d.values.data.size(), 14u);
    std::vector<int> returns;
    EXPECT_EQ(d.drain(returns), data);
    EXPECT_EQ(returns, (std::vector<int>{10, 0}));
    // After 5: one group, 1 left (ask 511); after 2 more: 3 left, still short,
    // ask again (509); after 1 more: a group, 0 left (512); after 6: a group,
    // 2 left (510); then the end.
    EXPECT_EQ(d.values.maxes, (std::vector<unsigned int>{512, 511, 509, 512, 510}));
    ASSERT_EQ(d.values.dests.size(), 5u);
    EXPECT_EQ(d.values.dests[0], d.dec.buf);
    EXPECT_EQ(d.values.dests[1], d.dec.buf + 1);
    EXPECT_EQ(d.values.dests[2], d.dec.buf + 3);
    EXPECT_EQ(d.values.dests[3], d.dec.buf);
    EXPECT_EQ(d.values.dests[4], d.dec.buf + 2);
}

// The short group at the end: 2 or 3 values left when the source ends give 1
// or 2 bytes, and the low bits of the group's last value are dropped.
TEST_F(ChainRadix64Decoder, ShortGroupAtTheEnd) {
    struct {
        size_t bytes;
        byte junk_bits;
    } cases[] = {{7, 0x0f}, {8, 0x03}}; // 2 groups and 2 values; 2 groups and 3 values
    for (auto c : cases) {
        std::vector<byte> data = pattern(c.bytes);
        std::vector<byte> values = to_values(data);
        values.back() |= c.junk_bits;
        decoder_over d(values, {kAll});
        std::vector<int> returns;
        EXPECT_EQ(d.drain(returns), data) << c.bytes;
        EXPECT_EQ(returns, (std::vector<int>{static_cast<int>(c.bytes), 0})) << c.bytes;
    }
}

TEST_F(ChainRadix64Decoder, OneLeftoverValueIsDroppedWithAWarning) {
    std::vector<byte> data = pattern(6);
    std::vector<byte> values = to_values(data); // 8 values
    values.push_back(42);
    decoder_over d(values, {kAll});
    std::vector<int> returns;
    std::vector<byte> got;
    printed p = capture([&] { got = d.drain(returns); });
    EXPECT_EQ(got, data);
    EXPECT_EQ(returns, (std::vector<int>{6, 0}));
    EXPECT_EQ(p.err, "quelpix: illegal radix64 length.\n");
}

TEST_F(ChainRadix64Decoder, NoValuesAtAllReturnsZero) {
    decoder_over d({}, {});
    std::vector<int> returns;
    EXPECT_TRUE(d.drain(returns).empty());
    EXPECT_EQ(returns, (std::vector<int>{0}));
}

// A short group that ends a full block: the last call returns 2 more than a
// multiple of 3, together with the whole groups before it.
TEST_F(ChainRadix64Decoder, LastCallCarriesTheShortGroup) {
    std::vector<byte> data = pattern(512); // 170 groups + 3 values
    decoder_over d(to_values(data), std::vector<int>(4, kAll));
    std::vector<int> returns;
    EXPECT_EQ(d.drain(returns), data);
    EXPECT_EQ(returns, (std::vector<int>{510, 2, 0}));
}

TEST_F(ChainRadix64Text, ReturnsFullRequestsWithoutReadingAhead) {
    std::string text = "-----BEGIN PGP MESSAGE-----\n\n";
    for (int i = 0; i < 512; i++)
        text += ALPHABET[i % 64];
    text += "\n=AAAA\n";
    feed_file(text);
    radix64_text t;
    byte buf[512];
    EXPECT_EQ(t.read(buf, 512), 512);
    for (int i = 0; i < 512; i++)
        EXPECT_EQ(buf[i], i % 64) << i;
    EXPECT_EQ(getc(stdin), '\n'); // the line end after the 512th digit is still unread
    ungetc('\n', stdin);
    EXPECT_EQ(t.read(buf, 512), 0);
    EXPECT_EQ(getc(stdin), EOF); // the rest was thrown away at the '='
}

TEST_F(ChainRadix64Text, ShortReturnOnlyWhereTheTextEnds) {
    std::string text = "-----BEGIN PGP MESSAGE-----\n\n";
    for (int i = 0; i < 1000; i++) {
        text += ALPHABET[i % 64];
        if (i % 64 == 63) text += "\r\n";
    }
    text += "==\r\n=AAAA\r\n-----END PGP MESSAGE-----\r\n";
    feed_file(text);
    radix64_text t;
    byte buf[512];
    EXPECT_EQ(t.read(buf, 509), 509);
    EXPECT_EQ(t.read(buf, 509), 491);
    EXPECT_EQ(buf[490], 999 % 64);
    EXPECT_EQ(t.read(buf, 509), 0);
}

TEST_F(ChainArmor, HeaderSearchWaitsForTheFirstRefill) {
    feed_file(armor(pattern(30), "\n", 64));
    set_armor();
    EXPECT_EQ(ftell(stdin), 0);
    EXPECT_EQ(Getc1(), pattern(1)[0]);
}

// The whole chain, the top buffer over the decoder over the text, with the
// data's bytes compared one by one.
void check_armor_chain(const std::string &eol, size_t width, bool through_pipe) {
    std::vector<byte> data = pattern(1501);
    std::string text = armor(data, eol, width);
    pid_t writer = 0;
    if (through_pipe)
        writer = feed_pipe(text, 7);
    else
        feed_file(text);
    set_armor();
    std::vector<byte> got;
    for (int c; (c = Getc1()) >= 0;) {
        if (got.empty()) {
            EXPECT_EQ(top_waiting(), 509u); // the first block held 510
        }
        got.push_back(static_cast<byte>(c));
    }
    EXPECT_EQ(got, data);
    EXPECT_EQ(Getc_getlen(), 1501);
    EXPECT_EQ(Getc1(), -1);
    if (through_pipe) end_pipe(writer);
}

TEST_F(ChainArmor, DecodesLfArmorFromAFile) {
    check_armor_chain("\n", 64, false);
}

TEST_F(ChainArmor, DecodesCrlfArmorFromAFile) {
    check_armor_chain("\r\n", 76, false);
}

TEST_F(ChainArmor, DecodesArmorArrivingInSmallPieces) {
    check_armor_chain("\r\n", 64, true);
}

TEST_F(ChainArmor, DecodesOneLongLine) {
    check_armor_chain("\n", 100000, true);
}

} // namespace
