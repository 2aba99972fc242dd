// diff collect: the certificates of one input, grouped by the certificate builder
// (certs/builder.h), with what a comparison needs beside them: the signed bytes of
// each signature (RFC 9580 5.2.4), the bytes of user IDs and attributes.
#include "diff/collect.h"

#include "certs/builder.h"
#include "cli/options.h"
#include "lint/lint.h"
#include "decode/handlers.h"
#include "emit/emit.h"
#include "read/chain.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>
#include <nettle/sha2.h>

namespace diff {

namespace {

// The bytes of a packet kept for its fields; past it a packet is only hashed.
constexpr size_t kKeep = 65536;
// Packets inside compressed or decrypted data, open at once (the chain bounds them).
constexpr int kMaxOpen = 64;

// Packets a re-export drops or adds, never a difference.
bool ignored_tag(int tag) {
    return tag == 10 || tag == 12 || tag == 21;
}

bool certificate_tag(int tag) {
    switch (tag) {
    case 2: case 5: case 6: case 7: case 13: case 14: case 17: return true;
    default: return false;
    }
}

digest sha256_of(const byte *p, size_t n, const byte *q = nullptr, size_t m = 0) {
    sha256_ctx h;
    sha256_init(&h);
    sha256_update(&h, n, p);
    if (m) sha256_update(&h, m, q);
    digest d;
    sha256_digest(&h, d.size(), d.data());
    return d;
}

// The body without its unhashed area (RFC 9580 5.2.3: v4 and v5 two-octet
// counts, v6 four-octet): that area is not signed, and a re-export may change it.
// The whole body where the layout is not one of those.
digest signed_part(const byte *body, size_t n) {
    int v = n ? body[0] : 0;
    size_t width = v == 6 ? 4 : v == 4 || v == 5 ? 2 : 0;
    auto count = [&](size_t i) {
        size_t c = 0;
        for (size_t k = 0; k < width; k++) c = c << 8 | body[i + k];
        return c;
    };
    if (width == 0 || n < 4 + width) return sha256_of(body, n);
    size_t from = 4 + width + count(4);
    if (from + width > n) return sha256_of(body, n);
    size_t to = from + width + count(from);
    if (to > n) return sha256_of(body, n);
    return sha256_of(body, from, body + to, n - to);
}

// The facts of a certificate's packets by the offsets of their headers, in a
// vector reused from one certificate to the next: no node a packet. Looked up
// once the certificate is complete; the last one at an offset stands.
class fact_table {
  public:
    packet_facts &add(uint64_t at) {
        rows.push_back({at, {}});
        return rows.back().f;
    }
    void sort() {
        if (!std::is_sorted(rows.begin(), rows.end(), before))
            std::stable_sort(rows.begin(), rows.end(), before);
    }
    const packet_facts *find(uint64_t at) const {
        auto it = std::upper_bound(rows.begin(), rows.end(), row{at, {}}, before);
        if (it == rows.begin() || std::prev(it)->at != at) return nullptr;
        return &std::prev(it)->f;
    }
    void clear() { rows.clear(); }

  private:
    struct row {
        uint64_t at;
        packet_facts f;
    };
    static bool before(const row &a, const row &b) { return a.at < b.at; }
    std::vector<row> rows;
};

// Beside the builder: each packet's body from the emitter's runs, hashed, by the
// offset of its header; and the table rows the reports name, which the builder's
// records hold as numbers.
class packet_bytes final : public emit::consumer {
  public:
    packet_bytes(keyring &r, bool o) : ring(r), order(o) { runs_asked = true; }

    void packet_header(int tag, const emit::named &name, long long len, bool partial, int) override {
        open_packet(tag, name, len, partial);
    }
    void packet_header_noted(int tag, const emit::named &name, const char *, long long len,
                             bool partial, int) override {
        open_packet(tag, name, len, partial);
    }
    void offset(const emit::position &p) override {
        if (collecting() && !p.chunk) at = p.start;
    }
    void packet_end() override {
        if (open == 0) return;
        if (--open == collecting_at) {
            emit::stop_runs(*this);
            finish();
        }
    }
    void value(emit::value_kind k, int id, const emit::named *name) override {
        if (id >= 0 && id < 256 && name) ring.names[static_cast<size_t>(k)][static_cast<size_t>(id)] = name;
    }
    void flag(emit::value_kind k, unsigned long long v, const emit::named *name) override {
        if (name) ring.flag_names.try_emplace({static_cast<int>(k), v}, name);
    }
    // A kept packet is hashed at its end, once (a signature without its unhashed
    // area); one longer than the bound, and every packet whose digest is wanted
    // whole, as it goes by. The runs are the bodies' bytes, in order, before the
    // report after them (packet_end included).
    void run(const byte *p, int len, emit::run_kind) override {
        if (!collecting() || len <= 0) return;
        size_t n = static_cast<size_t>(len);
        total += n;
        if (keep) {
            if (n <= kKeep - kept) {
                memcpy(body.get() + kept, p, n);
                kept += n;
                return;
            }
            keep = false;
            streaming = true;
            sha256_update(&whole, kept, body.get());
        }
        if (streaming) sha256_update(&whole, n, p);
    }

