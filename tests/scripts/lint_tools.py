#!/usr/bin/env python3
"""--lint on keys and messages that gpg, sq, rnp and OpenPGP.js make here, each
with the findings it must get (rule and severity, counted) and the exit status.

gpg (GnuPG 2.2, time faked to 2020-09-13T12:26:40Z): a DSA-1024 key; an
Ed25519 key whose self-signature uses SHA-1 (--cert-digest-algo SHA1); a
message encrypted with a passphrase and CAST5 without integrity protection
(--rfc2440). sq: an RSA-3072 key made 2020-09-13 that expires in a year, at a
reference time before and after that. rnp: its default key (RSA-2048).
OpenPGP.js 6: a v6 Curve25519 key. Each part is skipped without its tool; all
are skipped (77) when none is installed.

Usage: lint_tools.py QUELPIX_BINARY
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
from collections import Counter

BINARY = sys.argv[1]
FAKED = "20200913T122640!"


def lint(path, at=None):
    args = [BINARY, "--lint", "-u"] + (["--at", at] if at else []) + [path]
    r = subprocess.run(args, capture_output=True, env=dict(os.environ, LC_ALL="C", TZ="UTC"))
    text = r.stdout.decode("latin-1")
    found = Counter(re.findall(r"^\t*Lint - (\w+) (\w+)\(rule \d+\)", text, re.M))
    return r.returncode, {f"{sev} {name}": n for (sev, name), n in found.items()}, r.stderr


class Checks:
    def __init__(self):
        self.passed = self.failed = 0

    def expect(self, what, path, want, status, at=None):
        got_status, got, err = lint(path, at)
        if got == want and got_status == status and not err:
            self.passed += 1
            return
        self.failed += 1
        print(f"FAIL: {what}: status {got_status} (want {status})\n  got  {got}\n  want {want}\n"
              f"  stderr {err.decode(errors='replace')}")


def gpg_part(tmp, c):
    home = os.path.join(tmp, "gpg")
    os.mkdir(home, 0o700)
    base = ["gpg", "--homedir", home, "--batch", "--quiet", "--pinentry-mode", "loopback",
            "--passphrase", "", "--faked-system-time", FAKED]

    def gpg(*args):
        subprocess.run(base + list(args), check=True, capture_output=True)

    def export(who, name):
        path = os.path.join(tmp, name)
        with open(path, "wb") as f:
            f.write(subprocess.run(base + ["--export", who], check=True, capture_output=True).stdout)
        return path

    gpg("--quick-gen-key", "DSA <dsa@example.org>", "dsa1024", "sign", "never")
    # DSA (deprecated) of 1024 bits (rejected since 2014). gpg signs with a 160-bit q's
    # hash, SHA-1, and a certification is judged for collisions: made 2020, after
    # 2013-02-01, an error, and the user ID has no other binding. gpg's preferences list
    # TripleDES.
    c.expect("gpg DSA-1024", export("dsa@example.org", "dsa.pgp"),
             {"warning deprecated_algorithm": 1, "error asymmetric_rejected": 1,
              "error hash_collision": 1, "error binding_rejected": 1, "warning cipher_preferred": 1}, 5,
             "2026-01-01")
    gpg("--cert-digest-algo", "SHA1", "--quick-gen-key", "SHA1 <sha1@example.org>", "ed25519", "sign",
        "never")
    c.expect("gpg SHA-1 self-signature", export("sha1@example.org", "sha1.pgp"),
             {"error hash_collision": 1, "error binding_rejected": 1, "warning cipher_preferred": 1}, 5,
             "2026-01-01")
    # Before 2013-02-01 nothing rejects SHA-1 yet, and the key was made later: the
    # signature claims a time after the reference time.
    c.expect("gpg SHA-1 self-signature judged in 2012", os.path.join(tmp, "sha1.pgp"),
             {"warning sig_future": 1, "warning cipher_preferred": 1}, 0, "2012-01-01")
    msg = os.path.join(tmp, "m.txt")
    with open(msg, "w") as f:
        f.write("hello\n")
    out = os.path.join(tmp, "rfc2440.gpg")
    # A symmetric encryption wants a passphrase that is not empty.
    subprocess.run(base + ["--passphrase", "pw", "--rfc2440", "--cipher-algo", "CAST5", "-c", "-o", out,
                           msg], check=True, capture_output=True)
    c.expect("gpg --rfc2440 message", out, {"error cipher_legacy": 1, "error no_integrity": 1}, 5,
             "2026-01-01")


def sq_part(tmp, c):
    path = os.path.join(tmp, "sq.pgp")
    r = subprocess.run(["sq", "key", "generate", "--userid", "<sq@example.org>", "-c", "rsa3k",
                        "--creation-time", "20200913", "--expires-in", "1y", "--export", path],
                       capture_output=True)
    if r.returncode:
        print("sq key generate failed: sq part skipped: " + r.stderr.decode(errors="replace"))
        return
    # sq writes the secret keys unprotected: the primary and its three subkeys.
    c.expect("sq RSA-3072 within its year", path, {"warning secret_unprotected": 4}, 0, "2021-01-01")
    # 365 days after 2020-09-13 (the key's creation, and each subkey's): 2021-09-13; every
    # self-signature with a key expiration says so (the user ID's and three bindings).
    c.expect("sq RSA-3072 past its year", path,
             {"warning secret_unprotected": 4, "error key_expired": 5}, 5, "2022-01-01")


def rnp_part(tmp, c):
    home = os.path.join(tmp, "rnp")
    os.mkdir(home, 0o700)
    r = subprocess.run(["rnpkeys", "--homedir", home, "--generate-key", "--userid", "rnp <rnp@example.org>",
                        "--password", ""], capture_output=True, timeout=300)
    if r.returncode:
        print("rnpkeys failed: rnp part skipped")
        return
    path = os.path.join(tmp, "rnp.asc")
    with open(path, "wb") as f:
        f.write(subprocess.run(["rnpkeys", "--homedir", home, "--export-key", "rnp@example.org"],
                               capture_output=True, check=True).stdout)
    # RSA-2048 primary and subkey, SHA-256 signatures, made now and valid two years.
    c.expect("rnp RSA-2048", path, {"warning rsa_size": 2}, 0)


OPENPGPJS = r"""
const openpgp = require(process.env.OPENPGP_MODULE);
const fs = require('fs');
(async () => {
  const { privateKey } = await openpgp.generateKey({
    type: 'curve25519', userIDs: [{ email: 'v6@example.org' }], format: 'object',
    config: { v6Keys: true } });
  fs.writeFileSync(process.argv[2], privateKey.write());
})();
"""


def openpgpjs_module():
    where = os.environ.get("QUELPIX_OPENPGPJS")
    if where and os.path.isdir(os.path.join(where, "node_modules", "openpgp")):
        return os.path.join(where, "node_modules", "openpgp")
    for base in os.environ.get("NODE_PATH", "").split(os.pathsep):
        if base and os.path.isdir(os.path.join(base, "openpgp")):
            return os.path.join(base, "openpgp")
    return None


def openpgpjs_part(tmp, c, mod):
    path = os.path.join(tmp, "v6.gpg")
    subprocess.run(["node", "-e", OPENPGPJS, "-", path], check=True, capture_output=True,
                   env=dict(os.environ, OPENPGP_MODULE=mod))
    # A v6 Ed25519/X25519 key, SHA-512 self-signatures with 32-byte salts: only its
    # two unprotected secrets.
    c.expect("OpenPGP.js v6 key", path, {"warning secret_unprotected": 2}, 0)


def main():
    c = Checks()
    mod = openpgpjs_module() if shutil.which("node") else None
    have = [t for t in ("gpg", "sq", "rnpkeys") if shutil.which(t)]
    if not have and not mod:
        print("none of gpg, sq, rnp, OpenPGP.js: skipped")
        return 77
    with tempfile.TemporaryDirectory() as tmp:
        if "gpg" in have:
            gpg_part(tmp, c)
        if "sq" in have:
            sq_part(tmp, c)
        if "rnpkeys" in have:
            rnp_part(tmp, c)
        if mod:
            openpgpjs_part(tmp, c, mod)
    print(f"{c.passed} passed, {c.failed} failed")
    return 1 if c.failed else 0


if __name__ == "__main__":
    sys.exit(main())
