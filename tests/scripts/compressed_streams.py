#!/usr/bin/env python3
"""Long decompressed listings, and compression traps from the shared corpus.

argv[1] is the quelpix binary. The corpus part is skipped (exit 77) when
../shared/corpus is absent; the fixtures part always runs first.
"""
import os
import subprocess
import sys

BIN = sys.argv[1]
SRC = os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(SRC, "tests", "data", "comp")
CORPUS = os.path.join(SRC, "..", "shared", "corpus")
MDC = "New: Modification Detection Code Packet(tag 19)(20 bytes)\n\tMDC - SHA1(20 bytes)\n"
failed = False


def run(path):
    return subprocess.run([BIN, path], capture_output=True, timeout=60)


def check(name, path, out, err, status):
    global failed
    r = run(path)
    if r.stdout.decode() != out or r.stderr.decode() != err or r.returncode != status:
        failed = True
        print("FAIL:", name, "status", r.returncode, r.stderr.decode().strip())


# 2000 packets decompressed from a few hundred bytes.
check("zlib, 2000 packets, armored", os.path.join(DATA, "zlib-mdc2000.asc"),
      "Old: Compressed Data Packet(tag 8)\n\tComp alg - ZLIB <RFC1950>(comp 2)\n" + MDC * 2000,
      "", 0)
check("bzip2, 2000 packets", os.path.join(DATA, "bzip2-mdc2000.bin"),
      "Old: Compressed Data Packet(tag 8)\n\tComp alg - BZip2(comp 3)\n" + MDC * 2000, "", 0)
if failed:
    sys.exit(1)

if not os.path.isdir(CORPUS):
    print("corpus absent: skipped")
    sys.exit(77)

# A compressed packet that decompresses to itself stops at the depth limit.
check("zlib quine", os.path.join(CORPUS, "rnp", "test_messages", "message.zlib-quine"),
      "New: Compressed Data Packet(tag 8)\n\tComp alg - ZIP <RFC1951>(comp 1)\n" * 17,
      "quelpix: compressed data nested more than 16 levels deep.\n", 1)

sys.exit(1 if failed else 0)
