# --hex: the bytes under each line, by hand from the layout in the manual.
### name: the manual's example: every line its bytes, an elided literal, an undecoded body
### args: -u --hex
--- input hex
b4 0b   # User ID, 11 bytes, at 0
41 6c 69 63 65 20 3c 61 40 62 3e   # "Alice <a@b>"
ac 4e   # literal, 78 bytes, at 13
62 00 00 00 00 00   # binary, no name, time 0
30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66
30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66
41 42 43 44 45 46 47 48   # 72 bytes of content: 4 rows shown, 8 bytes counted
cf 03   # tag 15 (no decoder), 3 bytes, at 93
01 02 03
--- stdout
Old: User ID Packet(tag 13)(11 bytes)
#       0  b4 0b                                             |..|
\tUser ID - Alice <a@b>
#       2  41 6c 69 63 65 20 3c 61  40 62 3e                 |Alice <a@b>|
Old: Literal Data Packet(tag 11)(78 bytes)
#      13  ac 4e                                             |.N|
\tFormat - binary
#      15  62                                                |b|
\tFilename - 
#      16  00                                                |.|
\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
#      17  00 00 00 00                                       |....|
\tLiteral - ...
#      21  30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|
#      37  30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|
#      53  30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|
#      69  30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|
#      85  ... 8 bytes not shown
New: unknown(tag 15)(3 bytes)
#      93  cf 03                                             |..|
#          not decoded
#      95  01 02 03                                          |...|
--- end

### name: -l shows a literal's every byte; an undecoded run shows its first rows
### args: -u -l --hex
--- input hex
b4 0b   # User ID, 11 bytes, at 0
41 6c 69 63 65 20 3c 61 40 62 3e   # "Alice <a@b>"
ac 4e   # literal, 78 bytes, at 13
62 00 00 00 00 00   # binary, no name, time 0
30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66
30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66
41 42 43 44 45 46 47 48   # 72 bytes of content: 4 rows shown, 8 bytes counted
cf 46   # tag 15, 70 bytes, at 93
00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f 20 21 22
23 24 25 26 27 28 29 2a 2b 2c 2d 2e 2f 30 31 32 33 34 35 36 37 38 39 3a 3b 3c 3d 3e 3f 40 41 42 43 44 45
--- stdout
Old: User ID Packet(tag 13)(11 bytes)
#       0  b4 0b                                             |..|
\tUser ID - Alice <a@b>
#       2  41 6c 69 63 65 20 3c 61  40 62 3e                 |Alice <a@b>|
Old: Literal Data Packet(tag 11)(78 bytes)
#      13  ac 4e                                             |.N|
\tFormat - binary
#      15  62                                                |b|
\tFilename - 
#      16  00                                                |.|
\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
#      17  00 00 00 00                                       |....|
\tLiteral - 0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdefABCDEFGH
#      21  30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|
#      37  30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|
#      53  30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|
#      69  30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|
#      85  41 42 43 44 45 46 47 48                           |ABCDEFGH|
New: unknown(tag 15)(70 bytes)
#      93  cf 46                                             |.F|
#          not decoded
#      95  00 01 02 03 04 05 06 07  08 09 0a 0b 0c 0d 0e 0f  |................|
#     111  10 11 12 13 14 15 16 17  18 19 1a 1b 1c 1d 1e 1f  |................|
#     127  20 21 22 23 24 25 26 27  28 29 2a 2b 2c 2d 2e 2f  | !"#$%&'()*+,-./|
#     143  30 31 32 33 34 35 36 37  38 39 3a 3b 3c 3d 3e 3f  |0123456789:;<=>?|
#     159  ... 6 bytes not shown
--- end

