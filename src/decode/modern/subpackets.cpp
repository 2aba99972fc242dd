// subpackets: signature subpacket areas under --modern, each subpacket read within
// its declared length (RFC 9580 5.2.3.7), and the bodies RFC 4880 does not define:
// 33-41 (RFC 9580 5.2.3.15, .35, .36; LibrePGP 5.2.3.29-33, .16), the second key-flags
// octet and the newer feature bits; key blocks (sub 38) list their packets; the times
// (2, 3, 9), whose expirations count from the creation time they belong to.
#include "decode/listing_state.h"
#include "decode/handlers.h"
#include "decode/modern/modern.h"
#include "decode/subpacket_table.h"

#include <array>
#include <climits>
#include <cstdio>

namespace {

struct bit_line {
    int octet, bit;
    emit::named line;
};

// Key flags (RFC 9580 Table 9; LibrePGP 5.2.3.23 for the second octet, whose 0x04
// the documents read differently).
constexpr std::array<bit_line, 9> KEY_FLAGS = {{
    {0, 0x01, {"certify", "This key may be used to certify other keys"}},
    {0, 0x02, {"sign", "This key may be used to sign data"}},
    {0, 0x04, {"encrypt_communications", "This key may be used to encrypt communications"}},
    {0, 0x08, {"encrypt_storage", "This key may be used to encrypt storage"}},
    {0, 0x10, {"split", "The private component of this key may have been split by a secret-sharing "
              "mechanism"}},
    {0, 0x20, {"authentication", "This key may be used for authentication"}},
    {0, 0x80, {"group", "The private component of this key may be in the possession of more than one "
              "person"}},
    {1, 0x04, {"restricted_encryption_or_adsk", "Restricted encryption key (LibrePGP); reserved for ADSK (RFC 9580)"}},
    {1, 0x08, {"timestamping", "This key may be used for timestamping (LibrePGP; RFC 9580: reserved)"}},
}};
static_assert(KEY_FLAGS.size() == 9);

// Features (RFC 9580 Table 11; LibrePGP 5.2.3.26 names 0x02 and 0x04, which RFC 9580 reserves).
constexpr std::array<bit_line, 4> FEATURES = {{
    {0, 0x01, {"modification_detection", "Modification detection (packets 18 and 19)"}},
    {0, 0x02, {"ocb_encrypted_data", "OCB Encrypted Data (packet 20) and version 5 SKESK (LibrePGP; RFC 9580: reserved)"}},
    {0, 0x04, {"v5_keys", "Version 5 keys and fingerprints (LibrePGP; RFC 9580: reserved)"}},
    {0, 0x08, {"seipd_v2", "Version 2 SEIPD (packet 18)"}},
}};
static_assert(FEATURES.size() == 4);

template <std::size_t N>
void flag_octets(frame &s, const std::array<bit_line, N> &table, emit::value_kind kind) {
    bool any = false;
    for (int octet = 0; s.left() > 0; octet++) {
        int c = next_octet();
        // The set bits only, lowest first.
        for (int bits = c; bits != 0; bits &= bits - 1) {
            int bit = bits & -bits;
            any = true;
            const emit::named *line = nullptr;
            for (const bit_line &b : table)
                if (b.octet == octet && b.bit == bit) line = &b.line;
            // By the value the documents give it: 0x0400 for the second octet's 0x04.
            if (octet < 8) {
                emit::flag(kind, static_cast<unsigned long long>(bit) << (8 * octet), line);
            } else {
                char text[40];
                snprintf(text, sizeof text, "unknown(octet %d, 0x%02x)", octet + 1, bit);
                emit::text({"flag", "Flag"}, text);
            }
        }
    }
    if (!any) emit::no_flags(kind);
}

void unknown_form(emit::field f, int form) {
    char text[48];
    snprintf(text, sizeof text, "unknown form(%d), passed over", form);
    emit::text(f, text);
}

// sig_version: the version the key's must match (the issuer's, RFC 9580 5.2.3.35),
// 0 where any key version may stand (an intended recipient).
void fingerprint_body(frame &s, int sig_version) {
    int v = s.u8({"key_version", "Key version"});
    if (v < 0) return;
    bool agrees = sig_version < 4 || v == sig_version;
    int n = v == 4 ? 20 : v == 5 || v == 6 ? 32 : 0;
    if (agrees && n != 0 && s.has(static_cast<uint64_t>(n))) [[likely]] {
        emit::key_fingerprint(v, n);
        return;
    }
    if (!agrees)
        emit::disagree({"key_version", "Key version"}, v, ", not the signature's ", sig_version, "");
    else
        emit::number({"key_version", "Key version"}, v);
    if (v == 4)
        dump_field(s, {"fingerprint", "Fingerprint"}, 20);
    else if (v == 5 || v == 6)
        dump_field(s, {"fingerprint", "Fingerprint"}, 32);
    else
        hex_field(s, {"fingerprint", "Fingerprint"}, s.left());
}

// Revocation key (sub 12): class, algorithm, then a fingerprint of the length the
// body leaves: 20 bytes of a version 4 key (RFC 9580 5.2.3.23 knows no other), or
// 32 of a version 5 key (LibrePGP 5.2.3.17); any other length in hex.
void revocation_key_body(frame &s) {
    static constexpr emit::named NORMAL = {"normal", "Normal"};
    static constexpr emit::named SENSITIVE = {"sensitive", "Sensitive"};
    if (!s.has(2)) {
        s.short_field({"body", "Body"}, 2);
        return;
    }
    int c = next_octet();
    emit::value(emit::value_kind::revocation_key_class, c, c == 0x80 ? &NORMAL : c == 0xc0 ? &SENSITIVE : nullptr);
    emit::lead();
    pub_algs(static_cast<unsigned int>(next_octet()));
    uint64_t n = s.left();
    if (n == 20 || n == 32) {
        emit::number({"key_version", "Key version"}, n == 20 ? 4 : 5);
        dump_field(s, {"fingerprint", "Fingerprint"}, n);
    } else {
        hex_field(s, {"fingerprint", "Fingerprint"}, n);
    }
}

void notation(frame &s) {
    if (!s.has(8)) {
        s.short_field({"notation", "Notation"}, 8);
        return;
    }
    // The flags by their value as the four octets make it (RFC 9580 5.2.3.24).
    static constexpr std::array<emit::flag_name, 1> FLAGS = {{
        {0x80000000, {"human_readable", "Human-readable"}},
    }};
    emit::open({"notation_flags", "Flag"});
    int f1 = next_octet();
    bool text = f1 == 0x80;
    emit::part_flags(1, f1,
                     f1 == 0x00   ? "Normal"
                     : f1 == 0x80 ? "Human-readable"
                                  : nullptr,
                     FLAGS.data(), static_cast<int>(FLAGS.size()));
    for (int i = 2; i <= 4; i++)
        emit::part_flags(i, next_octet(), nullptr, FLAGS.data(), static_cast<int>(FLAGS.size()));
    emit::close();
    int nlen = static_cast<int>(s.be(2, {"notation_name", "Name"}));
    int vlen = static_cast<int>(s.be(2, {"notation_value", "Value"}));
    if (!s.has(static_cast<uint64_t>(nlen) + static_cast<uint64_t>(vlen))) {
        s.short_field({"name_and_value", "Name and value"},
                      static_cast<uint64_t>(nlen) + static_cast<uint64_t>(vlen));
        return;
    }
    emit::bytes({"notation_name", "Name"}, emit::body::literal, nlen);
    // The key says which: text, or bytes in hex.
    if (text)
        emit::bytes({"notation_value", "Value"}, emit::body::literal, vlen);
    else
        emit::bytes({"notation_value_hex", "Value"}, emit::body::hex, vlen);
}

constexpr emit::field TIME = {"time", "Time"};

// The 4-octet time of a body, -1 where the body cannot hold it (said). The
// indentation is written before the octets are read, as the default writes it.
long long body_time(frame &s) {
    if (!s.has(4)) {
        s.short_field({"body", "Body"}, 4);
        return -1;
    }
    emit::lead();
    return s.be(4, TIME);
}

// The signature's creation time is the hashed area's first (RFC 9580 5.2.3.11); an
// expiration time read before it in the area has its absolute time said here.
void creation_time(frame &s, emit::area which, sig_context &sig) {
    long long t = body_time(s);
    if (t < 0) return;
    emit::time(TIME, t);
    if (which != emit::area::hashed || sig.created >= 0) return;
    sig.created = t;
    if (sig.pending > 0) emit::time({"expiration_time", "Expiration time"}, t + sig.pending);
    sig.pending = -1;
}

// An expiration time, seconds after base (RFC 9580 5.2.3.13, .18). pending: where
// the base may come later in the area, it takes the first such time's seconds.
void expiration_time(frame &s, long long base, long long *pending) {
    long long v = body_time(s);
    if (v < 0) return;
    emit::expiration(TIME, v, base);
    if (pending && base < 0 && v != 0 && *pending < 0) *pending = v;
}

void embedded(frame &s) {
    if (!modern_nest_enter()) {
        emit::note(emit::note_id::embedded_too_deep, MAX_MODERN_NESTING);
        s.skip_rest();
        return;
    }
    emit::group_begin(emit::group::nested_signature);
    modern_signature_packet(static_cast<int>(s.left()));
    emit::group_end(emit::group::nested_signature);
    modern_nest_leave();
}

void key_block(frame &s) {
    int form = s.u8({"key_block", "Key block"});
    if (form < 0) return;
    if (form != 0) {
        unknown_form({"key_block_form", "Key block"}, form);
        s.skip_rest();
        return;
    }
    if (!modern_nest_enter()) {
        emit::note(emit::note_id::key_block_too_deep, MAX_MODERN_NESTING);
        s.skip_rest();
        return;
    }
    // Its keys are the block's: the signatures after it are about the keys before it.
    long long primary = listing.primary_key_created;
    long long subkey = listing.subkey_created;
    modern_nested_packets(s);
    listing.primary_key_created = primary;
    listing.subkey_created = subkey;
    modern_nest_leave();
}

} // namespace

