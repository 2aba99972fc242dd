// squeeze: the compressors of --asm and the bounded inflater of --disasm's
// nested blocks, over zlib and libbz2.
#include "asm/asm.h"

#include <bzlib.h>
#include <zlib.h>

namespace pgpasm {

// Packs the whole input in one go: the finish flag is passed from the first call, and each turn
// only drains up to 65536 bytes into out until the library reports the end of the stream. On
// false, out is empty if the library did not start, or may hold part of a stream.
bool compress(squeeze how, const bytes &in, bytes &out) {
    out.clear();
    if (how == squeeze::bzip2) {
        bz_stream s{};
        if (BZ2_bzCompressInit(&s, 9, 0, 0) != BZ_OK) return false;
        bytes buf(65536);
        s.next_in = const_cast<char *>(reinterpret_cast<const char *>(in.data()));
        s.avail_in = static_cast<unsigned>(in.size());
        int r;
        do {
            s.next_out = reinterpret_cast<char *>(buf.data());
            s.avail_out = static_cast<unsigned>(buf.size());
            r = BZ2_bzCompress(&s, BZ_FINISH);
            // avail_out is the room left unused, so with 60000 left, 5536 bytes are appended.
            out.insert(out.end(), buf.begin(), buf.end() - s.avail_out);
        } while (r == BZ_FINISH_OK);
        BZ2_bzCompressEnd(&s);
        return r == BZ_STREAM_END;
    }
    z_stream s{};
    // Window bits of 15 give the zlib wrapper; the negative value gives a raw deflate stream with
    // the same 32 KiB window.
    if (deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, how == squeeze::zlib ? 15 : -15, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    bytes buf(65536);
    s.next_in = const_cast<Bytef *>(in.data());
    s.avail_in = static_cast<uInt>(in.size());
    int r;
    do {
        s.next_out = buf.data();
        s.avail_out = static_cast<uInt>(buf.size());
        r = deflate(&s, Z_FINISH);
        out.insert(out.end(), buf.begin(), buf.end() - s.avail_out);
    } while (r == Z_OK || r == Z_BUF_ERROR);
    deflateEnd(&s);
    return r == Z_STREAM_END;
}

namespace {

// What inflate adds to out in one step, bounded by what is left of the limit.
std::size_t room(const bytes &out, std::size_t limit) {
    // The subtraction is unsigned, so out must not outgrow limit. Both loops keep to this by
    // adding at most the room returned: a limit of 70000 gives steps of 65536, 4464, then 0.
    std::size_t left = limit - out.size();
    return left < 65536 ? left : 65536;
}

} // namespace

// On failure out keeps what was decoded so far and why names the cause. Output that fills limit
// exactly still fails unless the decoder reports the end of the stream in that same step.
bool inflate(squeeze how, const std::uint8_t *p, std::size_t n, std::size_t limit, bytes &out,
             std::string &why) {
    out.clear();
    bytes buf(65536);
    if (how == squeeze::bzip2) {
        bz_stream s{};
        if (BZ2_bzDecompressInit(&s, 0, 0) != BZ_OK) {
            why = "libbz2 did not start";
            return false;
        }
        s.next_in = const_cast<char *>(reinterpret_cast<const char *>(p));
        s.avail_in = static_cast<unsigned>(n);
        int r = BZ_OK;
        while (r == BZ_OK) {
            std::size_t k = room(out, limit);
            if (k == 0) break;
            s.next_out = reinterpret_cast<char *>(buf.data());
            s.avail_out = static_cast<unsigned>(k);
            r = BZ2_bzDecompress(&s);
            out.insert(out.end(), buf.begin(), buf.begin() + static_cast<long>(k - s.avail_out));
            // With the input used up and output room to spare, another call would make no progress
            // and the loop would never end.
            if (r == BZ_OK && s.avail_in == 0 && s.avail_out != 0) break;
        }
        BZ2_bzDecompressEnd(&s);
        if (r == BZ_STREAM_END) return true;
        // An OK here means the loop broke off: a full out points to the bound, otherwise input is
        // missing.
        why = r == BZ_OK ? (out.size() == limit ? "it inflates past the bound of what is shown"
                                                : "the bzip2 stream ends early")
                         : "the bzip2 stream is broken";
        return false;
    }
    z_stream s{};
    if (inflateInit2(&s, how == squeeze::zlib ? 15 : -15) != Z_OK) {
        why = "zlib did not start";
        return false;
    }
    s.next_in = const_cast<Bytef *>(p);
    s.avail_in = static_cast<uInt>(n);
    int r = Z_OK;
    while (r == Z_OK) {
        std::size_t k = room(out, limit);
        if (k == 0) break;
        s.next_out = buf.data();
        s.avail_out = static_cast<uInt>(k);
        r = ::inflate(&s, Z_NO_FLUSH);
        out.insert(out.end(), buf.begin(), buf.begin() + static_cast<long>(k - s.avail_out));
        if (r == Z_OK && s.avail_in == 0 && s.avail_out != 0) break;
    }
    inflateEnd(&s);
    if (r == Z_STREAM_END) return true;
    // zlib gives Z_BUF_ERROR when it can make no progress, as with empty input, so that counts as
    // an early end and not as broken data.
    why = r == Z_OK ? (out.size() == limit ? "it inflates past the bound of what is shown"
                                           : "the compressed stream ends early")
         : r == Z_BUF_ERROR ? "the compressed stream ends early"
                            : "the compressed stream is broken";
    return false;
}

} // namespace pgpasm
