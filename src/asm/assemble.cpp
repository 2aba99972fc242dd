// assemble: the text form read back into packets. A recursive descent over the
// tokens; every construct writes its bytes into the output of the block around it,
// and the lengths of a block are known when its '}' is read.
#include "asm/armor_text.h"
#include "asm/asm.h"

#include <cstring>

namespace pgpasm {
namespace {

// Deeper blocks than any packet stream needs; the bound keeps the stack small.
constexpr int MAX_DEPTH = 64;

enum class tok { end, open, close, lbrack, rbrack, str, hex, word };

// The word view points into the parser's input, so it stays readable after next() replaces cur;
// octets of strings and hex runs are decoded into data, which the token owns. A default token has
// kind end, and length_pin::at relies on that to mean that no header word pinned anything.
struct token {
    tok kind = tok::end;
    int line = 1, column = 1;
    std::string_view word; // a word's text
    bytes data;            // a string's or a hex run's octets
};

// One throw unwinds the whole recursion, so no construct has to return a status or test one.
struct error_exit {}; // thrown with err filled in; caught by assemble

// Works with one token of lookahead, cur. A construct's method is entered with cur at its keyword
// and returns with cur at its closing '}'; element then steps past it once. A method that took a
// further token itself would make element skip the start of the next construct.
class parser {
  public:
    parser(std::string_view text, syntax_error &err) : t(text), err(err) {}

    // At depth 0 block returns both at the end of the text and at a '}' that has no partner, so
    // the two are told apart here. The first next() is needed because block expects cur to be
    // loaded already at the top.
    void run(bytes &out) {
        next();
        block(out, nullptr, 0);
        if (cur.kind == tok::close) fail(cur, "'}' closes no block");
    }

  private:
    // Held as a view, not copied: the caller's text must outlive the parser.
    std::string_view t;
    syntax_error &err;
    std::size_t pos = 0;
    int line = 1, column = 1;
    token cur;
    // An octet counts again each time the block holding it is appended to the block around it. Ten
    // octets of hex in a packet add 10 when read into the body and 10 more when the body goes out,
    // besides the header. The bound therefore limits the work done, and deep nesting reaches it
    // before the final output is that large.
    std::size_t total = 0; // octets written so far, all blocks together

    [[noreturn]] void fail_at(int l, int c, std::string what) {
        err.line = l;
        err.column = c;
        err.what = std::move(what);
        throw error_exit{};
    }
    [[noreturn]] void fail(const token &k, std::string what) { fail_at(k.line, k.column, std::move(what)); }

    // The cast keeps octets from 0x80 up positive, so none of them can be mistaken for the -1 that
    // means end of text.
    int peek_char() const { return pos < t.size() ? static_cast<unsigned char>(t[pos]) : -1; }
    // The only place that moves pos, which keeps line and column in step with it. Columns count
    // octets: a tab is one, a two-octet UTF-8 character is two.
    int take_char() {
        int c = peek_char();
        if (c < 0) return c;
        pos++;
        if (c == '\n') {
            line++;
            column = 1;
        } else {
            column++;
        }
        return c;
    }

