// A consumer beside the renderer: it gets every report the listing gets, and
// the listing stays byte for byte what it is without it.
#include "emit/emit.h"
#include "decode/handlers.h"
#include "render/json/render_json.h"

#include "child_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two packets, the bytes of their reports known by hand:
//   b4 03 'a' 'b' 'c'   old format, tag 13 (0xb4 = 10 1101 00), 3 bytes: a user ID
//   ca 03 'P' 'G' 'P'   new format, tag 10 (0xc0 | 10), 3 bytes: a marker, elided without -m
const std::vector<unsigned char> TWO_PACKETS = {0xb4, 0x03, 'a', 'b', 'c',
                                                0xca, 0x03, 'P', 'G', 'P'};
const std::string TWO_PACKETS_LISTING = "Old: User ID Packet(tag 13)(3 bytes)\n"
                                        "\tUser ID - abc\n"
                                        "New: Marker Packet(tag 10)(3 bytes)\n"
                                        "\tString - ...\n";

// Counts what it receives and writes the count at the end of the run.
struct counter : emit::consumer {
    int begins = 0, ends = 0, bytes_reports = 0, byte_count = 0;
    std::string tags, keys;
    bool new_format[2] = {};
    void packet_begin(bool nf) override {
        if (begins < 2) new_format[begins] = nf;
        begins++;
    }
    void packet_header(int tag, const emit::named &, long long, bool, int) override {
        tags += std::to_string(tag) + " ";
    }
    void bytes(emit::field f, emit::body, int len) override {
        bytes_reports++;
        byte_count += len;
        keys += std::string(f.key) + " ";
    }
    void packet_end() override { ends++; }
    std::string summary() const {
        return std::to_string(begins) + " begins " + (new_format[0] ? "new " : "old ") +
               (new_format[1] ? "new" : "old") + ", tags " + tags + ", " +
               std::to_string(bytes_reports) + " bytes reports of " +
               std::to_string(byte_count) + ": " + keys + ", " + std::to_string(ends) + " ends";
    }
};

const std::string TWO_PACKETS_COUNT =
    "2 begins old new, tags 13 10 , 2 bytes reports of 6: user_id marker , 2 ends";

// The count follows the listing on standard output, after "\n#": the child's
// standard output is all the test sees.
void list_with(counter *c, bool json) {
    if (json) render_json::start();
    if (c) emit::attach(*c);
    parse_packet();
    if (json) render_json::finish();
    if (c) {
        emit::detach(*c);
        std::string s = "\n#" + c->summary();
        fputs(s.c_str(), stdout);
    }
}

std::string listing_of(const std::string &out) {
    return out.substr(0, out.find("\n#"));
}
std::string count_of(const std::string &out) {
    auto at = out.find("\n#");
    return at == std::string::npos ? "" : out.substr(at + 2);
}

TEST(SideConsumer, CountsBesideAnUnchangedTextListing) {
    auto plain = child::run(TWO_PACKETS, [] { list_with(nullptr, false); });
    auto beside = child::run(TWO_PACKETS, [] {
        counter c;
        list_with(&c, false);
    });
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(beside.status, 0);
    EXPECT_EQ(plain.out, TWO_PACKETS_LISTING);
    EXPECT_EQ(listing_of(beside.out), TWO_PACKETS_LISTING);
    EXPECT_EQ(count_of(beside.out), TWO_PACKETS_COUNT);
}

// Under --json the side consumer gets the same reports, and the JSON is as without it.
TEST(SideConsumer, GetsTheSameReportsBesideJson) {
    auto plain = child::run(TWO_PACKETS, [] { list_with(nullptr, true); });
    auto beside = child::run(TWO_PACKETS, [] {
        counter c;
        list_with(&c, true);
    });
    EXPECT_EQ(beside.status, 0);
    EXPECT_EQ(listing_of(beside.out), plain.out);
    EXPECT_NE(plain.out.find("\"user_id\""), std::string::npos);
    EXPECT_EQ(count_of(beside.out), TWO_PACKETS_COUNT);
}

// Once the last side consumer is gone, the default listing is back on its one test.
TEST(SideConsumer, DetachRestoresTheRenderer) {
    counter a, b;
    emit::attach(a);
    emit::attach(b);
    EXPECT_EQ(emit::render, emit::render_mode::text_and_sides);
    emit::detach(a);
    EXPECT_EQ(emit::sides.n, 1);
    EXPECT_EQ(emit::sides.at[0], &b);
    emit::detach(b);
    EXPECT_EQ(emit::render, emit::render_mode::text);
    EXPECT_TRUE(emit::text_mode());
}

} // namespace
