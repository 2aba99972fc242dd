// judge: the judgements of --lint (judge.h). It keeps what a later line needs
// (the signature's type and hash before its creation time, the user ID or
// subkey a binding follows) in one record, and never reads.
#include "lint/judge.h"

#include "lint/out.h"
#include "lint/words.h"

namespace lint::judge {

// Turns the fields a consumer reports into findings, with the record st as the only memory between
// calls. A judgement looks up a cutoff in st.pol, compares it with the reference time st.at, words
// a detail and passes it to report, which counts it, calls the sinks and writes it. Order matters:
// st.pol, st.at and the current packet must be set before a judgement, key_alg must run before
// key_size, and a signature's hash waits for its creation time or its end. Rejected signatures add
// up in st.comp, and close_component calls bindings_rejected when none of a component's bindings
// stands.
state st;

namespace {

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

} // namespace

// The count goes under the severity passed in, not the row's own, so a finding lowered to a
// warning counts as a warning. The finding lives on this stack frame and its strings belong to the
// caller, so a sink has to copy what it wants to keep.
[[gnu::noinline]] void report(rule r, severity s, const char *field, const char *detail, const component *about,
                              const char *bare) {
    st.counts[static_cast<size_t>(r)][static_cast<size_t>(s)]++;
    finding f{r, &row(r), s, st.packet, st.offset, st.level, field, detail, st.packet, st.offset, detail};
    // Without about, the finding keeps the current packet and offset set above. With it, only the
    // about fields change, and packet still names where the finding was made.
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

namespace {

// These types sign key material alone. The rest, certifications (0x10 to 0x13), documents and 0x30
// among them, are measured by the collision cutoff.
bool second_preimage(int type) {
    return type == 0x18 || type == 0x19 || type == 0x28 || type == 0x1f || type == 0x20;
}

// 0x30 is here but not in second_preimage, so a certification revocation gets the collision cutoff
// with the tolerance added.
bool revocation(int type) {
    return type == 0x20 || type == 0x28 || type == 0x30;
}

// The hash by what the signature needs of it, once its creation time is known
// (or known to be missing): the verdict at the reference time, an error where
// the signature claims to be made on or after the cutoff, else a warning.
[[gnu::noinline]] void hash_finding(sig_ctx &s, bool second, long long cut) {
    // A missing creation time or a NEVER cutoff leaves this false, so the finding is an error and
    // the signature counts as rejected: only a claimed date before a real cutoff softens it.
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

} // namespace

// Expects a hash that has been read and a d below kDepth, which judge_hash checks first.
void hash_judged(int d) {
    sig_ctx &s = st.sig[d];
    // Set ahead of the early returns, so that a signature judged at its creation time is not
    // judged again when signature_end calls judge_hash.
    s.judged = true;
    if (s.version == 6 && weak_hash(s.hash)) {
        s.rejected = true;
        return; // said at its line
    }
    bool second = second_preimage(s.type);
    long long cut = (second ? st.pol.hash_second_preimage : st.pol.hash_collision)[static_cast<size_t>(s.hash)];
    // Has to come before the addition below, which would turn the ALWAYS marker into an ordinary
    // number. NEVER is kept out of the addition for the same reason.
    if (cut == ALWAYS) return;
    if (revocation(s.type) && cut != NEVER) cut += REVOCATION_TOLERANCE;
    // For a revocation, cut already holds the tolerance, so both the severity and the date in the
    // text follow the extended cutoff.
    if (rejected(cut, st.at)) hash_finding(s, second, cut);
}

// The first creation time counts and later ones are ignored. An expiration read earlier waits in
// expires_in as seconds after creation, and is settled here.
[[gnu::noinline]] void creation(int d, long long t) {
    sig_ctx &s = st.sig[d];
    if (s.created >= 0) return;
    s.created = t;
    if (t > st.at) report(rule::sig_future, "creation_time", words().s("made ").date(t).text());
    // The end itself counts as expired: created at 1000 with 500 seconds to run, a signature is
    // reported at a reference time of 1500 but not at 1499. An expires_in of 0 sets no end.
    if (s.expires_in > 0 && t + s.expires_in <= st.at)
        report(rule::sig_expired, "expiration_time", words().s("expired ").date(t + s.expires_in).text());
    s.expires_in = -1;
    // Must follow the assignment to s.created, which hash_finding reads to choose between warning
    // and error. If the hash has not been read yet, this does nothing and signature_end judges it.
    judge_hash(d);
}

// ---- components ----

void bindings_rejected(const component &c) {
    const char *what = c.tag == 13 ? "user ID" : c.tag == 17 ? "user attribute" : "subkey";
    // Two texts are built side by side: w names the packet, while bare leaves its number out so
    // that the same finding matches in another input where packets are numbered differently.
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

namespace {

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

} // namespace

// Keeps the algorithm for key_size. Algorithms 25 to 28 are judged here because the number alone
// fixes their curve; others wait for key_size or key_curve.
[[gnu::noinline]] void key_alg(int alg, const emit::named *name) {
    st.key_alg = alg;
    if (alg == 16 || alg == 17 || alg == 20) {
        words w;
        w.value(name, "pub", alg).s(" in a version ").i(st.key_version).s(" key");
        report(rule::deprecated_algorithm, st.key_version == 6 ? severity::error : severity::warning,
               "pub_alg", w.text());
    }
    // legacy_said is shared with note_seen, so whichever meets the legacy use first makes the
    // finding and the other stays silent.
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

// Relies on st.key_alg from key_alg; an algorithm outside the three families returns without
// marking a size as seen.
[[gnu::noinline]] void key_size(emit::field f, int bits) {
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
    // The fixed 3072-bit advice applies only where the policy still accepts the key, so one RSA
    // key never gets both findings. An accepted 2048-bit modulus gets rsa_size, one of 3072 bits
    // gets nothing.
    if (rejected(cut, st.at))
        check_asym(a, f.label, bits);
    else if (first == asym::rsa1024 && bits < 3072)
        report(rule::rsa_size, f.key, words().str(f.label).s(" of ").i(bits).s(" bits").text());
}

// Curves are matched by the exact text of their id, so a renamed id would silently stop being
// judged. A curve outside the table makes no finding.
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
    // Ciphers 1 to 3 are reported whatever the policy says, and return so that a cutoff cannot add
    // a second finding.
    if (id >= 1 && id <= 3) {
        report(rule::cipher_legacy, "sym_alg", words().value(name, "sym", id).text());
        return;
    }
    // The mask keeps the index within 0 to 255 whatever id holds.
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

// Reports once until the flag is cleared, and not at all if s2k_usage has already seen a nonzero
// octet.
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
        // Any nonzero octet counts as protection, including a bare cipher number, which note_seen
        // reports instead.
        st.protection = true;
        if (id == 255) report(rule::s2k_usage_malleable, "s2k_usage", "S2K usage 255");
    }
}

// ---- packets ----

void judge_versions() {
    // Fills the masks version_judged tests, so it must run again if st.pol changes. The last round
    // asks with version -1 and stores the tag's own cutoff in bit kVersions. If only version 3 of
    // a tag had a cutoff, its mask would be 1 << 3, or 8. The masks are 16 bits wide, so kVersions
    // can be at most 15.
    for (int t = 0; t < 64; t++) {
        unsigned m = 0;
        for (int v = 0; v <= kVersions; v++)
            if (st.pol.packet_cutoff(t, v < kVersions ? v : -1) != ALWAYS) m |= 1u << v;
        st.judged_versions[static_cast<size_t>(t)] = static_cast<unsigned short>(m);
    }
}

// A negative version asks about the tag as a whole: the text then leaves the version out and the
// finding points at the tag field.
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

void note_seen(emit::note_id n) {
    using emit::note_id;
    if (n == note_id::legacy_curve_v6 || n == note_id::eddsa_legacy_v6) {
        if (st.legacy_said) return;
        st.legacy_said = true;
        report(rule::legacy_curve_v6, "curve",
               n == note_id::legacy_curve_v6 ? "a legacy curve in a version 6 key"
                                             : "EdDSALegacy in a version 6 signature");
    } else if (n == note_id::encrypted_checksum && st.in_secret) {
        // The same note covers two cases: if a string-to-key was seen the usage octet was 255,
        // otherwise the octet was itself a cipher number.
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

} // namespace lint::judge
