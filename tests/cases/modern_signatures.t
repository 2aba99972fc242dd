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
\t\t\tUser ID - a
\t\tNew: Public Key Packet(tag 6)(31 bytes)
\t\t\tVer 4 - new
\t\t\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\t\t\tPub alg - ECDSA public key algorithm(pub 19)
\t\t\tCurve - NIST P-256(oid 1.2.840.10045.3.1.7)
\t\t\tECDSA public point(1 bits) - ...
\t\t\tPublic key - 13 bytes past its fields, passed over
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
\t\tVer 6 - RFC 9580
\t\tSig type - Primary Key Binding Signature(0x19).
\t\tPub alg - SM2 (rnp; not assigned)(pub 99)
\t\tHash alg - SHA512(hash 10)
\t\tHash left 2 bytes - aa bb 
\t\tSalt(4 bytes) - 01 02 03 04 
\t\tSalt - 4 bytes, the hash algorithm's is 32
\t\tSM2 r - cut short: 2 bytes, 1 left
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

# One mark for a critical bit, named type or not, and reason 1 as RFC 9580 5.2.3.31
# spells it; the default keeps its two marks and its spelling.
### name: critical unassigned and private subpackets and reason 1 under --modern
### args: --modern
--- input hex
c2 15 04 20 63 08  00 0b   # v4 key revocation, alg 99, SHA256, 11 hashed bytes
  02 e3 00                  # 99, critical: unassigned
  02 e9 00                  # 105, critical: private or experimental
  04 1d 01 61 62            # reason 1, comment "ab"
  00 00  aa bb
--- stdout
New: Signature Packet(tag 2)(21 bytes)
\tVer 4 - new
\tSig type - Key revocation signature(0x20).
\tPub alg - SM2 (rnp; not assigned)(pub 99)
\tHash alg - SHA256(hash 8)
\tHashed Sub: unknown(sub 99)(critical)(1 bytes)
\tHashed Sub: private or experimental(sub 105)(critical)(1 bytes)
\tHashed Sub: reason for revocation(sub 29)(3 bytes)
\t\tReason - Key is superseded
\t\tComment - ab
\tHash left 2 bytes - aa bb 
\tSM2 r - cut short: 2 bytes, 0 left
--- end

### name: the same without --modern
--- input hex
c2 15 04 20 63 08  00 0b   # v4 key revocation, alg 99, SHA256, 11 hashed bytes
  02 e3 00                  # 99, critical: unassigned
  02 e9 00                  # 105, critical: private or experimental
  04 1d 01 61 62            # reason 1, comment "ab"
  00 00  aa bb
--- stdout
New: Signature Packet(tag 2)(21 bytes)
\tVer 4 - new
\tSig type - Key revocation signature(0x20).
\tPub alg - unknown(pub 99)
\tHash alg - SHA256(hash 8)
\tHashed Sub: unknown(sub 99, critical)(1 bytes)
\tHashed Sub: unknown(sub 105, critical)(1 bytes)
\tHashed Sub: reason for revocation(sub 29)(3 bytes)
\t\tReason - Key is superceded
\t\tComment - ab
\tHash left 2 bytes - aa bb 
\tUnknown signature(pub 99)
--- end

# Expiration times (RFC 9580 5.2.3.13, .18): 0 is never; a signature's counts from
# the first creation time of its hashed area wherever it stands there (one read
# before it is given its absolute time in the creation time's group), a key's from
# the key the signature is about: the primary key for a certification, the subkey for
# a subkey binding and its back-signature. Dates: 0x60000000 is 2021-01-14 08:25:36
# UTC, 0x61000000 2021-07-27 12:45:52 UTC.
### name: expiration times counted from the signature's and the key's creation
### args: --modern -u
--- input hex
c6 0c 04 60 00 00 00 01  00 01 01  00 01 01   # primary key, created 0x60000000, RSA
cd 01 61                                      # User ID "a"
c2 31 04 13 01 08                             # positive certification, RSA, SHA256
  00 12
    05 03 00 01 51 80     # signature expiration 86400 s, before the creation time
    05 09 03 c2 67 00     # key expiration 63072000 s (730 days) after the primary key
    05 02 60 00 10 00     # creation 0x60001000
  00 12
    05 03 00 00 00 00     # signature expiration 0: never
    05 02 00 00 00 00     # a creation time outside the hashed area: not the signature's
    05 03 00 00 0e 11     # signature expiration 3601 s, from the hashed creation time
  aa bb  00 01 01
