# --modern: signatures of versions 4, 5 (LibrePGP 5.2.3: 2-octet areas) and 6
# (RFC 9580 5.2.3: 4-octet areas, salt), elliptic-curve and native signature
# fields, one-pass signatures of versions 3 and 6 (5.4), and the subpackets
# RFC 4880 does not define (RFC 9580 5.2.3.7-36, LibrePGP 5.2.3.16-33).

### name: v6 Ed25519 signature with no subpackets and a 32-byte salt
### args: --modern -u
--- input hex
c2 6f                    # tag 2, 111 bytes
06 00 1b 0a              # version 6, binary, Ed25519, SHA512
00 00 00 00  00 00 00 00 # empty areas, 4-octet counts
aa bb                    # hash prefix
20                       # salt length 32
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00   # the 64-byte signature
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
--- stdout
New: Signature Packet(tag 2)(111 bytes)
\tVer 6 - RFC 9580
\tSig type - Signature of a binary document(0x00).
\tPub alg - Ed25519(pub 27)
\tHash alg - SHA512(hash 10)
\tHash left 2 bytes - aa bb 
\tSalt(32 bytes) - 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
\tEd25519 signature(64 bytes) - ...
--- end

### name: a v6 salt that is not the hash's size, and a signature cut short
### args: --modern -u
--- input hex
c2 17 06 00 1b 08  00 00 00 00  00 00 00 00  aa bb   # SHA256 wants a 16-byte salt
04 01 02 03 04                                        # a 4-byte salt
00 00 00 00                                           # 4 of the 64 signature bytes
--- stdout
New: Signature Packet(tag 2)(23 bytes)
\tVer 6 - RFC 9580
\tSig type - Signature of a binary document(0x00).
\tPub alg - Ed25519(pub 27)
\tHash alg - SHA256(hash 8)
\tHash left 2 bytes - aa bb 
\tSalt(4 bytes) - 01 02 03 04 
\tSalt - 4 bytes, the hash algorithm's is 16
\tEd25519 signature - cut short: 64 bytes, 4 left
--- end

### name: a hashed area longer than the packet is reported, the next packet read at the declared end
### args: --modern -u
--- input hex
c2 0d 06 00 1b 0a  00 00 01 00  02 02 00 00 00
cd 01 61
--- stdout
New: Signature Packet(tag 2)(13 bytes)
\tVer 6 - RFC 9580
\tSig type - Signature of a binary document(0x00).
\tPub alg - Ed25519(pub 27)
\tHash alg - SHA512(hash 10)
\tHashed Sub - area of 256 bytes, 5 left in the packet
New: User ID Packet(tag 13)(1 bytes)
\tUser ID - a
--- end

### name: v5 EdDSA signature with 2-octet areas and its R and S
### args: --modern -u -i
--- input hex
c2 16 05 00 16 08          # version 5, binary, EdDSA, SHA256
00 06  05 02 00 00 00 00   # hashed: creation time 0
00 00  aa bb
00 01 01  00 02 03         # R: 1 bit, S: 2 bits
--- stdout
New: Signature Packet(tag 2)(22 bytes)
\tVer 5 - LibrePGP
\tSig type - Signature of a binary document(0x00).
\tPub alg - EdDSALegacy (LibrePGP: EdDSA)(pub 22)
\tHash alg - SHA256(hash 8)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Thu Jan  1 00:00:00 UTC 1970
\tHash left 2 bytes - aa bb 
\tEdDSA R(1 bits) - 01 
\tEdDSA S(2 bits) - 03 
--- end

### name: v4 ECDSA signature of type 0x16, one byte past its fields; type 0xff
### args: --modern -u
--- input hex
c2 11 04 16 13 09  00 00  00 00  aa bb  00 01 01  00 01 01  ff
c2 10 04 ff 13 09  00 00  00 00  aa bb  00 01 01  00 01 01
--- stdout
New: Signature Packet(tag 2)(17 bytes)
\tVer 4 - new
\tSig type - Attested key signature(0x16).
\tPub alg - ECDSA public key algorithm(pub 19)
\tHash alg - SHA384(hash 9)
\tHash left 2 bytes - aa bb 
\tECDSA r(1 bits) - ...
\tECDSA s(1 bits) - ...
\tSignature - 1 bytes past its fields, passed over
New: Signature Packet(tag 2)(16 bytes)
\tVer 4 - new
\tSig type - Reserved(0xff).
\tPub alg - ECDSA public key algorithm(pub 19)
\tHash alg - SHA384(hash 9)
\tHash left 2 bytes - aa bb 
\tECDSA r(1 bits) - ...
\tECDSA s(1 bits) - ...
--- end

