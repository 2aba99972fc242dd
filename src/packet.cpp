// packet: packet headers and lengths (RFC 4880 4.2-4.3) and subpacket areas
// (RFC 4880 5.2.3.1, 5.12).
#include "quelpix.h"

#include <array>
#include <climits>
#include <cstdint>

namespace {

// The unknown tags stand eight to a row.
// clang-format off
constexpr std::array<string, 64> TAG = {
    "Reserved",
    "Public-Key Encrypted Session Key Packet",
    "Signature Packet",
    "Symmetric-Key Encrypted Session Key Packet",
    "One-Pass Signature Packet",
    "Secret Key Packet",
    "Public Key Packet",
    "Secret Subkey Packet",
    "Compressed Data Packet",
    "Symmetrically Encrypted Data Packet",
    "Marker Packet",
    "Literal Data Packet",
    "Trust Packet",
    "User ID Packet",
    "Public Subkey Packet",
    "unknown",
    "unknown",
    "User Attribute Packet",
    "Symmetrically Encrypted and MDC Packet",
    "Modification Detection Code Packet",
    "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", // 20
    "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", // 28
    "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", // 36
    "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", // 44
    "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", // 52
    "Private", "Private", "Private", "Private",                                         // 60
};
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

constexpr std::array<string, 33> SIGSUB = {
    "reserved(sub 0)",
    "reserved(sub 1)",
    "signature creation time(sub 2)",
    "signature expiration time(sub 3)",
    "exportable certification(sub 4)",
    "trust signature(sub 5)",
    "regular expression(sub 6)",
    "revocable(sub 7)",
    "reserved(sub 8)",
    "key expiration time(sub 9)",
    "additional decryption key(sub 10) WARNING: see CA-2000-18!!!",
    "preferred symmetric algorithms(sub 11)",
    "revocation key(sub 12)",
    "reserved(sub 13)",
    "reserved(sub 14)",
    "reserved(sub 15)",
    "issuer key ID(sub 16)",
    "reserved(sub 17)",
    "reserved(sub 18)",
    "reserved(sub 19)",
    "notation data(sub 20)",
    "preferred hash algorithms(sub 21)",
    "preferred compression algorithms(sub 22)",
    "key server preferences(sub 23)",
    "preferred key server(sub 24)",
    "primary User ID(sub 25)",
    "policy URL(sub 26)",
    "key flags(sub 27)",
    "signer's User ID(sub 28)",
    "reason for revocation(sub 29)",
    "features(sub 30)",
    "signature target(sub 31)",
    "embedded signature(sub 32)",
};
static_assert(SIGSUB.size() == 33);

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
static_assert(sigsub_func.size() == SIGSUB.size());

constexpr std::array<string, 2> UATSUB = {"unknown(sub 0)", "image attribute(sub 1)"};
constexpr std::array<funcptr, 2> uatsub_func = {nullptr, image_attribute};
static_assert(uatsub_func.size() == UATSUB.size());

// Four big-endian octets; 0xFFFFFFFF comes out as -1 and any other value with
// the top bit set as a negative length.
int get_len4() {
    uint32_t v = 0;
    for (int i = 0; i < 4; i++)
        v = v << 8 | static_cast<uint32_t>(Getc());
    return static_cast<int>(v);
}

int get_new_len(int b) {
    if (b < 192) return b;
    if (b < 224) return ((b - 192) << 8) + Getc() + 192;
    if (b < 255) return 1 << (b & 0x1f);
    return get_len4();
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

void parse_packet() {
    int c = getchar();
    // A read error is no kind of input: -a would call it binary.
    if (c == EOF) check_input();
    ungetc(c, stdin);
    if (c != EOF && !(c & 0x80)) {
        set_armor();
    } else {
        if (opt.a) warn_exit("binary input is not allowed.");
        set_binary();
    }

    bool seen = false;
    for (;;) {
        int h = Getc1();
        if (h < 0) {
            if (seen) return;
            warn_exit("unexpected end of file.");
        }
        int tag, len;
        bool partial = false;
        if (h & 0x40) {
            put_str("New: ");
            int b = Getc();
            len = get_new_len(b);
            tag = h & 0x3f;
            partial = is_partial(b);
            put_str(TAG[tag]);
            put_int("(tag ", tag, ")");
            if (partial) put_int("(", len, " bytes) partial start\n");
        } else {
            put_str("Old: ");
            tag = (h >> 2) & 0x0f;
            switch (h & 3) {
            case 0: len = Getc(); break;
            case 1:
                len = Getc() << 8;
                len |= Getc();
                break;
            case 2: len = get_len4(); break;
            default: len = tag == 8 ? 0 : -1; break;
            }
            put_str(TAG[tag]);
            put_int("(tag ", tag, ")");
        }
        if (!partial) {
            if (tag == 8)
                put_chr('\n');
            else if (len == -1)
                put_str("(until eof)\n");
            else
                put_int("(", len, " bytes)\n");
        }

        if (partial && tag == 8) {
            // The reader chain takes the later chunk lengths out of the
            // compressed stream itself; they are not listed.
            Compressed_Data_Packet_partial(len);
            partial = false;
        } else if (tag_func[tag]) {
            tag_func[tag](len);
        } else {
            skip(len);
        }

        while (partial) {
            put_str("New: ");
            int b = Getc();
            len = get_new_len(b);
            partial = is_partial(b);
            put_int("\t(", len, partial ? " bytes) partial continue\n" : " bytes) partial end\n");
            skip(len);
        }

        seen = true;
        // A packet that runs to the end of the input ends the listing, except
        // compressed data: its handler reads only the algorithm byte, and the
        // packets inside follow through the decompressor.
        if (len == -1 && tag != 8) return;
    }
}

void parse_signature_subpacket(string prefix, int tlen) {
    int64_t total = tlen;
    while (total > 0) {
        int len = sub_len(total);
        int c = Getc();
        int type = c & 0x7f;
        bool critical = (c & 0x80) != 0;
        int n = rest(len, 1);
        put_chr('\t');
        put_str(prefix);
        if (type <= 32) {
            put_str(": ");
            put_str(SIGSUB[type]);
            if (critical) put_str("(critical)");
        } else {
            put_int(": unknown(sub ", type, critical ? ", critical)" : ")");
        }
        put_int("(", n, " bytes)\n");
        if (type <= 32 && sigsub_func[type])
            sigsub_func[type](n);
        else
            skip(n);
    }
}

void parse_userattr_subpacket(string prefix, int tlen) {
    int64_t total = tlen;
    while (total > 0) {
        int len = sub_len(total);
        int type = Getc();
        int n = rest(len, 1);
        put_chr('\t');
        put_str(prefix);
        if (type <= 1) {
            put_str(": ");
            put_str(UATSUB[type]);
        } else {
            put_int(": unknown(sub ", type, ")");
        }
        put_int("(", n, " bytes)\n");
        if (type <= 1 && uatsub_func[type])
            uatsub_func[type](n);
        else
            skip(n);
    }
}
