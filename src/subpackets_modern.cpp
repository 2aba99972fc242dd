// subpackets_modern: signature subpacket areas under --modern, each subpacket read within
// its declared length (RFC 9580 5.2.3.7), and the bodies RFC 4880 does not define:
// 33-41 (RFC 9580 5.2.3.15, .35, .36; LibrePGP 5.2.3.29-33, .16), the second key-flags
// octet and the newer feature bits; key blocks (sub 38) list their packets.
#include "modern.h"

#include <array>
#include <climits>

namespace {

// The least body each RFC 4880 handler reads whatever its length says; a shorter
// body is reported instead of read past. -1: this module decodes the type itself.
constexpr std::array<int, 33> MIN_BODY = {
    0, 0, 4, 4, 1, 2, 0, 1, 0, 4, 22, 0, 22, 0, 0, 0, 8,
    0, 0, 0, -1, 0, 0, 1, 0, 1, 0, -1, 0, 1, -1, 2, -1,
};
static_assert(MIN_BODY.size() == 33);

// Handlers by subpacket type. Null stands both for reserved types and for 20, 27, 30 and 32, which
// modern_body decodes; modern_subpacket_area sends both kinds there.
constexpr std::array<funcptr, 33> DEFAULT_BODY = {
    nullptr, nullptr, signature_creation_time, signature_expiration_time,
    exportable_certification, trust_signature, regular_expression, revocable, nullptr,
    key_expiration_time, additional_decryption_key, preferred_symmetric_algorithms,
    revocation_key, nullptr, nullptr, nullptr, issuer_key_ID, nullptr, nullptr, nullptr,
    nullptr, preferred_hash_algorithms, preferred_compression_algorithms,
    key_server_preferences, preferred_key_server, primary_user_id, policy_URL, nullptr,
    signer_user_id, reason_for_revocation, nullptr, signature_target, nullptr,
};
// One type indexes both tables, so they must stay the same length.
static_assert(DEFAULT_BODY.size() == MIN_BODY.size());

// The names of the RFC 4880 subpackets, as the default prints them.
constexpr std::array<string, 33> SIGSUB = {
    "reserved(sub 0)", "reserved(sub 1)", "signature creation time(sub 2)",
    "signature expiration time(sub 3)", "exportable certification(sub 4)",
    "trust signature(sub 5)", "regular expression(sub 6)", "revocable(sub 7)",
    "reserved(sub 8)", "key expiration time(sub 9)",
    "additional decryption key(sub 10) WARNING: see CA-2000-18!!!",
    "preferred symmetric algorithms(sub 11)", "revocation key(sub 12)", "reserved(sub 13)",
    "reserved(sub 14)", "reserved(sub 15)", "issuer key ID(sub 16)", "reserved(sub 17)",
    "reserved(sub 18)", "reserved(sub 19)", "notation data(sub 20)",
    "preferred hash algorithms(sub 21)", "preferred compression algorithms(sub 22)",
    "key server preferences(sub 23)", "preferred key server(sub 24)", "primary User ID(sub 25)",
    "policy URL(sub 26)", "key flags(sub 27)", "signer's User ID(sub 28)",
    "reason for revocation(sub 29)", "features(sub 30)", "signature target(sub 31)",
    "embedded signature(sub 32)",
};
static_assert(SIGSUB.size() == 33);

// The octet counts from 0 and bit is a mask within it. The line has no indent or label, because
// flag_octets adds them.
struct bit_line {
    int octet, bit;
    string line;
};

// Key flags (RFC 9580 Table 9; LibrePGP 5.2.3.23 for the second octet, whose 0x04
// the documents read differently).
constexpr std::array<bit_line, 9> KEY_FLAGS = {{
    {0, 0x01, "This key may be used to certify other keys"},
    {0, 0x02, "This key may be used to sign data"},
    {0, 0x04, "This key may be used to encrypt communications"},
    {0, 0x08, "This key may be used to encrypt storage"},
    {0, 0x10, "The private component of this key may have been split by a secret-sharing "
              "mechanism"},
    {0, 0x20, "This key may be used for authentication"},
    {0, 0x80, "The private component of this key may be in the possession of more than one "
              "person"},
    {1, 0x04, "Restricted encryption key (LibrePGP); reserved for ADSK (RFC 9580)"},
    {1, 0x08, "This key may be used for timestamping (LibrePGP; RFC 9580: reserved)"},
}};
static_assert(KEY_FLAGS.size() == 9);

// Features (RFC 9580 Table 11; LibrePGP 5.2.3.26 names 0x02 and 0x04, which RFC 9580 reserves).
constexpr std::array<bit_line, 4> FEATURES = {{
    {0, 0x01, "Modification detection (packets 18 and 19)"},
    {0, 0x02, "OCB Encrypted Data (packet 20) and version 5 SKESK (LibrePGP; RFC 9580: reserved)"},
    {0, 0x04, "Version 5 keys and fingerprints (LibrePGP; RFC 9580: reserved)"},
    {0, 0x08, "Version 2 SEIPD (packet 18)"},
}};
static_assert(FEATURES.size() == 4);

// Reads the flags to the end of the body, however many octets there are. With KEY_FLAGS a body of
// 01 04 prints the certify line for octet 0 and the restricted encryption line for octet 1; the
// same 0x04 in octet 0 would be the communications flag. A set bit without an entry is printed as
// unknown, with the octet counted from 1.
template <std::size_t N> void flag_octets(frame &s, const std::array<bit_line, N> &table) {
    bool any = false;
    for (int octet = 0; s.left() > 0; octet++) {
        int c = Getc();
        for (int bit = 1; bit < 256; bit <<= 1) {
            if (!(c & bit)) continue;
            any = true;
            string line = nullptr;
            for (const bit_line &b : table)
                if (b.octet == octet && b.bit == bit) line = b.line;
            if (line) {
                put_str("\t\tFlag - ");
                put_str(line);
                put_chr('\n');
            } else
                printf("\t\tFlag - unknown(octet %d, 0x%02x)\n", octet + 1, bit);
        }
    }
    // Reached without a flag line both by an empty body and by one whose octets are all zero.
    if (!any) printf("\t\tFlag - undefined\n");
}

// Digest length in octets by hash algorithm number, for instance 32 for 8 and 64 for 10. The
// result is 0 for a number outside the table or without an entry, and the caller must test for
// that before dividing.
int digest_len(int hash) {
    constexpr std::array<int, 15> LEN = {0, 16, 20, 20, 0, 0, 0, 0, 32, 48, 64, 28, 32, 0, 64};
    return hash >= 0 && hash < static_cast<int>(LEN.size()) ? LEN[static_cast<size_t>(hash)] : 0;
}

// Subpackets 33 and 35 share this layout: a key version octet, then the fingerprint. A version
// other than the signature's is only reported; the length read follows the key's version.
void fingerprint_body(frame &s, int sig_version) {
    int v = s.u8("\tKey version");
    if (v < 0) return;
    if (sig_version >= 4 && v != sig_version)
        printf("\t\tKey version - %d, not the signature's %d\n", v, sig_version);
    else
        put_int("\t\tKey version - ", v, "\n");
    if (v == 4)
        dump_field(s, "\tFingerprint", 20);
    else if (v == 5 || v == 6)
        dump_field(s, "\tFingerprint", 32);
    else
        hex_field(s, "\tFingerprint", s.left());
}

// Unlike notation_data, this checks both the fixed part and the texts against the body before
// reading them.
void notation(frame &s) {
    // Four flag octets and two 2-octet lengths; this one check covers the plain Getc calls as well
    // as both lengths.
    if (!s.has(8)) {
        s.short_field("\tNotation", 8);
        return;
    }
    put_str("\t\tFlag - ");
    int f1 = Getc();
    bool text = f1 == 0x80;
    if (f1 == 0x00)
        put_str("Normal");
    else if (f1 == 0x80)
        put_str("Human-readable");
    else
        printf("Unknown flag1(%02x)", f1);
    for (int i = 2; i <= 4; i++) {
        int f = Getc();
        if (f != 0) printf("Unknown flag%d(%02x)", i, f);
    }
    put_chr('\n');
    int nlen = static_cast<int>(s.be(2, "\tName"));
    int vlen = static_cast<int>(s.be(2, "\tValue"));
    // The two lengths are checked as a sum, because each could fit alone and both together not. In
    // a body of 20 octets 12 are left here: 5 and 7 fit, 5 and 8 do not, and then neither text is
    // printed.
    if (!s.has(static_cast<uint64_t>(nlen) + static_cast<uint64_t>(vlen))) {
        s.short_field("\tName and value", static_cast<uint64_t>(nlen) + static_cast<uint64_t>(vlen));
        return;
    }
    put_str("\t\tName - ");
    pdump(nlen);
    put_str("\n\t\tValue - ");
    if (text)
        pdump(vlen);
    else
        dump(vlen);
    put_chr('\n');
}

// Holds one nesting level while the inner signature is read. The inner areas can bring further
// signatures or key blocks, which count against the same limit.
void embedded(frame &s) {
    if (!modern_nest_enter()) {
        printf("\t\tSignature - nested more than %d deep, skipped\n", MAX_MODERN_NESTING);
        s.skip_rest();
        return;
    }
    // The cast keeps the value, since modern_subpacket_area passes over bodies longer than INT_MAX
    // before it gets to a handler.
    modern_signature_packet(static_cast<int>(s.left()));
    modern_nest_leave();
}

// The first octet gives the form; only form 0 is followed by packets that are listed. The other
// forms are passed over before a nesting level is taken, so that return needs no leave.
void key_block(frame &s) {
    int form = s.u8("\tKey block");
    if (form < 0) return;
    if (form != 0) {
        printf("\t\tKey block - unknown form(%d), passed over\n", form);
        s.skip_rest();
        return;
    }
    if (!modern_nest_enter()) {
        printf("\t\tKey block - nested more than %d deep, skipped\n", MAX_MODERN_NESTING);
        s.skip_rest();
        return;
    }
    // The packets are read within this subpacket's frame, and the level is given back once they
    // are done.
    modern_nested_packets(s);
    modern_nest_leave();
}

// Bodies this module decodes; false for a type it leaves to the default or to none.
bool modern_body(frame &s, int type, int sig_version, int hash) {
    // Types 20, 27, 30 and 32 come here because their DEFAULT_BODY entry is null, and those above
    // 32 because they lie outside that table. A true result means the type was dealt with, even if
    // its body was short or of an unknown form.
    switch (type) {
    case 20: notation(s); return true;
    case 27: flag_octets(s, KEY_FLAGS); return true;
    case 30: flag_octets(s, FEATURES); return true;
    case 32: embedded(s); return true;
    case 33:
    case 35: fingerprint_body(s, sig_version); return true;
    case 34:
        // One octet for each algorithm; an empty body prints nothing.
        while (s.left() > 0) {
            put_chr('\t');
            aead_algs(static_cast<unsigned int>(Getc()));
        }
        return true;
    case 37: {
        int n = digest_len(hash);
        // The test for 0 must come first, as the remainder by 0 is undefined. With 32-octet
        // digests a body of 64 gives two lines, while one of 70 does not divide evenly and is
        // shown as a single hex field.
        if (n == 0 || s.left() % static_cast<uint64_t>(n) != 0) {
            hex_field(s, "\tDigests", s.left());
            return true;
        }
        while (s.left() > 0)
            dump_field(s, "\tDigest", static_cast<uint64_t>(n));
        return true;
    }
    case 38: key_block(s); return true;
    case 39:
        // Octets are taken in pairs, cipher then AEAD mode. A body of 5 gives two suites and
        // leaves one octet, which s.finish in modern_subpacket_area has to deal with.
        while (s.left() >= 2) {
            int sym = Getc();
            int aead = Getc();
            put_str("\t\tCiphersuite - ");
            sym_algs2(static_cast<unsigned int>(sym));
            put_str(" + ");
            aead_name(static_cast<unsigned int>(aead));
            put_chr('\n');
        }
        return true;
    case 40: {
        int form = s.u8("\tMeta hash");
        if (form < 0) return true;
        if (form != 0) {
            printf("\t\tMeta hash - unknown form(%d), passed over\n", form);
            s.skip_rest();
            return true;
        }
        dump_field(s, "\tMeta hash", 32);
        return true;
    }
    case 41:
        put_str("\t\tTrust alias - ");
        pdump(static_cast<int>(s.left()));
        put_chr('\n');
        return true;
    default: return false;
    }
}

// A subpacket length: 1, 2 or 5 octets as packet lengths, never partial (RFC 9580 5.2.3.7).
long long sub_len(frame &a, string prefix) {
    // Returns the length, which counts the type octet, or -1 when an octet of it cannot be read.
    // First octets from 224 to 254 belong to the two-octet form here.
    int b = a.u8(prefix);
    if (b < 0) return -1;
    if (b < 192) return b;
    if (b < 255) {
        int c = a.u8(prefix);
        // 200 followed by 10 gives (8 << 8) + 10 + 192 = 2250. The form covers 192 to 16319, so it
        // starts right after the one-octet lengths.
        return c < 0 ? -1 : ((b - 192) << 8) + c + 192;
    }
    // A first octet of 255 announces four more, up to 4294967295, hence the long long result.
    return a.be(4, prefix);
}

} // namespace

