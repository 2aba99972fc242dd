// lint: the consumer that judges the reports (lint.h). It keeps what a later
// line needs (the signature's type and hash before its creation time, the
// user ID or subkey a binding follows) in one record, and never reads.
#include "lint/lint.h"

#include "lint/out.h"
#include "lint/words.h"

#include "emit/emit.h"
#include "cli/exit_status.h"
#include "cli/options.h"
#include "out/writer.h"

#include <cstring>
#include <ctime>

namespace lint {

namespace {

// Signature contexts: the packet's own, and embedded signatures within it.
constexpr int kDepth = 4;

struct sig_ctx {
    int version = -1;
    int type = -1;
    int hash = -1;
    const char *hash_name = nullptr;
    long long created = -1;
    long long expires_in = -1; // a signature expiration that waits for the creation time
    bool judged = false;
    bool rejected = false; // its hash or version, at the reference time
};

// A user ID, user attribute or subkey and its bindings so far.
struct component {
    int tag = 0;
    int packet = -1;
    int bindings = 0;
    int rejected = 0;
    uint64_t offset = 0;
};

struct sink_slot {
    finding_sink sink;
    void *context;
};

struct state {
    policy pol;
    long long at = 0;
    // By tag, the versions whose packets the policy judges: bit v for the
    // versions of packet_version, bit kVersions for the rest (its tag's cutoff).
    std::array<unsigned short, 64> judged_versions{};

    int packet = -1;
    int tag = -1;
    uint64_t offset = 0;
    int level = 0;

    int key_version = -1;
    int key_alg = -1;
    bool key_size_seen = false;
    bool legacy_said = false;
    bool in_secret = false;
    bool protection = false;
    bool s2k_seen = false;
    bool unprotected_said = false;
    int in_kdf = 0;

    // Embedded signatures open (nest), and the slot of the innermost: its own up to
    // kDepth - 1, past that the last slot, a scratch one that nothing judges.
    int nest = 0;
    int depth = 0;
    int sub_type[kDepth + 1] = {-1, -1, -1, -1, -1};
    bool sub_hashed[kDepth + 1] = {};
    sig_ctx sig[kDepth + 1];

    component comp;
    std::array<std::array<int, 3>, RULES.size()> counts{};

