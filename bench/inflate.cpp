// quelpix-bench-inflate: the physical baseline for compressed inputs. Reads a binary file
// whose first packet is a compressed data packet (RFC 4880 5.6), takes everything after
// its algorithm byte as the compressed stream, as the lister does, and only decompresses
// it, with large buffers, throwing the output away.
//
//   quelpix-bench-inflate FILE
#include <bzlib.h>
#include <zlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr size_t kIn = 1 << 20, kOut = 1 << 18;

[[noreturn]] void die(const char *what) {
    fprintf(stderr, "quelpix-bench-inflate: %s\n", what);
    exit(1);
}

int fd;
std::vector<unsigned char> in(kIn), out(kOut);
size_t have, pos;
unsigned long long produced;

bool refill() {
    ssize_t n = read(fd, in.data(), in.size());
    if (n < 0) die("read error");
    have = static_cast<size_t>(n);
    pos = 0;
    return n > 0;
}

int byte() {
    if (pos == have && !refill()) die("input ends inside the packet header");
    return in[pos++];
}

// Skips the header of the first packet and returns the algorithm byte (RFC 4880 4.2).
int header() {
    int h = byte();
    if (!(h & 0x80)) die("not a binary packet stream");
    int tag;
    if (h & 0x40) {
        tag = h & 0x3f;
        int b = byte();
        if (b >= 192 && b < 224)
            byte();
        else if (b == 255)
            for (int i = 0; i < 4; i++)
                byte();
    } else {
        tag = (h >> 2) & 0x0f;
        int n = (h & 3) == 0 ? 1 : (h & 3) == 1 ? 2 : (h & 3) == 2 ? 4 : 0;
        for (int i = 0; i < n; i++)
            byte();
    }
    if (tag != 8) die("the first packet is not a compressed data packet");
    return byte();
}

void run_zlib(int alg) {
    z_stream z{};
    int rc = alg == 1 ? inflateInit2(&z, -13) : inflateInit(&z);
    if (rc != Z_OK) die("inflateInit failed");
    for (;;) {
        if (pos == have && !refill()) die("compressed stream cut short");
        z.next_in = in.data() + pos;
        z.avail_in = static_cast<uInt>(have - pos);
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) die("inflate error");
        pos = have - z.avail_in;
        produced += out.size() - z.avail_out;
        if (rc == Z_STREAM_END) break;
    }
    inflateEnd(&z);
}

void run_bzip2() {
    bz_stream bz{};
    if (BZ2_bzDecompressInit(&bz, 0, 0) != BZ_OK) die("BZ2_bzDecompressInit failed");
    for (;;) {
        if (pos == have && !refill()) die("compressed stream cut short");
        bz.next_in = reinterpret_cast<char *>(in.data() + pos);
        bz.avail_in = static_cast<unsigned>(have - pos);
        bz.next_out = reinterpret_cast<char *>(out.data());
        bz.avail_out = static_cast<unsigned>(out.size());
        int rc = BZ2_bzDecompress(&bz);
        if (rc != BZ_OK && rc != BZ_STREAM_END) die("BZ2_bzDecompress error");
        pos = have - bz.avail_in;
        produced += out.size() - bz.avail_out;
        if (rc == BZ_STREAM_END) break;
    }
    BZ2_bzDecompressEnd(&bz);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: quelpix-bench-inflate FILE\n");
        return 2;
    }
    fd = open(argv[1], O_RDONLY);
    if (fd < 0) die("can't open the input");
    int alg = header();
    if (alg == 1 || alg == 2)
        run_zlib(alg);
    else if (alg == 3)
        run_bzip2();
    else
        die("not a deflate, zlib or bzip2 packet");
    // Keeps the work observable, so no compiler can drop it.
    if (getenv("QUELPIX_BENCH_VERBOSE")) fprintf(stderr, "%llu bytes\n", produced);
    return 0;
}
