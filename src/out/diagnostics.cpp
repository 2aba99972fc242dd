// diagnostics: warnings and fatal conditions on standard error, the program's
// name in them, and the holds and hooks that reroute them.
#include "out/diagnostics.h"

#include "cli/exit_status.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char *prog = "quelpix";


void vdiag(const char *fmt, va_list ap) {
    fprintf(stderr, "%s: ", getprog());
    vfprintf(stderr, fmt, ap);
    fputc('\n', stderr);
}


} // namespace

void setprog(const char *p) {
    const char *slash = strrchr(p, '/');
    prog = slash ? slash + 1 : p;
}

const char *getprog() {
    return prog;
}

namespace {

diag_hold held;
void *held_ctx;
jmp_buf *held_jump;
int (*fatal_hook)();

// Hands the text of a diagnostic, without the program name and newline, to the hold.
void hold_text(const char *fmt, va_list ap, bool fatal) {
    char text[1024];
    vsnprintf(text, sizeof text, fmt, ap);
    held(held_ctx, text, fatal);
}

diag_hook told;

// The text of a diagnostic that was just shown, for the hook.
void tell(const char *fmt, va_list ap, bool fatal) {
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
void show_diagnostic(const char *text, bool fatal) {
    if (fatal) warn_exit("%s", text);
    warning("%s", text);
}

void warning(const char *fmt, ...) {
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

void warn_exit(const char *fmt, ...) {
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

void usage_exit(const char *fmt, ...) {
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

