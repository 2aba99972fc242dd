# Signature packets (versions 2, 3, 4 and unknown) and one-pass signatures.
### name: version 3 RSA signature
### args: -u
--- input hex
88 16   # old-format signature, 22 bytes
03 05 00   # version 3, 5 bytes hashed, binary document
5f 5e 10 00   # creation time
01 23 45 67 89 ab cd ef   # key ID
01 02 ab cd   # RSA, SHA1, hash prefix
00 08 ff   # 8-bit integer
--- stdout
Old: Signature Packet(tag 2)(22 bytes)
\tVer 3 - old
\tHash material(5 bytes):
\t\tSig type - Signature of a binary document(0x00).
\t\tCreation time - Sun Sep 13 12:26:40 UTC 2020
\tKey ID - 0x0123456789ABCDEF
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA1(hash 2)
\tHash left 2 bytes - ab cd 
\tRSA m^d mod n(8 bits) - ...
\t\t-> PKCS-1
--- end

### name: version 3 RSA signature with -i and -g
### args: -u -i -g
--- input hex
88 16 03 05 00 5f 5e 10 00 01 23 45 67 89 ab cd ef 01 02 ab cd 00 08 ff
--- stdout
Old: Signature Packet(tag 2)(22 bytes)
\tVer 3 - old
\tHash material(5 bytes):
\t\tSig type - Signature of a binary document(0x00).
\t\tCreation time - Sun Sep 13 12:26:40 UTC 2020
\tKey ID - 0x0123456789ABCDEF
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA1(hash 2)
\tHash left 2 bytes - \\xab\\xcd
\tRSA m^d mod n(8 bits) - \\xff
\t\t-> PKCS-1
--- end

### name: version 2 DSA signature lists like version 3
### args: -u -i
--- input hex
88 1a
02 05 01 5f 5e 10 00 01 23 45 67 89 ab cd ef 11 03 00 00   # version 2, text document, DSA, RIPEMD160
00 01 01 00 09 01 02   # r of 1 bit, s of 9 bits
--- stdout
Old: Signature Packet(tag 2)(26 bytes)
\tVer 2 - old
\tHash material(5 bytes):
\t\tSig type - Signature of a canonical text document(0x01).
\t\tCreation time - Sun Sep 13 12:26:40 UTC 2020
\tKey ID - 0x0123456789ABCDEF
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tHash alg - RIPEMD160(hash 3)
\tHash left 2 bytes - 00 00 
\tDSA r(1 bits) - 01 
\tDSA s(9 bits) - 01 02 
\t\t-> hash(DSA q bits)
--- end

### name: ElGamal pair for algorithm 16
### args: -u
--- input hex
88 19 03 05 13 5f 5e 10 00 01 23 45 67 89 ab cd ef 10 08 12 34 00 01 01 00 02 01
--- stdout
Old: Signature Packet(tag 2)(25 bytes)
\tVer 3 - old
\tHash material(5 bytes):
\t\tSig type - Positive certification of a User ID and Public Key packet(0x13).
\t\tCreation time - Sun Sep 13 12:26:40 UTC 2020
\tKey ID - 0x0123456789ABCDEF
\tPub alg - ElGamal Encrypt-Only(pub 16)
\tHash alg - SHA256(hash 8)
\tHash left 2 bytes - 12 34 
\tElGamal a = g^k mod p(1 bits) - ...
\tElGamal b = (h - a*x)/k mod p - 1(2 bits) - ...
--- end

### name: ElGamal pair for algorithm 20
### args: -u
--- input hex
88 19 03 05 13 5f 5e 10 00 01 23 45 67 89 ab cd ef 14 08 12 34 00 01 01 00 02 01
--- stdout
Old: Signature Packet(tag 2)(25 bytes)
\tVer 3 - old
\tHash material(5 bytes):
\t\tSig type - Positive certification of a User ID and Public Key packet(0x13).
\t\tCreation time - Sun Sep 13 12:26:40 UTC 2020
\tKey ID - 0x0123456789ABCDEF
\tPub alg - Reserved formerly ElGamal Encrypt or Sign(pub 20)
\tHash alg - SHA256(hash 8)
\tHash left 2 bytes - 12 34 
\tElGamal a = g^k mod p(1 bits) - ...
\tElGamal b = (h - a*x)/k mod p - 1(2 bits) - ...
--- end

