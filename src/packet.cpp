// packet: packet headers and lengths (RFC 4880 4.2-4.3) and subpacket areas
// (RFC 4880 5.2.3.1, 5.12).
#include "emit.h"
#include "listing_state.h"
#include "modern.h"

#include "crypto.h"
#include "decrypt.h"
#include "armor.h"
#include "blocks.h"
#include "chain.h"
#include "offsets.h"

#include <array>
#include <climits>
#include <cstdint>

namespace {

// The unknown tags stand eight to a row.
constexpr emit::named U = {nullptr, "unknown"};
constexpr emit::named P = {"private", "Private"};
// clang-format off
constexpr std::array<emit::named, 64> TAG = {{
    {"reserved", "Reserved"},
    {"pkesk", "Public-Key Encrypted Session Key Packet"},
    {"signature", "Signature Packet"},
    {"skesk", "Symmetric-Key Encrypted Session Key Packet"},
    {"one_pass_signature", "One-Pass Signature Packet"},
    {"secret_key", "Secret Key Packet"},
    {"public_key", "Public Key Packet"},
    {"secret_subkey", "Secret Subkey Packet"},
    {"compressed_data", "Compressed Data Packet"},
    {"symmetrically_encrypted_data", "Symmetrically Encrypted Data Packet"},
    {"marker", "Marker Packet"},
    {"literal_data", "Literal Data Packet"},
    {"trust", "Trust Packet"},
    {"user_id", "User ID Packet"},
    {"public_subkey", "Public Subkey Packet"},
    U,
    U,
    {"user_attribute", "User Attribute Packet"},
    {"seipd", "Symmetrically Encrypted and MDC Packet"},
    {"mdc", "Modification Detection Code Packet"},
    U, U, U, U, U, U, U, U, // 20
    U, U, U, U, U, U, U, U, // 28
    U, U, U, U, U, U, U, U, // 36
    U, U, U, U, U, U, U, U, // 44
    U, U, U, U, U, U, U, U, // 52
    P, P, P, P,                // 60
}};
// clang-format on
static_assert(TAG.size() == 64);

constexpr std::array<funcptr, 64> tag_func = [] {
    std::array<funcptr, 64> t{};
    t[0] = Reserved;
    t[1] = Public_Key_Encrypted_Session_Key_Packet;
    t[2] = Signature_Packet;
    t[3] = Symmetric_Key_Encrypted_Session_Key_Packet;
    t[4] = One_Pass_Signature_Packet;
    t[5] = Secret_Key_Packet;
    t[6] = Public_Key_Packet;
    t[7] = Secret_Subkey_Packet;
    t[8] = Compressed_Data_Packet;
    t[9] = Symmetrically_Encrypted_Data_Packet;
    t[10] = Marker_Packet;
    t[11] = Literal_Data_Packet;
    t[12] = Trust_Packet;
    t[13] = User_ID_Packet;
    t[14] = Public_Subkey_Packet;
    t[17] = User_Attribute_Packet;
    t[18] = Symmetrically_Encrypted_and_MDC_Packet;
    t[19] = Modification_Detection_Code_Packet;
    for (int i = 60; i < 64; i++)
        t[i] = Private_Packet;
    return t;
}();

} // namespace

// Seen by the subpacket areas of --modern (modern.h).
constexpr std::array<emit::named, 33> DEFAULT_SUBPACKET_ROWS = {{
    {"reserved_0", "reserved(sub 0)"},
    {"reserved_1", "reserved(sub 1)"},
    {"signature_creation_time", "signature creation time(sub 2)"},
    {"signature_expiration_time", "signature expiration time(sub 3)"},
    {"exportable_certification", "exportable certification(sub 4)"},
    {"trust_signature", "trust signature(sub 5)"},
    {"regular_expression", "regular expression(sub 6)"},
    {"revocable", "revocable(sub 7)"},
    {"reserved_8", "reserved(sub 8)"},
    {"key_expiration_time", "key expiration time(sub 9)"},
    {"additional_decryption_key", "additional decryption key(sub 10) WARNING: see CA-2000-18!!!"},
    {"preferred_symmetric_algorithms", "preferred symmetric algorithms(sub 11)"},
    {"revocation_key", "revocation key(sub 12)"},
    {"reserved_13", "reserved(sub 13)"},
    {"reserved_14", "reserved(sub 14)"},
    {"reserved_15", "reserved(sub 15)"},
    {"issuer_key_id", "issuer key ID(sub 16)"},
    {"reserved_17", "reserved(sub 17)"},
    {"reserved_18", "reserved(sub 18)"},
    {"reserved_19", "reserved(sub 19)"},
    {"notation_data", "notation data(sub 20)"},
    {"preferred_hash_algorithms", "preferred hash algorithms(sub 21)"},
    {"preferred_compression_algorithms", "preferred compression algorithms(sub 22)"},
    {"key_server_preferences", "key server preferences(sub 23)"},
    {"preferred_key_server", "preferred key server(sub 24)"},
    {"primary_user_id", "primary User ID(sub 25)"},
    {"policy_url", "policy URL(sub 26)"},
    {"key_flags", "key flags(sub 27)"},
    {"signers_user_id", "signer's User ID(sub 28)"},
    {"reason_for_revocation", "reason for revocation(sub 29)"},
    {"features", "features(sub 30)"},
    {"signature_target", "signature target(sub 31)"},
    {"embedded_signature", "embedded signature(sub 32)"},
}};
static_assert(DEFAULT_SUBPACKET_ROWS.size() == 33);

