// offsets: the frame of each packet, and with --offsets a report after each
// packet header and partial chunk telling where its header stands; the text
// renderer writes it as a line:
//
//   \tOffset - START level L header H body N      (body eof: to the end of the input)
//   \tOffset - START level L header H chunk N     (a partial chunk of N octets)
//
// START is the header's first octet in its level's stream: level 0 is the input,
// binary or decoded from armor; level L the decompressed data of the L-th
// compressed packet around it. START and H are what dd skip= and count= take.
//
// The chunk lengths of compressed data in chunks are taken out by the reader
// chain as the decompressor asks for its input, ahead of the packets inside:
// their lines stand at the start of the line, without a tab, before the next
// packet header (or at the end), as many as were taken since the last one:
//
//   Offset - START level L header H chunk N
#include "emit/offsets.h"
#include "cli/options.h"

#include "read/chain.h"
#include "read/inflate.h"
#include "emit/emit.h"

namespace {

packet_frame frame;

// The chunks taken since the last packet header. A decompressor that reads far
// ahead may take many; past the room here they are only counted, and one line
// says how many were not shown.
struct chunk_line {
    uint64_t pos;
    int level, octets;
    uint32_t len;
};
constexpr int CHUNK_ROOM = 4096;
chunk_line chunk_lines[CHUNK_ROOM];
int chunk_count = 0;
uint64_t chunks_dropped = 0;

} // namespace

bool chunks_pending = false;

const packet_frame &current_frame() {
    return frame;
}

void frame_header(uint64_t start, int tag, int64_t len, bool partial) {
    frame.tag = tag;
    frame.len = len;
    frame.partial = partial;
    if (!opt.offsets) return;
    // Only an old-format header without a length is one octet long.
    int header = static_cast<int>(chain_pos() - start);
    emit::position p{start, chain_level(), header, partial, static_cast<uint32_t>(len), header == 1};
    if (p.level > 0) shown_position(p.level, p.start);
    emit::offset(p);
}

void frame_chunk(uint64_t start, int64_t len, bool) {
    if (!opt.offsets) return;
    int octets = static_cast<int>(chain_pos() - start);
    int level = chain_level();
    if (level > 0) shown_position(level, start);
    emit::offset({start, level, octets, true, static_cast<uint32_t>(len), false});
}

void chunk_seen(int level, uint64_t pos, int octets, uint32_t len, bool) {
    if (!opt.offsets) return;
    chunks_pending = true;
    if (chunk_count == CHUNK_ROOM) {
        chunks_dropped++;
        return;
    }
    chunk_lines[chunk_count++] = {pos, level, octets, len};
}

void frame_chunks() {
    chunks_pending = false;
    for (int i = 0; i < chunk_count; i++) {
        const chunk_line &c = chunk_lines[i];
        emit::chain_chunk({c.pos, c.level, c.octets, true, c.len, false});
    }
    chunk_count = 0;
    if (chunks_dropped) {
        emit::chain_chunks_dropped(chunks_dropped);
        chunks_dropped = 0;
    }
}
