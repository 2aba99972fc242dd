// buffer: the input byte chain, ASCII armor (RFC 4880 6.2-6.5) and compressed data (RFC 4880 5.6).
#include "quelpix.h"

#include <algorithm>
#include <array>
#include <bzlib.h>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>
#include <zlib.h>

/*
 * The reader chain. Every decoder pulls bytes through Getc1, which hands out
 * d_buf3 and refills it from the reader in the top slot d_func3. A reader
 * fills at most the count it is asked for and returns how many it placed;
 * 0 means its source has ended, and an ended reader keeps returning 0.
 *
 *   binary:            d_func3 = read_binary
 *   armored:           d_func3 = decode_radix64 <- d_func1 = read_radix64
 *   compressed:        d_func3 = inflater <- d_func2 = read_binary or
 *                      decode_radix64 (<- d_func1 = read_radix64)
 *
 * Compressed data inside compressed data, and compressed data with partial
 * body lengths, stack further readers between d_func3 and d_func2; the
 * compressed data section below describes them.
 *
 * Whoever replaces the top reader while bytes still wait in d_buf3 must hand
 * them over itself: Getc1 never looks back at them once AVAIL_COUNT is 0.
 * MAGIC_COUNT counts every byte Getc1 hands out, so decoders can measure
 * variable-size fields between Getc_resetlen and Getc_getlen.
 */

namespace {

using reader = int (*)(byte *, unsigned int);

constexpr unsigned int BUFSIZE = 512;

reader d_func1, d_func2, d_func3;
byte d_buf1[BUFSIZE], d_buf3[BUFSIZE], tmpbuf[BUFSIZE];
byte d_buf2[BUFSIZE];

unsigned int AVAIL_COUNT;
byte *NEXT_IN;
unsigned int MAGIC_COUNT;

// A read error is not the end of the input: ending there would pass a cut
// listing off as complete.
void check_input() {
    if (ferror(stdin)) warn_exit("can't read the input (%s).", strerror(errno));
}

int read_binary(byte *p, unsigned int max) {
    size_t n = fread(p, 1, max, stdin);
    if (n == 0) check_input();
    return static_cast<int>(n);
}

// Character classes of the radix-64 text: 0..63 digit values, -5 blank,
// -4 carriage return, -3 line feed, -2 the '=' that ends the text, -1 illegal.
constexpr signed char base256[128] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -5, -3, -1, -1, -4, -1, -1, //
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, //
    -5, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 62, -1, -1, -1, 63, //
    52, 53, 54, 55, 56, 57, 58, 59, 60, 61, -1, -1, -1, -2, -1, -1, //
    -1, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, //
    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, -1, -1, -1, -1, -1, //
    -1, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, //
    41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, -1, -1, -1, -1, -1, //
};

// The table widened to every byte: codes 128..255 are illegal like every other
// character outside the alphabet. One lookup, no range test, in the hot loop.
constexpr std::array<signed char, 256> byte_class = [] {
    std::array<signed char, 256> t{};
    for (int c = 0; c < 256; c++)
        t[static_cast<size_t>(c)] = c < 128 ? base256[c] : -1;
    return t;
}();
static_assert(byte_class.size() == 256);

// c is a byte, never EOF.
int char_class(int c) {
    return byte_class[static_cast<unsigned char>(c)];
}

#ifdef __GLIBC__
// Copies 6-bit values of the run of digits that starts at r, stopping before e
// or at the first other character; returns the end of the run. Four characters
// are classed at once: one test of their joined signs finds any non-digit.
const byte *copy_digits(const byte *r, const byte *const e, byte *w) {
    while (e - r >= 4) {
        int a = byte_class[r[0]], b = byte_class[r[1]];
        int c = byte_class[r[2]], d = byte_class[r[3]];
        if ((a | b | c | d) < 0) break;
        w[0] = static_cast<byte>(a);
        w[1] = static_cast<byte>(b);
        w[2] = static_cast<byte>(c);
        w[3] = static_cast<byte>(d);
        w += 4;
        r += 4;
    }
    for (; r < e; r++) {
        int k = byte_class[*r];
        if (k < 0) break;
        *w++ = static_cast<byte>(k);
    }
    return r;
}
#endif

// A line of white space counts as blank only when it reaches its line end.
int line_not_blank(const byte *s) {
    for (; isspace(*s); s++)
        if (*s == '\n' || *s == '\r') return 0;
    return 1;
}

bool next_line() {
    if (fgets(reinterpret_cast<char *>(tmpbuf), BUFSIZE, stdin) != nullptr) return true;
    check_input();
    return false;
}

