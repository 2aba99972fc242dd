// signature: signature packets of versions 2, 3 and 4 and one-pass signature packets
// (RFC 4880 5.2, 5.4). Nothing is verified: the hash prefix and the integers are shown.
#include "quelpix.h"

#include "modern.h"

#include <array>
#include <cstdint>

namespace {

// Signature type names by type byte; types without a name are null.
constexpr std::array<string, 256> SIG_TYPE = [] {
    std::array<string, 256> t{};
    t[0x00] = "Signature of a binary document(0x00).";
    t[0x01] = "Signature of a canonical text document(0x01).";
    t[0x02] = "Standalone signature(0x02).";
    t[0x10] = "Generic certification of a User ID and Public Key packet(0x10).";
    t[0x11] = "Persona certification of a User ID and Public Key packet.(0x11)";
    t[0x12] = "Casual certification of a User ID and Public Key packet(0x12).";
    t[0x13] = "Positive certification of a User ID and Public Key packet(0x13).";
    t[0x18] = "Subkey Binding Signature(0x18).";
    t[0x19] = "Primary Key Binding Signature(0x19).";
    t[0x1f] = "Signature directly on a key(0x1f).";
    t[0x20] = "Key revocation signature(0x20).";
    t[0x28] = "Subkey revocation signature(0x28).";
    t[0x30] = "Certification revocation signature(0x30).";
    t[0x40] = "Timestamp signature(0x40).";
    t[0x50] = "Third-Party Confirmation signature(0x50).";
    return t;
}();
static_assert(SIG_TYPE.size() == 256);

} // namespace

// The type is a byte just read, 0 to 255.
void signature_type(int type) {
    put_str("\tSig type - ");
    if (opt.modern) [[unlikely]]
        if (string m = modern_sig_type_name(static_cast<unsigned int>(type))) return (void)(put_str(m), put_chr('\n'));
    if (SIG_TYPE[type]) {
        put_str(SIG_TYPE[type]);
    } else {
        put_str("unknown(");
        put_hex2(static_cast<unsigned int>(type));
        put_chr(')');
    }
    put_chr('\n');
}

namespace {

void hash2() {
    put_str("\tHash left 2 bytes - ");
    dump(2);
    put_chr('\n');
}

// len is looked at only for an algorithm whose integers are unknown: the
// rest of the body is then passed over.
void signature_multi_precision_integer(int pub, int len) {
    switch (pub) {
    case 1:
    case 2:
    case 3:
        multi_precision_integer("RSA m^d mod n");
        put_str("\t\t-> PKCS-1\n");
        break;
    case 16:
    case 20:
        multi_precision_integer("ElGamal a = g^k mod p");
        multi_precision_integer("ElGamal b = (h - a*x)/k mod p - 1");
        break;
    case 17:
        multi_precision_integer("DSA r");
        multi_precision_integer("DSA s");
        put_str("\t\t-> hash(DSA q bits)\n");
        break;
    default:
        printf("\tUnknown signature(pub %d)\n", pub);
        skip(len);
        break;
    }
}

void old_Signature_Packet(int len) {
    printf("old");
    putchar('\n');
    printf("\tHash material(%d bytes):\n", Getc());
    putchar('\t');
    signature_type(Getc());
    putchar('\t');
    time4("Creation time");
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
    put_str("new\n");
    signature_type(Getc());
    int pub = Getc();
    pub_algs(pub);
    hash_algs(Getc());
    int hsplen = get_len2();
    parse_signature_subpacket("Hashed Sub", hsplen);
    int usplen = get_len2();
    parse_signature_subpacket("Sub", usplen);
    hash2();
    // From the declared area lengths, not from what the subpacket loops read.
    signature_multi_precision_integer(pub, rest(len, 10LL + hsplen + usplen));
}

} // namespace

void Signature_Packet(int len) {
    int version = Getc();
    put_int("\tVer ", version, " - ");
    switch (version) {
    case 2:
    case 3: old_Signature_Packet(len); break;
    case 4: new_Signature_Packet(len); break;
    default:
        printf("unknown");
        putchar('\n');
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
    printf("\tNext packet - ");
    if (Getc() == 0)
        printf("another one pass signature");
    else
        printf("other than one pass signature");
    putchar('\n');
}
