// A consumer beside the renderer: it gets every report the listing gets, and
// the listing stays byte for byte what it is without it.
#include "crypt/secrets.h"
#include "decode/handlers.h"
#include "crypt/decrypt.h"
#include "emit/emit.h"
#include "render/hex/hexview.h"
#include "render/json/render_json.h"

#include "child_run.h"
#include "redact/redact.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

// A small secret key, a user ID and a packet no handler decodes, in two partial
// chunks. Their bodies, by hand:
//   c5 1c                       new format, tag 5 (secret key), 28 bytes
//     04 00000000 01            version 4, created 0, RSA
//     0009 0123  0002 03        n (9 bits), e (2 bits)
//     00                        string-to-key usage 0: the secret integers follow in clear
//     0004 0b  0002 03  0003 05  0001 01     d, p, q, u
//     001c                      checksum (not checked by the listing)
//   cd 03 'a' 'b' 'c'           tag 13, a user ID
//   cf e0 'x' 02 'y' 'z'        tag 15 (unassigned): a chunk of 1 (e0 = 2^0) then the last of 2
const std::vector<unsigned char> SMALL_KEY = {
    0xc5, 0x1c, 0x04, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x09, 0x01, 0x23, 0x00, 0x02, 0x03,
    0x00, 0x00, 0x04, 0x0b, 0x00, 0x02, 0x03, 0x00, 0x03, 0x05, 0x00, 0x01, 0x01, 0x00, 0x1c,
    0xcd, 0x03, 'a', 'b', 'c', 0xcf, 0xe0, 'x', 0x02, 'y', 'z'};
const std::string SMALL_KEY_BODIES =
    "5:04000000000100090123000203000004"
    "0b000203000305000101001c 13:616263 15:78797a ";

// Logs the runs between the reports that read, merging a kind's neighbouring
// runs: "F:" a field's bytes, "P:" passed over, "S:" secret; "m" an integer's
// report, "s" a secret integer's, "b" a bytes report; "[tag" ... "]" a packet.
struct run_log : emit::consumer {
    std::string log, bodies, kinds;
    char last = 0; // the kind of the run the log ends with, 0 after a report
    char last_kind = 0; // the same in kinds, which has no reports but the packets
    void mark(const std::string &m) {
        if (last) log += " ";
        log += m;
        last = 0;
    }
    void packet_header(int tag, const emit::named &, long long, bool, int) override {
        mark("[" + std::to_string(tag) + " ");
        bodies += std::to_string(tag) + ":";
        kinds += std::to_string(tag) + ":";
        last_kind = 0;
    }
    // --modern notes an unassigned tag's criticality in its header.
    void packet_header_noted(int tag, const emit::named &n, const char *, long long len,
                             bool partial, int depth) override {
        packet_header(tag, n, len, partial, depth);
    }
    void packet_end() override {
        mark("] ");
        bodies += " ";
        kinds += " ";
    }
    void mpi(emit::field, int) override { mark("m "); }
    void secret_mpi(emit::field, int) override { mark("s "); }
    void bytes(emit::field, emit::body, int) override { mark("b "); }
    void run(const byte *p, int n, emit::run_kind k) override {
        static constexpr char KIND[] = {'F', 'P', 'S'};
        char c = KIND[static_cast<int>(k)];
        if (c != last) {
            if (last) log += " ";
            log += c;
            log += ':';
        }
        if (c != last_kind) {
            kinds += ' ';
            kinds += c;
            kinds += ':';
        }
        for (int i = 0; i < n; i++) {
            char h[3];
            snprintf(h, sizeof h, "%02x", p[i]);
            log += h;
            bodies += h;
            kinds += h;
        }
        last = last_kind = c;
    }
};

// The same runs under every display option and either renderer: each byte
// once, the header octets (the chunk length 02 too) left out, the secret
// integers' bytes marked secret even where -i shows them.
const std::string SMALL_KEY_KINDS = "5: F:04000000000100090123000203000004 S:0b F:0002 S:03 F:0003 "
                                    "S:05 F:0001 S:01 F:001c 13: F:616263 15: P:78797a ";
const std::string SMALL_KEY_RUNS =
    "[5 F:0400000000010009 m F:01230002 m F:03000004 s S:0b F:0002 s S:03 F:0003 s S:05 "
    "F:0001 s S:01 b F:001c ] [13 b F:616263 ] [15 P:78797a ] ";

