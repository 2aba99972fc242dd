// json_frames: the objects of the JSON line being written: which are open, the names
// each has taken, the list it holds, and its text fields gathered in a window.
#include "render/json/json_frames.h"
#include "read/chain.h"
#include "emit/emit.h"

#include "render/json/json_writer.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace json_frames {

namespace {

// The key of each list; a list is the last member of its object while it is open.
constexpr std::array<const char *, 9> LIST_KEYS = {nullptr,      "subpackets",   "flags",
                                             "algorithms", "chunks",       "headers",
                                             "packets",    "ciphersuites", "notation_flags"};
static_assert(LIST_KEYS.size() == static_cast<int>(list::notation_flags) + 1);

// The objects open in the current line: the packet, then its groups. The
// decoders nest embedded signatures at most 64 deep, two objects a level; past
// kFrames the members still go to the writer, which bounds its own depth.
constexpr int kFrames = 160;
// Member names an object remembers, so that none is written twice.
constexpr int kKeys = 24;
struct member_name {
    const char *key;
    const char *suffix;
};

struct frame {
    int kind = kPacket;
    list open = list::none;
    bool algorithm_list = false; // a preference subpacket: its algorithms are a list
    int nkeys = 0;
    uint64_t seen = 0; // a bit for each name taken, by its pointers: most are new
    std::array<member_name, kKeys> keys{};
};

// A text field is gathered in the window, then written as text, or as text and
// hex when it is not valid UTF-8; a longer one goes on as hex only, as it is read.
constexpr int kWindow = 1 << 16;

struct frames_state {
    std::array<frame, kFrames> frames;
    int top = -1;     // the innermost object of the line; -1 between lines
    int overflow = 0; // objects opened past kFrames
    bool in_parts = false; // a field given in parts is open
    const char *window_key = nullptr; // the text field being gathered
    int window_fill = 0;
    bool window_hex = false; // it outgrew the window: written as hex
    std::array<byte, kWindow> window;
};

frames_state f_;

void end_parts() {
    if (!f_.in_parts) return;
    json::text_end();
    f_.in_parts = false;
}

void close_list(frame &f) {
    if (f.open == list::none) return;
    json::end_array();
    f.open = list::none;
}

// The bit of a name in frame::seen.
inline uint64_t name_bit(const char *key, const char *suffix) {
    uint64_t h = (reinterpret_cast<uintptr_t>(key) ^ reinterpret_cast<uintptr_t>(suffix)) * 0x9E3779B97F4A7C15ull;
    return uint64_t{1} << (h >> 58);
}

inline void remember(frame &f, const char *key, const char *suffix) {
    f.seen |= name_bit(key, suffix);
    if (f.nkeys < kKeys) f.keys[f.nkeys++] = {key, suffix};
}

// How many names the innermost object has taken that are this one (the key and
// its suffix); -1 between lines, where a report has no object to go to. Keys are
// the decoders' literals, one pointer a key; the JSON tests reject any line that
// holds a key twice, which a key spelled in two places would make.
int claim(const char *key, const char *suffix) {
    end_parts();
    if (f_.top < 0) return -1;
    frame &f = f_.frames[f_.top];
    close_list(f);
    int seen = 0;
    if (f.seen & name_bit(key, suffix)) {
        for (int i = 0; i < f.nkeys; i++)
            if (f.keys[i].key == key && f.keys[i].suffix == suffix) seen++;
    }
    remember(f, key, suffix);
    return seen;
}

// A name taken before: the name with _2, _3... after it, made in buf.
[[gnu::noinline]] const char *repeat_name(char (&buf)[128], const char *key, const char *suffix, int seen) {
    snprintf(buf, sizeof buf, "%s%s_%d", key, suffix, seen + 1);
    return buf;
}

} // namespace

void begin_line(int kind) {
    f_.top = -1;
    f_.overflow = 0;
    f_.in_parts = false;
    f_.window_key = nullptr;
    push(kind, nullptr);
}

void end_line() {
    end_parts();
    if (f_.top < 0) return;
    while (f_.top > 0)
        pop(f_.frames[f_.top].kind);
    close_list(f_.frames[0]);
    json::end_object();
    f_.top = -1;
}

