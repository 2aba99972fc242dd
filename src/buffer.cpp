// buffer: the input byte chain, ASCII armor (RFC 4880 6.2-6.5) and compressed data (RFC 4880 5.6).
#include "quelpix.h"

#include <algorithm>
#include <array>
#include <bzlib.h>
#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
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

// A read error is not the end of the input: ending there would pass a cut
// listing off as complete.
void check_input() {
    if (ferror(stdin)) warn_exit("can't read the input (%s).", strerror(errno));
}

namespace {

using reader = int (*)(byte *, unsigned int);

constexpr unsigned int BUFSIZE = 512;

reader d_func1, d_func2, d_func3;
byte d_buf1[BUFSIZE], d_buf3[BUFSIZE], tmpbuf[BUFSIZE];
byte d_buf2[BUFSIZE];

unsigned int AVAIL_COUNT;
byte *NEXT_IN;
unsigned int MAGIC_COUNT;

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

} // namespace

// ---- the outermost zlib stream, decoded ahead ----

/*
 * Asked for 512 bytes at a time, zlib spends much of its time in its slow
 * loop, which it takes whenever less than a whole match fits, and in copying
 * each call's output into its window. The outermost zlib stream is therefore
 * decoded ahead: large pieces of input, read ahead from its source, into a
 * large buffer, from which the requests of the top buffer are served.
 *
 * What the requests show stays what inflate_from shows, asking zlib for 512
 * bytes per request and reading its source a block at a time: the same bytes,
 * zlib's error in the same request, and each diagnostic of a source read in
 * the request in which inflate_from would have made that read. While reading
 * ahead those diagnostics are held, and shown when they are due.
 *
 * When inflate_from reads. Positions count output bytes; request r hands out
 * positions 512(r-1) to 512r. zlib takes an input byte only when decoding
 * needs its bits, and with its output full it still decodes the next symbol
 * ("lookahead"), taking bytes for it; only a stored byte and the test of a
 * distance reaching too far back wait for room. So an event at position x
 * falls in request ceil(x/512), or in the next one when it waits for room and
 * x is a multiple of 512, and never before the request of the last read
 * (req_at). inflate_from reads block j at the top of its loop once zlib has
 * taken the last byte of block j-1, at position A in request Q: still in Q if
 * zlib then wants the first byte of block j at a position B below 512Q, else
 * at the start of Q+1 (read_req). A and B are found by giving zlib the input
 * up to the byte before the boundary and then that byte: it stops at A, then
 * at B.
 *
 * The stream is decoded in stretches of blocks, each ending at a boundary
 * found that way. A stretch holds no block with diagnostics or the end of the
 * source except at its ends, so the reads inside it show nothing. Its last
 * read may depend on a read inside it, in rare cases (A a multiple of 512);
 * the stretch is then decoded again from a copy of zlib's state taken at its
 * start, one block at a time, with the output thrown away. The same is done
 * to place a library error found inside a stretch.
 */

namespace {

constexpr uint64_t kReq = BUFSIZE; // bytes per request
constexpr size_t AH_OUT = 256 * 1024;
constexpr size_t AH_IN = 64 * 1024;
constexpr size_t AH_STRETCH = 24 * 1024; // input per stretch
constexpr uint64_t AH_BLOCKS = 256;      // blocks held, from the stretch's first
static_assert(AH_STRETCH + 4 * BUFSIZE <= AH_IN);

// The request in which zlib meets position x (see above).
uint64_t req_at(uint64_t x, bool waits, uint64_t cur) {
    uint64_t r = x == 0 ? 1 : (x + kReq - 1) / kReq;
    if (waits && x % kReq == 0) r = x / kReq + 1;
    return std::max(r, cur);
}

// The request that reads the next block when zlib took the last byte of the
// one before in request q and wants the next byte at position b.
uint64_t read_req(uint64_t b, uint64_t q) {
    return b < q * kReq ? q : q + 1;
}

struct ah_block {
    uint64_t start; // input offset
    uint32_t size;
    bool special; // has diagnostics, or the source ended in it
    bool end;     // the source ended: nothing read, or ended the run
};

// A diagnostic of a source read, held until the request that makes the read.
// The readers of the chain give one now and then, at the end of their text;
// there is room for a few for each block read ahead.
struct held_diag {
    uint64_t block;
    uint64_t k; // when it is due; 0 while unknown
    bool fatal;
    char text[240];
};
constexpr size_t AH_DIAGS = 1024;

enum { AH_PLAN, AH_FEED_A, AH_FEED_B, AH_TERM };
enum { T_NONE, T_DONE, T_ERR, T_EOF };
enum { F_STUCK, F_FULL, F_END, F_ERR };

struct ahead_stream {
    byte in[AH_IN];
    uint64_t in_base; // input offset of in[0]
    uint64_t in_end;  // offset after the input read
    uint64_t zin;     // offset of zlib's next input byte
    ah_block blk[AH_BLOCKS];
    uint64_t nblk; // blocks read
    bool ended;    // the source has ended

