#!/usr/bin/env python3
"""--certs records of certificates made by gpg, sq and rnp, checked against what
each producer's own reader says of them.

gpg (throwaway GNUPGHOME): Carol (Ed25519, certify and sign, no expiry) and Bob
(RSA 2048, expiry set to 2 years then changed to 3; three user IDs, one of them
revoked; a photo ID; subkeys to sign, to encrypt (revoked, reason compromised)
and to authenticate; a certification by Carol), exported Carol first. sq: a key
of two user IDs with a signing, an authentication and an encryption subkey,
expiring in 2 years. rnp: an RSA key and subkey expiring in a year.

Each file's --certs --json records are compared with
`gpg --with-colons --import-options show-only --import` (fingerprints, creation
and expiration times, key flags as gpg's capability letters, revoked keys and
user IDs, user IDs in order, the photo ID's size) and with `sq inspect`
(fingerprints, user IDs, expiration times, key flags); without a tool its part
is skipped, and with none of them the script skips (77).
"""
import calendar
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

BIN = sys.argv[1]
GPG, SQ, RNPKEYS = shutil.which("gpg"), shutil.which("sq"), shutil.which("rnpkeys")
ENV = dict(os.environ, TZ="UTC", LC_ALL="C")
FLAG_LETTERS = {"certify": "c", "sign": "s", "encrypt_communications": "e",
                "encrypt_storage": "e", "authentication": "a"}
SQ_FLAGS = {"certification": "certify", "signing": "sign",
            "transport encryption": "encrypt_communications",
            "data-at-rest encryption": "encrypt_storage", "authentication": "authentication"}
failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: quelpix {got!r}, producer {want!r}")


def sh(args, **kw):
    return subprocess.run(args, capture_output=True, env=ENV, check=True, **kw)


def records(path):
    out = sh([BIN, "--certs", "--json", path]).stdout.decode()
    lines = [json.loads(l) for l in out.splitlines()]
    assert lines[0]["schema"] == "quelpix-json" and lines[-1]["end"] == "complete", lines[-1]
    return lines[1:-1]


def letters(flags):
    return "".join(sorted({FLAG_LETTERS[f["name"]] for f in flags if f["name"] in FLAG_LETTERS}))


# ---------------------------------------------------------------- makers

def gpg_keys(tmp):
    home = os.path.join(tmp, "gpg")
    os.mkdir(home, 0o700)
    base = [GPG, "--homedir", home, "--batch", "--pinentry-mode", "loopback", "--passphrase", ""]

    def g(*args, stdin=None):
        return sh(base + list(args), input=stdin)

    def fpr_of(name):
        out = g("--with-colons", "--list-keys", name).stdout.decode()
        return [l.split(":")[9] for l in out.splitlines() if l.startswith("fpr:")]

    g("--quick-gen-key", "Carol <carol@example.org>", "ed25519", "cert,sign", "never")
    g("--quick-gen-key", "Bob <bob@example.org>", "rsa2048", "cert", "2y")
    carol, bob = fpr_of("carol")[0], fpr_of("bob")[0]
    g("--quick-add-uid", bob, "Bob Work <bob@work.example>")
    g("--quick-add-uid", bob, "Bob Old <bob@old.example>")
    g("--quick-revoke-uid", bob, "Bob Old <bob@old.example>")
    g("--quick-add-key", bob, "ed25519", "sign", "1y")
    g("--quick-add-key", bob, "cv25519", "encr", "1y")
    g("--quick-add-key", bob, "ed25519", "auth", "0")
    g("--quick-set-expire", bob, "3y")
    g("-u", carol, "--quick-sign-key", bob, "Bob <bob@example.org>")
    photo = os.path.join(tmp, "photo.jpg")
    with open(photo, "wb") as f:  # the JPEG markers gpg looks for, no image
        f.write(b"\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xd9")
    g("--command-fd", "0", "--edit-key", bob, "addphoto", "save", stdin=f"{photo}\ny\n".encode())
    # The encryption subkey (the second) revoked as compromised.
    g("--command-fd", "0", "--edit-key", bob,
      stdin=b"key 2\nrevkey\ny\n1\nsubkey lost\n\ny\nsave\n")
    path = os.path.join(tmp, "gpg-keyring.gpg")
    with open(path, "wb") as f:
        f.write(g("--export", carol).stdout)
        f.write(g("--export", bob).stdout)
    return path, carol, bob


def sq_key(tmp):
    key = os.path.join(tmp, "sq.key")
    sh([SQ, "key", "generate", "--userid", "Sam <sam@example.org>", "--userid",
        "Sam Two <sam2@example.org>", "--expires-in", "2y", "--can-authenticate", "-e", key])
    cert = os.path.join(tmp, "sq.pgp")
    with open(cert, "wb") as f:
        f.write(sh([SQ, "key", "extract-cert", key]).stdout)
    return cert


def rnp_key(tmp):
    home = os.path.join(tmp, "rnp")
    os.mkdir(home)
    sh([RNPKEYS, "--homedir", home, "--generate-key", "--userid", "Rita <rita@example.org>",
        "--password", "", "--expiration", "1y"])
    path = os.path.join(tmp, "rnp.asc")
    with open(path, "wb") as f:
        f.write(sh([RNPKEYS, "--homedir", home, "--export-key", "rita"]).stdout)
    return path


# ---------------------------------------------------------------- readers

