#!/usr/bin/env python3
"""--diff on damaged inputs: each file of tests/data/diff and the v6 certificates
of tests/data/modern as OLD, and as NEW its prefixes (every fifth length) and its
first 64 bytes changed one at a time (0x00, xor 0x80); text and --json
--diff-order. Every run must end with status 0, 1 or 2 (2 only after a
diagnostic), within 10 s, without a sanitizer report; the JSON's last line must
be an end line, and every line one docs/diff.schema.json admits (where jsonschema
is installed). Run against the sanitizer build this is the memory-safety check
of the certificate grouping and the comparison on damaged keys.

Usage: diff_sweep.py QUELPIX_BINARY
"""
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(HERE, "..", "..")),
                    "tests", "data")
try:
    import jsonschema
    with open(os.path.join(DATA, "..", "..", "docs", "diff.schema.json")) as schema_file:
        SCHEMA = jsonschema.Draft202012Validator(json.load(schema_file))
except ImportError:
    SCHEMA = None
MARKS = (b"AddressSanitizer", b"UndefinedBehaviorSanitizer", b"runtime error:", b"SUMMARY: ")


def inputs():
    d = os.path.join(DATA, "diff")
    files = [os.path.join(d, f) for f in sorted(os.listdir(d))]
    files += [os.path.join(DATA, "modern", f) for f in ("rfc9580-A3-v6-cert.asc",
                                                         "rfc9580-A4-v6-sec.asc")]
    return files


def variants(data):
    for n in range(0, len(data), 5):
        yield "prefix %d" % n, data[:n]
    for i in range(min(64, len(data))):
        for name, f in (("0x00", lambda b: 0), ("xor 0x80", lambda b: b ^ 0x80)):
            yield "byte %d %s" % (i, name), data[:i] + bytes([f(data[i])]) + data[i + 1:]


def check(quelpix, old, what, path, args):
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=1",
               UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1")
    try:
        r = subprocess.run([quelpix] + args + ["--diff", old, path], capture_output=True,
                           timeout=10, env=env)
    except subprocess.TimeoutExpired:
        return "%s, %s %s: timed out" % (os.path.basename(old), what, args)
    bad = None
    if any(m in r.stderr for m in MARKS) or r.returncode not in (0, 1, 2):
        bad = "status %d" % r.returncode
    elif r.returncode == 2 and not r.stderr:
        bad = "status 2 without a diagnostic"
    elif "--json" in args:
        try:
            lines = [json.loads(l) for l in r.stdout.decode("utf-8").splitlines()]
            if not lines or "end" not in lines[-1]:
                bad = "no end line"
            elif SCHEMA:
                bad = next((e.message for l in lines for e in SCHEMA.iter_errors(l)), None)
        except ValueError:
            bad = "a line that is not JSON"
    if bad:
        return "%s, %s %s: %s\n%s" % (os.path.basename(old), what, args, bad,
                                      r.stderr.decode("utf-8", "replace")[-2000:])
    return None


def main():
    quelpix = sys.argv[1]
    failures, runs = [], 0
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(
            max(1, (os.cpu_count() or 2) // 2)) as pool:
        jobs = []
        for k, old in enumerate(inputs()):
            with open(old, "rb") as f:
                data = f.read()
            for j, (what, v) in enumerate(variants(data)):
                path = os.path.join(tmp, "%d-%d" % (k, j))
                with open(path, "wb") as f:
                    f.write(v)
                args = ["--json", "--diff-order"] if j % 2 else []
                jobs.append(pool.submit(check, quelpix, old, what, path, args))
        for job in jobs:
            runs += 1
            if (msg := job.result()) is not None:
                failures.append(msg)
    for msg in failures[:20]:
        print("FAIL:", msg)
    print("%d passed, %d failed" % (runs - len(failures), len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
