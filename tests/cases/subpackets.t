# Signature subpacket bodies: every handler, its tables and how much it reads.
### name: times add to the last creation time
### args: -u
--- input hex
c2 34 04 00 63 02 00 1e   # version 4 signature, algorithm 99
05 03 00 00 00 3c   # expiration 60 before any creation time
05 09 00 00 00 3c   # key expiration 60 before any key
05 82 5f 5e 10 00   # creation time, critical
05 03 00 00 0e 10   # expiration 3600
05 03 00 00 00 00   # expiration 0
00 0c   # unhashed area
05 02 ff ff ff ff   # creation time 2^32-1
05 03 ff ff ff ff   # expiration 2^32-1
00 00   # hash prefix
--- stdout
New: Signature Packet(tag 2)(52 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: signature expiration time(sub 3)(4 bytes)
\t\tTime - Thu Jan  1 00:01:00 UTC 1970
\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\tTime - Thu Jan  1 00:01:00 UTC 1970
\tHashed Sub: signature creation time(sub 2)(critical)(4 bytes)
\t\tTime - Sun Sep 13 12:26:40 UTC 2020
\tHashed Sub: signature expiration time(sub 3)(4 bytes)
\t\tTime - Sun Sep 13 13:26:40 UTC 2020
\tHashed Sub: signature expiration time(sub 3)(4 bytes)
\t\tTime - Sun Sep 13 12:26:40 UTC 2020
\tSub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sun Feb  7 06:28:15 UTC 2106
\tSub: signature expiration time(sub 3)(4 bytes)
\t\tTime - Wed Mar 16 12:56:30 UTC 2242
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 99)
--- end

### name: key expiration adds to the last version 4 key
### args: -u
--- input hex
98 0c 04 3b 9a ca 00 01 00 01 01 00 01 01   # version 4 public key created 1000000000
98 0e 03 5f 5e 10 00 00 00 01 00 01 01 00 01 01   # version 3 public key
c2 10 04 13 63 02 00 06 05 09 00 01 51 80 00 00 00 00   # signature with key expiration 86400
--- stdout
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep  9 01:46:40 UTC 2001
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(1 bits) - ...
Old: Public Key Packet(tag 6)(14 bytes)
\tVer 3 - old
\tPublic key creation time - Sun Sep 13 12:26:40 UTC 2020
\tValid days - 0[0 is forever]
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(1 bits) - ...
New: Signature Packet(tag 2)(16 bytes)
\tVer 4 - new
\tSig type - Positive certification of a User ID and Public Key packet(0x13).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\tTime - Mon Sep 10 01:46:40 UTC 2001
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 99)
--- end

### name: yes/no bytes and the trust signature
--- input hex
c2 20 04 00 63 02 00 16   # version 4 signature, algorithm 99
02 04 00   # exportable 0
02 04 02   # exportable 2
02 07 00   # revocable 0
02 07 01   # revocable 1
02 19 02   # primary 2
02 19 00   # primary 0
03 05 01 78   # trust level 1 amount 120
00 00   # unhashed area
00 00   # hash prefix
--- stdout
New: Signature Packet(tag 2)(32 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: exportable certification(sub 4)(1 bytes)
\t\tExportable - No
\tHashed Sub: exportable certification(sub 4)(1 bytes)
\t\tExportable - Yes
\tHashed Sub: revocable(sub 7)(1 bytes)
\t\tRevocable - No
\tHashed Sub: revocable(sub 7)(1 bytes)
\t\tRevocable - Yes
\tHashed Sub: primary User ID(sub 25)(1 bytes)
\t\tPrimary - Yes
\tHashed Sub: primary User ID(sub 25)(1 bytes)
\t\tPrimary - No
\tHashed Sub: trust signature(sub 5)(2 bytes)
\t\tLevel - 01 
\t\tAmount - 78 
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 99)
--- end

