#!/usr/bin/env python3
"""The program name in diagnostics is the invocation name after its last '/'.

Run with the path of the quelpix binary as the only argument.
"""
import subprocess
import sys
import tempfile

binary = sys.argv[1]

CASES = [
    # (argv[0], arguments, expected stderr)
    ("dir/subdir/quelpix", ["missing"], b"quelpix: can't open missing.\n"),
    ("/abs/path/quelpix", ["-v"],
     b"quelpix version 0.28, lists OpenPGP packets; decrypts only with keys you give, never verifies.\n"),
    # The option reader's complaint names the program, not the path it was run by.
    ("/abs/path/quelpix", ["--josn"], b"quelpix: unknown option --josn.\n"),
    ("dir/subdir/quelpix", ["-h"], None),  # first two usage lines checked below
    # Only the forward slash separates: a backslash name is used whole.
    ("dir\\subdir\\quelpix", ["missing"], b"dir\\subdir\\quelpix: can't open missing.\n"),
    ("pgpx", ["missing"], b"pgpx: can't open missing.\n"),
    # A name ending in a slash leaves an empty program name.
    ("dir/", ["missing"], b": can't open missing.\n"),
]

failures = 0
with tempfile.TemporaryDirectory() as tmp:
    for argv0, args, want in CASES:
        proc = subprocess.run([argv0] + args, executable=binary, capture_output=True,
                              cwd=tmp, env={"LC_ALL": "C", "TZ": "UTC"}, timeout=60)
        if want is None:
            ok = proc.returncode == 0 and proc.stderr.startswith(
                b"quelpix -h|-v\nquelpix [-agilmpu] [PGPfile]\n\t -h -- displays this help\n")
        else:
            if args == ["-v"]:
                ok = proc.returncode == 0 and proc.stderr == want
            elif args == ["--josn"]:
                # Status 2, the complaint, then the usage text under the program name.
                ok = proc.returncode == 2 and proc.stderr.startswith(want + b"quelpix -h|-v\n")
            else:
                ok = proc.returncode == 1 and proc.stderr == want
            ok = ok and proc.stdout == b""
        if not ok:
            failures += 1
            print("FAIL: argv[0]=%r args=%r: status %d, stderr %r" %
                  (argv0, args, proc.returncode, proc.stderr))
print("%d of %d program name cases passed" % (len(CASES) - failures, len(CASES)))
sys.exit(1 if failures else 0)
