// algs: the algorithm-specific fields of keys, signatures and session keys under
// --modern: elliptic curves (RFC 9580 5.5.5.4-6, 5.2.3.2-3, 5.1.5), the native algorithms
// (5.5.5.7-10, 5.1.6-7), draft-ietf-openpgp-pqc's composites and LibrePGP's Kyber (5.6.7),
// and the RFC 4880 algorithms read within their frame.
#include "decode/modern/modern.h"
#include "decode/handlers.h"

#include <cstdio>

#include <array>

namespace {

// A field of an algorithm: a fixed octet string, an MPI, an ECC curve OID, the
// ECDH KDF parameters, a 4-octet counted string (LibrePGP Kyber), or a session
// key: a size octet, the v3 cipher octet, the wrapped key.
enum class kind : unsigned char { none, fixed, mpi, curve, kdf, counted, wrapped, wrapped_lp };

// One step of a layout. Reading a part means walking its steps in wire order, each consuming
// octets from the same frame, so reordering a row changes what is decoded.
struct fld {
    kind k;
    // The JSON-style key and the printed text. The curve and kdf steps print labels of their own
    // (curve_field, kdf), so changing the label of such a row here has no effect on the listing.
    emit::field label;
    // Octets of a kind::fixed field. The other kinds find their length in the data and leave this
    // 0, unread.
    int size;
};

// The longest rows have three fields, so the unused tail is value-initialized to kind::none, which
// is what ends a walk over the row.
constexpr int MAX_FIELDS = 4;
using layout = std::array<fld, MAX_FIELDS>;

// A part written as {} is all kind::none, which find takes as "this algorithm has no such part":
// 27 has no esk, 25 no sig.
struct alg_layout {
    int alg;
    layout pub, sec, sig, esk;
};

// One row per algorithm; a part without fields is not decoded for it.
constexpr std::array<alg_layout, 16> LAYOUTS = {{
    {8,
     {{{kind::curve, {"curve", "Curve"}, 0}, {kind::mpi, {"ecc_public_point", "ECC public point"}, 0},
       {kind::counted, {"ml_kem_public_key", "ML-KEM public key"}, 0}}},
     {{{kind::mpi, {"ecc_secret", "ECC secret"}, 0}, {kind::counted, {"ml_kem_secret_key", "ML-KEM secret key"}, 0}}},
     {},
     {{{kind::mpi, {"ecc_ephemeral_point", "ECC ephemeral point"}, 0}, {kind::counted, {"ml_kem_ciphertext", "ML-KEM ciphertext"}, 0},
       {kind::wrapped_lp, {"wrapped_session_key", "Wrapped session key"}, 0}}}},
    {18,
     {{{kind::curve, {"curve", "Curve"}, 0}, {kind::mpi, {"ecdh_public_point", "ECDH public point"}, 0}, {kind::kdf, {"kdf", "KDF"}, 0}}},
     {{{kind::mpi, {"ecdh_secret", "ECDH secret"}, 0}}},
     {},
     {{{kind::mpi, {"ecdh_ephemeral_point", "ECDH ephemeral point"}, 0}, {kind::wrapped, {"ecdh_wrapped_key", "ECDH wrapped key"}, 0}}}},
    {19,
     {{{kind::curve, {"curve", "Curve"}, 0}, {kind::mpi, {"ecdsa_public_point", "ECDSA public point"}, 0}}},
     {{{kind::mpi, {"ecdsa_secret", "ECDSA secret"}, 0}}},
     {{{kind::mpi, {"ecdsa_r", "ECDSA r"}, 0}, {kind::mpi, {"ecdsa_s", "ECDSA s"}, 0}}},
     {}},
    {22,
     {{{kind::curve, {"curve", "Curve"}, 0}, {kind::mpi, {"eddsa_public_point", "EdDSA public point"}, 0}}},
     {{{kind::mpi, {"eddsa_secret", "EdDSA secret"}, 0}}},
     {{{kind::mpi, {"eddsa_r", "EdDSA R"}, 0}, {kind::mpi, {"eddsa_s", "EdDSA S"}, 0}}},
     {}},
    {25,
     {{{kind::fixed, {"x25519_public_key", "X25519 public key"}, 32}}},
     {{{kind::fixed, {"x25519_secret_key", "X25519 secret key"}, 32}}},
     {},
     {{{kind::fixed, {"x25519_ephemeral_key", "X25519 ephemeral key"}, 32}, {kind::wrapped, {"x25519_wrapped_key", "X25519 wrapped key"}, 0}}}},
    {26,
     {{{kind::fixed, {"x448_public_key", "X448 public key"}, 56}}},
     {{{kind::fixed, {"x448_secret_key", "X448 secret key"}, 56}}},
     {},
     {{{kind::fixed, {"x448_ephemeral_key", "X448 ephemeral key"}, 56}, {kind::wrapped, {"x448_wrapped_key", "X448 wrapped key"}, 0}}}},
    {27,
     {{{kind::fixed, {"ed25519_public_key", "Ed25519 public key"}, 32}}},
     {{{kind::fixed, {"ed25519_secret_key", "Ed25519 secret key"}, 32}}},
     {{{kind::fixed, {"ed25519_signature", "Ed25519 signature"}, 64}}},
     {}},
    {28,
     {{{kind::fixed, {"ed448_public_key", "Ed448 public key"}, 57}}},
     {{{kind::fixed, {"ed448_secret_key", "Ed448 secret key"}, 57}}},
     {{{kind::fixed, {"ed448_signature", "Ed448 signature"}, 114}}},
     {}},
    {30,
     {{{kind::fixed, {"ed25519_public_key", "Ed25519 public key"}, 32}, {kind::fixed, {"ml_dsa_65_public_key", "ML-DSA-65 public key"}, 1952}}},
     {{{kind::fixed, {"ed25519_secret_key", "Ed25519 secret key"}, 32}, {kind::fixed, {"ml_dsa_65_secret_seed", "ML-DSA-65 secret seed"}, 32}}},
     {{{kind::fixed, {"ed25519_signature", "Ed25519 signature"}, 64}, {kind::fixed, {"ml_dsa_65_signature", "ML-DSA-65 signature"}, 3309}}},
     {}},
    {31,
     {{{kind::fixed, {"ed448_public_key", "Ed448 public key"}, 57}, {kind::fixed, {"ml_dsa_87_public_key", "ML-DSA-87 public key"}, 2592}}},
     {{{kind::fixed, {"ed448_secret_key", "Ed448 secret key"}, 57}, {kind::fixed, {"ml_dsa_87_secret_seed", "ML-DSA-87 secret seed"}, 32}}},
     {{{kind::fixed, {"ed448_signature", "Ed448 signature"}, 114}, {kind::fixed, {"ml_dsa_87_signature", "ML-DSA-87 signature"}, 4627}}},
     {}},
    {32,
     {{{kind::fixed, {"slh_dsa_shake_128s_public_key", "SLH-DSA-SHAKE-128s public key"}, 32}}},
     {{{kind::fixed, {"slh_dsa_shake_128s_secret_key", "SLH-DSA-SHAKE-128s secret key"}, 64}}},
     {{{kind::fixed, {"slh_dsa_shake_128s_signature", "SLH-DSA-SHAKE-128s signature"}, 7856}}},
     {}},
    {33,
     {{{kind::fixed, {"slh_dsa_shake_128f_public_key", "SLH-DSA-SHAKE-128f public key"}, 32}}},
     {{{kind::fixed, {"slh_dsa_shake_128f_secret_key", "SLH-DSA-SHAKE-128f secret key"}, 64}}},
     {{{kind::fixed, {"slh_dsa_shake_128f_signature", "SLH-DSA-SHAKE-128f signature"}, 17088}}},
     {}},
    {34,
     {{{kind::fixed, {"slh_dsa_shake_256s_public_key", "SLH-DSA-SHAKE-256s public key"}, 64}}},
     {{{kind::fixed, {"slh_dsa_shake_256s_secret_key", "SLH-DSA-SHAKE-256s secret key"}, 128}}},
     {{{kind::fixed, {"slh_dsa_shake_256s_signature", "SLH-DSA-SHAKE-256s signature"}, 29792}}},
     {}},
    {35,
     {{{kind::fixed, {"x25519_public_key", "X25519 public key"}, 32}, {kind::fixed, {"ml_kem_768_public_key", "ML-KEM-768 public key"}, 1184}}},
     {{{kind::fixed, {"x25519_secret_key", "X25519 secret key"}, 32}, {kind::fixed, {"ml_kem_768_secret_seed", "ML-KEM-768 secret seed"}, 64}}},
     {},
     {{{kind::fixed, {"x25519_ciphertext", "X25519 ciphertext"}, 32}, {kind::fixed, {"ml_kem_768_ciphertext", "ML-KEM-768 ciphertext"}, 1088},
       {kind::wrapped, {"wrapped_session_key", "Wrapped session key"}, 0}}}},
    {36,
     {{{kind::fixed, {"x448_public_key", "X448 public key"}, 56}, {kind::fixed, {"ml_kem_1024_public_key", "ML-KEM-1024 public key"}, 1568}}},
     {{{kind::fixed, {"x448_secret_key", "X448 secret key"}, 56}, {kind::fixed, {"ml_kem_1024_secret_seed", "ML-KEM-1024 secret seed"}, 64}}},
     {},
     {{{kind::fixed, {"x448_ciphertext", "X448 ciphertext"}, 56}, {kind::fixed, {"ml_kem_1024_ciphertext", "ML-KEM-1024 ciphertext"}, 1568},
       {kind::wrapped, {"wrapped_session_key", "Wrapped session key"}, 0}}}},
    // rnp's SM2 (no document assigns 99): an ECDSA-like key; its session key is
    // one integer holding the whole SM2 ciphertext.
    {99,
     {{{kind::curve, {"curve", "Curve"}, 0}, {kind::mpi, {"sm2_public_point", "SM2 public point"}, 0}}},
     {{{kind::mpi, {"sm2_secret", "SM2 secret"}, 0}}},
     {{{kind::mpi, {"sm2_r", "SM2 r"}, 0}, {kind::mpi, {"sm2_s", "SM2 s"}, 0}}},
     {{{kind::mpi, {"sm2_ciphertext", "SM2 ciphertext"}, 0}}}},
}};
// A new row needs the array's declared size and this number raised together. An entry left without
// a row would have alg 0 and no fields, and find would answer nullptr for it.
static_assert(LAYOUTS.size() == 16);

// The row's layout for one part, pointing into the static table. nullptr means either an algorithm
// without a row or a row without that part; callers can't tell the two apart.
const layout *find(int alg, alg_part part) {
    for (const alg_layout &a : LAYOUTS) {
        if (a.alg != alg) continue;
        const layout *l = part == alg_part::public_key   ? &a.pub
                          : part == alg_part::secret_key ? &a.sec
                          : part == alg_part::signature  ? &a.sig
                                                         : &a.esk;
        // Fields fill a layout from the front, so looking at the first is enough to know that the
        // part is empty.
        return (*l)[0].k == kind::none ? nullptr : l;
    }
    return nullptr;
}

// A size octet, then reserved, hash and cipher octets read in a frame of their own. For 03 01 08
// 07, n is 3, reserved 1, hash 8, cipher 7, and nothing is left over. With a size of 2 the cipher
// is said to be short within k, while f stays uncut and goes on after the parameters.
void kdf(frame &f) {
    int n = f.u8({"kdf", "KDF parameters"});
    if (n < 0) return;
    // frame::of does not look at the enclosing frame, so without this test a large size octet
    // would let k read past the end of f.
    if (!f.has(static_cast<uint64_t>(n))) {
        f.short_field({"kdf", "KDF parameters"}, static_cast<uint64_t>(n));
        return;
    }
    emit::kdf_begin(n);
    // Both frames measure from the one chain position, so what k reads is gone from f.left() too,
    // with no bookkeeping here.
    frame k = frame::of(n);
    int reserved = k.u8({"reserved", "Reserved"});
    // A missing octet comes back as -1 and has been said as short already; it is not a
    // disagreement as well.
    if (reserved >= 0 && reserved != 1)
        emit::disagree({"reserved", "Reserved"}, reserved, ", unknown(", 1, " expected)");
    int hash = k.u8({"hash_alg", "Hash alg"});
    if (hash >= 0) hash_algs(static_cast<unsigned int>(hash));
    int sym = k.u8({"sym_alg", "Sym alg"});
    if (sym >= 0) sym_algs(static_cast<unsigned int>(sym));
    // Once kdf_begin has run nothing returns early, so the group is closed even when k was cut.
    // Octets past the three known ones are reported and passed over here.
    k.finish({"kdf", "KDF parameters"});
    emit::group_end(emit::group::kdf);
}

// The size octet, the cipher in the clear where a v3 PKESK carries one (not for
// ECDH, whose cipher is inside the wrapped key), and the wrapped key.
void wrapped(frame &f, emit::field label, int alg, int version) {
    // In a v3 packet the size counts the cipher octet too: 41 means one cipher octet and 40 of
    // wrapped key. In other versions, and for ECDH, the whole size is wrapped key.
    int n = f.u8(label);
    if (n < 0) return;
    if (version == 3 && alg != 18) {
        int sym = f.u8({"sym_alg", "Sym alg"});
        if (sym < 0) return;
        sym_algs(static_cast<unsigned int>(sym));
        // A size of 0 has to stay 0: at -1 the cast below would make it a huge unsigned length.
        n = n > 0 ? n - 1 : 0;
    }
    fixed_field(f, label, static_cast<uint64_t>(n));
}

// LibrePGP Kyber's session key: the cipher, then a size octet and the wrapped key.
void wrapped_lp(frame &f, emit::field label) {
    // Here the cipher stands before the size octet and is not counted by it, so unlike in wrapped
    // nothing is subtracted: 09 28 is cipher 9 and 40 octets of wrapped key.
    int sym = f.u8({"sym_alg", "Sym alg"});
    if (sym < 0) return;
    sym_algs(static_cast<unsigned int>(sym));
    int n = f.u8(label);
    if (n < 0) return;
    fixed_field(f, label, static_cast<uint64_t>(n));
}

} // namespace

