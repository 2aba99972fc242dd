// s2k_modern: string-to-key specifiers under --modern (RFC 9580 3.7.1, Argon2 3.7.1.4) and
// GnuPG's type 101 forms (dummy, divert-to-card, mode 1003), each read within its frame.
#include "modern.h"

namespace {

// A failed read prints no name and is not reported back: the callers go straight on to their next
// field.
void hash_field(frame &f) {
    int h = f.u8("\tHash alg");
    if (h < 0) return;
    put_chr('\t');
    hash_algs(static_cast<unsigned int>(h));
}

// Returns 0 for modes 1001 and 1002, whose lines say that no secret key is here, and -1 in the
// other cases.
int gnu(frame &f) {
    printf("\tGnuPG string-to-key(s2k 101):\n");
    hash_field(f);
    // The Getc calls below do not look at the frame, so their four octets are checked together
    // first.
    if (!f.has(4)) {
        f.short_field("\tGnuPG mode", 4);
        return -1;
    }
    // Declarators are evaluated from left to right, so g, n and u take the octets in order; as
    // arguments of one call they might not.
    int g = Getc(), n = Getc(), u = Getc();
    int ext = Getc();
    if (g != 'G' || n != 'N' || u != 'U') {
        printf("\t\tMarker - %02x %02x %02x, unknown(GNU expected)\n", g, n, u);
        return -1;
    }
    switch (ext) {
    case 1: printf("\t\tMode - 1001 gnu-dummy: no secret key\n"); return 0;
    case 2: {
        printf("\t\tMode - 1002 gnu-divert-to-card: the secret key is on a card\n");
        int len = f.u8("\tSerial number");
        if (len >= 0) hex_field(f, "\tSerial number", static_cast<uint64_t>(len));
        return 0;
    }
    case 3: printf("\t\tMode - 1003: the secret key as GnuPG keeps it\n"); return -1;
    default: printf("\t\tMode - unknown(%d)\n", 1000 + ext); return -1;
    }
}

} // namespace

// Returns 1 after types 0, 1, 3 and 4, what gnu decides for 101, and -1 for a reserved or unknown
// type or when the type, the count or an Argon2 parameter cannot be read.
int modern_s2k(frame &f) {
    int type = f.u8("String-to-key");
    if (type < 0) return -1;
    switch (type) {
    case 0:
        printf("\tSimple string-to-key(s2k 0):\n");
        hash_field(f);
        return 1;
    case 1:
        printf("\tSalted string-to-key(s2k 1):\n");
        hash_field(f);
        dump_field(f, "\tSalt", 8);
        return 1;
    case 2: printf("\tReserved string-to-key(s2k 2)\n"); return -1;
    case 3: {
        printf("\tIterated and salted string-to-key(s2k 3):\n");
        hash_field(f);
        dump_field(f, "\tSalt", 8);
        int c = f.u8("\tCount");
        if (c < 0) return -1;
        // c = 96 gives (16 + 0) << (6 + 6) = 65536; the largest, 255, gives 31 << 21 = 65011712,
        // which still fits an int.
        printf("\t\tCount - %d(coded count %d)\n", (16 + (c & 15)) << ((c >> 4) + 6), c);
        return 1;
    }
    case 4: {
        printf("\tArgon2 string-to-key(s2k 4):\n");
        dump_field(f, "\tSalt", 16);
        int t = f.u8("\tPasses");
        if (t < 0) return -1;
        printf("\t\tPasses - %d\n", t);
        int p = f.u8("\tParallelism");
        if (p < 0) return -1;
        printf("\t\tParallelism - %d\n", p);
        int m = f.u8("\tMemory");
        if (m < 0) return -1;
        // The exponent is shown unexpanded: m can be up to 255, far past what an integer type
        // holds.
        printf("\t\tMemory - 2^%d KiB(encoded m %d)\n", m, m);
        return 1;
    }
    case 101: return gnu(f);
    default:
        if (type >= 100 && type <= 110)
            printf("\tPrivate or experimental string-to-key(s2k %d)\n", type);
        else
            printf("\tunknown(s2k %d)\n", type);
        return -1;
    }
}
