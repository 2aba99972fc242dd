// page: the records and the page around them; see render/html/page.h.
#include "render/html/page.h"

#include "html_assets.h"
#include "base.h"
#include "cli/options.h"
#include "decode/handlers.h"
#include "out/diagnostics.h"
#include "out/writer.h"
#include "read/chain.h"
#include "read/input.h"
#include "emit/emit.h"

#include <nettle/base64.h>

#include <string>

namespace html_page {

namespace {

// Only script and style inside the page; no request of any kind leaves it.
constexpr std::string_view kHead =
    "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
    "script-src 'unsafe-inline'; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";

// Base64 a piece at a time; 3 bytes in, 4 out.
constexpr size_t kPiece = 3 * 1024;

} // namespace

void writer::put(std::string_view s) {
    if (fwrite(s.data(), 1, s.size(), out) != s.size()) listing_unwritable();
}

void writer::put_number(unsigned long long v) {
    char buf[24];
    int n = snprintf(buf, sizeof buf, "%llu", v);
    put(std::string_view(buf, static_cast<size_t>(n)));
}

void writer::put_text(std::string_view s) {
    size_t from = 0;
    for (size_t i = 0; i < s.size(); i++) {
        const char *esc;
        switch (s[i]) {
        case '\\': esc = "\\\\"; break;
        case '\n': esc = "\\n"; break;
        case '<': esc = "\\l"; break;
        default: continue;
        }
        put(s.substr(from, i - from));
        put(esc);
        from = i + 1;
    }
    put(s.substr(from));
}

void writer::start(FILE *to, const char *title) {
    out = to;
    put(kHead);
    // The title is the file's name, escaped as text.
    std::string t;
    for (const char *c = title; *c; c++) {
        switch (*c) {
        case '<': t += "&lt;"; break;
        case '>': t += "&gt;"; break;
        case '&': t += "&amp;"; break;
        case '"': t += "&quot;"; break;
        default: t += *c;
        }
    }
    put(t);
    put(" - quelpix</title>\n<style>");
    put(html_assets::kStyle);
    put("</style></head>\n<body>\n<script type=\"text/plain\" id=\"qp-data\">\n");
}

void writer::pane(int id, int level, int container, unsigned long long block) {
    put("P ");
    put_number(static_cast<unsigned long long>(id));
    put(" ");
    put_number(static_cast<unsigned long long>(level));
    put(container < 0 ? " -1 " : " ");
    if (container >= 0) {
        put_number(static_cast<unsigned long long>(container));
        put(" ");
    }
    put_number(block);
    put("|\n");
}

void writer::node(const line &l) {
    if (full()) {
        left(l.span ? l.span->length : 0);
        return;
    }
    lines++;
    bytes += l.bytes.size();
    char k[2] = {l.kind, ' '};
    put(std::string_view(k, 2));
    put_number(static_cast<unsigned long long>(l.parent_delta));
    if (l.span && l.pane >= 0) {
        const hexview::span &s = *l.span;
        bool follows = l.pane == last_pane && s.offset == last_end && s.length == l.bytes.size();
        last_pane = l.pane;
        last_end = s.offset + s.length;
        if (follows) {
            put(" =");
            put_number(s.length);
        } else {
            put(" ");
            put_number(static_cast<unsigned long long>(l.pane));
            put(" ");
            put_number(s.offset);
            put(" ");
            put_number(s.length);
            put(" ");
            put_number(l.bytes.size());
            int why = 0;
            if (s.length > l.bytes.size())
                why = s.secret == hexview::withheld::secret         ? 2
                    : s.secret == hexview::withheld::maybe_secret ? 3
                                                                   : 1;
            put(" ");
            put_number(static_cast<unsigned long long>(why));
        }
        put(" ");
        char enc[BASE64_ENCODE_RAW_LENGTH(kPiece)];
        const auto *p = reinterpret_cast<const uint8_t *>(l.bytes.data());
        for (size_t at = 0; at < l.bytes.size(); at += kPiece) {
            size_t m = l.bytes.size() - at < kPiece ? l.bytes.size() - at : kPiece;
            base64_encode_raw(enc, m, p + at);
            put(std::string_view(enc, BASE64_ENCODE_RAW_LENGTH(m)));
        }
    }
    put("|");
    put_text(l.text);
    put("\n");
}

void writer::diagnostic(const char *text, bool fatal) {
    put(fatal ? "D 1|" : "D 0|");
    put_text(text);
    put("\n");
}

void writer::finding(int line, int severity, const char *text) {
    if (full()) return;
    put("F ");
    put_number(static_cast<unsigned long long>(line < 0 ? 0 : line));
    put(" ");
    put_number(static_cast<unsigned long long>(severity < 0 ? 0 : severity > 2 ? 2 : severity));
    put("|");
    put_text(text);
    put("\n");
}

void writer::end() {
    put("E ");
    put_number(left_lines);
    put(" ");
    put_number(left_bytes);
    put("|\n</script>\n<script>");
    put(html_assets::kScript);
    put("</script>\n</body></html>\n");
}

} // namespace html_page
