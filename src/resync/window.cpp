// window: the input's bytes kept behind and read ahead for --resync, and what
// makes a packet header plausible where the listing goes on after damage.
#include "resync/resync.h"

#include <array>
#include <cstring>

namespace resync {

bool window::ensure(uint64_t pos) {
    while (end() < pos) {
        if (ended) return false;
        size_t old = data.size();
        data.resize(old + BUFSIZE);
        in_source = true;
        int n = src.read(data.data() + old, BUFSIZE);
        in_source = false;
        data.resize(old + (n > 0 ? static_cast<size_t>(n) : 0));
        if (n <= 0) ended = true;
    }
    return true;
}

int window::read(byte *p, unsigned int max) {
    if (served == end() && !ensure(served + 1)) return 0;
    uint64_t n = end() - served;
    if (n > max) n = max;
    memcpy(p, data.data() + head + static_cast<size_t>(served - base), static_cast<size_t>(n));
    served += n;
    trim(keep);
    return static_cast<int>(n);
}

void window::trim(uint64_t pos) {
    if (served > kBack && pos < served - kBack) pos = served - kBack;
    if (pos > served) pos = served;
    if (pos <= base) return;
    head += static_cast<size_t>(pos - base);
    base = pos;
    // Moved down in large steps only: the cost stays a copy per byte at most.
    if (head >= (64u << 10) && head * 2 >= data.size()) {
        data.erase(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(head));
        head = 0;
    }
}

namespace {

// Valid first body octets, by tag; a tag without a row is never plausible
// (reserved, unassigned, private, and the bodies no octet of theirs tells
// from noise: symmetrically encrypted data, padding).
enum class check : unsigned char { none, version, compressed, marker, literal, trust, user_id, attribute, mdc };
struct tag_check {
    check how = check::none;
    std::array<byte, 5> versions{}; // 0 ends the list
    bool partial = false;           // may have partial lengths
};

constexpr std::array<tag_check, 64> CHECKS = [] {
    std::array<tag_check, 64> t{};
    t[1] = {check::version, {3, 6}};
    t[2] = {check::version, {3, 4, 5, 6}};
    t[3] = {check::version, {4, 5, 6}};
    t[4] = {check::version, {3, 6}};
    t[5] = t[6] = t[7] = t[14] = {check::version, {2, 3, 4, 5, 6}};
    t[8] = {check::compressed, {}, true};
    t[10] = {check::marker};
    t[11] = {check::literal, {}, true};
    t[12] = {check::trust};
    t[13] = {check::user_id};
    t[17] = {check::attribute};
    t[18] = {check::version, {1, 2}, true};
    t[19] = {check::mdc};
    t[20] = {check::version, {1}, true};
    return t;
}();

// Text as a user ID holds it: UTF-8, no control character.
// The tags a listing meets in a sound input; their headers are suspect only by
// their length or version.
constexpr std::array<bool, 64> KNOWN = [] {
    std::array<bool, 64> t{};
    for (int i = 1; i <= 21; i++)
        t[static_cast<size_t>(i)] = i != 15 && i != 16;
    for (int i = 60; i < 64; i++)
        t[static_cast<size_t>(i)] = true;
    return t;
}();

bool user_id_text(const window &w, uint64_t p, uint64_t n) {
    for (uint64_t i = 0; i < n;) {
        byte c = w.at(p + i);
        if (c < 0x20 || c == 0x7f) return false;
        int more = c < 0x80 ? 0 : (c & 0xe0) == 0xc0 ? 1 : (c & 0xf0) == 0xe0 ? 2 : (c & 0xf8) == 0xf0 ? 3 : -1;
        if (more < 0 || (more == 1 && c < 0xc2) || i + 1 + static_cast<uint64_t>(more) > n) return false;
        for (int k = 1; k <= more; k++)
            if ((w.at(p + i + static_cast<uint64_t>(k)) & 0xc0) != 0x80) return false;
        i += 1 + static_cast<uint64_t>(more);
    }
    return true;
}

bool body_valid(const window &w, const tag_check &c, uint64_t p, uint64_t n) {
    byte v = n > 0 ? w.at(p) : 0;
    switch (c.how) {
    case check::none: return false;
    case check::version:
        if (n == 0) return false;
        for (byte k : c.versions)
            if (k && k == v) return true;
        return false;
    case check::compressed: return n > 0 && v <= 3;
    case check::marker: return n == 3 && w.at(p) == 'P' && w.at(p + 1) == 'G' && w.at(p + 2) == 'P';
    case check::literal:
        return n >= 6 && v && std::strchr("btul1m", v) && 6u + w.at(p + 1) <= n;
    case check::trust: return n >= 1 && n <= 2;
    case check::user_id: return user_id_text(w, p, n);
    case check::attribute: {
        // The first subpacket's length (one or two octets here) fits the body.
        if (n < 2) return false;
        uint64_t len = v, field = 1;
        if (v >= 192 && v < 255) {
            len = (static_cast<uint64_t>(v - 192) << 8) + w.at(p + 1) + 192;
            field = 2;
        } else if (v == 255) {
            return false;
        }
        return len >= 1 && field + len <= n;
    }
    case check::mdc: return n == 20;
    }
    return false;
}

} // namespace

bool read_header(window &w, uint64_t pos, header &r) {
    r = header{};
    if (!w.ensure(pos + 2)) return false;
    int h = w.at(pos);
    if (!(h & 0x80)) return false;
    int &tag = r.tag;
    uint64_t &hl = r.hl, &len = r.len;
    bool &partial = r.partial;
    if (h & 0x40) {
        tag = h & 0x3f;
        int b = w.at(pos + 1);
        if (b < 192) {
            hl = 2;
            len = static_cast<uint64_t>(b);
        } else if (b < 224) {
            if (!w.ensure(pos + 3)) return false;
            hl = 3;
            len = (static_cast<uint64_t>(b - 192) << 8) + w.at(pos + 2) + 192;
        } else if (b < 255) {
            hl = 2;
            len = uint64_t{1} << (b & 0x1f);
            partial = true;
        } else {
            if (!w.ensure(pos + 6)) return false;
            hl = 6;
            len = 0;
            for (uint64_t i = 2; i < 6; i++)
                len = len << 8 | w.at(pos + i);
        }
    } else {
        tag = (h >> 2) & 0x0f;
        int type = h & 3;
        if (type == 3) {
            hl = 1;
            r.to_end = true;
            return true;
        }
        hl = 1 + (uint64_t{1} << type);
        if (!w.ensure(pos + hl)) return false;
        len = 0;
        for (uint64_t i = 1; i < hl; i++)
            len = len << 8 | w.at(pos + i);
    }
    return true;
}

uint64_t plausible(window &w, uint64_t pos, bool follow) {
    header r;
    // One that runs to the end has no length to check.
    if (!read_header(w, pos, r) || r.to_end) return 0;
    const int tag = r.tag;
    const uint64_t hl = r.hl, len = r.len;
    const bool partial = r.partial;
    const tag_check &c = CHECKS[static_cast<size_t>(tag)];
    if (c.how == check::none || (partial && !c.partial) || len > window::kAhead) return 0;
    uint64_t body = pos + hl, next = body + len;
    if (!w.ensure(next) || !body_valid(w, c, body, len)) return 0;
    if (follow && !partial && w.ensure(next + 1) && !plausible(w, next, false)) return 0;
    return hl + len;
}

namespace {

// Symmetrically encrypted data to the end of the input: what follows a faulty
// packet is rarely that (compressed data and literals to the end are common).
bool encrypted_to_end(window &w, uint64_t pos) {
    header r;
    return read_header(w, pos, r) && r.to_end && r.tag == 9;
}

// What is wrong with the header at pos, nullptr for nothing. weak: a sound
// input may have it too; next: where the header after the packet stands, 0
// where that is not known (partial lengths, to the end, a body over kAhead).
const char *header_fault(window &w, uint64_t pos, bool &weak, uint64_t &next) {
    weak = false;
    next = 0;
    if (!w.ensure(pos + 2)) return nullptr; // the listing's own end-of-file
    if (!(w.at(pos) & 0x80)) return "no packet header (bit 7 clear)";
    header r;
    if (!read_header(w, pos, r)) return "packet length past the end of the input";
    const tag_check &c = CHECKS[static_cast<size_t>(r.tag)];
    bool sized = !r.partial && !r.to_end && r.len <= window::kAhead;
    if (sized) {
        if (!w.ensure(pos + r.hl + r.len)) return "packet length past the end of the input";
        next = pos + r.hl + r.len;
    }
    // Only data packets run to the end of the input or have partial lengths;
    // the latter some writers give others too.
    bool data = c.partial || r.tag == 9;
    if (r.to_end && !data) return "packet length of a form its tag never has";
    weak = true;
    if (!KNOWN[static_cast<size_t>(r.tag)]) return "unknown packet tag";
    if (r.partial && !data) return "packet length of a form its tag never has";
    if (c.how == check::version && r.len > 0 && w.ensure(pos + r.hl + 1) && !body_valid(w, c, pos + r.hl, r.len))
        return "unknown packet version";
    return nullptr;
}

// Whether the header at pos begins packets that a sound input may have: no
// fault, or, depth levels deep, a fault a sound input may have where the
// packet after it ends the input or is sound. Encrypted data to the end of the
// input after a faulty packet is not.
bool sound(window &w, uint64_t pos, int depth) {
    bool weak;
    uint64_t next;
    const char *why = header_fault(w, pos, weak, next);
    if (!why) return !encrypted_to_end(w, pos);
    if (!weak || depth == 0 || next == 0) return false;
    return !w.ensure(next + 1) || sound(w, next, depth - 1);
}

} // namespace

const char *suspect(window &w, uint64_t pos) {
    bool weak;
    uint64_t next;
    const char *why = header_fault(w, pos, weak, next);
    if (!why || !weak) return why;
    // What a sound input may have (an unassigned tag, a version or length form
    // of its own) is damage only where what follows its packet is not sound.
    if (next == 0 || !w.ensure(next + 1) || sound(w, next, 1)) return nullptr;
    return why;
}

uint64_t next_header(window &w, uint64_t from) {
    // The scan reads in place of the listing: what it has passed it lets go.
    for (uint64_t p = from;; p++) {
        w.served = w.keep = p;
        w.trim(p);
        if (!w.ensure(p + 1)) return w.end();
        // Bit 7 of a header is set: most octets are passed over by that test.
        if ((w.at(p) & 0x80) && plausible(w, p, true)) return p;
    }
}

} // namespace resync
