#!/usr/bin/env python3
"""Cross-check against GnuPG on freshly generated data.

Makes RSA and DSA/ElGamal keys in a throwaway GNUPGHOME, certifications
and revocations of each kind GnuPG can make, signed, encrypted and
compressed messages with each algorithm, armored and binary; lists every
file with quelpix -u and with `gpg --list-packets`, and compares the facts
both print: packet tags in order, body lengths, key IDs, public-key
algorithm numbers, integer bit counts, creation times, signature
subpacket types, flags and lengths, and the other fields both decode.

gpg lists from a second, empty GNUPGHOME with pinentry cancelled, so it
can decrypt nothing and shows only the outer packets of an encrypted
message, as quelpix does. Skips (77) without gpg.
Usage: gpg_crosscheck.py QUELPIX_BINARY
"""
import calendar
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

GPG = shutil.which("gpg")


def asctime_epoch(text):
    """'Tue Dec 22 03:02:00 UTC 2026' (the -u time line) -> seconds."""
    m = re.fullmatch(r"(\w{3} \w{3} [ \d]\d \d\d:\d\d:\d\d) UTC (\d+)", text)
    if not m:
        return None
    return calendar.timegm(time.strptime(m.group(1) + " " + m.group(2), "%a %b %d %H:%M:%S %Y"))


# ---------------------------------------------------------------- gpg side

def parse_gpg(text):
    packets = []
    for line in text.split("\n"):
        m = re.match(r"# off=\d+ ctb=[0-9a-f]+ tag=(\d+) hlen=\d+ plen=(\d+)(.*)", line)
        if m:
            rest = m.group(3)
            packets.append({"tag": int(m.group(1)), "plen": int(m.group(2)),
                            "partial": "partial" in rest, "indet": "indeterminate" in rest,
                            "lines": []})
        elif packets and line:
            packets[-1]["lines"].append(line)
    return [gpg_facts(p) for p in packets]


def gpg_facts(p):
    f = {"tag": p["tag"]}
    if p["partial"]:
        f["length"] = "partial"
    elif p["indet"]:
        f["length"] = "indeterminate"
    else:
        f["length"] = p["plen"]
    body = "\n".join(p["lines"])
    tag = p["tag"]
    if tag in (5, 6, 7, 14):
        m = re.search(r"version (\d+), algo (\d+), created (\d+)", body)
        if m:
            f["version"], f["pub"], f["created"] = int(m[1]), int(m[2]), int(m[3])
        f["public bits"] = [int(b) for b in re.findall(r"pkey\[\d+\]: \[(\d+) bits\]", body)]
        if tag in (5, 7):
            secret = re.findall(r"skey\[\d+\]: \[(\d+) bits\]", body)
            if secret:
                f["secret bits"] = [int(b) for b in secret]
            m = re.search(r"checksum: ([0-9a-f]{4})", body)
            if m:
                f["checksum"] = m[1]
            m = re.search(r"(iter\+salt|salted|simple) S2K, algo: (\d+), (SHA1|simple checksum) "
                          r"protection, hash: (\d+)(?:, salt: ([0-9A-F]+))?", body)
            if m:
                f["s2k"] = {"iter+salt": 3, "salted": 1, "simple": 0}[m[1]]
                f["sym"], f["protection"], f["hash"] = int(m[2]), m[3], int(m[4])
                if m[5]:
                    f["salt"] = m[5].lower()
            m = re.search(r"protect count: (\d+) \((\d+)\)", body)
            if m:
                f["count"] = (int(m[1]), int(m[2]))
            m = re.search(r"protect IV: ((?: [0-9a-f]{2})+)", body)
            if m:
                f["iv"] = m[1].replace(" ", "")
    elif tag == 2:
        f.update(gpg_signature(body))
    elif tag == 4:
        m = re.search(r"keyid ([0-9A-F]{16})\n\tversion (\d+), sigclass 0x([0-9a-f]{2}), "
                      r"digest (\d+), pubkey (\d+), last=(\d+)", body)
        if m:
            f.update({"key id": m[1], "version": int(m[2]), "class": int(m[3], 16),
                      "hash": int(m[4]), "pub": int(m[5]), "nested": int(m[6]) != 0})
    elif tag == 1:
        m = re.search(r"version (\d+), algo (\d+), keyid ([0-9A-F]{16})", body)
        if m:
            f.update({"version": int(m[1]), "pub": int(m[2]), "key id": m[3]})
        f["bits"] = [int(b) for b in re.findall(r"data: \[(\d+) bits\]", body)]
    elif tag == 3:
        m = re.search(r"version (\d+), cipher (\d+), aead \d+,s2k (\d+), hash (\d+)", body)
        if m:
            f.update({"version": int(m[1]), "sym": int(m[2]), "s2k": int(m[3]), "hash": int(m[4])})
        m = re.search(r"salt ([0-9A-F]{16}), count (\d+) \((\d+)\)", body)
        if m:
            f["salt"], f["count"] = m[1].lower(), (int(m[2]), int(m[3]))
    elif tag == 8:
        m = re.search(r"algo=(\d+)", body)
        if m:
            f["comp"] = int(m[1])
    elif tag == 11:
        m = re.search(r'mode (\w) \([0-9a-f]+\), created (\d+), name="([^"]*)"', body)
        if m:
            f.update({"format": m[1], "file time": int(m[2]), "file name": m[3]})
    elif tag == 17:
        f["images"] = [(t, int(n)) for t, n in re.findall(r"\[(\w+) image of size (\d+)\]", body)]
    elif tag == 13:
        m = re.match(r':user ID packet: "(.*)"$', body)
        if m:
            f["user id"] = m[1]
    return f


