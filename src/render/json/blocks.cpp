// blocks: the lines of the armored blocks (--all-blocks): a block's
// kind and header lines, a clear-signed message's text, the armor checksum.
#include "emit/emit.h"
#include "cli/options.h"

#include "render/json/json_frames.h"
#include "render/json/json_writer.h"

using namespace json_frames;

namespace render_json {

namespace {

uint64_t block = 0; // the number of the armored block being listed

} // namespace

// A block's line: its number, kind and header lines, and for a clear-signed
// message its text and size; it ends where the block's first packet begins.
void block_begin(uint64_t n, const byte *kind, size_t len) {
    if (in_line()) packet_end();
    block = n;
    begin_line(kBlock);
    member("block");
    json::unsigned_number(n);
    field_begin("kind");
    field_piece(kind, len);
    field_end();
}

void armor_header(const byte *p, size_t len, bool first, bool last) {
    if (!in_line()) return;
    if (first) {
        open_list(list::headers);
        push(kHeader, nullptr);
        field_begin("line");
    }
    if (innermost() != kHeader) return;
    field_piece(p, len);
    if (last) {
        field_end();
        pop(kHeader);
    }
}

void armor_checksum(const byte *p, size_t len) {
    if (in_line()) packet_end();
    begin_line(kBlock);
    member("block");
    json::unsigned_number(block);
    field_begin("armor_checksum");
    field_piece(p, len);
    field_end();
    packet_end();
}

void cleartext_begin() {
    if (opt.l) field_begin("cleartext");
}

void cleartext(const byte *p, size_t len) {
    if (opt.l) field_piece(p, len);
}

void cleartext_end(uint64_t lines, uint64_t octets) {
    if (opt.l) field_end();
    if (member("cleartext_lines")) json::unsigned_number(lines);
    if (member("cleartext_octets")) json::unsigned_number(octets);
    packet_end();
}

} // namespace render_json
