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
#include "diff/transfer.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace diff {

namespace {

// The input being read, for the line after a fatal diagnostic.
const char *reading = nullptr;
char input_buffer[1 << 16];

// The child reading the second input beside the first (start_beside), while
// it runs; its lines wait in files until the first input's are out.
struct child_run {
    pid_t pid = -1;
    FILE *facts = nullptr;            // the keyring it sends
    FILE *out = nullptr, *err = nullptr; // its standard output and error
};
child_run child;

void end_child() {
    if (child.pid <= 0) return;
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    child.pid = -1;
}

int fatal_input() {
    end_child();
    fflush(stdout);
    fprintf(stderr, "%s: %s could not be read whole: no comparison.\n", getprog(), reading);
    return trouble;
}

// Before an input is open: the trouble is the command line's.
int trouble_status() {
    end_child();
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

// The child's lines, standard error first, as they would stand had it read
// after the first input in this process.
void replay(FILE *from, FILE *to) {
    if (!from) return;
    fflush(to);
    rewind(from);
    char buf[1 << 14];
    for (size_t n; (n = fread(buf, 1, sizeof buf, from)) > 0;) fwrite(buf, 1, n, to);
    fclose(from);
}

// The second input read in a child while this process reads the first: the
// two take twice the time of one otherwise. False where it cannot start.
bool start_beside(const char *name) {
    int fd[2];
    FILE *out = tmpfile(), *err = tmpfile();
    if (!out || !err || pipe(fd) != 0) {
        if (out) fclose(out);
        if (err) fclose(err);
        return false;
    }
    fflush(stdout);
    fflush(stderr);
    pid_t pid = fork();
    if (pid < 0) {
        close(fd[0]);
        close(fd[1]);
        fclose(out);
        fclose(err);
        return false;
    }
    if (pid == 0) {
        close(fd[0]);
        dup2(fileno(out), STDOUT_FILENO);
        dup2(fileno(err), STDERR_FILENO);
        keyring ring;
        read_input(name, ring);
        set_fatal_hook(nullptr);
        FILE *to = fdopen(fd[1], "wb");
        bool sent = to && send(ring, to) && fclose(to) == 0;
        fflush(stdout);
        fflush(stderr);
        _exit(sent ? same : trouble);
    }
    close(fd[1]);
    child = {pid, fdopen(fd[0], "rb"), out, err};
    return child.facts != nullptr || (end_child(), false);
}

// The child's keyring, once the first input is read; its fatal condition
// ends the run as it would have here.
void finish_beside(keyring &ring) {
    static char buf[1 << 20];
    setvbuf(child.facts, buf, _IOFBF, sizeof buf);
    bool whole = receive(ring, child.facts);
    fclose(child.facts);
    int status = 0;
    waitpid(child.pid, &status, 0);
    child.pid = -1;
    replay(child.err, stderr);
    replay(child.out, stdout);
    if (whole && WIFEXITED(status) && WEXITSTATUS(status) == same) return;
    fflush(stdout);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == same) {
        // Not the input's fault: the child did not finish.
        fprintf(stderr, "%s: %s could not be read whole: no comparison.\n", getprog(), opt.diff_new);
        exit(trouble);
    }
    exit(WEXITSTATUS(status));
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
    // The command line names standard input once at most: the two never read it both.
    bool beside = start_beside(opt.diff_new);
    read_input(opt.diff_old, old_ring);
    if (beside)
        finish_beside(new_ring);
    else
        read_input(opt.diff_new, new_ring);
    set_fatal_hook(nullptr);
    report out(opt.json);
    compare(old_ring, new_ring, opt.diff_order, out);
    out.finish();
    return out.count() ? different : same;
}

} // namespace diff