    sink_slot sinks[4] = {};
    int n_sinks = 0;
    bool quiet = false;
    bool alone = false; // no consumer beside: listing_hooks
    bool ends = false;  // group_ends is attached
    bool notes = false; // notes is attached
};

state st;

// What each tag is to the lint, one bit each, by tag (the reports give tags below 64).
enum : unsigned char { kKey = 1, kVersioned = 2, kCloses = 4, kOpens = 8 };
constexpr auto TAG_KIND = [] {
    std::array<unsigned char, 64> t{};
    for (int k : {5, 6, 7, 14})
        t[static_cast<size_t>(k)] |= kKey;
    for (int k : {1, 2, 3, 4, 5, 6, 7, 14, 18, 20})
        t[static_cast<size_t>(k)] |= kVersioned;
    // A user ID, user attribute, subkey or key ends the component before it;
    // the first three open one.
    for (int k : {13, 17, 14, 7, 5, 6})
        t[static_cast<size_t>(k)] |= kCloses;
    for (int k : {13, 17, 14, 7})
        t[static_cast<size_t>(k)] |= kOpens;
    return t;
}();

inline bool tag_is(int tag, unsigned char kind) {
    return static_cast<unsigned>(tag) < 64 && (TAG_KIND[static_cast<size_t>(tag)] & kind) != 0;
}

bool is_key_tag(int tag) {
    return tag_is(tag, kKey);
}

const char *sig_words(int type) {
    switch (type) {
    case 0x00: return "a signature of a binary document";
    case 0x01: return "a signature of a text document";
    case 0x10:
    case 0x11:
    case 0x12:
    case 0x13: return "a certification";
    case 0x18: return "a subkey binding";
    case 0x19: return "a primary key binding";
    case 0x1f: return "a direct-key signature";
    case 0x20: return "a key revocation";
    case 0x28: return "a subkey revocation";
    case 0x30: return "a certification revocation";
    default: return "a signature";
    }
}

// about: the component's packet and offset where the finding concerns an
// earlier packet than the one read; bare: the detail without its packet number.
[[gnu::noinline]] void report(rule r, severity s, const char *field, const char *detail,
                              const component *about = nullptr, const char *bare = nullptr) {
    st.counts[static_cast<size_t>(r)][static_cast<size_t>(s)]++;
    finding f{r, &row(r), s, st.packet, st.offset, st.level, field, detail, st.packet, st.offset, detail};
    if (about) {
        f.about_packet = about->packet;
        f.about_offset = about->offset;
    }
    if (bare) f.bare = bare;
    for (int i = 0; i < st.n_sinks; i++)
        st.sinks[i].sink(f, st.sinks[i].context);
    out::write(f);
}

void report(rule r, const char *field, const char *detail) {
    report(r, row(r).level, field, detail);
}

// ---- signatures ----

bool second_preimage(int type) {
    return type == 0x18 || type == 0x19 || type == 0x28 || type == 0x1f || type == 0x20;
}

bool revocation(int type) {
    return type == 0x20 || type == 0x28 || type == 0x30;
}

bool weak_hash(int id) {
    return id == 1 || id == 2 || id == 3;
}

// The hash by what the signature needs of it, once its creation time is known
// (or known to be missing): the verdict at the reference time, an error where
// the signature claims to be made on or after the cutoff, else a warning.
[[gnu::noinline]] void hash_finding(sig_ctx &s, bool second, long long cut) {
    bool before = s.created >= 0 && cut != NEVER && s.created < cut;
    words w;
    if (s.hash_name)
        w.str(s.hash_name);
    else
        w.s("unknown(hash ").i(s.hash).s(")");
    w.s(" in ").str(sig_words(s.type)).s(", ").rejected_from(cut);
    if (s.created < 0)
        w.s("; no creation time");
    else if (before)
        w.s("; made ").date(s.created).s(", before it, by its own claim");
    else
        w.s("; made ").date(s.created);
    // A binding made before the cutoff, by its claim, is not counted against its component.
    s.rejected = !before;
    report(second ? rule::hash_second_preimage : rule::hash_collision,
           before ? severity::warning : severity::error, "hash_alg", w.text());
}

void judge_hash(int d) {
    if (d >= kDepth) return;
    sig_ctx &s = st.sig[d];
    if (s.judged || s.hash < 0) return;
    s.judged = true;
    if (s.version == 6 && weak_hash(s.hash)) {
        s.rejected = true;
        return; // said at its line
    }
    bool second = second_preimage(s.type);
    long long cut = (second ? st.pol.hash_second_preimage : st.pol.hash_collision)[static_cast<size_t>(s.hash)];
    if (cut == ALWAYS) return;
    if (revocation(s.type) && cut != NEVER) cut += REVOCATION_TOLERANCE;
    if (rejected(cut, st.at)) hash_finding(s, second, cut);
}

bool binds(int tag, int type) {
    if (tag == 13 || tag == 17) return type >= 0x10 && type <= 0x13;
    return type == 0x18;
}

void signature_end(int d) {
    judge_hash(d);
    if (d == 0 && st.comp.tag && binds(st.comp.tag, st.sig[0].type)) {
        st.comp.bindings++;
        st.comp.rejected += st.sig[0].rejected;
    }
    st.sig[d] = sig_ctx{};
}

[[gnu::noinline]] void creation(int d, long long t) {
    sig_ctx &s = st.sig[d];
    if (s.created >= 0) return;
    s.created = t;
    if (t > st.at) report(rule::sig_future, "creation_time", words().s("made ").date(t).text());
    if (s.expires_in > 0 && t + s.expires_in <= st.at)
        report(rule::sig_expired, "expiration_time", words().s("expired ").date(t + s.expires_in).text());
    s.expires_in = -1;
    judge_hash(d);
}

// ---- components ----

[[gnu::noinline]] void close_component() {
    component c = st.comp;
    st.comp = component{};
    if (c.bindings == 0 || c.rejected < c.bindings) return;
    const char *what = c.tag == 13 ? "user ID" : c.tag == 17 ? "user attribute" : "subkey";
    words w, bare;
    w.s("the ").str(what).s(" of packet ").i(c.packet);
    bare.s("the ").str(what);
    if (c.bindings == 1) {
        w.s(", whose one binding is rejected");
        bare.s(", whose one binding is rejected");
    } else {
        w.s(", whose ").i(c.bindings).s(" bindings are all rejected");
        bare.s(", whose ").i(c.bindings).s(" bindings are all rejected");
    }
    report(rule::binding_rejected, row(rule::binding_rejected).level,
           c.tag == 13 ? "user_id" : c.tag == 17 ? "user_attribute" : "subkey", w.text(), &c, bare.text());
}

// ---- keys ----

// what: the key's algorithm or curve, and its size where it has one.
[[gnu::noinline]] void check_asym(asym a, const char *what, int bits = -1) {
    long long cut = st.pol.asymmetric[static_cast<size_t>(a)];
    if (!rejected(cut, st.at)) return;
    words w;
    w.str(what);
    if (bits >= 0) w.s(" of ").i(bits).s(" bits");
    w.s(" (").str(ASYM_NAMES[static_cast<size_t>(a)]).s("), ").rejected_from(cut);
    report(rule::asymmetric_rejected, "pub_alg", w.text());
}

[[gnu::noinline]] void key_alg(int alg, const emit::named *name) {
    st.key_alg = alg;
    if (alg == 16 || alg == 17 || alg == 20) {
        words w;
        w.value(name, "pub", alg).s(" in a version ").i(st.key_version).s(" key");
        report(rule::deprecated_algorithm, st.key_version == 6 ? severity::error : severity::warning,
               "pub_alg", w.text());
    }
    if (alg == 22 && st.key_version == 6 && !st.legacy_said) {
        st.legacy_said = true;
        report(rule::legacy_curve_v6, "pub_alg", words().value(name, "pub", alg).s(" in a version 6 key").text());
    }
    switch (alg) {
    case 25: check_asym(asym::x25519, "X25519"); break;
    case 26: check_asym(asym::x448, "X448"); break;
    case 27: check_asym(asym::ed25519, "Ed25519"); break;
    case 28: check_asym(asym::ed448, "Ed448"); break;
    default: break;
    }
}

[[gnu::noinline]] void key_size(const emit::field &f, int bits) {
    asym first;
    switch (st.key_alg) {
    case 1:
    case 2:
    case 3: first = asym::rsa1024; break;
    case 16:
    case 20: first = asym::elgamal1024; break;
    case 17: first = asym::dsa1024; break;
    default: return;
    }
    st.key_size_seen = true;
    asym a = bucket(first, bits);
    long long cut = st.pol.asymmetric[static_cast<size_t>(a)];
    if (rejected(cut, st.at))
        check_asym(a, f.label, bits);
    else if (first == asym::rsa1024 && bits < 3072)
        report(rule::rsa_size, f.key, words().str(f.label).s(" of ").i(bits).s(" bits").text());
}

[[gnu::noinline]] void key_curve(const emit::named *name) {
    if (!name || !name->id) return;
    struct map {
        const char *id;
        asym a;
    };
    constexpr map CURVES[] = {{"nistp256", asym::nistp256},
                              {"nistp384", asym::nistp384},
                              {"nistp521", asym::nistp521},
                              {"brainpoolp256r1", asym::brainpoolp256},
                              {"brainpoolp384r1", asym::brainpoolp384},
                              {"brainpoolp512r1", asym::brainpoolp512},
                              {"ed25519_legacy", asym::eddsa},
                              {"curve25519_legacy", asym::cv25519}};
    for (const map &m : CURVES)
        if (__builtin_strcmp(m.id, name->id) == 0) check_asym(m.a, name->text);
}

// ---- ciphers and string-to-key ----

[[gnu::noinline]] void preferred(int id, const emit::named *name) {
    report(rule::cipher_preferred, "sym_alg", words().value(name, "sym", id).s(" preferred").text());
}

[[gnu::noinline]] void hash_v6(int id, const emit::named *name) {
    report(rule::hash_v6_forbidden, "hash_alg", words().value(name, "hash", id).s(" in a version 6 signature").text());
}

[[gnu::noinline]] void cipher_used(int id, const emit::named *name) {
    if (id >= 1 && id <= 3) {
        report(rule::cipher_legacy, "sym_alg", words().value(name, "sym", id).text());
        return;
    }
    long long cut = st.pol.symmetric[static_cast<size_t>(id & 255)];
    if (id == 0) return; // plaintext: nothing is encrypted
    if (rejected(cut, st.at))
        report(rule::cipher_rejected, "sym_alg", words().value(name, "sym", id).s(", ").rejected_from(cut).text());
    else if (id == 4)
        report(rule::cipher_blowfish, "sym_alg", words().value(name, "sym", id).text());
}

[[gnu::noinline]] void aead_used(int id, const emit::named *name) {
    long long cut = st.pol.aead[static_cast<size_t>(id & 255)];
    if (!rejected(cut, st.at)) return;
    report(rule::aead_rejected, "aead_alg", words().value(name, "aead", id).s(", ").rejected_from(cut).text());
}

bool s2k_context() {
    return st.in_secret || st.tag == 3;
}

void unprotected() {
    if (!st.in_secret || st.protection || st.unprotected_said) return;
    st.unprotected_said = true;
    report(rule::secret_unprotected, "s2k_usage", "S2K usage 0");
}

[[gnu::noinline]] void s2k_usage(int id) {
    if (!st.in_secret) return;
    if (id == 0) {
        unprotected();
    } else {
        st.protection = true;
        if (id == 255) report(rule::s2k_usage_malleable, "s2k_usage", "S2K usage 255");
    }
}

// ---- packets ----

bool versioned(int tag) {
    return tag_is(tag, kVersioned);
}

// Whether packet_cutoff(tag, v) is not ALWAYS, for a versioned tag.
bool version_judged(int tag, int v) {
    unsigned m = st.judged_versions[static_cast<size_t>(tag)];
    return (m >> (v >= 0 && v < kVersions ? v : kVersions) & 1u) != 0;
}

void judge_versions() {
    for (int t = 0; t < 64; t++) {
        unsigned m = 0;
        for (int v = 0; v <= kVersions; v++)
            if (st.pol.packet_cutoff(t, v < kVersions ? v : -1) != ALWAYS) m |= 1u << v;
        st.judged_versions[static_cast<size_t>(t)] = static_cast<unsigned short>(m);
    }
}

[[gnu::noinline]] void packet_policy(int tag, int version) {
    long long cut = st.pol.packet_cutoff(tag, version);
    if (!rejected(cut, st.at)) return;
    if (tag == 2 && version == 3) {
        st.sig[st.depth].rejected = true;
        report(rule::v3_signature, "version", words().s("version 3, ").rejected_from(cut).text());
        return;
    }
    if (tag == 2 && version >= 0) st.sig[st.depth].rejected = true;
    words w;
    w.s("tag ").i(tag);
    if (version >= 0) w.s(" version ").i(version);
    w.s(", ").rejected_from(cut);
    report(rule::packet_rejected, version >= 0 ? "version" : "tag", w.text());
}

void ends_off();

void begin_packet(int tag) {
    // The packet before ends first where its end was not reported (a cut input).
    if (st.ends) [[unlikely]] ends_off();
    st.packet++;
    st.tag = tag;
    st.key_version = st.key_alg = -1;
    st.key_size_seen = st.legacy_said = st.in_secret = st.protection = st.s2k_seen = false;
    st.unprotected_said = false;
    st.in_kdf = 0;
    st.nest = st.depth = 0;
    // Deeper ones are reset as their embedded signature begins.
    st.sub_type[0] = -1;
    st.sig[0] = sig_ctx{};
    if (tag_is(tag, kCloses)) {
        if (st.comp.tag) close_component();
        if (tag_is(tag, kOpens)) st.comp = component{tag, st.packet, 0, 0, st.offset};
    }
    if (tag == 9) {
        long long cut = st.pol.packet[9];
        bool no = rejected(cut, st.at);
        words w;
        w.s("tag 9");
        if (no) w.s(", ").rejected_from(cut);
        report(rule::no_integrity, no ? severity::error : severity::warning, "tag", w.text());
    } else if (!versioned(tag) && st.pol.packet[static_cast<size_t>(tag & 63)] != ALWAYS) {
        packet_policy(tag, -1);
    }
}

// The notes the lint judges: of a version 6 key or signature, and of a secret part.
void note_seen(emit::note_id n) {
    using emit::note_id;
    if (n == note_id::legacy_curve_v6 || n == note_id::eddsa_legacy_v6) {
        if (st.legacy_said) return;
        st.legacy_said = true;
        report(rule::legacy_curve_v6, "curve",
               n == note_id::legacy_curve_v6 ? "a legacy curve in a version 6 key"
                                             : "EdDSALegacy in a version 6 signature");
    } else if (n == note_id::encrypted_checksum && st.in_secret) {
        if (st.s2k_seen)
            report(rule::s2k_usage_malleable, "s2k_usage", "S2K usage 255");
        else
            report(rule::s2k_legacy_usage, "s2k_usage", "a cipher as the S2K usage octet");
    }
}

void note_seen(emit::note_id n, int v) {
    if (n == emit::note_id::usage_forbidden_v6 && st.in_secret) {
        report(v == 255 ? rule::s2k_usage_malleable : rule::s2k_legacy_usage, "s2k_usage",
               words().s("S2K usage ").i(v).s(" in a version 6 key").text());
    }
}

void ends_on();
void notes_on();

// The hooks every form of the lint takes. Each hook taken costs its report a
// call out of line at every occurrence, so the packet's start, an armored
// block's and a group's end are taken only where needed (the consumers below).
struct hooks : emit::consumer {
    // The lint judges the fields, never their bytes.
    hooks() { takes_runs = false; }
    void packet_header(int tag, const emit::named &, long long, bool, int) override { begin_packet(tag); }
    void packet_header_noted(int tag, const emit::named &, const char *, long long, bool, int) override {
        begin_packet(tag);
    }
    void packet_end() override { out::packet_close(); }