// The bodies of the subpacket table's --modern column.
namespace modern_sub {

void creation_time(frame &s, emit::area which, sig_context &sig) {
    ::creation_time(s, which, sig);
}

void signature_expiration_time(frame &s, emit::area which, sig_context &sig) {
    expiration_time(s, sig.created, which == emit::area::hashed ? &sig.pending : nullptr);
}

void key_expiration_time(frame &s, emit::area, sig_context &sig) {
    expiration_time(s, sig.key_created, nullptr);
}

void revocation_key(frame &s, emit::area, sig_context &) {
    revocation_key_body(s);
}

void notation_data(frame &s, emit::area, sig_context &) {
    notation(s);
}

void key_flags(frame &s, emit::area, sig_context &) {
    flag_octets(s, KEY_FLAGS, emit::value_kind::key_flag);
}

void features(frame &s, emit::area, sig_context &) {
    flag_octets(s, FEATURES, emit::value_kind::feature);
}

void embedded_signature(frame &s, emit::area, sig_context &) {
    embedded(s);
}

void issuer_fingerprint(frame &s, emit::area, sig_context &sig) {
    fingerprint_body(s, sig.version);
}

void preferred_aead_algorithms(frame &s, emit::area, sig_context &) {
    while (s.left() > 0)
        aead_algs(static_cast<unsigned int>(next_octet()));
}

void intended_recipient_fingerprint(frame &s, emit::area, sig_context &) {
    fingerprint_body(s, 0);
}

void attested_certifications(frame &s, emit::area, sig_context &sig) {
    int n = sig.hash >= 0 ? hash_digest_len(static_cast<unsigned int>(sig.hash)) : 0;
    if (n == 0 || s.left() % static_cast<uint64_t>(n) != 0) {
        hex_field(s, {"digests", "Digests"}, s.left());
        return;
    }
    while (s.left() > 0)
        dump_field(s, {"digest", "Digest"}, static_cast<uint64_t>(n));
}

void key_block(frame &s, emit::area, sig_context &) {
    ::key_block(s);
}

void preferred_aead_ciphersuites(frame &s, emit::area, sig_context &) {
    while (s.left() >= 2) {
        int sym = next_octet();
        int aead = next_octet();
        emit::ciphersuite(sym, sym_alg_row(static_cast<unsigned int>(sym)), aead,
                          aead_row(static_cast<unsigned int>(aead)));
    }
}

void literal_data_meta_hash(frame &s, emit::area, sig_context &) {
    int form = s.u8({"meta_hash", "Meta hash"});
    if (form < 0) return;
    if (form != 0) {
        unknown_form({"meta_hash_form", "Meta hash"}, form);
        s.skip_rest();
        return;
    }
    dump_field(s, {"meta_hash", "Meta hash"}, 32);
}

void trust_alias(frame &s, emit::area, sig_context &) {
    emit::bytes({"trust_alias", "Trust alias"}, emit::body::literal, static_cast<int>(s.left()));
}

} // namespace modern_sub

