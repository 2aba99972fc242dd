#!/usr/bin/env python3
"""Writes small hand-made seed inputs for the fuzzer into a directory.

The project's fixtures are the main seeds; these make sure every packet
handler, subpacket handler, decompressor and the armor reader are reached
from the first execution even where no fixture covers them, and each is
kept tiny (fake integers of a few bits) so the fuzzer mutates them fast.
Usage: seeds.py OUTDIR
"""
import base64
import bz2
import os
import struct
import sys
import zlib


def new(tag, body):
    """New-format packet with a one-, two- or five-octet length."""
    n = len(body)
    if n < 192:
        ln = bytes([n])
    elif n < 8384:
        n -= 192
        ln = bytes([(n >> 8) + 192, n & 0xff])
    else:
        ln = b"\xff" + struct.pack(">I", n)
    return bytes([0xc0 | tag]) + ln + body


def old(tag, body):
    if len(body) < 256:
        return bytes([0x80 | tag << 2, len(body)]) + body
    return bytes([0x80 | tag << 2 | 1]) + struct.pack(">H", len(body)) + body


def mpi(bits):
    nbytes = (bits + 7) // 8
    val = bytes([1 << ((bits - 1) % 8)]) + b"\x5a" * (nbytes - 1) if bits else b""
    return struct.pack(">H", bits) + val


def sub(typ, body):
    return bytes([len(body) + 1, typ]) + body


T = struct.pack(">I", 0x5f000000)
KEYID = bytes.fromhex("0123456789abcdef")
FPR = bytes(range(20))


def sig4(sigtype=0x13, pub=1, hashed=b"", unhashed=b"", ints=None):
    if ints is None:
        ints = mpi(12) if pub in (1, 2, 3) else mpi(9) + mpi(10)
    return (bytes([4, sigtype, pub, 8]) + struct.pack(">H", len(hashed)) + hashed +
            struct.pack(">H", len(unhashed)) + unhashed + b"\xab\xcd" + ints)


def all_subpackets():
    emb = sig4(0x19, 1, sub(2, T), sub(16, KEYID))
    return b"".join([
        sub(2, T), sub(0x83, struct.pack(">I", 3600)), sub(4, b"\x00"), sub(5, b"\x01\x78"),
        sub(6, b"<[^>]+>\x00"), sub(7, b"\x01"), sub(9, struct.pack(">I", 86400)),
        sub(10, b"\x80\x01" + FPR), sub(11, b"\x09\x08\x07\x03\x02"), sub(12, b"\xc0\x11" + FPR),
        sub(20, b"\x80\x00\x00\x00\x00\x02\x00\x03a@b"), sub(21, b"\x08\x02\x0a"),
        sub(22, b"\x02\x03\x01"), sub(23, b"\x80"), sub(24, b"hkp://k"), sub(25, b"\x01"),
        sub(26, b"http://p"), sub(27, b"\x03"), sub(28, b"me"), sub(29, b"\x02bad"),
        sub(30, b"\x01"), sub(31, b"\x01\x08" + b"\x11" * 20), sub(32, emb), sub(100, b"xx"),
    ])


def pubkey4(pub=1):
    ints = {1: mpi(16) + mpi(5), 16: mpi(16) + mpi(2) + mpi(15),
            17: mpi(16) + mpi(8) + mpi(15) + mpi(14)}.get(pub, b"\x00\x01\x01")
    return bytes([4]) + T + bytes([pub]) + ints


