// certs/record_text: one certificate as a short block in the listing's style:
// its keys' facts, the validity the newest self-signatures declare, its user
// IDs, subkeys, revocations and findings. Nothing is verified.
#include "certs/records.h"

#include "certs/grammar.h"
#include "cli/options.h"
#include "out/writer.h"
#include "render/text/terminal_text.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace certs {

namespace {

void put(const char *s) {
    put_str(s);
}

// 24 bytes hold the longest long long, 20 characters with its minus sign. append_int returns the
// end of what it wrote, so the difference from b is the length and no terminating null is needed.
void put_n(long long v) {
    char b[24];
    put_mem(b, static_cast<int>(append_int(b, v) - b));
}

void tabs(int n) {
    for (int i = 0; i < n; i++) put_chr('\t');
}

// "Www Mmm dd hh:mm:ss ZONE yyyy", as the listing writes a time.
void put_date(long long seconds) {
    time_t t = static_cast<time_t>(seconds);
    struct tm tmv;
    // Null comes back when the year does not fit struct tm, and the raw seconds are printed
    // instead. localtime_r need not set tzname, which is read below; certs::start calls tzset for
    // that reason.
    struct tm *tm = opt.u ? gmtime_r(&t, &tmv) : localtime_r(&t, &tmv);
    if (!tm) {
        put_n(seconds);
        return;
    }
    char b[64];
    // %e pads the day with a space, so second 0 in UTC comes out as "Thu Jan  1 00:00:00 UTC
    // 1970". The zone stands before the year, which is why the year is not part of this format.
    size_t n = strftime(b, sizeof b, "%a %b %e %H:%M:%S ", tm);
    put_mem(b, static_cast<int>(n));
    // A negative tm_isdst means unknown and takes the standard name, as 0 does.
    put(opt.u ? "UTC" : tzname[tm->tm_isdst > 0 ? 1 : 0]);
    put_chr(' ');
    put_n(tm->tm_year + 1900);
}

// A duration of seconds as the listing's expirations show it: "730 days",
// "1 day 0:00:01".
void put_duration(long long seconds) {
    // Whole days and the rest are printed apart, each only when above zero: 90061 is 1 day and
    // 3661 seconds, so "1 day 1:01:01"; 63072000 has no rest and is just "730 days".
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    if (days > 0) {
        put_n(days);
        put(days == 1 ? " day" : " days");
    }
    if (rest > 0) {
        char b[16];
        // The rest is below 86400, so the hours stay under 24 and the longest text, " 23:59:59",
        // fits b. The leading space is there only when days came before it.
        snprintf(b, sizeof b, "%s%lld:%02lld:%02lld", days > 0 ? " " : "", rest / 3600,
                 rest / 60 % 60, rest % 60);
        put(b);
    }
}

// Writes at most 32 bytes, whose 64 digits fill b exactly; a larger n is cut, not overrun. The
// table holds two digits for each byte value, hence the index 2 * p[i].
void put_hex(const byte *p, int n) {
    char b[64];
    for (int i = 0; i < n && i < 32; i++) std::memcpy(b + 2 * i, HEX_PAIRS_UPPER.data() + 2 * p[i], 2);
    put_mem(b, 2 * (n < 32 ? n : 32));
}

// The fingerprint is preferred, the 8-byte key ID is the fallback, and only the ID gets "0x", so a
// reader can tell which of the two is shown.
void put_name(const key_name &k) {
    if (k.fpr_len > 0) put_hex(k.fpr.data(), k.fpr_len);
    else if (k.has_id) {
        put("0x");
        put_hex(k.id.data(), 8);
    } else {
        put("unknown");
    }
}

// A missing row, or one without text, still shows the number: kind "pub" and id 99 give
// "unknown(pub 99)".
void put_row(const emit::named *row, const char *kind, int id) {
    if (row && row->text) {
        put(row->text);
        return;
    }
    put("unknown(");
    put(kind);
    put_chr(' ');
    put_n(id);
    put_chr(')');
}

// The text of the input as it reaches a terminal.
void put_input_text(const std::string &s) {
    const byte *p = reinterpret_cast<const byte *>(s.data());
    // User IDs, revocation reasons and lint details come from the input and must be printed
    // through here, not by put(), or the escaping is passed by. The plain branch writes by length.
    if (terminal.escape) {
        terminal_text(p, s.size(), false);
        terminal_text_end();
    } else {
        put_mem(s.data(), static_cast<int>(s.size()));
    }
}

// Used for the primary key at depth 1 and for subkeys at depth 2.
void key_facts(const key &k, int depth) {
    tabs(depth);
    put("Ver ");
    put_n(k.version);
    // Versions 4, 6 and 5 are tested before the "below 4" case, so what is left for "unknown" is 7
    // and above.
    put(k.version == 4 ? " - new\n" : k.version == 6 ? " - RFC 9580\n" : k.version == 5 ? " - LibrePGP\n" : k.version < 4 ? " - old\n" : " - unknown\n");
    tabs(depth);
    put("Pub alg - ");
    put_row(k.pub_alg_name, "pub", k.pub_alg);
    put_chr('\n');
    // A key with a curve shows the curve and not its size. The OID is printed even when no name is
    // known for it; with neither curve nor size there is no line.
    if (!k.curve_oid.empty()) {
        tabs(depth);
        put("Curve - ");
        if (k.curve && k.curve->text) put(k.curve->text);
        else put("unknown");
        put("(oid ");
        put(k.curve_oid.c_str());
        put(")\n");
    } else if (k.bits > 0) {
        tabs(depth);
        put("Key size - ");
        put_n(k.bits);
        put(" bits\n");
    }
    // A negative time means none is known; 0 is a real time and is printed.
    if (k.created >= 0) {
        tabs(depth);
        put("Created - ");
        put_date(k.created);
        put_chr('\n');
    }
}

void validity_lines(const key &k, const validity &v, int depth) {
    tabs(depth);
    put("Expires - ");
    // A validity in the key packet itself goes before what a signature declares. It counts days
    // from creation, so it needs a creation time; 86400LL makes the product long long.
    if (k.valid_days > 0 && k.created >= 0) {
        put_date(k.created + 86400LL * k.valid_days);
        put(" (");
        put_n(k.valid_days);
        put(" days after creation, in the key packet)\n");
    } else if (v.expires >= 0) {
        // v.expires is a point in time, not a span, so the span is found by taking the creation
        // time off: 1000 and 63073000 give "730 days".
        put_date(v.expires);
        put(" (");
        put_duration(v.expires - k.created);
        put(" after creation)\n");
    } else {
        // A self-signature without an expiration means the key does not expire; without any
        // self-signature nothing was said, and the two must not read alike.
        put(v.sig ? "never\n" : "not declared (no self-signature)\n");
    }
    if (v.has_key_flags) {
        tabs(depth);
        put("Key flags - ");
        // has_key_flags must imply that flags_from is set, as it is followed here unchecked. An
        // empty list prints "none", which differs from no line at all. names and ids run in
        // parallel, so a flag without a name is shown by its number.
        const alg_list &l = v.flags_from->flag_names;
        if (l.n == 0) put("none");
        for (int i = 0; i < l.n; i++) {
            if (i) put(", ");
            const emit::named *row = l.names[static_cast<size_t>(i)];
            if (row && row->id) put(row->id);
            else {
                put("unknown(");
                put_n(l.ids[static_cast<size_t>(i)]);
                put(")");
            }
        }
        put_chr('\n');
    }
}

// Null means no revocation was found, and nothing is printed.
void revocation_line(const signature *r, int depth) {
    if (!r) return;
    tabs(depth);
    put("Revoked - ");
    if (r->created >= 0) put_date(r->created);
    else put("no creation time");
    // Reason 0 is a reason like the others; only a negative value means that none was given.
    if (r->reason >= 0) {
        put(", ");
        put_row(r->reason_name, "reason", r->reason);
    } else {
        put(", no reason given");
    }
    if (!r->reason_text.empty()) {
        put(": ");
        put_input_text(r->reason_text);
    }
    put_chr('\n');
}

// "Signatures - 5: 1 self, 3 by keys earlier in this input, 1 by keys not in it"
void signature_count(const std::vector<signature> &sigs, uint64_t not_kept, int depth) {
    // Signatures that were only counted still get a line, even when none was kept.
    if (sigs.empty() && not_kept == 0) return;
    long long self = 0, sub = 0, earlier = 0, unseen = 0, unindexed = 0, none = 0;
    for (const signature &g : sigs) {
        switch (g.where) {
        case issuer_place::primary: self++; break;
        case issuer_place::subkey: sub++; break;
        case issuer_place::earlier: earlier++; break;
        // A key that was not looked up is counted apart, so that a full index is not taken for a
        // key missing from the input.
        case issuer_place::not_seen: (g.unindexed ? unindexed : unseen)++; break;
        case issuer_place::none: none++; break;
        }
    }
    tabs(depth);
    put("Signatures - ");
    // The total takes in those not kept, so the parts add up to it: 5 kept and 2 not kept start
    // with "Signatures - 7:".
    put_n(static_cast<long long>(sigs.size() + not_kept));
    put(":");
    const char *sep = " ";
    // Zero counts are left out. sep is captured by reference and changes after the first part
    // printed, so the first follows the colon after a space and later ones after a comma,
    // whichever part comes first.
    auto part = [&](long long n, const char *what) {
        if (n == 0) return;
        put(sep);
        put_n(n);
        put(what);
        sep = ", ";
    };
    part(self, " by the primary key");
    part(sub, " by a subkey of this certificate");
    part(earlier, " by certificates earlier in this input");
    part(unseen, " by keys not in this input before it");
    part(unindexed, " by keys not looked up (the index of earlier keys is full)");
    part(none, " naming no issuer");
    part(static_cast<long long>(not_kept), " not kept (past the record's bound)");
    put_chr('\n');
}

void finding_line(const finding &f) {
    put("\tFinding - ");
    put(finding_text(f.kind));
    // A negative type means the finding is not about a signature type; 19 is printed as " (0x13)".
    if (f.sig_type >= 0) {
        char b[16];
        snprintf(b, sizeof b, " (0x%02x)", f.sig_type);
        put(b);
    }
    put(" (tag ");
    put_n(f.tag);
    put(" at offset ");
    put_n(static_cast<long long>(f.offset));
    put(")\n");
}

void lint_line(const lint_entry &e) {
    const lint::rule_row &r = lint::row(e.id);
    put("\tLint - ");
    put(lint::SEVERITY_WORDS[static_cast<size_t>(e.level)]);
    put_chr(' ');
    put(r.name);
    put("(rule ");
    // Rules are numbered from 1 in the output but from 0 in the enum, so reordering the enum
    // changes the numbers users see.
    put_n(static_cast<int>(e.id) + 1);
    put(") - ");
    if (!e.detail.empty()) {
        put_input_text(e.detail);
        put_chr(' ');
    }
    put("(at offset ");
    put_n(static_cast<long long>(e.offset));
    put(") [");
    put(r.source);
    put("]\n");
}

} // namespace

