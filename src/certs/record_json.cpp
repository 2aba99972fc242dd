// certs/record_json: one certificate as one JSON line carrying every fact the
// builder kept, each signature with its type, hash, creation, issuer and where
// the issuer is. Nothing is verified.
#include "certs/records.h"

#include "certs/grammar.h"
#include "out/writer.h"
#include "render/json/json_writer.h"

#include <cstring>

namespace certs {

namespace {

// "YYYY-MM-DDThh:mm:ssZ" of seconds since 1970 (out/writer.h), NUL-ended.
void iso_time(char (&b)[24], long long seconds) {
    // iso8601 can refuse a value; a zero date of the same 20 characters then takes its place, so
    // the terminator below fits both cases.
    if (!iso8601(seconds, b)) memcpy(b, "0000-00-00T00:00:00Z", 20);
    b[20] = 0;
}

// Members put together in place (json::members_begin): the record's own keys,
// numbers, table ids and hex, nothing to escape; each block under
// json::kMembersRoom bytes.
struct members {
    // p is the next byte to write; p != start tells that the block already holds something, which
    // decides the commas and whether end closes the block.
    char *p;
    char *start;
    explicit members(char *at) : p(at), start(at) {}
    // Copies s as it is, without escaping or a check of the room left, so it takes fixed words and
    // table ids but no text from the input.
    void put(const char *s) {
        size_t n = std::strlen(s);
        std::memcpy(p, s, n);
        p += n;
    }
    void key(const char *k) {
        if (p != start) *p++ = ',';
        *p++ = '"';
        put(k);
        *p++ = '"';
        *p++ = ':';
    }
    void num(const char *k, long long v) {
        key(k);
        p = json::put_number(p, v);
    }
    void word(const char *k, const char *v) {
        key(k);
        *p++ = '"';
        put(v);
        *p++ = '"';
    }
    void boolean(const char *k, bool b) {
        key(k);
        put(b ? "true" : "false");
    }
    // The id is written even where the table has no row for it: an unknown 99 gives
    // {"id":99,"name":null}.
    void row(const char *k, int id, const emit::named *name) {
        key(k);
        put("{\"id\":");
        p = json::put_number(p, id);
        put(",\"name\":");
        if (name && name->id) {
            *p++ = '"';
            put(name->id);
            *p++ = '"';
        } else {
            put("null");
        }
        *p++ = '}';
    }
    // One time gives two members: 0 becomes "creation_time":0 and
    // "creation_time_utc":"1970-01-01T00:00:00Z". The second key is put together by hand because
    // key would close the quote before the suffix.
    void time(const char *k, long long seconds) {
        num(k, seconds);
        if (p != start) *p++ = ',';
        *p++ = '"';
        put(k);
        put("_utc\":\"");
        char b[24];
        iso_time(b, seconds);
        put(b);
        *p++ = '"';
    }
    void hex(const char *k, const byte *v, int n) {
        key(k);
        *p++ = '"';
        for (int i = 0; i < n; i++) {
            // The byte value indexes a pair of digits: 0x1f copies the two characters at offset
            // 62. A 32-octet fingerprint thus takes 64 characters of the block's room.
            std::memcpy(p, HEX_PAIRS_UPPER.data() + 2 * v[i], 2);
            p += 2;
        }
        *p++ = '"';
    }
    void name(const key_name &n) {
        if (n.fpr_len > 0) hex("fingerprint", n.fpr.data(), n.fpr_len);
        if (n.has_id) hex("key_id", n.id.data(), 8);
    }
    // No key for a list that was absent, [] for one that is present but empty. alg_list::add keeps
    // at most limits::preferences entries, 8, which bounds what one list takes of the block.
    void list(const char *k, const alg_list &l) {
        if (!l.present) return;
        key(k);
        *p++ = '[';
        for (int i = 0; i < l.n; i++) {
            if (i) *p++ = ',';
            put("{\"id\":");
            p = json::put_number(p, l.ids[static_cast<size_t>(i)]);
            put(",\"name\":");
            const emit::named *nm = l.names[static_cast<size_t>(i)];
            if (nm && nm->id) {
                *p++ = '"';
                put(nm->id);
                *p++ = '"';
            } else {
                put("null");
            }
            *p++ = '}';
        }
        *p++ = ']';
    }
    // Ends the block; a block that wrote nothing is given back untouched.
    void end() {
        if (p != start) json::members_end(p);
    }
};

// A block of members, or nothing where no key is due.
template <typename Fill> void block(Fill fill) {
    char *at = json::members_begin();
    if (!at) return;
    members m(at);
    fill(m);
    m.end();
}

void time_pair(const char *k, long long seconds) {
    json::key_number(k, seconds);
    char b[24];
    iso_time(b, seconds);
    json::key(k, "_utc");
    json::word(b);
}



void list(const char *k, const alg_list &l) {
    if (!l.present) return;
    json::key(k);
    json::begin_array();
    for (int i = 0; i < l.n; i++) {
        json::begin_object();
        json::key_number("id", l.ids[static_cast<size_t>(i)]);
        json::key("name");
        const emit::named *name = l.names[static_cast<size_t>(i)];
        if (name && name->id) json::word(name->id);
        else json::null();
        json::end_object();
    }
    json::end_array();
}

// Text from the input: as a string, and in hex beside it where it is not UTF-8.
void input_text(const char *k, const std::string &s) {
    json::key(k);
    if (!json::text(s.data(), s.size())) {
        json::key(k, "_hex");
        json::hex(s.data(), s.size(), true);
    }
}

constexpr const char *PLACES[] = {"none", "primary", "subkey", "earlier_certificate",
                                  "not_in_input_before"};
// Ties the count to not_seen as the enum's last value. The order is not checked: each word must
// stand at its issuer_place's position, or locations get the wrong name.
static_assert(sizeof PLACES / sizeof *PLACES == static_cast<size_t>(issuer_place::not_seen) + 1);

void sig_object(const signature &g) {
    json::begin_object();
    block([&](members &m) {
        m.row("sig_type", g.type, g.type_name);
        m.num("version", g.version);
        m.row("pub_alg", g.pub_alg, g.pub_alg_name);
        m.row("hash_alg", g.hash_alg, g.hash_alg_name);
        if (g.created >= 0) m.time("creation_time", g.created);
        // Absent is -1, so 0 is a declared value and is written: expiration_seconds 0 says the
        // signature never expires.
        if (g.expires_after >= 0) m.num("expiration_seconds", g.expires_after);
        if (g.key_expires_after >= 0) m.num("key_expiration_seconds", g.key_expires_after);
        if (g.primary_uid) m.boolean("primary_user_id", true);
        // exportable and revocable are written only when false; a missing one means true, the
        // default in signature.
        if (!g.exportable) m.boolean("exportable", false);
        if (!g.revocable) m.boolean("revocable", false);
        if (g.reason >= 0) m.row("reason", g.reason, g.reason_name);
        if (g.trust_level >= 0) m.num("trust_level", g.trust_level);
        if (g.revocation_keys > 0) m.num("revocation_keys", g.revocation_keys);
    });
    if (g.has_key_flags) block([&](members &m) { m.list("key_flags", g.flag_names); });
    // Input text needs escaping, which members does not do, so it goes through input_text between
    // two blocks.
    if (!g.reason_text.empty()) input_text("reason_text", g.reason_text);
    block([&](members &m) { m.list("preferred_symmetric_algorithms", g.pref_sym); });
    block([&](members &m) { m.list("preferred_hash_algorithms", g.pref_hash); });
    block([&](members &m) { m.list("preferred_compression_algorithms", g.pref_comp); });
    block([&](members &m) { m.list("preferred_aead_algorithms", g.pref_aead); });
    block([&](members &m) {
        if (g.type == 0x18) m.boolean("back_signature", g.back_signature);
        if (g.issuer.fpr_len > 0 || g.issuer.has_id) {
            m.key("issuer");
            *m.p++ = '{';
            // A second members on the same buffer: its start lies after the brace, so its first
            // key gets no comma. m.p must then move to where n stopped, or the closing brace would
            // overwrite the names. n.end is not called, as the outer block ends them both.
            char *inner = m.p;
            members n(inner);
            n.name(g.issuer);
            m.p = n.p;
            *m.p++ = '}';
        }
        // unindexed outranks where: locate found nothing, but the index of earlier keys was full,
        // so not_in_input_before would claim too much.
        m.word("issuer_location", g.unindexed ? "not_looked_up" : PLACES[static_cast<size_t>(g.where)]);
        // where_index has two meanings: for subkey a position from 1 (subkeys[0] is 1), for
        // earlier the number of that certificate.
        if (g.where == issuer_place::subkey) m.num("issuer_subkey", g.where_index);
        if (g.where == issuer_place::earlier) {
            m.num("issuer_certificate", g.where_index);
            if (g.where_cert.fpr_len > 0)
                m.hex("issuer_certificate_fingerprint", g.where_cert.fpr.data(), g.where_cert.fpr_len);
        }
        m.num("offset", static_cast<long long>(g.offset));
    });
    json::end_object();
}

void sigs(const std::vector<signature> &list, uint64_t not_kept) {
    json::key("signatures");
    json::begin_array();
    for (const signature &g : list) sig_object(g);
    json::end_array();
    if (not_kept > 0) json::key_number("signatures_not_kept", static_cast<long long>(not_kept));
}

// Writes into the object its caller has open, for the primary key and for subkeys alike. The curve
// is an object made with the json:: calls, so it stands between two blocks.
void key_members(const key &k) {
    block([&](members &m) {
        m.name(k.name);
        m.num("tag", k.tag);
        m.num("version", k.version);
        m.row("pub_alg", k.pub_alg, k.pub_alg_name);
        if (k.bits > 0) m.num("bits", k.bits);
    });
    if (!k.curve_oid.empty()) {
        json::key("curve");
        json::begin_object();
        json::key("name");
        if (k.curve && k.curve->id) json::word(k.curve->id);
        else json::null();
        json::key("oid");
        json::text(k.curve_oid.c_str());
        json::end_object();
    }
    block([&](members &m) {
        if (k.created >= 0) m.time("creation_time", k.created);
        if (k.valid_days >= 0) m.num("valid_days", k.valid_days);
        m.num("offset", static_cast<long long>(k.offset));
    });
}

void validity_members(const key &k, const validity &v) {
    // A v2 or v3 key's own validity in days outranks the self-signature: created 1000000000 with
    // 30 days gives 1002592000. The LL keeps the product in 64 bits; from 24856 days on it would
    // overflow a 32-bit int.
    if (k.valid_days > 0 && k.created >= 0) time_pair("expiration_time", k.created + 86400LL * k.valid_days);
    else if (v.expires >= 0) time_pair("expiration_time", v.expires);
    else {
        json::key("expiration_time");
        json::null();
    }
    // facts.cpp sets flags_from whenever it sets has_key_flags, so the pointer is not null here.
    // For a primary key it may be another signature than v.sig, when the first choice declares no
    // flags.
    if (v.has_key_flags) list("key_flags", v.flags_from->flag_names);
    if (v.sig && v.sig->created >= 0) time_pair("self_signature_time", v.sig->created);
    json::key("revoked");
    // Only revocations whose issuer is the primary key count (newest in facts.cpp); one by another
    // key shows up under signatures alone.
    json::boolean(v.revocation != nullptr);
}

} // namespace

void write_json(const certificate &c, const lint_findings *lint) {
    json::begin_object();
    json::key_number("certificate", static_cast<long long>(c.number));
    // A record without a primary key skips these members but still gets the signatures, user_ids,
    // subkeys and findings arrays.
    if (c.has_primary) {
        json::key("secret");
        json::boolean(c.primary.secret);
        key_members(c.primary);
        validity_members(c.primary, primary_validity(c));
    }
    sigs(c.sigs, c.sigs_not_kept);
    json::key("user_ids");
    json::begin_array();
    for (const user_id &u : c.uids) {
        json::begin_object();
        if (u.attribute) {
            json::key("attribute");
            json::boolean(true);
            json::key_number("images", u.images);
        } else {
            input_text("user_id", u.text);
            // text holds at most limits::text_bytes, 1024, while length below is the packet's: a
            // 5000-octet user ID shows its first 1024 octets, user_id_cut and length 5000.
            if (u.text_cut) {
                json::key("user_id_cut");
                json::boolean(true);
            }
        }
        json::key_number("length", u.length);
        validity v = user_id_validity(c, u);
        json::key("primary");
        // This is what the user ID's newest self-certification claims, so several user IDs may say
        // true; primary_validity picks the newest of them for the key's facts.
        json::boolean(v.sig && v.sig->primary_uid);
        if (v.sig && v.sig->created >= 0) time_pair("self_signature_time", v.sig->created);
        // The time is that of the certification, not of the key, and is left out when there is
        // none, where keys write null.
        if (v.expires >= 0) time_pair("expiration_time", v.expires);
        json::key("revoked");
        json::boolean(v.revocation != nullptr);
        json::key_number("offset", static_cast<long long>(u.offset));
        sigs(u.sigs, u.sigs_not_kept);
        json::end_object();
    }
    json::end_array();
    if (c.uids_not_kept > 0) json::key_number("user_ids_not_kept", static_cast<long long>(c.uids_not_kept));
    json::key("subkeys");
    json::begin_array();
    for (const subkey &s : c.subkeys) {
        json::begin_object();
        json::key("secret");
        json::boolean(s.k.secret);
        key_members(s.k);
        validity v = subkey_validity(c, s);
        validity_members(s.k, v);
        json::key("back_signature");
        json::boolean(v.sig && v.sig->back_signature);
        sigs(s.sigs, s.sigs_not_kept);
        json::end_object();
    }
    json::end_array();
    if (c.subkeys_not_kept > 0) json::key_number("subkeys_not_kept", static_cast<long long>(c.subkeys_not_kept));
    json::key("findings");
    json::begin_array();
    for (const finding &f : c.findings) {
        json::begin_object();
        json::key_word("finding", finding_name(f.kind));
        json::key_number("tag", f.tag);
        if (f.sig_type >= 0) json::key_number("sig_type", f.sig_type);
        json::key_number("offset", static_cast<long long>(f.offset));
        json::end_object();
    }
    if (lint) {
        // Lint entries share the findings array; a reader tells them apart by the key rule in
        // place of finding. The number is the id plus 1, so id 0 is rule 1.
        for (const lint_entry &e : lint->kept) {
            const lint::rule_row &r = lint::row(e.id);
            json::begin_object();
            json::key_word("rule", r.name);
            json::key_number("number", static_cast<int>(e.id) + 1);
            json::key_word("severity", lint::SEVERITY_WORDS[static_cast<size_t>(e.level)]);
            json::key_word("source", r.source);
            json::key_word("field", e.field);
            json::key("detail");
            json::text(e.detail.c_str());
            json::key_number("offset", static_cast<long long>(e.offset));
            json::end_object();
        }
    }
    json::end_array();
    if (lint && lint->not_kept > 0)
        json::key_number("lint_findings_not_kept", static_cast<long long>(lint->not_kept));
    if (c.findings_not_kept > 0) json::key_number("findings_not_kept", static_cast<long long>(c.findings_not_kept));
    json::key_number("packets", static_cast<long long>(c.packets));
    json::key("cut");
    json::boolean(c.cut);
    json::key("verified");
    // A constant, not a result: revoked and expiration_time above also repeat what the packets
    // declare.
    json::boolean(false);
    json::end_object();
}

} // namespace certs
