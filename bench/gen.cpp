// quelpix-benchgen: writes the benchmark inputs, deterministically, from the seed keys
// and signature under bench/seed (packet layouts of RFC 4880 4.2, 5.4, 5.6, 5.9; armor 6.2).
//
//   quelpix-benchgen [-s SCALE] SEEDDIR OUTDIR
//
// The same seeds, scale and library versions give the same bytes on every run:
// the content comes from a fixed pseudo-random sequence and every time field is fixed.
#include <bzlib.h>
#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr uint64_t MiB = 1024 * 1024;
constexpr uint32_t kFileTime = 1700000000; // 2023-11-14, fixed so the output never varies
constexpr int kMinKeys = 20000;

[[noreturn]] void die(const std::string &what) {
    fprintf(stderr, "quelpix-benchgen: %s\n", what.c_str());
    exit(1);
}

Bytes read_file(const std::string &path) {
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) die("can't open " + path + ": " + strerror(errno));
    Bytes b;
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        b.insert(b.end(), buf, buf + n);
    fclose(f);
    return b;
}

// Output file with a large buffer; every write is checked at close.
struct Out {
    FILE *f;
    std::string path;
    explicit Out(const std::string &p) : f(fopen(p.c_str(), "wb")), path(p) {
        if (!f) die("can't create " + p + ": " + strerror(errno));
        setvbuf(f, nullptr, _IOFBF, 1 << 20);
    }
    void put(const void *p, size_t n) {
        if (n && fwrite(p, 1, n, f) != n) die("write error on " + path);
    }
    void put(const Bytes &b) { put(b.data(), b.size()); }
    void close() {
        if (fclose(f) != 0) die("write error on " + path);
        fprintf(stderr, "wrote %s\n", path.c_str());
    }
};

// xorshift64*: a fixed sequence, the same on every machine.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed) {}
    uint64_t next() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s * 0x2545F4914F6CDD1DULL;
    }
};

// ---- packet framing (RFC 4880 4.2) ----

void put_be32(Bytes &b, uint32_t v) {
    for (int i = 3; i >= 0; i--)
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// New-format header with a five-octet length.
Bytes new_header(int tag, uint32_t len) {
    Bytes b{static_cast<unsigned char>(0xc0 | tag), 0xff};
    put_be32(b, len);
    return b;
}

// Literal data body fields before the content (RFC 4880 5.9).
Bytes literal_prefix(char format, const std::string &name) {
    Bytes b{static_cast<unsigned char>(format), static_cast<unsigned char>(name.size())};
    b.insert(b.end(), name.begin(), name.end());
    put_be32(b, kFileTime);
    return b;
}

// Counts the transferable public keys in a packet stream: one per primary key packet.
int count_keys(const Bytes &b) {
    int keys = 0;
    size_t i = 0;
    while (i < b.size()) {
        unsigned h = b[i++];
        int tag;
        uint64_t len;
        if (h & 0x40) {
            tag = h & 0x3f;
            unsigned c = b.at(i++);
            if (c < 192)
                len = c;
            else if (c < 224)
                len = ((c - 192) << 8) + b.at(i++) + 192;
            else if (c == 255) {
                len = 0;
                for (int k = 0; k < 4; k++)
                    len = len << 8 | b.at(i++);
            } else
                die("partial length in a seed key");
        } else {
            tag = (h >> 2) & 0x0f;
            int n = (h & 3) == 0 ? 1 : (h & 3) == 1 ? 2 : (h & 3) == 2 ? 4 : 0;
            if (n == 0) die("indeterminate length in a seed key");
            len = 0;
            for (int k = 0; k < n; k++)
                len = len << 8 | b.at(i++);
        }
        if (tag == 6) keys++;
        i += len;
    }
    if (i != b.size()) die("seed key cut short");
    return keys;
}

// ---- ASCII armor (RFC 4880 6.2) ----

uint32_t crc24(uint32_t crc, const unsigned char *p, size_t n) {
    for (size_t i = 0; i < n; i++) {
        crc ^= static_cast<uint32_t>(p[i]) << 16;
        for (int k = 0; k < 8; k++) {
            crc <<= 1;
            if (crc & 0x1000000) crc ^= 0x1864cfb;
        }
    }
    return crc & 0xffffff;
}

constexpr char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Streams binary data into armor: 64 characters a line, checksum line, closing line.
struct Armor {
    Out &out;
    std::string kind;
    uint32_t crc = 0xb704ce;
    unsigned char grp[3];
    int ng = 0;
    std::string line;
    Armor(Out &o, std::string k) : out(o), kind(std::move(k)) {
        std::string head = "-----BEGIN PGP " + kind + "-----\n\n";
        out.put(head.data(), head.size());
    }
    void flush_line() {
        line.push_back('\n');
        out.put(line.data(), line.size());
        line.clear();
    }
    void group(int n) {
        uint32_t v =
            static_cast<uint32_t>(grp[0]) << 16 | static_cast<uint32_t>(grp[1]) << 8 | grp[2];
        line.push_back(kB64[v >> 18 & 63]);
        line.push_back(kB64[v >> 12 & 63]);
        line.push_back(n > 1 ? kB64[v >> 6 & 63] : '=');
        line.push_back(n > 2 ? kB64[v & 63] : '=');
        if (line.size() == 64) flush_line();
    }
    void put(const unsigned char *p, size_t n) {
        crc = crc24(crc, p, n);
        for (size_t i = 0; i < n; i++) {
            grp[ng++] = p[i];
            if (ng == 3) {
                group(3);
                ng = 0;
            }
        }
    }
    void put(const Bytes &b) { put(b.data(), b.size()); }
    void finish() {
        if (ng) {
            for (int i = ng; i < 3; i++)
                grp[i] = 0;
            group(ng);
        }
        if (!line.empty()) flush_line();
        std::string tail = "=";
        uint32_t v = crc;
        tail += kB64[v >> 18 & 63];
        tail += kB64[v >> 12 & 63];
        tail += kB64[v >> 6 & 63];
        tail += kB64[v & 63];
        tail += "\n-----END PGP " + kind + "-----\n";
        out.put(tail.data(), tail.size());
    }
};

// ---- content ----

// Pseudo-random bytes, the content of the stored literal messages.
void fill_random(Rng &r, unsigned char *p, size_t n) {
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t v = r.next();
        memcpy(p + i, &v, 8);
    }
    if (i < n) {
        uint64_t v = r.next();
        memcpy(p + i, &v, n - i);
    }
}

