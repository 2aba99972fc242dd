// certs/run: --certs, the records in place of the listing, written as each
// certificate completes, and the end of the run on a fatal diagnostic.
#include "certs/builder.h"
#include "certs/records.h"

#include "cli/options.h"
#include "out/diagnostics.h"
#include "render/json/json_writer.h"

#include <ctime>

namespace certs {

namespace {

struct writer : receiver {
    bool json = false;
    bool begun = false;
    bool ended = false;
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
        if (json) write_json(c);
        else write_text(c);
    }
};

// Process-wide as the options are: one --certs run a process, and the fatal
// diagnostic's hook is a plain function.
struct run_state {
    writer out;
    std::unique_ptr<builder> b;
} run;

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
    emit::attach(*run.b);
    set_diag_hook(on_diagnostic);
}

void finish() {
    if (!run.b) return;
    run.b->finish(false);
    end_line(nullptr);
}

} // namespace certs
