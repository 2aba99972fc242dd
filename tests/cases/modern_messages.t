# --modern: session keys (RFC 9580 5.1, 5.3; LibrePGP 5.3), encrypted data
# (RFC 9580 5.13.2; LibrePGP 5.16), padding (5.14), the newer tags and their
# criticality (4.3), literal format m (LibrePGP 5.10), string-to-key forms
# (3.7.1) and armor without a checksum line (6.1).

### name: v6 PKESK to an anonymous X25519 key, v3 PKESK with the cipher in the clear
### args: --modern -u
--- input hex
c1 34 06 00 19                                       # v6, anonymous, X25519
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00   # ephemeral key
      10 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 # 16 wrapped bytes
c1 3c 03 01 02 03 04 05 06 07 08 19
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      11 09 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01   # size 17: AES-256, 16 bytes
--- stdout
New: Public-Key Encrypted Session Key Packet(tag 1)(52 bytes)
\tNew version(6)
\tRecipient - anonymous
\tPub alg - X25519(pub 25)
\tX25519 ephemeral key(32 bytes) - ...
\tX25519 wrapped key(16 bytes) - ...
New: Public-Key Encrypted Session Key Packet(tag 1)(60 bytes)
\tNew version(3)
\tKey ID - 0x0102030405060708
\tPub alg - X25519(pub 25)
\tX25519 ephemeral key(32 bytes) - ...
\tSym alg - AES with 256-bit key(sym 9)
\tX25519 wrapped key(16 bytes) - ...
--- end

### name: v6 PKESK whose fingerprint length disagrees with its key version; v3 ECDH PKESK
### args: --modern -u -i
--- input hex
c1 1e 06 15 06  01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14   # 21: v6 and 20
      12 00 02 03  02 aa bb
c1 11 03 01 02 03 04 05 06 07 08 12  00 02 03  03 aa bb cc
--- stdout
New: Public-Key Encrypted Session Key Packet(tag 1)(30 bytes)
\tNew version(6)
\tKey version - 6
\tFingerprint - 20 bytes, the key version's is 32
\tFingerprint - 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14 
\tPub alg - ECDH public key algorithm(pub 18)
\tECDH ephemeral point(2 bits) - 03 
\tECDH wrapped key(2 bytes) - aa bb 
New: Public-Key Encrypted Session Key Packet(tag 1)(17 bytes)
\tNew version(3)
\tKey ID - 0x0102030405060708
\tPub alg - ECDH public key algorithm(pub 18)
\tECDH ephemeral point(2 bits) - 03 
\tECDH wrapped key(3 bytes) - aa bb cc 
--- end

### name: the PKCS-1 note of an RSA PKESK: v6 carries no cipher octet (RFC 9580 5.1.3), v3 does
### args: --modern -u
--- input hex
c1 1c 06 15 04                                       # v6, fingerprint of 20 + key version 4
      01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14
      01  00 09 01 ab                                # RSA, m^e mod n of 9 bits
c1 0e 03 01 02 03 04 05 06 07 08  01  00 09 01 ab     # v3, key ID, RSA, the same integer
--- stdout
New: Public-Key Encrypted Session Key Packet(tag 1)(28 bytes)
\tNew version(6)
\tKey version - 4
\tFingerprint - 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14 
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA m^e mod n(9 bits) - ...
\t\t-> m = session key + checksum(2 bytes) + PKCS-1 block type 02
New: Public-Key Encrypted Session Key Packet(tag 1)(14 bytes)
\tNew version(3)
\tKey ID - 0x0102030405060708
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA m^e mod n(9 bits) - ...
\t\t-> m = sym alg(1 byte) + checksum(2 bytes) + PKCS-1 block type 02
--- end

