// The JSON Lines writer: placement of commas and lines, escaping, UTF-8 checked
// whole and in pieces split anywhere, the bounds, a cut line and the end line;
// then random texts read back by python's json module, whose UTF-8 decoder
// replaces ill-formed subparts by the same rule.
//
// Every scenario writes through the listing's writer to standard output, so it
// runs in a child process that collects it.
#include "render/json/json_writer.h"

#include "child_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

std::string written(const std::function<void()> &fn) {
    child::Result r = child::run_raw("", [&] {
        json::reset();
        fn();
    });
    EXPECT_EQ(r.status, 0);
    return r.out;
}

// One line holding the text of s, in the given pieces sizes (the rest in one).
std::string text_line(const std::string &s, const std::vector<size_t> &pieces = {}) {
    return written([&] {
        json::text_begin();
        size_t at = 0;
        for (size_t n : pieces) {
            json::text_piece(s.data() + at, n);
            at += n;
        }
        json::text_piece(s.data() + at, s.size() - at);
        bool exact = json::text_end();
        json::boolean(exact);
    });
}

struct call_case {
    const char *name;
    std::function<void()> calls;
    std::string expect;
};

TEST(JsonWriter, Structure) {
    using namespace json;
    const std::vector<call_case> cases = {
        {"empty object", [] { begin_object(); end_object(); }, "{}\n"},
        {"members and commas",
         [] {
             begin_object();
             key("tag"); number(2);
             key("name"); text("Signature Packet");
             key("creation_time", "_utc"); text("2026-12-22T10:00:00Z");
             key("area"); word("hashed");
             key("subpackets"); begin_array(); number(1); boolean(false); null(); begin_object(); end_object(); end_array();
             end_object();
         },
         "{\"tag\":2,\"name\":\"Signature Packet\",\"creation_time_utc\":\"2026-12-22T10:00:00Z\",\"area\":\"hashed\",\"subpackets\":[1,false,null,{}]}\n"},
        {"one line per top-level value",
         [] { begin_object(); end_object(); number(7); begin_array(); end_array(); },
         "{}\n7\n[]\n"},
        {"64-bit numbers",
         [] {
             begin_array();
             number(0); number(-1); number(LLONG_MIN); number(LLONG_MAX); unsigned_number(ULLONG_MAX);
             end_array();
         },
         "[0,-1,-9223372036854775808,9223372036854775807,18446744073709551615]\n"},
        {"a member in one write, a value made by the caller",
         [] {
             begin_object(); key_number("n", -12); key_word("w", "x"); key("r"); raw("{\"id\":1}", 8);
             key("a"); begin_array(); raw("2", 1); raw("3", 1); end_array();
             key("k"); key_number("late", 1); // a key is due no more: the number is its value
             end_object();
         },
         "{\"n\":-12,\"w\":\"x\",\"r\":{\"id\":1},\"a\":[2,3],\"k\":1}\n"},
        {"keys and words longer than the assembly buffer",
         [] {
             static const std::string k(300, 'k'), v(200, 'v');
             begin_object(); key(k.c_str(), "_hex"); word(v.c_str()); key_word(k.c_str(), v.c_str());
             key_number(k.c_str(), 7); end_object();
         },
         "{\"" + std::string(300, 'k') + "_hex\":\"" + std::string(200, 'v') + "\",\"" + std::string(300, 'k') +
             "\":\"" + std::string(200, 'v') + "\",\"" + std::string(300, 'k') + "\":7}\n"},
        {"a key without a value gets null at the close",
         [] { begin_object(); key("a"); end_object(); }, "{\"a\":null}\n"},
        {"misplaced calls are dropped",
         [] {
             key("top");                         // no object open
             begin_object();
             number(1);                          // a value where a key is due
             begin_array(); number(2); end_array(); // a container where a key is due
             key("a"); key("b");                 // a key where a value is due
             number(3);
             end_array();                        // the wrong close
             end_object();
             end_object();                       // nothing open
         },
         "{\"a\":3}\n"},
        {"hex in both cases and in pieces",
         [] {
             begin_array();
             hex("\x00\xab\xff", 3, false); hex("\x9c\x0d", 2, true);
             hex_begin(false); hex_piece("\x01", 1); hex_piece("", 0); hex_piece("\xfe\x10", 2); hex_end();
             end_array();
         },
         "[\"00abff\",\"9C0D\",\"01fe10\"]\n"},
        {"a cut object: open string closed, the key that waits gets null, cut marked",
         [] {
             begin_object(); key("sub"); begin_array(); begin_object(); key("v"); text_begin(); text_piece("ab\xe2\x82", 4);
             cut_line();
         },
         "{\"sub\":[{\"v\":\"ab\xef\xbf\xbd\"}],\"cut\":true}\n"},
        {"a cut with a key waiting", [] { begin_object(); key("a"); cut_line(); }, "{\"a\":null,\"cut\":true}\n"},
        {"a cut hex string", [] { begin_object(); key("h"); hex_begin(true); hex_piece("\x01", 1); cut_line(); },
         "{\"h\":\"01\",\"cut\":true}\n"},
        {"nothing to cut between lines", [] { begin_object(); end_object(); cut_line(); }, "{}\n"},
        {"end complete", [] { end_line(nullptr); }, "{\"end\":\"complete\"}\n"},
        {"end error cuts the open line and escapes the text",
         [] { begin_object(); key("tag"); number(11); key("content_hex"); hex_begin(false); hex_piece("A", 1);
              end_line("can't open \"x\".\n"); },
         "{\"tag\":11,\"content_hex\":\"41\",\"cut\":true}\n"
         "{\"end\":\"error\",\"error\":\"can't open \\\"x\\\".\\n\"}\n"},
    };
    for (const call_case &c : cases)
        EXPECT_EQ(written(c.calls), c.expect) << c.name;
}

