// disassemble: the framing walk. The disassembler reads the octets itself rather
// than the listing's events: it must hold every octet of a malformed input, header
// forms and chunk boundaries included, and each packet's text is checked by
// assembling it again before it is written.
#include "asm/armor_text.h"
#include "asm/disasm.h"
#include "decode/modern/modern.h"
#include "cli/options.h"

#include <cstdio>

namespace pgpasm {

// Pads by code, indent included, so that the '#' stands after 40 characters: code 38 wide gets two
// spaces, code of 40 or more gets one.
void text_out::line(std::string_view code, std::string_view comment) {
    std::size_t start = s.size();
    s.append(static_cast<std::size_t>(2 * depth), ' ');
    s += code;
    if (!comment.empty()) {
        std::size_t width = 0; // in characters: UTF-8 continuation octets take no column
        for (std::size_t i = start; i < s.size(); i++)
            width += (static_cast<unsigned char>(s[i]) & 0xc0) != 0x80;
        s.append(width < 40 ? 40 - width : 1, ' ');
        s += "# ";
        // The assembler ends a comment at the line feed, so a line feed let through would turn the
        // rest of the comment into code.
        for (char c : comment) // a comment is one line, whatever the input named
            s += (c == '\n' || c == '\r') ? ' ' : c;
    }
    s += '\n';
}

void text_out::hex(const std::uint8_t *p, std::size_t n, std::string_view comment) {
    static const char digits[] = "0123456789abcdef";
    if (n == 0) {
        // An empty run reads back as no octets and gives the comment a line to stand on.
        line("``", comment);
        return;
    }
    for (std::size_t i = 0; i < n; i += 32) {
        std::string h = "`";
        for (std::size_t k = i; k < n && k < i + 32; k++) {
            h += digits[p[k] >> 4];
            h += digits[p[k] & 15];
        }
        h += '`';
        line(h, i == 0 ? comment : std::string_view{});
    }
}

namespace {

// The length of the well-formed UTF-8 sequence at p of a printable character
// (U+00A0 on), or 0.
std::size_t utf8_printable(const std::uint8_t *p, std::size_t n) {
    // Needs n to be at least 1. Lead octets 0xc0 and 0xc1 are left out because they could only
    // begin overlong forms.
    unsigned c = p[0];
    std::size_t k = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
    if (k == 0 || k > n) return 0;
    // The shift leaves the payload bits of the lead octet: 0x1f, 0x0f and 0x07 for two, three and
    // four octets. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xe9, which passes and returns 2; C2 85
    // gives 0x85, a control character, and returns 0.
    std::uint32_t v = c & (0x7f >> k);
    for (std::size_t i = 1; i < k; i++) {
        if ((p[i] & 0xc0) != 0x80) return 0;
        v = v << 6 | (p[i] & 0x3f);
    }
    // The smallest value that needs each length; anything below it is an overlong form.
    static const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < least[k] || v < 0xa0 || (v >= 0xd800 && v <= 0xdfff) || v > 0x10ffff) return 0;
    return k;
}

} // namespace

// The inverse of the assembler's lex_string: what it writes must read back as the same octets.
// Line feeds must be escaped because a raw one ends a string in error. Printable UTF-8 passes
// unchanged, and other octets outside ASCII are escaped one at a time.
std::string quoted(const std::uint8_t *p, std::size_t n) {
    std::string q = "\"";
    for (std::size_t i = 0; i < n; i++) {
        unsigned c = p[i];
        if (std::size_t k = c >= 0x80 ? utf8_printable(p + i, n - i) : 0) {
            q.append(reinterpret_cast<const char *>(p + i), k);
            // One less than the sequence, as the loop adds the last step.
            i += k - 1;
            continue;
        }
        if (c == '"' || c == '\\') {
            q += '\\';
            q += static_cast<char>(c);
        } else if (c == '\n') {
            q += "\\n";
        } else if (c == '\t') {
            q += "\\t";
        } else if (c == '\r') {
            q += "\\r";
        } else if (c >= 0x20 && c < 0x7f) {
            q += static_cast<char>(c);
        } else {
            char b[5];
            // Two digits in every case, as the reader takes exactly two; a digit that follows in
            // the text is then not drawn into the escape. The buffer fits the four characters and
            // the terminator.
            snprintf(b, sizeof b, "\\x%02x", c);
            q += b;
        }
    }
    return q + '"';
}

