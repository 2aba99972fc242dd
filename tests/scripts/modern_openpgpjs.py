#!/usr/bin/env python3
"""--modern against what OpenPGP.js 6 says of the v6 data it makes here.

Under node, OpenPGP.js makes a v6 Curve25519 key (Ed25519 primary, X25519
subkey), locks a copy with Argon2 and AEAD, encrypts a message to it (PKESK
v6, SEIPD v2), encrypts one with a password (SKESK v6, Argon2) and signs one
(v6 signature). The --modern listing must end cleanly and show what the
producer reports: key versions and algorithms, the fingerprints in the issuer
and PKESK fields, Argon2 and AEAD where they were asked for.

Skipped (77) without node or without the openpgp module (NODE_PATH, or the
directory QUELPIX_OPENPGPJS holding node_modules/openpgp).

Usage: modern_openpgpjs.py QUELPIX_BINARY
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

MAKE = r"""
const openpgp = require(process.env.OPENPGP_MODULE);
const fs = require('fs');
(async () => {
  const dir = process.argv[2];
  const config = { v6Keys: true, aeadProtect: true, s2kType: openpgp.enums.s2k.argon2 };
  const { privateKey, publicKey } = await openpgp.generateKey({
    type: 'curve25519', userIDs: [{ email: 'v6@example.org' }], format: 'object', config });
  const locked = await openpgp.encryptKey({ privateKey, passphrase: 'pw', config });
  fs.writeFileSync(dir + '/pub.gpg', publicKey.write());
  fs.writeFileSync(dir + '/sec.gpg', locked.write());
  const message = await openpgp.createMessage({ text: 'hello' });
  fs.writeFileSync(dir + '/pk.gpg', await openpgp.encrypt({
    message, encryptionKeys: publicKey, format: 'binary', config }));
  fs.writeFileSync(dir + '/pw.gpg', await openpgp.encrypt({
    message, passwords: ['pw'], format: 'binary', config }));
  fs.writeFileSync(dir + '/sig.gpg', await openpgp.sign({
    message, signingKeys: privateKey, detached: true, format: 'binary', config }));
  const sub = publicKey.subkeys[0];
  console.log(JSON.stringify({
    primary: { version: publicKey.keyPacket.version, alg: publicKey.keyPacket.algorithm,
               fpr: publicKey.getFingerprint().toUpperCase() },
    sub: { version: sub.keyPacket.version, alg: sub.keyPacket.algorithm,
           fpr: sub.getFingerprint().toUpperCase() },
    algs: openpgp.enums.publicKey }));
})().catch(e => { console.error(e); process.exit(1); });
"""


def module():
    where = os.environ.get("QUELPIX_OPENPGPJS")
    if where and os.path.isdir(os.path.join(where, "node_modules", "openpgp")):
        return os.path.join(where, "node_modules", "openpgp")
    for base in os.environ.get("NODE_PATH", "").split(os.pathsep):
        if base and os.path.isdir(os.path.join(base, "openpgp")):
            return os.path.join(base, "openpgp")
    return None


def listing(binary, path):
    p = subprocess.run([binary, "--modern", "-u", path], capture_output=True,
                       env=dict(os.environ, TZ="UTC", LC_ALL="C"))
    return p.returncode, p.stdout.decode("latin-1"), p.stderr.decode("latin-1")


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    mod = module()
    if not shutil.which("node") or not mod:
        print("node or the openpgp module not found: skipped")
        return 77
    binary = os.path.abspath(sys.argv[1])
    tmp = tempfile.mkdtemp()
    fails = []
    try:
        made = subprocess.run(["node", "-e", MAKE, "-", tmp], capture_output=True, text=True,
                              env=dict(os.environ, OPENPGP_MODULE=mod), timeout=120)
        if made.returncode:
            print("FAIL: OpenPGP.js: " + made.stderr[-500:])
            return 1
        facts = json.loads(made.stdout)
        names = {v: k for k, v in facts["algs"].items()}
        out = {}
        for name in ("pub", "sec", "pk", "pw", "sig"):
            rc, text, err = listing(binary, os.path.join(tmp, name + ".gpg"))
            if rc or err:
                fails.append("%s: status %d, %s" % (name, rc, err.strip()))
            if re.search(r"cut short|past its fields|unknown\(", text):
                fails.append("%s: a field that does not fit or an unknown name:\n%s" % (name, text))
            out[name] = text

        def want(name, pattern, what):
            if not re.search(pattern, out[name], re.M):
                fails.append("%s: no %s (%s)" % (name, what, pattern))

        def hexfpr(fpr):
            return " ".join(fpr[i:i + 2].lower() for i in range(0, len(fpr), 2))

        for part in ("primary", "sub"):
            f = facts[part]
            want("pub", r"^\tVer %d - RFC 9580\n.*\n\tPub alg - .*\(pub %d\)$" % (f["version"], f["alg"]),
                 "%s key of version %d, algorithm %s" % (part, f["version"], names.get(f["alg"])))
        prim, sub = facts["primary"], facts["sub"]
        want("pub", r"^\t\tFingerprint - %s $" % hexfpr(prim["fpr"]), "issuer fingerprint")
        want("sig", r"^\t\tFingerprint - %s $" % hexfpr(prim["fpr"]), "issuer fingerprint")
        want("sig", r"^\tVer 6 - RFC 9580$", "v6 signature")
        want("sec", r"^\tS2K usage - AEAD\(253\)$", "AEAD protection")
        want("sec", r"^\tArgon2 string-to-key\(s2k 4\):$", "Argon2")
        want("pk", r"^\tNew version\(6\)\n\tKey version - 6\n\tFingerprint - %s $" % hexfpr(sub["fpr"]),
             "PKESK v6 to the subkey")
        want("pk", r"^\tVer 2\n\tSym alg - .*\n\tAEAD alg - ", "SEIPD v2")
        want("pw", r"^\tNew version\(6\)\n\tParameters length - \d+$", "SKESK v6")
        want("pw", r"^\tArgon2 string-to-key\(s2k 4\):$", "Argon2")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    for f in fails:
        print("FAIL " + f)
    print("modern openpgpjs: %d problems" % len(fails))
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())
