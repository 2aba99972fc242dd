// quelpix: program entry, options, diagnostics and the byte primitives that consume counted
// runs of input and print them in hexadecimal, as text, escaped, or as a key ID.
#include "quelpix.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int aflag, gflag, iflag, lflag, mflag, pflag, uflag;

namespace {

string prog = "quelpix";

#ifndef QUELPIX_NO_MAIN
constexpr const char *quelpix_version =
    "0.28, lists OpenPGP packets; never decrypts, never verifies.";

[[noreturn]] void usage() {
    fprintf(stderr, "%s -h|-v\n", getprog());
    fprintf(stderr, "%s [-agilmpu] [PGPfile]\n", getprog());
    fprintf(stderr, "\t -h -- displays this help\n");
    fprintf(stderr, "\t -v -- displays version\n");
    fprintf(stderr, "\t -a -- accepts ASCII input only\n");
    fprintf(stderr, "\t -g -- selects alternate dump format\n");
    fprintf(stderr, "\t -i -- dumps integer packets\n");
    fprintf(stderr, "\t -l -- dumps literal packets\n");
    fprintf(stderr, "\t -m -- dumps marker packets\n");
    fprintf(stderr, "\t -p -- dumps private packets\n");
    fprintf(stderr, "\t -u -- displays UTC time\n");
    exit(0);
}

[[noreturn]] void version() {
    fprintf(stderr, "%s version %s\n", getprog(), quelpix_version);
    exit(0);
}
#endif

void vdiag(string fmt, va_list ap) {
    fprintf(stderr, "%s: ", getprog());
    vfprintf(stderr, fmt, ap);
    fputc('\n', stderr);
}

#ifndef QUELPIX_NO_MAIN
// A listing that could not be written is a failure, whatever status the run was
// ending with. A reader that closed the pipe ends us by SIGPIPE before we get here.
void check_stdout() {
    if (fflush(stdout) == 0 && !ferror(stdout))
        return;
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

string getprog() { return prog; }

void warning(string fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vdiag(fmt, ap);
    va_end(ap);
}

void warn_exit(string fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vdiag(fmt, ap);
    va_end(ap);
    exit(1);
}

void skip(int len) {
    for (int i = 0; i < len; i++)
        Getc();
}

void dump(int len) {
    if (gflag) {
        gdump(len);
        return;
    }
    for (int i = 0; i < len; i++)
        printf("%02x ", Getc());
}

void pdump(int len) {
    if (gflag) {
        gdump(len);
        return;
    }
    for (int i = 0; i < len; i++)
        putchar(Getc());
}

void gdump(int len) {
    for (int i = 0; i < len; i++) {
        int c = Getc();
        // isprint in the C locale, which the program never changes
        if (c >= 0x20 && c <= 0x7e)
            putchar(c);
        else
            printf("\\x%02x", c);
    }
}

void kdump(int len) {
    printf("0x");
    for (int i = 0; i < len; i++)
        printf("%02X", Getc());
}

// The test and fuzz builds link this module without its entry point.
#ifndef QUELPIX_NO_MAIN
int main(int argc, char *argv[]) {
    aflag = gflag = iflag = lflag = mflag = pflag = uflag = 0;
    setprog(argc > 0 && argv[0] ? argv[0] : "quelpix");
    atexit(check_stdout);

    // The leading '+' keeps getopt from reordering: options end at the first operand.
    int c;
    while ((c = getopt(argc, argv, "+hvagilmpu")) != -1) {
        switch (c) {
        case 'a': aflag++; break;
        case 'g': gflag++; break;
        case 'i': iflag++; break;
        case 'l': lflag++; break;
        case 'm': mflag++; break;
        case 'p': pflag++; break;
        case 'u': uflag++; break;
        case 'h': usage();
        case 'v': version();
        default: usage();
        }
    }

    if (argc - optind > 0) {
        if (freopen(argv[optind], "rb", stdin) == nullptr)
            warn_exit("can't open %s.", argv[optind]);
    }

    parse_packet();
    exit(0);
}
#endif
