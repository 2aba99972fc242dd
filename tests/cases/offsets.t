# --offsets: after each packet header line and each partial chunk line,
#   \tOffset - START level L header H body N | body eof | chunk N
# START counts octets from 0 in the stream of level L: the input (binary, or decoded
# from armor) at level 0, the decompressed data of the compressed packet around it
# at level L.

### name: every header form: old 1, 2, 4 octets and none; new 1, 2 and 5 octets
### args: --offsets
--- input hex
b4 03 61 62 63                  # 0: header 2
b5 00 03 61 62 63               # 5: header 3
b6 00 00 00 03 61 62 63         # 11: header 5
cd 03 61 62 63                  # 19: header 2
cf c0 00                        # 24: header 3, 192 octets of tag 15
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
cd ff 00 00 00 03 61 62 63      # 219 = 24 + 3 + 192: header 6
bf 61 62 63                     # 228: old format, no length: to the end
--- stdout
Old: User ID Packet(tag 13)(3 bytes)
\tOffset - 0 level 0 header 2 body 3
\tUser ID - abc
Old: User ID Packet(tag 13)(3 bytes)
\tOffset - 5 level 0 header 3 body 3
\tUser ID - abc
Old: User ID Packet(tag 13)(3 bytes)
\tOffset - 11 level 0 header 5 body 3
\tUser ID - abc
New: User ID Packet(tag 13)(3 bytes)
\tOffset - 19 level 0 header 2 body 3
\tUser ID - abc
New: unknown(tag 15)(192 bytes)
\tOffset - 24 level 0 header 3 body 192
New: User ID Packet(tag 13)(3 bytes)
\tOffset - 219 level 0 header 6 body 3
\tUser ID - abc
Old: unknown(tag 15)(until eof)
\tOffset - 228 level 0 header 1 body eof
--- end

# A five-octet length is 32 bits unsigned: the listing shows the value as a signed
# number, the offset line as it stands on the wire.
### name: a length with the top bit set
### args: --offsets
### status: 1
--- input hex
cf ff 80 00 00 00   # tag 15, five-octet length 0x80000000, no body
--- stdout
New: unknown(tag 15)(2147483648 bytes)
\tOffset - 0 level 0 header 6 body 2147483648
--- stderr
quelpix: unexpected end of file.
--- end

### name: partial chunks: where each chunk header stands
### args: -u --offsets
--- input hex
cb e3 62 00 00 00 00 00 68 69   # 0: first chunk, 8 octets
e0 21                           # 10: 1 octet, more follow
02 0a 2e                        # 12: the final 2 octets
b4 01 41                        # 15
--- stdout
New: Literal Data Packet(tag 11)(8 bytes) partial start
\tOffset - 0 level 0 header 2 chunk 8
\tFormat - binary
\tFilename - 
\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\tLiteral - ...
New: \t(1 bytes) partial continue
\tOffset - 10 level 0 header 1 chunk 1
New: \t(2 bytes) partial end
\tOffset - 12 level 0 header 1 chunk 2
Old: User ID Packet(tag 13)(1 bytes)
\tOffset - 15 level 0 header 2 body 1
\tUser ID - A
--- end

# tANhYmPNAnh5 decodes to b4 03 61 62 63 cd 02 78 79.
### name: armored input: offsets in the decoded stream
### args: --offsets
--- input text
-----BEGIN PGP MESSAGE-----

tANhYmPNAnh5
=abcd
-----END PGP MESSAGE-----
--- stdout
Old: User ID Packet(tag 13)(3 bytes)
\tOffset - 0 level 0 header 2 body 3
\tUser ID - abc
New: User ID Packet(tag 13)(2 bytes)
\tOffset - 5 level 0 header 2 body 2
\tUser ID - xy
--- end

# ZIP (comp 1) data in stored deflate blocks (01, a length and its complement, the
# octets). The outer block holds 18 octets: a user ID, then compressed data whose
# block holds two user IDs. Each level counts from its own first octet.
### name: compressed data inside compressed data: levels 1 and 2
### args: --offsets
--- input hex
a3 01  01 12 00 ed ff            # level 0 at 0
  b4 01 41                       # level 1 at 0
  a3 01  01 08 00 f7 ff          # level 1 at 3
    b4 03 61 62 63               # level 2 at 0
    b4 01 78                     # level 2 at 5
--- stdout
Old: Compressed Data Packet(tag 8)
\tOffset - 0 level 0 header 1 body eof
\tComp alg - ZIP <RFC1951>(comp 1)
Old: User ID Packet(tag 13)(1 bytes)
\tOffset - 0 level 1 header 2 body 1
\tUser ID - A
Old: Compressed Data Packet(tag 8)
\tOffset - 3 level 1 header 1 body eof
\tComp alg - ZIP <RFC1951>(comp 1)
Old: User ID Packet(tag 13)(3 bytes)
\tOffset - 0 level 2 header 2 body 3
\tUser ID - abc
Old: User ID Packet(tag 13)(1 bytes)
\tOffset - 5 level 2 header 2 body 1
\tUser ID - x
--- end

# Uncompressed data (comp 0) in chunks: a first chunk of the algorithm octet, a final
# one of 3 octets holding a user ID at level 1. What follows its last chunk is the
# input again: compressed data at 7 of level 0, whose stored deflate block holds
# user IDs at 0 and 3 of level 1. The final chunk's length was taken by the chain while the
# first user ID was read: its line stands before the next header.
### name: after uncompressed data in chunks, the input's own level again
### args: --offsets
--- input hex
c8 e0 00                         # 0: first chunk, 1 octet: the algorithm
03 b4 01 41                      # 3: final chunk, 3 octets
a3 01  01 06 00 f9 ff            # 7: ZIP, one stored block of 6 octets
  b4 01 42  b4 01 43
--- stdout
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tOffset - 0 level 0 header 2 chunk 1
\tComp alg - Uncompressed(comp 0)
Old: User ID Packet(tag 13)(1 bytes)
\tOffset - 0 level 1 header 2 body 1
\tUser ID - A
Offset - 3 level 0 header 1 chunk 3
Old: Compressed Data Packet(tag 8)
\tOffset - 7 level 0 header 1 body eof
\tComp alg - ZIP <RFC1951>(comp 1)
Old: User ID Packet(tag 13)(1 bytes)
\tOffset - 0 level 1 header 2 body 1
\tUser ID - B
Old: User ID Packet(tag 13)(1 bytes)
\tOffset - 3 level 1 header 2 body 1
\tUser ID - C
--- end

# Each block of --all-blocks is a stream of its own: its offsets count from 0.
### name: every armored block counts from its own first octet
### args: --all-blocks --offsets
--- input text
-----BEGIN PGP MESSAGE-----

tANhYmPNAnh5
=abcd
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

zQJ4eQ==
-----END PGP MESSAGE-----
--- stdout
Armor: MESSAGE(block 1)
Old: User ID Packet(tag 13)(3 bytes)
\tOffset - 0 level 0 header 2 body 3
\tUser ID - abc
New: User ID Packet(tag 13)(2 bytes)
\tOffset - 5 level 0 header 2 body 2
\tUser ID - xy
Armor checksum: =abcd
Armor: MESSAGE(block 2)
New: User ID Packet(tag 13)(2 bytes)
\tOffset - 0 level 0 header 2 body 2
\tUser ID - xy
--- end
