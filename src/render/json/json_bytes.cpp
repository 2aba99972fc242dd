// json_bytes: the bytes behind each member of the JSON listing; see json_bytes.h.
#include "render/json/json_bytes.h"

#include "render/hex/hexview.h"
#include "render/json/json_frames.h"
#include "render/json/json_writer.h"

#include <cstring>

namespace {

void piece(void *, const byte *p, size_t n) {
    json::hex_piece(p, n);
}

// A span short enough is made here whole and written as one value: most are a
// few bytes, and a keyring has some twenty a packet.
constexpr uint64_t kWhole = 256;
constexpr char HEX[] = "0123456789ABCDEF";

struct small_span {
    char buf[3 * 24 + 96 + 2 * kWhole];
    char *w = buf;
    void s(const char *t, size_t n) {
        memcpy(w, t, n);
        w += n;
    }
    template <size_t N> void lit(const char (&t)[N]) { s(t, N - 1); }
    void u(uint64_t v) {
        char d[24];
        char *e = d + sizeof d, *p = e;
        do {
            *--p = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        s(p, static_cast<size_t>(e - p));
    }
};

void hex_into(void *ctx, const byte *p, size_t n) {
    small_span &o = *static_cast<small_span *>(ctx);
    for (size_t i = 0; i < n; i++) {
        o.w[0] = HEX[p[i] >> 4];
        o.w[1] = HEX[p[i] & 15];
        o.w += 2;
    }
}

// {"depth", "offset", "length", "hex", "elided"} of the span s, just synced, and
// "secret" when what is elided is (or may be) secret key material; a long
// one's hex streams from hexview, whose temporary file holds what passes 64 KiB.
void span_object(const hexview::span &s) {
    if (s.shown <= kWhole) {
        small_span o;
        o.lit("{\"depth\":");
        o.u(static_cast<uint64_t>(s.level));
        o.lit(",\"offset\":");
        o.u(s.offset);
        o.lit(",\"length\":");
        o.u(s.length);
        o.lit(",\"hex\":\"");
        hexview::take(hex_into, &o);
        o.lit("\",\"elided\":");
        o.u(s.length - s.shown);
        if (s.secret == hexview::withheld::redacted)
            o.lit(",\"redacted\":true");
        else if (s.secret != hexview::withheld::none)
            o.lit(",\"secret\":true");
        o.lit("}");
        json::raw(o.buf, static_cast<size_t>(o.w - o.buf));
        return;
    }
    json::begin_object();
    json::key_number("depth", s.level);
    json::key("offset");
    json::unsigned_number(s.offset);
    json::key("length");
    json::unsigned_number(s.length);
    json::key("hex");
    json::hex_begin(true);
    hexview::take(piece, nullptr);
    json::hex_end();
    json::key("elided");
    json::unsigned_number(s.length - s.shown);
    if (s.secret != hexview::withheld::none) {
        json::key(s.secret == hexview::withheld::redacted ? "redacted" : "secret");
        json::boolean(true);
    }
    json::end_object();
}

void ignore(void *, const byte *, size_t) {}

// A line that holds one span: bytes that no packet line can take.
void own_line(const char *key, const hexview::span &s) {
    json_frames::begin_line(json_frames::kBytes);
    json_frames::member(key, "_bytes");
    span_object(s);
    json_frames::end_line();
}

// Bytes that no report took before an undecoded run go beside the run, as the
// text shows them under the line before it.
void on_undecoded() {
    json_bytes::place(hexview::pending().undecoded ? "undecoded" : "unreported");
}

} // namespace

namespace json_bytes {

void start() {
    hexview::set_undecoded_sink(on_undecoded);
}

bool waiting() {
    return hexview::pending().length > 0;
}

void place(const char *key) {
    hexview::span s = hexview::pending();
    if (s.length == 0) {
        hexview::take(ignore, nullptr); // an elided field of no bytes: the next one is whole
        return;
    }
    if (!json_frames::in_line()) {
        own_line(s.undecoded ? "undecoded" : "unreported", s);
        return;
    }
    json_frames::member(key, "_bytes");
    span_object(s);
}

void value() {
    span_object(hexview::pending());
}

void cut() {
    // A fatal diagnostic of hexview itself (no tap left) must not come back here.
    if (!hexview::cut_once()) return;
    hexview::span s = hexview::pending();
    if (s.length > 0) own_line("cut", s);
}

} // namespace json_bytes
