#!/usr/bin/env python3
"""A/B of two quelpix binaries: every output byte, stderr and exit status alike.

    bench/ab_outputs.py OLD NEW DIR... [-o " OPTS"]...

(a blank before OPTS: "-o --json" would be read as an option of its own). Both
binaries must be named quelpix, as the diagnostics name the program.

Runs both binaries on every file under the DIRs, on two cuts of each (its first
half and its first 3/4) and on four copies with one octet changed, under each
option set (default: the sets below), and prints the runs that differ. Exit
status 1 if any does.
"""
import argparse
import concurrent.futures
import hashlib
import os
import subprocess
import sys
import tempfile
import threading

SETS = ["", "-gilmpu", "--modern", "--json", "--hex", "--json --hex", "--modern --hex -i",
        "--offsets --fingerprint", "--json --modern", "--modern -gilmpu", "--json -gilmpu",
        "--json --offsets --fingerprint", "--hex -gilmpu"]


def run(binary, opts, data):
    """Status, a digest of stdout (read as it comes: a listing may be gigabytes) and stderr."""
    with tempfile.TemporaryFile() as err:
        p = subprocess.Popen([binary] + opts.split(), stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, stderr=err, env=dict(os.environ, TZ="UTC"))
        # The input from a thread of its own, so that a full stdout pipe cannot stall it.
        def give():
            try:
                p.stdin.write(data)
                p.stdin.close()
            except BrokenPipeError:  # it stopped reading: a fatal condition
                pass
        feed = threading.Thread(target=give)
        feed.start()
        digest = hashlib.sha256()
        for chunk in iter(lambda: p.stdout.read(1 << 16), b""):
            digest.update(chunk)
        feed.join()
        p.wait(timeout=60)
        err.seek(0)
        return p.returncode, digest.hexdigest(), err.read().replace(binary.encode(), b"quelpix")


def variants(whole):
    """The file, two cuts, and four with one octet changed (at a fifth, two fifths, ...)."""
    yield whole
    yield whole[: len(whole) // 2]
    yield whole[: len(whole) * 3 // 4]
    for k in range(1, 5):
        at = len(whole) * k // 5
        if at < len(whole):
            yield whole[:at] + bytes([whole[at] ^ (0x55 if k % 2 else 0x80)]) + whole[at + 1:]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("dirs", nargs="+")
    ap.add_argument("-o", action="append", dest="sets")
    a = ap.parse_args()
    files = []
    for d in a.dirs:
        for root, _, names in os.walk(d):
            files += [os.path.join(root, n) for n in sorted(names)]
    def one(job):
        path, opts, cut, whole = job
        if run(a.old, opts, cut) != run(a.new, opts, cut):
            return f"differs: {path} ({len(cut)} of {whole} bytes) {opts!r}"
        return None

    # File by file, so that only one file's variants are held at a time.
    runs = bad = 0
    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        for path in files:
            with open(path, "rb") as f:
                whole = f.read()
            if len(whole) > 8 << 20:
                continue
            jobs = [(path, opts, cut, len(whole)) for cut in variants(whole) for opts in a.sets or SETS]
            runs += len(jobs)
            print(f"{runs} runs so far, {bad} differ: {path}", file=sys.stderr, flush=True)
            for r in pool.map(one, jobs):
                if r:
                    bad += 1
                    print(r, flush=True)
    print(f"{runs} runs, {bad} differ")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
