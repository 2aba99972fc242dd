// inflate: compressed data packets (RFC 4880 5.6) as levels of the reader chain.
#include "read/inflate.h"
#include "read/chain.h"
#include "out/diagnostics.h"
#include "decode/handlers.h"

#include "read/zlib_ahead.h"

#include <algorithm>
#include <cstring>

/*
 * A compressed data packet puts a decompressor on top of the chain; its
 * compressed input is everything that remains of the stream beneath it: the
 * bytes still waiting in the top buffer, then that stream's further output.
 * Each level has its own library stream, input buffer and source, the reader
 * that was on top. Levels are bounded, so a quine or a deep pile ends with a
 * diagnostic. The outermost zlib stream is decoded ahead (ahead.cpp); every
 * other stream asks its library for BUFSIZE bytes at a time.
 *
 * A new-format packet with partial body lengths has its chunk length octets
 * taken out by a chunk reader just above the stream beneath it, before the
 * decompressor (algorithm 0: before the packet parser). After the last chunk
 * the chunk reader passes the rest of the stream through, as if the packet
 * had been one of definite length.
 */

void inflater::init(int a, reader below) {
    alg = a;
    done = 0;
    src = below;
    z = z_stream{};
    bz = bz_stream{};
    switch (alg) {
    case 1:
        // Raw deflate with the full 32K window: encoders that write ZIP with
        // a larger window than 8K reach further back, and a larger window
        // still reads every stream an 8K one does.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) warn_exit("zlib inflateInit error.");
        break;
    case 2:
        if (inflateInit(&z) != Z_OK) warn_exit("zlib inflateInit error.");
        break;
    default:
        if (BZ2_bzDecompressInit(&bz, 0, 0) != BZ_OK) warn_exit("bzip2 BZ2_bzDecompressInit error.");
        break;
    }
    open = true;
}

void inflater::end(bool checked) {
    if (!open) return;
    open = false;
    if (alg == 3) {
        if (BZ2_bzDecompressEnd(&bz) != BZ_OK && checked) warn_exit("bzip2 BZ2_bzDecompressEnd error.");
    } else {
        if (inflateEnd(&z) != Z_OK && checked) warn_exit("zlib inflateEnd error.");
    }
}

namespace {

// Inflates into p until max bytes are out or the stream ends.
int inflate_from(inflater &l, byte *p, unsigned int max) {
    z_stream &s = l.z;
    s.next_out = p;
    s.avail_out = max;
    while (s.avail_out != 0) {
        if (s.avail_in == 0) {
            s.next_in = l.in;
            s.avail_in = static_cast<unsigned int>(l.src.read(l.in, BUFSIZE));
        }
        unsigned int room = s.avail_out;
        int r = inflate(&s, Z_SYNC_FLUSH);
        if (static_cast<unsigned int>(r) > 1) warn_exit("zlib inflate error (%d).", r);
        int count = static_cast<int>(max - s.avail_out);
        if (s.avail_out == room && s.avail_in != 0) return count;
        if (r == Z_STREAM_END) {
            l.done = 1;
            l.end(true);
            return count;
        }
    }
    return static_cast<int>(max);
}

int bunzip_from(inflater &l, byte *p, unsigned int max) {
    bz_stream &s = l.bz;
    s.next_out = reinterpret_cast<char *>(p);
    s.avail_out = max;
    while (s.avail_out != 0) {
        bool dry = false;
        if (s.avail_in == 0) {
            s.next_in = reinterpret_cast<char *>(l.in);
            s.avail_in = static_cast<unsigned int>(l.src.read(l.in, BUFSIZE));
            dry = s.avail_in == 0;
        }
        unsigned int room = s.avail_out;
        int r = BZ2_bzDecompress(&s);
        if (r & ~BZ_STREAM_END) warn_exit("bzip2 BZ2_bzDecompress error (%d).", r);
        int count = static_cast<int>(max - s.avail_out);
        if (s.avail_out == room && s.avail_in != 0) return count;
        if (r == BZ_STREAM_END) {
            l.done = 1;
            l.end(true);
            return count;
        }
        // Given no input, bzip2 reports success without progress; with its
        // source ended the stream is cut short, and it gets the library's
        // own code for that, as deflate gets its no-progress code.
        if (dry && s.avail_out == room)
            warn_exit("bzip2 BZ2_bzDecompress error (%d).", BZ_UNEXPECTED_EOF);
    }
    return static_cast<int>(max);
}

} // namespace

