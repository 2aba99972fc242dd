// render_json: the listing as JSON Lines (docs/json.md): one object a packet, written as the
// packet is read, every field under its key, the groups nested, then the end line.
#include "emit.h"

#include "chain.h"
#include "json_writer.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

using emit::value_kind;

// The arrays an object can hold; one is open at a time, the last member of its object.
enum class list : unsigned char { none, subpackets, flags, algorithms, chunks, headers };
constexpr std::array<string, 6> LIST_KEYS = {nullptr, "subpackets", "flags", "algorithms", "chunks",
                                             "headers"};
static_assert(LIST_KEYS.size() == static_cast<int>(list::headers) + 1);

// The objects open in the current line: the packet, then its groups. The
// decoders nest embedded signatures at most 64 deep, two objects a level; past
// kFrames the members still go to the writer, which bounds its own depth.
constexpr int kFrames = 160;
// Member names an object remembers, so that none is written twice.
constexpr int kKeys = 24;
// The kinds of object that are no emit::group: a packet's, an armored block's
// line (--all-blocks) and one of its header lines.
constexpr int kPacket = -1;
constexpr int kBlock = -2;
constexpr int kHeader = -3;

struct member_name {
    string key;
    string suffix;
};

struct frame {
    int kind = kPacket;
    list open = list::none;
    bool algorithm_list = false; // a preference subpacket: its algorithms are a list
    int nkeys = 0;
    uint64_t seen = 0; // a bit for each name taken, by its pointers: most are new
    std::array<member_name, kKeys> keys{};
};

// Subpackets whose algorithm values are a list of preferences (RFC 4880 5.2.3.7-5.2.3.9).
constexpr bool is_preference(int type) {
    return type == 11 || type == 21 || type == 22;
}

// A text field is gathered in the window, then written as text, or as text and
// hex when it is not valid UTF-8; a longer one goes on as hex only, as it is read.
constexpr int kWindow = 1 << 16;

// Warnings that came while a line was open, written after it; repeats are counted.
constexpr int kPending = 8;
struct pending_warning {
    char text[160];
    int count;
};

struct state {
    std::array<frame, kFrames> frames;
    int top = -1;     // the innermost object of the line; -1 between packets
    int overflow = 0; // groups opened past kFrames
    bool new_format = false;
    bool in_parts = false; // a field given in parts is open
    bool ended = false;    // the end line is written
    string window_key = nullptr; // the text field being gathered
    int window_fill = 0;
    bool window_hex = false; // it outgrew the window: written as hex
    uint64_t block = 0;      // the number of the armored block being listed
    std::array<byte, kWindow> window;
    std::array<pending_warning, kPending> pending;
    int npending = 0;
};

state s;

void end_parts() {
    if (!s.in_parts) return;
    json::text_end();
    s.in_parts = false;
}

void close_list(frame &f) {
    if (f.open == list::none) return;
    json::end_array();
    f.open = list::none;
}

// The name of a new member of the innermost object: the key and its suffix,
// or for a name the object has already, the name with _2, _3... after it, made
// in buf. Keys are the decoders' literals, one pointer a key; the JSON tests
// reject any line that holds a key twice, which a key spelled in two places
// would make.
struct member_out {
    string key;
    string suffix;
    char buf[128];
};

// False between lines: a report there has no object to go to.
bool claim(string key, string suffix, member_out &m) {
    end_parts();
    if (s.top < 0) return false;
    frame &f = s.frames[s.top];
    close_list(f);
    uint64_t bit = uint64_t{1} << ((reinterpret_cast<uintptr_t>(key) ^ reinterpret_cast<uintptr_t>(suffix)) % 61);
    int seen = 0;
    if (f.seen & bit) {
        for (int i = 0; i < f.nkeys; i++)
            if (f.keys[i].key == key && f.keys[i].suffix == suffix) seen++;
    }
    f.seen |= bit;
    if (f.nkeys < kKeys) f.keys[f.nkeys++] = {key, suffix};
    m.key = key;
    m.suffix = suffix;
    if (seen > 0) {
        snprintf(m.buf, sizeof m.buf, "%s%s_%d", key, suffix, seen + 1);
        m.key = m.buf;
        m.suffix = "";
    }
    return true;
}

// Writes the key of a member; false, and nothing written, between lines.
bool member(string key, string suffix = "") {
    member_out m;
    if (!claim(key, suffix, m)) return false;
    json::key(m.key, m.suffix);
    return true;
}

