#!/usr/bin/env python3
"""--certs on a flooded key stays one record of bounded size.

A v4 key (RSA, 8-bit modulus, created 5f000000), the user ID "alice" with its
self-certification, then 100,000 generic certifications (0x10) by 100,000
different key IDs, then a subkey with its binding: one certificate. The record
keeps 2048 signatures of other keys and counts the rest (97,952); the
self-signature and the subkey's binding after the flood still count, and the
peak memory stays that of a small run, whether the input is one such key or
three of them in a row.
"""
import hashlib
import json
import os
import resource
import subprocess
import sys
import tempfile

BIN = sys.argv[1]
T = 0x5F000000
FLOOD = 100_000
KEPT = 2048  # the record's bound for signatures by other keys


def packet(tag, body):
    assert len(body) < 192
    return bytes([0xC0 | tag, len(body)]) + body


def rsa_key(n):
    return bytes([4]) + T.to_bytes(4, "big") + bytes([1, 0, 8, n, 0, 5, 0x11])


def key_id(body):
    return hashlib.sha1(b"\x99" + len(body).to_bytes(2, "big") + body).digest()[-8:]


def sig(sig_type, issuer, extra=b""):
    hashed = b"\x05\x02" + T.to_bytes(4, "big") + b"\x09\x10" + issuer + extra
    return (bytes([4, sig_type, 1, 8]) + len(hashed).to_bytes(2, "big") + hashed
            + b"\x00\x00" + b"\xab\xcd\x00\x08\xff")


def flooded_key():
    primary, subkey = rsa_key(0xC5), rsa_key(0xC3)
    pid = key_id(primary)
    out = [packet(6, primary), packet(13, b"alice"), packet(2, sig(0x13, pid))]
    out += [packet(2, sig(0x10, (0x1000000 + i).to_bytes(8, "big"))) for i in range(FLOOD)]
    out += [packet(14, subkey), packet(2, sig(0x18, pid, b"\x02\x1b\x0c"))]  # flags 0c
    return b"".join(out)


def run(path, *args):
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    proc = subprocess.run([BIN, "--certs", "-u", *args, path], capture_output=True,
                          env={"TZ": "UTC", "LC_ALL": "C"})
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    if proc.returncode != 0 or proc.stderr:
        sys.exit(f"FAIL: status {proc.returncode}, stderr {proc.stderr[:200]!r}")
    return proc.stdout.decode(), max(peak, before)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        one = os.path.join(tmp, "one.gpg")
        three = os.path.join(tmp, "three.gpg")
        key = flooded_key()
        with open(one, "wb") as f:
            f.write(key)
        with open(three, "wb") as f:
            f.write(key * 3)

        text, peak_one = run(one)
        want = ("\t\tSignatures - 100001: 1 by the primary key, 2048 by keys not in this input "
                "before it, 97952 not kept (past the record's bound)\n")
        if text.count("Certificate - ") != 1:
            failures.append("one flooded key is not one record")
        if want not in text:
            failures.append("the flood is not counted as it should be:\n" + text)
        if "\t\tKey flags - encrypt_communications, encrypt_storage\n" not in text:
            failures.append("the subkey's binding after the flood was lost")

        out, _ = run(one, "--json")
        lines = out.splitlines()
        record = json.loads(lines[1])
        uid = record["user_ids"][0]
        checks = [
            (len(lines), 3),
            (len(uid["signatures"]), 1 + KEPT),
            (uid["signatures_not_kept"], FLOOD - KEPT),
            (uid["self_signature_time"], T),
            (record["subkeys"][0]["signatures"][0]["issuer_location"], "primary"),
            (json.loads(lines[2]), {"end": "complete", "certificates": 1}),
        ]
        for got, expected in checks:
            if got != expected:
                failures.append(f"JSON: {got!r}, expected {expected!r}")

        _, peak_three = run(three)
        # Three records of the same bound: no more memory than one (ru_maxrss in KiB).
        if peak_three > peak_one + 4096 or peak_one > 64 * 1024:
            failures.append(f"peak memory {peak_one} KiB for one key, {peak_three} KiB for three")

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