int inflater::read(byte *p, unsigned int max) {
    if (done) return 0;
    return alg == 3 ? bunzip_from(*this, p, max) : inflate_from(*this, p, max);
}

namespace {

bool chunk_refill(chunk_reader &c) {
    if (c.ended) return false;
    int n = c.src.read(c.buf, BUFSIZE);
    if (n <= 0) {
        c.ended = true;
        return false;
    }
    c.avail = static_cast<unsigned int>(n);
    c.pos = c.buf;
    return true;
}

int chunk_byte(chunk_reader &c) {
    if (c.avail == 0 && !chunk_refill(c)) return -1;
    c.avail--;
    c.taken++;
    return *c.pos++;
}

// Told of each chunk length (--offsets keeps them).
chunk_hook told_chunk = nullptr;

bool read_chunk_length(chunk_reader &c);

// Reads the next chunk length into c; false when the stream ends inside it.
bool next_chunk(chunk_reader &c) {
    uint64_t at = c.taken;
    if (!read_chunk_length(c)) return false;
    int level = c.below;
    uint64_t pos = c.base + at;
    shown_position(level, pos);
    if (told_chunk) told_chunk(level, pos, static_cast<int>(c.taken - at), c.left, !c.last);
    return true;
}

// A length cut short leaves the reader before its final chunk: the packet is
// not whole (decrypt.cpp asks).
bool read_chunk_length(chunk_reader &c) {
    int b = chunk_byte(c);
    if (b < 0) return false;
    if (b < 192) {
        c.left = static_cast<uint32_t>(b);
    } else if (b < 224) {
        int b2 = chunk_byte(c);
        if (b2 < 0) return false;
        c.left = static_cast<uint32_t>(((b - 192) << 8) + b2 + 192);
    } else if (b < 255) {
        c.left = uint32_t{1} << (b & 0x1f);
        return true;
    } else {
        uint32_t v = 0;
        for (int i = 0; i < 4; i++) {
            int o = chunk_byte(c);
            if (o < 0) return false;
            v = v << 8 | static_cast<uint32_t>(o);
        }
        c.left = v;
    }
    c.last = true;
    return true;
}

} // namespace

int chunk_reader::read(byte *p, unsigned int max) {
    unsigned int out = 0;
    while (out < max) {
        if (left == 0 && last && pass_at == UINT64_MAX) {
            pass_at = out_zero + given + out;
            pass_src = base + taken;
        }
        if (left == 0 && !last) {
            if (!next_chunk(*this)) break;
            continue;
        }
        if (left == 0 && stops) break;
        if (avail == 0 && !chunk_refill(*this)) break;
        unsigned int n = std::min(avail, max - out);
        if (left != 0) {
            n = std::min(n, left);
            left -= n;
        }
        memcpy(p + out, pos, n);
        pos += n;
        avail -= n;
        out += n;
        taken += n;
    }
    given += out;
    return static_cast<int>(out);
}

