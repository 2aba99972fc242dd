// render_json: the listing as JSON Lines (docs/json.md): one object a packet, written as the
// packet is read, every field under its key, the groups nested, then the end line.
#include "render/json/render_json.h"
#include "out/writer.h"
#include "emit/emit_types.h"
#include "cli/options.h"
#include "out/diagnostics.h"
#include "read/chain.h"

#include "render/hex/hexview.h"
#include "render/json/json_bytes.h"
#include "render/json/json_frames.h"
#include "render/json/json_writer.h"

#include <array>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

using emit::value_kind;
using namespace json_frames;
using json_bytes::at;

// Subpackets whose algorithm values are a list of preferences (RFC 4880 5.2.3.7-5.2.3.9;
// under --modern also the AEAD algorithms, 34, and the ciphersuites, 39).
constexpr bool is_preference(int type) {
    return type == 11 || type == 21 || type == 22 || type == 34 || type == 39;
}

// Warnings that came while a line was open, written after it; repeats are counted.
constexpr int kPending = 8;
struct pending_warning {
    char text[160];
    int count;
};

struct state {
    bool new_format = false;
    bool ended = false; // the end line is written
    int decrypted = 0;  // decrypted layers the packets stand in
    std::array<pending_warning, kPending> pending;
    int npending = 0;
};

state s;

// The field given in parts, up to its close; its member is written with its
// first part, the form of which gives the value's type.
const char *parts_key;
bool parts_open = false;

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

void hold_warning(const char *text) {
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

void on_diagnostic(const char *text, bool fatal) {
    if (s.ended) return;
    if (!fatal) {
        hold_warning(text);
        if (json::depth() == 0) write_warnings();
        return;
    }
    render_json::fatal_cut();
    write_warnings();
    json::end_line(text);
    s.ended = true;
}

// Writes the N - 1 bytes of a literal at p; returns their end.
template <size_t N> char *put(char *p, const char (&s)[N]) {
    memcpy(p, s, N - 1);
    return p + N - 1;
}

// A word (an identifier) of up to kWord bytes, quoted, at p; null for none.
constexpr size_t kWord = 200;
char *put_word(char *p, const char *word, size_t n) {
    if (!word) return put(p, "null");
    *p++ = '"';
    memcpy(p, word, n);
    p += n;
    *p++ = '"';
    return p;
}

// The members a header's object starts with are said once (head_members) and
// written one of two ways: in one piece in place where the object has none yet
// (a keyring has them in every packet, and several in every signature), else
// one by one through the frames. The keys are literals.

// In place. The keys are kept apart so that p and n stay in registers: the
// bytes written through p could alias anything in memory.
struct in_place {
    char *p;
    const char **keys;
    int n = 0;

    template <size_t N> void key(const char (&k)[N]) {
        keys[n] = k;
        if (n++ > 0) *p++ = ',';
        *p++ = '"';
        p = put(p, k);
        *p++ = '"';
        *p++ = ':';
    }
    template <size_t N> void number(const char (&k)[N], long long v) {
        key(k);
        p = json::put_number(p, v);
    }
    template <size_t N> void word(const char (&k)[N], const char *w, size_t wn) {
        key(k);
        p = put_word(p, w, wn);
    }
    template <size_t N, size_t M> void word(const char (&k)[N], const char (&w)[M]) {
        key(k);
        *p++ = '"';
        p = put(p, w);
        *p++ = '"';
    }
    template <size_t N> void boolean(const char (&k)[N], bool b) {
        key(k);
        p = b ? put(p, "true") : put(p, "false");
    }
};

struct one_by_one {
    void number(const char *k, long long v) { number_member(k, v); }
    void word(const char *k, const char *w, size_t) {
        member(k);
        if (w)
            json::word(w);
        else
            json::null();
    }
    void word(const char *k, const char *w) { word_member(k, w); }
    void boolean(const char *k, bool b) {
        member(k);
        json::boolean(b);
    }
};

// members(o, id, idn) names the members of a header whose name is id; then
// the header's bytes follow (--hex).
template <class F> void head_members(const char *id, F members) {
    size_t idn = id ? strlen(id) : 0;
    if (char *p = idn <= kWord ? first_members() : nullptr) {
        std::array<const char *, 8> keys; // a packet header has seven members at most
        in_place o{p, keys.data()};
        members(o, id, idn);
        first_members_end(o.p, keys.data(), o.n);
    } else {
        one_by_one o;
        members(o, id, idn);
    }
    at("header");
}

} // namespace

