# Decryption under --modern: the session key and encrypted packets list their
# fields as --modern lists them without a key (tests/cases/modern_messages.t),
# then the lines of the key as in decrypt.t, then the packets inside. Fields
# by hand from the bytes; the RFC 9580 A.9 to A.11 messages are those of
# tests/data/dec (passphrase "password"); the other fixtures as decrypt.t says.

# RFC 9580 A.10 (OCB) and A.11 (GCM), the shape of A.9 (decrypt.t). A.10's
# session key packet: c3 3f (63 octets), 06, count 1d (29 = 1 + 1 + 1 + 11
# + 15), 07 AES-128, 02 OCB, 0b, 03 08 (iterated and salted, SHA256), salt
# 56 a2 ... 53, ff, IV of OCB's 15 octets, the key (16) and tag (16); its
# SEIPD v2 at octet 65: d2 69, 02, 07, 02, 06 and the salt 20 a6 ... 41.
### name: RFC 9580 A.10: SEIPD v2 under OCB
### args: -u --modern --passphrase-file {data}/dec/pw.txt {in}
--- input file dec/rfc9580-A10-v6-skesk-ocb.asc
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(63 bytes)
\tNew version(6)
\tParameters length - 29
\tSym alg - AES with 128-bit key(sym 7)
\tAEAD alg - OCB(aead 2)
\tS2K specifier length - 11
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA256(hash 8)
\t\tSalt - 56 a2 98 d2 f5 e3 64 53 
\t\tCount - 65011712(coded count 255)
\tIV(15 bytes) - cf cc 5c 11 66 4e db 9d b4 25 90 d7 dc 46 b0 
\tEncrypted session key(16 bytes) - ...
\tAEAD tag(16 bytes) - 11 23 f8 87 ae 60 d4 fd 61 4e 08 37 d8 19 d3 6c 
\tSession key - opened with passphrase 1
New: Symmetrically Encrypted and MDC Packet(tag 18)(105 bytes)
\tVer 2
\tSym alg - AES with 128-bit key(sym 7)
\tAEAD alg - OCB(aead 2)
\tChunk size - 4096 bytes(octet 6)
\tSalt(32 bytes) - 20 a6 61 f7 31 fc 9a 30 32 b5 62 33 26 02 7e 3a 5d 8d b5 74 8e be ff 0b 0c 59 10 d0 9e cd d6 41 
\tEncrypted data - chunks, each with its 16-byte tag, then the final tag
\tSession key - AES with 128-bit key(sym 7) from passphrase 1
\tIntegrity - OCB(aead 2) tag on each chunk of 4096 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(19 bytes)
\t\tFormat - binary
\t\tFilename - 
\t\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\t\tLiteral - ...
\tNew: Padding Packet(tag 21)(14 bytes)
\t\tPadding(14 bytes) - ...
End of decrypted data(tag 18) - every chunk's tag and the final tag good (1 chunk)
--- end

# A.11: c3 3c (60), 06, 1a (26: GCM's IV is 12), 07, 03 GCM, 0b, 03 08, salt
# e9 d3 ... 08, ff, IV b4 2e ... 26, key, tag 85 1a ... 9f; SEIPD v2 at 62:
# d2 69, 02, 07, 03, 06, salt fc b9 ... ed.
### name: RFC 9580 A.11: SEIPD v2 under GCM
### args: -u --modern --passphrase-file {data}/dec/pw.txt {in}
--- input file dec/rfc9580-A11-v6-skesk-gcm.asc
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(60 bytes)
\tNew version(6)
\tParameters length - 26
\tSym alg - AES with 128-bit key(sym 7)
\tAEAD alg - GCM(aead 3)
\tS2K specifier length - 11
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA256(hash 8)
\t\tSalt - e9 d3 97 85 b2 07 00 08 
\t\tCount - 65011712(coded count 255)
\tIV(12 bytes) - b4 2e 7c 48 3e f4 88 44 57 cb 37 26 
\tEncrypted session key(16 bytes) - ...
\tAEAD tag(16 bytes) - 85 1a bf ff 75 26 df 2d d5 54 41 75 79 a7 79 9f 
\tSession key - opened with passphrase 1
New: Symmetrically Encrypted and MDC Packet(tag 18)(105 bytes)
\tVer 2
\tSym alg - AES with 128-bit key(sym 7)
\tAEAD alg - GCM(aead 3)
\tChunk size - 4096 bytes(octet 6)
\tSalt(32 bytes) - fc b9 44 90 bc b9 8b bd c9 d1 06 c6 09 02 66 94 0f 72 e8 9e dc 21 b5 59 6b 15 76 b1 01 ed 0f 9f 
\tEncrypted data - chunks, each with its 16-byte tag, then the final tag
\tSession key - AES with 128-bit key(sym 7) from passphrase 1
\tIntegrity - GCM(aead 3) tag on each chunk of 4096 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(19 bytes)
\t\tFormat - binary
\t\tFilename - 
\t\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\t\tLiteral - ...
\tNew: Padding Packet(tag 21)(14 bytes)
\t\tPadding(14 bytes) - ...
End of decrypted data(tag 18) - every chunk's tag and the final tag good (1 chunk)
--- end

