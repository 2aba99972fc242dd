// sig_modern: signature packets under --modern: versions 3 and 4 (RFC 9580 5.2.2-3),
// LibrePGP's version 5 (2-octet areas) and RFC 9580's version 6 (4-octet areas, salt), and
// one-pass signatures of versions 3 and 6 (RFC 9580 5.4), read within the declared lengths.
#include "modern.h"

namespace {

// Levels now open. Embedded signatures and key blocks share the counter, so a mix of the two
// counts against one limit.
int nesting = 0;

// The fields of the signature's algorithm, or the default's line for an unknown one.
void signature_fields(frame &f, int alg, int version) {
    if (classic_alg(alg)) {
        classic_alg_fields(f, alg, alg_part::signature, version);
    } else if (modern_alg_known(alg, alg_part::signature)) {
        // This is only a remark; the fields are still listed after it.
        if (version == 6 && alg == 22)
            printf("\tPub alg - EdDSALegacy is forbidden in version 6 signatures\n");
        modern_alg_fields(f, alg, alg_part::signature);
    } else {
        printf("\tUnknown signature(pub %d)\n", alg);
        f.skip_rest();
        return;
    }
    f.finish("Signature");
}

// Reads the layout shared by versions 2 and 3, which has no subpacket areas. The hash material
// count is only shown: the type and the time are read whatever it says.
void v3(frame &f) {
    put_str("old\n");
    int n = f.u8("Hash material");
    if (n < 0) return;
    printf("\tHash material(%d bytes):\n", n);
    int type = f.u8("\tSig type");
    if (type < 0) return;
    put_chr('\t');
    signature_type(type);
    put_chr('\t');
    if (!time_field(f, time4, "Creation time")) return;
    // key_id is not given the frame, so its 8 octets are checked here.
    if (!f.has(8)) {
        f.short_field("Key ID", 8);
        return;
    }
    key_id();
    int alg = f.u8("Pub alg");
    if (alg < 0) return;
    pub_algs(static_cast<unsigned int>(alg));
    int hash = f.u8("Hash alg");
    if (hash < 0) return;
    hash_algs(static_cast<unsigned int>(hash));
    dump_field(f, "Hash left 2 bytes", 2);
    // No result of dump_field is looked at, so cut is what keeps the integers from being read
    // after a short field.
    if (!f.cut) signature_fields(f, alg, 3);
}

// A subpacket area: its count (2 or 4 octets), then its subpackets within it.
bool area(frame &f, string prefix, int width, int version, int hash) {
    // A 4-octet count can reach 4294967295; a long long holds that and keeps negative values free
    // for a failed read.
    long long n = f.be(width, prefix);
    if (n < 0) return false;
    // modern_subpacket_area builds its frame from the count alone, so the count is held to the
    // packet here. With 50 octets left, a count of 60 would otherwise take in 10 octets of
    // whatever follows the packet.
    if (static_cast<uint64_t>(n) > f.left()) {
        printf("\t%s - area of %lld bytes, %llu left in the packet\n", prefix, n,
               static_cast<unsigned long long>(f.left()));
        f.cut = true;
        f.skip_rest();
        return false;
    }
    modern_subpacket_area(prefix, static_cast<uint64_t>(n), version, hash);
    return true;
}

// Versions 4, 5 and 6 share one field order; version 6 differs in its 4-octet area counts and in
// the salt after the hash prefix. The hash algorithm is passed to both areas because the digests
// of sub 37 are split by its length.
void v456(frame &f, int version) {
    put_str(version == 4 ? "new\n" : version == 5 ? "LibrePGP\n" : "RFC 9580\n");
    int type = f.u8("Sig type");
    if (type < 0) return;
    signature_type(type);
    int alg = f.u8("Pub alg");
    if (alg < 0) return;
    pub_algs(static_cast<unsigned int>(alg));
    int hash = f.u8("Hash alg");
    if (hash < 0) return;
    hash_algs(static_cast<unsigned int>(hash));
    int width = version == 6 ? 4 : 2;
    if (!area(f, "Hashed Sub", width, version, hash)) return;
    if (!area(f, "Sub", width, version, hash)) return;
    dump_field(f, "Hash left 2 bytes", 2);
    if (version == 6) {
        int n = f.u8("Salt");
        if (n < 0) return;
        hex_field(f, "Salt", static_cast<uint64_t>(n));
        // The salt is read by its own count n, and a different expected length is only reported. A
        // want of 0 means there is nothing to compare with.
        int want = hash_salt_len(static_cast<unsigned int>(hash));
        if (!f.cut && want != 0 && want != n)
            printf("\tSalt - %d bytes, the hash algorithm's is %d\n", n, want);
    }
    if (!f.cut) signature_fields(f, alg, version);
}

} // namespace

// After true the caller must call modern_nest_leave exactly once. After false the counter is
// unchanged, and a leave would lower it below the levels really open.
bool modern_nest_enter() {
    if (nesting >= MAX_MODERN_NESTING) return false;
    nesting++;
    return true;
}

void modern_nest_leave() {
    nesting--;
}

// The frame is made before the version octet is read, because len counts that octet too. Embedded
// signatures come back here through their subpacket area, each with a frame of its own.
void modern_signature_packet(int len) {
    frame f = frame::of(len);
    int version = f.u8("Ver");
    if (version < 0) return;
    put_int("\tVer ", version, " - ");
    switch (version) {
    case 2:
    case 3: v3(f); break;
    case 4:
    case 5:
    case 6: v456(f, version); break;
    default:
        put_str("unknown\n");
        f.skip_rest();
        break;
    }
}

// The hash algorithm comes before the public key algorithm here, the reverse of the order in v456.
void modern_one_pass_signature(int len) {
    frame f = frame::of(len);
    int version = f.u8("Version");
    if (version < 0) return;
    if (version != 3 && version != 6) {
        printf("\tUnknown version(%d)\n", version);
        f.skip_rest();
        return;
    }
    printf("\tNew version(%d)\n", version);
    int type = f.u8("Sig type");
    if (type < 0) return;
    signature_type(type);
    int hash = f.u8("Hash alg");
    if (hash < 0) return;
    hash_algs(static_cast<unsigned int>(hash));
    int alg = f.u8("Pub alg");
    if (alg < 0) return;
    pub_algs(static_cast<unsigned int>(alg));
    if (version == 3) {
        if (!f.has(8)) {
            f.short_field("Key ID", 8);
            return;
        }
        key_id();
    } else {
        // Version 6 has a counted salt and a 32-octet fingerprint where version 3 has the 8-octet
        // key ID.
        int n = f.u8("Salt");
        if (n < 0) return;
        hex_field(f, "Salt", static_cast<uint64_t>(n));
        dump_field(f, "Fingerprint", 32);
    }
    int next = f.u8("Next packet");
    if (next < 0) return;
    printf("\tNext packet - %s\n",
           next == 0 ? "another one pass signature" : "other than one pass signature");
    f.finish("One-pass signature");
}