// CONTENT pseudo-random bytes from SEED into a sink, a megabyte at a time.
template <class Sink> void put_random(Sink &sink, uint64_t seed, uint64_t content) {
    Rng r(seed);
    std::vector<unsigned char> buf(1 << 20);
    for (uint64_t left = content; left;) {
        size_t n = left < buf.size() ? left : buf.size();
        fill_random(r, buf.data(), n);
        sink.put(buf.data(), n);
        left -= n;
    }
}

// English-like text of lines up to 72 characters, the content of the compressed messages;
// it compresses about as well as ordinary prose.
struct TextGen {
    Rng r{0x51ed270b1d5f0e21ULL};
    std::vector<std::string> words;
    TextGen() {
        static const char *const w[] = {
            "the",     "of",          "and",        "to",       "in",         "is",      "that",
            "packet",  "key",         "signature",  "message",  "stream",     "length",  "reader",
            "buffer",  "armor",       "literal",    "data",     "public",     "subkey",  "user",
            "trust",   "hash",        "cipher",     "session",  "compressed", "header",  "byte",
            "within",  "without",     "between",    "every",    "before",     "after",   "whose",
            "listing", "output",      "input",      "ordinary", "careful",    "quickly", "slowly",
            "October", "machine",     "network",    "archive",  "keyring",    "server",  "binary",
            "text",    "certificate", "revocation", "expires",  "created",    "flags",   "notation",
            "a",       "an",          "it",         "as",       "on",         "by",      "for",
        };
        for (const char *s : w)
            words.emplace_back(s);
    }
    // Appends whole lines to b until it holds at least n bytes, then cuts it to n.
    void fill(std::string &b, size_t n) {
        b.clear();
        while (b.size() < n) {
            size_t start = b.size();
            bool first = true;
            for (;;) {
                const std::string &w = words[r.next() % words.size()];
                if (b.size() - start + w.size() + 1 > 72) break;
                if (!first) b.push_back(' ');
                b += w;
                first = false;
            }
            b.push_back(r.next() % 9 == 0 ? ',' : '.');
            b.push_back('\n');
        }
        b.resize(n);
    }
};

// ---- the inputs ----

void write_keyrings(const std::string &seed, const std::string &dir) {
    Bytes cycle;
    std::vector<Bytes> seeds;
    int per_cycle = 0;
    for (const char *name : {"rsa3072.gpg", "dsa-elg.gpg", "rsa2048.gpg"}) {
        Bytes k = read_file(seed + "/" + name);
        per_cycle += count_keys(k);
        cycle.insert(cycle.end(), k.begin(), k.end());
        seeds.push_back(std::move(k));
    }
    if (per_cycle == 0) die("no public key in the seeds");
    int cycles = (kMinKeys + per_cycle - 1) / per_cycle;

    Out bin(dir + "/keyring.gpg");
    for (int i = 0; i < cycles; i++)
        bin.put(cycle);
    bin.close();

    Out asc(dir + "/keyring.asc");
    Armor a(asc, "PUBLIC KEY BLOCK");
    for (int i = 0; i < cycles; i++)
        a.put(cycle);
    a.finish();
    asc.close();

    // The same keys, each seed in an armored block of its own, as a keyring
    // exported key by key and concatenated.
    Out blocks(dir + "/keyring-blocks.asc");
    for (int i = 0; i < cycles; i++)
        for (const Bytes &k : seeds) {
            Armor b(blocks, "PUBLIC KEY BLOCK");
            b.put(k);
            b.finish();
        }
    blocks.close();
    fprintf(stderr, "  %d public keys\n", cycles * per_cycle);
}

