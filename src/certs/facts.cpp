// certs/facts: which self-signature counts for a component, the newest as
// RFC 9580 5.2.3.10 says, and the expiration it declares (5.2.3.13).
#include "certs/model.h"

namespace certs {

namespace {

bool self(const signature &g) {
    return g.where == issuer_place::primary;
}

bool certification(int type) {
    return type >= 0x10 && type <= 0x13;
}

// Newer wins; of two with the same creation time the later in the input.
bool newer(const signature &a, const signature *than) {
    return !than || a.created >= than->created;
}

// The newest self-signature of one of the types on list.
template <typename Pred> const signature *newest(const std::vector<signature> &list, Pred want) {
    const signature *best = nullptr;
    for (const signature &g : list)
        if (self(g) && want(g.type) && newer(g, best)) best = &g;
    return best;
}

// A key expiration counts from the creation of the key it describes.
long long expires_at(const signature *g, const key &k) {
    if (!g || g->key_expires_after <= 0 || k.created < 0) return -1;
    return k.created + g->key_expires_after;
}

} // namespace

validity primary_validity(const certificate &c) {
    validity v;
    const signature *direct = newest(c.sigs, [](int t) { return t == 0x1f; });
    // The primary user ID's newest self-signature, else the newest of any user ID.
    const signature *marked = nullptr, *any = nullptr;
    for (const user_id &u : c.uids) {
        const signature *g = newest(u.sigs, certification);
        if (!g) continue;
        if (newer(*g, any)) any = g;
        if (g->primary_uid && newer(*g, marked)) marked = g;
    }
    const signature *binding = marked ? marked : any;
    // v6 keeps the key's facts on the direct-key signature; v4 on the user ID's.
    const signature *first = c.primary.version == 6 ? direct : binding;
    const signature *second = c.primary.version == 6 ? binding : direct;
    v.sig = first ? first : second;
    const signature *exp = first && first->key_expires_after >= 0 ? first : second;
    if (exp && exp->key_expires_after < 0) exp = nullptr;
    v.expires = expires_at(exp, c.primary);
    const signature *fl = first && first->has_key_flags ? first : second;
    if (fl && fl->has_key_flags) {
        v.key_flags = fl->key_flags;
        v.has_key_flags = true;
        v.flags_from = fl;
    }
    v.revocation = newest(c.sigs, [](int t) { return t == 0x20; });
    return v;
}

validity subkey_validity(const certificate &, const subkey &s) {
    validity v;
    v.sig = newest(s.sigs, [](int t) { return t == 0x18; });
    v.expires = expires_at(v.sig, s.k);
    if (v.sig && v.sig->has_key_flags) {
        v.key_flags = v.sig->key_flags;
        v.has_key_flags = true;
        v.flags_from = v.sig;
    }
    v.revocation = newest(s.sigs, [](int t) { return t == 0x28; });
    return v;
}

validity user_id_validity(const certificate &, const user_id &u) {
    validity v;
    v.sig = newest(u.sigs, certification);
    if (v.sig && v.sig->expires_after > 0 && v.sig->created >= 0)
        v.expires = v.sig->created + v.sig->expires_after;
    v.revocation = newest(u.sigs, [](int t) { return t == 0x30; });
    return v;
}

} // namespace certs
