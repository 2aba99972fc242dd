// resync: the recovery after damage (--resync). A fatal diagnostic while the
// input's packets are listed throws out of the decoders back to list_top, which
// reports it, looks for the next plausible packet header after the header of
// the packet it struck, and lists on from there on a fresh chain.
#include "resync/resync.h"
#include <cstdio>

#include "render/hex/hexview.h"
#include "decode/listing_state.h"
#include "decode/handlers.h"
#include "out/diagnostics.h"
#include "read/input.h"
#include "emit/emit.h"

#include <cstring>

namespace resync {

namespace {

// Thrown by the diagnostic hook through the decoders' frames.
struct damage {};

// The run's resynchronisation: the window of the listing under way, and what
// was found over all listings (armored blocks).
struct state {
    window w;
    bool active = false;
    bool armed = false;
    uint64_t packet_at = 0; // the header of the top-level packet being read
    uint64_t prev_at = 0;   // and of the one before it, where there is one
    bool has_packet = false, has_prev = false;
    bool at_header = false; // the damage is the header at packet_at
    uint64_t found_at = 0;  // where the fatal condition was met
    char text[1024] = {};
    uint64_t ranges = 0;
    bool damaged = false;
};
state s;

int read_window(void *, byte *p, unsigned int max) {
    return s.w.read(p, max);
}

// warn_exit's hook: a fatal condition while armed is damage.
void on_fatal(const char *text) {
    if (!s.armed || s.w.in_source) return;
    s.armed = false;
    snprintf(s.text, sizeof s.text, "%s", text);
    s.at_header = false;
    // Inside compressed data the level's own position counts something else:
    // how far the input was read is said instead.
    s.found_at = chain_level() == 0 ? chain_pos() : s.w.served;
    throw damage{};
}

} // namespace

void mark(uint64_t pos) {
    // The packets inside compressed data follow in the same loop: the input's
    // packet is still the compressed one.
    if (chain_level() != 0) return;
    if (s.has_packet) {
        s.prev_at = s.packet_at;
        s.has_prev = true;
    }
    s.packet_at = pos;
    s.has_packet = true;
    s.w.keep = s.has_prev ? s.prev_at : pos;
    // Decompressed ahead, the input may have been read past what the window keeps.
    if (pos < s.w.base) return;
    const char *why = suspect(s.w, pos);
    if (!why) return;
    s.at_header = true;
    fprintf(stderr, "%s: %s.\n", getprog(), why);
    snprintf(s.text, sizeof s.text, "%s.", why);
    s.found_at = pos;
    s.armed = false;
    throw damage{};
}

void list_top() {
    // Positions start again with each armored block.
    s.w = window{};
    s.has_packet = s.has_prev = s.at_header = false;
    s.w.src = top_reader();
    set_top_reader({read_window, nullptr});
    set_resync_hook(on_fatal);
    s.active = true;
    for (;;) {
        try {
            s.armed = true;
            list_packets(false);
            s.armed = false;
            break;
        } catch (const damage &) {
        }
        s.damaged = true;
        emit::fatal_cut();
        emit::damage(s.text, s.found_at, s.packet_at);
        // A header that is damage may stand where the packet before it, its
        // length damaged, ran past the next one: the scan starts inside that
        // packet, and what it took of the next is listed again.
        uint64_t from = s.packet_at + 1;
        if (s.at_header && s.has_prev) from = s.prev_at + 1;
        if (from < s.w.base) from = s.w.base;
        uint64_t q = next_header(s.w, from);
        if (q < s.packet_at) {
            emit::listed_again(q, s.packet_at - q, s.prev_at);
        } else if (q > s.packet_at) {
            emit::passed_over(s.packet_at, q - s.packet_at);
            s.ranges++;
        }
        s.has_packet = s.has_prev = false;
        // A fresh chain on the window at q: the decoders' and readers' state of
        // the damaged packet is gone; at the input's end it ends the listing.
        s.w.served = s.w.keep = q;
        chain_resume({read_window, nullptr}, q);
        listing.reset();
        hexview::restart();
        if (q == s.w.end()) break;
    }
    s.active = false;
    set_resync_hook(nullptr);
}

bool active() {
    return s.active;
}

void summary() {
    emit::resync_summary(s.ranges);
}

bool damaged() {
    return s.damaged;
}

} // namespace resync
