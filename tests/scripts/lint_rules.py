#!/usr/bin/env python3
"""--lint, rule by rule: the smallest packets that show each rule, and the
ones just on the other side of its line (2047/2048/3072 bits, a SHA-1
signature made the day before and on its cutoff, a reference time a second
before and at a cutoff, a count just under and at the minimum), each with the
findings it must get and the exit status; then policy files that move each
class of rule, and malformed ones.

The packets are built here byte by byte (new-format headers); each expected
finding is `SEVERITY NAME(rule N) - DETAIL` as the lint line starts, derived
from the rules and the default policy (Sequoia's standard policy dates), not
from a run.

Usage: lint_rules.py QUELPIX_BINARY
"""
import calendar
import os
import struct
import subprocess
import sys
import tempfile

BINARY = sys.argv[1]


def utc(text):
    """Seconds of 'YYYY-MM-DD' or 'YYYY-MM-DDTHH:MM:SS' in UTC."""
    fmt = "%Y-%m-%dT%H:%M:%S" if "T" in text else "%Y-%m-%d"
    import time
    return calendar.timegm(time.strptime(text, fmt))


T2020 = 1600000000  # 2020-09-13T12:26:40Z


def pkt(tag, body):
    n = len(body)
    if n < 192:
        head = bytes([n])
    elif n < 8384:
        head = bytes([((n - 192) >> 8) + 192, (n - 192) & 0xFF])
    else:
        head = b"\xff" + struct.pack(">I", n)
    return bytes([0xC0 | tag]) + head + body


def mpi(bits):
    n = (bits + 7) // 8
    return struct.pack(">H", bits) + bytes([1 << ((bits - 1) % 8)]) + b"\x01" * (n - 1)


def key(alg, fields, tag=6, version=4, created=T2020):
    if version == 6:
        return pkt(tag, b"\x06" + struct.pack(">IBI", created, alg, len(fields)) + fields)
    return pkt(tag, bytes([version]) + struct.pack(">IB", created, alg) + fields)


def rsa(bits, tag=6, created=T2020):
    return key(1, mpi(bits) + mpi(17), tag, created=created)


ED25519 = key(27, bytes(32))  # a v4 Ed25519 primary key, nothing to say


def sub(type_, body, critical=False):
    return bytes([len(body) + 1, type_ | (0x80 if critical else 0)]) + body


def created(t):
    return sub(2, struct.pack(">I", t))


def sig4(type_, hash_, hashed, unhashed=b"", version=4):
    return pkt(2, bytes([version, type_, 27, hash_]) + struct.pack(">H", len(hashed)) + hashed +
               struct.pack(">H", len(unhashed)) + unhashed + b"\xab\xcd" + bytes(64))


def sig6(type_, hash_, hashed, salt):
    return pkt(2, bytes([6, type_, 27, hash_]) + struct.pack(">I", len(hashed)) + hashed +
               struct.pack(">I", 0) + b"\xab\xcd" + bytes([len(salt)]) + salt + bytes(64))


def sig3(type_, hash_, t):
    return pkt(2, bytes([3, 5, type_]) + struct.pack(">I", t) + b"\x11" * 8 + bytes([1, hash_]) +
               b"\xab\xcd" + mpi(2048))


def secret(tail):
    """A v4 Ed25519 secret key whose secret part is tail (from the usage octet)."""
    return pkt(5, b"\x04" + struct.pack(">IB", T2020, 27) + bytes(32) + tail)


def ecdh_secret(tail):
    """A v4 ECDH secret key on Curve25519Legacy, its KDF parameters SHA256 and AES-128, then
    its secret part tail: the cipher of the secret part is judged, not the KDF's."""
    oid = b"\x0a\x2b\x06\x01\x04\x01\x97\x55\x01\x05\x01"
    return pkt(5, b"\x04" + struct.pack(">IB", T2020, 18) + oid + mpi(263) + b"\x03\x01\x08\x07" + tail)


def iterated(count, sym=9, usage=0xFE):
    return bytes([usage, sym, 3, 8]) + b"\x01" * 8 + bytes([count]) + b"\x02" * 16 + b"\x03" * 40


def skesk(sym):
    return pkt(3, bytes([4, sym, 3, 8]) + b"\x01" * 8 + b"\x60")


UID = pkt(13, b"a")