namespace render_json {

// The schema's version: an addition keeps it, any other change raises it (docs/json.md).
constexpr int kSchemaVersion = 2;

void start() {
    emit::select_json();
    set_diag_hook(on_diagnostic);
    if (opt.hex) json_bytes::start();
    json::begin_object();
    json::key_word("schema", "quelpix-json");
    json::key_number("version", kSchemaVersion);
    json::end_object();
}

void finish() {
    if (s.ended) return;
    write_warnings();
    json::end_line(nullptr);
    s.ended = true;
}

// ---- framing ----

void packet_begin(bool new_format) {
    if (in_line()) packet_end();
    s.new_format = new_format;
}

void packet_header(int tag, const emit::named &name, long long len, bool partial, int depth) {
    begin_line(kPacket);
    head_members(name.id ? name.id : "unknown", [&](auto &o, const char *id, size_t idn) {
        o.number("tag", tag);
        o.word("name", id, idn);
        if (s.new_format)
            o.word("header", "new");
        else
            o.word("header", "old");
        o.number("depth", depth);
        if (s.decrypted > 0) o.number("decrypted", s.decrypted);
        if (partial) {
            o.number("length", len);
            o.boolean("partial", true);
        } else if (len == -1) {
            o.boolean("until_eof", true);
        } else {
            o.number("length", len);
        }
    });
}

// A chunk's object stays open for its offset (--offsets), up to the next chunk.
void chunk_begin() {
    pop(kChunk);
}

void chunk(long long len, bool) {
    if (!in_line()) return;
    open_list(list::chunks);
    push(kChunk, nullptr);
    number_member("length", len);
    at("header");
}

void packet_end() {
    if (!in_line()) return;
    if (packet_close_hook) [[unlikely]]
        packet_close_hook();
    end_line();
    write_warnings();
}

// ---- groups ----

void subpacket_begin(emit::area a, int type, const emit::named *name, bool critical, int len) {
    if (!in_line()) return;
    open_list(list::subpackets);
    push(static_cast<int>(emit::group::subpacket), nullptr, is_preference(type));
    head_members(name ? name->id : nullptr, [&](auto &o, const char *id, size_t idn) {
        o.number("type", type);
        o.word("name", id, idn);
        o.boolean("critical", critical);
        if (a == emit::area::hashed)
            o.word("area", "hashed");
        else
            o.word("area", "unhashed");
        o.number("length", len);
    });
}

void attribute_begin(int type, const emit::named *name, int len) {
    if (!in_line()) return;
    open_list(list::subpackets);
    push(static_cast<int>(emit::group::attribute), nullptr);
    number_member("type", type);
    member("name");
    symbol(name);
    number_member("length", len);
    at("header");
}

void s2k_begin(int type, const emit::named &name, bool fields) {
    if (!in_line()) return;
    push(static_cast<int>(emit::group::s2k), "s2k");
    number_member("type", type);
    member("name");
    symbol(&name);
    at("type");
    if (!fields) pop(static_cast<int>(emit::group::s2k));
}

void hash_material_begin(int n) {
    if (!in_line()) return;
    push(static_cast<int>(emit::group::hash_material), "hash_material");
    number_member("length", n);
    at("length");
}

void group_begin(emit::group g) {
    if (!in_line()) return;
    // A key block's packet is an element of its subpacket's list, opened by its header.
    if (g == emit::group::key_block && innermost() == kKeyBlock) return;
    push(static_cast<int>(g), emit::GROUP_KEYS[static_cast<int>(g)]);
}

void group_end(emit::group g) {
    // A nested packet whose header stopped the key block before its fields.
    if (g != emit::group::key_block)
        while (in_line() && innermost() == kKeyBlock)
            pop(kKeyBlock);
    pop(static_cast<int>(g));
}

// ---- fields ----

namespace {

void at_value(int id, const emit::named *name, const char *key) {
    if (!in_line()) return;
    table_value(id, name);
    at(key);
}

// The key server preferences are read as one octet: its bits are the list, by the
// values RFC 9580 5.2.3.25 gives them (0x80 no-modify, the only one it names).
void key_server_flags(int octet) {
    static constexpr emit::named NO_MODIFY = {"no_modify", "No-modify"};
    open_list(list::flags);
    if (!in_line()) return;
    for (int bits = octet & 0xff; bits != 0; bits &= bits - 1) {
        int bit = bits & -bits;
        render_json::flag(value_kind::key_server_flag, static_cast<unsigned long long>(bit),
                          bit == 0x80 ? &NO_MODIFY : nullptr);
    }
    at("flags"); // an octet of no bits: its bytes follow the list
}

} // namespace

void value(value_kind k, int id, const emit::named *name) {
    switch (k) {
    case value_kind::key_server_flag: key_server_flags(id); return;
    case value_kind::key_flag:
    case value_kind::feature: open_list(list::flags); break;
    case value_kind::pub_alg:
    case value_kind::sym_alg:
    case value_kind::comp_alg:
    case value_kind::hash_alg:
    case value_kind::aead_alg:
        if (algorithm_list()) {
            open_list(list::algorithms);
            break;
        }
        member(emit::VALUE_FIELDS[static_cast<int>(k)].key);
        at_value(id, name, emit::VALUE_FIELDS[static_cast<int>(k)].key);
        return;
    default:
        member(emit::VALUE_FIELDS[static_cast<int>(k)].key);
        at_value(id, name, emit::VALUE_FIELDS[static_cast<int>(k)].key);
        return;
    }
    if (!in_line()) return;
    // A list element holds its bytes itself: the first flag of an octet has them.
    if (opt.hex && json_bytes::waiting()) [[unlikely]] {
        json::begin_object();
        json::key_number("id", id);
        json::key("name");
        symbol(name);
        json::key("id_bytes");
        json_bytes::value();
        json::end_object();
        return;
    }
    table_value(id, name);
}

take bytes_open(emit::field f, emit::body form, int len) {
    if (!in_line()) return form == emit::body::secret ? take::undecoded_secret : take::undecoded;
    switch (form) {
    case emit::body::hex:
    case emit::body::key_id:
        member(f.key);
        json::hex_begin(true);
        return take::hex;
    case emit::body::literal: field_begin(f.key); return take::text;
    case emit::body::elided:
    case emit::body::secret:
        member(f.key, "_length");
        json::number(len);
        if (opt.hex) [[unlikely]] {
            if (form == emit::body::secret)
                hexview::conceal();
            else
                hexview::elide();
        }
        return take::pass;
    }
    return take::pass;
}

take bytes_long_open(emit::field f, emit::body form, long long len) {
    if (len <= INT_MAX) [[likely]]
        return bytes_open(f, form, static_cast<int>(len));
    if (!in_line()) return take::undecoded;
    // Elided and secret are the last forms: neither shows its bytes.
    if (form >= emit::body::elided) {
        member(f.key, "_length");
        json::number(len);
        if (opt.hex) [[unlikely]]
            hexview::elide();
        return take::pass;
    }
    if (form == emit::body::literal) {
        field_begin(f.key);
        return take::text;
    }
    member(f.key);
    json::hex_begin(true);
    return take::hex;
}

void text_run(const byte *p, size_t n) {
    field_piece(p, n);
}

void field_close(take t, emit::field f) {
    if (t == take::hex)
        json::hex_end();
    else if (t == take::text)
        field_end();
    at(f.key);
}

take mpi_open(emit::field f, int bits, bool secret) {
    if (!in_line()) return secret ? take::undecoded_secret : take::undecoded;
    member(f.key);
    json::begin_object();
    json::key("bits");
    json::number(bits);
    if (opt.i) {
        json::key("hex");
        json::hex_begin(true);
        return take::hex;
    }
    if (opt.hex) [[unlikely]] {
        if (secret)
            hexview::conceal();
        else
            hexview::elide();
    }
    return take::pass;
}

void mpi_close(take t, emit::field f) {
    if (t == take::hex) json::hex_end();
    json::end_object();
    at(f.key);
}

void time(emit::field f, long long seconds) {
    if (!member(f.key)) return;
    json::number(seconds);
    char iso[21] = {};
    if (iso8601(seconds, iso) && member(f.key, "_utc")) json::word(iso);
    at(f.key);
}

void text(emit::field f, const char *word) {
    word_member(f.key, word);
    at(f.key);
}

void size(emit::field f, long long n) {
    if (member(f.key, "_length")) json::number(n);
    at(f.key);
}

// A version that opens its line (dash_open) is one line with what follows it.
void version(emit::version_form form, int v) {
    number_member("version", v);
    if (opt.hex && form != emit::version_form::dash_open) [[unlikely]]
        json_bytes::place("version");
}

void note(emit::note_id n) {
    if (member(emit::NOTES[static_cast<int>(n)].key)) json::boolean(true);
    at(emit::NOTES[static_cast<int>(n)].key);
}

void note(emit::note_id n, int v) {
    number_member(emit::NOTES[static_cast<int>(n)].key, v);
    at(emit::NOTES[static_cast<int>(n)].key);
}

void s2k_count(int count, int coded) {
    number_member("count", count);
    number_member("coded_count", coded);
    at("count");
}

void valid_days(int days) {
    number_member("valid_days", days);
    at("valid_days");
}

void open(emit::field f) {
    parts_key = f.key;
    parts_open = false;
}

void part(const char *word) {
    if (!parts_open && parts_key) parts_begin(parts_key);
    parts_open = true;
    parts_piece(word, strlen(word));
}

void part_unknown_flag(int which, int v) {
    char word[32];
    int n = snprintf(word, sizeof word, "Unknown flag%d(%02x)", which, v);
    if (!parts_open && parts_key) parts_begin(parts_key);
    parts_open = true;
    parts_piece(word, static_cast<size_t>(n));
}

void part_yes_no(bool yes, const char *) {
    if (parts_open || !parts_key) return;
    parts_open = true;
    if (member(parts_key)) json::boolean(yes);
}

// The bits of octet which among the four: each an element {id, name} of the
// field's list, by its value across the octets (0x80 of the first: 0x80000000).
void part_flags(int which, int v, const char *, const emit::flag_name *names, int n) {
    if (!parts_key) return;
    parts_open = true;
    open_list(list::notation_flags);
    if (!in_line()) return;
    for (int bits = v & 0xff; bits != 0; bits &= bits - 1) {
        unsigned long long value = static_cast<unsigned long long>(bits & -bits)
                                   << (8 * (4 - which));
        const emit::named *name = nullptr;
        for (int i = 0; i < n; i++)
            if (names[i].value == value) name = &names[i].name;
        flag_value(value, name); // the four octets are notation_flags_bytes
    }
}

void close() {
    parts_end();
    if (parts_key) at(parts_key);
    parts_key = nullptr;
    parts_open = false;
}

void yes_no(emit::field f, bool yes, const char *) {
    if (member(f.key)) json::boolean(yes);
    at(f.key);
}

void octet_value(emit::field f, int c) {
    if (c >= 0) number_member(f.key, c);
    at(f.key);
}

take terminated_open(emit::field f) {
    if (!in_line()) return take::undecoded;
    field_begin(f.key);
    return take::text;
}

void terminated_close(emit::field f, int last) {
    // Past the window the text is all its bytes in hex, the NUL among them.
    if (last == 0) field_drop_last();
    field_end();
    if (member(f.key, "_null_terminated")) json::boolean(last == 0);
    at(f.key);
}

// The encrypted packet's line ends; the decrypted packets are lines of their own.
void nested_begin() {
    if (in_line()) packet_end();
    s.decrypted++;
}

void nested_end() {
    if (in_line()) packet_end();
    if (s.decrypted > 0) s.decrypted--;
}

// What a cut text field holds so far is shown, as the text listing shows it.
void fatal_cut() {
    field_end();
    parts_end();
    json::cut_line();
    forget();
    if (opt.hex) json_bytes::cut();
}

void decrypted_end(int tag, emit::decrypt_result r, bool aead, long long chunks) {
    using emit::decrypt_result;
    if (s.ended) return;
    if (in_line()) packet_end();
    static constexpr std::array<const char *, 6> WORDS = {"good", "unchecked", "bad_mdc", "bad_tag", "bad_final", "cut"};
    begin_line(kDecryptedEnd);
    number_member("decrypted_end", tag);
    if (s.decrypted > 0) number_member("decrypted", s.decrypted);
    word_member("result", WORDS[static_cast<int>(r)]);
    if (r == decrypt_result::good && aead) number_member("chunks", chunks);
    if (r == decrypt_result::bad_tag) number_member("bad_chunk", chunks);
    at("decrypted_end");
    packet_end();
}

} // namespace render_json
