// Another consumer takes the lint's findings through lint::on_finding: quietly,
// beside a listing that stays what --modern writes, with the packet and field
// each finding concerns.
#include "emit/emit.h"
#include "decode/handlers.h"
#include "lint/lint.h"
#include "cli/options.h"

#include "child_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two packets, by hand:
//   c6 a4 04 <time 4> 11 ...  new format, tag 6, 164 bytes: a v4 DSA key (17) whose p is
//                            1024 bits: DSA is deprecated and dsa1024 rejected since 2014
//   c3 0d 04 02 03 08 <8> 60 tag 3, 13 bytes: a v4 SKESK with TripleDES (2)
std::vector<unsigned char> packets() {
    std::vector<unsigned char> v = {0xc6, 0, 0x04, 0x5f, 0x5e, 0x10, 0x00, 0x11};
    for (int bits : {1024, 160, 8, 8}) { // p, q, g, y: 164 bytes in all, a one-octet length
        v.push_back(static_cast<unsigned char>(bits >> 8));
        v.push_back(static_cast<unsigned char>(bits & 255));
        for (int i = 0; i < (bits + 7) / 8; i++)
            v.push_back(i == 0 ? 0x80 : 0x01);
    }
    v[1] = static_cast<unsigned char>(v.size() - 2);
    for (unsigned char c : {0xc3, 0x0d, 0x04, 0x02, 0x03, 0x08, 1, 1, 1, 1, 1, 1, 1, 1, 0x60})
        v.push_back(c);
    return v;
}

void record(const lint::finding &f, void *context) {
    auto *s = static_cast<std::string *>(context);
    *s += std::to_string(f.packet) + " " + std::to_string(f.offset) + " " + f.row->name + " " +
          lint::SEVERITY_WORDS[static_cast<size_t>(f.level)] + " " + f.field + "\n";
}

std::string listing(bool with_sink) {
    auto r = child::run(packets(), [with_sink] {
        opt.modern = true;
        opt.at = lint::utc_date(2026, 1, 1);
        opt.at_given = true;
        static std::string seen;
        if (with_sink) {
            lint::on_finding(record, &seen);
            lint::start(true);
        }
        parse_packet();
        if (with_sink) {
            lint::finish();
            fputs(("#\n" + seen).c_str(), stdout);
        }
    });
    return r.out;
}

TEST(LintSink, QuietFindingsBesideAnUnchangedListing) {
    std::string plain = listing(false);
    std::string beside = listing(true);
    auto at = beside.find("#\n");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(beside.substr(0, at), plain);
    EXPECT_EQ(plain.find("Lint"), std::string::npos);
    // The key is packet 0 at offset 0; the SKESK packet 1, after the key's header and body.
    std::string key_len = std::to_string(packets()[1] + 2);
    EXPECT_EQ(beside.substr(at + 2), "0 0 deprecated_algorithm warning pub_alg\n"
                                     "0 0 asymmetric_rejected error pub_alg\n"
                                     "1 " + key_len + " cipher_legacy error sym_alg\n");
}

} // namespace
