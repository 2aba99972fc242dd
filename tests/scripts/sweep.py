#!/usr/bin/env python3
"""Truncation and corruption sweep over every fixture.

For every file under tests/data and examples: every prefix, and every
single-byte change in the first 64 bytes (0x00, 0xff, xor 0x80, +1). Each
run must end with status 0, or status 1 with a diagnostic, within a time
bound, and without a sanitizer report; run against the sanitizer build this
is the memory-safety check of the whole decoder on damaged real data.

Usage: sweep.py QUELPIX_BINARY
Environment:
  QUELPIX_SOURCE_DIR    top of the source tree (default: two levels up)
  QUELPIX_SWEEP_BUDGET  total prefix runs before large fixtures are sampled
                        (default 20000; 0 means every prefix of every file)
  QUELPIX_SWEEP_TIMEOUT seconds per run (default 5)
  QUELPIX_SWEEP_JOBS    parallel runs (default: the number of CPUs)
  QUELPIX_SWEEP_SAVE    directory that receives every failing input
  QUELPIX_SWEEP_ARGS    options put before every run's own (e.g. --modern, or --lint,
                        whose status 5 then counts as sound)
"""
import concurrent.futures
import hashlib
import os
import shlex
import subprocess
import sys

MUTATE_SPAN = 64
MUTATIONS = (("0x00", lambda b: 0x00), ("0xff", lambda b: 0xff),
             ("xor 0x80", lambda b: b ^ 0x80), ("+1", lambda b: (b + 1) & 0xff))
# The mutated inputs run once plainly and once with every option that
# changes how bodies are consumed or printed, the fingerprints' tap and the
# offsets' frames included; --hex reads as the listing does and adds the rows
# (a second tap beside the fingerprints'); that second run goes through the
# JSON renderer (and every armored block) at every other byte position.
MUTATION_ARGS = ([], ["-gilmpu", "--fingerprint", "--offsets", "--hex"])
JSON_ARGS = ["--json", "--all-blocks"]
SANITIZER_MARKS = (b"AddressSanitizer", b"UndefinedBehaviorSanitizer", b"runtime error:",
                   b"LeakSanitizer", b"SUMMARY: ")


def fixtures(top):
    found = []
    for sub in ("tests/data", "examples"):
        base = os.path.join(top, sub)
        for root, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".md", ".t")):
                    continue
                path = os.path.join(root, name)
                if os.path.isfile(path):
                    found.append(path)
    return found


