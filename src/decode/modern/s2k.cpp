// s2k: string-to-key specifiers under --modern (RFC 9580 3.7.1, Argon2 3.7.1.4) and
// GnuPG's type 101 forms (dummy, divert-to-card, mode 1003), each read within its frame.
#include "decode/modern/modern.h"
#include "decode/handlers.h"

#include <array>
#include <cstdio>

namespace {

// Reads one string-to-key specifier from a frame, lists its fields and tells the caller what comes
// after it. modern_key_s2k takes the type octet and opens a listing group, fields or gnu consumes
// what that type defines, and the group is closed before the result goes back. modern_s2k reduces
// that result to 1, 0 or -1 for session keys. The type octet indexes this table directly, so the
// order of its rows matters.
constexpr std::array<emit::named, 5> S2K = {{
    {"simple", "Simple string-to-key"},
    {"salted", "Salted string-to-key"},
    {"reserved", "Reserved string-to-key"},
    {"iterated_salted", "Iterated and salted string-to-key"},
    {"argon2", "Argon2 string-to-key"},
}};
static_assert(S2K.size() == 5);
constexpr emit::named GNU = {"gnupg", "GnuPG string-to-key"};
constexpr emit::named PRIVATE = {"private", "Private or experimental string-to-key"};
constexpr emit::named UNKNOWN = {nullptr, "unknown"};

void hash_field(frame &f) {
    int h = f.u8({"hash_alg", "Hash alg"});
    if (h >= 0) hash_algs(static_cast<unsigned int>(h));
}

int byte_field(frame &f, emit::field label) {
    int v = f.u8(label);
    if (v >= 0) emit::number(label, v);
    return v;
}

s2k_next gnu(frame &f) {
    hash_field(f);
    if (!f.has(4)) {
        f.short_field({"gnupg_mode", "GnuPG mode"}, 4);
        return s2k_next::unknown;
    }
    // Getc takes no frame, so the has(4) test above is what keeps these four reads inside it.
    // Separate declarators also fix the order in which the octets are read.
    int g = Getc(), n = Getc(), u = Getc();
    int ext = Getc();
    if (g != 'G' || n != 'N' || u != 'U') {
        char text[64];
        snprintf(text, sizeof text, "%02x %02x %02x, unknown(GNU expected)", g, n, u);
        emit::text({"marker", "Marker"}, text);
        return s2k_next::unknown;
    }
    // The modes by number, 1000 + the octet (GnuPG's DETAILS).
    static constexpr std::array<emit::named, 3> MODES = {{
        {"gnu_dummy", "gnu-dummy: no secret key"},
        {"gnu_divert_to_card", "gnu-divert-to-card: the secret key is on a card"},
        {"gnu_mode1003", "gnu-mode1003: the secret key as GnuPG keeps it"},
    }};
    // Octet 2 is listed as 1002 with MODES[1]; 0 or anything above 3 has no row and passes
    // nullptr.
    emit::value(emit::value_kind::gnupg_mode, 1000 + ext,
                ext >= 1 && ext <= 3 ? &MODES[static_cast<size_t>(ext - 1)] : nullptr);
    switch (ext) {
    case 1: return s2k_next::nothing;
    case 2:
        // In v4 the serial number follows the mode; in v5 it is the counted
        // secret data, past the end of this frame.
        if (f.left() == 0) return s2k_next::card_serial;
        gnupg_card_serial(f);
        return s2k_next::nothing;
    case 3: return s2k_next::gnupg_key;
    default: return s2k_next::unknown;
    }
}

s2k_next fields(frame &f, int type) {
    switch (type) {
    // The result is iv even if the hash octet was missing, so a caller must check the frame's cut
    // flag before reading an IV.
    case 0: hash_field(f); return s2k_next::iv;
    case 1:
        hash_field(f);
        dump_field(f, {"salt", "Salt"}, 8);
        return s2k_next::iv;
    case 3: {
        hash_field(f);
        dump_field(f, {"salt", "Salt"}, 8);
        int c = f.u8({"count", "Count"});
        if (c < 0) return s2k_next::unknown;
        // The low four bits are the mantissa, the high four the exponent: 0x60 gives 16 << 12 =
        // 65536, and 0xff gives 31 << 21 = 65011712, which still fits an int.
        emit::s2k_count((16 + (c & 15)) << ((c >> 4) + 6), c);
        return s2k_next::iv;
    }
    case 4: {
        dump_field(f, {"salt", "Salt"}, 16);
        if (byte_field(f, {"passes", "Passes"}) < 0) return s2k_next::unknown;
        if (byte_field(f, {"parallelism", "Parallelism"}) < 0) return s2k_next::unknown;
        int m = f.u8({"memory", "Memory"});
        if (m < 0) return s2k_next::unknown;
        emit::s2k_memory(m);
        return s2k_next::iv;
    }
    // Only type 101 gets here, as modern_key_s2k returns early for 2 and every other type above 4.
    default: return gnu(f);
    }
}

} // namespace

void gnupg_card_serial(frame &f) {
    constexpr emit::field SERIAL = {"serial_number", "Serial number"};
    int len = f.u8(SERIAL);
    if (len >= 0) hex_field(f, SERIAL, static_cast<uint64_t>(len));
}

s2k_next modern_key_s2k(frame &f) {
    int type = f.u8({"s2k", "String-to-key"});
    if (type < 0) return s2k_next::unknown;
    if (type == 2) {
        emit::s2k_begin(type, S2K[2], false);
        return s2k_next::unknown;
    }
    if (type > 4 && type != 101) {
        emit::s2k_begin(type, type >= 100 && type <= 110 ? PRIVATE : UNKNOWN, false);
        return s2k_next::unknown;
    }
    // Types 0, 1, 3, 4 and 101 remain, so the index stays within S2K.
    emit::s2k_begin(type, type == 101 ? GNU : S2K[static_cast<size_t>(type)], true);
    s2k_next r = fields(f, type);
    emit::group_end(emit::group::s2k);
    return r;
}

int modern_s2k(frame &f) {
    switch (modern_key_s2k(f)) {
    case s2k_next::iv: return 1;
    case s2k_next::nothing: return 0;
    case s2k_next::card_serial:
        // Nothing left for the serial number: said as cut short.
        gnupg_card_serial(f);
        return 0;
    // Covers gnupg_key as well as unknown: a session key has no use for either.
    default: return -1;
    }
}
