// offsets: the frame of each packet, and with --offsets a line after each packet
// header and partial chunk line telling where its header stands:
//
//   \tOffset - START level L header H body N      (body eof: to the end of the input)
//   \tOffset - START level L header H chunk N     (a partial chunk of N octets)
//
// START is the header's first octet in its level's stream: level 0 is the input,
// binary or decoded from armor; level L the decompressed data of the L-th
// compressed packet around it. START and H are what dd skip= and count= take.
#include "offsets.h"

#include "chain.h"
#include "quelpix.h"

namespace {

packet_frame frame;

void put_u64(uint64_t v) {
    char buf[24];
    char *w = buf + sizeof buf;
    do {
        *--w = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    put_mem(w, static_cast<int>(buf + sizeof buf - w));
}

// A length is 32 bits unsigned on the wire, whatever sign the decoders give it.
void put_offset(uint64_t start, int level, int header, string what, int len, bool to_eof) {
    put_str("\tOffset - ");
    put_u64(start);
    put_int(" level ", level, " header ");
    put_int(header);
    put_str(what);
    if (to_eof)
        put_str("eof");
    else
        put_u64(static_cast<uint32_t>(len));
    put_chr('\n');
}

} // namespace

const packet_frame &current_frame() {
    return frame;
}

void frame_header(uint64_t start, int tag, int len, bool partial) {
    frame.start = start;
    frame.level = chain_level();
    frame.header = static_cast<int>(chain_pos() - start);
    frame.tag = tag;
    frame.len = len;
    frame.partial = partial;
    // Only an old-format header without a length is one octet long.
    if (opt.offsets)
        put_offset(start, frame.level, frame.header, partial ? " chunk " : " body ", len, frame.header == 1);
}

void frame_chunk(uint64_t start, int len, bool) {
    if (opt.offsets) put_offset(start, chain_level(), static_cast<int>(chain_pos() - start), " chunk ", len, false);
}
