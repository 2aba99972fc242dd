// Unit tests of the reader chain: Getc1 over short readers, the radix-64
// decoder's block sizes and refills, the byte counter, and the armor reader
// fed from files and pipes.
//
// The module is compiled into this file to reach its private readers and
// buffers. Their state lives in statics that never reset, so every scenario
// runs in a forked child (a death test that must exit with status 0); a
// failed check in the child is reported on its stderr and makes it exit 1.
#include "../../src/buffer.cpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

int failures;

#define CHECK_EQ(a, b)                                                                             \
    do {                                                                                           \
        long long a_ = static_cast<long long>(a), b_ = static_cast<long long>(b);                  \
        if (a_ != b_) {                                                                            \
            fprintf(stderr, "%s:%d: %s == %s failed: %lld vs %lld\n", __FILE__, __LINE__, #a, #b,  \
                    a_, b_);                                                                       \
            failures++;                                                                            \
        }                                                                                          \
    } while (0)

#define CHECK(cond)                                                                                \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            fprintf(stderr, "%s:%d: %s failed\n", __FILE__, __LINE__, #cond);                      \
            failures++;                                                                            \
        }                                                                                          \
    } while (0)

// Runs the scenario in the child of a death test that must exit with status
// 0; stderr_re must match what the child wrote on stderr.
template <typename F> [[noreturn]] void run_isolated(F scenario) {
    scenario();
    fflush(stdout);
    _exit(failures ? 1 : 0);
}
#define ISOLATED_RE(stderr_re, ...)                                                                \
    EXPECT_EXIT(run_isolated([&] { __VA_ARGS__; }), ::testing::ExitedWithCode(0), stderr_re)
#define ISOLATED(...) ISOLATED_RE("", __VA_ARGS__)

// Makes standard input read data from a file.
void feed_file(const std::string &data) {
    char path[] = "/tmp/quelpix_buffer_test_XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0 || write(fd, data.data(), data.size()) != static_cast<ssize_t>(data.size())) abort();
    close(fd);
    if (!freopen(path, "rb", stdin)) abort();
    unlink(path);
}

// Makes standard input a pipe that a writer process fills `chunk` bytes at a
// time, so the reads below see the data arrive in small pieces.
void feed_pipe(const std::string &data, size_t chunk) {
    int fds[2];
    if (pipe(fds) != 0) abort();
    pid_t pid = fork();
    if (pid < 0) abort();
    if (pid == 0) {
        close(fds[0]);
        for (size_t i = 0; i < data.size(); i += chunk) {
            size_t n = std::min(chunk, data.size() - i);
            if (write(fds[1], data.data() + i, n) != static_cast<ssize_t>(n)) _exit(1);
            usleep(100);
        }
        _exit(0);
    }
    close(fds[1]);
    dup2(fds[0], 0);
    close(fds[0]);
    clearerr(stdin);
}

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The radix-64 values of RFC 4880 6.3 for data, without pads: a last byte
// alone gives two values, a last two bytes three.
std::vector<byte> to_values(const std::vector<byte> &data) {
    std::vector<byte> v;
    for (size_t i = 0; i < data.size(); i += 3) {
        unsigned b0 = data[i], b1 = i + 1 < data.size() ? data[i + 1] : 0,
                 b2 = i + 2 < data.size() ? data[i + 2] : 0;
        unsigned word = b0 << 16 | b1 << 8 | b2;
        size_t n = std::min<size_t>(4, (data.size() - i) + 1);
        for (size_t k = 0; k < n; k++)
            v.push_back(static_cast<byte>(word >> (18 - 6 * k) & 63));
    }
    return v;
}

// Armor of data: a header, `eol` line ends, lines of `width` digits, pads and
// a dummy checksum line.
std::string armor(const std::vector<byte> &data, const std::string &eol, size_t width) {
    std::string text;
    for (byte v : to_values(data))
        text += ALPHABET[v];
    while (text.size() % 4)
        text += '=';
    std::string out = "-----BEGIN PGP MESSAGE-----" + eol + "Comment: test" + eol + eol;
    for (size_t i = 0; i < text.size(); i += width)
        out += text.substr(i, width) + eol;
    return out + "=AAAA" + eol + "-----END PGP MESSAGE-----" + eol;
}