def gpg_signature(body):
    f = {}
    m = re.search(r"algo (\d+), keyid ([0-9A-F]{16})\n\tversion (\d+), created (\d+), "
                  r"md5len \d+, sigclass 0x([0-9a-f]{2})\n\tdigest algo (\d+), "
                  r"begin of digest ([0-9a-f]{2}) ([0-9a-f]{2})", body)
    if not m:
        return f
    f.update({"pub": int(m[1]), "version": int(m[3]), "class": int(m[5], 16),
              "hash": int(m[6]), "hash prefix": m[7] + m[8]})
    subs = []
    for sm in re.finditer(r"\t(critical )?(hashed )?subpkt (\d+) len (\d+) \((.*)\)", body):
        crit, hashed, typ, ln, what = bool(sm[1]), bool(sm[2]), int(sm[3]), int(sm[4]), sm[5]
        subs.append((hashed, typ, crit, ln))
        if typ == 16:
            f["key id"] = m[2]
        elif typ == 2:
            f["created"] = int(m[4])
        elif typ == 27:
            f["key flags"] = int(what.split(": ")[1][:2], 16) & ~0x40
        elif typ == 11:
            f["pref sym"] = [int(x) for x in what.split(": ")[1].split()]
        elif typ == 21:
            f["pref hash"] = [int(x) for x in what.split(": ")[1].split()]
        elif typ == 22:
            f["pref comp"] = [int(x) for x in what.split(": ")[1].split()]
        elif typ == 30:
            f["mdc feature"] = bool(int(what.split(": ")[1][:2], 16) & 1)
        elif typ == 25:
            f["primary"] = "true" in what
        elif typ == 4:
            f["exportable"] = not what.startswith("not ")
        elif typ == 29:
            f["reason"] = int(re.search(r"0x([0-9a-f]{2})", what)[1], 16)
        elif typ == 12:
            r = re.search(r"c=([0-9a-f]{2}) a=(\d+) f=([0-9A-F]{40})", what)
            f["revocation key"] = (int(r[1], 16), int(r[2]), r[3].lower())
        elif typ == 32:
            r = re.search(r"signature: v(\d+), class 0x([0-9a-f]{2}), algo (\d+), digest algo (\d+)", what)
            f["embedded"] = (int(r[1]), int(r[2], 16), int(r[3]), int(r[4]))
    f["subpackets"] = subs
    f["bits"] = [int(b) for b in re.findall(r"\tdata: \[(\d+) bits\]", body)]
    return f


# ---------------------------------------------------------------- quelpix side

HEADER = re.compile(r"(Old|New): (.*)\(tag (\d+)\)(?:\((-?\d+) bytes\)( partial start)?|(\(until eof\)))?$")
ALG = re.compile(r"\((pub|sym|hash|comp|s2k) (\d+)\)")
BITS = re.compile(r"\t([^\t].*)\((\d+) bits\) - ")


