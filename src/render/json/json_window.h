// json_window: the room a JSON line is put together in (json_writer.cpp), and
// what goes out of it to the listing's writer.
//
// A line is written straight into stdout's buffer (writer.h), taken as a window
// of room for as long as the line lasts and handed back when it ends: a line is
// dozens of short pieces, each one copy. Where the stream lends no room (not
// fully buffered) the window is a stage of the writer's own, written out a line
// at a time, or in full stages while a line is long.
#pragma once

#include <cstddef>

namespace json_window {

constexpr size_t kStage = 8192;

struct window {
    char *cur = nullptr; // the next byte of the window
    char *lim = nullptr; // its end
    bool direct = false; // the window is in stdout's buffer
    char stage[kStage];
};

extern window win;

// Whatever the window holds goes out; the window is given up.
void hand_over();
// A window with room for n bytes (at most kStage), the old one handed over.
void take_room(size_t n);

// Room for n bytes (at most kStage) at the window's end, to put a piece together
// in place; commit(p) takes what was written up to p.
inline char *room(size_t n) {
    if (static_cast<size_t>(win.lim - win.cur) < n) take_room(n);
    return win.cur;
}

inline void commit(char *p) {
    win.cur = p;
}

// n bytes, or a C string, at the window's end.
void out(const char *s, size_t n);
void out(const char *s);

inline void put_c(char c) {
    room(1);
    *win.cur++ = c;
}

} // namespace json_window
