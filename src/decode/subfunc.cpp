// subfunc: signature subpacket bodies (RFC 4880 5.2.3.1-5.2.3.26).
// Each handler gets n, the body length after the type byte, and reports its fields
// inside the subpacket's group.
#include "decode/handlers.h"
#include "decode/listing_state.h"
#include "decode/modern/modern.h"
#include "decode/table_rows.h"

#include <array>
#include <cstdint>

namespace {

using emit::value_kind;

// Embedded signatures nest through the subpacket loop, one stack frame chain
// per level. Real data nests one level (a back-signature in a subkey binding);
// beyond this depth the inner signature is passed over by its declared length.
constexpr int MAX_EMBEDDED_DEPTH = 64;

int get_len2() {
    int hi = Getc();
    return hi << 8 | Getc();
}

// The label is shown before the byte is read.
void yes_no(emit::field f) {
    emit::open(f);
    bool yes = Getc() != 0;
    emit::part_yes_no(yes, yes ? "Yes" : "No");
    emit::close();
}

struct Bit {
    int bit;
    emit::named name;
};

constexpr std::array<Bit, 7> KEY_FLAGS = {{
    {0x01, {"certify", "This key may be used to certify other keys"}},
    {0x02, {"sign", "This key may be used to sign data"}},
    {0x04, {"encrypt_communications", "This key may be used to encrypt communications"}},
    {0x08, {"encrypt_storage", "This key may be used to encrypt storage"}},
    {0x10,
     {"split", "The private component of this key may have been split by a secret-sharing "
               "mechanism"}},
    {0x20, {"authenticate", "This key may be used for authentication"}},
    {0x80,
     {"group", "The private component of this key may be in the possession of more than one "
               "person"}},
}};
static_assert(KEY_FLAGS.size() == 7);

// By the features byte's first bit.
constexpr std::array<emit::named, 2> FEATURES = {{
    {nullptr, "undefined"},
    {"modification_detection", "Modification detection (packets 18 and 19)"},
}};
static_assert(FEATURES.size() == 2);

// Reasons for revocation by code; codes without a text have none. --modern spells 1 as
// RFC 9580 5.2.3.31 does.
constexpr std::array<named_row, 33> REASON = [] {
    auto t = numbered_rows<named_row, 33>();
    t[0] = {0, {"none", "No reason specified"}};
    t[1] = {1, {"superseded", "Key is superceded"}, {"superseded", "Key is superseded"}};
    t[2] = {2, {"compromised", "Key material has been compromised"}};
    t[3] = {3, {"retired", "Key is retired and no longer used"}};
    t[32] = {32, {"user_id_invalid", "User ID information is no longer valid"}};
    return t;
}();
static_assert(rows_in_order(REASON));

constexpr emit::named ADK_NORMAL = {"normal", "Normal"};
constexpr emit::named ADK_STRONG = {"strong", "Strong request"};
constexpr emit::named REVKEY_NORMAL = {"normal", "Normal"};
constexpr emit::named REVKEY_SENSITIVE = {"sensitive", "Sensitive"};
constexpr emit::named KS_NORMAL = {"normal", "Normal"};
constexpr emit::named KS_NO_MODIFY = {"no_modify", "No-modify"};

// The additional decryption key and the revocation key share a layout: class,
// algorithm, fingerprint. Only the class names differ.
void class_alg_fingerprint(value_kind kind, const emit::named *(*class_name)(int)) {
    int c = Getc();
    emit::value(kind, c, class_name(c));
    emit::lead();
    pub_algs(Getc());
    fingerprint();
}

const emit::named *adk_class(int c) {
    if (c == 0x00) return &ADK_NORMAL;
    if (c == 0x80) return &ADK_STRONG;
    return nullptr;
}

const emit::named *revkey_class(int c) {
    if (c == 0x80) return &REVKEY_NORMAL;
    if (c == 0xc0) return &REVKEY_SENSITIVE;
    return nullptr;
}

void each_byte(int n, void (*print)(unsigned int)) {
    for (int i = 0; i < n; i++) {
        emit::lead();
        print(Getc());
    }
}

constexpr emit::field TIME = {"time", "Time"};
constexpr emit::field URL = {"url", "URL"};

} // namespace

