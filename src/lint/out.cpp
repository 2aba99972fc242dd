// out: the findings in the listing's style. Text: "Lint - SEVERITY
// NAME(rule N) - DETAIL [SOURCE]: SENTENCE" at the margin of the line it
// follows. JSON: the packet's findings as one member when its object closes
// (render_json's packet_close_hook), then a summary line before the end line.
#include "lint/out.h"

#include "render/json/json_frames.h"
#include "render/json/json_writer.h"
#include "render/json/render_json.h"
#include "render/text/text_line.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace lint::out {

namespace {

// A finding's line but its detail, put together once at compile time: the head
// by rule and severity, "Lint - SEVERITY NAME(rule N) - ", and the tail by rule,
// "[SOURCE]: SENTENCE" and the line's end. A line copies them without measuring.
struct piece {
    std::array<char, kLineRoom> text{};
    int n = 0;
    constexpr void add(const char *t) {
        for (; *t; t++)
            text[static_cast<size_t>(n++)] = *t;
    }
    constexpr void add(int v) {
        if (v >= 10) add(v / 10);
        text[static_cast<size_t>(n++)] = static_cast<char>('0' + v % 10);
    }
};
constexpr size_t length(const char *t) {
    size_t n = 0;
    while (t[n])
        n++;
    return n;
}
// Each piece fits a line's room (line::mem takes at most that at once).
static_assert([] {
    for (const rule_row &r : RULES)
        if (length(r.name) + 40 > kLineRoom || length(r.source) + length(r.sentence) + 5 > kLineRoom) return false;
    return true;
}());
constexpr auto HEADS = [] {
    std::array<std::array<piece, 3>, RULES.size()> t{};
    for (size_t i = 0; i < RULES.size(); i++)
        for (size_t s = 0; s < 3; s++) {
            piece &p = t[i][s];
            p.add("Lint - ");
            p.add(SEVERITY_WORDS[s]);
            p.add(" ");
            p.add(RULES[i].name);
            p.add("(rule ");
            p.add(static_cast<int>(i) + 1);
            p.add(") - ");
        }
    return t;
}();
constexpr auto TAILS = [] {
    std::array<piece, RULES.size()> t{};
    for (size_t i = 0; i < RULES.size(); i++) {
        t[i].add("[");
        t[i].add(RULES[i].source);
        t[i].add("]: ");
        t[i].add(RULES[i].sentence);
        t[i].add("\n");
    }
    return t;
}();
// The same for JSON: the members before "detail", by rule and severity
// (rule, number, severity; the field's between) and by rule (source), and
// the one after it (explanation), written with json::members_begin.
constexpr auto JSON_HEADS = [] {
    std::array<std::array<piece, 3>, RULES.size()> t{};
    for (size_t i = 0; i < RULES.size(); i++)
        for (size_t s = 0; s < 3; s++) {
            piece &p = t[i][s];
            p.add("\"rule\":\"");
            p.add(RULES[i].name);
            p.add("\",\"number\":");
            p.add(static_cast<int>(i) + 1);
            p.add(",\"severity\":\"");
            p.add(SEVERITY_WORDS[s]);
            p.add("\",\"field\":\"");
        }
    return t;
}();
// A text of each rule between two fixed pieces.
constexpr std::array<piece, RULES.size()> per_rule(const char *before, const char *rule_row::*text) {
    std::array<piece, RULES.size()> t{};
    for (size_t i = 0; i < RULES.size(); i++) {
        t[i].add(before);
        t[i].add(RULES[i].*text);
        t[i].add("\"");
    }
    return t;
}
constexpr auto JSON_SOURCES = per_rule("\",\"source\":\"", &rule_row::source);
constexpr auto JSON_EXPLANATIONS = per_rule("\"explanation\":\"", &rule_row::sentence);
// The room members_begin leaves for a field's key beside the head and source;
// a longer key (none the lint names) takes the members one by one.
constexpr size_t kFieldRoom = [] {
    int most = 0;
    for (size_t i = 0; i < RULES.size(); i++)
        for (size_t s = 0; s < 3; s++)
            if (JSON_HEADS[i][s].n + JSON_SOURCES[i].n > most) most = JSON_HEADS[i][s].n + JSON_SOURCES[i].n;
    return json::kMembersRoom - static_cast<size_t>(most);
}();
static_assert(kFieldRoom >= 64);

// The findings of the JSON line being written, and those after the last packet.
constexpr int kHeld = 32;
struct held {
    rule id;
    severity level;
    const char *field;
    char detail[200];
};
struct json_findings {
    held at[kHeld];
    int n = 0;
    int dropped = 0; // past the room: counted in the summary, not listed
};
json_findings line_held, loose;
// The findings go to the sinks alone (lint::start's quiet).
bool silent = false;

void hold(json_findings &h, const finding &f) {
    if (h.n == kHeld) {
        h.dropped++;
        return;
    }
    held &e = h.at[h.n++];
    e.id = f.id;
    e.level = f.level;
    e.field = f.field;
    size_t n = f.detail ? strnlen(f.detail, sizeof e.detail - 1) : 0;
    if (n) memcpy(e.detail, f.detail, n);
    e.detail[n] = 0;
}

void write_list(json_findings &h) {
    json::begin_array();
    for (int i = 0; i < h.n; i++) {
        const held &e = h.at[i];
        const rule_row &r = row(e.id);
        json::begin_object();
        size_t fn = strlen(e.field);
        char *p = fn <= kFieldRoom ? json::members_begin() : nullptr;
        if (p) {
            const piece &head = JSON_HEADS[static_cast<size_t>(e.id)][static_cast<size_t>(e.level)];
            const piece &source = JSON_SOURCES[static_cast<size_t>(e.id)];
            p = static_cast<char *>(mempcpy(p, head.text.data(), static_cast<size_t>(head.n)));
            p = static_cast<char *>(mempcpy(p, e.field, fn));
            p = static_cast<char *>(mempcpy(p, source.text.data(), static_cast<size_t>(source.n)));
            json::members_end(p);
            json::key("detail");
            json::text(e.detail);
            if ((p = json::members_begin())) {
                const piece &x = JSON_EXPLANATIONS[static_cast<size_t>(e.id)];
                json::members_end(static_cast<char *>(mempcpy(p, x.text.data(), static_cast<size_t>(x.n))));
            } else {
                json::key_word("explanation", r.sentence);
            }
            json::end_object();
            continue;
        }
        json::key_word("rule", r.name);
        json::key_number("number", static_cast<int>(e.id) + 1);
        json::key_word("severity", SEVERITY_WORDS[static_cast<size_t>(e.level)]);
        json::key_word("field", e.field);
        json::key_word("source", r.source);
        json::key("detail");
        json::text(e.detail);
        json::key_word("explanation", r.sentence);
        json::end_object();
    }
    json::end_array();
    h.n = 0;
}

// Under --json, before the packet's object closes.
void json_close() {
    packet_done();
    if (line_held.n == 0) return;
    // On the packet's own object: what is open inside it (a partial chunk's) closes first.
    for (int k = 0; k <= json::kMaxDepth && json_frames::in_line(); k++) {
        int kind = json_frames::innermost();
        if (kind == json_frames::kPacket) break;
        json_frames::pop(kind);
    }
    if (!json_frames::member("findings")) return;
    write_list(line_held);
}

// The row's texts are written as JSON words, as they stand: nothing to escape.
constexpr bool plain(const char *t) {
    for (; *t; t++)
        if (*t == '"' || *t == '\\' || *t < 0x20 || *t > 0x7e) return false;
    return true;
}
static_assert([] {
    for (const rule_row &r : RULES)
        if (!plain(r.name) || !plain(r.source) || !plain(r.sentence)) return false;
    return true;
}());

} // namespace

