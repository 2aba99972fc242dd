// terminal_text: text from the input as it reaches a terminal. When standard output
// is a terminal, control characters in the text are shown as -g shows bytes
// (\xhh): C0 but tab (and the line ends of text written line by line, a
// literal's content and clear-signed text), DEL, C1 (U+0080 to U+009F in UTF-8)
// and every byte that is not part of valid UTF-8; valid UTF-8 stays as it is.
// Anywhere else the bytes go out as they are, and nothing here runs.
#pragma once

#include "base.h"
#include "out/writer.h"

#include <cstddef>

inline void nothing_held() {}

struct terminal_output {
    bool escape = false; // standard output is a terminal (decided once, at start)
    // Writes a run of a text field of that key: pdump_run, or on a terminal the
    // escaping form (chosen once, so the plain path tests nothing); text_end
    // after the field's last run.
    void (*text)(const byte *p, int n, const char *key) = pdump_run;
    void (*text_end)() = nothing_held;
    // A UTF-8 sequence or a CR begun at the end of one piece, waiting for the next.
    byte held[4] = {};
    int nheld = 0;
    int need = 0;
    bool lines = false;
};
extern terminal_output terminal;

// Called once before the listing.
void decide_terminal(bool is_terminal);
// A piece of one text; lines: its line ends (LF, CR LF) are kept.
void terminal_text(const byte *s, size_t n, bool lines);
// The text has ended: what is held is escaped.
void terminal_text_end();