// Stored literal data, once with a five-octet length, once in 8 KiB partial chunks
// (the chunk size gpg writes).
void write_literals(const std::string &dir, uint64_t content) {
    Bytes prefix = literal_prefix('b', "random.bin");
    uint64_t body = prefix.size() + content;
    if (body > 0x7fffffff) die("literal body too large for one definite length");
    constexpr size_t kChunk = 8192;

    {
        Out o(dir + "/literal.gpg");
        o.put(new_header(11, static_cast<uint32_t>(body)));
        o.put(prefix);
        put_random(o, 0x9e3779b97f4a7c15ULL, content);
        o.close();
    }
    {
        Out o(dir + "/literal-partial.gpg");
        unsigned char h = 0xc0 | 11;
        o.put(&h, 1);
        Rng r(0x9e3779b97f4a7c15ULL);
        // The body as one stream, cut into chunks: all but the last are full partial chunks.
        Bytes chunk;
        uint64_t left = body;
        bool first = true;
        while (left) {
            size_t n = left < kChunk ? left : kChunk;
            chunk.resize(n);
            size_t off = 0;
            if (first) {
                memcpy(chunk.data(), prefix.data(), prefix.size());
                off = prefix.size();
                first = false;
            }
            fill_random(r, chunk.data() + off, n - off);
            left -= n;
            if (n == kChunk && left) {
                unsigned char b = 0xe0 | 13; // 2^13
                o.put(&b, 1);
            } else {
                Bytes len;
                if (n < 192)
                    len.push_back(static_cast<unsigned char>(n));
                else if (n < 8384)
                    len = {static_cast<unsigned char>(((n - 192) >> 8) + 192),
                           static_cast<unsigned char>((n - 192) & 0xff)};
                else {
                    len.push_back(0xff);
                    put_be32(len, static_cast<uint32_t>(n));
                }
                o.put(len);
            }
            o.put(chunk);
        }
        // A body of an exact multiple of the chunk size ends with an empty final chunk.
        if (body % kChunk == 0) {
            unsigned char z = 0;
            o.put(&z, 1);
        }
        o.close();
    }
}

// A stored literal message in armor.
void write_armored(const std::string &dir, uint64_t content) {
    Bytes prefix = literal_prefix('b', "random.bin");
    uint64_t body = prefix.size() + content;
    if (body > 0x7fffffff) die("literal body too large for one definite length");
    Out o(dir + "/armored.asc");
    Armor a(o, "MESSAGE");
    a.put(new_header(11, static_cast<uint32_t>(body)));
    a.put(prefix);
    put_random(a, 0x243f6a8885a308d3ULL, content);
    a.finish();
    o.close();
}

// The signed message inside the compressed packet: a one-pass signature built from the
// seed signature's fields, a text literal packet, and the seed signature itself.
// The signature does not cover this text; no lister verifies it.
template <class Sink> void signed_text(const Bytes &sig, uint64_t content, Sink &&sink) {
    // Seed signature: old format, two-octet length, version 4 (RFC 4880 5.2.3).
    if (sig.size() < 20 || sig[0] != 0x89 || sig[3] != 4) die("unexpected seed signature layout");
    unsigned sigtype = sig[4], pubalg = sig[5], hashalg = sig[6];
    // The issuer key ID, from the unhashed issuer subpacket (type 16).
    size_t hl = static_cast<size_t>(sig[7]) << 8 | sig[8];
    size_t u = 9 + hl;
    size_t ul = static_cast<size_t>(sig.at(u)) << 8 | sig.at(u + 1);
    const unsigned char *keyid = nullptr;
    for (size_t i = u + 2; i < u + 2 + ul;) {
        size_t sl = sig.at(i);
        if (sl >= 192) die("long subpacket in the seed signature");
        if (sig.at(i + 1) == 16 && sl == 9) keyid = &sig.at(i + 2);
        i += 1 + sl;
    }
    if (!keyid) die("no issuer key ID in the seed signature");
    // One-pass signature packet (RFC 4880 5.4), old format.
    Bytes ops{0x90,
              0x0d,
              3,
              static_cast<unsigned char>(sigtype),
              static_cast<unsigned char>(hashalg),
              static_cast<unsigned char>(pubalg)};
    ops.insert(ops.end(), keyid, keyid + 8);
    ops.push_back(1);
    sink(ops.data(), ops.size());

    Bytes prefix = literal_prefix('t', "prose.txt");
    uint64_t body = prefix.size() + content;
    if (body > 0x7fffffff) die("literal body too large for one definite length");
    Bytes h = new_header(11, static_cast<uint32_t>(body));
    sink(h.data(), h.size());
    sink(prefix.data(), prefix.size());
    TextGen tg;
    std::string buf;
    for (uint64_t left = content; left;) {
        size_t n = left < MiB ? left : MiB;
        tg.fill(buf, n);
        sink(reinterpret_cast<const unsigned char *>(buf.data()), n);
        left -= n;
    }
    sink(sig.data(), sig.size());
}

