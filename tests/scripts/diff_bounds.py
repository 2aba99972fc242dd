#!/usr/bin/env python3
"""--diff at its bounds: what it keeps of packets outside any certificate and of
the packets' order, and the memory a large input costs.

Literal packets (tag 11, format b, no name, the time field counting up, one
octet of data: cb 07 62 00 TTTTTTTT 78) belong to no certificate:
- 70,000 distinct ones against none: 65,536 are compared (each one line),
  the 4,464 past them are counted in one warning; peak RSS stays bounded.
- one key 5,000 times with a user ID each: 4,096 parts kept, a warning
  counts the rest.
- with --lint, a key of 20,000 certifications: the findings of the
  certifications its record keeps, the rest in the warning.
- 1,048,576 + 3 packets against the same with the last two swapped:
  --diff-order compares the first 1,048,576 one by one and the rest by a
  digest, so the one line names the packets after 1,048,576; without
  --diff-order the two are the same.

Usage: diff_bounds.py QUELPIX_BINARY
"""
import os
import resource
import subprocess
import sys
import tempfile


def literal(t):
    return b"\xcb\x07\x62\x00" + t.to_bytes(4, "big") + b"\x78"


def main():
    quelpix = sys.argv[1]
    failed = 0
    with tempfile.TemporaryDirectory() as d:
        empty = os.path.join(d, "empty.gpg")
        with open(empty, "wb") as f:
            f.write(b"\xca\x03PGP")  # a marker alone: no difference, nothing kept
        many = os.path.join(d, "many.gpg")
        with open(many, "wb") as f:
            f.write(b"".join(literal(t) for t in range(70000)))
        r = subprocess.run([quelpix, "--diff", empty, many], capture_output=True)
        lines = r.stdout.decode().splitlines()
        want_err = ("quelpix: 4464 packets outside any certificate not compared: "
                    "more than 65536 distinct ones.\n")
        if (r.returncode != 1 or len(lines) != 65536 or
                lines[0] != "+ Packet - Literal Data Packet(tag 11)(7 bytes)" or
                r.stderr.decode() != want_err):
            failed += 1
            print("FAIL: 70000 loose packets: status %d, %d lines, stderr %r" %
                  (r.returncode, len(lines), r.stderr.decode()))
        rss = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        if rss > 200 * 1024:
            failed += 1
            print("FAIL: peak RSS %d KiB for 70000 loose packets" % rss)

        n = 1 << 20
        head = b"".join(literal(t) for t in range(n + 1))
        a, b = literal(n + 1), literal(n + 2)
        one, two = os.path.join(d, "one.gpg"), os.path.join(d, "two.gpg")
        with open(one, "wb") as f:
            f.write(head + a + b)
        with open(two, "wb") as f:
            f.write(head + b + a)
        r = subprocess.run([quelpix, "--diff-order", "--diff", one, two], capture_output=True)
        want = ("~ Packets after 1048576 - 3 more \u2192 3 more, not in the same order\n")
        # 1,048,579 distinct packets an input, 65,536 kept: 983,043 counted in each.
        want_err = ("quelpix: 1966086 packets outside any certificate not compared: "
                    "more than 65536 distinct ones.\n")
        if r.returncode != 1 or r.stdout.decode() != want or r.stderr.decode() != want_err:
            failed += 1
            print("FAIL: order past the bound: status %d, %r %r" %
                  (r.returncode, r.stdout.decode()[:200], r.stderr.decode()[:200]))
        r = subprocess.run([quelpix, "--diff", one, two], capture_output=True)
        # Both keep the same first 65,536: no line, the same warning.
        if r.returncode != 0 or r.stdout or r.stderr.decode() != want_err:
            failed += 1
            print("FAIL: without --diff-order: status %d, %r" % (r.returncode, r.stdout[:200]))
        # One key 5,000 times, each copy with a user ID of its own: the certificate
        # keeps 4,096 parts; against ann.gpg (the same key, user ID "Ann") that is
        # Ann removed and 4,096 user IDs added, 904 counted in one warning.
        key = bytes.fromhex("c60c046000000001 0008c5000203".replace(" ", ""))
        flood = os.path.join(d, "flood.gpg")
        with open(flood, "wb") as f:
            f.write(b"".join(key + b"\xcd\x05" + b"u%04d" % i for i in range(5000)))
        ann = os.path.join(os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(
            os.path.dirname(os.path.abspath(__file__)), "..", "..")), "tests", "data", "diff",
            "ann.gpg")
        r = subprocess.run([quelpix, "--diff", ann, flood], capture_output=True)
        lines = r.stdout.decode().splitlines()
        want_err = ("quelpix: 904 parts and signatures of certificate "
                    "5C9D25A6D32E75E869F02611D4115CA6FAA7EE8F not compared: more than its bounds.\n")
        if (r.returncode != 1 or len(lines) != 4098 or lines[1] != "- \tUser ID - Ann" or
                lines[2] != "+ \tUser ID - u0000" or r.stderr.decode() != want_err):
            failed += 1
            print("FAIL: a flooded certificate: status %d, %d lines %r, stderr %r" %
                  (r.returncode, len(lines), lines[:3], r.stderr.decode()))
        # --lint on a flood: the key, user ID "Ann" and 20,000 SHA1 certifications
        # (0x10, created 0x60000000 + i, issuer 0102030405060708), against ann.gpg.
        # The record keeps 2,048 of them (its bound of other signatures): 2,048
        # + lines and a hash_collision finding under each. Of the 20,002 findings
        # (the key's rsa1024, one a certification, the user ID's binding at the
        # end) 16,384 are taken: the key's, in both inputs, is no line; 16,383 -
        # 2,048 = 14,335 concern certifications the record did not keep; with the
        # 3,618 past the bound, 17,953 in the warning.
        def cert(i):
            return (bytes.fromhex("c21d041001020010 0502".replace(" ", "")) +
                    (0x60000000 + i).to_bytes(4, "big") +
                    bytes.fromhex("0910 0102030405060708 0000 abcd 000101".replace(" ", "")))
        certified = os.path.join(d, "certified.gpg")
        with open(certified, "wb") as f:
            f.write(key + b"\xcd\x03Ann" + b"".join(cert(i) for i in range(20000)))
        r = subprocess.run([quelpix, "--lint", "--at", "2021-06-01", "--diff", ann, certified],
                           capture_output=True)
        lines = r.stdout.decode().splitlines()
        lint = [x for x in lines if "Lint - " in x]
        want_err = ("quelpix: 17953 parts and signatures of certificate "
                    "5C9D25A6D32E75E869F02611D4115CA6FAA7EE8F not compared: more than its bounds.\n")
        if (r.returncode != 1 or len(lint) != 2048 or
                any(not x.startswith("+ \t\tLint - error hash_collision(rule 1) - ") for x in lint) or
                r.stderr.decode() != want_err):
            failed += 1
            print("FAIL: --lint on a flooded certificate: status %d, %d lint lines, stderr %r" %
                  (r.returncode, len(lint), r.stderr.decode()))
    print("%d passed, %d failed" % (6 - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