    void version(emit::version_form, int v) override {
        if (is_key_tag(st.tag)) {
            st.key_version = v;
            if (v == 2 || v == 3) report(rule::v3_key, "version", words().s("version ").i(v).text());
        }
        if (st.tag == 2) st.sig[st.depth].version = v;
        if (st.tag == 18 && v == 1) report(rule::seipd_v1, "version", "version 1");
        if (versioned(st.tag) && version_judged(st.tag, v)) packet_policy(st.tag, v);
        if (v == 6 && st.alone && !st.notes) [[unlikely]] notes_on();
    }

    void value(emit::value_kind k, int id, const emit::named *name) override {
        using emit::value_kind;
        int d = st.depth;
        int sub = st.sub_type[d];
        if (sub >= 0 || st.in_kdf != 0) {
            // Of the subpackets' lists only the preferred ciphers matter; the rest
            // but the usage octet want a field of the packet's own.
            if (sub == 11 && k == value_kind::sym_alg) {
                if (id >= 1 && id <= 4) preferred(id, name);
            } else if ((sub < 0 || sub == 11) && k == value_kind::s2k_usage) {
                s2k_usage(id);
            }
            return;
        }
        switch (k) {
        case value_kind::sig_type:
            if (st.tag == 2) st.sig[d].type = id;
            break;
        case value_kind::hash_alg:
            if (st.tag != 2 || st.in_secret) break;
            st.sig[d].hash = id & 255;
            st.sig[d].hash_name = name ? name->text : nullptr;
            if (st.sig[d].version == 6 && weak_hash(id)) hash_v6(id, name);
            if (st.sig[d].version == 3 || st.sig[d].version == 2) judge_hash(d);
            break;
        case value_kind::pub_alg:
            if (is_key_tag(st.tag) && !st.in_secret) key_alg(id, name);
            break;
        case value_kind::sym_alg:
            if (st.in_secret) {
                st.protection = true;
                cipher_used(id, name);
            } else if (st.tag == 3 || st.tag == 18 || st.tag == 20 || st.tag == 9) {
                cipher_used(id, name);
            }
            break;
        case value_kind::aead_alg:
            if (st.in_secret || st.tag == 3 || st.tag == 18 || st.tag == 20) aead_used(id, name);
            break;
        case value_kind::s2k_usage: s2k_usage(id); break;
        default: break; // flags, compression and the other tables say nothing to the lint
        }
    }