def alg(line):
    m = ALG.search(line)
    return int(m[2]) if m else None


def parse_quelpix(text):
    packets = []
    for line in text.split("\n"):
        m = HEADER.match(line)
        if m:
            packets.append({"tag": int(m[3]), "len": m[4], "partial": bool(m[5]),
                            "eof": bool(m[6]), "lines": []})
        elif packets and line.startswith("New:\t"):
            pass  # later chunks of a partial packet
        elif packets and line:
            packets[-1]["lines"].append(line)
    return [quelpix_facts(p) for p in packets]


PUBLIC_LABELS = {"RSA n", "RSA e", "ElGamal p", "ElGamal g", "ElGamal y", "DSA p", "DSA q",
                 "DSA g", "DSA y"}
SECRET_LABELS = {"RSA d", "RSA p", "RSA q", "RSA u", "ElGamal x", "DSA x"}


def s2k_field(l, f):
    """Takes a string-to-key detail line (hash, salt, count) into f; False for any other line."""
    if l.startswith("\t\tHash alg - "):
        f["hash"] = alg(l)
    elif l.startswith("\t\tSalt - "):
        f["salt"] = l.split(" - ", 1)[1].replace(" ", "")
    elif l.startswith("\t\tCount - "):
        m = re.match(r"\t\tCount - (\d+)\(coded count (\d+)\)", l)
        f["count"] = (int(m[1]), int(m[2]))
    else:
        return False
    return True


def quelpix_facts(p):
    tag, lines = p["tag"], p["lines"]
    f = {"tag": tag}
    if p["partial"]:
        f["length"] = "partial"
    elif p["eof"]:
        f["length"] = "indeterminate"
    elif p["len"] is not None:
        f["length"] = int(p["len"])
    else:
        # The tag 8 header never shows its length.
        f["length"] = None
    if tag in (5, 6, 7, 14):
        ver = next((l for l in lines if l.startswith("\tVer ")), "")
        m = re.match(r"\tVer (\d+) - ", ver)
        if m:
            f["version"] = int(m[1])
        for l in lines:
            if l.startswith("\tPublic key creation time - "):
                f["created"] = asctime_epoch(l.split(" - ", 1)[1])
            elif l.startswith("\tPub alg - "):
                f["pub"] = alg(l)
            elif l.startswith("\tSym alg - "):
                f["sym"] = alg(l)
            elif re.match(r"\t(Simple|Salted|Iterated and salted) string-to-key", l):
                f["s2k"] = alg(l)
            elif s2k_field(l, f):
                pass
            elif l.startswith("\tIV - "):
                f["iv"] = l.split(" - ", 1)[1].replace(" ", "")
            elif l.startswith("\tChecksum - "):
                f["checksum"] = l.split(" - ", 1)[1].replace(" ", "")
            elif l == "\tEncrypted SHA1 hash":
                f["protection"] = "SHA1"
            elif l == "\tEncrypted checksum":
                f["protection"] = "simple checksum"
        ints = [(m[1], int(m[2])) for m in map(BITS.match, lines) if m]
        f["public bits"] = [b for label, b in ints if label in PUBLIC_LABELS]
        secret = [b for label, b in ints if label in SECRET_LABELS]
        if secret:
            f["secret bits"] = secret
    elif tag == 2:
        sig, rest = quelpix_signature(lines, 0)
        f.update(sig)
    elif tag == 4:
        for l in lines:
            if l.startswith("\tKey ID - 0x"):
                f["key id"] = l[12:]
            elif re.match(r"\t(New|Old|Unknown) version\((\d+)\)", l):
                f["version"] = int(re.search(r"\((\d+)\)", l)[1])
            elif l.startswith("\tSig type - "):
                f["class"] = sig_class(l)
            elif l.startswith("\tHash alg - "):
                f["hash"] = alg(l)
            elif l.startswith("\tPub alg - "):
                f["pub"] = alg(l)
            elif l.startswith("\tNext packet - "):
                f["nested"] = l.endswith("other than one pass signature")
    elif tag == 1:
        for l in lines:
            if re.match(r"\t(New|Old|Unknown) version\((\d+)\)", l):
                f["version"] = int(re.search(r"\((\d+)\)", l)[1])
            elif l.startswith("\tKey ID - 0x"):
                f["key id"] = l[12:]
            elif l.startswith("\tPub alg - "):
                f["pub"] = alg(l)
        f["bits"] = [int(m[2]) for m in map(BITS.match, lines) if m]
    elif tag == 3:
        for l in lines:
            if re.match(r"\t(New|Old|Unknown) version\((\d+)\)", l):
                f["version"] = int(re.search(r"\((\d+)\)", l)[1])
            elif l.startswith("\tSym alg - "):
                f["sym"] = alg(l)
            elif "string-to-key(s2k" in l:
                f["s2k"] = alg(l)
            elif s2k_field(l, f):
                pass
    elif tag == 8:
        for l in lines:
            if l.startswith("\tComp alg - "):
                f["comp"] = alg(l)
    elif tag == 11:
        for l in lines:
            if l.startswith("\tFormat - "):
                f["format"] = {"binary": "b", "text": "t", "UTF-8 text": "u", "local": "l"}.get(
                    l[10:], "?")
            elif l.startswith("\tFilename - "):
                f["file name"] = l[12:]
            elif l.startswith("\tFile modified time - "):
                f["file time"] = asctime_epoch(l.split(" - ", 1)[1])
    elif tag == 17:
        f["images"] = []
        for l in lines:
            m = re.match(r"\t\tImage encoding - (\w+)\(enc \d+\)", l)
            if m:
                enc = m[1].lower()
            m = re.match(r"\t\tImage data\((-?\d+) bytes\)", l)
            if m:
                f["images"].append((enc, int(m[1])))
    elif tag == 13:
        if lines and lines[0].startswith("\tUser ID - "):
            f["user id"] = lines[0][11:]
    return f