namespace {

constexpr std::array<funcptr, 33> sigsub_func = {
    nullptr,
    nullptr,
    signature_creation_time,
    signature_expiration_time,
    exportable_certification,
    trust_signature,
    regular_expression,
    revocable,
    nullptr,
    key_expiration_time,
    additional_decryption_key,
    preferred_symmetric_algorithms,
    revocation_key,
    nullptr,
    nullptr,
    nullptr,
    issuer_key_ID,
    nullptr,
    nullptr,
    nullptr,
    notation_data,
    preferred_hash_algorithms,
    preferred_compression_algorithms,
    key_server_preferences,
    preferred_key_server,
    primary_user_id,
    policy_URL,
    key_flags,
    signer_user_id,
    reason_for_revocation,
    features,
    signature_target,
    embedded_signature,
};
static_assert(sigsub_func.size() == DEFAULT_SUBPACKET_ROWS.size());

constexpr std::array<emit::named, 2> UATSUB = {
    {{nullptr, "unknown(sub 0)"}, {"image", "image attribute(sub 1)"}}};
constexpr std::array<funcptr, 2> uatsub_func = {nullptr, image_attribute};
static_assert(uatsub_func.size() == UATSUB.size());

uint32_t get_u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; i++)
        v = v << 8 | static_cast<uint32_t>(Getc());
    return v;
}

// A subpacket's four octets; 0xFFFFFFFF comes out as -1 and any other value
// with the top bit set as a negative length.
int get_len4() {
    return static_cast<int>(get_u32());
}

// A packet's or chunk's length: a count of 32 bits, never negative.
int64_t get_new_len(int b) {
    if (b < 192) return b;
    if (b < 224) return ((b - 192) << 8) + Getc() + 192;
    if (b < 255) return 1 << (b & 0x1f);
    return get_u32();
}

// Passes over a count of 32 bits, in pieces skip() takes.
void skip_long(int64_t n) {
    while (n > 0) {
        int k = n > INT_MAX ? INT_MAX : static_cast<int>(n);
        skip(k);
        n -= k;
    }
}

// A body longer than the handlers' int (never one with partial lengths): its
// handler is given INT_MAX bytes, and what it leaves of the rest
// (listing.body_over; a literal's content takes it) is passed over after it.
// Compressed data reads no length: its packets follow through the decompressor.
[[gnu::noinline]] void long_body(int tag, int64_t len, funcptr handler) {
    int64_t over = len - INT_MAX;
    if (tag == 8) {
        handler(INT_MAX);
        return;
    }
    if (decrypting() && decrypt_takes(tag, len, false)) {
        // Encrypted data is read to its end by the length itself.
        decrypt_packet(tag, len, false, handler);
        if (tag != 3) return;
    } else if (handler) {
        listing.body_over = over;
        handler(INT_MAX);
        over = listing.body_over;
        listing.body_over = 0;
    } else {
        skip(INT_MAX);
    }
    skip_long(over);
}

bool is_partial(int b) {
    return b >= 224 && b < 255;
}

// Reads one subpacket length and takes it and its field off the running
// total. The total is kept in 64 bits and never above INT_MAX, so negative
// five-octet lengths (which raise it) cannot overflow it however many follow.
int sub_len(int64_t &tlen) {
    int b = Getc();
    int len, field;
    if (b < 192) {
        len = b;
        field = 1;
    } else if (b < 255) {
        len = ((b - 192) << 8) + Getc() + 192;
        field = 2;
    } else {
        len = get_len4();
        field = 5;
    }
    tlen -= field;
    tlen -= len;
    if (tlen > INT_MAX) tlen = INT_MAX;
    return len;
}

} // namespace

const emit::named &tag_row(int tag) {
    if (opt.modern)
        if (const emit::named *m = modern_tag_row(tag)) return *m;
    return TAG[static_cast<size_t>(tag & 0x3f)];
}

