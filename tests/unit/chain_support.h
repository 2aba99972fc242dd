// What the unit tests of the reader chain share: inputs on standard input (a
// file, or a pipe filled in small pieces), armor text, a scripted reader, the
// chain reset around every case, and the capture of what a case prints.
#pragma once

#include "read/armor.h"
#include "read/chain.h"
#include "read/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace chain_support {

// Every case starts from a fresh chain and leaves none of its readers behind.
class fresh_chain : public ::testing::Test {
  protected:
    void SetUp() override { chain_reset(); }
    void TearDown() override { chain_reset(); }
};

// Makes standard input read data from a file.
inline void feed_file(const std::string &data) {
    char path[] = "/tmp/quelpix_chain_test_XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0 || write(fd, data.data(), data.size()) != static_cast<ssize_t>(data.size())) abort();
    close(fd);
    if (!freopen(path, "rb", stdin)) abort();
    unlink(path);
}

// Makes standard input a pipe that a writer process fills `chunk` bytes at a
// time, so the reads see the data arrive in small pieces. Returns the writer,
// for end_pipe.
inline pid_t feed_pipe(const std::string &data, size_t chunk) {
    int fds[2];
    if (pipe(fds) != 0) abort();
    fflush(stdout);
    fflush(stderr);
    pid_t pid = fork();
    if (pid < 0) abort();
    if (pid == 0) {
        close(fds[0]);
        for (size_t i = 0; i < data.size(); i += chunk) {
            size_t n = std::min(chunk, data.size() - i);
            if (write(fds[1], data.data() + i, n) != static_cast<ssize_t>(n)) _exit(1);
            usleep(100);
        }
        _exit(0);
    }
    close(fds[1]);
    // A fresh stream first: nothing of an earlier input may stay in its buffer.
    if (!freopen("/dev/null", "rb", stdin)) abort();
    dup2(fds[0], STDIN_FILENO);
    close(fds[0]);
    clearerr(stdin);
    return pid;
}

// Closes the pipe (a writer not yet done gets EPIPE) and waits for the writer.
inline void end_pipe(pid_t writer) {
    if (!freopen("/dev/null", "rb", stdin)) abort();
    int status = 0;
    waitpid(writer, &status, 0);
}

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The radix-64 values of RFC 4880 6.3 for data, without pads: a last byte
// alone gives two values, a last two bytes three.
inline std::vector<byte> to_values(const std::vector<byte> &data) {
    std::vector<byte> v;
    for (size_t i = 0; i < data.size(); i += 3) {
        unsigned b0 = data[i], b1 = i + 1 < data.size() ? data[i + 1] : 0,
                 b2 = i + 2 < data.size() ? data[i + 2] : 0;
        unsigned word = b0 << 16 | b1 << 8 | b2;
        size_t n = std::min<size_t>(4, (data.size() - i) + 1);
        for (size_t k = 0; k < n; k++)
            v.push_back(static_cast<byte>(word >> (18 - 6 * k) & 63));
    }
    return v;
}

// Armor of data (RFC 4880 6.2): a header, `eol` line ends, lines of `width`
// digits, pads and a dummy checksum line.
inline std::string armor(const std::vector<byte> &data, const std::string &eol = "\n",
                         size_t width = 64) {
    std::string text;
    for (byte v : to_values(data))
        text += ALPHABET[v];
    while (text.size() % 4)
        text += '=';
    std::string out = "-----BEGIN PGP MESSAGE-----" + eol + "Comment: test" + eol + eol;
    for (size_t i = 0; i < text.size(); i += width)
        out += text.substr(i, width) + eol;
    return out + "=AAAA" + eol + "-----END PGP MESSAGE-----" + eol;
}

inline std::vector<byte> bytes_of(const std::string &s) {
    return {s.begin(), s.end()};
}

// n bytes whose value is a function of the offset, so any byte read twice or lost shows.
inline std::vector<byte> pattern(size_t n) {
    std::vector<byte> d(n);
    for (size_t i = 0; i < n; i++)
        d[i] = static_cast<byte>(i * 7 + 3);
    return d;
}

// A reader that plays a script: each call returns the next count of bytes
// from `data` (kAll: as many as asked; the counts repeat when `cycle` is set),
// and 0 once the script or the data is used up. It records every request.
constexpr int kAll = -1;
struct script {
    std::vector<byte> data;
    std::vector<int> counts;
    bool cycle = false;
    size_t pos = 0, call = 0;
    std::vector<unsigned int> maxes;
    std::vector<byte *> dests;

    int read(byte *p, unsigned int max) {
        maxes.push_back(max);
        dests.push_back(p);
        if (counts.empty() || (!cycle && call >= counts.size())) return 0;
        int want = counts[call++ % counts.size()];
        size_t n = want == kAll ? max : std::min<size_t>(static_cast<size_t>(want), max);
        n = std::min(n, data.size() - pos);
        memcpy(p, data.data() + pos, n);
        pos += n;
        return static_cast<int>(n);
    }
};

// What a piece of code wrote on standard output and standard error.
struct printed {
    std::string out, err;
};

inline std::string slurp(FILE *f) {
    std::string s;
    rewind(f);
    for (int c; (c = fgetc(f)) != EOF;)
        s += static_cast<char>(c);
    fclose(f);
    return s;
}

inline printed capture(const std::function<void()> &fn) {
    fflush(stdout);
    fflush(stderr);
    FILE *out = tmpfile(), *err = tmpfile();
    if (!out || !err) abort();
    int saved_out = dup(STDOUT_FILENO), saved_err = dup(STDERR_FILENO);
    dup2(fileno(out), STDOUT_FILENO);
    dup2(fileno(err), STDERR_FILENO);
    fn();
    fflush(stdout);
    fflush(stderr);
    dup2(saved_out, STDOUT_FILENO);
    dup2(saved_err, STDERR_FILENO);
    close(saved_out);
    close(saved_err);
    return {slurp(out), slurp(err)};
}

} // namespace chain_support
