// judge: what --lint keeps between reports (one record, st) and the judgements
// it makes of the fields (judge.cpp); lint.cpp's consumers hand it the reports.
// Nothing here reads: each judgement takes what its report says.
#pragma once

#include "lint/finding.h"
#include "lint/policy.h"

#include "emit/emit_types.h"

#include <array>
#include <cstdint>

namespace lint::judge {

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

extern state st;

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

inline bool is_key_tag(int tag) {
    return tag_is(tag, kKey);
}

inline bool weak_hash(int id) {
    return id == 1 || id == 2 || id == 3;
}

inline bool s2k_context() {
    return st.in_secret || st.tag == 3;
}

inline bool versioned(int tag) {
    return tag_is(tag, kVersioned);
}

// Whether packet_cutoff(tag, v) is not ALWAYS, for a versioned tag.
inline bool version_judged(int tag, int v) {
    unsigned m = st.judged_versions[static_cast<size_t>(tag)];
    return (m >> (v >= 0 && v < kVersions ? v : kVersions) & 1u) != 0;
}

// A finding of the packet read (out.cpp's line or entry, the sinks'); about:
// the component's packet and offset where it concerns an earlier packet, bare:
// the detail without its packet number.
void report(rule r, severity s, const char *field, const char *detail, const component *about = nullptr,
            const char *bare = nullptr);
void report(rule r, const char *field, const char *detail);

// Signatures: the hash judged once, when its creation time is known (or known
// to be missing); a signature's end, counted as a binding of the component.
void hash_judged(int d);
inline void judge_hash(int d) {
    if (d < kDepth && !st.sig[d].judged && st.sig[d].hash >= 0) hash_judged(d);
}
inline bool binds(int tag, int type) {
    if (tag == 13 || tag == 17) return type >= 0x10 && type <= 0x13;
    return type == 0x18;
}
inline void signature_end(int d) {
    judge_hash(d);
    if (d == 0 && st.comp.tag && binds(st.comp.tag, st.sig[0].type)) {
        st.comp.bindings++;
        st.comp.rejected += st.sig[0].rejected;
    }
    st.sig[d] = sig_ctx{};
}
void creation(int d, long long t);
// The component's bindings judged, at the next one or the input's end: a
// finding where every one is rejected.
void bindings_rejected(const component &c);
inline void close_component() {
    component c = st.comp;
    st.comp = component{};
    if (c.bindings > 0 && c.rejected >= c.bindings) bindings_rejected(c);
}

// Keys: the algorithm, the size of the first integer, the curve.
void key_alg(int alg, const emit::named *name);
void key_size(emit::field f, int bits);
void key_curve(const emit::named *name);

// Ciphers and string-to-key.
void preferred(int id, const emit::named *name);
void hash_v6(int id, const emit::named *name);
void cipher_used(int id, const emit::named *name);
void aead_used(int id, const emit::named *name);
void unprotected();
void s2k_usage(int id);

// Packets: the policy's versions by tag (at the start), a packet's tag or version.
void judge_versions();
void packet_policy(int tag, int version);
// The notes the lint judges: of a version 6 key or signature, and of a secret part.
void note_seen(emit::note_id n);
void note_seen(emit::note_id n, int v);

} // namespace lint::judge