void forget() {
    f_.top = -1;
    f_.overflow = 0;
    f_.in_parts = false;
    f_.window_key = nullptr;
}

bool in_line() {
    return f_.top >= 0;
}

int innermost() {
    return f_.top >= 0 ? f_.frames[f_.top].kind : kPacket;
}

bool algorithm_list() {
    return f_.top >= 0 && f_.frames[f_.top].algorithm_list;
}

char *first_members() {
    if (f_.top < 0 || f_.overflow > 0 || f_.in_parts) return nullptr;
    frame &f = f_.frames[f_.top];
    if (f.nkeys != 0 || f.open != list::none) return nullptr;
    return json::members_begin();
}

// The object had no names: they are taken in one sweep.
void first_members_end(char *p, const char *const *keys, int n) {
    frame &f = f_.frames[f_.top];
    int m = n < kKeys ? n : kKeys;
    uint64_t seen = 0;
    for (int i = 0; i < m; i++) {
        seen |= name_bit(keys[i], "");
        f.keys[static_cast<size_t>(i)] = {keys[i], ""};
    }
    f.seen = seen;
    f.nkeys = m;
    json::members_end(p);
}

// Writes the key of a member; false, and nothing written, between lines.
bool member(const char *key, const char *suffix) {
    int seen = claim(key, suffix);
    if (seen < 0) return false;
    if (seen == 0) {
        json::key(key, suffix);
    } else {
        char buf[128];
        json::key(repeat_name(buf, key, suffix, seen));
    }
    return true;
}

void open_list(list l) {
    end_parts();
    if (f_.top < 0) return;
    frame &f = f_.frames[f_.top];
    if (f.open == l) return;
    member(LIST_KEYS[static_cast<int>(l)]);
    json::begin_array();
    f.open = l;
}

// An object that is a member (key) or, with key nullptr, an element of the open list.
void push(int kind, const char *key, bool algorithm_list) {
    if (key) member(key);
    json::begin_object();
    if (f_.top + 1 >= kFrames) {
        f_.overflow++;
        return;
    }
    frame &f = f_.frames[++f_.top];
    f.kind = kind;
    f.open = list::none;
    f.algorithm_list = algorithm_list;
    f.nkeys = 0;
    f.seen = 0;
}

void pop(int kind) {
    end_parts();
    if (f_.overflow > 0) {
        f_.overflow--;
        json::end_object();
        return;
    }
    if (f_.top <= 0 || f_.frames[f_.top].kind != kind) return;
    close_list(f_.frames[f_.top]);
    json::end_object();
    f_.top--;
}

// The common members, key and value in one write.
void number_member(const char *key, long long v) {
    int seen = claim(key, "");
    if (seen == 0) {
        json::key_number(key, v);
    } else if (seen > 0) {
        char buf[128];
        json::key_number(repeat_name(buf, key, "", seen), v);
    }
}

// A value of the program's own: a symbol or a fixed word.
void word_member(const char *key, const char *v) {
    int seen = claim(key, "");
    if (seen == 0) {
        json::key_word(key, v);
    } else if (seen > 0) {
        char buf[128];
        json::key_word(repeat_name(buf, key, "", seen), v);
    }
}

// The identifier of a table row, null for a number the table does not assign.
void symbol(const emit::named *name) {
    if (name && name->id)
        json::word(name->id);
    else
        json::null();
}

