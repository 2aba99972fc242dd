# --all-blocks: every armored block, each after its block line and header
# lines, and the text of a clear-signed message. Fixtures, as radix-64:
#   tANhYmM=  b4 03 61 62 63         User ID "abc"
#   qANQR1A=  a8 03 50 47 50         Marker packet
#   sAIBAg==  b0 02 01 02            Trust packet
#   vAGq      bc 01 aa               unknown tag 15, one byte
# Each block lists as it would alone; the checksum line follows its packets.

### name: blocks of three kinds with their headers, text before, between and after
### args: --all-blocks
--- input text
From: someone
Subject: keys

-----BEGIN PGP PUBLIC KEY BLOCK-----
Version: test 1
Comment: caf\xc3\xa9

tANhYmM=
=abcd
-----END PGP PUBLIC KEY BLOCK-----
Text between the blocks.
-----BEGIN PGP MESSAGE-----
Charset: UTF-8
Other:header without its blank

qANQR1A=
-----END PGP MESSAGE-----

-----BEGIN PGP SIGNATURE-----

sAIBAg==
=efgh
-----END PGP SIGNATURE-----
trailing text
--- stdout
Armor: PUBLIC KEY BLOCK(block 1)
\tHeader - Version: test 1
\tHeader - Comment: caf\xc3\xa9
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor checksum: =abcd
Armor: MESSAGE(block 2)
\tHeader - Charset: UTF-8
\tHeader - Other:header without its blank
Old: Marker Packet(tag 10)(3 bytes)
\tString - ...
Armor: SIGNATURE(block 3)
Old: Trust Packet(tag 12)(2 bytes)
\tTrust - 01 02\x20
Armor checksum: =efgh
--- end

### name: -g escapes the block's own text too; -a accepts the armor
### args: --all-blocks -g -a
--- input text
-----BEGIN PGP MESSAGE, PART 1/2-----
Comment: caf\xc3\xa9\tx

tANhYmM=
=ab\x01d
-----END PGP MESSAGE, PART 1/2-----
--- stdout
Armor: MESSAGE, PART 1/2(block 1)
\tHeader - Comment: caf\\xc3\\xa9\\x09x
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor checksum: =ab\\x01d
--- end

### name: CR LF line ends, and a BEGIN line named as it stands
### args: --all-blocks
--- input text
-----BEGIN PGP MESSAGE-----\r
Version: crlf\r
\r
tANhYmM=\r
=abcd\r
-----END PGP MESSAGE-----\r
-----BEGIN PGP odd kind\r
\r
qANQR1A=\r
-----END PGP odd kind\r
--- stdout
Armor: MESSAGE(block 1)
\tHeader - Version: crlf
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor checksum: =abcd
Armor: odd kind(block 2)
Old: Marker Packet(tag 10)(3 bytes)
\tString - ...
--- end

# Without a checksum line and pads, the dash of the END line is an illegal
# character, as it is for a block alone; the next block is still found.
### name: blocks without checksums: a pad line, and an END line's dash
### args: --all-blocks
--- input text
-----BEGIN PGP MESSAGE-----

vAGq
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

