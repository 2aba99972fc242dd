// certs/record_json: one certificate as one JSON line carrying every fact the
// builder kept, each signature with its type, hash, creation, issuer and where
// the issuer is. Nothing is verified.
#include "certs/records.h"

#include "certs/grammar.h"
#include "render/json/json_writer.h"

#include <cstdio>
#include <ctime>

namespace certs {

namespace {

void row(const char *k, int id, const emit::named *name) {
    json::key(k);
    json::begin_object();
    json::key_number("id", id);
    json::key("name");
    if (name && name->id) json::word(name->id);
    else json::null();
    json::end_object();
}

void time_pair(const char *k, long long seconds) {
    json::key_number(k, seconds);
    time_t t = static_cast<time_t>(seconds);
    struct tm tmv;
    char b[32] = "";
    if (gmtime_r(&t, &tmv)) strftime(b, sizeof b, "%Y-%m-%dT%H:%M:%SZ", &tmv);
    json::key(k, "_utc");
    json::word(b);
}

void hex_member(const char *k, const byte *p, int n) {
    json::key(k);
    json::hex(p, static_cast<size_t>(n), true);
}

void name_members(const key_name &n) {
    if (n.fpr_len > 0) hex_member("fingerprint", n.fpr.data(), n.fpr_len);
    if (n.has_id) hex_member("key_id", n.id.data(), 8);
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
static_assert(sizeof PLACES / sizeof *PLACES == static_cast<size_t>(issuer_place::not_seen) + 1);

void sig_object(const signature &g) {
    json::begin_object();
    row("sig_type", g.type, g.type_name);
    json::key_number("version", g.version);
    row("pub_alg", g.pub_alg, g.pub_alg_name);
    row("hash_alg", g.hash_alg, g.hash_alg_name);
    if (g.created >= 0) time_pair("creation_time", g.created);
    if (g.expires_after >= 0) json::key_number("expiration_seconds", g.expires_after);
    if (g.key_expires_after >= 0) json::key_number("key_expiration_seconds", g.key_expires_after);
    if (g.has_key_flags) list("key_flags", g.flag_names);
    if (g.primary_uid) {
        json::key("primary_user_id");
        json::boolean(true);
    }
    if (!g.exportable) {
        json::key("exportable");
        json::boolean(false);
    }
    if (!g.revocable) {
        json::key("revocable");
        json::boolean(false);
    }
    if (g.reason >= 0) row("reason", g.reason, g.reason_name);
    if (!g.reason_text.empty()) input_text("reason_text", g.reason_text);
    if (g.trust_level >= 0) json::key_number("trust_level", g.trust_level);
    if (g.revocation_keys > 0) json::key_number("revocation_keys", g.revocation_keys);
    list("preferred_symmetric_algorithms", g.pref_sym);
    list("preferred_hash_algorithms", g.pref_hash);
    list("preferred_compression_algorithms", g.pref_comp);
    list("preferred_aead_algorithms", g.pref_aead);
    if (g.type == 0x18) {
        json::key("back_signature");
        json::boolean(g.back_signature);
    }
    if (g.issuer.fpr_len > 0 || g.issuer.has_id) {
        json::key("issuer");
        json::begin_object();
        name_members(g.issuer);
        json::end_object();
    }
    json::key_word("issuer_location", PLACES[static_cast<size_t>(g.where)]);
    if (g.where == issuer_place::subkey) json::key_number("issuer_subkey", g.where_index);
    if (g.where == issuer_place::earlier) {
        json::key_number("issuer_certificate", g.where_index);
        if (g.where_cert.fpr_len > 0)
            hex_member("issuer_certificate_fingerprint", g.where_cert.fpr.data(), g.where_cert.fpr_len);
    }
    json::key_number("offset", static_cast<long long>(g.offset));
    json::end_object();
}

void sigs(const std::vector<signature> &list, uint64_t not_kept) {
    json::key("signatures");
    json::begin_array();
    for (const signature &g : list) sig_object(g);
    json::end_array();
    if (not_kept > 0) json::key_number("signatures_not_kept", static_cast<long long>(not_kept));
}

void key_members(const key &k) {
    name_members(k.name);
    json::key_number("tag", k.tag);
    json::key_number("version", k.version);
    row("pub_alg", k.pub_alg, k.pub_alg_name);
    if (k.bits > 0) json::key_number("bits", k.bits);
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
    if (k.created >= 0) time_pair("creation_time", k.created);
    if (k.valid_days >= 0) json::key_number("valid_days", k.valid_days);
    json::key_number("offset", static_cast<long long>(k.offset));
}

void validity_members(const key &k, const validity &v) {
    if (k.valid_days > 0 && k.created >= 0) time_pair("expiration_time", k.created + 86400LL * k.valid_days);
    else if (v.expires >= 0) time_pair("expiration_time", v.expires);
    else {
        json::key("expiration_time");
        json::null();
    }
    if (v.has_key_flags) list("key_flags", v.flags_from->flag_names);
    if (v.sig && v.sig->created >= 0) time_pair("self_signature_time", v.sig->created);
    json::key("revoked");
    json::boolean(v.revocation != nullptr);
}

} // namespace

void write_json(const certificate &c) {
    json::begin_object();
    json::key_number("certificate", static_cast<long long>(c.number));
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
            if (u.text_cut) {
                json::key("user_id_cut");
                json::boolean(true);
            }
        }
        json::key_number("length", u.length);
        validity v = user_id_validity(c, u);
        json::key("primary");
        json::boolean(v.sig && v.sig->primary_uid);
        if (v.sig && v.sig->created >= 0) time_pair("self_signature_time", v.sig->created);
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
    json::end_array();
    if (c.findings_not_kept > 0) json::key_number("findings_not_kept", static_cast<long long>(c.findings_not_kept));
    json::key_number("packets", static_cast<long long>(c.packets));
    json::key("cut");
    json::boolean(c.cut);
    json::key("verified");
    json::boolean(false);
    json::end_object();
}

} // namespace certs
