#!/usr/bin/env python3
"""--asm against two tables derived by hand from the packet layouts: edits of
a text and the octets they give, and each class of syntax error with the line
and column it names.

Usage: asm_table.py BINARY
"""
import subprocess
import sys
import zlib

# A v4 signature: the octets below are counted by hand.
SIG = """packet new 2 {
  u8 4 u8 0x13 u8 1 u8 8
  len16 { sub 2 { u32 0x5f5e1000 } }
  len16 { %s }
  `abcd`
  mpi { `01` }
}"""
SIG_BODY = "04 13 01 08  00 06  05 02 5f5e1000"  # version, type, algs; hashed area

# (name, text, expected octets in hex; spaces and the words after '|' ignored)
EDITS = [
    ("user ID, old header", 'packet old 13 { "Bob <b@x>" }',
     "b4 09 426f62203c624078 3e"),
    ("user ID text changed: the length follows", 'packet old 13 { "Bob" }', "b4 03 426f62"),
    ("user ID, new header", 'packet new 13 { "abc" }', "cd 03 616263"),
    ("signature: areas and integer counted", SIG % "sub 16 { `0102030405060708` }",
     "c2 1d" + SIG_BODY + " 000a 09 10 0102030405060708  abcd  0001 01"),
    ("signature: the unhashed subpacket deleted", SIG % "",
     "c2 13" + SIG_BODY + " 0000  abcd  0001 01"),
    ("a critical subpacket, its length pinned to 5 octets",
     "len16 { sub 2 crit len5 { u32 1 } }", "000a ff00000005 82 00000001"),  # area: 5 + 1 + 4 octets
    ("a key's version raised: one octet changes",
     "packet old 6 { u8 5 u32 0x5f000000 u8 1 mpi { `c5` } mpi { `010001` } }",
     "98 0e 05 5f000000 01 0008 c5 0011 010001"),
    ("literal data in one partial chunk and the rest",
     'packet new 11 partial [1] { u8 0x62 len8 { } u32 0 "ab" }',
     "cb e0 62 07 00 00000000 6162"),
    ("a chunk added", 'packet new 11 partial [1 2] { u8 0x62 len8 { } u32 0 "ab" }',
     "cb e0 62 e1 0000 05 000000 6162"),
    ("old header lengths pinned", 'packet old 13 len2 { "a" } packet old 13 len4 { "a" }',
     "b5 0001 61 b6 00000001 61"),
    ("indeterminate length", 'packet old 11 indet { "a" }', "af 61"),
    ("new header of 5 octets", 'packet new 13 len5 { "a" }', "cd ff00000001 61"),
    ("a wrong length pinned on purpose", 'packet new 13 length=5 { "a" }', "cd 05 61"),
    ("two-octet length: 192 is 0xc0 0x00", 'packet new 13 { "%s" }' % ("a" * 192),
     "cd c000" + "61" * 192),
    ("bit counts: computed past leading zeros, and pinned",
     "mpi { `0001` } mpi bits=9 { `01` } mpi { }", "0001 0001 0009 01 0000"),
    ("counts of 1, 2 and 4 octets", "len8 { `aa` } len16 { } len32 length=7 { `bb` }",
     "01 aa 0000 00000007 bb"),
    ("uncompressed data holds packets as they are",
     'packet old 8 { u8 0 packet old 13 { "a" } }', "a0 04 00 b4 01 61"),
    ("kept compressed octets are written, the packets beside them not",
     'packet old 8 { u8 2 zlib { kept { `78 9c` } packet old 13 { "x" } } }', "a0 03 02 789c"),
    ("escapes in strings", r'"\\\"\n\r\t\0\x7f"', "5c 22 0a 0d 09 00 7f"),
    ("comments and fixed widths",
     "u8 255 # a comment\nu16 0x102 u32 7 u64 1", "ff 0102 00000007 0000000000000001"),
]

