// uatfunc: the user attribute image subpacket (RFC 4880 5.12.1).
#include "quelpix.h"

#include <climits>
#include <cstdint>

namespace {

// The image size is reported in 64 bits, so that it stays the true n - hlen.
long long size(int n, int hlen) {
    return static_cast<long long>(n) - hlen;
}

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
        printf("\t\tImage encoding - %s(enc %d)\n", enc == 1 ? "JPEG" : "Unknown", enc);
        printf("\t\tImage data(%lld bytes)\n", size(len, hlen));
        skip(rest(len, 4));
    } else {
        printf("\t\tUnknown header version(ver %d)\n", hver);
        printf("\t\tUnknown data(%lld bytes)\n", size(len, hlen));
        skip(rest(len, 3));
    }
}
