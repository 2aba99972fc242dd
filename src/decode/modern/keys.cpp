// keys: key packets under --modern: versions 2 to 4 (RFC 9580 5.5.2), LibrePGP's
// version 5 and RFC 9580's version 6 with their counted parts, and the secret part with
// AEAD protection (RFC 9580 5.5.3, LibrePGP 5.5.3), all read within the declared lengths.
#include "decode/handlers.h"
#include "decode/modern/modern.h"

#include "decode/keyhash.h"
#include "decode/listing_state.h"

#include <array>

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
    emit::note(part == alg_part::public_key ? emit::note_id::unknown_public_key
                                            : emit::note_id::unknown_secret_key,
               alg);
    return false;
}

// What the default prints for the encrypted fields of an algorithm: their names.
void encrypted_names(int alg, int version) {
    if ((alg >= 1 && alg <= 3) || version < 4) {
        emit::note(emit::note_id::encrypted_rsa_d);
        emit::note(emit::note_id::encrypted_rsa_p);
        emit::note(emit::note_id::encrypted_rsa_q);
        emit::note(emit::note_id::encrypted_rsa_u);
    } else if (alg == 16 || alg == 20) {
        emit::note(emit::note_id::encrypted_elgamal_x);
    } else if (alg == 17) {
        emit::note(emit::note_id::encrypted_dsa_x);
    } else {
        modern_encrypted_names(alg);
    }
}

void checksum(frame &f) {
    dump_field(f, {"checksum", "Checksum"}, 2);
}

// The encrypted secret after its parameters, to the end of f.
void encrypted_part(frame &f, int usage, int alg, int version) {
    if (f.cut) return;
    if (usage == 253) {
        uint64_t n = f.left();
        if (n < 16) {
            f.short_field({"aead_tag", "AEAD tag"}, 16);
            return;
        }
        emit::size({"encrypted_secret", "Encrypted secret key"}, static_cast<long long>(n - 16));
        for (uint64_t k = n - 16; k > 0;) {
            int piece = k > (1 << 30) ? 1 << 30 : static_cast<int>(k);
            skip(piece);
            k -= static_cast<uint64_t>(piece);
        }
        hex_field(f, {"aead_tag", "AEAD tag"}, 16);
        return;
    }
    encrypted_names(alg, version);
    emit::note(usage == 254 ? emit::note_id::encrypted_sha1 : emit::note_id::encrypted_checksum);
    f.skip_rest();
}

// The usage octet's kinds (RFC 9580 5.5.3); any other octet is a cipher, LegacyCFB.
constexpr std::array<emit::named, 5> USAGES = {{
    {"unprotected", "Unprotected"},
    {"aead", "AEAD"},
    {"cfb", "CFB"},
    {"malleable_cfb", "MalleableCFB"},
    {"legacy_cfb", "LegacyCFB"},
}};

const emit::named &usage_name(int usage) {
    switch (usage) {
    case 0: return USAGES[0];
    case 253: return USAGES[1];
    case 254: return USAGES[2];
    case 255: return USAGES[3];
    default: return USAGES[4];
    }
}

void usage_line(int usage) {
    emit::value(emit::value_kind::s2k_usage, usage, &usage_name(usage));
}

// What a secret part holds after its protection parameters.
enum class secret_next { none, encrypted, card_serial, gnupg_key };

// Cipher, AEAD mode (usage 253), the S2K (in its own length for v6) and the IV
// or nonce: what an S2K usage of 253 or 254 (or 255, a cipher ID in v4) brings.
secret_next protection(frame &f, int usage, int version) {
    int sym = usage < 253 ? usage : f.u8({"sym_alg", "Sym alg"});
    if (sym < 0) return secret_next::none;
    sym_algs(static_cast<unsigned int>(sym));
    int aead = -1;
    if (usage == 253) {
        aead = f.u8({"aead_alg", "AEAD alg"});
        if (aead < 0) return secret_next::none;
        aead_algs(static_cast<unsigned int>(aead));
    }
    s2k_next next = s2k_next::iv;
    if (usage >= 253) {
        if (version == 6) {
            int n = f.u8({"s2k_specifier_length", "S2K specifier length"});
            if (n < 0) return secret_next::none;
            emit::number({"s2k_specifier_length", "S2K specifier length"}, n);
            if (!f.has(static_cast<uint64_t>(n))) {
                f.short_field({"string_to_key", "String-to-key"}, static_cast<uint64_t>(n));
                return secret_next::none;
            }
            frame s = frame::of(n);
            next = modern_key_s2k(s);
            // The length gives the specifier's end even where its type is unknown.
            if (next == s2k_next::unknown) {
                s.skip_rest();
                next = s2k_next::iv;
            } else {
                s.finish({"string_to_key", "String-to-key"});
            }
        } else {
            next = modern_key_s2k(f);
            if (next == s2k_next::unknown) {
                f.skip_rest();
                return secret_next::none;
            }
        }
    } else {
        emit::note(emit::note_id::idea_simple_s2k);
    }
    // GnuPG's forms have no IV (its DETAILS).
    switch (next) {
    case s2k_next::nothing:
    case s2k_next::unknown: return secret_next::none;
    case s2k_next::card_serial: return secret_next::card_serial;
    case s2k_next::gnupg_key: return secret_next::gnupg_key;
    case s2k_next::iv: break;
    }
    if (usage == 253 && version == 5)
        // LibrePGP: an IV of the cipher's block size, of which OCB takes 15
        // octets; the count gives its end.
        hex_field(f, {"iv", "IV"}, f.left());
    else if (usage == 253)
        hex_field(f, {"nonce", "Nonce"}, static_cast<uint64_t>(aead_nonce_len(static_cast<unsigned int>(aead))));
    else
        dump_field(f, {"iv", "IV"}, static_cast<uint64_t>(iv_len(static_cast<unsigned int>(sym))));
    return f.cut ? secret_next::none : secret_next::encrypted;
}

