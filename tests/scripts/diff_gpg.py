#!/usr/bin/env python3
"""--diff against certificates that gpg and sq make and change here.

Makes an Ed25519/Cv25519 key with gpg in a temporary GNUPGHOME, then
variants of it, each from a fresh home holding the key: the same key
exported again, armored with a comment, its packets reordered with a
marker and a trust packet added, re-exported by sq, minimised
(export-minimal), and with one change each (one more user ID, one more
subkey, a revoked user ID, a revocation of the key, a changed expiry, a
third-party certification), and two keyrings of three certificates with
one added and one removed. Each pair must give the status and exactly the
differences of its row (counted in the --json lines by mark and kind), in lines
that docs/diff.schema.json admits (where jsonschema is installed).

Skipped (77) where gpg is not installed; the sq row is left out without sq.

Usage: diff_gpg.py QUELPIX_BINARY           check the table
       diff_gpg.py --write DIR QUELPIX      write the files to DIR too
                                             (tests/data/diff holds them)
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

T0 = "20270101T000000!"  # 1798761600
T1 = "20270201T000000!"  # 1801440000: the changes are a month later


def gpg(home, *args, data=None, when=T1):
    return subprocess.run(["gpg", "--homedir", home, "--batch", "--quiet", "--no-tty",
                           "--pinentry-mode", "loopback", "--passphrase", "",
                           "--faked-system-time", when] + list(args),
                          input=data, capture_output=True, check=True).stdout


def fingerprint(home, name):
    out = gpg(home, "--with-colons", "--list-keys", name).decode()
    return [l.split(":")[9] for l in out.split("\n") if l.startswith("fpr:")][0]


def packets(data):
    """(header octet, whole packet bytes) of each packet; new-format and old-format headers."""
    out, i = [], 0
    while i < len(data):
        h = data[i]
        if h & 0x40:
            tag, b = h & 0x3f, data[i + 1]
            if b < 192:
                n, hl = b, 2
            elif b < 224:
                n, hl = ((b - 192) << 8) + data[i + 2] + 192, 3
            else:
                n, hl = int.from_bytes(data[i + 2:i + 6], "big"), 6
        else:
            tag, lt = (h >> 2) & 15, h & 3
            hl = 1 + (1 << lt)
            n = int.from_bytes(data[i + 1:i + hl], "big")
        out.append((tag, data[i:i + hl + n]))
        i += hl + n
    return out


class Maker:
    def __init__(self, root):
        self.root = root
        self.n = 0
        self.base = self.home()
        gpg(self.base, "--quick-gen-key", "Alice <alice@example.org>", "ed25519", "cert,sign",
            "2y", when=T0)
        self.fpr = fingerprint(self.base, "alice@example.org")
        gpg(self.base, "--quick-add-key", self.fpr, "cv25519", "encr", "2y", when=T0)
        self.secret = gpg(self.base, "--export-secret-keys", self.fpr)
        gpg(self.base, "--quick-gen-key", "Bob <bob@example.org>", "ed25519", "cert,sign", "0",
            when=T0)
        self.bob = fingerprint(self.base, "bob@example.org")
        self.bob_secret = gpg(self.base, "--export-secret-keys", self.bob)

    def home(self):
        self.n += 1
        h = os.path.join(self.root, "h%d" % self.n)
        os.mkdir(h, 0o700)
        return h

    def fresh(self):
        h = self.home()
        gpg(h, "--import", data=self.secret)
        return h

    def export(self, h, *opts):
        return gpg(h, "--export", *opts, self.fpr)

    def key(self, uid, when=T0):
        h = self.home()
        gpg(h, "--quick-gen-key", uid, "ed25519", "cert,sign", "0", when=when)
        return gpg(h, "--export", uid)

    def files(self):
        f = {}
        f["key.gpg"] = self.export(self.base)
        f["key-again.gpg"] = self.export(self.fresh())
        f["key-armored.asc"] = gpg(self.base, "--export", "--armor", "--comment", "re-armored",
                                   self.fpr)
        ps = packets(f["key.gpg"])
        # the subkey and its binding before the user ID, a marker first, a trust packet after
        # the user ID's self-signature
        primary, uid, uid_sig, subkey, binding = [p for _, p in ps]
        f["key-reordered.gpg"] = (b"\xca\x03PGP" + primary + subkey + binding + uid + uid_sig +
                                  b"\xcc\x02\x00\x00")
        f["key-minimal.gpg"] = self.export(self.fresh(), "--export-options", "export-minimal")
        if shutil.which("sq"):
            f["key-sq.gpg"] = subprocess.run(["sq", "keyring", "merge", "--binary"],
                                             input=f["key.gpg"], capture_output=True,
                                             check=True).stdout
        h = self.fresh()
        gpg(h, "--quick-add-uid", self.fpr, "Alice <alice@work.example>")
        f["key-plus-uid.gpg"] = self.export(h)
        h = self.fresh()
        gpg(h, "--quick-add-key", self.fpr, "ed25519", "sign", "1y")
        f["key-plus-subkey.gpg"] = self.export(h)
        h = self.fresh()
        gpg(h, "--quick-add-uid", self.fpr, "Alice <alice@work.example>", when=T0)
        f["key-two-uids.gpg"] = self.export(h)
        gpg(h, "--quick-revoke-uid", self.fpr, "Alice <alice@work.example>")
        f["key-uid-revoked.gpg"] = self.export(h)
        h = self.fresh()
        # the revocation gpg wrote when it made the key, with its guard colon taken out
        with open(os.path.join(self.base, "openpgp-revocs.d", self.fpr + ".rev"), "rb") as r:
            rev = r.read().replace(b":-----BEGIN", b"-----BEGIN")
        gpg(h, "--import", data=rev)
        f["key-revoked.gpg"] = self.export(h)
        h = self.fresh()
        gpg(h, "--quick-set-expire", self.fpr, "3y")
        f["key-expiry.gpg"] = self.export(h)
        h = self.fresh()
        gpg(h, "--import", data=self.bob_secret)
        gpg(h, "--default-key", self.bob, "--quick-sign-key", self.fpr)
        f["key-certified.gpg"] = self.export(h)
        carol, dave = self.key("Carol <carol@example.org>"), self.key("Dave <dave@example.org>")
        bob = gpg(self.base, "--export", self.bob)
        f["ring-old.gpg"] = f["key.gpg"] + bob + carol
        f["ring-new.gpg"] = dave + carol + f["key.gpg"]
        return f


# old, new, status, the differences as (mark, kind), sorted
TABLE = [
    ("key.gpg", "key.gpg", 0, []),
    ("key.gpg", "key-again.gpg", 0, []),
    ("key.gpg", "key-armored.asc", 0, []),
    ("key.gpg", "key-reordered.gpg", 0, []),
    ("key.gpg", "key-minimal.gpg", 0, []),
    ("key.gpg", "key-sq.gpg", 0, []),
    ("key.gpg", "key-plus-uid.gpg", 1, [("+", "user_id")]),
    ("key-plus-uid.gpg", "key.gpg", 1, [("-", "user_id")]),
    ("key.gpg", "key-plus-subkey.gpg", 1, [("+", "subkey")]),
    ("key-two-uids.gpg", "key-uid-revoked.gpg", 1, [("+", "revocation")]),
    ("key.gpg", "key-revoked.gpg", 1, [("+", "revocation")]),
    ("key.gpg", "key-expiry.gpg", 1, [("~", "key_expiration")]),
    ("key.gpg", "key-certified.gpg", 1, [("+", "certification")]),
    ("ring-old.gpg", "ring-new.gpg", 1, [("+", "certificate"), ("-", "certificate")]),
]


def validator():
    """docs/diff.schema.json's validator, or None without jsonschema."""
    try:
        import jsonschema
    except ImportError:
        return None
    top = os.environ.get("QUELPIX_SOURCE_DIR",
                         os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    with open(os.path.join(top, "docs", "diff.schema.json")) as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    return jsonschema.Draft202012Validator(schema)


def main():
    args = sys.argv[1:]
    write = None
    if args and args[0] == "--write":
        write, args = args[1], args[2:]
    quelpix = args[0]
    if not shutil.which("gpg"):
        print("gpg not installed: skipped")
        sys.exit(77)
    check = validator()
    root = tempfile.mkdtemp(prefix="quelpix-diff-")
    failed = 0
    try:
        files = Maker(root).files()
        d = os.path.join(root, "out")
        os.mkdir(d)
        for name, data in files.items():
            with open(os.path.join(d, name), "wb") as f:
                f.write(data)
            if write:
                with open(os.path.join(write, name), "wb") as f:
                    f.write(data)
        for old, new, status, want in TABLE:
            if old not in files or new not in files:
                print("skipped (no sq): %s %s" % (old, new))
                continue
            r = subprocess.run([quelpix, "--json", "--diff", os.path.join(d, old),
                                os.path.join(d, new)], capture_output=True)
            lines = [json.loads(l) for l in r.stdout.decode().splitlines()]
            got = sorted((l["diff"], l["kind"]) for l in lines if "diff" in l)
            end = lines[-1] if lines else {}
            invalid = [e.message for l in lines for e in (check.iter_errors(l) if check else [])]
            if invalid:
                failed += 1
                print("FAIL: %s -> %s: lines off the schema: %s" % (old, new, invalid[:3]))
                continue
            if r.returncode != status or got != sorted(want) or end.get("end") != "complete":
                failed += 1
                print("FAIL: %s -> %s: status %d, %s (want %d, %s)\n%s" %
                      (old, new, r.returncode, got, status, sorted(want),
                       r.stdout.decode() + r.stderr.decode()))
    finally:
        subprocess.run(["gpgconf", "--homedir", root, "--kill", "all"], capture_output=True)
        for h in os.listdir(root):
            if h.startswith("h"):
                subprocess.run(["gpgconf", "--homedir", os.path.join(root, h), "--kill", "all"],
                               capture_output=True)
        shutil.rmtree(root, ignore_errors=True)
    print("%d passed, %d failed" % (len(TABLE) - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