### name: text subpackets, empty and not
--- input hex
c2 78 04 00 63 02 00 6e   # version 4 signature, algorithm 99
19 06 3c 5b 5e 3e 5d 2b 5b 40 2e 5d 65 78 61 6d 70 6c 65 5c 2e 6f 72 67 3e 24   # regular expression
01 06   # empty regex
18 18 68 6b 70 73 3a 2f 2f 6b 65 79 73 2e 65 78 61 6d 70 6c 65 2e 6f 72 67   # preferred key server
01 18   # empty
1b 1a 68 74 74 70 73 3a 2f 2f 65 78 61 6d 70 6c 65 2e 6f 72 67 2f 70 6f 6c 69 63 79   # policy URL
01 1a   # empty
16 1c 41 6c 69 63 65 20 3c 61 40 65 78 61 6d 70 6c 65 2e 6f 72 67 3e   # signer's user ID
01 1c   # empty
00 00   # unhashed area
00 00   # hash prefix
--- stdout
New: Signature Packet(tag 2)(120 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: regular expression(sub 6)(24 bytes)
\t\tRegex - <[^>]+[@.]example\\.org>$
\tHashed Sub: regular expression(sub 6)(0 bytes)
\t\tRegex - 
\tHashed Sub: preferred key server(sub 24)(23 bytes)
\t\tURL - hkps://keys.example.org
\tHashed Sub: preferred key server(sub 24)(0 bytes)
\t\tURL - 
\tHashed Sub: policy URL(sub 26)(26 bytes)
\t\tURL - https://example.org/policy
\tHashed Sub: policy URL(sub 26)(0 bytes)
\t\tURL - 
\tHashed Sub: signer's User ID(sub 28)(21 bytes)
\t\tUser ID - Alice <a@example.org>
\tHashed Sub: signer's User ID(sub 28)(0 bytes)
\t\tUser ID - 
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 99)
--- end

