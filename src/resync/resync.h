// resync (--resync): going on after damage. A fatal diagnostic while the input's
// packets are listed becomes a report of the damage; the listing goes on at the
// next plausible packet header, the bytes before it passed over as one range.
#pragma once

#include "read/chain.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace resync {

// The input's bytes (level 0: binary, or decoded from armor) between the top
// buffer and its source, kept from the header of the packet being listed, and
// read ahead for the look at a candidate header. Bounded: at most kBack bytes
// behind the reading position and kAhead ahead of a candidate's body.
struct window {
    static constexpr uint64_t kBack = 1 << 20;
    static constexpr uint64_t kAhead = 1 << 20;

    reader src{};
    std::vector<byte> data; // the bytes from data[head] on stand at base
    size_t head = 0;
    uint64_t base = 0;
    uint64_t served = 0; // the next position handed to the reader above
    uint64_t keep = 0;   // bytes from here on are kept (the packet's header)
    bool ended = false;
    bool in_source = false; // a fatal condition of the source is none of the packets'

    uint64_t end() const {
        return base + (data.size() - head);
    }
    // Whether the bytes before pos are all held, reading on as needed; false when
    // the input ends first.
    bool ensure(uint64_t pos);
    // The byte at pos, which ensure(pos + 1) has made sure of.
    byte at(uint64_t pos) const {
        return data[head + static_cast<size_t>(pos - base)];
    }
    int read(byte *p, unsigned int max);
    // Lets go of what stands before pos, and of what lies more than kBack behind
    // the reading position.
    void trim(uint64_t pos);
};

// The size of the packet whose header stands at pos (header and body, or the
// first chunk's for partial lengths) when its header is plausible: a known tag,
// a length that the rest of the input holds (at most kAhead), first body octets
// that are valid for the tag; and, for a packet of one length, the packet after
// it plausible too (follow) or the input ending with it. 0 when not plausible.
uint64_t plausible(window &w, uint64_t pos, bool follow);

// A header as read: tag, header and body length (the first chunk's for
// partial lengths), or one that runs to the end of the input.
struct header {
    int tag = 0;
    uint64_t hl = 0, len = 0;
    bool partial = false, to_end = false;
};
// Reads the header at pos; false where none is (bit 7 clear, or the input ends).
bool read_header(window &w, uint64_t pos, header &h);

// Why the header at pos, where the listing is about to read one, is damage: bit
// 7 clear, or a length past the end of the input (for a body of at most kAhead);
// or, where the header after its packet is faulty too, a tag unassigned, a
// length form its tag never has or a version octet no version has. nullptr for none.
const char *suspect(window &w, uint64_t pos);

// The position of the first plausible header at or after from, or the end of the
// input when there is none.
uint64_t next_header(window &w, uint64_t from);

// The input's packets listed under --resync (list_packets hands over to it).
void list_top();
// Whether list_top is listing.
bool active();
// Inside list_top: the listing is about to read the packet header at pos of the
// chain's current level; a header of the input's own (level 0) is checked.
void mark(uint64_t pos);
// At the end of the run: the count of ranges passed over, once.
void summary();
// Whether any damage was found: the run then ends with the fatal input status.
bool damaged();

} // namespace resync

// quelpix.cpp: while a hook is set, warn_exit hands it the text of a fatal
// diagnostic after printing it, unless a decrypted layer is open (whose own
// hook ends the run); a hook that returns lets the run end as without it.
void set_resync_hook(void (*hook)(const char *text));
