#!/usr/bin/env python3
"""The fingerprints and key IDs of --fingerprint against facts from elsewhere.

1. Keys that gpg generates here (RSA, DSA with ElGamal; public and secret
   exports), and the gpg-made fixture tests/data/sig/key.pgp: gpg's own
   --with-colons listing gives each key's fingerprint and key ID, in order.
   Skipped without gpg.
2. The version 3 RSA keys of the shared corpus (PGP 2.6.3 and others): the key
   ID must be the issuer key ID of the key's own v3 self-signature, which PGP
   2.x wrote, and the fingerprint MD5 over n and e as computed here from the
   armor. Skipped without the corpus.
Exit 77 when neither part could run.
"""
import base64
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

BIN = sys.argv[1]
SRC = os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
CORPUS = os.environ.get("QUELPIX_CORPUS", os.path.join(SRC, "..", "shared", "corpus"))
failed = 0
ran = 0
compared = 0

FACT = re.compile(r"^\tFingerprint - ([0-9A-F]+)\n\tKey ID - 0x([0-9A-F]{16})$", re.M)


def listed(path):
    """The (fingerprint, key ID) pairs of the listing, in order."""
    r = subprocess.run([BIN, "--fingerprint", path], capture_output=True, timeout=60)
    if r.returncode != 0:
        raise RuntimeError("%s: status %d: %s" % (path, r.returncode, r.stderr.decode()))
    return FACT.findall(r.stdout.decode("latin-1"))


def compare(name, got, want):
    global failed, compared
    compared += len(want)
    if not want:
        failed += 1
        print("FAIL: %s: no facts to compare" % name)
    if got != want:
        failed += 1
        print("FAIL: %s\n  listed: %s\n  expected: %s" % (name, got, want))


def gpg_facts(gpg, home, path):
    """gpg's fingerprints and key IDs of a file, in order."""
    r = subprocess.run([gpg, "--homedir", home, "--batch", "--with-colons", "--show-keys", path],
                       capture_output=True, timeout=60)
    facts, keyid = [], None
    for line in r.stdout.decode().splitlines():
        f = line.split(":")
        if f[0] in ("pub", "sub", "sec", "ssb"):
            keyid = f[4]
        elif f[0] == "fpr" and keyid:
            facts.append((f[9], keyid))
            keyid = None
    return facts


def gpg_part():
    global ran
    gpg = shutil.which("gpg")
    if not gpg:
        print("gpg not installed: its part skipped")
        return
    ran += 1
    home = tempfile.mkdtemp(prefix="quelpix-fpr-")
    try:
        os.chmod(home, 0o700)
        base = [gpg, "--homedir", home, "--batch", "--pinentry-mode", "loopback", "--passphrase", ""]
        keys = [("rsa <rsa@example.org>", "rsa1024", "rsa1024"),
                ("dsa <dsa@example.org>", "dsa1024", "elg1024")]
        for uid, primary, sub in keys:
            subprocess.run(base + ["--quick-gen-key", uid, primary, "sign", "never"], check=True,
                           capture_output=True, timeout=120)
            r = subprocess.run(base + ["--with-colons", "--list-keys", uid], check=True,
                               capture_output=True, timeout=60)
            fpr = [l.split(":")[9] for l in r.stdout.decode().splitlines() if l.startswith("fpr")][0]
            subprocess.run(base + ["--quick-add-key", fpr, sub, "encr", "never"], check=True,
                           capture_output=True, timeout=120)
            for what, export in (("public", "--export"), ("secret", "--export-secret-keys")):
                out = os.path.join(home, "%s-%s.gpg" % (primary, what))
                subprocess.run(base + [export, "-o", out, uid], check=True, capture_output=True,
                               timeout=60)
                want = gpg_facts(gpg, home, out)
                if len(want) != 2:
                    raise RuntimeError("gpg lists %d keys in %s" % (len(want), out))
                compare("gpg %s %s key" % (primary, what), listed(out), want)
        fixture = os.path.join(SRC, "tests", "data", "sig", "key.pgp")
        compare("tests/data/sig/key.pgp", listed(fixture), gpg_facts(gpg, home, fixture))
    finally:
        shutil.rmtree(home, ignore_errors=True)


def unarmor(text):
    lines = text.splitlines()
    i = next(k for k, l in enumerate(lines) if l.startswith("-----BEGIN PGP")) + 1
    while lines[i].strip():
        i += 1
    b64 = ""
    for line in lines[i + 1:]:
        if line.startswith("=") or line.startswith("-----"):
            break
        b64 += line.strip()
    return base64.b64decode(b64)


def packets(d):
    i = 0
    while i < len(d):
        h = d[i]
        assert not h & 0x40, "these keys are in the old format"
        tag, t = (h >> 2) & 15, h & 3
        n = (1, 2, 4)[t]
        length = int.from_bytes(d[i + 1:i + 1 + n], "big")
        yield tag, d[i + 1 + n:i + 1 + n + length]
        i += 1 + n + length


def mpi(body, at):
    bits = int.from_bytes(body[at:at + 2], "big")
    end = at + 2 + (bits + 7) // 8
    return body[at + 2:end], end


def v3_facts(d):
    """MD5(n ‖ e) of each v3 key, and the issuer of the v3 signature after it."""
    facts = []
    for tag, body in packets(d):
        if tag in (5, 6, 7, 14) and body[0] in (2, 3):
            n, at = mpi(body, 8)
            e, _ = mpi(body, at)
            facts.append([hashlib.md5(n + e).hexdigest().upper(), None])
        elif tag == 2 and body[0] in (2, 3) and facts and facts[-1][1] is None:
            facts[-1][1] = body[7:15].hex().upper()  # version, 5, type, time(4), key ID
    return facts


def corpus_part():
    global ran
    files = ["gnupg/pgp263-test.pub.asc", "rnp/keyrings/4/rsav3-p.asc"]
    if not os.path.isdir(CORPUS):
        print("no shared corpus: its part skipped")
        return
    ran += 1
    for name in files:
        path = os.path.join(CORPUS, name)
        with open(path) as f:
            facts = v3_facts(unarmor(f.read()))
        if not facts or any(k is None for _, k in facts):
            raise RuntimeError("%s: no v3 key with its self-signature" % name)
        compare(name, listed(path), [tuple(x) for x in facts])


gpg_part()
corpus_part()
if not ran:
    sys.exit(77)
print("%d keys compared, %d failed" % (compared, failed))
sys.exit(1 if failed else 0)
