#!/usr/bin/env python3
"""No byte of secret key material reaches any output without -i.

For each secret key file (tests/data, the secret keys of the shared corpus when it
is present, and keys made here by gpg and sq when they are installed), the secret
values are read from the --modern -i listing (the lines of the fields whose labels
name a secret: RSA d p q u, ElGamal x, DSA x, "... secret ...", the GnuPG
S-expression). Then, under each option set below without -i, for inputs cut in
the middle of each secret, and for the first packet alone under a header that runs
to the end of the input (read on after its decoder), no 8 consecutive bytes of any of them appear in the
output: not in the rows of --hex read as one stream, not in the JSON strings of hex
digits, not in the bytes of the --html page's lines (base64), not anywhere in the output with every character but letters and digits
removed (hex in any spacing or case). With -i the same search must find them,
so a search that finds nothing proves something.
Usage: secret_hex.py QUELPIX_BINARY
"""
import base64
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.path.dirname(HERE), "data")
CORPUS = "/work/shared/corpus"

FIELD = re.compile(r"^\t+([^\t(]+?)\((\d+) (?:bits|bytes)\) - ((?:[0-9a-f]{2} )*[0-9a-f]{2}) ?$")
SECRET_LABEL = re.compile(r"secret|^RSA [dpqu]$|^(?:ElGamal|DSA) x$|S-expression")
ROW = re.compile(r"^# *(?:\d+:)?\d+  ([0-9a-f ]{49}) \|")
JSON_HEX = re.compile(r'"([0-9A-Fa-f]{16,})"')
# The bytes of a line of the --html page, in base64.
PAGE_BYTES = re.compile(r"^[fpu] \d+ (?:\d+ \d+ \d+ \d+ \d|=\d+) ([A-Za-z0-9+/=]+)\|", re.M)
WINDOW = 8

OPTION_SETS = [
    ["--hex"],
    ["--hex", "-p"],
    ["--hex", "-l", "-m", "-p", "-g", "-a"],
    ["--hex", "--fingerprint", "--offsets"],
    ["--all-blocks", "--hex"],
    ["--json", "--hex"],
    ["--json", "--hex", "-p"],
    ["--modern", "--hex"],
    ["--modern", "--hex", "-p", "-l"],
    ["--modern", "--json", "--hex", "-p"],
    ["--modern", "--all-blocks", "--hex", "--fingerprint"],
    ["--modern", "-a", "-g", "-l", "-m", "-p"],
    ["--html"],
    ["--modern", "--html", "-p", "-l", "--fingerprint"],
]
# The sets an input cut inside a secret is listed with.
CUT_SETS = [["--hex"], ["--json", "--hex"], ["--modern", "--hex", "-p"], ["--modern", "--json", "--hex"]]


def run(q, args, data):
    r = subprocess.run([q, "-u"] + args, input=data, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, timeout=60)
    return r.stdout.decode("latin-1") + r.stderr.decode("latin-1")


def secrets_of(q, data):
    found = []
    for line in run(q, ["--modern", "-i"], data).splitlines():
        m = FIELD.match(line)
        if not m or m.group(1).startswith("Encrypted") or not SECRET_LABEL.search(m.group(1)):
            continue
        v = bytes.fromhex(m.group(3))
        if len(v) >= WINDOW:
            found.append((m.group(1), v))
    return found


def haystacks(out):
    rows = "".join(m.group(1).replace(" ", "") for m in map(ROW.match, out.splitlines()) if m)
    js = "".join(JSON_HEX.findall(out)).lower()
    flat = re.sub(r"[^0-9a-z]", "", out.lower())
    page = "".join(base64.b64decode(b).hex() for b in PAGE_BYTES.findall(out))
    return (rows, js, flat, page)


def leaked(out, secrets):
    hay = haystacks(out)
    for label, v in secrets:
        for i in range(0, len(v) - WINDOW + 1, 2):
            w = v[i:i + WINDOW].hex()
            if any(w in h for h in hay):
                return "%s (bytes %d to %d)" % (label, i, i + WINDOW)
    return None


def dearmor(data):
    """The bytes of the first armored block, or the input as it is."""
    text = data.decode("latin-1")
    m = re.search(r"-----BEGIN PGP [A-Z ,/0-9]+-----\r?\n(.*?)\r?\n\r?\n(.*?)-----END", text, re.S)
    if not m:
        return data
    body = "".join(l.strip() for l in m.group(2).splitlines() if l.strip() and not l.startswith("="))
    try:
        return base64.b64decode(body)
    except ValueError:
        return data


def first_packet_to_end(data):
    """The first packet alone with an old-format header of no length (to the end
    of the input), where it is a secret key or subkey packet; None otherwise."""
    if len(data) < 2 or not data[0] & 0x80:
        return None
    b = data[0]
    if b & 0x40:
        tag, o = b & 0x3F, data[1]
        if o < 192:
            n, at = o, 2
        elif o < 224:
            n, at = ((o - 192) << 8) + data[2] + 192, 3
        elif o == 255:
            n, at = int.from_bytes(data[2:6], "big"), 6
        else:
            return None
    else:
        tag, t = (b >> 2) & 15, b & 3
        if t == 3:
            return None
        k = 1 << t
        n, at = int.from_bytes(data[1:1 + k], "big"), 1 + k
    if tag not in (5, 7):
        return None
    return bytes([0x80 | tag << 2 | 3]) + data[at:at + n]


