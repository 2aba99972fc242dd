#!/usr/bin/env python3
"""--all-blocks over concatenated blocks, and clear-signed text against what was signed.

1. A table of blocks (keys, messages, signatures, clear-signed messages, blocks
   that end inside zlib, bzip2 or partial-length data, one cut off): for every
   pair and triple, the listing of A||B(||C) under --all-blocks must be, block
   by block, the block line, its header lines, the listing of the block alone
   without the option (stdout and stderr), then its checksum line; a block
   alone that ends with status 1 ends the run there. A clear-signed message
   alone lists its signature block; its text lines are worked out here.
2. With gpg (skipped without it): a fresh key clear-signs texts made here
   (dash lines, "From ", trailing blanks, CR LF, no final line end, empty),
   with gpg and, given the same key, with rnp; each suite verifies its own,
   and the text and size that -l shows must be the text made here, less its
   last line end where gpg took that for the line end before the signature
   (RFC 9580 7.1). The gpg-made key, detached signature and signed message
   join the table.

Usage: blocks_concat.py QUELPIX_BINARY
"""
import base64
import itertools
import os
import shutil
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")
SRC = os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(HERE, "..", ".."))
ENV = dict(os.environ, LC_ALL="C", TZ="UTC")
BETWEEN = b"Text between the blocks.\n"
failures = []


def run(binary, args, data):
    p = subprocess.run([binary] + args, input=data, capture_output=True, env=ENV, timeout=60)
    return p.returncode, p.stdout, p.stderr


def crc24(data):
    crc = 0xB704CE
    for b in data:
        crc ^= b << 16
        for _ in range(8):
            crc <<= 1
            if crc & 0x1000000:
                crc ^= 0x1864CFB
    return crc & 0xFFFFFF


def armor(kind, data, headers=(), checksum=True, end=True):
    text = base64.b64encode(data).decode()
    lines = ["-----BEGIN PGP %s-----" % kind] + list(headers) + [""]
    lines += [text[i:i + 64] for i in range(0, len(text), 64)]
    if checksum:
        lines.append("=" + base64.b64encode(crc24(data).to_bytes(3, "big")).decode())
    if end:
        lines.append("-----END PGP %s-----" % kind)
    return ("\n".join(lines) + "\n").encode()


def split_blocks(text):
    """The armored blocks of a file, each up to and with its END line."""
    out, cur = [], None
    for line in text.splitlines(keepends=True):
        if line.startswith(b"-----BEGIN PGP") and (cur is None or not cur[0].startswith(
                b"-----BEGIN PGP SIGNED")):
            if cur is not None:
                out.append(b"".join(cur))
            cur = [line]
        elif cur is not None:
            cur.append(line)
            if line.startswith(b"-----END PGP"):
                out.append(b"".join(cur))
                cur = None
    if cur is not None:
        out.append(b"".join(cur))
    return out


def eol_less(line):
    return line.rstrip(b"\n").rstrip(b"\r")


def escaped(s, g):
    if not g:
        return s
    return b"".join(bytes([c]) if 0x20 <= c <= 0x7E else b"\\x%02x" % c for c in s)


def block_head(block, n, g):
    """The block line and header lines; the rest of the block after its headers."""
    lines = block.splitlines(keepends=True)
    kind = eol_less(lines[0])[len(b"-----BEGIN PGP"):]
    if kind.startswith(b" "):
        kind = kind[1:]
    kind = kind.split(b"-----")[0]
    out = b"Armor: " + escaped(kind, g) + b"(block %d)\n" % n
    i = 1
    while lines[i].strip():
        out += b"\tHeader - " + escaped(eol_less(lines[i]), g) + b"\n"
        i += 1
    return out, lines[i + 1:]


def checksum_line(body_lines, g):
    for line in body_lines:
        s = eol_less(line)
        if s.startswith(b"-----END PGP"):
            break
        if s.startswith(b"=") and s.strip(b"= \t"):
            return b"Armor checksum: " + escaped(s, g) + b"\n"
    return b""


def cleartext(lines):
    """The signed text (RFC 9580 7.1) and its line count; the lines after it."""
    text, count = [], 0
    for i, line in enumerate(lines):
        if line.startswith(b"-----BEGIN PGP"):
            break
        count += 1
        text.append(line[2:] if line.startswith(b"- ") else line)
    else:
        i = len(lines)
    t = b"".join(text)
    if t.endswith(b"\r\n"):
        t = t[:-2]
    elif t.endswith(b"\n"):
        t = t[:-1]
    return t, count, lines[i:]