### name: -p shows every undecoded byte
### args: -u -l -p --hex
--- input hex
b4 0b   # User ID, 11 bytes, at 0
41 6c 69 63 65 20 3c 61 40 62 3e   # "Alice <a@b>"
ac 4e   # literal, 78 bytes, at 13
62 00 00 00 00 00   # binary, no name, time 0
30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66
30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66
41 42 43 44 45 46 47 48   # 72 bytes of content: 4 rows shown, 8 bytes counted
cf 46   # tag 15, 70 bytes, at 93
00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f 20 21 22
23 24 25 26 27 28 29 2a 2b 2c 2d 2e 2f 30 31 32 33 34 35 36 37 38 39 3a 3b 3c 3d 3e 3f 40 41 42 43 44 45
--- stdout
Old: User ID Packet(tag 13)(11 bytes)
#       0  b4 0b                                             |..|
\tUser ID - Alice <a@b>
#       2  41 6c 69 63 65 20 3c 61  40 62 3e                 |Alice <a@b>|
Old: Literal Data Packet(tag 11)(78 bytes)
#      13  ac 4e                                             |.N|
\tFormat - binary
#      15  62                                                |b|
\tFilename - 
#      16  00                                                |.|
\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
#      17  00 00 00 00                                       |....|
\tLiteral - 0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdefABCDEFGH
#      21  30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|
#      37  30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|
#      53  30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|
#      69  30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|
#      85  41 42 43 44 45 46 47 48                           |ABCDEFGH|
New: unknown(tag 15)(70 bytes)
#      93  cf 46                                             |.F|
#          not decoded
#      95  00 01 02 03 04 05 06 07  08 09 0a 0b 0c 0d 0e 0f  |................|
#     111  10 11 12 13 14 15 16 17  18 19 1a 1b 1c 1d 1e 1f  |................|
#     127  20 21 22 23 24 25 26 27  28 29 2a 2b 2c 2d 2e 2f  | !"#$%&'()*+,-./|
#     143  30 31 32 33 34 35 36 37  38 39 3a 3b 3c 3d 3e 3f  |0123456789:;<=>?|
#     159  40 41 42 43 44 45                                 |@ABCDE|
--- end

### name: inside compressed data, the decompressed bytes and their level
### args: --hex
--- input hex
c8 0e   # compressed data, 14 bytes
02   # ZLIB
78 9c db c2 9c 98 94 0c 00 05 df 01 de   # zlib of b4 03 61 62 63 (Python zlib.compress)
--- stdout
New: Compressed Data Packet(tag 8)
#       0  c8 0e                                             |..|
\tComp alg - ZLIB <RFC1950>(comp 2)
#       2  02                                                |.|
Old: User ID Packet(tag 13)(3 bytes)
#     1:0  b4 03                                             |..|
\tUser ID - abc
#     1:2  61 62 63                                          |abc|
--- end

### name: a line whose label comes before its byte
### args: --hex
--- input hex
90 0d   # one-pass signature, 13 bytes
03 00 02 01   # version 3, binary, SHA1, RSA
01 23 45 67 89 ab cd ef   # key ID
01   # not nested
--- stdout
Old: One-Pass Signature Packet(tag 4)(13 bytes)
#       0  90 0d                                             |..|
\tNew version(3)
#       2  03                                                |.|
\tSig type - Signature of a binary document(0x00).
#       3  00                                                |.|
\tHash alg - SHA1(hash 2)
#       4  02                                                |.|
\tPub alg - RSA Encrypt or Sign(pub 1)
#       5  01                                                |.|
\tKey ID - 0x0123456789ABCDEF
#       6  01 23 45 67 89 ab cd ef                           |.#Eg....|
\tNext packet - other than one pass signature
#      14  01                                                |.|
--- end

### name: a cut field ends its line, then shows what was read
### args: --hex
### status: 1
--- input hex
b4 05 61 62   # User ID of 5 bytes, cut after 2
--- stdout
Old: User ID Packet(tag 13)(5 bytes)
#       0  b4 05                                             |..|
\tUser ID - ab
#       2  61 62                                             |ab|
--- stderr
quelpix: unexpected end of file.
--- end

