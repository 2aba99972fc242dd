# Algorithm names, times and string-to-key specifiers as key packets show them.
# Time inputs: 3b 9a ca 00 = 1000000000 (Sun Sep  9 01:46:40 2001 UTC),
# 80 00 00 00 = 2^31 (Tue Jan 19 03:14:08 2038 UTC), ff ff ff ff (Sun Feb  7 06:28:15 2106 UTC).

### name: local times with daylight saving, past 2038 and up to 2106, in Berlin
### env: TZ=Europe/Berlin
--- input hex
98 06 04 3b 9a ca 00 13
98 0e 03 80 00 00 00 00 00 01  00 01 01  00 02 03
98 06 04 ff ff ff ff 16
--- stdout
Old: Public Key Packet(tag 6)(6 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep  9 03:46:40 CEST 2001
\tPub alg - Reserved for ECDSA(pub 19)
\tUnknown public key(pub 19)
Old: Public Key Packet(tag 6)(14 bytes)
\tVer 3 - old
\tPublic key creation time - Tue Jan 19 04:14:08 CET 2038
\tValid days - 0[0 is forever]
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
Old: Public Key Packet(tag 6)(6 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Feb  7 07:28:15 CET 2106
\tPub alg - unknown(pub 22)
\tUnknown public key(pub 22)
--- end

### name: a half-hour zone without daylight saving
### env: TZ=Asia/Kolkata
--- input hex
98 06 04 3b 9a ca 00 13
98 0e 03 80 00 00 00 00 00 01  00 01 01  00 02 03
98 06 04 ff ff ff ff 16
--- stdout
Old: Public Key Packet(tag 6)(6 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep  9 07:16:40 IST 2001
\tPub alg - Reserved for ECDSA(pub 19)
\tUnknown public key(pub 19)
Old: Public Key Packet(tag 6)(14 bytes)
\tVer 3 - old
\tPublic key creation time - Tue Jan 19 08:44:08 IST 2038
\tValid days - 0[0 is forever]
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
Old: Public Key Packet(tag 6)(6 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Feb  7 11:58:15 IST 2106
\tPub alg - unknown(pub 22)
\tUnknown public key(pub 22)
--- end

### name: -u prints UTC whatever the zone
### args: -u
### env: TZ=Asia/Kolkata
--- input hex
98 06 04 3b 9a ca 00 13
98 06 04 ff ff ff ff 16
--- stdout
Old: Public Key Packet(tag 6)(6 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep  9 01:46:40 UTC 2001
\tPub alg - Reserved for ECDSA(pub 19)
\tUnknown public key(pub 19)
Old: Public Key Packet(tag 6)(6 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Feb  7 06:28:15 UTC 2106
\tPub alg - unknown(pub 22)
\tUnknown public key(pub 22)
--- end

### name: public-key names at the table's edges
### args: -u
--- input hex
98 06 04 00 00 00 00 00
98 06 04 00 00 00 00 04
98 06 04 00 00 00 00 12
98 06 04 00 00 00 00 15
98 06 04 00 00 00 00 ff
--- stdout
Old: Public Key Packet(tag 6)(6 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - unknown(pub 0)
\tUnknown public key(pub 0)
Old: Public Key Packet(tag 6)(6 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - unknown(pub 4)
\tUnknown public key(pub 4)
Old: Public Key Packet(tag 6)(6 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Reserved for Elliptic Curve(pub 18)
\tUnknown public key(pub 18)
Old: Public Key Packet(tag 6)(6 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Reserved for Diffie-Hellman (pub 21)
\tUnknown public key(pub 21)
Old: Public Key Packet(tag 6)(6 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - unknown(pub 255)
\tUnknown public key(pub 255)
--- end

# The usage byte of a protected secret key names the cipher and so its IV length.
### name: cipher names and IV lengths at the table's edges
### args: -u
--- input hex
94 1d 04 00 00 00 00 01  00 01 01  00 02 03
      0d  00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f          # Camellia-256: 16
94 15 04 00 00 00 00 01  00 01 01  00 02 03
      06  10 11 12 13 14 15 16 17                                  # reserved 6: 8
94 0d 04 00 00 00 00 01  00 01 01  00 02 03
      0e                                                           # 14: none
--- stdout
Old: Secret Key Packet(tag 5)(29 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tSym alg - Camellia with 256-bit key(sym 13)
\tSimple string-to-key for IDEA
\tIV - 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 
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
\tSym alg - Reserved(sym 6)
\tSimple string-to-key for IDEA
\tIV - 10 11 12 13 14 15 16 17 
\tEncrypted RSA d
\tEncrypted RSA p
\tEncrypted RSA q
\tEncrypted RSA u
\tEncrypted checksum
Old: Secret Key Packet(tag 5)(13 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tSym alg - unknown(sym 14)
\tSimple string-to-key for IDEA
\tIV - 
\tEncrypted RSA d
\tEncrypted RSA p
\tEncrypted RSA q
\tEncrypted RSA u
\tEncrypted checksum
--- end

### name: string-to-key hash names and iteration counts
### args: -u
--- input hex
9c 28 04 00 00 00 00 11  00 01 01  00 01 01  00 01 01  00 01 01
      fe 03  03 0b 00 00 00 00 00 00 00 00 00                      # SHA224, count 0
      00 00 00 00 00 00 00 00
      ee
9c 26 04 00 00 00 00 11  00 01 01  00 01 01  00 01 01  00 01 01
      fe 0a  00 0c                                                 # Twofish, hash 12
      b0 b1 b2 b3 b4 b5 b6 b7 b8 b9 ba bb bc bd be bf
--- stdout
Old: Secret Subkey Packet(tag 7)(40 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tDSA p(1 bits) - ...
\tDSA q(1 bits) - ...
\tDSA g(1 bits) - ...
\tDSA y(1 bits) - ...
\tSym alg - CAST5(sym 3)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA224(hash 11)
\t\tSalt - 00 00 00 00 00 00 00 00 
\t\tCount - 1024(coded count 0)
\tIV - 00 00 00 00 00 00 00 00 
\tEncrypted DSA x
\tEncrypted SHA1 hash
Old: Secret Subkey Packet(tag 7)(38 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - DSA Digital Signature Algorithm(pub 17)
\tDSA p(1 bits) - ...
\tDSA q(1 bits) - ...
\tDSA g(1 bits) - ...
\tDSA y(1 bits) - ...
\tSym alg - Twofish with 256-bit key(sym 10)
\tSimple string-to-key(s2k 0):
\t\tHash alg - unknown(hash 12)
\tIV - b0 b1 b2 b3 b4 b5 b6 b7 b8 b9 ba bb bc bd be bf 
\tEncrypted DSA x
\tEncrypted SHA1 hash
--- end
