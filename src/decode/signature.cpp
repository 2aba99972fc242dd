// signature: signature packets of versions 2, 3 and 4 and one-pass signature packets
// (RFC 4880 5.2, 5.4). Nothing is verified: the hash prefix and the integers are shown.
#include "decode/handlers.h"
#include "decode/listing_state.h"
#include "decode/modern/modern.h"
#include "decode/table_rows.h"

#include <array>
#include <cstdint>

namespace {

// Signature type names by type byte; types without a name have no text. --modern names
// 0x16 and 0xff too.
// clang-format off
constexpr std::array<named_row, 256> SIG_TYPE = [] {
    auto t = numbered_rows<named_row, 256>();
    t[0x00] = {0x00, {"binary", "Signature of a binary document(0x00)."}};
    t[0x01] = {0x01, {"text", "Signature of a canonical text document(0x01)."}};
    t[0x02] = {0x02, {"standalone", "Standalone signature(0x02)."}};
    t[0x10] = {0x10, {"generic_certification", "Generic certification of a User ID and Public Key packet(0x10)."}};
    t[0x11] = {0x11, {"persona_certification", "Persona certification of a User ID and Public Key packet.(0x11)"}};
    t[0x12] = {0x12, {"casual_certification", "Casual certification of a User ID and Public Key packet(0x12)."}};
    t[0x13] = {0x13, {"positive_certification", "Positive certification of a User ID and Public Key packet(0x13)."}};
    t[0x16] = {0x16, {}, {"attested_key", "Attested key signature(0x16)."}};
    t[0x18] = {0x18, {"subkey_binding", "Subkey Binding Signature(0x18)."}};
    t[0x19] = {0x19, {"primary_key_binding", "Primary Key Binding Signature(0x19)."}};
    t[0x1f] = {0x1f, {"direct_key", "Signature directly on a key(0x1f)."}};
    t[0x20] = {0x20, {"key_revocation", "Key revocation signature(0x20)."}};
    t[0x28] = {0x28, {"subkey_revocation", "Subkey revocation signature(0x28)."}};
    t[0x30] = {0x30, {"certification_revocation", "Certification revocation signature(0x30)."}};
    t[0x40] = {0x40, {"timestamp", "Timestamp signature(0x40)."}};
    t[0x50] = {0x50, {"third_party_confirmation", "Third-Party Confirmation signature(0x50)."}};
    t[0xff] = {0xff, {}, {"reserved", "Reserved(0xff)."}};
    return t;
}();
// clang-format on
static_assert(rows_in_order(SIG_TYPE));

} // namespace

// The type is a byte just read, 0 to 255.
void signature_type(int type) {
    emit::value(emit::value_kind::sig_type, type,
                row_name(SIG_TYPE, static_cast<unsigned int>(type), opt.modern));
}

namespace {

void hash2() {
    emit::bytes({"hash_left", "Hash left 2 bytes"}, emit::body::hex, 2);
}

// len is looked at only for an algorithm whose integers are unknown: the
// rest of the body is then passed over.
void signature_multi_precision_integer(int pub, int len) {
    switch (pub) {
    case 1:
    case 2:
    case 3:
        multi_precision_integer({"rsa_signature", "RSA m^d mod n"});
        emit::note(emit::note_id::pkcs1);
        break;
    case 16:
    case 20:
        multi_precision_integer({"elgamal_a", "ElGamal a = g^k mod p"});
        multi_precision_integer({"elgamal_b", "ElGamal b = (h - a*x)/k mod p - 1"});
        break;
    case 17:
        multi_precision_integer({"dsa_r", "DSA r"});
        multi_precision_integer({"dsa_s", "DSA s"});
        emit::note(emit::note_id::dsa_hash);
        break;
    default:
        emit::note(emit::note_id::unknown_signature, pub);
        skip(len);
        break;
    }
}

void old_Signature_Packet(int len) {
    emit::hash_material_begin(Getc());
    emit::lead();
    signature_type(Getc());
    emit::lead();
    time4({"creation_time", "Creation time"});
    emit::group_end(emit::group::hash_material);
    key_id();
    int pub = Getc();
    pub_algs(pub);
    hash_algs(Getc());
    hash2();
    signature_multi_precision_integer(pub, rest(len, 19));
}

int get_len2() {
    int hi = Getc();
    return hi << 8 | Getc();
}

void new_Signature_Packet(int len) {
    signature_type(Getc());
    int pub = Getc();
    pub_algs(pub);
    hash_algs(Getc());
    int hsplen = get_len2();
    parse_signature_subpacket(true, hsplen);
    int usplen = get_len2();
    parse_signature_subpacket(false, usplen);
    hash2();
    // From the declared area lengths, not from what the subpacket loops read.
    signature_multi_precision_integer(pub, rest(len, 10LL + hsplen + usplen));
}

} // namespace

void Signature_Packet(int len) {
    using emit::version_form;
    int version = Getc();
    switch (version) {
    case 2:
    case 3:
        emit::version(version_form::dash_old, version);
        old_Signature_Packet(len);
        break;
    case 4:
        emit::version(version_form::dash_new, version);
        new_Signature_Packet(len);
        break;
    default:
        met_version(version);
        emit::version(version_form::dash_unknown, version);
        skip(rest(len, 1));
        break;
    }
}

// The body has a fixed layout of 13 bytes; len is not looked at.
void One_Pass_Signature_Packet(int) {
    ver(-1, 3, Getc());
    signature_type(Getc());
    hash_algs(Getc());
    pub_algs(Getc());
    key_id();
    emit::open({"next_one_pass_signature", "Next packet"});
    bool another = Getc() == 0;
    emit::part_yes_no(another,
                      another ? "another one pass signature" : "other than one pass signature");
    emit::close();
}
