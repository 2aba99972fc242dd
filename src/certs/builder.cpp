// certs/builder: the packets of a keyring grouped into transferable keys
// (RFC 9580 10.1, 10.2), their facts taken from the reports as they pass.
#include "certs/builder.h"

#include "certs/grammar.h"
#include "certs/issuers.h"

#include <algorithm>
#include <cstring>

namespace certs {

namespace {

using grammar::spot;

// The field whose bytes the next runs carry.
enum class capture : unsigned char {
    none,
    user_id,
    issuer_id,
    issuer_fpr,
    reason_text,
    trust_level,
    key_id, // a v3 signature's issuer
};

// Tags 5 and 7 carry secret keys, 6 and 14 public ones; 5 and 6 are primary keys, 7 and 14
// subkeys.
bool is_key_tag(int tag) {
    return tag == 5 || tag == 6 || tag == 7 || tag == 14;
}

} // namespace

// The working state behind builder. A packet passes through header, then the field reports, then
// end_packet, which files the finished key or signature. One cert is refilled for record after
// record, and the receiver sees it only through hand_over.
struct builder_state {
    receiver &to;
    // Lives as long as the builder, not the record, so the keys of records already handed over
    // stay in it when later signatures are located.
    issuer_index index;
    certificate cert;
    bool open = false;        // a record is pending
    // The component that an arriving signature belongs to. Key, user ID and attribute packets move
    // it on; signatures leave it alone, so several in a row land on the same component.
    spot at = spot::none;
    uint64_t handed = 0;

    // The packet being read.
    int tag = -1;
    int depth = 0;
    bool in_packet = false;
    uint64_t offset = 0;
    key k;                    // a key packet's facts
    // A signature packet's facts, filled where it will be kept (sig_list's
    // last), or in scratch where no list takes it.
    signature scratch;
    // Points either at the last entry of sig_list or at scratch. It must be reset when that entry
    // is popped.
    signature *sig = &scratch;
    std::vector<signature> *sig_list = nullptr;
    // The counter to raise if the signature is dropped; chosen together with sig_list in
    // begin_signature.
    uint64_t *sig_not_kept = nullptr;
    // Records handed over leave their components here, so that the next
    // record reuses their room.
    std::vector<user_id> spare_uids;
    std::vector<subkey> spare_subkeys;
    int embedded = 0;         // depth inside embedded signatures
    int skipped_groups = 0;   // inside a group whose values are not the packet's own
    int sub = -1;             // the subpacket being read, -1 outside
    emit::area sub_area = emit::area::hashed;
    capture want = capture::none;
    // Bytes still due for a fixed-size field. The two text fields are bounded by
    // limits::text_bytes instead and do not count this down.
    int want_left = 0;
    size_t packet_findings = 0; // the findings of this packet start here

    explicit builder_state(receiver &r) : to(r) {}

    // Does nothing without a pending record, so it can be called at every boundary. The cut
    // finding must be added before close_findings, and the record joins the index before the
    // receiver is told.
    void hand_over(bool cut) {
        if (!open) return;
        cert.cut = cut;
        if (cut) add_finding(cert, finding_kind::cut_short, tag, -1, offset);
        close_findings(cert);
        // A record begun by need_record has no primary key to index.
        if (cert.has_primary) index.add(cert);
        to.certificate(cert);
        handed++;
        open = false;
        at = spot::none;
    }

    // Resets the record field by field, since clearing the vectors keeps their room. User IDs and
    // subkeys move to the spares before their lists are cleared, taking their own buffers along.
    // Any new field of the record needs its reset here, or it leaks into the next one.
    void start(bool primary) {
        cert.number = handed + 1;
        cert.has_primary = primary;
        cert.primary = key{};
        cert.sigs.clear();
        cert.sigs_not_kept = 0;
        for (user_id &u : cert.uids) spare_uids.push_back(std::move(u));
        cert.uids.clear();
        cert.uids_not_kept = 0;
        for (subkey &k : cert.subkeys) spare_subkeys.push_back(std::move(k));
        cert.subkeys.clear();
        cert.subkeys_not_kept = 0;
        cert.findings.clear();
        cert.findings_not_kept = 0;
        cert.self_kept = cert.others_kept = 0;
        cert.packets = 0;
        cert.cut = false;
        open = true;
        at = primary ? spot::primary : spot::none;
    }