def nested_bindings(levels):
    """A SHA-1 subkey binding whose unhashed area embeds a SHA-1 primary key binding,
    which embeds another, levels deep."""
    def body(type_, unhashed):
        hashed = created(T2020)
        return (bytes([4, type_, 27, 2]) + struct.pack(">H", len(hashed)) + hashed +
                struct.pack(">H", len(unhashed)) + unhashed + b"\xab\xcd" + bytes(64))
    inner = body(0x19, b"")
    for level in range(levels):
        n = len(inner) + 1
        head = bytes([n]) if n < 192 else bytes([((n - 192) >> 8) + 192, (n - 192) & 0xFF])
        inner = body(0x18 if level == levels - 1 else 0x19, head + b"\x20" + inner)
    return ED25519 + key(27, bytes(32), tag=14) + pkt(2, inner)

# Some hand-made lines, shared below.
SHA1_CERT_2020 = "hash_collision(rule 1) - SHA1(hash 2) in a certification, rejected from 2013-02-01; made 2020-09-13"

# name, input, reference time, expected findings, status
CASES = [
    # RSA, DSA and ElGamal sizes: the 1024 bucket is rejected from 2014-02-01; RFC 9580
    # discourages RSA under 3072.
    ("rsa 2047 bits", rsa(2047), "2026-01-01",
     ["error asymmetric_rejected(rule 4) - RSA n of 2047 bits (rsa1024), rejected from 2014-02-01"], 5),
    ("rsa 2048 bits", rsa(2048), "2026-01-01", ["warning rsa_size(rule 5) - RSA n of 2048 bits"], 0),
    ("rsa 3071 bits", rsa(3071), "2026-01-01", ["warning rsa_size(rule 5) - RSA n of 3071 bits"], 0),
    ("rsa 3072 bits", rsa(3072), "2026-01-01", [], 0),
    ("rsa 1024 bits the second before its cutoff", rsa(1024), "2014-01-31T23:59:59Z",
     ["warning rsa_size(rule 5) - RSA n of 1024 bits"], 0),
    ("dsa 1024 bits", key(17, mpi(1024) + mpi(160) + mpi(1024) + mpi(1024)), "2026-01-01",
     ["warning deprecated_algorithm(rule 6) - DSA Digital Signature Algorithm(pub 17) in a version 4 key",
      "error asymmetric_rejected(rule 4) - DSA p of 1024 bits (dsa1024), rejected from 2014-02-01"], 5),
    # ElGamal 2048 and up: rejected from 2025-02-01 (sequoia-openpgp 2.x).
    ("elgamal 2048 bits before its cutoff", key(16, mpi(2048) + mpi(2) + mpi(2048), tag=14),
     "2025-01-31T23:59:59Z",
     ["warning deprecated_algorithm(rule 6) - ElGamal Encrypt-Only(pub 16) in a version 4 key"], 0),
    ("elgamal 2048 bits at its cutoff", key(16, mpi(2048) + mpi(2) + mpi(2048), tag=14), "2025-02-01",
     ["warning deprecated_algorithm(rule 6) - ElGamal Encrypt-Only(pub 16) in a version 4 key",
      "error asymmetric_rejected(rule 4) - ElGamal p of 2048 bits (elgamal2048), rejected from 2025-02-01"], 5),

    # SHA-1 certifications (collision resistance, 2013-02-01): made before the cutoff is
    # the signature's own claim, so a warning; made on or after it, an error.
    ("sha1 certification made the day before its cutoff",
     ED25519 + UID + sig4(0x13, 2, created(utc("2013-01-31"))), "2020-01-01",
     ["warning hash_collision(rule 1) - SHA1(hash 2) in a certification, rejected from 2013-02-01; "
      "made 2013-01-31, before it, by its own claim"], 0),
    ("sha1 certification made on its cutoff",
     ED25519 + UID + sig4(0x13, 2, created(utc("2013-02-01"))), "2020-01-01",
     ["error hash_collision(rule 1) - SHA1(hash 2) in a certification, rejected from 2013-02-01; "
      "made 2013-02-01",
      "error binding_rejected(rule 29) - the user ID of packet 1, whose one binding is rejected"], 5),
    ("sha1 certification judged before its cutoff",
     ED25519 + UID + sig4(0x13, 2, created(utc("2013-01-31"))), "2013-01-31T23:59:59Z", [], 0),
    # A subkey binding needs second pre-image resistance only: SHA-1 until 2023-02-01.
    ("sha1 subkey binding the second before its cutoff",
     ED25519 + key(27, bytes(32), tag=14) + sig4(0x18, 2, created(T2020)), "2023-01-31T23:59:59Z", [], 0),
    ("sha1 subkey binding at its cutoff",
     ED25519 + key(27, bytes(32), tag=14) + sig4(0x18, 2, created(T2020)), "2023-02-01",
     ["warning hash_second_preimage(rule 2) - SHA1(hash 2) in a subkey binding, rejected from "
      "2023-02-01; made 2020-09-13, before it, by its own claim"], 0),
    # Revocations keep a weak hash 2557 days longer: 2023-02-01 + 2557 days = 2030-02-01.
    ("sha1 key revocation before its cutoff", ED25519 + sig4(0x20, 2, created(T2020)),
     "2030-01-31T23:59:59Z", [], 0),
    ("sha1 key revocation at its cutoff", ED25519 + sig4(0x20, 2, created(T2020)), "2030-02-01",
     ["warning hash_second_preimage(rule 2) - SHA1(hash 2) in a key revocation, rejected from "
      "2030-02-01; made 2020-09-13, before it, by its own claim"], 0),
    ("an unknown hash", ED25519 + sig4(0x00, 110, created(T2020)), "2026-01-01",
     ["error hash_collision(rule 1) - Private or Experimental Use(hash 110) in a signature of a binary document, always "
      "rejected; made 2020-09-13"], 5),
    ("md5 without a creation time", ED25519 + sig4(0x00, 1, b""), "2026-01-01",
     ["error hash_collision(rule 1) - MD5(hash 1) in a signature of a binary document, rejected from "
      "1997-02-01; no creation time"], 5),
    ("a user ID whose two bindings are rejected",
     ED25519 + UID + sig4(0x13, 2, created(T2020)) + sig4(0x12, 1, created(T2020)), "2026-01-01",
     ["error " + SHA1_CERT_2020,
      "error hash_collision(rule 1) - MD5(hash 1) in a certification, rejected from 1997-02-01; made 2020-09-13",
      "error binding_rejected(rule 29) - the user ID of packet 1, whose 2 bindings are all rejected"], 5),
    # A certification with a good hash binds the user ID, whatever its weak sibling says.
    ("a user ID with a good and a weak binding",
     ED25519 + UID + sig4(0x13, 2, created(T2020)) + sig4(0x13, 8, created(T2020)), "2026-01-01",
     ["error " + SHA1_CERT_2020], 5),

    # The binding and its first three embedded signatures are judged; deeper ones are not
    # followed (ten levels here), and nothing deeper is mistaken for them.
    ("embedded signatures ten deep", nested_bindings(10), "2023-02-01",
     ["warning hash_second_preimage(rule 2) - SHA1(hash 2) in a subkey binding, rejected from "
      "2023-02-01; made 2020-09-13, before it, by its own claim"] +
     ["warning hash_second_preimage(rule 2) - SHA1(hash 2) in a primary key binding, rejected from "
      "2023-02-01; made 2020-09-13, before it, by its own claim"] * 3, 0),

    # Version 6 signatures: no weak hash at all; the salt's size is the hash's.
    ("v6 signature with sha1", sig6(0x00, 2, created(T2020), b""), "2026-01-01",
     ["error hash_v6_forbidden(rule 3) - SHA1(hash 2) in a version 6 signature"], 5),
    ("v6 signature with a 15-byte salt for sha256", sig6(0x00, 8, created(T2020), b"\x07" * 15),
     "2026-01-01", ["error salt_size(rule 24) - 15 bytes where the hash algorithm's is 16"], 5),
    ("v6 signature with a 16-byte salt for sha256", sig6(0x00, 8, created(T2020), b"\x07" * 16),
     "2026-01-01", [], 0),
    # Version 3 signatures are rejected from 2021-02-01.
    ("v3 signature", sig3(0x00, 8, T2020), "2026-01-01",
     ["error v3_signature(rule 16) - version 3, rejected from 2021-02-01"], 5),
    ("v3 signature before its cutoff", sig3(0x00, 8, T2020), "2021-01-31T23:59:59Z", [], 0),
    ("v5 signature", sig4(0x00, 8, created(T2020), version=5), "2026-01-01",
     ["error packet_rejected(rule 15) - tag 2 version 5, always rejected"], 5),
    ("v3 key", pkt(6, b"\x03" + struct.pack(">IH", T2020, 0) + b"\x01" + mpi(3072) + mpi(17)),
     "2026-01-01", ["warning v3_key(rule 17) - version 3"], 0),

    # Subpackets and times.
    ("unknown critical subpacket", ED25519 + sig4(0x00, 8, created(T2020) + sub(60, b"\x00", True)),
     "2026-01-01", ["error critical_unknown(rule 25) - subpacket 60, critical"], 5),
    ("unknown subpacket not critical", ED25519 + sig4(0x00, 8, created(T2020) + sub(60, b"\x00")),
     "2026-01-01", [], 0),
    ("signature made after the reference time", ED25519 + sig4(0x00, 8, created(T2020)),
     "2020-09-13T12:26:39Z", ["warning sig_future(rule 26) - made 2020-09-13"], 0),
    ("signature expired a second ago",
     ED25519 + sig4(0x00, 8, created(T2020) + sub(3, struct.pack(">I", 86400))), "2020-09-14T12:26:40Z",
     ["warning sig_expired(rule 27) - expired 2020-09-14"], 0),
    ("signature a second before it expires",
     ED25519 + sig4(0x00, 8, created(T2020) + sub(3, struct.pack(">I", 86400))), "2020-09-14T12:26:39Z",
     [], 0),
    # Key expiration counts from the subkey's creation, not the primary's: the subkey is
    # made 100 days after the primary and expires 50 days after itself.
    ("subkey expiration from the subkey's creation",
     ED25519 + key(27, bytes(32), tag=14, created=T2020 + 100 * 86400) +
     sig4(0x18, 8, created(T2020 + 100 * 86400) + sub(9, struct.pack(">I", 50 * 86400))),
     "2021-02-10T12:26:39Z", [], 0),
    ("subkey expired",
     ED25519 + key(27, bytes(32), tag=14, created=T2020 + 100 * 86400) +
     sig4(0x18, 8, created(T2020 + 100 * 86400) + sub(9, struct.pack(">I", 50 * 86400))),
     "2021-02-10T12:26:40Z", ["error key_expired(rule 28) - expired 2021-02-10"], 5),

    # Secret keys and their string-to-key.
    ("unprotected secret key", secret(b"\x00" + b"\x05" * 32 + b"\x00\xa0"), "2026-01-01",
     ["warning secret_unprotected(rule 18) - S2K usage 0"], 0),
    ("iterated count under the minimum", secret(iterated(95)), "2026-01-01",
     ["warning s2k_count_low(rule 23) - 63488 octets (coded count 95)"], 0),
    ("iterated count at the minimum", secret(iterated(96)), "2026-01-01", [], 0),
    ("usage 255", secret(iterated(255, usage=0xFF)), "2026-01-01",
     ["error s2k_usage_malleable(rule 19) - S2K usage 255"], 5),
    ("a cipher as the usage octet", secret(b"\x09" + b"\x02" * 16 + b"\x03" * 40), "2026-01-01",
     ["error s2k_legacy_usage(rule 20) - a cipher as the S2K usage octet"], 5),
    ("simple string-to-key", secret(b"\xfe\x09\x00\x08" + b"\x02" * 16 + b"\x03" * 40), "2026-01-01",
     ["error s2k_simple(rule 21) - Simple string-to-key(s2k 0)"], 5),
    ("salted string-to-key", secret(b"\xfe\x09\x01\x08" + b"\x01" * 8 + b"\x02" * 16 + b"\x03" * 40),
     "2026-01-01", ["warning s2k_salted(rule 22) - Salted string-to-key(s2k 1)"], 0),
    ("secret key protected with TripleDES", secret(iterated(255, sym=2)), "2026-01-01",
     ["error cipher_legacy(rule 8) - Triple-DES(sym 2)"], 5),
    ("ECDH secret key protected with TripleDES", ecdh_secret(iterated(255, sym=2)), "2026-01-01",
     ["error cipher_legacy(rule 8) - Triple-DES(sym 2)"], 5),

    # Encryption containers and ciphers.
    ("encrypted data without integrity protection", pkt(9, b"\x42" * 20), "2026-01-01",
     ["error no_integrity(rule 13) - tag 9, rejected from 2004-02-01"], 5),
    ("version 1 encrypted data", pkt(18, b"\x01" + b"\x42" * 30), "2026-01-01",
     ["note seipd_v1(rule 14) - version 1"], 0),
    ("passphrase packet with TripleDES", skesk(2), "2026-01-01",
     ["error cipher_legacy(rule 8) - Triple-DES(sym 2)"], 5),
    ("passphrase packet with Blowfish", skesk(4), "2026-01-01",
     ["warning cipher_blowfish(rule 9) - Blowfish(sym 4)"], 0),
    ("passphrase packet with AES-128", skesk(7), "2026-01-01", [], 0),
    ("preferred ciphers", ED25519 + sig4(0x1F, 8, created(T2020) + sub(11, b"\x09\x02\x07")), "2026-01-01",
     ["warning cipher_preferred(rule 11) - Triple-DES(sym 2) preferred"], 0),
    ("a v6 key on a legacy curve", key(22, b"\x09\x2b\x06\x01\x04\x01\xda\x47\x0f\x01" + mpi(263), version=6),
     "2026-01-01", ["error legacy_curve_v6(rule 7) - EdDSALegacy (LibrePGP: EdDSA)(pub 22) in a version 6 key"], 5),
]

