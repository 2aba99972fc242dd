#!/usr/bin/env python3
"""--certs on a flooded key stays one record of bounded size.

A v4 key (RSA, 8-bit modulus, created 5f000000), the user ID "alice" with its
self-certification, then 100,000 generic certifications (0x10) by 100,000
different key IDs, then a subkey with its binding: one certificate. The record
keeps 2048 signatures of other keys and counts the rest (97,952); the
self-signature and the subkey's binding after the flood still count, and the
peak memory stays that of a small run, whether the input is one such key or
three of them in a row. And the index of earlier keys, by which an issuer is
found in the input, is bounded: past 2^18 keys a certification by a key it
could not hold says so ("not_looked_up"), one by an indexed key still finds it.
"""
import hashlib
import json
import os
import subprocess
import sys
import tempfile

BIN = sys.argv[1]
with open(BIN, "rb") as _f:
    # A sanitizer build's shadow memory and quarantine: its bounds three times as wide.
    SLACK = 3 if b"__asan_init" in _f.read() else 1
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


def write_flooded_key(f):
    primary, subkey = rsa_key(0xC5), rsa_key(0xC3)
    pid = key_id(primary)
    f.write(packet(6, primary) + packet(13, b"alice") + packet(2, sig(0x13, pid)))
    for i in range(FLOOD):
        f.write(packet(2, sig(0x10, (0x1000000 + i).to_bytes(8, "big"))))
    f.write(packet(14, subkey) + packet(2, sig(0x18, pid, b"\x02\x1b\x0c")))  # flags 0c


INDEX_KEYS = 1 << 18


def write_many_keys(f):
    """INDEX_KEYS + 2 certificates of one key and one user ID each; the last
    is certified by the first (indexed) and by the one before it (past the
    index)."""
    first = before_last = None
    for i in range(INDEX_KEYS + 2):
        body = (bytes([4]) + T.to_bytes(4, "big") + bytes([1, 0, 24])
                + (0x800000 + i).to_bytes(3, "big") + bytes([0, 5, 0x11]))
        kid = key_id(body)
        first = first or kid
        if i == INDEX_KEYS:
            before_last = kid
        f.write(packet(6, body) + packet(13, b"u") + packet(2, sig(0x13, kid)))
    f.write(packet(2, sig(0x10, first)) + packet(2, sig(0x10, before_last)))


# The inputs are written as they are made: a child's peak memory (wait4's
# ru_maxrss) counts this process's at the fork, so this one stays small, and
# each bound is checked against a run on one key.
def run(path, *args):
    """Standard output and the run's peak memory in KiB."""
    with open(os.path.join(os.path.dirname(path), "out"), "w+b") as out, \
            open(os.path.join(os.path.dirname(path), "err"), "w+b") as err:
        proc = subprocess.Popen([BIN, "--certs", "-u", *args, path], stdout=out, stderr=err,
                                env={"TZ": "UTC", "LC_ALL": "C"})
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        err.seek(0)
        text, diag = out.read(), err.read()
    if proc.returncode != 0 or diag:
        sys.exit(f"FAIL: status {proc.returncode}, stderr {diag[:200]!r}")
    return text.decode(), usage.ru_maxrss


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        tiny = os.path.join(tmp, "tiny.gpg")
        with open(tiny, "wb") as f:
            f.write(packet(6, rsa_key(0xC5)))
        _, peak_tiny = run(tiny)
        one = os.path.join(tmp, "one.gpg")
        three = os.path.join(tmp, "three.gpg")
        with open(one, "wb") as f:
            write_flooded_key(f)
        with open(three, "wb") as f:
            for _ in range(3):
                write_flooded_key(f)

        text, peak_one = run(one)
        _, peak_three = run(three)
        # Three records of the same bound: no more memory than one (KiB).
        if peak_three > peak_one + 4096 * SLACK or peak_one - peak_tiny > 16 * 1024 * SLACK:
            failures.append(f"peak memory {peak_one} KiB for one key, {peak_three} KiB for "
                            f"three, {peak_tiny} KiB for a key alone")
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


        many = os.path.join(tmp, "many.gpg")
        with open(many, "wb") as f:
            write_many_keys(f)
        out, peak_many = run(many, "--json")
        last = json.loads(out.splitlines()[-2])
        where = [(g["issuer_location"], g.get("issuer_certificate"))
                 for g in last["user_ids"][0]["signatures"]]
        if where != [("primary", None), ("earlier_certificate", 1), ("not_looked_up", None)]:
            failures.append(f"past the index: {where}")
        # The index at its bound holds 2^18 key IDs and certificates: tens of MiB.
        if peak_many - peak_tiny > 48 * 1024 * SLACK:
            failures.append(f"peak memory {peak_many} KiB with the index full, {peak_tiny} KiB for one key")

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