TEST(SideConsumer, RunsAddUpToThePacketBodies) {
    struct mode {
        const char *name;
        int i;
        bool hex, json, modern;
    };
    // --modern and --json decode the key with reports of their own: the bodies still add up.
    for (const mode &m :
         {mode{"text", 0, false, false, false}, mode{"-i", 1, false, false, false},
          mode{"--hex", 0, true, false, false}, mode{"--modern", 0, false, false, true},
          mode{"--json", 0, false, true, true}, mode{"--json --hex -i", 1, true, true, true}}) {
        auto r = child::run(SMALL_KEY, [&m] {
            opt.i = m.i;
            opt.hex = m.hex;
            opt.json = m.json;
            opt.modern = m.modern;
            if (m.json) render_json::start();
            run_log c;
            emit::attach(c);
            if (m.hex) hexview::start(emit::rows_feed());
            parse_packet();
            if (m.hex) emit::undecoded_rest();
            if (m.json) render_json::finish();
            emit::detach(c);
            // After the listing: --hex rows start with '#'.
            std::string s = "\n@@" + c.bodies + "@" + c.kinds + "@" + c.log;
            fputs(s.c_str(), stdout);
        });
        EXPECT_EQ(r.status, 0) << m.name;
        std::string tail = r.out.substr(r.out.find("\n@@") + 3);
        EXPECT_EQ(tail.substr(0, tail.find('@')), SMALL_KEY_BODIES) << m.name;
        tail = tail.substr(tail.find('@') + 1);
        EXPECT_EQ(tail.substr(0, tail.find('@')), SMALL_KEY_KINDS) << m.name;
        if (!m.modern) {
            EXPECT_EQ(tail.substr(tail.find('@') + 1), SMALL_KEY_RUNS) << m.name;
        }
    }
}

// A consumer that takes no runs gets its reports and never a byte, alone or
// beside one that takes them; the listing (rows under --hex included) and the
// other's runs stay as they are without it.
struct runless : emit::consumer {
    std::string tags;
    int runs = 0;
    runless() { takes_runs = false; }
    void packet_header(int tag, const emit::named &, long long, bool, int) override {
        tags += std::to_string(tag) + " ";
    }
    void packet_header_noted(int tag, const emit::named &n, const char *, long long len,
                             bool partial, int depth) override {
        packet_header(tag, n, len, partial, depth);
    }
    void run(const byte *, int, emit::run_kind) override { runs++; }
};

TEST(SideConsumer, ARunlessConsumerGetsReportsAndNoBytes) {
    struct mode {
        const char *name;
        bool hex, json, with_log;
    };
    for (const mode &m : {mode{"text", false, false, false}, mode{"--hex", true, false, false},
                          mode{"--json --hex", true, true, false}, mode{"text, beside runs", false, false, true},
                          mode{"--json --hex, beside runs", true, true, true}}) {
        auto listing = [&m](bool attach_runless) {
            return child::run(SMALL_KEY, [&m, attach_runless] {
                opt.hex = m.hex;
                opt.json = m.json;
                opt.modern = m.json;
                if (m.json) render_json::start();
                runless r;
                run_log c;
                if (attach_runless) emit::attach(r);
                if (m.with_log) emit::attach(c);
                if (m.hex) hexview::start(emit::rows_feed());
                parse_packet();
                if (m.hex) emit::undecoded_rest();
                if (m.json) render_json::finish();
                if (m.with_log) emit::detach(c);
                if (attach_runless) emit::detach(r);
                std::string s = "\n@@" + c.bodies + "@" + c.kinds;
                if (attach_runless) s += "@" + r.tags + std::to_string(r.runs) + " runs";
                fputs(s.c_str(), stdout);
            });
        };
        auto plain = listing(false);
        auto beside = listing(true);
        EXPECT_EQ(beside.status, 0) << m.name;
        EXPECT_EQ(beside.out.substr(0, beside.out.rfind("\n@@")),
                  plain.out.substr(0, plain.out.rfind("\n@@")))
            << m.name;
        std::string tail = beside.out.substr(beside.out.rfind("\n@@") + 3);
        std::string want = m.with_log ? SMALL_KEY_BODIES + "@" + SMALL_KEY_KINDS : "@";
        EXPECT_EQ(tail, want + "@5 13 15 0 runs") << m.name;
    }
}

// A final consumer gets the reports it or a base of it overrides, the others
// go to the renderer alone; the listing is as without it, in either mode.
struct bytes_taker : emit::consumer {
    int bytes_len = 0;
    void bytes(emit::field, emit::body, int len) override { bytes_len += len; }
};
struct some_reports final : bytes_taker {
    std::string tags;
    some_reports() { takes_runs = false; }
    void packet_header(int tag, const emit::named &, long long, bool, int) override {
        tags += std::to_string(tag) + " ";
    }
};