void text_out::text(const std::uint8_t *p, std::size_t n, std::string_view comment) {
    // Long text a line at a time, split after each line end.
    std::size_t i = 0;
    bool first = true;
    // The body runs at least once, so empty input gives one empty string.
    do {
        std::size_t k = i;
        // At most 64 octets, plus the line feed if it comes next. A cut may fall inside a UTF-8
        // character; quoted then sees two incomplete pieces and escapes both, so the octets still
        // read back the same.
        while (k < n && k - i < 64 && p[k] != '\n')
            k++;
        if (k < n && p[k] == '\n') k++;
        line(quoted(p + i, k - i), first ? comment : std::string_view{});
        first = false;
        i = k;
    } while (i < n);
}

namespace {

// A packet as framed: its header as written and its body's octets.
struct framed {
    bool is_new = false;
    int tag = 0;
    int form = 0;                     // length octets of the (last) length: 1, 2, 4, 5; 0 indet
    std::vector<std::uint64_t> chunks; // partial chunks, in order
    std::uint64_t declared = 0;        // what the (last) length says
    // body points into this vector when there are chunks and into the input otherwise. A framed
    // must therefore not outlive the input, and a copy's body would still point into the
    // original's vector.
    bytes joined;                      // the body of a partial packet, chunks joined
    const std::uint8_t *body = nullptr;
    std::size_t body_n = 0;
    std::size_t total = 0; // octets of the input the packet takes
};

// Must choose as put_new_length does in assemble.cpp, since a form equal to this one is left out
// of the text.
int canonical_new(std::uint64_t v) {
    return v < 192 ? 1 : v < 8384 ? 2 : 5;
}
// The old-format counterpart, to be kept in step with the choice in the assembler's packet().
int canonical_old(std::uint64_t v) {
    return v < 256 ? 1 : v < 65536 ? 2 : 4;
}

// Fails where no complete header can be read or a partial chunk is cut off. A body shorter than
// its last length is no failure: f takes what is there and keeps the declared number for
// header_words.
bool frame(const std::uint8_t *p, std::size_t n, framed &f, std::string &why) {
    cursor c{p, n};
    unsigned b0 = static_cast<unsigned>(c.be(1));
    if (!(b0 & 0x80)) {
        char w[80];
        snprintf(w, sizeof w, "octet 0x%02x has bit 7 clear: no packet header", b0);
        why = w;
        return false;
    }
    if (!(b0 & 0x40)) {
        f.tag = static_cast<int>(b0 >> 2 & 15);
        int lt = static_cast<int>(b0 & 3);
        if (lt == 3) {
            // An indeterminate length runs to the end of the input, so such a packet is the last
            // of its stream.
            f.form = 0;
            f.declared = c.left();
        } else {
            f.form = lt == 0 ? 1 : lt == 1 ? 2 : 4;
            f.declared = c.be(f.form);
        }
        if (c.bad) {
            why = "the input ends inside a packet header";
            return false;
        }
    } else {
        f.is_new = true;
        f.tag = static_cast<int>(b0 & 0x3f);
        for (;;) {
            unsigned o1 = static_cast<unsigned>(c.be(1));
            if (c.bad) break;
            if (o1 >= 224 && o1 < 255) {
                // The low five bits are the exponent: octet 233 gives 233 & 31 = 9, a chunk of 512
                // octets.
                std::uint64_t k = std::uint64_t{1} << (o1 & 31);
                if (c.left() < k) {
                    why = "the input ends inside partial chunk " + std::to_string(f.chunks.size() + 1);
                    return false;
                }
                f.joined.insert(f.joined.end(), p + c.i, p + c.i + k);
                c.i += k;
                f.chunks.push_back(k);
                // Another length must follow each chunk. If the input ends instead, the next read
                // sets c.bad and the packet is refused below.
                continue;
            }
            if (o1 < 192) {
                f.form = 1;
                f.declared = o1;
            } else if (o1 < 224) {
                f.form = 2;
                // Octets 195 and 40 give 3 * 256 + 40 + 192 = 1000.
                f.declared = ((o1 - 192) << 8) + c.be(1) + 192;
            } else {
                f.form = 5;
                f.declared = c.be(4);
            }
            break;
        }
        if (c.bad) {
            why = "the input ends inside a packet header";
            return false;
        }
    }
    // The smaller of what is declared and what is left, so neither the body nor total reaches past
    // the input.
    std::size_t have = c.left() < f.declared ? c.left() : static_cast<std::size_t>(f.declared);
    if (f.chunks.empty()) {
        f.body = p + c.i;
        f.body_n = have;
    } else {
        f.joined.insert(f.joined.end(), p + c.i, p + c.i + have);
        // Taken after the last insert, since an insert may move the vector's storage.
        f.body = f.joined.data();
        f.body_n = f.joined.size();
    }
    f.total = c.i + have;
    return true;
}

// "packet new 13 len5 length=200": the header words, pinned where the input's
// differ from what the body needs; and the comment that names the packet.
std::string header_words(const framed &f, std::size_t last_n, std::string &comment) {
    std::string h = std::string("packet ") + (f.is_new ? "new " : "old ") + std::to_string(f.tag);
    if (!f.chunks.empty()) {
        h += " partial [";
        for (std::size_t i = 0; i < f.chunks.size(); i++) {
            if (i) h += ' ';
            h += std::to_string(f.chunks[i]);
        }
        h += "]";
    }
    if (!f.is_new && f.form == 0) {
        h += " indet";
    } else {
        // Only what the assembler would not choose by itself is written out. A one-octet length of
        // 100 needs no word; the same length in five octets gives "len5".
        int want = f.is_new ? canonical_new(f.declared) : canonical_old(f.declared);
        if (f.form != want) h += " len" + std::to_string(f.form);
        // last_n is never more than declared, so the two differ just where the input is cut short.
        // With 200 declared and 150 present the text says length=200 and the comment speaks of 50
        // octets.
        if (f.declared != last_n) h += " length=" + std::to_string(f.declared);
    }
    const emit::named &row = tag_row(f.tag);
    comment = row.text ? row.text : "";
    if (f.declared > last_n && f.form != 0)
        comment += ", the input ends " + std::to_string(f.declared - last_n) + " octets short";
    return h;
}

// The round-trip test behind each choice of text form. The sizes are compared first, as std::equal
// reads as many octets from p as b holds.
bool same(const std::string &text, const std::uint8_t *p, std::size_t n) {
    bytes b;
    syntax_error e;
    return assemble(text, b, e) && b.size() == n && std::equal(b.begin(), b.end(), p);
}

// The octets no packet frames, to the end of the stream.
void raw(text_out &o, const std::uint8_t *p, std::size_t n, const std::string &why) {
    o.hex(p, n, why);
}

// The flag tells callers to skip the round-trip test, which such a text cannot pass.
void withheld(text_out &o, std::size_t n, walk &w) {
    w.withheld = true;
    o.line("withheld " + std::to_string(n), "secret key material: --disasm -i writes it");
}

// Tries up to three forms, from most to least readable: the fields, the body as hex under the same
// header, and the whole packet as hex. Each is built in a text_out of its own and joins o only
// once it is accepted, so a rejected attempt leaves no trace.
void one_packet(text_out &o, const framed &f, const std::uint8_t *p, walk &w) {
    // The size under the last length alone: a joined body of 612 octets with one chunk of 512
    // leaves 100.
    std::size_t last_n = f.body_n;
    for (std::uint64_t c : f.chunks)
        last_n -= static_cast<std::size_t>(c);
    std::string comment;
    std::string head = header_words(f, last_n, comment);
    // Tags 5 and 7 are the secret key and secret subkey packets.
    bool secret = (f.tag == 5 || f.tag == 7) && !w.secrets;
    // A body cut short is not parsed for fields; its octets go out as hex under the pinned length.
    bool whole = f.declared <= last_n || f.form == 0;
    bool was_withheld = w.withheld;
    // Cleared so that the flag afterwards speaks of this packet alone; the earlier state is merged
    // back below. Otherwise one withheld key would exempt all later packets from the round-trip
    // test.
    w.withheld = false;
    text_out t;
    t.depth = o.depth;
    t.open(head, comment);
    std::string why;
    if (!whole || !body_fields(t, f.tag, f.body, f.body_n, w, why)) {
        // body_fields leaves t as it was on failure, so the replacement goes straight into the
        // open block. For a secret packet that must not be the hex of the body, which would show
        // the key.
        if (secret)
            withheld(t, f.body_n, w);
        else
            t.hex(f.body, f.body_n, whole ? why : "as far as the input goes");
    }
    t.close();
    // Withheld secrets cannot assemble; the text stands as written.
    bool holds_back = w.withheld;
    w.withheld = was_withheld || holds_back;
    // A text with withheld parts is accepted untested, since the assembler refuses it in any case.
    if (holds_back || same(t.s, p, f.total)) {
        o.s += t.s;
        return;
    }
    text_out r;
    r.depth = o.depth;
    r.open(head, comment);
    if (secret)
        withheld(r, f.body_n, w);
    else
        r.hex(f.body, f.body_n, "the fields do not assemble back into these octets");
    r.close();
    if (secret || same(r.s, p, f.total))
        o.s += r.s;
    else
        raw(o, p, f.total, "a packet the text form does not frame");
}

} // namespace

