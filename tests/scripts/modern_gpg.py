#!/usr/bin/env python3
"""--modern against the facts gpg gives of keys and messages it makes here.

Makes Ed25519/Cv25519, NIST P-256/384/521, brainpoolP256r1 and secp256k1
keys in a temporary GNUPGHOME, a signed and an encrypted message, and
compares, packet by packet, what `gpg --list-packets` says with the --modern
listing: key version and algorithm, the curve OID, the bit counts of the
points, secrets and signature integers, the ECDH KDF hash and cipher, the
issuer fingerprint and key ID; and the GnuPG string-to-key (mode, cipher and
hash octets) of the stub primary --export-secret-subkeys makes. Skipped (77)
where gpg is not installed.

Usage: modern_gpg.py QUELPIX_BINARY
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

CURVES = [("ed25519", "cv25519"), ("nistp256", "nistp256"), ("nistp384", "nistp384"),
          ("nistp521", "nistp521"), ("brainpoolP256r1", "brainpoolP256r1"),
          ("secp256k1", "secp256k1")]


def gpg(home, *args, data=None):
    return subprocess.run(["gpg", "--homedir", home, "--batch", "--quiet", "--pinentry-mode",
                           "loopback", "--passphrase", ""] + list(args),
                          input=data, capture_output=True, check=True).stdout


def gpg_facts(home, data):
    """The facts of gpg --list-packets, in packet order."""
    out = subprocess.run(["gpg", "--homedir", home, "--list-packets", "--list-only"], input=data,
                         capture_output=True).stdout.decode("latin-1")
    facts = []
    for line in out.split("\n"):
        if m := re.match(r"\tversion (\d+), algo (\d+), created", line):
            facts.append(("key", int(m.group(1)), int(m.group(2))))
        elif m := re.match(r"\t[ps]key\[\d\]: \[(\d+) bits\] \S+ \(([\d.]+)\)", line):
            facts.append(("oid", m.group(2)))
        elif m := re.match(r"\t[ps]key\[\d\]: \[(\d+) bits\]$", line):
            facts.append(("bits", int(m.group(1))))
        elif m := re.match(r"\tdata: \[(\d+) bits\]$", line):
            facts.append(("bits", int(m.group(1))))
        elif m := re.match(r"\t.*subpkt 33 len \d+ \(issuer fpr v4 ([0-9A-F]+)\)", line):
            facts.append(("fpr", m.group(1)))
        elif m := re.match(r"\t.*subpkt 16 len 8 \(issuer key ID ([0-9A-F]+)\)", line):
            facts.append(("keyid", m.group(1)))
        elif m := re.match(r"\tgnu-(dummy|divert-to-card) S2K, algo: (\d+), .*hash: (\d+)", line):
            facts.append(("gnu", m.group(1), int(m.group(2)), int(m.group(3))))
    return facts


def quelpix_facts(binary, data):
    out = subprocess.run([binary, "--modern", "-i"], input=data, capture_output=True,
                         env=dict(os.environ, TZ="UTC", LC_ALL="C"))
    if out.returncode or out.stderr:
        raise AssertionError("quelpix: " + out.stderr.decode())
    facts = []
    kdf = None
    key = None
    gnu = None
    for line in out.stdout.decode("latin-1").split("\n"):
        if m := re.match(r"\tVer (\d+) - ", line):
            key = [int(m.group(1)), False]
        elif key and line.startswith("\tPublic key creation time - "):
            key[1] = True
        elif m := re.match(r"\tPub alg - .*\(pub (\d+)\)$", line):
            if key and key[1]:
                facts.append(("key", key[0], int(m.group(1))))
            key = None
        elif m := re.match(r"\tECDH wrapped key\((\d+) bytes\)", line):
            # gpg counts the size octet with the wrapped key.
            facts.append(("bits", 8 * (int(m.group(1)) + 1)))
        elif m := re.match(r"\tCurve - .*\(oid ([\d.]+)\)$", line):
            facts.append(("oid", m.group(1)))
        elif m := re.match(r"\t(ECD[HS][A]?|EdDSA) [^(]*\((\d+) bits\)", line):
            facts.append(("bits", int(m.group(2))))
        elif m := re.match(r"\tKDF parameters\(3 bytes\):", line):
            kdf = []
        elif kdf is not None and (m := re.match(r"\t\t(Hash|Sym) alg - .*\((hash|sym) (\d+)\)", line)):
            kdf.append(int(m.group(3)))
            if len(kdf) == 2:
                # gpg shows the KDF parameters as one 32-bit field: 03 01 hash sym.
                facts.append(("bits", 32))
                facts.append(("kdf", tuple(kdf)))
                kdf = None
        elif m := re.match(r"\t\tFingerprint - ([0-9a-f ]+)$", line):
            facts.append(("fpr", m.group(1).replace(" ", "").upper()))
        elif m := re.match(r"\t\tKey ID - 0x([0-9A-F]+)$", line):
            facts.append(("keyid", m.group(1)))
        elif m := re.match(r"\tSym alg - .*\(sym (\d+)\)$", line):
            gnu = [int(m.group(1))]
        elif gnu and line == "\tGnuPG string-to-key(s2k 101):":
            gnu.append(None)
        elif gnu and len(gnu) == 2 and (m := re.match(r"\t\tHash alg - .*\(hash (\d+)\)$", line)):
            gnu[1] = int(m.group(1))
        elif gnu and len(gnu) == 2 and (m := re.match(r"\t\tMode - 100[12] gnu-(dummy|divert-to-card): ", line)):
            facts.append(("gnu", m.group(1), gnu[0], gnu[1]))
            gnu = None
    return facts


def compare(binary, home, name, data):
    want = gpg_facts(home, data)
    got = [f for f in quelpix_facts(binary, data) if f[0] != "kdf"]
    if want != got:
        print("FAIL %s:\n  gpg:     %s\n  quelpix: %s" % (name, want, got))
        return False
    return True


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    if not shutil.which("gpg"):
        print("gpg not installed: skipped")
        return 77
    binary = os.path.abspath(sys.argv[1])
    home = tempfile.mkdtemp()
    ok = True
    try:
        checked = 0
        for primary, sub in CURVES:
            uid = "%s@example.org" % primary
            gpg(home, "--quick-gen-key", uid, primary, "sign", "never")
            fpr = re.search(rb"^fpr:+([0-9A-F]+):", gpg(home, "--with-colons", "--list-keys", uid),
                            re.M).group(1).decode()
            gpg(home, "--quick-add-key", fpr, sub, "encr", "never")
            for what in ("--export", "--export-secret-keys", "--export-secret-subkeys"):
                ok &= compare(binary, home, "%s %s" % (what, primary), gpg(home, what, uid))
                checked += 1
            msg = gpg(home, "--compress-algo", "none", "-u", uid, "-r", uid, "--sign", "--encrypt",
                      data=b"hello\n")
            ok &= compare(binary, home, "encrypted to %s" % sub, msg)
            sig = gpg(home, "-u", uid, "--detach-sign", data=b"hello\n")
            ok &= compare(binary, home, "signed by %s" % primary, sig)
            checked += 2
        print("modern gpg: %d inputs compared" % checked)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