TEST(JsonWriter, NestingBounded) {
    // kMaxDepth containers open; the next is null, and what it holds is dropped.
    std::string got = written([] {
        for (int i = 0; i < json::kMaxDepth; i++)
            json::begin_array();
        json::begin_object();
        json::key("lost");
        json::begin_array();
        json::number(1);
        json::end_array();
        json::end_object();
        json::number(2);
        for (int i = 0; i < json::kMaxDepth; i++)
            json::end_array();
        json::number(json::depth());
    });
    std::string expect = std::string(json::kMaxDepth, '[') + "null,2" + std::string(json::kMaxDepth, ']') + "\n0\n";
    EXPECT_EQ(got, expect);

    // A cut closes every level, the over-deep ones included.
    got = written([] {
        for (int i = 0; i < json::kMaxDepth + 5; i++)
            json::begin_array();
        json::cut_line();
        json::number(json::depth());
    });
    EXPECT_EQ(got, std::string(json::kMaxDepth - 1, '[') + "[null" + std::string(json::kMaxDepth, ']') + "\n0\n");
}

TEST(JsonWriter, Escaping) {
    // RFC 8259 section 7: the quote, the backslash and U+0000 to U+001F are
    // escaped, with the two-character forms where there is one.
    const char *short_forms[32] = {};
    short_forms[8] = "\\b";
    short_forms[9] = "\\t";
    short_forms[10] = "\\n";
    short_forms[12] = "\\f";
    short_forms[13] = "\\r";
    for (int c = 0; c < 32; c++) {
        char u[8];
        snprintf(u, sizeof u, "\\u%04x", c);
        std::string expect = std::string("\"") + (short_forms[c] ? short_forms[c] : u) + "\"\ntrue\n";
        EXPECT_EQ(text_line(std::string(1, static_cast<char>(c))), expect) << c;
    }
    EXPECT_EQ(text_line("say \"hi\" \\ /\x7f"), "\"say \\\"hi\\\" \\\\ /\x7f\"\ntrue\n");
}

struct utf8_case {
    const char *name;
    std::string in;
    std::string out; // between the quotes
    bool exact;
};

const std::string R = "\xef\xbf\xbd"; // U+FFFD

const std::vector<utf8_case> &utf8_cases() {
    static const std::vector<utf8_case> cases = {
        {"ASCII", "plain", "plain", true},
        {"two, three and four bytes", "\xc2\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\xc2\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", true},
        {"the ends of the ranges", "\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf",
         "\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", true},
        {"overlong two bytes (C0, C1 never lead)", "a\xc0\x80\xc1\xbf", "a" + R + R + R + R, false},
        {"overlong three bytes", "\xe0\x80\xaf", R + R + R, false},
        {"overlong four bytes", "\xf0\x8f\xbf\xbf", R + R + R + R, false},
        {"surrogates", "\xed\xa0\x80\xed\xbf\xbf", R + R + R + R + R + R, false},
        {"the last surrogate neighbours are valid", "\xed\x9f\xbf\xee\x80\x80", "\xed\x9f\xbf\xee\x80\x80", true},
        {"past U+10FFFF", "\xf4\x90\x80\x80", R + R + R + R, false},
        {"F5 to FF never lead", "\xf5\xf8\xfe\xff", R + R + R + R, false},
        {"a stray continuation", "x\x80y", "x" + R + "y", false},
        {"a sequence broken by ASCII is one replacement", "\xe2\x82z", R + "z", false},
        {"a sequence broken by a new lead", "\xf0\x9f\x98\xc2\xa9", R + "\xc2\xa9", false},
        {"cut at the end", "ok\xf0\x9f\x98", "ok" + R, false},
        {"an escape after a replacement", "\xc3\n", R + "\\n", false},
    };
    return cases;
}