    void mpi(emit::field f, int bits) override {
        if (!st.key_size_seen && is_key_tag(st.tag) && !st.in_secret && st.in_kdf == 0) key_size(f, bits);
    }
    void secret_mpi(emit::field, int) override { unprotected(); }
    // Secret material before any protection (with -i its form is hex).
    void sized(emit::field, emit::body, long long) override {
        if (st.in_secret) unprotected();
    }
    void curve(const emit::named *name, const char *) override {
        if (is_key_tag(st.tag) && !st.in_secret) key_curve(name);
    }

    void time(emit::field f, long long seconds) override {
        if (st.tag != 2) return;
        int d = st.depth;
        if (st.sub_type[d] == 2 && st.sub_hashed[d]) {
            creation(d, seconds);
        } else if (st.sub_type[d] < 0 && st.sig[d].version >= 0 && st.sig[d].version <= 3 &&
                   __builtin_strcmp(f.key, "creation_time") == 0) {
            creation(d, seconds);
        }
    }

    void expiration(emit::field, long long seconds, long long base) override {
        if (st.tag != 2 || seconds == 0) return;
        int d = st.depth;
        if (st.sub_type[d] == 3 && st.sub_hashed[d]) {
            if (base < 0)
                st.sig[d].expires_in = seconds;
            else if (base + seconds <= st.at)
                report(rule::sig_expired, "expiration_time", words().s("expired ").date(base + seconds).text());
        } else if (st.sub_type[d] == 9 && st.sub_hashed[d] && base >= 0) {
            int t = st.sig[d].type;
            bool self = (t >= 0x10 && t <= 0x13) || t == 0x18 || t == 0x1f;
            if (self && base + seconds <= st.at)
                report(rule::key_expired, "key_expiration_time", words().s("expired ").date(base + seconds).text());
        }
    }

