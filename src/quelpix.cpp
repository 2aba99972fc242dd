// quelpix: program entry, diagnostics, and the byte primitives that pass over
// counted runs of input (the options are read in options.cpp).
#include "quelpix.h"

#include "crypto.h"
#include "decrypt.h"
#include "emit.h"
#include "exit_status.h"
#include "hexview.h"
#include "listing_state.h"
#include "options.h"
#include "terminal_text.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

string prog = "quelpix";


void vdiag(string fmt, va_list ap) {
    fprintf(stderr, "%s: ", getprog());
    vfprintf(stderr, fmt, ap);
    fputc('\n', stderr);
}

#ifndef QUELPIX_NO_MAIN
// A listing that could not be written is a failure, whatever status the run was
// ending with. A reader that closed the pipe ends us by SIGPIPE before we get here.
void check_stdout() {
    if (fflush(stdout) == 0 && !ferror(stdout)) return;
    listing_unwritable();
}
#endif

} // namespace

void setprog(string p) {
    string slash = strrchr(p, '/');
    prog = slash ? slash + 1 : p;
}

string getprog() {
    return prog;
}

namespace {

diag_hold held;
void *held_ctx;
jmp_buf *held_jump;
int (*fatal_hook)();

// Hands the text of a diagnostic, without the program name and newline, to the hold.
void hold_text(string fmt, va_list ap, bool fatal) {
    char text[1024];
    vsnprintf(text, sizeof text, fmt, ap);
    held(held_ctx, text, fatal);
}

diag_hook told;

// The text of a diagnostic that was just shown, for the hook.
void tell(string fmt, va_list ap, bool fatal) {
    char text[1024];
    vsnprintf(text, sizeof text, fmt, ap);
    told(text, fatal);
}

} // namespace

void set_diag_hook(diag_hook hook) {
    told = hook;
}

void hold_diagnostics(diag_hold hold, void *ctx, jmp_buf *jump) {
    held = hold;
    held_ctx = ctx;
    held_jump = jump;
}

// Shown once no hold is set: a held text prints as it would have printed then.
void show_diagnostic(string text, bool fatal) {
    if (fatal) warn_exit("%s", text);
    warning("%s", text);
}

void warning(string fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    if (held) {
        hold_text(fmt, ap, false);
    } else {
        va_list again;
        va_copy(again, ap);
        vdiag(fmt, ap);
        if (told) tell(fmt, again, false);
        va_end(again);
    }
    va_end(ap);
}

void warn_exit(string fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    if (held) {
        hold_text(fmt, ap, true);
        va_end(ap);
        longjmp(*held_jump, 1);
    }
    va_list again;
    va_copy(again, ap);
    vdiag(fmt, ap);
    int status = exit_status::fatal;
    if (fatal_hook) {
        // Once: a fatal diagnostic inside the hook ends the run plainly. Its
        // lines come before the end that the diagnostic hook writes.
        int (*hook)() = fatal_hook;
        fatal_hook = nullptr;
        status = hook();
    }
    if (told) tell(fmt, again, true);
    va_end(again);
    va_end(ap);
    exit(status);
}

void usage_exit(string fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    va_list again;
    va_copy(again, ap);
    vdiag(fmt, ap);
    if (told) tell(fmt, again, true);
    va_end(again);
    va_end(ap);
    exit(exit_status::usage);
}

void set_fatal_hook(int (*hook)()) {
    fatal_hook = hook;
}

int rest(int len, long long used) {
    long long r = len - used;
    return r < INT_MIN ? INT_MIN : static_cast<int>(r);
}

namespace {

[[gnu::always_inline]] inline void pass_over(int len) {
    const byte *p;
    while (len > 0)
        len -= Getc_bulk(&p, len);
}

} // namespace

// What the bytes show as is the emitter's business.
void skip(int len) {
    emit::undecoded(len);
}

void skip_secret(int len) {
    emit::undecoded(len, emit::undecoded_kind::maybe_secret);
}

void skip_secret_to_end() {
    emit::undecoded(-1, emit::undecoded_kind::maybe_secret_to_end);
}

void pass(int len) {
    pass_over(len);
}

void pass_to_end() {
    while (Getc1() >= 0) {
    }
}

// The test and fuzz builds link this module without its entry point.
#ifndef QUELPIX_NO_MAIN
namespace {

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
    atexit(modern_hint);
    // About the command line, not the input: on standard error only, not in the JSON.
    for (int i = 0; i < opt.n_secrets; i++) {
        if (opt.secrets[i].kind != secret_arg::session_key) continue;
        warning("a session key on the command line is visible to other users; --session-key-file is not.");
        break;
    }
    if (opt.json) render_json::start();

    if (opt.input && freopen(opt.input, "rb", stdin) == nullptr) warn_exit("can't open %s.", opt.input);

    // Large buffers for the listing and the input: fewer system calls, no
    // allocation. A terminal keeps its line buffering. Both must be set before the
    // first read or write of their stream.
    bool terminal_out = isatty(STDOUT_FILENO) != 0;
    decide_terminal(terminal_out);
    if (!terminal_out) setvbuf(stdout, stdio_buffers.out, _IOFBF, sizeof stdio_buffers.out);
    if (!isatty(STDIN_FILENO)) setvbuf(stdin, stdio_buffers.in, _IOFBF, sizeof stdio_buffers.in);

    decrypt_start(crypto_start());
    if (opt.hex) hexview::start();
    parse_packet();
    if (opt.hex) emit::undecoded_rest();
    if (opt.json) render_json::finish();
    exit(decrypt_status());
}
#endif
