// subfunc: signature subpacket bodies (RFC 4880 5.2.3.1-5.2.3.26).
// Each handler gets n, the body length after the type byte, and prints its fields two
// tabs deep under the subpacket's header line.
#include "listing_state.h"
#include "quelpix.h"

#include <array>
#include <cstdint>

namespace {

// Embedded signatures nest through the subpacket loop, one stack frame chain
// per level. Real data nests one level (a back-signature in a subkey binding);
// beyond this depth the inner signature is passed over by its declared length.
constexpr int MAX_EMBEDDED_DEPTH = 64;

// The high octet is read in a statement of its own because the operands of | have no fixed order
// of evaluation. Octets 01 02 give 258.
int get_len2() {
    int hi = Getc();
    return hi << 8 | Getc();
}

// Reads one octet; a value other than 0 counts as Yes, not just 1.
void yes_no(string label) {
    put_str("\t\t");
    put_str(label);
    put_str(" - ");
    put_str(Getc() == 0 ? "No" : "Yes");
    put_chr('\n');
}

// A mask and its complete output line, indent included but without the newline.
struct Bit {
    int bit;
    string line;
};

// 0x40 has no entry, so key_flags prints nothing for it.
constexpr std::array<Bit, 7> KEY_FLAGS = {{
    {0x01, "\t\tFlag - This key may be used to certify other keys"},
    {0x02, "\t\tFlag - This key may be used to sign data"},
    {0x04, "\t\tFlag - This key may be used to encrypt communications"},
    {0x08, "\t\tFlag - This key may be used to encrypt storage"},
    {0x10, "\t\tFlag - The private component of this key may have been split by a "
           "secret-sharing mechanism"},
    {0x20, "\t\tFlag - This key may be used for authentication"},
    {0x80, "\t\tFlag - The private component of this key may be in the possession of more "
           "than one person"},
}};
static_assert(KEY_FLAGS.size() == 7);

// Reasons for revocation by code; codes without a text are null.
constexpr std::array<string, 33> REASON = [] {
    // The empty braces set the entries to null, so codes 4 to 31 stay without a text and are
    // reported as unknown.
    std::array<string, 33> t{};
    t[0] = "No reason specified";
    t[1] = "Key is superceded";
    t[2] = "Key material has been compromised";
    t[3] = "Key is retired and no longer used";
    t[32] = "User ID information is no longer valid";
    return t;
}();
static_assert(REASON.size() == 33);

// The additional decryption key and the revocation key share a layout: class,
// algorithm, fingerprint. Only the class names differ.
void class_alg_fingerprint(string (*class_name)(int)) {
    // The class octet is read and printed before the algorithm and the fingerprint, since each
    // printer takes its input as it goes.
    int c = Getc();
    printf("\t\tClass - ");
    // A null name marks a class that the given function does not know; its value is then printed
    // in hex.
    if (string name = class_name(c))
        printf("%s", name);
    else
        printf("Unknown class(%02x)", c);
    putchar('\n');
    putchar('\t');
    pub_algs(Getc());
    putchar('\t');
    fingerprint();
}

// 0x80 means something else here than in revkey_class, which is why the class names are passed in
// as a function.
string adk_class(int c) {
    if (c == 0x00) return "Normal";
    if (c == 0x80) return "Strong request";
    return nullptr;
}

string revkey_class(int c) {
    if (c == 0x80) return "Normal";
    if (c == 0xc0) return "Sensitive";
    return nullptr;
}

// Each octet is one algorithm number, printed in the order stored. With n of 0 or less nothing is
// read.
void each_byte(int n, void (*print)(unsigned int)) {
    for (int i = 0; i < n; i++) {
        put_chr('\t');
        print(Getc());
    }
}

} // namespace

// The body has a fixed size, so the length goes unused, as in the other handlers with an unnamed
// parameter.
void signature_creation_time(int) {
    put_chr('\t');
    sig_creation_time4("Time");
}

void signature_expiration_time(int) {
    putchar('\t');
    sig_expiration_time4("Time");
}

void exportable_certification(int) {
    yes_no("Exportable");
}

// Two single octets, level first; dump takes them from the input, so the two blocks cannot be
// swapped.
void trust_signature(int) {
    printf("\t\tLevel - ");
    dump(1);
    putchar('\n');
    printf("\t\tAmount - ");
    dump(1);
    putchar('\n');
}

void regular_expression(int len) {
    printf("\t\tRegex - ");
    pdump(len);
    putchar('\n');
}

void revocable(int) {
    yes_no("Revocable");
}

void key_expiration_time(int) {
    put_chr('\t');
    key_expiration_time4("Time");
}

void additional_decryption_key(int) {
    class_alg_fingerprint(adk_class);
}

void preferred_symmetric_algorithms(int len) {
    each_byte(len, sym_algs);
}

void revocation_key(int) {
    class_alg_fingerprint(revkey_class);
}

