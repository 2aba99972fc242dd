# Keys and signatures made by other OpenPGP implementations (RNP, Sequoia):
# every packet must consume exactly its body, so each header lands where the
# next packet starts.

### name: rnp DSA key with ElGamal subkey, protected (AES-256, iterated SHA-256)
### args: -u {in}
--- input file peers/rnp-dsa-elg.sec
--- stdout
New: Secret Key Packet(tag 5)(489 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep 13 12:26:40 UTC 2020
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tDSA p(1024 bits) - ...
\tDSA q(160 bits) - ...
\tDSA g(1023 bits) - ...
\tDSA y(1021 bits) - ...
\tSym alg - AES with 256-bit key(sym 9)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA256(hash 8)
\t\tSalt - 07 f3 c2 4e 3a 01 9c 2c 
\t\tCount - 65011712(coded count 255)
\tIV - 8c b1 de e0 93 2b ea d9 51 66 c6 32 57 12 2d 95 
\tEncrypted DSA x
\tEncrypted SHA1 hash
New: User ID Packet(tag 13)(25 bytes)
\tUser ID - Rnp DSA <dsa@example.org>
New: Signature Packet(tag 2)(119 bytes)
\tVer 4 - new
\tSig type - Positive certification of a User ID and Public Key packet(0x13).
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tHash alg - SHA256(hash 8)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sun Sep 13 12:26:40 UTC 2020
\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\tTime - Tue Sep 13 12:26:40 UTC 2022
\tHashed Sub: key flags(sub 27)(1 bytes)
\t\tFlag - This key may be used to certify other keys
\t\tFlag - This key may be used to sign data
\tHashed Sub: preferred symmetric algorithms(sub 11)(3 bytes)
\t\tSym alg - AES with 256-bit key(sym 9)
\t\tSym alg - AES with 192-bit key(sym 8)
\t\tSym alg - AES with 128-bit key(sym 7)
\tHashed Sub: preferred hash algorithms(sub 21)(4 bytes)
\t\tHash alg - SHA256(hash 8)
\t\tHash alg - SHA384(hash 9)
\t\tHash alg - SHA512(hash 10)
\t\tHash alg - SHA224(hash 11)
\tHashed Sub: preferred compression algorithms(sub 22)(4 bytes)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\t\tComp alg - BZip2(comp 3)
\t\tComp alg - ZIP <RFC1951>(comp 1)
\t\tComp alg - Uncompressed(comp 0)
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0x8C125494223BD945
\tHash left 2 bytes - df 6b 
\tDSA r(160 bits) - ...
\tDSA s(160 bits) - ...
\t\t-> hash(DSA q bits)
New: Secret Subkey Packet(tag 7)(342 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep 13 12:26:40 UTC 2020
\tPub alg - ElGamal Encrypt-Only(pub 16)
\tElGamal p(1024 bits) - ...
\tElGamal g(2 bits) - ...
\tElGamal y(1022 bits) - ...
\tSym alg - AES with 256-bit key(sym 9)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA256(hash 8)
\t\tSalt - b3 de c2 36 56 57 1e 28 
\t\tCount - 65011712(coded count 255)
\tIV - 34 38 57 7b 02 14 73 cb d8 b1 09 93 71 67 9b 61 
\tEncrypted ElGamal x
\tEncrypted SHA1 hash
New: Signature Packet(tag 2)(102 bytes)
\tVer 4 - new
\tSig type - Subkey Binding Signature(0x18).
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tHash alg - SHA256(hash 8)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sun Sep 13 12:26:40 UTC 2020
\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\tTime - Tue Sep 13 12:26:40 UTC 2022
\tHashed Sub: key flags(sub 27)(1 bytes)
\t\tFlag - This key may be used to encrypt communications
\t\tFlag - This key may be used to encrypt storage
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0x8C125494223BD945
\tHash left 2 bytes - fc 72 
\tDSA r(160 bits) - ...
\tDSA s(160 bits) - ...
\t\t-> hash(DSA q bits)
--- end

### name: rnp detached signature, RSA, SHA-1
### args: -u {in}
--- input file peers/rnp-detached-sha1.sig
--- stdout
New: Signature Packet(tag 2)(185 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA1(hash 2)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Mon Sep 14 12:26:40 UTC 2020
\tHashed Sub: signature expiration time(sub 3)(4 bytes)
\t\tTime - Mon Sep 14 12:26:40 UTC 2020
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0x573CFAB7C9114541
\tHash left 2 bytes - 4a c3 
\tRSA m^d mod n(1022 bits) - ...
\t\t-> PKCS-1
--- end

### name: rnp clear-signed message, RSA, RIPEMD-160
### args: -u {in}
--- input file peers/rnp-clear-ripemd160.asc
--- stdout
New: Signature Packet(tag 2)(185 bytes)
\tVer 4 - new
\tSig type - Signature of a canonical text document(0x01).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - RIPEMD160(hash 3)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Mon Sep 14 12:26:40 UTC 2020
\tHashed Sub: signature expiration time(sub 3)(4 bytes)
\t\tTime - Mon Sep 14 12:26:40 UTC 2020
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0x573CFAB7C9114541
\tHash left 2 bytes - 5d d5 
\tRSA m^d mod n(1023 bits) - ...
\t\t-> PKCS-1
--- end

### name: rnp inline-signed message, DSA, SHA-256, with the literal content
### args: -u -l {in}
--- input file peers/rnp-inline-dsa.gpg
--- stdout
New: One-Pass Signature Packet(tag 4)(13 bytes)
\tNew version(3)
\tSig type - Signature of a binary document(0x00).
\tHash alg - SHA256(hash 8)
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tKey ID - 0x8C125494223BD945
\tNext packet - other than one pass signature
New: Literal Data Packet(tag 11)(26 bytes)
\tFormat - binary
\tFilename - msg.txt
\tFile modified time - Tue Dec 22 03:12:36 UTC 2026
\tLiteral - hello, world

New: Signature Packet(tag 2)(99 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tHash alg - SHA256(hash 8)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Mon Sep 14 12:26:40 UTC 2020
\tHashed Sub: signature expiration time(sub 3)(4 bytes)
\t\tTime - Mon Sep 14 12:26:40 UTC 2020
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0x8C125494223BD945
\tHash left 2 bytes - 06 4a 
\tDSA r(160 bits) - ...
\tDSA s(159 bits) - ...
\t\t-> hash(DSA q bits)
--- end

### name: rnp key revocation with reason and comment
### args: -u {in}
--- input file peers/rnp-revoke.asc
--- stdout
New: Signature Packet(tag 2)(104 bytes)
\tVer 4 - new
\tSig type - Key revocation signature(0x20).
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tHash alg - SHA256(hash 8)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Mon Sep 14 12:26:40 UTC 2020
\tHashed Sub: reason for revocation(sub 29)(9 bytes)
\t\tReason - Key material has been compromised
\t\tComment - key lost
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0x8C125494223BD945
\tHash left 2 bytes - 06 6a 
\tDSA r(158 bits) - ...
\tDSA s(160 bits) - ...
\t\t-> hash(DSA q bits)
--- end

### name: sq secret key, RSA 3072, protected (AES-256, iterated SHA-256)
### args: -u {in}
--- input file peers/sq-prot-key.pgp
--- stdout
New: Secret Key Packet(tag 5)(1414 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep 13 12:26:40 UTC 2020
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(3072 bits) - ...
\tRSA e(17 bits) - ...
\tSym alg - AES with 256-bit key(sym 9)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA256(hash 8)
\t\tSalt - ce bf 91 a9 63 76 50 5e 
\t\tCount - 65011712(coded count 255)
\tIV - 2a 3a 73 68 08 59 b0 d4 16 0a 58 c6 4a b4 ef 50 
\tEncrypted RSA d
\tEncrypted RSA p
\tEncrypted RSA q
\tEncrypted RSA u
\tEncrypted SHA1 hash
--- end

### name: sq detached signature with a human-readable and a binary notation
### args: -u {in}
--- input file peers/sq-notation.sig
--- stdout
New: Signature Packet(tag 2)(539 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA512(hash 10)
\tHashed Sub: signature creation time(sub 2)(critical)(4 bytes)
\t\tTime - Mon Sep 14 00:00:00 UTC 2020
\tHashed Sub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0x2B8DE57CBD7FB3B2
\tHashed Sub: notation data(sub 20)(30 bytes)
\t\tFlag - Human-readable
\t\tName - who@example.org
\t\tValue - Sq Test
\tHashed Sub: notation data(sub 20)(70 bytes)
\t\tFlag - Normal
\t\tName - salt@notations.sequoia-pgp.org
\t\tValue - fc e6 cb da f6 fd b4 d5 70 65 df d2 9f bf 3f 50 7c 2e f3 56 3e 76 7c 5e 64 60 52 cf 16 0c 40 8a 
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHash left 2 bytes - 63 bd 
\tRSA m^d mod n(3069 bits) - ...
\t\t-> PKCS-1
--- end

### name: sq subkey revocation, reason retired with a comment
### args: -u {in}
--- input file peers/sq-subkey-revoke.sig
--- stdout
New: Signature Packet(tag 2)(532 bytes)
\tVer 4 - new
\tSig type - Subkey revocation signature(0x28).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA512(hash 10)
\tHashed Sub: signature creation time(sub 2)(critical)(4 bytes)
\t\tTime - Tue Sep 15 00:00:00 UTC 2020
\tHashed Sub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0xCECFEB04323A58D3
\tHashed Sub: notation data(sub 20)(70 bytes)
\t\tFlag - Normal
\t\tName - salt@notations.sequoia-pgp.org
\t\tValue - 36 68 9f 59 ca 10 89 74 32 0e 01 60 e6 bd 3b 73 f9 44 95 e0 32 df ea 58 1b b7 b9 1f 4f 3d a7 a9 
\tHashed Sub: reason for revocation(sub 29)(23 bytes)
\t\tReason - Key is retired and no longer used
\t\tComment - retired after the test
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHash left 2 bytes - 95 3f 
\tRSA m^d mod n(3070 bits) - ...
\t\t-> PKCS-1
--- end

### name: version 3 RSA public key with its version 3 certification (local time)
### args: {in}
### env: TZ=EST5EDT
--- input file peers/rsav3-p.asc
--- stdout
Old: Public Key Packet(tag 6)(141 bytes)
\tVer 3 - old
\tPublic key creation time - Mon Oct 16 20:26:08 EDT 2017
\tValid days - 0[0 is forever]
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1024 bits) - ...
\tRSA e(5 bits) - ...
Old: User ID Packet(tag 13)(16 bytes)
\tUser ID - rsav3@ribose.com
Old: Signature Packet(tag 2)(149 bytes)
\tVer 3 - old
\tHash material(5 bytes):
\t\tSig type - Generic certification of a User ID and Public Key packet(0x10).
\t\tCreation time - Mon Oct 16 20:26:09 EDT 2017
\tKey ID - 0x7D0BC10E933404C9
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - MD5(hash 1)
\tHash left 2 bytes - a5 f0 
\tRSA m^d mod n(1023 bits) - ...
\t\t-> PKCS-1
--- end

### name: version 3 RSA secret key protected the legacy way (usage byte 1, IDEA)
### args: -u {in}
--- input file peers/rsav3-s.asc
--- stdout
Old: Secret Key Packet(tag 5)(480 bytes)
\tVer 3 - old
\tPublic key creation time - Tue Oct 17 00:26:08 UTC 2017
\tValid days - 0[0 is forever]
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1024 bits) - ...
\tRSA e(5 bits) - ...
\tSym alg - IDEA(sym 1)
\tSimple string-to-key for IDEA
\tIV - a3 0e 77 1a 46 4f d5 f2 
\tEncrypted RSA d(1021 bits) - ...
\tEncrypted RSA p(512 bits) - ...
\tEncrypted RSA q(512 bits) - ...
\tEncrypted RSA u(511 bits) - ...
\tChecksum - a1 e2 
Old: User ID Packet(tag 13)(16 bytes)
\tUser ID - rsav3@ribose.com
--- end
