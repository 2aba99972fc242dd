// render_text_modern: the lines --modern adds to the text listing.
#include "text_line.h"

#include <climits>
#include <cstdint>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>

using namespace text_out;

namespace render_text {

// ---- what --modern adds ----

// The default's header line with the note after the tag, put together as it is.
void packet_header_noted(int tag, const emit::named &name, string note, int len, bool partial) {
    header_line(tag, name, note, len, partial);
}

void nested_packet_header(bool new_format, int tag, const emit::named &name, string note,
                          long long len) {
    start();
    put_str(new_format ? "New: " : "Old: ");
    put_str(name.text);
    put_int("(tag ", tag, ")");
    put_str(note);
    printf("(%lld bytes)\n", len);
    hex_done();
}

// An elided body prints "..." and goes through pass instead of dump, so the n bytes are taken from
// the input in either form. With n of 0 the loop is skipped and the line still ends.
void sized(emit::field f, emit::body form, long long n) {
    start();
    put_str(f.label);
    printf("(%lld bytes) - ", n);
    bool show = form != emit::body::elided;
    if (!show) put_str("...");
    if (opt.hex) [[unlikely]] {
        hexview::line_open();
        if (!show) hexview::elide();
    }
    // Fields are bounded by their frames; pieces keep the dump's int count.
    while (n > 0) {
        // A count above INT_MAX goes in several pieces: 5000000000 bytes become two of 2147483647
        // and one of 705032706.
        int k = n > INT_MAX ? INT_MAX : static_cast<int>(n);
        if (show)
            dump(k);
        else
            pass(k);
        n -= k;
    }
    put_chr('\n');
    hex_done();
}

void number(emit::field f, long long v) {
    line l;
    l.label(f).i(v).end_line();
}

// Both lines in one piece, from the bytes waiting in the top buffer. Under --hex each
// line shows its own bytes, and -g escapes as the dump does: the two calls then.
void key_fingerprint(int version, int n) {
    const byte *p = opt.hex || opt.g ? nullptr : take_waiting(static_cast<unsigned int>(n));
    // Null stands for both cases, the options that need separate lines and bytes that could not be
    // had in one piece. The fallback then reads the n bytes itself.
    if (!p) [[unlikely]] {
        render_text::number({"key_version", "Key version"}, version);
        render_text::bytes(emit::field{"fingerprint", "Fingerprint"}, emit::body::hex, n);
        return;
    }
    line l;
    // The two labels are spelled out here and again in the fallback above; change them together,
    // or the text would differ under --hex or -g.
    l.s("Key version - ").i(version).c('\n').margin().s("Fingerprint - ").hex_quads(p, n);
    l.c('\n').flush();
}

void cut(emit::field f, long long need, long long left) {
    label(f);
    printf("cut short: %lld bytes, %lld left\n", need, left);
    hex_done();
}

void leftover(emit::field f, long long n) {
    label(f);
    printf("%lld bytes past its fields, passed over\n", n);
    hex_done();
}

// The caller's strings carry their own spaces, as none are added here: 3, " given, ", 4, "
// counted" prints "3 given, 4 counted".
void disagree(emit::field f, long long got, string between, long long want, string after) {
    label(f);
    printf("%lld%s%lld%s\n", got, between, want, after);
    hex_done();
}

// The dotted OID is printed with or without a name, so an unknown curve can still be told from
// another.
void curve(const emit::named *name, string dotted) {
    label({"curve", "Curve"});
    put_str(name ? name->text : "unknown");
    put_str("(oid ");
    put_str(dotted);
    put_str(")\n");
    hex_done();
}

void curve_octets(const byte *oid, int len) {
    label({"curve", "Curve"});
    put_str("invalid(oid octets");
    for (int i = 0; i < len; i++) {
        put_chr(' ');
        put_hex2(oid[i]);
    }
    put_str(")\n");
    hex_done();
}

void curve_reserved(int len) {
    label({"curve", "Curve"});
    put_int("reserved(oid length ", len, ")\n");
    hex_done();
}

void kdf_begin(int n) {
    start();
    put_int("KDF parameters(", n, " bytes):\n");
    // Raised only after the heading is written, which keeps the outer depth while the lines after
    // it stand deeper. It is still raised on return.
    indent += GROUP_DEPTH[static_cast<int>(emit::group::kdf)];
    hex_done();
}

// Either name may be null on its own; the number then stands in for that half only.
void ciphersuite(int sym, const emit::named *sym_name, int aead, const emit::named *aead_name) {
    label({"ciphersuite", "Ciphersuite"});
    if (sym_name)
        put_str(sym_name->text);
    else
        put_int("unknown(sym ", sym, ")");
    put_str(" + ");
    if (aead_name)
        put_str(aead_name->text);
    else
        put_int("unknown(aead ", aead, ")");
    put_chr('\n');
    hex_done();
}

void chunk_size(int c) {
    label({"chunk_size", "Chunk size"});
    // The size is 2^(c + 6): 0 gives 64 bytes, 16 gives 4194304. Above 16 only the power is
    // written, 17 as 2^23, since from 25 on the shifted value would not fit an int.
    if (c <= 16)
        put_int("", 1 << (c + 6), " bytes");
    else
        put_int("2^", c + 6, " bytes");
    put_int("(octet ", c, c <= 16 ? ")\n" : ", above the 16 allowed)\n");
    hex_done();
}

void s2k_memory(int m) {
    label({"memory", "Memory"});
    // The exponent is printed as it stands, with no shift, so no value of m can overflow.
    put_int("2^", m, " KiB");
    put_int("(encoded m ", m, ")\n");
    hex_done();
}

void label_only(emit::field f) {
    start();
    put_str(f.label);
    put_chr('\n');
    hex_done();
}

void subpacket_empty(emit::area a) {
    start();
    put_str(a == emit::area::hashed ? "Hashed Sub" : "Sub");
    put_str(": a subpacket of 0 bytes, without a type\n");
    hex_done();
}

// A negative left means there is no remainder to report, and the wording changes; 0 is a real
// count and prints "0 left in the area".
void subpacket_overrun(emit::area a, long long n, long long left) {
    start();
    put_str(a == emit::area::hashed ? "Hashed Sub" : "Sub");
    if (left < 0)
        printf(": a subpacket of %lld bytes, passed over\n", n);
    else
        printf(": a subpacket of %lld bytes, %lld left in the area\n", n, left);
    hex_done();
}

// Unlike subpacket_overrun, left is printed as given here, with no special meaning for a negative
// value.
void area_overrun(emit::area a, long long n, long long left) {
    start();
    put_str(a == emit::area::hashed ? "Hashed Sub" : "Sub");
    printf(" - area of %lld bytes, %lld left in the packet\n", n, left);
    hex_done();
}

} // namespace render_text
