#!/usr/bin/env python3
"""Decryption and the framing of the encrypted packet, on the producers' files
with partial lengths (tests/data/dec/*-partial.pgp, OpenPGP.js):

- a flipped octet in AEAD chunk 0 or in a middle chunk: the rest of the packet
  is passed over by its chunk lengths, never listed; the listing goes on after
  the packet (a marker packet appended here), and the status is the integrity
  failure's, in text and JSON alike, JSON with its result line;
- the same damage under the bare session key: a wrong key or changed data;
- a body cut short, or a header declaring more than the file holds: never
  "good", the input's end and status 1, as without a key;
- --offsets: the chunk lengths of the packet stand where they stand without a
  key, on the files rechunked here into many small chunks;
- the same damage and offsets on a tag 20 message rnp writes here (skipped
  without rnp).

Run with the path of the quelpix binary as the only argument.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

binary = sys.argv[1]
src = os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
dec = os.path.join(src, "tests", "data", "dec")
env = {"LC_ALL": "C", "TZ": "UTC"}
failures = 0
MARKER = b"\xa8\x03PGP"  # old format, tag 10, 3 octets
MARKER_LINE = b"Old: Marker Packet(tag 10)(3 bytes)\n"


def fail(msg):
    global failures
    failures += 1
    print("FAIL: " + msg)


# What a key on the command line always brings; the checks are about the rest.
KEY_WARNING = b"quelpix: a session key on the command line is visible to other users; --session-key-file is not.\n"


def run(args, data):
    p = subprocess.run([binary, "-u"] + args, input=data, capture_output=True, env=env, timeout=60)
    err = p.stderr
    if "--session-key" in args and err.startswith(KEY_WARNING):
        err = err[len(KEY_WARNING):]
    return p.returncode, p.stdout, err


pw = ["--passphrase-file", os.path.join(dec, "pw.txt")]
# name, tag, where its AEAD data starts (session key packet, the packet's
# header of 2, its fields), where its second partial length stands, the key.
FIXTURES = [
    ("v2-ocb-partial.pgp", 18, 74 + 2 + 4 + 32, 74 + 2 + 512, "B124A5979452B388F79F25B35420DC75"),
    ("t20-ocb-partial.pgp", 20, 63 + 2 + 4 + 15, 63 + 2 + 512, "7:3D35819AEB4EF6CD5364EE97E009FCCB"),
]
CHUNK = 64 + 16  # each AEAD chunk with its tag


def file_at(data_start, second_len, k, i):
    """The file octet of octet i of AEAD chunk k (past the second chunk length)."""
    at = data_start + CHUNK * k + i
    return at + 2 if at >= second_len else at


def flipped(data, at):
    b = bytearray(data)
    b[at] ^= 0x01
    return bytes(b)


def after_end(out, tag):
    """What the text listing shows after the result line."""
    m = re.search(rb"End of decrypted data\(tag %d\) - [^\n]*\n" % tag, out)
    return (m.group(0), out[m.end():]) if m else (None, None)


for name, tag, data_start, second_len, key in FIXTURES:
    data = open(os.path.join(dec, name), "rb").read()
    status, out, err = run(pw, data + MARKER)
    end, rest = after_end(out, tag)
    if status != 0 or b"every chunk's tag and the final tag good (12 chunks)" not in (end or b"") \
            or rest != MARKER_LINE + b"\tString - ...\n":
        fail("%s does not open unchanged: status %d, %r" % (name, status, out[-300:]))
        continue

    # Chunk 0 with a proven key: nothing of it listed, the rest passed over.
    for k, bad in ((0, 0), (5, 5), (8, 8)):
        d = flipped(data, file_at(data_start, second_len, k, 3)) + MARKER
        where = "%s, chunk %d flipped" % (name, k)
        status, out, err = run(pw, d)
        end, rest = after_end(out, tag)
        want = b"the tag of chunk %d bad" % bad
        if status != 3 or end is None or want not in end:
            fail("%s: status %d, result %r" % (where, status, end))
            continue
        if k == 0:
            # Nothing decrypted, so the listing goes on after the packet.
            if rest != MARKER_LINE + b"\tString - ...\n" or err:
                fail("%s: after the result %r, stderr %r" % (where, rest, err))
            if b"\n\tNew:" in out or b"\n\tOld:" in out:
                fail("%s: a decrypted packet listed" % where)
        elif rest != b"" or err != b"quelpix: unexpected end of file.\n":
            # The literal runs out at the withheld chunk and the run ends there.
            fail("%s: after the result %r, stderr %r" % (where, rest, err))
        status, out, err = run(["--json"] + pw, d)
        lines = [json.loads(x) for x in out.splitlines()]
        results = [x for x in lines if "decrypted_end" in x]
        if status != 3 or len(results) != 1 or results[0].get("result") != "bad_tag" \
                or results[0].get("bad_chunk") != bad or lines[-1].get("end") is None:
            fail("%s, --json: status %d, %r" % (where, status, lines[-3:]))
        elif k == 0 and (lines[-1] != {"end": "complete"} or lines[-2].get("tag") != 10):
            fail("%s, --json: not complete after the packet: %r" % (where, lines[-2:]))
        elif k and results[0] is not lines[-2]:
            fail("%s, --json: the result is not before the end line: %r" % (where, lines[-3:]))

    # The bare session key proves nothing: chunk 0 failing is a wrong key or changed data.
    d = flipped(data, file_at(data_start, second_len, 0, 3)) + MARKER
    status, out, err = run(["--session-key", key], d)
    if status != 3 or b"\tSession key - wrong key, or the data was changed\n" + MARKER_LINE not in out or err:
        fail("%s under its session key, chunk 0 flipped: status %d, %r" % (name, status, out[-200:]))
    status, out, err = run(["--session-key", key], data)
    if status != 0 or b"good (12 chunks)" not in out:
        fail("%s under its session key: status %d" % (name, status))

    # Cut short: the last chunk and the final tag cannot be known; status 1 as without a key.
    for cut in (len(data) - 1, len(data) - 17, second_len + 1, second_len - 5):
        where = "%s cut to %d octets" % (name, cut)
        for args in (pw, []):
            status, out, err = run(args, data[:cut])
            if status != 1 or b"good" in out or err != b"quelpix: unexpected end of file.\n":
                fail("%s, %s: status %d, %r, stderr %r" % (where, args or "no key", status, out[-150:], err))
        status, out, err = run(["--json"] + pw, data[:cut])
        lines = [json.loads(x) for x in out.splitlines()]
        results = [x for x in lines if "decrypted_end" in x]
        if status != 1 or [x.get("result") for x in results] != ["cut"] \
                or lines[-1] != {"end": "error", "error": "unexpected end of file."}:
            fail("%s, --json: status %d, %r" % (where, status, lines[-2:]))


# A header that declares more than the file holds: the SEIPD v1 of gpg and the
# AEAD packets above, their lengths made fixed and larger than their bodies.
def declared_longer(data, at, body_len):
    """The packet at `at` (new format) with one five-octet length body_len + 1000."""
    out, i, body = bytearray(data[:at + 1]), at + 1, b""
    while True:
        c = data[i]
        if c < 192:
            n, i, more = c, i + 1, False
        elif c < 224:
            n, i, more = ((c - 192) << 8) + data[i + 1] + 192, i + 2, False
        elif c < 255:
            n, i, more = 1 << (c & 31), i + 1, True
        else:
            n, i, more = int.from_bytes(data[i + 1:i + 5], "big"), i + 5, False
        body += data[i:i + n]
        i += n
        if not more:
            break
    assert len(body) == body_len, (len(body), body_len)
    out += b"\xff" + (body_len + 1000).to_bytes(4, "big") + body
    return bytes(out)


LONGER = [
    ("v2-ocb-partial.pgp", 74, 1009, pw),
    ("t20-ocb-partial.pgp", 63, 992, pw),
    ("partial-aes128.gpg", 15, 13955, ["--session-key", "7:B7BFB2D24E45619BFEA2344C20BAE38D"]),
]
for name, at, body_len, args in LONGER:
    d = declared_longer(open(os.path.join(dec, name), "rb").read(), at, body_len)
    for extra in ([], ["--modern"]):
        status, out, err = run(extra + args, d)
        if status != 1 or b"good" in out or b"the data is cut short: integrity not established\n" not in out \
                or err != b"quelpix: unexpected end of file.\n":
            fail("%s declaring 1000 octets more %s: status %d, %r, stderr %r"
                 % (name, extra, status, out[-200:], err))


# --offsets: rechunked into a first chunk of 512 and then chunks of 2^4 octets
# (many lines, under the room of 4096 that the lines taken between two
# headers have), the chunk lengths of the
# encrypted packet stand at the same offsets with and without the key, and
# each is the length octet that stands there.
def rechunk(data, at, exp):
    out, i, body = bytearray(data[:at + 1]), at + 1, b""
    while True:
        c = data[i]
        if c < 192:
            n, i, more = c, i + 1, False
        elif c < 224:
            n, i, more = ((c - 192) << 8) + data[i + 1] + 192, i + 2, False
        else:
            n, i, more = 1 << (c & 31), i + 1, True
        body += data[i:i + n]
        i += n
        if not more:
            break
    # The first chunk of 512, as a partial first chunk must be at least.
    out += bytes([0xe9]) + body[:512]
    body = body[512:]
    while len(body) > 1 << exp:
        out += bytes([0xe0 | exp]) + body[:1 << exp]
        body = body[1 << exp:]
    assert len(body) < 192
    out += bytes([len(body)]) + body
    return bytes(out + data[i:])


CHUNK_LINE = re.compile(rb"^\t?Offset - (\d+) level 0 header (\d+) chunk (\d+)$", re.M)
OFFSETS = [
    ("v2-ocb-partial.pgp", 74, pw),
    ("t20-ocb-partial.pgp", 63, pw),
    ("partial-aes128.gpg", 15, ["--session-key", "7:B7BFB2D24E45619BFEA2344C20BAE38D"]),
]
for name, at, args in OFFSETS:
    d = rechunk(open(os.path.join(dec, name), "rb").read(), at, 4)
    _, plain, _ = run(["--modern", "--offsets"], d)
    status, opened, err = run(["--modern", "--offsets"] + args, d)
    if status != 0 or b" good" not in opened:
        fail("%s rechunked does not open: status %d, %r" % (name, status, err))
        continue
    without = CHUNK_LINE.findall(plain)
    with_key = CHUNK_LINE.findall(opened)
    if len(without) < 30 or without != with_key:
        diff = next((i for i, (a, b) in enumerate(zip(without, with_key)) if a != b), None)
        fail("%s rechunked: %d chunk lines without the key, %d with; first difference at %s: %r, %r"
             % (name, len(without), len(with_key), diff,
                without[diff] if diff is not None else None, with_key[diff] if diff is not None else None))
    for start, header, length in with_key[2:]:
        start, length = int(start), int(length)
        # A partial length of 2^4, or the final chunk's one-octet length.
        if int(header) != 1 or d[start] not in ((0xe4, length) if length == 16 else (length,)):
            fail("%s rechunked: octet %d is %02x, not the length of a chunk of %d" % (name, start, d[start], length))
            break


# rnp writes tag 20 in AEAD chunks of 256 KiB and, from a pipe, partial
# lengths of 8192: a message of three chunks is made here when rnp is there.
def body_runs(data, at):
    """The (file offset, length) runs of the body of the new-format packet at `at`."""
    i, runs = at + 1, []
    while True:
        c = data[i]
        if c < 192:
            n, i, more = c, i + 1, False
        elif c < 224:
            n, i, more = ((c - 192) << 8) + data[i + 1] + 192, i + 2, False
        elif c < 255:
            n, i, more = 1 << (c & 31), i + 1, True
        else:
            n, i, more = int.from_bytes(data[i + 1:i + 5], "big"), i + 5, False
        runs.append((i, n))
        i += n
        if not more:
            return runs


def file_offset(runs, body_at):
    for start, n in runs:
        if body_at < n:
            return start + body_at
        body_at -= n
    raise ValueError("past the body")


rnp = shutil.which("rnp")
if rnp:
    with tempfile.TemporaryDirectory() as home:
        made = subprocess.run([rnp, "--homedir", home, "-c", "--aead=ocb", "--cipher", "AES128", "-z", "0",
                               "--password", "password", "--output", os.path.join(home, "m.pgp"), "-"],
                              input=b"".join(b"%d\n" % i for i in range(1, 100001)), capture_output=True)
        data = open(os.path.join(home, "m.pgp"), "rb").read() if made.returncode == 0 else b""
    at = 2 + data[1] if data[:1] == b"\xc3" else None  # after the SKESK v5, a one-octet length
    if at is None or data[at] != 0xd4 or data[at + 1] < 224:
        fail("rnp did not write a tag 20 packet in partial lengths: %r" % made.stderr[-200:])
    else:
        runs = body_runs(data, at)
        data_start = 4 + 15  # version, cipher, AEAD, chunk size octet, OCB's IV
        status, out, err = run(pw, data)
        if status != 0 or b"good (3 chunks)" not in out:
            fail("rnp's tag 20 does not open: status %d, %r" % (status, out[-200:]))
        for k in (0, 1):
            d = flipped(data, file_offset(runs, data_start + k * (262144 + 16) + 3)) + MARKER
            status, out, err = run(pw, d)
            end, rest = after_end(out, 20)
            where = "rnp's tag 20, chunk %d flipped" % k
            if status != 3 or end is None or b"the tag of chunk %d bad" % k not in end:
                fail("%s: status %d, result %r" % (where, status, end))
            elif k == 0 and (rest != MARKER_LINE + b"\tString - ...\n" or err):
                fail("%s: after the result %r, stderr %r" % (where, rest[:200], err))
            elif k == 1 and (rest != b"" or err != b"quelpix: unexpected end of file.\n"):
                fail("%s: after the result %r, stderr %r" % (where, rest[:200], err))
        _, plain, _ = run(["--offsets"], data)
        _, opened, _ = run(["--offsets"] + pw, data)
        without = CHUNK_LINE.findall(plain)
        if len(without) != len(runs) or without != CHUNK_LINE.findall(opened):
            fail("rnp's tag 20: the chunk lines differ with the key")
else:
    print("rnp not found: its tag 20 in partial lengths not tried")

if failures:
    sys.exit(1)
print("ok")
