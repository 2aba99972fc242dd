#!/usr/bin/env python3
"""--resync changes nothing of a sound listing: for every fixture of tests/data
and every file of the shared corpus (where /work/shared is there), under the
text listing, --json and --all-blocks, the --resync listing either
- finds no damage: it is the listing without the option with the summary of no
  range before the end (the last line, or the JSON end line), the same stderr
  and the same status; this must be so wherever the listing without the
  option ended without a fatal diagnostic and --resync found nothing; or
- finds damage (status 1): up to its first damage line, but for the line that
  the damage may have cut, it is the listing without the option, line for
  line (in the first 4 MiB), or the input's source failed (no armor).
A listing of over 64 MiB is compared by its first 4 MiB alone.
Inputs that the listing without the option takes for packets while they are
none (text in armor, fuzzers' files) are damage under --resync.

Usage: resync_sound.py QUELPIX_BINARY
"""
import concurrent.futures
import hashlib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(HERE, "..", ".."))
CORPUS = os.environ.get("QUELPIX_CORPUS", "/work/shared/corpus")
ENV = dict(os.environ, LC_ALL="C", TZ="UTC")
SIZE_LIMIT = 8 << 20
HEAD = 4 << 20
CAP = 64 << 20  # a listing longer than this is compared by its head alone


def inputs():
    out = []
    for top in (os.path.join(SRC, "tests", "data"), CORPUS):
        if not os.path.isdir(top):
            continue
        for root, _, names in os.walk(top):
            for n in names:
                p = os.path.join(root, n)
                if not n.endswith(".md") and os.path.getsize(p) <= SIZE_LIMIT:
                    out.append(p)
    return sorted(out)


class Listing:
    """A listing as its status, stderr, the digest of stdout but for its last
    line, and that line: some listings run to gigabytes."""

    def __init__(self, binary, args, path):
        err = tempfile.TemporaryFile()
        with open(os.devnull, "rb") as null:
            p = subprocess.Popen([binary, "-u"] + args + [path], stdin=null, stdout=subprocess.PIPE,
                                 stderr=err, env=ENV)
        digest, held, self.head = hashlib.sha256(), b"", b""
        self.long, total = False, 0
        while True:
            chunk = p.stdout.read(1 << 20)
            if not chunk:
                break
            total += len(chunk)
            if total > CAP:
                self.long = True
                p.kill()
                break
            if len(self.head) < HEAD:
                self.head += chunk[:HEAD - len(self.head)]
            held += chunk
            cut = held.rfind(b"\n", 0, len(held) - 1) + 1
            digest.update(held[:cut])
            held = held[cut:]
        self.status = p.wait()
        err.seek(0)
        self.err = err.read()
        err.close()
        self.body, self.last = digest, held

    def digest_with(self, before_last):
        """The digest of stdout with before_last written before its last line."""
        d = self.body.copy()
        d.update(before_last + self.last)
        return d.hexdigest()

    def digest(self):
        return self.digest_with(b"")


def check(job):
    binary, path, args = job
    plain = Listing(binary, args, path)
    got = Listing(binary, args + ["--resync"], path)
    what = "%s %s" % (os.path.relpath(path, SRC) if path.startswith(SRC) else path, " ".join(args))
    mark = b'{"error":' if "--json" in args else b"Damage - "
    if plain.long or got.long:
        lines = got.head.split(b"\n")
        first = next((i for i, l in enumerate(lines) if l.startswith(mark)), len(lines) - 1)
        if plain.head.split(b"\n")[:max(0, first - 1)] != lines[:max(0, first - 1)]:
            return "%s: the head of a long listing, not the listing without --resync" % what
        return None
    if got.status == 1 and plain.status in (0, 1):
        if got.err.startswith(b"quelpix: can't find PGP armor") and got.err == plain.err:
            return None
        lines = got.head.split(b"\n")
        first = next((i for i, l in enumerate(lines) if l.startswith(mark)), None)
        if first is None and len(got.head) < HEAD:
            return "%s: status 1 under --resync, no damage line" % what
        first = len(lines) - 1 if first is None else first
        if plain.head.split(b"\n")[:max(0, first - 1)] != lines[:max(0, first - 1)]:
            return "%s: before the damage, not the listing without --resync" % what
        return None
    if plain.status == 1:
        return "%s: a fatal listing, under --resync status %d" % (what, got.status)
    if "--json" in args:
        want = plain.digest_with(b'{"ranges_passed_over":0}\n')
    else:
        full = plain.body.copy()
        full.update(plain.last + b"Resync - 0 ranges passed over\n")
        want = full.hexdigest()
    ok = (got.status, got.err, got.digest()) == (plain.status, plain.err, want)
    if not ok:
        return "%s: not the listing without --resync and the summary" % what
    return None


def main():
    binary = os.path.abspath(sys.argv[1])
    jobs = [(binary, p, a) for p in inputs() for a in ([], ["--json"], ["--all-blocks"])]
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        failures = [f for f in pool.map(check, jobs) if f]
    for f in failures:
        print("FAIL: " + f)
    print("%d runs, %d failures" % (len(jobs), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
