// packet: packet headers and lengths (RFC 4880 4.2-4.3) and subpacket areas
// (RFC 4880 5.2.3.1, 5.12).
#include "read/input.h"
#include "decode/attribute_table.h"
#include "out/diagnostics.h"
#include "decode/handlers.h"
#include "read/inflate.h"
#include "decode/listing_state.h"
#include "decode/modern/modern.h"
#include "decode/subpacket_table.h"
#include "decode/table_rows.h"

#include "crypt/secrets.h"
#include "crypt/decrypt.h"
#include "read/armor.h"
#include "read/blocks.h"
#include "emit/offsets.h"

#include <array>
#include <climits>
#include <cstdint>
#include <string_view>

namespace {

constexpr int TAG_COUNT = 64;

// One packet tag: its name, its handler (nullptr: the body is passed over), and what
// --modern says otherwise: a name of its own, a note after "(tag N)" and a handler
// (each empty or nullptr: the default's).
struct packet_tag {
    int id;
    emit::named name;
    funcptr handler;
    emit::named modern_name = {};
    const char *modern_note = nullptr;
    funcptr modern_handler = nullptr;
};
// A power of two long: the packet loop finds a row with one shift.
static_assert(sizeof(packet_tag) == 64);

// An unassigned tag, which --modern marks with RFC 9580 4.3's critical and
// non-critical ranges.
constexpr packet_tag unassigned(int id) {
    const char *note = id == 15 || id == 16 || (id >= 22 && id <= 39) ? "(critical)"
                  : id >= 40 && id <= 59                         ? "(non-critical)"
                                                                 : nullptr;
    return {id, {nullptr, "unknown"}, nullptr, {}, note, nullptr};
}
constexpr packet_tag private_tag(int id) {
    return {id, {"private", "Private"}, Private_Packet};
}

// clang-format off
constexpr std::array<packet_tag, TAG_COUNT> TAGS = {{
    {0, {"reserved", "Reserved"}, Reserved},
    {1, {"pkesk", "Public-Key Encrypted Session Key Packet"}, Public_Key_Encrypted_Session_Key_Packet,
     {}, nullptr, modern_pkesk},
    {2, {"signature", "Signature Packet"}, Signature_Packet, {}, nullptr, modern_signature_packet},
    {3, {"skesk", "Symmetric-Key Encrypted Session Key Packet"}, Symmetric_Key_Encrypted_Session_Key_Packet,
     {}, nullptr, modern_skesk},
    {4, {"one_pass_signature", "One-Pass Signature Packet"}, One_Pass_Signature_Packet,
     {}, nullptr, modern_one_pass_signature},
    {5, {"secret_key", "Secret Key Packet"}, Secret_Key_Packet, {}, nullptr, modern_secret_key},
    {6, {"public_key", "Public Key Packet"}, Public_Key_Packet, {}, nullptr, modern_public_key},
    {7, {"secret_subkey", "Secret Subkey Packet"}, Secret_Subkey_Packet, {}, nullptr, modern_secret_subkey},
    {8, {"compressed_data", "Compressed Data Packet"}, Compressed_Data_Packet},
    {9, {"symmetrically_encrypted_data", "Symmetrically Encrypted Data Packet"},
     Symmetrically_Encrypted_Data_Packet, {}, nullptr, modern_sed},
    {10, {"marker", "Marker Packet"}, Marker_Packet},
    {11, {"literal_data", "Literal Data Packet"}, Literal_Data_Packet, {}, nullptr, modern_literal_data},
    {12, {"trust", "Trust Packet"}, Trust_Packet},
    {13, {"user_id", "User ID Packet"}, User_ID_Packet},
    {14, {"public_subkey", "Public Subkey Packet"}, Public_Subkey_Packet, {}, nullptr, modern_public_subkey},
    unassigned(15),
    unassigned(16),
    {17, {"user_attribute", "User Attribute Packet"}, User_Attribute_Packet,
     {}, nullptr, modern_user_attribute},
    {18, {"seipd", "Symmetrically Encrypted and MDC Packet"}, Symmetrically_Encrypted_and_MDC_Packet,
     {}, nullptr, modern_seipd},
    {19, {"mdc", "Modification Detection Code Packet"}, Modification_Detection_Code_Packet},
    {20, {nullptr, "unknown"}, nullptr,
     {"aead_encrypted_data", "AEAD Encrypted Data Packet (LibrePGP: OCB Encrypted Data; RFC 9580: reserved)"},
     nullptr, modern_aead_packet},
    {21, {nullptr, "unknown"}, nullptr, {"padding", "Padding Packet"}, nullptr, modern_padding},
    unassigned(22), unassigned(23), unassigned(24), unassigned(25), unassigned(26), unassigned(27),
    unassigned(28), unassigned(29), unassigned(30), unassigned(31), unassigned(32), unassigned(33),
    unassigned(34), unassigned(35), unassigned(36), unassigned(37), unassigned(38), unassigned(39),
    unassigned(40), unassigned(41), unassigned(42), unassigned(43), unassigned(44), unassigned(45),
    unassigned(46), unassigned(47), unassigned(48), unassigned(49), unassigned(50), unassigned(51),
    unassigned(52), unassigned(53), unassigned(54), unassigned(55), unassigned(56), unassigned(57),
    unassigned(58), unassigned(59),
    private_tag(60), private_tag(61), private_tag(62), private_tag(63),
}};
// clang-format on
static_assert(rows_in_order(TAGS));

constexpr auto SUBS_PRIVATE = private_texts_of("private or experimental(sub ");
static_assert(std::string_view(SUBS_PRIVATE.text[10].data()) == "private or experimental(sub 110)");

} // namespace