    // A record for what comes before any primary key.
    void need_record() {
        if (!open) start(false);
    }

    // Resets the per-packet state, then lets the tag decide whether a new record, a component or a
    // signature begins. The previous packet must have gone through end_packet first, because tag,
    // k and sig are overwritten here.
    void header(int t, int d, long long len) {
        tag = t;
        depth = d;
        in_packet = true;
        want = capture::none;
        sub = -1;
        embedded = skipped_groups = 0;
        // Compressed data holds packets that are grouped as if it were not there.
        if (t == 8) {
            // Only the findings mark moves: the packet is not counted and the current component
            // stays, so a signature inside still attaches to what came before.
            packet_findings = cert.findings.size();
            return;
        }
        // A primary key ends the record before it. Two in a row give two records, the first
        // without components.
        if (t == 6 || t == 5) {
            hand_over(false);
            start(true);
        } else {
            need_record();
        }
        // Must follow start, which empties the findings. Those added from here on carry offset 0
        // until set_offset stamps them.
        packet_findings = cert.findings.size();
        cert.packets++;
        if (is_key_tag(t)) {
            // Begins from the defaults because value, time and mpi fill some fields only while
            // they are still unset.
            k = key{};
            k.tag = t;
            k.secret = t == 5 || t == 7;
            if (t == 14 || t == 7) {
                // A subkey without a primary key is noted but still grouped, in the record that
                // need_record opened.
                if (!cert.has_primary) add_finding(cert, finding_kind::no_primary_key, t, -1, 0);
                at = spot::subkey;
            }
        } else if (t == 2) {
            begin_signature();
        } else if (t == 13 || t == 17) {
            if (!cert.has_primary) add_finding(cert, finding_kind::user_id_before_key, t, -1, 0);
            at = spot::user_id;
            // Past the bound a user ID is only counted. current_uid then gives nullptr, so its
            // text and signatures cannot land on the last one kept.
            if (static_cast<int>(cert.uids.size()) < limits::components) {
                user_id &u = reuse(cert.uids, spare_uids);
                u.attribute = t == 17;
                u.length = len;
            } else {
                cert.uids_not_kept++;
            }
        } else if (!packet_allowed(t)) {
            add_finding(cert, finding_kind::unexpected_packet, t, -1, 0);
        }
    }

    // A fresh component at the end of list, from the spares where one waits.
    template <typename T> static T &reuse(std::vector<T> &list, std::vector<T> &spares) {
        if (spares.empty()) return list.emplace_back();
        T &t = list.emplace_back(std::move(spares.back()));
        spares.pop_back();
        // The spare still holds values of an earlier record, so it must be cleared before the
        // caller fills it.
        t.clear();
        return t;
    }

    // The signature is filled where it will stand: after the primary key (or
    // before any key), its user ID, its subkey; in scratch past a bound.
    void begin_signature() {
        sig_list = nullptr;
        // The record's own counter is the fallback, so signatures after a user ID or subkey past
        // its bound are counted as well.
        sig_not_kept = &cert.sigs_not_kept;
        switch (at) {
        case spot::none:
        case spot::primary: sig_list = &cert.sigs; break;
        case spot::user_id:
            if (user_id *u = current_uid()) {
                sig_list = &u->sigs;
                sig_not_kept = &u->sigs_not_kept;
            }
            break;
        case spot::subkey:
            // A count above zero means that the latest subkey was dropped, and back() would be an
            // older one. The subkey is already on the list here, as end_packet files it before the
            // signature's header is handled.
            if (cert.subkeys_not_kept == 0 && !cert.subkeys.empty()) {
                sig_list = &cert.subkeys.back().sigs;
                sig_not_kept = &cert.subkeys.back().sigs_not_kept;
            }
            break;
        }
        if (sig_list) {
            sig = &sig_list->emplace_back();
        } else {
            scratch = signature{};
            sig = &scratch;
        }
    }

    // The user ID or attribute being filled, nullptr past the bound.
    user_id *current_uid() {
        // Once one user ID was dropped, all later ones are too, so back() is no longer the current
        // one.
        if (at != spot::user_id || cert.uids_not_kept > 0 || cert.uids.empty()) return nullptr;
        return &cert.uids.back();
    }