### name: unknown algorithm skips the rest of the declared body
### args: -u
--- input hex
88 13 03 05 02 5f 5e 10 00 01 23 45 67 89 ab cd ef 16 02 00 00   # algorithm 22, nothing after the prefix
88 19 03 05 02 5f 5e 10 00 01 23 45 67 89 ab cd ef 16 02 00 00 01 02 03 04 05 06   # algorithm 22, 6 bytes after the prefix
b4 02 6f 6b
--- stdout
Old: Signature Packet(tag 2)(19 bytes)
\tVer 3 - old
\tHash material(5 bytes):
\t\tSig type - Standalone signature(0x02).
\t\tCreation time - Sun Sep 13 12:26:40 UTC 2020
\tKey ID - 0x0123456789ABCDEF
\tPub alg - unknown(pub 22)
\tHash alg - SHA1(hash 2)
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 22)
Old: Signature Packet(tag 2)(25 bytes)
\tVer 3 - old
\tHash material(5 bytes):
\t\tSig type - Standalone signature(0x02).
\t\tCreation time - Sun Sep 13 12:26:40 UTC 2020
\tKey ID - 0x0123456789ABCDEF
\tPub alg - unknown(pub 22)
\tHash alg - SHA1(hash 2)
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 22)
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: algorithm 18 takes the unknown path
### args: -u
--- input hex
88 16 03 05 02 5f 5e 10 00 01 23 45 67 89 ab cd ef 12 02 00 00 01 02 03
b4 02 6f 6b
--- stdout
Old: Signature Packet(tag 2)(22 bytes)
\tVer 3 - old
\tHash material(5 bytes):
\t\tSig type - Standalone signature(0x02).
\t\tCreation time - Sun Sep 13 12:26:40 UTC 2020
\tKey ID - 0x0123456789ABCDEF
\tPub alg - Reserved for Elliptic Curve(pub 18)
\tHash alg - SHA1(hash 2)
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 18)
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: algorithm 19 takes the unknown path
### args: -u
--- input hex
88 16 03 05 02 5f 5e 10 00 01 23 45 67 89 ab cd ef 13 02 00 00 01 02 03
b4 02 6f 6b
--- stdout
Old: Signature Packet(tag 2)(22 bytes)
\tVer 3 - old
\tHash material(5 bytes):
\t\tSig type - Standalone signature(0x02).
\t\tCreation time - Sun Sep 13 12:26:40 UTC 2020
\tKey ID - 0x0123456789ABCDEF
\tPub alg - Reserved for ECDSA(pub 19)
\tHash alg - SHA1(hash 2)
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 19)
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: algorithm 21 takes the unknown path
### args: -u
--- input hex
88 16 03 05 02 5f 5e 10 00 01 23 45 67 89 ab cd ef 15 02 00 00 01 02 03
b4 02 6f 6b
--- stdout
Old: Signature Packet(tag 2)(22 bytes)
\tVer 3 - old
\tHash material(5 bytes):
\t\tSig type - Standalone signature(0x02).
\t\tCreation time - Sun Sep 13 12:26:40 UTC 2020
\tKey ID - 0x0123456789ABCDEF
\tPub alg - Reserved for Diffie-Hellman (pub 21)
\tHash alg - SHA1(hash 2)
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 21)
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: algorithm 0 takes the unknown path
### args: -u
--- input hex
88 16 03 05 02 5f 5e 10 00 01 23 45 67 89 ab cd ef 00 02 00 00 01 02 03
b4 02 6f 6b
--- stdout
Old: Signature Packet(tag 2)(22 bytes)
\tVer 3 - old
\tHash material(5 bytes):
\t\tSig type - Standalone signature(0x02).
\t\tCreation time - Sun Sep 13 12:26:40 UTC 2020
\tKey ID - 0x0123456789ABCDEF
\tPub alg - unknown(pub 0)
\tHash alg - SHA1(hash 2)
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 0)
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: version 4 unknown algorithm skips what the areas leave
--- input hex
c2 64   # new-format signature, 100 bytes
04 00 63 02 00 0a   # version 4, binary, algorithm 99, SHA1, 10 hashed
09 10 01 23 45 67 89 ab cd ef   # issuer key ID
00 14   # 20 unhashed
13 64 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00   # type 100, 18 bytes
be ef   # hash prefix
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00   # 60 bytes
b4 02 6f 6b
--- stdout
New: Signature Packet(tag 2)(100 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0x0123456789ABCDEF
\tSub: unknown(sub 100)(18 bytes)
\tHash left 2 bytes - be ef 
\tUnknown signature(pub 99)
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: version 4 with empty areas
### args: -i
--- input hex
c2 0d 04 1f 01 0a 00 00 00 00 01 02 00 03 05   # direct key signature, RSA, SHA512
--- stdout
New: Signature Packet(tag 2)(13 bytes)
\tVer 4 - new
\tSig type - Signature directly on a key(0x1f).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA512(hash 10)
\tHash left 2 bytes - 01 02 
\tRSA m^d mod n(3 bits) - 05 
\t\t-> PKCS-1
--- end

### name: unknown versions skip the rest of the body
--- input hex
88 04 05 01 02 03   # version 5
88 01 00   # version 0, nothing more
88 03 01 ff ff   # version 1
b4 02 6f 6b
--- stdout
Old: Signature Packet(tag 2)(4 bytes)
\tVer 5 - unknown
Old: Signature Packet(tag 2)(1 bytes)
\tVer 0 - unknown
Old: Signature Packet(tag 2)(3 bytes)
\tVer 1 - unknown
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: a signature of 0x80000000 bytes of an unknown version
### args: -u
### status: 1
--- input hex
8a 80 00 00 00 05 aa   # version 5, one octet of the rest
--- stdout
Old: Signature Packet(tag 2)(2147483648 bytes)
\tVer 5 - unknown
--- stderr
quelpix: unexpected end of file.
--- end

### name: a version 3 signature of 0x80000000 bytes with an unknown algorithm
### args: -u
### status: 1
--- input hex
8a 80 00 00 00 03 05 02 5f 5e 10 00 01 23 45 67 89 ab cd ef 16 02 00 00   # version 3, algorithm 22
aa                                                                          # the rest, cut short
--- stdout
Old: Signature Packet(tag 2)(2147483648 bytes)
\tVer 3 - old
\tHash material(5 bytes):
\t\tSig type - Standalone signature(0x02).
\t\tCreation time - Sun Sep 13 12:26:40 UTC 2020
\tKey ID - 0x0123456789ABCDEF
\tPub alg - unknown(pub 22)
\tHash alg - SHA1(hash 2)
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 22)
--- stderr
quelpix: unexpected end of file.
--- end