// Where RFC 9580 and LibrePGP give a number two meanings, the name says both.
// clang-format off
constexpr std::array<subpacket_type, SUBPACKET_TYPES> SUBPACKETS = [] {
    using namespace modern_sub;
    auto t = numbered_rows<subpacket_type, SUBPACKET_TYPES>();
    t[0] = {0, {"reserved_0", "reserved(sub 0)"}};
    t[1] = {1, {"reserved_1", "reserved(sub 1)"}};
    t[2] = {2, {"signature_creation_time", "signature creation time(sub 2)"}, signature_creation_time, creation_time};
    t[3] = {3, {"signature_expiration_time", "signature expiration time(sub 3)"}, ::signature_expiration_time,
            modern_sub::signature_expiration_time};
    t[4] = {4, {"exportable_certification", "exportable certification(sub 4)"}, exportable_certification, nullptr, 1};
    t[5] = {5, {"trust_signature", "trust signature(sub 5)"}, trust_signature, nullptr, 2};
    t[6] = {6, {"regular_expression", "regular expression(sub 6)"}, regular_expression, nullptr, 0, true};
    t[7] = {7, {"revocable", "revocable(sub 7)"}, revocable, nullptr, 1};
    t[8] = {8, {"reserved_8", "reserved(sub 8)"}};
    t[9] = {9, {"key_expiration_time", "key expiration time(sub 9)"}, ::key_expiration_time,
            modern_sub::key_expiration_time};
    t[10] = {10, {"additional_decryption_key", "additional decryption key(sub 10) WARNING: see CA-2000-18!!!"},
             additional_decryption_key, nullptr, 22};
    t[11] = {11, {"preferred_symmetric_algorithms", "preferred symmetric algorithms(sub 11)"},
             preferred_symmetric_algorithms, nullptr, 0, true};
    t[12] = {12, {"revocation_key", "revocation key(sub 12)"}, ::revocation_key, modern_sub::revocation_key};
    t[13] = {13, {"reserved_13", "reserved(sub 13)"}};
    t[14] = {14, {"reserved_14", "reserved(sub 14)"}};
    t[15] = {15, {"reserved_15", "reserved(sub 15)"}};
    t[16] = {16, {"issuer_key_id", "issuer key ID(sub 16)"}, issuer_key_ID, nullptr, 8};
    t[17] = {17, {"reserved_17", "reserved(sub 17)"}};
    t[18] = {18, {"reserved_18", "reserved(sub 18)"}};
    t[19] = {19, {"reserved_19", "reserved(sub 19)"}};
    t[20] = {20, {"notation_data", "notation data(sub 20)"}, ::notation_data, modern_sub::notation_data};
    t[21] = {21, {"preferred_hash_algorithms", "preferred hash algorithms(sub 21)"}, preferred_hash_algorithms,
             nullptr, 0, true};
    t[22] = {22, {"preferred_compression_algorithms", "preferred compression algorithms(sub 22)"},
             preferred_compression_algorithms, nullptr, 0, true};
    t[23] = {23, {"key_server_preferences", "key server preferences(sub 23)"}, key_server_preferences, nullptr, 1,
             true};
    t[24] = {24, {"preferred_key_server", "preferred key server(sub 24)"}, preferred_key_server, nullptr, 0, true};
    t[25] = {25, {"primary_user_id", "primary User ID(sub 25)"}, primary_user_id, nullptr, 1};
    t[26] = {26, {"policy_url", "policy URL(sub 26)"}, policy_URL, nullptr, 0, true};
    t[27] = {27, {"key_flags", "key flags(sub 27)"}, ::key_flags, modern_sub::key_flags};
    t[28] = {28, {"signers_user_id", "signer's User ID(sub 28)"}, signer_user_id, nullptr, 0, true};
    t[29] = {29, {"reason_for_revocation", "reason for revocation(sub 29)"}, reason_for_revocation, nullptr, 1, true};
    t[30] = {30, {"features", "features(sub 30)"}, ::features, modern_sub::features};
    t[31] = {31, {"signature_target", "signature target(sub 31)"}, signature_target, nullptr, 2, true};
    t[32] = {32, {"embedded_signature", "embedded signature(sub 32)"}, ::embedded_signature,
             modern_sub::embedded_signature};
    t[33] = {33, {"issuer_fingerprint", "issuer fingerprint(sub 33)"}, nullptr, issuer_fingerprint};
    t[34] = {34, {"preferred_aead_algorithms",
                  "preferred AEAD algorithms (LibrePGP: preferred encryption modes; RFC 9580: reserved)(sub 34)"},
             nullptr, preferred_aead_algorithms};
    t[35] = {35, {"intended_recipient_fingerprint", "intended recipient fingerprint(sub 35)"}, nullptr,
             intended_recipient_fingerprint};
    t[37] = {37, {"attested_certifications", "attested certifications (LibrePGP; RFC 9580: reserved)(sub 37)"},
             nullptr, attested_certifications};
    t[38] = {38, {"key_block", "key block (LibrePGP; RFC 9580: reserved)(sub 38)"}, nullptr, key_block};
    t[39] = {39, {"preferred_aead_ciphersuites",
                  "preferred AEAD ciphersuites (RFC 9580; LibrePGP: reserved)(sub 39)"},
             nullptr, preferred_aead_ciphersuites};
    t[40] = {40, {"literal_data_meta_hash", "literal data meta hash (LibrePGP)(sub 40)"}, nullptr,
             literal_data_meta_hash};
    t[41] = {41, {"trust_alias", "trust alias (LibrePGP)(sub 41)"}, nullptr, trust_alias};
    for (std::size_t i = 0; i < PRIVATE_COUNT; i++)
        t[PRIVATE_FIRST + i].name = {"private", SUBS_PRIVATE.text[i].data()};
    return t;
}();
// clang-format on

