// keys: public and secret key packets (RFC 4880 5.5).
#include "emit/emit.h"
#include "out/diagnostics.h"
#include "decode/handlers.h"
#include "decode/listing_state.h"

#include "decode/keyhash.h"

#include <climits>
#include <cstdint>

namespace {

// The families of public key integers listed here. A new family needs a case in group() and in the
// public, plain and encrypted switches below.
enum class Group { RSA, ElGamal, DSA, Unknown };

// Maps an algorithm number to its integer layout: 1, 2 and 3 share one, as do 16 and 20. A number
// such as 19 gives Unknown, which for a version 4 key means its integers cannot be delimited.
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
    // Holds only where the count was reset before the version octet, as Secret_Key_Packet does;
    // the public handlers do not reset it.
    return rest(len, Getc_getlen());
}

void checksum() {
    emit::bytes({"checksum", "Checksum"}, emit::body::hex, 2);
}

constexpr emit::field RSA_N = {"rsa_n", "RSA n"};
constexpr emit::field RSA_E = {"rsa_e", "RSA e"};

// Versions 2 and 3 carry a two-octet validity in days between the time and the algorithm, which
// version 4 lacks.
void old_Public_Key_Packet() {
    time4({"creation_time", "Public key creation time"});
    // High octet first, in two statements because the order of two Getc calls within one sum is
    // unspecified. Octets 1 and 109 give 1 * 256 + 109 = 365 days.
    int days = Getc() * 256;
    days += Getc();
    emit::valid_days(days);
    // Kept for the secret part, which picks its fields by this number in a version 4 key.
    listing.key_alg = Getc();
    pub_algs(static_cast<unsigned int>(listing.key_alg));
    // Version 2 and 3 keys are RSA keys whatever their algorithm byte says.
    multi_precision_integer(RSA_N);
    multi_precision_integer(RSA_E);
}

// secret: the packet is a secret key's, whose body an unknown algorithm leaves undecoded.
[[gnu::always_inline]] inline void new_Public_Key_Packet(int len, bool secret) {
    key_creation_time4({"creation_time", "Public key creation time"});
    listing.key_alg = Getc();
    pub_algs(static_cast<unsigned int>(listing.key_alg));
    switch (group(listing.key_alg)) {
    case Group::RSA:
        // The integers carry no tags, so the order of the calls in each case is the order in the
        // packet.
        multi_precision_integer(RSA_N);
        multi_precision_integer(RSA_E);
        break;
    case Group::ElGamal:
        multi_precision_integer({"elgamal_p", "ElGamal p"});
        multi_precision_integer({"elgamal_g", "ElGamal g"});
        multi_precision_integer({"elgamal_y", "ElGamal y"});
        break;
    case Group::DSA:
        multi_precision_integer({"dsa_p", "DSA p"});
        multi_precision_integer({"dsa_q", "DSA q"});
        multi_precision_integer({"dsa_g", "DSA g"});
        multi_precision_integer({"dsa_y", "DSA y"});
        break;
    case Group::Unknown:
        // The integers of an unknown algorithm have no known extent: pass over
        // the rest of the body (version, time and algorithm took 6 bytes).
        emit::note(emit::note_id::unknown_public_key, listing.key_alg);
        if (secret)
            skip_secret(rest(len, 6));
        else
            skip(rest(len, 6));
        break;
    }
}

void IV(unsigned int len) {
    emit::bytes({"iv", "IV"}, emit::body::hex, static_cast<int>(len));
}

// Row 0 names the values in the clear, row 1 the encrypted ones; both follow the packet's order d,
// p, q, u.
constexpr emit::field RSA_SECRET[2][4] = {
    {{"rsa_d", "RSA d"}, {"rsa_p", "RSA p"}, {"rsa_q", "RSA q"}, {"rsa_u", "RSA u"}},
    {{"encrypted_rsa_d", "Encrypted RSA d"},
     {"encrypted_rsa_p", "Encrypted RSA p"},
     {"encrypted_rsa_q", "Encrypted RSA q"},
     {"encrypted_rsa_u", "Encrypted RSA u"}},
};

// Encrypted values are ciphertext and go out like public integers; clear ones go through
// secret_integer, which withholds the value unless -i is given.
void rsa_secret(bool encrypted) {
    for (const emit::field &f : RSA_SECRET[encrypted ? 1 : 0])
        if (encrypted)
            multi_precision_integer(f);
        else
            secret_integer(f);
}

// len counts what follows the zero S2K octet, the two checksum octets included.
void plain_Secret_Key(int len) {
    if (listing.key_version != 4) {
        rsa_secret(false);
    } else {
        switch (group(listing.key_alg)) {
        case Group::RSA: rsa_secret(false); break;
        case Group::ElGamal: secret_integer({"elgamal_x", "ElGamal x"}); break;
        case Group::DSA: secret_integer({"dsa_x", "DSA x"}); break;
        case Group::Unknown:
            emit::note(emit::note_id::unknown_secret_key, listing.key_alg);
            skip_secret(rest(len, 2));
            break;
        }
    }
    checksum();
}