tANhYmM=
-----END PGP MESSAGE-----
--- stdout
Armor: MESSAGE(block 1)
Old: unknown(tag 15)(1 bytes)
Armor: MESSAGE(block 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
--- stderr
quelpix: illegal radix64 character.
--- end

### name: a block without its END line ends at the next BEGIN line
### args: --all-blocks
--- input text
-----BEGIN PGP MESSAGE-----

tANhYmM=
=abcd
-----BEGIN PGP MESSAGE-----

qANQR1A=
--- stdout
Armor: MESSAGE(block 1)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor checksum: =abcd
Armor: MESSAGE(block 2)
Old: Marker Packet(tag 10)(3 bytes)
\tString - ...
--- end

# The text ends at the empty line: the rest of the block is passed over (the
# line of digits silently, as it is never read for a block alone), its
# checksum line noted.
### name: an empty line ends a block's text; what follows it up to the END line is passed over
### args: --all-blocks
--- input text
-----BEGIN PGP MESSAGE-----

vAGq

vAGq
=abcd
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

tANhYmM=
-----END PGP MESSAGE-----
--- stdout
Armor: MESSAGE(block 1)
Old: unknown(tag 15)(1 bytes)
Armor checksum: =abcd
Armor: MESSAGE(block 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
--- end

### name: a bad character in the middle block: its warning, then the blocks after it
### args: --all-blocks
--- input text
-----BEGIN PGP MESSAGE-----

tANhYmM=
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

vAGq*vAGq
=abcd
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

qANQR1A=
-----END PGP MESSAGE-----
--- stdout
Armor: MESSAGE(block 1)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 2)
Old: unknown(tag 15)(1 bytes)
Armor checksum: =abcd
Armor: MESSAGE(block 3)
Old: Marker Packet(tag 10)(3 bytes)
\tString - ...
--- stderr
quelpix: illegal radix64 character.
--- end

# "tANh" is b4 03 61: a user ID of three bytes cut after one.
### name: a fatal error in the middle block ends the run, the block before it listed
### args: --all-blocks
### status: 1
--- input text
-----BEGIN PGP MESSAGE-----

qANQR1A=
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

tANh
=abcd
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

tANhYmM=
-----END PGP MESSAGE-----
--- stdout
Armor: MESSAGE(block 1)
Old: Marker Packet(tag 10)(3 bytes)
\tString - ...
Armor: MESSAGE(block 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - a\c
--- stderr
quelpix: unexpected end of file.
--- end

# owJ4nNvCnJiUDAAF3wHeqANQR1A= is a3 02 (compressed, zlib), the zlib stream
# of the user ID packet, then a marker packet: the stream ends first, so the
# marker is never listed, as for the block alone.
### name: a zlib packet in the first block does not reach into the second
### args: --all-blocks
--- input text
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHeqANQR1A=
=abcd
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

sAIBAg==
-----END PGP MESSAGE-----
--- stdout
Armor: MESSAGE(block 1)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor checksum: =abcd
Armor: MESSAGE(block 2)
Old: Trust Packet(tag 12)(2 bytes)
\tTrust - 01 02\x20
--- end

# yOEAtAQDYWJjqANQR1A= is c8 e1 (compressed, a partial chunk of 2) 00 b4,
# the final chunk 04 03 61 62 63, then a marker packet after the packet.
### name: a partial-length packet in the first block, its chunk reader gone by the second
### args: --all-blocks
--- input text
-----BEGIN PGP MESSAGE-----

yOEAtAQDYWJjqANQR1A=
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

sAIBAg==
-----END PGP MESSAGE-----
--- stdout
Armor: MESSAGE(block 1)
New: Compressed Data Packet(tag 8)(2 bytes) partial start
\tComp alg - Uncompressed(comp 0)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Old: Marker Packet(tag 10)(3 bytes)
\tString - ...
Armor: MESSAGE(block 2)
Old: Trust Packet(tag 12)(2 bytes)
\tTrust - 01 02\x20
--- end

### name: a block ending inside zlib data ends the run as it would alone
### args: --all-blocks
### status: 1
--- input text
-----BEGIN PGP MESSAGE-----

qANQR1A=
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nA==
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

tANhYmM=
-----END PGP MESSAGE-----
--- stdout
Armor: MESSAGE(block 1)
Old: Marker Packet(tag 10)(3 bytes)
\tString - ...
Armor: MESSAGE(block 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
--- stderr
quelpix: zlib inflate error (-5).
--- end

# yOEAtA== is c8 e1 00 b4: the block ends inside the first chunk, after the
# header byte of the packet inside.
### name: a block ending inside partial-length data ends the run as it would alone
### args: --all-blocks
### status: 1
--- input text
-----BEGIN PGP MESSAGE-----

yOEAtA==
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

tANhYmM=
-----END PGP MESSAGE-----
--- stdout
Armor: MESSAGE(block 1)
New: Compressed Data Packet(tag 8)(2 bytes) partial start
\tComp alg - Uncompressed(comp 0)
Old: \c
--- stderr
quelpix: unexpected end of file.
--- end

# r2IBYQAAAABoaQ== is af (literal data to the end of its input) 62 01 61,
# time 0, content "hi": the listing of the block ends after it.
### name: a packet to the end of its block's input, then the next block
### args: --all-blocks -u
--- input text
-----BEGIN PGP MESSAGE-----

r2IBYQAAAABoaQ==
=abcd
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

tANhYmM=
-----END PGP MESSAGE-----
--- stdout
Armor: MESSAGE(block 1)
Old: Literal Data Packet(tag 11)(until eof)
\tFormat - binary
\tFilename - a
\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\tLiteral - ...
Armor checksum: =abcd
Armor: MESSAGE(block 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
--- end

### name: binary bytes after a block are passed over as text
### args: --all-blocks
--- input text
-----BEGIN PGP MESSAGE-----

tANhYmM=
-----END PGP MESSAGE-----
\xb4\x03abc\x00\xff
-----BEGIN PGP MESSAGE-----

qANQR1A=
-----END PGP MESSAGE-----
--- stdout
Armor: MESSAGE(block 1)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 2)
Old: Marker Packet(tag 10)(3 bytes)
\tString - ...
--- end

### name: binary input is listed as without the option
### args: --all-blocks
--- input hex
b4 03 61 62 63   # User ID "abc"
--- stdout
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
--- end

### name: -a still refuses binary input
### args: --all-blocks -a
### status: 1
--- input hex
b4 03 61 62 63
--- stderr
quelpix: binary input is not allowed.
--- end

### name: text without any block ends the run as without the option
### args: --all-blocks
### status: 1
--- input text
no armor here
--- stderr
quelpix: can't find PGP armor boundary.
--- end

### name: a block whose headers have no end ends the run as without the option
### args: --all-blocks
### status: 1
--- input text
-----BEGIN PGP MESSAGE-----

tANhYmM=
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----
Version: cut
--- stdout
Armor: MESSAGE(block 1)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 2)
\tHeader - Version: cut
--- stderr
quelpix: can't find PGP armor.
--- end

# The clear-signed text after unescaping: "-----BEGIN PGP MESSAGE-----" (27),
# "From here" (9), "plain line" (10), "" (the "- " line), "-unescaped" (10,
# warned), "", "last" (4): 7 lines, 60 octets and 6 line feeds; the line feed
# before the signature's BEGIN line is not part of the text.
### name: a clear-signed message: its text's size, then the signature block
### args: --all-blocks
--- input text
Text before.
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256
Hash: SHA512

- -----BEGIN PGP MESSAGE-----
- From here
plain line
- 
-unescaped

last
-----BEGIN PGP SIGNATURE-----
Comment: sig

tANhYmM=
=abcd
-----END PGP SIGNATURE-----
--- stdout
Armor: SIGNED MESSAGE(block 1)
\tHeader - Hash: SHA256
\tHeader - Hash: SHA512
\tLiteral - ...
\tCleartext - 7 lines(66 bytes)
Armor: SIGNATURE(block 2)
\tHeader - Comment: sig
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor checksum: =abcd
--- stderr
quelpix: unescaped dash at the start of a cleartext line.
--- end

# 27 + 9 + 10 + 0 + 0 + 4 octets of lines and 5 line feeds.
### name: a clear-signed message with -l: the text, dash-unescaped
### args: --all-blocks -l
--- input text
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

- -----BEGIN PGP MESSAGE-----
- From here
plain line
- 

last
-----BEGIN PGP SIGNATURE-----

tANhYmM=
-----END PGP SIGNATURE-----
--- stdout
Armor: SIGNED MESSAGE(block 1)
\tHeader - Hash: SHA256
\tLiteral - -----BEGIN PGP MESSAGE-----
From here
plain line


last
\tCleartext - 6 lines(55 bytes)
Armor: SIGNATURE(block 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
--- end

# "dash" CR LF, "line" TAB "with tab" CR LF, "" CR LF: 3 lines, 4 + 2 + 13 +
# 2 octets; the CR LF before the BEGIN line is not part of the text.
### name: a clear-signed message with -l -g and CR LF line ends, then a key block
### args: --all-blocks -l -g
--- input text
-----BEGIN PGP SIGNED MESSAGE-----\r
Hash: SHA1\r
\r
- dash\r
line\twith tab\r
\r
-----BEGIN PGP SIGNATURE-----\r
\r
tANhYmM=\r
-----END PGP SIGNATURE-----\r
-----BEGIN PGP PUBLIC KEY BLOCK-----\r
\r
qANQR1A=\r
-----END PGP PUBLIC KEY BLOCK-----\r
--- stdout
Armor: SIGNED MESSAGE(block 1)
\tHeader - Hash: SHA1
\tLiteral - dash\\x0d\\x0aline\\x09with tab\\x0d\\x0a
\tCleartext - 3 lines(21 bytes)
Armor: SIGNATURE(block 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: PUBLIC KEY BLOCK(block 3)
Old: Marker Packet(tag 10)(3 bytes)
\tString - ...
--- end

### name: clear-signed texts of no line and of one empty line
### args: --all-blocks -l
--- input text
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA1

-----BEGIN PGP SIGNATURE-----

tANhYmM=
-----END PGP SIGNATURE-----
-----BEGIN PGP SIGNED MESSAGE-----


-----BEGIN PGP SIGNATURE-----

qANQR1A=
-----END PGP SIGNATURE-----
--- stdout
Armor: SIGNED MESSAGE(block 1)
\tHeader - Hash: SHA1
\tLiteral - 
\tCleartext - 0 lines(0 bytes)
Armor: SIGNATURE(block 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: SIGNED MESSAGE(block 3)
\tLiteral - 
\tCleartext - 1 lines(0 bytes)
Armor: SIGNATURE(block 4)
Old: Marker Packet(tag 10)(3 bytes)
\tString - ...
--- end

### name: a BEGIN line among a clear-signed message's headers ends them
### args: --all-blocks
--- input text
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA1
-----BEGIN PGP SIGNATURE-----

tANhYmM=
-----END PGP SIGNATURE-----
--- stdout
Armor: SIGNED MESSAGE(block 1)
\tHeader - Hash: SHA1
\tLiteral - ...
\tCleartext - 0 lines(0 bytes)
Armor: SIGNATURE(block 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
--- end

### name: a clear-signed message without its signature block ends the run after its text
### args: --all-blocks -l
### status: 1
--- input text
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA1

abc
- def
--- stdout
Armor: SIGNED MESSAGE(block 1)
\tHeader - Hash: SHA1
\tLiteral - abc
def
\tCleartext - 2 lines(7 bytes)
--- stderr
quelpix: can't find PGP armor boundary.
--- end

# Seventeen blocks, each a zlib packet (owJ4nNvCnJiUDAAF3wHe: a3 02, the zlib
# stream of the user ID "abc"): each block's levels are closed before the
# next, so they never count as nested (the limit is 16), and no stream of one
# is read into the next.
### name: seventeen compressed blocks in a row are not nested
### args: --all-blocks
--- input text
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

owJ4nNvCnJiUDAAF3wHe
-----END PGP MESSAGE-----
--- stdout
Armor: MESSAGE(block 1)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 3)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 4)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 5)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 6)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 7)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 8)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 9)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 10)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 11)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 12)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 13)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 14)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 15)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 16)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
Armor: MESSAGE(block 17)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
--- stderr
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
quelpix: illegal radix64 character.
--- end