### name: a cut undecoded run
### args: --hex
### status: 1
--- input hex
cf 46 00 01 02   # tag 15, 70 bytes, cut after 3
--- stdout
New: unknown(tag 15)(70 bytes)
#       0  cf 46                                             |.F|
#          not decoded
#       2  00 01 02                                          |...|
--- stderr
quelpix: unexpected end of file.
--- end

### name: under --all-blocks each block's rows count from 0 in its binary
### args: --all-blocks --hex
--- input text
-----BEGIN PGP PUBLIC KEY BLOCK-----

tANhYmM=
-----END PGP PUBLIC KEY BLOCK-----
-----BEGIN PGP PUBLIC KEY BLOCK-----

tANhYmM=
-----END PGP PUBLIC KEY BLOCK-----
--- stdout
Armor: PUBLIC KEY BLOCK(block 1)
Old: User ID Packet(tag 13)(3 bytes)
#       0  b4 03                                             |..|
\tUser ID - abc
#       2  61 62 63                                          |abc|
Armor: PUBLIC KEY BLOCK(block 2)
Old: User ID Packet(tag 13)(3 bytes)
#       0  b4 03                                             |..|
\tUser ID - abc
#       2  61 62 63                                          |abc|
--- end

### name: what a listing leaves unread at the end of a binary input is shown
### args: --hex
--- input hex
b7 61 62 63   # user ID to the end of the input: its field reads nothing
--- stdout
Old: User ID Packet(tag 13)(until eof)
#       0  b7                                                |.|
\tUser ID - 
#          not decoded
#       1  61 62 63                                          |abc|
--- end


### name: secret integers show their bit counts, never a byte of their values (-i shows them)
### args: -u --hex
--- input hex
94 1c   # Secret Key Packet, old format, 28 bytes, at 0
04   # version 4
00 00 00 00   # created at 0
01   # RSA
00 08 c5   # n, 8 bits: public, elided as any integer (kept: under 64 bytes)
00 02 03   # e, 2 bits
00   # S2K usage 0: in the clear; read with the line of d
00 10 ab cd   # d, 16 bits, at 14: the usage octet and the count shown, the value not
00 08 0b   # p, 8 bits, at 19
00 08 0d   # q, at 22
00 08 07   # u, at 25
01 9a   # checksum, at 28: shown as the listing shows it
--- stdout
Old: Secret Key Packet(tag 5)(28 bytes)
#       0  94 1c                                             |..|
\tVer 4 - new
#       2  04                                                |.|
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
#       3  00 00 00 00                                       |....|
\tPub alg - RSA Encrypt or Sign(pub 1)
#       7  01                                                |.|
\tRSA n(8 bits) - ...
#       8  00 08 c5                                          |...|
\tRSA e(2 bits) - ...
#      11  00 02 03                                          |...|
\tRSA d(16 bits) - ...
#      14  00 00 10                                          |...|
#      17  ... 2 bytes of secret key material not shown (-i shows them)
\tRSA p(8 bits) - ...
#      19  00 08                                             |..|
#      21  ... 1 bytes of secret key material not shown (-i shows them)
\tRSA q(8 bits) - ...
#      22  00 08                                             |..|
#      24  ... 1 bytes of secret key material not shown (-i shows them)
\tRSA u(8 bits) - ...
#      25  00 08                                             |..|
#      27  ... 1 bytes of secret key material not shown (-i shows them)
\tChecksum - 01 9a 
#      28  01 9a                                             |..|
--- end

