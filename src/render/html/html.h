// html: the listing as one self-contained HTML page (--html), its tree of
// lines beside panes of the bytes each line was read from.
//
// The text listing is written as always, into a stream of our own in place of
// standard output; hexview hands over each line's bytes as --hex would show
// them (elided fields and secret key material shortened the same way); a side
// consumer of the reports places each line in the tree (packets, the packets
// of compressed and decrypted layers inside the packet that holds them). The
// page streams to standard output as the listing goes: a record a line, then
// the script and style (src/render/html/assets) that lay them out.
#pragma once

namespace html {

// Under --html, before the first byte is read and before hexview::start():
// takes standard output over and sets the page's hooks; the page ends at exit.
void start();

// A finding about the line the listing wrote last (a lint's, made during
// that line's report): the page lists it above the tree, linked to the line,
// and marks the line. severity: 0 note, 1 warning, 2 error.
void finding(int severity, const char *text);

} // namespace html
