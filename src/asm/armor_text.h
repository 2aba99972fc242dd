// armor_text: ASCII armor written from packets, and an armored text taken apart
// into the parameters that write it again (asm's own armor writer; the listing's
// armor reader is a reader on the chain, armor.cpp).
#pragma once

#include "asm/asm.h"

#include <string>
#include <vector>

namespace pgpasm {

struct armor_params {
    std::string label;                // "PGP PUBLIC KEY BLOCK"; empty: from the first packet
    std::vector<std::string> headers; // "Comment: ..." lines, as they stand
    int width = 64;                   // radix-64 digits a line
    bool crlf = false;                // lines end in CR LF
    bool crc = true;                  // a checksum line
    bool pinned_crc = false;          // the checksum as written, not as computed
    unsigned crc_value = 0;
};

std::uint32_t crc24(const std::uint8_t *p, std::size_t n);

std::string armor_text(const std::uint8_t *p, std::size_t n, const armor_params &a);

// The parameters of an armored text that armor_text writes again octet for octet,
// and the packets; false (why says what differs) for any other text.
bool armor_regular(const std::uint8_t *p, std::size_t n, armor_params &a, bytes &packets, std::string &why);

// The packets of the text's first armored block, read leniently, for reading only.
bytes armor_packets(const std::uint8_t *p, std::size_t n);

} // namespace pgpasm