void open_list(list l) {
    end_parts();
    if (s.top < 0) return;
    frame &f = s.frames[s.top];
    if (f.open == l) return;
    member(LIST_KEYS[static_cast<int>(l)]);
    json::begin_array();
    f.open = l;
}

// An object that is a member (key) or, with key nullptr, an element of the open list.
void push(int kind, string key, bool algorithm_list = false) {
    if (key) member(key);
    json::begin_object();
    if (s.top + 1 >= kFrames) {
        s.overflow++;
        return;
    }
    frame &f = s.frames[++s.top];
    f.kind = kind;
    f.open = list::none;
    f.algorithm_list = algorithm_list;
    f.nkeys = 0;
    f.seen = 0;
}

void pop(int kind) {
    end_parts();
    if (s.overflow > 0) {
        s.overflow--;
        json::end_object();
        return;
    }
    if (s.top <= 0 || s.frames[s.top].kind != kind) return;
    close_list(s.frames[s.top]);
    json::end_object();
    s.top--;
}

// The common members, key and value in one write.
void number_member(string key, long long v) {
    member_out m;
    if (claim(key, "", m)) json::key_number(m.key, v);
}

// A value of the program's own: a symbol or a fixed word.
void word_member(string key, string v) {
    member_out m;
    if (claim(key, "", m)) json::key_word(m.key, v);
}

// The identifier of a table row, null for a number the table does not assign.
void symbol(const emit::named *name) {
    if (name && name->id)
        json::word(name->id);
    else
        json::null();
}