    // The digest of the packets past the first kMaxOrder, into the keyring.
    void end() {
        if (ring.order_rest) sha256_digest(&rest, ring.order_rest_id.size(), ring.order_rest_id.data());
    }

    // What the packet at an offset left: its signed digest, its bytes.
    fact_table facts;

  private:
    keyring &ring;
    bool order;
    int open = 0;
    int collecting_at = -1;
    int tag = 0;
    const emit::named *tag_name = nullptr;
    bool keep = false, streaming = false;
    uint64_t at = 0;
    std::unique_ptr<byte[]> body = std::make_unique<byte[]>(kKeep);
    size_t kept = 0;
    uint64_t total = 0;
    sha256_ctx whole{}, rest{};

    void in_order(const digest &all) {
        if (ring.order.size() < kMaxOrder) {
            ring.order.push_back({tag, tag_name, static_cast<long long>(total), all});
            return;
        }
        if (ring.order_rest++ == 0) sha256_init(&rest);
        byte t = static_cast<byte>(tag);
        sha256_update(&rest, 1, &t);
        sha256_update(&rest, all.size(), all.data());
    }

    void loose(const digest &all) {
        auto it = ring.loose.find({tag, all});
        if (it == ring.loose.end()) {
            if (ring.loose.size() >= kMaxLoose) {
                ring.loose_not_kept++;
                return;
            }
            it = ring.loose.emplace(std::make_pair(tag, all),
                                    loose_count{{tag, tag_name, static_cast<long long>(total), all}, 0})
                     .first;
        }
        it->second.n++;
    }

    bool collecting() const { return collecting_at >= 0 && open == collecting_at + 1; }

    void open_packet(int t, const emit::named &name, long long len, bool partial) {
        open++;
        if (open > kMaxOpen || collecting_at >= 0 || t == 8) return;
        collecting_at = open - 1;
        tag = t;
        tag_name = &name;
        keep = t == 2 || t == 13;
        // Keys are known by their fingerprints: no digest unless the order is compared.
        streaming = !keep && (order || !certificate_tag(t) || t == 17);
        at = 0;
        kept = 0;
        total = 0;
        sha256_init(&whole);
        if (!keep && !streaming) return;
        // A certificate's packet is nearly always whole in the top buffer: its
        // body is taken from there at once, as its runs would bring it. Other
        // packets (their bytes may be read below the top buffer) come in runs.
        if (const byte *p = certificate_tag(t) && !partial ? emit::body_waiting(len) : nullptr) {
            if (len > 0) run(p, static_cast<int>(len), emit::run_kind::field);
            return;
        }
        emit::ask_runs(*this);
    }

    void finish() {
        collecting_at = -1;
        if (ignored_tag(tag)) return;
        digest all{};
        if (streaming)
            sha256_digest(&whole, all.size(), all.data());
        else if (keep && (order || (tag == 13 && kept > static_cast<size_t>(certs::limits::text_bytes))))
            // A user ID is known by its text unless the record cuts it.
            all = sha256_of(body.get(), kept);
        if (order) in_order(all);
        if (!certificate_tag(tag)) {
            loose(all);
            return;
        }
        if (tag != 2 && tag != 13 && tag != 17) return;
        packet_facts &f = facts.add(at);
        f.id = tag == 2 && keep ? signed_part(body.get(), kept) : all;
        f.length = static_cast<long long>(total);
    }
};

// --lint's findings since the last certificate was handed over: the lint is
// attached before the builder, so a certificate's are all in when it comes.
struct pending_finding {
    lint::rule id;
    lint::severity level;
    const char *field;
    std::string bare;
    uint64_t about;
    bool outer; // read in the input itself, where the builder's offsets stand
};
std::vector<pending_finding> *pending = nullptr;
uint64_t pending_past = 0; // past the bound, counted to the certificate

void take_finding(const lint::finding &f, void *) {
    if (!pending) return;
    // Bounded as the certificate's signatures: a flooded key's findings are counted past it.
    if (pending->size() >= kMaxSignatures) {
        pending_past++;
        return;
    }
    pending->push_back({f.id, f.level, f.field, f.bare ? f.bare : "", f.about_offset, f.level_depth == 0});
}

// Each certificate the builder hands over, into the keyring's facts.
class gather : public certs::receiver {
  public:
    gather(keyring &r, fact_table &f) : ring(r), facts(f) {}

