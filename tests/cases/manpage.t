# The annotated example of the manual page's OUTPUT section. The manual page
# check (tests/scripts/manpage.sh) compares that example with the expected
# stdout below, so the page shows what the tool prints.

### name: signed message of the manual page example
### args: -u
--- input hex
a3                   # old format, compressed data, indeterminate length
02                   # zlib
# zlib stream (python zlib.compress, level 9) of these packets:
#   90 0d  03 00 08 01 8e0d4c7a21f3b956 01
#          one-pass signature: v3, binary, SHA256, RSA, key ID, last
#   ac 15  62 09 "hello.txt" 61cf9980 "hello\n"
#          literal data: binary, 9-byte name, 2022-01-01 00:00:00 UTC
#   89 01 33  04 00 01 08        signature v4, binary, RSA, SHA256
#          00 1d                 hashed area of 29 bytes:
#            16 21 04 101112...23    subpacket 33, 21 bytes
#            05 02 61cf9980          creation time
#          00 0a  09 10 8e0d4c7a21f3b956   unhashed: issuer key ID
#          3a 7c  0800 a5 * 256          hash prefix, 2048-bit integer
78 da 9b c0 cb cc c0 c1 d8 c7 eb 53 a5 f8 79 67 18 e3 1a d1 24 ce 8c d4 9c 9c
7c bd 92 8a 92 c4 f3 33 1b c0 1c ae 4e 46 63 16 06 46 0e 06 59 31 45 16 01 41
21 61 11 51 31 71 09 49 29 69 19 59 39 79 05 45 25 65 56 26 90 5a 06 2e 4e 01
98 49 56 35 1c 0c 4b 47 38 00 00 8f 4c bc 39
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Signature of a binary document(0x00).
\tHash alg - SHA256(hash 8)
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey ID - 0x8E0D4C7A21F3B956
\tNext packet - other than one pass signature
Old: Literal Data Packet(tag 11)(21 bytes)
\tFormat - binary
\tFilename - hello.txt
\tFile modified time - Sat Jan  1 00:00:00 UTC 2022
\tLiteral - ...
Old: Signature Packet(tag 2)(307 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA256(hash 8)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sat Jan  1 00:00:00 UTC 2022
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0x8E0D4C7A21F3B956
\tHash left 2 bytes - 3a 7c\x20
\tRSA m^d mod n(2048 bits) - ...
\t\t-> PKCS-1
--- end