### name: v5 SKESK (LibrePGP layout: OCB, IV, key, tag) and a v6 SKESK whose count is one too large
### args: --modern -u
--- input hex
c3 3d 05 07 02 03 08 9f 0b 7d a3 e5 ea 64 77 90      # the layout of LibrePGP A.3.2
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00   # IV (15)
      01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 # encrypted key
      02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 # tag
c3 34 06 12 07 03 02 00 08                           # count 18 of 17 used: AES-128, GCM, simple S2K
      00 00 00 00 00 00 00 00 00 00 00 00             # IV (12)
      ee                                              # inside the count, past the fields
      01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 # encrypted key
      02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 # tag
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(61 bytes)
\tNew version(5)
\tSym alg - AES with 128-bit key(sym 7)
\tAEAD alg - OCB(aead 2)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA256(hash 8)
\t\tSalt - 9f 0b 7d a3 e5 ea 64 77 
\t\tCount - 524288(coded count 144)
\tIV(15 bytes) - 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
\tEncrypted session key(16 bytes) - ...
\tAEAD tag(16 bytes) - 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(52 bytes)
\tNew version(6)
\tParameters length - 18
\tSym alg - AES with 128-bit key(sym 7)
\tAEAD alg - GCM(aead 3)
\tS2K specifier length - 2
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA256(hash 8)
\tIV(12 bytes) - 00 00 00 00 00 00 00 00 00 00 00 00 
\tParameters - 1 bytes past its fields, passed over
\tEncrypted session key(16 bytes) - ...
\tAEAD tag(16 bytes) - 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 
--- end

### name: SEIPD v2 with a chunk octet above 16; tag 20 with EAX; SEIPD v2 cut in its salt
### args: --modern -u
--- input hex
d2 26 02 09 03 11                                    # AES-256, GCM, chunk octet 17
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00   # salt
      ab cd                                             # the chunks
d4 15 01 07 01 0e                                    # v1, AES-128, EAX, 2^20
      00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f   # IV (16)
      ab
d2 06 02 07 02 00 01 02
--- stdout
New: Symmetrically Encrypted and MDC Packet(tag 18)(38 bytes)
\tVer 2
\tSym alg - AES with 256-bit key(sym 9)
\tAEAD alg - GCM(aead 3)
\tChunk size - 2^23 bytes(octet 17, above the 16 allowed)
\tSalt(32 bytes) - 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
\tEncrypted data - chunks, each with its 16-byte tag, then the final tag
New: AEAD Encrypted Data Packet (LibrePGP: OCB Encrypted Data; RFC 9580: reserved)(tag 20)(21 bytes)
\tVer 1
\tSym alg - AES with 128-bit key(sym 7)
\tAEAD alg - EAX(aead 1)
\tChunk size - 1048576 bytes(octet 14)
\tIV(16 bytes) - 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 
\tEncrypted data - chunks, each with its 16-byte tag, then the final tag
New: Symmetrically Encrypted and MDC Packet(tag 18)(6 bytes)
\tVer 2
\tSym alg - AES with 128-bit key(sym 7)
\tAEAD alg - OCB(aead 2)
\tChunk size - 64 bytes(octet 0)
\tSalt - cut short: 32 bytes, 2 left
--- end

### name: padding, its content under -p; unknown tags with their criticality; private tags unchanged
### args: --modern -u
--- input hex
d5 03 01 02 03
de 00          # tag 30
ed 01 aa       # tag 45
fc 00          # tag 60
--- stdout
New: Padding Packet(tag 21)(3 bytes)
\tPadding(3 bytes) - ...
New: unknown(tag 30)(critical)(0 bytes)
New: unknown(tag 45)(non-critical)(1 bytes)
New: Private(tag 60)(0 bytes)
\tPrivate - ...
--- end

### name: the padding bytes under -p, and under -i
### args: --modern -p
### args: --modern -i
--- input hex
d5 03 01 02 03
--- stdout
New: Padding Packet(tag 21)(3 bytes)
\tPadding(3 bytes) - 01 02 03 
--- end