    void certificate(const certs::certificate &c) override {
        facts.sort();
        if (c.has_primary && c.primary.name.fpr_len > 0) add(c);
        if (pending) pending->clear();
        pending_past = 0;
        // The record is handed over before the next one's first packet: what the
        // facts hold is its packets', no longer needed.
        facts.clear();
    }

  private:
    keyring &ring;
    fact_table &facts;

    static std::string fpr_of(const certs::key_name &k) {
        return std::string(reinterpret_cast<const char *>(k.fpr.data()), static_cast<size_t>(k.fpr_len));
    }

    const emit::named *name(emit::value_kind k, int id) const {
        if (id < 0 || id > 255) return nullptr;
        return ring.names[static_cast<size_t>(k)][static_cast<size_t>(id)];
    }
    named_value value(emit::value_kind k, int id) const { return {id, name(k, id)}; }

    std::vector<named_value> list(const certs::alg_list &l, emit::value_kind k) const {
        std::vector<named_value> v;
        for (int i = 0; i < l.n; i++) v.push_back(value(k, l.ids[static_cast<size_t>(i)]));
        return v;
    }

    signature sig_of(const certs::signature &s) {
        using vk = emit::value_kind;
        signature d;
        d.version = s.version;
        d.type = value(vk::sig_type, s.type);
        d.pub_alg = value(vk::pub_alg, s.pub_alg);
        d.hash_alg = value(vk::hash_alg, s.hash_alg);
        d.created = s.created;
        if (s.issuer.has_id) d.issuer_id.assign(reinterpret_cast<const char *>(s.issuer.id.data()), 8);
        d.issuer = s.issuer.fpr_len > 0 ? fpr_of(s.issuer) : d.issuer_id;
        d.key_expiry = s.key_expires_after;
        d.has_flags = s.has_key_flags;
        d.flags = s.key_flags;
        d.has_features = s.has_features;
        d.features = s.features;
        d.sym = list(s.pref_sym, vk::sym_alg);
        d.hash = list(s.pref_hash, vk::hash_alg);
        d.comp = list(s.pref_comp, vk::comp_alg);
        d.aead = list(s.pref_aead, vk::aead_alg);
        d.primary = s.primary_uid;
        if (s.reason >= 0) d.reason = value(vk::revocation_reason, s.reason);
        return d;
    }

    void add_sigs(diff::certificate &c, std::vector<signature> &to, const std::vector<certs::signature> &from,
                  const std::string &where) {
        // A copy of a certificate (a keyring that repeats it) adds nothing: its
        // signatures are known by their digests before they are converted.
        std::string seen;
        for (const certs::signature &s : from) {
            const packet_facts *f = facts.find(s.offset);
            digest id = f ? f->id : digest{};
            seen.assign(id.begin(), id.end());
            seen += where;
            if (c.sig_seen.count(seen)) continue;
            if (c.sig_seen.size() >= kMaxSignatures) {
                c.not_kept++;
                continue;
            }
            c.sig_seen.insert(seen);
            to.push_back(sig_of(s));
            to.back().id = id;
        }
    }

    // The part of that identity, nullptr past the bound (counted).
    part *part_at(diff::certificate &c, part_kind kind, const std::string &id) {
        std::string key(1, static_cast<char>(kind));
        key += id;
        if (c.parts.size() >= kMaxParts && !c.part_at.count(key)) {
            c.not_kept++;
            return nullptr;
        }
        auto [it, fresh] = c.part_at.try_emplace(key, c.parts.size());
        if (fresh) {
            c.parts.emplace_back();
            c.parts.back().kind = kind;
            c.parts.back().id = id;
        }
        return &c.parts[it->second];
    }

