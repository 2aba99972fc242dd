// render_text: the listing as text, one line per report of emit.h: one tab a
// level, "Label - value", names with their numbers.
#include "render/text/text_line.h"
#include "cli/options.h"
#include "render/text/terminal_text.h"

#include <climits>
#include <cstdint>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>

using namespace text_out;

namespace text_out {
int indent = 1;
int pending;
int nest;
} // namespace text_out

namespace {

using emit::value_kind;
// The form of a number with no row in its table, for the algorithm tables.
constexpr std::array<const char *, 4> UNKNOWN_ALG = {"unknown(pub ", "unknown(sym ", "unknown(comp ",
                                               "unknown(hash "};

// Text from the input that no packet holds (armor lines, clear-signed text):
// as it stands, or escaped under -g as the dumps escape it; on a terminal its
// control characters escaped (lines: it keeps its line ends; ends: the text ends
// with this piece).
void input_text(const byte *s, size_t n, bool lines = false, bool ends = true) {
    if (terminal.escape && !opt.g) [[unlikely]] {
        if (n) terminal_text(s, n, lines);
        if (ends) terminal_text_end();
        return;
    }
    if (n == 0) return; // an empty piece may come without a pointer
    if (!opt.g) {
        put_mem(reinterpret_cast<const char *>(s), static_cast<int>(n));
        return;
    }
    constexpr char hex[] = "0123456789abcdef";
    for (size_t i = 0; i < n; i++) {
        byte c = s[i];
        if (c >= 0x20 && c <= 0x7e) {
            put_chr(c);
        } else {
            char e[4] = {'\\', 'x', hex[c >> 4], hex[c & 15]};
            put_mem(e, 4);
        }
    }
}

constexpr char WEEKDAYS[] = "SunMonTueWedThuFriSat";
constexpr char MONTHS[] = "JanFebMarAprMayJunJulAugSepOctNovDec";

void two_digits(char *w, int v) {
    w[0] = static_cast<char>('0' + v / 10);
    w[1] = static_cast<char>('0' + v % 10);
}

// asctime's first 19 characters, "Www Mmm dd hh:mm:ss", for the fields a
// successful gmtime or localtime gives (the day space-padded as %3d does).
// Inlined into the time field's line, which every key and signature writes.
[[gnu::always_inline]] inline void asctime19(const struct tm *tm, char *w) {
    for (int i = 0; i < 3; i++)
        w[i] = WEEKDAYS[3 * tm->tm_wday + i];
    w[3] = ' ';
    for (int i = 0; i < 3; i++)
        w[4 + i] = MONTHS[3 * tm->tm_mon + i];
    w[7] = ' ';
    two_digits(w + 8, tm->tm_mday);
    if (w[8] == '0') w[8] = ' ';
    w[10] = ' ';
    two_digits(w + 11, tm->tm_hour);
    w[13] = ':';
    two_digits(w + 14, tm->tm_min);
    w[16] = ':';
    two_digits(w + 17, tm->tm_sec);
}

// localtime looks at the zone file again on every call where TZ is unset (a
// system call per time line); the zone is read once, localtime_r reuses it.
bool zone_read;

} // namespace