class Block:
    """One table entry: its text and what --all-blocks must print for it at number n."""

    def __init__(self, name, text):
        self.name, self.text = name, text
        self.signed = text.startswith(b"-----BEGIN PGP SIGNED")

    def expected(self, binary, opts, n):
        g, l = "-g" in opts, "-l" in opts
        head, rest = block_head(self.text, n, g)
        status, out, err = run(binary, opts, self.text)
        if not self.signed:
            out = head + out
            if status == 0:
                out += checksum_line(rest, g)
            return out, err, status, 1
        t, count, sig = cleartext(rest)
        lit = b"\tLiteral - " + (escaped(t, g) if l else b"...") + b"\n"
        size = b"\tCleartext - %d lines(%d bytes)\n" % (count, len(t))
        sig_head, sig_rest = block_head(b"".join(sig), n + 1, g)
        out = head + lit + size + sig_head + out
        if status == 0:
            out += checksum_line(sig_rest, g)
        return out, err, status, 2


def fixture_blocks():
    def data(path):
        with open(os.path.join(DATA, path), "rb") as f:
            return f.read()

    with open(os.path.join(SRC, "examples", "sample-key.asc"), "rb") as f:
        key = f.read()
    zlib_msg = data("comp/zlib-mdc3.bin")
    bzip = data("comp/bzip2-mdc3.bin")
    partial = data("comp/rnp-partial-zlib.gpg")
    blocks = [
        Block("key", key),
        Block("zlib message", data("comp/zlib-mdc3.asc")),
        Block("bzip2 message", data("comp/bzip2-mdc3.asc")),
        Block("partial zlib", data("comp/rnp-partial-zlib.asc")),
        Block("signature", armor("SIGNATURE", data("sig/detached.sig"), ["Comment: detached"])),
        Block("clear-signed", data("sig/clear.asc")),
        Block("clear-signed A.6", data("armor/rfc9580-a6-clearsigned.asc")),
        Block("no checksum", armor("MESSAGE", bytes.fromhex("b403616263"), checksum=False)),
        Block("cut in zlib", armor("MESSAGE", zlib_msg[:len(zlib_msg) // 2])),
        Block("cut in bzip2", armor("MESSAGE", bzip[:len(bzip) - 10])),
        Block("cut in partial data", armor("MESSAGE", partial[:8000])),
    ]
    # Data left after a zlib stream in its block is never listed, nor read
    # into the next block.
    inner = bytes.fromhex("b403616263")
    blocks.append(Block("zlib then junk", armor(
        "MESSAGE", b"\xa3\x02" + zlib.compress(inner) + b"\xa8\x03PGP")))
    return blocks


def check_table(binary, blocks, sizes, opts_list, cut):
    cases = 0
    for opts in opts_list:
        for k in sizes:
            for combo in itertools.product(blocks, repeat=k):
                seq = list(combo) + ([cut] if cut else [])
                want_out, want_err, want_status, n = b"", b"", 0, 1
                for b in seq:
                    out, err, status, used = b.expected(binary, opts, n)
                    want_out += out
                    want_err += err
                    n += used
                    if status != 0:
                        want_status = status
                        break
                got = run(binary, ["--all-blocks"] + opts, BETWEEN.join(b.text for b in seq))
                cases += 1
                if got != (want_status, want_out, want_err):
                    failures.append("%s %s: status %d, want %d" % (
                        " + ".join(b.name for b in seq), " ".join(opts), got[0], want_status))
                    if len(failures) <= 3:
                        sys.stderr.write("--- got\n%s%s--- want\n%s%s" % (
                            got[1].decode("latin-1"), got[2].decode("latin-1"),
                            want_out.decode("latin-1"), want_err.decode("latin-1")))
    return cases


def check_gpg(binary, tmp):
    gpg = shutil.which("gpg")
    if not gpg:
        print("gpg not installed: its part skipped")
        return []
    home = os.path.join(tmp, "gnupg")
    os.mkdir(home, 0o700)
    env = dict(ENV, GNUPGHOME=home)

    def g(*args, data=None):
        p = subprocess.run([gpg, "--batch", "--yes", "--pinentry-mode", "loopback",
                            "--passphrase", ""] + list(args),
                           input=data, capture_output=True, env=env, timeout=120)
        return p

    if g("--quick-gen-key", "Blocks Test <blocks@example.org>", "ed25519", "sign",
         "never").returncode != 0:
        failures.append("gpg could not make a key")
        return []
    texts = [
        b"hello\n-dash\nFrom me\n\nlast line\n",
        b"trailing blanks  \n\ttab\n- already escaped\n",
        b"no final line end",
        b"crlf\r\nlines\r\n",
        b"-----BEGIN PGP MESSAGE-----\n-----END PGP MESSAGE-----\n",
        b"\n\n",
    ]
    rnp = shutil.which("rnp") and shutil.which("rnpkeys")
    rnp_home = os.path.join(tmp, "rnp")
    if rnp:
        os.mkdir(rnp_home, 0o700)
        secret = os.path.join(tmp, "secret.gpg")
        with open(secret, "wb") as f:
            f.write(g("--export-secret-keys").stdout)
        rnp = subprocess.run(["rnpkeys", "--homedir", rnp_home, "--import", secret],
                             capture_output=True, timeout=60).returncode == 0
    if not rnp:
        print("rnp not installed or without the key: its part skipped")

    def r(*args):
        return subprocess.run(["rnp", "--homedir", rnp_home, "--password", ""] + list(args),
                              capture_output=True, timeout=60)

    checked = 0
    for i, t in enumerate(texts):
        src = os.path.join(tmp, "t%d.txt" % i)
        with open(src, "wb") as f:
            f.write(t)
        # gpg takes the text's last line end for the one before the signature,
        # which is not signed (RFC 9580 7.1); rnp signs the text whole and adds
        # a line end of its own.
        gpg_want = t[:-2] if t.endswith(b"\r\n") else t[:-1] if t.endswith(b"\n") else t
        gpg_lines = t.count(b"\n") + (0 if t.endswith(b"\n") or not t else 1)
        suites = [("gpg", "t%d.asc" % i, gpg_want, gpg_lines)]
        if rnp:
            suites.append(("rnp", "t%d.rnp.asc" % i, t, t.count(b"\n") + 1))
        for suite, name, want, lines in suites:
            signed = os.path.join(tmp, name)
            if suite == "gpg":
                made = g("--clearsign", "-o", signed, src).returncode == 0
                good = made and g("--verify", signed).returncode == 0
            else:
                made = r("--clearsign", src, "--output", signed).returncode == 0
                good = made and r("--verify", signed).returncode == 0
            if not made:
                failures.append("%s could not clear-sign text %d" % (suite, i))
                continue
            if not good:
                failures.append("%s does not verify its clear-signed text %d" % (suite, i))
            with open(signed, "rb") as f:
                asc = f.read()
            checked += 1
            status, out, _ = run(binary, ["--all-blocks", "-l"], asc)
            start = out.find(b"\tLiteral - ")
            end = out.find(b"\n\tCleartext - ")
            shown = out[start + len(b"\tLiteral - "):end] if start >= 0 and end >= 0 else None
            size = b"\tCleartext - %d lines(%d bytes)\n" % (lines, len(want))
            if status != 0 or shown != want or size not in out:
                failures.append("%s clear-signed text %d: shown %r, want %r; %r" % (
                    suite, i, shown, want, out[end + 1:end + 40] if end >= 0 else out))
    print("%d clear-signed texts checked" % checked)
    blocks = [Block("gpg clear-signed", open(os.path.join(tmp, "t0.asc"), "rb").read())]
    key = g("--armor", "--export").stdout
    blocks.append(Block("gpg key", key))
    sig = g("--armor", "--detach-sign", "-o", "-", os.path.join(tmp, "t0.txt")).stdout
    blocks.append(Block("gpg signature", sig))
    msg = g("--armor", "--sign", "-o", "-", os.path.join(tmp, "t1.txt")).stdout
    blocks.append(Block("gpg signed message", msg))
    return blocks


def main():
    binary = sys.argv[1]
    tmp = tempfile.mkdtemp(prefix="quelpix-blocks-")
    try:
        blocks = fixture_blocks()
        # Text between the blocks and a cut-off block at the end.
        cut = Block("cut off", armor("MESSAGE", bytes.fromhex("b403616263"), end=False,
                                     checksum=False)[:-6])
        n = check_table(binary, blocks, [1, 2], [["-u"], ["-u", "-l", "-g"]], None)
        n += check_table(binary, blocks[:6] + blocks[8:9], [3], [["-u"]], None)
        n += check_table(binary, blocks[:2], [2], [["-u"]], cut)
        gpg_blocks = check_gpg(binary, tmp)
        if gpg_blocks:
            n += check_table(binary, gpg_blocks + blocks[:2], [2], [["-u"], ["-u", "-l"]], None)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    if failures:
        for f in failures[:20]:
            print("FAIL:", f)
        print("%d failures" % len(failures))
        return 1
    print("%d concatenations listed block by block" % n)
    return 0


if __name__ == "__main__":
    sys.exit(main())