# Fixtures of tests/data with options: name, file, options, findings, status.
FILE_CASES = [
    # gpg -c --s2k-mode 0 --cipher-algo CAST5: the session key packet's cipher and simple
    # string-to-key, and, once the session key given opens the data, the cipher it named.
    ("the cipher a given session key names", "dec/s2k0-cast5.gpg", ["--session-key-file", "dec/s2k0-cast5.line"],
     ["error cipher_legacy(rule 8) - CAST5(sym 3)", "error s2k_simple(rule 21) - Simple string-to-key(s2k 0)",
      "note seipd_v1(rule 14) - version 1", "error cipher_legacy(rule 8) - CAST5(sym 3)"], 5),
]

# Policy files: name, file, input, reference time, findings, status.
POLICY_CASES = [
    ("hash: sha1 kept for collision resistance", "[hash_algorithms]\nsha1.collision_resistance = \"always\"\n",
     ED25519 + UID + sig4(0x13, 2, created(T2020)), "2026-01-01", [], 0),
    ("hash: sha256 rejected as a date string", "[hash_algorithms]\nsha256 = \"2020-01-01\"\n",
     ED25519 + UID + sig4(0x13, 8, created(T2020)), "2026-01-01",
     ["error hash_collision(rule 1) - SHA256(hash 8) in a certification, rejected from 2020-01-01; made 2020-09-13",
      "error binding_rejected(rule 29) - the user ID of packet 1, whose one binding is rejected"], 5),
    ("hash: default_disposition rejects what is not named",
     "[hash_algorithms]\ndefault_disposition = \"never\"\nsha256 = \"always\"\n",
     ED25519 + sig4(0x00, 10, created(T2020)), "2026-01-01",
     ["error hash_collision(rule 1) - SHA512(hash 10) in a signature of a binary document, always "
      "rejected; made 2020-09-13"], 5),
    ("symmetric: aes128 rejected", "[symmetric_algorithms]\naes128 = \"never\"\n", skesk(7), "2026-01-01",
     ["error cipher_rejected(rule 10) - AES with 128-bit key(sym 7), always rejected"], 5),
    ("asymmetric: rsa2048 rejected from a TOML date", "[asymmetric_algorithms]\nrsa2048 = 2025-01-01\n",
     rsa(2048), "2026-01-01",
     ["error asymmetric_rejected(rule 4) - RSA n of 2048 bits (rsa2048), rejected from 2025-01-01"], 5),
    ("asymmetric: rsa1024 kept", "[asymmetric_algorithms]\nrsa1024 = \"always\"\n", rsa(1024), "2026-01-01",
     ["warning rsa_size(rule 5) - RSA n of 1024 bits"], 0),
    ("aead: ocb rejected with an offset", "[aead_algorithms]\nocb = 2020-01-01T01:00:00+01:00\n",
     pkt(18, b"\x02\x09\x02\x06" + b"\x05" * 32 + b"\x06" * 40), "2026-01-01",
     ["error aead_rejected(rule 12) - OCB(aead 2), rejected from 2020-01-01"], 5),
    ("packets: sed allowed", "[packets]\nsed = \"always\"\n", pkt(9, b"\x42" * 20), "2026-01-01",
     ["warning no_integrity(rule 13) - tag 9"], 0),
    ("packets: v3 signatures allowed, v4 rejected",
     "[packets]\nsignature.v3 = \"always\"\nsignature.v4 = \"never\"\n",
     sig3(0x00, 8, T2020) + ED25519 + sig4(0x00, 8, created(T2020)), "2026-01-01",
     ["error packet_rejected(rule 15) - tag 2 version 4, always rejected"], 5),
    ("packets: ignore_invalid skips a newer version",
     "[packets]\nsignature.ignore_invalid = \"v7\"\nsignature.v7 = \"never\"\n"
     "[asymmetric_algorithms]\nignore_invalid = [\"mlkem768-x25519\"]\nmlkem768-x25519 = \"always\"\n",
     sig3(0x00, 8, T2020), "2026-01-01",
     ["error v3_signature(rule 16) - version 3, rejected from 2021-02-01"], 5),
]

