#!/usr/bin/env python3
"""Every offset of --offsets points at the header it names, on every fixture.

For each file under tests/data (and, when it is there, the shared corpus: skipped
quietly when absent), the stream of level 0 is rebuilt here (armor decoded with
the standard library), and the stream of each deeper level by decompressing the
compressed packet's body with Python's zlib and bz2. Each offset line must then
point at an octet that starts a header of the format, tag, header length and
body length of the header line above it, and each chunk line at a chunk length
of its length. Runs that end in a diagnostic are checked up to where they end.
"""
import base64
import bz2
import concurrent.futures
import os
import re
import subprocess
import sys
import zlib

BIN = sys.argv[1]
SRC = os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(SRC, "tests", "data")
CORPUS = os.environ.get("QUELPIX_CORPUS", os.path.join(SRC, "..", "shared", "corpus"))

LIMIT = 64 << 20  # octets of decompressed data rebuilt per level
HEADER = re.compile(rb"^(New|Old): .*\(tag (\d+)\)")
CHUNK = re.compile(rb"^New: \t\((-?\d+) bytes\) partial (continue|end)$")
OFFSET = re.compile(rb"^(\t?)Offset - (\d+) level (\d+) header (\d+) (body|chunk) (\d+|eof)$")


def unarmor(data):
    """The binary of the first armored block, as the listing reads it."""
    lines = data.split(b"\n")
    i = 0
    # A clear-signed text is passed over to the signature's block.
    while i < len(lines) and (not lines[i].startswith(b"-----BEGIN PGP") or
                              lines[i].startswith(b"-----BEGIN PGP SIGNED")):
        i += 1
    i += 1
    while i < len(lines) and lines[i].strip():
        i += 1
    text = b""
    for line in lines[i + 1:]:
        line = line.strip()
        if line.startswith(b"=") or line.startswith(b"-----"):
            break
        text += line
    # A damaged text: what decodes of it, the listing stopping where it stops.
    text = re.sub(rb"[^A-Za-z0-9+/=]", b"", text).split(b"=")[0]
    if len(text) % 4 == 1:
        text = text[:-1]
    return base64.b64decode(text + b"=" * (-len(text) % 4))


def new_len(d, at):
    """A new-format length at d[at]: (octets, length, partial)."""
    b = d[at]
    if b < 192:
        return 1, b, False
    if b < 224:
        return 2, ((b - 192) << 8) + d[at + 1] + 192, False
    if b < 255:
        return 1, 1 << (b & 0x1F), True
    return 5, int.from_bytes(d[at + 1:at + 5], "big"), False


def header_at(d, at):
    """(new format, tag, header octets, body length or None, partial)."""
    # The listing reads any octet where a header is due, bit 7 set or not.
    h = d[at]
    if h & 0x40:
        n, length, partial = new_len(d, at + 1)
        return True, h & 0x3F, 1 + n, length, partial
    t = h & 3
    if t == 3:
        return False, (h >> 2) & 15, 1, None, False
    n = (1, 2, 4)[t]
    return False, (h >> 2) & 15, 1 + n, int.from_bytes(d[at + 1:at + 1 + n], "big"), False


def dechunk(d, at, first):
    """The body of a packet in chunks from d[at], then the rest of the stream."""
    out, length, partial = [], first, True
    while partial:
        out.append(d[at:at + length])
        at += length
        if at >= len(d):
            return b"".join(out)
        n, length, partial = new_len(d, at)
        at += n
    out.append(d[at:])
    return b"".join(out)


def inner_stream(d, at, hlen, length, partial):
    """What the compressed packet at d[at] holds: its input is the rest of the stream."""
    body = dechunk(d, at + hlen, length) if partial else d[at + hlen:]
    alg, rest = body[0], body[1:]
    if alg == 0:
        return rest, True
    # A damaged stream: the listing goes as far as the library's output before
    # its complaint, so the input goes in an octet at a time to get all of it.
    # Output past LIMIT (a bomb) is not rebuilt, and not checked.
    for step in (65536, 1):
        out = []
        try:
            if feed(alg, rest, step, out):
                return b"".join(out), True
            break
        except (OSError, ValueError, zlib.error, EOFError):
            pass
    return b"".join(out), False


