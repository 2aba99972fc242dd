// keys: public and secret key packets (RFC 4880 5.5).
#include "quelpix.h"

#include "keyhash.h"

#include <climits>
#include <cstdint>

namespace {

// Version and algorithm of the public part read last; the secret part of the
// same packet reads them.
int VERSION;
int PUBLIC;

// Selects the field layout for a version 4 key. The public, plain secret and encrypted secret
// readers all switch on it, so a new algorithm family needs a case in each of them. Unknown means
// the fields cannot be delimited, and the readers then print a note and skip.
enum class Group { RSA, ElGamal, DSA, Unknown };

// Several IDs share one layout: 1, 2 and 3 all give RSA, 16 and 20 both give ElGamal, while 22
// falls to Unknown.
Group group(int alg) {
    switch (alg) {
    case 1:
    case 2:
    case 3: return Group::RSA;
    case 16:
    case 20: return Group::ElGamal;
    case 17: return Group::DSA;
    default: return Group::Unknown;
    }
}

// What is left of the body after everything read since Getc_resetlen.
int remaining(int len) {
    // Relies on Secret_Key_Packet() having reset the counter before the version octet. Each call
    // gives a smaller result as reading advances, so it belongs after the last field that is not
    // to be counted.
    return rest(len, Getc_getlen());
}

void checksum() {
    printf("\tChecksum - ");
    dump(2);
    putchar('\n');
}

void old_Public_Key_Packet() {
    printf("old\n");
    time4("Public key creation time");
    int days = Getc() * 256;
    days += Getc();
    printf("\tValid days - %d[0 is forever]\n", days);
    PUBLIC = Getc();
    pub_algs(static_cast<unsigned int>(PUBLIC));
    // Version 2 and 3 keys are RSA keys whatever their algorithm byte says.
    multi_precision_integer("RSA n");
    multi_precision_integer("RSA e");
}

void new_Public_Key_Packet(int len) {
    put_str("new\n");
    key_creation_time4("Public key creation time");
    PUBLIC = Getc();
    pub_algs(static_cast<unsigned int>(PUBLIC));
    switch (group(PUBLIC)) {
    case Group::RSA:
        multi_precision_integer("RSA n");
        multi_precision_integer("RSA e");
        break;
    case Group::ElGamal:
        multi_precision_integer("ElGamal p");
        multi_precision_integer("ElGamal g");
        multi_precision_integer("ElGamal y");
        break;
    case Group::DSA:
        multi_precision_integer("DSA p");
        multi_precision_integer("DSA q");
        multi_precision_integer("DSA g");
        multi_precision_integer("DSA y");
        break;
    case Group::Unknown:
        // The integers of an unknown algorithm have no known extent: pass over
        // the rest of the body (version, time and algorithm took 6 bytes).
        printf("\tUnknown public key(pub %d)\n", PUBLIC);
        skip(rest(len, 6));
        break;
    }
}

void IV(unsigned int len) {
    printf("\tIV - ");
    dump(static_cast<int>(len));
    putchar('\n');
}

void plain_Secret_Key(int len) {
    if (VERSION != 4) {
        multi_precision_integer("RSA d");
        multi_precision_integer("RSA p");
        multi_precision_integer("RSA q");
        multi_precision_integer("RSA u");
    } else {
        switch (group(PUBLIC)) {
        case Group::RSA:
            multi_precision_integer("RSA d");
            multi_precision_integer("RSA p");
            multi_precision_integer("RSA q");
            multi_precision_integer("RSA u");
            break;
        case Group::ElGamal: multi_precision_integer("ElGamal x"); break;
        case Group::DSA: multi_precision_integer("DSA x"); break;
        case Group::Unknown:
            printf("\tUnknown secret key(pub %d)\n", PUBLIC);
            skip(rest(len, 2));
            break;
        }
    }
    checksum();
}

void encrypted_Secret_Key(int len, int sha1) {
    if (VERSION != 4) {
        // Only the values are encrypted; the bit counts are in the clear.
        multi_precision_integer("Encrypted RSA d");
        multi_precision_integer("Encrypted RSA p");
        multi_precision_integer("Encrypted RSA q");
        multi_precision_integer("Encrypted RSA u");
        checksum();
        return;
    }
    switch (group(PUBLIC)) {
    case Group::RSA:
        printf("\tEncrypted RSA d\n");
        printf("\tEncrypted RSA p\n");
        printf("\tEncrypted RSA q\n");
        printf("\tEncrypted RSA u\n");
        break;
    case Group::ElGamal: printf("\tEncrypted ElGamal x\n"); break;
    case Group::DSA: printf("\tEncrypted DSA x\n"); break;
    case Group::Unknown: printf("\tUnknown encrypted key(pub %d)\n", PUBLIC); break;
    }
    printf(sha1 ? "\tEncrypted SHA1 hash\n" : "\tEncrypted checksum\n");
    skip(len);
}

} // namespace

void Public_Key_Packet(int len) {
    if (opt.fingerprint) key_hash_begin();
    VERSION = Getc();
    put_int("\tVer ", VERSION, " - ");
    switch (VERSION) {
    case 2:
    case 3: old_Public_Key_Packet(); break;
    case 4: new_Public_Key_Packet(len); break;
    default: warn_exit("unknown version (%d).", VERSION);
    }
    if (opt.fingerprint) key_hash_end(len, VERSION != 4 || group(PUBLIC) != Group::Unknown);
}

void Public_Subkey_Packet(int len) {
    Public_Key_Packet(len);
}

void Secret_Key_Packet(int len) {
    Getc_resetlen();
    Public_Key_Packet(len);
    // The public part of an unknown version 4 algorithm has already passed
    // over the whole body, secret part included: there is nothing left to
    // read, and reading on would take the next packet's header.
    if (VERSION == 4 && group(PUBLIC) == Group::Unknown) return;
    int s2k = Getc();
    switch (s2k) {
    case 254:
    case 255: {
        int sym = Getc();
        sym_algs(static_cast<unsigned int>(sym));
        if (string_to_key()) IV(static_cast<unsigned int>(iv_len(static_cast<unsigned int>(sym))));
        encrypted_Secret_Key(remaining(len), s2k == 254 ? 1 : 0);
        break;
    }
    case 0: plain_Secret_Key(remaining(len)); break;
    default:
        sym_algs(static_cast<unsigned int>(s2k));
        printf("\tSimple string-to-key for IDEA\n");
        IV(static_cast<unsigned int>(iv_len(static_cast<unsigned int>(s2k))));
        encrypted_Secret_Key(remaining(len), 0);
        break;
    }
}

// Subkeys have the same body as primary keys; key_hash_end() likewise treats tags 5 and 7 alike.
void Secret_Subkey_Packet(int len) {
    Secret_Key_Packet(len);
}
