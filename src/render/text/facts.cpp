// facts: the lines of what the listing computes or opens beside the
// packets' own fields: positions (--offsets), fingerprints, and decryption.
#include "render/text/text_line.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>

using namespace text_out;

namespace {

// ---- positions and computed facts: offsets and fingerprints ----

// The decimal digits of a position, as %u prints them; their count from the
// bit length rather than a chain of compares, since most positions have five
// to eight digits.
[[gnu::always_inline]] inline char *append_pos32(char *w, uint32_t v) {
    static constexpr uint32_t POW10[] = {1,      10,      100,      1000,      10000,
                                         100000, 1000000, 10000000, 100000000, 1000000000};
    uint32_t u = v | 1;
    int t = ((32 - __builtin_clz(u)) * 1233) >> 12;
    int n = t + 1 - (u < POW10[t]);
    if (std::endian::native == std::endian::little && v < 100000000) {
        // All eight digits, leading zeros too, in one word without a loop; the
        // shift drops the zeros, which stand in its low octets.
        uint32_t hi = v / 10000, lo = v - hi * 10000;
        uint32_t a = hi / 100, b = hi - a * 100, c = lo / 100, d = lo - c * 100;
        uint16_t pa, pb, pc, pd;
        memcpy(&pa, DIGIT_PAIRS + 2 * a, 2);
        memcpy(&pb, DIGIT_PAIRS + 2 * b, 2);
        memcpy(&pc, DIGIT_PAIRS + 2 * c, 2);
        memcpy(&pd, DIGIT_PAIRS + 2 * d, 2);
        uint64_t x = pa | uint64_t{pb} << 16 | uint64_t{pc} << 32 | uint64_t{pd} << 48;
        x >>= 8 * (8 - n);
        memcpy(w, &x, 8);
        return w + n;
    }
    prepend_decimal(w + n, v);
    return w + n;
}

// The text of an offset line after its tabs, with its line end; at most
// kOffsetLine bytes. There is one for every packet.
constexpr int kOffsetLine = 96;
[[gnu::always_inline]] inline char *offset_text(char *w, const emit::position &p) {
    // Whole words at a time: the room is there (kOffsetLine), and the bytes past
    // the end are written over by what follows or left beyond the line.
    static constexpr char head[16] = "Offset - ";
    memcpy(w, head, 16);
    w = p.start <= UINT32_MAX ? append_pos32(w + 9, static_cast<uint32_t>(p.start))
                              : append_u64(w + 9, p.start);
    // A level and a header of one digit each, as nearly always: the middle in
    // one copy, its two digits put in.
    if (static_cast<unsigned>(p.level) < 10 && static_cast<unsigned>(p.header) < 10) [[likely]] {
        static constexpr char body[24] = " level 0 header 0 body ", chunk[25] = " level 0 header 0 chunk ";
        memcpy(w, p.chunk ? chunk : body, 24);
        w[7] = static_cast<char>('0' + p.level);
        w[16] = static_cast<char>('0' + p.header);
        w += p.chunk ? 24 : 23;
        w = p.to_eof ? append(w, "eof") : append_u32(w, p.len);
        *w++ = '\n';
        return w;
    }
    w = append(w, " level ");
    w = append_u32(w, static_cast<uint32_t>(p.level));
    w = append(w, " header ");
    w = append_u32(w, static_cast<uint32_t>(p.header));
    w = p.chunk ? append(w, " chunk ") : append(w, " body ");
    w = p.to_eof ? append(w, "eof") : append_u32(w, p.len);
    *w++ = '\n';
    return w;
}

// Two digits an octet from one table: a keyring has a fingerprint every few lines.
char *hex_upper_at(char *w, const byte *p, int n) {
    for (int i = 0; i < n; i++, w += 2)
        memcpy(w, &HEX_PAIRS_UPPER[2 * p[i]], 2);
    return w;
}

} // namespace

namespace render_text {

// ---- positions and computed facts ----

//   \tOffset - START level L header H body N      (body eof: no length)
//   \tOffset - START level L header H chunk N     (a partial chunk)
void offset(const emit::position &p) {
    // The indentation in one copy of all the tabs, as the line builder would
    // write it but without its loop: the piece has room for the tabs and the
    // line (kLineRoom), so there is no room check either.
    static_assert(kMaxTabs + kOffsetLine <= static_cast<int>(kLineRoom));
    char *w = out_reserve();
    int n = indent - pending;
    pending = 0;
    n = n < 0 ? 0 : n > kMaxTabs ? kMaxTabs : n;
    memcpy(w, TABS, kMaxTabs);
    out_commit(offset_text(w + n, p));
}

// At the left margin: not a field of the packet the line stands in.
void chain_chunk(const emit::position &p) {
    char text[kOffsetLine];
    put_mem(text, static_cast<int>(offset_text(text, p) - text));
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
    static constexpr char head[] = "Fingerprint - ", mid[] = "\n", kid[] = "Key ID - 0x";
    constexpr int room = sizeof head + 64 + 1 + 8 + sizeof kid + 16 + 1;
    line l;
    l.put(room, [&](char *w) {
        w = append(w, head);
        w = hex_upper_at(w, fpr, len);
        w = append(w, mid);
        int n = indent < 8 ? indent : 8;
        memcpy(w, TABS, static_cast<size_t>(n));
        w = append(w + n, kid);
        w = hex_upper_at(w, key_id, 8);
        *w++ = '\n';
        return w;
    });
    l.flush();
}

void no_fingerprint(const char *why) {
    start();
    put_str("Fingerprint - not computed(");
    put_str(why);
    put_str(")\n");
}

// ---- decryption ----

void key_result(emit::key_outcome o, bool skesk, int index, const char *why) {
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
    case key_outcome::not_tried:
    case key_outcome::left_out: l.s("not tried: ").s(why); break;
    case key_outcome::wrong_or_changed: l.s("wrong key, or the data was changed"); break;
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
    case emit::integrity::none:
        l.s("Integrity - none: the packet has no integrity check; the key was taken on its quick check alone");
        break;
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

void fatal_cut() {
    end_line_if_open();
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
