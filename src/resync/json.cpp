// json: the JSON lines of damage (--resync), each a line of its own
// between the packets' lines.
#include "emit/emit.h"
#include "render/json/json_frames.h"
#include "render/json/json_writer.h"

namespace render_json {

namespace {

void line_begin() {
    if (json_frames::in_line()) packet_end();
    json::begin_object();
}

} // namespace

// The cut line has ended before it (emit::fatal_cut).
void damage(const char *text, uint64_t offset, uint64_t packet_offset) {
    line_begin();
    json::key("error");
    json::text(text);
    json::key("offset");
    json::unsigned_number(offset);
    json::key("packet_offset");
    json::unsigned_number(packet_offset);
    json::end_object();
}

void passed_over(uint64_t offset, uint64_t length) {
    line_begin();
    json::key("passed_over");
    json::unsigned_number(length);
    json::key("offset");
    json::unsigned_number(offset);
    json::end_object();
}

void listed_again(uint64_t offset, uint64_t length, uint64_t packet_offset) {
    line_begin();
    json::key("listed_again");
    json::unsigned_number(length);
    json::key("offset");
    json::unsigned_number(offset);
    json::key("packet_offset");
    json::unsigned_number(packet_offset);
    json::end_object();
}

void resync_summary(uint64_t ranges) {
    line_begin();
    json::key("ranges_passed_over");
    json::unsigned_number(ranges);
    json::end_object();
}

} // namespace render_json