void parse_packet() {
    if (opt.modern) skip_byte_order_mark();
    int c = getchar();
    // A read error is no kind of input: -a would call it binary.
    if (c == EOF) check_input();
    ungetc(c, stdin);
    if (c != EOF && !(c & 0x80)) {
        if (opt.all_blocks) {
            list_blocks();
            return;
        }
        set_armor();
    } else {
        if (opt.a) warn_exit("binary input is not allowed.");
        set_binary();
    }
    list_packets();
}

void list_packets(bool nested) {
    // The frame of each packet is kept for --offsets and --fingerprint only.
    const bool framed = opt.offsets || opt.fingerprint;
    bool seen = nested;
    for (;;) {
        if (framed) frame_next();
        uint64_t start = framed ? chain_pos() : 0;
        int h = Getc1();
        if (h < 0) {
            if (seen) break;
            warn_exit("unexpected end of file.");
        }
        if (!(h & 0x80) && opt.modern) [[unlikely]]
            modern_no_header(h);
        int tag;
        int64_t len; // -1: to the end of the input
        bool partial = false;
        emit::packet_begin((h & 0x40) != 0);
        if (h & 0x40) {
            int b = Getc();
            len = get_new_len(b);
            tag = h & 0x3f;
            partial = is_partial(b);
        } else {
            tag = (h >> 2) & 0x0f;
            switch (h & 3) {
            case 0: len = Getc(); break;
            case 1:
                len = Getc() << 8;
                len |= Getc();
                break;
            case 2: len = get_u32(); break;
            default: len = -1; break;
            }
        }
        funcptr handler = tag_func[tag];
        if (opt.modern) [[unlikely]] {
            // Tags 20 and 21 by name, an unknown tag's criticality after its number;
            // a tag with no note has the default's header line.
            const modern_tag_entry &m = modern_tag(tag);
            const emit::named &row = m.own_row ? *modern_tag_row(tag) : TAG[tag];
            if (m.note)
                emit::packet_header_noted(tag, row, m.note, len, partial);
            else
                emit::packet_header(tag, row, len, partial);
            if (m.handler) handler = m.handler;
        } else {
            emit::packet_header(tag, TAG[tag], len, partial);
        }
        if (framed) frame_header(start, tag, len, partial);

        if (len > INT_MAX) [[unlikely]] {
            long_body(tag, len, handler);
        } else if (partial && tag == 8) {
            // The reader chain takes the later chunk lengths out of the
            // compressed stream itself; they are not listed.
            Compressed_Data_Packet_partial(static_cast<int>(len));
            partial = false;
        } else if (decrypting() && decrypt_takes(tag, len, partial)) [[unlikely]] {
            // The body is read to its end, later chunks included.
            decrypt_packet(tag, len, partial, handler);
            partial = false;
        } else if (handler) {
            handler(static_cast<int>(len));
        } else {
            skip(static_cast<int>(len));
        }

        while (partial) {
            start = framed ? chain_pos() : 0;
            emit::chunk_begin();
            int b = Getc();
            len = get_new_len(b);
            partial = is_partial(b);
            emit::chunk(len, partial);
            if (framed) frame_chunk(start, len, partial);
            skip_long(len);
        }
        emit::packet_end();

        seen = true;
        // A packet that runs to the end of the input ends the listing, except
        // compressed data: its handler reads only the algorithm byte, and the
        // packets inside follow through the decompressor.
        if (len == -1 && tag != 8) break;
    }
    if (framed) frame_next();
}

void parse_signature_subpacket(bool hashed, int tlen) {
    int64_t total = tlen;
    while (total > 0) {
        int len = sub_len(total);
        int c = Getc();
        int type = c & 0x7f;
        bool critical = (c & 0x80) != 0;
        int n = rest(len, 1);
        emit::subpacket_begin(hashed ? emit::area::hashed : emit::area::unhashed, type,
                              type <= 32 ? &DEFAULT_SUBPACKET_ROWS[type] : nullptr, critical, n);
        if (type <= 32 && sigsub_func[type]) {
            sigsub_func[type](n);
        } else {
            if (type > 32 && type < 100 && MODERN_SUBPACKET_ROWS[type].id)
                listing.modern_decodes = true;
            skip(n);
        }
        emit::group_end(emit::group::subpacket);
    }
}

void parse_userattr_subpacket(int tlen) {
    int64_t total = tlen;
    while (total > 0) {
        int len = sub_len(total);
        int type = Getc();
        int n = rest(len, 1);
        emit::attribute_begin(type, type <= 1 ? &UATSUB[type] : nullptr, n);
        if (type <= 1 && uatsub_func[type])
            uatsub_func[type](n);
        else
            skip(n);
        emit::group_end(emit::group::attribute);
    }
}