namespace render_text {

// ---- framing ----

void packet_begin(bool new_format) {
    indent = 1 + nest;
    pending = 0;
    if (nest) [[unlikely]]
        put_mem("\t\t\t\t\t\t\t\t", nest < kMaxTabs ? nest : kMaxTabs);
    put_mem(new_format ? "New: " : "Old: ", 5);
    if (opt.hex) [[unlikely]] hexview::line_open();
}

void packet_header(int tag, const emit::named &name, long long len, bool partial, int) {
    header_line(tag, name, nullptr, len, partial);
}

void chunk_begin() {
    // With the rest of its packet: inside decrypted data, one tab a layer.
    if (nest) [[unlikely]]
        put_mem("\t\t\t\t\t\t\t\t", nest < kMaxTabs ? nest : kMaxTabs);
    put_mem("New: ", 5);
    if (opt.hex) [[unlikely]] hexview::line_open();
}

void chunk(long long len, bool more) {
    line l(-indent);
    l.s("\t(").i(len).s(more ? " bytes) partial continue" : " bytes) partial end").end_line();
}

void packet_end() {}

// ---- groups ----

void subpacket_begin(emit::area a, int type, const emit::named *name, bool critical, int len) {
    line l;
    l.s(a == emit::area::hashed ? "Hashed Sub" : "Sub");
    if (name) {
        l.s(": ").s(name->text);
        if (critical) l.s("(critical)");
    } else {
        l.s(": unknown(sub ").i(type);
        // --modern marks it as it marks a named one.
        if (opt.modern) [[unlikely]]
            l.s(critical ? ")(critical)" : ")");
        else
            l.s(critical ? ", critical)" : ")");
    }
    l.c('(').i(len).s(" bytes)").end_line();
    indent += depth_of(emit::group::subpacket);
}

void attribute_begin(int type, const emit::named *name, int len) {
    line l;
    l.s("Sub");
    if (name)
        l.s(": ").s(name->text);
    else
        l.s(": unknown(sub ").i(type).c(')');
    l.c('(').i(len).s(" bytes)").end_line();
    indent += depth_of(emit::group::attribute);
}

void s2k_begin(int type, const emit::named &name, bool fields) {
    line l;
    l.s(name.text).s("(s2k ").i(type).s(fields ? "):" : ")").end_line();
    if (fields) indent += depth_of(emit::group::s2k);
}

void hash_material_begin(int n) {
    line l;
    l.s("Hash material(").i(n).s(" bytes):").end_line();
    indent += depth_of(emit::group::hash_material);
}

void group_begin(emit::group g) {
    indent += depth_of(g);
}

void group_end(emit::group g) {
    indent -= depth_of(g);
}

// ---- fields ----

void lead() {
    int n = indent > 1 ? indent - 1 : 0;
    if (n > kMaxTabs) n = kMaxTabs;
    put_mem("\t\t\t\t\t\t\t\t", n);
    pending = n;
    if (opt.hex && n > 0) [[unlikely]] hexview::line_open();
}

void value(value_kind k, int id, const emit::named *name) {
    line l;
    l.label(emit::VALUE_FIELDS[static_cast<int>(k)]);
    switch (k) {
    case value_kind::pub_alg:
    case value_kind::sym_alg:
    case value_kind::comp_alg:
    case value_kind::hash_alg:
        if (name)
            l.s(name->text);
        else
            l.s(UNKNOWN_ALG[static_cast<int>(k)]).i(id).c(')');
        break;
    case value_kind::sig_type:
        if (name)
            l.s(name->text);
        else
            l.s("unknown(").x2(static_cast<unsigned int>(id)).c(')');
        break;
    case value_kind::key_server_flag:
    case value_kind::adk_class:
    case value_kind::revocation_key_class:
        if (name)
            l.s(name->text);
        else
            l.s(k == value_kind::key_server_flag ? "Unknown flag(" : "Unknown class(")
                .x2(static_cast<unsigned int>(id))
                .c(')');
        break;
    case value_kind::revocation_reason:
        if (name)
            l.s(name->text);
        else // "%2d": a one-digit code is padded with a space
            l.s(id >= 0 && id < 10 ? "Unknown reason( " : "Unknown reason(").i(id).c(')');
        break;
    case value_kind::image_encoding:
        l.s(name ? name->text : "Unknown").s("(enc ").i(id).c(')');
        break;
    case value_kind::key_flag:
    case value_kind::feature: l.s(name ? name->text : ""); break;
    case value_kind::aead_alg:
        if (name)
            l.s(name->text);
        else
            l.s("unknown(aead ").i(id).c(')');
        break;
    case value_kind::s2k_usage: l.s(name ? name->text : "").c('(').i(id).c(')'); break;
    case value_kind::gnupg_mode:
        if (name)
            l.i(id).c(' ').s(name->text);
        else
            l.s("unknown(").i(id).c(')');
        break;
    }
    l.end_line();
}

void flag(value_kind k, unsigned long long v, const emit::named *name) {
    line l;
    l.label(emit::VALUE_FIELDS[static_cast<int>(k)]);
    if (name) {
        l.s(name->text);
    } else {
        int octet = 0;
        for (; v > 0xff; v >>= 8)
            octet++;
        char text[40];
        snprintf(text, sizeof text, "unknown(octet %d, 0x%02x)", octet + 1,
                 static_cast<unsigned int>(v));
        l.s(text);
    }
    l.end_line();
}

void yes_no(emit::field f, bool, const char *word) {
    render_text::text(f, word);
}

void no_flags(value_kind k) {
    line l;
    l.label(emit::VALUE_FIELDS[static_cast<int>(k)]).s("undefined").end_line();
}

} // namespace render_text

namespace render_text {

static_assert(3 * kShortHex + 1 <= kLineRoom);
// Elided and secret are the last forms: one test for both.
static_assert(emit::body::secret > emit::body::elided && emit::body::elided > emit::body::key_id);

// A short hex field whose bytes wait in the top buffer (a fingerprint, a hash's
// left bytes) is formatted in the line, which is written once.
void bytes_whole(emit::field f, const byte *p, int len) {
    line l;
    l.label(f);
    l.hex(p, len).c('\n').flush();
}

bool bytes_open(emit::field f, emit::body form) {
    line l;
    l.label(f);
    if (form >= emit::body::elided) {
        l.s("...").flush();
        return false;
    }
    if (form == emit::body::key_id) l.s("0x");
    l.flush();
    return true;
}

void piece_open(emit::body form) {
    if (form == emit::body::key_id) put_str("0x");
}

// The value is shown under -i; without, passed over.
bool mpi_open(emit::field f, int bits, bool secret) {
    if (opt.hex) [[unlikely]] {
        hexview::line_open();
        if (!opt.i) {
            if (secret)
                hexview::conceal();
            else
                hexview::elide();
        }
    }
    line l;
    l.s(f.label).c('(').i(bits).s(" bits) - ");
    if (opt.i) {
        l.flush();
        return true;
    }
    l.s("...").flush();
    return false;
}

} // namespace render_text