### name: under -i the secret values are shown as the listing shows them
### args: -u -i --hex
--- input hex
94 1c 04 00 00 00 00 01 00 08 c5 00 02 03   # the key above, to e
00 00 10 ab cd   # usage 0, d
00 08 0b 00 08 0d 00 08 07 01 9a   # p, q, u, checksum
--- stdout
Old: Secret Key Packet(tag 5)(28 bytes)
#       0  94 1c                                             |..|
\tVer 4 - new
#       2  04                                                |.|
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
#       3  00 00 00 00                                       |....|
\tPub alg - RSA Encrypt or Sign(pub 1)
#       7  01                                                |.|
\tRSA n(8 bits) - c5 
#       8  00 08 c5                                          |...|
\tRSA e(2 bits) - 03 
#      11  00 02 03                                          |...|
\tRSA d(16 bits) - ab cd 
#      14  00 00 10 ab cd                                    |.....|
\tRSA p(8 bits) - 0b 
#      19  00 08 0b                                          |...|
\tRSA q(8 bits) - 0d 
#      22  00 08 0d                                          |...|
\tRSA u(8 bits) - 07 
#      25  00 08 07                                          |...|
\tChecksum - 01 9a 
#      28  01 9a                                             |..|
--- end

### name: a secret key the default cannot decode: its undecoded run shows no byte, -p or not
### args: -u -p --hex
--- input hex
94 0a   # Secret Key Packet, 10 bytes
04 00 00 00 00 16   # version 4, time 0, EdDSA: unknown to the default
01 02 03 04   # the rest, at 8: public point and secret alike for all the listing knows
--- stdout
Old: Secret Key Packet(tag 5)(10 bytes)
#       0  94 0a                                             |..|
\tVer 4 - new
#       2  04                                                |.|
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
#       3  00 00 00 00                                       |....|
\tPub alg - unknown(pub 22)
#       7  16                                                |.|
\tUnknown public key(pub 22)
#          not decoded
#       8  ... 4 bytes not shown, they may hold secret key material (-i shows them)
--- end

### name: --modern: a native secret key's octets are not shown, the public key's are
### args: -u --modern --hex
--- input hex
94 49   # Secret Key Packet, 73 bytes, at 0
04 00 00 00 00 1b   # version 4 (2), time 0 (3), Ed25519 (7)
10 11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f   # public key, 32 octets, at 8: elided, shown
20 21 22 23 24 25 26 27 28 29 2a 2b 2c 2d 2e 2f   #   in its first rows
00   # S2K usage 0, at 40: read with the next line
a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af   # secret key, 32 octets, at 41
b0 b1 b2 b3 b4 b5 b6 b7 b8 b9 ba bb bc bd be bf
12 34   # checksum, at 73
--- stdout
Old: Secret Key Packet(tag 5)(73 bytes)
#       0  94 49                                             |.I|
\tVer 4 - new
#       2  04                                                |.|
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
#       3  00 00 00 00                                       |....|
\tPub alg - Ed25519(pub 27)
#       7  1b                                                |.|
\tEd25519 public key(32 bytes) - ...
#       8  10 11 12 13 14 15 16 17  18 19 1a 1b 1c 1d 1e 1f  |................|
#      24  20 21 22 23 24 25 26 27  28 29 2a 2b 2c 2d 2e 2f  | !"#$%&'()*+,-./|
\tEd25519 secret key(32 bytes) - ...
#      40  00                                                |.|
#      41  ... 32 bytes of secret key material not shown (-i shows them)
\tChecksum - 12 34 
#      73  12 34                                             |.4|
--- end

### name: --modern: a secret key of an algorithm it does not decode, to the end of the input
### args: -u --modern --hex
--- input hex
97   # Secret Key Packet, old format, no length: to the end of the input
04 00 00 00 00 32   # version 4 (1), time 0 (2), algorithm 50, unassigned (6)
40 41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f   # 32 bytes at 7: public and secret
50 51 52 53 54 55 56 57 58 59 5a 5b 5c 5d 5e 5f   #   alike for all the listing knows
--- stdout
Old: Secret Key Packet(tag 5)(until eof)
#       0  97                                                |.|
\tVer 4 - new
#       1  04                                                |.|
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
#       2  00 00 00 00                                       |....|
\tPub alg - unknown(pub 50)
#       6  32                                                |2|
\tUnknown public key(pub 50)
#          not decoded
#       7  ... 32 bytes not shown, they may hold secret key material (-i shows them)
--- end