# Tag 20 behind SKESK v5, from its session key, with the offsets. The key
# packet: c3 4e (78 at 0), 05, 09 AES-256, 01 EAX, 03 08 (iterated, SHA256),
# salt fb 76 ... 75, 60 (16 << 12 = 65536), IV (16), key (78 - 30 - 16 = 32),
# tag 30 0d ... cf. Tag 20 at 80: d4 c0 3d (253), 01, 09, 01, 00 (64-octet
# chunks), IV 07 0e ... 8d; 4 + 16 + 169 of plaintext in three chunks (64,
# 64, 41) with their tags + 16 = 253. The literal inside starts level 1.
### name: tag 20 under EAX in three chunks, with --offsets
### args: -u --modern --offsets --session-key 9:1C364432FD93666E2E3920EC454ABD87ED8B82D05BDF14F3513F0515856C1B7E {in}
--- input file dec/t20-eax-chunks.pgp
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(78 bytes)
\tOffset - 0 level 0 header 2 body 78
\tNew version(5)
\tSym alg - AES with 256-bit key(sym 9)
\tAEAD alg - EAX(aead 1)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA256(hash 8)
\t\tSalt - fb 76 9e 8a 4b 73 e5 75 
\t\tCount - 65536(coded count 96)
\tIV(16 bytes) - 28 b5 68 53 95 86 e8 db 72 9e 13 48 79 5f 86 6b 
\tEncrypted session key(32 bytes) - ...
\tAEAD tag(16 bytes) - 30 0d 40 6a f0 56 36 8e 47 ce e1 89 dd 3a 0a cf 
New: AEAD Encrypted Data Packet (LibrePGP: OCB Encrypted Data; RFC 9580: reserved)(tag 20)(253 bytes)
\tOffset - 80 level 0 header 3 body 253
\tVer 1
\tSym alg - AES with 256-bit key(sym 9)
\tAEAD alg - EAX(aead 1)
\tChunk size - 64 bytes(octet 0)
\tIV(16 bytes) - 07 0e 2e c5 bf f4 22 a2 48 7e a7 28 9c e6 bc 8d 
\tEncrypted data - chunks, each with its 16-byte tag, then the final tag
\tSession key - AES with 256-bit key(sym 9) from session key 1
\tIntegrity - EAX(aead 1) tag on each chunk of 64 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(167 bytes)
\t\tOffset - 0 level 1 header 2 body 167
\t\tFormat - UTF-8 text
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - ...
End of decrypted data(tag 20) - every chunk's tag and the final tag good (3 chunks)
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# SEIPD v1 and SED have no fields before their encrypted data: under
# --modern they list as in decrypt.t (its first and SED cases).
### name: SEIPD v1 under --modern
### args: -u --modern --passphrase-file {data}/dec/pw.txt {in}
--- input file dec/s2k0-cast5.gpg
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - CAST5(sym 3)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
\tSession key - the string-to-key of each passphrase, tried on the encrypted data
New: Symmetrically Encrypted and MDC Packet(tag 18)(63 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - CAST5(sym 3) from passphrase 1
\tIntegrity - MDC, checked at the end of the data
\tOld: Literal Data Packet(tag 11)(28 bytes)
\t\tFormat - binary
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - ...
End of decrypted data(tag 18) - MDC good
--- end

### name: SED under --modern
### args: -u --modern --passphrase-file {data}/dec/pw.txt {in}
--- input file dec/sed-3des.gpg
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(13 bytes)
\tNew version(4)
\tSym alg - Triple-DES(sym 2)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA1(hash 2)
\t\tSalt - 8e 25 d9 fe 4f a2 4a c9 
\t\tCount - 65011712(coded count 255)
\tSession key - the string-to-key of each passphrase, tried on the encrypted data
Old: Symmetrically Encrypted Data Packet(tag 9)(40 bytes)
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\tSession key - Triple-DES(sym 2) from passphrase 1
\tIntegrity - none: the packet has no integrity check; the key was taken on its quick check alone
\tOld: Literal Data Packet(tag 11)(28 bytes)
\t\tFormat - binary
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - ...
End of decrypted data(tag 9) - not checked: the packet has no integrity protection
--- end

# The SEIPD v2 of RFC 9580 A.9 alone (octets 66 to 172 of the message).
# Under a key no AEAD-checked session key packet vouches for, a first chunk
# that fails is a wrong key or changed data, which no key can tell apart:
# the integrity failure's status.
### name: a wrong key: the fields, then nothing opens
### args: -u --modern --session-key 7:00000000000000000000000000000000 {in}
### status: 3
--- input hex
d2 69 02 07 01 06                                    # SEIPD v2, 105 octets: AES-128, EAX, 4096
      9f f9 0e 3b 32 19 64 f3 a4 29 13 c8 dc c6 61 93   # salt
      25 01 52 27 ef b7 ea ea a4 9f 04 c2 e6 74 17 5d
      4a 3d 22 6e d6 af cb 9c a9 ac 12 2c 14 70 e1 1c   # the chunk (37)
      63 d4 c0 ab 24 1c 6a 93 8a d4 8b f9 9a 5a 99 b9
      0b ba 83 25 de
      61 04 75 40 25 8a b7 95 9a 95 ad 05 1d da 96 eb   # its tag
      15 43 1d fe f5 f5 e2 25 5c a7 82 61 54 6e 33 9a   # the final tag
--- stdout
New: Symmetrically Encrypted and MDC Packet(tag 18)(105 bytes)
\tVer 2
\tSym alg - AES with 128-bit key(sym 7)
\tAEAD alg - EAX(aead 1)
\tChunk size - 4096 bytes(octet 6)
\tSalt(32 bytes) - 9f f9 0e 3b 32 19 64 f3 a4 29 13 c8 dc c6 61 93 25 01 52 27 ef b7 ea ea a4 9f 04 c2 e6 74 17 5d 
\tEncrypted data - chunks, each with its 16-byte tag, then the final tag
\tSession key - wrong key, or the data was changed
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# Headers a key is not tried on: their fields as without a key, then why.
### name: a chunk octet above 16, an unknown version of tag 20, a salt cut short
### args: -u --modern --session-key 7:00000000000000000000000000000000 {in}
### status: 4
--- input hex
d2 24 02 07 02 11                                    # SEIPD v2, 36 octets: AES-128, OCB, octet 17
      00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00   # salt
d4 03 02 aa bb                                       # tag 20, version 2
d2 06 02 07 02 00 01 02                              # SEIPD v2 with 2 octets of its salt
--- stdout
New: Symmetrically Encrypted and MDC Packet(tag 18)(36 bytes)
\tVer 2
\tSym alg - AES with 128-bit key(sym 7)
\tAEAD alg - OCB(aead 2)
\tChunk size - 2^23 bytes(octet 17, above the 16 allowed)
\tSalt(32 bytes) - 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
\tEncrypted data - chunks, each with its 16-byte tag, then the final tag
\tSession key - not tried: a chunk size octet above 16
New: AEAD Encrypted Data Packet (LibrePGP: OCB Encrypted Data; RFC 9580: reserved)(tag 20)(3 bytes)
\tVer 2
\tUnknown version, passed over
\tSession key - not tried: a version this tool does not decrypt
New: Symmetrically Encrypted and MDC Packet(tag 18)(6 bytes)
\tVer 2
\tSym alg - AES with 128-bit key(sym 7)
\tAEAD alg - OCB(aead 2)
\tChunk size - 64 bytes(octet 0)
\tSalt - cut short: 32 bytes, 2 left
\tSession key - not tried: its header is cut short
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# The same packet under its session key, 38 81 ... 5e (RFC 9580 A.9; the
# chunk's tag and the final tag check under it).
# JSON: the members of --modern --json without a key (docs/json.md: version,
# sym_alg, aead_alg, chunk_size_octet, chunk_length, salt, encrypted_chunks),
# then opened_with and integrity; the packets inside carry decrypted 1.
### name: --json: the header's members and the key's
### args: --json --modern --session-key 3881BAFE985412459B86C36F98CB9A5E {in}
--- input hex
d2 69 02 07 01 06                                    # SEIPD v2, 105 octets: AES-128, EAX, 4096
      9f f9 0e 3b 32 19 64 f3 a4 29 13 c8 dc c6 61 93   # salt
      25 01 52 27 ef b7 ea ea a4 9f 04 c2 e6 74 17 5d
      4a 3d 22 6e d6 af cb 9c a9 ac 12 2c 14 70 e1 1c   # the chunk (37)
      63 d4 c0 ab 24 1c 6a 93 8a d4 8b f9 9a 5a 99 b9
      0b ba 83 25 de
      61 04 75 40 25 8a b7 95 9a 95 ad 05 1d da 96 eb   # its tag
      15 43 1d fe f5 f5 e2 25 5c a7 82 61 54 6e 33 9a   # the final tag
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":18,"name":"seipd","header":"new","depth":0,"length":105,"version":2,"sym_alg":{"id":7,"name":"aes128"},"aead_alg":{"id":1,"name":"eax"},"chunk_size_octet":6,"chunk_length":4096,"salt":"9FF90E3B321964F3A42913C8DCC6619325015227EFB7EAEAA49F04C2E674175D","encrypted_chunks":true,"opened_with":{"sym_alg":{"id":7,"name":"aes128"},"source":"session_key","index":1},"integrity":{"check":"aead","aead_alg":{"id":1,"name":"eax"},"chunk_length":4096}}
{"tag":11,"name":"literal_data","header":"new","depth":1,"decrypted":1,"length":19,"format":"binary","filename":"","modified_time":0,"modified_time_utc":"1970-01-01T00:00:00Z","literal_length":13}
{"tag":21,"name":"padding","header":"new","depth":1,"decrypted":1,"length":14,"padding_length":14}
{"decrypted_end":18,"result":"good","chunks":1}
{"end":"complete"}
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# --hex: each field of the header its bytes; the encrypted chunks go to the
# decryption, not to rows. The plaintext, cb 13 62 00 00 00 00 00 "Hello,
# world!" d5 0e ae 5b ... ff, by a decryption of our own beside this tool:
# HKDF and EAX over the Python cryptography package's AES, CMAC and CTR.
### name: --hex: the rows of the header's fields, then those of the plaintext
### args: -u --modern --hex --session-key 3881BAFE985412459B86C36F98CB9A5E {in}
--- input hex
d2 69 02 07 01 06                                    # SEIPD v2, 105 octets: AES-128, EAX, 4096
      9f f9 0e 3b 32 19 64 f3 a4 29 13 c8 dc c6 61 93   # salt
      25 01 52 27 ef b7 ea ea a4 9f 04 c2 e6 74 17 5d
      4a 3d 22 6e d6 af cb 9c a9 ac 12 2c 14 70 e1 1c   # the chunk (37)
      63 d4 c0 ab 24 1c 6a 93 8a d4 8b f9 9a 5a 99 b9
      0b ba 83 25 de
      61 04 75 40 25 8a b7 95 9a 95 ad 05 1d da 96 eb   # its tag
      15 43 1d fe f5 f5 e2 25 5c a7 82 61 54 6e 33 9a   # the final tag
--- stdout
New: Symmetrically Encrypted and MDC Packet(tag 18)(105 bytes)
#       0  d2 69                                             |.i|
\tVer 2
#       2  02                                                |.|
\tSym alg - AES with 128-bit key(sym 7)
#       3  07                                                |.|
\tAEAD alg - EAX(aead 1)
#       4  01                                                |.|
\tChunk size - 4096 bytes(octet 6)
#       5  06                                                |.|
\tSalt(32 bytes) - 9f f9 0e 3b 32 19 64 f3 a4 29 13 c8 dc c6 61 93 25 01 52 27 ef b7 ea ea a4 9f 04 c2 e6 74 17 5d 
#       6  9f f9 0e 3b 32 19 64 f3  a4 29 13 c8 dc c6 61 93  |...;2.d..)....a.|
#      22  25 01 52 27 ef b7 ea ea  a4 9f 04 c2 e6 74 17 5d  |%.R'.........t.]|
\tEncrypted data - chunks, each with its 16-byte tag, then the final tag
\tSession key - AES with 128-bit key(sym 7) from session key 1
\tIntegrity - EAX(aead 1) tag on each chunk of 4096 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(19 bytes)
#     1:0  cb 13                                             |..|
\t\tFormat - binary
#     1:2  62                                                |b|
\t\tFilename - 
#     1:3  00                                                |.|
\t\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
#     1:4  00 00 00 00                                       |....|
\t\tLiteral - ...
#     1:8  48 65 6c 6c 6f 2c 20 77  6f 72 6c 64 21           |Hello, world!|
\tNew: Padding Packet(tag 21)(14 bytes)
#    1:21  d5 0e                                             |..|
\t\tPadding(14 bytes) - ...
#    1:23  ae 5b f0 cd 67 05 50 03  55 81 6c b0 c8 ff        |.[..g.P.U.l...|
End of decrypted data(tag 18) - every chunk's tag and the final tag good (1 chunk)
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# The chunk lengths of an opened packet, taken out below the decryption,
# stand where they stand without a key: v2-ocb-partial.pgp's second length
# c1 31 (497) at 588 = 74 + 2 + 512. The SKESK: c3 48 (72), 06, count 26,
# 07 AES-128, 02 OCB, 14 (20), 04 Argon2 with salt 21 f7 ... f5, t 1, p 1,
# m 0a, IV 66 97 ... 90, key 38 f0 ... 99, tag 29 c9 ... 0b. The SEIPD at
# 74: d2 e9 (512), 02, 07, 02, 00, salt 96 4e ... 2e. Inside, a literal of
# 762 (c2 3a: 570 + 192) at 0 of level 1; the chunk line comes out with the
# next header or the end, before the result.
### name: --offsets: an opened packet's later chunk length stands where it stands without a key
### args: -u --modern --offsets --passphrase-file {data}/dec/pw.txt {in}
--- input file dec/v2-ocb-partial.pgp
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(72 bytes)
\tOffset - 0 level 0 header 2 body 72
\tNew version(6)
\tParameters length - 38
\tSym alg - AES with 128-bit key(sym 7)
\tAEAD alg - OCB(aead 2)
\tS2K specifier length - 20
\tArgon2 string-to-key(s2k 4):
\t\tSalt - 21 f7 44 bd 63 ca 43 3d 04 12 14 9f 2a d4 47 f5 
\t\tPasses - 1
\t\tParallelism - 1
\t\tMemory - 2^10 KiB(encoded m 10)
\tIV(15 bytes) - 66 97 ef 1b df 35 06 fd aa 48 74 cb 91 4c 90 
\tEncrypted session key(16 bytes) - ...
\tAEAD tag(16 bytes) - 29 c9 0d e4 76 9d ee a1 8e f9 b4 af 16 24 dd 0b 
\tSession key - opened with passphrase 1
New: Symmetrically Encrypted and MDC Packet(tag 18)(512 bytes) partial start
\tOffset - 74 level 0 header 2 chunk 512
\tVer 2
\tSym alg - AES with 128-bit key(sym 7)
\tAEAD alg - OCB(aead 2)
\tChunk size - 64 bytes(octet 0)
\tSalt(32 bytes) - 96 4e a1 f0 c0 7f fe 70 fa 18 9e b3 7e a5 0c 1b 36 c3 9f fc a3 bb 62 8a 53 dd e8 89 f1 a7 10 2e 
\tEncrypted data - chunks, each with its 16-byte tag, then the final tag
\tSession key - AES with 128-bit key(sym 7) from passphrase 1
\tIntegrity - OCB(aead 2) tag on each chunk of 64 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(762 bytes)
\t\tOffset - 0 level 1 header 3 body 762
\t\tFormat - UTF-8 text
\t\tFilename - lines.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - ...
Offset - 588 level 0 header 2 chunk 497
End of decrypted data(tag 18) - every chunk's tag and the final tag good (12 chunks)
--- end
