// diff collect: the facts of keys, user IDs, attributes and signatures (RFC 9580
// 5.2, 5.5, 5.11, 5.12) taken from the listing's reports beside a tap on each packet.
#include "collect.h"

#include "read/chain.h"
#include "emit/emit.h"
#include "decode/listing_state.h"

#include <cstring>
#include <nettle/sha2.h>

namespace diff {

namespace {

// The bytes of a packet kept for its fields; past it a packet is only hashed.
constexpr size_t kKeep = 65536;
// The shown part of a user ID.
constexpr size_t kTextShown = 256;
// Packets inside compressed or decrypted data, open at once (the chain bounds them).
constexpr int kMaxOpen = 64;

bool certificate_tag(int tag) {
    switch (tag) {
    case 2: case 5: case 6: case 7: case 13: case 14: case 17: return true;
    default: return false;
    }
}

// Packets a re-export drops or adds, never a difference.
bool ignored_tag(int tag) {
    return tag == 10 || tag == 12 || tag == 21;
}

struct field_at {
    long long end; // the offset in the body after the field's bytes
    int len;
};

class collector : public emit::consumer {
  public:
    collector(keyring &r, bool o) : ring(r), order(o) {}

    void packet_header(int tag, const emit::named &name, long long len, bool, int) override {
        open_packet(tag, name, len);
    }
    void packet_header_noted(int tag, const emit::named &name, const char *, long long len, bool,
                             int) override {
        open_packet(tag, name, len);
    }
    void packet_end() override {
        if (open == 0) return;
        if (--open == collecting_at) finish();
    }

    void group_begin(emit::group g) override {
        if (g == emit::group::embedded_signature || g == emit::group::nested_signature ||
            g == emit::group::key_block)
            inside++;
    }
    void group_end(emit::group g) override {
        if (g == emit::group::embedded_signature || g == emit::group::nested_signature ||
            g == emit::group::key_block) {
            if (inside > 0) inside--;
        } else if (g == emit::group::subpacket && inside == 0) {
            sub = -1;
        }
    }
    void subpacket_begin(emit::area a, int type, const emit::named *, bool, int) override {
        if (!active()) return;
        sub = type;
        hashed = a == emit::area::hashed;
    }

    void version(emit::version_form, int v) override {
        if (active() && sub < 0 && version_seen < 0) version_seen = v;
    }
    void value(emit::value_kind k, int id, const emit::named *name) override {
        if (!active()) return;
        named_value nv{id, name};
        using vk = emit::value_kind;
        if (sub < 0) {
            if (k == vk::sig_type) sig.type = nv;
            else if (k == vk::pub_alg) sig.pub_alg = nv;
            else if (k == vk::hash_alg) sig.hash_alg = nv;
            return;
        }
        if (sub == 11 && k == vk::sym_alg) sig.sym.push_back(nv);
        else if (sub == 21 && k == vk::hash_alg) sig.hash.push_back(nv);
        else if (sub == 22 && k == vk::comp_alg) sig.comp.push_back(nv);
        else if (sub == 34 && k == vk::aead_alg) sig.aead.push_back(nv);
        else if (sub == 29 && k == vk::revocation_reason) sig.reason = nv;
    }
    void flag(emit::value_kind k, unsigned long long v, const emit::named *) override {
        if (!active()) return;
        if (sub == 27 && k == emit::value_kind::key_flag) {
            sig.has_flags = true;
            sig.flags |= v;
        } else if (sub == 30 && k == emit::value_kind::feature) {
            sig.has_features = true;
            sig.features |= v;
        }
    }
    void no_flags(emit::value_kind k) override {
        if (!active()) return;
        if (sub == 27 && k == emit::value_kind::key_flag) sig.has_flags = true;
        if (sub == 30 && k == emit::value_kind::feature) sig.has_features = true;
    }
    void time(emit::field, long long seconds) override {
        if (!active()) return;
        // The hashed creation time comes first; a v3 signature and a key have theirs
        // outside any subpacket.
        if ((sub == 2 && hashed) || sub < 0)
            if (created < 0) created = seconds;
    }
    void expiration(emit::field, long long seconds, long long) override {
        if (active() && sub == 9 && hashed) sig.key_expiry = seconds;
    }
    void part_yes_no(bool yes, const char *) override {
        if (active() && sub == 25 && hashed) {
            sig.has_primary = true;
            sig.primary = yes;
        }
    }
    void bytes(emit::field f, emit::body form, int len) override {
        if (!active() || form != emit::body::key_id || len != 8) return;
        if (sub == 16 || (sub < 0 && strcmp(f.key, "key_id") == 0)) key_id_at = here(len);
    }
    void key_fingerprint(int, int n) override {
        if (active() && sub == 33) issuer_fpr_at = here(n);
    }
    void fingerprint(const byte *fpr, int len, const byte *key_id) override {
        if (!active()) return;
        key_fpr.assign(reinterpret_cast<const char *>(fpr), static_cast<size_t>(len));
        key_id8.assign(reinterpret_cast<const char *>(key_id), 8);
    }

