#!/usr/bin/env python3
"""The hint at --modern: when the default listing meets what only --modern
decodes (a public-key algorithm --modern names, a version 5 or 6 packet, a
SEIPD v2, a signature subpacket after 32 that --modern names) and standard
error is a terminal, one line at the end of the run says so. On a pipe
nothing changes, and standard output is the same either way.

Standard error is a pty here, standard output a pipe. Run with the path of
the quelpix binary as the only argument.
"""
import base64
import os
import pty
import subprocess
import sys

binary = sys.argv[1]
env = {"LC_ALL": "C", "TZ": "UTC"}
HINT = b"quelpix: --modern decodes newer algorithms, packet versions or subpackets that this listing met.\r\n"

# A version 4 signature around one hashed subpacket: c2 and its length, 04
# (version), 00 (type), 01 (RSA), 02 (SHA-1), 00 and the hashed area's
# length, the subpacket (its length, type, body), 00 00 (no unhashed area),
# ab cd (the left 16 bits); its integer is cut, so the run ends with
# "unexpected end of file." (the hint is said then too).
def sig(sub):
    body = bytes([4, 0, 1, 2, 0, len(sub)]) + sub + bytes([0, 0, 0xAB, 0xCD])
    return bytes([0xC2, len(body)]) + body


def key(version, alg):
    # A key packet: version, time 0, algorithm, then a cut integer (a version
    # 5 key ends the run at its version).
    body = bytes([version, 0, 0, 0, 0, alg, 0, 8, 1])
    return bytes([0xC6, len(body)]) + body


CASES = [
    # (name, input, options, hint expected)
    ("a v4 RSA key", key(4, 1), [], False),
    ("a v4 EdDSA key (pub 22)", key(4, 22), [], True),
    ("a v4 ECDH key (pub 18, which the default names as reserved)", key(4, 18), [], True),
    ("a v5 key, the run ended by its unknown version", key(5, 1), [], True),
    ("a v6 key", key(6, 27), [], True),
    ("a v6 one-pass signature", bytes([0xC4, 0x01, 6]), [], True),
    ("a SEIPD v2", bytes([0xD2, 0x01, 2]), [], True),
    ("a signature with subpacket 33", sig(bytes([3, 33, 4, 0xAA])), [], True),
    ("a signature with subpacket 2 only", sig(bytes([5, 2, 0, 0, 0, 0])), [], False),
    ("a signature with private subpacket 100", sig(bytes([2, 100, 0])), [], False),
    ("--modern says it all itself", key(4, 22), ["--modern"], False),
    ("two armored blocks: the first one's finding is kept", None, ["--all-blocks"], True),
]

failures = 0
for name, data, opts, want in CASES:
    if data is None:
        def armor(b):
            return (b"-----BEGIN PGP PUBLIC KEY BLOCK-----\n\n" + base64.b64encode(b) +
                    b"\n-----END PGP PUBLIC KEY BLOCK-----\n")
        data = armor(key(4, 22)) + armor(bytes([0xB4, 3]) + b"abc")
    master, slave = pty.openpty()
    try:
        p = subprocess.run([binary, "-u"] + opts, input=data, stdout=subprocess.PIPE, stderr=slave,
                           env=env, timeout=60)
        os.close(slave)
        slave = None
        got = b""
        while True:
            try:
                chunk = os.read(master, 4096)
            except OSError:
                break
            if not chunk:
                break
            got += chunk
    finally:
        if slave is not None:
            os.close(slave)
        os.close(master)
    piped = subprocess.run([binary, "-u"] + opts, input=data, capture_output=True, env=env, timeout=60)
    ok = (HINT in got) == want and got.count(HINT) <= 1 and got.endswith(HINT) == want
    ok = ok and p.stdout == piped.stdout and p.returncode == piped.returncode
    ok = ok and HINT.rstrip(b"\r\n") not in piped.stderr
    if not ok:
        failures += 1
        print("FAIL: %s: stderr on the terminal %r, status %d; on a pipe %r" % (name, got, p.returncode, piped.stderr))
print("%d of %d hint cases passed" % (len(CASES) - failures, len(CASES)))
sys.exit(1 if failures else 0)