def generated(tmp):
    """Unprotected keys made by gpg and sq, where they are installed."""
    out = []
    if shutil.which("gpg"):
        home = os.path.join(tmp, "gnupg")
        os.mkdir(home, 0o700)
        env = dict(os.environ, GNUPGHOME=home)
        base = ["gpg", "--batch", "--quiet", "--pinentry-mode", "loopback", "--passphrase", ""]
        for uid, alg, sub in [("e <e@example.org>", "ed25519", "cv25519"),
                              ("r <r@example.org>", "rsa2048", "rsa2048"),
                              ("d <d@example.org>", "dsa2048", "elg2048"),
                              ("n <n@example.org>", "nistp521", "nistp521")]:
            try:
                subprocess.run(base + ["--quick-gen-key", uid, alg, "sign", "never"], env=env,
                               check=True, capture_output=True, timeout=120)
                fpr = subprocess.run(["gpg", "--batch", "--with-colons", "--list-keys", uid], env=env,
                                     check=True, capture_output=True, text=True).stdout
                fpr = [l.split(":")[9] for l in fpr.splitlines() if l.startswith("fpr:")][0]
                subprocess.run(base + ["--quick-add-key", fpr, sub, "encr", "never"], env=env,
                               check=True, capture_output=True, timeout=120)
                key = subprocess.run(base + ["--export-secret-keys", fpr], env=env, check=True,
                                     capture_output=True).stdout
                out.append(("gpg " + alg, key))
            except (subprocess.SubprocessError, IndexError) as e:
                print("note: gpg %s: %s" % (alg, e))
    if shutil.which("sq"):
        for suite in ["cv25519", "rsa3k"]:
            path = os.path.join(tmp, "sq-" + suite)
            try:
                subprocess.run(["sq", "key", "generate", "--userid", "<s@example.org>", "--cipher-suite",
                                suite, "--export", path], check=True, capture_output=True, timeout=120)
                with open(path, "rb") as f:
                    out.append(("sq " + suite, f.read()))
            except subprocess.SubprocessError as e:
                print("note: sq %s: %s" % (suite, e))
    return out


def inputs(tmp):
    names = sorted(os.path.join("keys", n) for n in os.listdir(os.path.join(DATA, "keys")))
    names += sorted(os.path.join("modern", n) for n in os.listdir(os.path.join(DATA, "modern"))
                    if n.endswith(".sec") or n.endswith("-sec.asc"))
    for n in names:
        with open(os.path.join(DATA, n), "rb") as f:
            yield n, f.read()
    if os.path.isdir(CORPUS):
        for root, _, files in sorted(os.walk(CORPUS)):
            for n in sorted(files):
                if re.search(r"sec|priv", n):
                    with open(os.path.join(root, n), "rb") as f:
                        yield os.path.relpath(os.path.join(root, n), CORPUS), f.read()
    else:
        print("note: %s absent, its keys not checked" % CORPUS)
    yield from generated(tmp)


def main():
    q = sys.argv[1]
    runs = failures = keys = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name, data in inputs(tmp):
            secrets = secrets_of(q, data)
            if not secrets:
                continue
            keys += 1
            # The search finds what -i shows.
            for args in (["--modern", "--hex", "-i"], ["--modern", "--json", "--hex", "-i"],
                         ["--modern", "--html", "-i"]):
                runs += 1
                if not leaked(run(q, args, data), secrets):
                    failures += 1
                    print("FAIL: %s %s: the search does not find the secrets -i shows" % (name, args))
            for args in OPTION_SETS:
                runs += 1
                what = leaked(run(q, args, data), secrets)
                if what:
                    failures += 1
                    print("FAIL: %s %s: shows %s" % (name, " ".join(args), what))
            binary = dearmor(data)
            alone = first_packet_to_end(binary)
            if alone:
                for args in CUT_SETS:
                    runs += 1
                    what = leaked(run(q, args, alone), secrets)
                    if what:
                        failures += 1
                        print("FAIL: %s, its first packet to the end of the input %s: shows %s" %
                              (name, " ".join(args), what))
            for label, v in secrets:
                at = binary.find(v)
                if at < 0:
                    continue
                for args in CUT_SETS:
                    runs += 1
                    what = leaked(run(q, args, binary[:at + len(v) // 2 + 1]), secrets)
                    if what:
                        failures += 1
                        print("FAIL: %s cut inside %s %s: shows %s" % (name, label, " ".join(args), what))
    if keys < 5:
        print("FAIL: only %d inputs with secrets" % keys)
        failures += 1
    print("%d of %d runs passed, %d inputs with secrets" % (runs - failures, runs, keys))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
