// offsets: the frame of each packet, and with --offsets a line after each packet
// header and partial chunk line telling where its header stands:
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
#include "offsets.h"

#include "chain.h"
#include "inflate.h"
#include "quelpix.h"

#include <cstring>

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

namespace {

// The decimal digits of v at w, two at a time; returns their end. One line per
// packet is formatted here, and the division per digit of a plain loop cost
// more than the rest of the line.
constexpr char DIGIT_PAIRS[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

char *append_u32(char *w, uint32_t v) {
    if (v < 10) {
        *w = static_cast<char>('0' + v);
        return w + 1;
    }
    int n = v < 100 ? 2 : v < 1000 ? 3 : v < 10000 ? 4 : v < 100000 ? 5 : v < 1000000 ? 6
          : v < 10000000 ? 7 : v < 100000000 ? 8 : v < 1000000000 ? 9 : 10;
    char *end = w + n;
    w = end;
    while (v >= 100) {
        uint32_t q = v / 100;
        w -= 2;
        memcpy(w, DIGIT_PAIRS + 2 * (v - q * 100), 2);
        v = q;
    }
    if (v >= 10)
        memcpy(w - 2, DIGIT_PAIRS + 2 * v, 2);
    else
        w[-1] = static_cast<char>('0' + v);
    return end;
}

// Past 4 GiB: the high digits, then nine more.
char *append_u64(char *w, uint64_t v) {
    if (v <= UINT32_MAX) return append_u32(w, static_cast<uint32_t>(v));
    constexpr uint64_t NINE = 1000000000;
    w = append_u64(w, v / NINE);
    uint32_t low = static_cast<uint32_t>(v % NINE);
    for (int i = 8; i >= 0; i--) {
        w[i] = static_cast<char>('0' + low % 10);
        low /= 10;
    }
    return w + 9;
}

template <size_t N> char *append(char *w, const char (&s)[N]) {
    memcpy(w, s, N - 1);
    return w + N - 1;
}

// One line, formatted whole and written at once: there is one for every packet.
// A length is 32 bits unsigned on the wire, whatever sign the decoders give it;
// to_eof shows none.
void put_offset(bool tab, uint64_t start, int level, int header, bool chunk, uint32_t len, bool to_eof) {
    char line[128];
    char *w = line;
    if (tab) *w++ = '\t';
    w = append(w, "Offset - ");
    w = append_u64(w, start);
    w = append(w, " level ");
    // The level and the header length are one digit but in odd cases.
    if (level < 10)
        *w++ = static_cast<char>('0' + level);
    else
        w = append_u32(w, static_cast<uint32_t>(level));
    w = append(w, " header ");
    if (header < 10)
        *w++ = static_cast<char>('0' + header);
    else
        w = append_u32(w, static_cast<uint32_t>(header));
    w = chunk ? append(w, " chunk ") : append(w, " body ");
    w = to_eof ? append(w, "eof") : append_u32(w, len);
    *w++ = '\n';
    put_mem(line, static_cast<int>(w - line));
}

} // namespace

const packet_frame &current_frame() {
    return frame;
}

void frame_header(uint64_t start, int tag, int len, bool partial) {
    frame.tag = tag;
    frame.len = len;
    frame.partial = partial;
    if (!opt.offsets) return;
    frame.header = static_cast<int>(chain_pos() - start);
    frame.level = chain_level();
    frame.start = start;
    shown_position(frame.level, frame.start);
    // Only an old-format header without a length is one octet long.
    put_offset(true, frame.start, frame.level, frame.header, partial, static_cast<uint32_t>(len),
               frame.header == 1);
}

void frame_chunk(uint64_t start, int len, bool) {
    if (!opt.offsets) return;
    int octets = static_cast<int>(chain_pos() - start);
    int level = chain_level();
    shown_position(level, start);
    put_offset(true, start, level, octets, true, static_cast<uint32_t>(len), false);
}

void chunk_seen(int level, uint64_t pos, int octets, uint32_t len, bool) {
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
        put_offset(false, c.pos, c.level, c.octets, true, c.len, false);
    }
    chunk_count = 0;
    if (chunks_dropped) {
        char line[64];
        char *w = append(line, "Offset - ");
        w = append_u64(w, chunks_dropped);
        w = append(w, " more chunks not shown\n");
        put_mem(line, static_cast<int>(w - line));
        chunks_dropped = 0;
    }
}
