// The outermost zlib stream is decoded ahead, but its requests must show what an
// inflater asking zlib for 512 bytes at a time shows: the same bytes per
// request, the same library error in the same request, and each diagnostic of
// a source read in the request that would have made the read.
//
// Each case runs both readers in forked children over the same scripted source
// and compares what they printed, in order: one line per request, the
// diagnostics between them, and the exit status. A case forks because a fatal
// read or a library error ends the run. The streams come from zlib's deflate
// with random settings and flushes (stored, fixed and dynamic blocks, empty
// stored blocks), then are cut, damaged or followed by junk; the source hands
// them out in blocks of 512 bytes, of the radix-64 decoder's sizes, or of random
// sizes, with warnings and read errors scattered over the blocks.
//
// QUELPIX_AHEAD_CASES=N runs N random cases instead of the default.
#include "read/zlib_ahead.h"
#include "read/inflate.h"
#include "base.h"
#include "cli/options.h"
#include "decode/handlers.h"
#include "read/chain.h"
#include "emit/emit.h"
#include "out/diagnostics.h"
#include "out/writer.h"
#include "read/chain.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

struct block_script {
    std::string bytes;
    int warnings = 0; // "illegal radix64 character." before returning
    bool fatal = false;
};

struct case_script {
    int alg = 2;        // 1 raw deflate, 2 zlib
    std::string handed; // bytes handed over with the packet
    std::vector<block_script> blocks;
    int end_warnings = 0; // warnings of the read that ends the source
};

// The source beneath the inflater: the script's blocks, one a read.
struct scripted_source {
    const case_script *c;
    size_t next_block = 0;
    bool ended = false;

    int read(byte *p, unsigned int max) {
        if (next_block < c->blocks.size()) {
            const block_script &b = c->blocks[next_block++];
            for (int i = 0; i < b.warnings; i++)
                warning("illegal radix64 character.");
            if (b.fatal) warn_exit("can't read the input (%s).", "Input/output error");
            size_t n = std::min<size_t>(b.bytes.size(), max);
            memcpy(p, b.bytes.data(), n);
            return static_cast<int>(n);
        }
        if (!ended) {
            ended = true;
            for (int i = 0; i < c->end_warnings; i++)
                warning("illegal radix64 length.");
        }
        return 0;
    }
};

uint32_t crc_of(const byte *p, int n) {
    return static_cast<uint32_t>(crc32(0, p, static_cast<uInt>(n)));
}

// Runs one source over the script in a child; returns its transcript.
std::string transcript(const case_script &c, bool ahead) {
    char path[] = "/tmp/quelpix_ahead_XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) return "mkstemp failed";
    fflush(stdout);
    fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        setvbuf(stdout, nullptr, _IONBF, 0);
        // As a compressed packet sets a level up: the bytes handed over wait
        // in the inflater's input, the rest comes from the source.
        scripted_source src{&c};
        inflater lvl{};
        lvl.init(c.alg, reader_of(src));
        unsigned int n = static_cast<unsigned int>(c.handed.size());
        memcpy(lvl.in, c.handed.data(), n);
        lvl.z.next_in = lvl.in;
        lvl.z.avail_in = n;
        auto a = std::make_unique<ahead_stream>();
        reader r = ahead ? ahead_start(*a, lvl, n) : reader_of(lvl);
        int zeros = 0;
        byte buf[BUFSIZE];
        for (int k = 1; k < 200000 && zeros < 3; k++) {
            int got = r.read(buf, BUFSIZE);
            printf("request %d: %d bytes %08x\n", k, got, crc_of(buf, got));
            if (got == 0) zeros++;
        }
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::string out;
    char b[4096];
    ssize_t k;
    lseek(fd, 0, SEEK_SET);
    while ((k = read(fd, b, sizeof b)) > 0)
        out.append(b, static_cast<size_t>(k));
    close(fd);
    unlink(path);
    out += "status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + "\n";
    return out;
}

// The first line where two transcripts differ, for the failure message.
std::string first_difference(const std::string &a, const std::string &b) {
    size_t i = 0, line = 1;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        if (a[i] == '\n') line++;
        i++;
    }
    auto line_at = [](const std::string &s, size_t at) {
        size_t from = s.rfind('\n', at == 0 ? 0 : at - 1);
        from = from == std::string::npos ? 0 : from + 1;
        return s.substr(from, s.find('\n', from) - from);
    };
    return "line " + std::to_string(line) + ": 512-byte source \"" + line_at(a, i) +
           "\", decoded ahead \"" + line_at(b, i) + "\"";
}

