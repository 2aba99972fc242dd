// modern: the lines --modern adds to the text listing.
#include "render/text/text_line.h"
#include "cli/options.h"

#include <climits>
#include <cstdint>
#include <cstring>

using namespace text_out;

namespace render_text {

// ---- what --modern adds ----

// The default's header line with the note after the tag, put together as it is.
void packet_header_noted(int tag, const emit::named &name, const char *note, long long len, bool partial, int) {
    header_line(tag, name, note, len, partial);
}

// Written as an ordinary line at the current indent: unlike packet_begin it leaves indent, pending
// and nest alone, so the lines after it keep their depth.
void nested_packet_header(bool new_format, int tag, const emit::named &name, const char *note,
                          long long len) {
    line l;
    l.s(new_format ? "New: " : "Old: ").s(name.text).s("(tag ").i(tag).c(')').s(note);
    l.c('(').i(len).s(" bytes)").end_line();
}

// Leaves the line open in both cases. True means the content is still to be written after the
// dash; false means "..." already stands for it. sized_close then ends the line.
bool sized_open(emit::field f, emit::body form, long long n) {
    bool show = form != emit::body::elided && form != emit::body::secret;
    line l;
    l.s(f.label).c('(').i(n).s(" bytes) - ");
    if (!show) l.s("...");
    l.flush();
    if (opt.hex) [[unlikely]] {
        // show is false for a secret body too, so secret is tested first; otherwise its bytes
        // would be handled as merely elided.
        hexview::line_open();
        if (form == emit::body::secret)
            hexview::conceal();
        else if (!show)
            hexview::elide();
    }
    return show;
}

void sized_close() {
    put_chr('\n');
    hex_done();
}

void number(emit::field f, long long v) {
    line l;
    l.label(f).i(v).end_line();
}

// Both lines in one piece, from the bytes waiting in the top buffer. Under --hex each
// line shows its own bytes, and -g escapes as the dump does: the two reports then.
bool fingerprint_whole(int version, int n) {
    // fingerprint_lines writes the version as '0' + version, which is a digit only from 0 to 9,
    // and hands hex_quads its octets in whole groups of four.
    return !opt.hex && !opt.g && version >= 0 && version <= 9 && n % 4 == 0;
}

// Call it only where fingerprint_whole holds for the same version and n: nothing is checked again
// here.
void fingerprint_lines(int version, const byte *p, int n) {
    // One room check for both (the version is one digit).
    line l;
    // The fixed text takes 31 bytes (14 + 1 + 1 for the version line, 14 + 1 for the other), which
    // leaves 10 of the 41 for the second line's tabs; the hex has 3 bytes an octet. 20 octets ask
    // for 101.
    l.put(3 * n + 41, [&](char *w) {
        w = append(w, "Key version - ");
        *w++ = static_cast<char>('0' + version);
        *w++ = '\n';
        // Both lines are one piece, so the second line's tabs have to be put in here.
        w = append(margin(w), "Fingerprint - ");
        w = hex_quads(w, p, n);
        *w++ = '\n';
        return w;
    });
    l.flush();
}

// "never" for 0; else the stored seconds as days and h:mm:ss, exact ("730 days",
// "1 day 0:00:01", "0:30:00"), after the date where the creation time is known.
void expiration(emit::field f, long long seconds, long long base) {
    line l;
    l.label(f);
    if (seconds == 0) {
        l.s("never").end_line();
        return;
    }
    // A negative base means the creation time is not known: no date, and so no parentheses around
    // the duration. The closing one below hangs on the same test.
    if (base >= 0) {
        date(l, base + seconds);
        l.s(" (");
    }
    // 90061 seconds give 1 day and a rest of 3661, shown as "1 day 1:01:01". A rest of 0 drops the
    // clock part, and less than a day drops the day part.
    long long days = seconds / 86400;
    int rest = static_cast<int>(seconds % 86400);
    if (days > 0) l.i(days).s(days == 1 ? " day" : " days");
    if (rest > 0) {
        if (days > 0) l.c(' ');
        l.i(rest / 3600).c(':');
        // Minutes and seconds are padded to two digits, so this is exactly five bytes; the hours
        // before it are not padded.
        l.put(5, [&](char *w) {
            int m = rest / 60 % 60, s = rest % 60;
            *w++ = static_cast<char>('0' + m / 10);
            *w++ = static_cast<char>('0' + m % 10);
            *w++ = ':';
            *w++ = static_cast<char>('0' + s / 10);
            *w++ = static_cast<char>('0' + s % 10);
            return w;
        });
    }
    l.s(" after creation");
    if (base >= 0) l.c(')');
    l.end_line();
}

void cut(emit::field f, long long need, long long left) {
    line l;
    l.label(f).s("cut short: ").i(need).s(" bytes, ").i(left).s(" left").end_line();
}

void leftover(emit::field f, long long n) {
    line l;
    l.label(f).i(n).s(" bytes past its fields, passed over").end_line();
}

// The words are joined as they come: between and after must bring their own spaces and units.
void disagree(emit::field f, long long got, const char *between, long long want, const char *after) {
    line l;
    l.label(f).i(got).s(between).i(want).s(after).end_line();
}

void curve(const emit::named *name, const char *dotted) {
    line l;
    l.label({"curve", "Curve"}).s(name ? name->text : "unknown").s("(oid ").s(dotted).c(')').end_line();
}

void curve_octets(const byte *oid, int len) {
    line l;
    l.label({"curve", "Curve"}).s("invalid(oid octets");
    // Octets 2b 81 give "invalid(oid octets 2b 81)"; with len 0 the parenthesis closes right after
    // the words.
    for (int i = 0; i < len; i++)
        l.put(3, [&](char *w) {
            w[0] = ' ';
            memcpy(w + 1, &HEX_PAIRS_LOWER[2 * oid[i]], 2);
            return w + 3;
        });
    l.c(')').end_line();
}

void curve_reserved(int len) {
    line l;
    l.label({"curve", "Curve"}).s("reserved(oid length ").i(len).c(')').end_line();
}

void kdf_begin(int n) {
    line l;
    l.s("KDF parameters(").i(n).s(" bytes):").end_line();
    // Raised only after the heading is out, so the heading stays at the outer depth; group_end for
    // the same group takes it back.
    indent += GROUP_DEPTH[static_cast<int>(emit::group::kdf)];
}

void ciphersuite(int sym, const emit::named *sym_name, int aead, const emit::named *aead_name) {
    line l;
    l.label({"ciphersuite", "Ciphersuite"});
    if (sym_name)
        l.s(sym_name->text);
    else
        l.s("unknown(sym ").i(sym).c(')');
    l.s(" + ");
    if (aead_name)
        l.s(aead_name->text);
    else
        l.s("unknown(aead ").i(aead).c(')');
    l.end_line();
}

void chunk_size(int c) {
    line l;
    l.label({"chunk_size", "Chunk size"});
    // 0 gives 64 bytes and 16 gives 4194304. Larger octets are shown as a power, 17 as 2^23, since
    // the shift would overflow an int from 25 on.
    if (c <= 16)
        l.i(1 << (c + 6)).s(" bytes");
    else
        l.s("2^").i(c + 6).s(" bytes");
    l.s("(octet ").i(c).s(c <= 16 ? ")" : ", above the 16 allowed)").end_line();
}

void s2k_memory(int m) {
    // The exponent is printed, not worked out, so a large m cannot overflow: 16 reads "2^16
    // KiB(encoded m 16)".
    line l;
    l.label({"memory", "Memory"}).s("2^").i(m).s(" KiB(encoded m ").i(m).c(')').end_line();
}

void label_only(emit::field f) {
    line l;
    l.s(f.label).end_line();
}

// Where the header would stand, at its packet's depth.
void no_header(int h) {
    // The argument shifts the line relative to indent, so whatever group is open the line gets
    // nest tabs: with indent 3 and nest 1 the shift is -2.
    line l(nest - indent);
    l.s("Packet header - ").x2(static_cast<unsigned int>(h)).s(" is no packet header (bit 7 clear)").end_line();
}

// Opens no group, unlike subpacket_begin: indent stays, and no group_end belongs to it.
void subpacket_empty(emit::area a) {
    line l;
    l.s(a == emit::area::hashed ? "Hashed Sub" : "Sub").s(": a subpacket of 0 bytes, without a type").end_line();
}

void subpacket_overrun(emit::area a, long long n, long long left) {
    line l;
    l.s(a == emit::area::hashed ? "Hashed Sub" : "Sub").s(": a subpacket of ").i(n);
    // A negative left is a marker, not a count: the subpacket is reported as passed over, without
    // the room in the area.
    if (left < 0)
        l.s(" bytes, passed over");
    else
        l.s(" bytes, ").i(left).s(" left in the area");
    l.end_line();
}

void area_overrun(emit::area a, long long n, long long left) {
    line l;
    l.s(a == emit::area::hashed ? "Hashed Sub" : "Sub").s(" - area of ").i(n).s(" bytes, ").i(left);
    l.s(" left in the packet").end_line();
}

} // namespace render_text
