// json_window: a JSON line's room, in stdout's buffer where the stream lends it.
#include "render/json/json_window.h"

#include "out/writer.h"

#include <climits>
#include <cstring>

namespace json_window {

window win;

void hand_over() {
    if (win.direct)
        out_advance(win.cur);
    else if (win.cur > win.stage)
        put_mem(win.stage, static_cast<int>(win.cur - win.stage));
    win.cur = win.lim = nullptr;
    win.direct = false;
}

void take_room(size_t n) {
    hand_over();
    char *end;
    char *p = out_window(n, &end);
    if (p) {
        win.cur = p;
        win.lim = end;
        win.direct = true;
    } else {
        win.cur = win.stage;
        win.lim = win.stage + kStage;
    }
}

// A run at least this long that finds too little room goes to the listing's
// writer at once, which writes a long run past the stream's buffer.
constexpr size_t kLong = 1024;

void out(const char *s, size_t n) {
    if (n == 0) return;
    if (n > static_cast<size_t>(win.lim - win.cur)) {
        if (n >= kLong) {
            hand_over();
            while (n > 0) {
                int k = n > INT_MAX / 2 ? INT_MAX / 2 : static_cast<int>(n);
                put_mem(s, k);
                s += k;
                n -= static_cast<size_t>(k);
            }
            return;
        }
        take_room(n);
    }
    memcpy(win.cur, s, n);
    win.cur += n;
}

void out(const char *s) {
    out(s, strlen(s));
}

} // namespace json_window
