// writer: the listing's output primitives, and the dump loops that print counted runs of
// input in hexadecimal, as text, escaped, or as a key ID.
#include "out/writer.h"
#include "out/diagnostics.h"
#include "cli/options.h"
#include <cstdio>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <unistd.h>

// Every write goes to stdout, the one stream of the listing: its buffer is the
// process's own, which the exit hooks flush after main's frame has gone.

// The dump forms format a whole run before writing it, which prints exactly what
// one printf per byte would. The emitter reads the runs (emit.cpp), at most kRun
// bytes each; a longer run is formatted kRun bytes at a time.
namespace {

constexpr int kRun = 512;
constexpr char hex_lower[] = "0123456789abcdef";
constexpr char hex_upper[] = "0123456789ABCDEF";

// One thread owns stdout, so the stream lock buys nothing. A run that fits the
// room left in the stream's buffer is copied there, as fwrite would copy it
// first; putc_unlocked tests the same pointers. A line-buffered or unbuffered
// stream never shows room, so its writes all go through fwrite. The buffer is
// written out only on those paths: a failed write is seen there and ends the run.
#ifdef __GLIBC__
void put_run(const char *s, size_t n) {
    FILE *f = stdout;
    if (f->_IO_write_end - f->_IO_write_ptr >= static_cast<ptrdiff_t>(n)) {
        memcpy(f->_IO_write_ptr, s, n);
        f->_IO_write_ptr += n;
        return;
    }
    if (fwrite_unlocked(s, 1, n, f) != n) [[unlikely]]
        listing_unwritable();
}
#else
void put_run(const char *s, size_t n) {
    if (fwrite(s, 1, n, stdout) != n) listing_unwritable();
}
#endif

// The piece out_reserve handed out: in the stream's buffer, or here.
char scratch[kLineRoom];
bool in_place;

} // namespace

void listing_unwritable() {
    int err = errno;
    fprintf(stderr, "%s: can't write the listing (%s).\n", getprog(), strerror(err));
    _exit(1);
}

// Most strings are a few characters of a line: put straight into the room left
// in the stream's buffer, as for a run.
void put_str(const char *s) {
    put_run(s, strlen(s));
}

// What is still in stdout's buffer tells; an empty buffer counts as a line's start.
void end_line_if_open() {
#ifdef __GLIBC__
    FILE *f = stdout;
    if (f->_IO_write_ptr > f->_IO_write_base && f->_IO_write_ptr[-1] != '\n') put_chr('\n');
#endif
}

char *out_reserve() {
#ifdef __GLIBC__
    FILE *f = stdout;
    if (f->_IO_write_end - f->_IO_write_ptr >= static_cast<ptrdiff_t>(kLineRoom)) {
        in_place = true;
        return f->_IO_write_ptr;
    }
#endif
    in_place = false;
    return scratch;
}

void out_commit(char *w) {
#ifdef __GLIBC__
    if (in_place) {
        stdout->_IO_write_ptr = w;
        return;
    }
#endif
    put_run(scratch, static_cast<size_t>(w - scratch));
}

char *out_window(size_t need, char **end) {
#ifdef __GLIBC__
    FILE *f = stdout;
    // A line-buffered or unbuffered stream keeps its write end at its base.
    if (f->_IO_write_end - f->_IO_write_base < static_cast<ptrdiff_t>(need)) return nullptr;
    if (f->_IO_write_end - f->_IO_write_ptr < static_cast<ptrdiff_t>(need) && fflush_unlocked(f) != 0)
        [[unlikely]] listing_unwritable();
    if (f->_IO_write_end - f->_IO_write_ptr >= static_cast<ptrdiff_t>(need)) {
        *end = f->_IO_write_end;
        return f->_IO_write_ptr;
    }
#else
    (void)need;
    (void)end;
#endif
    return nullptr;
}

void out_advance(char *w) {
#ifdef __GLIBC__
    stdout->_IO_write_ptr = w;
#else
    (void)w;
#endif
}

void put_chr(int c) {
    if (putc_unlocked(c, stdout) == EOF) [[unlikely]]
        listing_unwritable();
}