// GnuPG's mode 1003 key: an S-expression of n octets, its value under -i.
void gnupg_key(frame &f, uint64_t n) {
    // It may hold the key unprotected.
    bool was = f.secret;
    f.secret = true;
    secret_fixed_field(f, {"gnupg_s_expression", "GnuPG S-expression"}, n);
    f.secret = was;
}

// What a GnuPG form leaves in the secret data: v4 and v6 have no count, so the
// mode 1003 key comes with a 4-octet length there; v5 counts it as its secret.
void gnupg_secret(frame &f, secret_next next, bool counted) {
    if (next == secret_next::card_serial) {
        gnupg_card_serial(f);
    } else if (next == secret_next::gnupg_key) {
        if (counted) {
            gnupg_key(f, f.left());
        } else if (f.left() > 0) {
            long long n = f.be(4, {"gnupg_s_expression", "GnuPG S-expression"});
            if (n >= 0) gnupg_key(f, static_cast<uint64_t>(n));
        }
    }
}

void secret_v4(frame &f, int alg, int version) {
    int usage = f.u8({"s2k_usage", "S2K usage"});
    if (usage < 0) return;
    if (usage == 0) {
        f.secret = true;
        if (alg_fields(f, alg, alg_part::secret_key, version)) {
            checksum(f);
            f.finish({"secret_key", "Secret key"});
        } else {
            f.skip_rest();
        }
        return;
    }
    if (usage == 253) usage_line(usage);
    secret_next next = protection(f, usage, version);
    if (next != secret_next::encrypted) {
        gnupg_secret(f, next, false);
        f.finish({"secret_key", "Secret key"});
    } else if (version < 4) {
        // Only the values are encrypted; the bit counts are in the clear.
        mpi_field(f, {"encrypted_rsa_d", "Encrypted RSA d"});
        mpi_field(f, {"encrypted_rsa_p", "Encrypted RSA p"});
        mpi_field(f, {"encrypted_rsa_q", "Encrypted RSA q"});
        mpi_field(f, {"encrypted_rsa_u", "Encrypted RSA u"});
        checksum(f);
        f.finish({"secret_key", "Secret key"});
    } else {
        encrypted_part(f, usage, alg, version);
    }
}

// The count of the protection's parameters in v5 and v6, and what it counts.
constexpr emit::field S2K_COUNT = {"s2k_parameters_length", "S2K parameters length"};
constexpr emit::field S2K_PARAMETERS = {"s2k_parameters", "S2K parameters"};

void secret_v6(frame &f, int alg) {
    int usage = f.u8({"s2k_usage", "S2K usage"});
    if (usage < 0) return;
    usage_line(usage);
    if (usage == 0) {
        f.secret = true;
        // No checksum in version 6.
        if (alg_fields(f, alg, alg_part::secret_key, 6))
            f.finish({"secret_key", "Secret key"});
        else
            f.skip_rest();
        return;
    }
    if (usage != 253 && usage != 254) {
        emit::note(emit::note_id::usage_forbidden_v6, usage);
        f.skip_rest();
        return;
    }
    frame p{0};
    if (!counted(f, 1, S2K_COUNT, S2K_PARAMETERS, p)) return;
    secret_next next = protection(p, usage, 6);
    p.finish(S2K_PARAMETERS);
    if (next == secret_next::encrypted)
        encrypted_part(f, usage, alg, 6);
    else
        gnupg_secret(f, next, false);
    f.finish({"secret_key", "Secret key"});
}

