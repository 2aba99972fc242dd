#!/usr/bin/env python3
"""Deeply nested embedded signatures: the listing goes 64 levels deep, passes
over the deeper signature by its declared length with one line, and the
outer signatures and the next packet list in step. 100,000 levels must neither
exhaust the stack nor take long. With --json the same nesting is there, one
embedded_signature object in the other (up to the levels a hashed area
holds), and the lines stay whole."""
import json
import subprocess
import sys

LIMIT = 64
SKIPPED = "\t\tSignature - nested more than %d deep, skipped\n" % LIMIT


def nested(levels):
    """A signature packet whose hashed area embeds `levels` signatures, each
    inside the one before; every level is a primary key binding, RSA, SHA256."""
    lens = [13]  # the innermost body: no subpackets, hash prefix, 1-bit integer
    for _ in range(levels):
        lens.append(lens[-1] + 19)
    lens.reverse()  # lens[k]: body length at depth k (0 is the packet itself)
    head, tail = [], []
    for k in range(levels):
        inner = lens[k + 1]
        hs = min(6 + inner, 0xFFFF)
        head.append(bytes([4, 0x19, 1, 8, hs >> 8, hs & 0xFF, 0xFF]) +
                    (inner + 1).to_bytes(4, "big") + bytes([32]))
        tail.append(bytes([0, 0, 0, 0, 0, 1, 1]))
    innermost = bytes([4, 0x19, 1, 8, 0, 0, 0, 0, 0, 0, 0, 1, 1])
    body = b"".join(head) + innermost + b"".join(reversed(tail))
    assert len(body) == lens[0]
    return bytes([0xC2, 0xFF]) + len(body).to_bytes(4, "big") + body, lens


def expected(levels, lens):
    sig = ("\tVer 4 - new\n\tSig type - Primary Key Binding Signature(0x19).\n"
           "\tPub alg - RSA Encrypt or Sign(pub 1)\n\tHash alg - SHA256(hash 8)\n")
    end = "\tHash left 2 bytes - 00 00 \n\tRSA m^d mod n(1 bits) - ...\n\t\t-> PKCS-1\n"
    out = ["New: Signature Packet(tag 2)(%d bytes)\n" % lens[0]]
    listed = min(levels, LIMIT)
    for k in range(listed + 1):
        out.append(sig)
        if k < levels:
            out.append("\tHashed Sub: embedded signature(sub 32)(%d bytes)\n" % lens[k + 1])
    if levels > LIMIT:
        out.append(SKIPPED)
    out.append(end * (listed + 1))
    out.append("Old: User ID Packet(tag 13)(2 bytes)\n\tUser ID - ok\n")
    return "".join(out).encode()


def json_problem(levels, lens, out):
    """What is wrong with the --json listing of nested(levels), or None. --json
    reads as --modern: a subpacket within its area, so a signature whose
    hashed area cannot hold its embedded one (past 65535 bytes) passes over it."""
    lines = [json.loads(line) for line in out.decode("utf-8").splitlines()]
    if lines[:1] != [{"schema": "quelpix-json", "version": 2}]:
        return "no schema line first: %r" % lines[:1]
    lines = lines[1:]
    if len(lines) != 3 or lines[1].get("user_id") != "ok" or lines[2] != {"end": "complete"}:
        return "lines %r" % [sorted(o)[:4] for o in lines]
    sig, depth = lines[0], 0
    while True:
        subs = sig.get("subpackets", [])
        if not subs:
            break
        sub = subs[0]
        if sub.get("passed_over"):
            return None if 6 + lens[depth + 1] > 0xFFFF else "passed over at depth %d" % depth
        if "embedded_too_deep" in sub:
            return None if levels > LIMIT and depth == LIMIT and sub["embedded_too_deep"] == LIMIT else \
                "skipped at depth %d" % depth
        sig, depth = sub["embedded_signature"], depth + 1
    return None if depth == levels <= LIMIT else "%d levels nested" % depth


def main():
    binary = sys.argv[1]
    failures = 0
    for levels in (1, LIMIT, LIMIT + 1, 100000):
        data, lens = nested(levels)
        data += bytes.fromhex("b4026f6b")
        proc = subprocess.run([binary], input=data, capture_output=True, timeout=120,
                              env={"TZ": "UTC", "LC_ALL": "C"})
        want = expected(levels, lens)
        if proc.returncode != 0 or proc.stderr or proc.stdout != want:
            failures += 1
            print("FAIL: %d levels: status %d, stderr %r" % (levels, proc.returncode, proc.stderr[:200]))
            got = proc.stdout.decode("latin-1").splitlines()
            exp = want.decode("latin-1").splitlines()
            for i, (g, e) in enumerate(zip(got, exp)):
                if g != e:
                    print("  line %d: got %r, expected %r" % (i + 1, g, e))
                    break
            else:
                print("  %d lines, expected %d" % (len(got), len(exp)))
        proc = subprocess.run([binary, "--json"], input=data, capture_output=True, timeout=120,
                              env={"TZ": "UTC", "LC_ALL": "C"})
        problem = "status %d" % proc.returncode if proc.returncode else json_problem(levels, lens, proc.stdout)
        if problem:
            failures += 1
            print("FAIL: %d levels with --json: %s" % (levels, problem))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
