#!/usr/bin/env python3
"""Remakes the key-choice fixtures of tests/data/dec (run from this directory).

Messages under the session key K = 00 01 .. 0f (AES-128) with a fixed prefix,
and for each a wrong key found by a search that passes the two-octet quick
check of its prefix (one key in 65536 does): the wrong keys go to
quick-check.keys. The quick check depends only on the key and the first 18
octets, so every message here shares one prefix and one wrong key W.

  qc-seipd.pgp   SEIPD v1: a literal "hello\\n" and the MDC
  qc-sed.pgp     SED (tag 9): the same literal, resynchronised after the prefix
  deep15.pgp     15 levels of zlib (old-format tag 8 of indeterminate length,
                 a3 02, then zlib.compress of the level inside) around a
                 5-octet SEIPD v1 (d2 05 01 aa bb cc dd)
  deep14.pgp     SEIPD v1 holding 14 such levels around the same packet
  proven-other.pgp  the SKESK v6 of v2-eax.pgp before the SEIPD v2 of
                 v2-ocb-chunks.pgp: the key it proves does not open that data

Needs the Python package cryptography.
"""
import hashlib
import zlib

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms

try:
    from cryptography.hazmat.decrepit.ciphers.modes import CFB
except ImportError:
    from cryptography.hazmat.primitives.ciphers.modes import CFB

K = bytes(range(16))
# The random block of the prefix, fixed so that the fixtures stay the same.
RANDOM = hashlib.sha256(b"quelpix prefix").digest()[:16]
PREFIX = RANDOM + RANDOM[14:16]
LITERAL = bytes.fromhex("cb 0c 62 00 00 00 00 00") + b"hello\n"


def cfb(key, iv, data, encrypt=True):
    c = Cipher(algorithms.AES(key), CFB(iv))
    op = c.encryptor() if encrypt else c.decryptor()
    return op.update(data) + op.finalize()


def seipd1(key, packets):
    plain = PREFIX + packets + b"\xd3\x14"
    plain += hashlib.sha1(plain).digest()
    return cfb(key, bytes(16), plain)


def sed(key, packets):
    # OpenPGP's CFB: after the prefix, the IV is the last 16 octets of its ciphertext.
    head = cfb(key, bytes(16), PREFIX)
    return head + cfb(key, head[2:18], packets)


def header(tag, n):
    if n < 192:
        return bytes([0xC0 | tag, n])
    assert n < 8384
    return bytes([0xC0 | tag, ((n - 192) >> 8) + 192, (n - 192) & 0xFF])


def passes(key, first):
    p = cfb(key, bytes(16), first[:18], encrypt=False)
    return p[14:16] == p[16:18]


def wrong_key(first):
    i = 0
    while True:
        w = hashlib.sha256(b"quelpix wrong key %d" % i).digest()[:16]
        if passes(w, first):
            return w, i
        i += 1


def main():
    body = seipd1(K, LITERAL)
    w, tries = wrong_key(body)
    assert passes(K, body)
    with open("qc-seipd.pgp", "wb") as f:
        f.write(header(18, 1 + len(body)) + b"\x01" + body)
    s = sed(K, LITERAL)
    assert s[:18] == body[:18]
    with open("qc-sed.pgp", "wb") as f:
        f.write(header(9, len(s)) + s)
    def nest(levels):
        inner = bytes.fromhex("d2 05 01 aa bb cc dd")
        for _ in range(levels):
            inner = b"\xa3\x02" + zlib.compress(inner, 9)
        return inner
    with open("deep15.pgp", "wb") as f:
        f.write(nest(15))
    d = seipd1(K, nest(14))
    with open("deep14.pgp", "wb") as f:
        f.write(header(18, 1 + len(d)) + b"\x01" + d)
    eax = open("v2-eax.pgp", "rb").read()
    ocb = open("v2-ocb-chunks.pgp", "rb").read()
    skesk_len = 2 + eax[1]  # c3 LEN: a one-octet length
    seipd_at = 2 + ocb[1]
    with open("proven-other.pgp", "wb") as f:
        f.write(eax[:skesk_len] + ocb[seipd_at:])
    with open("quick-check.keys", "w") as f:
        f.write("# K, the key of qc-seipd.pgp, qc-sed.pgp, deep14.pgp and deep15.pgp\n")
        f.write("7:%s\n" % K.hex().upper())
        f.write("# W, a wrong key that passes their quick check (try %d of the search)\n" % tries)
        f.write("7:%s\n" % w.hex().upper())


if __name__ == "__main__":
    main()