// The caller must have checked that len octets remain in the packet, as area does. Each turn reads
// a length and a type, gives the body a frame of its own and closes that frame, so one bad body
// does not shift the subpackets after it.
void modern_subpacket_area(string prefix, uint64_t len, int sig_version, int hash) {
    frame a = frame::of64(len);
    while (!a.cut && a.left() > 0) {
        long long n = sub_len(a, prefix);
        // Taken after the length octets and before the type octet, because n counts from the type.
        // The bound check and the end of s both rely on this point.
        uint64_t room = a.left();
        if (n < 0) return;
        // The length octet has already been consumed, so the loop still moves forward.
        if (n == 0) {
            printf("\t%s: a subpacket of 0 bytes, without a type\n", prefix);
            continue;
        }
        if (static_cast<uint64_t>(n) > room) {
            printf("\t%s: a subpacket of %lld bytes, %llu left in the area\n", prefix, n,
                   static_cast<unsigned long long>(room));
            // Where the next subpacket would start is unknown, so the rest of the area is given
            // up. Skipping it puts the input at the area's end, where the caller goes on.
            a.cut = true;
            a.skip_rest();
            return;
        }
        // Past what an int holds no body is read by the handlers of the default.
        if (n - 1 > INT_MAX) {
            printf("\t%s: a subpacket of %lld bytes, passed over\n", prefix, n);
            // The type octet has not been read yet, so all n octets are passed over, not n - 1.
            frame::of64(static_cast<uint64_t>(n)).skip_rest();
            continue;
        }
        int c = Getc();
        // The top bit marks the subpacket as critical and the lower seven are the type: 0xa1 is
        // type 33, critical.
        int type = c & 0x7f;
        bool critical = (c & 0x80) != 0;
        // a.end - room is the position of the type octet, and n octets on from it the subpacket
        // ends. With an end of 100, room 40 and n = 10 the type is at 60 and s ends at 70.
        frame s{a.end - room + static_cast<uint64_t>(n)};
        put_chr('\t');
        put_str(prefix);
        // SIGSUB ends at 32, so higher types must get their name from the function.
        string name = type <= 32 ? SIGSUB[static_cast<size_t>(type)] : modern_subpacket_name(type);
        if (name && type >= 100) {
            printf(": %s(sub %d)%s", name, type, critical ? "(critical)" : "");
        } else if (name) {
            put_str(": ");
            put_str(name);
            if (critical) put_str("(critical)");
        } else {
            put_int(": unknown(sub ", type, critical ? ", critical)" : ")");
        }
        // The type octet is not counted in the number shown. The cast holds because larger values
        // were passed over above.
        put_int("(", static_cast<int>(n - 1), " bytes)\n");
        int body = static_cast<int>(n - 1);
        // Types with a handler in the table go to it; the rest go to modern_body, and what that
        // declines, such as the reserved types, is skipped.
        if (type <= 32 && MIN_BODY[static_cast<size_t>(type)] >= 0 && DEFAULT_BODY[static_cast<size_t>(type)]) {
            // These handlers read their fixed fields without looking at the frame. A creation time
            // of 3 octets, where 4 are needed, would take one octet of the next subpacket, so it
            // is reported instead.
            if (n - 1 < MIN_BODY[static_cast<size_t>(type)])
                s.short_field("\tBody", static_cast<uint64_t>(MIN_BODY[static_cast<size_t>(type)]));
            else
                DEFAULT_BODY[static_cast<size_t>(type)](body);
        } else if (!modern_body(s, type, sig_version, hash)) {
            s.skip_rest();
        }
        // Runs after handled, short and skipped bodies alike, before the next length is read from
        // the area.
        s.finish("\tBody");
    }
}
