// Runs a piece of the lister in a child process over a given standard input and
// collects what it printed: the readers keep their progress in statics that
// never reset, and a truncated field ends the run through exit.
#pragma once

#include "base.h"
#include "read/chain.h"
#include "read/input.h"
#include "cli/options.h"

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace child {

struct Result {
    std::string out;
    int status;
};

// Runs `fn` in a child whose standard input holds `in`; returns what the child
// printed on standard output and its exit status (-1 when it did not exit).
inline Result run_raw(const std::string &in, const std::function<void()> &fn) {
    char inpath[] = "/tmp/quelpix_unit_inXXXXXX";
    char outpath[] = "/tmp/quelpix_unit_outXXXXXX";
    int ifd = mkstemp(inpath);
    int ofd = mkstemp(outpath);
    if (ifd < 0 || ofd < 0) return {"mkstemp failed", -1};
    if (!in.empty() && write(ifd, in.data(), in.size()) != static_cast<ssize_t>(in.size()))
        return {"write failed", -1};
    close(ifd);
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(inpath, "rb", stdin)) _exit(100);
        if (!freopen(outpath, "w", stdout)) _exit(101);
        fn();
        fflush(stdout);
        _exit(0);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    std::string out;
    if (FILE *f = fopen(outpath, "rb")) {
        int c;
        while ((c = fgetc(f)) != EOF)
            out += static_cast<char>(c);
        fclose(f);
    }
    close(ofd);
    unlink(inpath);
    unlink(outpath);
    return {out, WIFEXITED(st) ? WEXITSTATUS(st) : -1};
}

// Binary input under the zone `tz`, with -u when `u` is set.
inline Result run(const std::vector<unsigned char> &in, const std::function<void()> &fn,
                  const char *tz = "UTC", int u = 0) {
    return run_raw(std::string(in.begin(), in.end()), [&] {
        setenv("TZ", tz, 1);
        tzset();
        opt.u = u;
        set_binary();
        fn();
    });
}

} // namespace child
