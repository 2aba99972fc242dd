# --redact: identifying values by their pseudonyms, structure and lengths as they are.
### name: every kind of value by its pseudonym, equal values by the same one
### args: --redact -u
--- input file redact/identities.gpg
--- stdout
Old: Public Key Packet(tag 6)(10 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep 13 12:26:40 UTC 2020
\tPub alg - unknown(pub 100)
\tUnknown public key(pub 100)
Old: User ID Packet(tag 13)(15 bytes)
\tUser ID - User 1 <user1@redacted.invalid>
New: Signature Packet(tag 2)(141 bytes)
\tVer 4 - new
\tSig type - Positive certification of a User ID and Public Key packet(0x13).
\tPub alg - unknown(pub 100)
\tHash alg - SHA1(hash 2)
\tHashed Sub: notation data(sub 20)(17 bytes)
\t\tFlag - Human-readable
\t\tName - n@x
\t\tValue - value-1
\tHashed Sub: notation data(sub 20)(14 bytes)
\t\tFlag - Normal
\t\tName - b@x
\t\tValue - 00 00 02 
\tHashed Sub: policy URL(sub 26)(15 bytes)
\t\tURL - https://redacted.invalid/1
\tHashed Sub: signer's User ID(sub 28)(15 bytes)
\t\tUser ID - User 1 <user1@redacted.invalid>
\tHashed Sub: revocation key(sub 12)(22 bytes)
\t\tClass - Normal
\t\tPub alg - DSA Digital Signature Algorithm(pub 17)
\t\tFingerprint - ee ee ee ee ee ee ee ee ee ee ee ee ee ee ee ee 00 00 00 01 
\tHashed Sub: regular expression(sub 6)(8 bytes)
\t\tRegex - regex-1\x00
\tHashed Sub: reason for revocation(sub 29)(6 bytes)
\t\tReason - User ID information is no longer valid
\t\tComment - comment-1
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0xEEEEEEEE00000002
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0xEEEEEEEE00000001
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 100)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - User 2 <user2@redacted.invalid>
Old: User ID Packet(tag 13)(15 bytes)
\tUser ID - User 1 <user1@redacted.invalid>
Old: User ID Packet(tag 13)(0 bytes)
\tUser ID - 
Old: Public-Key Encrypted Session Key Packet(tag 1)(12 bytes)
\tNew version(3)
\tKey ID - 0xEEEEEEEE00000003
\tPub alg - unknown(pub 100)
\t\tunknown(pub 100)
\t\t-> m = sym alg(1 byte) + checksum(2 bytes) + PKCS-1 block type 02
Old: Public-Key Encrypted Session Key Packet(tag 1)(12 bytes)
\tNew version(3)
\tKey ID - 0x0000000000000000
\tPub alg - unknown(pub 100)
\t\tunknown(pub 100)
\t\t-> m = sym alg(1 byte) + checksum(2 bytes) + PKCS-1 block type 02
New: Literal Data Packet(tag 11)(16 bytes)
\tFormat - binary
\tFilename - file-1
\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\tLiteral - ...
--- end

### name: a fingerprint holds its key ID's pseudonym where it holds the key ID (v4 last, v6 first)
### args: --redact --modern --fingerprint -u
--- input hex
98 0a 04 5f 5e 10 00 64 01 02 03 04   # public key A, v4, algorithm 100: fingerprint AA758AC2...E73FB568
c2 4e 04 00 64 08 00 3a   # signature v4, binary document, algorithm 100, SHA256, 58 hashed
16 21 04 aa 75 8a c2 f8 78 8a 06 91 1a 78 52 72 59 30 45 e7 3f b5 68   # issuer fingerprint: A's
22 23 06 d0 d1 d2 d3 d4 d5 d6 d7 d8 d9 da db dc dd de df   # intended recipient: a v6 key D
   e0 e1 e2 e3 e4 e5 e6 e7 e8 e9 ea eb ec ed ee ef