### name: an unknown signature version is passed over
### args: --modern -u
--- input hex
c2 02 07 00  cd 01 61
--- stdout
New: Signature Packet(tag 2)(2 bytes)
\tVer 7 - unknown
New: User ID Packet(tag 13)(1 bytes)
\tUser ID - a
--- end

# Subpackets, all in the hashed area of a v4 signature of an unknown algorithm
# (whose fields are then passed over): each case shows the bodies of some types.
### name: issuer fingerprint, intended recipient, AEAD preferences and ciphersuites
### args: --modern -u
--- input hex
c2 52 04 00 63 08  00 48
  16 21 04  01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14   # 33, v4
  22 a3 06  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
            00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ff               # 35 critical, v6: a
                                                                          # recipient of any version
  03 22 02 01                                                             # 34: OCB, EAX
  06 27 09 02 09 03 07                                                    # 39: two pairs, one left
  02 64 ee                                                                # 100: private
  00 00 aa bb
--- stdout
New: Signature Packet(tag 2)(82 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - SM2 (rnp; not assigned)(pub 99)
\tHash alg - SHA256(hash 8)
\tHashed Sub: issuer fingerprint(sub 33)(21 bytes)
\t\tKey version - 4
\t\tFingerprint - 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14 
\tHashed Sub: intended recipient fingerprint(sub 35)(critical)(33 bytes)
\t\tKey version - 6
\t\tFingerprint - 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ff 
\tHashed Sub: preferred AEAD algorithms (LibrePGP: preferred encryption modes; RFC 9580: reserved)(sub 34)(2 bytes)
\t\tAEAD alg - OCB(aead 2)
\t\tAEAD alg - EAX(aead 1)
\tHashed Sub: preferred AEAD ciphersuites (RFC 9580; LibrePGP: reserved)(sub 39)(5 bytes)
\t\tCiphersuite - AES with 256-bit key(sym 9) + OCB(aead 2)
\t\tCiphersuite - AES with 256-bit key(sym 9) + GCM(aead 3)
\t\tBody - 1 bytes past its fields, passed over
\tHashed Sub: private or experimental(sub 100)(1 bytes)
\tHash left 2 bytes - aa bb 
\tSM2 r - cut short: 2 bytes, 0 left
--- end

### name: two key-flag octets, every feature bit, meta hash, trust alias, unknown types
### args: --modern -u
--- input hex
c2 3e 04 00 63 08  00 34
  03 1b 01 0c                 # key flags: certify; restricted encryption, timestamping
  02 1e 3f                    # features 01 02 04 08 10 20
  22 28 00  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
            00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00   # 40: form 0, SHA256
  04 29 61 40 62              # 41: "a@b"
  01 24                       # 36, empty
  02 a5 00                    # 37, critical
  00 00  aa bb
--- stdout
New: Signature Packet(tag 2)(62 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - SM2 (rnp; not assigned)(pub 99)
\tHash alg - SHA256(hash 8)
\tHashed Sub: key flags(sub 27)(2 bytes)
\t\tFlag - This key may be used to certify other keys
\t\tFlag - Restricted encryption key (LibrePGP); reserved for ADSK (RFC 9580)
\t\tFlag - This key may be used for timestamping (LibrePGP; RFC 9580: reserved)
\tHashed Sub: features(sub 30)(1 bytes)
\t\tFlag - Modification detection (packets 18 and 19)
\t\tFlag - OCB Encrypted Data (packet 20) and version 5 SKESK (LibrePGP; RFC 9580: reserved)
\t\tFlag - Version 5 keys and fingerprints (LibrePGP; RFC 9580: reserved)
\t\tFlag - Version 2 SEIPD (packet 18)
\t\tFlag - unknown(octet 1, 0x10)
\t\tFlag - unknown(octet 1, 0x20)
\tHashed Sub: literal data meta hash (LibrePGP)(sub 40)(33 bytes)
\t\tMeta hash - 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
\tHashed Sub: trust alias (LibrePGP)(sub 41)(3 bytes)
\t\tTrust alias - a@b
\tHashed Sub: unknown(sub 36)(0 bytes)
\tHashed Sub: attested certifications (LibrePGP; RFC 9580: reserved)(sub 37)(critical)(1 bytes)
\t\tDigests(1 bytes) - 00 
\tHash left 2 bytes - aa bb 
\tSM2 r - cut short: 2 bytes, 0 left
--- end

### name: attested certifications by the signature's hash, and a key block listing its packets
### args: --modern -u
--- input hex
c2 5c 04 16 63 02  00 52
  29 25  01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01   # two SHA1 digests
         02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02
  27 26 00                                        # 38: form 0, then packets
     cd 01 61                                     # a User ID packet
     c6 1f 04 00 00 00 00 13  08 2a 86 48 ce 3d 03 01 07  00 01 01
                                                  # an ECDSA key, 18 of its 31 bytes
     00 00 00 00 00 00 00 00 00 00 00 00 00       # 13 bytes to fill it
     3f                                           # not a packet header: bit 7 clear
  00 00  aa bb
--- stdout
New: Signature Packet(tag 2)(92 bytes)
\tVer 4 - new
\tSig type - Attested key signature(0x16).
\tPub alg - SM2 (rnp; not assigned)(pub 99)
\tHash alg - SHA1(hash 2)
\tHashed Sub: attested certifications (LibrePGP; RFC 9580: reserved)(sub 37)(40 bytes)
\t\tDigest - 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 
\t\tDigest - 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 
\tHashed Sub: key block (LibrePGP; RFC 9580: reserved)(sub 38)(38 bytes)
\t\tNew: User ID Packet(tag 13)(1 bytes)
\tUser ID - a
\t\tNew: Public Key Packet(tag 6)(31 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - ECDSA public key algorithm(pub 19)
\tCurve - NIST P-256(oid 1.2.840.10045.3.1.7)
\tECDSA public point(1 bits) - ...
\tPublic key - 13 bytes past its fields, passed over
\t\tPacket header - 3f is no packet header, the rest is passed over
\tHash left 2 bytes - aa bb 
\tSM2 r - cut short: 2 bytes, 0 left
--- end

### name: subpackets that do not fit: a body shorter than its type's, one past the area, length 0
### args: --modern -u
--- input hex
c2 1a 04 00 63 08  00 10
  05 10 01 02 03 04            # issuer key ID with 4 of its 8 bytes
  05 21 04 01 02 03            # issuer fingerprint v4 with 3 of 20
  00                           # a subpacket of 0 bytes
  09 02 00                     # 9 bytes declared, 2 in the area
  00 00  aa bb
--- stdout
New: Signature Packet(tag 2)(26 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - SM2 (rnp; not assigned)(pub 99)
\tHash alg - SHA256(hash 8)
\tHashed Sub: issuer key ID(sub 16)(4 bytes)
\t\tBody - cut short: 8 bytes, 4 left
\tHashed Sub: issuer fingerprint(sub 33)(4 bytes)
\t\tKey version - 4
\t\tFingerprint - cut short: 20 bytes, 3 left
\tHashed Sub: a subpacket of 0 bytes, without a type
\tHashed Sub: a subpacket of 9 bytes, 2 left in the area
\tHash left 2 bytes - aa bb 
\tSM2 r - cut short: 2 bytes, 0 left
--- end

### name: an embedded v6 signature is decoded in place
### args: --modern -u
--- input hex
c2 20 04 18 63 08  00 00  00 16
  15 20  06 19 63 0a  00 00 00 00  00 00 00 00  aa bb  04 01 02 03 04   # alg 99 inside
         ee
  aa bb
--- stdout
New: Signature Packet(tag 2)(32 bytes)
\tVer 4 - new
\tSig type - Subkey Binding Signature(0x18).
\tPub alg - SM2 (rnp; not assigned)(pub 99)
\tHash alg - SHA256(hash 8)
\tSub: embedded signature(sub 32)(20 bytes)
\tVer 6 - RFC 9580
\tSig type - Primary Key Binding Signature(0x19).
\tPub alg - SM2 (rnp; not assigned)(pub 99)
\tHash alg - SHA512(hash 10)
\tHash left 2 bytes - aa bb 
\tSalt(4 bytes) - 01 02 03 04 
\tSalt - 4 bytes, the hash algorithm's is 32
\tSM2 r - cut short: 2 bytes, 1 left
\tHash left 2 bytes - aa bb 
\tSM2 r - cut short: 2 bytes, 0 left
--- end

# One-pass signatures.
### name: v6 one-pass signature, and a v3 one with a byte past its 13
### args: --modern -u
--- input hex
c4 2a 06 01 0a 1b  04 01 02 03 04
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00   # fingerprint
      01
c4 0e 03 00 08 01  01 02 03 04 05 06 07 08  00  ee
--- stdout
New: One-Pass Signature Packet(tag 4)(42 bytes)
\tNew version(6)
\tSig type - Signature of a canonical text document(0x01).
\tHash alg - SHA512(hash 10)
\tPub alg - Ed25519(pub 27)
\tSalt(4 bytes) - 01 02 03 04 
\tFingerprint - 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
\tNext packet - other than one pass signature
New: One-Pass Signature Packet(tag 4)(14 bytes)
\tNew version(3)
\tSig type - Signature of a binary document(0x00).
\tHash alg - SHA256(hash 8)
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey ID - 0x0102030405060708
\tNext packet - another one pass signature
\tOne-pass signature - 1 bytes past its fields, passed over
--- end

### name: the default reads 13 bytes of a v6 one-pass signature and the next header inside it
### status: 1
--- input hex
c4 06 06 01 0a 1b 01 01  cd 01 61
--- stdout
New: One-Pass Signature Packet(tag 4)(6 bytes)
\tUnknown version(6)
\tSig type - Signature of a canonical text document(0x01).
\tHash alg - SHA512(hash 10)
\tPub alg - unknown(pub 27)
\tKey ID - 0x0101CD0161\c
--- stderr
quelpix: unexpected end of file.
--- end

### name: under --modern the same packet ends at its length
### args: --modern
--- input hex
c4 06 06 01 0a 1b 01 01  cd 01 61
--- stdout
New: One-Pass Signature Packet(tag 4)(6 bytes)
\tNew version(6)
\tSig type - Signature of a canonical text document(0x01).
\tHash alg - SHA512(hash 10)
\tPub alg - Ed25519(pub 27)
\tSalt(1 bytes) - 01 
\tFingerprint - cut short: 32 bytes, 0 left
New: User ID Packet(tag 13)(1 bytes)
\tUser ID - a
--- end

# Revocation key (sub 12): class, algorithm, fingerprint. RFC 9580 5.2.3.23 gives
# it the 20 bytes of a v4 key only; LibrePGP 5.2.3.17 also 32, of a v5 key. Another
# length shows its bytes; an issuer fingerprint must be of the signature's version.
### name: revocation keys of 20, 32 and 3 bytes, one too short; an issuer of another version
### args: --modern -u
--- input hex
c2 73 04 1f 63 08  00 69
  17 0c 80 11  01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01     # DSA, v4
  23 0c c0 16  02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02
               02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02                 # sensitive, v5
  06 0c 81 01  aa bb cc                                  # class 0x81, RSA, 3 bytes
  02 0c 80                                               # class only
  22 21 05     03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03
               03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03                 # 33: v5 in v4
  00 00  aa bb
--- stdout
New: Signature Packet(tag 2)(115 bytes)
\tVer 4 - new
\tSig type - Signature directly on a key(0x1f).
\tPub alg - SM2 (rnp; not assigned)(pub 99)
\tHash alg - SHA256(hash 8)
\tHashed Sub: revocation key(sub 12)(22 bytes)
\t\tClass - Normal
\t\tPub alg - DSA Digital Signature Algorithm(pub 17)
\t\tKey version - 4
\t\tFingerprint - 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 
\tHashed Sub: revocation key(sub 12)(34 bytes)
\t\tClass - Sensitive
\t\tPub alg - EdDSALegacy (LibrePGP: EdDSA)(pub 22)
\t\tKey version - 5
\t\tFingerprint - 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 
\tHashed Sub: revocation key(sub 12)(5 bytes)
\t\tClass - Unknown class(81)
\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\tFingerprint(3 bytes) - aa bb cc 
\tHashed Sub: revocation key(sub 12)(1 bytes)
\t\tBody - cut short: 2 bytes, 1 left
\tHashed Sub: issuer fingerprint(sub 33)(33 bytes)
\t\tKey version - 5, not the signature's 4
\t\tFingerprint - 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 03 
\tHash left 2 bytes - aa bb 
\tSM2 r - cut short: 2 bytes, 0 left
--- end
