// armor_text: radix-64 with its checksum (RFC 4880 6), written and read back.
#include "asm/armor_text.h"

#include <array>
#include <cstring>

namespace pgpasm {
namespace {

constexpr char DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Entry i is what the 24-bit register becomes after byte i passes through it bit by bit, so crc24
// can take a whole byte per step. Bits shifted above bit 23 pile up in c without touching the
// tests and are masked off at the end.
constexpr std::array<std::uint32_t, 256> CRC_TABLE = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; i++) {
        std::uint32_t c = i << 16;
        for (int k = 0; k < 8; k++)
            c = (c & 0x800000) ? (c << 1) ^ 0x864cfb : c << 1;
        t[i] = c & 0xffffff;
    }
    return t;
}();

// The inverse of DIGITS. Non-digits need -1 because 0 is the value of 'A'; '=' and line ends are
// among them.
constexpr std::array<int, 256> DIGIT_VALUE = [] {
    std::array<int, 256> t{};
    for (auto &v : t)
        v = -1;
    for (int i = 0; i < 64; i++)
        t[static_cast<unsigned char>(DIGITS[i])] = i;
    return t;
}();

// Missing bytes of a short last group count as zero bits and their digits become '='. The single
// byte 0x4d gives v = 0x4d0000, digits 19 and 16, so "TQ==".
void radix64(std::string &out, const std::uint8_t *p, std::size_t n) {
    for (std::size_t i = 0; i < n; i += 3) {
        std::uint32_t v = static_cast<std::uint32_t>(p[i]) << 16;
        if (i + 1 < n) v |= static_cast<std::uint32_t>(p[i + 1]) << 8;
        if (i + 2 < n) v |= p[i + 2];
        out += DIGITS[v >> 18 & 63];
        out += DIGITS[v >> 12 & 63];
        out += i + 1 < n ? DIGITS[v >> 6 & 63] : '=';
        out += i + 2 < n ? DIGITS[v & 63] : '=';
    }
}

// The label a block of these packets takes: by its first packet's tag.
std::string label_of(const std::uint8_t *p, std::size_t n) {
    if (n == 0 || !(p[0] & 0x80)) return "PGP MESSAGE";
    // A set 0x40 bit means the new header format with the tag in the low six bits; otherwise it
    // sits in bits 2 to 5. Both 0xc6 and 0x99 give tag 6.
    int tag = p[0] & 0x40 ? p[0] & 0x3f : (p[0] >> 2) & 15;
    switch (tag) {
    case 6: return "PGP PUBLIC KEY BLOCK";
    case 5: return "PGP PRIVATE KEY BLOCK";
    case 2: return "PGP SIGNATURE";
    default: return "PGP MESSAGE";
    }
}

// Decodes digits until the first character that is none (padding ends it too).
void undigits(std::string_view s, bytes &out) {
    std::uint32_t acc = 0;
    int bits = 0;
    for (char ch : s) {
        int v = DIGIT_VALUE[static_cast<unsigned char>(ch)];
        if (v < 0) {
            if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') continue;
            break;
        }
        // At most 6 bits are left over from earlier digits, so 12 is the most ever needed and the
        // mask loses nothing.
        acc = (acc << 6 | static_cast<std::uint32_t>(v)) & 0xffffff;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // The cast drops bits already written. Bits left when the input ends are discarded:
            // "TQ" holds 12, giving one byte and 4 unused.
            out.push_back(static_cast<std::uint8_t>(acc >> bits));
        }
    }
}

// The next line of s from pos, without its end; false at the end of s.
bool next_line(std::string_view s, std::size_t &pos, std::string_view &line, std::string_view &end) {
    // On false, line and end keep their values from the previous call, which callers may still
    // look at.
    if (pos >= s.size()) return false;
    std::size_t nl = s.find('\n', pos);
    std::size_t stop = nl == std::string_view::npos ? s.size() : nl;
    // A '\r' before the line end goes to end, not line, so end is "\r\n", "\n", or, on an
    // unterminated last line, empty or a lone "\r".
    std::size_t content = stop > pos && s[stop - 1] == '\r' ? stop - 1 : stop;
    line = s.substr(pos, content - pos);
    end = s.substr(content, (nl == std::string_view::npos ? stop : nl + 1) - content);
    pos = nl == std::string_view::npos ? s.size() : nl + 1;
    return true;
}

} // namespace

std::uint32_t crc24(const std::uint8_t *p, std::size_t n) {
    std::uint32_t c = 0xb704ce;
    for (std::size_t i = 0; i < n; i++)
        c = ((c << 8) ^ CRC_TABLE[((c >> 16) ^ p[i]) & 0xff]) & 0xffffff;
    return c;
}

