// tagfuncs: session key and encrypted data packets (RFC 4880 5.1, 5.3, 5.7, 5.13, 5.14) and
// simple content packets (RFC 4880 5.8-5.12).
#include "quelpix.h"

// ---- session keys and encrypted data ----

void Public_Key_Encrypted_Session_Key_Packet(int len) { skip(len); }
void Symmetric_Key_Encrypted_Session_Key_Packet(int len) { skip(len); }
void Symmetrically_Encrypted_Data_Packet(int len) { skip(len); }
void Symmetrically_Encrypted_and_MDC_Packet(int len) { skip(len); }
void Modification_Detection_Code_Packet(int len) { skip(len); }

// ---- end of session keys and encrypted data ----

// ---- simple content packets ----

void Reserved(int len) {
    skip(len);
}

void Marker_Packet(int len) {
    printf("\tString - ");
    if (mflag) {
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
    default: printf("unknown"); break;
    }
    putchar('\n');
    int flen = Getc();
    printf("\tFilename - ");
    pdump(flen);
    putchar('\n');
    time4("File modified time");
    // The content is what the body holds after the 6 header bytes and the
    // name. len may be anything down to INT_MIN, so the difference is taken
    // in 64 bits; a negative count reads nothing.
    long long rest = static_cast<long long>(len) - 6 - flen;
    int blen = rest < 0 ? -1 : static_cast<int>(rest);
    printf("\tLiteral - ");
    if (lflag) {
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
    printf("\tUser ID - ");
    pdump(len);
    putchar('\n');
}

void User_Attribute_Packet(int len) {
    parse_userattr_subpacket("Sub", len);
}

void Private_Packet(int len) {
    printf("\tPrivate - ");
    if (pflag) {
        dump(len);
    } else {
        printf("...");
        skip(len);
    }
    putchar('\n');
}