void put_mem(const char *s, int n) {
    put_run(s, static_cast<size_t>(n));
}

void put_int(int v) {
    char buf[16];
    char *w = append_int(buf, v);
    put_run(buf, static_cast<size_t>(w - buf));
}

void put_int(const char *pre, int v, const char *post) {
    put_str(pre);
    put_int(v);
    put_str(post);
}

void put_hex2(unsigned int v) {
    char buf[8];
    char *w = buf + sizeof buf;
    do {
        *--w = hex_lower[v & 15];
        v >>= 4;
    } while (v != 0);
    if (w == buf + sizeof buf - 1) *--w = '0';
    put_run(w, static_cast<size_t>(buf + sizeof buf - w));
}

namespace {

// Writes the n bytes at p as encode formats them, at most Width characters a byte.
template <int Width, typename Encode> void dump_runs(const byte *p, int n, Encode encode) {
    char out[Width * kRun];
    while (n > 0) {
        int k = n < kRun ? n : kRun;
        char *w = out;
        for (int i = 0; i < k; i++)
            w = encode(w, p[i]);
        put_run(out, static_cast<size_t>(w - out));
        p += k;
        n -= k;
    }
}

} // namespace

void dump_run(const byte *p, int n) {
    if (opt.g) {
        gdump_run(p, n);
        return;
    }
    dump_runs<3>(p, n, [](char *w, byte c) {
        *w++ = hex_lower[c >> 4];
        *w++ = hex_lower[c & 15];
        *w++ = ' ';
        return w;
    });
}

void pdump_run(const byte *p, int n, const char *) {
    if (opt.g) {
        gdump_run(p, n);
        return;
    }
    put_run(reinterpret_cast<const char *>(p), static_cast<size_t>(n));
}

void gdump_run(const byte *p, int n) {
    dump_runs<4>(p, n, [](char *w, byte c) {
        // isprint in the C locale, which the program never changes
        if (c >= 0x20 && c <= 0x7e) {
            *w++ = static_cast<char>(c);
        } else {
            *w++ = '\\';
            *w++ = 'x';
            *w++ = hex_lower[c >> 4];
            *w++ = hex_lower[c & 15];
        }
        return w;
    });
}

void kdump_run(const byte *p, int n) {
    dump_runs<2>(p, n, [](char *w, byte c) {
        *w++ = hex_upper[c >> 4];
        *w++ = hex_upper[c & 15];
        return w;
    });
}

namespace {

void two_digits(char *w, int v) {
    w[0] = static_cast<char>('0' + v / 10 % 10);
    w[1] = static_cast<char>('0' + v % 10);
}

} // namespace

// The proleptic Gregorian calendar, as gmtime has it, from the days since 1970
// (the civil-from-days conversion of H. Hinnant's "chrono-compatible low-level
// date algorithms"): plain arithmetic, where gmtime_r takes a lock and walks
// tables. The times of the input end in 2242.
bool iso8601(long long seconds, char *out) {
    // 0000-01-01T00:00:00Z and 9999-12-31T23:59:59Z
    if (seconds < -62167219200ll || seconds > 253402300799ll) return false;
    long long days = seconds / 86400;
    long long rem = seconds % 86400;
    if (rem < 0) {
        rem += 86400;
        days--;
    }
    long long z = days + 719468; // days since 0000-03-01
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;                                 // [0, 146096]
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);         // [0, 365]
    long long mp = (5 * doy + 2) / 153;                               // [0, 11], from March
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int year = static_cast<int>(yoe + era * 400 + (month <= 2));
    int secs = static_cast<int>(rem);
    two_digits(out, year / 100);
    two_digits(out + 2, year % 100);
    out[4] = '-';
    two_digits(out + 5, month);
    out[7] = '-';
    two_digits(out + 8, day);
    out[10] = 'T';
    two_digits(out + 11, secs / 3600);
    out[13] = ':';
    two_digits(out + 14, secs / 60 % 60);
    out[16] = ':';
    two_digits(out + 17, secs % 60);
    out[19] = 'Z';
    return true;
}