    void tapped(const byte *p, size_t n) {
        sha256_update(&whole, n, p);
        size_t room = kKeep - body.size();
        body.append(reinterpret_cast<const char *>(p), n < room ? n : room);
        total += n;
    }

  private:
    keyring &ring;
    bool order;
    int open = 0;           // packets open (compressed or encrypted data hold others)
    int collecting_at = -1; // the count of packets open outside the one collected
    int inside = 0;         // embedded signatures and key blocks entered
    int sub = -1;
    bool hashed = false;
    int tag = 0;
    const emit::named *tag_name = nullptr;
    long long declared = 0;
    uint64_t start = 0;
    std::string body;
    size_t total = 0;
    sha256_ctx whole{};
    signature sig;
    int version_seen = -1;
    long long created = -1;
    field_at key_id_at{-1, 0}, issuer_fpr_at{-1, 0};
    std::string key_fpr, key_id8;
    certificate *cert = nullptr;
    part *current = nullptr;

    bool active() const { return collecting_at >= 0 && inside == 0 && open == collecting_at + 1; }

    field_at here(int len) const {
        return {static_cast<long long>(chain_pos() - start), len};
    }

    std::string at(field_at f) const {
        if (f.end < f.len || f.end > static_cast<long long>(body.size())) return {};
        return body.substr(static_cast<size_t>(f.end - f.len), static_cast<size_t>(f.len));
    }

    void open_packet(int t, const emit::named &name, long long len) {
        open++;
        if (open > kMaxOpen || collecting_at >= 0) return;
        tag = t;
        tag_name = &name;
        declared = len;
        if (t == 8 || !chain_tap(tap, this)) return;
        collecting_at = open - 1;
        start = chain_pos();
        body.clear();
        total = 0;
        sha256_init(&whole);
        sig = signature{};
        version_seen = -1;
        created = -1;
        sub = -1;
        key_id_at = issuer_fpr_at = {-1, 0};
        key_fpr.clear();
        key_id8.clear();
    }

    static void tap(void *self, const byte *p, size_t n) {
        static_cast<collector *>(self)->tapped(p, n);
    }

    void finish() {
        chain_untap(this);
        collecting_at = -1;
        digest all;
        sha256_digest(&whole, all.size(), all.data());
        if (order && !ignored_tag(tag)) ring.order.push_back({tag, tag_name, static_cast<long long>(total), all});
        if (ignored_tag(tag)) return;
        switch (tag) {
        case 6: case 5: add_key(); return;
        case 14: case 7: add_subkey(); return;
        case 13: add_part(part_kind::user_id, body.substr(0, total < kKeep ? total : kKeep)); return;
        case 17: add_part(part_kind::attribute, std::string(all.begin(), all.end())); return;
        case 2: add_signature(all); return;
        default: add_loose(all);
        }
    }

