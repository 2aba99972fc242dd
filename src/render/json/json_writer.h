// json_writer: JSON Lines (RFC 8259) written as it is produced, through the listing's
// writer, at constant memory: one top-level value per line, strings in pieces.
//
// The writer places the commas and colons, escapes strings and checks UTF-8;
// callers only say what comes next. A top-level value ends its line. Misuse
// (a value where a key is due, a close with nothing open) is dropped rather
// than written, so the output stays well-formed whatever the caller does.
//
// Text that is not valid UTF-8 is written with U+FFFD in place of each maximal
// ill-formed subpart (the Unicode substitution practice) and the call reports it
// (false), so the caller can add the exact bytes in hex beside it. Keys are the
// program's own snake_case names and are written as they are.
#pragma once

#include <cstddef>
#include <cstdint>

namespace json {

// Containers open at once; one past it, a container is written as null and
// everything inside it dropped, up to its close. Room for the deepest nesting
// the decoders allow (embedded signatures, three levels each).
constexpr int kMaxDepth = 256;

void begin_object();
void end_object();
void begin_array();
void end_array();
void key(const char *k);
// The key k followed by suffix, as one name.
void key(const char *k, const char *suffix);
// A key and its value in one write: a number, or a word as word() writes it.
void key_number(const char *k, long long v);
void key_word(const char *k, const char *v);

// Members the caller puts together in place, as a table of them: members_begin
// gives room for kMembersRoom bytes after the comma that is due, members_end(p)
// takes what was written up to p, `"key":value` pairs joined by commas, nothing
// to escape. Nothing else is written in between. nullptr where no key is due.
constexpr size_t kMembersRoom = 512;
char *members_begin();
void members_end(char *p);
// The digits of v at p, as number() writes them (20 bytes at most); their end.
char *put_number(char *p, long long v);

void number(long long v);
void unsigned_number(unsigned long long v);
void boolean(bool b);
// A value the caller made: n bytes that are one JSON value, with nothing to escape.
void raw(const char *s, size_t n);
void null();

// A string of the program's own (a symbol, a fixed word): printable ASCII without
// a quote or a backslash, written as it is.
void word(const char *s);

// A whole string; false when the bytes were not all valid UTF-8.
bool text(const char *s);
bool text(const void *p, size_t n);

// A string written in pieces: a piece may end inside a multibyte sequence, the
// next piece continues it. text_end reports whether every byte was valid UTF-8.
void text_begin();
void text_piece(const void *p, size_t n);
bool text_end();

// Bytes as a string of hex digits, two a byte, no blanks; in pieces as well.
void hex(const void *p, size_t n, bool upper);
void hex_begin(bool upper);
void hex_piece(const void *p, size_t n);
void hex_end();

// Whether the bytes are all valid UTF-8 (the test text_end makes, without writing).
bool valid_utf8(const void *p, size_t n);

// Open containers (and string) of the current line; 0 between lines.
int depth();

// Ends the current line whatever is open: a string is closed, a key waiting for
// its value gets null, every container is closed; the outermost object gets
// "cut": true first. Nothing happens between lines.
void cut_line();

// The last line of a listing: {"end":"complete"}, or with error the text of the
// fatal diagnostic, {"end":"error","error":"..."}. A line still open is cut first.
void end_line(const char *error);

// Forgets every open container, for a next listing or a test.
void reset();

} // namespace json
