#!/usr/bin/env python3
"""Writes the crafted compressed-data fixtures of this folder (run it here).

Inner packets are mostly modification detection code packets (tag 19,
d3 14 + 20 bytes) and unknown old-format tag 15 packets, whose listings are
short and fixed.
"""
import base64
import bz2
import random
import zlib

MDC = bytes([0xD3, 20]) + bytes(range(20))


def new_pkt(tag, body):
    n = len(body)
    if n < 192:
        return bytes([0xC0 | tag, n]) + body
    if n < 8384:
        n -= 192
        return bytes([0xC0 | tag, 192 + (n >> 8), n & 255]) + body
    return bytes([0xC0 | tag, 255]) + n.to_bytes(4, "big") + body


def tag15(body):  # old format, two-octet length
    return bytes([0xBD]) + len(body).to_bytes(2, "big") + body


def deflate(data, wbits=-13):
    c = zlib.compressobj(9, zlib.DEFLATED, wbits)
    return c.compress(data) + c.flush()


def crc24(data):
    crc = 0xB704CE
    for b in data:
        crc ^= b << 16
        for _ in range(8):
            crc <<= 1
            if crc & 0x1000000:
                crc ^= 0x1864CFB
    return crc & 0xFFFFFF


def armor(data):
    text = base64.b64encode(data).decode()
    lines = [text[i:i + 64] for i in range(0, len(text), 64)]
    crc = base64.b64encode(crc24(data).to_bytes(3, "big")).decode()
    return ("-----BEGIN PGP MESSAGE-----\n\n" + "\n".join(lines) + "\n=" + crc +
            "\n-----END PGP MESSAGE-----\n").encode()


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


# One stream per algorithm, three MDC packets inside, old indeterminate length.
three = MDC * 3
write("zip-mdc3.bin", b"\xa3\x01" + deflate(three))
write("zlib-mdc3.bin", b"\xa3\x02" + zlib.compress(three))
write("bzip2-mdc3.bin", b"\xa3\x03" + bz2.compress(three))
write("zlib-mdc3.asc", armor(b"\xa3\x02" + zlib.compress(three)))
write("bzip2-mdc3.asc", armor(b"\xa3\x03" + bz2.compress(three)))

# 2000 MDC packets (44000 bytes) from a few hundred compressed bytes: every
# stage crosses many block boundaries.
many = MDC * 2000
write("zlib-mdc2000.asc", armor(b"\xa3\x02" + zlib.compress(many)))
write("bzip2-mdc2000.bin", b"\xa3\x03" + bz2.compress(many))

# A back reference 9000 bytes back: valid deflate, beyond the 8192-byte window.
random.seed(7)
rnd = bytes(random.getrandbits(8) for _ in range(300))
far = tag15(rnd + bytes(8700) + rnd)
write("zip-far.bin", b"\xa3\x01" + deflate(far, -15))
# The same reach within the window lists fine.
near = tag15(rnd + bytes(7700) + rnd)
write("zip-near.bin", b"\xa3\x01" + deflate(near, -15))

# bzip2 cut short: the last 5 bytes of the stream are missing.
b = bz2.compress(MDC * 30)
write("bzip2-cut.bin", b"\xa3\x03" + b[:-5])

# bzip2 stream of 1025 bytes followed by 3 zero bytes: the end of the stream
# is seen in a request that has already produced bytes.
random.seed(1)
for n in range(1, 39):
    [random.getrandbits(8) for _ in range(20)]  # drawn by the search that found n
    data = b"".join(bytes([0xD3, 20]) + bytes(random.getrandbits(8) for _ in range(20))
                    for _ in range(n))
write("bzip2-trail.bin", b"\xa3\x03" + bz2.compress(data) + b"\x00" * 3)

# Nesting: zip inside bzip2 inside zlib, MDC at the core.
inner = new_pkt(8, b"\x01" + deflate(MDC * 2))
mid = new_pkt(8, b"\x03" + bz2.compress(inner + MDC))
outer = b"\xa3\x02" + zlib.compress(mid + MDC)
write("nest3.bin", outer)
write("nest3.asc", armor(outer))

# 1000 levels of zlib.
x = MDC
for _ in range(1000):
    x = new_pkt(8, b"\x02" + zlib.compress(x))
write("nest1000.bin", x)

# The algorithm byte at decoded offsets 510, 511 and 512: the first two in
# the first 512-byte block (511 its last byte), the third the first byte of
# the second. In armor the decoder hands out 510 bytes per block, so offset
# 509 is the last byte of its first block and 510 the first of the second.
for off in (509, 510, 511, 512):
    filler = tag15(bytes(off - 4))
    data = filler + b"\xa3\x02" + zlib.compress(three)
    assert data[off] == 2
    if off != 509:
        write("edge%d.bin" % off, data)
    if off != 512:
        write("edge%d.asc" % off, armor(data))

# Seventeen uncompressed packets with partial lengths one after the other,
# none inside another. The second starts after a filler that takes the first
# past its first input block, so bytes of the stream wait both in the top
# buffer and in the first packet's chunk reader when it begins; its first
# chunk holds a tag 15 header byte, its final chunk the length octet.
seq = b"\xc8\xe0\x00\x00" + tag15(bytes(593)) + b"\xc8\xe1\x00\xbc\x01\x00"
seq += b"\xc8\xe0\x00\x00" * 15 + tag15(bytes(2000)) + b"\xbc\x00"
assert seq.index(b"\xc8\xe1") == 600
write("partial0-seq.bin", seq)