// Passes over everything up to the blank line after the armor header line;
// clear-signed headers are passed over like text.
void find_armor() {
    for (;;) {
        if (!next_line()) warn_exit("can't find PGP armor boundary.");
        string line = reinterpret_cast<string>(tmpbuf);
        if (strncmp(line, "-----BEGIN PGP", 14) == 0 &&
            strncmp(line, "-----BEGIN PGP SIGNED", 21) != 0)
            break;
    }
    do {
        if (!next_line()) warn_exit("can't find PGP armor.");
    } while (line_not_blank(tmpbuf));
}

// getchar without the stream lock, which one thread never needs: the text is
// read a character at a time.
#ifdef __GLIBC__
inline int next_char() {
    return getc_unlocked(stdin);
}
#else
inline int next_char() {
    return getchar();
}
#endif

// Yields one 6-bit value per radix-64 digit until the text ends; only the
// first armored block is read, the rest of the input is thrown away.
int read_radix64(byte *p, unsigned int max) {
    static int found, done;
    if (done) return 0;
    if (!found) {
        find_armor();
        found = 1;
    }
    unsigned int out = 0;
    int lf = 0, cr = 0;
    while (out < max) {
#ifdef __GLIBC__
        // A run of digits straight from the stream's buffer, as getc_unlocked
        // would take them one by one; anything else goes the way below.
        const byte *const start = reinterpret_cast<const byte *>(stdin->_IO_read_ptr);
        const byte *const e = reinterpret_cast<const byte *>(stdin->_IO_read_end);
        size_t room = max - out;
        const byte *stop = e - start > static_cast<ptrdiff_t>(room) ? start + room : e;
        const byte *r = start < stop ? copy_digits(start, stop, p + out) : start;
        if (r != start) {
            stdin->_IO_read_ptr += r - start;
            out += static_cast<unsigned int>(r - start);
            lf = cr = 0;
            continue;
        }
#endif
        int c = next_char();
        if (c == EOF) {
            check_input();
            done = 1;
            return static_cast<int>(out);
        }
        int k = char_class(c);
        if (k >= 0) {
            p[out++] = static_cast<byte>(k);
            lf = cr = 0;
            continue;
        }
        bool end = false;
        switch (k) {
        case -5: break;
        case -4: end = ++cr > 1; break;
        case -3: end = ++lf > 1; break;
        case -2: end = true; break;
        default:
            warning("illegal radix64 character.");
            end = true;
            break;
        }
        if (end) {
            while (next_char() != EOF) {
            }
            check_input();
            done = 1;
            return static_cast<int>(out);
        }
    }
    return static_cast<int>(max);
}

// Turns groups of four 6-bit values into three bytes; the short group at the
// very end gives one or two bytes.
int decode_radix64(byte *p, unsigned int max) {
    static int done;
    static unsigned int avail;
    static const byte *q;
    if (done) return 0;
    byte *w = p;
    byte *const end = p + max;
    // The state lives in locals while the groups are decoded: a store through w
    // may alias any static, which would reload q and avail after every byte.
    const byte *s = q;
    unsigned int a = avail;
    while (end - w >= 4) {
        if (a <= 3) {
            if (a) memmove(d_buf1, s, a);
            int n = d_func1(d_buf1 + a, BUFSIZE - a);
            s = d_buf1;
            a += static_cast<unsigned int>(n);
            if (n != 0) continue;
            done = 1;
            switch (a) {
            case 1: warning("illegal radix64 length."); break;
            case 2: *w++ = static_cast<byte>(s[0] << 2 | s[1] >> 4); break;
            case 3:
                *w++ = static_cast<byte>(s[0] << 2 | s[1] >> 4);
                *w++ = static_cast<byte>(s[1] << 4 | s[2] >> 2);
                break;
            default: break;
            }
            q = s;
            avail = a;
            return static_cast<int>(w - p);
        }
        // As many whole groups as both the values and the room allow: the room
        // takes a group while at least four bytes of it are left.
        size_t groups = std::min<size_t>(a / 4, static_cast<size_t>(end - w - 1) / 3);
        for (size_t i = 0; i < groups; i++) {
            w[0] = static_cast<byte>(s[0] << 2 | s[1] >> 4);
            w[1] = static_cast<byte>(s[1] << 4 | s[2] >> 2);
            w[2] = static_cast<byte>(s[2] << 6 | s[3]);
            w += 3;
            s += 4;
        }
        a -= static_cast<unsigned int>(groups * 4);
    }
    q = s;
    avail = a;
    return static_cast<int>(w - p);
}