def sig_class(line):
    m = re.search(r"\(0x([0-9a-f]{2})\)|unknown\(([0-9a-f]{2})\)", line)
    return int(m[1] or m[2], 16) if m else None


SUBHEAD = re.compile(r"\t(Hashed Sub|Sub): (?:(.*)\(sub (\d+)\)(\(critical\))?|unknown\(sub (\d+)(, critical)?\))"
                     r"\((-?\d+) bytes\)$")
KEYFLAG_TEXT = {"certify other keys": 1, "sign data": 2, "encrypt communications": 4,
                "encrypt storage": 8, "secret-sharing": 0x10, "authentication": 0x20,
                "more than one person": 0x80}


def quelpix_signature(lines, i):
    """Reads one signature's lines from lines[i]; returns its facts and the
    index after it. Embedded signatures are read recursively."""
    f = {}
    m = re.match(r"\tVer (\d+) - ", lines[i]) if i < len(lines) else None
    if not m:
        return f, i
    f["version"] = int(m[1])
    i += 1
    if f["version"] != 4:
        return f, len(lines)
    subs = []
    while i < len(lines):
        l = lines[i]
        if l.startswith("\tSig type - "):
            f["class"] = sig_class(l)
        elif l.startswith("\tPub alg - "):
            f["pub"] = alg(l)
        elif l.startswith("\tHash alg - "):
            f["hash"] = alg(l)
        elif l.startswith("\tHash left 2 bytes - "):
            f["hash prefix"] = l.split(" - ", 1)[1].replace(" ", "")
            i += 1
            break
        else:
            sm = SUBHEAD.match(l)
            if not sm:
                f.setdefault("unexpected", []).append(l)
                i += 1
                continue
            hashed = sm[1] == "Hashed Sub"
            typ = int(sm[3] or sm[5])
            crit = bool(sm[4] or sm[6])
            subs.append((hashed, typ, crit, int(sm[7])))
            i += 1
            if typ == 32:
                inner, i = quelpix_signature(lines, i)
                f["embedded"] = (inner.get("version"), inner.get("class"), inner.get("pub"),
                                 inner.get("hash"))
                continue
            body = []
            while i < len(lines) and lines[i].startswith("\t\t"):
                body.append(lines[i])
                i += 1
            sub_facts(f, typ, body)
            continue
        i += 1
    f["subpackets"] = subs
    # The integers by algorithm: RSA one and a closing line, DSA two and a
    # closing line, ElGamal two; an embedded signature ends after them.
    count, closing = {1: (1, 1), 2: (1, 1), 3: (1, 1), 17: (2, 1), 16: (2, 0), 20: (2, 0)}.get(
        f.get("pub"), (0, 0))
    bits = []
    for _ in range(count):
        bm = BITS.match(lines[i]) if i < len(lines) else None
        if not bm:
            break
        bits.append(int(bm[2]))
        i += 1
    if closing and i < len(lines) and lines[i] in ("\t\t-> PKCS-1", "\t\t-> hash(DSA q bits)"):
        i += 1
    f["bits"] = bits
    return f, i


