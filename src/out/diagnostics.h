// diagnostics: warnings and fatal conditions on standard error, and the hooks
// through which other forms of the listing learn of them (out/diagnostics.cpp).
#pragma once

#include <csetjmp>

void setprog(const char *p);
const char *getprog();
void warning(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void warn_exit(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Called once by warn_exit after its text and before the run ends (not while
// held), ahead of the diagnostic hook; it returns the run's status. nullptr for
// none. Decrypted data reports its integrity check there.
void set_fatal_hook(int (*hook)());
// While a hold is set, warning and warn_exit hand their text to it instead of
// printing it, and warn_exit then jumps to *jump instead of ending the run; a
// reader that reads ahead shows the text later, when it is due.
using diag_hold = void (*)(void *ctx, const char *text, bool fatal);
void hold_diagnostics(diag_hold hold, void *ctx, jmp_buf *jump); // nullptr: print them again
// Prints a held text as warning or warn_exit would have; a fatal one ends the run.
void show_diagnostic(const char *text, bool fatal);
// Told the text of every diagnostic as it is shown (after standard error has
// it), a fatal one just before the run ends: another form of the listing ends
// with it. nullptr: nobody is told.
using diag_hook = void (*)(const char *text, bool fatal);
void set_diag_hook(diag_hook hook);
// An unknown option or a malformed option value: says so and ends the run with
// the usage status.
[[noreturn]] void usage_exit(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