# Malformed policy files: the line named and the reason's words.
BAD_POLICIES = [
    ("bad TOML", "[hash_algorithms]\nsha1 = \n", "line 2"),
    ("unknown algorithm", "[hash_algorithms]\nsha256 = \"always\"\nsha4 = \"never\"\n",
     "line 3: unknown hash algorithm \"sha4\""),
    ("unknown table", "[hashes]\n", "line 1: unknown table \"hashes\""),
    ("bad date", "[symmetric_algorithms]\naes128 = \"2025-13-01\"\n", "line 2: aes128: \"2025-13-01\" is not"),
    ("datetime without offset", "[symmetric_algorithms]\naes128 = 2025-01-01T00:00:00\n",
     "line 2: aes128: a date and time needs an offset"),
    ("a word in the wrong case", "[symmetric_algorithms]\naes128 = \"Never\"\n", "line 2: aes128: \"Never\" is not"),
    ("table default_disposition other than never", "[aead_algorithms]\ndefault_disposition = \"always\"\n",
     "line 2: default_disposition of a table can only be \"never\""),
    ("an unknown version", "[packets]\nsignature.v7 = \"never\"\n", "line 2: unknown version \"v7\""),
    ("a number for a cutoff", "[packets]\nsed = 5\n", "line 2: sed: a cutoff is"),
]