// Writes one record from top to bottom, each component followed by its own validity, revocation
// and signature count. A null lint leaves out the lint lines.
void write_text(const certificate &c, const lint_findings *lint) {
    if (c.has_primary) {
        put(c.primary.secret ? "Secret certificate - " : "Certificate - ");
        put_name(c.primary.name);
        put_chr('\n');
        key_facts(c.primary, 1);
        validity v = primary_validity(c);
        validity_lines(c.primary, v, 1);
        revocation_line(v.revocation, 1);
        signature_count(c.sigs, c.sigs_not_kept, 1);
    } else {
        // Without a primary key the loops below still run, so components and findings collected
        // outside a certificate are listed.
        put("Packets outside a certificate\n");
    }
    for (const user_id &u : c.uids) {
        if (u.attribute) {
            put("\tUser attribute - ");
            put_n(u.images);
            put(u.images == 1 ? " image, " : " images, ");
            put_n(u.length);
            put(" bytes\n");
        } else {
            put("\tUser ID - ");
            put_input_text(u.text);
            if (u.text_cut) put("... (cut)");
            put_chr('\n');
        }
        validity v = user_id_validity(c, u);
        if (v.sig && v.sig->primary_uid) put("\t\tPrimary - yes\n");
        // A missing self-signature is said outright; one that sets no expiration adds no line.
        if (!v.sig) put("\t\tSelf-signature - none\n");
        else if (v.expires >= 0) {
            put("\t\tExpires - ");
            put_date(v.expires);
            put_chr('\n');
        }
        revocation_line(v.revocation, 2);
        signature_count(u.sigs, u.sigs_not_kept, 2);
    }
    if (c.uids_not_kept > 0) {
        put("\tUser IDs not kept - ");
        put_n(static_cast<long long>(c.uids_not_kept));
        put(" (past the record's bound)\n");
    }
    int n = 0;
    for (const subkey &s : c.subkeys) {
        put("\tSubkey ");
        // Numbers count the kept subkeys in their order, from 1.
        put_n(++n);
        put(" - ");
        put_name(s.k.name);
        put_chr('\n');
        key_facts(s.k, 2);
        validity v = subkey_validity(c, s);
        validity_lines(s.k, v, 2);
        // 0x02 is OpenPGP's flag for signing data. Such a subkey has to sign back to the primary
        // key, so only for it is the absence worth a line. Presence is reported, not a check of
        // that signature.
        if (v.sig && v.has_key_flags && (v.key_flags & 0x02))
            put(v.sig->back_signature ? "\t\tBack signature - present\n"
                                      : "\t\tBack signature - absent\n");
        revocation_line(v.revocation, 2);
        signature_count(s.sigs, s.sigs_not_kept, 2);
    }
    if (c.subkeys_not_kept > 0) {
        put("\tSubkeys not kept - ");
        put_n(static_cast<long long>(c.subkeys_not_kept));
        put(" (past the record's bound)\n");
    }
    for (const finding &f : c.findings) finding_line(f);
    if (c.findings_not_kept > 0) {
        put("\tFindings not kept - ");
        put_n(static_cast<long long>(c.findings_not_kept));
        put_chr('\n');
    }
    if (lint) {
        for (const lint_entry &e : lint->kept) lint_line(e);
        if (lint->not_kept > 0) {
            put("\tLint findings not kept - ");
            put_n(static_cast<long long>(lint->not_kept));
            put_chr('\n');
        }
    }
    // Closes the block in every case, so no record can be read as a verified one.
    put("\tVerified - no: facts as the signatures declare them\n");
}

} // namespace certs