    void subpacket_begin(emit::area a, int type, const emit::named *name, bool critical, int) override {
        int d = st.depth;
        st.sub_type[d] = type;
        st.sub_hashed[d] = a == emit::area::hashed;
        if (critical && (!name || !name->id))
            report(rule::critical_unknown, "subpacket", words().s("subpacket ").i(type).s(", critical").text());
    }

    void group_begin(emit::group g) override {
        using emit::group;
        if (g == group::embedded_signature || g == group::nested_signature) {
            st.nest++;
            st.depth = st.nest < kDepth ? st.nest : kDepth;
            st.sub_type[st.depth] = -1;
            st.sig[st.depth] = sig_ctx{};
        } else if (g == group::secret_part) {
            st.in_secret = true;
            if (st.alone && !st.notes) notes_on();
        } else if (g == group::kdf) {
            st.in_kdf++;
        } else {
            return;
        }
        if (st.alone && !st.ends) ends_on();
    }
    // KDF parameters end with group_end(kdf), which counts in_kdf down.
    void kdf_begin(int) override {
        if (st.alone && !st.ends) ends_on();
    }

    void s2k_begin(int type, const emit::named &name, bool) override {
        if (!s2k_context()) return;
        st.s2k_seen = true;
        if (type == 0 || type == 1)
            report(type == 0 ? rule::s2k_simple : rule::s2k_salted, "s2k",
                   words().str(name.text).s("(s2k ").i(type).s(")").text());
    }
    void s2k_count(int count, int coded) override {
        if (!s2k_context() || count >= 65536) return;
        report(rule::s2k_count_low, "count", words().i(count).s(" octets (coded count ").i(coded).s(")").text());
    }