    void add_loose(const digest &all) {
        ring.loose.push_back({tag, tag_name, static_cast<long long>(total), all});
    }

    void add_key() {
        if (key_fpr.empty()) {
            // No fingerprint (an unknown version, a cut key): nothing to match it by.
            digest all;
            sha256_digest(&whole, all.size(), all.data());
            add_loose(all);
            cert = nullptr;
            current = nullptr;
            return;
        }
        auto [it, fresh] = ring.cert_at.try_emplace(key_fpr, ring.certs.size());
        if (fresh) {
            certificate c;
            c.fpr = key_fpr;
            c.key_id = key_id8;
            c.version = version_seen;
            c.pub_alg = sig.pub_alg;
            c.created = created;
            ring.certs.push_back(std::move(c));
        }
        cert = &ring.certs[it->second];
        current = nullptr;
    }

    void add_part(part_kind kind, std::string id) {
        if (!cert) return;
        std::string key(1, static_cast<char>(kind));
        key += id;
        auto [it, fresh] = cert->part_at.try_emplace(key, cert->parts.size());
        if (fresh) {
            part p;
            p.kind = kind;
            p.length = static_cast<long long>(total);
            if (kind == part_kind::user_id) p.text = body.substr(0, kTextShown);
            p.id = std::move(id);
            p.pub_alg = sig.pub_alg;
            p.created = created;
            cert->parts.push_back(std::move(p));
        }
        current = &cert->parts[it->second];
    }

    void add_subkey() {
        if (!cert) return;
        if (key_fpr.empty()) {
            current = nullptr;
            return;
        }
        add_part(part_kind::subkey, key_fpr);
    }

    // The body without its unhashed area (RFC 9580 5.2.3: v4 and v5 two-octet
    // counts, v6 four-octet): the area is not signed, and a re-export may change it.
    digest signed_part(const digest &all) const {
        if (total > body.size() || body.size() < 6) return all;
        auto u = [&](size_t i) { return static_cast<unsigned char>(body[i]); };
        int v = u(0);
        size_t width = v == 6 ? 4 : v == 4 || v == 5 ? 2 : 0;
        if (width == 0 || body.size() < 4 + width) return all;
        auto count = [&](size_t i) {
            size_t n = 0;
            for (size_t k = 0; k < width; k++) n = n << 8 | u(i + k);
            return n;
        };
        size_t from = 4 + width + count(4);
        if (from + width > body.size()) return all;
        size_t to = from + width + count(from);
        if (to > body.size()) return all;
        sha256_ctx h;
        sha256_init(&h);
        sha256_update(&h, from, reinterpret_cast<const byte *>(body.data()));
        sha256_update(&h, body.size() - to, reinterpret_cast<const byte *>(body.data()) + to);
        digest d;
        sha256_digest(&h, d.size(), d.data());
        return d;
    }

    void add_signature(const digest &all) {
        if (!cert) {
            add_loose(all);
            return;
        }
        sig.version = version_seen;
        sig.created = created;
        sig.issuer_id = at(key_id_at);
        std::string fpr = at(issuer_fpr_at);
        sig.issuer = fpr.empty() ? sig.issuer_id : fpr;
        sig.id = signed_part(all);
        std::string seen(sig.id.begin(), sig.id.end());
        // The same signature under another component is another fact.
        seen += current ? static_cast<char>(current->kind) + current->id : std::string("key");
        if (!cert->sig_seen.try_emplace(seen, true).second) return;
        (current ? current->sigs : cert->sigs).push_back(std::move(sig));
    }
};

} // namespace

void collect(keyring &ring, bool order) {
    collector c(ring, order);
    emit::attach(c);
    emit::sides.quiet = true;
    parse_packet();
    emit::sides.quiet = false;
    emit::detach(c);
}

} // namespace diff