namespace {

// "<asctime without its year> <zone> <year>", as asctime fills it.
[[gnu::always_inline]] inline void date_of(line &l, long long seconds) {
    // A plain flag, not a guarded static: that would pull in the C++ runtime.
    if (!zone_read) {
        tzset();
        zone_read = true;
    }
    time_t t = static_cast<time_t>(seconds);
    struct tm local;
    struct tm *tm = opt.u ? gmtime(&t) : localtime_r(&t, &local);
    // Unreachable for times of at most 2^33, which every platform converts.
    if (tm == nullptr) {
        l.i(seconds);
        return;
    }
    char date[19];
    asctime19(tm, date);
    l.mem(date, sizeof date).c(' ');
    l.s(opt.u ? "UTC" : tzname[tm->tm_isdst > 0 ? 1 : 0]);
    l.c(' ').i(tm->tm_year + 1900);
}

} // namespace

void text_out::date(line &l, long long seconds) {
    date_of(l, seconds);
}

namespace render_text {

// "<label> - <date>"
void time(emit::field f, long long seconds) {
    line l;
    l.label(f);
    date_of(l, seconds);
    l.end_line();
}

void text(emit::field f, const char *word) {
    line l;
    l.label(f).s(word).end_line();
}

void size(emit::field f, long long n) {
    line l;
    l.s(f.label).c('(').i(n).s(" bytes)").end_line();
}

void version(emit::version_form form, int v) {
    using emit::version_form;
    line l;
    switch (form) {
    case version_form::dash_old: l.s("Ver ").i(v).s(" - old\n"); break;
    case version_form::dash_new: l.s("Ver ").i(v).s(" - new\n"); break;
    case version_form::dash_unknown: l.s("Ver ").i(v).s(" - unknown\n"); break;
    case version_form::dash_open: l.s("Ver ").i(v).s(" - "); break;
    case version_form::new_word: l.s("New version(").i(v).s(")\n"); break;
    case version_form::old_word: l.s("Old version(").i(v).s(")\n"); break;
    case version_form::unknown_word: l.s("Unknown version(").i(v).s(")\n"); break;
    case version_form::plain: l.s("Ver ").i(v).c('\n'); break;
    case version_form::dash_librepgp: l.s("Ver ").i(v).s(" - LibrePGP\n"); break;
    case version_form::dash_rfc9580: l.s("Ver ").i(v).s(" - RFC 9580\n"); break;
    }
    l.flush();
    if (opt.hex) [[unlikely]] {
        if (form == version_form::dash_open)
            hexview::line_open();
        else
            hexview::line_end();
    }
}

void note(emit::note_id n) {
    const emit::note_line &nl = emit::NOTES[static_cast<int>(n)];
    line l(nl.deeper);
    l.s(nl.text).end_line();
}

void note(emit::note_id n, int v) {
    const emit::note_line &nl = emit::NOTES[static_cast<int>(n)];
    line l(nl.deeper);
    l.s(nl.text).i(v).s(nl.after).end_line();
}

void s2k_count(int count, int coded) {
    line l;
    l.s("Count - ").i(count).s("(coded count ").i(coded).c(')').end_line();
}

void valid_days(int days) {
    line l;
    l.s("Valid days - ").i(days).s("[0 is forever]").end_line();
}

void open(emit::field f) {
    line l;
    l.label(f).flush();
    if (opt.hex) [[unlikely]] hexview::line_open();
}

void part(const char *word) {
    put_str(word);
}

void part_unknown_flag(int which, int v) {
    line l(-indent);
    l.s("Unknown flag").i(which).c('(').x2(static_cast<unsigned int>(v)).c(')').flush();
}

void part_yes_no(bool, const char *word) {
    put_str(word);
}

void part_flags(int which, int v, const char *word, const emit::flag_name *, int) {
    if (word)
        put_str(word);
    else if (v != 0)
        part_unknown_flag(which, v);
}

void close() {
    put_chr('\n');
    if (opt.hex) [[unlikely]] hexview::line_end();
}

// ---- armored blocks ----

void block_begin(uint64_t n, const byte *kind, size_t len) {
    indent = 1;
    pending = 0;
    put_str("Armor: ");
    input_text(kind, len);
    printf("(block %" PRIu64 ")\n", n);
}

void armor_header(const byte *s, size_t len, bool first, bool last) {
    if (first) put_str("\tHeader - ");
    input_text(s, len, false, last);
    if (last) put_chr('\n');
}

void armor_checksum(const byte *s, size_t len) {
    put_str("Armor checksum: ");
    input_text(s, len);
    put_chr('\n');
}

// As literal content: "..." without -l.
void cleartext_begin() {
    put_str(opt.l ? "\tLiteral - " : "\tLiteral - ...");
}

void cleartext(const byte *s, size_t len) {
    if (opt.l) input_text(s, len, true, false);
}

void cleartext_end(uint64_t lines, uint64_t octets) {
    if (terminal.escape && opt.l) [[unlikely]]
        input_text(nullptr, 0, true, true);
    printf("\n\tCleartext - %" PRIu64 " lines(%" PRIu64 " bytes)\n", lines, octets);
}

} // namespace render_text