### name: control bytes in text subpackets under -g
### args: -g
--- input hex
c2 10 04 00 63 02 00 06   # version 4 signature, algorithm 99
05 1a 61 0a 62 5c   # policy URL with a newline and a backslash
00 00   # unhashed area
00 00   # hash prefix
--- stdout
New: Signature Packet(tag 2)(16 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: policy URL(sub 26)(4 bytes)
\t\tURL - a\\x0ab\\
\tHash left 2 bytes - \\x00\\x00
\tUnknown signature(pub 99)
--- end

### name: preferred algorithm lists
--- input hex
c2 20 04 00 63 02 00 16   # version 4 signature, algorithm 99
06 0b 07 09 03 0e ff   # symmetric 7 9 3 14 255
01 0b   # empty
05 15 08 02 0b 0c   # hash 8 2 11 12
06 16 02 01 00 03 04   # compression 2 1 0 3 4
00 00   # unhashed area
00 00   # hash prefix
--- stdout
New: Signature Packet(tag 2)(32 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: preferred symmetric algorithms(sub 11)(5 bytes)
\t\tSym alg - AES with 128-bit key(sym 7)
\t\tSym alg - AES with 256-bit key(sym 9)
\t\tSym alg - CAST5(sym 3)
\t\tSym alg - unknown(sym 14)
\t\tSym alg - unknown(sym 255)
\tHashed Sub: preferred symmetric algorithms(sub 11)(0 bytes)
\tHashed Sub: preferred hash algorithms(sub 21)(4 bytes)
\t\tHash alg - SHA256(hash 8)
\t\tHash alg - SHA1(hash 2)
\t\tHash alg - SHA224(hash 11)
\t\tHash alg - unknown(hash 12)
\tHashed Sub: preferred compression algorithms(sub 22)(5 bytes)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\t\tComp alg - ZIP <RFC1951>(comp 1)
\t\tComp alg - Uncompressed(comp 0)
\t\tComp alg - BZip2(comp 3)
\t\tComp alg - unknown(comp 4)
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 99)
--- end

### name: revocation key and additional decryption key class tables
--- input hex
c2 c0 3a 04 00 63 02 00 90   # version 4 signature, algorithm 99
17 0c 80 11 a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3   # revocation key class 80
17 0c c0 11 a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3   # revocation key class c0
17 0c 81 11 a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3   # revocation key class 81
17 0c 00 11 a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3   # revocation key class 00
17 0c 40 11 a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3   # revocation key class 40
17 0c c1 11 a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3   # revocation key class c1
00 60   # unhashed area
17 0a 00 01 a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3   # additional decryption key class 00
17 0a 80 01 a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3   # additional decryption key class 80
17 0a c0 01 a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3   # additional decryption key class c0
17 0a 01 01 a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3   # additional decryption key class 01
00 00   # hash prefix
--- stdout
New: Signature Packet(tag 2)(250 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: revocation key(sub 12)(22 bytes)
\t\tClass - Normal
\t\tPub alg - DSA Digital Signature Algorithm(pub 17)
\t\tFingerprint - a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3 
\tHashed Sub: revocation key(sub 12)(22 bytes)
\t\tClass - Sensitive
\t\tPub alg - DSA Digital Signature Algorithm(pub 17)
\t\tFingerprint - a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3 
\tHashed Sub: revocation key(sub 12)(22 bytes)
\t\tClass - Unknown class(81)
\t\tPub alg - DSA Digital Signature Algorithm(pub 17)
\t\tFingerprint - a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3 
\tHashed Sub: revocation key(sub 12)(22 bytes)
\t\tClass - Unknown class(00)
\t\tPub alg - DSA Digital Signature Algorithm(pub 17)
\t\tFingerprint - a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3 
\tHashed Sub: revocation key(sub 12)(22 bytes)
\t\tClass - Unknown class(40)
\t\tPub alg - DSA Digital Signature Algorithm(pub 17)
\t\tFingerprint - a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3 
\tHashed Sub: revocation key(sub 12)(22 bytes)
\t\tClass - Unknown class(c1)
\t\tPub alg - DSA Digital Signature Algorithm(pub 17)
\t\tFingerprint - a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3 
\tSub: additional decryption key(sub 10) WARNING: see CA-2000-18!!!(22 bytes)
\t\tClass - Normal
\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\tFingerprint - a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3 
\tSub: additional decryption key(sub 10) WARNING: see CA-2000-18!!!(22 bytes)
\t\tClass - Strong request
\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\tFingerprint - a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3 
\tSub: additional decryption key(sub 10) WARNING: see CA-2000-18!!!(22 bytes)
\t\tClass - Unknown class(c0)
\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\tFingerprint - a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3 
\tSub: additional decryption key(sub 10) WARNING: see CA-2000-18!!!(22 bytes)
\t\tClass - Unknown class(01)
\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\tFingerprint - a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3 
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 99)
--- end

### name: notation flags and values
--- input hex
c2 56 04 00 63 02 00 4c   # version 4 signature, algorithm 99
1a 14 80 00 00 00 00 0f 00 02 77 68 6f 40 65 78 61 6d 70 6c 65 2e 6f 72 67 6d 65   # human-readable
1a 14 81 00 00 00 00 0f 00 02 62 69 6e 40 65 78 61 6d 70 6c 65 2e 6f 72 67 00 ff   # unknown flag1
0b 14 00 00 00 01 00 01 00 01 6e 01   # normal, flag4 01
09 14 80 02 03 04 00 00 00 00   # every flag byte set, empty name and value
00 00   # unhashed area
00 00   # hash prefix
--- stdout
New: Signature Packet(tag 2)(86 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: notation data(sub 20)(25 bytes)
\t\tFlag - Human-readable
\t\tName - who@example.org
\t\tValue - me
\tHashed Sub: notation data(sub 20)(25 bytes)
\t\tFlag - Unknown flag1(81)
\t\tName - bin@example.org
\t\tValue - 00 ff 
\tHashed Sub: notation data(sub 20)(10 bytes)
\t\tFlag - NormalUnknown flag4(01)
\t\tName - n
\t\tValue - 01 
\tHashed Sub: notation data(sub 20)(8 bytes)
\t\tFlag - Human-readableUnknown flag2(02)Unknown flag3(03)Unknown flag4(04)
\t\tName - 
\t\tValue - 
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 99)
--- end

### name: notation value in hexadecimal under -g
### args: -g
--- input hex
c2 17 04 00 63 02 00 0d   # version 4 signature, algorithm 99
0c 14 00 00 00 00 00 01 00 02 6b 00 41   # normal, binary value
00 00   # unhashed area
00 00   # hash prefix
--- stdout
New: Signature Packet(tag 2)(23 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: notation data(sub 20)(11 bytes)
\t\tFlag - Normal
\t\tName - k
\t\tValue - \\x00A
\tHash left 2 bytes - \\x00\\x00
\tUnknown signature(pub 99)
--- end

### name: key flags bit by bit and key server preferences
--- input hex
c2 25 04 00 63 02 00 1b   # version 4 signature, algorithm 99
02 1b 03   # certify, sign
02 1b 40   # bit 0x40 only
02 1b ff   # every bit
03 1b 0c 01   # encrypt bits, second byte skipped
02 1b 00   # no bit
02 17 80   # no-modify
02 17 00   # normal
04 17 01 80 80   # unknown flag, two bytes skipped
00 00   # unhashed area
00 00   # hash prefix
--- stdout
New: Signature Packet(tag 2)(37 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: key flags(sub 27)(1 bytes)
\t\tFlag - This key may be used to certify other keys
\t\tFlag - This key may be used to sign data
\tHashed Sub: key flags(sub 27)(1 bytes)
\tHashed Sub: key flags(sub 27)(1 bytes)
\t\tFlag - This key may be used to certify other keys
\t\tFlag - This key may be used to sign data
\t\tFlag - This key may be used to encrypt communications
\t\tFlag - This key may be used to encrypt storage
\t\tFlag - The private component of this key may have been split by a secret-sharing mechanism
\t\tFlag - This key may be used for authentication
\t\tFlag - The private component of this key may be in the possession of more than one person
\tHashed Sub: key flags(sub 27)(2 bytes)
\t\tFlag - This key may be used to encrypt communications
\t\tFlag - This key may be used to encrypt storage
\tHashed Sub: key flags(sub 27)(1 bytes)
\tHashed Sub: key server preferences(sub 23)(1 bytes)
\t\tFlag - No-modify
\tHashed Sub: key server preferences(sub 23)(1 bytes)
\t\tFlag - Normal
\tHashed Sub: key server preferences(sub 23)(3 bytes)
\t\tFlag - Unknown flag(01)
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 99)
--- end

### name: reasons for revocation
--- input hex
c2 2f 04 00 63 02 00 25   # version 4 signature, algorithm 99
02 1d 00   # reason 0
09 1d 01 6e 65 77 20 6b 65 79   # reason 1
06 1d 02 6c 6f 73 74   # reason 2
02 1d 03   # reason 3
06 1d 20 6c 65 66 74   # reason 32
02 1d 04   # reason 4
03 1d 64 78   # reason 100
00 00   # unhashed area
00 00   # hash prefix
--- stdout
New: Signature Packet(tag 2)(47 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: reason for revocation(sub 29)(1 bytes)
\t\tReason - No reason specified
\t\tComment - 
\tHashed Sub: reason for revocation(sub 29)(8 bytes)
\t\tReason - Key is superceded
\t\tComment - new key
\tHashed Sub: reason for revocation(sub 29)(5 bytes)
\t\tReason - Key material has been compromised
\t\tComment - lost
\tHashed Sub: reason for revocation(sub 29)(1 bytes)
\t\tReason - Key is retired and no longer used
\t\tComment - 
\tHashed Sub: reason for revocation(sub 29)(5 bytes)
\t\tReason - User ID information is no longer valid
\t\tComment - left
\tHashed Sub: reason for revocation(sub 29)(1 bytes)
\t\tReason - Unknown reason( 4)
\t\tComment - 
\tHashed Sub: reason for revocation(sub 29)(2 bytes)
\t\tReason - Unknown reason(100)
\t\tComment - x
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 99)
--- end

### name: features and signature target
--- input hex
c2 33 04 00 63 02 00 29   # version 4 signature, algorithm 99
02 1e 01   # modification detection
02 1e 03   # and another bit
02 1e 00   # none
03 1e 02 ff   # bit 1 only, second byte skipped
17 1f 01 08 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13   # target: RSA, SHA256, 20-byte digest
03 1f 11 02   # target with no digest
00 00   # unhashed area
00 00   # hash prefix
--- stdout
New: Signature Packet(tag 2)(51 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: features(sub 30)(1 bytes)
\t\tFlag - Modification detection (packets 18 and 19)
\tHashed Sub: features(sub 30)(1 bytes)
\t\tFlag - Modification detection (packets 18 and 19)
\tHashed Sub: features(sub 30)(1 bytes)
\t\tFlag - undefined
\tHashed Sub: features(sub 30)(2 bytes)
\t\tFlag - undefined
\tHashed Sub: signature target(sub 31)(22 bytes)
\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\tHash alg - SHA256(hash 8)
\t\tTarget signature digest(20 bytes)
\tHashed Sub: signature target(sub 31)(2 bytes)
\t\tPub alg - DSA Digital Signature Algorithm(pub 17)
\t\tHash alg - SHA1(hash 2)
\t\tTarget signature digest(0 bytes)
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 99)
--- end

### name: issuer key ID of 10 bytes reads 8
--- input hex
c2 16 04 00 63 02 00 0e   # version 4 signature, algorithm 99, 14 hashed
0b 10 01 23 45 67 89 ab cd ef   # issuer key ID, length 11
01 64   # taken as a subpacket of length 1, type 100
00 00 00 00   # no unhashed area, hash prefix
b4 02 6f 6b
--- stdout
New: Signature Packet(tag 2)(22 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: issuer key ID(sub 16)(10 bytes)
\t\tKey ID - 0x0123456789ABCDEF
\tHashed Sub: unknown(sub 100)(0 bytes)
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 99)
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: subpacket length 0 gives n of -1
--- input hex
c2 17 04 00 01 02 00 02   # version 4 signature, RSA, 2 hashed
00 1b 00   # length 0, key flags, reads the byte 00
00 1e 00   # length 0, features, reads the byte 00
00 01 00 1f 01 02   # 1 unhashed: length 0, signature target, reads 01 02
00 00 00 01 01   # hash prefix, RSA integer
b4 02 6f 6b
--- stdout
New: Signature Packet(tag 2)(23 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA1(hash 2)
\tHashed Sub: key flags(sub 27)(-1 bytes)
\tHashed Sub: features(sub 30)(-1 bytes)
\t\tFlag - undefined
\tSub: signature target(sub 31)(-1 bytes)
\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\tHash alg - SHA1(hash 2)
\t\tTarget signature digest(-3 bytes)
\tHash left 2 bytes - 00 00 
\tRSA m^d mod n(1 bits) - ...
\t\t-> PKCS-1
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: five-octet subpacket length 0x80000000
--- input hex
c2 23 04 00 01 02 00 12   # version 4 signature, RSA, 18 hashed
ff 80 00 00 00 1d 07   # reason for revocation, length 0x80000000, code 7
ff 80 00 00 00 1f 01 02   # signature target, length 0x80000000
ff 7f ff ff ff 07 01   # revocable, length 0x7fffffff
00 00 00 00 00 01 01   # no unhashed area, hash prefix, RSA integer
b4 02 6f 6b
--- stdout
New: Signature Packet(tag 2)(35 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA1(hash 2)
\tHashed Sub: reason for revocation(sub 29)(-2147483648 bytes)
\t\tReason - Unknown reason( 7)
\t\tComment - 
\tHashed Sub: signature target(sub 31)(-2147483648 bytes)
\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\tHash alg - SHA1(hash 2)
\t\tTarget signature digest(-2147483650 bytes)
\tHashed Sub: revocable(sub 7)(2147483646 bytes)
\t\tRevocable - Yes
\tHash left 2 bytes - 00 00 
\tRSA m^d mod n(1 bits) - ...
\t\t-> PKCS-1
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: embedded back-signature
### args: -u
--- input hex
c2 48 04 18 01 08 00 09   # subkey binding, RSA, SHA256, 9 hashed
05 02 5f 5e 10 00   # creation time
02 1b 02   # key flags: sign
00 32   # unhashed area
09 10 01 23 45 67 89 ab cd ef   # issuer
21 20   # embedded signature
04 19 11 08 00 06   # primary key binding, DSA, SHA256, 6 hashed
05 02 60 00 00 00   # creation time
00 0a   # unhashed
09 10 01 23 45 67 89 ab cd ef   # issuer
12 34 00 01 01 00 01 01   # hash prefix, r, s
05 03 00 00 0e 10   # expiration 3600
ab cd 00 01 01   # hash prefix, RSA integer
b4 02 6f 6b
--- stdout
New: Signature Packet(tag 2)(72 bytes)
\tVer 4 - new
\tSig type - Subkey Binding Signature(0x18).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA256(hash 8)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sun Sep 13 12:26:40 UTC 2020
\tHashed Sub: key flags(sub 27)(1 bytes)
\t\tFlag - This key may be used to sign data
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0x0123456789ABCDEF
\tSub: embedded signature(sub 32)(32 bytes)
\tVer 4 - new
\tSig type - Primary Key Binding Signature(0x19).
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tHash alg - SHA256(hash 8)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Thu Jan 14 08:25:36 UTC 2021
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0x0123456789ABCDEF
\tHash left 2 bytes - 12 34 
\tDSA r(1 bits) - ...
\tDSA s(1 bits) - ...
\t\t-> hash(DSA q bits)
\tSub: signature expiration time(sub 3)(4 bytes)
\t\tTime - Thu Jan 14 09:25:36 UTC 2021
\tHash left 2 bytes - ab cd 
\tRSA m^d mod n(1 bits) - ...
\t\t-> PKCS-1
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: embedded signature of unknown version takes its whole body
--- input hex
c2 10 04 00 63 02 00 06   # version 4 signature, algorithm 99
05 20 09 01 02 03   # embedded version 9, 3 more bytes
00 00   # unhashed area
00 00   # hash prefix
--- stdout
New: Signature Packet(tag 2)(16 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: embedded signature(sub 32)(4 bytes)
\tVer 9 - unknown
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 99)
--- end

### name: short bodies: fixed layouts, minimum one and two, notation shorter than its subpacket
### args: -u
--- input hex
c2 27 04 00 63 02 00 09   # version 4 signature, algorithm 99, 9 hashed
03 02 5f 5e 10 00   # creation time with n 2 still reads 4 bytes
02 1f 11 08   # signature target with n 1 reads 2 bytes
01 17 00   # key server preferences with n 0 reads 1 byte
00 0c   # 12 unhashed
0c 14 00 00 00 00 00 01 00 01 6e 41   # notation of n 11 whose lengths take 10
ff ee   # hash prefix
# The skip after the prefix counts from the declared areas: 39 - 10 - 9 - 12 = 8,
# four more than the body holds, since the hashed loop read 13 bytes for its 9.
de ad be ef 01 02 03 04
b4 02 6f 6b
--- stdout
New: Signature Packet(tag 2)(39 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: signature creation time(sub 2)(2 bytes)
\t\tTime - Sun Sep 13 12:26:40 UTC 2020
\tHashed Sub: signature target(sub 31)(1 bytes)
\t\tPub alg - DSA Digital Signature Algorithm(pub 17)
\t\tHash alg - SHA256(hash 8)
\t\tTarget signature digest(-1 bytes)
\tHashed Sub: key server preferences(sub 23)(0 bytes)
\t\tFlag - Normal
\tSub: notation data(sub 20)(11 bytes)
\t\tFlag - Normal
\t\tName - n
\t\tValue - 41 
\tHash left 2 bytes - ff ee 
\tUnknown signature(pub 99)
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: embedded version 3 signature leaves the creation time, unknown algorithm takes its body
### args: -u
--- input hex
c2 2d 04 00 63 02 00 23   # version 4 signature, algorithm 99, 35 hashed
05 02 00 00 00 64   # creation time 100
16 20   # embedded signature, n 21
03 05 00 5f 5e 10 00 01 02 03 04 05 06 07 08 16 02 aa bb   # version 3, algorithm 22
01 02   # the rest of the embedded body, skipped
05 03 00 00 00 0a   # expiration 10: 100 + 10, the version 3 time is not stored
00 00 00 00   # no unhashed area, hash prefix
b4 02 6f 6b
--- stdout
New: Signature Packet(tag 2)(45 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Thu Jan  1 00:01:40 UTC 1970
\tHashed Sub: embedded signature(sub 32)(21 bytes)
\tVer 3 - old
\tHash material(5 bytes):
\t\tSig type - Signature of a binary document(0x00).
\t\tCreation time - Sun Sep 13 12:26:40 UTC 2020
\tKey ID - 0x0102030405060708
\tPub alg - unknown(pub 22)
\tHash alg - SHA1(hash 2)
\tHash left 2 bytes - aa bb 
\tUnknown signature(pub 22)
\tHashed Sub: signature expiration time(sub 3)(4 bytes)
\t\tTime - Thu Jan  1 00:01:50 UTC 1970
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 99)
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

# A subpacket of 192 octets has the two-octet length c0 00: ((0xc0 - 192) << 8)
# + 0x00 + 192. Its body is the type and 191 octets of text. The packet's own
# length, 204, is two octets too: c0 0c.
### name: a subpacket with a two-octet length
### args: -u
--- input hex
c2 c0 0c                  # new-format signature, 204 octets
04 00 63 02 00 c2         # version 4, binary document, algorithm 99, SHA1, 194 hashed octets
c0 00 1c                  # 192 octets: signer's user ID
61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61
61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61
61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61
61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61
61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61
61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61
61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61
61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61
61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61
61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61
61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61
61 61 61 61 61 61 61 61 61 61 61 61 61 61 61
00 00                     # unhashed area
00 00                     # hash prefix
--- stdout
New: Signature Packet(tag 2)(204 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - unknown(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: signer's User ID(sub 28)(191 bytes)
\t\tUser ID - aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 99)
--- end