namespace {

// A subpacket length of 2 or 5 octets (RFC 9580 5.2.3.7: as packet lengths, never
// partial) after its first octet b, within the area; k: the octets it took. -1 when the
// area cannot hold it (said, and the area passed over). Out of line, as the rest of the
// rare forms: the area's loop holds only what nearly every subpacket takes.
[[gnu::noinline]] long long long_sub_len(uint64_t area_end, int b, uint64_t &k) {
    constexpr emit::field LEN = {"subpacket_length", "Subpacket length"};
    frame a{area_end};
    if (b < 255) {
        k = 2;
        int c = a.u8(LEN);
        return c < 0 ? -1 : ((b - 192) << 8) + c + 192;
    }
    k = 5;
    return a.be(4, LEN);
}

// A subpacket of 0 bytes, one longer than room (what its area has left), or one past
// what the handlers of the default read (an int); false where the area ends.
[[gnu::noinline]] bool odd_subpacket(emit::area which, long long n, uint64_t room, uint64_t area_end) {
    if (n == 0) {
        emit::subpacket_empty(which);
        return true;
    }
    if (static_cast<uint64_t>(n) > room) {
        emit::subpacket_overrun(which, n, static_cast<long long>(room));
        frame a{area_end};
        a.cut = true;
        a.skip_rest();
        return false;
    }
    emit::subpacket_overrun(which, n, -1);
    frame::of64(static_cast<uint64_t>(n)).skip_rest();
    return true;
}

} // namespace