namespace {

static_assert(rows_in_order(SUBPACKETS));
// The default listing has a name for every type up to its last.
constexpr bool default_rows_named() {
    for (int i = 0; i <= LAST_DEFAULT_SUBPACKET; i++)
        if (!SUBPACKETS[static_cast<size_t>(i)].name.text) return false;
    return true;
}
static_assert(default_rows_named());
// Past the default's last type the default has no handler: those bodies are --modern's.
constexpr bool default_handlers_in_range() {
    for (int i = LAST_DEFAULT_SUBPACKET + 1; i < SUBPACKET_TYPES; i++)
        if (SUBPACKETS[static_cast<size_t>(i)].handler) return false;
    return true;
}
static_assert(default_handlers_in_range());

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
    const packet_tag &t = TAGS[static_cast<size_t>(tag & 0x3f)];
    return opt.modern && t.modern_name.text ? t.modern_name : t.name;
}

const char *modern_tag_note(int tag) {
    const char *note = TAGS[static_cast<size_t>(tag & 0x3f)].modern_note;
    return note ? note : "";
}

funcptr modern_tag_handler(int tag) {
    const packet_tag &t = TAGS[static_cast<size_t>(tag & 0x3f)];
    return t.modern_handler ? t.modern_handler : t.handler;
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
        const packet_tag &t = TAGS[static_cast<size_t>(tag)];
        funcptr handler = t.handler;
        if (opt.modern) [[unlikely]] {
            // Tags 20 and 21 by name, an unknown tag's criticality after its number;
            // a tag with no note has the default's header line.
            const emit::named &row = t.modern_name.text ? t.modern_name : t.name;
            if (t.modern_note)
                emit::packet_header_noted(tag, row, t.modern_note, len, partial, chain_level());
            else
                emit::packet_header(tag, row, len, partial, chain_level());
            if (t.modern_handler) handler = t.modern_handler;
        } else {
            emit::packet_header(tag, t.name, len, partial, chain_level());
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
        const subpacket_type &t = SUBPACKETS[static_cast<size_t>(type)];
        emit::subpacket_begin(hashed ? emit::area::hashed : emit::area::unhashed, type,
                              type <= LAST_DEFAULT_SUBPACKET ? &t.name : nullptr, critical, n);
        if (t.handler) {
            t.handler(n);
        } else {
            // Past the default's types, a body --modern decodes.
            if (t.modern) listing.modern_decodes = true;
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
        const attribute_type *t =
            type < ATTRIBUTE_TYPES ? &ATTRIBUTES[static_cast<size_t>(type)] : nullptr;
        emit::attribute_begin(type, t ? &t->name : nullptr, n);
        if (t && t->handler)
            t->handler(n);
        else
            skip(n);
        emit::group_end(emit::group::attribute);
    }
}
