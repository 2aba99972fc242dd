// uatfunc: the user attribute image subpacket (RFC 4880 5.12.1), and under --modern the
// user attribute packet read within its length (RFC 9580 5.12).
#include "decode/attribute_table.h"
#include "read/chain.h"
#include "emit/emit.h"
#include "emit/emit.h"
#include "decode/modern/modern.h"
#include "decode/table_rows.h"

#include <array>
#include <climits>
#include <cstdint>

namespace {

// The image size is reported in 64 bits, so that it stays the true n - hlen.
long long size(int n, int hlen) {
    return static_cast<long long>(n) - hlen;
}

constexpr emit::named JPEG = {"jpeg", "JPEG"};

} // namespace

// The image header length is little-endian, unlike every other number in
// OpenPGP; it counts the whole header, its own two bytes included. The skip
// covers the rest of the subpacket whatever the header length says.
void image_attribute(int len) {
    int hlen = Getc();
    hlen += Getc() * 256;
    int hver = Getc();
    if (hver == 1) {
        int enc = Getc();
        emit::value(emit::value_kind::image_encoding, enc, enc == 1 ? &JPEG : nullptr);
        emit::size({"image_data", "Image data"}, size(len, hlen));
        skip(rest(len, 4));
    } else {
        emit::note(emit::note_id::unknown_image_header, hver);
        emit::size({"unknown_data", "Unknown data"}, size(len, hlen));
        skip(rest(len, 3));
    }
}

namespace {

// The image header within the subpacket f: its length (little-endian), version and,
// for version 1, the encoding; then the rest of the subpacket is passed over.
void modern_image(frame &f, int body) {
    constexpr emit::field HEADER = {"image_header", "Image header"};
    if (!f.has(3)) {
        f.short_field(HEADER, 3);
        return;
    }
    int hlen = next_octet();
    hlen += next_octet() * 256;
    int hver = next_octet();
    if (hver == 1) {
        int enc = f.u8({"image_encoding", "Image encoding"});
        if (enc < 0) return;
        emit::value(emit::value_kind::image_encoding, enc, enc == 1 ? &JPEG : nullptr);
        emit::size({"image_data", "Image data"}, size(body, hlen));
    } else {
        emit::note(emit::note_id::unknown_image_header, hver);
        emit::size({"unknown_data", "Unknown data"}, size(body, hlen));
    }
    f.skip_rest();
}

} // namespace

constexpr std::array<attribute_type, ATTRIBUTE_TYPES> ATTRIBUTES = {{
    {0, {nullptr, "unknown(sub 0)"}, nullptr, nullptr},
    {1, {"image", "image attribute(sub 1)"}, image_attribute, modern_image},
}};
static_assert(rows_in_order(ATTRIBUTES));

void modern_user_attribute(int len) {
    // A packet to the end of the input holds no counted subpackets, as in the default.
    if (len < 0) return;
    frame f = frame::of(len);
    constexpr emit::field LENGTH = {"subpacket_length", "Subpacket length"};
    while (!f.cut && f.left() > 0) {
        int b = f.u8(LENGTH);
        long long n = b;
        if (b >= 192 && b < 255) {
            int c = f.u8(LENGTH);
            n = c < 0 ? -1 : ((b - 192) << 8) + c + 192;
        } else if (b == 255) {
            n = f.be(4, LENGTH);
        }
        if (n < 0) return;
        if (n == 0) {
            emit::note(emit::note_id::attribute_empty);
            continue;
        }
        if (!f.has(static_cast<uint64_t>(n))) {
            f.short_field({"subpacket", "Sub"}, static_cast<uint64_t>(n));
            return;
        }
        frame s = frame::of64(static_cast<uint64_t>(n));
        int type = next_octet();
        int body = static_cast<int>(n - 1);
        const attribute_type *t =
            type < ATTRIBUTE_TYPES ? &ATTRIBUTES[static_cast<size_t>(type)] : nullptr;
        emit::attribute_begin(type, t ? &t->name : nullptr, body);
        if (t && t->modern)
            t->modern(s, body);
        else
            s.skip_rest();
        emit::group_end(emit::group::attribute);
    }
}
