// keys_modern: key packets under --modern: versions 2 to 4 (RFC 9580 5.5.2), LibrePGP's
// version 5 and RFC 9580's version 6 with their counted parts, and the secret part with
// AEAD protection (RFC 9580 5.5.3, LibrePGP 5.5.3), all read within the declared lengths.
#include "modern.h"

namespace {

// The fields of one part of an algorithm, or the default's line for an unknown one;
// false when the part could not be decoded (its extent is then unknown).
bool alg_fields(frame &f, int alg, alg_part part, int version) {
    if (classic_alg(alg) || (version < 4 && part != alg_part::signature)) {
        classic_alg_fields(f, alg, part, version);
        return true;
    }
    if (modern_alg_known(alg, part)) {
        modern_alg_fields(f, alg, part);
        return true;
    }
    printf(part == alg_part::public_key ? "\tUnknown public key(pub %d)\n"
                                        : "\tUnknown secret key(pub %d)\n",
           alg);
    return false;
}

// What the default prints for the encrypted fields of an algorithm: their names.
void encrypted_names(int alg, int version) {
    if ((alg >= 1 && alg <= 3) || version < 4) {
        printf("\tEncrypted RSA d\n\tEncrypted RSA p\n\tEncrypted RSA q\n\tEncrypted RSA u\n");
    } else if (alg == 16 || alg == 20) {
        printf("\tEncrypted ElGamal x\n");
    } else if (alg == 17) {
        printf("\tEncrypted DSA x\n");
    } else {
        modern_encrypted_names(alg);
    }
}

void checksum(frame &f) {
    dump_field(f, "Checksum", 2);
}

// The encrypted secret after its parameters, to the end of f.
void encrypted_part(frame &f, int usage, int alg, int version) {
    if (f.cut) return;
    if (usage == 253) {
        uint64_t n = f.left();
        if (n < 16) {
            f.short_field("AEAD tag", 16);
            return;
        }
        printf("\tEncrypted secret key(%llu bytes)\n", static_cast<unsigned long long>(n - 16));
        for (uint64_t k = n - 16; k > 0;) {
            int piece = k > (1 << 30) ? 1 << 30 : static_cast<int>(k);
            skip(piece);
            k -= static_cast<uint64_t>(piece);
        }
        hex_field(f, "AEAD tag", 16);
        return;
    }
    encrypted_names(alg, version);
    printf(usage == 254 ? "\tEncrypted SHA1 hash\n" : "\tEncrypted checksum\n");
    f.skip_rest();
}

string usage_name(int usage) {
    switch (usage) {
    case 0: return "Unprotected";
    case 253: return "AEAD";
    case 254: return "CFB";
    case 255: return "MalleableCFB";
    default: return "LegacyCFB";
    }
}

// Cipher, AEAD mode (usage 253), the S2K (in its own length for v6) and the IV
// or nonce: what an S2K usage of 253 or 254 (or 255, a cipher ID in v4) brings.
// Returns whether encrypted secret data follows.
bool protection(frame &f, int usage, int version) {
    int sym = usage < 253 ? usage : f.u8("Sym alg");
    if (sym < 0) return false;
    sym_algs(static_cast<unsigned int>(sym));
    int aead = -1;
    if (usage == 253) {
        aead = f.u8("AEAD alg");
        if (aead < 0) return false;
        aead_algs(static_cast<unsigned int>(aead));
    }
    int iv = 1;
    if (usage >= 253) {
        if (version == 6) {
            int n = f.u8("S2K specifier length");
            if (n < 0) return false;
            int_line("S2K specifier length", n);
            if (!f.has(static_cast<uint64_t>(n))) {
                f.short_field("String-to-key", static_cast<uint64_t>(n));
                return false;
            }
            frame s = frame::of(n);
            iv = modern_s2k(s);
            // The length gives the specifier's end even where its type is unknown.
            if (iv < 0) {
                s.skip_rest();
                iv = 1;
            } else {
                s.finish("String-to-key");
            }
        } else {
            iv = modern_s2k(f);
            if (iv < 0) {
                f.skip_rest();
                return false;
            }
        }
    } else {
        printf("\tSimple string-to-key for IDEA\n");
    }
    if (iv == 0) return false;
    if (usage == 253)
        hex_field(f, "Nonce", static_cast<uint64_t>(aead_nonce_len(static_cast<unsigned int>(aead))));
    else
        dump_field(f, "IV", static_cast<uint64_t>(iv_len(static_cast<unsigned int>(sym))));
    return !f.cut;
}

void secret_v4(frame &f, int alg, int version) {
    int usage = f.u8("S2K usage");
    if (usage < 0) return;
    if (usage == 0) {
        if (alg_fields(f, alg, alg_part::secret_key, version)) {
            checksum(f);
            f.finish("Secret key");
        } else {
            f.skip_rest();
        }
        return;
    }
    if (usage == 253) text_line("S2K usage", "AEAD(253)");
    if (!protection(f, usage, version)) {
        f.finish("Secret key");
    } else if (version < 4) {
        // Only the values are encrypted; the bit counts are in the clear.
        mpi_field(f, "Encrypted RSA d");
        mpi_field(f, "Encrypted RSA p");
        mpi_field(f, "Encrypted RSA q");
        mpi_field(f, "Encrypted RSA u");
        checksum(f);
        f.finish("Secret key");
    } else {
        encrypted_part(f, usage, alg, version);
    }
}

void secret_v6(frame &f, int alg) {
    int usage = f.u8("S2K usage");
    if (usage < 0) return;
    printf("\tS2K usage - %s(%d)\n", usage_name(usage), usage);
    if (usage == 0) {
        // No checksum in version 6.
        if (alg_fields(f, alg, alg_part::secret_key, 6))
            f.finish("Secret key");
        else
            f.skip_rest();
        return;
    }
    if (usage != 253 && usage != 254) {
        printf("\tS2K usage - %d is forbidden in version 6 keys, the rest is passed over\n", usage);
        f.skip_rest();
        return;
    }
    int cnt = f.u8("S2K parameters length");
    if (cnt < 0) return;
    int_line("S2K parameters length", cnt);
    if (!f.has(static_cast<uint64_t>(cnt))) {
        f.short_field("S2K parameters", static_cast<uint64_t>(cnt));
        return;
    }
    frame p = frame::of(cnt);
    bool data = protection(p, usage, 6);
    p.finish("S2K parameters");
    if (data) encrypted_part(f, usage, alg, 6);
    f.finish("Secret key");
}

// LibrePGP 5.5.3: the count octet always, then after the parameters a 4-octet
// count of the secret data; GnuPG adds a checksum after plain secrets.
void secret_v5(frame &f, int alg) {
    int usage = f.u8("S2K usage");
    if (usage < 0) return;
    printf("\tS2K usage - %s(%d)\n", usage_name(usage), usage);
    int cnt = f.u8("S2K parameters length");
    if (cnt < 0) return;
    int_line("S2K parameters length", cnt);
    if (!f.has(static_cast<uint64_t>(cnt))) {
        f.short_field("S2K parameters", static_cast<uint64_t>(cnt));
        return;
    }
    frame p = frame::of(cnt);
    bool data = usage == 0 || (usage == 255 ? false : protection(p, usage, 5));
    if (usage == 255) printf("\tS2K usage - 255 is forbidden in version 5 keys\n");
    p.finish("S2K parameters");
    long long n = f.be(4, "Secret key length");
    if (n < 0) return;
    int_line("Secret key length", n);
    if (static_cast<uint64_t>(n) > f.left()) {
        f.short_field("Secret key", static_cast<uint64_t>(n));
        return;
    }
    frame s = frame::of64(static_cast<uint64_t>(n));
    if (usage == 0) {
        if (alg_fields(s, alg, alg_part::secret_key, 5)) {
            s.finish("Secret key");
        } else {
            s.skip_rest();
        }
        checksum(f);
    } else if (data) {
        encrypted_part(s, usage, alg, 5);
    } else {
        s.skip_rest();
    }
    f.finish("Secret key");
}

void legacy_curve_check(int version, int alg) {
    if (version == 6 && (alg == 18 || alg == 22) && curve_is_legacy25519(last_curve()))
        printf("\tCurve - a legacy curve OID, forbidden in version 6 keys\n");
}

} // namespace

