// frame: the declared extent of a part that --modern decodes, and the
// printers of its fields (decode/modern/frame.cpp).
#pragma once

#include "read/chain.h"
#include "emit/emit.h"

#include <cstdint>

// Getc with its common case inline: a byte waiting in the top buffer. The decoders
// read a field's octets after testing its frame; a call each time cost more than the read.
inline int next_octet() {
    if (const byte *p = take_waiting(1)) [[likely]]
        return *p;
    return Getc();
}

// Decoding never reads past a frame's end. A field that does not fit says so in
// one line, and the part is then passed over to its end. The tests every field
// makes are inline (a position read is two loads); what a short field says is not.
struct frame {
    uint64_t end;     // chain position of the first byte past the part
    bool cut = false; // a field did not fit; the rest was passed over
    // What it holds is secret key material: the rest passed over (a field cut
    // short, bytes left over) shows no byte without -i.
    bool secret = false;
    // From here, len bytes (-1: to the end of the input).
    static frame of(int len) {
        // A packet that runs to the end of its input, or a length no int holds, has
        // no end short of the input's.
        if (len < 0) return {UINT64_MAX};
        return {chain_pos() + static_cast<uint64_t>(len)};
    }
    // The same for a 4-octet count.
    static frame of64(uint64_t len) {
        uint64_t here = chain_pos();
        return {len > UINT64_MAX - here ? UINT64_MAX : here + len};
    }
    uint64_t left() const {
        uint64_t here = chain_pos();
        return end > here ? end - here : 0;
    }
    bool has(uint64_t n) const { return !cut && left() >= n; }
    // Octets of the frame; -1 once it is cut or when nothing is left (marks it cut).
    int u8(emit::field f) {
        if (!has(1)) [[unlikely]]
            return short_u8(f);
        return next_octet();
    }
    // n (2 or 4) octets big-endian, -1 as u8
    long long be(int n, emit::field f) {
        if (!has(static_cast<uint64_t>(n))) [[unlikely]] {
            short_field(f, static_cast<uint64_t>(n));
            return -1;
        }
        long long v = 0;
        if (const byte *p = take_waiting(static_cast<unsigned int>(n))) [[likely]] {
            for (int i = 0; i < n; i++)
                v = v << 8 | p[i];
            return v;
        }
        for (int i = 0; i < n; i++)
            v = v << 8 | Getc();
        return v;
    }
    // Reports a field of n octets that does not fit, then passes over the rest.
    // Out of line: inlined, it costs the fields' common path registers.
    [[gnu::noinline]] void short_field(emit::field f, uint64_t n);
    // At the end of a part: octets its fields left unread are said and passed over.
    void finish(emit::field part) {
        if (!cut && left() != 0) [[unlikely]]
            leftover(part);
    }
    void skip_rest();

  private:
    int short_u8(emit::field f);
    void leftover(emit::field part);
};

// Field printers; each reads within f.
// "<label>(N bytes) - hex" under -i, "..." without it.
void fixed_field(frame &f, emit::field label, uint64_t n);
// The same for secret key material: without -i not a byte of it under --hex either.
void secret_fixed_field(frame &f, emit::field label, uint64_t n);
// "<label>(N bytes) - hex" always (salts, nonces, tags, serial numbers).
void hex_field(frame &f, emit::field label, uint64_t n);
// "<label> - hex" as the default shows salts, IVs and fingerprints.
void dump_field(frame &f, emit::field label, uint64_t n);
// A 4-octet time through the printer of the default (which keeps creation times).
bool time_field(frame &f, void (*print)(emit::field), emit::field label);
// A count of `octets` octets (1 or 4), said, and in `part` the frame of what it
// counts; false where the count is cut or counts past f (said as short).
bool counted(frame &f, int octets, emit::field count, emit::field body, frame &part);
// A multiprecision integer (or LibrePGP's SOS, the same on the wire).
void mpi_field(frame &f, emit::field label);
// The same for a secret integer (emit::secret_mpi).
void secret_mpi_field(frame &f, emit::field label);