// Prints names and reads nothing: the values are encrypted, and encrypted_part in keys.cpp passes
// over their octets afterwards. RSA, ElGamal and DSA are named there and do not get this far.
void modern_encrypted_names(int alg) {
    const layout *l = find(alg, alg_part::secret_key);
    if (!l) {
        emit::note(emit::note_id::unknown_encrypted_key, alg);
        return;
    }
    // "Encrypted <label>", as the default names RSA's: the label follows a fixed word.
    for (const fld &x : *l) {
        if (x.k == kind::none) continue;
        // The longest secret label in the table has 29 characters, 39 with the prefix. snprintf
        // would cut a longer one short rather than overrun. The buffer is reused for the next
        // field, so its pointer is good only during the call below.
        char text[64];
        snprintf(text, sizeof text, "Encrypted %s", x.label.label);
        emit::label_only({x.label.key, text});
    }
}

// To be asked before modern_alg_fields, which says nothing about an algorithm it has no layout
// for; keys.cpp prints its "unknown" note on a false from here.
bool modern_alg_known(int alg, alg_part part) {
    return find(alg, part) != nullptr;
}

namespace {

// Secret: the fields of a secret key, whose values no output shows without -i.
template <bool Secret> void alg_fields_of(frame &f, const layout *l, int alg, int pkesk_version) {
    // Chosen at compile time and used for both fixed and counted fields, so a LibrePGP ML-KEM
    // secret key is withheld the same way as a fixed-size one.
    constexpr auto octets = Secret ? secret_fixed_field : fixed_field;
    for (const fld &x : *l) {
        // The field that did not fit was reported and the rest of the frame passed over by
        // short_field, so there is nothing more to read.
        if (f.cut) return;
        switch (x.k) {
        case kind::none: return;
        case kind::fixed: octets(f, x.label, static_cast<uint64_t>(x.size)); break;
        case kind::mpi:
            if constexpr (Secret)
                secret_mpi_field(f, x.label);
            else
                mpi_field(f, x.label);
            break;
        case kind::curve:
            // -2 means that the curve was cut or has a reserved length, so the place of the next
            // field is unknown. A curve that is merely unnamed or not valid DER gives -1, and
            // decoding goes on, as its length octet gave its end.
            if (curve_field(f) == -2) return;
            break;
        case kind::kdf: kdf(f); break;
        case kind::counted: {
            // The count is held in a long long, so even 0xffffffff stays positive and distinct
            // from the -1 of a cut count. Whether that many octets fit is tested by the printer:
            // 00 00 04 a0 asks for 1184.
            long long n = f.be(4, x.label);
            if (n >= 0) octets(f, x.label, static_cast<uint64_t>(n));
            break;
        }
        case kind::wrapped: wrapped(f, x.label, alg, pkesk_version); break;
        case kind::wrapped_lp: wrapped_lp(f, x.label); break;
        }
    }
}

} // namespace

