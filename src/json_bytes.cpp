// json_bytes: the bytes behind each member of the JSON listing; see json_bytes.h.
#include "json_bytes.h"

#include "hexview.h"
#include "json_frames.h"
#include "json_writer.h"

namespace {

void piece(void *, const byte *p, size_t n) {
    json::hex_piece(p, n);
}

// {"depth", "offset", "length", "hex", "elided"}; the hex streams from hexview,
// whose temporary file holds what passes 64 KiB.
void span_object() {
    hexview::span s = hexview::pending();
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
    json::end_object();
}

void ignore(void *, const byte *, size_t) {}

// A line that holds one span: bytes that no packet line can take.
void own_line(string key) {
    json_frames::begin_line(json_frames::kBytes);
    json_frames::member(key, "_bytes");
    span_object();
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

void place(string key) {
    hexview::span s = hexview::pending();
    if (s.length == 0) {
        hexview::take(ignore, nullptr); // an elided field of no bytes: the next one is whole
        return;
    }
    if (!json_frames::in_line()) {
        own_line(s.undecoded ? "undecoded" : "unreported");
        return;
    }
    json_frames::member(key, "_bytes");
    span_object();
}

void value() {
    span_object();
}

void cut() {
    if (hexview::pending().length > 0) own_line("cut");
}

} // namespace json_bytes
