// disasm: what the disassembler's modules share: the text being written and the
// cursor over a packet body.
#pragma once

#include "asm/asm.h"

#include <string>
#include <string_view>

namespace pgpasm {

// The text, a line at a time, indented by block depth; a comment after the code.
struct text_out {
    std::string s;
    int depth = 0;
    void line(std::string_view code, std::string_view comment = {});
    void open(std::string_view code, std::string_view comment = {}) {
        line(std::string(code) + " {", comment);
        depth++;
    }
    void close() {
        depth--;
        line("}");
    }
    // Octets as hex runs, 32 to a line, the comment on the first.
    void hex(const std::uint8_t *p, std::size_t n, std::string_view comment = {});
    // Octets as one string, escaped where they are no printable ASCII.
    void text(const std::uint8_t *p, std::size_t n, std::string_view comment = {});
};

std::string quoted(const std::uint8_t *p, std::size_t n);

// The octets of a body, read front to back; a read past the end sets bad and reads 0.
struct cursor {
    const std::uint8_t *p;
    std::size_t n;
    std::size_t i = 0;
    bool bad = false;
    std::size_t left() const { return n - i; }
    bool need(std::size_t k) {
        if (left() < k) bad = true;
        return !bad;
    }
    std::uint64_t be(int width) {
        if (!need(static_cast<std::size_t>(width))) return 0;
        std::uint64_t v = 0;
        for (int k = 0; k < width; k++)
            v = v << 8 | p[i++];
        return v;
    }
    const std::uint8_t *take(std::size_t k) {
        if (!need(k)) return nullptr;
        const std::uint8_t *q = p + i;
        i += k;
        return q;
    }
};

// What the walk carries down: nesting depth (compressed data, embedded signatures)
// and whether secret material may be written.
struct walk {
    int depth = 0;
    bool secrets = false;
    bool withheld = false; // some secret was left out: the text does not assemble
    std::size_t inflated = 0; // octets inflated for nested blocks, all together
};

// A packet stream at the text's current depth, each packet checked to assemble
// back into its octets (a packet that would not is written as hex).
void stream(text_out &o, const std::uint8_t *p, std::size_t n, walk &w);

// A packet body's fields; false where they do not parse (o is then left as it was
// and why says where), the caller writing the body as hex.
bool body_fields(text_out &o, int tag, const std::uint8_t *p, std::size_t n, walk &w, std::string &why);

// A compressed data packet's body after its algorithm octet: the kept octets and
// the packets inside.
void compressed_body(text_out &o, int algo, const std::uint8_t *p, std::size_t n, walk &w);

} // namespace pgpasm