// pkesk_version matters to kind::wrapped alone, which occurs only in session key layouts; the
// other parts ignore it.
void modern_alg_fields(frame &f, int alg, alg_part part, int pkesk_version) {
    const layout *l = find(alg, part);
    if (!l) return;
    // This governs the printed values. Octets that are skipped or left over are withheld by
    // f.secret instead, which the caller has to set.
    if (part == alg_part::secret_key)
        alg_fields_of<true>(f, l, alg, pkesk_version);
    else
        alg_fields_of<false>(f, l, alg, pkesk_version);
}

// Reads the integers in wire order without testing f.cut between them: after one that does not
// fit, the later calls find the frame cut and return silently. An algorithm outside the three
// families reads nothing.
void classic_alg_fields(frame &f, int alg, alg_part part, int key_version) {
    bool rsa = alg >= 1 && alg <= 3;
    bool elg = alg == 16 || alg == 20;
    bool dsa = alg == 17;
    switch (part) {
    case alg_part::public_key:
        // Keys before version 4 are read as RSA whatever their algorithm octet says: algorithm 17
        // in a version 3 key gives n and e, not the four DSA integers.
        if (rsa || key_version < 4) {
            mpi_field(f, {"rsa_n", "RSA n"});
            mpi_field(f, {"rsa_e", "RSA e"});
        } else if (elg) {
            mpi_field(f, {"elgamal_p", "ElGamal p"});
            mpi_field(f, {"elgamal_g", "ElGamal g"});
            mpi_field(f, {"elgamal_y", "ElGamal y"});
        } else if (dsa) {
            mpi_field(f, {"dsa_p", "DSA p"});
            mpi_field(f, {"dsa_q", "DSA q"});
            mpi_field(f, {"dsa_g", "DSA g"});
            mpi_field(f, {"dsa_y", "DSA y"});
        }
        break;
    case alg_part::secret_key:
        // The same rule as for the public part, so that both halves of one key are read as the
        // same algorithm.
        if (rsa || key_version < 4) {
            secret_mpi_field(f, {"rsa_d", "RSA d"});
            secret_mpi_field(f, {"rsa_p", "RSA p"});
            secret_mpi_field(f, {"rsa_q", "RSA q"});
            secret_mpi_field(f, {"rsa_u", "RSA u"});
        } else if (elg) {
            secret_mpi_field(f, {"elgamal_x", "ElGamal x"});
        } else if (dsa) {
            secret_mpi_field(f, {"dsa_x", "DSA x"});
        }
        break;
    // From here on the key version is not consulted; the algorithm alone decides the fields.
    case alg_part::signature:
        if (rsa) {
            mpi_field(f, {"rsa_signature", "RSA m^d mod n"});
            emit::note(emit::note_id::pkcs1);
        } else if (elg) {
            mpi_field(f, {"elgamal_a", "ElGamal a = g^k mod p"});
            mpi_field(f, {"elgamal_b", "ElGamal b = (h - a*x)/k mod p - 1"});
        } else if (dsa) {
            mpi_field(f, {"dsa_r", "DSA r"});
            mpi_field(f, {"dsa_s", "DSA s"});
            emit::note(emit::note_id::dsa_hash);
        }
        break;
    case alg_part::session_key:
        if (rsa) {
            mpi_field(f, {"rsa_encrypted", "RSA m^e mod n"});
        } else if (elg) {
            mpi_field(f, {"elgamal_gk", "ElGamal g^k mod p"});
            mpi_field(f, {"elgamal_myk", "ElGamal m * y^k mod p"});
        } else if (dsa) {
            // DSA only signs, so its two integers have no meaning to name here; separate keys keep
            // them apart in keyed output.
            mpi_field(f, {"dsa_1", "DSA ?"});
            mpi_field(f, {"dsa_2", "DSA ?"});
        }
        break;
    }
}