std::vector<byte> pattern(size_t n) {
    std::vector<byte> d(n);
    for (size_t i = 0; i < n; i++)
        d[i] = static_cast<byte>(i * 7 + 3);
    return d;
}

// A reader that plays a script: each call returns the next count of bytes
// from `data` (kAll: as many as asked), and 0 once the script or the data
// is used up. It records every request.
constexpr int kAll = -1;
struct Script {
    std::vector<byte> data;
    std::vector<int> counts;
    size_t pos = 0, call = 0;
    std::vector<unsigned int> maxes;
    std::vector<byte *> dests;
} script;

int scripted_reader(byte *p, unsigned int max) {
    script.maxes.push_back(max);
    script.dests.push_back(p);
    if (script.call >= script.counts.size()) return 0;
    int want = script.counts[script.call++];
    size_t n = want == kAll ? max : std::min<size_t>(static_cast<size_t>(want), max);
    n = std::min(n, script.data.size() - script.pos);
    memcpy(p, script.data.data() + script.pos, n);
    script.pos += n;
    return static_cast<int>(n);
}

// Drains the radix-64 decoder in requests of 512, the way Getc1 asks.
std::vector<byte> drain_decoder(std::vector<int> *returns) {
    std::vector<byte> out;
    byte buf[512];
    for (;;) {
        int n = decode_radix64(buf, 512);
        if (returns) returns->push_back(n);
        if (n == 0) return out;
        out.insert(out.end(), buf, buf + n);
    }
}

TEST(Getc1, HandsOutExactlyWhatAShortReaderReturned) {
    ISOLATED({
        script.data = {0xfd, 0xfe, 0xff, 0x00, 0x01, 0x02};
        script.counts = {3, 1, 2};
        d_func3 = scripted_reader;
        CHECK_EQ(Getc1(), 0xfd);
        CHECK_EQ(script.maxes.size(), 1);
        CHECK_EQ(Getc1(), 0xfe);
        CHECK_EQ(Getc1(), 255); // never -1
        CHECK_EQ(script.maxes.size(), 1);
        CHECK_EQ(Getc1(), 0x00);
        CHECK_EQ(script.maxes.size(), 2);
        CHECK_EQ(Getc(), 0x01);
        CHECK_EQ(script.maxes.size(), 3);
        CHECK_EQ(Getc(), 0x02);
        CHECK_EQ(script.maxes.size(), 3);
        CHECK_EQ(Getc1(), -1);
        CHECK_EQ(Getc1(), -1);
        for (size_t i = 0; i < script.maxes.size(); i++) {
            CHECK_EQ(script.maxes[i], 512);
            CHECK(script.dests[i] == d_buf3);
        }
        CHECK_EQ(Getc_getlen(), 6);
    });
}

TEST(Getc1, BinaryBytesAndTheEnd) {
    ISOLATED({
        feed_file(std::string("\xff\x00\xff", 3));
        set_binary();
        CHECK_EQ(Getc(), 255);
        CHECK_EQ(Getc1(), 0);
        CHECK_EQ(Getc1(), 255);
        CHECK_EQ(Getc1(), -1);
        CHECK_EQ(Getc1(), -1);
    });
}

TEST(Getc1, EmptyBinaryInputEndsAtOnce) {
    ISOLATED({
        feed_file("");
        set_binary();
        CHECK_EQ(Getc1(), -1);
        CHECK_EQ(Getc_getlen(), 0);
    });
}

TEST(Getc, EndOfInputIsFatal) {
    EXPECT_EXIT(
        {
            feed_file("\x01");
            set_binary();
            Getc();
            Getc();
        },
        ::testing::ExitedWithCode(1), "^quelpix: unexpected end of file\\.\n$");
}

TEST(MagicCount, CountsBytesHandedOutSinceTheReset) {
    ISOLATED({
        feed_file(std::string(600, 'x'));
        set_binary();
        CHECK_EQ(Getc_getlen(), 0);
        Getc();
        Getc();
        set_binary(); // installing a configuration leaves the counter alone
        CHECK_EQ(Getc_getlen(), 2);
        Getc_resetlen();
        CHECK_EQ(Getc_getlen(), 0);
        Getc();
        Getc();
        Getc();
        CHECK_EQ(Getc_getlen(), 3);
        for (int i = 0; i < 595; i++)
            Getc(); // across the refill at 512
        CHECK_EQ(Getc_getlen(), 598);
        CHECK_EQ(Getc1(), -1);
        CHECK_EQ(Getc_getlen(), 598); // the end is not counted
    });
}