00 0a   # 10 unhashed
09 10 d0 d1 d2 d3 d4 d5 d6 d7   # issuer key ID: D's, the first 8 octets of its fingerprint
00 00   # hash left 2 bytes
--- stdout
Old: Public Key Packet(tag 6)(10 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep 13 12:26:40 UTC 2020
\tPub alg - Private or Experimental Use(pub 100)
\tUnknown public key(pub 100)
\tFingerprint - EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE00000001
\tKey ID - 0xEEEEEEEE00000001
New: Signature Packet(tag 2)(78 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - Private or Experimental Use(pub 100)
\tHash alg - SHA256(hash 8)
\tHashed Sub: issuer fingerprint(sub 33)(21 bytes)
\t\tKey version - 4
\t\tFingerprint - ee ee ee ee ee ee ee ee ee ee ee ee ee ee ee ee 00 00 00 01 
\tHashed Sub: intended recipient fingerprint(sub 35)(33 bytes)
\t\tKey version - 6
\t\tFingerprint - ee ee ee ee 00 00 00 02 ee ee ee ee ee ee ee ee ee ee ee ee ee ee ee ee ee ee ee ee ee ee ee ee 
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0xEEEEEEEE00000002
\tHash left 2 bytes - 00 00 
\tUnknown signature(pub 100)
--- end

### name: -i shows no integer under --redact, secret or public
### args: --redact -u -i
### args: --redact -u
--- input hex
94 1b 04 00 00 00 00 01  00 01 01  00 02 03   # secret key, RSA n 1, e 3
      00                                      # usage: not protected
      00 01 01  00 01 01  00 01 01  00 01 01  # d p q u
      12 34                                   # checksum
--- stdout
Old: Secret Key Packet(tag 5)(27 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tRSA d(1 bits) - ...
\tRSA p(1 bits) - ...
\tRSA q(1 bits) - ...
\tRSA u(1 bits) - ...
\tChecksum - 12 34 
--- end

### name: --hex shows the framing octets of a redacted field, none of its value
### args: --redact --hex
--- input hex
b4 03 42 6f 62   # user ID "Bob"
c2 10 04 00 64 02 00 00   # signature v4, binary document, algorithm 100, no hashed area
00 0a 09 10 11 22 33 44 55 66 77 88   # issuer key ID
00 00   # hash left 2 bytes
--- stdout
Old: User ID Packet(tag 13)(3 bytes)
#       0  b4 03                                             |..|
\tUser ID - User 1 <user1@redacted.invalid>
#       2  ... 3 bytes not shown (--redact)
New: Signature Packet(tag 2)(16 bytes)
#       5  c2 10                                             |..|
\tVer 4 - new
#       7  04                                                |.|
\tSig type - Signature of a binary document(0x00).
#       8  00                                                |.|
\tPub alg - unknown(pub 100)
#       9  64                                                |d|
\tHash alg - SHA1(hash 2)
#      10  02                                                |.|
\tSub: issuer key ID(sub 16)(8 bytes)
#      11  00 00 00 0a 09 10                                 |......|
\t\tKey ID - 0xEEEEEEEE00000001
#      17  ... 8 bytes not shown (--redact)
\tHash left 2 bytes - 00 00 
#      25  00 00                                             |..|
\tUnknown signature(pub 100)
--- end

### name: JSON members hold the pseudonyms, their bytes are counted and marked
### args: --redact --json --hex
--- input hex
b4 03 42 6f 62   # user ID "Bob"
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":13,"name":"user_id","header":"old","depth":0,"length":3,"header_bytes":{"depth":0,"offset":0,"length":2,"hex":"B403","elided":0},"user_id":"User 1 <user1@redacted.invalid>","user_id_bytes":{"depth":0,"offset":2,"length":3,"hex":"","elided":3,"redacted":true}}
{"end":"complete"}
--- end

### name: armor header values but Version, Hash and Charset by pseudonyms; a line without a key all value
### args: --redact --all-blocks
--- input text
-----BEGIN PGP PUBLIC KEY BLOCK-----
Version: test 1
Comment: Alice <a@x.org>
Comment: 0123 4567
Comment: Alice <a@x.org>
alice@x.org
Hash: SHA1

tANhYmM=
=abcd
-----END PGP PUBLIC KEY BLOCK-----
--- stdout
Armor: PUBLIC KEY BLOCK(block 1)
\tHeader - Version: test 1
\tHeader - Comment: header-1
\tHeader - Comment: header-2
\tHeader - Comment: header-1
\tHeader - header-3
\tHeader - Hash: SHA1
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - User 1 <user1@redacted.invalid>
Armor checksum: =abcd
--- end