# (name, text, line, column, message)
ERRORS = [
    ("string not closed", '"abc', 1, 1, "string not closed on its line"),
    ("string across lines", '"ab\ncd"', 1, 1, "string not closed on its line"),
    ("unknown escape", r'"a\q"', 1, 3, "unknown escape in a string"),
    ("short \\x", r'"\x4"', 1, 2, "\\x needs two hex digits"),
    ("hex not closed", "`ab", 1, 1, "hex run not closed: '`' missing"),
    ("not a hex digit", "`ag`", 1, 3, "not a hex digit in a hex run"),
    ("odd hex digits", "`ab c`", 1, 5, "odd number of hex digits: this one has no pair"),
    ("stray character", "u8 1 @", 1, 6, "unexpected character '@'"),
    ("unknown word", "u8 1\n  foo", 2, 3, "unknown word 'foo'"),
    ("number too large for its width", "u8 256", 1, 4, "this width out of range (at most 255)"),
    ("no number", "u16 x", 1, 5, "expected a number for this width, not 'x'"),
    ("'{' missing", "mpi `01`", 1, 5, "expected '{' after mpi"),
    ("block not closed", 'packet new 13 { "a"', 1, 15, "block not closed: '}' missing for this '{'"),
    ("stray '}'", 'u8 1 }', 1, 6, "'}' closes no block"),
    ("old-format tag", "packet old 16 { }", 1, 12, "an old-format tag out of range (at most 15)"),
    ("header form of the other format", "packet new 13 len4 { }", 1, 15,
     "new-format lengths are len1, len2 or len5"),
    ("pinned length beyond its form", "packet old 13 len1 length=256 { }", 1, 20,
     "the length 256 does not fit len1"),
    ("chunk no power of two", "packet new 11 partial [3] { }", 1, 24, "a partial chunk is a power of two long"),
    ("chunks longer than the body", 'packet new 11 partial [4] {\n "ab"\n}', 3, 1,
     "the chunks need 4 octets more than the body has"),
    ("kept outside its blocks", "kept { }", 1, 1, "'kept' stands in a compressed block or an armor block"),
    ("armor inside a packet", "packet new 13 { armor { } }", 1, 17, "armor stands at the top, outside every block"),
    ("withheld secret", "packet old 5 { withheld 40 }", 1, 16,
     "secret key material was left out here: --disasm -i writes it"),
    ("nesting bound", "len8 { " * 70, 1, 64 * 7 + 6,  # the 65th block's "{"
     "blocks nested deeper than 64"),
]


def run(binary, text, *args):
    return subprocess.run([binary, "--asm", "-", *args], input=text.encode(), capture_output=True)


def main():
    binary = sys.argv[1]
    bad = 0
    for name, text, want in EDITS:
        r = run(binary, text)
        want_b = bytes.fromhex(want.replace(" ", ""))
        if r.returncode != 0 or r.stdout != want_b:
            print(f"FAIL edit {name!r}: status {r.returncode}, got {r.stdout.hex()} want {want_b.hex()} "
                  f"{r.stderr.decode()}")
            bad += 1
    for name, text, line, col, what in ERRORS:
        r = run(binary, text)
        want = f"{binary.rsplit('/', 1)[-1]}: <stdin>:{line}:{col}: {what}"
        got = r.stderr.decode()
        if r.returncode != 1 or r.stdout or not got.startswith(want) or got.count("\n") != 1:
            print(f"FAIL error {name!r}: status {r.returncode}, got {got!r} want {want!r}")
            bad += 1
    # Compressed anew where the kept octets were removed: the packets inside come back.
    r = run(binary, 'packet old 8 { u8 2 zlib { packet old 13 { "x" } } }')
    if r.returncode != 0 or r.stdout[:3] != b"\xa0" + bytes([len(r.stdout) - 2]) + b"\x02" or \
            zlib.decompress(r.stdout[3:]) != b"\xb4\x01x":
        print(f"FAIL recompression: {r.stdout.hex()}")
        bad += 1
    # --asm-armor: radix-64 of b4 01 61 is tAFh; CRC-24 (RFC 4880 6.1) 0x78c072 is eMBy.
    r = run(binary, 'packet old 13 { "a" }', "--asm-armor")
    want = b"-----BEGIN PGP MESSAGE-----\n\ntAFh\n=eMBy\n-----END PGP MESSAGE-----\n"
    if r.stdout != want:
        print(f"FAIL --asm-armor: {r.stdout!r}")
        bad += 1
    print(f"{len(EDITS)} edits, {len(ERRORS)} errors, {bad} failures")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