    // Gives -1 for the end of the text too, so a run or an escape cut short fails the same test as
    // a bad digit.
    static int hex_value(int c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    // '=' belongs to a word, which makes "length=200" a single token that starts() and pin_value
    // can take apart. The -1 of peek_char is no word character and so ends a word at the end of
    // the text.
    static bool word_char(int c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '_' || c == '=' || c == '-' || c == '+' || c == '.';
    }

    // Called before the octets are inserted, so a text that asks for too much fails before the
    // memory is taken.
    void grow(std::size_t n) {
        total += n;
        if (total > max_output) fail(cur, "the output would pass 4 GiB");
    }

    // Entered with the opening quote already taken. A raw line feed ends the string in error,
    // reported at the opening quote, so that a forgotten quote does not swallow the lines after
    // it.
    void lex_string(token &k) {
        for (;;) {
            // Saved before the character is taken, so an error in an escape points at its
            // backslash and not behind it.
            int l = line, c0 = column;
            int c = take_char();
            if (c < 0 || c == '\n') fail(k, "string not closed on its line");
            if (c == '"') return;
            if (c != '\\') {
                k.data.push_back(static_cast<std::uint8_t>(c));
                continue;
            }
            int e = take_char();
            switch (e) {
            case '\\': k.data.push_back('\\'); break;
            case '"': k.data.push_back('"'); break;
            case 'n': k.data.push_back('\n'); break;
            case 'r': k.data.push_back('\r'); break;
            case 't': k.data.push_back('\t'); break;
            case '0': k.data.push_back(0); break;
            case 'x': {
                // The two declarators are evaluated left to right, so the high digit is taken
                // first: \x4a gives 4 and 10, hence 0x4a.
                int h = hex_value(take_char()), lo = hex_value(take_char());
                if (h < 0 || lo < 0) fail_at(l, c0, "\\x needs two hex digits");
                k.data.push_back(static_cast<std::uint8_t>(h * 16 + lo));
                break;
            }
            default: fail_at(l, c0, "unknown escape in a string (\\\\ \\\" \\n \\r \\t \\0 \\xHH)");
            }
        }
    }

    // Blanks and line breaks are skipped wherever they fall, even between the two digits of one
    // octet. half holds a first digit waiting for its partner, or -1 when none waits; hl and hc
    // remember where it stood for the error at the end.
    void lex_hex(token &k) {
        int half = -1, hl = 0, hc = 0;
        for (;;) {
            int l = line, c0 = column;
            int c = take_char();
            if (c < 0) fail(k, "hex run not closed: '`' missing");
            if (c == '`') break;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
            int v = hex_value(c);
            if (v < 0) fail_at(l, c0, "not a hex digit in a hex run");
            if (half < 0) {
                half = v;
                hl = l;
                hc = c0;
            } else {
                k.data.push_back(static_cast<std::uint8_t>(half * 16 + v));
                half = -1;
            }
        }
        if (half >= 0) fail_at(hl, hc, "odd number of hex digits: this one has no pair");
    }

    // Loads the next token into cur. A '#' is a comment only here, between tokens: inside a string
    // it is taken as an ordinary character by lex_string, and inside a hex run it is an error.
    void next() {
        for (;;) {
            int c = peek_char();
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                take_char();
            } else if (c == '#') {
                // Stops in front of the line feed and leaves it to the blank branch, which counts
                // the line.
                while (peek_char() >= 0 && peek_char() != '\n')
                    take_char();
            } else {
                break;
            }
        }
        // A fresh token drops the previous one's octets; anything still needed from the old cur,
        // such as the place of an opening word, must be copied before this call.
        cur = token{};
        cur.line = line;
        cur.column = column;
        int c = take_char();
        switch (c) {
        case -1: cur.kind = tok::end; return;
        case '{': cur.kind = tok::open; return;
        case '}': cur.kind = tok::close; return;
        case '[': cur.kind = tok::lbrack; return;
        case ']': cur.kind = tok::rbrack; return;
        case '"': cur.kind = tok::str; lex_string(cur); return;
        case '`': cur.kind = tok::hex; lex_hex(cur); return;
        default: break;
        }
        if (!word_char(c)) {
            char what[64];
            if (c >= 0x21 && c < 0x7f)
                snprintf(what, sizeof what, "unexpected character '%c'", c);
            else
                snprintf(what, sizeof what, "unexpected octet 0x%02x", c);
            fail(cur, what);
        }
        // The word's first character was taken already, hence the step back by one.
        std::size_t start = pos - 1;
        while (word_char(peek_char()))
            take_char();
        cur.kind = tok::word;
        cur.word = t.substr(start, pos - start);
    }