def feed(alg, rest, step, out):
    """Decompresses rest into out; False where it stopped at LIMIT."""
    z = bz2.BZ2Decompressor() if alg == 3 else zlib.decompressobj(-15 if alg == 1 else 15)
    size = 0
    for i in range(0, len(rest), step):
        data = rest[i:i + step]
        while True:
            o = z.decompress(data, LIMIT - size)
            out.append(o)
            size += len(o)
            if size >= LIMIT:
                return False
            if z.eof:
                return True
            if alg == 3:
                if z.needs_input:
                    break
                data = b""
            else:
                data = z.unconsumed_tail
                if not data:
                    break
    return True


def check(path, data):
    """None when every offset line of the listing holds, or what failed."""
    stream = data if data[:1] and data[0] & 0x80 else unarmor(data)
    proc = subprocess.Popen([BIN, "--offsets", path], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
    try:
        return check_lines(proc.stdout, stream)
    finally:
        proc.stdout.close()
        proc.kill()
        proc.wait()


def check_lines(lines, stream):
    levels = {0: stream}
    damaged = set()  # levels rebuilt from a damaged stream, perhaps short
    last = None  # the header line above, parsed
    count = 0
    for n, line in enumerate(lines):
        line = line.rstrip(b"\n")
        m = HEADER.match(line)
        c = CHUNK.match(line)
        if c:
            last = ("chunk", int(c.group(1)))
            continue
        if m and not line.startswith(b"New: \t"):
            last = ("packet", m.group(1) == b"New", int(m.group(2)))
            continue
        o = OFFSET.match(line)
        if not o:
            continue
        start, level, hlen = int(o.group(2)), int(o.group(3)), int(o.group(4))
        what, value = o.group(5), o.group(6)
        d = levels.get(level)
        where = "line %d (%s)" % (n + 1, line.decode("latin-1").strip())
        if level in damaged and d is not None and start + 6 > len(d):
            break  # past what Python's library gives of a damaged stream
        if d is None or start >= len(d):
            return "%s: no octet at %d of level %d" % (where, start, level)
        count += 1
        if not o.group(1):
            # A chunk the reader chain took out of compressed data.
            cn, clen, _ = new_len(d, start)
            if (cn, clen) != (hlen, int(value)) or what != b"chunk":
                return "%s: the chunk length there is %d in %d octets" % (where, clen, cn)
            continue
        if last[0] == "chunk":
            cn, clen, _ = new_len(d, start)
            if (cn, clen) != (hlen, last[1] & 0xFFFFFFFF) or what != b"chunk":
                return "%s: the chunk length there is %d in %d octets" % (where, clen, cn)
            continue
        try:
            new, tag, real_hlen, length, partial = header_at(d, start)
        except (AssertionError, IndexError) as e:
            return "%s: %s" % (where, e)
        if (new, tag, real_hlen) != (last[1], last[2], hlen):
            return "%s: the header there is %s tag %d of %d octets" % (
                where, "new" if new else "old", tag, real_hlen)
        shown = None if value == b"eof" else int(value)
        if shown != length or (what == b"chunk") != partial:
            return "%s: the length there is %s" % (where, length)
        if tag == 8:
            levels[level + 1], whole = inner_stream(d, start, hlen, length or 0, partial)
            damaged.discard(level + 1)
            if not whole:
                damaged.add(level + 1)
    return None, count


def files():
    for root in (DATA, CORPUS):
        if not os.path.isdir(root):
            continue
        for dirpath, _, names in sorted(os.walk(root)):
            for name in sorted(names):
                path = os.path.join(dirpath, name)
                # The corpus's streams of gigabytes belong to the sweep, not here.
                if not name.endswith((".py", ".md", ".txt", ".json")) and \
                        os.path.getsize(path) < (8 << 20):
                    yield path


def one(path):
    with open(path, "rb") as f:
        data = f.read()
    if not data:
        return None
    try:
        return check(path, data)
    except Exception as e:  # an input this script cannot rebuild
        return "script: %r" % e


def main():
    failed, checked, lines = 0, 0, 0
    paths = list(files())
    with concurrent.futures.ProcessPoolExecutor(min(8, os.cpu_count() or 1)) as pool:
        for path, result in zip(paths, pool.map(one, paths, chunksize=4)):
            if result is None:
                continue
            if isinstance(result, tuple):
                checked += 1
                lines += result[1]
            else:
                failed += 1
                print("FAIL: %s: %s" % (os.path.relpath(path, SRC), result))
    print("%d files, %d offset lines checked" % (checked, lines))
    print("%d passed, %d failed" % (checked, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