    byte out[AH_OUT];
    uint64_t out_base; // position of out[0]
    uint64_t front;    // position after the decoded bytes
    uint64_t served;   // requests served
    int done;

    int st;
    uint64_t cur;        // the stretch's first block; zlib wants its first byte
    uint64_t k_cur;      // the request that read it
    uint64_t fin;        // the block after the stretch
    uint64_t feed_to;    // zlib is given input up to this offset
    uint64_t q_lo, q_hi; // the request in which zlib took the byte before fin
    uint64_t k_fin;      // the request that reads fin; 0 while unknown
    bool snap_ok;
    z_stream snap; // zlib at the stretch's start
    uint64_t snap_front;

    int term;
    uint64_t term_req;
    int term_code;
    uint64_t stream_end; // position where the stream ended
};

ahead_stream ah;
held_diag held_diags[AH_DIAGS]; // a ring
size_t diags_first, diags_held;
byte scratch[32 * 1024]; // output of a stretch decoded again

ah_block &blk(uint64_t i) {
    return ah.blk[i % AH_BLOCKS];
}

uint64_t blk_end(uint64_t i) {
    return blk(i).start + blk(i).size;
}

held_diag &held_at(size_t i) {
    return held_diags[(diags_first + i) % AH_DIAGS];
}

void hold_diag(string text, bool fatal) {
    // Full only if a read gave more than its share; a fatal one still ends it.
    if (diags_held == AH_DIAGS) {
        if (!fatal) return;
        diags_held--;
    }
    held_diag &d = held_at(diags_held++);
    d.block = ah.nblk;
    d.k = 0;
    d.fatal = fatal;
    snprintf(d.text, sizeof d.text, "%s", text);
    blk(ah.nblk).special = true;
}

// Block i is read in request k: its held diagnostics are due then.
void set_k(uint64_t i, uint64_t k) {
    for (size_t j = 0; j < diags_held; j++)
        if (held_at(j).block == i) held_at(j).k = k;
}

// Shows the held diagnostics due by request r; a fatal one ends the run.
void show_due(uint64_t r) {
    while (diags_held != 0 && held_at(0).k != 0 && held_at(0).k <= r) {
        held_diag &d = held_at(0);
        diags_first = (diags_first + 1) % AH_DIAGS;
        diags_held--;
        show_diagnostic(d.text, d.fatal);
    }
}

// Reads one more block of the source; false when there is no room for it
// or the source has ended.
bool read_ahead() {
    if (ah.ended || ah.nblk - ah.cur >= AH_BLOCKS - 1) return false;
    if (diags_held > AH_DIAGS - 16 && ah.nblk >= ah.cur + 2) return false;
    if (ah.in_end - ah.in_base + BUFSIZE > AH_IN) {
        uint64_t keep = blk(ah.cur).start;
        memmove(ah.in, ah.in + (keep - ah.in_base), ah.in_end - keep);
        ah.in_base = keep;
        if (ah.in_end - ah.in_base + BUFSIZE > AH_IN) return false;
    }
    ah_block &b = blk(ah.nblk);
    b = {ah.in_end, 0, false, false};
    // A fatal diagnostic jumps back here; the source is never read again.
    static jmp_buf fatal;
    volatile int got = 0;
    hold_diagnostics(hold_diag, &fatal);
    if (setjmp(fatal) == 0) got = d_func2(ah.in + (ah.in_end - ah.in_base), BUFSIZE);
    hold_diagnostics(nullptr, nullptr);
    int n = got;
    if (n <= 0) {
        n = 0;
        b.end = b.special = true;
        ah.ended = true;
    }
    b.size = static_cast<uint32_t>(n);
    ah.in_end += static_cast<uint64_t>(n);
    ah.nblk++;
    return true;
}

// zlib waits for room: it is copying a stored block.
bool waits_for_room(z_stream &s) {
    long m = inflateMark(&s);
    return (m >> 16) == -1 && (m & 0xffff) != 0;
}

// One call of zlib on the input from zin up to `to`, into room bytes at o.
int feed(z_stream &s, uint64_t &zin, uint64_t to, byte *o, size_t room, size_t &made, int &code,
         bool &far) {
    s.next_in = ah.in + (zin - ah.in_base);
    s.avail_in = static_cast<uInt>(to - zin);
    s.next_out = o;
    s.avail_out = static_cast<uInt>(room);
    int r = inflate(&s, Z_SYNC_FLUSH);
    made = room - s.avail_out;
    zin = to - s.avail_in;
    if (r == Z_STREAM_END) return F_END;
    if (r == Z_OK || r == Z_BUF_ERROR)
        return s.avail_out == 0 || s.avail_in != 0 ? F_FULL : F_STUCK;
    code = r;
    far = r == Z_DATA_ERROR && s.msg && strcmp(s.msg, "invalid distance too far back") == 0;
    return F_ERR;
}

// Feeds zlib the input up to `to`, the output thrown away, until it stops.
int drain(z_stream &s, uint64_t &zin, uint64_t to, uint64_t &pos, int &code, bool &far) {
    for (;;) {
        size_t made;
        int k = feed(s, zin, to, scratch, sizeof scratch, made, code, far);
        pos += made;
        if (k != F_FULL) return k;
    }
}

void drop_snapshot() {
    if (ah.snap_ok) inflateEnd(&ah.snap);
    ah.snap_ok = false;
}

// zlib took the last byte it has in request q and went on to an event at x
// (waiting for room or not): the request filled first, so the next one reads.
bool fills_first(uint64_t x, bool waits, uint64_t q) {
    return req_at(x, waits, q) > q;
}

// Decodes the stretch again from its start, a block at a time. Returns the
// request in which zlib takes the byte before fin, or the request of the
// library error met on the way.
uint64_t replay() {
    z_stream &s = ah.snap;
    uint64_t zin = blk(ah.cur).start, pos = ah.snap_front, k = ah.k_cur, q = 0;
    for (uint64_t i = ah.cur;; i++) {
        int code = 0;
        bool far = false;
        int r = drain(s, zin, blk_end(i) - 1, pos, code, far);
        if (r == F_ERR) {
            q = req_at(pos, far, k);
            break;
        }
        q = req_at(pos, waits_for_room(s), k);
        if (i + 1 == ah.fin || r == F_END) break;
        r = drain(s, zin, blk_end(i), pos, code, far);
        if (r == F_ERR) {
            // A read at the start of the next request, if it comes first,
            // shows nothing here: the block is inside the stretch.
            q = req_at(pos, far, q);
            break;
        }
        if (r == F_END) break;
        k = read_req(pos, q);
    }
    drop_snapshot();
    return q;
}

// The exact request in which zlib took the byte before fin.
uint64_t exact_q() {
    if (ah.q_lo != ah.q_hi) ah.q_lo = ah.q_hi = replay();
    return ah.q_lo;
}

void plan() {
    while ((ah.in_end - blk(ah.cur).start < AH_STRETCH + 2 * BUFSIZE || ah.nblk < ah.cur + 2) &&
           read_ahead()) {
    }
    if (blk(ah.cur).end) {
        // The source has ended: with nothing more to read, zlib stops with
        // its no-progress error once it has made what it can.
        ah.term = T_EOF;
        ah.term_code = Z_BUF_ERROR;
        ah.term_req = std::max(ah.k_cur, ah.front / kReq + 1);
        ah.st = AH_TERM;
        return;
    }
    uint64_t f = ah.cur + 1;
    while (f + 1 < ah.nblk && !blk(f).special && blk_end(f) - blk(ah.cur).start <= AH_STRETCH)
        f++;
    if (f - ah.cur > 1) {
        drop_snapshot();
        ah.snap_ok = inflateCopy(&ah.snap, &z) == Z_OK;
        ah.snap_front = ah.front;
        if (!ah.snap_ok) f = ah.cur + 1;
    }
    ah.fin = f;
    ah.k_fin = 0;
    ah.feed_to = blk(f).start - 1;
    ah.st = AH_FEED_A;
}

void fin_read(uint64_t k) {
    ah.k_fin = k;
    set_k(ah.fin, k);
}

// With zlib past 512 q_hi the next read is due at the start of the request
// after the one that took the byte before fin.
void settle_fin() {
    if (ah.k_fin == 0 && ah.front > ah.q_hi * kReq) fin_read(exact_q() + 1);
}

void stretch_done() {
    if (ah.k_fin == 0) {
        uint64_t lo = read_req(ah.front, ah.q_lo), hi = read_req(ah.front, ah.q_hi);
        fin_read(lo == hi ? lo : read_req(ah.front, exact_q()));
    }
    drop_snapshot();
    ah.cur = ah.fin;
    ah.k_cur = ah.k_fin;
    ah.st = AH_PLAN;
}

void stream_ended() {
    // Ending after the byte before fin, zlib may have filled the request
    // that took it: the source is read once more, which shows whatever that
    // read holds.
    if (ah.st == AH_FEED_B && ah.k_fin == 0 && blk(ah.fin).special) {
        uint64_t q = exact_q();
        if (fills_first(ah.front, false, q)) fin_read(q + 1);
    }
    drop_snapshot();
    ah.term = T_DONE;
    ah.stream_end = ah.front;
    ah.st = AH_TERM;
}

void stream_failed(int code, bool far) {
    uint64_t e = ah.front;
    if (ah.st == AH_FEED_A) {
        if (ah.fin - ah.cur == 1) {
            ah.term_req = req_at(e, far, ah.k_cur);
        } else {
            ah.term_req = replay();
        }
    } else {
        // The error's request is the one after q when q filled first, and
        // then that request reads fin before zlib meets the error.
        uint64_t q = exact_q();
        if (ah.k_fin == 0 && fills_first(e, far, q)) fin_read(q + 1);
        ah.term_req = req_at(e, far, q);
    }
    drop_snapshot();
    ah.term = T_ERR;
    ah.term_code = code;
    ah.st = AH_TERM;
}

// One step of decoding; keep is the first position still to be served.
void step(uint64_t keep) {
    if (ah.st == AH_PLAN) {
        plan();
        return;
    }
    // What is still to be served moves to the front, so that zlib always has
    // nearly the whole buffer: its calls are then long.
    if (keep > ah.out_base) {
        memmove(ah.out, ah.out + (keep - ah.out_base), ah.front - keep);
        ah.out_base = keep;
    }
    size_t made;
    int code = 0;
    bool far = false;
    int k = feed(z, ah.zin, ah.feed_to, ah.out + (ah.front - ah.out_base),
                 AH_OUT - (ah.front - ah.out_base), made, code, far);
    ah.front += made;
    switch (k) {
    case F_END: stream_ended(); return;
    case F_ERR: stream_failed(code, far); return;
    case F_FULL:
        if (ah.st == AH_FEED_B) settle_fin();
        return;
    default: break;
    }
    if (ah.st == AH_FEED_A) {
        bool waits = waits_for_room(z);
        ah.q_lo = req_at(ah.front, waits, ah.k_cur);
        ah.q_hi = ah.fin - ah.cur > 1 ? req_at(ah.front, waits, ah.front / kReq + 1) : ah.q_lo;
        ah.feed_to = blk(ah.fin).start;
        ah.st = AH_FEED_B;
        return;
    }
    stretch_done();
}

// The top reader over the outermost zlib stream.
int inflate_ahead(byte *p, unsigned int max) {
    if (ah.done) return 0;
    uint64_t r = ++ah.served;
    uint64_t from = (r - 1) * kReq;
    while (ah.st != AH_TERM && ah.front <= r * kReq)
        step(from);
    show_due(r);
    if (ah.term != T_NONE && ah.term != T_DONE && ah.term_req <= r)
        warn_exit("zlib inflate error (%d).", ah.term_code);
    uint64_t end = ah.term == T_DONE ? ah.stream_end : ah.front;
    uint64_t n = end > from ? std::min<uint64_t>({kReq, end - from, max}) : 0;
    memcpy(p, ah.out + (from - ah.out_base), n);
    if (ah.term == T_DONE && from + n >= ah.stream_end) {
        ah.done = 1;
        if (inflateEnd(&z) != Z_OK) warn_exit("zlib inflateEnd error.");
    }
    return static_cast<int>(n);
}

// Takes over z with its first n input bytes, handed over in d_buf2.
void ahead_start(unsigned int n) {
    drop_snapshot();
    diags_first = diags_held = 0;
    ah.in_base = ah.in_end = ah.zin = 0;
    ah.nblk = 0;
    ah.ended = false;
    ah.out_base = ah.front = ah.served = 0;
    ah.done = 0;
    ah.cur = 0;
    ah.k_cur = 1;
    ah.term = T_NONE;
    ah.st = AH_PLAN;
    if (n > 0) {
        memcpy(ah.in, d_buf2, n);
        ah.blk[0] = {0, n, false, false};
        ah.in_end = n;
        ah.nblk = 1;
    } else {
        // Nothing handed over: the first request reads first.
        read_ahead();
        set_k(0, 1);
    }
}

} // namespace

namespace {

int inflate_gzip(byte *p, unsigned int max) {
    return inflate_ahead(p, max);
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
    if (func == inflate_gzip) ahead_start(n);
}

} // namespace

void Compressed_Data_Packet(int) {
    compressed_data(-1);
}

// A partial first chunk always holds the algorithm byte.
void Compressed_Data_Packet_partial(int len) {
    compressed_data(static_cast<int64_t>(len) - 1);
}