using rng = std::mt19937_64;

size_t pick(rng &g, size_t lo, size_t hi) {
    return std::uniform_int_distribution<size_t>(lo, hi)(g);
}

std::string payload(rng &g, size_t n) {
    std::string s(n, '\0');
    switch (pick(g, 0, 3)) {
    case 0: // incompressible
        for (char &ch : s)
            ch = static_cast<char>(pick(g, 0, 255));
        break;
    case 1: { // words
        static const char *const words[] = {"the ", "packet ", "key ", "signature ",
                                            "\n",   "of ",     "a "};
        s.clear();
        while (s.size() < n)
            s += words[pick(g, 0, 6)];
        s.resize(n);
        break;
    }
    case 2: // long runs: many bytes from few bits
        for (size_t i = 0; i < n;) {
            size_t run = pick(g, 1, 5000);
            char ch = static_cast<char>(pick(g, 0, 3));
            for (; run && i < n; run--, i++)
                s[i] = ch;
        }
        break;
    default: // a short period
        for (size_t i = 0; i < n; i++)
            s[i] = static_cast<char>("abcab"[i % 5]);
        break;
    }
    return s;
}

// A deflate or zlib stream of random content, settings and flushes.
std::string compress(rng &g, int alg) {
    z_stream d{};
    int level = static_cast<int>(pick(g, 0, 9));
    int bits = static_cast<int>(pick(g, 9, 15));
    int strategy = static_cast<int>(pick(g, 0, 4));
    if (deflateInit2(&d, level, Z_DEFLATED, alg == 1 ? -bits : bits, 8, strategy) != Z_OK) abort();
    std::string out;
    size_t pieces = pick(g, 1, 12);
    byte buf[16384];
    for (size_t i = 0; i < pieces; i++) {
        std::string in = payload(g, pick(g, 0, 1) ? pick(g, 0, 600) : pick(g, 0, 120000));
        int flush = i + 1 == pieces ? Z_FINISH
                                    : std::array<int, 5>{Z_NO_FLUSH, Z_SYNC_FLUSH, Z_FULL_FLUSH,
                                                         Z_PARTIAL_FLUSH, Z_BLOCK}[pick(g, 0, 4)];
        // Runs of empty stored blocks: input consumed with no output at all.
        int repeat =
            flush == Z_FULL_FLUSH && pick(g, 0, 3) == 0 ? static_cast<int>(pick(g, 2, 400)) : 1;
        d.next_in = reinterpret_cast<byte *>(in.data());
        d.avail_in = static_cast<uInt>(in.size());
        for (int k = 0; k < repeat; k++) {
            int rc;
            do {
                d.next_out = buf;
                d.avail_out = sizeof buf;
                rc = deflate(&d, flush);
                out.append(reinterpret_cast<char *>(buf), sizeof buf - d.avail_out);
            } while (d.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
        }
    }
    deflateEnd(&d);
    return out;
}

case_script random_case(rng &g) {
    case_script c;
    c.alg = static_cast<int>(pick(g, 1, 2));
    std::string s = compress(g, c.alg);
    switch (pick(g, 0, 7)) {
    case 0: // cut short
        s.resize(pick(g, 0, s.size()));
        break;
    case 1: // damaged
    case 2:
        for (size_t k = pick(g, 1, 4); k && !s.empty(); k--)
            s[pick(g, 0, s.size() - 1)] ^= static_cast<char>(1u << pick(g, 0, 7));
        break;
    case 3: // followed by junk
        s += payload(g, pick(g, 1, 3000));
        break;
    case 4: // a preset dictionary is asked for
        if (c.alg == 2 && s.size() > 2) {
            s[1] = static_cast<char>(s[1] | 0x20);
            s[1] = static_cast<char>(
                s[1] + 31 - ((static_cast<byte>(s[0]) * 256 + static_cast<byte>(s[1])) % 31));
        }
        break;
    default: break;
    }
    size_t pos = pick(g, 0, 1) ? pick(g, 0, std::min<size_t>(512, s.size())) : 0;
    c.handed = s.substr(0, pos);
    int sizes = static_cast<int>(pick(g, 0, 2));
    double warn_rate = pick(g, 0, 2) == 0 ? 0.05 : 0.0;
    std::bernoulli_distribution warn(warn_rate);
    while (pos < s.size()) {
        size_t n = sizes == 0 ? 512 : sizes == 1 ? 510 : pick(g, 1, 512);
        n = std::min(n, s.size() - pos);
        block_script b;
        b.bytes = s.substr(pos, n);
        b.warnings = warn(g) ? static_cast<int>(pick(g, 1, 2)) : 0;
        c.blocks.push_back(b);
        pos += n;
    }
    if (!c.blocks.empty() && pick(g, 0, 5) == 0) {
        size_t at = pick(g, 0, c.blocks.size() - 1);
        c.blocks[at].fatal = true;
        c.blocks[at].bytes.clear();
        c.blocks.resize(at + 1);
    }
    c.end_warnings = pick(g, 0, 3) == 0 ? 1 : 0;
    return c;
}

void expect_same(const case_script &c, const std::string &what) {
    std::string want = transcript(c, false), got = transcript(c, true);
    ASSERT_EQ(want.size() > 0, true);
    if (want != got) FAIL() << what << ": " << first_difference(want, got);
}

TEST(DecodedAhead, RandomStreamsShowWhat512ByteRequestsShow) {
    const char *env = getenv("QUELPIX_AHEAD_CASES");
    int cases = env ? atoi(env) : 400;
    rng g(20261222);
    for (int i = 0; i < cases; i++) {
        uint64_t seed = g();
        rng one(seed);
        case_script c = random_case(one);
        expect_same(c, "case " + std::to_string(i) + " (seed " + std::to_string(seed) + ")");
        if (HasFatalFailure() || HasFailure()) return;
    }
}

// Stretches of stored bytes end exactly on request boundaries, where a
// stored byte waits for room and the next read moves to the next request.
TEST(DecodedAhead, StoredBytesOnRequestBoundaries) {
    for (size_t len : {511u, 512u, 513u, 1023u, 1024u, 4096u, 65535u}) {
        for (size_t block : {1u, 5u, 510u, 512u}) {
            z_stream d{};
            ASSERT_EQ(deflateInit2(&d, 0, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
            std::string in(len, 'x'), out(len + 1024, '\0');
            d.next_in = reinterpret_cast<byte *>(in.data());
            d.avail_in = static_cast<uInt>(len);
            d.next_out = reinterpret_cast<byte *>(out.data());
            d.avail_out = static_cast<uInt>(out.size());
            ASSERT_EQ(deflate(&d, Z_FINISH), Z_STREAM_END);
            out.resize(d.total_out);
            deflateEnd(&d);
            // A one-block stored stream has a 5-byte head: cut after it plus whole
            // requests, the copy waits for input exactly on a request boundary.
            for (size_t cut :
                 {out.size(), out.size() - 1, out.size() / 2, size_t{5 + 512}, size_t{5 + 1024}}) {
                if (cut > out.size()) continue;
                case_script c;
                c.alg = 1;
                for (size_t pos = 0; pos < cut; pos += block)
                    c.blocks.push_back({out.substr(pos, std::min(block, cut - pos)), 1, false});
                c.end_warnings = 1;
                expect_same(c, "stored " + std::to_string(len) + " in blocks of " +
                                   std::to_string(block) + ", cut at " + std::to_string(cut));
            }
        }
    }
}

// The last byte before the source ends can hold several 258-byte matches, so
// zlib may stop for input on a request boundary requests after it took that
// byte: the no-progress error then falls in the request after that boundary.
TEST(DecodedAhead, CutWhereHeldBitsFillWholeRequests) {
    rng g(7);
    int found = 0;
    for (size_t prefix = 0; prefix < 64 && found < 24; prefix += 2) {
        std::string in = payload(g, 0);
        for (size_t i = 0; i < prefix; i++)
            in += static_cast<char>(pick(g, 0, 255));
        in += std::string(100000, 'a');
        z_stream d{};
        ASSERT_EQ(deflateInit2(&d, 9, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY), Z_OK);
        std::string out(in.size() + 1024, '\0');
        d.next_in = reinterpret_cast<byte *>(in.data());
        d.avail_in = static_cast<uInt>(in.size());
        d.next_out = reinterpret_cast<byte *>(out.data());
        d.avail_out = static_cast<uInt>(out.size());
        ASSERT_EQ(deflate(&d, Z_FINISH), Z_STREAM_END);
        out.resize(d.total_out);
        deflateEnd(&d);
        for (size_t cut = 3; cut + 4 < out.size() && found < 24; cut++) {
            // Where does zlib stop for more input, given the stream up to cut?
            z_stream t{};
            ASSERT_EQ(inflateInit(&t), Z_OK);
            std::string sink(in.size(), '\0');
            t.next_in = reinterpret_cast<byte *>(out.data());
            t.avail_in = static_cast<uInt>(cut);
            t.next_out = reinterpret_cast<byte *>(sink.data());
            t.avail_out = static_cast<uInt>(sink.size());
            int rc = inflate(&t, Z_SYNC_FLUSH);
            uLong stop = t.total_out;
            inflateEnd(&t);
            if (rc != Z_OK || stop == 0 || stop % 512 != 0) continue;
            found++;
            case_script c;
            c.alg = 2;
            for (size_t pos = 0; pos < cut; pos += 512)
                c.blocks.push_back({out.substr(pos, std::min<size_t>(512, cut - pos)), 0, false});
            c.end_warnings = 1;
            expect_same(c, "prefix " + std::to_string(prefix) + ", cut at " + std::to_string(cut));
        }
    }
    EXPECT_GT(found, 0);
}

// A block read whole while zlib makes no output (empty stored blocks, then a
// code table), starting and ending at position 512: whether it was read in
// request 1 or 2 decides the request of the next read, once the last byte of
// that block holds matches enough to fill request 2. The packet hands over the
// stored block's head, and its 512 bytes, read next, fill request 1 exactly; a
// block with a diagnostic follows.
TEST(DecodedAhead, BlockReadWholeOnARequestBoundary) {
    int found = 0;
    for (size_t empties = 1; empties < 120 && found < 6; empties++) {
        for (size_t run = 3000; run < 3100 && found < 6; run += 7) {
            std::string head;
            head += '\0';
            head += std::string("\x00\x02\xff\xfd", 4);
            head += std::string(512, 'a');
            for (size_t i = 0; i < empties; i++)
                head += std::string("\x00\x00\x00\xff\xff", 5);
            z_stream d{};
            ASSERT_EQ(deflateInit2(&d, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
            std::string dict(512, 'a'), in(run, 'a'), tail(run + 1024, '\0');
            deflateSetDictionary(&d, reinterpret_cast<const byte *>(dict.data()), 512);
            d.next_in = reinterpret_cast<byte *>(in.data());
            d.avail_in = static_cast<uInt>(in.size());
            d.next_out = reinterpret_cast<byte *>(tail.data());
            d.avail_out = static_cast<uInt>(tail.size());
            ASSERT_EQ(deflate(&d, Z_FINISH), Z_STREAM_END);
            tail.resize(d.total_out);
            deflateEnd(&d);
            std::string s = head + tail;
            // The second block ends with the first byte that yields output.
            auto stop_at = [&](size_t cut) {
                z_stream t{};
                inflateInit2(&t, -15);
                std::string sink(1 << 20, '\0');
                t.next_in = reinterpret_cast<byte *>(s.data());
                t.avail_in = static_cast<uInt>(cut);
                t.next_out = reinterpret_cast<byte *>(sink.data());
                t.avail_out = static_cast<uInt>(sink.size());
                inflate(&t, Z_SYNC_FLUSH);
                uLong out = t.total_out;
                inflateEnd(&t);
                return out;
            };
            size_t end = head.size() + 1;
            while (end < s.size() && stop_at(end) == 512)
                end++;
            if (end - 517 > 512 || stop_at(end - 1) != 512 || stop_at(end) < 1024) continue;
            found++;
            case_script c;
            c.alg = 1;
            c.handed = s.substr(0, 5);
            c.blocks.push_back({s.substr(5, 512), 0, false});
            c.blocks.push_back({s.substr(517, end - 517), 0, false});
            for (size_t pos = end; pos < s.size(); pos += 512)
                c.blocks.push_back({s.substr(pos, 512), pos == end ? 1 : 0, false});
            expect_same(c, std::to_string(empties) + " empty blocks, run " + std::to_string(run));
        }
    }
    EXPECT_GT(found, 0);
}

} // namespace

namespace {

// A library error that does not wait for room, met when zlib's output ends
// exactly on a request boundary: with the output full zlib still decodes the
// end of the block and the next block's head, an invalid one, so the error
// falls in the request that filled, not the next one.
TEST(DecodedAhead, ErrorRightAfterAFullRequest) {
    rng g(11);
    for (size_t len : {511u, 512u, 513u, 1024u, 1536u}) {
        for (int level : {1, 9}) {
            std::string in = payload(g, len), out(len * 2 + 1024, '\0');
            in.resize(len, 'q');
            z_stream d{};
            ASSERT_EQ(deflateInit2(&d, level, Z_DEFLATED, -15, 8, Z_FIXED), Z_OK);
            d.next_in = reinterpret_cast<byte *>(in.data());
            d.avail_in = static_cast<uInt>(in.size());
            d.next_out = reinterpret_cast<byte *>(out.data());
            d.avail_out = static_cast<uInt>(out.size());
            ASSERT_EQ(deflate(&d, Z_SYNC_FLUSH), Z_OK);
            out.resize(d.total_out);
            deflateEnd(&d);
            out += '\x07'; // a final block of the reserved type 3
            for (size_t block : {1u, 512u}) {
                case_script c;
                c.alg = 1;
                for (size_t pos = 0; pos < out.size(); pos += block)
                    c.blocks.push_back({out.substr(pos, std::min(block, out.size() - pos)), 0, false});
                expect_same(c, std::to_string(len) + " bytes at level " + std::to_string(level) +
                                   " in blocks of " + std::to_string(block));
            }
        }
    }
}

// Two streams read ahead at once, by turns, in one process: each reader keeps
// its own state, so each gives its own bytes and shows the warning held from
// its own source's reads once.
int shown_warnings = 0;
void count_warning(const char *, bool fatal) {
    if (!fatal) shown_warnings++;
}

TEST(DecodedAhead, TwoStreamsAtOnceKeepTheirOwnState) {
    rng g(25);
    std::string plain[2];
    case_script c[2];
    for (int i = 0; i < 2; i++) {
        // Half of it incompressible: the input runs to many blocks.
        plain[i] = payload(g, 60000 + static_cast<size_t>(i) * 7000);
        for (size_t k = 0; k < 40000; k++)
            plain[i] += static_cast<char>(pick(g, 0, 255));
        z_stream d{};
        ASSERT_EQ(deflateInit(&d, 6), Z_OK);
        std::string out(deflateBound(&d, static_cast<uLong>(plain[i].size())), '\0');
        d.next_in = reinterpret_cast<byte *>(plain[i].data());
        d.avail_in = static_cast<uInt>(plain[i].size());
        d.next_out = reinterpret_cast<byte *>(out.data());
        d.avail_out = static_cast<uInt>(out.size());
        ASSERT_EQ(deflate(&d, Z_FINISH), Z_STREAM_END);
        out.resize(d.total_out);
        deflateEnd(&d);
        for (size_t pos = 0; pos < out.size(); pos += BUFSIZE)
            c[i].blocks.push_back({out.substr(pos, std::min<size_t>(BUFSIZE, out.size() - pos)), 0, false});
        ASSERT_GT(c[i].blocks.size(), 8u);
        c[i].blocks[5 + static_cast<size_t>(i)].warnings = 1;
    }
    set_diag_hook(count_warning);
    shown_warnings = 0;
    scripted_source src[2] = {{&c[0]}, {&c[1]}};
    inflater lvl[2]{};
    std::unique_ptr<ahead_stream> a[2] = {std::make_unique<ahead_stream>(), std::make_unique<ahead_stream>()};
    reader r[2];
    for (int i = 0; i < 2; i++) {
        lvl[i].init(2, reader_of(src[i]));
        lvl[i].z.next_in = lvl[i].in;
        lvl[i].z.avail_in = 0;
        r[i] = ahead_start(*a[i], lvl[i], 0);
    }
    std::string got[2];
    bool ended[2] = {false, false};
    byte buf[BUFSIZE];
    for (int k = 0; k < 100000 && !(ended[0] && ended[1]); k++) {
        int i = k % 2;
        if (ended[i]) continue;
        int n = r[i].read(buf, BUFSIZE);
        if (n <= 0) ended[i] = true;
        else got[i].append(reinterpret_cast<char *>(buf), static_cast<size_t>(n));
    }
    set_diag_hook(nullptr);
    EXPECT_TRUE(got[0] == plain[0]) << "first stream: " << got[0].size() << " of " << plain[0].size();
    EXPECT_TRUE(got[1] == plain[1]) << "second stream: " << got[1].size() << " of " << plain[1].size();
    EXPECT_EQ(shown_warnings, 2);
}

} // namespace