    // A number word: decimal or 0x hexadecimal, at most max.
    std::uint64_t number(const token &k, std::string_view w, std::uint64_t max, const char *what) {
        std::uint64_t v = 0;
        // "0x" with nothing after it is not taken as hexadecimal: it goes on as decimal and fails
        // at the 'x'.
        bool hex = w.size() > 2 && w[0] == '0' && (w[1] == 'x' || w[1] == 'X');
        std::size_t i = hex ? 2 : 0;
        // Reached for a word such as "length=", where nothing follows the sign.
        if (i == w.size()) fail(k, std::string("expected a number for ") + what);
        for (; i < w.size(); i++) {
            int d = hex ? hex_value(w[i]) : (w[i] >= '0' && w[i] <= '9' ? w[i] - '0' : -1);
            if (d < 0) fail(k, std::string("expected a number for ") + what + ", not '" + std::string(w) + "'");
            std::uint64_t base = hex ? 16 : 10;
            // Tests before multiplying, so v never wraps, even for a max of 64 bits. With max 255
            // and v 25, the digit 5 gives (255 - 5) / 10 = 25 and passes as 255; the digit 6 gives
            // 24, less than v, and fails. It needs d to be no larger than max, which holds since
            // the smallest max in use is 15.
            if (v > (max - static_cast<std::uint64_t>(d)) / base)
                fail(k, std::string(what) + " out of range (at most " + std::to_string(max) + ")");
            v = v * base + static_cast<std::uint64_t>(d);
        }
        return v;
    }
    std::uint64_t number_word(std::uint64_t max, const char *what) {
        next();
        if (cur.kind != tok::word) fail(cur, std::string("expected a number for ") + what);
        return number(cur, cur.word, max, what);
    }
    // "name=N" words: the number after the '='.
    std::uint64_t pin_value(std::uint64_t max, const char *what) {
        // Callers have matched a prefix that ends in '=', so the search finds it.
        std::size_t eq = cur.word.find('=');
        return number(cur, cur.word.substr(eq + 1), max, what);
    }
    static bool starts(std::string_view w, const char *prefix) { return w.substr(0, strlen(prefix)) == prefix; }