def sub_facts(f, typ, body):
    vals = [b.split(" - ", 1)[1] if " - " in b else b for b in body]
    if typ == 16 and vals:
        f["key id"] = vals[0][2:]
    elif typ == 2 and vals:
        f["created"] = asctime_epoch(vals[0])
    elif typ == 27:
        flags = 0
        for v in vals:
            flags |= next((bit for k, bit in KEYFLAG_TEXT.items() if k in v), 0)
        f["key flags"] = flags
    elif typ in (11, 21, 22):
        f[{11: "pref sym", 21: "pref hash", 22: "pref comp"}[typ]] = [alg(b) for b in body]
    elif typ == 30 and vals:
        f["mdc feature"] = vals[0].startswith("Modification detection")
    elif typ == 25 and vals:
        f["primary"] = vals[0] == "Yes"
    elif typ == 4 and vals:
        f["exportable"] = vals[0] == "Yes"
    elif typ == 29 and vals:
        reasons = {"No reason specified": 0, "Key is superceded": 1,
                   "Key material has been compromised": 2,
                   "Key is retired and no longer used": 3,
                   "User ID information is no longer valid": 32}
        m = re.match(r"Unknown reason\( *(\d+)\)", vals[0])
        f["reason"] = int(m[1]) if m else reasons.get(vals[0])
    elif typ == 12 and len(vals) >= 3:
        cls = {"Normal": 0x80, "Sensitive": 0xc0}.get(vals[0])
        if cls is None:
            cls = int(re.search(r"\(([0-9a-f]{2})\)", vals[0])[1], 16)
        f["revocation key"] = (cls, alg(body[1]), vals[2].replace(" ", ""))


# ---------------------------------------------------------------- comparison

def compare(name, gpg_packets, q_packets):
    """Disagreements between the two listings of one file."""
    problems = []
    if gpg_packets and gpg_packets[-1]["tag"] == 11 and gpg_packets[-1]["length"] == "partial":
        # gpg lists nothing after a literal data packet in partial lengths
        # (it does not follow the chunks); quelpix follows them and lists the
        # packets after it, such as the signature of a signed pipe.
        q_packets = q_packets[:len(gpg_packets)]
    gt = [p["tag"] for p in gpg_packets]
    qt = [p["tag"] for p in q_packets]
    if gt != qt:
        problems.append("packet tags differ: gpg %s, quelpix %s" % (gt, qt))
    for n, (g, q) in enumerate(zip(gpg_packets, q_packets)):
        if g["tag"] != q["tag"]:
            break
        for key, gv in g.items():
            if key == "length" and q["length"] is None:
                continue  # tag 8: quelpix prints no length
            qv = q.get(key)
            if qv != gv:
                problems.append("packet %d (tag %d) %s: gpg %r, quelpix %r" %
                                (n, g["tag"], key, gv, qv))
        if q.get("unexpected"):
            problems.append("packet %d (tag %d): unparsed lines %r" % (n, q["tag"], q["unexpected"]))
    return ["%s: %s" % (name, p) for p in problems]


# ---------------------------------------------------------------- data

