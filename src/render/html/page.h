// page: the page's form. The head with its style, then one record a line
// of the listing in a text block the script reads, then the script; every
// record is written as its line is placed, so the page streams.
//
// A record is one line of the block: fields parted by blanks up to the first
// '|', then the text, with '\' as "\\", a line end as "\n" and '<' as "\l"
// (the block cannot end early):
//   f|p|u DELTA [PANE OFFSET LENGTH SHOWN WHY BASE64]|TEXT
//       a line (p: a packet header, u: bytes no line names); DELTA: how many
//       lines back its parent stands (0: none); its bytes, where it read some:
//       the pane, the offset and length in that pane's stream, how many of
//       them are in BASE64, and WHY the rest is not (1 elided, 2 secret key
//       material, 3 possibly secret)
//   f|p|u DELTA =LENGTH BASE64|TEXT
//       the same for bytes that follow on from the last line's with bytes, in
//       its pane, all of them shown (most lines: a third less to read)
//   P ID LEVEL CONTAINER BLOCK|       a pane: the stream of LEVEL (0: the input
//       or armored block BLOCK; more: inside the packet of line CONTAINER)
//   D FATAL|TEXT                      a diagnostic
//   F LINE SEVERITY|TEXT              a finding about line LINE (0 note, 1
//       warning, 2 error)
//   E LINES BYTES|                    the end: lines and bytes past the page's limits
#pragma once

#include "render/hex/hexview.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace html_page {

// Past these the page stops taking lines and says how many it left out: a
// browser lays out a few million lines and some tens of MiB of bytes at once
// (docs/performance.md).
constexpr unsigned long long kMaxLines = 4000000;
constexpr unsigned long long kMaxBytes = 64ull << 20;

struct line {
    char kind = 'f';
    int parent_delta = 0;
    std::string_view text;
    int pane = -1; // no bytes
    const hexview::span *span = nullptr;
    std::string_view bytes;
};

struct writer {
    FILE *out = nullptr;
    unsigned long long lines = 0, bytes = 0;
    unsigned long long left_lines = 0, left_bytes = 0;
    int last_pane = -1; // where the last line with bytes ended
    uint64_t last_end = 0;

    void start(FILE *to, const char *title);
    void pane(int id, int level, int container, unsigned long long block);
    void node(const line &l);
    void diagnostic(const char *text, bool fatal);
    void finding(int line, int severity, const char *text);
    void end();
    bool full() const {
        return lines >= kMaxLines || bytes >= kMaxBytes;
    }
    // A line past the limits, which read n bytes.
    void left(uint64_t n) {
        left_lines++;
        left_bytes += n;
    }

  private:
    void put(std::string_view s);
    void put_text(std::string_view s);
    void put_number(unsigned long long v);
};

} // namespace html_page