    void set_offset(uint64_t o) {
        offset = o;
        // The position is reported after the header, so findings already made for this packet are
        // stamped afterwards: with o = 120, each 0 from packet_findings on becomes 120.
        for (size_t i = packet_findings; i < cert.findings.size(); i++) cert.findings[i].offset = o;
        if (is_key_tag(tag)) k.offset = o;
        else if (tag == 2) sig->offset = o;
        else if (tag == 13 || tag == 17)
            if (user_id *u = current_uid()) u->offset = o;
    }

    // Files k only at the packet's end, when its facts are gathered. Until then the key is in
    // neither cert.primary nor cert.subkeys.
    void end_key() {
        if (tag == 6 || tag == 5) {
            cert.primary = k;
            return;
        }
        if (static_cast<int>(cert.subkeys.size()) < limits::components) {
            reuse(cert.subkeys, spare_subkeys).k = k;
        } else {
            cert.subkeys_not_kept++;
        }
    }

    // The signature stays on its list within the record's bounds; past them
    // it is counted.
    void end_signature() {
        // Must come first: the test for a self-signature below reads sig->where.
        index.locate(cert, *sig);
        place_signature(cert, at, *sig);
        bool self = sig->where == issuer_place::primary;
        // The primary key's own signatures and those of others have separate bounds, each for the
        // whole record, so many signatures by others cannot use up the room for self-signatures.
        int &kept = self ? cert.self_kept : cert.others_kept;
        bool room = kept < (self ? limits::self_signatures : limits::signatures);
        if (sig_list && room) {
            kept++;
            return;
        }
        // begin_signature had already appended the entry. Once it is popped, sig would point at a
        // destroyed object, so it goes back to scratch.
        if (sig_list) sig_list->pop_back();
        (*sig_not_kept)++;
        sig = &scratch;
        sig_list = nullptr;
    }

    // Checked at the packet's end because the signature's type is not yet known when its header
    // arrives. f is read only when fits returns false.
    void place_signature(certificate &c, spot where, const signature &s) {
        finding_kind f;
        if (!grammar::fits(where, s.type, f)) add_finding(c, f, 2, s.type, s.offset);
    }

    // A second call does nothing, so both packet_end and the next header may close the same
    // packet.
    void end_packet() {
        if (!in_packet) return;
        in_packet = false;
        want = capture::none;
        if (is_key_tag(tag)) end_key();
        else if (tag == 2) end_signature();
    }

    // Where the current report stands: the packet's own fields, a signature
    // subpacket's, or a nested part the builder leaves alone.
    bool own() const { return in_packet && embedded == 0 && skipped_groups == 0; }