// {"id": N, "name": the row's identifier or null}, made here and written at
// once: a keyring has several in every signature.
void table_value(int id, const emit::named *name) {
    char buf[96];
    char *p = buf;
    memcpy(p, "{\"id\":", 6);
    p += 6;
    // An identifier is a byte or a flag value: 0 to 255, or -1 and up.
    unsigned int u = id < 0 ? 0u - static_cast<unsigned int>(id) : static_cast<unsigned int>(id);
    char digits[12];
    char *d = digits + sizeof digits;
    do {
        *--d = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (id < 0) *--d = '-';
    memcpy(p, d, static_cast<size_t>(digits + sizeof digits - d));
    p += digits + sizeof digits - d;
    string id_name = name && name->id ? name->id : nullptr;
    size_t len = id_name ? strlen(id_name) : 0;
    if (len > sizeof buf - 32) { // longer than any row's: written in parts
        json::begin_object();
        json::key("id");
        json::number(id);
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

void hex_body(int len) {
    json::hex_begin(true);
    const byte *p;
    while (len > 0) {
        int n = Getc_bulk(&p, len);
        json::hex_piece(p, static_cast<size_t>(n));
        len -= n;
    }
    json::hex_end();
}

void text_field(string key, const byte *p, size_t n) {
    if (!member(key) || json::text(p, n)) return;
    member(key, "_hex");
    json::hex(p, n, true);
}

// A text field in pieces of any size, at constant memory: field_begin, then
// field_piece as the bytes come, then field_end.
void field_begin(string key) {
    s.window_key = s.top >= 0 ? key : nullptr;
    s.window_fill = 0;
    s.window_hex = false;
}

void field_piece(const byte *p, size_t n) {
    if (!s.window_key) return;
    if (s.window_hex) {
        json::hex_piece(p, n);
        return;
    }
    if (n <= static_cast<size_t>(kWindow - s.window_fill)) {
        memcpy(s.window.data() + s.window_fill, p, n);
        s.window_fill += static_cast<int>(n);
        return;
    }
    member(s.window_key, "_hex");
    json::hex_begin(true);
    json::hex_piece(s.window.data(), static_cast<size_t>(s.window_fill));
    json::hex_piece(p, n);
    s.window_hex = true;
}

void field_end() {
    if (!s.window_key) return;
    string key = s.window_key;
    s.window_key = nullptr;
    if (s.window_hex)
        json::hex_end();
    else
        text_field(key, s.window.data(), static_cast<size_t>(s.window_fill));
}

void text_body(string key, int len) {
    field_begin(key);
    const byte *p;
    while (len > 0) {
        int n = Getc_bulk(&p, len < kWindow ? len : kWindow);
        field_piece(p, static_cast<size_t>(n));
        len -= n;
    }
    field_end();
}

void write_warnings() {
    for (int i = 0; i < s.npending; i++) {
        json::begin_object();
        json::key("warning");
        json::text(s.pending[i].text);
        json::key("count");
        json::number(s.pending[i].count);
        json::end_object();
    }
    s.npending = 0;
}

void hold_warning(string text) {
    for (int i = 0; i < s.npending; i++) {
        if (strncmp(s.pending[i].text, text, sizeof s.pending[i].text - 1) == 0) {
            s.pending[i].count++;
            return;
        }
    }
    // Past the room, the last one stands for the rest too.
    if (s.npending == kPending) {
        s.pending[kPending - 1].count++;
        return;
    }
    pending_warning &w = s.pending[s.npending++];
    snprintf(w.text, sizeof w.text, "%s", text);
    w.count = 1;
}

void on_diagnostic(string text, bool fatal) {
    if (s.ended) return;
    if (!fatal) {
        hold_warning(text);
        if (json::depth() == 0) write_warnings();
        return;
    }
    // What a cut text field holds so far is shown, as the text listing shows it.
    field_end();
    end_parts();
    json::cut_line();
    s.top = -1;
    s.overflow = 0;
    write_warnings();
    json::end_line(text);
    s.ended = true;
}

void two_digits(char *w, int v) {
    w[0] = static_cast<char>('0' + v / 10 % 10);
    w[1] = static_cast<char>('0' + v % 10);
}

// "YYYY-MM-DDThh:mm:ssZ" into out[20]; false where the time has no calendar form
// of four-digit years (the times of the input end in 2242).
bool iso8601(long long seconds, char *out) {
    time_t t = static_cast<time_t>(seconds);
    struct tm tm;
    if (gmtime_r(&t, &tm) == nullptr) return false;
    int year = tm.tm_year + 1900;
    if (year < 0 || year > 9999) return false;
    two_digits(out, year / 100);
    two_digits(out + 2, year % 100);
    out[4] = '-';
    two_digits(out + 5, tm.tm_mon + 1);
    out[7] = '-';
    two_digits(out + 8, tm.tm_mday);
    out[10] = 'T';
    two_digits(out + 11, tm.tm_hour);
    out[13] = ':';
    two_digits(out + 14, tm.tm_min);
    out[16] = ':';
    two_digits(out + 17, tm.tm_sec);
    out[19] = 'Z';
    return true;
}

} // namespace

namespace render_json {

void start() {
    emit::render = emit::render_mode::json;
    set_diag_hook(on_diagnostic);
}

void finish() {
    if (s.ended) return;
    write_warnings();
    json::end_line(nullptr);
    s.ended = true;
}

// ---- framing ----

void packet_begin(bool new_format) {
    if (s.top >= 0) packet_end();
    s.new_format = new_format;
}

void packet_header(int tag, const emit::named &name, int len, bool partial) {
    s.top = -1;
    s.overflow = 0;
    push(kPacket, nullptr);
    number_member("tag", tag);
    word_member("name", name.id ? name.id : "unknown");
    word_member("header", s.new_format ? "new" : "old");
    number_member("depth", chain_level());
    if (partial) {
        number_member("length", len);
        member("partial");
        json::boolean(true);
    } else if (tag == 8) {
        // as the text listing: compressed data shows no length
    } else if (len == -1) {
        member("until_eof");
        json::boolean(true);
    } else {
        number_member("length", len);
    }
}

void chunk_begin() {}

void chunk(int len, bool) {
    if (s.top < 0) return;
    open_list(list::chunks);
    json::number(len);
}

void packet_end() {
    end_parts();
    if (s.top < 0) return;
    while (s.top > 0)
        pop(s.frames[s.top].kind);
    close_list(s.frames[0]);
    json::end_object();
    s.top = -1;
    write_warnings();
}

// ---- groups ----

void subpacket_begin(emit::area a, int type, const emit::named *name, bool critical, int len) {
    if (s.top < 0) return;
    open_list(list::subpackets);
    push(static_cast<int>(emit::group::subpacket), nullptr, is_preference(type));
    number_member("type", type);
    member("name");
    symbol(name);
    member("critical");
    json::boolean(critical);
    word_member("area", a == emit::area::hashed ? "hashed" : "unhashed");
    number_member("length", len);
}

void attribute_begin(int type, const emit::named *name, int len) {
    if (s.top < 0) return;
    open_list(list::subpackets);
    push(static_cast<int>(emit::group::attribute), nullptr);
    number_member("type", type);
    member("name");
    symbol(name);
    number_member("length", len);
}

void s2k_begin(int type, const emit::named &name, bool fields) {
    if (s.top < 0) return;
    push(static_cast<int>(emit::group::s2k), "s2k");
    number_member("type", type);
    member("name");
    symbol(&name);
    if (!fields) pop(static_cast<int>(emit::group::s2k));
}

void hash_material_begin(int n) {
    if (s.top < 0) return;
    push(static_cast<int>(emit::group::hash_material), "hash_material");
    number_member("length", n);
}

void group_begin(emit::group g) {
    if (s.top < 0) return;
    push(static_cast<int>(g), emit::GROUP_KEYS[static_cast<int>(g)]);
}

void group_end(emit::group g) {
    pop(static_cast<int>(g));
}

// ---- fields ----

void value(value_kind k, int id, const emit::named *name) {
    switch (k) {
    case value_kind::key_flag:
    case value_kind::feature:
    case value_kind::key_server_flag: open_list(list::flags); break;
    case value_kind::pub_alg:
    case value_kind::sym_alg:
    case value_kind::comp_alg:
    case value_kind::hash_alg:
        if (s.top >= 0 && s.frames[s.top].algorithm_list) {
            open_list(list::algorithms);
            break;
        }
        member(emit::VALUE_FIELDS[static_cast<int>(k)].key);
        break;
    default: member(emit::VALUE_FIELDS[static_cast<int>(k)].key); break;
    }
    if (s.top < 0) return;
    table_value(id, name);
}

void bytes(emit::field f, emit::body form, int len) {
    if (s.top < 0) {
        skip(len);
        return;
    }
    switch (form) {
    case emit::body::hex:
    case emit::body::key_id:
        member(f.key);
        hex_body(len);
        break;
    case emit::body::literal: text_body(f.key, len); break;
    case emit::body::elided:
        member(f.key, "_length");
        json::number(len);
        skip(len);
        break;
    }
}

void mpi(emit::field f, int bits) {
    int n = (bits + 7) / 8;
    if (s.top < 0) {
        skip(n);
        return;
    }
    member(f.key);
    json::begin_object();
    json::key("bits");
    json::number(bits);
    if (opt.i) {
        json::key("hex");
        hex_body(n);
    } else {
        skip(n);
    }
    json::end_object();
}

void time(emit::field f, long long seconds) {
    if (!member(f.key)) return;
    json::number(seconds);
    char iso[20];
    if (iso8601(seconds, iso) && member(f.key, "_utc")) json::text(iso, sizeof iso);
}

void text(emit::field f, string word) {
    word_member(f.key, word);
}

void size(emit::field f, long long n) {
    if (member(f.key, "_length")) json::number(n);
}

void version(emit::version_form, int v) {
    number_member("version", v);
}

void note(emit::note_id n) {
    if (member(emit::NOTES[static_cast<int>(n)].key)) json::boolean(true);
}

void note(emit::note_id n, int v) {
    number_member(emit::NOTES[static_cast<int>(n)].key, v);
}

void s2k_count(int count, int coded) {
    number_member("count", count);
    number_member("coded_count", coded);
}

void valid_days(int days) {
    number_member("valid_days", days);
}

void open(emit::field f) {
    if (s.top < 0) return;
    member(f.key);
    json::text_begin();
    s.in_parts = true;
}

void part(string word) {
    if (s.in_parts) json::text_piece(word, strlen(word));
}

void part_unknown_flag(int which, int v) {
    if (!s.in_parts) return;
    char word[32];
    int n = snprintf(word, sizeof word, "Unknown flag%d(%02x)", which, v);
    json::text_piece(word, static_cast<size_t>(n));
}

void close() {
    end_parts();
}

// ---- armored blocks (--all-blocks) ----

// A block's line: its number, kind and header lines, and for a clear-signed
// message its text and size; it ends where the block's first packet begins.
void block_begin(uint64_t n, const byte *kind, size_t len) {
    if (s.top >= 0) packet_end();
    s.block = n;
    push(kBlock, nullptr);
    member("block");
    json::unsigned_number(n);
    field_begin("kind");
    field_piece(kind, len);
    field_end();
}

void armor_header(const byte *p, size_t len, bool first, bool last) {
    if (s.top < 0) return;
    if (first) {
        open_list(list::headers);
        push(kHeader, nullptr);
        field_begin("line");
    }
    if (s.frames[s.top].kind != kHeader) return;
    field_piece(p, len);
    if (last) {
        field_end();
        pop(kHeader);
    }
}

void armor_checksum(const byte *p, size_t len) {
    if (s.top >= 0) packet_end();
    push(kBlock, nullptr);
    member("block");
    json::unsigned_number(s.block);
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