def run(data, at, policy=None, extra=()):
    args = [BINARY, "--lint", "-u", "--at", at] + list(extra)
    if policy:
        args += ["--policy", policy]
    r = subprocess.run(args, input=data, capture_output=True, env=dict(os.environ, LC_ALL="C", TZ="UTC"))
    lines = [l.strip("\t") for l in r.stdout.decode("latin-1").split("\n")]
    found = [l[len("Lint - "):].split(" [", 1)[0] for l in lines if l.startswith("Lint - ")]
    return r, found


def main():
    failures = 0
    checked = 0

    def check(name, r, found, want, status):
        nonlocal failures, checked
        checked += 1
        if found != want or r.returncode != status or r.stderr:
            failures += 1
            print(f"FAIL: {name}: status {r.returncode} (want {status})\n  got  {found}\n  want {want}\n"
                  f"  stderr {r.stderr.decode(errors='replace')}")

    for name, data, at, want, status in CASES:
        r, found = run(data, at)
        check(name, r, found, want, status)
    data_dir = os.path.join(os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(os.path.dirname(
        os.path.abspath(__file__)), "..", "..")), "tests", "data")
    for name, path, opts, want, status in FILE_CASES:
        with open(os.path.join(data_dir, path), "rb") as f:
            data = f.read()
        extra = [os.path.join(data_dir, o) if o.startswith("dec/") else o for o in opts]
        r, found = run(data, "2026-01-01", extra=extra)
        check(name, r, found, want, status)
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "policy.toml")
        for name, text, data, at, want, status in POLICY_CASES:
            with open(path, "w") as f:
                f.write(text)
            r, found = run(data, at, path)
            check("policy " + name, r, found, want, status)
        for name, text, want in BAD_POLICIES:
            with open(path, "w") as f:
                f.write(text)
            r, _ = run(ED25519, "2026-01-01", path)
            checked += 1
            err = r.stderr.decode(errors="replace")
            if r.returncode != 2 or f"policy {path}, {want}" not in err or r.stdout:
                failures += 1
                print(f"FAIL: bad policy {name}: status {r.returncode}, stderr {err!r}, want {want!r}")
    print(f"{checked - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