### name: a version 4 signature of 0x80000000 bytes with an unknown algorithm
### args: -u
### status: 1
--- input hex
8a 80 00 00 00 04 00 63 02 00 00 00 00 00 00   # version 4, algorithm 99, no subpackets
aa                                             # the rest, cut short
--- stdout
Old: Signature Packet(tag 2)(2147483648 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 99)
--- stderr
quelpix: unexpected end of file.
--- end

### name: signature cut short
### args: -u
### status: 1
--- input hex
88 16 03 05 00 5f 5e 10 00 01 23 45
--- stdout
Old: Signature Packet(tag 2)(22 bytes)
\tVer 3 - old
\tHash material(5 bytes):
\t\tSig type - Signature of a binary document(0x00).
\t\tCreation time - Sun Sep 13 12:26:40 UTC 2020
\tKey ID - 0x012345\c
--- stderr
quelpix: unexpected end of file.
--- end

### name: one-pass signatures of every signature type
--- input hex
90 0d 03 00 08 11 01 23 45 67 89 ab cd ef 00   # type 00
90 0d 03 01 08 11 01 23 45 67 89 ab cd ef 00   # type 01
90 0d 03 02 08 11 01 23 45 67 89 ab cd ef 00   # type 02
90 0d 03 10 08 11 01 23 45 67 89 ab cd ef 00   # type 10
90 0d 03 11 08 11 01 23 45 67 89 ab cd ef 00   # type 11
90 0d 03 12 08 11 01 23 45 67 89 ab cd ef 00   # type 12
90 0d 03 13 08 11 01 23 45 67 89 ab cd ef 00   # type 13
90 0d 03 18 08 11 01 23 45 67 89 ab cd ef 00   # type 18
90 0d 03 19 08 11 01 23 45 67 89 ab cd ef 00   # type 19
90 0d 03 1f 08 11 01 23 45 67 89 ab cd ef 00   # type 1f
90 0d 03 20 08 11 01 23 45 67 89 ab cd ef 00   # type 20
90 0d 03 28 08 11 01 23 45 67 89 ab cd ef 00   # type 28
90 0d 03 30 08 11 01 23 45 67 89 ab cd ef 00   # type 30
90 0d 03 40 08 11 01 23 45 67 89 ab cd ef 00   # type 40
90 0d 03 50 08 11 01 23 45 67 89 ab cd ef 00   # type 50
90 0d 03 03 08 11 01 23 45 67 89 ab cd ef 00   # type 03
90 0d 03 51 08 11 01 23 45 67 89 ab cd ef 00   # type 51
90 0d 03 ff 08 11 01 23 45 67 89 ab cd ef 00   # type ff
--- stdout
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Signature of a binary document(0x00).
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Signature of a canonical text document(0x01).
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Standalone signature(0x02).
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Generic certification of a User ID and Public Key packet(0x10).
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Persona certification of a User ID and Public Key packet.(0x11)
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Casual certification of a User ID and Public Key packet(0x12).
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Positive certification of a User ID and Public Key packet(0x13).
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Subkey Binding Signature(0x18).
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Primary Key Binding Signature(0x19).
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Signature directly on a key(0x1f).
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Key revocation signature(0x20).
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Subkey revocation signature(0x28).
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Certification revocation signature(0x30).
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Timestamp signature(0x40).
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Third-Party Confirmation signature(0x50).
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - unknown(03)
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - unknown(51)
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - unknown(ff)
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - another one pass signature
--- end

