// quelpix: program entry, options, diagnostics, and the byte primitives that pass over
// counted runs of input.
#include "quelpix.h"

#include "crypto.h"
#include "decrypt.h"
#include "emit.h"
#include "hexview.h"
#include "options.h"
#include "terminal_text.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstdlib>
#include <cstring>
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
    int err = errno;
    fprintf(stderr, "%s: can't write the listing (%s).\n", getprog(), strerror(err));
    _exit(1);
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
jmp_buf *held_jump;
void (*fatal_hook)();

// Hands the text of a diagnostic, without the program name and newline, to the hold.
void hold_text(string fmt, va_list ap, bool fatal) {
    char text[1024];
    vsnprintf(text, sizeof text, fmt, ap);
    held(text, fatal);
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

void hold_diagnostics(diag_hold hold, jmp_buf *jump) {
    held = hold;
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
    if (told) tell(fmt, again, true);
    va_end(again);
    va_end(ap);
    if (fatal_hook) {
        // Once: a fatal diagnostic inside the hook ends the run plainly.
        void (*hook)() = fatal_hook;
        fatal_hook = nullptr;
        hook();
    }
    exit(1);
}

void set_fatal_hook(void (*hook)()) {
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

void skip(int len) {
    if (opt.hex) [[unlikely]] {
        hexview::undecoded(len);
        return;
    }
    pass_over(len);
}

void skip_secret(int len) {
    if (opt.hex && !opt.i) [[unlikely]] {
        hexview::undecoded_secret(len);
        return;
    }
    skip(len);
}

void skip_secret_to_end() {
    if (opt.hex && !opt.i) [[unlikely]] {
        hexview::undecoded_secret(-1);
        return;
    }
    while (Getc1() >= 0) {
    }
}

void pass(int len) {
    pass_over(len);
}

// The test and fuzz builds link this module without its entry point.
#ifndef QUELPIX_NO_MAIN
int main(int argc, char *argv[]) {
    setprog(argc > 0 && argv[0] ? argv[0] : "quelpix");
    atexit(check_stdout);
    parse_options(argc, argv);
    if (opt.json) render_json::start();

    if (opt.input && freopen(opt.input, "rb", stdin) == nullptr) warn_exit("can't open %s.", opt.input);

    // Large static buffers for the listing and the input: fewer system calls, no
    // allocation. A terminal keeps its line buffering. Both must be set before the
    // first read or write of their stream.
    static char outbuf[1 << 16], inbuf[1 << 16];
    bool terminal_out = isatty(STDOUT_FILENO) != 0;
    decide_terminal(terminal_out);
    if (!terminal_out) setvbuf(stdout, outbuf, _IOFBF, sizeof outbuf);
    if (!isatty(STDIN_FILENO)) setvbuf(stdin, inbuf, _IOFBF, sizeof inbuf);

    crypto_start();
    if (opt.hex) hexview::start();
    parse_packet();
    if (opt.hex) hexview::finish();
    if (opt.json) render_json::finish();
    exit(decrypt_status());
}
#endif
