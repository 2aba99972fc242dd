// terminal_text: control characters escaped on a terminal; see terminal_text.h.
#include "render/text/terminal_text.h"
#include "out/writer.h"
#include "cli/options.h"

#include "read/chain.h"

#include <cstring>

// Passes text from the input to standard output byte by byte, keeping an unfinished UTF-8 sequence
// or a CR in the shared terminal object, so that a character split between two pieces is still
// judged whole. decide_terminal installs the escaping functions; terminal_text then takes each
// piece, and terminal_text_end has to follow the last one, or the held bytes would run into the
// next text. Output gathers in a local sink, flushed before the call returns.
terminal_output terminal;

namespace {

constexpr char HEX[] = "0123456789abcdef";

// Output in pieces of a bounded buffer.
struct sink {
    char buf[512];
    size_t n = 0;
    // Asked for the whole of a write before its first byte, so that buf never overflows; k may be
    // at most 512.
    void room(size_t k) {
        if (n + k > sizeof buf) flush();
    }
    void raw(byte c) {
        room(1);
        buf[n++] = static_cast<char>(c);
    }
    void esc(byte c) {
        room(4);
        buf[n++] = '\\';
        buf[n++] = 'x';
        buf[n++] = HEX[c >> 4];
        buf[n++] = HEX[c & 15];
    }
    void flush() {
        if (n) put_mem(buf, static_cast<int>(n));
        n = 0;
    }
};

// Octets after a lead octet, and the range of the first of them (RFC 3629 4).
struct lead {
    int need;
    byte lo, hi;
};
// The narrowed ranges refuse overlong forms (E0 80, F0 80), surrogates (ED A0) and values above
// U+10FFFF (F4 90). A need of 0 marks a byte that cannot begin a multibyte sequence, such as 80,
// C0 or F5.
lead lead_of(byte c) {
    if (c >= 0xc2 && c <= 0xdf) return {1, 0x80, 0xbf};
    if (c == 0xe0) return {2, 0xa0, 0xbf};
    if (c == 0xed) return {2, 0x80, 0x9f};
    if (c >= 0xe1 && c <= 0xef) return {2, 0x80, 0xbf};
    if (c == 0xf0) return {3, 0x90, 0xbf};
    if (c >= 0xf1 && c <= 0xf3) return {3, 0x80, 0xbf};
    if (c == 0xf4) return {3, 0x80, 0x8f};
    return {0, 0, 0};
}

void release_held(sink &o) {
    terminal_output &t = terminal;
    for (int i = 0; i < t.nheld; i++)
        o.esc(t.held[i]);
    t.nheld = 0;
    t.need = 0;
}

void one(sink &o, byte c) {
    terminal_output &t = terminal;
    // A held CR goes out raw only with an LF right after it; otherwise it is escaped and c is
    // judged afresh below.
    if (t.nheld > 0 && t.held[0] == '\r') {
        t.nheld = 0;
        if (c == '\n') {
            o.raw('\r');
            o.raw('\n');
            return;
        }
        o.esc('\r');
    }
    if (t.need > 0) {
        byte lo = 0x80, hi = 0xbf;
        // Only the second byte has a range that depends on the lead; later ones take 80 to BF.
        if (t.nheld == 1) {
            lead l = lead_of(t.held[0]);
            lo = l.lo;
            hi = l.hi;
        }
        if (c >= lo && c <= hi) {
            t.held[t.nheld++] = c;
            // E2 82 AC: need goes from 2 to 1 to 0, and only then do the three bytes go out
            // together.
            if (--t.need == 0) {
                // C1 controls are U+0080 to U+009F: C2 80 to C2 9F.
                bool c1 = t.held[0] == 0xc2 && t.held[1] <= 0x9f;
                for (int i = 0; i < t.nheld; i++)
                    if (c1)
                        o.esc(t.held[i]);
                    else
                        o.raw(t.held[i]);
                t.nheld = 0;
            }
            return;
        }
        // c broke the sequence but may itself be valid, so it is judged from the start: E2 41
        // comes out as \xe2A.
        release_held(o);
    }
    if (c < 0x80) {
        if (c == '\r' && t.lines) {
            t.held[0] = c;
            t.nheld = 1;
        } else if ((c < 0x20 && c != '\t' && !(c == '\n' && t.lines)) || c == 0x7f) {
            o.esc(c);
        } else {
            o.raw(c);
        }
        return;
    }
    lead l = lead_of(c);
    if (l.need == 0) {
        o.esc(c);
        return;
    }
    t.held[0] = c;
    t.nheld = 1;
    t.need = l.need;
}

} // namespace

namespace {

// A literal's content keeps its lines; -g escapes as it does anywhere.
void text_on_terminal(const byte *p, int n, const char *key) {
    if (opt.g)
        pdump_run(p, n);
    else
        terminal_text(p, static_cast<size_t>(n), key && strcmp(key, "literal") == 0);
}

void text_end_on_terminal() {
    if (!opt.g) terminal_text_end();
}

} // namespace

void decide_terminal(bool is_terminal) {
    terminal.escape = is_terminal;
    if (is_terminal) {
        terminal.text = text_on_terminal;
        terminal.text_end = text_end_on_terminal;
    }
}

void terminal_text(const byte *s, size_t n, bool lines) {
    terminal.lines = lines;
    sink o;
    for (size_t i = 0; i < n; i++)
        one(o, s[i]);
    o.flush();
}

void terminal_text_end() {
    sink o;
    release_held(o);
    o.flush();
}