    // A field may arrive in several runs. Fixed-size fields take no more than want_left, and bytes
    // past that are ignored.
    void capture_bytes(const byte *p, int n) {
        if (want == capture::none || n <= 0) return;
        int take = std::min(n, want_left);
        switch (want) {
        case capture::user_id:
            if (user_id *u = current_uid()) {
                int room = limits::text_bytes - static_cast<int>(u->text.size());
                // With room for 10 bytes and a run of 25, 10 are appended and the text is marked
                // as cut; once full, later runs add nothing.
                int t = std::min(n, std::max(room, 0));
                u->text.append(reinterpret_cast<const char *>(p), static_cast<size_t>(t));
                if (t < n) u->text_cut = true;
            }
            return;
        case capture::reason_text: {
            int room = limits::text_bytes - static_cast<int>(sig->reason_text.size());
            int t = std::min(n, std::max(room, 0));
            sig->reason_text.append(reinterpret_cast<const char *>(p), static_cast<size_t>(t));
            return;
        }
        case capture::issuer_id:
        case capture::key_id: {
            // want_left starts at 8, so the difference is what already stands: after a run of 3
            // bytes, the next one is copied to position 3.
            int at8 = 8 - want_left;
            std::memcpy(sig->issuer.id.data() + at8, p, static_cast<size_t>(take));
            // True only for the run that completes the eight bytes, so a partial ID is not marked
            // as present.
            if (want_left == take) sig->issuer.has_id = true;
            break;
        }
        case capture::issuer_fpr: {
            // The length so far doubles as the write position, which is why key_fingerprint sets
            // it to 0 beforehand.
            int at_f = sig->issuer.fpr_len;
            std::memcpy(sig->issuer.fpr.data() + at_f, p, static_cast<size_t>(take));
            sig->issuer.fpr_len += take;
            break;
        }
        case capture::trust_level:
            if (take > 0) sig->trust_level = p[0];
            break;
        case capture::none: break;
        }
        want_left -= take;
        if (want_left == 0) want = capture::none;
    }
};

// The builder takes the bytes of the few fields it keeps, not every packet's.
builder::builder(receiver &r) : s(std::make_unique<builder_state>(r)) {
    runs_asked = true;
}
builder::~builder() = default;

void builder::finish(bool cut) {
    // After a cut, the open packet is not completed: a key read in part is not filed, while a
    // signature already on a list stays there without passing through locate, the grammar check or
    // the bounds.
    if (!cut) s->end_packet();
    s->hand_over(cut);
}

uint64_t builder::count() const {
    return s->handed;
}

// A block of --all-blocks is an input of its own.
void builder::block_begin(uint64_t, const byte *, size_t) {
    // Ends the pending record so that packets of two blocks never share one; the index carries on
    // across blocks.
    s->end_packet();
    s->hand_over(false);
}

void builder::packet_header(int tag, const emit::named &, long long len, bool, int depth) {
    // Closes a previous packet whose end was not reported.
    s->end_packet();
    s->header(tag, depth, len);
}

void builder::packet_header_noted(int tag, const emit::named &, const char *, long long len,
                                  bool, int depth) {
    s->end_packet();
    s->header(tag, depth, len);
}

void builder::packet_end() {
    s->end_packet();
}

void builder::offset(const emit::position &p) {
    // A chunk's position would replace the start of the packet itself.
    if (s->in_packet && !p.chunk) s->set_offset(p.start);
}

void builder::version(emit::version_form, int v) {
    // Keeps the version of a nested signature from overwriting the outer one's.
    if (!s->own()) return;
    if (is_key_tag(s->tag)) s->k.version = v;
    else if (s->tag == 2) s->sig->version = v;
}

void builder::value(emit::value_kind k, int id, const emit::named *name) {
    builder_state &b = *s;
    // Ends any capture still open, so that runs of a later field cannot be added to an earlier
    // one.
    b.want = capture::none;
    // Comes before the own() test, which is false inside an embedded signature. sub still holds
    // the outer subpacket's type, since subpacket_begin ignores nested ones.
    if (b.tag == 2 && b.embedded > 0) {
        // The embedded signature's own type: a back-signature is a 0x19 there.
        if (k == emit::value_kind::sig_type && id == 0x19 && b.embedded == 1 && b.sub == 32)
            b.sig->back_signature = true;
        return;
    }
    if (!b.own()) return;
    using emit::value_kind;
    if (is_key_tag(b.tag)) {
        // Negative means unset, so only the first algorithm reported for the key counts.
        if (k == value_kind::pub_alg && b.k.pub_alg < 0) {
            b.k.pub_alg = id;
            b.k.pub_alg_name = name;
        }
        return;
    }
    if (b.tag != 2) return;
    signature &g = *b.sig;
    // The same kind means different things by place: a hash algorithm outside subpackets is the
    // one this signature uses, while in subpacket 21 it is a preference.
    if (b.sub < 0) {
        if (k == value_kind::sig_type) {
            g.type = id;
            g.type_name = name;
        } else if (k == value_kind::pub_alg) {
            g.pub_alg = id;
            g.pub_alg_name = name;
        } else if (k == value_kind::hash_alg) {
            g.hash_alg = id;
            g.hash_alg_name = name;
        }
        return;
    }
    switch (b.sub) {
    case 11: if (k == value_kind::sym_alg) g.pref_sym.add(id, name); break;
    case 21: if (k == value_kind::hash_alg) g.pref_hash.add(id, name); break;
    case 22: if (k == value_kind::comp_alg) g.pref_comp.add(id, name); break;
    case 34: if (k == value_kind::aead_alg) g.pref_aead.add(id, name); break;
    case 29:
        if (k == value_kind::revocation_reason) {
            g.reason = id;
            g.reason_name = name;
        }
        break;
    case 27:
        if (k == value_kind::key_flag) {
            // Flags come one by one and are combined: reports of 1 and 2 leave 3.
            g.key_flags |= static_cast<unsigned long long>(id);
            g.has_key_flags = true;
            g.flag_names.add(id, name);
        }
        break;
    case 30:
        if (k == value_kind::feature) {
            g.features |= static_cast<unsigned long long>(id);
            g.has_features = true;
        }
        break;
    default: break;
    }
}

void builder::flag(emit::value_kind k, unsigned long long v, const emit::named *name) {
    builder_state &b = *s;
    if (!b.own() || b.tag != 2) return;
    if (k == emit::value_kind::key_flag && b.sub == 27) {
        b.sig->key_flags |= v;
        b.sig->has_key_flags = true;
        b.sig->flag_names.add(static_cast<int>(v), name);
    } else if (k == emit::value_kind::feature && b.sub == 30) {
        b.sig->features |= v;
        b.sig->has_features = true;
    }
}

// A key flags subpacket with no flag set differs from a missing one: has_key_flags becomes true
// while no bit is added.
void builder::no_flags(emit::value_kind k) {
    builder_state &b = *s;
    if (b.own() && b.tag == 2 && k == emit::value_kind::key_flag && b.sub == 27)
        b.sig->has_key_flags = true;
}

void builder::time(emit::field f, long long seconds) {
    builder_state &b = *s;
    b.want = capture::none;
    if (!b.own()) return;
    if (is_key_tag(b.tag)) {
        // The first time reported is kept; a later one in the same key packet cannot replace it.
        if (b.k.created < 0) b.k.created = seconds;
        return;
    }
    if (b.tag != 2) return;
    // A v3 signature's creation time stands in its hashed material, outside subpackets.
    if (b.sub == 2 || (b.sub < 0 && std::strcmp(f.key, "creation_time") == 0)) {
        b.sig->created = seconds;
        // A creation time from an unhashed subpacket is stored too, but with hashed_creation
        // false, as the signature does not cover it.
        b.sig->hashed_creation = b.sub < 0 || b.sub_area == emit::area::hashed;
    }
}

void builder::expiration(emit::field, long long seconds, long long) {
    builder_state &b = *s;
    if (!b.own() || b.tag != 2) return;
    // Subpacket 3 limits the life of the signature, 9 that of the key it is made over.
    if (b.sub == 3) b.sig->expires_after = seconds;
    else if (b.sub == 9) b.sig->key_expires_after = seconds;
}

void builder::valid_days(int days) {
    if (s->own() && is_key_tag(s->tag)) s->k.valid_days = days;
}

void builder::mpi(emit::field, int bits) {
    builder_state &b = *s;
    b.want = capture::none;
    // Only the first number gives the key size: for an RSA key of 2048 bits, the modulus sets 2048
    // and the exponent is passed over. A key with a curve OID keeps bits at 0, provided curve was
    // reported first.
    if (b.own() && is_key_tag(b.tag) && b.k.bits == 0 && b.k.curve_oid.empty()) b.k.bits = bits;
}

void builder::secret_mpi(emit::field, int) {
    s->want = capture::none;
}

void builder::curve(const emit::named *name, const char *dotted) {
    builder_state &b = *s;
    if (!b.own() || !is_key_tag(b.tag)) return;
    b.k.curve = name;
    b.k.curve_oid = dotted ? dotted : "";
}

void builder::fingerprint(const byte *fpr, int len, const byte *key_id) {
    builder_state &b = *s;
    // Tests in_packet and not own(), so a report made inside a skipped group is still taken.
    if (!b.in_packet || !is_key_tag(b.tag) || len <= 0 || len > 32) return;
    std::memcpy(b.k.name.fpr.data(), fpr, static_cast<size_t>(len));
    b.k.name.fpr_len = len;
    std::memcpy(b.k.name.id.data(), key_id, 8);
    b.k.name.has_id = true;
    // Copied from the key's facts, so the version must have been reported before the fingerprint.
    b.k.name.fpr_version = b.k.version;
}

void builder::subpacket_begin(emit::area a, int type, const emit::named *, bool, int) {
    builder_state &b = *s;
    b.want = capture::none;
    // Subpackets of an embedded signature leave sub at the outer type, which value needs to
    // recognise a back-signature.
    if (b.embedded > 0 || b.tag != 2) return;
    b.sub = type;
    b.sub_area = a;
    if (type == 12) b.sig->revocation_keys++;
}

void builder::attribute_begin(int type, const emit::named *, int) {
    // Type 1 is an image; one attribute packet may hold several, hence a count.
    if (user_id *u = s->current_uid(); u && type == 1) u->images++;
}

void builder::group_begin(emit::group g) {
    builder_state &b = *s;
    b.want = capture::none;
    // Depths are counted, not flagged, so that own() turns true again only when the outermost
    // group has ended. Embedded signatures have a counter of their own because value still reads
    // one fact inside them.
    switch (g) {
    case emit::group::embedded_signature:
    case emit::group::nested_signature: b.embedded++; break;
    case emit::group::s2k:
    case emit::group::secret_part:
    case emit::group::kdf:
    case emit::group::key_block: b.skipped_groups++; break;
    default: break;
    }
}

void builder::group_end(emit::group g) {
    builder_state &b = *s;
    b.want = capture::none;
    switch (g) {
    case emit::group::embedded_signature:
    case emit::group::nested_signature:
        // An end without a begin must not push the depth below zero, or own() would stay false
        // until the next header.
        if (b.embedded > 0) b.embedded--;
        break;
    case emit::group::s2k:
    case emit::group::secret_part:
    case emit::group::kdf:
    case emit::group::key_block:
        if (b.skipped_groups > 0) b.skipped_groups--;
        break;
    case emit::group::subpacket:
        // The end of a subpacket inside an embedded signature must not close the outer one.
        if (b.embedded == 0) b.sub = -1;
        break;
    default: break;
    }
}

void builder::part_yes_no(bool yes, const char *) {
    builder_state &b = *s;
    if (!b.own() || b.tag != 2) return;
    if (b.sub == 25) b.sig->primary_uid = yes;
    else if (b.sub == 4) b.sig->exportable = yes;
    else if (b.sub == 7) b.sig->revocable = yes;
}

void builder::bytes(emit::field f, emit::body, int len) {
    builder_state &b = *s;
    b.want = capture::none;
    if (!b.own()) return;
    if (b.tag == 13) {
        if (std::strcmp(f.key, "user_id") == 0) {
            b.want = capture::user_id;
            b.want_left = len;
            emit::ask_field_runs(*this);
        }
        return;
    }
    if (b.tag != 2) return;
    // The length must be exactly 8, because capture_bytes derives its write position from it.
    if (b.sub == 16 && len == 8) {
        b.want = capture::issuer_id;
        b.want_left = 8;
    } else if (b.sub < 0 && len == 8 && std::strcmp(f.key, "key_id") == 0) {
        b.want = capture::key_id;
        b.want_left = 8;
    } else if (b.sub == 29) {
        b.want = capture::reason_text;
        b.want_left = len;
    }
    if (b.want != capture::none) emit::ask_field_runs(*this);
}

void builder::bytes_long(emit::field, emit::body, long long) {
    s->want = capture::none;
}

void builder::octet(emit::field f) {
    builder_state &b = *s;
    b.want = capture::none;
    // A trust signature's subpacket holds two octets, level and amount; the field's key picks out
    // the level.
    if (b.own() && b.tag == 2 && b.sub == 5 && std::strcmp(f.key, "level") == 0) {
        b.want = capture::trust_level;
        b.want_left = 1;
        emit::ask_field_runs(*this);
    }
}

void builder::terminated_text(emit::field, int) {
    s->want = capture::none;
}

void builder::sized(emit::field, emit::body, long long) {
    s->want = capture::none;
}

void builder::key_fingerprint(int version, int n) {
    builder_state &b = *s;
    b.want = capture::none;
    // The upper limit of 32, the longest fingerprint, bounds what capture_bytes will copy.
    if (!b.own() || b.tag != 2 || b.sub != 33 || n <= 0 || n > 32) return;
    b.sig->issuer.fpr_version = version;
    // Without this reset, a second issuer fingerprint in the same signature would be written after
    // the first.
    b.sig->issuer.fpr_len = 0;
    b.want = capture::issuer_fpr;
    b.want_left = n;
    emit::ask_field_runs(*this);
}

void builder::run(const byte *p, int n, emit::run_kind k) {
    // Runs of other kinds do not belong to a requested field and are passed over.
    if (k == emit::run_kind::field) s->capture_bytes(p, n);
}

} // namespace certs
