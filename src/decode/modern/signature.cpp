// signature: signature packets under --modern: versions 3 and 4 (RFC 9580 5.2.2-3),
// LibrePGP's version 5 (2-octet areas) and RFC 9580's version 6 (4-octet areas, salt), and
// one-pass signatures of versions 3 and 6 (RFC 9580 5.4), read within the declared lengths.
#include "decode/listing_state.h"
#include "decode/handlers.h"
#include "decode/modern/modern.h"

namespace {

// The fields of the signature's algorithm, or the default's line for an unknown one.
void signature_fields(frame &f, int alg, int version) {
    if (classic_alg(alg)) {
        classic_alg_fields(f, alg, alg_part::signature, version);
    } else if (modern_alg_known(alg, alg_part::signature)) {
        if (version == 6 && alg == 22)
            emit::note(emit::note_id::eddsa_legacy_v6);
        modern_alg_fields(f, alg, alg_part::signature);
    } else {
        emit::note(emit::note_id::unknown_signature, alg);
        f.skip_rest();
        return;
    }
    f.finish({"signature", "Signature"});
}

void v3(frame &f, int version) {
    emit::version(emit::version_form::dash_old, version);
    int n = f.u8({"hash_material", "Hash material"});
    if (n < 0) return;
    emit::hash_material_begin(n);
    int type = f.u8({"sig_type", "Sig type"});
    if (type < 0) return;
    signature_type(type);
    bool timed = time_field(f, time4, {"creation_time", "Creation time"});
    emit::group_end(emit::group::hash_material);
    if (!timed) return;
    if (!f.has(8)) {
        f.short_field({"key_id", "Key ID"}, 8);
        return;
    }
    key_id();
    int alg = f.u8({"pub_alg", "Pub alg"});
    if (alg < 0) return;
    pub_algs(static_cast<unsigned int>(alg));
    int hash = f.u8({"hash_alg", "Hash alg"});
    if (hash < 0) return;
    hash_algs(static_cast<unsigned int>(hash));
    dump_field(f, {"hash_left", "Hash left 2 bytes"}, 2);
    if (!f.cut) signature_fields(f, alg, 3);
}

// A subpacket area whose count of n bytes is more than its packet holds.
[[gnu::noinline]] bool area_too_long(frame &f, emit::area which, long long n) {
    emit::area_overrun(which, n, static_cast<long long>(f.left()));
    f.cut = true;
    f.skip_rest();
    return false;
}

// A subpacket area: its count (2 or 4 octets), then its subpackets within it.
[[gnu::noinline]] bool area_framed(frame &f, emit::area which, int width, sig_context &sig) {
    emit::field name = which == emit::area::hashed ? emit::field{"hashed_area", "Hashed Sub"}
                                                   : emit::field{"unhashed_area", "Sub"};
    long long n = f.be(width, name);
    if (n < 0) return false;
    if (static_cast<uint64_t>(n) > f.left()) return area_too_long(f, which, n);
    modern_subpacket_area(which, static_cast<uint64_t>(n), sig);
    return true;
}

// The same, with one position read where the count waits in the top buffer.
inline bool area(frame &f, emit::area which, int width, sig_context &sig) {
    uint64_t w = static_cast<uint64_t>(width);
    uint64_t left = f.left();
    if (f.cut || left < w || top_waiting() < w) [[unlikely]]
        return area_framed(f, which, width, sig);
    const byte *p = take_waiting(static_cast<unsigned int>(width));
    uint64_t n = static_cast<uint64_t>(p[0]) << 8 | p[1];
    if (width == 4) n = n << 16 | static_cast<uint64_t>(p[2]) << 8 | p[3];
    if (n > left - w) [[unlikely]]
        return area_too_long(f, which, static_cast<long long>(n));
    modern_subpacket_area(which, n, sig);
    return true;
}

// The creation time of the key a signature of this type is about, which its key
// expiration time counts from: the last subkey for a subkey binding, a primary key
// binding (the subkey's back-signature) and a subkey revocation; the last primary key
// for the certifications and their revocation, an attestation, a direct-key signature
// and a key revocation; none (-1) for the rest, or where no such key was read.
long long subject_key_created(int type) {
    switch (type) {
    case 0x18:
    case 0x19:
    case 0x28: return listing.subkey_created;
    case 0x10:
    case 0x11:
    case 0x12:
    case 0x13:
    case 0x16:
    case 0x1f:
    case 0x20:
    case 0x30: return listing.primary_key_created;
    default: return -1;
    }
}

void v456(frame &f, int version) {
    using emit::version_form;
    emit::version(version == 4   ? version_form::dash_new
                  : version == 5 ? version_form::dash_librepgp
                                 : version_form::dash_rfc9580,
                  version);
    int type, alg, hash;
    if (f.has(3)) [[likely]] {
        // The three octets are there: one test for them all.
        type = next_octet();
        signature_type(type);
        alg = next_octet();
        pub_algs(static_cast<unsigned int>(alg));
        hash = next_octet();
        hash_algs(static_cast<unsigned int>(hash));
    } else {
        type = f.u8({"sig_type", "Sig type"});
        if (type < 0) return;
        signature_type(type);
        alg = f.u8({"pub_alg", "Pub alg"});
        if (alg < 0) return;
        pub_algs(static_cast<unsigned int>(alg));
        hash = f.u8({"hash_alg", "Hash alg"});
        if (hash < 0) return;
        hash_algs(static_cast<unsigned int>(hash));
    }
    int width = version == 6 ? 4 : 2;
    sig_context sig{version, hash, subject_key_created(type)};
    if (!area(f, emit::area::hashed, width, sig)) return;
    if (!area(f, emit::area::unhashed, width, sig)) return;
    dump_field(f, {"hash_left", "Hash left 2 bytes"}, 2);
    if (version == 6) {
        int n = f.u8({"salt", "Salt"});
        if (n < 0) return;
        hex_field(f, {"salt", "Salt"}, static_cast<uint64_t>(n));
        int want = hash_salt_len(static_cast<unsigned int>(hash));
        if (!f.cut && want != 0 && want != n)
            emit::disagree({"salt_size", "Salt"}, n, " bytes, the hash algorithm's is ", want, "");
    }
    if (!f.cut) signature_fields(f, alg, version);
}

} // namespace