ce 0c 04 61 00 00 00 01  00 01 01  00 01 01   # public subkey, created 0x61000000
c2 2e 04 18 01 08                             # subkey binding
  00 0c
    05 02 61 00 00 10     # creation 0x61000010
    05 09 00 00 00 3c     # key expiration 60 s after the subkey
  00 15
    14 20                 # embedded signature, 19 bytes: the back-signature
      04 19 01 08  00 06  05 09 00 01 51 81  00 00  aa bb  00 01 01   # key expiration 86401 s
  aa bb  00 01 01
--- stdout
New: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan 14 08:25:36 UTC 2021
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(1 bits) - ...
New: User ID Packet(tag 13)(1 bytes)
\tUser ID - a
New: Signature Packet(tag 2)(49 bytes)
\tVer 4 - new
\tSig type - Positive certification of a User ID and Public Key packet(0x13).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA256(hash 8)
\tHashed Sub: signature expiration time(sub 3)(4 bytes)
\t\tTime - 1 day after creation
\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\tTime - Sat Jan 14 08:25:36 UTC 2023 (730 days after creation)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Thu Jan 14 09:33:52 UTC 2021
\t\tExpiration time - Fri Jan 15 09:33:52 UTC 2021
\tSub: signature expiration time(sub 3)(4 bytes)
\t\tTime - never
\tSub: signature creation time(sub 2)(4 bytes)
\t\tTime - Thu Jan  1 00:00:00 UTC 1970
\tSub: signature expiration time(sub 3)(4 bytes)
\t\tTime - Thu Jan 14 10:33:53 UTC 2021 (1:00:01 after creation)
\tHash left 2 bytes - aa bb 
\tRSA m^d mod n(1 bits) - ...
\t\t-> PKCS-1
New: Public Subkey Packet(tag 14)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Tue Jul 27 12:45:52 UTC 2021
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(1 bits) - ...
New: Signature Packet(tag 2)(46 bytes)
\tVer 4 - new
\tSig type - Subkey Binding Signature(0x18).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA256(hash 8)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Tue Jul 27 12:46:08 UTC 2021
\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\tTime - Tue Jul 27 12:46:52 UTC 2021 (0:01:00 after creation)
\tSub: embedded signature(sub 32)(19 bytes)
\t\tVer 4 - new
\t\tSig type - Primary Key Binding Signature(0x19).
\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\tHash alg - SHA256(hash 8)
\t\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\t\tTime - Wed Jul 28 12:45:53 UTC 2021 (1 day 0:00:01 after creation)
\t\tHash left 2 bytes - aa bb 
\t\tRSA m^d mod n(1 bits) - ...
\t\t\t-> PKCS-1
\tHash left 2 bytes - aa bb 
\tRSA m^d mod n(1 bits) - ...
\t\t-> PKCS-1
--- end

# The default adds each expiration time to the creation time read last.
### name: the same without --modern
### args: -u
--- input hex
c6 0c 04 60 00 00 00 01  00 01 01  00 01 01   # primary key, created 0x60000000, RSA
cd 01 61                                      # User ID "a"
c2 31 04 13 01 08                             # positive certification, RSA, SHA256
  00 12
    05 03 00 01 51 80     # signature expiration 86400 s, before the creation time
    05 09 03 c2 67 00     # key expiration 63072000 s (730 days) after the primary key
    05 02 60 00 10 00     # creation 0x60001000
  00 12
    05 03 00 00 00 00     # signature expiration 0: never
    05 02 00 00 00 00     # a creation time outside the hashed area: not the signature's
    05 03 00 00 0e 11     # signature expiration 3601 s, from the hashed creation time
  aa bb  00 01 01
ce 0c 04 61 00 00 00 01  00 01 01  00 01 01   # public subkey, created 0x61000000
c2 2e 04 18 01 08                             # subkey binding
  00 0c
    05 02 61 00 00 10     # creation 0x61000010
    05 09 00 00 00 3c     # key expiration 60 s after the subkey
  00 15
    14 20                 # embedded signature, 19 bytes: the back-signature
      04 19 01 08  00 06  05 09 00 01 51 81  00 00  aa bb  00 01 01   # key expiration 86401 s
  aa bb  00 01 01