// len covers the encrypted data with its trailing hash or checksum. In version 4 the bit counts
// are encrypted too, so the integers cannot be split: notes name what is there and the whole run
// is skipped.
void encrypted_Secret_Key(int len, int sha1) {
    using emit::note_id;
    if (listing.key_version != 4) {
        // Only the values are encrypted; the bit counts are in the clear.
        rsa_secret(true);
        checksum();
        return;
    }
    switch (group(listing.key_alg)) {
    case Group::RSA:
        emit::note(note_id::encrypted_rsa_d);
        emit::note(note_id::encrypted_rsa_p);
        emit::note(note_id::encrypted_rsa_q);
        emit::note(note_id::encrypted_rsa_u);
        break;
    case Group::ElGamal: emit::note(note_id::encrypted_elgamal_x); break;
    case Group::DSA: emit::note(note_id::encrypted_dsa_x); break;
    case Group::Unknown: emit::note(note_id::unknown_encrypted_key, listing.key_alg); break;
    }
    emit::note(sha1 ? note_id::encrypted_sha1 : note_id::encrypted_checksum);
    skip(len);
}

} // namespace

namespace {

// Inlined in each handler, where secret is a constant.
[[gnu::always_inline]] inline void key_packet(int len, bool secret) {
    // The tap must be set before the version octet is read, since that octet is the first one
    // hashed and selects the fingerprint's method.
    if (opt.fingerprint) key_hash_begin();
    listing.key_version = Getc();
    switch (listing.key_version) {
    case 2:
    case 3:
        emit::version(emit::version_form::dash_old, listing.key_version);
        old_Public_Key_Packet();
        break;
    case 4:
        emit::version(emit::version_form::dash_new, listing.key_version);
        new_Public_Key_Packet(len, secret);
        break;
    default:
        met_version(listing.key_version);
        emit::version(emit::version_form::dash_open, listing.key_version);
        warn_exit("unknown version (%d).", listing.key_version);
    }
    // Ends the hashing before the caller reads the secret part, so no secret octet enters the
    // fingerprint. The version test matters: a version 3 key with an unlisted algorithm number
    // still had its n and e read, and counts as listed.
    if (opt.fingerprint)
        key_hash_end(len, listing.key_version == 4 && group(listing.key_alg) == Group::Unknown
                              ? public_part::unknown_alg
                              : public_part::listed);
}

} // namespace

void Public_Key_Packet(int len) {
    key_packet(len, false);
}

void Public_Subkey_Packet(int len) {
    Public_Key_Packet(len);
}

void Secret_Key_Packet(int len) {
    // Starts the count at the version octet, so that remaining() can later subtract the public
    // part, whose size varies with its integers.
    Getc_resetlen();
    if (len < 0) listing.secret_to_end = true;
    key_packet(len, true);
    // The public part of an unknown version 4 algorithm has already passed
    // over the whole body, secret part included: there is nothing left to
    // read, and reading on would take the next packet's header.
    if (listing.key_version == 4 && group(listing.key_alg) == Group::Unknown) return;
    // Opened only after the early return above, which keeps group_begin and group_end paired.
    emit::group_begin(emit::group::secret_part);
    int s2k = Getc();
    switch (s2k) {
    case 254:
    case 255: {
        int sym = Getc();
        sym_algs(static_cast<unsigned int>(sym));
        // The IV's length depends on the cipher, and it is there only if string_to_key returns
        // nonzero. It must be read before remaining() is evaluated on the next line, or its octets
        // would be counted as encrypted data.
        if (string_to_key()) IV(static_cast<unsigned int>(iv_len(static_cast<unsigned int>(sym))));
        encrypted_Secret_Key(remaining(len), s2k == 254 ? 1 : 0);
        break;
    }
    // With len 1000 and a public part of 300 octets, 301 have been read by now, this octet
    // included, and 699 are left.
    case 0: plain_Secret_Key(remaining(len)); break;
    default:
        // Any other value is itself the cipher's number: no separate cipher octet or S2K specifier
        // follows, and the IV comes next.
        sym_algs(static_cast<unsigned int>(s2k));
        emit::note(emit::note_id::idea_simple_s2k);
        IV(static_cast<unsigned int>(iv_len(static_cast<unsigned int>(s2k))));
        encrypted_Secret_Key(remaining(len), 0);
        break;
    }
    emit::group_end(emit::group::secret_part);
}

// The body is laid out as a primary key's; the fingerprint code tells secret from public by the
// frame's tag, 5 or 7.
void Secret_Subkey_Packet(int len) {
    Secret_Key_Packet(len);
}