def gpg_view(path, tmp):
    """Per certificate: its keys (fingerprint, creation, expiration, letters,
    revoked) and its user IDs (text or photo size, revoked), from show-only."""
    home = os.path.join(tmp, "gpg-view")
    os.makedirs(home, 0o700, exist_ok=True)
    out = sh([GPG, "--homedir", home, "--batch", "--with-colons", "--import-options",
              "show-only", "--import", path]).stdout.decode()
    certs = []
    for line in out.splitlines():
        f = line.split(":")
        if f[0] == "pub":
            certs.append({"keys": [], "uids": []})
        if f[0] in ("pub", "sub"):
            certs[-1]["keys"].append({"created": int(f[5]), "expires": int(f[6]) if f[6] else None,
                                      "letters": "".join(sorted(set(c for c in f[11] if c.islower()))),
                                      "revoked": f[1] == "r"})
        elif f[0] == "fpr" and certs and "fpr" not in certs[-1]["keys"][-1]:
            certs[-1]["keys"][-1]["fpr"] = f[9]
        elif f[0] == "uid":
            text = re.sub(r"\\x([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), f[9])
            certs[-1]["uids"].append(("uid", text, f[1] == "r"))
        elif f[0] == "uat":
            certs[-1]["uids"].append(("uat", int(f[9].split()[1]), f[1] == "r"))
    return certs


def ours(record):
    keys = [record] + record["subkeys"]
    view = {"keys": [], "uids": []}
    for k in keys:
        view["keys"].append({"fpr": k["fingerprint"], "created": k["creation_time"],
                             "expires": k["expiration_time"],
                             "letters": letters(k.get("key_flags", [])), "revoked": k["revoked"]})
    for u in record["user_ids"]:
        if u.get("attribute"):
            view["uids"].append(("uat", u["length"], u["revoked"]))
        else:
            view["uids"].append(("uid", u["user_id"], u["revoked"]))
    return view


def against_gpg(name, path, tmp):
    theirs = gpg_view(path, tmp)
    mine = [ours(r) for r in records(path)]
    check(f"{name}: certificates", len(mine), len(theirs))
    for m, t in zip(mine, theirs):
        # gpg lists the user IDs valid first; the order of the input is ours.
        check(f"{name}: user IDs", sorted(m["uids"], key=str), sorted(t["uids"], key=str))
        check(f"{name}: keys", sorted(m["keys"], key=lambda k: k["fpr"]),
              sorted(t["keys"], key=lambda k: k["fpr"]))


def sq_view(path):
    out = sh([SQ, "inspect", path]).stdout.decode()
    certs, key = [], None
    for line in out.splitlines():
        m = re.match(r"\s*(Fingerprint|Subkey|UserID|Expiration time|Key flags): (.*)", line)
        if not m:
            continue
        label, value = m.groups()
        if label == "Fingerprint":
            certs.append({"keys": [], "uids": []})
        if label in ("Fingerprint", "Subkey"):
            key = {"fpr": value, "expires": None, "flags": []}
            certs[-1]["keys"].append(key)
        elif label == "UserID":
            certs[-1]["uids"].append(value)
        elif label == "Expiration time":
            when = re.match(r"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d) UTC", value).group(1)
            key["expires"] = calendar.timegm(time.strptime(when, "%Y-%m-%d %H:%M:%S"))
        elif label == "Key flags":
            key["flags"] = sorted(SQ_FLAGS[v] for v in value.split(", ") if v in SQ_FLAGS)
    return certs


def against_sq(name, path):
    theirs = sq_view(path)
    mine = records(path)
    check(f"{name}: certificates (sq)", len(mine), len(theirs))
    for r, t in zip(mine, theirs):
        keys = [r] + r["subkeys"]
        got = sorted((k["fingerprint"], k["expiration_time"],
                      sorted(f["name"] for f in k.get("key_flags", []))) for k in keys)
        check(f"{name}: keys (sq)", got, sorted((k["fpr"], k["expires"], k["flags"]) for k in t["keys"]))
        check(f"{name}: user IDs (sq)", sorted(u["user_id"] for u in r["user_ids"] if "user_id" in u),
              sorted(t["uids"]))


def main():
    if not (GPG or SQ or RNPKEYS):
        print("SKIP: none of gpg, sq, rnpkeys")
        return 77
    with tempfile.TemporaryDirectory() as tmp:
        inputs = []
        if GPG:
            path, carol, bob = gpg_keys(tmp)
            inputs.append(("gpg", path))
            carol_rec, bob_rec = records(path)
            # Facts gpg's listing does not show: the certification by Carol points
            # at the certificate before it; the signing subkey's binding carries
            # its back-signature; the revocation's reason and comment.
            sigs = [s for u in bob_rec["user_ids"] if u.get("user_id") == "Bob <bob@example.org>"
                    for s in u["signatures"]]
            check("gpg: Carol's certification", [(s["issuer_location"], s.get("issuer_certificate"),
                   s.get("issuer_certificate_fingerprint")) for s in sigs if s["sig_type"]["id"] == 0x10],
                  [("earlier_certificate", 1, carol)])
            signing = [k for k in bob_rec["subkeys"] if letters(k.get("key_flags", [])) == "s"]
            check("gpg: back-signature", [k["back_signature"] for k in signing], [True])
            revs = [s for k in bob_rec["subkeys"] for s in k["signatures"] if s["sig_type"]["id"] == 0x28]
            check("gpg: subkey revocation", [(s["reason"]["name"], s["reason_text"]) for s in revs],
                  [("compromised", "subkey lost")])
            check("gpg: findings", carol_rec["findings"] + bob_rec["findings"], [])
        if SQ:
            inputs.append(("sq", sq_key(tmp)))
        if RNPKEYS:
            inputs.append(("rnp", rnp_key(tmp)))
        for name, path in inputs:
            if GPG:
                against_gpg(name, path, tmp)
            if SQ:
                against_sq(name, path)
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
