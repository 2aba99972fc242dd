// uatfunc: the user attribute image subpacket (RFC 4880 5.12.1).
#include "emit.h"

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