// Refills the empty top buffer from the top reader; false at the end of the input.
inline bool refill() {
    int n = d_func3(d_buf3, BUFSIZE);
    if (n <= 0) return false;
    AVAIL_COUNT = static_cast<unsigned int>(n);
    NEXT_IN = d_buf3;
    return true;
}

} // namespace

int Getc1() {
    if (AVAIL_COUNT == 0 && !refill()) return -1;
    AVAIL_COUNT--;
    MAGIC_COUNT++;
    return *NEXT_IN++;
}

int Getc() {
    int c = Getc1();
    if (c < 0) warn_exit("unexpected end of file.");
    return c;
}

// The byte primitives take runs straight from the top buffer. A refill happens
// exactly where Getc would make it, only when another byte is wanted and none is
// left, so the readers see the same requests either way.
int Getc_bulk(const byte **p, int max) {
    if (AVAIL_COUNT == 0 && !refill()) warn_exit("unexpected end of file.");
    unsigned int want = static_cast<unsigned int>(max);
    unsigned int k = AVAIL_COUNT < want ? AVAIL_COUNT : want;
    *p = NEXT_IN;
    NEXT_IN += k;
    AVAIL_COUNT -= k;
    MAGIC_COUNT += k;
    return static_cast<int>(k);
}

void Getc_resetlen() {
    MAGIC_COUNT = 0;
}

int Getc_getlen() {
    return static_cast<int>(MAGIC_COUNT);
}

void set_binary() {
    d_func1 = nullptr;
    d_func2 = nullptr;
    d_func3 = read_binary;
}

void set_armor() {
    d_func1 = read_radix64;
    d_func2 = nullptr;
    d_func3 = decode_radix64;
}

// ---- compressed data packets ----

/*
 * A compressed data packet puts a decompressor on top of the chain; its
 * compressed input is everything that remains of the stream beneath it: the
 * bytes still waiting in d_buf3, then that stream's further output.
 *
 * Level 0, the outermost compressed packet, keeps the layout above: z or bz
 * read d_buf2, refilled through d_func2 from the raw source. A compressed
 * packet inside decompressed data opens the next level, with its own stream
 * record and input buffer, whose source is the reader that was on top. Only
 * d_func3 changes then. Levels are bounded, so a quine or a deep pile ends
 * with a diagnostic.
 *
 * A new-format packet with partial body lengths has its chunk length octets
 * taken out by a chunk reader just above the stream beneath it, before the
 * decompressor (algorithm 0: before the packet parser). After the last chunk
 * the chunk reader passes the rest of the stream through, as if the packet
 * had been one of definite length.
 */