void modern_key_packet(int len, bool secret) {
    frame f = frame::of(len);
    int version = f.u8("Ver");
    if (version < 0) return;
    put_int("\tVer ", version, " - ");
    switch (version) {
    case 2:
    case 3: {
        put_str("old\n");
        if (!time_field(f, time4, "Public key creation time")) return;
        long long days = f.be(2, "Valid days");
        if (days < 0) return;
        printf("\tValid days - %lld[0 is forever]\n", days);
        break;
    }
    case 4: put_str("new\n"); break;
    case 5: put_str("LibrePGP\n"); break;
    case 6: put_str("RFC 9580\n"); break;
    default:
        put_str("unknown\n");
        f.skip_rest();
        return;
    }
    if (version >= 4 && !time_field(f, key_creation_time4, "Public key creation time")) return;
    int alg = f.u8("Pub alg");
    if (alg < 0) return;
    pub_algs(static_cast<unsigned int>(alg));
    if (version >= 5) {
        long long n = f.be(4, "Key material count");
        if (n < 0) return;
        int_line("Key material count", n);
        if (static_cast<uint64_t>(n) > f.left()) {
            f.short_field("Key material", static_cast<uint64_t>(n));
            return;
        }
        frame m = frame::of64(static_cast<uint64_t>(n));
        if (alg_fields(m, alg, alg_part::public_key, version)) {
            legacy_curve_check(version, alg);
            m.finish("Key material");
        } else {
            m.skip_rest();
        }
    } else if (!alg_fields(f, alg, alg_part::public_key, version)) {
        // Without a count the rest has no known extent.
        f.skip_rest();
        return;
    }
    if (f.cut) return;
    if (!secret) {
        f.finish("Public key");
        return;
    }
    switch (version) {
    case 5: secret_v5(f, alg); break;
    case 6: secret_v6(f, alg); break;
    default: secret_v4(f, alg, version); break;
    }
}
