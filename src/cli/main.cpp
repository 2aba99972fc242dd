// main: the program's entry: the standard descriptors and buffers, the options,
// then the listing of the input (the options are read in cli/options.cpp).
#include "asm/asm.h"
#include "certs/records.h"
#include "cli/exit_status.h"
#include "crypt/decrypt.h"
#include "crypt/secrets.h"
#include "decode/handlers.h"
#include "decode/listing_state.h"
#include "emit/emit.h"
#include "emit/offsets.h"
#include "render/html/html.h"
#include "lint/lint.h"
#include "out/diagnostics.h"
#include "read/inflate.h"
#include "redact/redact.h"
#include "render/hex/hexview.h"
#include "render/text/terminal_text.h"
#include "resync/resync.h"
#include "diff/run.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A listing that could not be written is a failure, whatever status the run was
// ending with. A reader that closed the pipe ends us by SIGPIPE before we get here.
void check_stdout() {
    if (fflush(stdout) == 0 && !ferror(stdout)) return;
    listing_unwritable();
}


// A descriptor 0 to 2 left closed by the caller would be the next one opened
// (the input, the --hex spool) and the listing or the diagnostics would land
// in it: each closed one is /dev/null from the start, opened the other way
// round, so that using it still fails as on a closed one.
void open_standard_descriptors() {
    for (int fd = 0; fd <= 2; fd++) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        int null = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (null < 0) _exit(exit_status::fatal);
        if (null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
}

// stdio writes the listing from its buffer until exit, after main's frame: it
// outlives main, as the output stream does.
struct {
    char out[1 << 16], in[1 << 16];
} stdio_buffers;

// At exit, whatever the status: a person reading the default listing on a
// terminal learns once that --modern says more. A script's stderr is left alone.
void modern_hint() {
    if (opt.modern || !listing.modern_decodes || !isatty(STDERR_FILENO)) return;
    fflush(stdout);
    fprintf(stderr, "%s: --modern decodes newer algorithms, packet versions or subpackets that this listing met.\n",
            getprog());
}

} // namespace

int main(int argc, char *argv[]) {
    open_standard_descriptors();
    setprog(argc > 0 && argv[0] ? argv[0] : "quelpix");
    atexit(check_stdout);
    parse_options(argc, argv);
    if (opt.disasm) exit(pgpasm::disasm_main(opt.disasm));
    if (opt.asm_text) exit(pgpasm::asm_main(opt.asm_text, opt.asm_armor));
    atexit(modern_hint);
    // About the command line, not the input: on standard error only, not in the JSON.
    for (int i = 0; i < opt.n_secrets; i++) {
        if (opt.secrets[i].kind != secret_arg::session_key) continue;
        warning("a session key on the command line is visible to other users; --session-key-file is not.");
        break;
    }
    if (opt.certs && !opt.diff) certs::start();
    else if (opt.json && !opt.diff) render_json::start();
    if (opt.lint && !opt.diff && !opt.certs) lint::start(); // --certs starts its own
    if (opt.redact) redact::start();

    if (opt.input && freopen(opt.input, "rb", stdin) == nullptr) warn_exit("can't open %s.", opt.input);

    // Large buffers for the listing and the input: fewer system calls, no
    // allocation. A terminal keeps its line buffering. Both must be set before the
    // first read or write of their stream.
    bool terminal_out = isatty(STDOUT_FILENO) != 0;
    decide_terminal(terminal_out);
    if (!terminal_out) setvbuf(stdout, stdio_buffers.out, _IOFBF, sizeof stdio_buffers.out);
    if (!isatty(STDIN_FILENO)) setvbuf(stdin, stdio_buffers.in, _IOFBF, sizeof stdio_buffers.in);

    decrypt_start(crypto_start());
    set_chunk_hook(chunk_seen);
    if (opt.diff) exit(diff::run());
    if (opt.html) html::start();
    if (opt.hex) hexview::start(emit::rows_feed());
    parse_packet();
    if (opt.hex) emit::undecoded_rest();
    if (opt.resync) resync::summary();
    if (opt.lint) lint::finish();
    if (opt.certs) certs::finish();
    else if (opt.json) render_json::finish();
    int status = opt.resync && resync::damaged() ? exit_status::fatal : decrypt_status();
    exit(opt.lint ? lint::status(status) : status);
}