    // Most significant octet first: 0x1234 in width 2 becomes 12 34. Bits above the width are
    // dropped without notice, so callers check the range first.
    void put_be(bytes &out, std::uint64_t v, int width) {
        grow(static_cast<std::size_t>(width));
        for (int i = width - 1; i >= 0; i--)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void append(bytes &out, const bytes &b) {
        grow(b.size());
        out.insert(out.end(), b.begin(), b.end());
    }

    // The loops over header words stop at the first token that is no word; here that token is
    // required to be the brace.
    void expect_open(const char *what) {
        if (cur.kind != tok::open) fail(cur, std::string("expected '{' after ") + what);
    }

    // What a block may hold beside the common elements.
    struct scope {
        bytes *kept = nullptr; // compressed or armor: where kept octets go
        bool *has_kept = nullptr;
        armor_params *armor = nullptr;
        bool top = false;
    };

    // The elements of a block up to its '}' (or the end of the text at the top).
    // On return cur is the closing token.
    void block(bytes &out, scope *sc, int depth) {
        if (depth > MAX_DEPTH) fail(cur, "blocks nested deeper than 64");
        // Kept because cur moves on: an unclosed block is reported at its '{', not at the end of
        // the text where it is noticed.
        token open_tok = cur;
        bool top = depth == 0;
        // A nested block is entered with cur at its '{', while the top has no brace and starts at
        // its first element.
        if (!top) next();
        for (;;) {
            if (cur.kind == tok::end) {
                if (top) return;
                fail(open_tok, "block not closed: '}' missing for this '{'");
            }
            if (cur.kind == tok::close) {
                // The '}' is left in cur for the element that opened the block to step past.
                if (top) return;
                return;
            }
            element(out, sc, depth);
        }
    }

    // Sizes of the header forms: 1, 2, 4 or 5 octets (0: canonical), and a pinned value.
    struct length_pin {
        int form = 0;
        bool indet = false;
        bool pinned = false;
        std::uint64_t value = 0;
        std::vector<std::uint64_t> chunks;
        bool partial = false;
        // The last header word that fixed a form or a length, for errors; kind end while there is
        // none.
        token at;
    };

    // A new-format (or subpacket) length of n in its form; canonical when form is 0.
    void put_new_length(bytes &out, std::uint64_t n, int form, std::uint64_t two_max, const token &at) {
        // The thresholds must agree with canonical_new in disassemble.cpp, which leaves the form
        // out of the text wherever this line would choose the same one.
        if (form == 0) form = n < 192 ? 1 : n < 8384 ? 2 : 5;
        if (form == 1) {
            if (n >= 192) fail(at, "len1 holds at most 191");
            put_be(out, n, 1);
        } else if (form == 2) {
            if (n < 192 || n > two_max) fail(at, "len2 holds 192 to " + std::to_string(two_max));
            // For n = 1000, m is 808, or 0x328: the octets are 3 + 192 = 195 and 0x28 = 40. The
            // largest n depends on which first octets are free. Up to 223 gives 31 * 256 + 255 +
            // 192 = 8383 for packets, where 224 and above mean partial chunks; up to 254 gives
            // 16319 for subpackets.
            std::uint64_t m = n - 192;
            put_be(out, (m >> 8) + 192, 1);
            put_be(out, m & 0xff, 1);
        } else if (form == 5) {
            if (n > 0xffffffffu) fail(at, "len5 holds at most 4294967295");
            put_be(out, 0xff, 1);
            put_be(out, n, 4);
        } else {
            fail(at, "this length has forms len1, len2 and len5");
        }
    }

    // The header words are only collected at first, in any order, since the length octets depend
    // on the size of the body, which is known once its block has been read. The body goes into its
    // own buffer and is copied out after the header.
    void packet(bytes &out, int depth) {
        token start = cur;
        next();
        if (cur.kind != tok::word || (cur.word != "old" && cur.word != "new"))
            fail(cur, "expected 'old' or 'new' after 'packet'");
        bool old = cur.word == "old";
        // An old header has four bits for the tag, a new one six.
        std::uint64_t tag = number_word(old ? 15 : 63, old ? "an old-format tag" : "a tag");
        length_pin pin;
        for (next(); cur.kind == tok::word; next()) {
            std::string_view w = cur.word;
            if (w == "len1" || w == "len2" || w == "len4" || w == "len5") {
                pin.form = w[3] - '0';
                pin.at = cur;
                if (old ? pin.form == 5 : pin.form == 4)
                    fail(cur, old ? "old-format lengths are len1, len2, len4 or indet"
                                  : "new-format lengths are len1, len2 or len5");
            } else if (w == "indet" && old) {
                pin.indet = true;
            } else if (starts(w, "length=")) {
                pin.pinned = true;
                // A pinned length changes what the header says and nothing else: the body is
                // written whole even where the two disagree, which is how a truncated packet is
                // reproduced.
                pin.value = pin_value(0xffffffffu, "a length");
                pin.at = cur;
            } else if (w == "partial" && !old) {
                pin.partial = true;
                next();
                if (cur.kind != tok::lbrack) fail(cur, "expected '[' after 'partial'");
                for (next(); cur.kind == tok::word; next()) {
                    std::uint64_t c = number(cur, cur.word, 1u << 30, "a chunk length");
                    // The header octet stores only the exponent, so no other length can be
                    // expressed. c & (c - 1) clears the lowest set bit and leaves 0 just for a
                    // power of two: 512 & 511 is 0, 600 & 599 is not. The limit of 2^30 gives
                    // octet 254, since 255 introduces a five-octet length.
                    if (c == 0 || (c & (c - 1)) != 0) fail(cur, "a partial chunk is a power of two long");
                    pin.chunks.push_back(c);
                }
                if (cur.kind != tok::rbrack) fail(cur, "expected ']' to end the chunk lengths");
                if (pin.chunks.empty()) fail(cur, "a partial body has at least one chunk");
            } else {
                fail(cur, "unknown word '" + std::string(w) + "' in a packet header");
            }
        }
        expect_open("the packet header");
        if (pin.indet && (pin.form || pin.pinned)) fail(start, "indet has no length to pin");
        bytes body;
        block(body, nullptr, depth + 1);
        token close = cur;
        if (old) {
            std::uint64_t n = pin.pinned ? pin.value : body.size();
            int form = pin.form;
            // 3 is no real size; it passes the checks below as none of the fixed forms and ends up
            // as length type 3.
            if (pin.indet) form = 3;
            if (form == 0) form = n < 256 ? 1 : n < 65536 ? 2 : 4;
            if ((form == 1 && n > 0xff) || (form == 2 && n > 0xffff) || n > 0xffffffffu)
                fail(pin.at.kind == tok::end ? start : pin.at,
                     "the length " + std::to_string(n) + " does not fit len" + std::to_string(form));
            int lt = form == 1 ? 0 : form == 2 ? 1 : form == 4 ? 2 : 3;
            // Tag 2 with a two-octet length gives 0x80 | 8 | 1 = 0x89.
            put_be(out, 0x80 | (tag << 2) | static_cast<unsigned>(lt), 1);
            if (lt < 3) put_be(out, n, form);
            append(out, body);
            return;
        }
        put_be(out, 0xc0 | tag, 1);
        // Octets of the body already written as chunks. It moves only after the check that the
        // chunk fits, so body.size() - at cannot wrap.
        std::size_t at = 0;
        for (std::uint64_t c : pin.chunks) {
            if (body.size() - at < c)
                fail(close, "the chunks need " + std::to_string(c) + " octets more than the body has");
            int k = 0;
            while ((std::uint64_t{1} << k) != c)
                k++;
            // A chunk of 512 octets is 2^9, so its header is 224 + 9 = 233.
            put_be(out, 224 + static_cast<unsigned>(k), 1);
            grow(c);
            out.insert(out.end(), body.begin() + static_cast<long>(at), body.begin() + static_cast<long>(at + c));
            at += c;
        }
        // A last, ordinary length follows the chunks even when nothing is left, as a length of 0.
        // A body of 612 octets with one chunk of 512 comes out as 233, 512 octets, 100, 100
        // octets. A length= or lenN word applies to this last length, not to the chunks.
        std::uint64_t rest = body.size() - at;
        put_new_length(out, pin.pinned ? pin.value : rest, pin.form, 8383, pin.form ? pin.at : start);
        grow(rest);
        out.insert(out.end(), body.begin() + static_cast<long>(at), body.end());
    }

    void subpacket(bytes &out, int depth) {
        token start = cur;
        // Bit 7 of the type octet is the critical flag, which is why types stop at 127; crit sets
        // it below.
        std::uint64_t type = number_word(127, "a subpacket type");
        bool crit = false;
        length_pin pin;
        for (next(); cur.kind == tok::word; next()) {
            std::string_view w = cur.word;
            if (w == "crit") {
                crit = true;
            } else if (w == "len1" || w == "len2" || w == "len5") {
                pin.form = w[3] - '0';
                pin.at = cur;
            } else if (starts(w, "length=")) {
                pin.pinned = true;
                pin.value = pin_value(0xffffffffu, "a length");
                pin.at = cur;
            } else {
                fail(cur, "unknown word '" + std::string(w) + "' in a subpacket header");
            }
        }
        expect_open("the subpacket header");
        bytes body;
        block(body, nullptr, depth + 1);
        // The length counts the type octet as well: a body of 4 octets is announced as 5. A pinned
        // value is taken as the header's own number, type octet included.
        std::uint64_t n = pin.pinned ? pin.value : body.size() + 1;
        put_new_length(out, n, pin.form, 16319, pin.form ? pin.at : start);
        put_be(out, type | (crit ? 0x80u : 0u), 1);
        append(out, body);
    }

    // Writes a two-octet bit count and then the body as it stands, leading zero octets included.
    // Only the count skips them, so an integer padded with zeros or with a wrong count needs bits=
    // where the computed count is not the wanted one.
    void mpi(bytes &out, int depth) {
        bool pinned = false;
        std::uint64_t bits = 0;
        next();
        if (cur.kind == tok::word && starts(cur.word, "bits=")) {
            pinned = true;
            bits = pin_value(0xffff, "a bit count");
            next();
        }
        expect_open("mpi");
        bytes body;
        block(body, nullptr, depth + 1);
        if (!pinned) {
            // Finds the highest set bit. The body 01 ff has its first non-zero octet at 0 with top
            // = 1, so the count is 1 * 8 + 1 = 9 and the output 00 09 01 ff. An empty or all-zero
            // body keeps a count of 0.
            std::size_t i = 0;
            while (i < body.size() && body[i] == 0)
                i++;
            if (i < body.size()) {
                int top = 8;
                while (!(body[i] & (1u << (top - 1))))
                    top--;
                bits = (body.size() - i - 1) * 8 + static_cast<unsigned>(top);
            }
            if (bits > 0xffff) fail(cur, "an integer of more than 65535 bits needs bits=");
        }
        put_be(out, bits, 2);
        append(out, body);
    }

    // Writes the body behind a big-endian count of width octets. Without length= the body must fit
    // the count, for example 255 octets for len8; with it only the pinned number is checked, and
    // it may differ from the body's size.
    void counted(bytes &out, int width, int depth) {
        token start = cur;
        std::uint64_t max = width == 4 ? 0xffffffffu : (std::uint64_t{1} << (8 * width)) - 1;
        bool pinned = false;
        std::uint64_t n = 0;
        next();
        if (cur.kind == tok::word && starts(cur.word, "length=")) {
            pinned = true;
            n = pin_value(max, "a length");
            next();
        }
        expect_open(width == 1 ? "len8" : width == 2 ? "len16" : "len32");
        bytes body;
        block(body, nullptr, depth + 1);
        if (!pinned) {
            n = body.size();
            if (n > max) fail(start, "the block is longer than its count holds");
        }
        put_be(out, n, width);
        append(out, body);
    }

    void compressed(bytes &out, squeeze how, int depth) {
        token start = cur;
        next();
        expect_open("the compression");
        bytes kept, inner;
        bool has_kept = false;
        scope sc;
        sc.kept = &kept;
        sc.has_kept = &has_kept;
        block(inner, &sc, depth + 1);
        // The packets inside are still parsed, so errors in them are reported, but their octets
        // are dropped in favour of the kept ones. Editing them has no effect until the kept block
        // is removed.
        if (has_kept) {
            append(out, kept);
            return;
        }
        bytes packed;
        if (!compress(how, inner, packed)) fail(start, "the compressor failed");
        append(out, packed);
    }

    void armor(bytes &out, int depth) {
        token start = cur;
        next();
        expect_open("armor");
        armor_params p;
        bytes kept, inner;
        bool has_kept = false;
        scope sc;
        sc.kept = &kept;
        sc.has_kept = &has_kept;
        sc.armor = &p;
        block(inner, &sc, depth + 1);
        if (has_kept) {
            append(out, kept);
            return;
        }
        // Runs after the whole block is read, so label, headers and the other settings count
        // wherever they stand between the packets. With kept octets the settings are parsed and
        // then go unused.
        std::string a = armor_text(inner.data(), inner.size(), p);
        grow(a.size());
        out.insert(out.end(), a.begin(), a.end());
    }

    // A word of an armor block's own; false for any other.
    bool armor_word(armor_params &p) {
        // Stays valid across next() below because it points into the text, not into the token.
        // When the word is not one of these, nothing has been taken and element can still report
        // it at its own place.
        std::string_view w = cur.word;
        if (w == "label" || w == "header") {
            next();
            if (cur.kind != tok::str) fail(cur, std::string("expected a string after '") + std::string(w) + "'");
            std::string s(cur.data.begin(), cur.data.end());
            if (s.find('\n') != std::string::npos) fail(cur, "an armor line holds no line feed");
            if (w == "label")
                p.label = s;
            else
                p.headers.push_back(s);
        } else if (w == "width") {
            p.width = static_cast<int>(number_word(4096, "the line width"));
            // The test for less than 4 is what rejects 0, which is divisible by 4. Four radix-64
            // digits stand for three octets, so lines break between whole groups.
            if (p.width < 4 || p.width % 4) fail(cur, "the line width is a multiple of 4");
        } else if (w == "crlf") {
            p.crlf = true;
        } else if (w == "nocrc") {
            p.crc = false;
        } else if (w == "crc") {
            next();
            if (cur.kind != tok::hex || cur.data.size() != 3) fail(cur, "expected three octets after 'crc'");
            p.pinned_crc = true;
            // First octet highest: 01 02 03 becomes 0x010203.
            p.crc_value = static_cast<unsigned>(cur.data[0] << 16 | cur.data[1] << 8 | cur.data[2]);
        } else {
            return false;
        }
        return true;
    }

    // Handles one element and leaves cur at the token after it. Strings and hex runs are complete
    // in one token and return early; the constructs below end with cur at their last token and
    // share the next() at the bottom.
    void element(bytes &out, scope *sc, int depth) {
        if (cur.kind == tok::str || cur.kind == tok::hex) {
            append(out, cur.data);
            next();
            return;
        }
        // block has dealt with the end of the text and '}' already, which leaves just the three
        // characters named.
        if (cur.kind != tok::word) fail(cur, "unexpected '{', '[' or ']'");
        std::string_view w = cur.word;
        if (w == "u8" || w == "u16" || w == "u32" || w == "u64") {
            int width = w == "u8" ? 1 : w == "u16" ? 2 : w == "u32" ? 4 : 8;
            std::uint64_t max = width == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * width)) - 1;
            put_be(out, number_word(max, "this width"), width);
        } else if (w == "packet") {
            packet(out, depth);
        } else if (w == "sub") {
            subpacket(out, depth);
        } else if (w == "mpi") {
            mpi(out, depth);
        } else if (w == "len8" || w == "len16" || w == "len32") {
            counted(out, w == "len8" ? 1 : w == "len16" ? 2 : 4, depth);
        } else if (w == "deflate" || w == "zlib" || w == "bzip2") {
            compressed(out, w == "deflate" ? squeeze::deflate : w == "zlib" ? squeeze::zlib : squeeze::bzip2,
                       depth);
        } else if (w == "armor") {
            if (depth != 0) fail(cur, "armor stands at the top, outside every block");
            armor(out, depth);
        } else if (w == "withheld") {
            // The disassembler writes this word in place of secrets. Failing here keeps such a
            // text from assembling into a packet with a hole in it.
            fail(cur, "secret key material was left out here: --disasm -i writes it");
        } else if (w == "kept") {
            // sc is handed only to the block directly inside a compression or an armor, as nested
            // blocks get a null scope, so 'kept' and the armor words are unknown any deeper.
            if (!sc || !sc->kept) fail(cur, "'kept' stands in a compressed block or an armor block");
            // A flag and not a test of the kept octets, since an empty kept block counts too.
            if (*sc->has_kept) fail(cur, "a block keeps its octets once");
            *sc->has_kept = true;
            next();
            expect_open("kept");
            block(*sc->kept, nullptr, depth + 1);
        } else if (sc && sc->armor && armor_word(*sc->armor)) {
        } else {
            fail(cur, "unknown word '" + std::string(w) + "'");
        }
        next();
    }
};

} // namespace

// On failure out holds whatever was written before the error, so callers must look at the result
// first; err is filled only then. Only error_exit is caught, so a failed allocation passes on to
// the caller.
bool assemble(std::string_view text, bytes &out, syntax_error &err) {
    out.clear();
    parser p(text, err);
    try {
        p.run(out);
    } catch (const error_exit &) {
        return false;
    }
    return true;
}

} // namespace pgpasm