namespace {

// Compressed packets nested inside each other (counting those of algorithm
// 0 with partial lengths, which need a chunk reader of their own).
constexpr int MAX_COMPRESSION_DEPTH = 16;

z_stream z;
bz_stream bz;

// Inflates into p until max bytes are out or the stream ends; in, src and
// done belong to the level.
int inflate_from(z_stream &s, byte *in, reader src, int &done, byte *p, unsigned int max) {
    if (done) return 0;
    s.next_out = p;
    s.avail_out = max;
    while (s.avail_out != 0) {
        if (s.avail_in == 0) {
            s.next_in = in;
            s.avail_in = static_cast<unsigned int>(src(in, BUFSIZE));
        }
        unsigned int room = s.avail_out;
        int r = inflate(&s, Z_SYNC_FLUSH);
        if (static_cast<unsigned int>(r) > 1) warn_exit("zlib inflate error (%d).", r);
        int count = static_cast<int>(max - s.avail_out);
        if (s.avail_out == room && s.avail_in != 0) return count;
        if (r == Z_STREAM_END) {
            done = 1;
            if (inflateEnd(&s) != Z_OK) warn_exit("zlib inflateEnd error.");
            return count;
        }
    }
    return static_cast<int>(max);
}

int bunzip_from(bz_stream &s, byte *in, reader src, int &done, byte *p, unsigned int max) {
    if (done) return 0;
    s.next_out = reinterpret_cast<char *>(p);
    s.avail_out = max;
    while (s.avail_out != 0) {
        bool dry = false;
        if (s.avail_in == 0) {
            s.next_in = reinterpret_cast<char *>(in);
            s.avail_in = static_cast<unsigned int>(src(in, BUFSIZE));
            dry = s.avail_in == 0;
        }
        unsigned int room = s.avail_out;
        int r = BZ2_bzDecompress(&s);
        if (r & ~BZ_STREAM_END) warn_exit("bzip2 BZ2_bzDecompress error (%d).", r);
        int count = static_cast<int>(max - s.avail_out);
        if (s.avail_out == room && s.avail_in != 0) return count;
        if (r == BZ_STREAM_END) {
            done = 1;
            if (BZ2_bzDecompressEnd(&s) != BZ_OK) warn_exit("bzip2 BZ2_bzDecompressEnd error.");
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

int inflate_gzip(byte *p, unsigned int max) {
    static int done;
    return inflate_from(z, d_buf2, d_func2, done, p, max);
}

int inflate_bzip2(byte *p, unsigned int max) {
    static int done;
    return bunzip_from(bz, d_buf2, d_func2, done, p, max);
}

// The decompressors of levels 1 and deeper; entry 0 stays unused.
struct inner_level {
    z_stream z;
    bz_stream bz;
    byte buf[BUFSIZE];
    reader src;
    int done;
};
inner_level inner[MAX_COMPRESSION_DEPTH];

template <int L> int inflate_gzip_at(byte *p, unsigned int max) {
    inner_level &l = inner[L];
    return inflate_from(l.z, l.buf, l.src, l.done, p, max);
}

template <int L> int inflate_bzip2_at(byte *p, unsigned int max) {
    inner_level &l = inner[L];
    return bunzip_from(l.bz, l.buf, l.src, l.done, p, max);
}

// The chunk reader of a packet with partial body lengths at one level. Its
// buffer has room for a block of its source and one of the top buffer,
// which it takes back when it is taken up again for a later packet.
struct chunk_reader {
    byte buf[2 * BUFSIZE];
    unsigned int avail; // bytes of buf not yet taken, from pos
    byte *pos;
    reader src;
    uint32_t left; // bytes of the current chunk still to come
    bool last;     // the current chunk is the final one
    bool ended;    // src has ended
};
chunk_reader chunks[MAX_COMPRESSION_DEPTH];

bool chunk_refill(chunk_reader &c) {
    if (c.ended) return false;
    int n = c.src(c.buf, BUFSIZE);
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
    return *c.pos++;
}

// Reads the next chunk length into c; false when the stream ends inside it.
bool next_chunk(chunk_reader &c) {
    int b = chunk_byte(c);
    if (b < 0) return false;
    c.last = true;
    if (b < 192) {
        c.left = static_cast<uint32_t>(b);
    } else if (b < 224) {
        int b2 = chunk_byte(c);
        if (b2 < 0) return false;
        c.left = static_cast<uint32_t>(((b - 192) << 8) + b2 + 192);
    } else if (b < 255) {
        c.left = uint32_t{1} << (b & 0x1f);
        c.last = false;
    } else {
        uint32_t v = 0;
        for (int i = 0; i < 4; i++) {
            int o = chunk_byte(c);
            if (o < 0) return false;
            v = v << 8 | static_cast<uint32_t>(o);
        }
        c.left = v;
    }
    return true;
}

// The body bytes of the chunks without their length octets; after the
// final chunk, the rest of the stream unchanged.
int read_chunks(chunk_reader &c, byte *p, unsigned int max) {
    unsigned int out = 0;
    while (out < max) {
        if (c.left == 0 && !c.last) {
            if (!next_chunk(c)) break;
            continue;
        }
        if (c.avail == 0 && !chunk_refill(c)) break;
        unsigned int n = std::min(c.avail, max - out);
        if (c.left != 0) {
            n = std::min(n, c.left);
            c.left -= n;
        }
        memcpy(p + out, c.pos, n);
        c.pos += n;
        c.avail -= n;
        out += n;
    }
    return static_cast<int>(out);
}

// After its final chunk a chunk reader only passes its stream through.
bool passes_through(const chunk_reader &c) {
    return c.last && c.left == 0;
}

template <int L> int read_chunks_at(byte *p, unsigned int max) {
    return read_chunks(chunks[L], p, max);
}

template <int... L>
constexpr std::array<reader, sizeof...(L)> gzip_levels(std::integer_sequence<int, L...>) {
    return {inflate_gzip_at<L>...};
}
template <int... L>
constexpr std::array<reader, sizeof...(L)> bzip2_levels(std::integer_sequence<int, L...>) {
    return {inflate_bzip2_at<L>...};
}
template <int... L>
constexpr std::array<reader, sizeof...(L)> chunk_levels(std::integer_sequence<int, L...>) {
    return {read_chunks_at<L>...};
}
constexpr auto level_seq = std::make_integer_sequence<int, MAX_COMPRESSION_DEPTH>{};
constexpr std::array<reader, MAX_COMPRESSION_DEPTH> GZIP_AT = gzip_levels(level_seq);
constexpr std::array<reader, MAX_COMPRESSION_DEPTH> BZIP2_AT = bzip2_levels(level_seq);
constexpr std::array<reader, MAX_COMPRESSION_DEPTH> CHUNKS_AT = chunk_levels(level_seq);

int depth; // compression levels opened so far

// Moves the bytes still waiting in d_buf3 to the start of to; the next
// Getc1 refills from the new top reader.
unsigned int hand_over(byte *to) {
    unsigned int n = AVAIL_COUNT;
    if (n) memmove(to, NEXT_IN, n);
    AVAIL_COUNT = 0;
    return n;
}

// first_chunk: the bytes left in the first chunk after the algorithm byte,
// or -1 for a packet without partial lengths.
void compressed_data(int64_t first_chunk) {
    static reader func;
    int alg = Getc();
    comp_algs(static_cast<unsigned int>(alg));
    if (alg > 3) warn_exit("unknown compress algorithm.");
    bool partial = first_chunk >= 0;
    if (alg == 0 && !partial) return;
    // A packet in chunks that has ended before this one began (its reader on
    // top only passes the stream through) does not hold this one: its level
    // is taken up again, so packets in a row never count as nested.
    bool reuse = depth > 0 && d_func3 == CHUNKS_AT[depth - 1] && passes_through(chunks[depth - 1]);
    if (!reuse && depth >= MAX_COMPRESSION_DEPTH)
        warn_exit("compressed data nested more than %d levels deep.", MAX_COMPRESSION_DEPTH);
    int level = reuse ? depth - 1 : depth++;

    if (partial) {
        chunk_reader &c = chunks[level];
        if (reuse) {
            // The bytes waiting on top come before those still in the reader.
            memmove(c.buf + AVAIL_COUNT, c.pos, c.avail);
            c.avail += hand_over(c.buf);
        } else {
            c.src = d_func3;
            c.avail = hand_over(c.buf);
        }
        c.pos = c.buf;
        c.left = static_cast<uint32_t>(first_chunk);
        c.last = false;
        if (alg == 0) {
            d_func3 = CHUNKS_AT[level];
            return;
        }
    }

    z_stream *zs = &z;
    bz_stream *bs = &bz;
    byte *in = d_buf2;
    if (level > 0) {
        zs = &inner[level].z;
        bs = &inner[level].bz;
        in = inner[level].buf;
    }
    zs->zalloc = Z_NULL;
    zs->zfree = Z_NULL;
    zs->opaque = Z_NULL;
    bs->bzalloc = nullptr;
    bs->bzfree = nullptr;
    bs->opaque = nullptr;
    switch (alg) {
    case 1:
        // Raw deflate with the full 32K window: encoders that write ZIP with
        // a larger window than 8K reach further back, and a larger window
        // still reads every stream an 8K one does.
        if (inflateInit2(zs, -MAX_WBITS) != Z_OK) warn_exit("zlib inflateInit error.");
        func = level ? GZIP_AT[level] : inflate_gzip;
        break;
    case 2:
        if (inflateInit(zs) != Z_OK) warn_exit("zlib inflateInit error.");
        func = level ? GZIP_AT[level] : inflate_gzip;
        break;
    default:
        if (BZ2_bzDecompressInit(bs, 0, 0) != BZ_OK) warn_exit("bzip2 BZ2_bzDecompressInit error.");
        func = level ? BZIP2_AT[level] : inflate_bzip2;
        break;
    }

    // The bytes already buffered are the first compressed input, unless a
    // chunk reader has taken them.
    unsigned int n = partial ? 0 : hand_over(in);
    zs->next_in = in;
    zs->avail_in = n;
    bs->next_in = reinterpret_cast<char *>(in);
    bs->avail_in = n;

    reader below = partial ? CHUNKS_AT[level] : d_func3;
    if (level > 0) {
        inner[level].src = below;
    } else if (partial || reuse) {
        d_func2 = below;
    } else if (d_func1 == nullptr) {
        d_func2 = read_binary;
    } else {
        d_func1 = read_radix64;
        d_func2 = decode_radix64;
    }
    d_func3 = func;
}

} // namespace

void Compressed_Data_Packet(int) {
    compressed_data(-1);
}

// A partial first chunk always holds the algorithm byte.
void Compressed_Data_Packet_partial(int len) {
    compressed_data(static_cast<int64_t>(len) - 1);
}
