#!/usr/bin/env python3
"""--hex shows every byte the listing read, once, in order, under the listing itself.

For each fixture of the table and for -u and -u -i -l -m -p:
  * the rows and the counts of elided runs, taken level by level in offset
    order, cover the stream of their level from 0 with no gap and no overlap:
    the input (decoded from armor where it is armored) at level 0, ending where
    the input ends or, for compressed data, after the algorithm byte; the
    decompressed stream at level 1, to its end;
  * the bytes of the rows equal the stream's at their offsets, and under
    -i -l -m -p nothing is elided, so the rows are the stream byte for byte;
  * the lines that are not rows equal the listing without --hex;
  * the first row under a packet header line starts with that header's first
    octet, whose tag is the line's; under --fingerprint --offsets (a second
    tap beside the rows'), the rows of each header or chunk line start where
    its offset line says, at its level, and hold its header octets.
Usage: hex_cover.py QUELPIX_BINARY
"""
import base64
import bz2
import os
import re
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.path.dirname(HERE), "data")

ROW = re.compile(r"^# *(?:(\d+):)?(\d+)  ([0-9a-f ]{49}) \|(.*)\|$")
ELIDED = re.compile(r"^# *(?:(\d+):)?(\d+)  \.\.\. (\d+) bytes (?:of secret key material )?not shown"
                    r"(?:, they may hold secret key material)?(?: \(-i shows them\))?$")
UNDECODED = "#" + " " * 10 + "not decoded"
HEADER = re.compile(r"^(Old|New): .*\(tag (\d+)\)")
OFFSET = re.compile(r"^\tOffset - (\d+) level (\d+) header (\d+) ")


def fixture(name):
    with open(os.path.join(DATA, name), "rb") as f:
        return f.read()


# A literal in two chunks: 16 bytes (format, empty name, time, 10 bytes of
# content), then the last 5; the chunk length octet is not decoded.
PARTIAL_LITERAL = bytes.fromhex("cb e4 62 00 00000000") + b"0123456789" + b"\x05" + b"ABCDE"

CASES = [
    ("RSA secret key, in the clear", fixture("keys/rsa-plain.sec")),
    ("DSA and ElGamal keys, protected", fixture("keys/dsa-elg-prot.sec")),
    ("key with subpackets and an embedded signature", fixture("sig/key.pgp")),
    ("notation subpacket", fixture("peers/sq-notation.sig")),
    ("user attribute image", fixture("uat/photo.pgp")),
    ("encrypted message", fixture("enc/rsa.gpg")),
    ("ZIP compressed message", fixture("comp/gpg-zip.gpg")),
    ("ZLIB compressed message in partial chunks", fixture("comp/rnp-partial-zlib.gpg")),
    ("BZip2 compressed message", fixture("comp/gpg-bzip2.gpg")),
    ("armored ZLIB message", fixture("comp/gpg-zlib.asc")),
    ("partial-length literal", PARTIAL_LITERAL),
    ("key cut inside an integer", fixture("sig/key.pgp")[:100]),
    ("key cut inside a signature", fixture("sig/key.pgp")[:460]),
    ("message cut inside its encrypted data", fixture("enc/rsa.gpg")[:-7]),
    ("literal cut inside its second chunk", PARTIAL_LITERAL[:-2]),
    ("user ID to the end of the input, its bytes unread", bytes.fromhex("b7") + b"abc"),
    # --modern's own lines: key material counts, octet strings, v6 signatures.
    ("v6 certificate, --modern", fixture("modern/rfc9580-A3-v6-cert.asc"), ["--modern"]),
    ("v6 secret key, Argon2, --modern", fixture("modern/rfc9580-A5-v6-sec-locked-argon2.asc"),
     ["--modern"]),
    ("ECDSA signed message, --modern", fixture("modern/gpg-nistp256-signed.gpg"), ["--modern"]),
]


def dearmor(data):
    """The binary of the first armored block (its checksum line dropped)."""
    lines = data.decode("ascii").splitlines()
    start = next(i for i, l in enumerate(lines) if l.startswith("-----BEGIN PGP"))
    body = lines[start + 1:]
    body = body[body.index("") + 1:]
    text = []
    for l in body:
        if l.startswith("=") or l.startswith("-----END"):
            break
        text.append(l.strip())
    return base64.b64decode("".join(text))


def decompress(alg, data):
    if alg == 1:
        return zlib.decompressobj(-15).decompress(data)
    if alg == 2:
        return zlib.decompressobj().decompress(data)
    if alg == 3:
        return bz2.BZ2Decompressor().decompress(data)
    raise ValueError("algorithm %d" % alg)


def dechunk(data, i):
    """The body of a packet with partial lengths whose first length octet is at i."""
    out = b""
    while True:
        b = data[i]
        last = True
        if b < 192:
            n, i = b, i + 1
        elif b < 224:
            n, i = ((b - 192) << 8) + data[i + 1] + 192, i + 2
        elif b < 255:
            n, i, last = 1 << (b & 0x1f), i + 1, False
        else:
            n, i = int.from_bytes(data[i + 1:i + 5], "big"), i + 5
        out += data[i:i + n]
        i += n
        if last:
            return out


def run(binary, args, data):
    r = subprocess.run([binary] + args, input=data, capture_output=True,
                       env={"LC_ALL": "C", "TZ": "UTC"}, timeout=60)
    return r.returncode, r.stdout, r.stderr