TEST(DecodeRadix64, FullRequestReturns510AndDoesNotAskForMore) {
    ISOLATED({
        // 680 values: exactly 170 groups, 510 bytes.
        std::vector<byte> data = pattern(510);
        script.data = to_values(data);
        script.counts = {kAll, kAll, kAll, kAll};
        d_func1 = scripted_reader;
        byte buf[512];
        CHECK_EQ(decode_radix64(buf, 512), 510);
        CHECK(memcmp(buf, data.data(), 510) == 0);
        // 512 values, then the remaining 168: room for the last group is
        // left, so the source is not asked a third time.
        CHECK_EQ(script.maxes.size(), 2);
        CHECK_EQ(script.maxes[0], 512);
        CHECK_EQ(script.maxes[1], 512);
        CHECK_EQ(decode_radix64(buf, 512), 0);
        CHECK_EQ(script.maxes.size(), 3);
        CHECK_EQ(decode_radix64(buf, 512), 0);
        CHECK_EQ(script.maxes.size(), 3); // ended for good
    });
}

TEST(DecodeRadix64, LongTextComesIn510ByteBlocks) {
    ISOLATED({
        std::vector<byte> data = pattern(1500);
        script.data = to_values(data);
        script.counts = std::vector<int>(10, kAll);
        d_func1 = scripted_reader;
        std::vector<int> returns;
        CHECK(drain_decoder(&returns) == data);
        CHECK(returns == (std::vector<int>{510, 510, 480, 0}));
        CHECK(script.dests[0] == d_buf1);
    });
}

TEST(DecodeRadix64, RefillKeepsOneToThreeLeftoverValues) {
    ISOLATED({
        // 14 values from 10 bytes, arriving 5, 2, 1 and 6 at a time.
        std::vector<byte> data = pattern(10);
        script.data = to_values(data);
        CHECK_EQ(script.data.size(), 14);
        script.counts = {5, 2, 1, 6};
        d_func1 = scripted_reader;
        std::vector<int> returns;
        CHECK(drain_decoder(&returns) == data);
        CHECK(returns == (std::vector<int>{10, 0}));
        // After 5: one group, 1 left (ask 511); after 2 more: 3 left, still
        // short, ask again (509); after 1 more: a group, 0 left (512); after
        // 6: a group, 2 left (510); then the end.
        CHECK(script.maxes == (std::vector<unsigned int>{512, 511, 509, 512, 510}));
        CHECK(script.dests[1] == d_buf1 + 1);
        CHECK(script.dests[2] == d_buf1 + 3);
        CHECK(script.dests[4] == d_buf1 + 2);
    });
}

// The short group at the end: 1, 2 or 3 values left when the source ends.
TEST(DecodeRadix64, ShortGroupOfTwoGivesOneByte) {
    ISOLATED({
        std::vector<byte> data = pattern(7); // 2 groups + 2 values
        script.data = to_values(data);
        script.data.back() |= 0x0f; // low bits of a short group are dropped
        script.counts = {kAll};
        d_func1 = scripted_reader;
        std::vector<int> returns;
        CHECK(drain_decoder(&returns) == data);
        CHECK(returns == (std::vector<int>{7, 0}));
    });
}

TEST(DecodeRadix64, ShortGroupOfThreeGivesTwoBytes) {
    ISOLATED({
        std::vector<byte> data = pattern(8); // 2 groups + 3 values
        script.data = to_values(data);
        script.data.back() |= 0x03;
        script.counts = {kAll};
        d_func1 = scripted_reader;
        std::vector<int> returns;
        CHECK(drain_decoder(&returns) == data);
        CHECK(returns == (std::vector<int>{8, 0}));
    });
}

TEST(DecodeRadix64, OneLeftoverValueIsDroppedWithAWarning) {
    ISOLATED_RE("^quelpix: illegal radix64 length\\.\n$", {
        std::vector<byte> data = pattern(6);
        script.data = to_values(data); // 8 values
        script.data.push_back(42);
        script.counts = {kAll};
        d_func1 = scripted_reader;
        std::vector<int> returns;
        CHECK(drain_decoder(&returns) == data);
        CHECK(returns == (std::vector<int>{6, 0}));
    });
}