// Progress is certain because a framed packet takes at least its header octet. Once a header
// cannot be read there is no telling where the next packet starts, so the rest goes out as one
// piece of hex.
void stream(text_out &o, const std::uint8_t *p, std::size_t n, walk &w) {
    std::size_t pos = 0;
    while (pos < n) {
        framed f;
        std::string why;
        if (!frame(p + pos, n - pos, f, why)) {
            raw(o, p + pos, n - pos, why);
            return;
        }
        one_packet(o, f, p + pos, w);
        pos += f.total;
    }
}

namespace {

// What a nested block may inflate to: enough for a real message, bounded for a
// bomb; and what all of them may, for many small bombs.
constexpr std::size_t SHOWN_LIMIT = std::size_t{16} << 20;
// Spent through walk::inflated, which the whole walk shares: four blocks of the full 16 MiB use it
// up.
constexpr std::size_t SHOWN_BUDGET = std::size_t{64} << 20;
constexpr int MAX_NESTING = 8;

} // namespace

// algo must be 1, 2 or 3, as it is both the index into words and the value of squeeze. The block
// can hold two things: the octets as compressed, when --asm could not make them again, and the
// packets inside.
void compressed_body(text_out &o, int algo, const std::uint8_t *p, std::size_t n, walk &w) {
    static const char *const words[] = {nullptr, "deflate", "zlib", "bzip2"};
    squeeze how = static_cast<squeeze>(algo);
    bytes inner;
    std::string why;
    // Cannot wrap, because inflate is given a limit no larger than what remains.
    std::size_t budget = SHOWN_BUDGET - w.inflated;
    bool ok = w.depth < MAX_NESTING && budget > 0;
    if (ok) {
        ok = inflate(how, p, n, budget < SHOWN_LIMIT ? budget : SHOWN_LIMIT, inner, why);
        // Counted even when inflate fails, since it hands over what it got until then; those
        // octets are still shown as packets below.
        w.inflated += inner.size();
    } else {
        why = budget == 0 ? "not shown: the nested blocks have shown 64 MiB" : "nested too deep to show";
    }
    bytes again;
    // Where --asm would compress the packets into these very octets, they need not be kept.
    bool keep = !ok || !compress(how, inner, again) || again.size() != n || !std::equal(again.begin(), again.end(), p);
    // Built before the opening line is written, because whether the kept octets may be shown
    // depends on what the packets inside held back.
    text_out packets;
    packets.depth = o.depth + 1;
    bool was_withheld = w.withheld;
    // Cleared to learn about these packets alone, then merged with the earlier state, as in
    // one_packet.
    w.withheld = false;
    w.depth++;
    stream(packets, inner.data(), inner.size(), w);
    w.depth--;
    // Kept octets would carry the secrets that the packets inside hold back.
    bool hide = keep && w.withheld;
    w.withheld = was_withheld || w.withheld;
    o.open(words[algo], ok ? (keep ? "the packets inside; kept: the octets as compressed"
                                   : "the packets inside, compressed again by --asm")
                           : "the octets as compressed; inside, " + why);
    if (hide) {
        o.open("kept");
        o.line("withheld " + std::to_string(n), "compressed secret key material: --disasm -i writes it");
        o.close();
    } else if (keep) {
        o.open("kept");
        o.hex(p, n);
        o.close();
    }
    // With a kept block above, these packets are there to be read: the assembler parses them but
    // writes the kept octets.
    o.s += packets.s;
    o.close();
}

