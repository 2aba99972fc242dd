# --modern: key packets. Elliptic-curve keys of version 4 (RFC 9580 5.5.5.4-6),
# native keys (5.5.5.7-10), versions 5 (LibrePGP 5.5.2) and 6 (RFC 9580 5.5.2.3)
# with their key material counts, and the secret parts (5.5.3). Every expected
# listing is derived from those layouts; the declared lengths frame each part.

### name: v4 ECDSA key on NIST P-256, the point by its bit count and its value
### args: --modern -u -i
--- input hex
c6 12                      # new format, tag 6, 18 bytes
04 00 00 00 00 13          # version 4, time 0, ECDSA
08 2a 86 48 ce 3d 03 01 07 # OID of NIST P-256
00 03 05                   # point: 3 bits, 05
--- stdout
New: Public Key Packet(tag 6)(18 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - ECDSA public key algorithm(pub 19)
\tCurve - NIST P-256(oid 1.2.840.10045.3.1.7)
\tECDSA public point(3 bits) - 05 
--- end

### name: the default listing of the same key is unchanged
--- input hex
c6 12 04 00 00 00 00 13 08 2a 86 48 ce 3d 03 01 07 00 03 05
--- stdout
New: Public Key Packet(tag 6)(18 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Reserved for ECDSA(pub 19)
\tUnknown public key(pub 19)
--- end

### name: v4 ECDH subkey on Curve25519Legacy with its KDF parameters
### args: --modern -u
--- input hex
ce 18                            # tag 14, 24 bytes
04 00 00 00 00 12                # version 4, time 0, ECDH
0a 2b 06 01 04 01 97 55 01 05 01 # OID of Curve25519Legacy
00 01 01                         # point: 1 bit
03 01 08 07                      # KDF: 3 bytes, reserved 1, SHA256, AES-128
--- stdout
New: Public Subkey Packet(tag 14)(24 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - ECDH public key algorithm(pub 18)
\tCurve - Curve25519Legacy(oid 1.3.6.1.4.1.3029.1.5.1)
\tECDH public point(1 bits) - ...
\tKDF parameters(3 bytes):
\t\tHash alg - SHA256(hash 8)
\t\tSym alg - AES with 128-bit key(sym 7)
--- end

### name: ECDH KDF parameters that do not fill their length, and a reserved octet that is not 1
### args: --modern -u
--- input hex
ce 19 04 00 00 00 00 12 0a 2b 06 01 04 01 97 55 01 05 01 00 01 01
04 02 0a 09 ff                   # KDF: 4 bytes, reserved 2, SHA512, AES-256, one more
--- stdout
New: Public Subkey Packet(tag 14)(25 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - ECDH public key algorithm(pub 18)
\tCurve - Curve25519Legacy(oid 1.3.6.1.4.1.3029.1.5.1)
\tECDH public point(1 bits) - ...
\tKDF parameters(4 bytes):
\t\tReserved - 2, unknown(1 expected)
\t\tHash alg - SHA512(hash 10)
\t\tSym alg - AES with 256-bit key(sym 9)
\t\tKDF parameters - 1 bytes past its fields, passed over
--- end

# Curve OIDs: a known one, one the table does not know, a first subidentifier
# of two octets (arc 2), octets that are not DER, and a reserved length.
### name: an OID the table does not know, in dotted form
### args: --modern -u
--- input hex
c6 0d 04 00 00 00 00 13  03 2b 06 07  00 01 01
--- stdout
New: Public Key Packet(tag 6)(13 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - ECDSA public key algorithm(pub 19)
\tCurve - unknown(oid 1.3.6.7)
\tECDSA public point(1 bits) - ...
--- end

### name: a first subidentifier of two octets is arc 2
### args: --modern -u
--- input hex
c6 0c 04 00 00 00 00 13  02 88 37  00 01 01   # 0x08 << 7 | 0x37 = 1079 = 80 + 999
--- stdout
New: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - ECDSA public key algorithm(pub 19)
\tCurve - unknown(oid 2.999)
\tECDSA public point(1 bits) - ...
--- end

### name: OID octets that are not DER show in hex
### args: --modern -u
--- input hex
c6 0c 04 00 00 00 00 13  02 2b 86  00 01 01   # the last octet continues
c6 0c 04 00 00 00 00 13  02 80 01  00 01 01   # a subidentifier with a leading 0x80
--- stdout
New: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - ECDSA public key algorithm(pub 19)
\tCurve - invalid(oid octets 2b 86)
\tECDSA public point(1 bits) - ...
New: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - ECDSA public key algorithm(pub 19)
\tCurve - invalid(oid octets 80 01)
\tECDSA public point(1 bits) - ...
--- end

### name: a reserved OID length leaves the rest of the key undecoded
### args: --modern -u
--- input hex
c6 09 04 00 00 00 00 16  00 00 01
cd 01 61                             # the next packet is read at the declared end
--- stdout
New: Public Key Packet(tag 6)(9 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - EdDSALegacy (LibrePGP: EdDSA)(pub 22)
\tCurve - reserved(oid length 0)
New: User ID Packet(tag 13)(1 bytes)
\tUser ID - a
--- end

### name: an OID cut by the packet end, and a point cut by it
### args: --modern -u
--- input hex
c6 09 04 00 00 00 00 13  08 2a 86       # 8 OID octets declared, 2 in the packet
c6 12 04 00 00 00 00 13  08 2a 86 48 ce 3d 03 01 07  00 10 01   # 16 bits, 1 byte left
--- stdout
New: Public Key Packet(tag 6)(9 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - ECDSA public key algorithm(pub 19)
\tCurve - cut short: 8 bytes, 2 left
New: Public Key Packet(tag 6)(18 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - ECDSA public key algorithm(pub 19)
\tCurve - NIST P-256(oid 1.2.840.10045.3.1.7)
\tECDSA public point - cut short: 2 bytes, 1 left
--- end

# Native keys: fixed sizes by algorithm.
### name: v4 Ed25519 key cut short, X448 key with a byte past its field
### args: --modern -u
--- input hex
c6 10 04 00 00 00 00 1b  00 01 02 03 04 05 06 07 08 09           # 10 of 32 bytes
c6 3f 04 00 00 00 00 1a  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
                         00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
                         00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
                         00 00 00 00 00 00 00 00   ff               # 56 bytes and one more
--- stdout
New: Public Key Packet(tag 6)(16 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Ed25519(pub 27)
\tEd25519 public key - cut short: 32 bytes, 10 left
New: Public Key Packet(tag 6)(63 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - X448(pub 26)
\tX448 public key(56 bytes) - ...
\tPublic key - 1 bytes past its fields, passed over
--- end

# Version 6 (and 5): the 4-octet key material count frames the public fields.
### name: v6 Ed25519 key, exact, then a count larger than its fields, then one past the packet
### args: --modern -u
--- input hex
c6 2a 06 00 00 00 00 1b  00 00 00 20
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
c6 2c 06 00 00 00 00 1b  00 00 00 22                       # 34: two bytes past the key
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  aa bb
c6 2a 05 00 00 00 00 1b  00 00 00 40                       # v5, 64 declared, 32 there
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
--- stdout
New: Public Key Packet(tag 6)(42 bytes)
\tVer 6 - RFC 9580
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Ed25519(pub 27)
\tKey material count - 32
\tEd25519 public key(32 bytes) - ...
New: Public Key Packet(tag 6)(44 bytes)
\tVer 6 - RFC 9580
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Ed25519(pub 27)
\tKey material count - 34
\tEd25519 public key(32 bytes) - ...
\tKey material - 2 bytes past its fields, passed over
New: Public Key Packet(tag 6)(42 bytes)
\tVer 5 - LibrePGP
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Ed25519(pub 27)
\tKey material count - 64
\tKey material - cut short: 64 bytes, 32 left
--- end

### name: a v6 key of an unknown algorithm is passed over by its count; a legacy OID is named forbidden
### args: --modern -u
--- input hex
c6 0f 06 00 00 00 00 63  00 00 00 02  aa bb  00 00 00   # alg 99 (SM2: OID length aa, 1 left), 2 bytes of material
c6 17 06 00 00 00 00 16  00 00 00 0d
      09 2b 06 01 04 01 da 47 0f 01  00 01 01   # Ed25519Legacy, 1-bit point
--- stdout
New: Public Key Packet(tag 6)(15 bytes)
\tVer 6 - RFC 9580
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - SM2 (rnp; not assigned)(pub 99)
\tKey material count - 2
\tCurve - cut short: 170 bytes, 1 left
\tPublic key - 3 bytes past its fields, passed over
New: Public Key Packet(tag 6)(23 bytes)
\tVer 6 - RFC 9580
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - EdDSALegacy (LibrePGP: EdDSA)(pub 22)
\tKey material count - 13
\tCurve - Ed25519Legacy(oid 1.3.6.1.4.1.11591.15.1)
\tEdDSA public point(1 bits) - ...
\tCurve - a legacy curve OID, forbidden in version 6 keys
--- end

### name: an unknown key version is passed over by the packet length
### args: --modern -u
--- input hex
c6 03 07 aa bb   cd 01 61
--- stdout
New: Public Key Packet(tag 6)(3 bytes)
\tVer 7 - unknown
New: User ID Packet(tag 13)(1 bytes)
\tUser ID - a
--- end

# Secret parts.
### name: v6 secret key, unprotected: no checksum
### args: --modern -u
--- input hex
c5 4b 06 00 00 00 00 1b  00 00 00 20
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00                                                  # S2K usage 0
      11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11
      11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11
--- stdout
New: Secret Key Packet(tag 5)(75 bytes)
\tVer 6 - RFC 9580
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Ed25519(pub 27)
\tKey material count - 32
\tEd25519 public key(32 bytes) - ...
\tS2K usage - Unprotected(0)
\tEd25519 secret key(32 bytes) - ...
--- end

### name: v6 secret subkey with usage 255 is named forbidden and passed over
### args: --modern -u
--- input hex
c7 2f 06 00 00 00 00 19  00 00 00 20
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      ff 09 03 04 05                                       # usage 255 and four more
--- stdout
New: Secret Subkey Packet(tag 7)(47 bytes)
\tVer 6 - RFC 9580
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - X25519(pub 25)
\tKey material count - 32
\tX25519 public key(32 bytes) - ...
\tS2K usage - MalleableCFB(255)
\tS2K usage - 255 is forbidden in version 6 keys, the rest is passed over
--- end

### name: v6 AEAD-protected secret with a parameter count one too large
### args: --modern -u
--- input hex
c5 55 06 00 00 00 00 1b  00 00 00 20
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      fd 15                  # usage 253, 21 bytes of parameters (20 used)
      09 02 02 00 08         # AES-256, OCB, S2K length 2: simple, SHA256
      01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f   # OCB nonce, 15 bytes
      ee                     # one byte past the parameters
      22 22 22 22            # 4 bytes of encrypted secret
      33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33   # tag
--- stdout
New: Secret Key Packet(tag 5)(85 bytes)
\tVer 6 - RFC 9580
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Ed25519(pub 27)
\tKey material count - 32
\tEd25519 public key(32 bytes) - ...
\tS2K usage - AEAD(253)
\tS2K parameters length - 21
\tSym alg - AES with 256-bit key(sym 9)
\tAEAD alg - OCB(aead 2)
\tS2K specifier length - 2
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA256(hash 8)
\tNonce(15 bytes) - 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 
\tS2K parameters - 1 bytes past its fields, passed over
\tEncrypted secret key(4 bytes)
\tAEAD tag(16 bytes) - 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 
--- end

### name: v4 EdDSA secret key with a checksum, a divert-to-card stub, an unknown S2K type
### args: --modern -u
--- input hex
c5 19 04 00 00 00 00 16  09 2b 06 01 04 01 da 47 0f 01  00 01 01
      00  00 08 aa  12 34                                   # usage 0, 8-bit secret, checksum
c5 20 04 00 00 00 00 16  09 2b 06 01 04 01 da 47 0f 01  00 01 01
      ff 00 65 00 47 4e 55 02  04 d2 76 00 01               # usage 255, GNU divert, serial
c5 17 04 00 00 00 00 16  09 2b 06 01 04 01 da 47 0f 01  00 01 01
      fe 07 09 aa                                           # usage 254, AES-128, S2K type 9
--- stdout
New: Secret Key Packet(tag 5)(25 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - EdDSALegacy (LibrePGP: EdDSA)(pub 22)
\tCurve - Ed25519Legacy(oid 1.3.6.1.4.1.11591.15.1)
\tEdDSA public point(1 bits) - ...
\tEdDSA secret(8 bits) - ...
\tChecksum - 12 34 
New: Secret Key Packet(tag 5)(32 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - EdDSALegacy (LibrePGP: EdDSA)(pub 22)
\tCurve - Ed25519Legacy(oid 1.3.6.1.4.1.11591.15.1)
\tEdDSA public point(1 bits) - ...
\tSym alg - Plaintext or unencrypted data(sym 0)
\tGnuPG string-to-key(s2k 101):
\t\tHash alg - unknown(hash 0)
\t\tMode - 1002 gnu-divert-to-card: the secret key is on a card
\t\tSerial number(4 bytes) - d2 76 00 01 
New: Secret Key Packet(tag 5)(23 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - EdDSALegacy (LibrePGP: EdDSA)(pub 22)
\tCurve - Ed25519Legacy(oid 1.3.6.1.4.1.11591.15.1)
\tEdDSA public point(1 bits) - ...
\tSym alg - AES with 128-bit key(sym 7)
\tunknown(s2k 9)
--- end

### name: v5 secret key, unprotected: count octet, secret length, GnuPG's checksum
### args: --modern -u
--- input hex
c5 34 05 00 00 00 00 1b  00 00 00 20
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00  00 00 00 02  aa bb  12 34    # usage 0, count 0, 2 secret bytes (of 32), checksum
--- stdout
New: Secret Key Packet(tag 5)(52 bytes)
\tVer 5 - LibrePGP
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Ed25519(pub 27)
\tKey material count - 32
\tEd25519 public key(32 bytes) - ...
\tS2K usage - Unprotected(0)
\tS2K parameters length - 0
\tSecret key length - 2
\tEd25519 secret key - cut short: 32 bytes, 2 left
\tChecksum - 12 34 
--- end

### name: a LibrePGP Kyber key: curve, ECC point and the counted ML-KEM key (LibrePGP 5.6.7)
### args: --modern -u
--- input hex
c6 17 05 00 00 00 00 08  00 00 00 0d
      03 2b 65 6e            # Curve25519 by its RFC 8410 OID
      00 08 aa               # the point as an 8-bit SOS
      00 00 00 02 aa bb      # 2 bytes of ML-KEM public key
--- stdout
New: Public Key Packet(tag 6)(23 bytes)
\tVer 5 - LibrePGP
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Kyber (LibrePGP)(pub 8)
\tKey material count - 13
\tCurve - Curve25519 (LibrePGP)(oid 1.3.101.110)
\tECC public point(8 bits) - ...
\tML-KEM public key(2 bytes) - ...
--- end

# GnuPG's string-to-key 101 (its doc/DETAILS): usage, cipher 0, 101, hash, "GNU",
# the extension; no IV. v5 stubs as GnuPG 2.4 writes them (gpg 2.2 here makes no
# v5 keys; hand-built): a parameter count of 7 (cipher and the 6 GNU octets), then
# the secret count: 0 for gnu-dummy, 1 + N for the serial number of divert-to-card.
### name: a gpg 2.2.40 gnu-dummy primary (make-gpg.sh, --export-secret-subkeys)
### args: --modern -u
--- input hex
94 77 04 69 55 b9 00 13 05 2b 81 04 00 22    # header, v4, 2026-01-01, ECDSA, P-384 OID
      03 03 04 b8 3c c2 aa c2 0f 4d 0c 64 66 3b 7f 80     # a 771-bit point
      24 89 e4 45 6c 8e 0a 6b b2 a2 2f 1a e3 ac 94 cf
      2e 97 22 81 f8 cc 25 a7 48 55 0e 93 8f 5f 42 42
      42 f9 2c 38 a6 98 8a 78 f2 20 de 4c ab 82 5f e3
      2f 10 59 10 d3 b7 5c e0 33 07 8a 2e 52 3d e4 9b
      40 9b 0c c5 8e 89 60 26 55 54 ea 4c 04 dd 46 34
      75 7f 9f
      ff 00 65 00 47 4e 55 01                            # gpg: "gnu-dummy S2K, algo: 0, hash: 0"
--- stdout
Old: Secret Key Packet(tag 5)(119 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 2026
\tPub alg - ECDSA public key algorithm(pub 19)
\tCurve - NIST P-384(oid 1.3.132.0.34)
\tECDSA public point(771 bits) - ...
\tSym alg - Plaintext or unencrypted data(sym 0)
\tGnuPG string-to-key(s2k 101):
\t\tHash alg - unknown(hash 0)
\t\tMode - 1001 gnu-dummy: no secret key
--- end

### name: v5 stubs: gnu-dummy under usage 255, divert-to-card's serial in the counted secret, mode 1003, a serial past its count
### args: --modern -u
--- input hex
c5 24 05 00 00 00 00 16  00 00 00 0d  09 2b 06 01 04 01 da 47 0f 01  00 01 01
      ff 07  00 65 00 47 4e 55 01  00 00 00 00                 # gnu-dummy, no secret
c5 29 05 00 00 00 00 16  00 00 00 0d  09 2b 06 01 04 01 da 47 0f 01  00 01 01
      ff 07  00 65 00 47 4e 55 02  00 00 00 05  04 d2 76 00 01 # divert, 4-byte serial
c5 28 05 00 00 00 00 16  00 00 00 0d  09 2b 06 01 04 01 da 47 0f 01  00 01 01
      fe 07  00 65 00 47 4e 55 03  00 00 00 04  28 31 3a 29    # usage 254, mode 1003: "(1:)"
c5 27 05 00 00 00 00 16  00 00 00 0d  09 2b 06 01 04 01 da 47 0f 01  00 01 01
      ff 07  00 65 00 47 4e 55 02  00 00 00 03  04 d2 76       # a serial of 4 in a count of 3
--- stdout
New: Secret Key Packet(tag 5)(36 bytes)
\tVer 5 - LibrePGP
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - EdDSALegacy (LibrePGP: EdDSA)(pub 22)
\tKey material count - 13
\tCurve - Ed25519Legacy(oid 1.3.6.1.4.1.11591.15.1)
\tEdDSA public point(1 bits) - ...
\tS2K usage - MalleableCFB(255)
\tS2K parameters length - 7
\tS2K usage - 255 is forbidden in version 5 keys
\tSym alg - Plaintext or unencrypted data(sym 0)
\tGnuPG string-to-key(s2k 101):
\t\tHash alg - unknown(hash 0)
\t\tMode - 1001 gnu-dummy: no secret key
\tSecret key length - 0
New: Secret Key Packet(tag 5)(41 bytes)
\tVer 5 - LibrePGP
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - EdDSALegacy (LibrePGP: EdDSA)(pub 22)
\tKey material count - 13
\tCurve - Ed25519Legacy(oid 1.3.6.1.4.1.11591.15.1)
\tEdDSA public point(1 bits) - ...
\tS2K usage - MalleableCFB(255)
\tS2K parameters length - 7
\tS2K usage - 255 is forbidden in version 5 keys
\tSym alg - Plaintext or unencrypted data(sym 0)
\tGnuPG string-to-key(s2k 101):
\t\tHash alg - unknown(hash 0)
\t\tMode - 1002 gnu-divert-to-card: the secret key is on a card
\tSecret key length - 5
\tSerial number(4 bytes) - d2 76 00 01 
New: Secret Key Packet(tag 5)(40 bytes)
\tVer 5 - LibrePGP
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - EdDSALegacy (LibrePGP: EdDSA)(pub 22)
\tKey material count - 13
\tCurve - Ed25519Legacy(oid 1.3.6.1.4.1.11591.15.1)
\tEdDSA public point(1 bits) - ...
\tS2K usage - CFB(254)
\tS2K parameters length - 7
\tSym alg - Plaintext or unencrypted data(sym 0)
\tGnuPG string-to-key(s2k 101):
\t\tHash alg - unknown(hash 0)
\t\tMode - 1003 gnu-mode1003: the secret key as GnuPG keeps it
\tSecret key length - 4
\tGnuPG S-expression(4 bytes) - ...
New: Secret Key Packet(tag 5)(39 bytes)
\tVer 5 - LibrePGP
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - EdDSALegacy (LibrePGP: EdDSA)(pub 22)
\tKey material count - 13
\tCurve - Ed25519Legacy(oid 1.3.6.1.4.1.11591.15.1)
\tEdDSA public point(1 bits) - ...
\tS2K usage - MalleableCFB(255)
\tS2K parameters length - 7
\tS2K usage - 255 is forbidden in version 5 keys
\tSym alg - Plaintext or unencrypted data(sym 0)
\tGnuPG string-to-key(s2k 101):
\t\tHash alg - unknown(hash 0)
\t\tMode - 1002 gnu-divert-to-card: the secret key is on a card
\tSecret key length - 3
\tSerial number - cut short: 4 bytes, 2 left
--- end

# Mode 1003 in v4 (GnuPG 2.4's DETAILS): a 4-octet length, then the S-expression;
# gpg 2.2.40 says "unknown GNU S2K 1003" of it. rnp's corpus has one with nothing after.
### name: v4 mode 1003: its key with -i, one longer than the packet, none at all
### args: --modern -u -i
--- input hex
c5 23 04 00 00 00 00 16  09 2b 06 01 04 01 da 47 0f 01  00 01 01
      ff 00 65 00 47 4e 55 03  00 00 00 04  28 31 3a 29
c5 21 04 00 00 00 00 16  09 2b 06 01 04 01 da 47 0f 01  00 01 01
      ff 00 65 00 47 4e 55 03  00 00 00 10  28 29          # 16 declared, 2 there
c5 1b 04 00 00 00 00 16  09 2b 06 01 04 01 da 47 0f 01  00 01 01
      ff 00 65 00 47 4e 55 03
--- stdout
New: Secret Key Packet(tag 5)(35 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - EdDSALegacy (LibrePGP: EdDSA)(pub 22)
\tCurve - Ed25519Legacy(oid 1.3.6.1.4.1.11591.15.1)
\tEdDSA public point(1 bits) - 01 
\tSym alg - Plaintext or unencrypted data(sym 0)
\tGnuPG string-to-key(s2k 101):
\t\tHash alg - unknown(hash 0)
\t\tMode - 1003 gnu-mode1003: the secret key as GnuPG keeps it
\tGnuPG S-expression(4 bytes) - 28 31 3a 29 
New: Secret Key Packet(tag 5)(33 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - EdDSALegacy (LibrePGP: EdDSA)(pub 22)
\tCurve - Ed25519Legacy(oid 1.3.6.1.4.1.11591.15.1)
\tEdDSA public point(1 bits) - 01 
\tSym alg - Plaintext or unencrypted data(sym 0)
\tGnuPG string-to-key(s2k 101):
\t\tHash alg - unknown(hash 0)
\t\tMode - 1003 gnu-mode1003: the secret key as GnuPG keeps it
\tGnuPG S-expression - cut short: 16 bytes, 2 left
New: Secret Key Packet(tag 5)(27 bytes)
\tVer 4 - new
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - EdDSALegacy (LibrePGP: EdDSA)(pub 22)
\tCurve - Ed25519Legacy(oid 1.3.6.1.4.1.11591.15.1)
\tEdDSA public point(1 bits) - 01 
\tSym alg - Plaintext or unencrypted data(sym 0)
\tGnuPG string-to-key(s2k 101):
\t\tHash alg - unknown(hash 0)
\t\tMode - 1003 gnu-mode1003: the secret key as GnuPG keeps it
--- end

# No producer writes GnuPG's forms in v6; the S2K length frames the specifier, so a
# serial number after it is the secret data, as in v5.
### name: v6 divert-to-card under usage 254: the serial after the parameters
### args: --modern -u
--- input hex
c5 39 06 00 00 00 00 1b  00 00 00 20
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      fe 08  00 06  65 00 47 4e 55 02     # 8 parameter bytes: cipher 0, S2K length 6
      04 d2 76 00 01
--- stdout
New: Secret Key Packet(tag 5)(57 bytes)
\tVer 6 - RFC 9580
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Ed25519(pub 27)
\tKey material count - 32
\tEd25519 public key(32 bytes) - ...
\tS2K usage - CFB(254)
\tS2K parameters length - 8
\tSym alg - Plaintext or unencrypted data(sym 0)
\tS2K specifier length - 6
\tGnuPG string-to-key(s2k 101):
\t\tHash alg - unknown(hash 0)
\t\tMode - 1002 gnu-divert-to-card: the secret key is on a card
\tSerial number(4 bytes) - d2 76 00 01 
--- end

# LibrePGP 5.5.3: a v5 AEAD secret has an IV of the cipher's block size (OCB uses 15
# of its octets); the parameter count gives its end.
### name: v5 AEAD-protected secret: a 16-byte IV, the counted encrypted secret and its tag
### args: --modern -u
--- input hex
c5 56 05 00 00 00 00 1b  00 00 00 20
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      fd 14  09 02  00 08                 # 20 bytes: AES-256, OCB, simple S2K, SHA256
      01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10   # IV
      00 00 00 12  22 22                  # 18 bytes of secret: 2, then the tag
      33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33
--- stdout
New: Secret Key Packet(tag 5)(86 bytes)
\tVer 5 - LibrePGP
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Ed25519(pub 27)
\tKey material count - 32
\tEd25519 public key(32 bytes) - ...
\tS2K usage - AEAD(253)
\tS2K parameters length - 20
\tSym alg - AES with 256-bit key(sym 9)
\tAEAD alg - OCB(aead 2)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA256(hash 8)
\tIV(16 bytes) - 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 
\tSecret key length - 18
\tEncrypted secret key(2 bytes)
\tAEAD tag(16 bytes) - 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 
--- end

# OpenPGP.js 5 wrote v5 keys by the crypto-refresh drafts, whose secret count holds
# the checksum (corpus openpgpjs/key-shortP521Key.asc); GnuPG's does not. Where the
# packet ends with the count, its last two octets are the checksum.
### name: v5 unprotected secret with the checksum inside its count, and two octets too many before one
### args: --modern -u
--- input hex
c5 52 05 00 00 00 00 1b  00 00 00 20
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00  00 00 00 22                 # 34 bytes: the 32 of the secret and its checksum
      01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01
      01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01
      00 20                              # 32 octets of 01
c5 54 05 00 00 00 00 1b  00 00 00 20
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00  00 00 00 22
      01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01
      01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01
      ee ee  00 20                       # two octets past the secret, then the checksum
--- stdout
New: Secret Key Packet(tag 5)(82 bytes)
\tVer 5 - LibrePGP
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Ed25519(pub 27)
\tKey material count - 32
\tEd25519 public key(32 bytes) - ...
\tS2K usage - Unprotected(0)
\tS2K parameters length - 0
\tSecret key length - 34
\tEd25519 secret key(32 bytes) - ...
\tChecksum - 00 20 
New: Secret Key Packet(tag 5)(84 bytes)
\tVer 5 - LibrePGP
\tPublic key creation time - Thu Jan  1 00:00:00 UTC 1970
\tPub alg - Ed25519(pub 27)
\tKey material count - 32
\tEd25519 public key(32 bytes) - ...
\tS2K usage - Unprotected(0)
\tS2K parameters length - 0
\tSecret key length - 34
\tEd25519 secret key(32 bytes) - ...
\tSecret key - 2 bytes past its fields, passed over
\tChecksum - 00 20 
--- end

# rnp's SM2 (pub 99, in no document), as rnp 0.16.3 writes it (tests/data/modern,
# rnp-sm2.*): an ECDSA-like key, the curve OID 1.2.156.10197.1.301 (SM2 P-256) and an
# uncompressed point. The key's first packet, whose fingerprint rnpkeys gave at its
# generation, 548d08dfaba472a76b7e3637edfec3617a000afb: the default hashes its body
# though it has no decoder for it; --modern names and reads the fields as well.
### name: rnp's SM2 public key: the fingerprint without a decoder
### args: -u --fingerprint
--- input hex
c6 52 04 6b 36 ec 80 63                          # v4, 2027-01-01, pub 99
08 2a 81 1c cf 55 01 82 2d                       # OID
02 03 04 bb 75 45 c8 fe b3 60 2f cd 57 cd 6c 8a  # point: 515 bits, 04 ‖ x ‖ y
61 16 8d 68 53 d3 da 96 ab a1 2f a2 71 95 aa 42
ea c8 7f 8d 77 5b 50 d6 7b 02 d7 39 ec fd 3f 38
3f 06 ce 4f ed 2d 81 4d 48 99 d3 70 73 86 e1 75
ac b2 78
--- stdout
New: Public Key Packet(tag 6)(82 bytes)
\tVer 4 - new
\tPublic key creation time - Fri Jan  1 00:00:00 UTC 2027
\tPub alg - unknown(pub 99)
\tUnknown public key(pub 99)
\tFingerprint - 548D08DFABA472A76B7E3637EDFEC3617A000AFB
\tKey ID - 0xEDFEC3617A000AFB
--- end

### name: rnp's SM2 public key under --modern: named, its fields read
### args: --modern -u --fingerprint
--- input hex
c6 52 04 6b 36 ec 80 63                          # v4, 2027-01-01, pub 99
08 2a 81 1c cf 55 01 82 2d                       # OID
02 03 04 bb 75 45 c8 fe b3 60 2f cd 57 cd 6c 8a  # point: 515 bits, 04 ‖ x ‖ y
61 16 8d 68 53 d3 da 96 ab a1 2f a2 71 95 aa 42
ea c8 7f 8d 77 5b 50 d6 7b 02 d7 39 ec fd 3f 38
3f 06 ce 4f ed 2d 81 4d 48 99 d3 70 73 86 e1 75
ac b2 78
--- stdout
New: Public Key Packet(tag 6)(82 bytes)
\tVer 4 - new
\tPublic key creation time - Fri Jan  1 00:00:00 UTC 2027
\tPub alg - SM2 (rnp; not assigned)(pub 99)
\tCurve - SM2 P-256(oid 1.2.156.10197.1.301)
\tSM2 public point(515 bits) - ...
\tFingerprint - 548D08DFABA472A76B7E3637EDFEC3617A000AFB
\tKey ID - 0xEDFEC3617A000AFB
--- end

# The secret: rnp's first packet of rnp-sm2.sec, usage 0, one integer and the
# checksum; in the secret packet the public fields delimit the public part, so the
# fingerprint is the public key's.
### name: rnp's SM2 secret key under --modern
### args: --modern -u --fingerprint
--- input hex
c5 77 04 6b 36 ec 80 63                          # v4, 2027-01-01, pub 99
08 2a 81 1c cf 55 01 82 2d                       # OID
02 03 04 bb 75 45 c8 fe b3 60 2f cd 57 cd 6c 8a  # point: 515 bits
61 16 8d 68 53 d3 da 96 ab a1 2f a2 71 95 aa 42
ea c8 7f 8d 77 5b 50 d6 7b 02 d7 39 ec fd 3f 38
3f 06 ce 4f ed 2d 81 4d 48 99 d3 70 73 86 e1 75
ac b2 78
00                                               # usage 0
01 00 d9 98 17 6b f8 fb 3e b5 e4 96 59 cc b6 8a  # secret: 256 bits
ba 02 32 ad 94 b2 24 d9 48 ce 3c 65 a4 3e a3 38
1e b6
10 df                                            # checksum
--- stdout
New: Secret Key Packet(tag 5)(119 bytes)
\tVer 4 - new
\tPublic key creation time - Fri Jan  1 00:00:00 UTC 2027
\tPub alg - SM2 (rnp; not assigned)(pub 99)
\tCurve - SM2 P-256(oid 1.2.156.10197.1.301)
\tSM2 public point(515 bits) - ...
\tFingerprint - 548D08DFABA472A76B7E3637EDFEC3617A000AFB
\tKey ID - 0xEDFEC3617A000AFB
\tSM2 secret(256 bits) - ...
\tChecksum - 10 df 
--- end

# rnp's detached signature (rnp -s --detach) with its signature expiration
# subpacket (type 3, 0) taken out: hashed area 35 -> 29, packet 123 -> 117.
### name: rnp's SM2 signature under --modern: r and s
### args: --modern -u
--- input hex
c2 75 04 00 63 08                                # v4, binary document, pub 99, SHA256
00 1d                                            # hashed area: 29
   16 21 04 54 8d 08 df ab a4 72 a7 6b 7e 36 37  # issuer fingerprint, v4
         ed fe c3 61 7a 00 0a fb
   05 02 6b 38 3e 00                             # creation time 2027-01-02
00 0a 09 10 ed fe c3 61 7a 00 0a fb              # unhashed: issuer key ID
56 2b                                            # hash left
01 00 b7 05 22 42 1b 5a 96 a2 d1 77 13 13 c9 cf  # r: 256 bits
3f 73 4b a5 84 ed 44 73 a2 38 fc 81 4d 5a 00 c8
9e 6b
01 00 e5 92 73 5a 9a 6d db 71 9a 90 55 63 87 c7  # s: 256 bits
d5 55 23 4a d9 5b ad fd ba de ae e7 7b c6 10 fb
08 6a
--- stdout
New: Signature Packet(tag 2)(117 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - SM2 (rnp; not assigned)(pub 99)
\tHash alg - SHA256(hash 8)
\tHashed Sub: issuer fingerprint(sub 33)(21 bytes)
\t\tKey version - 4
\t\tFingerprint - 54 8d 08 df ab a4 72 a7 6b 7e 36 37 ed fe c3 61 7a 00 0a fb 
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sat Jan  2 00:00:00 UTC 2027
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0xEDFEC3617A000AFB
\tHash left 2 bytes - 56 2b 
\tSM2 r(256 bits) - ...
\tSM2 s(256 bits) - ...
--- end

# rnp's session key to the SM2 subkey (rnp -e, rnp-sm2-msg.gpg): rnp --list-packets
# reads one integer, "sm2 m: 1158 bits"; no PKCS-1 note, no cipher octet outside it.
### name: rnp's SM2 session key under --modern: one ciphertext integer
### args: --modern -u
--- input file modern/rnp-sm2-msg.gpg
--- stdout
New: Public-Key Encrypted Session Key Packet(tag 1)(157 bytes)
\tNew version(3)
\tKey ID - 0xF69F30BB66429960
\tPub alg - SM2 (rnp; not assigned)(pub 99)
\tSM2 ciphertext(1158 bits) - ...
New: Symmetrically Encrypted and MDC Packet(tag 18)(65 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in pub-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
--- end