    // The cipher a session key named, once a key given opened the data.
    void opened_with(int sym, const emit::named *name, emit::key_source, int) override { cipher_used(sym, name); }
    void disagree(emit::field f, long long got, const char *, long long want, const char *) override {
        if (st.tag != 2 || __builtin_strcmp(f.key, "salt_size") != 0) return;
        report(rule::salt_size, "salt",
               words().i(got).s(" bytes where the hash algorithm's is ").i(want).text());
    }
};

// A group's end. A subpacket's matters only where something is read outside
// it before the next subpacket or packet: within an embedded signature, or
// after a secret part or KDF parameters begin.
void group_closed(emit::group g) {
    using emit::group;
    if (g == group::subpacket) {
        st.sub_type[st.depth] = -1;
    } else if (g == group::embedded_signature || g == group::nested_signature) {
        if (st.nest == 0) return;
        if (st.depth < kDepth) signature_end(st.depth);
        st.nest--;
        st.depth = st.nest < kDepth ? st.nest : kDepth;
        // Back in the scratch slot: what it held is gone, nothing there is judged.
        if (st.depth == kDepth) st.sig[kDepth] = sig_ctx{};
    } else if (g == group::secret_part) {
        st.in_secret = false;
    } else if (g == group::kdf) {
        st.in_kdf--;
    }
}

// With consumers of on_finding (or beside another consumer): every hook. A
// finding names where its packet starts, and a group's end comes in the
// consumers' order.
struct every_hook final : hooks {
    void packet_begin(bool) override {
        uint64_t p = chain_pos();
        st.offset = p > 0 ? p - 1 : 0;
        st.level = chain_level();
    }
    // A block of --all-blocks is an input of its own, as a certificate builder
    // beside a quiet lint takes it: a component ends with its block. With lines
    // of its own, the finding stays at the next packet's header, after a line of it.
    void block_begin(uint64_t, const byte *, size_t) override {
        if (st.quiet) close_component();
    }
    void group_end(emit::group g) override { group_closed(g); }
    void note(emit::note_id n) override { note_seen(n); }
    void note(emit::note_id n, int v) override { note_seen(n, v); }
};

// The lint alone beside the listing: no positions; the ends of groups from a
// packet's first embedded signature, secret part or KDF to its end (ends_on), by
// a consumer attached right after it for that while; the notes from the first
// version 6 or secret part on (notes_on), by another.
struct listing_hooks final : hooks {};
struct group_ends final : emit::consumer {
    group_ends() { takes_runs = false; }
    void group_end(emit::group g) override { group_closed(g); }
};
struct notes final : emit::consumer {
    notes() { takes_runs = false; }
    void note(emit::note_id n) override { note_seen(n); }
    void note(emit::note_id n, int v) override { note_seen(n, v); }
};

every_hook every;
listing_hooks alone;
group_ends the_ends;
notes the_notes;

void notes_on() {
    st.notes = true;
    emit::attach(the_notes);
}
void ends_on() {
    st.ends = true;
    emit::attach(the_ends);
}

void ends_off() {
    st.ends = false;
    emit::detach(the_ends);
}

} // namespace

void on_finding(finding_sink sink, void *context) {
    if (st.n_sinks == 4) __builtin_trap();
    st.sinks[st.n_sinks++] = {sink, context};
}

// The signature a packet holds ends with it: judged where its creation time
// never came, counted as a binding. Called once per packet, before its JSON
// object closes.
void packet_done() {
    if (st.tag == 2 && st.packet >= 0) {
        for (int d = st.nest < kDepth ? st.nest : kDepth - 1; d > 0; d--)
            signature_end(d);
        st.nest = st.depth = 0;
        signature_end(0);
    }
    st.tag = -1;
    if (st.ends) [[unlikely]] ends_off();
}

void start(bool quiet) {
    st.pol = default_policy();
    if (opt.policy) read_policy_file(opt.policy, st.pol);
    st.at = opt.at_given ? opt.at : static_cast<long long>(::time(nullptr));
    judge_versions();
    st.quiet = quiet;
    out::start(quiet);
    // A consumer attached after the lint would get a group's end before it
    // while group_ends is attached: the page of --html is one.
    st.alone = !quiet && st.n_sinks == 0 && !opt.html;
    if (st.alone)
        emit::attach(alone);
    else
        emit::attach(every);
}

void finish() {
    close_component();
    if (st.ends) ends_off();
    if (st.notes) emit::detach(the_notes);
    if (st.alone)
        emit::detach(alone);
    else
        emit::detach(every);
    out::summary(st.counts);
}

int count(rule r, severity s) {
    return st.counts[static_cast<size_t>(r)][static_cast<size_t>(s)];
}

int status(int s) {
    if (s != exit_status::complete) return s;
    for (const auto &c : st.counts)
        if (c[static_cast<size_t>(severity::error)] > 0) return exit_status::lint_errors;
    return s;
}

} // namespace lint
