# Public and secret keys and subkeys of versions 2, 3 and 4.
# A tiny version 4 RSA public part used throughout (12 bytes):
#   04 | 00 00 00 00 | 01 | n: 00 01 01 | e: 00 02 03

### name: v4 RSA key and subkey with their integers and UTC times
### args: -u -i
--- input hex
98 0c 04 00 00 00 00 01  00 01 01  00 02 03
b8 0f 04 3b 9a ca 00 02  00 09 01 ff  00 11 01 00 01   # subkey, tag 14, 1000000000
--- stdout
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - 01 
\tRSA e(2 bits) - 03 
Old: Public Subkey Packet(tag 14)(15 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep  9 01:46:40 UTC 2001
\tPub alg - RSA Encrypt-Only(pub 2)
\tRSA n(9 bits) - 01 ff 
\tRSA e(17 bits) - 01 00 01 
--- end

### name: the same in local time, integers elided
### args: {in}
### env: TZ=EST5EDT
--- input hex
98 0c 04 00 00 00 00 01  00 01 01  00 02 03
b8 0f 04 3b 9a ca 00 02  00 09 01 ff  00 11 01 00 01
--- stdout
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Wed Dec 31 19:00:00 EST 1969
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
Old: Public Subkey Packet(tag 14)(15 bytes)
\tVer 4 - new
\tPublic key creation time - Sat Sep  8 21:46:40 EDT 2001
\tPub alg - RSA Encrypt-Only(pub 2)
\tRSA n(9 bits) - ...
\tRSA e(17 bits) - ...
--- end

### name: integer values in the alternate form under -g
### args: -u -g -i
--- input hex
b8 0f 04 3b 9a ca 00 02  00 09 01 ff  00 11 01 00 01
--- stdout
Old: Public Subkey Packet(tag 14)(15 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep  9 01:46:40 UTC 2001
\tPub alg - RSA Encrypt-Only(pub 2)
\tRSA n(9 bits) - \\x01\\xff
\tRSA e(17 bits) - \\x01\\x00\\x01
--- end

### name: v4 DSA and ElGamal public integers; a zero-bit integer reads no value
### args: -i
--- input hex
98 12 04 00 00 00 00 11  00 01 01  00 01 02  00 01 03  00 08 04
b8 0e 04 00 00 00 00 10  00 00  00 02 02  00 01 01
--- stdout
Old: Public Key Packet(tag 6)(18 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tDSA p(1 bits) - 01 
\tDSA q(1 bits) - 02 
\tDSA g(1 bits) - 03 
\tDSA y(8 bits) - 04 
Old: Public Subkey Packet(tag 14)(14 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - ElGamal Encrypt-Only(pub 16)
\tElGamal p(0 bits) - 
\tElGamal g(2 bits) - 02 
\tElGamal y(1 bits) - 01 
--- end

### name: v3 and v2 keys carry RSA integers whatever their algorithm
### args: -u
--- input hex
99 00 0e 03 80 00 00 00 00 0a 11  00 01 01  00 02 03   # DSA byte, validity 10 days
b8 0e 02 ff ff ff ff ff ff 15  00 01 01  00 02 03      # v2 subkey, algorithm 21
--- stdout
Old: Public Key Packet(tag 6)(14 bytes)
\tVer 3 - old
\tPublic key creation time - Tue Jan 19 03:14:08 UTC 2038
\tValid days - 10[0 is forever]
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
Old: Public Subkey Packet(tag 14)(14 bytes)
\tVer 2 - old
\tPublic key creation time - Sun Feb  7 06:28:15 UTC 2106
\tValid days - 65535[0 is forever]
\tPub alg - Reserved for Diffie-Hellman (pub 21)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
--- end

### name: v4 unknown algorithm skips the rest of the body; the next packet follows
### args: -u
--- input hex
98 0a 04 00 00 00 00 13 aa bb cc dd                    # algorithm 19, 4 unknown bytes
b8 0a 04 00 00 00 00 16 98 0c 98 0c                    # algorithm 22, bytes that look like headers
98 0c 04 00 00 00 00 01  00 01 01  00 02 03
--- stdout
Old: Public Key Packet(tag 6)(10 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Reserved for ECDSA(pub 19)
\tUnknown public key(pub 19)
Old: Public Subkey Packet(tag 14)(10 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - unknown(pub 22)
\tUnknown public key(pub 22)
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
--- end

### name: unknown version 5 of a public key is fatal after the version label
### status: 1
--- input hex
98 06 05 00 00 00 00 01
--- stdout
Old: Public Key Packet(tag 6)(6 bytes)
\tVer 5 - \c
--- stderr
quelpix: unknown version (5).
--- end

### name: unknown version 0 of a secret subkey is fatal before the secret part
### status: 1
--- input hex
9c 01 00
--- stdout
Old: Secret Subkey Packet(tag 7)(1 bytes)
\tVer 0 - \c
--- stderr
quelpix: unknown version (0).
--- end

### name: unknown version 255 of a secret key
### status: 1
--- input hex
94 03 ff 00 00
--- stdout
Old: Secret Key Packet(tag 5)(3 bytes)
\tVer 255 - \c
--- stderr
quelpix: unknown version (255).
--- end

### name: unprotected RSA secret key reads nothing past its checksum
### args: -u -i
--- input hex
94 1b 04 00 00 00 00 01  00 01 01  00 02 03
      00                                  # usage: not protected
      00 01 01  00 01 01  00 01 01  00 01 01
      12 34                               # checksum
98 0c 04 00 00 00 00 01  00 01 01  00 02 03
--- stdout
Old: Secret Key Packet(tag 5)(27 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - 01 
\tRSA e(2 bits) - 03 
\tRSA d(1 bits) - 01 
\tRSA p(1 bits) - 01 
\tRSA q(1 bits) - 01 
\tRSA u(1 bits) - 01 
\tChecksum - 12 34 
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - 01 
\tRSA e(2 bits) - 03 
--- end

### name: unprotected DSA and ElGamal (algorithm 20) secret subkeys
### args: -u
--- input hex
9c 18 04 00 00 00 00 11  00 01 01  00 01 01  00 01 01  00 01 01
      00  00 01 01  00 00
9c 15 04 00 00 00 00 14  00 01 01  00 01 01  00 01 01
      00  00 01 01  ff fe
--- stdout
Old: Secret Subkey Packet(tag 7)(24 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tDSA p(1 bits) - ...
\tDSA q(1 bits) - ...
\tDSA g(1 bits) - ...
\tDSA y(1 bits) - ...
\tDSA x(1 bits) - ...
\tChecksum - 00 00 
Old: Secret Subkey Packet(tag 7)(21 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Reserved formerly ElGamal Encrypt or Sign(pub 20)
\tElGamal p(1 bits) - ...
\tElGamal g(1 bits) - ...
\tElGamal y(1 bits) - ...
\tElGamal x(1 bits) - ...
\tChecksum - ff fe 
--- end

### name: usage 254, AES-256, iterated and salted, 16-byte IV, encrypted RSA
### args: -u
--- input hex
94 2e 04 00 00 00 00 01  00 01 01  00 02 03
      fe 09
      03 08 01 02 03 04 05 06 07 08 60          # SHA256, salt, coded count 96
      a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af
      de ad be ef 00                            # encrypted material, passed over
98 0c 04 00 00 00 00 01  00 01 01  00 02 03
--- stdout
Old: Secret Key Packet(tag 5)(46 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tSym alg - AES with 256-bit key(sym 9)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA256(hash 8)
\t\tSalt - 01 02 03 04 05 06 07 08 
\t\tCount - 65536(coded count 96)
\tIV - a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af 
\tEncrypted RSA d
\tEncrypted RSA p
\tEncrypted RSA q
\tEncrypted RSA u
\tEncrypted SHA1 hash
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
--- end

### name: salt and IV in the alternate form under -g
### args: -u -g
--- input hex
9c 28 04 00 00 00 00 10  00 01 01  00 01 01  00 01 01
      ff 03
      01 0a 41 42 43 00 5c 20 7e 7f             # salted, SHA512
      61 62 63 64 65 66 67 ff                   # CAST5: 8-byte IV
      01 02 03 04 05
--- stdout
Old: Secret Subkey Packet(tag 7)(40 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - ElGamal Encrypt-Only(pub 16)
\tElGamal p(1 bits) - ...
\tElGamal g(1 bits) - ...
\tElGamal y(1 bits) - ...
\tSym alg - CAST5(sym 3)
\tSalted string-to-key(s2k 1):
\t\tHash alg - SHA512(hash 10)
\t\tSalt - ABC\\x00\\ ~\\x7f
\tIV - abcdefg\\xff
\tEncrypted ElGamal x
\tEncrypted checksum
--- end

### name: usage 254 with the GnuPG string-to-key has no IV
### args: -u
--- input hex
94 16 04 00 00 00 00 01  00 01 01  00 02 03
      fe 00
      65 02 47 4e 55 01                         # s2k 101, hash, "GNU", mode 1
      aa bb
9c 18 04 00 00 00 00 11  00 01 01  00 01 01  00 01 01  00 01 01
      00  00 01 01  00 00
--- stdout
Old: Secret Key Packet(tag 5)(22 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tSym alg - Plaintext or unencrypted data(sym 0)
\tGnuPG string-to-key(s2k 101)
\tEncrypted RSA d
\tEncrypted RSA p
\tEncrypted RSA q
\tEncrypted RSA u
\tEncrypted SHA1 hash
Old: Secret Subkey Packet(tag 7)(24 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tDSA p(1 bits) - ...
\tDSA q(1 bits) - ...
\tDSA g(1 bits) - ...
\tDSA y(1 bits) - ...
\tDSA x(1 bits) - ...
\tChecksum - 00 00 
--- end

### name: usage 255 with an unknown cipher prints an empty IV
### args: -u
--- input hex
94 19 04 00 00 00 00 11  00 01 01  00 01 01  00 01 01  00 01 01
      ff 14  00 02                              # sym 20, simple s2k, SHA1
      01 02 03
--- stdout
Old: Secret Key Packet(tag 5)(25 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tDSA p(1 bits) - ...
\tDSA q(1 bits) - ...
\tDSA g(1 bits) - ...
\tDSA y(1 bits) - ...
\tSym alg - unknown(sym 20)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
\tIV - 
\tEncrypted DSA x
\tEncrypted checksum
--- end

### name: usage 255 with the reserved and an unknown string-to-key type
### args: -u
--- input hex
94 18 04 00 00 00 00 01  00 01 01  00 02 03
      ff 02  02  11 12 13 14 15 16 17 18  99   # 3DES, reserved s2k, IV, 1 byte
94 15 04 00 00 00 00 01  00 01 01  00 02 03
      ff 00  07  77 77 77 77 77 77             # plaintext, s2k type 7, no IV bytes
--- stdout
Old: Secret Key Packet(tag 5)(24 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tSym alg - Triple-DES(sym 2)
\tReserved string-to-key(s2k 2)
\tIV - 11 12 13 14 15 16 17 18 
\tEncrypted RSA d
\tEncrypted RSA p
\tEncrypted RSA q
\tEncrypted RSA u
\tEncrypted checksum
Old: Secret Key Packet(tag 5)(21 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tSym alg - Plaintext or unencrypted data(sym 0)
\tUnknown string-to-key(s2k 7)
\tIV - 
\tEncrypted RSA d
\tEncrypted RSA p
\tEncrypted RSA q
\tEncrypted RSA u
\tEncrypted checksum
--- end

### name: usage 7 is itself the cipher, with a simple IDEA-style key
### args: -u
--- input hex
9c 24 04 00 00 00 00 10  00 01 01  00 01 01  00 01 01
      07
      00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f
      c0 c1 c2 c3
--- stdout
Old: Secret Subkey Packet(tag 7)(36 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - ElGamal Encrypt-Only(pub 16)
\tElGamal p(1 bits) - ...
\tElGamal g(1 bits) - ...
\tElGamal y(1 bits) - ...
\tSym alg - AES with 128-bit key(sym 7)
\tSimple string-to-key for IDEA
\tIV - 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 
\tEncrypted ElGamal x
\tEncrypted checksum
--- end

### name: usage 200 names no cipher and has no IV bytes
### args: -u
--- input hex
94 0f 04 00 00 00 00 01  00 01 01  00 02 03
      c8 aa bb
--- stdout
Old: Secret Key Packet(tag 5)(15 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tSym alg - unknown(sym 200)
\tSimple string-to-key for IDEA
\tIV - 
\tEncrypted RSA d
\tEncrypted RSA p
\tEncrypted RSA q
\tEncrypted RSA u
\tEncrypted checksum
--- end

### name: v3 protected secret key shows the integers' clear bit counts
### args: -u -i
--- input hex
95 00 26 03 00 00 00 00 00 00 01  00 01 01  00 02 03
      01                                        # usage 1: IDEA
      11 22 33 44 55 66 77 88
      00 08 aa  00 09 bb cc  00 01 01  00 01 01
      ab cd
--- stdout
Old: Secret Key Packet(tag 5)(38 bytes)
\tVer 3 - old
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tValid days - 0[0 is forever]
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - 01 
\tRSA e(2 bits) - 03 
\tSym alg - IDEA(sym 1)
\tSimple string-to-key for IDEA
\tIV - 11 22 33 44 55 66 77 88 
\tEncrypted RSA d(8 bits) - aa 
\tEncrypted RSA p(9 bits) - bb cc 
\tEncrypted RSA q(1 bits) - 01 
\tEncrypted RSA u(1 bits) - 01 
\tChecksum - ab cd 
--- end

### name: v2 secret subkey with usage 255 and a salted key; plain v3 secret key
### args: -u
--- input hex
9c 30 02 00 00 00 00 00 00 03  00 01 01  00 02 03
      ff 03  01 01  01 02 03 04 05 06 07 08       # CAST5, salted, MD5
      e0 e1 e2 e3 e4 e5 e6 e7
      00 01 01  00 01 01  00 01 01  00 01 01
      00 01
94 1d 03 00 00 00 00 00 00 02  00 01 01  00 02 03
      00  00 01 01  00 01 01  00 01 01  00 01 01
      00 02
--- stdout
Old: Secret Subkey Packet(tag 7)(48 bytes)
\tVer 2 - old
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tValid days - 0[0 is forever]
\tPub alg - RSA Sign-Only(pub 3)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tSym alg - CAST5(sym 3)
\tSalted string-to-key(s2k 1):
\t\tHash alg - MD5(hash 1)
\t\tSalt - 01 02 03 04 05 06 07 08 
\tIV - e0 e1 e2 e3 e4 e5 e6 e7 
\tEncrypted RSA d(1 bits) - ...
\tEncrypted RSA p(1 bits) - ...
\tEncrypted RSA q(1 bits) - ...
\tEncrypted RSA u(1 bits) - ...
\tChecksum - 00 01 
Old: Secret Key Packet(tag 5)(29 bytes)
\tVer 3 - old
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tValid days - 0[0 is forever]
\tPub alg - RSA Encrypt-Only(pub 2)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tRSA d(1 bits) - ...
\tRSA p(1 bits) - ...
\tRSA q(1 bits) - ...
\tRSA u(1 bits) - ...
\tChecksum - 00 02 
--- end

# A secret key of an unknown algorithm: the public part passes over the whole
# body, so the secret part reads nothing and the next packet lists normally.
### name: v4 secret key and subkey of unknown algorithms stay within the packet
### args: -u
--- input hex
94 0b 04 00 00 00 00 16 ff 09 03 02 00         # algorithm 22; what follows is the secret part
9c 09 04 00 00 00 00 63 00 01 01               # algorithm 99, unprotected
98 0c 04 00 00 00 00 01  00 01 01  00 02 03
--- stdout
Old: Secret Key Packet(tag 5)(11 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - unknown(pub 22)
\tUnknown public key(pub 22)
Old: Secret Subkey Packet(tag 7)(9 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - unknown(pub 99)
\tUnknown public key(pub 99)
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
--- end

### name: unknown algorithm ending its packet exactly after the algorithm byte
### args: -u
--- input hex
94 06 04 00 00 00 00 00
--- stdout
Old: Secret Key Packet(tag 5)(6 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - unknown(pub 0)
\tUnknown public key(pub 0)
--- end

# A four-octet length of 0x80000000 is negative as an int: the body's own
# layout is read, the length skips nothing, and nothing overflows.
### name: a protected secret key of 0x80000000 bytes passes over its secrets
### args: -u
### status: 1
--- input hex
96 80 00 00 00 04 00 00 00 00 01  00 01 01  00 02 03   # v4, time 0, RSA n and e
      ff 07 00 02  a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af   # S2K usage 255, AES-128, simple, IV
      00 01                                           # the encrypted secrets, cut short
--- stdout
Old: Secret Key Packet(tag 5)(2147483648 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tSym alg - AES with 128-bit key(sym 7)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
\tIV - a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af 
\tEncrypted RSA d
\tEncrypted RSA p
\tEncrypted RSA q
\tEncrypted RSA u
\tEncrypted checksum
--- stderr
quelpix: unexpected end of file.
--- end

### name: a public key of 0x80000000 bytes with an unknown algorithm
### args: -u
### status: 1
--- input hex
9a 80 00 00 00 04 00 00 00 00 63 aa   # v4, time 0, algorithm 99, one octet of the rest
--- stdout
Old: Public Key Packet(tag 6)(2147483648 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - unknown(pub 99)
\tUnknown public key(pub 99)
--- stderr
quelpix: unexpected end of file.
--- end

### name: a secret subkey of 0xFFFFFFFA bytes reads its secrets, then the rest
### args: -u
### status: 1
--- input hex
9e ff ff ff fa 04 00 00 00 00 11  00 01 01  00 01 01  00 01 01  00 01 01   # v4, DSA p q g y
      00  00 01 01  00 00   # S2K usage 0, x, checksum
      aa                    # the body's rest, cut short
--- stdout
Old: Secret Subkey Packet(tag 7)(4294967290 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tDSA p(1 bits) - ...
\tDSA q(1 bits) - ...
\tDSA g(1 bits) - ...
\tDSA y(1 bits) - ...
\tDSA x(1 bits) - ...
\tChecksum - 00 00 
--- stderr
quelpix: unexpected end of file.
--- end

### name: a secret key that ends inside its IV
### args: -u
### status: 1
--- input hex
94 20 04 00 00 00 00 01  00 01 01  00 02 03
      ff 09 02  a0 a1 a2
--- stdout
Old: Secret Key Packet(tag 5)(32 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tSym alg - AES with 256-bit key(sym 9)
\tReserved string-to-key(s2k 2)
\tIV - a0 a1 a2 \c
--- stderr
quelpix: unexpected end of file.
--- end

### name: new-format headers reach the same handlers
### args: -u
--- input hex
c6 0c 04 00 00 00 00 01  00 01 01  00 02 03
c5 0f 04 00 00 00 00 01  00 01 01  00 02 03  fe 00 02
--- stdout
New: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
New: Secret Key Packet(tag 5)(15 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tSym alg - Plaintext or unencrypted data(sym 0)
\tReserved string-to-key(s2k 2)
\tIV - 
\tEncrypted RSA d
\tEncrypted RSA p
\tEncrypted RSA q
\tEncrypted RSA u
\tEncrypted SHA1 hash
--- end

# Secret keys exported by gpg, reduced to their key packets (tests/data/README.md);
# the expected lines were derived from gpg's own account of the same packets.

### name: gpg unprotected RSA key and subkey
### args: -u
--- input file keys/rsa-plain.sec
--- stdout
Old: Secret Key Packet(tag 5)(472 bytes)
\tVer 4 - new
\tPublic key creation time - Tue Dec 22 02:52:19 UTC 2026
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1024 bits) - ...
\tRSA e(17 bits) - ...
\tRSA d(1022 bits) - ...
\tRSA p(512 bits) - ...
\tRSA q(512 bits) - ...
\tRSA u(512 bits) - ...
\tChecksum - 95 17 
Old: Secret Subkey Packet(tag 7)(472 bytes)
\tVer 4 - new
\tPublic key creation time - Tue Dec 22 02:52:19 UTC 2026
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1024 bits) - ...
\tRSA e(17 bits) - ...
\tRSA d(1021 bits) - ...
\tRSA p(512 bits) - ...
\tRSA q(512 bits) - ...
\tRSA u(511 bits) - ...
\tChecksum - a4 96 
--- end

### name: gpg DSA key and ElGamal subkey protected with AES-128 and SHA-1
### args: -u
--- input file keys/dsa-elg-prot.sec
--- stdout
Old: Secret Key Packet(tag 5)(489 bytes)
\tVer 4 - new
\tPublic key creation time - Tue Dec 22 02:52:33 UTC 2026
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tDSA p(1024 bits) - ...
\tDSA q(160 bits) - ...
\tDSA g(1023 bits) - ...
\tDSA y(1023 bits) - ...
\tSym alg - AES with 128-bit key(sym 7)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA1(hash 2)
\t\tSalt - 4b 8f 00 e8 ab 45 56 fb 
\t\tCount - 65011712(coded count 255)
\tIV - ba 99 e7 c8 c6 ea 82 4a e8 de 94 1f 0c bf 2c a7 
\tEncrypted DSA x
\tEncrypted SHA1 hash
Old: Secret Subkey Packet(tag 7)(350 bytes)
\tVer 4 - new
\tPublic key creation time - Tue Dec 22 02:52:36 UTC 2026
\tPub alg - ElGamal Encrypt-Only(pub 16)
\tElGamal p(1024 bits) - ...
\tElGamal g(3 bits) - ...
\tElGamal y(1016 bits) - ...
\tSym alg - AES with 128-bit key(sym 7)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA1(hash 2)
\t\tSalt - ba 62 2c a1 57 e2 b2 11 
\t\tCount - 65011712(coded count 255)
\tIV - 5a d3 09 68 22 f4 2e 35 3a 8b b9 49 a2 78 22 19 
\tEncrypted ElGamal x
\tEncrypted SHA1 hash
--- end

### name: gpg --export-secret-subkeys: a GnuPG stub primary key, then a protected subkey
### args: -u
--- input file keys/dsa-elg-stub.sec
--- stdout
Old: Secret Key Packet(tag 5)(426 bytes)
\tVer 4 - new
\tPublic key creation time - Tue Dec 22 02:52:33 UTC 2026
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tDSA p(1024 bits) - ...
\tDSA q(160 bits) - ...
\tDSA g(1023 bits) - ...
\tDSA y(1023 bits) - ...
\tSym alg - Plaintext or unencrypted data(sym 0)
\tGnuPG string-to-key(s2k 101)
\tEncrypted DSA x
\tEncrypted checksum
Old: Secret Subkey Packet(tag 7)(350 bytes)
\tVer 4 - new
\tPublic key creation time - Tue Dec 22 02:52:36 UTC 2026
\tPub alg - ElGamal Encrypt-Only(pub 16)
\tElGamal p(1024 bits) - ...
\tElGamal g(3 bits) - ...
\tElGamal y(1016 bits) - ...
\tSym alg - AES with 128-bit key(sym 7)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA1(hash 2)
\t\tSalt - 68 27 79 24 87 6d 14 23 
\t\tCount - 65011712(coded count 255)
\tIV - 5c f1 97 b3 69 d2 96 b1 43 2f 8d 6d 59 df d3 61 
\tEncrypted ElGamal x
\tEncrypted SHA1 hash
--- end
