// types: algorithm names and the fields that recur across packets (RFC 4880 3.1-3.7, 9).
#include "quelpix.h"

#include "modern.h"

#include <array>
#include <cstdint>
#include <ctime>

namespace {

constexpr std::array<string, 22> PUB_ALGS = {
    "unknown(pub 0)",
    "RSA Encrypt or Sign(pub 1)",
    "RSA Encrypt-Only(pub 2)",
    "RSA Sign-Only(pub 3)",
    "unknown(pub 4)",
    "unknown(pub 5)",
    "unknown(pub 6)",
    "unknown(pub 7)",
    "unknown(pub 8)",
    "unknown(pub 9)",
    "unknown(pub 10)",
    "unknown(pub 11)",
    "unknown(pub 12)",
    "unknown(pub 13)",
    "unknown(pub 14)",
    "unknown(pub 15)",
    "ElGamal Encrypt-Only(pub 16)",
    "DSA Digital Signature Algorithm(pub 17)",
    "Reserved for Elliptic Curve(pub 18)",
    "Reserved for ECDSA(pub 19)",
    "Reserved formerly ElGamal Encrypt or Sign(pub 20)",
    "Reserved for Diffie-Hellman (pub 21)",
};
static_assert(PUB_ALGS.size() == 22);

constexpr std::array<string, 14> SYM_ALGS = {
    "Plaintext or unencrypted data(sym 0)",
    "IDEA(sym 1)",
    "Triple-DES(sym 2)",
    "CAST5(sym 3)",
    "Blowfish(sym 4)",
    "Reserved(sym 5)",
    "Reserved(sym 6)",
    "AES with 128-bit key(sym 7)",
    "AES with 192-bit key(sym 8)",
    "AES with 256-bit key(sym 9)",
    "Twofish with 256-bit key(sym 10)",
    "Camellia with 128-bit key(sym 11)",
    "Camellia with 192-bit key(sym 12)",
    "Camellia with 256-bit key(sym 13)",
};
static_assert(SYM_ALGS.size() == 14);

// The cipher block size: the IV of a protected secret key is one block.
constexpr std::array<int, 14> IV_LEN = {0, 8, 8, 8, 8, 8, 8, 16, 16, 16, 16, 16, 16, 16};
static_assert(IV_LEN.size() == SYM_ALGS.size());

constexpr std::array<string, 4> COMP_ALGS = {
    "Uncompressed(comp 0)",
    "ZIP <RFC1951>(comp 1)",
    "ZLIB <RFC1950>(comp 2)",
    "BZip2(comp 3)",
};
static_assert(COMP_ALGS.size() == 4);

constexpr std::array<string, 12> HASH_ALGS = {
    "unknown(hash 0)",  "MD5(hash 1)",      "SHA1(hash 2)",     "RIPEMD160(hash 3)",
    "Reserved(hash 4)", "Reserved(hash 5)", "Reserved(hash 6)", "Reserved(hash 7)",
    "SHA256(hash 8)",   "SHA384(hash 9)",   "SHA512(hash 10)",  "SHA224(hash 11)",
};
static_assert(HASH_ALGS.size() == 12);

// Names an identifier from its table, or beyond it as unknown followed by the
// number and a parenthesis.
template <std::size_t N>
void alg_name(const std::array<string, N> &table, unsigned int type, string unknown) {
    if (type < N)
        put_str(table[type]);
    else
        put_int(unknown, static_cast<int>(type), ")");
}

constexpr char WEEKDAYS[] = "SunMonTueWedThuFriSat";
constexpr char MONTHS[] = "JanFebMarAprMayJunJulAugSepOctNovDec";

void two_digits(char *w, int v) {
    w[0] = static_cast<char>('0' + v / 10);
    w[1] = static_cast<char>('0' + v % 10);
}

// asctime's first 19 characters, "Www Mmm dd hh:mm:ss", for the fields a
// successful gmtime or localtime gives (the day space-padded as %3d does).
void asctime19(const struct tm *tm, char *w) {
    for (int i = 0; i < 3; i++)
        w[i] = WEEKDAYS[3 * tm->tm_wday + i];
    w[3] = ' ';
    for (int i = 0; i < 3; i++)
        w[4 + i] = MONTHS[3 * tm->tm_mon + i];
    w[7] = ' ';
    two_digits(w + 8, tm->tm_mday);
    if (w[8] == '0') w[8] = ' ';
    w[10] = ' ';
    two_digits(w + 11, tm->tm_hour);
    w[13] = ':';
    two_digits(w + 14, tm->tm_min);
    w[16] = ':';
    two_digits(w + 17, tm->tm_sec);
}

// Times are 64-bit: a 4-byte time plus a 4-byte offset reaches 2242, far past 2038.
time_t sig_creation_time, key_creation_time;

time_t get_time4() {
    time_t t = 0;
    for (int i = 0; i < 4; i++)
        t = t * 256 + Getc();
    return t;
}

void time4_base(string str, const time_t *t) {
    // localtime looks at the zone file again on every call where TZ is unset (a
    // system call per time line); the zone is read once, localtime_r reuses it.
    // A plain flag, not a guarded static: that would pull in the C++ runtime.
    static bool zone_read;
    if (!zone_read) {
        tzset();
        zone_read = true;
    }
    struct tm local;
    struct tm *tm = opt.u ? gmtime(t) : localtime_r(t, &local);
    // Unreachable for times of at most 2^33, which every platform converts.
    if (tm == nullptr) {
        printf("\t%s - %lld\n", str, static_cast<long long>(*t));
        return;
    }
    // "\t<str> - <asctime without its year> <zone> <year>\n", as asctime fills it.
    char date[19];
    asctime19(tm, date);
    put_chr('\t');
    put_str(str);
    put_str(" - ");
    put_mem(date, sizeof date);
    put_chr(' ');
    put_str(opt.u ? "UTC" : tzname[tm->tm_isdst > 0 ? 1 : 0]);
    put_int(" ", tm->tm_year + 1900, "\n");
}

void print_time(string str, time_t t) {
    time4_base(str, &t);
}

} // namespace