def prefix_lengths(n, cap):
    """Every length 0..n (the whole file too) when it fits the cap; otherwise
    every length in the first and last stretches and an even sample between."""
    n += 1
    if cap <= 0 or n <= cap:
        return list(range(n))
    head, tail = cap // 2, cap // 4
    middle = cap - head - tail
    picks = set(range(head)) | set(range(max(head, n - tail), n))
    span = n - tail - head
    for i in range(middle):
        picks.add(head + i * span // middle)
    return sorted(picks)


class Runner:
    def __init__(self, binary, timeout, extra=()):
        self.binary = binary
        self.extra = list(extra)
        self.timeout = timeout
        self.prog = os.path.basename(binary).encode()
        with open(binary, "rb") as f:
            image = f.read()
        # Statically or dynamically linked, an ASan binary names its runtime.
        self.asan = b"__asan_init" in image or b"AddressSanitizer" in image
        self.env = dict(os.environ)
        self.env.update({
            "TZ": "UTC", "LC_ALL": "C",
            "ASAN_OPTIONS": "detect_leaks=0:abort_on_error=1:hard_rss_limit_mb=1024",
            "UBSAN_OPTIONS": "halt_on_error=1:abort_on_error=1:print_stacktrace=1",
        })
        # Without ASan (which reserves vast address space and has its own RSS
        # limit) a 1 GiB address-space limit makes unbounded memory use fail
        # loudly; a shell sets it for the run alone.
        self.prefix = [] if self.asan else ["sh", "-c", 'ulimit -v 1048576 && exec "$0" "$@"']

    def run(self, data, args):
        """None when the run is sound, else a short description."""
        try:
            p = subprocess.run(self.prefix + [self.binary] + self.extra + args, input=data, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, env=self.env, timeout=self.timeout)
        except subprocess.TimeoutExpired:
            return "no end within %g s" % self.timeout
        err = p.stderr
        if any(m in err for m in SANITIZER_MARKS):
            return "sanitizer report (status %d): %s" % (p.returncode, first_lines(err))
        # Under --lint an error finding is status 5.
        if p.returncode not in (0, 1) and not (p.returncode == 5 and "--lint" in self.extra + args):
            return "status %d: %s" % (p.returncode, first_lines(err))
        if p.returncode == 1 and not err.rstrip(b"\n").split(b"\n")[-1].startswith(self.prog + b": "):
            return "status 1 without a diagnostic"
        return None


def first_lines(err, n=6):
    lines = err.decode("latin-1").strip().split("\n")
    return " | ".join(lines[:n])


def jobs_for(name, data, cap):
    """(label, input maker, args) for every run of one fixture; the inputs
    are made only when run, so large fixtures cost no memory up front."""
    for n in prefix_lengths(len(data), cap):
        yield "%s: prefix of %d bytes" % (name, n), (n, None, None), []
    for pos in range(min(MUTATE_SPAN, len(data))):
        done = set()
        for label, f in MUTATIONS:
            v = f(data[pos])
            if v == data[pos] or v in done:
                continue
            done.add(v)
            for args in MUTATION_ARGS:
                if args and pos % 2:
                    args = JSON_ARGS + args
                yield ("%s: byte %d %02x -> %02x (%s) %s" %
                       (name, pos, data[pos], v, label, " ".join(args))).rstrip(), (None, pos, v), args


def make_input(data, how):
    n, pos, v = how
    if n is not None:
        return data[:n]
    return data[:pos] + bytes([v]) + data[pos + 1:]


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    binary = os.path.abspath(sys.argv[1])
    top = os.environ.get("QUELPIX_SOURCE_DIR") or os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..")
    files = fixtures(top)
    if not files:
        print("no fixtures under tests/data or examples")
        return 77
    budget = int(os.environ.get("QUELPIX_SWEEP_BUDGET", "20000"))
    timeout = float(os.environ.get("QUELPIX_SWEEP_TIMEOUT", "5"))
    workers = int(os.environ.get("QUELPIX_SWEEP_JOBS", "0")) or os.cpu_count() or 2
    save = os.environ.get("QUELPIX_SWEEP_SAVE")
    cap = max(512, budget // len(files)) if budget > 0 else 0

    os.chdir(top)
    runner = Runner(binary, timeout, shlex.split(os.environ.get("QUELPIX_SWEEP_ARGS", "")))
    contents = {}
    work = []
    sampled = []
    empty_done = False
    for path in files:
        with open(path, "rb") as f:
            data = f.read()
        digest = hashlib.sha1(data).digest()
        if digest in contents:
            continue  # the same bytes under another name
        contents[digest] = data
        name = os.path.relpath(path)
        if cap and len(data) > cap:
            sampled.append("%s (%d of %d prefixes)" % (name, cap, len(data)))
        for label, how, args in jobs_for(name, data, cap):
            if how[0] == 0:
                if empty_done:
                    continue
                empty_done = True
            work.append((label, digest, how, args))

    def one(item):
        label, digest, how, args = item
        inp = make_input(contents[digest], how)
        problem = runner.run(inp, args)
        return (label, inp, problem) if problem else None

    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        for result in pool.map(one, work, chunksize=16):
            if result:
                failures.append(result)

    print("sweep: %d fixtures, %d distinct runs, %d failures" % (len(files), len(work), len(failures)))
    for s in sampled:
        print("  sampled: %s" % s)
    failures.sort()
    for i, (label, inp, problem) in enumerate(failures):
        print("FAIL %s: %s" % (label, problem))
        if save:
            os.makedirs(save, exist_ok=True)
            with open(os.path.join(save, "fail-%04d.bin" % i), "wb") as f:
                f.write(inp)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
