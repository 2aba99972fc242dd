// hexview: the bytes behind each line of the listing (--hex).
//
// A tap on the chain (chain.h) collects every byte the top buffer hands out.
// When a report ends a line, the bytes read since the previous line follow it
// as rows of 16, each with the offset of its first byte in the stream of its
// level (the offset --offsets gives a packet header) and the level inside
// compressed data:
//
//   #     272  b4 1d 41 6c 69 63 65 20  3c 61 6c 69 63 65 40 65  |..Alice <alice@e|
//   #   1:288  ...
//
// A field the listing elides (an integer without -i, a literal without -l, a
// marker without -m, a private body without -p) shows its first rows and a line
// counting the rest; so does a run no field decodes (skip()), under a line
// saying so, unless -p asks for every such byte. Secret key material shows none
// of its bytes without -i, whatever else is asked: the line counting them says so. What a line holds beyond its
// first 64 KiB waits in a temporary file: memory stays bounded whatever the
// field's length. A line shows at most its first 16 MiB, then a count, so the
// file stays bounded too.
//
// The text renderer calls these behind one test of opt.hex per report; the
// JSON renderer (json_bytes.cpp) the same way, placing the bytes in members.
#pragma once

#include "base.h"

#include <cstddef>
#include <cstdint>

namespace hexview {

// Sets the tap; called before the first byte of an input is read.
void start();
// Sets it again after a chain_reset (which clears every tap), if start() was
// called: nothing otherwise.
void restart();
// The text of a line has been written without its end: a cut input ends it
// before the rows that follow it.
void line_open();
// A line has ended: the bytes read since the previous line follow it.
void line_end();
// The bytes read from here on belong to a field the listing elides.
void elide();
// The bytes read from here on in this line are secret key material: none is kept.
void conceal();
// The same for a field the listing shows by a pseudonym (--redact).
void redact();
// Passes over len bytes that no field decodes, and shows them under a line
// that says so (emit::undecoded under --hex).
void undecoded(int len);
// The same for a run that may hold secret key material: its bytes are counted,
// none shown (emit::undecoded of a maybe_secret run, without -i); len -1: to the end of the input.
void undecoded_secret(int len);
// The same for a run read past the chain's taps (the ciphertext no key opens):
// its bytes are given between the two calls, in order, and the second sets the
// chain's position at the run's end, pos.
void undecoded_begin();
void undecoded_bytes(const byte *p, size_t n);
void undecoded_end(uint64_t pos);

// The listing has ended before its binary input (a packet that runs to the end
// of the input, its decoder done early): the rest is read and shown (or given
// to the sink) as not decoded. Armor and compressed data are not read on: their readers would
// give diagnostics the listing does not.
void finish();

// For a renderer that places the bytes itself (JSON), which calls start() for
// offsets and lengths alone, and elide() before an elided field as the text
// renderer does: take() gives the bytes read since the previous line or take,
// by runs to each (none without --hex; the first rows of an elided field or
// of an undecoded run), then forgets them. length counts them all, shown or
// not; undecoded: they are a run no field decodes.
// What the bytes past those shown are, when they are withheld for a reason
// of their own.
enum class withheld : unsigned char { none, secret, maybe_secret, redacted };
struct span {
    int level;
    uint64_t offset;
    uint64_t length;
    uint64_t shown;
    bool undecoded;
    withheld secret;
};
span take(void (*each)(void *ctx, const byte *p, size_t n), void *ctx);
// What take() would give now, its bytes left in place.
span pending();
// A JSON listing is cut: true the first time only, since a fatal diagnostic of
// hexview itself ends the run again from inside the cut.
bool cut_once();
// Told, outside the text listing, when an undecoded run has been read, and
// before it when bytes no report took came first (span.undecoded false): it
// takes them with take() (a run nobody takes goes to the next take). finish()
// tells it too, of the bytes left after the listing.
using undecoded_fn = void (*)();
void set_undecoded_sink(undecoded_fn f);

} // namespace hexview
