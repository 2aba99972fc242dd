// diff report: each difference as a line after the certificate and part it
// stands in, or as a JSON line of its own.
#include "diff/report.h"
#include "lint/rules.h"

#include "render/json/json_writer.h"
#include "cli/options.h"
#include "out/writer.h"
#include "render/text/terminal_text.h"

#include <cstdio>
#include <ctime>

namespace diff {

// Turns differences into output and counts them: as JSON each becomes one object naming its own
// place, as text a line under headings for its certificate and part. report::add does both, and
// the helpers above it make the wording. Text mode remembers the last certificate and part by
// address, so differences of one place must come together and the keyrings must stay put
// meanwhile. finish() writes the total and belongs after the last add().
std::string hex_upper(const std::string &bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string s;
    for (unsigned char c : bytes) {
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}

// As the listing's time lines write it: "Www Mmm dd hh:mm:ss ZONE YYYY".
std::string date(long long seconds) {
    time_t t = static_cast<time_t>(seconds);
    struct tm parts;
    struct tm *tm = opt.u ? gmtime_r(&t, &parts) : localtime_r(&t, &parts);
    // A time the calendar conversion cannot hold is shown as its plain number of seconds.
    if (!tm) return std::to_string(seconds);
    char s[64];
    // %e pads the day with a space and the format ends in one, so the zone can follow: 0 with
    // opt.u gives "Thu Jan  1 00:00:00 UTC 1970" in the C locale.
    size_t n = strftime(s, sizeof s, "%a %b %e %H:%M:%S ", tm);
    std::string out(s, n);
    out += opt.u ? "UTC" : tzname[tm->tm_isdst > 0 ? 1 : 0];
    out += ' ';
    out += std::to_string(tm->tm_year + 1900);
    return out;
}

// A number without a row, or whose row has no text, still shows: id 99 of kind "pub" gives
// "unknown(pub 99)".
std::string name_of(const named_value &v, const char *kind) {
    if (v.name && v.name->text) return v.name->text;
    return std::string("unknown(") + kind + " " + std::to_string(v.id) + ")";
}

// The first user ID in packet order stands for the certificate; without one the fingerprint stands
// alone.
std::string certificate_line(const certificate &c) {
    std::string s = "Certificate - " + hex_upper(c.fpr);
    for (const part &p : c.parts)
        if (p.kind == part_kind::user_id) return s + ", " + p.text;
    return s;
}

std::string part_line(const part &p) {
    switch (p.kind) {
    case part_kind::user_id: return "User ID - " + p.text;
    case part_kind::attribute:
        // Eight bytes of the digest, 16 hex digits, keep the line short; json_part gives the whole
        // digest.
        return "User attribute - " + std::to_string(p.length) + " bytes, SHA256 " +
               hex_upper(p.id.substr(0, 8));
    case part_kind::subkey: return "Subkey - " + hex_upper(p.id) + ", " + name_of(p.pub_alg, "pub");
    }
    return "";
}

// The line holds text from the input (user IDs): on a terminal its control
// characters are escaped as the listing escapes them.
void report::text_line(char mark, int depth, const std::string &s) {
    put_chr(mark);
    put_chr(' ');
    for (int i = 0; i < depth; i++) put_chr('\t');
    terminal_text(reinterpret_cast<const byte *>(s.data()), s.size(), false);
    terminal_text_end();
    put_chr('\n');
}

namespace {

const char *part_key(part_kind k) {
    switch (k) {
    case part_kind::user_id: return "user_id";
    case part_kind::attribute: return "user_attribute";
    case part_kind::subkey: return "subkey";
    }
    return "";
}

void json_text(const char *key, const std::string &s) {
    json::key(key);
    json::text(s.data(), s.size());
}

void json_part(const part &p) {
    if (p.kind == part_kind::user_id)
        json_text("user_id", p.text);
    else
        json::key_word(part_key(p.kind), hex_upper(p.id).c_str());
}

} // namespace

// Depth is the indent of the difference's own line: 0 for a certificate itself, 1 directly under
// it, 2 within a part. JSON ignores it.
void report::add(const place &at, int depth, const difference &d) {
    count_++;
    if (json_) {
        json::begin_object();
        char mark[2] = {d.mark, 0};
        json::key_word("diff", mark);
        json::key_word("kind", d.kind);
        if (at.cert) json::key_word("certificate", hex_upper(at.cert->fpr).c_str());
        if (at.in) json_part(*at.in);
        if (const signature *s = d.sig) {
            if (s->type.id >= 0) {
                json::key("sig_type");
                json::begin_object();
                json::key_number("id", s->type.id);
                if (s->type.name && s->type.name->id) json::key_word("name", s->type.name->id);
                json::end_object();
            }
            if (!s->issuer.empty()) json::key_word("issuer", hex_upper(s->issuer).c_str());
            if (s->created >= 0) json::key_number("created", s->created);
        }
        if (const lint_note *l = d.lint) {
            json::key_word("rule", lint::row(static_cast<lint::rule>(l->rule)).name);
            // Rules count from 0 inside and from 1 in the output: rule 0 is written as number 1.
            json::key_number("number", l->rule + 1);
            json::key_word("severity", lint::SEVERITY_WORDS[static_cast<size_t>(l->severity)]);
            json::key_word("source", lint::row(static_cast<lint::rule>(l->rule)).source);
            json::key_word("field", l->field);
            json_text("detail", l->detail);
        }
        // A change carries both values, and the times only where they are set (-1 is none); an
        // addition or removal carries its line's text.
        if (d.mark == '~') {
            json_text("old", d.old_value);
            json_text("new", d.new_value);
            if (d.old_time >= 0) json::key_number("old_time", d.old_time);
            if (d.new_time >= 0) json::key_number("new_time", d.new_time);
        } else {
            json_text("line", d.text);
        }
        json::end_object();
        return;
    }
    if (at.cert && at.cert != shown_cert) {
        shown_cert = at.cert;
        // The remembered part belongs to the previous certificate.
        shown_part = nullptr;
        // At depth 0 the difference's own line takes the heading's place, yet the certificate
        // counts as shown, so later lines in it get no heading.
        if (depth > 0) text_line(' ', 0, certificate_line(*at.cert));
    }
    if (at.in && at.in != shown_part) {
        shown_part = at.in;
        if (depth > 1) text_line(' ', 1, part_line(*at.in));
    }
    text_line(d.mark, depth, d.text);
}

void report::finish() {
    if (!json_) return;
    json::begin_object();
    json::key_word("end", "complete");
    json::key_number("differences", count_);
    json::end_object();
}

} // namespace diff