TEST(DecodeRadix64, NoValuesAtAllReturnsZero) {
    ISOLATED({
        script.counts = {};
        d_func1 = scripted_reader;
        std::vector<int> returns;
        CHECK(drain_decoder(&returns).empty());
        CHECK(returns == (std::vector<int>{0}));
    });
}

// A short group that ends a full block: the last call returns 2 more than a
// multiple of 3, together with the whole groups before it.
TEST(DecodeRadix64, LastCallCarriesTheShortGroup) {
    ISOLATED({
        std::vector<byte> data = pattern(512); // 170 groups + 3 values
        script.data = to_values(data);
        script.counts = std::vector<int>(4, kAll);
        d_func1 = scripted_reader;
        std::vector<int> returns;
        CHECK(drain_decoder(&returns) == data);
        CHECK(returns == (std::vector<int>{510, 2, 0}));
    });
}

TEST(ReadRadix64, ReturnsFullRequestsWithoutReadingAhead) {
    ISOLATED({
        std::string text = "-----BEGIN PGP MESSAGE-----\n\n";
        for (int i = 0; i < 512; i++)
            text += ALPHABET[i % 64];
        text += "\n=AAAA\n";
        feed_file(text);
        byte buf[512];
        CHECK_EQ(read_radix64(buf, 512), 512);
        for (int i = 0; i < 512; i++)
            CHECK_EQ(buf[i], i % 64);
        CHECK_EQ(getc(stdin), '\n'); // the line end after the 512th digit is still unread
        ungetc('\n', stdin);
        CHECK_EQ(read_radix64(buf, 512), 0);
        CHECK_EQ(getc(stdin), EOF); // the rest was thrown away at the '='
    });
}

TEST(ReadRadix64, ShortReturnOnlyWhereTheTextEnds) {
    ISOLATED({
        std::string text = "-----BEGIN PGP MESSAGE-----\n\n";
        for (int i = 0; i < 1000; i++) {
            text += ALPHABET[i % 64];
            if (i % 64 == 63) text += "\r\n";
        }
        text += "==\r\n=AAAA\r\n-----END PGP MESSAGE-----\r\n";
        feed_file(text);
        byte buf[512];
        CHECK_EQ(read_radix64(buf, 509), 509);
        CHECK_EQ(read_radix64(buf, 509), 491);
        CHECK_EQ(buf[490], 999 % 64);
        CHECK_EQ(read_radix64(buf, 509), 0);
    });
}

TEST(ArmorChain, HeaderSearchWaitsForTheFirstRefill) {
    ISOLATED({
        feed_file(armor(pattern(30), "\n", 64));
        set_armor();
        CHECK_EQ(ftell(stdin), 0);
        CHECK_EQ(Getc1(), pattern(1)[0]);
    });
}

// The whole chain, Getc1 over decode_radix64 over read_radix64, with the
// data's bytes compared one by one.
void check_armor_chain(const std::string &eol, size_t width, bool through_pipe) {
    std::vector<byte> data = pattern(1501);
    std::string text = armor(data, eol, width);
    if (through_pipe)
        feed_pipe(text, 7);
    else
        feed_file(text);
    set_armor();
    std::vector<byte> got;
    for (int c; (c = Getc1()) >= 0;) {
        if (got.empty()) CHECK_EQ(AVAIL_COUNT, 509); // the first block held 510
        got.push_back(static_cast<byte>(c));
    }
    CHECK(got == data);
    CHECK_EQ(Getc_getlen(), 1501);
    CHECK_EQ(Getc1(), -1);
}

TEST(ArmorChain, DecodesLfArmorFromAFile) {
    ISOLATED(check_armor_chain("\n", 64, false));
}

TEST(ArmorChain, DecodesCrlfArmorFromAFile) {
    ISOLATED(check_armor_chain("\r\n", 76, false));
}

TEST(ArmorChain, DecodesArmorArrivingInSmallPieces) {
    ISOLATED(check_armor_chain("\r\n", 64, true));
}

TEST(ArmorChain, DecodesOneLongLine) {
    ISOLATED(check_armor_chain("\n", 100000, true));
}

} // namespace