def seeds():
    s = {}
    rsa = pubkey4(1)
    s["uid.bin"] = old(13, b"Alice <a@example.org>")
    s["cert-rsa.bin"] = (old(6, rsa) + old(13, b"Alice") + new(2, sig4(0x13, 1, all_subpackets(),
                         sub(16, KEYID))) + new(14, pubkey4(16)) +
                         new(2, sig4(0x18, 1, sub(2, T) + sub(27, b"\x0c"))))
    s["cert-dsa.bin"] = (old(6, pubkey4(17)) + old(13, b"D") + old(12, b"\x00\x03") +
                         old(2, sig4(0x10, 17, sub(2, T))))
    s["key-v3.bin"] = old(6, b"\x03" + T + b"\x00\x00\x01" + mpi(16) + mpi(5)) + old(
        2, b"\x03\x05\x13" + T + KEYID + b"\x01\x01\xab\xcd" + mpi(12))
    sec_plain = old(5, rsa + b"\x00" + mpi(16) + mpi(8) + mpi(8) + mpi(8) + b"\x12\x34")
    s["sec-plain.bin"] = sec_plain
    s["sec-254.bin"] = old(5, rsa + b"\xfe\x09\x03\x08" + b"\x01" * 8 + b"\x60" + b"\x02" * 16 +
                           b"\x03" * 24)
    s["sec-gnu.bin"] = old(7, rsa + b"\xfe\x09\x65\x00GNU\x01")
    s["sec-usage7.bin"] = old(5, rsa + b"\x07" + b"\x04" * 16 + b"\x05" * 10)
    s["sec-v3.bin"] = old(5, b"\x03" + T + b"\x00\x00\x01" + mpi(16) + mpi(5) + b"\x01" +
                          b"\x06" * 8 + mpi(8) + mpi(8) + mpi(8) + mpi(8) + b"\x00\x00")
    s["uat.bin"] = new(17, bytes([21, 1]) + b"\x10\x00\x01\x01" + b"\x00" * 12 + b"\xff\xd8\xff\xe0")
    lit = new(11, b"b\x04name" + T + b"hello")
    ops = new(4, b"\x03\x00\x08\x01" + KEYID + b"\x01")
    signed = ops + lit + new(2, sig4(0x00, 1, sub(2, T), sub(16, KEYID)))
    s["signed.bin"] = signed
    z = zlib.compressobj(9, zlib.DEFLATED, -13)
    s["comp-zip.bin"] = new(8, b"\x01" + z.compress(signed) + z.flush())
    s["comp-zlib.bin"] = b"\xa3\x02" + zlib.compress(signed)  # indeterminate length
    s["comp-bzip2.bin"] = new(8, b"\x03" + bz2.compress(signed))
    s["comp-nested.bin"] = new(8, b"\x02" + zlib.compress(new(8, b"\x01" + zlib.compress(lit)[2:-4])))
    s["comp-none.bin"] = new(8, b"\x00" + lit)
    s["pkesk.bin"] = (new(1, b"\x03" + KEYID + b"\x01" + mpi(12)) +
                      new(1, b"\x03" + KEYID + b"\x10" + mpi(9) + mpi(9)) +
                      new(18, b"\x01" + b"\x77" * 30) + new(19, b"\x00" * 20))
    s["skesk.bin"] = (new(3, b"\x04\x09\x03\x08" + b"\x01" * 8 + b"\x60" + b"\x99" * 5) +
                      old(9, b"\x66" * 20) + old(9, b"\x66" * 3))
    s["partial.bin"] = b"\xcb\xe2" + b"b\x00" + T[:2] + b"\xe1" + T[2:] + b"\x03abc"
    s["misc.bin"] = (old(10, b"PGP") + new(60, b"\x01\x02") + old(0, b"\x00") +
                     new(40, b"zz") + old(15, b"") + new(2, b"\x05zz"))
    s["sig-v3-dsa.bin"] = old(2, b"\x03\x05\x00" + T + KEYID + b"\x11\x02\xab\xcd" + mpi(9) + mpi(9))
    s["sig-eg.bin"] = new(2, sig4(0x01, 16, sub(2, T))) + new(2, sig4(0x02, 99, b"", b"", b"\x00\x01"))
    s["trailing-eof.bin"] = b"\xaf" + b"b\x00" + T + b"text to the end"  # old type 3
    armored = base64.encodebytes(s["cert-rsa.bin"]).decode()
    s["cert-rsa.asc"] = ("-----BEGIN PGP PUBLIC KEY BLOCK-----\nVersion: seed\n\n" + armored +
                         "=abcd\n-----END PGP PUBLIC KEY BLOCK-----\n").encode()
    s["clearsigned.asc"] = ("-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\nhi\n"
                            "-----BEGIN PGP SIGNATURE-----\n\n" +
                            base64.encodebytes(new(2, sig4(0x01, 1, sub(2, T)))).decode() +
                            "=abcd\n-----END PGP SIGNATURE-----\n").encode()
    s["comp-zlib.asc"] = ("-----BEGIN PGP MESSAGE-----\r\n\r\n" +
                          base64.encodebytes(s["comp-zlib.bin"]).decode().replace("\n", "\r\n") +
                          "-----END PGP MESSAGE-----\r\n").encode()
    return s


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, data in seeds().items():
        with open(os.path.join(out, "seed-" + name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
