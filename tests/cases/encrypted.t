# Session key packets (tags 1, 3), encrypted data (tags 9, 18) and the
# modification detection code (tag 19). Real messages come from gpg.

### name: gpg, one RSA recipient
### args: {in}
--- input file enc/rsa.gpg
--- stdout
Old: Public-Key Encrypted Session Key Packet(tag 1)(140 bytes)
\tNew version(3)
\tKey ID - 0xB618FAD0937889AB
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA m^e mod n(1023 bits) - ...
\t\t-> m = sym alg(1 byte) + checksum(2 bytes) + PKCS-1 block type 02
New: Symmetrically Encrypted and MDC Packet(tag 18)(55 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in pub-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
--- end

### name: gpg, one ElGamal recipient, armored
### args: {in}
--- input file enc/elg.asc
--- stdout
Old: Public-Key Encrypted Session Key Packet(tag 1)(270 bytes)
\tNew version(3)
\tKey ID - 0xC9CA948212D56967
\tPub alg - ElGamal Encrypt-Only(pub 16)
\tElGamal g^k mod p(1023 bits) - ...
\tElGamal m * y^k mod p(1022 bits) - ...
\t\t-> m = sym alg(1 byte) + checksum(2 bytes) + PKCS-1 block type 02
New: Symmetrically Encrypted and MDC Packet(tag 18)(55 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in pub-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
--- end

### name: gpg, RSA and ElGamal recipients
### args: {in}
--- input file enc/two.gpg
--- stdout
Old: Public-Key Encrypted Session Key Packet(tag 1)(140 bytes)
\tNew version(3)
\tKey ID - 0xB618FAD0937889AB
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA m^e mod n(1023 bits) - ...
\t\t-> m = sym alg(1 byte) + checksum(2 bytes) + PKCS-1 block type 02
Old: Public-Key Encrypted Session Key Packet(tag 1)(270 bytes)
\tNew version(3)
\tKey ID - 0xC9CA948212D56967
\tPub alg - ElGamal Encrypt-Only(pub 16)
\tElGamal g^k mod p(1024 bits) - ...
\tElGamal m * y^k mod p(1022 bits) - ...
\t\t-> m = sym alg(1 byte) + checksum(2 bytes) + PKCS-1 block type 02
New: Symmetrically Encrypted and MDC Packet(tag 18)(65 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in pub-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
--- end

### name: gpg, symmetric, simple string-to-key, CAST5
### args: {in}
--- input file enc/s2k0.gpg
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - CAST5(sym 3)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
New: Symmetrically Encrypted and MDC Packet(tag 18)(47 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
--- end

### name: gpg, symmetric, salted string-to-key, AES-256, armored
### args: {in}
--- input file enc/s2k1.asc
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(12 bytes)
\tNew version(4)
\tSym alg - AES with 256-bit key(sym 9)
\tSalted string-to-key(s2k 1):
\t\tHash alg - SHA256(hash 8)
\t\tSalt - e3 1a e2 e0 f6 bb 20 67 
New: Symmetrically Encrypted and MDC Packet(tag 18)(55 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
--- end

### name: gpg, symmetric, iterated and salted string-to-key, Twofish
### args: {in}
--- input file enc/s2k3.gpg
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(13 bytes)
\tNew version(4)
\tSym alg - Twofish with 256-bit key(sym 10)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA1(hash 2)
\t\tSalt - ae 09 9d 5a 4a 7c 7a 9a 
\t\tCount - 65536(coded count 96)
New: Symmetrically Encrypted and MDC Packet(tag 18)(55 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
--- end

# The last session key packet decides the line of the encrypted data.
### name: gpg, a recipient and a passphrase
### args: {in}
--- input file enc/pksym.gpg
--- stdout
Old: Public-Key Encrypted Session Key Packet(tag 1)(140 bytes)
\tNew version(3)
\tKey ID - 0xB618FAD0937889AB
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA m^e mod n(1023 bits) - ...
\t\t-> m = sym alg(1 byte) + checksum(2 bytes) + PKCS-1 block type 02
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(46 bytes)
\tNew version(4)
\tSym alg - AES with 256-bit key(sym 9)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA1(hash 2)
\t\tSalt - f6 37 6c 85 01 d1 75 e3 
\t\tCount - 65011712(coded count 255)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
New: Symmetrically Encrypted and MDC Packet(tag 18)(55 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
--- end

### name: gpg, symmetric without modification detection
### args: {in}
--- input file enc/nomdc.gpg
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(13 bytes)
\tNew version(4)
\tSym alg - CAST5(sym 3)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA1(hash 2)
\t\tSalt - 73 79 78 f8 c7 3e 4b 92 
\t\tCount - 65011712(coded count 255)
New: Symmetrically Encrypted Data Packet(tag 9)(24 bytes)
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
--- end

### name: integers in hexadecimal under -i
### args: -i
--- input hex
84 0e 03 01 02 03 04 05 06 07 08 01 00 09 01 ff
--- stdout
Old: Public-Key Encrypted Session Key Packet(tag 1)(14 bytes)
\tNew version(3)
\tKey ID - 0x0102030405060708
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA m^e mod n(9 bits) - 01 ff 
\t\t-> m = sym alg(1 byte) + checksum(2 bytes) + PKCS-1 block type 02
--- end

### name: version 2 and DSA integers
--- input hex
84 10 02 01 02 03 04 05 06 07 08 11 00 01 01 00 02 03
--- stdout
Old: Public-Key Encrypted Session Key Packet(tag 1)(16 bytes)
\tOld version(2)
\tKey ID - 0x0102030405060708
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tDSA ?(1 bits) - ...
\tDSA ?(2 bits) - ...
\t\t-> m = sym alg(1 byte) + checksum(2 bytes) + PKCS-1 block type 02
--- end

### name: unknown version, algorithm outside the groups, then tag 9
--- input hex
84 0d 07 aa bb cc dd ee ff 00 11 12 01 02 03   # 3 bytes skipped
c9 02 aa bb
--- stdout
Old: Public-Key Encrypted Session Key Packet(tag 1)(13 bytes)
\tUnknown version(7)
\tKey ID - 0xAABBCCDDEEFF0011
\tPub alg - Reserved for Elliptic Curve(pub 18)
\t\tunknown(pub 18)
\t\t-> m = sym alg(1 byte) + checksum(2 bytes) + PKCS-1 block type 02
New: Symmetrically Encrypted Data Packet(tag 9)(2 bytes)
\tEncrypted data [sym alg is specified in pub-key encrypted session key]
--- end

### name: GnuPG string-to-key counts 6 bytes; tag 9 resets the mode
--- input hex
8c 0a 04 03 65 01 02 03 04 05 aa bb
c9 01 ff
c9 00
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(10 bytes)
\tNew version(4)
\tSym alg - CAST5(sym 3)
\tGnuPG string-to-key(s2k 101)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
New: Symmetrically Encrypted Data Packet(tag 9)(1 bytes)
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
New: Symmetrically Encrypted Data Packet(tag 9)(0 bytes)
\tEncrypted data [sym alg is IDEA, simple string-to-key]
--- end

### name: session key packet shorter than its fields
--- input hex
8c 02 04 09 02
bc 00
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(2 bytes)
\tNew version(4)
\tSym alg - AES with 256-bit key(sym 9)
\tReserved string-to-key(s2k 2)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
Old: unknown(tag 15)(0 bytes)
--- end

### name: tag 18 and tag 19 without session key, tag 18 of length 0
--- input hex
d2 03 01 aa bb
d3 02 00 00
d2 00 05
--- stdout
New: Symmetrically Encrypted and MDC Packet(tag 18)(3 bytes)
\tVer 1
\t\t(plain text + MDC SHA1(20 bytes))
New: Modification Detection Code Packet(tag 19)(2 bytes)
\tMDC - SHA1(20 bytes)
New: Symmetrically Encrypted and MDC Packet(tag 18)(0 bytes)
\tVer 5
\t\t(plain text + MDC SHA1(20 bytes))
--- end

### name: MDC packet leaves the mode alone
--- input hex
8c 04 04 07 00 02
d3 14 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
c9 00
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Symmetrically Encrypted Data Packet(tag 9)(0 bytes)
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
--- end

### name: encrypted data of indeterminate length ends the listing
--- input hex
a7 aa bb cc
--- stdout
Old: Symmetrically Encrypted Data Packet(tag 9)(until eof)
\tEncrypted data [sym alg is IDEA, simple string-to-key]
--- end

### name: encrypted data in partial chunks
--- input hex
d2 e1 01 aa e0 bb 01 cc
--- stdout
New: Symmetrically Encrypted and MDC Packet(tag 18)(2 bytes) partial start
\tVer 1
\t\t(plain text + MDC SHA1(20 bytes))
New: \t(1 bytes) partial continue
New: \t(1 bytes) partial end
--- end

# Lengths near INT_MIN: taking the bytes already read off them must not
# wrap around; the skip reads nothing and the listing goes on.
### name: a session key packet of 0x80000000 bytes passes over the rest of it
### status: 1
--- input hex
86 80 00 00 00 03 01 02 03 04 05 06 07 08 63   # version 3, key ID, algorithm 99
aa                                             # the rest, cut short
--- stdout
Old: Public-Key Encrypted Session Key Packet(tag 1)(2147483648 bytes)
\tNew version(3)
\tKey ID - 0x0102030405060708
\tPub alg - unknown(pub 99)
\t\tunknown(pub 99)
--- stderr
quelpix: unexpected end of file.
--- end

### name: a symmetric session key packet of 0x80000000 bytes has an encrypted key
### status: 1
--- input hex
8e 80 00 00 00 04 07 00 02   # version 4, AES-128, simple S2K with SHA1
aa                            # the session key's first octet
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(2147483648 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
--- stderr
quelpix: unexpected end of file.
--- end

### name: encrypted data of 0x80000000 bytes is passed over to its end
### status: 1
--- input hex
8c 04 04 07 00 02          # session key packet: version 4, AES-128, simple S2K
d2 ff 80 00 00 00 01 aa    # SEIPD, five-octet length 0x80000000, version 1, one octet
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
New: Symmetrically Encrypted and MDC Packet(tag 18)(2147483648 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
--- stderr
quelpix: unexpected end of file.
--- end

### name: session key cut short
### status: 1
--- input hex
84 0e 03 01 02 03 04 05 06 07 08 01 00 09 01
--- stdout
Old: Public-Key Encrypted Session Key Packet(tag 1)(14 bytes)
\tNew version(3)
\tKey ID - 0x0102030405060708
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA m^e mod n(9 bits) - ...\c
--- stderr
quelpix: unexpected end of file.
--- end

# The mode lives across the move into compressed data; inside it the byte
# counter sees decompressed bytes, so the session key's rest is measured
# right and the packet after it is found.
### name: the mode and the session key length inside compressed data
--- input hex
84 10 03 01 02 03 04 05 06 07 08 14 00 01 01 00 02 03   # ElGamal, algorithm 20
a3 02                                                   # zlib of the packets below
78 da 3b c9 b4 6a 77 8f 00 0b 27 33 93 a0 92 b1 4b 68 5a 79 47 02 23 13
f3 25 66 c6 33 77 01 6e 9f 08 28
# c9 02 aa bb
# 8c 10 04 09 03 02 11 22 33 44 55 66 77 88 60 01 02 03
# d2 03 01 cc dd
--- stdout
Old: Public-Key Encrypted Session Key Packet(tag 1)(16 bytes)
\tNew version(3)
\tKey ID - 0x0102030405060708
\tPub alg - Reserved formerly ElGamal Encrypt or Sign(pub 20)
\tElGamal g^k mod p(1 bits) - ...
\tElGamal m * y^k mod p(2 bits) - ...
\t\t-> m = sym alg(1 byte) + checksum(2 bytes) + PKCS-1 block type 02
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Symmetrically Encrypted Data Packet(tag 9)(2 bytes)
\tEncrypted data [sym alg is specified in pub-key encrypted session key]
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(16 bytes)
\tNew version(4)
\tSym alg - AES with 256-bit key(sym 9)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA1(hash 2)
\t\tSalt - 11 22 33 44 55 66 77 88 
\t\tCount - 65536(coded count 96)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
New: Symmetrically Encrypted and MDC Packet(tag 18)(3 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
--- end