TEST(SideConsumer, AFinalConsumerGetsTheReportsItOverrides) {
    for (bool json : {false, true}) {
        auto plain = child::run(TWO_PACKETS, [json] {
            if (json) render_json::start();
            parse_packet();
            if (json) render_json::finish();
        });
        auto beside = child::run(TWO_PACKETS, [json] {
            if (json) render_json::start();
            some_reports c;
            emit::attach(c);
            parse_packet();
            if (json) render_json::finish();
            emit::detach(c);
            fputs(("\n#" + c.tags + std::to_string(c.bytes_len)).c_str(), stdout);
        });
        EXPECT_EQ(listing_of(beside.out), plain.out) << json;
        // user ID abc and marker PGP: 3 bytes each.
        EXPECT_EQ(count_of(beside.out), "13 10 6") << json;
    }
}

// A version 6 X25519 secret key, whose secret is 32 octets of its own size
// (not an integer), read by --modern:
//   c5 4b                 tag 5, 75 bytes
//     06 00000000 19      version 6, created 0, X25519 (25)
//     00000020            32 octets of public key material: 20 21 ... 3f
//     00                  string-to-key usage 0
//     40 41 ... 5f        the secret, 32 octets: a secret run, -i or not
TEST(SideConsumer, FixedSizeSecretsAreSecretRunsUnderI) {
    std::vector<unsigned char> in = {0xc5, 0x4b, 0x06, 0, 0, 0, 0, 0x19, 0, 0, 0, 0x20};
    std::string pub, sec;
    for (int b = 0x20; b < 0x40; b++) {
        in.push_back(static_cast<unsigned char>(b));
        char h[3];
        snprintf(h, sizeof h, "%02x", b);
        pub += h;
    }
    in.push_back(0x00);
    for (int b = 0x40; b < 0x60; b++) {
        in.push_back(static_cast<unsigned char>(b));
        char h[3];
        snprintf(h, sizeof h, "%02x", b);
        sec += h;
    }
    const std::string want = "5: F:06000000001900000020" + pub + "00 S:" + sec + " ";
    for (int i : {0, 1})
        for (bool json : {false, true}) {
            auto r = child::run(in, [i, json] {
                opt.i = i;
                opt.modern = true;
                opt.json = json;
                if (json) render_json::start();
                run_log c;
                emit::attach(c);
                parse_packet();
                if (json) render_json::finish();
                emit::detach(c);
                fputs(("\n@@" + c.kinds).c_str(), stdout);
            });
            EXPECT_EQ(r.out.substr(r.out.rfind("\n@@") + 3), want) << "-i " << i << " json " << json;
        }
}

// Under --redact a side consumer counts a hidden field's bytes but never sees
// them: the user ID "Alice" (b4 05, then 41 6c 69 63 65) comes as five 0xee.
TEST(SideConsumer, RedactedFieldsReachConsumersMasked) {
    const std::vector<unsigned char> in = {0xb4, 0x05, 0x41, 0x6c, 0x69, 0x63, 0x65};
    for (bool redacting : {false, true}) {
        auto r = child::run(in, [redacting] {
            if (redacting) redact::start();
            run_log c;
            emit::attach(c);
            parse_packet();
            emit::detach(c);
            fputs(("\n@@" + c.kinds).c_str(), stdout);
        });
        EXPECT_EQ(r.out.substr(r.out.rfind("\n@@") + 3),
                  redacting ? "13: F:eeeeeeeeee " : "13: F:416c696365 ")
            << "redact " << redacting;
    }
}

// Under --offsets, the runs at level 0 and the header octets the offset
// lines count tile the input (binary, or decoded from armor, block by block): each byte once, in order, no gap but the body of
// a compressed packet (read below the top buffer), up to the input's end.
struct tiler : emit::consumer {
    uint64_t next = 0;
    int tag = -1; // the level-0 packet's
    std::string fault;
    // Compressed data, and encrypted data a key opens, are read below the top
    // buffer: their bodies leave a gap.
    bool below() const { return tag == 8 || tag == 9 || tag == 18 || tag == 20; }
    void cover(uint64_t start, uint64_t n, const char *what) {
        if (fault.empty() && start != next && !(start > next && below()))
            fault = std::string(what) + " at " + std::to_string(start) + ", expected " +
                    std::to_string(next);
        next = start + n;
    }
    void packet_header(int t, const emit::named &, long long, bool, int depth) override {
        if (depth == 0) tag = t;
    }
    void packet_header_noted(int t, const emit::named &n, const char *, long long len,
                             bool partial, int depth) override {
        packet_header(t, n, len, partial, depth);
    }
    // Each armored block is a fresh stream (--all-blocks).
    void block_begin(uint64_t, const byte *, size_t) override {
        next = 0;
        tag = -1;
    }
    void offset(const emit::position &p) override {
        if (p.level == 0) cover(p.start, static_cast<uint64_t>(p.header), "header");
    }
    void run(const byte *, int n, emit::run_kind) override {
        // The ciphertext no key opens is read past the chain: in the gap of its body.
        if (emit::run_past_chain()) {
            if (!below() && fault.empty()) fault = "a run past the chain outside encrypted data";
            return;
        }
        if (chain_level() == 0) cover(chain_pos() - static_cast<uint64_t>(n), n, "run");
    }
};