namespace {

// The decompressors and chunk readers by level; level l of the chain is
// opened by the packet whose index here is l - 1. One set for the run, as the
// chain whose levels they are.
inflater inflaters[MAX_COMPRESSION_DEPTH];
chunk_reader chunks[MAX_COMPRESSION_DEPTH];
// The outermost zlib stream's reader ahead, level 0's alone.
ahead_stream ahead;

// first_chunk: the bytes left in the first chunk after the algorithm byte,
// or -1 for a packet without partial lengths.
void compressed_data(int64_t first_chunk) {
    int alg = Getc();
    comp_algs(static_cast<unsigned int>(alg));
    if (alg > 3) warn_exit("unknown compress algorithm.");
    bool partial = first_chunk >= 0;
    if (alg == 0 && !partial) return;
    // A packet in chunks that has ended before this one began (its reader on
    // top only passes the stream through) does not hold this one: its level
    // is taken up again, so packets in a row never count as nested.
    int depth = chain_level();
    bool reuse = depth > 0 && top_reader() == reader_of(chunks[depth - 1]) &&
                 chunks[depth - 1].passes_through();
    if (!reuse && !chain_push_level(MAX_COMPRESSION_DEPTH))
        warn_exit("compressed data nested more than %d levels deep.", MAX_COMPRESSION_DEPTH);
    int level = reuse ? depth - 1 : depth;

    // Decompressed data counts from 0 at its level, wherever the level stood.
    if (!reuse || alg != 0) chunks[level].top = false;
    if (partial) {
        chunk_reader &c = chunks[level];
        // The chunk reader's input begins here, in the level below; when it is
        // taken up again, with the bytes it has passed through and not yet
        // handed out, which stand where its passing through put them.
        uint64_t here = chain_pos();
        if (reuse) {
            c.base = c.pass_src + (here - c.pass_at);
            c.out_zero = c.zero = here;
            // The bytes waiting on top come before those still in the reader.
            memmove(c.buf + top_waiting(), c.pos, c.avail);
            c.avail += hand_over(c.buf);
        } else {
            c.below = depth;
            c.base = chain_level_start(depth + 1);
            c.out_zero = c.zero = 0;
            c.src = top_reader();
            c.avail = hand_over(c.buf);
            c.ended = false;
        }
        c.taken = c.given = 0;
        c.pass_at = UINT64_MAX;
        c.top = alg == 0;
        c.pos = c.buf;
        c.left = static_cast<uint32_t>(first_chunk);
        c.last = false;
        if (alg == 0) {
            set_top_reader(reader_of(c));
            return;
        }
    }

    if (reuse) chain_restart_level();
    inflater &l = inflaters[level];
    l.init(alg, partial ? reader_of(chunks[level]) : top_reader());
    // The bytes already buffered are the first compressed input, unless a
    // chunk reader has taken them.
    unsigned int n = partial ? 0 : hand_over(l.in);
    l.z.next_in = l.in;
    l.z.avail_in = n;
    l.bz.next_in = reinterpret_cast<char *>(l.in);
    l.bz.avail_in = n;
    set_top_reader(alg != 3 && level == 0 ? ahead_start(ahead, l, n) : reader_of(l));
}

} // namespace

void set_chunk_hook(chunk_hook hook) {
    told_chunk = hook;
}

void inflate_end_above(int from) {
    for (int l = std::max(from, 0); l < MAX_COMPRESSION_DEPTH; l++)
        inflaters[l].end(false);
}

void shown_position(int &level, uint64_t &pos) {
    while (level > 0 && level <= MAX_COMPRESSION_DEPTH) {
        const chunk_reader &c = chunks[level - 1];
        if (!c.top) return;
        if (pos < c.pass_at) {
            pos -= c.zero;
            return;
        }
        pos = c.pass_src + (pos - c.pass_at);
        level--;
    }
}

void inflate_reset() {
    for (inflater &l : inflaters)
        l.end(false);
    // The buffers are left as they are: only avail bytes of one are ever read.
    // Zeroing them all took as long as listing a small key.
    for (chunk_reader &c : chunks) {
        c.avail = 0;
        c.pos = nullptr;
        c.src = reader{};
        c.left = 0;
        c.last = false;
        c.ended = false;
    }
    ahead_reset(ahead);
}

void Compressed_Data_Packet(int) {
    compressed_data(-1);
}

// A partial first chunk always holds the algorithm byte.
void Compressed_Data_Packet_partial(int len) {
    compressed_data(static_cast<int64_t>(len) - 1);
}
