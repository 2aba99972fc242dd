// lint: the consumers that hand --lint the reports (lint.h); what they judge
// is judge.cpp's. Each report a consumer takes costs it a call out of line at
// every occurrence, so the lint alone beside the listing takes what it needs
// where it needs it.
#include "lint/lint.h"

#include "lint/judge.h"
#include "lint/out.h"
#include "lint/words.h"

#include "emit/emit.h"
#include "cli/exit_status.h"
#include "cli/options.h"

#include <ctime>

namespace lint {

using namespace judge;

namespace {

void ends_off();

// Embedded signatures still open at their packet's end: ended, innermost first.
[[gnu::noinline]] void embedded_done() {
    for (int d = st.nest < kDepth ? st.nest : kDepth - 1; d > 0; d--)
        signature_end(d);
}

[[gnu::noinline]] void no_integrity() {
    long long cut = st.pol.packet[9];
    bool no = rejected(cut, st.at);
    words w;
    w.s("tag 9");
    if (no) w.s(", ").rejected_from(cut);
    report(rule::no_integrity, no ? severity::error : severity::warning, "tag", w.text());
}

[[gnu::noinline]] void v3_key(int v) {
    report(rule::v3_key, "version", words().s("version ").i(v).text());
}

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
        no_integrity();
    } else if (!versioned(tag) && st.pol.packet[static_cast<size_t>(tag & 63)] != ALWAYS) {
        packet_policy(tag, -1);
    }
}

// A signature's hash: judged at once in a version 2 or 3 signature, whose
// creation time came before it; said at its line in a version 6 one.
[[gnu::noinline]] void signature_hash(int d, int id, const emit::named *name) {
    sig_ctx &s = st.sig[d];
    s.hash = id & 255;
    s.hash_name = name ? name->text : nullptr;
    if (s.version == 6 && weak_hash(id)) hash_v6(id, name);
    if (s.version == 3 || s.version == 2) judge_hash(d);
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
    void packet_end() override { packet_done(); }

    void version(emit::version_form, int v) override {
        if (is_key_tag(st.tag)) {
            st.key_version = v;
            if (v == 2 || v == 3) v3_key(v);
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
            if (st.tag == 2 && !st.in_secret) signature_hash(d, id, name);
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
    // KDF parameters open with kdf_begin and end with group_end(kdf): their
    // algorithms are the key's wrapping, not the packet's own fields.
    void kdf_begin(int) override {
        st.in_kdf++;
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
        if (st.nest > 0) [[unlikely]] embedded_done();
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