// The checksum covers the packet bytes, not the digits. With n of 0 there are no digit lines.
std::string armor_text(const std::uint8_t *p, std::size_t n, const armor_params &a) {
    const char *eol = a.crlf ? "\r\n" : "\n";
    std::string label = a.label.empty() ? label_of(p, n) : a.label;
    std::string out = "-----BEGIN " + label + "-----" + eol;
    for (const std::string &h : a.headers)
        out += h + eol;
    out += eol;
    // A width of 64 takes 48 bytes a line. The width must be at least 4: below that per_line is 0
    // and the loop would not advance.
    std::size_t per_line = static_cast<std::size_t>(a.width) / 4 * 3;
    for (std::size_t i = 0; i < n; i += per_line) {
        radix64(out, p + i, n - i < per_line ? n - i : per_line);
        out += eol;
    }
    if (a.crc) {
        // A pinned value is written even if it is wrong for these bytes, so a text with a bad
        // checksum can be reproduced exactly.
        std::uint32_t c = a.pinned_crc ? a.crc_value : crc24(p, n);
        std::uint8_t b[3] = {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                             static_cast<std::uint8_t>(c)};
        out += '=';
        radix64(out, b, 3);
        out += eol;
    }
    out += "-----END " + label + "-----" + eol;
    return out;
}

// Parses loosely, then rebuilds the text from what it found and accepts only an identical result.
// When that comparison fails, a and packets are already filled in.
bool armor_regular(const std::uint8_t *p, std::size_t n, armor_params &a, bytes &packets, std::string &why) {
    std::string_view s(reinterpret_cast<const char *>(p), n);
    std::size_t pos = 0;
    std::string_view line, end;
    a = armor_params{};
    packets.clear();
    // The 16 is the 11 characters of the opening plus 5 closing dashes; testing it first keeps the
    // substr calls in range.
    if (!next_line(s, pos, line, end) || line.substr(0, 11) != "-----BEGIN " || line.size() < 16 ||
        line.substr(line.size() - 5) != "-----") {
        why = "the text does not begin with an armor line";
        return false;
    }
    a.label = std::string(line.substr(11, line.size() - 16));
    // Only the first line decides the line ending; a text that mixes them fails the comparison at
    // the end.
    a.crlf = end == "\r\n";
    for (;;) {
        if (!next_line(s, pos, line, end)) {
            why = "the armor ends in its header lines";
            return false;
        }
        if (line.empty()) break;
        a.headers.emplace_back(line);
    }
    std::string digits;
    int lines = 0;
    while (next_line(s, pos, line, end) && !line.empty() && line[0] != '=' && line[0] != '-') {
        // The first digit line sets the width, as the last one may be shorter.
        if (lines++ == 0) a.width = static_cast<int>(line.size());
        digits += line;
    }
    // One line says no more than that it is at most the width.
    if (lines == 1 && a.width <= 64) a.width = 64;
    // Keeps armor_text's line length usable, also when there were no digit lines. If the real
    // width was odd, the rebuilt text won't match.
    if (a.width < 4 || a.width % 4 || a.width > 4096) a.width = 64;
    if (!line.empty() && line[0] == '=') {
        bytes c;
        undigits(line.substr(1), c);
        // A checksum line that does not decode to three bytes pins nothing and is left for the
        // comparison to reject.
        if (c.size() == 3) {
            a.pinned_crc = true;
            a.crc_value = static_cast<unsigned>(c[0] << 16 | c[1] << 8 | c[2]);
        }
        next_line(s, pos, line, end);
    } else {
        a.crc = false;
    }
    undigits(digits, packets);
    // The pin survives only where the stored checksum disagrees with the packets.
    if (a.pinned_crc && a.crc_value == crc24(packets.data(), packets.size())) a.pinned_crc = false;
    // This also covers what the parsing let pass: spaces among digits, uneven lines, nonzero
    // leftover bits, a wrong closing line or text after it.
    std::string again = armor_text(packets.data(), packets.size(), a);
    if (again != s) {
        why = "the text differs from what the armor writer makes of its packets";
        return false;
    }
    return true;
}

bytes armor_packets(const std::uint8_t *p, std::size_t n) {
    std::string_view s(reinterpret_cast<const char *>(p), n);
    bytes out;
    // A clear-signed message's text is no radix-64: its signature block is read.
    std::size_t at = s.find("-----BEGIN PGP ");
    while (at != std::string_view::npos && s.substr(at, 29) == "-----BEGIN PGP SIGNED MESSAGE")
        at = s.find("-----BEGIN PGP ", at + 1);
    if (at == std::string_view::npos) return out;
    std::size_t pos = at;
    std::string_view line, end;
    next_line(s, pos, line, end);
    // Header lines run to an empty line; a line without ':' is digits already.
    std::size_t mark = pos;
    // mark is the start of the line being read, so a block without the empty line is rewound to
    // its first digits. ':' is no radix-64 digit, so it tells the two apart.
    while (next_line(s, pos, line, end) && !line.empty()) {
        if (line.find(':') == std::string_view::npos) {
            pos = mark;
            break;
        }
        mark = pos;
    }
    std::string digits;
    // Empty lines between digits are skipped here, and the checksum is not compared. Lines are
    // joined before decoding because a group of four digits may straddle two of them.
    while (next_line(s, pos, line, end) && (line.empty() || (line[0] != '=' && line[0] != '-')))
        digits += line;
    undigits(digits, out);
    return out;
}

} // namespace pgpasm