void issuer_key_ID(int) {
    put_chr('\t');
    key_id();
}

// The fixed part is 8 octets: four of flags and two 2-octet lengths. A name of 5 and a value of 3
// octets thus make a body of 16.
void notation_data(int) {
    put_str("\t\tFlag - ");
    // Only the first flag octet has known values, and 0x80 alone turns the value into text. The
    // other three are mentioned only when they are not zero.
    int f1 = Getc();
    bool text = false;
    if (f1 == 0x00) {
        put_str("Normal");
    } else if (f1 == 0x80) {
        put_str("Human-readable");
        text = true;
    } else {
        printf("Unknown flag1(%02x)", f1);
    }
    for (int i = 2; i <= 4; i++) {
        int f = Getc();
        if (f != 0) printf("Unknown flag%d(%02x)", i, f);
    }
    put_chr('\n');
    // Both lengths stand before the name, so both must be read before either text is printed.
    int nlen = get_len2();
    int vlen = get_len2();
    put_str("\t\tName - ");
    pdump(nlen);
    put_chr('\n');
    put_str("\t\tValue - ");
    // A value not marked as human-readable may hold arbitrary octets, so it goes to dump instead
    // of pdump.
    if (text)
        pdump(vlen);
    else
        dump(vlen);
    put_chr('\n');
}

void preferred_hash_algorithms(int len) {
    each_byte(len, hash_algs);
}

void preferred_compression_algorithms(int len) {
    each_byte(len, comp_algs);
}

// The octet is compared as a whole, not bit by bit: 0x81 is printed as an unknown flag although it
// contains 0x80. Further octets are passed over.
void key_server_preferences(int len) {
    int c = Getc();
    put_str("\t\tFlag - ");
    if (c == 0x00)
        put_str("Normal");
    else if (c == 0x80)
        put_str("No-modify");
    else
        printf("Unknown flag(%02x)", c);
    put_chr('\n');
    skip(rest(len, 1));
}

void preferred_key_server(int len) {
    put_str("\t\tURL - ");
    pdump(len);
    put_chr('\n');
}

void primary_user_id(int) {
    yes_no("Primary");
}

void policy_URL(int len) {
    put_str("\t\tURL - ");
    pdump(len);
    put_chr('\n');
}

// Bits are tested one by one in table order, so 0x03 prints the certify line and then the sign
// line, and 0 prints none. Only the first octet is decoded.
void key_flags(int len) {
    int c = Getc();
    for (const Bit &b : KEY_FLAGS) {
        if (c & b.bit) {
            put_str(b.line);
            put_chr('\n');
        }
    }
    skip(rest(len, 1));
}

// The body has the form of a User ID packet's body, so that packet's printer is used with the
// subpacket's length.
void signer_user_id(int len) {
    putchar('\t');
    User_ID_Packet(len);
}

void reason_for_revocation(int len) {
    int code = Getc();
    printf("\t\tReason - ");
    // The table ends at code 32, so the bound is tested before indexing; codes 33 to 255 get null,
    // just like the gaps within the table.
    string text = code < static_cast<int>(REASON.size()) ? REASON[code] : nullptr;
    if (text)
        printf("%s", text);
    else
        printf("Unknown reason(%2d)", code);
    putchar('\n');
    printf("\t\tComment - ");
    // The comment has no length of its own: it is what remains of the body after the code octet.
    pdump(rest(len, 1));
    putchar('\n');
}

// Only bit 0x01 is looked at: 0x03 prints the modification detection line alone, and 0x02 prints
// undefined.
void features(int len) {
    int c = Getc();
    if (c & 0x01)
        put_str("\t\tFlag - Modification detection (packets 18 and 19)\n");
    else
        put_str("\t\tFlag - undefined\n");
    skip(rest(len, 1));
}

void signature_target(int len) {
    putchar('\t');
    pub_algs(Getc());
    putchar('\t');
    hash_algs(Getc());
    // n - 2 as it is, also for the n of INT_MIN that a five-octet length can give.
    printf("\t\tTarget signature digest(%lld bytes)\n", static_cast<long long>(len) - 2);
    // The digest is only counted in the line above; its octets are passed over here.
    skip(rest(len, 2));
}

// Signature_Packet can lead back here through its own subpackets. The depth is raised only around
// that call, so signatures side by side start at the same level. Depths 0 to 63 are entered, and
// at 64 the body is skipped.
void embedded_signature(int len) {
    if (listing.embedded_depth >= MAX_EMBEDDED_DEPTH) {
        printf("\t\tSignature - nested more than %d deep, skipped\n", MAX_EMBEDDED_DEPTH);
        // The body must still be consumed, or the enclosing subpacket loop would take its octets
        // for the next subpacket.
        skip(len);
        return;
    }
    listing.embedded_depth++;
    Signature_Packet(len);
    listing.embedded_depth--;
}
