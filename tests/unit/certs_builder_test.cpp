// The certificate builder as another output uses it (--diff): a receiver
// that copies each record, two inputs read in turn in one process, each by a
// builder of its own.
#include "certs/builder.h"
#include "decode/handlers.h"
#include "emit/emit.h"
#include "read/chain.h"

#include "child_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The keys of tests/cases/certs.t: P (key ID 280458F6908D0670) with the user
// ID "alice", its self-certification, the subkey S and S's binding (key flags
// sign, key expiration 365 days, an embedded 0x19 by S).
const std::vector<unsigned char> P_WITH_SUBKEY = {
    0xc6, 0x0c, 0x04, 0x5f, 0x00, 0x00, 0x00, 0x01, 0x00, 0x08, 0xc5, 0x00, 0x05, 0x11,
    0xcd, 0x05, 'a', 'l', 'i', 'c', 'e',
    0xc2, 0x1d, 0x04, 0x13, 0x01, 0x08, 0x00, 0x10, 0x05, 0x02, 0x5f, 0x00, 0x00, 0x00,
    0x09, 0x10, 0x28, 0x04, 0x58, 0xf6, 0x90, 0x8d, 0x06, 0x70, 0x00, 0x00, 0xab, 0xcd,
    0x00, 0x08, 0xff,
    0xce, 0x0c, 0x04, 0x5f, 0x00, 0x00, 0x00, 0x01, 0x00, 0x08, 0xc3, 0x00, 0x05, 0x11,
    0xc2, 0x45, 0x04, 0x18, 0x01, 0x08, 0x00, 0x19, 0x05, 0x02, 0x5f, 0x00, 0x00, 0x00,
    0x09, 0x10, 0x28, 0x04, 0x58, 0xf6, 0x90, 0x8d, 0x06, 0x70, 0x02, 0x1b, 0x02, 0x05,
    0x09, 0x01, 0xe1, 0x33, 0x80, 0x00, 0x1f, 0x1e, 0x20, 0x04, 0x19, 0x01, 0x08, 0x00,
    0x10, 0x05, 0x02, 0x5f, 0x00, 0x00, 0x00, 0x09, 0x10, 0xbc, 0x1e, 0xb9, 0xfb, 0x17,
    0xe6, 0x25, 0xbd, 0x00, 0x00, 0xab, 0xcd, 0x00, 0x08, 0xff, 0xab, 0xcd, 0x00, 0x08,
    0xff,
};
// Q with the user ID "bob" and a certification by P's key ID.
const std::vector<unsigned char> Q_CERTIFIED_BY_P = {
    0xc6, 0x0c, 0x04, 0x5f, 0x00, 0x00, 0x00, 0x01, 0x00, 0x08, 0xc7, 0x00, 0x05, 0x11,
    0xcd, 0x03, 'b', 'o', 'b',
    0xc2, 0x1d, 0x04, 0x10, 0x01, 0x08, 0x00, 0x10, 0x05, 0x02, 0x5f, 0x00, 0x00, 0x00,
    0x09, 0x10, 0x28, 0x04, 0x58, 0xf6, 0x90, 0x8d, 0x06, 0x70, 0x00, 0x00, 0xab, 0xcd,
    0x00, 0x08, 0xff,
};
constexpr long long T = 0x5f000000;

std::string hex(const certs::key_name &n) {
    std::string s;
    char b[3];
    for (int i = 0; i < n.fpr_len; i++) {
        snprintf(b, sizeof b, "%02X", n.fpr[static_cast<size_t>(i)]);
        s += b;
    }
    return s;
}

struct keep_all : certs::receiver {
    std::vector<certs::certificate> got;
    void certificate(const certs::certificate &c) override { got.push_back(c); }
};

// One input read from standard input by a builder of its own.
void read_one(keep_all &r) {
    certs::builder b(r);
    emit::attach(b);
    parse_packet();
    emit::detach(b);
    b.finish();
}

TEST(CertsBuilder, TwoInputsInTurnEachWithItsOwnBuilder) {
    std::string second(Q_CERTIFIED_BY_P.begin(), Q_CERTIFIED_BY_P.end());
    auto res = child::run(P_WITH_SUBKEY, [&] {
        opt.modern = opt.fingerprint = opt.offsets = true;
        emit::select_no_listing();
        keep_all first, next;
        read_one(first);
        // The second input, on a fresh reader chain.
        FILE *f = tmpfile();
        fwrite(second.data(), 1, second.size(), f);
        rewind(f);
        dup2(fileno(f), 0);
        clearerr(stdin);
        chain_reset();
        read_one(next);
        const certs::certificate &p = first.got.at(0), &q = next.got.at(0);
        const certs::subkey &s = p.subkeys.at(0);
        certs::validity v = certs::subkey_validity(p, s);
        printf("%zu %s %s %d %s %d %lld %llu %d | %zu %s %s %d\n", first.got.size(),
               hex(p.primary.name).c_str(), p.uids.at(0).text.c_str(),
               static_cast<int>(p.uids.at(0).sigs.at(0).where), hex(s.k.name).c_str(),
               v.sig && v.sig->back_signature, v.expires - T, v.key_flags,
               static_cast<int>(p.findings.size()), next.got.size(), hex(q.primary.name).c_str(),
               q.uids.at(0).text.c_str(), static_cast<int>(q.uids.at(0).sigs.at(0).where));
    });
    EXPECT_EQ(res.status, 0);
    // No listing at all: the one line is the child's own. P's certification by
    // P is where::primary (1); in the second input P is not there (not_seen, 4).
    EXPECT_EQ(res.out, "1 C80A3A0A6DC7D98EAEF844C8280458F6908D0670 alice 1 "
                       "E82D586C13F6CDCE884126B4BC1EB9FB17E625BD 1 31536000 2 0 | "
                       "1 932074884D5469779CA4B34ABA87CF69ECB5D911 bob 4\n");
}

} // namespace
