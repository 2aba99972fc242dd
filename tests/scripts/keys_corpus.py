#!/usr/bin/env python3
"""Real keys from other implementations list without losing step.

For each key file of the shared corpus, the packet headers are walked here
independently (armor decoded with the standard library) and compared with the
header lines of the listing: a key packet that consumed more or less than its
body would shift every header after it. Skips (77) when the corpus is absent.
"""
import base64
import os
import re
import subprocess
import sys

CORPUS = os.environ.get("QUELPIX_CORPUS", "/work/shared/corpus")

FILES = [
    "gnupg/pgp263-test.pub.asc",      # version 3 RSA
    "gnupg/pgp263-test.sec.asc",      # version 3 secret, unprotected
    "gnupg/secring.skr.asc",          # DSA and ElGamal, unprotected
    "gnupg/pubring.pkr.asc",
    "rnp/keyrings/1/secring-cast5.gpg",  # CAST5, iterated and salted
    "rnp/keyrings/2/pubring.gpg",
    "rnp/keyrings/2/secring.gpg",
    "rnp/keyrings/4/rsav3-p.asc",
    "openpgpjs/key-gnuDummyKey.asc",  # string-to-key 101
    "openpgpjs/key-dsaGnuDummyKeyWithElGamalSubkey.asc",
    "rnp/test_key_edge_cases/alice-s2k-101-1-subs.pgp",
    "rnp/test_key_edge_cases/alice-s2k-101-3.pgp",
    "rnp/test_key_edge_cases/alice-s2k-101-unknown.pgp",
    "debian/debian-archive-keyring.gpg",  # EdDSA keys: unknown algorithm 22
    "gnupg/samplekeys/eddsa-sample-1-sec.asc",  # unknown-algorithm secret keys
    "gnupg/samplekeys/ecc-sample-1-sec.asc",
    "pgpy/keys/mixed.1.sec.asc",
    "openpgpjs/key-encryptedKeyUnknownS2K.asc",
]


def unarmor(data):
    lines = data.decode("latin-1").splitlines()
    i = next(n for n, l in enumerate(lines) if l.startswith("-----BEGIN PGP"))
    i += 1
    while lines[i].strip():
        i += 1
    body = []
    for l in lines[i + 1:]:
        if l.startswith("=") or l.startswith("-----"):
            break
        body.append(l.strip())
    return base64.b64decode("".join(body))


def headers(data):
    """(tag, length) of every packet, top level only; None when framing is unusual."""
    out, i = [], 0
    while i < len(data):
        h = data[i]
        i += 1
        if h & 0x40:
            tag, b = h & 0x3F, data[i]
            i += 1
            if b < 192:
                n = b
            elif b < 224:
                n = ((b - 192) << 8) + data[i] + 192
                i += 1
            elif b == 255:
                n = int.from_bytes(data[i:i + 4], "big")
                i += 4
            else:
                return None
        else:
            tag, kind = (h >> 2) & 15, h & 3
            if kind == 3:
                return None
            w = (1, 2, 4)[kind]
            n = int.from_bytes(data[i:i + w], "big")
            i += w
        out.append((tag, n))
        i += n
    return out


def main():
    binary = sys.argv[1]
    if not os.path.isdir(CORPUS):
        print("corpus absent")
        return 77
    failures = 0
    for rel in FILES:
        path = os.path.join(CORPUS, rel)
        if not os.path.exists(path):
            print("missing:", rel)
            continue
        raw = open(path, "rb").read()
        data = raw if raw[0] & 0x80 else unarmor(raw)
        want = headers(data)
        proc = subprocess.run([binary, "-u", path], capture_output=True, timeout=60,
                              env={"TZ": "UTC", "LC_ALL": "C"})
        got = [(int(m[1]), int(m[2])) for m in re.finditer(
            rb"^(?:Old|New): .*\(tag (\d+)\)\((-?\d+) bytes\)$", proc.stdout, re.M)]
        if proc.returncode != 0 or got != want:
            failures += 1
            print("FAIL:", rel, "status", proc.returncode, proc.stderr.decode()[-200:])
            for k, (w, g) in enumerate(zip(want, got)):
                if w != g:
                    print("  first difference at packet", k, "want", w, "got", g)
                    break
            else:
                print("  want", len(want), "headers, got", len(got))
    print("%d of %d key files in step" % (len(FILES) - failures, len(FILES)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