TEST(JsonWriter, Utf8) {
    for (const utf8_case &c : utf8_cases()) {
        std::string expect = "\"" + c.out + "\"\n" + (c.exact ? "true" : "false") + "\n";
        EXPECT_EQ(text_line(c.in), expect) << c.name;
        EXPECT_EQ(json::valid_utf8(c.in.data(), c.in.size()), c.exact) << c.name;
    }
}

TEST(JsonWriter, PiecesSplitAnywhere) {
    // Every split into two pieces, and one byte a piece, writes what the whole does.
    for (const utf8_case &c : utf8_cases()) {
        std::string whole = text_line(c.in);
        for (size_t at = 0; at <= c.in.size(); at++)
            EXPECT_EQ(text_line(c.in, {at}), whole) << c.name << " split at " << at;
        EXPECT_EQ(text_line(c.in, std::vector<size_t>(c.in.size(), 1)), whole) << c.name << " bytewise";
        EXPECT_EQ(text_line(c.in, {0, 0, c.in.size() / 2, 0}), whole) << c.name << " empty pieces";
        // An empty piece with no bytes behind it, inside a pending sequence too.
        EXPECT_EQ(written([&] {
                      json::text_begin();
                      json::text_piece(c.in.data(), c.in.size() / 2);
                      json::text_piece(nullptr, 0);
                      json::text_piece(c.in.data() + c.in.size() / 2, c.in.size() - c.in.size() / 2);
                      json::boolean(json::text_end());
                  }),
                  whole)
            << c.name << " null piece";
    }
}

// Random texts made of the bytes that matter to UTF-8, in random pieces, each
// line holding the text and its bytes in hex; python reads every line and
// checks the text is what its own decoder makes of the bytes.
TEST(JsonWriter, PythonReadsRandomTexts) {
    if (system("python3 -c 'import json' 2>/dev/null") != 0) GTEST_SKIP() << "no python3";
    const unsigned char alphabet[] = {'a', '"', '\\', '\n', 0x00, 0x1f, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf,
                                      0xc0, 0xc2, 0xdf, 0xe0, 0xe1, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xff};
    std::mt19937 rng(20261222);
    std::string out = written([&] {
        for (int line = 0; line < 2000; line++) {
            std::string s;
            size_t len = rng() % 24;
            for (size_t i = 0; i < len; i++)
                s += static_cast<char>(alphabet[rng() % sizeof alphabet]);
            json::begin_object();
            json::key("text");
            json::text_begin();
            for (size_t at = 0; at < s.size();) {
                size_t n = rng() % (s.size() - at + 1);
                json::text_piece(s.data() + at, n);
                at += n;
            }
            bool exact = json::text_end();
            json::key("exact");
            json::boolean(exact);
            json::key("hex");
            json::hex(s.data(), s.size(), (line & 1) != 0);
            json::end_object();
        }
        json::end_line(nullptr);
    });
    char path[] = "/tmp/quelpix_json_test_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, out.data(), out.size()), static_cast<ssize_t>(out.size()));
    close(fd);
    std::string cmd = std::string("python3 -c '\n"
                                  "import json, sys\n"
                                  "lines = open(sys.argv[1], \"rb\").read().split(b\"\\n\")\n"
                                  "assert lines[-1] == b\"\" and len(lines) == 2002, len(lines)\n"
                                  "for raw in lines[:-2]:\n"
                                  "    o = json.loads(raw.decode(\"utf-8\"))\n"
                                  "    b = bytes.fromhex(o[\"hex\"])\n"
                                  "    assert o[\"text\"] == b.decode(\"utf-8\", \"replace\"), (raw, b)\n"
                                  "    assert o[\"exact\"] == (o[\"text\"].encode(\"utf-8\") == b), raw\n"
                                  "assert json.loads(lines[-2]) == {\"end\": \"complete\"}\n"
                                  "' ") +
                      path;
    EXPECT_EQ(system(cmd.c_str()), 0);
    unlink(path);
}

} // namespace
