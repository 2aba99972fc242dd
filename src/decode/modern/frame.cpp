// frame: declared lengths as the frame of what --modern decodes (RFC 9580 4.2,
// 5.5.2.3, 5.2.3), and the printers of its fields.
#include "read/chain.h"
#include "read/chain.h"
#include "emit/emit.h"
#include "decode/modern/frame.h"

#include <climits>

void frame::skip_rest() {
    // Passed over in int-sized pieces; an unbounded frame ends with the input.
    for (uint64_t n = left(); n > 0; n = left()) {
        if (end == UINT64_MAX) {
            if (secret) {
                skip_secret_to_end();
                return;
            }
            while (Getc1() >= 0) {
            }
            return;
        }
        int k = n > INT_MAX ? INT_MAX : static_cast<int>(n);
        if (secret)
            skip_secret(k);
        else
            skip(k);
    }
}

void frame::short_field(emit::field f, uint64_t n) {
    if (cut) return;
    emit::cut(f, static_cast<long long>(n), static_cast<long long>(left()));
    cut = true;
    skip_rest();
}

int frame::short_u8(emit::field f) {
    short_field(f, 1);
    return -1;
}

void frame::leftover(emit::field part) {
    if (end == UINT64_MAX) return;
    emit::leftover(part, static_cast<long long>(left()));
    skip_rest();
}

void fixed_field(frame &f, emit::field label, uint64_t n) {
    if (!f.has(n)) {
        f.short_field(label, n);
        return;
    }
    emit::sized(label, emit::shown(emit::asked::integer), static_cast<long long>(n));
}

void secret_fixed_field(frame &f, emit::field label, uint64_t n) {
    if (!f.has(n)) {
        f.short_field(label, n);
        return;
    }
    emit::sized(label, emit::shown(emit::asked::secret), static_cast<long long>(n));
}

void hex_field(frame &f, emit::field label, uint64_t n) {
    if (!f.has(n)) {
        f.short_field(label, n);
        return;
    }
    emit::sized(label, emit::body::hex, static_cast<long long>(n));
}

void dump_field(frame &f, emit::field label, uint64_t n) {
    if (!f.has(n)) {
        f.short_field(label, n);
        return;
    }
    // The default's fields of this form are short; a longer one goes as sized.
    if (n > INT_MAX)
        emit::sized(label, emit::body::hex, static_cast<long long>(n));
    else
        emit::bytes(label, emit::body::hex, static_cast<int>(n));
}

bool time_field(frame &f, void (*print)(emit::field), emit::field label) {
    if (!f.has(4)) {
        f.short_field(label, 4);
        return false;
    }
    print(label);
    return true;
}

bool counted(frame &f, int octets, emit::field count, emit::field body, frame &part) {
    long long n = octets == 1 ? f.u8(count) : f.be(octets, count);
    if (n < 0) return false;
    emit::number(count, n);
    if (!f.has(static_cast<uint64_t>(n))) {
        f.short_field(body, static_cast<uint64_t>(n));
        return false;
    }
    part = frame::of64(static_cast<uint64_t>(n));
    return true;
}

namespace {

// The count read with the frame's tests, then the value if the frame holds it.
template <void (*report)(emit::field, int)> void counted_mpi(frame &f, emit::field label) {
    long long bits = f.be(2, label);
    if (bits < 0) return;
    uint64_t bytes = (static_cast<uint64_t>(bits) + 7) / 8;
    if (!f.has(bytes)) {
        f.short_field(label, bytes);
        return;
    }
    report(label, static_cast<int>(bits));
}

} // namespace

void mpi_field(frame &f, emit::field label) {
    // One position read where the count waits in the top buffer and the value fits.
    uint64_t left = f.left();
    if (!f.cut && left >= 2 && top_waiting() >= 2) [[likely]] {
        const byte *p = take_waiting(2);
        int bits = p[0] << 8 | p[1];
        uint64_t bytes = (static_cast<uint64_t>(bits) + 7) / 8;
        if (bytes <= left - 2) [[likely]]
            emit::mpi(label, bits);
        else
            f.short_field(label, bytes);
        return;
    }
    counted_mpi<emit::mpi>(f, label);
}

// The same for the secret part, on its own (the general path alone: a key has few
// secret integers), so that the public integers make no test for secrecy.
void secret_mpi_field(frame &f, emit::field label) {
    counted_mpi<emit::secret_mpi>(f, label);
}
