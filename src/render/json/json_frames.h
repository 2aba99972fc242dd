// json_frames: the objects of the JSON line being written (render_json.cpp): which are
// open, the names each has taken, the list each holds, and text gathered in a window.
//
// A line is one outermost object (a packet's, a block's); groups open objects in it,
// as members or as elements of its open list. Every member goes through here, so
// that no object takes a name twice (a repeat gets _2, _3...) and nothing is
// written between lines: with no object open, the calls write nothing.
#pragma once

#include "emit/emit.h"

#include <cstddef>

namespace json_frames {

// The kinds of object that are no emit::group: a packet's, an armored block's
// line (--all-blocks), one of its header lines, a partial chunk, and the line
// of a chunk the reader chain took out of compressed data (--offsets).
constexpr int kPacket = -1;
constexpr int kBlock = -2;
constexpr int kHeader = -3;
constexpr int kChunk = -4;
constexpr int kChainChunk = -5;
// The line that ends a decrypted layer (--session-key and the like).
constexpr int kDecryptedEnd = -6;
// A line of bytes that no other line holds (--hex).
constexpr int kBytes = -7;
// A key block subpacket's packets (--modern) stand in objects of its group's kind.
constexpr int kKeyBlock = static_cast<int>(emit::group::key_block);

// The arrays an object can hold, each under its key; one is open at a time.
// packets: those of a key block subpacket (--modern); ciphersuites: the pairs of
// a ciphersuite preference.
enum class list : unsigned char {
    none,
    subpackets,
    flags,
    algorithms,
    chunks,
    headers,
    packets,
    ciphersuites,
    notation_flags
};

// A new line whose outermost object is of kind; whatever was open is forgotten.
void begin_line(int kind);
// Closes every object of the line, which ends it; nothing happens between lines.
void end_line();
// Forgets every object, after the writer has cut the line.
void forget();

bool in_line();
// The kind of the innermost object, and whether it lists its algorithms.
int innermost();
bool algorithm_list();

// An object inside the innermost: its member key, or the next element of
// the open list (key nullptr). pop closes it if it is of that kind.
void push(int kind, const char *key, bool algorithm_list = false);
void pop(int kind);
void open_list(list l);

// The first members of the object just pushed, which has no names yet, written
// at once: the room json::members_begin gives, to write them and their values
// in; nullptr where the object is not there to take them. first_members_end,
// next after it, takes the n keys written (no more than an object remembers)
// and ends the members at p.
char *first_members();
void first_members_end(char *p, const char *const *keys, int n);

// Writes the key of a member (key and suffix as one name); false between lines.
bool member(const char *key, const char *suffix = "");
void number_member(const char *key, long long v);
// A value of the program's own: a symbol or a fixed word.
void word_member(const char *key, const char *v);
// The next element, or the value of the member just named.
void table_value(int id, const emit::named *name);
// The same for a flag's value.
void flag_value(unsigned long long v, const emit::named *name);
// The identifier of a table row, null where it has none.
void symbol(const emit::named *name);
// Reads len bytes of the body into an uppercase hex string value.
void hex_body(long long len);

// A text field in pieces of any size, at constant memory: as text (and its bytes
// in hex under KEY_hex where they are not UTF-8) when it fits the 64 KiB window,
// else under KEY_hex alone. field_end of no field does nothing; the fatal hook
// ends a cut field with it, so what was read is shown.
void field_begin(const char *key);
void field_piece(const byte *p, size_t n);
void field_end();
// Reads a text field of len bytes from the body.
void text_body(const char *key, long long len);
// The same for text that a NUL may end: the NUL is not in the value. 1 where it
// ended in one, 0 where not, -1 where nothing was written.
int text_body_terminated(const char *key, int len);

// A field given in parts (words), one string; any other member ends it.
void parts_begin(const char *key);
void parts_piece(const char *s, size_t n);
void parts_end();

} // namespace json_frames