    void add(const certs::certificate &k) {
        std::string fpr = fpr_of(k.primary.name);
        auto [it, fresh] = ring.cert_at.try_emplace(fpr, ring.certs.size());
        if (fresh) {
            ring.certs.emplace_back();
            diff::certificate &c = ring.certs.back();
            c.fpr = fpr;
            c.key_id.assign(reinterpret_cast<const char *>(k.primary.name.id.data()), 8);
            c.version = k.primary.version;
            c.pub_alg = value(emit::value_kind::pub_alg, k.primary.pub_alg);
            c.created = k.primary.created;
        }
        diff::certificate &c = ring.certs[it->second];
        add_sigs(c, c.sigs, k.sigs, "key");
        if (pending) {
            where.clear();
            where[k.primary.offset] = {kKey, ""};
            sig_spots(k.sigs, kKey);
        }
        for (const certs::user_id &u : k.uids) {
            // A user ID longer than the record keeps is known by its digest.
            std::string id = u.text;
            if (u.attribute || u.text_cut) {
                const packet_facts *f = facts.find(u.offset);
                id = f ? std::string(f->id.begin(), f->id.end()) : "";
            }
            part_kind kind = u.attribute ? part_kind::attribute : part_kind::user_id;
            part *at = part_at(c, kind, id);
            if (!at) continue;
            part &p = *at;
            p.text = u.text;
            const packet_facts *f = facts.find(u.offset);
            p.length = f ? f->length : u.length;
            add_sigs(c, p.sigs, u.sigs, std::string(1, static_cast<char>(kind)) + id);
            if (pending) {
                size_t in = static_cast<size_t>(&p - c.parts.data());
                where[u.offset] = {in, ""};
                sig_spots(u.sigs, in);
            }
        }
        for (const certs::subkey &s : k.subkeys) {
            if (s.k.name.fpr_len == 0) continue;
            std::string id = fpr_of(s.k.name);
            part *at = part_at(c, part_kind::subkey, id);
            if (!at) continue;
            part &p = *at;
            p.pub_alg = value(emit::value_kind::pub_alg, s.k.pub_alg);
            p.created = s.k.created;
            add_sigs(c, p.sigs, s.sigs, std::string(1, static_cast<char>(part_kind::subkey)) + id);
            if (pending) {
                size_t in = static_cast<size_t>(&p - c.parts.data());
                where[s.k.offset] = {in, ""};
                sig_spots(s.sigs, in);
            }
        }
        if (pending) notes(c, bounded(k));
    }

    // Whether the record passed over packets past its bounds: a finding of a
    // packet it does not hold is then one of those, not the key's.
    static bool bounded(const certs::certificate &k) {
        if (k.sigs_not_kept || k.uids_not_kept || k.subkeys_not_kept) return true;
        for (const certs::user_id &u : k.uids)
            if (u.sigs_not_kept) return true;
        for (const certs::subkey &s : k.subkeys)
            if (s.sigs_not_kept) return true;
        return false;
    }

    // Where a packet's findings go: its part's index (kKey: the key) and, for a
    // signature, its signed part's digest.
    static constexpr size_t kKey = ~size_t{0};
    struct spot {
        size_t in;
        std::string sig;
    };
    std::unordered_map<uint64_t, spot> where;

    void sig_spots(const std::vector<certs::signature> &sigs, size_t in) {
        for (const certs::signature &s : sigs) {
            const packet_facts *f = facts.find(s.offset);
            digest id = f ? f->id : digest{};
            where[s.offset] = {in, std::string(id.begin(), id.end())};
        }
    }

    // A finding inside a layer (a compressed key) is the key's: its offset is
    // the layer's. cut: the record kept only some of its packets.
    void notes(diff::certificate &c, bool cut) {
        c.not_kept += pending_past;
        for (const pending_finding &f : *pending) {
            auto w = f.outer ? where.find(f.about) : where.end();
            if (cut && f.outer && w == where.end()) {
                c.not_kept++;
                continue;
            }
            size_t in = w != where.end() ? w->second.in : kKey;
            lint_notes &to = in != kKey ? c.parts[in].findings : c.findings;
            std::string key(1, static_cast<char>(f.id));
            if (w != where.end()) key += w->second.sig;
            key += '\0';
            key += f.bare;
            if (to.count(key)) continue;
            if (c.findings_kept >= kMaxSignatures) {
                c.not_kept++;
                continue;
            }
            c.findings_kept++;
            to.emplace(key, lint_note{static_cast<int>(f.id), static_cast<int>(f.level), f.field, f.bare});
        }
    }
};

} // namespace

void collect(keyring &ring, bool order) {
    packet_bytes bytes(ring, order);
    gather g(ring, bytes.facts);
    certs::builder builder(g);
    std::vector<pending_finding> findings;
    if (opt.lint) {
        // Before the builder: a component's last finding (its bindings all
        // rejected) is made at the next one's header, where a certificate is handed over.
        static bool sink = false;
        if (!sink) lint::on_finding(take_finding, nullptr);
        sink = true;
        pending = &findings;
        lint::start(true);
    }
    // The builder first: it hands a certificate over at the next one's first report,
    // before the packet's facts come.
    emit::attach(builder);
    emit::attach(bytes);
    parse_packet();
    // The last component's judgement, before the last certificate is handed over.
    if (opt.lint) lint::finish();
    emit::detach(bytes);
    emit::detach(builder);
    builder.finish();
    bytes.end();
    pending = nullptr;
}

} // namespace diff