namespace {

// The value's digits, with a minus sign where negative, before end.
template <class U> char *digits_before(char *end, U u, bool negative) {
    do {
        *--end = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (negative) *--end = '-';
    return end;
}

[[gnu::always_inline]] inline void table_value_digits(const char *d, size_t nd,
                                                      const emit::named *name) {
    char buf[96];
    char *p = buf;
    memcpy(p, "{\"id\":", 6);
    p += 6;
    memcpy(p, d, nd);
    p += nd;
    const char *id_name = name && name->id ? name->id : nullptr;
    size_t len = id_name ? strlen(id_name) : 0;
    if (len > sizeof buf - 40) { // longer than any row's: written in parts
        json::begin_object();
        json::key("id");
        json::raw(d, nd);
        json::key("name");
        symbol(name);
        json::end_object();
        return;
    }
    memcpy(p, ",\"name\":", 8);
    p += 8;
    if (id_name) {
        *p++ = '"';
        memcpy(p, id_name, len);
        p += len;
        *p++ = '"';
    } else {
        memcpy(p, "null", 4);
        p += 4;
    }
    *p++ = '}';
    json::raw(buf, static_cast<size_t>(p - buf));
}

} // namespace

// {"id": N, "name": the row's identifier or null}, made here and written at
// once: a keyring has several in every signature.
void table_value(int id, const emit::named *name) {
    // An identifier is a byte or a flag value: 0 to 255, or -1 and up.
    unsigned int u = id < 0 ? 0u - static_cast<unsigned int>(id) : static_cast<unsigned int>(id);
    char digits[12];
    char *d = digits_before(digits + sizeof digits, u, id < 0);
    table_value_digits(d, static_cast<size_t>(digits + sizeof digits - d), name);
}

void flag_value(unsigned long long v, const emit::named *name) {
    char digits[24];
    char *d = digits_before(digits + sizeof digits, v, false);
    table_value_digits(d, static_cast<size_t>(digits + sizeof digits - d), name);
}

void hex_body(long long len) {
    json::hex_begin(true);
    const byte *p;
    while (len > 0) {
        int n = Getc_bulk(&p, len > kWindow ? kWindow : static_cast<int>(len));
        json::hex_piece(p, static_cast<size_t>(n));
        len -= n;
    }
    json::hex_end();
}

namespace {

void text_field(const char *key, const byte *p, size_t n) {
    if (!member(key) || json::text(p, n)) return;
    member(key, "_hex");
    json::hex(p, n, true);
}

} // namespace

void field_begin(const char *key) {
    f_.window_key = f_.top >= 0 ? key : nullptr;
    f_.window_fill = 0;
    f_.window_hex = false;
}

void field_piece(const byte *p, size_t n) {
    if (!f_.window_key || n == 0) return; // an empty piece may come without bytes (p null)
    if (f_.window_hex) {
        json::hex_piece(p, n);
        return;
    }
    if (n <= static_cast<size_t>(kWindow - f_.window_fill)) {
        memcpy(f_.window.data() + f_.window_fill, p, n);
        f_.window_fill += static_cast<int>(n);
        return;
    }
    member(f_.window_key, "_hex");
    json::hex_begin(true);
    json::hex_piece(f_.window.data(), static_cast<size_t>(f_.window_fill));
    json::hex_piece(p, n);
    f_.window_hex = true;
}

void field_end() {
    if (!f_.window_key) return;
    const char *key = f_.window_key;
    f_.window_key = nullptr;
    if (f_.window_hex)
        json::hex_end();
    else
        text_field(key, f_.window.data(), static_cast<size_t>(f_.window_fill));
}

void text_body(const char *key, long long len) {
    field_begin(key);
    const byte *p;
    while (len > 0) {
        int n = Getc_bulk(&p, len < kWindow ? static_cast<int>(len) : kWindow);
        field_piece(p, static_cast<size_t>(n));
        len -= n;
    }
    field_end();
}

int text_body_terminated(const char *key, int len) {
    field_begin(key);
    if (!f_.window_key) {
        skip(len);
        return -1;
    }
    const byte *p;
    int last = -1;
    while (len > 0) {
        int n = Getc_bulk(&p, len < kWindow ? len : kWindow);
        field_piece(p, static_cast<size_t>(n));
        last = p[n - 1];
        len -= n;
    }
    // Past the window the text is all its bytes in hex, the NUL among them.
    if (last == 0 && !f_.window_hex) f_.window_fill--;
    field_end();
    return last == 0 ? 1 : 0;
}

void parts_begin(const char *key) {
    if (!member(key)) return;
    json::text_begin();
    f_.in_parts = true;
}

void parts_piece(const char *s, size_t n) {
    if (f_.in_parts) json::text_piece(s, n);
}

void parts_end() {
    end_parts();
}

} // namespace json_frames