void write_zlib(const std::string &seed, const std::string &dir, uint64_t content) {
    Bytes sig = read_file(seed + "/text.sig");
    Out o(dir + "/zlib.gpg");
    const unsigned char head[2] = {0xa3, 2}; // old format, indeterminate length; ZLIB
    o.put(head, 2);
    z_stream z{};
    if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK) die("deflateInit failed");
    std::vector<unsigned char> zout(1 << 18);
    auto pump = [&](const unsigned char *p, size_t n, int flush) {
        z.next_in = const_cast<unsigned char *>(p);
        z.avail_in = static_cast<uInt>(n);
        int rc;
        do {
            z.next_out = zout.data();
            z.avail_out = static_cast<uInt>(zout.size());
            rc = deflate(&z, flush);
            if (rc == Z_STREAM_ERROR) die("deflate failed");
            o.put(zout.data(), zout.size() - z.avail_out);
        } while (z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    };
    signed_text(sig, content, [&](const unsigned char *p, size_t n) { pump(p, n, Z_NO_FLUSH); });
    pump(nullptr, 0, Z_FINISH);
    deflateEnd(&z);
    o.close();
}

void write_bzip2(const std::string &seed, const std::string &dir, uint64_t content) {
    Bytes sig = read_file(seed + "/text.sig");
    Out o(dir + "/bzip2.gpg");
    const unsigned char head[2] = {0xa3, 3}; // old format, indeterminate length; BZip2
    o.put(head, 2);
    bz_stream bz{};
    if (BZ2_bzCompressInit(&bz, 9, 0, 0) != BZ_OK) die("BZ2_bzCompressInit failed");
    std::vector<char> bout(1 << 18);
    auto pump = [&](const unsigned char *p, size_t n, int action) {
        bz.next_in = reinterpret_cast<char *>(const_cast<unsigned char *>(p));
        bz.avail_in = static_cast<unsigned>(n);
        for (;;) {
            bz.next_out = bout.data();
            bz.avail_out = static_cast<unsigned>(bout.size());
            int rc = BZ2_bzCompress(&bz, action);
            if (rc < 0) die("BZ2_bzCompress failed");
            o.put(bout.data(), bout.size() - bz.avail_out);
            if (action == BZ_FINISH ? rc == BZ_STREAM_END : bz.avail_in == 0) break;
        }
    };
    signed_text(sig, content, [&](const unsigned char *p, size_t n) { pump(p, n, BZ_RUN); });
    pump(nullptr, 0, BZ_FINISH);
    BZ2_bzCompressEnd(&bz);
    o.close();
}

// One marker packet (RFC 4880 5.8): start-up time and nothing else.
void write_tiny(const std::string &dir) {
    Out o(dir + "/tiny.gpg");
    const unsigned char m[5] = {0xa8, 0x03, 'P', 'G', 'P'};
    o.put(m, sizeof m);
    o.close();
}

} // namespace

int main(int argc, char **argv) {
    double scale = 1.0;
    int i = 1;
    if (i + 1 < argc && strcmp(argv[i], "-s") == 0) {
        scale = atof(argv[i + 1]);
        i += 2;
    }
    if (argc - i != 2 || !(scale > 0) || scale > 8) {
        fprintf(stderr, "usage: quelpix-benchgen [-s SCALE] SEEDDIR OUTDIR\n"
                        "  SCALE (0 to 8, default 1) multiplies the sizes of the large inputs\n");
        return 2;
    }
    std::string seed = argv[i], dir = argv[i + 1];
    auto mib = [&](double n) { return static_cast<uint64_t>(n * scale * MiB); };

    write_keyrings(seed, dir);
    write_literals(dir, mib(200));
    write_zlib(seed, dir, mib(200));
    write_bzip2(seed, dir, mib(50));
    write_armored(dir, mib(48)); // 48 MiB of packet bytes make about 64 MiB of armor
    write_tiny(dir);
    return 0;
}
