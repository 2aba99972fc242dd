// render_text: the listing as text, one line per report of emit.h, in the forms the
// listing has always had: one tab a level, "Label - value", names with their numbers.
#include "emit.h"

#include "hexview.h"
#include "writer.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

using emit::value_kind;

// Tabs before the text of a line; of them, those lead() has written already.
// A packet's own fields stand one tab deep; its header line has none.
int indent = 1;
int pending;
// Decrypted layers open: their packets stand that many tabs deeper.
int nest;

constexpr int kMaxTabs = 8;

// Levels a group's own lines go deeper, by group.
constexpr std::array<int, 8> GROUP_DEPTH = {1, 1, 1, 1, -1, 0, 1, -1};
static_assert(GROUP_DEPTH.size() == emit::GROUP_KEYS.size());

// The form of a number with no row in its table, for the algorithm tables.
constexpr std::array<string, 4> UNKNOWN_ALG = {"unknown(pub ", "unknown(sym ", "unknown(comp ",
                                               "unknown(hash "};

// A line, or the part of one due before a read, is put together in place in
// stdout's buffer (writer.h): one room check a line, not one a word.
class line {
  public:
    // Starts a line: its indentation, less what lead() has written.
    explicit line(int deeper = 0) {
        open();
        int n = indent + deeper - pending;
        pending = 0;
        if (n > kMaxTabs) n = kMaxTabs;
        for (int i = 0; i < n; i++)
            *w++ = '\t';
    }
    line(const line &) = delete;
    line &operator=(const line &) = delete;

    // A piece longer than the room left goes out on its own.
    line &s(string t) {
        size_t n = strlen(t);
        if (n > static_cast<size_t>(end - w)) {
            out_commit(w);
            put_mem(t, static_cast<int>(n));
            open();
            return *this;
        }
        memcpy(w, t, n);
        w += n;
        return *this;
    }
    line &c(char ch) {
        room(1);
        *w++ = ch;
        return *this;
    }
    // %d
    line &i(long long v) {
        room(24);
        char digits[24];
        char *d = format_int(v, digits + sizeof digits);
        size_t n = static_cast<size_t>(digits + sizeof digits - d);
        memcpy(w, d, n);
        w += n;
        return *this;
    }
    // %02x, for the rare values that have no name
    line &x2(unsigned int v) {
        out_commit(w);
        put_hex2(v);
        open();
        return *this;
    }
    line &label(emit::field f) { return s(f.label).s(" - "); }
    line &mem(const char *p, int n) {
        room(n);
        memcpy(w, p, static_cast<size_t>(n));
        w += n;
        return *this;
    }
    // Writes what the line holds so far (before a read, or a dump of a body);
    // the line takes no more.
    void flush() { out_commit(w); }
    // Under --hex the bytes of the line follow it. The test comes first, so
    // that the plain path ends in its write as before.
    void end_line() {
        c('\n');
        if (opt.hex) [[unlikely]] {
            flush();
            hexview::line_end();
            return;
        }
        flush();
    }

  private:
    void open() {
        w = out_reserve();
        end = w + kLineRoom;
    }
    void room(int n) {
        if (end - w < n) {
            out_commit(w);
            open();
        }
    }
    char *w;
    char *end;
};