// Signatures in subpackets and key blocks share the embedded signatures' count.
bool modern_nest_enter() {
    if (listing.embedded_depth >= MAX_MODERN_NESTING) return false;
    listing.embedded_depth++;
    return true;
}

void modern_nest_leave() {
    listing.embedded_depth--;
}

void modern_signature_packet(int len) {
    frame f = frame::of(len);
    int version = f.u8({"version", "Ver"});
    if (version < 0) return;
    switch (version) {
    case 2:
    case 3: v3(f, version); break;
    case 4:
    case 5:
    case 6: v456(f, version); break;
    default:
        emit::version(emit::version_form::dash_unknown, version);
        f.skip_rest();
        break;
    }
}

void modern_one_pass_signature(int len) {
    frame f = frame::of(len);
    int version = f.u8({"version", "Version"});
    if (version < 0) return;
    if (version != 3 && version != 6) {
        emit::version(emit::version_form::unknown_word, version);
        f.skip_rest();
        return;
    }
    emit::version(emit::version_form::new_word, version);
    int type = f.u8({"sig_type", "Sig type"});
    if (type < 0) return;
    signature_type(type);
    int hash = f.u8({"hash_alg", "Hash alg"});
    if (hash < 0) return;
    hash_algs(static_cast<unsigned int>(hash));
    int alg = f.u8({"pub_alg", "Pub alg"});
    if (alg < 0) return;
    pub_algs(static_cast<unsigned int>(alg));
    if (version == 3) {
        if (!f.has(8)) {
            f.short_field({"key_id", "Key ID"}, 8);
            return;
        }
        key_id();
    } else {
        int n = f.u8({"salt", "Salt"});
        if (n < 0) return;
        hex_field(f, {"salt", "Salt"}, static_cast<uint64_t>(n));
        dump_field(f, {"fingerprint", "Fingerprint"}, 32);
    }
    constexpr emit::field NEXT = {"next_one_pass_signature", "Next packet"};
    int next = f.u8(NEXT);
    if (next < 0) return;
    emit::yes_no(NEXT, next == 0,
                 next == 0 ? "another one pass signature" : "other than one pass signature");
    f.finish({"one_pass_signature", "One-pass signature"});
}