void pub_algs(unsigned int type) {
    put_str("\tPub alg - ");
    if (opt.modern) [[unlikely]]
        if (string m = modern_pub_name(type)) return (void)(put_str(m), put_chr('\n'));
    alg_name(PUB_ALGS, type, "unknown(pub ");
    put_chr('\n');
}

void sym_algs(unsigned int type) {
    put_str("\tSym alg - ");
    sym_algs2(type);
    put_chr('\n');
}

void sym_algs2(unsigned int type) {
    if (opt.modern) [[unlikely]]
        if (string m = modern_sym_name(type)) return put_str(m);
    alg_name(SYM_ALGS, type, "unknown(sym ");
}

void comp_algs(unsigned int type) {
    put_str("\tComp alg - ");
    alg_name(COMP_ALGS, type, "unknown(comp ");
    put_chr('\n');
}

void hash_algs(unsigned int type) {
    put_str("\tHash alg - ");
    if (opt.modern) [[unlikely]]
        if (string m = modern_hash_name(type)) return (void)(put_str(m), put_chr('\n'));
    alg_name(HASH_ALGS, type, "unknown(hash ");
    put_chr('\n');
}

int iv_len(unsigned int type) {
    return type < IV_LEN.size() ? IV_LEN[type] : 0;
}

void key_id() {
    put_str("\tKey ID - ");
    kdump(8);
    put_chr('\n');
}

void fingerprint() {
    put_str("\tFingerprint - ");
    dump(20);
    put_chr('\n');
}

void time4(string str) {
    print_time(str, get_time4());
}

void sig_creation_time4(string str) {
    sig_creation_time = get_time4();
    print_time(str, sig_creation_time);
}

void sig_expiration_time4(string str) {
    print_time(str, get_time4() + sig_creation_time);
}

void key_creation_time4(string str) {
    key_creation_time = get_time4();
    print_time(str, key_creation_time);
}

void key_expiration_time4(string str) {
    print_time(str, get_time4() + key_creation_time);
}

void ver(int old_ver, int new_ver, int ver) {
    put_chr('\t');
    if (new_ver != -1 && ver == new_ver)
        put_str("New");
    else if (old_ver != -1 && ver == old_ver)
        put_str("Old");
    else
        put_str("Unknown");
    put_int(" version(", ver, ")\n");
}

// Returns whether an IV follows the specifier in a protected secret key.
int string_to_key() {
    int type = Getc();
    switch (type) {
    case 0:
        printf("\tSimple string-to-key(s2k %d):\n", type);
        putchar('\t');
        hash_algs(static_cast<unsigned int>(Getc()));
        break;
    case 1:
        printf("\tSalted string-to-key(s2k %d):\n", type);
        putchar('\t');
        hash_algs(static_cast<unsigned int>(Getc()));
        printf("\t\tSalt - ");
        dump(8);
        putchar('\n');
        break;
    case 2: printf("\tReserved string-to-key(s2k %d)\n", type); break;
    case 3: {
        printf("\tIterated and salted string-to-key(s2k %d):\n", type);
        putchar('\t');
        hash_algs(static_cast<unsigned int>(Getc()));
        printf("\t\tSalt - ");
        dump(8);
        putchar('\n');
        int c = Getc();
        // At most 31 << 21, well inside an int.
        int count = (16 + (c & 15)) << ((c >> 4) + 6);
        printf("\t\tCount - %d(coded count %d)\n", count, c);
        break;
    }
    case 101:
        // The GnuPG extension: a marker and a mode, no secret material and no IV.
        printf("\tGnuPG string-to-key(s2k %d)\n", type);
        skip(5);
        return 0;
    default: printf("\tUnknown string-to-key(s2k %d)\n", type); break;
    }
    return 1;
}

void multi_precision_integer(string str) {
    int bits = Getc() * 256;
    bits += Getc();
    int bytes = (bits + 7) / 8;
    put_chr('\t');
    put_str(str);
    put_int("(", bits, " bits) - ");
    if (opt.i) {
        dump(bytes);
    } else {
        put_str("...");
        skip(bytes);
    }
    put_chr('\n');
}
