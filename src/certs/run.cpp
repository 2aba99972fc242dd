// certs/run: --certs, the records in place of the listing, written as each
// certificate completes, and the end of the run on a fatal diagnostic.
#include "certs/builder.h"
#include "certs/records.h"

#include "cli/options.h"
#include "lint/lint.h"
#include "out/diagnostics.h"
#include "out/writer.h"
#include "render/json/json_writer.h"

#include <cstdio>
#include <ctime>

namespace certs {

namespace {

struct writer : receiver {
    bool json = false;
    bool begun = false;
    bool ended = false;
    bool lint = false;
    // --lint's findings since the last record: the lint is attached before the
    // builder, so a record's findings are all made when it is handed over
    // (a component judged by its bindings too, at the next one's header).
    lint_findings findings;
    void begin() {
        if (begun || !json) return;
        begun = true;
        json::begin_object();
        json::key_word("schema", "quelpix-json");
        json::key_number("version", 2);
        json::end_object();
    }
    void certificate(const certs::certificate &c) override {
        begin();
        if (json) write_json(c, lint ? &findings : nullptr);
        else write_text(c, lint ? &findings : nullptr);
        findings.clear();
    }
};

void take_finding(const lint::finding &f, void *context) {
    lint_findings &l = static_cast<writer *>(context)->findings;
    if (l.kept.size() >= static_cast<size_t>(limits::findings)) {
        l.not_kept++;
        return;
    }
    l.kept.push_back({f.id, f.level, f.field, f.detail ? f.detail : "", f.about_offset});
}

// Process-wide as the options are: one --certs run a process, and the fatal
// diagnostic's hook is a plain function.
struct run_state {
    writer out;
    std::unique_ptr<builder> b;
} run;

long long lint_total(size_t s) {
    long long n = 0;
    for (size_t r = 0; r < lint::RULES.size(); r++)
        n += lint::count(static_cast<lint::rule>(r), static_cast<lint::severity>(s));
    return n;
}

// The lint's totals on the end line, as the records count them.
void lint_counts() {
    static constexpr const char *keys[] = {"lint_errors", "lint_warnings", "lint_notes"};
    for (size_t s = 0; s < 3; s++) json::key_number(keys[s], lint_total(s));
}

// In text, one line after the records.
void lint_summary() {
    long long e = lint_total(0), w = lint_total(1), n = lint_total(2);
    char line[120];
    snprintf(line, sizeof line, "Lint summary - %lld error%s, %lld warning%s, %lld note%s\n", e, e == 1 ? "" : "s",
             w, w == 1 ? "" : "s", n, n == 1 ? "" : "s");
    put_str(line);
}

void end_line(const char *error) {
    if (run.out.ended) return;
    run.out.ended = true;
    if (!run.out.json) return;
    run.out.begin();
    json::begin_object();
    if (error) {
        json::key_word("end", "error");
        json::key("error");
        json::text(error);
    } else {
        json::key_word("end", "complete");
    }
    json::key_number("certificates", static_cast<long long>(run.b ? run.b->count() : 0));
    if (run.out.lint) lint_counts();
    json::end_object();
}

void on_diagnostic(const char *text, bool fatal) {
    if (!fatal || run.out.ended) return;
    // The bytes read before the input ended, a cut user ID's included.
    emit::runs_flush();
    if (run.b) run.b->finish(true);
    end_line(text);
}

} // namespace

void start() {
    run.out.json = opt.json;
    // The facts come from the decoding of --modern, fingerprints and offsets computed.
    opt.modern = opt.fingerprint = opt.offsets = true;
    opt.hex = false;
    tzset(); // the zone's name, for the text records' dates
    emit::select_no_listing();
    run.b = std::make_unique<builder>(run.out);
    if (opt.lint) {
        // Quiet: the findings go into the records, not as lines of their own.
        run.out.lint = true;
        lint::on_finding(take_finding, &run.out);
        lint::start(true);
    }
    emit::attach(*run.b);
    set_diag_hook(on_diagnostic);
}

void finish() {
    if (!run.b) return;
    run.b->finish(false);
    if (run.out.lint && !run.out.json) lint_summary();
    end_line(nullptr);
}

} // namespace certs
