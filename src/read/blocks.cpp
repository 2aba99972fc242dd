// blocks: every armored block of the input in turn, and the text of a
// clear-signed message (--all-blocks).
#include "read/input.h"
#include "read/blocks.h"

#include "read/armor.h"
#include "emit/emit.h"
#include "render/hex/hexview.h"
#include "decode/listing_state.h"
#include "decode/handlers.h"
#include "out/diagnostics.h"

#include <cstdint>
#include <cstring>

/*
 * A block is found as the armor reader finds the first one: the first piece of a line
 * that begins "-----BEGIN PGP", then its header lines up to a blank one, read
 * in the pieces the armor reader reads them in (read_line_piece), so that
 * every block ends its headers where the first one would. Its radix-64 text
 * goes through a fresh reader chain and is listed as a whole input is. Where
 * the text ends, block_tail reads on to the END line (noting the checksum line
 * on the way) instead of throwing the input away, so the next block is found
 * after it.
 * A BEGIN line met before any END line is kept for the next block.
 *
 * A clear-signed message is read here, line by line: its header lines, then
 * its text, dash-unescaped, up to the BEGIN line of its signature block. The
 * line end before that line is not part of the text (RFC 9580 7.1); the
 * last line end read is held until the next line shows it is not the last.
 */

namespace {

// The checksum line is kept to be shown after the block's packets; a real one
// is five characters, a longer line is cut here.
constexpr unsigned int CHECKSUM_MAX = 128;

struct block_reader {
    byte line[BUFSIZE]; // a piece of a line, NUL-terminated
    unsigned int len = 0;
    bool pending = false; // line holds a BEGIN line read by the block before
    byte checksum[CHECKSUM_MAX];
    unsigned int checksum_len = 0;
    bool has_checksum = false;
};

block_reader br;


// The next piece of a line in br.line (read_line_piece from offset from), or
// the BEGIN line the block before left there.
unsigned int read_piece(unsigned int from = 0) {
    if (br.pending) {
        br.pending = false;
        return br.len;
    }
    br.len = read_line_piece(br.line, from);
    return br.len;
}

bool begins(const char *prefix) {
    return strncmp(reinterpret_cast<const char *>(br.line), prefix, strlen(prefix)) == 0;
}

// The length of s without the line end at its end.
unsigned int without_eol(const byte *s, unsigned int n) {
    if (n > 0 && s[n - 1] == '\n') n--;
    if (n > 0 && s[n - 1] == '\r') n--;
    return n;
}

// ---- blocks ----

// Passes over text up to the next BEGIN line; false at the end of the input,
// which ends the run when it is the first block.
bool find_begin(bool first) {
    for (;;) {
        if (read_piece() == 0) {
            if (first) warn_exit("can't find PGP armor boundary.");
            return false;
        }
        if (begins("-----BEGIN PGP")) return true;
    }
}

// The block line, named by what its BEGIN line says after "BEGIN PGP".
void block_line(uint64_t n) {
    const byte *k = br.line + 14;
    const byte *e = br.line + without_eol(br.line, br.len);
    if (k < e && *k == ' ') k++;
    for (const byte *d = k; e - d >= 5; d++)
        if (*d == '-' && memcmp(d, "-----", 5) == 0) {
            e = d;
            break;
        }
    emit::block_begin(n, k, static_cast<size_t>(e - k));
}

// Shows the header lines up to the blank line; false when the input ends
// first. In a clear-signed message a BEGIN line also ends them: it is left
// for the next block.
bool header_lines(bool cleartext) {
    // The pieces of a BEGIN line longer than a piece are not headers.
    bool more = br.len > 0 && br.line[br.len - 1] != '\n';
    bool skipping = more;
    bool open = false; // a header line is shown, its end still to come
    for (;;) {
        unsigned int n = read_piece();
        bool at_start = !more;
        if (n == 0 || !line_not_blank(br.line) ||
            (cleartext && at_start && begins("-----BEGIN PGP"))) {
            if (open) emit::armor_header(br.line, 0, false, true);
            if (n != 0 && line_not_blank(br.line)) br.pending = true;
            return n != 0;
        }
        more = br.line[n - 1] != '\n';
        if (skipping) {
            skipping = more;
            continue;
        }
        emit::armor_header(br.line, without_eol(br.line, n), at_start, !more);
        open = more;
    }
}

// Reads on from the character c that ended a block's text to its END line,
// noting the first checksum line; a BEGIN line first is kept for the next block.
void block_tail(int c) {
    unsigned int n;
    if (c == '\n' || c == '\r') {
        n = read_piece();
    } else {
        br.line[0] = static_cast<byte>(c);
        n = read_piece(1);
    }
    for (; n != 0; n = read_piece()) {
        if (begins("-----END PGP")) return;
        if (begins("-----BEGIN PGP")) {
            br.pending = true;
            return;
        }
        if (br.has_checksum) continue;
        // A line of pads is the rest of the last text line, not a checksum.
        unsigned int e = without_eol(br.line, n), i = 0;
        while (i < e && (br.line[i] == ' ' || br.line[i] == '\t'))
            i++;
        if (i == e || br.line[i] != '=') continue;
        unsigned int j = i;
        while (j < e && (br.line[j] == '=' || br.line[j] == ' ' || br.line[j] == '\t'))
            j++;
        if (j == e) continue;
        br.checksum_len = e - i < CHECKSUM_MAX ? e - i : CHECKSUM_MAX;
        memcpy(br.checksum, br.line + i, br.checksum_len);
        br.has_checksum = true;
    }
}

// The signed text up to the BEGIN line of the signature, dash-unescaped.
void cleartext() {
    emit::cleartext_begin();
    uint64_t lines = 0, octets = 0;
    byte held[2]; // the last line end read, shown once a line follows it
    unsigned int nheld = 0;
    bool at_start = true, signature = false;
    for (;;) {
        unsigned int n = read_piece();
        if (n == 0) break;
        const byte *s = br.line;
        if (at_start) {
            if (begins("-----BEGIN PGP")) {
                br.pending = true;
                signature = true;
                break;
            }
            lines++;
            if (s[0] == '-') {
                if (s[1] == ' ') {
                    s += 2;
                    n -= 2;
                } else {
                    warning("unescaped dash at the start of a cleartext line.");
                }
            }
        } else if (nheld == 1 && s[0] == '\n') {
            // a CR LF line end across two pieces
            held[nheld++] = '\n';
            at_start = true;
            continue;
        }
        if (nheld) {
            emit::cleartext(held, nheld);
            octets += nheld;
        }
        bool ends = n > 0 && s[n - 1] == '\n';
        // A piece that ends in CR may end in CR LF: that CR is held too.
        unsigned int body = n - (ends ? 1 : 0);
        if (body > 0 && s[body - 1] == '\r') body--;
        emit::cleartext(s, body);
        octets += body;
        nheld = n - body;
        memcpy(held, s + body, nheld);
        at_start = ends;
    }
    emit::cleartext_end(lines, octets);
    if (!signature) warn_exit("can't find PGP armor boundary.");
}

} // namespace

void list_blocks() {
    // 64 bits: a block can be a few dozen bytes, and the input gigabytes.
    for (uint64_t n = 1; find_begin(n == 1); n++) {
        bool signed_text = begins("-----BEGIN PGP SIGNED");
        block_line(n);
        if (signed_text) {
            if (!header_lines(true)) warn_exit("can't find PGP armor boundary.");
            cleartext();
            continue;
        }
        if (!header_lines(false)) warn_exit("can't find PGP armor.");
        br.has_checksum = false;
        listing.reset();
        chain_reset();
        // The reset clears the taps: the rows of the block's bytes need theirs.
        hexview::restart();
        armor_block(block_tail);
        set_armor();
        list_packets();
        armor_block_finish();
        if (br.has_checksum) emit::armor_checksum(br.checksum, br.checksum_len);
    }
}