void signature_creation_time(int) {
    emit::lead();
    sig_creation_time4(TIME);
}

void signature_expiration_time(int) {
    emit::lead();
    sig_expiration_time4(TIME);
}

void exportable_certification(int) {
    yes_no({"exportable", "Exportable"});
}

void trust_signature(int) {
    emit::octet({"level", "Level"});
    emit::octet({"amount", "Amount"});
}

void regular_expression(int len) {
    emit::terminated_text({"regex", "Regex"}, len);
}

void revocable(int) {
    yes_no({"revocable", "Revocable"});
}

void key_expiration_time(int) {
    emit::lead();
    key_expiration_time4(TIME);
}

void additional_decryption_key(int) {
    class_alg_fingerprint(value_kind::adk_class, adk_class);
}

void preferred_symmetric_algorithms(int len) {
    each_byte(len, sym_algs);
}

void revocation_key(int) {
    class_alg_fingerprint(value_kind::revocation_key_class, revkey_class);
}

void issuer_key_ID(int) {
    key_id();
}

// The flags are four bytes; each is read after what comes before it is shown.
void notation_data(int) {
    emit::open({"notation_flags", "Flag"});
    int f1 = Getc();
    bool text = false;
    if (f1 == 0x00) {
        emit::part("Normal");
    } else if (f1 == 0x80) {
        emit::part("Human-readable");
        text = true;
    } else {
        emit::part_unknown_flag(1, f1);
    }
    for (int i = 2; i <= 4; i++) {
        int f = Getc();
        if (f != 0) emit::part_unknown_flag(i, f);
    }
    emit::close();
    int nlen = get_len2();
    int vlen = get_len2();
    emit::bytes({"notation_name", "Name"}, emit::body::literal, nlen);
    emit::bytes({"notation_value", "Value"}, text ? emit::body::literal : emit::body::hex, vlen);
}

void preferred_hash_algorithms(int len) {
    each_byte(len, hash_algs);
}

void preferred_compression_algorithms(int len) {
    each_byte(len, comp_algs);
}

void key_server_preferences(int len) {
    int c = Getc();
    const emit::named *name = c == 0x00 ? &KS_NORMAL : c == 0x80 ? &KS_NO_MODIFY : nullptr;
    emit::value(value_kind::key_server_flag, c, name);
    skip(rest(len, 1));
}

void preferred_key_server(int len) {
    emit::bytes(URL, emit::body::literal, len);
}

void primary_user_id(int) {
    yes_no({"primary", "Primary"});
}

void policy_URL(int len) {
    emit::bytes(URL, emit::body::literal, len);
}

void key_flags(int len) {
    int c = Getc();
    for (const Bit &b : KEY_FLAGS) {
        if (c & b.bit) emit::value(value_kind::key_flag, b.bit, &b.name);
    }
    skip(rest(len, 1));
}

void signer_user_id(int len) {
    User_ID_Packet(len);
}

void reason_for_revocation(int len) {
    int code = Getc();
    emit::value(value_kind::revocation_reason, code,
                row_name(REASON, static_cast<unsigned int>(code), opt.modern));
    emit::bytes({"comment", "Comment"}, emit::body::literal, rest(len, 1));
}

void features(int len) {
    int c = Getc();
    emit::value(value_kind::feature, c & 0x01, &FEATURES[c & 0x01]);
    skip(rest(len, 1));
}

void signature_target(int len) {
    emit::lead();
    pub_algs(Getc());
    emit::lead();
    hash_algs(Getc());
    // n - 2 as it is, also for the n of INT_MIN that a five-octet length can give.
    emit::size({"digest", "Target signature digest"}, static_cast<long long>(len) - 2);
    skip(rest(len, 2));
}

void embedded_signature(int len) {
    if (listing.embedded_depth >= MAX_EMBEDDED_DEPTH) {
        emit::note(emit::note_id::embedded_too_deep, MAX_EMBEDDED_DEPTH);
        skip(len);
        return;
    }
    listing.embedded_depth++;
    emit::group_begin(emit::group::embedded_signature);
    Signature_Packet(len);
    emit::group_end(emit::group::embedded_signature);
    listing.embedded_depth--;
}