void start(bool quiet) {
    silent = quiet;
    if (!emit::text_mode() && !quiet) render_json::packet_close_hook = json_close;
}

void write(const finding &f) {
    if (silent) return;
    if (!emit::text_mode()) {
        hold(json_frames::in_line() ? line_held : loose, f);
        return;
    }
    const piece &head = HEADS[static_cast<size_t>(f.id)][static_cast<size_t>(f.level)];
    const piece &tail = TAILS[static_cast<size_t>(f.id)];
    text_out::line l;
    l.mem(head.text.data(), head.n);
    if (f.detail && *f.detail) l.s(f.detail).c(' ');
    l.flush();
    // The tail in one copy, past the room of a line.
    put_mem(tail.text.data(), tail.n);
}

void summary(const std::array<std::array<int, 3>, RULES.size()> &counts) {
    if (silent) return;
    int total[3] = {};
    for (const auto &c : counts)
        for (int s = 0; s < 3; s++)
            total[s] += c[static_cast<size_t>(s)];
    if (!emit::text_mode()) {
        render_json::packet_close_hook = nullptr;
        json::begin_object();
        json::key("lint");
        json::begin_object();
        json::key_number("errors", total[0]);
        json::key_number("warnings", total[1]);
        json::key_number("notes", total[2]);
        json::key("rules");
        json::begin_array();
        for (size_t i = 0; i < counts.size(); i++)
            for (size_t s = 0; s < 3; s++) {
                if (counts[i][s] == 0) continue;
                json::begin_object();
                json::key_word("rule", RULES[i].name);
                json::key_number("number", static_cast<long long>(i) + 1);
                json::key_word("severity", SEVERITY_WORDS[s]);
                json::key_number("count", counts[i][s]);
                json::end_object();
            }
        json::end_array();
        if (loose.n > 0) {
            json::key("findings");
            write_list(loose);
        }
        if (line_held.dropped + loose.dropped > 0)
            json::key_number("unlisted", line_held.dropped + loose.dropped);
        json::end_object();
        json::end_object();
        return;
    }
    char head[120];
    snprintf(head, sizeof head, "Lint summary - %d error%s, %d warning%s, %d note%s\n", total[0],
             total[0] == 1 ? "" : "s", total[1], total[1] == 1 ? "" : "s", total[2], total[2] == 1 ? "" : "s");
    put_str(head);
    for (size_t i = 0; i < counts.size(); i++)
        for (size_t s = 0; s < 3; s++) {
            if (counts[i][s] == 0) continue;
            char line[120];
            snprintf(line, sizeof line, "\t%s(rule %zu) - %d %s\n", RULES[i].name, i + 1, counts[i][s],
                     SEVERITY_WORDS[s]);
            put_str(line);
        }
}

} // namespace lint::out
