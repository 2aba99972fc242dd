# --fingerprint: the fingerprint and key ID after the public fields of each key packet.
# The tiny version 4 RSA public part used throughout (12 bytes):
#   04 | 00 00 00 00 | 01 | n: 00 01 01 | e: 00 02 03
# Its fingerprint is SHA-1(99 00 0c ‖ part) = A790F61E6FD5D83537CF9B80B48D5EA79EC87752
# (python3 hashlib), its key ID the last 64 bits. The subkey's 15-byte part
#   04 | 3b 9a ca 00 | 02 | n: 00 09 01 ff | e: 00 11 01 00 01
# gives SHA-1(99 00 0f ‖ part) = 144159573A3F24605FE2EA625937F1E925E2B758 (python3 hashlib).
# Keys made by gpg are compared with gpg's own listing in tests/scripts/fingerprints.py.

### name: v4 key and subkey: two lines after the public fields
### args: -u --fingerprint
--- input hex
98 0c 04 00 00 00 00 01  00 01 01  00 02 03
b8 0f 04 3b 9a ca 00 02  00 09 01 ff  00 11 01 00 01
--- stdout
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tFingerprint - A790F61E6FD5D83537CF9B80B48D5EA79EC87752
\tKey ID - 0xB48D5EA79EC87752
Old: Public Subkey Packet(tag 14)(15 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep  9 01:46:40 UTC 2001
\tPub alg - RSA Encrypt-Only(pub 2)
\tRSA n(9 bits) - ...
\tRSA e(17 bits) - ...
\tFingerprint - 144159573A3F24605FE2EA625937F1E925E2B758
\tKey ID - 0x5937F1E925E2B758
--- end

# v2 and v3: MD5 over the values of n (01 ff) and e (03) without their bit counts:
# MD5(01 ff 03) = C099C7CEC2DB655FF0C1479ED1BF19C3 (python3 hashlib). The key ID is the
# low 64 bits of n, a modulus of two octets padded with zeros.
### name: v3 and v2 keys: MD5 fingerprint, key ID from the modulus
### args: -u --fingerprint
--- input hex
98 0f 03 00 00 00 00 00 00 01  00 09 01 ff  00 02 03
b8 0f 02 00 00 00 00 00 0a 01  00 09 01 ff  00 02 03   # 10 valid days
--- stdout
Old: Public Key Packet(tag 6)(15 bytes)
\tVer 3 - old
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tValid days - 0[0 is forever]
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(9 bits) - ...
\tRSA e(2 bits) - ...
\tFingerprint - C099C7CEC2DB655FF0C1479ED1BF19C3
\tKey ID - 0x00000000000001FF
Old: Public Subkey Packet(tag 14)(15 bytes)
\tVer 2 - old
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tValid days - 10[0 is forever]
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(9 bits) - ...
\tRSA e(2 bits) - ...
\tFingerprint - C099C7CEC2DB655FF0C1479ED1BF19C3
\tKey ID - 0x00000000000001FF
--- end

# The secret key holds the same 12-byte public part: the same fingerprint, hashed with
# the public part's own length (0c), not the packet's (1b); the lines come before the
# secret part. With -i and -g the values change form, the fingerprint does not.
### name: secret key: only the public part is hashed, lines before the secret part
### args: -u -i -g --fingerprint
--- input hex
94 1b 04 00 00 00 00 01  00 01 01  00 02 03
      00                                  # usage: not protected
      00 01 01  00 01 01  00 01 01  00 01 01
      12 34                               # checksum
--- stdout
Old: Secret Key Packet(tag 5)(27 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - \\x01
\tRSA e(2 bits) - \\x03
\tFingerprint - A790F61E6FD5D83537CF9B80B48D5EA79EC87752
\tKey ID - 0xB48D5EA79EC87752
\tRSA d(1 bits) - \\x01
\tRSA p(1 bits) - \\x01
\tRSA q(1 bits) - \\x01
\tRSA u(1 bits) - \\x01
\tChecksum - \\x124
--- end

### name: protected secret subkey: the lines before the string-to-key
### args: -u --fingerprint
--- input hex
9c 1f 04 3b 9a ca 00 02  00 09 01 ff  00 11 01 00 01
      ff 03                               # usage 255, CAST5
      01 02 11 22 33 44 55 66 77 88        # salted, SHA1
      a0 a1 a2 a3 a4 a5 a6 a7              # IV
--- stdout
Old: Secret Subkey Packet(tag 7)(31 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep  9 01:46:40 UTC 2001
\tPub alg - RSA Encrypt-Only(pub 2)
\tRSA n(9 bits) - ...
\tRSA e(17 bits) - ...
\tFingerprint - 144159573A3F24605FE2EA625937F1E925E2B758
\tKey ID - 0x5937F1E925E2B758
\tSym alg - CAST5(sym 3)
\tSalted string-to-key(s2k 1):
\t\tHash alg - SHA1(hash 2)
\t\tSalt - 11 22 33 44 55 66 77 88 
\tIV - a0 a1 a2 a3 a4 a5 a6 a7 
\tEncrypted RSA d
\tEncrypted RSA p
\tEncrypted RSA q
\tEncrypted RSA u
\tEncrypted checksum
--- end

# A v4 key's fingerprint hashes its public part, whatever the algorithm. Where the
# default has no decoder (EdDSA, pub 22) the body of a public key packet of known
# length is all public part: RFC 9580 A.1's v4 Ed25519Legacy key gives its fingerprint
# C959BDBAFA32A2F89A153B678CFDE12197965A9A (the RFC's own). The case keeps the name
# under which tests/pinned holds its input.
### name: unknown algorithm: no fingerprint claimed
### args: -u --fingerprint
--- input hex
98 33 04 53 f3 5f 0b 16 09 2b 06 01 04 01 da 47 0f 01 01 07 40
3f 09 89 94 bd d9 16 ed 40 53 19 79 34 e4 a8 7c 80 73 3a 12 80 d6 2f 80 10 99 2e 43 ee 3b 24 06
--- stdout
Old: Public Key Packet(tag 6)(51 bytes)
\tVer 4 - new
\tPublic key creation time - Tue Aug 19 14:28:27 UTC 2014
\tPub alg - unknown(pub 22)
\tUnknown public key(pub 22)
\tFingerprint - C959BDBAFA32A2F89A153B678CFDE12197965A9A
\tKey ID - 0x8CFDE12197965A9A
--- end

# A secret key's body also holds the secret, with nothing to tell where the public
# part of an algorithm without a decoder ends; an old-format packet to the end of the
# input has no length to take as the part's.
### name: an algorithm without a decoder: a secret key, a public key to the end of the input
### args: -u --fingerprint
--- input hex
94 08 04 00 00 00 00 64 aa bb                   # secret key, pub 100, two octets of fields
9b 04 00 00 00 00 64 aa bb                      # public key, length type 3: to the end
--- stdout
Old: Secret Key Packet(tag 5)(8 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - unknown(pub 100)
\tUnknown public key(pub 100)
\tFingerprint - not computed(unknown algorithm, public part not delimited)
Old: Public Key Packet(tag 6)(until eof)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - unknown(pub 100)
\tUnknown public key(pub 100)
\tFingerprint - not computed(unknown algorithm, body length unknown)
--- end

# Under --modern the same holds for v4; a v5 or v6 key's material count delimits its
# public part, in a secret key too. Each part is version, time, pub 100, count 2, aa bb:
#   v6: SHA-256(9b 00 00 00 0c ‖ 06 00000000 64 00000002 aa bb)
#       = 46C0574654A1059A243B63D7CC8857D225E478B40C23D574E0B4CC3200CF98A3
#   v5: SHA-256(9a 00 00 00 0c ‖ 05 ...) = 14ADE31A8A786CD4A3727D88D61EA3EFF286348FE650F752E88D9697D6709437
#   v4: SHA-1(99 00 08 ‖ 04 00000000 64 aa bb) = 42E65F074D0D1824F6FD1E55C08DC19EB0180F8B
# (python3 hashlib); the key ID is the first 64 bits for v5 and v6, the last for v4.
### name: --modern: v4, v5 and v6 keys of an algorithm without a decoder
### args: --modern -u --fingerprint
--- input hex
c6 0c 06 00 00 00 00 64 00 00 00 02 aa bb       # v6 public key
c5 16 05 00 00 00 00 64 00 00 00 02 aa bb       # v5 secret key
      00 00 00 00 00 02 cc dd 12 34             # usage 0, no parameters, 2 secret octets, checksum
c6 08 04 00 00 00 00 64 aa bb                   # v4 public key
c5 08 04 00 00 00 00 64 aa bb                   # v4 secret key
--- stdout
New: Public Key Packet(tag 6)(12 bytes)
\tVer 6 - RFC 9580
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Private or Experimental Use(pub 100)
\tKey material count - 2
\tUnknown public key(pub 100)
\tFingerprint - 46C0574654A1059A243B63D7CC8857D225E478B40C23D574E0B4CC3200CF98A3
\tKey ID - 0x46C0574654A1059A
New: Secret Key Packet(tag 5)(22 bytes)
\tVer 5 - LibrePGP
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Private or Experimental Use(pub 100)
\tKey material count - 2
\tUnknown public key(pub 100)
\tFingerprint - 14ADE31A8A786CD4A3727D88D61EA3EFF286348FE650F752E88D9697D6709437
\tKey ID - 0x14ADE31A8A786CD4
\tS2K usage - Unprotected(0)
\tS2K parameters length - 0
\tSecret key length - 2
\tUnknown secret key(pub 100)
\tChecksum - 12 34 
New: Public Key Packet(tag 6)(8 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Private or Experimental Use(pub 100)
\tUnknown public key(pub 100)
\tFingerprint - 42E65F074D0D1824F6FD1E55C08DC19EB0180F8B
\tKey ID - 0xC08DC19EB0180F8B
New: Secret Key Packet(tag 5)(8 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Private or Experimental Use(pub 100)
\tUnknown public key(pub 100)
\tFingerprint - not computed(unknown algorithm, public part not delimited)
--- end

# A public key packet's body is its public part: fields that stop short of the
# declared length, or run past it into the next header, hash the wrong bytes.
### name: public key whose fields do not fill its length, or run past it
### args: -u --fingerprint
--- input hex
98 0e 04 00 00 00 00 01  00 01 01  00 02 03  b4 00   # 14: the last two octets are no field
98 0a 04 00 00 00 00 01  00 01 01  00 02 03          # 10: the fields take 12
b4 01 41
--- stdout
Old: Public Key Packet(tag 6)(14 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tFingerprint - not computed(fields and packet length disagree)
Old: User ID Packet(tag 13)(0 bytes)
\tUser ID - 
Old: Public Key Packet(tag 6)(10 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tFingerprint - not computed(fields and packet length disagree)
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
--- end

# A secret key's public part may be shorter than the packet, never longer.
### name: secret key whose public fields run past its length
### args: -u --fingerprint
### status: 1
--- input hex
94 0a 04 00 00 00 00 01  00 01 01  00 02 03
--- stdout
Old: Secret Key Packet(tag 5)(10 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tFingerprint - not computed(fields and packet length disagree)
--- stderr
quelpix: unexpected end of file.
--- end

# Key packets have no partial lengths: the body's end is not known when the public
# fields are. The 16-byte part fills the first chunk exactly; a final empty chunk follows.
### name: key packet with a partial length: no fingerprint claimed
### args: -u --fingerprint
--- input hex
c6 e4 04 00 00 00 00 01  00 11 01 00 01  00 11 01 00 01
00
--- stdout
New: Public Key Packet(tag 6)(16 bytes) partial start
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(17 bits) - ...
\tRSA e(17 bits) - ...
\tFingerprint - not computed(partial body length)
New: \t(0 bytes) partial end
--- end

# A key packet inside compressed data: the hash sees the decompressed bytes. ZIP
# (comp 1) with one stored deflate block: 01, length 000e and its complement fff1.
### name: key inside compressed data, with offsets
### args: -u --fingerprint --offsets
--- input hex
a3 01 01 0e 00 f1 ff
98 0c 04 00 00 00 00 01  00 01 01  00 02 03
--- stdout
Old: Compressed Data Packet(tag 8)
\tOffset - 0 level 0 header 1 body eof
\tComp alg - ZIP <RFC1951>(comp 1)
Old: Public Key Packet(tag 6)(12 bytes)
\tOffset - 0 level 1 header 2 body 12
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(2 bits) - ...
\tFingerprint - A790F61E6FD5D83537CF9B80B48D5EA79EC87752
\tKey ID - 0xB48D5EA79EC87752
--- end

# A packet passed over before its key material says why, not "unknown algorithm".
### name: --modern: an unknown version, a cut creation time, a count past the packet
### args: --modern -u --fingerprint
--- input hex
c6 03 07 aa bb                                  # version 7
c6 03 04 00 00                                  # v4, two of the time's four octets
c6 0c 06 00 00 00 00 64 00 00 00 03 aa bb       # v6, a count of 3 with 2 left
--- stdout
New: Public Key Packet(tag 6)(3 bytes)
\tVer 7 - unknown
\tFingerprint - not computed(unknown version)
New: Public Key Packet(tag 6)(3 bytes)
\tVer 4 - new
\tPublic key creation time - cut short: 4 bytes, 2 left
\tFingerprint - not computed(fields cut short)
New: Public Key Packet(tag 6)(12 bytes)
\tVer 6 - RFC 9580
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Private or Experimental Use(pub 100)
\tKey material count - 3
\tKey material - cut short: 3 bytes, 2 left
\tFingerprint - not computed(fields cut short)
--- end