void modern_subpacket_area(emit::area which, uint64_t len, sig_context &sig) {
    const uint64_t area_end = frame::of64(len).end;
    for (;;) {
        uint64_t here = chain_pos();
        if (here >= area_end) return;
        // The first octet of a length stands within the area; the rest is tested.
        int b = next_octet();
        uint64_t k = 1;
        long long n = b;
        if (b >= 192) [[unlikely]] {
            n = long_sub_len(area_end, b, k);
            if (n < 0) return;
        }
        uint64_t room = area_end - here - k;
        if (n == 0 || static_cast<uint64_t>(n) > room || n - 1 > INT_MAX) [[unlikely]] {
            if (!odd_subpacket(which, n, room, area_end)) return;
            continue;
        }
        int c = next_octet();
        int type = c & 0x7f;
        bool critical = (c & 0x80) != 0;
        uint64_t end = here + k + static_cast<uint64_t>(n);
        int body = static_cast<int>(n - 1);
        const subpacket_type &t = SUBPACKETS[static_cast<size_t>(type)];
        emit::subpacket_begin(which, type, t.name.text ? &t.name : nullptr, critical, body);
        if (!t.modern && t.handler) {
            if (body < t.least) {
                frame{end}.short_field({"body", "Body"}, static_cast<uint64_t>(t.least));
            } else {
                t.handler(body);
                // A handler that reads the body's length ends where the body does.
                if (!t.whole && body > t.least) frame{end}.finish({"body", "Body"});
            }
        } else {
            frame s{end};
            if (t.modern)
                t.modern(s, which, sig);
            else
                s.skip_rest();
            s.finish({"body", "Body"});
        }
        emit::group_end(emit::group::subpacket);
    }
}