// The tiler says what it found after the listing, or where a fatal input
// ends the child through exit.
tiler *tiling = nullptr;
void tiling_said() {
    if (!tiling) return;
    emit::runs_flush();
    fputs(("\n@@" + tiling->fault + "@" + std::to_string(tiling->next) + "@" +
           std::to_string(tiling->tag))
              .c_str(),
          stdout);
    tiling = nullptr;
}

TEST(SideConsumer, RunsAndHeadersTileEveryFixture) {
    namespace fs = std::filesystem;
    fs::path data = fs::path(__FILE__).parent_path().parent_path() / "data";
    if (!fs::is_directory(data)) GTEST_SKIP() << "no " << data;
    int tried = 0;
    for (const auto &e : fs::recursive_directory_iterator(data)) {
        if (!e.is_regular_file()) continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::vector<unsigned char> in((std::istreambuf_iterator<char>(f)), {});
        if (in.empty()) continue;
        bool binary = (in[0] & 0x80) != 0;
        tried++;
        // Armor also block by block, each block's stream from 0.
        for (int set = 0; set < (binary ? 2 : 3); set++) {
            bool modern = set == 1, blocks = set == 2;
            std::string name = e.path().string() + (modern ? " --modern" : "") +
                               (blocks ? " --all-blocks" : "");
            auto r = child::run(in, [modern, blocks] {
                opt.offsets = true;
                opt.modern = modern;
                opt.all_blocks = blocks;
                static tiler t;
                tiling = &t;
                atexit(tiling_said);
                emit::attach(t);
                parse_packet();
                tiling_said();
            });
            auto at = r.out.rfind("\n@@");
            ASSERT_NE(at, std::string::npos) << name;
            std::string said = r.out.substr(at + 3);
            std::string fault = said.substr(0, said.find('@'));
            said = said.substr(said.find('@') + 1);
            uint64_t end = std::stoull(said.substr(0, said.find('@')));
            int last_tag = std::stoi(said.substr(said.find('@') + 1));
            EXPECT_EQ(fault, "") << name;
            // A complete listing reads to the end (past a compressed packet's
            // body, unseen), a cut one no further.
            if (binary && r.status == 0 && last_tag != 8) {
                EXPECT_EQ(end, in.size()) << name;
            }
            EXPECT_LE(end, in.size()) << name;
        }
    }
    EXPECT_GT(tried, 10);
}

// The same with the passphrase of the decryption fixtures: the packets a key
// opens are listed a level up, the runs still tile level 0 around their bodies.
TEST(SideConsumer, RunsAndHeadersTileUnderDecryption) {
    namespace fs = std::filesystem;
    fs::path dec = fs::path(__FILE__).parent_path().parent_path() / "data" / "dec";
    if (!fs::is_directory(dec)) GTEST_SKIP() << "no " << dec;
    static std::string pw = (dec / "pw.txt").string();
    int tried = 0;
    for (const auto &e : fs::recursive_directory_iterator(dec)) {
        if (!e.is_regular_file()) continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::vector<unsigned char> in((std::istreambuf_iterator<char>(f)), {});
        if (in.empty() || !(in[0] & 0x80)) continue;
        tried++;
        auto r = child::run(in, [] {
            opt.offsets = true;
            opt.secrets[0].kind = secret_arg::passphrase_file;
            opt.secrets[0].arg = pw.data();
            opt.n_secrets = 1;
            decrypt_start(crypto_start());
            static tiler t;
            tiling = &t;
            atexit(tiling_said);
            emit::attach(t);
            parse_packet();
            tiling_said();
        });
        auto at = r.out.rfind("\n@@");
        ASSERT_NE(at, std::string::npos) << e.path();
        std::string said = r.out.substr(at + 3);
        EXPECT_EQ(said.substr(0, said.find('@')), "") << e.path();
    }
    EXPECT_GT(tried, 5);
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