def header_octet_fits(line, b):
    m = HEADER.match(line)
    if not m:
        return True
    tag = int(m.group(2))
    # Bit 7 is not looked at: the listing reads any octet as a header.
    if m.group(1) == "Old":
        return not b & 0x40 and (b >> 2) & 0x0f == tag
    return b & 0x40 and b & 0x3f == tag


def parse(out, rows_of=None):
    """Listing lines, and per level the runs (offset, bytes or None, length);
    rows_of gets, per listing line, (level, offset, bytes) of its rows."""
    listing, runs = [], {}
    first_row = False
    if rows_of is None:
        rows_of = []
    for line in out.decode("latin-1").split("\n")[:-1] if out.endswith(b"\n") else \
            out.decode("latin-1").split("\n"):
        m = ROW.match(line)
        if m:
            level = int(m.group(1) or 0)
            b = bytes.fromhex(m.group(3).replace(" ", ""))
            if len(m.group(4)) != len(b):
                raise AssertionError("text column of %r" % line)
            runs.setdefault(level, []).append((int(m.group(2)), b, len(b)))
            if first_row and not header_octet_fits(listing[-1], b[0]):
                raise AssertionError("the rows of %r start with %02x" % (listing[-1], b[0]))
            if first_row:
                rows_of[-1] = (level, int(m.group(2)), 0)
            lv, at, k = rows_of[-1]
            rows_of[-1] = (lv, at, k + len(b))
            first_row = False
            continue
        m = ELIDED.match(line)
        if m:
            level = int(m.group(1) or 0)
            runs.setdefault(level, []).append((int(m.group(2)), None, int(m.group(3))))
            continue
        if line == UNDECODED:
            continue
        if line.startswith("#"):
            raise AssertionError("unknown row form %r" % line)
        listing.append(line)
        rows_of.append(None)
        first_row = True
    return listing, runs


def check_level(name, level, stream, runs, whole, full):
    """Runs cover stream[0:end] in order; returns end."""
    at = 0
    for off, b, n in runs:
        if off != at:
            raise AssertionError("%s: level %d: a run at %d, expected %d" % (name, level, off, at))
        if b is None:
            if full:
                raise AssertionError("%s: level %d: %d bytes elided at %d" % (name, level, n, off))
        elif stream[off:off + n] != b:
            raise AssertionError("%s: level %d: bytes at %d differ" % (name, level, off))
        at += n
    if at > len(stream) or (whole and at != len(stream)):
        raise AssertionError("%s: level %d: covered %d of %d bytes" % (name, level, at, len(stream)))
    return at


def check_offsets(binary, letters, data):
    st, out, err = run(binary, letters + ["--fingerprint", "--offsets", "--hex"], data)
    rows_of = []
    listing, _ = parse(out, rows_of)
    pst, pout, perr = run(binary, letters + ["--fingerprint", "--offsets"], data)
    plain = pout.decode("latin-1").split("\n")
    if pout.endswith(b"\n"):
        plain = plain[:-1]
    if (st, err, listing) != (pst, perr, plain):
        raise AssertionError("under --offsets the lines differ from the listing")
    seen = 0
    for i, line in enumerate(listing):
        m = OFFSET.match(line)
        if not m:
            continue
        seen += 1
        want = (int(m.group(2)), int(m.group(1)), int(m.group(3)))
        if rows_of[i - 1] != want:
            raise AssertionError("%r: rows (level, offset, octets) %s under %r" %
                                 (line, rows_of[i - 1], listing[i - 1]))
    if not seen:
        raise AssertionError("no offset line")


def main():
    binary = sys.argv[1]
    failures = 0
    for name, data, *extra in CASES:
        base = dearmor(data) if data[:1] == b"-" else data
        for letters in (["-u"], ["-u", "-i", "-l", "-m", "-p"]):
            letters = (extra[0] if extra else []) + letters
            label = "%s (%s)" % (name, " ".join(letters))
            try:
                st, out, err = run(binary, letters + ["--hex"], data)
                pst, pout, perr = run(binary, letters, data)
                if (st, err) != (pst, perr):
                    raise AssertionError("status or stderr differ from the listing's")
                listing, runs = parse(out)
                plain = pout.decode("latin-1").split("\n")
                if pout.endswith(b"\n"):
                    plain = plain[:-1]
                if listing != plain:
                    raise AssertionError("the lines between the rows differ from the listing")
                full = "-i" in letters
                compressed = 1 in runs
                end = check_level(label, 0, base, runs.get(0, []), not compressed, full)
                if compressed and plain[0].endswith("partial start"):
                    # The chain takes the chunk lengths out: they show nowhere.
                    body = dechunk(base, 1)
                    inner = decompress(body[0], body[1:])
                    check_level(label, 1, inner, runs[1], True, full)
                elif compressed:
                    inner = decompress(base[end - 1], base[end:])
                    check_level(label, 1, inner, runs[1], True, full)
                if set(runs) - {0, 1}:
                    raise AssertionError("levels %s" % sorted(runs))
                check_offsets(binary, letters, data)
            except AssertionError as e:
                print("FAIL: %s: %s" % (label, e))
                failures += 1
    total = 2 * len(CASES)
    print("%d of %d runs passed" % (total - failures, total))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
