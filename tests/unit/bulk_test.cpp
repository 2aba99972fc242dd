// The byte primitives against the reader chain: the runs the emitter reads for a
// field, straddling the 512-byte blocks of the binary reader and the 510-byte
// returns of the radix-64 decoder, hand out the same bytes, in the same order,
// with the same byte count, as one Getc per byte. Each scenario runs in a child
// process (the chain never resets).
#include "emit/emit.h"
#include "base.h"
#include "cli/options.h"
#include "decode/handlers.h"
#include "read/chain.h"
#include "read/input.h"
#include "emit/emit.h"
#include "out/diagnostics.h"
#include "out/writer.h"
#include "read/chain.h"

#include "child_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using child::Result;

Result run(const std::string &in, bool armor, const std::function<void()> &fn) {
    return child::run_raw(in, [&] {
        if (!freopen("/dev/null", "w", stderr)) _exit(102);
        if (armor)
            set_armor();
        else
            set_binary();
        fn();
    });
}

// n bytes whose value is a function of the offset, so any byte read twice or lost shows.
std::string pattern(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; i++)
        s += static_cast<char>((i * 7 + i / 256) & 0xff);
    return s;
}

std::string armored(const std::string &bin) {
    static const char b64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string t = "-----BEGIN PGP MESSAGE-----\n\n";
    size_t col = 0;
    for (size_t i = 0; i < bin.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(bin[i]) << 16;
        if (i + 1 < bin.size()) v |= static_cast<unsigned char>(bin[i + 1]) << 8;
        if (i + 2 < bin.size()) v |= static_cast<unsigned char>(bin[i + 2]);
        t += b64[v >> 18 & 63];
        t += b64[v >> 12 & 63];
        t += i + 1 < bin.size() ? b64[v >> 6 & 63] : '=';
        t += i + 2 < bin.size() ? b64[v & 63] : '=';
        if ((col += 4) == 64) {
            t += '\n';
            col = 0;
        }
    }
    return t + "\n=AAAA\n-----END PGP MESSAGE-----\n";
}

std::string hex(const std::string &s, size_t from, size_t n, const char *fmt) {
    std::string r;
    char b[8];
    for (size_t i = from; i < from + n; i++) {
        snprintf(b, sizeof b, fmt, static_cast<unsigned char>(s[i]));
        r += b;
    }
    return r;
}

constexpr emit::field D = {"d", "D"}, P = {"p", "P"}, K = {"k", "K"};

// Mixes single bytes and fields over boundaries at 510/512 multiples, then checks the
// byte counter and what follows each field.
void mixed_reads() {
    Getc_resetlen();
    printf("[%02x]", Getc());
    emit::bytes(D, emit::body::hex, 600);
    printf("|%d|", Getc_getlen());
    skip(419); // ends on byte 1020, just short of the second 510 and 512 boundaries
    printf("[%02x]", Getc());
    emit::bytes(P, emit::body::literal, 3);
    emit::bytes(K, emit::body::key_id, 9);
    opt.g = 1;
    emit::bytes(D, emit::body::hex, 4);
    emit::bytes(P, emit::body::literal, 2);
    opt.g = 0;
    skip(0);
    emit::bytes(D, emit::body::hex, -3);
    printf("|%d|", Getc_getlen());
    int rest = 0;
    while (Getc1() >= 0)
        rest++;
    printf("%d", rest);
}

std::string escaped(const std::string &s, size_t from, size_t n) {
    std::string r;
    for (size_t i = from; i < from + n; i++) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c <= 0x7e)
            r += static_cast<char>(c);
        else
            r += hex(s, i, 1, "\\x%02x");
    }
    return r;
}

// Each field a line at one tab: "\tLabel - ", its bytes in the field's form, a newline.
std::string expected_mixed(const std::string &in) {
    std::string e = hex(in, 0, 1, "[%02x]") + "\tD - " + hex(in, 1, 600, "%02x ") + "\n|601|";
    e += hex(in, 1020, 1, "[%02x]") + "\tP - " + in.substr(1021, 3) + "\n";
    e += "\tK - 0x" + hex(in, 1024, 9, "%02X") + "\n";
    e += "\tD - " + escaped(in, 1033, 4) + "\n\tP - " + escaped(in, 1037, 2) + "\n";
    e += "\tD - \n|1039|" + std::to_string(in.size() - 1039);
    return e;
}

TEST(Bulk, BinaryRunsStraddleTheBlocks) {
    std::string in = pattern(1700);
    Result r = run(in, false, mixed_reads);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expected_mixed(in));
}

TEST(Bulk, ArmoredRunsStraddleTheDecoderReturns) {
    std::string in = pattern(1700);
    Result r = run(armored(in), true, mixed_reads);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expected_mixed(in));
}

// Running out inside a run prints every byte before the end, then ends the run.
TEST(Bulk, EndOfInputInsideARun) {
    struct Case {
        void (*fn)();
        const char *out;
    } cases[] = {
        {[] { emit::bytes(D, emit::body::hex, 8); }, "\tD - 00 07 0e 15 1c "},
        {[] { emit::bytes(K, emit::body::key_id, 8); }, "\tK - 0x00070E151C"},
        {[] {
             opt.g = 1;
             emit::bytes(P, emit::body::literal, 8);
         },
         "\tP - \\x00\\x07\\x0e\\x15\\x1c"},
        {[] {
             skip(5);
             printf("here");
             skip(1);
         },
         "here"},
    };
    for (const Case &c : cases) {
        Result r = run(pattern(5), false, c.fn);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, c.out);
    }
}

} // namespace