--- stdout
New: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan 14 08:25:36 UTC 2021
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(1 bits) - ...
New: User ID Packet(tag 13)(1 bytes)
\tUser ID - a
New: Signature Packet(tag 2)(49 bytes)
\tVer 4 - new
\tSig type - Positive certification of a User ID and Public Key packet(0x13).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA256(hash 8)
\tHashed Sub: signature expiration time(sub 3)(4 bytes)
\t\tTime - Fri Jan  2 00:00:00 UTC 1970
\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\tTime - Sat Jan 14 08:25:36 UTC 2023
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Thu Jan 14 09:33:52 UTC 2021
\tSub: signature expiration time(sub 3)(4 bytes)
\t\tTime - Thu Jan 14 09:33:52 UTC 2021
\tSub: signature creation time(sub 2)(4 bytes)
\t\tTime - Thu Jan  1 00:00:00 UTC 1970
\tSub: signature expiration time(sub 3)(4 bytes)
\t\tTime - Thu Jan  1 01:00:01 UTC 1970
\tHash left 2 bytes - aa bb 
\tRSA m^d mod n(1 bits) - ...
\t\t-> PKCS-1
New: Public Subkey Packet(tag 14)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Tue Jul 27 12:45:52 UTC 2021
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1 bits) - ...
\tRSA e(1 bits) - ...
New: Signature Packet(tag 2)(46 bytes)
\tVer 4 - new
\tSig type - Subkey Binding Signature(0x18).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA256(hash 8)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Tue Jul 27 12:46:08 UTC 2021
\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\tTime - Tue Jul 27 12:46:52 UTC 2021
\tSub: embedded signature(sub 32)(19 bytes)
\tVer 4 - new
\tSig type - Primary Key Binding Signature(0x19).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA256(hash 8)
\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\tTime - Wed Jul 28 12:45:53 UTC 2021
\tHash left 2 bytes - aa bb 
\tRSA m^d mod n(1 bits) - ...
\t\t-> PKCS-1
\tHash left 2 bytes - aa bb 
\tRSA m^d mod n(1 bits) - ...
\t\t-> PKCS-1
--- end

### name: expirations with no creation time to count from: a document's key, no key read, a key block's key
### args: --modern -u
--- input hex
c2 2a 04 00 01 08                             # binary document, RSA, SHA256
  00 16
    05 09 00 00 00 01     # key expiration 1 s: a document is about no key
    05 03 ff ff ff ff     # signature expiration 2^32 - 1 s: no creation time in the area
    05 09 00 00 00 00     # key expiration 0: never
    03 03 00 00           # signature expiration of 2 bytes
  00 07
    06 02 00 00 00 00 ee  # creation time with a byte past it
  aa bb  00 01 01
c2 33 04 00 01 08  00 26
    25 26 00              # key block, 36 bytes: form 0, then
      c6 0c 04 60 00 00 00 01  00 01 01  00 01 01                         # a primary key
      c2 13 04 13 01 08  00 06  05 09 00 00 00 3c  00 00  aa bb  00 01 01  # key expiration 60 s
  00 00  aa bb  00 01 01
c2 13 04 13 01 08  00 06  05 09 00 00 1c 20  00 00  aa bb  00 01 01       # 7200 s, no key before
--- stdout
New: Signature Packet(tag 2)(42 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA256(hash 8)
\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\tTime - 0:00:01 after creation
\tHashed Sub: signature expiration time(sub 3)(4 bytes)
\t\tTime - 49710 days 6:28:15 after creation
\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\tTime - never
\tHashed Sub: signature expiration time(sub 3)(2 bytes)
\t\tBody - cut short: 4 bytes, 2 left
\tSub: signature creation time(sub 2)(5 bytes)
\t\tTime - Thu Jan  1 00:00:00 UTC 1970
\t\tBody - 1 bytes past its fields, passed over
\tHash left 2 bytes - aa bb 
\tRSA m^d mod n(1 bits) - ...
\t\t-> PKCS-1
New: Signature Packet(tag 2)(51 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA256(hash 8)
\tHashed Sub: key block (LibrePGP; RFC 9580: reserved)(sub 38)(36 bytes)
\t\tNew: Public Key Packet(tag 6)(12 bytes)
\t\t\tVer 4 - new
\t\t\tPublic key creation time - Thu Jan 14 08:25:36 UTC 2021
\t\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\t\tRSA n(1 bits) - ...
\t\t\tRSA e(1 bits) - ...
\t\tNew: Signature Packet(tag 2)(19 bytes)
\t\t\tVer 4 - new
\t\t\tSig type - Positive certification of a User ID and Public Key packet(0x13).
\t\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\t\tHash alg - SHA256(hash 8)
\t\t\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\t\t\tTime - Thu Jan 14 08:26:36 UTC 2021 (0:01:00 after creation)
\t\t\tHash left 2 bytes - aa bb 
\t\t\tRSA m^d mod n(1 bits) - ...
\t\t\t\t-> PKCS-1
\tHash left 2 bytes - aa bb 
\tRSA m^d mod n(1 bits) - ...
\t\t-> PKCS-1
New: Signature Packet(tag 2)(19 bytes)
\tVer 4 - new
\tSig type - Positive certification of a User ID and Public Key packet(0x13).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA256(hash 8)
\tHashed Sub: key expiration time(sub 9)(4 bytes)
\t\tTime - 2:00:00 after creation
\tHash left 2 bytes - aa bb 
\tRSA m^d mod n(1 bits) - ...
\t\t-> PKCS-1
--- end
