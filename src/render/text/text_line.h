// text_line: what the text renderer's modules share: the margin of the line
// being written and the builder that puts a line together in stdout's buffer.
#ifndef QUELPIX_TEXT_LINE_H
#define QUELPIX_TEXT_LINE_H

#include "read/chain.h"
#include "cli/options.h"
#include "emit/emit.h"
#include "render/hex/hexview.h"
#include "out/writer.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace text_out {

// Tabs before the text of a line; of them, those lead() has written already.
// A packet's own fields stand one tab deep; its header line has none.
extern int indent;
extern int pending;
// Decrypted layers open: their packets stand that many tabs deeper.
extern int nest;

constexpr int kMaxTabs = 8;
static_assert(kLineRoom >= kMaxTabs);
constexpr char TABS[] = "\t\t\t\t\t\t\t\t";

// Levels a group's own lines go deeper, by group. What a --modern subpacket holds
// stands a level deeper than the signature holding it, so that its end shows: an
// embedded signature's fields at its subpacket's field level, a key block's packets'
// fields a level below their headers.
constexpr std::array<int, 9> GROUP_DEPTH = {1, 1, 1, 1, -1, 0, 1, 1, 0};
static_assert(GROUP_DEPTH.size() == emit::GROUP_KEYS.size());

inline int depth_of(emit::group g) {
    return GROUP_DEPTH[static_cast<int>(g)];
}

// "xx " for each octet, padded to four for a copy of four.
inline constexpr auto HEX_SPACED = [] {
    constexpr char digits[] = "0123456789abcdef";
    std::array<char, 1024> t{};
    for (int i = 0; i < 256; i++) {
        t[4 * i] = digits[i >> 4];
        t[4 * i + 1] = digits[i & 15];
        t[4 * i + 2] = ' ';
    }
    return t;
}();

// A line, or the part of one due before a read, is put together in place in
// stdout's buffer (writer.h): one room check a line, not one a word.
class line {
  public:
    // Starts a line: its indentation, less what lead() has written.
    explicit line(int deeper = 0) {
        open();
        int n = indent + deeper - pending;
        pending = 0;
        if (n > kMaxTabs) n = kMaxTabs;
        // Eight tabs copied at once, the line's share kept: the room holds them.
        memcpy(w, TABS, kMaxTabs);
        if (n > 0) w += n;
    }
    line(const line &) = delete;
    line &operator=(const line &) = delete;

    // A piece longer than the room left goes out on its own.
    line &s(const char *t) {
        size_t n = strlen(t);
        if (n > static_cast<size_t>(end - w)) {
            out_commit(w);
            put_mem(t, static_cast<int>(n));
            open();
            return *this;
        }
        memcpy(w, t, n);
        w += n;
        return *this;
    }
    line &c(char ch) {
        room(1);
        *w++ = ch;
        return *this;
    }
    // %d
    line &i(long long v) {
        room(20);
        w = append_int(w, v);
        return *this;
    }
    // %02x, for the rare values that have no name
    line &x2(unsigned int v) {
        out_commit(w);
        put_hex2(v);
        open();
        return *this;
    }
    // n octets as dump() writes them, "xx " each; 3n + 1 must fit kLineRoom.
    line &hex(const byte *p, int n) {
        room(3 * n + 1);
        for (int k = 0; k < n; k++, w += 3)
            memcpy(w, &HEX_SPACED[4 * p[k]], 4);
        return *this;
    }
    line &label(emit::field f) { return s(f.label).s(" - "); }
    // Room for n bytes for a formatter of its own, which returns its end.
    template <class Format> line &put(int n, Format format) {
        room(n);
        w = format(w);
        return *this;
    }
    line &mem(const char *p, int n) {
        room(n);
        memcpy(w, p, static_cast<size_t>(n));
        w += n;
        return *this;
    }
    // Writes what the line holds so far (before a read, or a dump of a body);
    // the line takes no more.
    void flush() { out_commit(w); }
    // Under --hex the bytes of the line follow it. The test comes first, so
    // that the plain path ends in its write with no further call.
    void end_line() {
        c('\n');
        if (opt.hex) [[unlikely]] {
            flush();
            hexview::line_end();
            return;
        }
        flush();
    }

  private:
    void open() {
        w = out_reserve();
        end = w + kLineRoom;
    }
    void room(int n) {
        if (end - w < n) {
            out_commit(w);
            open();
        }
    }
    char *w;
    char *end;
};

// A packet's header line; the note (--modern's) after the tag, where there is one.
// Compressed data shows no length: its packets follow through the decompressor.
[[gnu::always_inline]] inline void header_line(int tag, const emit::named &name, const char *note, long long len,
                                               bool partial) {
    line l(-indent);
    l.s(name.text).s("(tag ").i(tag).c(')');
    if (note && *note) l.s(note);
    if (partial)
        l.c('(').i(len).s(" bytes) partial start");
    else if (tag == 8)
        ;
    else if (len == -1)
        l.s("(until eof)");
    else
        l.c('(').i(len).s(" bytes)");
    l.end_line();
}

// The date of a time line (render_text.cpp), in local time or under -u UTC.
void date(line &l, long long seconds);

// A line written by a formatter of its own has ended: under --hex its bytes follow.
inline void hex_done() {
    if (opt.hex) [[unlikely]] hexview::line_end();
}

// The indentation of a line whose text a formatter of its own writes.
inline void start(int deeper = 0) {
    line l(deeper);
    l.flush();
}

inline void label(emit::field f) {
    start();
    put_str(f.label);
    put_str(" - ");
}

template <size_t N> char *append(char *w, const char (&s)[N]) {
    memcpy(w, s, N - 1);
    return w + N - 1;
}

// "xx " as little-endian words, for hex_quads.
inline constexpr auto HEX_WORDS = [] {
    std::array<uint32_t, 256> t{};
    for (std::size_t i = 0; i < 256; i++) {
        auto hi = static_cast<unsigned char>(HEX_SPACED[4 * i]);
        auto lo = static_cast<unsigned char>(HEX_SPACED[4 * i + 1]);
        t[i] = uint32_t{hi} | uint32_t{lo} << 8 | uint32_t{' '} << 16;
    }
    return t;
}();

// n octets, a multiple of 4, at w as dump() writes them, "xx " each (3n + 2 bytes of
// room); returns their end. On a little-endian machine four octets go in two 8-byte
// stores, the last two bytes of each overwritten by the next.
inline char *hex_quads(char *w, const byte *p, int n) {
    if constexpr (std::endian::native == std::endian::little) {
        for (int k = 0; k < n; k += 4, w += 12) {
            uint64_t first = HEX_WORDS[p[k]] | static_cast<uint64_t>(HEX_WORDS[p[k + 1]]) << 24;
            uint64_t second = HEX_WORDS[p[k + 2]] | static_cast<uint64_t>(HEX_WORDS[p[k + 3]]) << 24;
            memcpy(w, &first, 8);
            memcpy(w + 6, &second, 8);
        }
    } else {
        for (int k = 0; k < n; k++, w += 3)
            memcpy(w, &HEX_SPACED[4 * p[k]], 4);
    }
    return w;
}

// The margin of a line at w (kMaxTabs bytes of room), for a formatter that writes a
// second line; returns its end.
inline char *margin(char *w) {
    memcpy(w, TABS, kMaxTabs);
    int n = indent < kMaxTabs ? indent : kMaxTabs;
    return n > 0 ? w + n : w;
}

} // namespace text_out

#endif
