// modern: the members --modern adds to the JSON objects (docs/json.md).
#include "emit/emit.h"
#include "cli/options.h"
#include "read/chain.h"
#include "emit/emit.h"

#include "render/hex/hexview.h"
#include "render/json/json_bytes.h"
#include "render/json/json_frames.h"
#include "render/json/json_writer.h"

#include <climits>
#include <cstring>

using namespace json_frames;
using json_bytes::at;

namespace render_json {

namespace {

// "(critical)" and "(non-critical)", the notes modern tags carry, as words.
void tag_note(const char *note) {
    if (!note || !*note) return;
    if (strcmp(note, "(critical)") == 0)
        word_member("tag_class", "critical");
    else if (strcmp(note, "(non-critical)") == 0)
        word_member("tag_class", "non_critical");
    else if (member("tag_class"))
        json::text(note);
}

const char *area_word(emit::area a) {
    return a == emit::area::hashed ? "hashed" : "unhashed";
}

// Under --hex the bytes of a member inside an object written here, an element of a list.
inline void at_element(const char *key) {
    if (opt.hex && json_bytes::waiting()) [[unlikely]] {
        json::key(key);
        json_bytes::value();
    }
}

} // namespace

void packet_header_noted(int tag, const emit::named &name, const char *note, long long len, bool partial,
                         int depth) {
    render_json::packet_header(tag, name, len, partial, depth);
    tag_note(note);
}

// An element of the subpacket's packets, open up to the key block's end.
void nested_packet_header(bool new_format, int tag, const emit::named &name, const char *note,
                          long long len) {
    if (!in_line()) return;
    open_list(list::packets);
    push(kKeyBlock, nullptr);
    number_member("tag", tag);
    word_member("name", name.id ? name.id : "unknown");
    word_member("header", new_format ? "new" : "old");
    tag_note(note);
    if (len == -1) {
        member("partial");
        json::boolean(true);
    } else {
        number_member("length", len);
    }
    at("header");
}

// The two members of the text renderer's one line.
void key_fingerprint(int version, int n) {
    render_json::number({"key_version", "Key version"}, version);
    render_json::bytes({"fingerprint", "Fingerprint"}, emit::body::hex, n);
}

// The stored seconds beside the absolute time where the creation time is known;
// true under "never" for 0. The field's bytes are KEY_bytes whatever it holds.
void expiration(emit::field f, long long seconds, long long base) {
    number_member("seconds", seconds);
    if (seconds != 0 && base >= 0) {
        render_json::time(f, base + seconds);
        return;
    }
    if (seconds == 0 && member("never")) json::boolean(true);
    at(f.key);
}

void sized(emit::field f, emit::body form, long long n) {
    // Fields are bounded by their frames; an int holds every size.
    int len = n > INT_MAX ? INT_MAX : n < 0 ? 0 : static_cast<int>(n);
    bool secret = form == emit::body::secret;
    if (!in_line() || form == emit::body::elided || secret) {
        if (member(f.key, "_length")) json::number(n);
        // An elided part is read for its bytes alone: not an undecoded run.
        if (opt.hex && in_line()) [[unlikely]] {
            if (secret)
                hexview::conceal();
            else
                hexview::elide();
            pass(len);
            at(f.key);
            return;
        }
        if (secret)
            skip_secret(len);
        else
            skip(len);
        return;
    }
    member(f.key);
    hex_body(len);
    at(f.key);
}

void number(emit::field f, long long v) {
    number_member(f.key, v);
    at(f.key);
}

void cut(emit::field f, long long need, long long left) {
    if (!member(f.key, "_cut")) return;
    json::begin_object();
    json::key_number("length", need);
    json::key_number("left", left);
    json::end_object();
    at(f.key);
}

void leftover(emit::field f, long long n) {
    if (member(f.key, "_leftover")) json::number(n);
    at(f.key);
}

void disagree(emit::field f, long long got, const char *, long long want, const char *) {
    if (!member(f.key, "_disagrees")) return;
    json::begin_object();
    json::key_number("value", got);
    json::key_number("expected", want);
    json::end_object();
    at(f.key);
}

void curve(const emit::named *name, const char *dotted) {
    if (!member("curve")) return;
    json::begin_object();
    json::key("name");
    symbol(name);
    json::key("oid");
    json::text(dotted);
    json::end_object();
    at("curve");
}

void curve_octets(const byte *oid, int len) {
    if (!member("curve")) return;
    json::begin_object();
    json::key("invalid_oid");
    json::hex(oid, static_cast<size_t>(len), true);
    json::end_object();
    at("curve");
}

void curve_reserved(int len) {
    if (!member("curve")) return;
    json::begin_object();
    json::key_number("reserved_oid_length", len);
    json::end_object();
    at("curve");
}

void kdf_begin(int n) {
    if (!in_line()) return;
    push(static_cast<int>(emit::group::kdf), "kdf");
    number_member("length", n);
    at("length");
}

void ciphersuite(int sym, const emit::named *sym_name, int aead, const emit::named *aead_name) {
    if (!in_line()) return;
    open_list(list::ciphersuites);
    json::begin_object();
    json::key("sym_alg");
    table_value(sym, sym_name);
    json::key("aead_alg");
    table_value(aead, aead_name);
    at_element("suite_bytes");
    json::end_object();
}

// A flag is an element of the list, by its value; under --hex the first of an octet holds it.
void flag(emit::value_kind, unsigned long long v, const emit::named *name) {
    open_list(list::flags);
    if (!in_line()) return;
    if (!opt.hex || !json_bytes::waiting()) [[likely]] {
        flag_value(v, name);
        return;
    }
    json::begin_object();
    json::key("id");
    json::unsigned_number(v);
    json::key("name");
    symbol(name);
    json::key("id_bytes");
    json_bytes::value();
    json::end_object();
}

void no_flags(emit::value_kind) {
    open_list(list::flags);
    at("flags");
}

void chunk_size(int c) {
    number_member("chunk_size_octet", c);
    if (c <= 16) number_member("chunk_length", 1LL << (c + 6));
    at("chunk_size_octet");
}

void s2k_memory(int m) {
    number_member("memory_exponent", m);
    at("memory_exponent");
}

void label_only(emit::field f) {
    if (member(f.key)) json::boolean(true);
    at(f.key);
}

// The end line's error names the octet; no packet line holds it.
void no_header(int) {}

// Entries of the subpackets list that hold no subpacket.
void subpacket_empty(emit::area a) {
    if (!in_line()) return;
    open_list(list::subpackets);
    json::begin_object();
    json::key_word("area", area_word(a));
    json::key_number("length", 0);
    json::key("no_type");
    json::boolean(true);
    at_element("header_bytes");
    json::end_object();
}

void subpacket_overrun(emit::area a, long long n, long long left) {
    if (!in_line()) return;
    open_list(list::subpackets);
    json::begin_object();
    json::key_word("area", area_word(a));
    json::key_number("length", n);
    if (left >= 0) json::key_number("left_in_area", left);
    json::key("passed_over");
    json::boolean(true);
    at_element("header_bytes");
    json::end_object();
}

void area_overrun(emit::area a, long long n, long long left) {
    if (!member(a == emit::area::hashed ? "hashed_area_overrun" : "unhashed_area_overrun")) return;
    json::begin_object();
    json::key_number("length", n);
    json::key_number("left", left);
    json::end_object();
    at(a == emit::area::hashed ? "hashed_area_overrun" : "unhashed_area_overrun");
}

} // namespace render_json