std::string disassemble(const std::uint8_t *data, std::size_t n) {
    text_out o;
    walk w;
    w.secrets = opt.i != 0;
    // A binary packet stream starts with an octet that has bit 7 set, so only other input is
    // searched for an armor line, which may stand after leading text.
    bool armored = n > 0 && !(data[0] & 0x80) &&
                   std::string_view(reinterpret_cast<const char *>(data), n).find("-----BEGIN PGP ") !=
                       std::string_view::npos;
    if (!armored) {
        // No test of the whole is needed here, as stream has checked the packets one by one.
        stream(o, data, n, w);
        return o.s;
    }
    armor_params a;
    bytes packets;
    std::string why;
    if (armor_regular(data, n, a, packets, why)) {
        o.open("armor");
        o.line("label " + quoted(reinterpret_cast<const std::uint8_t *>(a.label.data()), a.label.size()));
        for (const std::string &h : a.headers)
            o.line("header " + quoted(reinterpret_cast<const std::uint8_t *>(h.data()), h.size()));
        // From here on only settings that differ from the defaults of armor_params are written;
        // the assembler starts from the same defaults, so a change there changes the meaning of
        // existing texts.
        if (a.width != 64) o.line("width " + std::to_string(a.width), "radix-64 digits a line");
        if (a.crlf) o.line("crlf", "lines end in CR LF");
        if (!a.crc) o.line("nocrc", "no checksum line");
        if (a.pinned_crc) {
            char b[16];
            // Six digits with leading zeros, since the assembler wants exactly three octets after
            // crc.
            snprintf(b, sizeof b, "crc `%06x`", a.crc_value);
            o.line(b, "the checksum as written, not the packets'");
        }
        stream(o, packets.data(), packets.size(), w);
        o.close();
    } else {
        // The text itself goes into the kept block and is what assembles; the packets after it are
        // for the reader.
        packets = armor_packets(data, n);
        o.open("armor", "kept: the text as it stands (" + why + ")");
        o.open("kept");
        o.text(data, n);
        o.close();
        stream(o, packets.data(), packets.size(), w);
        o.close();
    }
    // An armored input is tested as a whole, because its settings and packets only give the octets
    // together. If they do not, the plain hex of the input takes the place of everything written
    // so far.
    if (w.withheld || same(o.s, data, n)) return o.s;
    text_out r;
    r.hex(data, n, "the input as it stands");
    return r.s;
}

} // namespace pgpasm
