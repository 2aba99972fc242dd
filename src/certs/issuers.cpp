// certs/issuers: a signature's issuer looked up by its fingerprint (sub 33) or
// key ID (sub 16), in its own certificate and in the earlier ones.
#include "certs/issuers.h"

#include <cstring>

namespace certs {

namespace {

uint64_t id_of(const std::array<byte, 8> &id) {
    uint64_t v = 0;
    for (byte b : id) v = v << 8 | b;
    return v;
}

// The key ID an issuer fingerprint names: v4's last 8 octets, v5/v6's first 8.
bool issuer_id(const key_name &n, uint64_t &id) {
    if (n.fpr_len == 20) {
        std::array<byte, 8> t;
        std::memcpy(t.data(), n.fpr.data() + 12, 8);
        id = id_of(t);
        return true;
    }
    if (n.fpr_len == 32) {
        std::array<byte, 8> t;
        std::memcpy(t.data(), n.fpr.data(), 8);
        id = id_of(t);
        return true;
    }
    if (n.has_id) {
        id = id_of(n.id);
        return true;
    }
    return false;
}

// Whether issuer names the key k: by fingerprint where both have one, else by key ID.
bool names(const key_name &issuer, const key_name &k) {
    if (issuer.fpr_len > 0 && k.fpr_len > 0)
        return issuer.fpr_len == k.fpr_len &&
               std::memcmp(issuer.fpr.data(), k.fpr.data(), static_cast<size_t>(k.fpr_len)) == 0;
    uint64_t a, b;
    if (!k.has_id || !issuer_id(issuer, a)) return false;
    b = id_of(k.id);
    return a == b;
}

} // namespace

void issuer_index::add(const certificate &c) {
    if (full_ || !c.primary.name.has_id) return;
    if (by_id.size() + 1 + c.subkeys.size() > static_cast<size_t>(limits::index_keys)) {
        full_ = true;
        return;
    }
    auto [at, fresh] = by_id.try_emplace(id_of(c.primary.name.id),
                                         entry{c.number, static_cast<uint32_t>(primaries.size())});
    if (fresh) primaries.push_back(c.primary.name);
    uint32_t primary = at->second.primary;
    for (const subkey &s : c.subkeys)
        if (s.k.name.has_id) by_id.try_emplace(id_of(s.k.name.id), entry{c.number, primary});
}

void issuer_index::locate(const certificate &c, signature &s) const {
    const key_name &who = s.issuer;
    uint64_t id;
    if (!issuer_id(who, id)) {
        s.where = issuer_place::none;
        return;
    }
    if (c.has_primary && names(who, c.primary.name)) {
        s.where = issuer_place::primary;
        return;
    }
    for (size_t i = 0; i < c.subkeys.size(); i++)
        if (names(who, c.subkeys[i].k.name)) {
            s.where = issuer_place::subkey;
            s.where_index = static_cast<int>(i + 1);
            return;
        }
    auto it = by_id.find(id);
    if (it == by_id.end()) {
        s.where = issuer_place::not_seen;
        s.unindexed = full_;
        return;
    }
    s.where = issuer_place::earlier;
    s.where_index = static_cast<int>(it->second.number);
    s.where_cert = primaries[it->second.primary];
}

} // namespace certs
