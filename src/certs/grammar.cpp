// certs/grammar: where each signature type may stand in a transferable key and
// what a whole one must hold (RFC 9580 10.1.1-10.1.5, 10.2).
#include "certs/grammar.h"

#include <array>

namespace certs {

namespace {

struct finding_row {
    finding_kind kind;
    const char *name;
    const char *text;
};

// clang-format off
constexpr std::array<finding_row, static_cast<size_t>(finding_kind::count)> FINDINGS = {{
    {finding_kind::no_primary_key, "no_primary_key", "a key packet before any primary key"},
    {finding_kind::user_id_before_key, "user_id_before_key", "a user ID or attribute before any primary key"},
    {finding_kind::signature_without_target, "signature_without_target", "a signature with nothing to bind"},
    {finding_kind::subkey_without_binding, "subkey_without_binding", "a subkey without a binding signature"},
    {finding_kind::signing_subkey_no_back, "signing_subkey_without_back_signature", "a signing subkey's binding without a back-signature"},
    {finding_kind::key_revocation_misplaced, "key_revocation_misplaced", "a key revocation after a user ID or subkey"},
    {finding_kind::binding_misplaced, "binding_misplaced", "a subkey binding or revocation not after a subkey"},
    {finding_kind::certification_misplaced, "certification_misplaced", "a certification or its revocation not after a user ID"},
    {finding_kind::direct_key_misplaced, "direct_key_misplaced", "a direct-key signature after a user ID or subkey"},
    {finding_kind::unexpected_type, "unexpected_signature_type", "a signature of a type no key component takes"},
    {finding_kind::unexpected_packet, "unexpected_packet", "a packet that does not belong in a key"},
    {finding_kind::no_user_id, "no_user_id", "no user ID"},
    {finding_kind::no_direct_key_sig, "no_direct_key_signature", "a version 6 key without a direct-key signature"},
    {finding_kind::subkey_version, "subkey_version", "a subkey of another version than its primary key"},
    {finding_kind::v3_subkey, "v3_key_with_subkey", "a version 3 key with a subkey"},
    {finding_kind::cut_short, "cut_short", "the input ends inside this certificate"},
}};
// clang-format on

constexpr bool rows_in_order() {
    for (size_t i = 0; i < FINDINGS.size(); i++)
        if (static_cast<size_t>(FINDINGS[i].kind) != i) return false;
    return true;
}
// A kind added to the enum without its row leaves the end of the table zeroed: kind there reads as
// value 0, which differs from the index, so the build stops here instead of finding_name handing
// out a null pointer.
static_assert(rows_in_order());

// Wider than the function of the same name in facts.cpp, which stops at 0x10-0x13: placement
// treats 0x30 and 0x16 like certifications, while that one picks the signature whose facts count.
bool certification(int type) {
    return (type >= 0x10 && type <= 0x13) || type == 0x30 || type == 0x16;
}

} // namespace

const char *finding_name(finding_kind k) {
    return FINDINGS[static_cast<size_t>(k)].name;
}
const char *finding_text(finding_kind k) {
    return FINDINGS[static_cast<size_t>(k)].text;
}

// Writes why before the answer is known, so why means something only after false: a 0x18 at
// spot::subkey returns true and still leaves binding_misplaced in it.
bool grammar::fits(spot where, int type, finding_kind &why) {
    if (where == spot::none) {
        why = finding_kind::signature_without_target;
        return false;
    }
    if (type == 0x20) {
        why = finding_kind::key_revocation_misplaced;
        return where == spot::primary;
    }
    if (type == 0x1f) {
        why = finding_kind::direct_key_misplaced;
        return where == spot::primary;
    }
    if (certification(type)) {
        // A 0x13 straight after the primary key has no user ID to certify and counts as without
        // target; after a subkey the same type is misplaced.
        why = where == spot::primary ? finding_kind::signature_without_target
                                     : finding_kind::certification_misplaced;
        return where == spot::user_id;
    }
    if (type == 0x18 || type == 0x28) {
        why = finding_kind::binding_misplaced;
        return where == spot::subkey;
    }
    why = finding_kind::unexpected_type;
    return false;
}

bool packet_allowed(int tag) {
    switch (tag) {
    case 2: case 5: case 6: case 7: case 13: case 14: case 17: // a key's own
    case 10: case 12: case 21:                                  // marker, trust, padding
    case 8:                                                     // compressed: its contents count
        return true;
    default: return false;
    }
}

void add_finding(certificate &c, finding_kind k, int tag, int sig_type, uint64_t offset) {
    // The first 64 findings stay and later ones only raise the counter, so what close_findings
    // adds to a flooded record may show just as a number.
    if (static_cast<int>(c.findings.size()) >= limits::findings) {
        c.findings_not_kept++;
        return;
    }
    c.findings.push_back({k, tag, sig_type, offset});
}

namespace {

constexpr unsigned long long FLAG_SIGN = 0x02;

// The newest binding by the primary key, nullptr for none.
const signature *newest_binding(const subkey &s) {
    // Same rule as newest in facts.cpp: >= lets the later of two equal times win, and a missing
    // time (-1) loses to a real one. g.where must be set by then; at its default, none, a binding
    // is passed over.
    const signature *best = nullptr;
    for (const signature &g : s.sigs)
        if (g.type == 0x18 && g.where == issuer_place::primary &&
            (!best || g.created >= best->created))
            best = &g;
    return best;
}

} // namespace

void close_findings(certificate &c) {
    if (!c.has_primary) return;
    int v = c.primary.version;
    // A primary key followed by nothing but 0x20 signatures is excused from the user ID and
    // direct-key checks. A bare key without signatures is not, hence the test that sigs has
    // entries.
    bool revoked_alone = c.uids.empty() && c.subkeys.empty() && !c.sigs.empty();
    for (const signature &g : c.sigs)
        if (g.type != 0x20) revoked_alone = false;
    if (c.uids.empty() && c.uids_not_kept == 0 && v != 6 && !revoked_alone)
        add_finding(c, finding_kind::no_user_id, c.primary.tag, -1, c.primary.offset);
    if (v == 6) {
        bool direct = false;
        for (const signature &g : c.sigs) direct = direct || g.type == 0x1f;
        if (!direct && !revoked_alone)
            add_finding(c, finding_kind::no_direct_key_sig, c.primary.tag, -1, c.primary.offset);
    }
    for (const subkey &s : c.subkeys) {
        // Under a v2 or v3 primary the subkey itself is the finding, so its version is not
        // compared as well. Otherwise a v4 subkey under a v6 primary gives subkey_version; version
        // 0, the field's default, gives none.
        if (v == 3 || v == 2) add_finding(c, finding_kind::v3_subkey, s.k.tag, -1, s.k.offset);
        else if (s.k.version != v && s.k.version != 0)
            add_finding(c, finding_kind::subkey_version, s.k.tag, -1, s.k.offset);
        bool any = false;
        // Any issuer will do here, but newest_binding wants the primary key as issuer, so b below
        // can be null although a binding is present.
        for (const signature &g : s.sigs) any = any || g.type == 0x18;
        if (!any) {
            add_finding(c, finding_kind::subkey_without_binding, s.k.tag, -1, s.k.offset);
            continue;
        }
        const signature *b = newest_binding(s);
        // Key flags 0x0c & 0x02 give 0 and need no back-signature; 0x03 & 0x02 does. The finding
        // points at the binding's packet, not the subkey's, hence tag 2, type 0x18 and b->offset.
        if (b && b->has_key_flags && (b->key_flags & FLAG_SIGN) && !b->back_signature)
            add_finding(c, finding_kind::signing_subkey_no_back, 2, 0x18, b->offset);
    }
}

} // namespace certs
