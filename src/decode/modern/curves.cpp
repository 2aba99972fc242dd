// curves: the curve OIDs of elliptic-curve keys (RFC 9580 9.2, LibrePGP 9.2), named and
// shown in dotted form; the octets in hex where they are not valid DER (X.690 8.19).
#include "decode/modern/modern.h"
#include <cstdio>

#include <array>
#include <cstring>

namespace {

struct curve {
    emit::named name;
    byte len;
    byte oid[10];
    bool legacy25519; // forbidden in v6 key material (RFC 9580 9.2)
};

constexpr std::array<curve, 14> CURVES = {{
    {{"nistp256", "NIST P-256"}, 8, {0x2a, 0x86, 0x48, 0xce, 0x3d, 0x03, 0x01, 0x07}, false},
    {{"nistp384", "NIST P-384"}, 5, {0x2b, 0x81, 0x04, 0x00, 0x22}, false},
    {{"nistp521", "NIST P-521"}, 5, {0x2b, 0x81, 0x04, 0x00, 0x23}, false},
    {{"brainpoolp256r1", "brainpoolP256r1"}, 9, {0x2b, 0x24, 0x03, 0x03, 0x02, 0x08, 0x01, 0x01, 0x07}, false},
    {{"brainpoolp384r1", "brainpoolP384r1"}, 9, {0x2b, 0x24, 0x03, 0x03, 0x02, 0x08, 0x01, 0x01, 0x0b}, false},
    {{"brainpoolp512r1", "brainpoolP512r1"}, 9, {0x2b, 0x24, 0x03, 0x03, 0x02, 0x08, 0x01, 0x01, 0x0d}, false},
    {{"ed25519_legacy", "Ed25519Legacy"}, 9, {0x2b, 0x06, 0x01, 0x04, 0x01, 0xda, 0x47, 0x0f, 0x01}, true},
    {{"curve25519_legacy", "Curve25519Legacy"}, 10, {0x2b, 0x06, 0x01, 0x04, 0x01, 0x97, 0x55, 0x01, 0x05, 0x01}, true},
    // LibrePGP's names for the RFC 8410 OIDs.
    {{"ed25519", "Ed25519 (LibrePGP)"}, 3, {0x2b, 0x65, 0x70}, false},
    {{"curve25519", "Curve25519 (LibrePGP)"}, 3, {0x2b, 0x65, 0x6e}, false},
    {{"ed448", "Ed448 (LibrePGP)"}, 3, {0x2b, 0x65, 0x71}, false},
    {{"x448", "X448 (LibrePGP)"}, 3, {0x2b, 0x65, 0x6f}, false},
    // In no document, but in keys gpg makes.
    {{"secp256k1", "secp256k1"}, 5, {0x2b, 0x81, 0x04, 0x00, 0x0a}, false},
    // GB/T 32918's curve, 1.2.156.10197.1.301, in rnp's SM2 keys.
    {{"sm2p256", "SM2 P-256"}, 8, {0x2a, 0x81, 0x1c, 0xcf, 0x55, 0x01, 0x82, 0x2d}, false},
}};
static_assert(CURVES.size() == 14);

// Writes the dotted form of a DER OID body into out; false when the octets are
// not valid DER: empty, a subidentifier with a leading 0x80, one left open at the
// end, or one too large for 64 bits.
bool dotted(const byte *p, int n, char *out, size_t room) {
    if (n == 0) return false;
    size_t w = 0;
    bool first = true;
    int i = 0;
    while (i < n) {
        if (p[i] == 0x80) return false;
        unsigned long long v = 0;
        int digits = 0;
        for (;;) {
            if (i >= n || ++digits > 9) return false;
            byte b = p[i++];
            v = v << 7 | (b & 0x7f);
            if (!(b & 0x80)) break;
        }
        int k;
        if (first) {
            unsigned long long a = v < 40 ? 0 : v < 80 ? 1 : 2;
            k = snprintf(out + w, room - w, "%llu.%llu", a, v - 40 * a);
            first = false;
        } else {
            k = snprintf(out + w, room - w, ".%llu", v);
        }
        if (k < 0 || static_cast<size_t>(k) >= room - w) return false;
        w += static_cast<size_t>(k);
    }
    return true;
}

int last = -1;

} // namespace

int last_curve() {
    return last;
}

int curve_field(frame &f) {
    last = -1;
    int len = f.u8({"curve", "Curve"});
    if (len < 0) return -2;
    if (len == 0 || len == 0xff) {
        // Reserved lengths: what follows has no known extent.
        emit::curve_reserved(len);
        f.cut = true;
        f.skip_rest();
        return -2;
    }
    if (!f.has(static_cast<uint64_t>(len))) {
        f.short_field({"curve", "Curve"}, static_cast<uint64_t>(len));
        return -2;
    }
    byte oid[255];
    for (int i = 0; i < len; i++)
        oid[i] = static_cast<byte>(Getc());
    int found = -1;
    for (size_t c = 0; c < CURVES.size(); c++) {
        if (CURVES[c].len == len && memcmp(CURVES[c].oid, oid, static_cast<size_t>(len)) == 0)
            found = static_cast<int>(c);
    }
    // 255 octets of seven bits each give at most 255 arcs of 20 digits.
    char text[255 * 21 + 8];
    if (!dotted(oid, len, text, sizeof text)) {
        emit::curve_octets(oid, len);
        return -1;
    }
    last = found;
    emit::curve(found >= 0 ? &CURVES[static_cast<size_t>(found)].name : nullptr, text);
    return found;
}

bool curve_is_legacy25519(int curve) {
    return curve >= 0 && CURVES[static_cast<size_t>(curve)].legacy25519;
}
