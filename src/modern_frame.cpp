// modern_frame: declared lengths as the frame of what --modern decodes (RFC 9580 4.2,
// 5.5.2.3, 5.2.3), and the printers of its fields.
#include "chain.h"
#include "modern.h"

#include <climits>

// The end is fixed as an absolute position in the input, so the fields read later need no count of
// their own: left() compares it with where the input stands now.
frame frame::of(int len) {
    // A packet that runs to the end of its input, or a length no int holds, has no
    // end short of the input's.
    if (len < 0) return {UINT64_MAX};
    return {chain_pos() + static_cast<uint64_t>(len)};
}

frame frame::of64(uint64_t len) {
    uint64_t here = chain_pos();
    // Compared by subtraction, because here + len could wrap round to a small end. At position 10
    // a length of UINT64_MAX - 5 becomes unbounded.
    return {len > UINT64_MAX - here ? UINT64_MAX : here + len};
}

uint64_t frame::left() const {
    uint64_t here = chain_pos();
    // A read past the end gives 0 here instead of wrapping to a huge count.
    return end > here ? end - here : 0;
}

void frame::skip_rest() {
    // Passed over in int-sized pieces; an unbounded frame ends with the input.
    for (uint64_t n = left(); n > 0; n = left()) {
        if (end == UINT64_MAX) {
            while (Getc1() >= 0) {
            }
            return;
        }
        // Each round measures what is left anew: 3000000000 bytes go as 2147483647 and then
        // 852516353.
        skip(n > INT_MAX ? INT_MAX : static_cast<int>(n));
    }
}

void frame::short_field(string label, uint64_t n) {
    // Only the first short field is reported; those after it lack their bytes for the same reason.
    if (cut) return;
    uint64_t l = left();
    put_chr('\t');
    put_str(label);
    printf(" - cut short: %llu bytes, %llu left\n", static_cast<unsigned long long>(n),
           static_cast<unsigned long long>(l));
    // The rest is passed over as well, so that whatever follows the frame is read from its proper
    // start.
    cut = true;
    skip_rest();
}

int frame::u8(string label) {
    if (!has(1)) {
        short_field(label, 1);
        // -1 cannot be mistaken for a byte, which is 0 to 255.
        return -1;
    }
    return Getc();
}

// Big-endian: the bytes 01 02 give 258. Since -1 reports a cut field, n should be at most 7, where
// a value cannot turn negative.
long long frame::be(int n, string label) {
    if (!has(static_cast<uint64_t>(n))) {
        short_field(label, static_cast<uint64_t>(n));
        return -1;
    }
    long long v = 0;
    for (int i = 0; i < n; i++)
        v = v << 8 | Getc();
    return v;
}

void frame::finish(string part) {
    if (cut) return;
    uint64_t l = left();
    // An unbounded frame has no declared end, so nothing can lie past its fields.
    if (l == 0 || end == UINT64_MAX) return;
    put_chr('\t');
    put_str(part);
    printf(" - %llu bytes past its fields, passed over\n", static_cast<unsigned long long>(l));
    skip_rest();
}

namespace {

// The bytes of a field: hex under -i (or always), "..." otherwise.
void field_bytes(uint64_t n, bool show) {
    if (show) {
        // Fields are bounded by their frames; pieces keep dump's int count.
        while (n > 0) {
            int k = n > INT_MAX ? INT_MAX : static_cast<int>(n);
            dump(k);
            n -= static_cast<uint64_t>(k);
        }
    } else {
        put_str("...");
        while (n > 0) {
            int k = n > INT_MAX ? INT_MAX : static_cast<int>(n);
            skip(k);
            n -= static_cast<uint64_t>(k);
        }
    }
}

void sized_field(frame &f, string label, uint64_t n, bool show) {
    if (!f.has(n)) {
        f.short_field(label, n);
        return;
    }
    put_chr('\t');
    put_str(label);
    // put_int takes an int, so larger counts go through printf.
    if (n <= INT_MAX)
        put_int("(", static_cast<int>(n), " bytes) - ");
    else
        printf("(%llu bytes) - ", static_cast<unsigned long long>(n));
    field_bytes(n, show);
    put_chr('\n');
}

} // namespace

void fixed_field(frame &f, string label, uint64_t n) {
    sized_field(f, label, n, opt.i != 0);
}

void hex_field(frame &f, string label, uint64_t n) {
    sized_field(f, label, n, true);
}

// Shows its bytes with or without -i, like hex_field, but prints no byte count.
void dump_field(frame &f, string label, uint64_t n) {
    if (!f.has(n)) {
        f.short_field(label, n);
        return;
    }
    put_chr('\t');
    put_str(label);
    put_str(" - ");
    field_bytes(n, true);
    put_chr('\n');
}

bool time_field(frame &f, void (*print)(string), string label) {
    // print is given no frame, so the four bytes of the time are checked before it is called.
    if (!f.has(4)) {
        f.short_field(label, 4);
        return false;
    }
    print(label);
    return true;
}

void mpi_field(frame &f, string label) {
    long long bits = f.be(2, label);
    if (bits < 0) return;
    // Bits are rounded up to whole bytes: 17 bits take 3. The two-byte count limits an MPI to 8192
    // bytes.
    uint64_t bytes = (static_cast<uint64_t>(bits) + 7) / 8;
    // The declared bit count is printed before the cut is reported, so the length that did not fit
    // can still be seen.
    if (!f.has(bytes)) {
        put_chr('\t');
        put_str(label);
        put_int("(", static_cast<int>(bits), " bits)\n");
        f.short_field(label, bytes);
        return;
    }
    put_chr('\t');
    put_str(label);
    put_int("(", static_cast<int>(bits), " bits) - ");
    field_bytes(bytes, opt.i != 0);
    put_chr('\n');
}

void int_line(string label, long long v) {
    put_chr('\t');
    put_str(label);
    if (v >= INT_MIN && v <= INT_MAX)
        put_int(" - ", static_cast<int>(v), "\n");
    else
        printf(" - %lld\n", v);
}

void text_line(string label, string text) {
    put_chr('\t');
    put_str(label);
    put_str(" - ");
    put_str(text);
    put_chr('\n');
}