### name: literal format m
### args: --modern -u
--- input hex
cb 08 6d 00 00 00 00 00 68 69
--- stdout
New: Literal Data Packet(tag 11)(8 bytes)
\tFormat - MIME (LibrePGP)
\tFilename - 
\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\tLiteral - ...
--- end

### name: v4 SKESK with Argon2 (RFC 9580 3.7.1.4), and an unknown S2K type passed over
### args: --modern -u
--- input hex
c3 16 04 09 04  00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f  01 04 15
c3 04 04 09 07 aa
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(22 bytes)
\tNew version(4)
\tSym alg - AES with 256-bit key(sym 9)
\tArgon2 string-to-key(s2k 4):
\t\tSalt - 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 
\t\tPasses - 1
\t\tParallelism - 4
\t\tMemory - 2^21 KiB(encoded m 21)
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - AES with 256-bit key(sym 9)
\tunknown(s2k 7)
--- end

### name: the newer algorithm names; unknown ones keep their fallback form
### args: --modern -u
--- input hex
c2 1c 04 00 63 08  00 12
  05 0b 00 0a 64 fd            # ciphers 0 10 100 253
  05 15 0c 0d 0e 6e            # hashes 12 13 14 110
  05 22 00 03 04 65            # AEAD 0 3 4 101
  00 00  aa bb
--- stdout
New: Signature Packet(tag 2)(28 bytes)
\tVer 4 - new
\tSig type - Signature of a binary document(0x00).
\tPub alg - SM2 (rnp; not assigned)(pub 99)
\tHash alg - SHA256(hash 8)
\tHashed Sub: preferred symmetric algorithms(sub 11)(4 bytes)
\t\tSym alg - Plaintext or unencrypted data(sym 0)
\t\tSym alg - Twofish with 256-bit key(sym 10)
\t\tSym alg - Private or Experimental Use(sym 100)
\t\tSym alg - Reserved(sym 253)
\tHashed Sub: preferred hash algorithms(sub 21)(4 bytes)
\t\tHash alg - SHA3-256(hash 12)
\t\tHash alg - Reserved(hash 13)
\t\tHash alg - SHA3-512(hash 14)
\t\tHash alg - Private or Experimental Use(hash 110)
\tHashed Sub: preferred AEAD algorithms (LibrePGP: preferred encryption modes; RFC 9580: reserved)(sub 34)(4 bytes)
\t\tAEAD alg - Reserved(aead 0)
\t\tAEAD alg - GCM(aead 3)
\t\tAEAD alg - unknown(aead 4)
\t\tAEAD alg - Private or Experimental Use(aead 101)
\tHash left 2 bytes - aa bb 
\tSM2 r - cut short: 2 bytes, 0 left
--- end

# Armor (RFC 9580 6.1): the checksum line is optional.
### name: armor without a checksum line ends at its END line
### args: --modern
--- input text
-----BEGIN PGP MESSAGE-----

vAGq
-----END PGP MESSAGE-----
--- stdout
Old: unknown(tag 15)(critical)(1 bytes)
--- end

### name: a dash inside a line is still illegal
### args: --modern
--- input text
-----BEGIN PGP MESSAGE-----

vAGq-vAGq
--- stdout
Old: unknown(tag 15)(critical)(1 bytes)
--- stderr
quelpix: illegal radix64 character.
--- end

### name: with --all-blocks a block without a checksum line ends cleanly, the next is read
### args: --modern --all-blocks
--- input text
-----BEGIN PGP MESSAGE-----

vAGq
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

vAGq
=abcd
-----END PGP MESSAGE-----
--- stdout
Armor: MESSAGE(block 1)
Old: unknown(tag 15)(critical)(1 bytes)
Armor: MESSAGE(block 2)
Old: unknown(tag 15)(critical)(1 bytes)
Armor checksum: =abcd
--- end

