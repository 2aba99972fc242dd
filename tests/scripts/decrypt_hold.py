#!/usr/bin/env python3
"""Decryption: of two keys that pass the quick check of a SEIPD v1 packet, the
MDC chooses when the data is at most 1 MiB, read ahead across partial
lengths; past 1 MiB the first is taken and the other named as not tried,
unless it is the same key.

The messages are made here, as tests/data/dec/make-keys.py makes qc-seipd.pgp
(its prefix, its key K and the wrong key W of quick-check.keys), with a literal
large enough to cross the limit. Needs the Python package cryptography (exit 77
without it). Run with the path of the quelpix binary as the only argument.
"""
import runpy
import os
import subprocess
import sys
import types

binary = sys.argv[1]
src = os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
dec = os.path.join(src, "tests", "data", "dec")
try:
    mk = types.SimpleNamespace(**runpy.run_path(os.path.join(dec, "make-keys.py")))
except ImportError:
    print("the Python package cryptography is not installed: skipped")
    sys.exit(77)

keys = [line.strip() for line in open(os.path.join(dec, "quick-check.keys")) if not line.startswith("#")]
K, W = keys
env = {"LC_ALL": "C", "TZ": "UTC"}
failures = 0


def fail(msg):
    global failures
    failures += 1
    print("FAIL: " + msg)


def partial(tag, body):
    # Chunks of 2^16 octets, then the rest under a five-octet length.
    out = bytearray([0xC0 | tag])
    while len(body) > 65536:
        out += b"\xf0" + body[:65536]
        body = body[65536:]
    return bytes(out) + b"\xff" + len(body).to_bytes(4, "big") + body


def message(n):
    literal = b"b\x00\x00\x00\x00\x00" + b"x" * n
    packets = b"\xcb\xff" + len(literal).to_bytes(4, "big") + literal
    return partial(18, b"\x01" + mk.seipd1(mk.K, packets))


def run(data, *key_args):
    args = []
    for k in key_args:
        args += ["--session-key", k]
    p = subprocess.run([binary, "-u"] + args, input=data, capture_output=True, env=env, timeout=120)
    return p.returncode, p.stdout.decode("latin-1").split("\n")


OPENED = "\tSession key - AES with 128-bit key(sym 7) from session key %d"
LEFT = ("\tSession key - not tried: session key 2, which passes the quick check too; "
        "the data, over 1 MiB, is read once and its MDC checked at its end")
GOOD = "End of decrypted data(tag 18) - MDC good"

# 1 + 18 + 6 + 6 + n + 22 octets of body: 1,000,000 is within 1 MiB, 1,100,000 past it.
small, large = message(1000000), message(1100000)

status, lines = run(small, W, K)
if status != 0 or OPENED % 2 not in lines or GOOD not in lines or LEFT in lines:
    fail("within 1 MiB the MDC does not choose K after W (status %d): %r" % (status, lines[:8]))

status, lines = run(large, W, K)
if OPENED % 1 not in lines or LEFT not in lines or GOOD in lines:
    fail("past 1 MiB W is not taken with K named as left out: %r" % lines[:8])
elif lines.index(LEFT) != lines.index(OPENED % 1) + 2:
    fail("the left-out line does not follow the integrity line: %r" % lines[:8])

status, lines = run(large, K, W)
if status != 0 or OPENED % 1 not in lines or LEFT not in lines or GOOD not in lines:
    fail("past 1 MiB K given first does not open it (status %d): %r" % (status, lines[:8]))

# The same key twice is one key: nothing is left out.
status, lines = run(large, K, K)
if status != 0 or GOOD not in lines or any(x.startswith("\tSession key - not tried") for x in lines):
    fail("past 1 MiB the same key given twice is named as left out (status %d): %r" % (status, lines[:8]))

if failures:
    sys.exit(1)
print("key choice by the MDC checks passed")
