#!/usr/bin/env python3
"""scripts/list-dumps.sh: the listings of a directory of dump files, several at
once, in the order of the file names.

A directory holds a large keyring first in name order (so that the small files
after it finish first under -j 4), the damaged and sound keyrings of
tests/data, text that is no armor, and names with a blank, a quote and a
backslash in a subdirectory. For the text listing and for --json --resync:
- stdout is, file by file in the C locale's order of the paths, the label line
  (`==> PATH <==`, or `{"file":"PATH"}` read back by json.loads) and the file's
  listing as quelpix writes it alone;
- stderr is each file's diagnostics after `PATH: `, in the same order;
- the status is the highest of the files' statuses.
An empty directory lists nothing with status 0; no directory, a bad -j and a
missing quelpix are usage errors (2).

Usage: list_dumps.py QUELPIX_BINARY
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(HERE, "..", ".."))
SCRIPT = os.path.join(SRC, "scripts", "list-dumps.sh")
DATA = os.path.join(SRC, "tests", "data")
ENV = dict(os.environ, LC_ALL="C", TZ="UTC")
failures = []


def helper(args):
    p = subprocess.run(["sh", SCRIPT] + args, capture_output=True, env=ENV, timeout=300)
    return p.returncode, p.stdout, p.stderr


def main():
    binary = os.path.abspath(sys.argv[1])
    top = tempfile.mkdtemp()
    try:
        d = os.path.join(top, "dump")
        os.makedirs(os.path.join(d, "sub dir"))
        ring = open(os.path.join(DATA, "resync", "ring.gpg"), "rb").read()
        with open(os.path.join(d, "0-large.gpg"), "wb") as f:
            f.write(ring * 2000)  # 4 MB: the slowest listing, and the first
        shutil.copy(os.path.join(DATA, "resync", "ring.gpg"), os.path.join(d, "ring.gpg"))
        with open(os.path.join(d, "cut.gpg"), "wb") as f:
            f.write(ring[:1000])
        with open(os.path.join(d, "text.txt"), "wb") as f:
            f.write(b"no armor here\n")
        for name in ("a b.sec", "q\"uote.sec", "back\\slash.sec"):
            shutil.copy(os.path.join(DATA, "keys", "rsa-plain.sec"), os.path.join(d, "sub dir", name))
        paths = []
        for root, _, files in os.walk(d):
            paths += [os.path.join(root, f) for f in files]
        paths.sort(key=os.fsencode)
        for opts in ([], ["--json", "--resync"]):
            out, err, status = b"", b"", 0
            for p in paths:
                r = subprocess.run([binary] + opts + [p], capture_output=True, env=ENV, timeout=60)
                out += (json.dumps({"file": p}, separators=(",", ":")).encode() if opts else b"==> %s <==" % p.encode())
                out += b"\n" + r.stdout
                err += b"".join(b"%s: %s\n" % (p.encode(), l) for l in r.stderr.splitlines())
                status = max(status, r.returncode)
            if status == 0:
                failures.append("%s: some listing should fail" % opts)
            got = helper(["-j", "4", "-q", binary, d] + opts)
            if got[0] != status:
                failures.append("%s: status %d, not %d" % (opts, got[0], status))
            if got[1] != out:
                failures.append("%s: stdout is not the listings in order" % opts)
            if got[2] != err:
                failures.append("%s: stderr %r, not %r" % (opts, got[2][:300], err[:300]))
            if opts:
                labels = [json.loads(l) for l in got[1].split(b"\n") if l.startswith(b'{"file"')]
                if [x["file"] for x in labels] != paths:
                    failures.append("--json: the file lines do not read back as the paths")
        empty = os.path.join(top, "empty")
        os.mkdir(empty)
        if helper(["-q", binary, empty]) != (0, b"", b""):
            failures.append("an empty directory: not nothing and status 0")
        for args in (["-q", binary, os.path.join(top, "none")], ["-j", "x", "-q", binary, d],
                     ["-q", os.path.join(top, "no-quelpix"), d], []):
            if helper(args)[0] != 2:
                failures.append("%s: not a usage error" % args)
    finally:
        shutil.rmtree(top)
    for f in failures:
        print("FAIL: " + f)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
