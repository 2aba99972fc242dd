// diff compare: certificates by fingerprint, user IDs and attributes by their
// bytes, subkeys by fingerprint, signatures by their signed bytes (RFC 9580 5.2.4);
// of the self-signatures only the newest of each part counts (5.2.3.10).
#include "diff/compare.h"
#include "lint/rules.h"

#include "out/diagnostics.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <cstdio>

namespace diff {

namespace {

// Key, subkey and certification revocations. They are told apart first, whoever made them, and no
// branch of self_type accepts these types, so a revocation is compared by its bytes and never
// competes for the newest self-signature.
bool revocation(int type) {
    return type == 0x20 || type == 0x28 || type == 0x30;
}

// The self-signature types of a part, and of the key itself (direct-key).
bool self_type(int type, const part *p) {
    // A null part stands for the key itself. User IDs and attributes share the last range, 0x10 to
    // 0x13. The type alone proves nothing about the maker, since other keys issue certifications
    // with the same types, so callers pair this with by_primary.
    if (!p) return type == 0x1f;
    if (p->kind == part_kind::subkey) return type == 0x18;
    return type >= 0x10 && type <= 0x13;
}

// Made by the certificate's primary key: by its fingerprint or key ID, or naming no
// issuer where only the primary key makes that type (a binding, a direct-key signature).
bool by_primary(const signature &s, const certificate &c) {
    // issuer holds a fingerprint where the signature gave one and an 8-byte key ID otherwise,
    // hence the two comparisons below.
    if (s.issuer.empty()) return s.type.id == 0x18 || s.type.id == 0x1f;
    return s.issuer == c.fpr || s.issuer == c.key_id;
}

// The order of the tests decides the kind. On a user ID, type 0x13 by the primary key is a
// self_signature and the same type by another key a certification; on the key itself (p null) 0x13
// is a certification whoever made it. A subkey binding naming some other issuer falls through to
// signature.
const char *kind_of(const signature &s, const certificate &c, const part *p) {
    if (revocation(s.type.id)) return "revocation";
    if (self_type(s.type.id, p) && by_primary(s, c)) return "self_signature";
    if (s.type.id >= 0x10 && s.type.id <= 0x13) return "certification";
    return "signature";
}

const char *label_of(const char *kind) {
    // string_view keys make the comparison below one of text; two const char pointers would be
    // compared by address. The kind "signature" has no row and takes the fallback.
    static constexpr std::pair<std::string_view, const char *> LABELS[] = {
        {"revocation", "Revocation"},
        {"self_signature", "Self-signature"},
        {"certification", "Certification"},
    };
    for (const auto &[k, label] : LABELS)
        if (k == kind) return label;
    return "Signature";
}

std::string issuer_text(const signature &s) {
    if (s.issuer.empty()) return "no issuer";
    // Eight raw bytes are a key ID, printed as 0x and 16 hex digits; a fingerprint is longer and
    // gets no prefix.
    return (s.issuer.size() == 8 ? "0x" : "") + hex_upper(s.issuer);
}

// A table's text without the full stop some rows end with (the signature types').
std::string bare(std::string s) {
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string signature_line(const signature &s, const char *kind) {
    std::string line = std::string(label_of(kind)) + " - by " + issuer_text(s);
    // A negative time means none is recorded, so the line leaves it out; a creation time of 0 is
    // still printed.
    if (s.created >= 0) line += ", created " + date(s.created);
    // A signature of a version without a decoder declares nothing more.
    if (s.type.id < 0) return line + ", Ver " + std::to_string(s.version) + " - unknown";
    line += ", Sig type - " + bare(name_of(s.type, "sig"));
    if (s.reason.id >= 0) line += ", Reason - " + name_of(s.reason, "reason");
    return line;
}

std::string list_text(const std::vector<named_value> &v, const char *kind) {
    if (v.empty()) return "none";
    std::string s;
    // The order of the list is kept because it states a preference: the same algorithms as 9, 8 on
    // one side and 8, 9 on the other give different texts, and so a difference.
    for (const named_value &n : v) s += (s.empty() ? "" : ", ") + name_of(n, kind);
    return s;
}

// The flags set, by the names the listing gave them.
std::string flags_text(const keyring &ring, emit::value_kind k, bool has, unsigned long long v) {
    // An absent flags field and one present with no bit set get different words, so that going
    // from one to the other shows up when the texts are compared.
    if (!has) return "none";
    if (v == 0) return "no flags";
    std::string s;
    // Goes from the lowest bit up, so equal values give equal text: a value of 5 looks up 1, then
    // 4. Names are stored per ring under the flag kind and value, so each side must be read with
    // its own ring.
    for (int bit = 0; bit < 64; bit++) {
        unsigned long long b = 1ull << bit;
        if (!(v & b)) continue;
        auto at = ring.flag_names.find({static_cast<int>(k), b});
        std::string name;
        if (at != ring.flag_names.end() && at->second && at->second->text) {
            name = at->second->text;
        } else {
            // The longest result is 15 characters, 16 hex digits, the closing parenthesis and the
            // terminator, 33 in all, which fits the 40.
            char hex[40];
            snprintf(hex, sizeof hex, "unknown(flag 0x%llx)", b);
            name = hex;
        }
        s += (s.empty() ? "" : ", ") + name;
    }
    return s;
}

// As the listing's header line names a packet: "NAME(tag N)(LEN bytes)".
std::string packet_text(const loose_packet &p) {
    std::string name = p.name && p.name->text ? p.name->text : "unknown";
    return name + "(tag " + std::to_string(p.tag) + ")(" + std::to_string(p.length) + " bytes)";
}

// The newest self-signature of a part (ties: the larger signed digest), nullptr for none.
const signature *newest_self(const std::vector<signature> &sigs, const certificate &c, const part *p) {
    const signature *best = nullptr;
    for (const signature &s : sigs) {
        if (!self_type(s.type.id, p) || !by_primary(s, c)) continue;
        // The tie-break on the digest makes the choice independent of packet order: two files
        // holding the same two signatures of one second in reverse order still pick the same one.
        // A signature without a time (negative) loses to a dated one.
        if (!best || s.created > best->created || (s.created == best->created && s.id > best->id))
            best = &s;
    }
    return best;
}

// Turns two keyrings into differences for one report. Each difference points at signatures and
// findings inside the keyrings instead of holding them, so the rings must stay in place and
// unchanged while those pointers are in use.
struct comparison {
    const keyring &old_ring, &new_ring;
    report &out;

    // The self-signature's facts that a newer one changes, one line each.
    void changed_self(const place &at, int depth, const signature &o, const signature &n,
                      long long key_created) {
        // Set by the lambda below whenever it reports a line; the fallbacks at the end run only
        // while it is still false.
        bool any = false;
        auto changed = [&](const char *kind, const char *label, const std::string &a,
                           const std::string &b, long long ta = -1, long long tb = -1) {
            // Values are compared as the text a reader will see, so whatever prints the same on
            // both sides is no difference. The times only travel with the line and are not
            // compared.
            if (a == b) return;
            any = true;
            difference d;
            d.mark = '~';
            d.kind = kind;
            d.old_value = a;
            d.new_value = b;
            d.old_time = ta;
            d.new_time = tb;
            d.sig = &n;
            d.text = std::string(label) + " - " + a + " \u2192 " + b;
            out.add(at, depth, d);
        };
        // Key expiry is stored as seconds after the key's creation: a key created at 1000 with an
        // expiry of 500 expires at 1500. Zero, a negative value or an unknown creation time reads
        // as never.
        auto expiry = [&](const signature &s) {
            if (s.key_expiry <= 0 || key_created < 0) return std::string("never");
            return date(key_created + s.key_expiry);
        };
        auto expiry_time = [&](const signature &s) {
            // Must test the same condition as expiry above, so that the time is 0 exactly where
            // the text says never.
            return s.key_expiry <= 0 || key_created < 0 ? 0 : key_created + s.key_expiry;
        };
        changed("key_expiration", "Key expiration time", expiry(o), expiry(n), expiry_time(o),
                expiry_time(n));
        using vk = emit::value_kind;
        changed("key_flags", "Key flags", flags_text(old_ring, vk::key_flag, o.has_flags, o.flags),
                flags_text(new_ring, vk::key_flag, n.has_flags, n.flags));
        changed("preferred_symmetric", "Preferred symmetric algorithms", list_text(o.sym, "sym"),
                list_text(n.sym, "sym"));
        changed("preferred_hash", "Preferred hash algorithms", list_text(o.hash, "hash"),
                list_text(n.hash, "hash"));
        changed("preferred_compression", "Preferred compression algorithms",
                list_text(o.comp, "comp"), list_text(n.comp, "comp"));
        changed("preferred_aead", "Preferred AEAD algorithms", list_text(o.aead, "aead"),
                list_text(n.aead, "aead"));
        changed("features", "Features", flags_text(old_ring, vk::feature, o.has_features, o.features),
                flags_text(new_ring, vk::feature, n.has_features, n.features));
        changed("primary_user_id", "Primary user ID", o.has_primary && o.primary ? "Yes" : "No",
                n.has_primary && n.primary ? "Yes" : "No");
        changed("hash_alg", "Hash alg", name_of(o.hash_alg, "hash"), name_of(n.hash_alg, "hash"));
        if (any) return;
        // Nothing it declares changed: its creation did, or only other bytes.
        auto when = [](const signature &s) { return s.created >= 0 ? date(s.created) : "none"; };
        changed("self_signature", "Self-signature created", when(o), when(n), o.created, n.created);
        // The caller comes here only when the digests differ. If the creation times print alike
        // too, this pair of fixed, unequal texts makes sure the change still gives a line.
        if (!any) changed("self_signature", "Self-signature", "signed bytes", "other signed bytes");
    }

    void one_signature(const place &at, int depth, char mark, const signature &s) {
        difference d;
        d.mark = mark;
        // The certificate pointer is dereferenced here, so the place must name one; the empty
        // place used for loose packets would not do.
        d.kind = kind_of(s, *at.cert, at.in);
        d.text = signature_line(s, d.kind);
        d.sig = &s;
        out.add(at, depth, d);
    }

    // Signatures on the key itself or on a part: the newest self-signatures compared
    // by their facts, older ones passed over, every other signature by its bytes.
    void signatures(const place &at, int depth, const std::vector<signature> &o,
                    const std::vector<signature> &n, long long key_created) {
        // Both sides are judged against the place's certificate, which is the NEW one. That works
        // because the two were paired by equal fingerprints.
        const signature *os = newest_self(o, *at.cert, at.in);
        const signature *ns = newest_self(n, *at.cert, at.in);
        // Old and new mean the two inputs, not the age of the signatures: if OLD holds the later
        // one, the line still reads from OLD's value to NEW's. Equal digests mean the same signed
        // content and give nothing.
        if (os && ns && os->id != ns->id) changed_self(at, depth, *os, *ns, key_created);
        if (os && !ns) one_signature(at, depth, '-', *os);
        if (!os && ns) one_signature(at, depth, '+', *ns);
        auto others = [&](const std::vector<signature> &v) {
            // Keyed by creation time and then digest, so the lines come out oldest first and a
            // repeated signature counts once. The self-signatures left out here include the older
            // ones, which therefore never appear as added or removed.
            std::map<std::pair<long long, digest>, const signature *> m;
            for (const signature &s : v)
                if (!self_type(s.type.id, at.in) || !by_primary(s, *at.cert)) m[{s.created, s.id}] = &s;
            return m;
        };
        auto om = others(o), nm = others(n);
        for (auto &[k, s] : om)
            if (!nm.count(k)) one_signature(at, depth, '-', *s);
        for (auto &[k, s] : nm)
            if (!om.count(k)) one_signature(at, depth, '+', *s);
    }

    // The findings of one side only: + those NEW has, - those OLD had.
    void findings(const place &at, int depth, const lint_notes &o, const lint_notes &n) {
        // The keys made when collecting hold the rule, the signed digest of the signature
        // concerned and the finding's bare text, so a finding on a replaced signature shows as one
        // removed and one added.
        auto one = [&](char mark, const lint_note &l) {
            difference d;
            d.mark = mark;
            d.kind = "lint";
            d.lint = &l;
            // Rules count from zero in the code and from one in the text: rule 0 prints as rule 1.
            d.text = std::string("Lint - ") + lint::SEVERITY_WORDS[static_cast<size_t>(l.severity)] + " " +
                     lint::row(static_cast<lint::rule>(l.rule)).name + "(rule " + std::to_string(l.rule + 1) +
                     ") - " + l.detail;
            out.add(at, depth, d);
        };
        for (auto &[k, l] : o)
            if (!n.count(k)) one('-', l);
        for (auto &[k, l] : n)
            if (!o.count(k)) one('+', l);
    }

    // One line for something present on one side only: a certificate, a part or a loose packet.
    // The place may be empty, since nothing here looks into it.
    void whole(const place &at, int depth, char mark, const char *kind, const std::string &text) {
        difference d;
        d.mark = mark;
        d.kind = kind;
        d.text = text;
        out.add(at, depth, d);
    }

    void certificates(const certificate &o, const certificate &n) {
        // Only a warning: what both sides did keep is still compared below, and a difference there
        // may come from the bounds.
        if (o.not_kept || n.not_kept)
            warning("%s parts and signatures of certificate %s not compared: more than its bounds.",
                    std::to_string(o.not_kept + n.not_kept).c_str(), hex_upper(n.fpr).c_str());
        place at{&n, nullptr};
        signatures(at, 1, o.sigs, n.sigs, n.created);
        findings(at, 1, o.findings, n.findings);
        using key = std::pair<int, std::string>;
        // Joins both part lists by kind and identity. A slot nobody fills stays null, which marks
        // a part of one side only, and the map's order makes the output independent of the order
        // in the files.
        std::map<key, std::pair<const part *, const part *>> parts;
        for (const part &p : o.parts) parts[{static_cast<int>(p.kind), p.id}].first = &p;
        for (const part &p : n.parts) parts[{static_cast<int>(p.kind), p.id}].second = &p;
        // Indexed by the numeric value of part_kind, so the order here must follow the
        // enumeration.
        static constexpr const char *KINDS[] = {"user_id", "user_attribute", "subkey"};
        for (auto &[k, pp] : parts) {
            auto [op, np] = pp;
            const part *either = np ? np : op;
            place in{&n, either};
            // A part of one side only gets a single line; its signatures and findings are not
            // listed one by one.
            if (!op || !np) {
                whole(in, 1, np ? '+' : '-', KINDS[k.first], part_line(*either));
                continue;
            }
            // A subkey's expiry counts from its own creation, while the one in a user ID's
            // self-signature counts from the primary key's.
            long long base = either->kind == part_kind::subkey ? np->created : n.created;
            signatures(in, 2, op->sigs, np->sigs, base);
            findings(in, 2, op->findings, np->findings);
        }
    }

    void loose(const keyring &o, const keyring &n) {
        // Holds NEW's copies minus OLD's for each distinct packet. With 3 copies in OLD and 1 in
        // NEW the count is -3 + 1 = -2, which gives two removal lines; equal numbers cancel and
        // give none.
        std::map<std::pair<int, digest>, std::pair<long long, const loose_packet *>> count;
        for (auto &[k, c] : o.loose) count[k] = {-c.n, &c.p};
        for (auto &[k, c] : n.loose) {
            // A packet found only in NEW starts here at zero with a null pointer, so the pointer
            // has to be set before the printing loop dereferences it.
            auto &e = count[k];
            e.first += c.n;
            e.second = &c.p;
        }
        for (auto &[k, c] : count) {
            std::string text = "Packet - " + packet_text(*c.second);
            for (long long i = c.first; i < 0; i++) whole({}, 0, '-', "packet", text);
            for (long long i = 0; i < c.first; i++) whole({}, 0, '+', "packet", text);
        }
        if (o.loose_not_kept || n.loose_not_kept)
            warning("%s packets outside any certificate not compared: more than %s distinct ones.",
                    std::to_string(o.loose_not_kept + n.loose_not_kept).c_str(),
                    std::to_string(kMaxLoose).c_str());
    }

    void packet_order(const keyring &o, const keyring &n) {
        size_t i = 0;
        // The digest covers the body alone, so the tag is compared beside it. Only the first
        // mismatch is reported, because one inserted packet would shift everything after it.
        while (i < o.order.size() && i < n.order.size() && o.order[i].tag == n.order[i].tag &&
               o.order[i].id == n.order[i].id)
            i++;
        if (i == o.order.size() && i == n.order.size()) {
            // The kept lists agree to the end, so the packets past the bound decide by their count
            // and running digest. That digest can tell that they differ but not where, hence the
            // vaguer text.
            if (o.order_rest == n.order_rest && o.order_rest_id == n.order_rest_id) return;
            difference d;
            d.mark = '~';
            d.kind = "packet_order";
            d.old_value = std::to_string(o.order_rest) + " more";
            d.new_value = std::to_string(n.order_rest) + " more";
            d.text = "Packets after " + std::to_string(i) + " - " + d.old_value + " \u2192 " +
                     d.new_value + ", not in the same order";
            out.add({}, 0, d);
            return;
        }
        auto at = [](const std::vector<loose_packet> &v, size_t k) {
            // One list may end first: if OLD has 5 packets and NEW only the first 3 of them, i is
            // 3 and the line reads from Packet 4 to the end.
            if (k >= v.size()) return std::string("the end");
            return packet_text(v[k]);
        };
        difference d;
        d.mark = '~';
        d.kind = "packet_order";
        d.old_value = at(o.order, i);
        d.new_value = at(n.order, i);
        d.text = "Packet " + std::to_string(i + 1) + " - " + d.old_value + " \u2192 " + d.new_value;
        out.add({}, 0, d);
    }
};

} // namespace

void compare(const keyring &old_ring, const keyring &new_ring, bool order, report &out) {
    comparison c{old_ring, new_ring, out};
    // Both rings in the order of their fingerprints, walked side by side.
    auto sorted = [](const keyring &r) {
        std::vector<const certificate *> v;
        v.reserve(r.certs.size());
        for (const certificate &k : r.certs) v.push_back(&k);
        // Both lists must use this same ordering, as the walk below decides by it which side lacks
        // a certificate. Pointers are sorted, so the rings stay untouched.
        std::sort(v.begin(), v.end(), [](auto *a, auto *b) { return a->fpr < b->fpr; });
        return v;
    };
    std::vector<const certificate *> o = sorted(old_ring), n = sorted(new_ring);
    size_t i = 0, j = 0;
    while (i < o.size() || j < n.size()) {
        if (i < o.size() && j < n.size() && o[i]->fpr == n[j]->fpr) {
            c.certificates(*o[i++], *n[j++]);
            continue;
        }
        // Reached only when the heads differ or one list is used up. The smaller fingerprint
        // cannot occur later in the other list, so it belongs to one side only. With OLD at B and
        // NEW at A, A is added and only NEW advances.
        bool added = i == o.size() || (j < n.size() && n[j]->fpr < o[i]->fpr);
        const certificate &k = added ? *n[j++] : *o[i++];
        c.whole({&k, nullptr}, 0, added ? '+' : '-', "certificate", certificate_line(k));
    }
    c.loose(old_ring, new_ring);
    if (order) c.packet_order(old_ring, new_ring);
}

} // namespace diff
