// render_text_facts: the lines of what the listing computes or opens beside the
// packets' own fields: positions (--offsets), fingerprints, and decryption.
#include "text_line.h"

#include <climits>
#include <cstdint>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>

using namespace text_out;

namespace {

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

} // namespace

namespace render_text {

// ---- positions and computed facts ----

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

// ---- decryption ----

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

} // namespace render_text