# RFC 9580 A.6: no Hash header; the text is "What we need from the grocery
# store:" (36), "", "- tofu" (6), "- vegetables" (12), "- noodles" (9), "":
# 6 lines, 63 octets and 5 line feeds. The v6 signature is passed over as
# without the option, and the block has no checksum line.
### name: the clear-signed message of RFC 9580 A.6 with -l
### args: --all-blocks -l
--- input file armor/rfc9580-a6-clearsigned.asc
--- stdout
Armor: SIGNED MESSAGE(block 1)
\tLiteral - What we need from the grocery store:

- tofu
- vegetables
- noodles

\tCleartext - 6 lines(68 bytes)
Armor: SIGNATURE(block 2)
New: Signature Packet(tag 2)(152 bytes)
\tVer 6 - unknown
--- end

# jAQEBwAB is a symmetric-key session key packet (8c 04: version 4, AES-128,
# simple string-to-key with MD5), pAKquw== encrypted data (a4 02 aa bb): the
# session key of the first block says nothing about the data of the second,
# whose listing starts afresh as for a block alone.
### name: what a block's packets leave for later packets stays in that block
### args: --all-blocks
--- input text
-----BEGIN PGP MESSAGE-----

jAQEBwAB
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

pAKquw==
=abcd
-----END PGP MESSAGE-----
--- stdout
Armor: MESSAGE(block 1)
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tSimple string-to-key(s2k 0):
\t\tHash alg - MD5(hash 1)
Armor: MESSAGE(block 2)
Old: Symmetrically Encrypted Data Packet(tag 9)(2 bytes)
\tEncrypted data [sym alg is IDEA, simple string-to-key]
Armor checksum: =abcd
--- stderr
quelpix: illegal radix64 character.
--- end

# A header line the input ends in: its line is ended, then the run ends as for
# a block alone, which finds no radix-64 text. (An empty piece ended the line
# with a null pointer, which the sanitizer caught.)
### name: a header line cut by the end of the input
### args: --all-blocks
### status: 1
--- input text
-----BEGIN PGP MESSAGE-----
Version: x\c
--- stdout
Armor: MESSAGE(block 1)
\tHeader - Version: x
--- stderr
quelpix: can't find PGP armor.