// Text from the input that no packet holds (armor lines, clear-signed text):
// as it stands, or escaped under -g as the dumps escape it.
void input_text(const byte *s, size_t n) {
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
void asctime19(const struct tm *tm, char *w) {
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

// ---- positions and computed facts: offsets and fingerprints ----

// The decimal digits of v at w, two at a time; returns their end. One line per
// packet is formatted here, and the division per digit of a plain loop cost
// more than the rest of the line.
constexpr char DIGIT_PAIRS[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

char *append_u32(char *w, uint32_t v) {
    if (v < 10) {
        *w = static_cast<char>('0' + v);
        return w + 1;
    }
    int n = v < 100 ? 2 : v < 1000 ? 3 : v < 10000 ? 4 : v < 100000 ? 5 : v < 1000000 ? 6
          : v < 10000000 ? 7 : v < 100000000 ? 8 : v < 1000000000 ? 9 : 10;
    char *end = w + n;
    w = end;
    while (v >= 100) {
        uint32_t q = v / 100;
        w -= 2;
        memcpy(w, DIGIT_PAIRS + 2 * (v - q * 100), 2);
        v = q;
    }
    if (v >= 10)
        memcpy(w - 2, DIGIT_PAIRS + 2 * v, 2);
    else
        w[-1] = static_cast<char>('0' + v);
    return end;
}

// Past 4 GiB: the high digits, then nine more.
char *append_u64(char *w, uint64_t v) {
    if (v <= UINT32_MAX) return append_u32(w, static_cast<uint32_t>(v));
    constexpr uint64_t NINE = 1000000000;
    w = append_u64(w, v / NINE);
    uint32_t low = static_cast<uint32_t>(v % NINE);
    for (int i = 8; i >= 0; i--) {
        w[i] = static_cast<char>('0' + low % 10);
        low /= 10;
    }
    return w + 9;
}

template <size_t N> char *append(char *w, const char (&s)[N]) {
    memcpy(w, s, N - 1);
    return w + N - 1;
}

// One line, formatted whole and written at once: there is one for every packet.
void put_offset(bool tab, const emit::position &p) {
    uint64_t start = p.start;
    int level = p.level, header = p.header;
    char line[128];
    char *w = line;
    if (tab) *w++ = '\t';
    w = append(w, "Offset - ");
    w = append_u64(w, start);
    w = append(w, " level ");
    // The level and the header length are one digit but in odd cases.
    if (level < 10)
        *w++ = static_cast<char>('0' + level);
    else
        w = append_u32(w, static_cast<uint32_t>(level));
    w = append(w, " header ");
    if (header < 10)
        *w++ = static_cast<char>('0' + header);
    else
        w = append_u32(w, static_cast<uint32_t>(header));
    w = p.chunk ? append(w, " chunk ") : append(w, " body ");
    w = p.to_eof ? append(w, "eof") : append_u32(w, p.len);
    *w++ = '\n';
    put_mem(line, static_cast<int>(w - line));
}


constexpr char HEX_UPPER[] = "0123456789ABCDEF";

// Two digits an octet from one table: a keyring has a fingerprint every few lines.
constexpr auto HEX_PAIRS = [] {
    std::array<char, 512> t{};
    for (int i = 0; i < 256; i++) {
        t[2 * i] = HEX_UPPER[i >> 4];
        t[2 * i + 1] = HEX_UPPER[i & 15];
    }
    return t;
}();

char *hex_upper_at(char *w, const byte *p, int n) {
    for (int i = 0; i < n; i++, w += 2)
        memcpy(w, &HEX_PAIRS[2 * p[i]], 2);
    return w;
}

// A line written by a formatter of its own has ended: under --hex its bytes follow.
inline void hex_done() {
    if (opt.hex) [[unlikely]] hexview::line_end();
}

int depth_of(emit::group g) {
    return GROUP_DEPTH[static_cast<int>(g)];
}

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

// Compressed data shows no length: its packets follow through the decompressor.
void packet_header(int tag, const emit::named &name, int len, bool partial) {
    line l(-indent);
    l.s(name.text).s("(tag ").i(tag).c(')');
    if (partial)
        l.c('(').i(len).s(" bytes) partial start");
    else if (tag == 8)
        ;
    else if (len == -1)
        l.s("(until eof)");
    else
        l.c('(').i(len).s(" bytes)");
    l.end_line();
}

void chunk_begin() {
    put_mem("New: ", 5);
    if (opt.hex) [[unlikely]] hexview::line_open();
}

void chunk(int len, bool more) {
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
        l.s(": unknown(sub ").i(type).s(critical ? ", critical)" : ")");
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
    }
    l.end_line();
}

} // namespace render_text

namespace {

// Inlined: the plain path makes no call more than it did.
[[gnu::always_inline]] inline void bytes_line(emit::field f, emit::body form, int len) {
    line l;
    l.label(f);
    if (form == emit::body::elided) {
        l.s("...").flush();
        pass(len);
        put_chr('\n');
        return;
    }
    l.flush();
    switch (form) {
    case emit::body::hex: dump(len); break;
    case emit::body::literal: pdump(len); break;
    case emit::body::key_id: kdump(len); break;
    case emit::body::elided: break;
    }
    put_chr('\n');
}

[[gnu::always_inline]] inline void mpi_line(emit::field f, int bits) {
    int n = (bits + 7) / 8;
    line l;
    l.s(f.label).c('(').i(bits).s(" bits) - ");
    if (opt.i) {
        l.flush();
        dump(n);
    } else {
        l.s("...").flush();
        pass(n);
    }
    put_chr('\n');
}

} // namespace

namespace render_text {

// Under --hex the line is open while its bytes are read, and an elided
// field keeps only its first rows.
void bytes(emit::field f, emit::body form, int len) {
    if (opt.hex) [[unlikely]] {
        hexview::line_open();
        if (form == emit::body::elided) hexview::elide();
        bytes_line(f, form, len);
        hexview::line_end();
        return;
    }
    bytes_line(f, form, len);
}

// The value is shown under -i; without, passed over.
void mpi(emit::field f, int bits) {
    if (opt.hex) [[unlikely]] {
        hexview::line_open();
        if (!opt.i) hexview::elide();
        mpi_line(f, bits);
        hexview::line_end();
        return;
    }
    mpi_line(f, bits);
}

// "<label> - <asctime without its year> <zone> <year>", as asctime fills it.
void time(emit::field f, long long seconds) {
    // A plain flag, not a guarded static: that would pull in the C++ runtime.
    if (!zone_read) {
        tzset();
        zone_read = true;
    }
    time_t t = static_cast<time_t>(seconds);
    struct tm local;
    struct tm *tm = opt.u ? gmtime(&t) : localtime_r(&t, &local);
    line l;
    l.label(f);
    // Unreachable for times of at most 2^33, which every platform converts.
    if (tm == nullptr) {
        l.i(seconds).end_line();
        return;
    }
    char date[19];
    asctime19(tm, date);
    l.mem(date, sizeof date).c(' ');
    l.s(opt.u ? "UTC" : tzname[tm->tm_isdst > 0 ? 1 : 0]);
    l.c(' ').i(tm->tm_year + 1900).end_line();
}

void text(emit::field f, string word) {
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

void part(string word) {
    put_str(word);
}

void part_unknown_flag(int which, int v) {
    line l(-indent);
    l.s("Unknown flag").i(which).c('(').x2(static_cast<unsigned int>(v)).c(')').flush();
}

void close() {
    put_chr('\n');
    if (opt.hex) [[unlikely]] hexview::line_end();
}

void key_result(emit::key_outcome o, bool skesk, int index, string why) {
    using emit::key_outcome;
    line l;
    l.s("Session key - ");
    switch (o) {
    case key_outcome::opened_by: l.s("opened with passphrase ").i(index); break;
    case key_outcome::unwrapped_by:
        l.s("unwrapped with passphrase ").i(index).s(", checked at the encrypted data");
        break;
    case key_outcome::tried_later: l.s("the string-to-key of each passphrase, tried on the encrypted data"); break;
    case key_outcome::none_opens: l.s(skesk ? "no passphrase given opens it" : "none of those given opens it"); break;
    case key_outcome::not_tried: l.s("not tried: ").s(why); break;
    }
    l.end_line();
}

void opened_with(int sym, const emit::named *name, emit::key_source from, int index) {
    line l;
    l.s("Session key - ");
    if (name)
        l.s(name->text);
    else
        l.s("unknown(sym ").i(sym).c(')');
    l.s(from == emit::key_source::passphrase ? " from passphrase " : " from session key ").i(index).end_line();
}

void integrity_check(emit::integrity i, int aead, const emit::named *name, long long chunk) {
    line l;
    switch (i) {
    case emit::integrity::none: l.s("Integrity - none: the packet has no MDC"); break;
    case emit::integrity::mdc: l.s("Integrity - MDC, checked at the end of the data"); break;
    case emit::integrity::aead:
        l.s("Integrity - ");
        if (name)
            l.s(name->text);
        else
            l.s("unknown(aead ").i(aead).c(')');
        l.s(" tag on each chunk of ").i(chunk).s(" bytes, checked before the chunk is listed");
        break;
    }
    l.end_line();
}

// At the margin of the encrypted packet's header: the decrypted packets
// above it stand one level deeper.
void nested_begin() {
    nest++;
}

void nested_end() {
    if (nest > 0) nest--;
    indent = 1 + nest;
    pending = 0;
}

void decrypted_end(int tag, emit::decrypt_result r, bool aead, long long chunks) {
    using emit::decrypt_result;
    if (nest) put_mem("\t\t\t\t\t\t\t\t", nest < kMaxTabs ? nest : kMaxTabs);
    put_int("End of decrypted data(tag ", tag, ") - ");
    switch (r) {
    case decrypt_result::good:
        if (aead)
            printf("every chunk's tag and the final tag good (%lld chunk%s)\n", chunks, chunks == 1 ? "" : "s");
        else
            put_str("MDC good\n");
        break;
    case decrypt_result::unchecked: put_str("not checked: the packet has no integrity protection\n"); break;
    case decrypt_result::bad_mdc: put_str("MDC bad\n"); break;
    case decrypt_result::bad_tag:
        printf("the tag of chunk %lld bad: its plaintext and what follows are not listed\n", chunks);
        break;
    case decrypt_result::bad_final: put_str("the final tag bad: the last chunk is not listed\n"); break;
    case decrypt_result::cut: put_str("the data is cut short: integrity not established\n"); break;
    }
    hex_done();
}

// ---- positions and computed facts ----

// The indentation of a line whose text a formatter of its own writes.
void start(int deeper = 0) {
    line l(deeper);
    l.flush();
}

void label(emit::field f) {
    start();
    put_str(f.label);
    put_str(" - ");
}

constexpr char TABS[] = "\t\t\t\t\t\t\t\t";

//   \tOffset - START level L header H body N      (body eof: no length)
//   \tOffset - START level L header H chunk N     (a partial chunk)
void offset(const emit::position &p) {
    start();
    put_offset(false, p);
}

// At the left margin: not a field of the packet the line stands in.
void chain_chunk(const emit::position &p) {
    put_offset(false, p);
}

void chain_chunks_dropped(uint64_t n) {
    char line[64];
    char *w = append(line, "Offset - ");
    w = append_u64(w, n);
    w = append(w, " more chunks not shown\n");
    put_mem(line, static_cast<int>(w - line));
}

//   \tFingerprint - HEX
//   \tKey ID - 0xHEX
void fingerprint(const byte *fpr, int len, const byte *key_id) {
    start();
    static constexpr char head[] = "Fingerprint - ", mid[] = "\n", kid[] = "Key ID - 0x";
    char line[sizeof head + 64 + 1 + 8 + sizeof kid + 16 + 1];
    char *w = append(line, head);
    w = hex_upper_at(w, fpr, len);
    w = append(w, mid);
    int n = indent < 8 ? indent : 8;
    memcpy(w, TABS, static_cast<size_t>(n));
    w = append(w + n, kid);
    w = hex_upper_at(w, key_id, 8);
    *w++ = '\n';
    put_mem(line, static_cast<int>(w - line));
}

void no_fingerprint(string why) {
    start();
    put_str("Fingerprint - not computed(");
    put_str(why);
    put_str(")\n");
}

// ---- what --modern adds ----

void packet_header_noted(int tag, const emit::named &name, string note, int len, bool partial) {
    put_str(name.text);
    put_int("(tag ", tag, ")");
    put_str(note);
    if (partial)
        put_int("(", len, " bytes) partial start\n");
    else if (tag == 8)
        put_chr('\n');
    else if (len == -1)
        put_str("(until eof)\n");
    else
        put_int("(", len, " bytes)\n");
    hex_done();
}

void nested_packet_header(bool new_format, int tag, const emit::named &name, string note,
                          long long len) {
    start();
    put_str(new_format ? "New: " : "Old: ");
    put_str(name.text);
    put_int("(tag ", tag, ")");
    put_str(note);
    printf("(%lld bytes)\n", len);
    hex_done();
}

void sized(emit::field f, emit::body form, long long n) {
    start();
    put_str(f.label);
    printf("(%lld bytes) - ", n);
    bool show = form != emit::body::elided;
    if (!show) put_str("...");
    if (opt.hex) [[unlikely]] {
        hexview::line_open();
        if (!show) hexview::elide();
    }
    // Fields are bounded by their frames; pieces keep the dump's int count.
    while (n > 0) {
        int k = n > INT_MAX ? INT_MAX : static_cast<int>(n);
        if (show)
            dump(k);
        else
            pass(k);
        n -= k;
    }
    put_chr('\n');
    hex_done();
}

void number(emit::field f, long long v) {
    label(f);
    if (v >= INT_MIN && v <= INT_MAX)
        put_int(static_cast<int>(v));
    else
        printf("%lld", v);
    put_chr('\n');
    hex_done();
}

void cut(emit::field f, long long need, long long left) {
    label(f);
    printf("cut short: %lld bytes, %lld left\n", need, left);
    hex_done();
}

void leftover(emit::field f, long long n) {
    label(f);
    printf("%lld bytes past its fields, passed over\n", n);
    hex_done();
}

void disagree(emit::field f, long long got, string between, long long want, string after) {
    label(f);
    printf("%lld%s%lld%s\n", got, between, want, after);
    hex_done();
}

void curve(const emit::named *name, string dotted) {
    label({"curve", "Curve"});
    put_str(name ? name->text : "unknown");
    put_str("(oid ");
    put_str(dotted);
    put_str(")\n");
    hex_done();
}

void curve_octets(const byte *oid, int len) {
    label({"curve", "Curve"});
    put_str("invalid(oid octets");
    for (int i = 0; i < len; i++) {
        put_chr(' ');
        put_hex2(oid[i]);
    }
    put_str(")\n");
    hex_done();
}

void curve_reserved(int len) {
    label({"curve", "Curve"});
    put_int("reserved(oid length ", len, ")\n");
    hex_done();
}

void kdf_begin(int n) {
    start();
    put_int("KDF parameters(", n, " bytes):\n");
    indent += GROUP_DEPTH[static_cast<int>(emit::group::kdf)];
    hex_done();
}

void ciphersuite(int sym, const emit::named *sym_name, int aead, const emit::named *aead_name) {
    label({"ciphersuite", "Ciphersuite"});
    if (sym_name)
        put_str(sym_name->text);
    else
        put_int("unknown(sym ", sym, ")");
    put_str(" + ");
    if (aead_name)
        put_str(aead_name->text);
    else
        put_int("unknown(aead ", aead, ")");
    put_chr('\n');
    hex_done();
}

void chunk_size(int c) {
    label({"chunk_size", "Chunk size"});
    if (c <= 16)
        put_int("", 1 << (c + 6), " bytes");
    else
        put_int("2^", c + 6, " bytes");
    put_int("(octet ", c, c <= 16 ? ")\n" : ", above the 16 allowed)\n");
    hex_done();
}

void s2k_memory(int m) {
    label({"memory", "Memory"});
    put_int("2^", m, " KiB");
    put_int("(encoded m ", m, ")\n");
    hex_done();
}

void label_only(emit::field f) {
    start();
    put_str(f.label);
    put_chr('\n');
    hex_done();
}

void subpacket_empty(emit::area a) {
    start();
    put_str(a == emit::area::hashed ? "Hashed Sub" : "Sub");
    put_str(": a subpacket of 0 bytes, without a type\n");
    hex_done();
}

void subpacket_overrun(emit::area a, long long n, long long left) {
    start();
    put_str(a == emit::area::hashed ? "Hashed Sub" : "Sub");
    if (left < 0)
        printf(": a subpacket of %lld bytes, passed over\n", n);
    else
        printf(": a subpacket of %lld bytes, %lld left in the area\n", n, left);
    hex_done();
}

void area_overrun(emit::area a, long long n, long long left) {
    start();
    put_str(a == emit::area::hashed ? "Hashed Sub" : "Sub");
    printf(" - area of %lld bytes, %lld left in the packet\n", n, left);
    hex_done();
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
    input_text(s, len);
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
    if (opt.l) input_text(s, len);
}

void cleartext_end(uint64_t lines, uint64_t octets) {
    printf("\n\tCleartext - %" PRIu64 " lines(%" PRIu64 " bytes)\n", lines, octets);
}

} // namespace render_text
