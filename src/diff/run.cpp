// diff run: each input on standard input in turn, a fresh reader chain and listing
// state for each, the comparison after both.
#include "diff/run.h"
#include "read/input.h"

#include "cli/options.h"
#include "diff/collect.h"
#include "diff/compare.h"
#include "decode/listing_state.h"
#include "emit/emit.h"
#include "out/diagnostics.h"
#include "read/chain.h"
#include "read/input.h"
#include "render/json/json_writer.h"
#include "diff/report.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace diff {

namespace {

// The input being read, for the line after a fatal diagnostic.
const char *reading = nullptr;
char input_buffer[1 << 16];

int fatal_input() {
    fflush(stdout);
    fprintf(stderr, "%s: %s could not be read whole: no comparison.\n", getprog(), reading);
    return trouble;
}

// Before an input is open: the trouble is the command line's.
int trouble_status() {
    return trouble;
}

void json_end(const char *text, bool fatal) {
    if (fatal) json::end_line(text);
}

// Standard input as it was given, kept open for a "-" read after a file.
int standard_input = -1;

void read_input(const char *name, keyring &ring) {
    set_fatal_hook(trouble_status);
    reading = strcmp(name, "-") == 0 ? "standard input" : name;
    if (strcmp(name, "-") == 0) {
        std::string path = "/dev/fd/" + std::to_string(standard_input);
        if (!freopen(path.c_str(), "rb", stdin)) warn_exit("can't read standard input.");
    } else if (!freopen(name, "rb", stdin)) {
        warn_exit("can't open %s.", name);
    }
    if (!isatty(STDIN_FILENO)) setvbuf(stdin, input_buffer, _IOFBF, sizeof input_buffer);
    set_fatal_hook(fatal_input);
    chain_reset();
    listing.reset();
    collect(ring, opt.diff_order);
}

} // namespace

int run() {
    // The facts the comparison needs: every key's fingerprint, the newer formats,
    // where each packet stands, every armored block; no listing.
    opt.modern = opt.fingerprint = opt.offsets = opt.all_blocks = true;
    opt.hex = false;
    emit::select_no_listing();
    if (opt.json) {
        set_diag_hook(json_end);
        json::begin_object();
        json::key_word("schema", "quelpix-diff");
        json::key_number("version", 1);
        json::end_object();
    }
    standard_input = dup(STDIN_FILENO);
    keyring old_ring, new_ring;
    read_input(opt.diff_old, old_ring);
    read_input(opt.diff_new, new_ring);
    set_fatal_hook(nullptr);
    report out(opt.json);
    compare(old_ring, new_ring, opt.diff_order, out);
    out.finish();
    return out.count() ? different : same;
}

} // namespace diff