// LibrePGP 5.5.3: the count octet always, then after the parameters a 4-octet
// count of the secret data; GnuPG adds a checksum after plain secrets. GnuPG's
// stubs keep usage 255, which LibrePGP forbids: said, and read as in v4.
void secret_v5(frame &f, int alg) {
    int usage = f.u8({"s2k_usage", "S2K usage"});
    if (usage < 0) return;
    usage_line(usage);
    frame p{0};
    if (!counted(f, 1, S2K_COUNT, S2K_PARAMETERS, p)) return;
    if (usage == 255) emit::note(emit::note_id::usage_forbidden_v5, usage);
    secret_next next = usage == 0 ? secret_next::none : protection(p, usage, 5);
    p.finish(S2K_PARAMETERS);
    frame s{0};
    if (!counted(f, 4, {"secret_key_length", "Secret key length"}, {"secret_key", "Secret key"}, s)) return;
    if (usage == 0) {
        s.secret = true;
        if (!alg_fields(s, alg, alg_part::secret_key, 5)) {
            s.skip_rest();
            checksum(f);
        } else if (!s.cut && s.left() == 2 && s.end == f.end) {
            // OpenPGP.js 5 (the v5 of the crypto-refresh drafts) counts the
            // checksum in the secret length: the packet ends with the count.
            checksum(s);
        } else {
            s.finish({"secret_key", "Secret key"});
            checksum(f);
        }
    } else if (next == secret_next::encrypted) {
        encrypted_part(s, usage, alg, 5);
    } else if (next == secret_next::none) {
        s.skip_rest();
    } else {
        gnupg_secret(s, next, true);
        s.finish({"secret_key", "Secret key"});
    }
    f.finish({"secret_key", "Secret key"});
}

void legacy_curve_check(int version, int alg) {
    if (version == 6 && (alg == 18 || alg == 22) && curve_is_legacy25519(last_curve()))
        emit::note(emit::note_id::legacy_curve_v6);
}

} // namespace

namespace {

// The fingerprint of the public part, hashed through the tap while it is
// listed; whatever way the listing of the part ends, the tap is cleared.
struct key_hash_guard {
    int len;
    bool on;
    public_part part = public_part::cut;
    explicit key_hash_guard(int l) : len(l), on(opt.fingerprint != 0) {
        if (on) key_hash_begin();
    }
    key_hash_guard(const key_hash_guard &) = delete;
    key_hash_guard &operator=(const key_hash_guard &) = delete;
    void end() {
        if (!on) return;
        on = false;
        key_hash_end(len, part);
    }
    ~key_hash_guard() {
        end();
    }
};

// The creation time, kept for the key expiration times of the signatures after it.
void kept_creation_time4(emit::field f) {
    key_creation_time4(f);
    (listing.subkey_packet ? listing.subkey_created : listing.primary_key_created) = listing.key_creation_time;
}

} // namespace

void modern_key_packet(int len, bool secret) {
    if (secret && len < 0) listing.secret_to_end = true;
    key_hash_guard hash(len);
    frame f = frame::of(len);
    int version = f.u8({"version", "Ver"});
    if (version < 0) return;
    using emit::version_form;
    switch (version) {
    case 2:
    case 3: {
        emit::version(version_form::dash_old, version);
        if (!time_field(f, kept_creation_time4, {"creation_time", "Public key creation time"})) return;
        long long days = f.be(2, {"valid_days", "Valid days"});
        if (days < 0) return;
        emit::valid_days(static_cast<int>(days));
        break;
    }
    case 4: emit::version(version_form::dash_new, version); break;
    case 5: emit::version(version_form::dash_librepgp, version); break;
    case 6: emit::version(version_form::dash_rfc9580, version); break;
    default:
        emit::version(version_form::dash_unknown, version);
        hash.part = public_part::unknown_version;
        f.skip_rest();
        return;
    }
    if (version >= 4 && !time_field(f, kept_creation_time4, {"creation_time", "Public key creation time"})) return;
    int alg = f.u8({"pub_alg", "Pub alg"});
    if (alg < 0) return;
    pub_algs(static_cast<unsigned int>(alg));
    if (version >= 5) {
        frame m{0};
        if (!counted(f, 4, {"key_material_count", "Key material count"}, {"key_material", "Key material"}, m))
            return;
        // The count delimits the material, whatever its fields.
        hash.part = public_part::listed;
        if (alg_fields(m, alg, alg_part::public_key, version)) {
            legacy_curve_check(version, alg);
            m.finish({"key_material", "Key material"});
        } else {
            m.skip_rest();
        }
    } else if (!alg_fields(f, alg, alg_part::public_key, version)) {
        // Without a count the rest has no known extent (a secret key's holds its secret).
        hash.part = public_part::unknown_alg;
        f.secret = secret;
        f.skip_rest();
        return;
    } else {
        hash.part = public_part::listed;
    }
    if (f.cut) return;
    hash.end();
    if (!secret) {
        f.finish({"public_key", "Public key"});
        return;
    }
    // A group of no depth: JSON's "secret" object, as without --modern.
    emit::group_begin(emit::group::secret_part);
    switch (version) {
    case 5: secret_v5(f, alg); break;
    case 6: secret_v6(f, alg); break;
    default: secret_v4(f, alg, version); break;
    }
    emit::group_end(emit::group::secret_part);
}