class Gpg:
    def __init__(self, tmp):
        self.home = os.path.join(tmp, "home")
        self.empty = os.path.join(tmp, "empty")
        for d in (self.home, self.empty):
            os.mkdir(d, 0o700)
        self.tmp = tmp

    def __call__(self, *args, stdin=None, passphrase="", home=None, check=True):
        cmd = [GPG, "--homedir", home or self.home, "--batch", "--yes", "--no-tty",
               "--pinentry-mode", "loopback", "--passphrase", passphrase] + list(args)
        p = subprocess.run(cmd, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           cwd=self.tmp)
        if check and p.returncode != 0:
            raise RuntimeError("%s failed: %s" % (" ".join(args), p.stderr.decode(errors="replace")))
        return p.stdout

    def list_packets(self, path):
        p = subprocess.run([GPG, "--homedir", self.empty, "--batch", "--no-tty",
                            "--pinentry-mode", "cancel", "--list-packets", path],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, cwd=self.tmp)
        return p.stdout.decode("utf-8", errors="replace")

    def fpr(self, uid):
        out = self("--with-colons", "--list-keys", uid).decode()
        return [l.split(":")[9] for l in out.split("\n") if l.startswith("fpr:")]

    def close(self):
        for d in (self.home, self.empty):
            subprocess.run(["gpgconf", "--homedir", d, "--kill", "all"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_files(g):
    """(name, clear-signed?) for every file written into g.tmp."""
    t = g.tmp
    files = []

    def write(name, data, clear=False):
        with open(os.path.join(t, name), "wb") as fh:
            fh.write(data)
        files.append((name, clear))

    g("--quick-gen-key", "RSA Test <rsa@example.org>", "rsa1024", "sign,cert", "2y")
    rsa = g.fpr("rsa@example.org")[0]
    g("--quick-add-key", rsa, "rsa1024", "encr", "never")
    g("--quick-add-key", rsa, "rsa1024", "sign", "1y")  # binding with an embedded 0x19
    g("--quick-gen-key", "DSA Test <dsa@example.org>", "dsa1024", "sign,cert", "never")
    dsa = g.fpr("dsa@example.org")[0]
    g("--quick-add-key", dsa, "elg1024", "encr", "never")
    g("--quick-add-key", dsa, "rsa1024", "encr", "never")  # revoked below
    g("--quick-gen-key", "Protected <p@example.org>", "rsa1024", "default", "never", passphrase="pw")
    # Certifications and revocations of each kind gpg makes in batch mode.
    g("--quick-add-uid", rsa, "Second <second@example.org>")
    g("--quick-revoke-uid", rsa, "Second <second@example.org>")      # 0x30, reason 32
    g("-u", rsa, "--quick-sign-key", dsa)                             # 0x10
    g("-u", dsa, "--cert-digest-algo", "SHA256", "--quick-lsign-key", rsa)  # exportable 0
    g("--command-fd", "0", "--edit-key", rsa,                         # 0x1f, revocation key
      stdin=("addrevoker\n%s\ny\nsave\n" % dsa).encode(), check=False)
    g("--command-fd", "0", "--edit-key", dsa,                         # 0x28, reason 2
      stdin=b"key 2\nrevkey\ny\n2\nretired\n\ny\nsave\n", check=False)
    jpeg = os.path.join(t, "photo.jpg")  # a user attribute with an image
    with open(jpeg, "wb") as fh:
        fh.write(b"\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00" +
                 b"\x00" * 50 + b"\xff\xd9")
    g("--command-fd", "0", "--edit-key", dsa, stdin=("addphoto\n%s\ny\nsave\n" % jpeg).encode(),
      check=False)

    write("pub-rsa.gpg", g("--export", rsa))
    write("pub-all.asc", g("--armor", "--export-options", "export-local-sigs", "--export"))
    write("pub-dsa.gpg", g("--export", dsa))
    write("sec-rsa.gpg", g("--export-secret-keys", rsa))              # unprotected
    write("sec-dsa.asc", g("--armor", "--export-secret-keys", dsa))
    write("sec-protected.gpg", g("--export-secret-keys", "p@example.org", passphrase="pw"))
    rev = os.path.join(g.home, "openpgp-revocs.d", rsa + ".rev")
    with open(rev, "rb") as fh:  # 0x20; gpg puts a colon before the armor line
        write("revoke.asc", fh.read().replace(b":-----BEGIN", b"-----BEGIN"))

    msg = os.path.join(t, "msg.txt")
    with open(msg, "wb") as fh:
        fh.write(b"The quick brown fox\njumps over the lazy dog.\n" * 40)
    for who, key in (("rsa", rsa), ("dsa", dsa)):
        for comp, calgo in (("none", "0"), ("zip", "1"), ("zlib", "2"), ("bzip2", "3")):
            for arm in ("", "--armor"):
                ext = ".asc" if arm else ".gpg"
                args = ["-u", key, "--compress-algo", calgo, "--set-filename", "fox.txt",
                        "--sig-notation", "note@example.org=value", "--sig-policy-url",
                        "https://example.org/policy", "--default-sig-expire", "1y"]
                write("sign-%s-%s%s" % (who, comp, ext),
                      g(*args, *([arm] if arm else []), "-o", "-", "--sign", msg))
        write("detached-%s.gpg" % who, g("-u", key, "-o", "-", "--detach-sign", msg))
        write("textsig-%s.asc" % who, g("-u", key, "--armor", "--textmode", "-o", "-",
                                         "--detach-sign", msg))
        write("clear-%s.asc" % who, g("-u", key, "-o", "-", "--clearsign", msg), clear=True)
    # From a pipe gpg writes partial body lengths.
    write("sign-pipe.gpg", g("-u", rsa, "--compress-algo", "1", "--sign", stdin=b"x" * 5000))
    # Encrypted to public recipients; the listing home holds no secret key.
    for comp, calgo in (("zip", "1"), ("zlib", "2"), ("bzip2", "3")):
        write("enc-rsa-%s.gpg" % comp, g("-r", rsa, "--compress-algo", calgo, "-o", "-",
                                          "--encrypt", msg))
    write("enc-both.asc", g("--armor", "-r", rsa, "-r", dsa, "-o", "-", "--encrypt", msg))
    write("enc-pipe.gpg", g("-r", dsa, "--encrypt", stdin=b"y" * 20000))
    write("encsign.gpg", g("-u", dsa, "-r", rsa, "-o", "-", "--sign", "--encrypt", msg))
    for cipher in ("3DES", "CAST5", "BLOWFISH", "AES", "AES192", "AES256", "TWOFISH",
                   "CAMELLIA128", "CAMELLIA192", "CAMELLIA256"):
        for arm in ("", "--armor"):
            ext = ".asc" if arm else ".gpg"
            write("sym-%s%s" % (cipher.lower(), ext),
                  g(*([arm] if arm else []), "--cipher-algo", cipher, "-o", "-", "--symmetric",
                    msg, passphrase="pw"))
    for mode, count in (("0", None), ("1", None), ("3", "1024")):
        extra = ["--s2k-count", count] if count else []
        write("sym-s2k%s.gpg" % mode, g("--s2k-mode", mode, *extra, "--s2k-digest-algo",
                                         "SHA256", "-o", "-", "--symmetric", msg, passphrase="pw"))
    # Without integrity protection: a tag 9 packet.
    write("sym-nomdc.gpg", g("--rfc2440", "--cipher-algo", "3DES", "-o", "-", "--symmetric",
                             msg, passphrase="pw"))
    return files


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    if not GPG or not shutil.which("gpgconf"):
        print("gpg is not installed")
        return 77
    binary = os.path.abspath(sys.argv[1])
    env = dict(os.environ, TZ="UTC", LC_ALL="C")
    problems = []
    checked = 0
    with tempfile.TemporaryDirectory(prefix="qx-gpg-") as tmp:
        g = Gpg(tmp)
        try:
            files = make_files(g)
            for name, clear in files:
                path = os.path.join(tmp, name)
                gpath = path
                if clear:
                    # gpg turns the cleartext into a control and a literal data
                    # packet that are not in the input, and lists nothing after
                    # that literal of unknown length; quelpix reads only the
                    # armored signature block. gpg is shown that block alone.
                    with open(path, "rb") as fh:
                        text = fh.read()
                    gpath = path + ".sig"
                    with open(gpath, "wb") as fh:
                        fh.write(text[text.index(b"-----BEGIN PGP SIGNATURE-----"):])
                glist = parse_gpg(g.list_packets(gpath))
                q = subprocess.run([binary, "-u", path], stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, env=env, timeout=60)
                if q.returncode != 0:
                    problems.append("%s: quelpix status %d: %s" % (name, q.returncode,
                                                                 q.stderr.decode(errors="replace").strip()))
                qlist = parse_quelpix(q.stdout.decode("latin-1"))
                if not glist:
                    problems.append("%s: gpg listed no packet" % name)
                problems += compare(name, glist, qlist)
                checked += 1
        finally:
            g.close()
    for p in problems:
        print("MISMATCH " + p)
    print("gpg cross-check: %d files, %d disagreements" % (checked, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
