// text: the text listing's lines of damage (--resync).
#include "emit/emit.h"
#include "render/text/text_line.h"

#include <cinttypes>
#include <cstdio>

using namespace text_out;

namespace render_text {

// The damage and the range passed over stand at the left margin, as headers
// do: the packets after them start afresh. --hex shows under the damage line
// the bytes read of the line it cut.
void damage(const char *text, uint64_t offset, uint64_t packet_offset) {
    indent = 1;
    pending = 0;
    printf("Damage - offset %" PRIu64 ", in the packet at offset %" PRIu64 ": %s\n", offset, packet_offset, text);
    if (opt.hex) hexview::line_end();
}

void passed_over(uint64_t offset, uint64_t length) {
    printf("Passed over - %" PRIu64 " bytes, offsets %" PRIu64 " to %" PRIu64 "\n", length, offset,
           offset + length - 1);
}

void listed_again(uint64_t offset, uint64_t length, uint64_t packet_offset) {
    printf("Listed again - %" PRIu64 " bytes, offsets %" PRIu64 " to %" PRIu64 ", which the packet at offset %" PRIu64
           " took\n",
           length, offset, offset + length - 1, packet_offset);
}

void resync_summary(uint64_t ranges) {
    printf("Resync - %" PRIu64 " range%s passed over\n", ranges, ranges == 1 ? "" : "s");
}

} // namespace render_text