# Literal data and user attributes read within their packet: a field longer than what
# is left is cut there, and the next header is read where the packet ends.
### name: a literal filename and user attribute subpackets past their packet's end
### args: --modern -u
--- input hex
cb 03 62 05 61              # literal, 3 bytes: 'b', a name of 5 with 1 left
b4 01 41                    # user ID "A"
cb 05 62 01 61 00 00        # literal: name "a", 2 of the time's 4 octets
b4 01 42
d1 04 03 01 00 00           # attribute: a subpacket of 3, image, 2 of the header's 3
b4 01 43
d1 04 05 01 10 00           # attribute: a subpacket of 5 with 3 left
b4 01 44
d1 03 00 01 02              # attribute: a subpacket of 0, then one of type 2, no body
b4 01 45
--- stdout
New: Literal Data Packet(tag 11)(3 bytes)
\tFormat - binary
\tFilename - cut short: 5 bytes, 1 left
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
New: Literal Data Packet(tag 11)(5 bytes)
\tFormat - binary
\tFilename - a
\tFile modified time - cut short: 4 bytes, 2 left
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - B
New: User Attribute Packet(tag 17)(4 bytes)
\tSub: image attribute(sub 1)(2 bytes)
\t\tImage header - cut short: 3 bytes, 2 left
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - C
New: User Attribute Packet(tag 17)(4 bytes)
\tSub - cut short: 5 bytes, 3 left
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - D
New: User Attribute Packet(tag 17)(3 bytes)
\tSub: a subpacket of 0 bytes, without a type
\tSub: unknown(sub 2)(0 bytes)
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - E
--- end

# Within their lengths the lines are the default's: a JPEG image's header of 16
# octets in a body of 20 leaves 4 octets of image; the literal's content follows its time.
### name: a user attribute image and a literal that fit, as the default lists them
### args: --modern -u -l
--- input hex
d1 16 15 01                 # attribute, 22 bytes: a subpacket of 21, image
      10 00 01 01           # header length 16 (little-endian), version 1, JPEG
      00 00 00 00 00 00 00 00 00 00 00 00   # the header's other 12 octets
      ff d8 ff d9           # 4 octets of image
cb 09 62 01 61 00 00 00 00 68 69   # literal: name "a", time 0, "hi"
--- stdout
New: User Attribute Packet(tag 17)(22 bytes)
\tSub: image attribute(sub 1)(20 bytes)
\t\tImage encoding - JPEG(enc 1)
\t\tImage data(4 bytes)
New: Literal Data Packet(tag 11)(9 bytes)
\tFormat - binary
\tFilename - a
\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\tLiteral - hi
--- end

# Where a header is due, an octet with bit 7 clear is named and ends the run: nothing
# tells where a packet could start again. Inside a compressed layer the line stands
# where a header would.
### name: an octet with bit 7 clear where a header is due
### args: --modern -u
### status: 1
--- input hex
b4 01 41                    # user ID "A"
a3 00                       # compressed, to the end: uncompressed
   b4 01 42                 # user ID "B"
   01 41                    # 01: bit 7 clear
--- stdout
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - B
Packet header - 01 is no packet header (bit 7 clear)
--- stderr
quelpix: 01 is no packet header (bit 7 clear).
--- end

# A UTF-8 byte order mark before armored text is passed over; before an octet with
# bit 7 set it is no mark but a header: EF is tag 47 (new format), BB a length of 187.
### name: a byte order mark before armor
### args: --modern -u
--- input text
\xef\xbb\xbf-----BEGIN PGP PUBLIC KEY BLOCK-----

tAFB
-----END PGP PUBLIC KEY BLOCK-----
--- stdout
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
--- end

### name: EF BB BF before an octet with bit 7 set is binary
### args: --modern -u
### status: 1
--- input hex
ef bb bf b4 01 41
--- stdout
New: unknown(tag 47)(non-critical)(187 bytes)
--- stderr
quelpix: unexpected end of file.
--- end
