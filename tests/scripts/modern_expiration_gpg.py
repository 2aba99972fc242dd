#!/usr/bin/env python3
"""--modern's key expiration times against gpg's: a primary key that expires
after 2 years and a subkey after 400 days, made here; the absolute time of each
self-signature's key expiration (sub 9) in --modern --json must be the expiry
`gpg --with-colons` gives the key it is about (the primary key for the user
ID's certification, the subkey for its binding), and its seconds that expiry
less the key's creation time. Skipped (77) where gpg is not installed.

Usage: modern_expiration_gpg.py QUELPIX_BINARY
"""
import json
import shutil
import subprocess
import sys
import tempfile


def gpg(home, *args):
    return subprocess.run(["gpg", "--homedir", home, "--batch", "--quiet", "--pinentry-mode",
                           "loopback", "--passphrase", ""] + list(args),
                          capture_output=True, check=True).stdout


def main():
    binary = sys.argv[1]
    if not shutil.which("gpg"):
        print("gpg not installed")
        sys.exit(77)
    with tempfile.TemporaryDirectory() as home:
        try:
            gpg(home, "--quick-gen-key", "Expiry <e@example.org>", "ed25519", "sign", "2y")
            colons = gpg(home, "--with-colons", "--list-keys").decode()
            fpr = next(l.split(":")[9] for l in colons.splitlines() if l.startswith("fpr:"))
            gpg(home, "--quick-add-key", fpr, "cv25519", "encr", "400d")
            colons = gpg(home, "--with-colons", "--list-keys").decode()
            # pub and sub lines: field 6 the creation time, field 7 the expiry.
            keys = [(int(f[5]), int(f[6])) for f in (l.split(":") for l in colons.splitlines())
                    if f[0] in ("pub", "sub")]
            data = gpg(home, "--export", fpr)
        finally:
            subprocess.run(["gpgconf", "--homedir", home, "--kill", "all"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    out = subprocess.run([binary, "--modern", "--json"], input=data, capture_output=True,
                         timeout=60, check=True).stdout.decode()
    lines = [json.loads(l) for l in out.splitlines()]
    # The certification (0x13) is about the primary key, the binding (0x18) the subkey.
    got = []
    for o in lines:
        if o.get("tag") != 2:
            continue
        for sub in o.get("subpackets", []):
            if sub["type"] == 9:
                got.append((o["sig_type"]["id"], sub.get("seconds"), sub.get("time")))
    want = [(0x13, keys[0][1] - keys[0][0], keys[0][1]), (0x18, keys[1][1] - keys[1][0], keys[1][1])]
    if got != want:
        print("FAIL: key expirations (sig type, seconds, time) %r, gpg gives %r" % (got, want))
        sys.exit(1)


if __name__ == "__main__":
    main()
