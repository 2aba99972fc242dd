// tagfuncs: session key and encrypted data packets (RFC 4880 5.1, 5.3, 5.7, 5.13, 5.14) and
// simple content packets (RFC 4880 5.8-5.12).
#include "quelpix.h"

#include "modern.h"

#include <climits>

// ---- session keys and encrypted data ----

namespace {

// The kind of the last session key packet, read by the encrypted data
// packets: 1 none since the last encrypted data, 2 symmetric-key, 3 public-key.
int sym_alg_mode = 1;

void set_sym_alg_mode(int mode) {
    sym_alg_mode = mode;
}
int get_sym_alg_mode() {
    return sym_alg_mode;
}
// Both encrypted data packets call this after skipping their body, so a session key packet
// describes only the data that follows it, not a later data packet.
void reset_sym_alg_mode() {
    sym_alg_mode = 1;
}

} // namespace

// Reads one integer for RSA and two for ElGamal or DSA. Each session key packet overwrites the
// mode, so with several in a row the last one decides what the data packet prints.
void Public_Key_Encrypted_Session_Key_Packet(int len) {
    ver(2, 3, Getc());
    key_id();
    int pub = Getc();
    pub_algs(static_cast<unsigned int>(pub));
    switch (pub) {
    case 1:
    case 2:
    case 3: multi_precision_integer("RSA m^e mod n"); break;
    case 16:
    case 20:
        multi_precision_integer("ElGamal g^k mod p");
        multi_precision_integer("ElGamal m * y^k mod p");
        break;
    case 17:
        multi_precision_integer("DSA ?");
        multi_precision_integer("DSA ?");
        break;
    default:
        printf("\t\tunknown(pub %d)\n", pub);
        // Version (1), key ID (8) and algorithm (1) make the 10 bytes already read, so a body of
        // 100 leaves 90 to pass over.
        skip(rest(len, 10));
        break;
    }
    puts("\t\t-> m = sym alg(1 byte) + checksum(2 bytes) + PKCS-1 block type 02");
    set_sym_alg_mode(3);
}

void Symmetric_Key_Encrypted_Session_Key_Packet(int len) {
    ver(-1, 4, Getc());
    sym_algs(static_cast<unsigned int>(Getc()));
    // The specifier varies in length, so the counter restarts here to measure string_to_key()
    // alone. The 2 added below covers the version and cipher bytes read before: an 11-byte
    // specifier in a body of 13 leaves 0, and no encrypted session key is reported.
    Getc_resetlen();
    string_to_key();
    int left = rest(len, 2 + Getc_getlen());
    if (left != 0) {
        puts("\tEncrypted session key");
        puts("\t\t-> sym alg(1 bytes) + session key");
        skip(left);
    }
    set_sym_alg_mode(2);
}

void Symmetrically_Encrypted_Data_Packet(int len) {
    switch (get_sym_alg_mode()) {
    case 1: puts("\tEncrypted data [sym alg is IDEA, simple string-to-key]"); break;
    case 2: puts("\tEncrypted data [sym alg is specified in sym-key encrypted session key]"); break;
    case 3: puts("\tEncrypted data [sym alg is specified in pub-key encrypted session key]"); break;
    default: break;
    }
    skip(len);
    reset_sym_alg_mode();
}

void Symmetrically_Encrypted_and_MDC_Packet(int len) {
    // Mode 1 prints no cipher line here, whereas the packet without an MDC reports IDEA for it.
    int mode = get_sym_alg_mode();
    printf("\tVer %d\n", Getc());
    if (mode == 2) puts("\tEncrypted data [sym alg is specified in sym-key encrypted session key]");
    if (mode == 3) puts("\tEncrypted data [sym alg is specified in pub-key encrypted session key]");
    puts("\t\t(plain text + MDC SHA1(20 bytes))");
    skip(rest(len, 1));
    reset_sym_alg_mode();
}

void Modification_Detection_Code_Packet(int len) {
    puts("\tMDC - SHA1(20 bytes)");
    skip(len);
}

// ---- end of session keys and encrypted data ----

// ---- simple content packets ----

void Reserved(int len) {
    skip(len);
}

void Marker_Packet(int len) {
    printf("\tString - ");
    if (opt.m) {
        pdump(len);
    } else {
        printf("...");
        skip(len);
    }
    putchar('\n');
}

void Literal_Data_Packet(int len) {
    int format = Getc();
    printf("\tFormat - ");
    switch (format) {
    case 'b': printf("binary"); break;
    case 't': printf("text"); break;
    case 'u': printf("UTF-8 text"); break;
    case 'l': printf("local"); break;
    default: {
        // Other formats are looked up only under opt.modern; a null from either path prints as
        // unknown.
        string m = opt.modern ? modern_literal_format(format) : nullptr;
        printf("%s", m ? m : "unknown");
        break;
    }
    }
    putchar('\n');
    // The name sits between its length byte and the four time bytes, so these reads must keep
    // their order. With a 5-byte name, 11 bytes precede the content, and a body of 100 leaves 89.
    int flen = Getc();
    printf("\tFilename - ");
    pdump(flen);
    putchar('\n');
    time4("File modified time");
    // The content is what the body holds after the 6 header bytes and the name.
    int blen = rest(len, 6LL + flen);
    printf("\tLiteral - ");
    if (opt.l) {
        pdump(blen);
    } else {
        printf("...");
        skip(blen);
    }
    putchar('\n');
}

void Trust_Packet(int len) {
    printf("\tTrust - ");
    dump(len);
    putchar('\n');
}

void User_ID_Packet(int len) {
    put_str("\tUser ID - ");
    pdump(len);
    put_chr('\n');
}

void User_Attribute_Packet(int len) {
    parse_userattr_subpacket("Sub", len);
}

void Private_Packet(int len) {
    printf("\tPrivate - ");
    // Both branches use up the len bytes, because the next packet is read from where this one
    // stops.
    if (opt.p) {
        dump(len);
    } else {
        printf("...");
        skip(len);
    }
    putchar('\n');
}