### name: one-pass signature version 4, nested flag 1, length ignored
--- input hex
90 02 04 00 02 01 01 23 45 67 89 ab cd ef 01   # declared 2 bytes, 13 read
b4 02 6f 6b
--- stdout
Old: One-Pass Signature Packet(tag 4)(2 bytes)
\tUnknown version(4)
\tSig type - Signature of a binary document(0x00).
\tHash alg - SHA1(hash 2)
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey ID - 0x0123456789ABCDEF
\tNext packet - other than one pass signature
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

# Real data from gpg (recipes in tests/data/README.md).

### name: gpg key: DSA primary, RSA signing subkey with a back-signature
### args: -u
--- input file sig/key.pgp
--- stdout
Old: Public Key Packet(tag 6)(418 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep 13 12:26:40 UTC 2020
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tDSA p(1024 bits) - ...
\tDSA q(160 bits) - ...
\tDSA g(1020 bits) - ...
\tDSA y(1024 bits) - ...
Old: User ID Packet(tag 13)(26 bytes)
\tUser ID - Sig Test <sig@example.org>
Old: Signature Packet(tag 2)(151 bytes)
\tVer 4 - new
\tSig type - Positive certification of a User ID and Public Key packet(0x13).
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tHash alg - SHA1(hash 2)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sun Sep 13 12:26:40 UTC 2020
\tHashed Sub: key flags(sub 27)(1 bytes)
\t\tFlag - This key may be used to certify other keys
\t\tFlag - This key may be used to sign data
\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\tTime - Tue Sep 13 12:26:40 UTC 2022
\tHashed Sub: preferred symmetric algorithms(sub 11)(4 bytes)
\t\tSym alg - AES with 256-bit key(sym 9)
\t\tSym alg - AES with 192-bit key(sym 8)
\t\tSym alg - AES with 128-bit key(sym 7)
\t\tSym alg - Triple-DES(sym 2)
\tHashed Sub: preferred hash algorithms(sub 21)(5 bytes)
\t\tHash alg - SHA512(hash 10)
\t\tHash alg - SHA384(hash 9)
\t\tHash alg - SHA256(hash 8)
\t\tHash alg - SHA224(hash 11)
\t\tHash alg - SHA1(hash 2)
\tHashed Sub: preferred compression algorithms(sub 22)(3 bytes)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\t\tComp alg - BZip2(comp 3)
\t\tComp alg - ZIP <RFC1951>(comp 1)
\tHashed Sub: features(sub 30)(1 bytes)
\t\tFlag - Modification detection (packets 18 and 19)
\tHashed Sub: key server preferences(sub 23)(1 bytes)
\t\tFlag - No-modify
\tHashed Sub: preferred key server(sub 24)(23 bytes)
\t\tURL - hkps://keys.example.org
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0xC10458D4143C3FCA
\tHash left 2 bytes - f9 54 
\tDSA r(160 bits) - ...
\tDSA s(160 bits) - ...
\t\t-> hash(DSA q bits)
Old: Public Subkey Packet(tag 14)(141 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep 13 12:26:40 UTC 2020
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1024 bits) - ...
\tRSA e(17 bits) - ...
Old: Signature Packet(tag 2)(283 bytes)
\tVer 4 - new
\tSig type - Subkey Binding Signature(0x18).
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tHash alg - SHA1(hash 2)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sun Sep 13 12:26:40 UTC 2020
\tHashed Sub: key flags(sub 27)(1 bytes)
\t\tFlag - This key may be used to sign data
\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\tTime - Tue Sep 13 12:26:40 UTC 2022
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0xC10458D4143C3FCA
\tSub: embedded signature(sub 32)(179 bytes)
\tVer 4 - new
\tSig type - Primary Key Binding Signature(0x19).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA512(hash 10)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sun Sep 13 12:26:40 UTC 2020
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0xC4FEB1E064365620
\tHash left 2 bytes - 06 47 
\tRSA m^d mod n(1017 bits) - ...
\t\t-> PKCS-1
\tHash left 2 bytes - a0 1c 
\tDSA r(158 bits) - ...
\tDSA s(160 bits) - ...
\t\t-> hash(DSA q bits)
--- end

### name: gpg detached signature with notations and a policy URL
### args: -u
--- input file sig/detached.sig
--- stdout
Old: Signature Packet(tag 2)(273 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA256(hash 8)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sun Sep 13 12:26:40 UTC 2020
\tHashed Sub: notation data(sub 20)(critical)(31 bytes)
\t\tFlag - Human-readable
\t\tName - critical@example.org
\t\tValue - yes
\tHashed Sub: notation data(sub 20)(31 bytes)
\t\tFlag - Human-readable
\t\tName - who@example.org
\t\tValue - Sig Test
\tHashed Sub: policy URL(sub 26)(26 bytes)
\t\tURL - https://example.org/policy
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0xC4FEB1E064365620
\tHash left 2 bytes - 01 64 
\tRSA m^d mod n(1023 bits) - ...
\t\t-> PKCS-1
--- end

### name: gpg inline-signed message, RIPEMD160
### args: -u -l
--- input file sig/inline.gpg
--- stdout
Old: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Signature of a binary document(0x00).
\tHash alg - RIPEMD160(hash 3)
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey ID - 0xC4FEB1E064365620
\tNext packet - other than one pass signature
Old: Literal Data Packet(tag 11)(26 bytes)
\tFormat - binary
\tFilename - msg.txt
\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\tLiteral - hello, world

Old: Signature Packet(tag 2)(179 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - RIPEMD160(hash 3)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sun Sep 13 12:26:40 UTC 2020
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0xC4FEB1E064365620
\tHash left 2 bytes - 3b d7 
\tRSA m^d mod n(1024 bits) - ...
\t\t-> PKCS-1
--- end

### name: gpg clear-signed message lists its signature block, SHA1
### args: -u
--- input file sig/clear.asc
--- stdout
Old: Signature Packet(tag 2)(93 bytes)
\tVer 4 - new
\tSig type - Signature of a canonical text document(0x01).
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tHash alg - SHA1(hash 2)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sun Sep 13 12:26:40 UTC 2020
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0xC10458D4143C3FCA
\tHash left 2 bytes - 23 56 
\tDSA r(159 bits) - ...
\tDSA s(160 bits) - ...
\t\t-> hash(DSA q bits)
--- end

### name: gpg key revocation certificate, no reason given
### args: -u
--- input file sig/revoke.asc
--- stdout
Old: Signature Packet(tag 2)(96 bytes)
\tVer 4 - new
\tSig type - Key revocation signature(0x20).
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tHash alg - SHA1(hash 2)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sun Sep 13 12:26:40 UTC 2020
\tHashed Sub: reason for revocation(sub 29)(1 bytes)
\t\tReason - No reason specified
\t\tComment - 
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0xC10458D4143C3FCA
\tHash left 2 bytes - b2 b3 
\tDSA r(159 bits) - ...
\tDSA s(160 bits) - ...
\t\t-> hash(DSA q bits)
--- end

### name: gpg subkey revocation with a reason and a comment
### args: -u
--- input file sig/subkey-revoke.pgp
--- stdout
Old: Signature Packet(tag 2)(118 bytes)
\tVer 4 - new
\tSig type - Subkey revocation signature(0x28).
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tHash alg - SHA1(hash 2)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sun Sep 13 12:26:40 UTC 2020
\tHashed Sub: reason for revocation(sub 29)(23 bytes)
\t\tReason - Key is retired and no longer used
\t\tComment - retired after the test
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0xC10458D4143C3FCA
\tHash left 2 bytes - 00 6a 
\tDSA r(160 bits) - ...
\tDSA s(160 bits) - ...
\t\t-> hash(DSA q bits)
--- end
