# Decryption under --session-key, --session-key-file and --passphrase-file.
# The fixtures of tests/data/dec are made by gpg 2.2.40 (make.sh) and by
# OpenPGP.js 6.3.2 and 5.11.3 (make-v6.mjs, make-v5.mjs), each encrypting a
# literal named hello.txt of time 1600000000 ("hello, world\n" unless said)
# under the passphrase "password" (pw.txt); rfc9580-* are RFC 9580 A.9 to
# A.12 (passphrase "password", plaintext "Hello, world!" and, in SEIPD v2, a
# padding packet). The session keys gpg and OpenPGP.js report are in
# keys.txt. The session key and encrypted packets' own lines are those of
# the listing without options (the last case: of --modern, as in
# decrypt_modern.t); the packets inside follow the usual rules.

# SEIPD v1: the plaintext is the prefix (CAST5's 8-octet block and 2), the
# literal (2 + 28: b, 9, "hello.txt", time, 13 octets) and the MDC packet
# (22): 1 + 10 + 30 + 22 = 63. Simple string-to-key: the session key is
# SHA-1("password") cut to 16 octets, 5BAA61E4..., as gpg reports it.
### name: SEIPD v1, simple string-to-key, CAST5, with -l
### args: -u -l --passphrase-file {data}/dec/pw.txt {in}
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
\t\tLiteral - hello, world

End of decrypted data(tag 18) - MDC good
--- end

# Its forms: as gpg shows it, gpg's whole line with lower-case digits, and
# without the algorithm, which the key's length decides.
### name: the same with the session key gpg shows, on the command line, in its forms
### args: -u --session-key 3:5BAA61E4C9B93F3F0682250B6CF8331B {in}
### args: -u --session-key "gpg: session key: '3:5baa61e4c9b93f3f0682250b6cf8331b'" {in}
### args: -u --session-key=5BAA61E4C9B93F3F0682250B6CF8331B {in}
--- input file dec/s2k0-cast5.gpg
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - CAST5(sym 3)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
New: Symmetrically Encrypted and MDC Packet(tag 18)(63 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - CAST5(sym 3) from session key 1
\tIntegrity - MDC, checked at the end of the data
\tOld: Literal Data Packet(tag 11)(28 bytes)
\t\tFormat - binary
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - ...
End of decrypted data(tag 18) - MDC good
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# The forms the suites print are taken as they stand: gpg --show-session-key's
# whole line (s2k0-cast5.line), and a key without its algorithm, as sq prints
# one, tried as each cipher of its length: of the 16-octet ones AES-128 and
# Camellia-128 fail the quick check, CAST5 opens it. Digits in either case.
### name: session key forms: gpg's whole line in a key file
### args: -u --session-key-file {data}/dec/s2k0-cast5.line {in}
--- input file dec/s2k0-cast5.gpg
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - CAST5(sym 3)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
New: Symmetrically Encrypted and MDC Packet(tag 18)(63 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - CAST5(sym 3) from session key 1
\tIntegrity - MDC, checked at the end of the data
\tOld: Literal Data Packet(tag 11)(28 bytes)
\t\tFormat - binary
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - ...
End of decrypted data(tag 18) - MDC good
--- end

# sq 0.27's message to a cv25519 key (tests/data/dec/make-forms.sh): a PKESK v3 of
# 94 octets (c1 5e: 03, key ID cd75b4b84f85360b, algorithm 0x12), then a SEIPD
# v1 of 62 (d2 3e: 01, the AES prefix of 18, a literal of 21, the MDC packet
# of 22). sq-cv25519-aes256.key is the line sq decrypt --dump-session-key
# printed, "Session key: " and 32 octets: AES-256 is the first cipher of that
# length. The literal (cb 13) has no filename and time 0, as sq writes it.
### name: session key forms: sq's line, a public-key message from sq
### args: -u -l --session-key-file {data}/dec/sq-cv25519-aes256.key {in}
--- input file dec/sq-cv25519-aes256.pgp
--- stdout
New: Public-Key Encrypted Session Key Packet(tag 1)(94 bytes)
\tNew version(3)
\tKey ID - 0xCD75B4B84F85360B
\tPub alg - Reserved for Elliptic Curve(pub 18)
\t\tunknown(pub 18)
\t\t-> m = sym alg(1 byte) + checksum(2 bytes) + PKCS-1 block type 02
New: Symmetrically Encrypted and MDC Packet(tag 18)(62 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in pub-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 256-bit key(sym 9) from session key 1
\tIntegrity - MDC, checked at the end of the data
\tNew: Literal Data Packet(tag 11)(19 bytes)
\t\tFormat - binary
\t\tFilename -\x20
\t\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\t\tLiteral - hello, world

End of decrypted data(tag 18) - MDC good
--- end

# A wrong key fails the quick check of the prefix: nothing is decrypted, the
# listing is complete, and the status is 4: nothing that was asked opened.
### name: a wrong session key opens nothing
### args: -u --session-key 3:00000000000000000000000000000000 {in}
### status: 4
--- input file dec/s2k0-cast5.gpg
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - CAST5(sym 3)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
New: Symmetrically Encrypted and MDC Packet(tag 18)(63 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - none of those given opens it
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

### name: a wrong passphrase opens nothing
### args: -u --passphrase-file {data}/dec/wrong.txt {in}
### status: 4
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
\tSession key - none of those given opens it
--- end

# A passphrase file's line ends at LF or CRLF; a CR that no LF follows is
# part of the passphrase. gpg keeps a CR before the LF too: s2k0-cast5-cr.gpg
# is gpg's under pw-cr.txt, "password\r" (its key SHA-1("password\r"),
# D4B3A6D6..., in make-forms.sh).
### name: passphrase file: CRLF ends the line
### args: -u --passphrase-file {data}/dec/pw-crlf.txt {in}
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

### name: passphrase file: a lone CR at the end is part of the passphrase
### args: -u --passphrase-file {data}/dec/pw-cr.txt {in}
--- input file dec/s2k0-cast5-cr.gpg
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

### name: passphrase file: with its CR, "password" does not open
### args: -u --passphrase-file {data}/dec/pw-cr.txt {in}
### status: 4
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
\tSession key - none of those given opens it
--- end

# The last octet of the ciphertext is the last of the SHA-1: flipped, the
# literal still lists and the check at the end fails, status 2.
### name: a flipped bit in the MDC
### args: -u --passphrase-file {data}/dec/pw.txt {in}
### status: 3
--- input hex
# tests/data/dec/s2k0-cast5.gpg, its last octet flipped
8c 04 04 03 00 02 d2 3f 01 4f 93 eb 14 9c 58 e8 8a 76 07 84 fd 38 d8 a8 a8 0a e5 77 bd 43 eb e5
4e fe ab c8 78 e3 77 50 62 fa 3d 75 a7 cb c0 fd 7e 39 d8 c4 79 fa 27 8a 02 5e 47 62 d9 59 a9 32
c2 27 73 20 d5 84 79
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
End of decrypted data(tag 18) - MDC bad
--- end

# Cut after 40 octets of its 63: 1 + 10 + 29 of plaintext, of which the
# last 22 are held back as the MDC packet, so the literal gets 7 (header,
# format, name length, "hel") and runs past their end. The held octets
# are not the packet's last, so no MDC was read: the data is cut short, and
# the input's end is the fault, status 1.
### name: SEIPD v1 cut short inside its literal
### args: -u --passphrase-file {data}/dec/pw.txt {in}
### status: 1
--- input hex
# tests/data/dec/s2k0-cast5.gpg, its first 48 octets (40 of the body)
8c 04 04 03 00 02 d2 3f 01 4f 93 eb 14 9c 58 e8 8a 76 07 84 fd 38 d8 a8 a8 0a e5 77 bd 43 eb e5
4e fe ab c8 78 e3 77 50 62 fa 3d 75 a7 cb c0 fd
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
\t\tFilename - hel
End of decrypted data(tag 18) - the data is cut short: integrity not established
--- stderr
quelpix: unexpected end of file.
--- end

# Each key is tried in turn: a wrong passphrase, a wrong session key, then
# the right one from a file. SEIPD v1: 1 + 18 (Twofish's 16 and 2) + 30 + 22.
### name: several keys, the third opens it; salted string-to-key, Twofish
### args: -u --passphrase-file {data}/dec/wrong.txt --session-key 10:0000000000000000000000000000000000000000000000000000000000000000 --session-key-file {data}/dec/s2k1-twofish.key {in}
--- input file dec/s2k1-twofish.gpg
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(12 bytes)
\tNew version(4)
\tSym alg - Twofish with 256-bit key(sym 10)
\tSalted string-to-key(s2k 1):
\t\tHash alg - SHA256(hash 8)
\t\tSalt - 1e 28 ff 43 3b 90 93 81 
\tSession key - the string-to-key of each passphrase, tried on the encrypted data
New: Symmetrically Encrypted and MDC Packet(tag 18)(71 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - Twofish with 256-bit key(sym 10) from session key 2
\tIntegrity - MDC, checked at the end of the data
\tOld: Literal Data Packet(tag 11)(28 bytes)
\t\tFormat - binary
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - ...
End of decrypted data(tag 18) - MDC good
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# SKESK v4 with an encrypted session key (OpenPGP.js 5, make-v4-esk.mjs): 1 +
# 1 + 11 of string-to-key + 33 (the algorithm and 32 octets of key, under
# CFB); the wrong passphrase gives no algorithm whose key fits, the second
# opens it. SEIPD v1: 1 + 18 + 31 (the literal, 2 + 29) + 22 = 72.
### name: SKESK v4 with an encrypted session key, the second passphrase opens it
### args: -u --passphrase-file {data}/dec/wrong.txt --passphrase-file {data}/dec/pw.txt {in}
--- input file dec/v4-esk-aes256.pgp
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(46 bytes)
\tNew version(4)
\tSym alg - AES with 256-bit key(sym 9)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA256(hash 8)
\t\tSalt - 64 71 a0 95 c0 62 e2 99 
\t\tCount - 65536(coded count 96)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - unwrapped with passphrase 2, checked at the encrypted data
New: Symmetrically Encrypted and MDC Packet(tag 18)(72 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 256-bit key(sym 9) from passphrase 2
\tIntegrity - MDC, checked at the end of the data
\tNew: Literal Data Packet(tag 11)(29 bytes)
\t\tFormat - UTF-8 text
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - ...
End of decrypted data(tag 18) - MDC good
--- end

# SED: 10 octets of prefix and the literal's 30, with the resynchronisation
# after the prefix; no MDC to check.
### name: SED under an iterated string-to-key, Triple-DES
### args: -u --passphrase-file {data}/dec/pw.txt {in}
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

# From a pipe gpg writes partial lengths: the chunk lengths of the
# encrypted packet are taken out before decryption and not listed; those
# of the literal inside are. seq 1 3000 is 13893 octets.
### name: partial lengths outside and inside, AES-128, and the listing goes on after the packet
### args: -u --session-key 7:B7BFB2D24E45619BFEA2344C20BAE38D {in}
--- input file dec/partial-aes128.gpg
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(13 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA1(hash 2)
\t\tSalt - a6 d4 ae df 0f 37 a9 63 
\t\tCount - 65011712(coded count 255)
New: Symmetrically Encrypted and MDC Packet(tag 18)(8192 bytes) partial start
\tVer 1
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 128-bit key(sym 7) from session key 1
\tIntegrity - MDC, checked at the end of the data
\tNew: Literal Data Packet(tag 11)(8192 bytes) partial start
\t\tFormat - binary
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - ...
\tNew: \t(4096 bytes) partial continue
\tNew: \t(1024 bytes) partial continue
\tNew: \t(512 bytes) partial continue
\tNew: \t(84 bytes) partial end
End of decrypted data(tag 18) - MDC good
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# SEIPD v2 behind SKESK v6 (Argon2 t=1 p=1 m=2^10 KiB, HKDF, EAX): 4 + 32
# of header, one chunk of 31 (the literal: 2 + 29), its tag and the final
# tag: 99.
### name: SEIPD v2, EAX, SKESK v6 with Argon2
### args: -u -l --passphrase-file {data}/dec/pw.txt {in}
--- input file dec/v2-eax.pgp
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(73 bytes)
\tUnknown version(6)
\tSym alg - unknown(sym 39)
\tUnknown string-to-key(s2k 7)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - opened with passphrase 1
New: Symmetrically Encrypted and MDC Packet(tag 18)(99 bytes)
\tVer 2
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 128-bit key(sym 7) from passphrase 1
\tIntegrity - EAX(aead 1) tag on each chunk of 64 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(29 bytes)
\t\tFormat - UTF-8 text
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - hello, world\r

End of decrypted data(tag 18) - every chunk's tag and the final tag good (1 chunk)
--- end

# The session key is proven by the SKESK's tag, so a chunk that fails under
# it is damaged: nothing of it is listed, status 2.
### name: SEIPD v2, a flipped bit in the only chunk
### args: -u --passphrase-file {data}/dec/pw.txt {in}
### status: 3
--- input hex
# tests/data/dec/v2-eax.pgp, octet 120 (in the chunk, 113 to 143) flipped
c3 49 06 27 07 01 14 04 20 4b fe e4 bd 36 24 17 61 05 9e c4 1e 60 25 4b 01 01 0a 94 85 32 3c cb
15 0e 2e fe 05 22 19 77 4e 9f 08 0e 4f 24 8e 45 96 6f d4 73 36 d2 d2 92 16 6b 14 20 af bb 8f a0
43 ca 04 4c 63 b7 7d d0 44 5c 70 d2 63 02 07 01 00 eb 96 df 3a 42 a7 2e eb 19 70 bd cc d4 12 5b
ad f6 ea cb 88 ff 09 11 55 23 64 72 00 9f fb 5a a3 f4 a2 ae 7f c0 54 3e 10 ea 72 9d 3d 53 18 77
c9 e6 90 42 6e da 98 1e 69 2e 0a aa c7 6b 3a 94 a1 fb 75 65 ba 07 21 95 e8 73 9a dc e7 7e c1 57
f1 58 c1 8c db 7f 47 18 0e 1c 32 b1 b4 c9 df d6
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(73 bytes)
\tUnknown version(6)
\tSym alg - unknown(sym 39)
\tUnknown string-to-key(s2k 7)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - opened with passphrase 1
New: Symmetrically Encrypted and MDC Packet(tag 18)(99 bytes)
\tVer 2
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 128-bit key(sym 7) from passphrase 1
\tIntegrity - EAX(aead 1) tag on each chunk of 64 bytes, checked before the chunk is listed
End of decrypted data(tag 18) - the tag of chunk 0 bad: its plaintext and what follows are not listed
--- end

### name: SEIPD v2, a flipped bit in the final tag withholds the last chunk
### args: -u --passphrase-file {data}/dec/pw.txt {in}
### status: 3
--- input hex
# tests/data/dec/v2-eax.pgp, its last octet (the final tag) flipped
c3 49 06 27 07 01 14 04 20 4b fe e4 bd 36 24 17 61 05 9e c4 1e 60 25 4b 01 01 0a 94 85 32 3c cb
15 0e 2e fe 05 22 19 77 4e 9f 08 0e 4f 24 8e 45 96 6f d4 73 36 d2 d2 92 16 6b 14 20 af bb 8f a0
43 ca 04 4c 63 b7 7d d0 44 5c 70 d2 63 02 07 01 00 eb 96 df 3a 42 a7 2e eb 19 70 bd cc d4 12 5b
ad f6 ea cb 88 ff 09 11 55 23 64 72 00 9f fb 5a a3 f4 a2 ae 7f c0 54 3e 11 ea 72 9d 3d 53 18 77
c9 e6 90 42 6e da 98 1e 69 2e 0a aa c7 6b 3a 94 a1 fb 75 65 ba 07 21 95 e8 73 9a dc e7 7e c1 57
f1 58 c1 8c db 7f 47 18 0e 1c 32 b1 b4 c9 df d7
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(73 bytes)
\tUnknown version(6)
\tSym alg - unknown(sym 39)
\tUnknown string-to-key(s2k 7)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - opened with passphrase 1
New: Symmetrically Encrypted and MDC Packet(tag 18)(99 bytes)
\tVer 2
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 128-bit key(sym 7) from passphrase 1
\tIntegrity - EAX(aead 1) tag on each chunk of 64 bytes, checked before the chunk is listed
End of decrypted data(tag 18) - the final tag bad: the last chunk is not listed
--- end

# The same packet under a session key given bare (v2 names its cipher).
### name: SEIPD v2 with a bare session key
### args: -u --session-key 369BE97E5B5429A1A18261731D582B91 {in}
--- input file dec/v2-eax.pgp
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(73 bytes)
\tUnknown version(6)
\tSym alg - unknown(sym 39)
\tUnknown string-to-key(s2k 7)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
New: Symmetrically Encrypted and MDC Packet(tag 18)(99 bytes)
\tVer 2
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 128-bit key(sym 7) from session key 1
\tIntegrity - EAX(aead 1) tag on each chunk of 64 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(29 bytes)
\t\tFormat - UTF-8 text
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - ...
End of decrypted data(tag 18) - every chunk's tag and the final tag good (1 chunk)
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# OpenPGP.js writes text literals with CR LF line ends: 14 octets of
# content in the 29 of the literal above, 150 letters and CR LF in the 167
# below. OCB with 64-octet chunks: the literal of 2 + 167 octets spans three
# (64, 64, 41), the first holding 17 octets of header and 47 letters. A flipped bit in the second (octet 200 of the file: the body
# starts at 77, its chunks at 113 and 193) stops the plaintext after the
# first: the literal is cut there, and the run ends after the result line
# with the integrity failure's status (the failed check cut it, not the input).
### name: SEIPD v2, OCB, three chunks, the second damaged
### args: -u -l --passphrase-file {data}/dec/pw.txt {in}
### status: 3
--- input hex
# tests/data/dec/v2-ocb-chunks.pgp, octet 200 flipped
c3 48 06 26 07 02 14 04 66 81 4c e6 0d ef a0 76 40 13 ae 0c 24 2c 22 d1 01 01 0a 75 60 6a 94 e2
b0 91 09 d9 2a 4c 43 33 3f ec 3d e7 3e 25 9b 69 cb 67 1b d9 0d 82 73 38 c8 22 c9 b6 93 b3 84 45
42 00 02 56 73 29 48 2e 10 97 d2 c0 4d 02 07 02 00 27 37 6e c3 2b 55 8c 24 48 27 f9 10 9d 74 f9
e6 fc e6 3a 0a 50 f8 2f 9f fb 90 72 0f bd 92 73 e4 77 76 4f 65 f5 40 49 d6 47 9e 27 a5 e3 fb ef
25 7e 78 52 01 97 1f df 33 df 5c c8 bb 2a 69 75 25 b7 c7 75 8b 3d a3 0e af a4 9d 75 80 3d 75 18
34 f4 93 7b ab 5d 91 75 52 1c 77 47 c4 43 a0 56 13 c9 c8 66 6b 61 c2 cb e2 3c 7e c5 20 2c ba 71
94 3d ad b3 6c 33 23 37 f7 09 f1 b1 a6 a2 b2 09 fa e1 08 1f 0e 5a 13 6d 1f 2a d4 2d 22 cf b7 00
25 c5 20 69 0c a6 ff 06 71 d9 4d 66 54 91 02 63 88 01 6e c2 ab 19 51 90 cb 44 dd 81 54 b5 c4 28
59 a5 59 bd 74 81 7b 94 f2 74 c7 32 42 7f 3b ce 8e 67 1f 80 2c ba a6 23 e9 a3 54 ca ad 63 1e a8
c5 68 47 69 2b 82 46 74 84 f2 04 06 b3 be 22 2e 31 02 10 d7 3d 58 4b 17 98 06 ab a4 ed 45 78 34
86 7c 50 f8 d9 9d 26 a7 31 ff ac 1a dc c6 df 2f 60 70 d6 f8 21 b2 a2 c9 98 6e
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(72 bytes)
\tUnknown version(6)
\tSym alg - unknown(sym 38)
\tUnknown string-to-key(s2k 7)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - opened with passphrase 1
New: Symmetrically Encrypted and MDC Packet(tag 18)(269 bytes)
\tVer 2
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 128-bit key(sym 7) from passphrase 1
\tIntegrity - OCB(aead 2) tag on each chunk of 64 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(167 bytes)
\t\tFormat - UTF-8 text
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
End of decrypted data(tag 18) - the tag of chunk 1 bad: its plaintext and what follows are not listed
--- stderr
quelpix: unexpected end of file.
--- end

### name: SEIPD v2, OCB, three chunks, all good
### args: -u --passphrase-file {data}/dec/pw.txt {in}
--- input file dec/v2-ocb-chunks.pgp
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(72 bytes)
\tUnknown version(6)
\tSym alg - unknown(sym 38)
\tUnknown string-to-key(s2k 7)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - opened with passphrase 1
New: Symmetrically Encrypted and MDC Packet(tag 18)(269 bytes)
\tVer 2
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 128-bit key(sym 7) from passphrase 1
\tIntegrity - OCB(aead 2) tag on each chunk of 64 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(167 bytes)
\t\tFormat - UTF-8 text
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - ...
End of decrypted data(tag 18) - every chunk's tag and the final tag good (3 chunks)
--- end

# GCM, AES-256, chunk octet 4 (1024-octet chunks), Argon2 as in the EAX case.
### name: SEIPD v2, GCM, AES-256
### args: -u --passphrase-file {data}/dec/pw.txt {in}
--- input file dec/v2-gcm-aes256.pgp
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(85 bytes)
\tUnknown version(6)
\tSym alg - unknown(sym 35)
\tUnknown string-to-key(s2k 9)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - opened with passphrase 1
New: Symmetrically Encrypted and MDC Packet(tag 18)(99 bytes)
\tVer 2
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 256-bit key(sym 9) from passphrase 1
\tIntegrity - GCM(aead 3) tag on each chunk of 1024 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(29 bytes)
\t\tFormat - UTF-8 text
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - ...
End of decrypted data(tag 18) - every chunk's tag and the final tag good (1 chunk)
--- end

# Tag 20 behind SKESK v5 (LibrePGP: the S2K key opens the session key under
# OCB or EAX). Its header is not listed without --modern; the packet's name
# is the table's. OCB with chunk octet 12; EAX with 64-octet chunks.
### name: tag 20, OCB, SKESK v5
### args: -u --passphrase-file {data}/dec/pw.txt {in}
--- input file dec/t20-ocb.pgp
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(77 bytes)
\tUnknown version(5)
\tSym alg - AES with 256-bit key(sym 9)
\tReserved string-to-key(s2k 2)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - opened with passphrase 1
New: unknown(tag 20)(82 bytes)
\tSession key - AES with 256-bit key(sym 9) from passphrase 1
\tIntegrity - OCB(aead 2) tag on each chunk of 262144 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(29 bytes)
\t\tFormat - UTF-8 text
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - ...
End of decrypted data(tag 20) - every chunk's tag and the final tag good (1 chunk)
--- end

### name: tag 20, EAX, three chunks, from the session key
### args: -u -l --session-key 9:1C364432FD93666E2E3920EC454ABD87ED8B82D05BDF14F3513F0515856C1B7E {in}
--- input file dec/t20-eax-chunks.pgp
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(78 bytes)
\tUnknown version(5)
\tSym alg - AES with 256-bit key(sym 9)
\tSalted string-to-key(s2k 1):
\t\tHash alg - RIPEMD160(hash 3)
\t\tSalt - 08 fb 76 9e 8a 4b 73 e5 
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
New: unknown(tag 20)(253 bytes)
\tSession key - AES with 256-bit key(sym 9) from session key 1
\tIntegrity - EAX(aead 1) tag on each chunk of 64 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(167 bytes)
\t\tFormat - UTF-8 text
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy\r

End of decrypted data(tag 20) - every chunk's tag and the final tag good (3 chunks)
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# RFC 9580 A.9 to A.11: the same message under EAX, OCB and GCM; each
# plaintext is the literal "Hello, world!" (b, no name, time 0) and a
# padding packet (tag 21, unknown to the listing without --modern).
### name: RFC 9580 A.10, SKESK v6 and SEIPD v2 under OCB
### args: -u -l --passphrase-file {data}/dec/pw.txt {in}
--- input file dec/rfc9580-A10-v6-skesk-ocb.asc
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(63 bytes)
\tUnknown version(6)
\tSym alg - unknown(sym 29)
\tUnknown string-to-key(s2k 7)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - opened with passphrase 1
New: Symmetrically Encrypted and MDC Packet(tag 18)(105 bytes)
\tVer 2
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 128-bit key(sym 7) from passphrase 1
\tIntegrity - OCB(aead 2) tag on each chunk of 4096 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(19 bytes)
\t\tFormat - binary
\t\tFilename - 
\t\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\t\tLiteral - Hello, world!
\tNew: unknown(tag 21)(14 bytes)
End of decrypted data(tag 18) - every chunk's tag and the final tag good (1 chunk)
--- end

### name: RFC 9580 A.11, SKESK v6 and SEIPD v2 under GCM
### args: -u --passphrase-file {data}/dec/pw.txt {in}
--- input file dec/rfc9580-A11-v6-skesk-gcm.asc
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(60 bytes)
\tUnknown version(6)
\tSym alg - unknown(sym 26)
\tUnknown string-to-key(s2k 7)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - opened with passphrase 1
New: Symmetrically Encrypted and MDC Packet(tag 18)(105 bytes)
\tVer 2
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 128-bit key(sym 7) from passphrase 1
\tIntegrity - GCM(aead 3) tag on each chunk of 4096 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(19 bytes)
\t\tFormat - binary
\t\tFilename - 
\t\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\t\tLiteral - ...
\tNew: unknown(tag 21)(14 bytes)
End of decrypted data(tag 18) - every chunk's tag and the final tag good (1 chunk)
--- end

# Hostile headers: a chunk size octet of 17 is over what readers accept; an
# Argon2 of 2^22 KiB (4 GiB) is over the default limit of 256 MiB a
# derivation. Neither is computed.
### name: a chunk size octet above 16 is not tried
### args: --session-key 7:00000000000000000000000000000000 {in}
### status: 4
--- input hex
d2 24 02 07 02 11                  # SEIPD v2, 36 octets: AES-128, OCB, chunk octet 17
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00   # salt
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
--- stdout
New: Symmetrically Encrypted and MDC Packet(tag 18)(36 bytes)
\tVer 2
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - not tried: a chunk size octet above 16
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

### name: an Argon2 string-to-key over the memory limit is not computed
### args: --passphrase-file {data}/dec/pw.txt {in}
### status: 4
--- input hex
c3 27 04 07 04                     # SKESK v4, AES-128, Argon2
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00   # salt
01 04 16                           # t 1, p 4, m 2^22 KiB
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 # encrypted session key
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(39 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tUnknown string-to-key(s2k 4)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - not tried: Argon2 asks for 4 GiB, over the limit of 256 MiB a derivation (raise it with --s2k-limit)
--- end

# Secrets on the command line and in files: errors name the option, never
# the secret; - is a file name here.
### name: - is not standard input for a passphrase file
### args: --passphrase-file - {in}
### status: 1
--- input file dec/s2k0-cast5.gpg
--- stderr
quelpix: can't open - (No such file or directory).
--- end

# A malformed session key is a usage error (status 2): the message says what
# is wrong, never the digits; the warning about the command line is not
# reached, and nothing is listed.
### name: session key refused: a character that is not a hexadecimal digit
### args: --session-key 9:C0FFEEZ {in}
### status: 2
--- input file dec/s2k0-cast5.gpg
--- stderr
quelpix: session key 1: the key has a character that is not a hexadecimal digit.
--- end

### name: session key refused: an odd number of digits
### args: --session-key 9:C0FFEE0 {in}
### status: 2
--- input file dec/s2k0-cast5.gpg
--- stderr
quelpix: session key 1: the key has an odd number of hexadecimal digits.
--- end

### name: session key refused: a key of the wrong length for its algorithm
### args: --session-key 7:00112233 {in}
### status: 2
--- input file dec/s2k0-cast5.gpg
--- stderr
quelpix: session key 1: the key has 4 octets; symmetric algorithm 7 takes 16.
--- end

### name: session key refused: an algorithm the tool does not decrypt
### args: --session-key 5:00112233 {in}
### status: 2
--- input file dec/s2k0-cast5.gpg
--- stderr
quelpix: session key 1: symmetric algorithm 5 is not one this tool decrypts.
--- end

### name: session key refused: an algorithm above 255 or not a number
### args: --session-key 1000:00112233 {in}
### args: --session-key AES:00112233 {in}
### status: 2
--- input file dec/s2k0-cast5.gpg
--- stderr
quelpix: session key 1: the algorithm before ':' is not a number below 256.
--- end

### name: session key refused: nothing before the colon
### args: --session-key :00112233 {in}
### status: 2
--- input file dec/s2k0-cast5.gpg
--- stderr
quelpix: session key 1: the algorithm before ':' is missing.
--- end

### name: session key refused: an empty key, after the colon or alone
### args: --session-key 9: {in}
### args: --session-key '' {in}
### status: 2
--- input file dec/s2k0-cast5.gpg
--- stderr
quelpix: session key 1: the key is empty.
--- end

### name: session key refused: a key without its algorithm that fits no cipher
### args: --session-key 00112233 {in}
### status: 2
--- input file dec/s2k0-cast5.gpg
--- stderr
quelpix: session key 1: the key has 4 octets; a key without its algorithm has 16, 24 or 32.
--- end

### name: session key refused: gpg's line around a malformed key
### args: --session-key "gpg: session key: '3:5BAA61E4'" {in}
### status: 2
--- input file dec/s2k0-cast5.gpg
--- stderr
quelpix: session key 1: the key has 4 octets; symmetric algorithm 3 takes 16.
--- end

# Counted from 1 over both key options, in the order given.
### name: session key refused: the second key, from the command line after a file
### args: --session-key-file {data}/dec/s2k1-twofish.key --session-key 10:9F96 {in}
### status: 2
--- input file dec/s2k0-cast5.gpg
--- stderr
quelpix: session key 2: the key has 2 octets; symmetric algorithm 10 takes 32.
--- end

# A key file's first line is parsed as the option's value: also status 2;
# pw.txt holds "password", whose "p" is no hexadecimal digit.
### name: session key refused: a key file that holds no key
### args: --session-key-file {data}/dec/pw.txt {in}
### status: 2
--- input file dec/s2k0-cast5.gpg
--- stderr
quelpix: session key file 1: the key has a character that is not a hexadecimal digit.
--- end

# The key options share one count: 16 files and one more key are 17.
### name: more than 16 session keys, of both options together
### args: --session-key-file {data}/dec/s2k1-twofish.key --session-key-file {data}/dec/s2k1-twofish.key --session-key-file {data}/dec/s2k1-twofish.key --session-key-file {data}/dec/s2k1-twofish.key --session-key-file {data}/dec/s2k1-twofish.key --session-key-file {data}/dec/s2k1-twofish.key --session-key-file {data}/dec/s2k1-twofish.key --session-key-file {data}/dec/s2k1-twofish.key --session-key-file {data}/dec/s2k1-twofish.key --session-key-file {data}/dec/s2k1-twofish.key --session-key-file {data}/dec/s2k1-twofish.key --session-key-file {data}/dec/s2k1-twofish.key --session-key-file {data}/dec/s2k1-twofish.key --session-key-file {data}/dec/s2k1-twofish.key --session-key-file {data}/dec/s2k1-twofish.key --session-key-file {data}/dec/s2k1-twofish.key --session-key 3:5BAA61E4C9B93F3F0682250B6CF8331B {in}
### status: 2
--- input file dec/s2k0-cast5.gpg
--- stderr
quelpix: more than 16 session keys.
--- end

# Five layers of encrypted data, each the only packet of the one around it,
# all under one session key (make-nested.mjs): four are opened, the fifth
# is past the bound. The result lines follow, innermost first.
### name: encrypted data nested five deep opens four layers
### args: -u --session-key 7:000102030405060708090A0B0C0D0E0F {in}
--- input file dec/nested5.pgp
--- stdout
New: Symmetrically Encrypted and MDC Packet(tag 18)(391 bytes)
\tVer 2
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 128-bit key(sym 7) from session key 1
\tIntegrity - OCB(aead 2) tag on each chunk of 64 bytes, checked before the chunk is listed
\tNew: Symmetrically Encrypted and MDC Packet(tag 18)(256 bytes)
\t\tVer 1
\t\t\t(plain text + MDC SHA1(20 bytes))
\t\tSession key - AES with 128-bit key(sym 7) from session key 1
\t\tIntegrity - MDC, checked at the end of the data
\t\tNew: Symmetrically Encrypted and MDC Packet(tag 18)(212 bytes)
\t\t\tVer 2
\t\t\t\t(plain text + MDC SHA1(20 bytes))
\t\t\tSession key - AES with 128-bit key(sym 7) from session key 1
\t\t\tIntegrity - OCB(aead 2) tag on each chunk of 64 bytes, checked before the chunk is listed
\t\t\tNew: Symmetrically Encrypted and MDC Packet(tag 18)(126 bytes)
\t\t\t\tVer 1
\t\t\t\t\t(plain text + MDC SHA1(20 bytes))
\t\t\t\tSession key - AES with 128-bit key(sym 7) from session key 1
\t\t\t\tIntegrity - MDC, checked at the end of the data
\t\t\t\tNew: Symmetrically Encrypted and MDC Packet(tag 18)(83 bytes)
\t\t\t\t\tVer 2
\t\t\t\t\t\t(plain text + MDC SHA1(20 bytes))
\t\t\t\t\tSession key - not tried: encrypted data nested too deep
\t\t\tEnd of decrypted data(tag 18) - MDC good
\t\tEnd of decrypted data(tag 18) - every chunk's tag and the final tag good (2 chunks)
\tEnd of decrypted data(tag 18) - MDC good
End of decrypted data(tag 18) - every chunk's tag and the final tag good (5 chunks)
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# Under --modern the session key and encrypted packets are listed by the newer
# decoder while the keys open them: their fields as --modern shows them without
# a key (modern_messages.t), then the lines of the key as above. RFC 9580 A.9:
# the session key packet's salt, IV and tag as the RFC gives them (count 255 is
# (16 + 15) << 21); its SEIPD v2 at octet 66 is d2 69 (tag 18, 105 octets), 02
# (version 2), 07 (AES-128), 01 (EAX), 06 (chunks of 2^(6+6) = 4096 octets) and
# the 32-octet salt 9f f9 ... 5d, as A.9 gives them; the chunk's note follows.
### name: --modern lists a version 6 session key packet that a passphrase opens
### args: -u --modern --passphrase-file {data}/dec/pw.txt {in}
--- input file dec/rfc9580-A9-v6-skesk-eax.asc
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(64 bytes)
\tNew version(6)
\tParameters length - 30
\tSym alg - AES with 128-bit key(sym 7)
\tAEAD alg - EAX(aead 1)
\tS2K specifier length - 11
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA256(hash 8)
\t\tSalt - a5 ae 57 9d 1f c5 d8 2b 
\t\tCount - 65011712(coded count 255)
\tIV(16 bytes) - 69 22 4f 91 99 93 b3 50 6f a3 b5 9a 6a 73 cf f8 
\tEncrypted session key(16 bytes) - ...
\tAEAD tag(16 bytes) - f9 2c 45 4e b6 5e be 00 ab 59 86 c6 8e 6e 7c 55 
\tSession key - opened with passphrase 1
New: Symmetrically Encrypted and MDC Packet(tag 18)(105 bytes)
\tVer 2
\tSym alg - AES with 128-bit key(sym 7)
\tAEAD alg - EAX(aead 1)
\tChunk size - 4096 bytes(octet 6)
\tSalt(32 bytes) - 9f f9 0e 3b 32 19 64 f3 a4 29 13 c8 dc c6 61 93 25 01 52 27 ef b7 ea ea a4 9f 04 c2 e6 74 17 5d 
\tEncrypted data - chunks, each with its 16-byte tag, then the final tag
\tSession key - AES with 128-bit key(sym 7) from passphrase 1
\tIntegrity - EAX(aead 1) tag on each chunk of 4096 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(19 bytes)
\t\tFormat - binary
\t\tFilename - 
\t\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\t\tLiteral - ...
\tNew: Padding Packet(tag 21)(14 bytes)
\t\tPadding(14 bytes) - ...
End of decrypted data(tag 18) - every chunk's tag and the final tag good (1 chunk)
--- end

# Under --hex the ciphertext no key opens shows as it does without a key: a
# version 1 SEIPD of four octets (too short for any key's CFB prefix), rows
# as hex.t lays them out: the header d2 05 at 0, the version at 2, then the
# four octets at 3 under the line that says they are not decoded.
### name: --hex: the ciphertext no key opens, under "not decoded"
### args: --hex --session-key 9:000102030405060708090a0b0c0d0e0f000102030405060708090a0b0c0d0e0f
### status: 4
--- input hex
d2 05 01 aa bb cc dd
--- stdout
New: Symmetrically Encrypted and MDC Packet(tag 18)(5 bytes)
#       0  d2 05                                             |..|
\tVer 1
#       2  01                                                |.|
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - none of those given opens it
#          not decoded
#       3  aa bb cc dd                                       |....|
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# The framing of an opened packet after its check fails. OpenPGP.js writes
# v2-ocb-partial.pgp's body of 1009 octets in partial lengths (512 + 497):
# 4 + 32 of header, then twelve OCB chunks of 64 and the final tag (11 * 80
# + 61 + 16 + 16). Chunk 0 fails under the key the SKESK's tag proves, so
# nothing is decrypted; the rest of the body, its second chunk length
# included, is passed over by the framing, and the marker after the packet
# lists next. Status 3.
### name: a flipped octet in AEAD chunk 0, partial lengths: the rest of the packet is passed over
### args: -u --passphrase-file {data}/dec/pw.txt {in}
### status: 3
--- input hex
c3 48 06 26 07 02 14 04 21 f7 44 bd 63 ca 43 3d 04 12 14 9f 2a d4 47 f5 01 01 0a 66 97 ef 1b df   # SKESK v6: c3 48 (72), 06, count 26, AES-128, OCB, Argon2 ...
35 06 fd aa 48 74 cb 91 4c 90 38 f0 36 73 89 8d e2 01 c7 d7 1e d6 c5 d8 03 99 29 c9 0d e4 76 9d
ee a1 8e f9 b4 af 16 24 dd 0b
d2 e9   # SEIPD, a partial chunk of 2^9 = 512 (octets 76 to 587)
02 07 02 00 96 4e a1 f0 c0 7f fe 70 fa 18 9e b3 7e a5 0c 1b 36 c3 9f fc a3 bb 62 8a 53 dd e8 89   # 02, 07 AES-128, 02 OCB, 00 (64-octet chunks), the salt
f1 a7 10 2e
3a cf 0b 53 1b 03 5f 63 13 f1 b4 a9 c4 b2 fd fa 9a 79 f3 ba 68 ff 64 88 76 18 bf ee 7e 55 23 0b   # AEAD chunk 0 and its tag; octet 115 (its 4th) flipped
4b 70 b2 55 50 19 22 a3 d1 13 83 cd a8 99 f9 3b b9 53 f1 6b 5a 61 a6 5f 80 56 89 23 62 96 57 dc
f4 8c db 3a 38 2b 7b 16 f3 1a 4a 50 0f 6e bb d4
40 75 1b 67 35 e5 9d f1 4d da f2 06 b8 6f 0a 71 03 bc ed 0a da c5 3d e7 b3 ce 1d 14 2e f6 38 6f   # chunks 1 to 4 (80 octets each) and 76 octets of chunk 5
e0 f9 a3 6a 75 29 0d a2 fc f4 e4 4b 0f cb ed 47 02 c9 9f 0b fd 58 b9 67 64 c5 40 da fd bb 37 96
b7 a3 13 18 68 8c 73 aa d9 29 95 c8 72 c2 f5 08 42 7d f7 bc 94 3f 08 5c 6b 77 f7 88 e0 dc 03 1a
61 b7 96 f1 e4 46 d4 f8 07 3a c5 69 87 18 0b 4a 18 ad 55 a1 d6 d5 a8 1b 61 9e 29 fb b0 6b d3 41
ab 14 bf 96 be 76 ba 8b 72 09 c7 21 13 78 a2 30 ce 59 32 5e cc 75 8f 6e 01 2f fa a2 47 42 2e 61
a1 96 7f ff 5f e4 f8 56 71 19 14 c3 0e ee 43 1c 0a 09 d4 02 e5 bf 6a 8d 1d 44 a3 c7 d6 21 9c ea
67 01 60 91 1f 4b c7 ce 78 ff fa 2d b1 f7 f8 35 d7 36 ae 49 cc 6f b2 ee bb c3 75 aa b9 dc 5c 62
51 50 69 ab fe 97 d7 6c db 23 38 cc db e0 d3 f0 ba 84 f2 d3 a8 66 66 a0 d6 84 ef 85 60 a4 7b 4a
d8 cf 80 36 89 7f 97 39 d0 e9 6a e1 0d 4e 58 1b f3 c2 2a d9 5e 94 02 2e 4d 78 b6 5a 1b a4 79 2e
39 c8 73 2c 3f f6 ee 78 6c 3e bf 7c f7 cc eb 2c d4 7b 2f 5c f8 de 85 5b ff bb 0d 94 bc 04 25 93
ed f0 dc 09 9d 16 7a b3 82 51 a3 f2 3e a1 d9 09 9e 2d a7 e9 a8 80 93 53 15 6e 8f 7b c3 44 31 7a
bb c5 d0 ac 39 d4 2f 85 4b b1 f9 26 d9 31 7d 01 a3 ba 68 40 91 08 47 34 60 00 e6 85 52 ec 22 8b
49 a3 b9 08 48 0f a5 c7 39 00 3d f8
c1 31   # the final partial chunk: (0xc1 - 192) * 256 + 0x31 + 192 = 497
cb 54 bc b7 e7 0b a1 79 54 9d c7 65 4f a9 01 b8 ee 59 f7 29 be e5 ee 29 d5 6f 47 34 29 1f 1e 5b   # the rest of the chunks, the final tag
7a 22 66 08 c6 32 ae fe f8 be 17 06 e9 44 12 15 f9 75 e2 13 bd 60 66 b0 21 82 81 b4 1d 80 df 9c
f8 41 c7 11 7f e1 4e f8 bb bb 20 d3 11 48 ea df f5 f2 0a 1a ba 7b 91 13 67 5c 2c fc 34 af 29 7e
5f a8 5c 1d 75 10 b9 d5 bd fe 92 8e 3b 77 bc 92 45 6d a1 9a 92 de 28 d4 2d 47 a6 5f a8 f5 e1 c4
85 28 a9 9a dc 90 76 36 8b 92 ac 95 a3 21 65 94 cf 42 f2 9c 4c 27 c8 4c af 5e 7d d0 4f 78 c0 3d
d5 d7 2b 4b cc 50 5f 8c 71 32 5c d9 22 9d 82 82 f7 2c 25 84 8c a3 e4 76 0e 8e 3d 44 b5 ac 56 90
26 74 24 44 42 1d 7f 4d 4a fc da ee 9b b9 40 c2 1a 95 67 02 51 17 a2 a8 ff 3d eb fe bf 1a 29 74
d8 20 8d aa 5b 80 cb 46 f7 4b e2 dc b3 9a 66 16 e1 43 01 34 58 78 6e ad 3f e7 90 11 3b a9 56 4f
a9 fb 0e 44 45 fe 1b 6c 83 e2 87 12 92 35 d8 c3 2d 92 87 5d 62 23 0a 61 ad f1 8f 3f 25 2d bc a1
ef 02 66 b2 55 09 c7 28 e6 19 ad 71 2a d7 5b a2 0d 00 2d 0a c5 19 1b a5 b7 bf 91 e0 ab f5 37 01
23 2f 7b d5 31 f9 bf d6 ed ad 46 f0 ff 8a 50 d0 4f 4d d5 83 d4 f5 63 69 d6 c4 65 8a 19 29 dd 7e
42 36 6b 07 fa 33 4b 03 cb 4b f2 dd 26 41 78 76 a4 fc 86 84 4a be 2c c6 11 dc a2 99 a1 ce 09 ac
c7 bc e8 16 78 5d 76 bc ba b3 22 0f 67 ba 25 28 40 42 b4 54 75 9f f2 3f 41 ea 53 28 97 33 73 d8
3d 5a 14 14 95 56 1c c3 d9 6a 15 96 77 86 57 98 58 1b 38 71 d7 d4 e5 07 25 3c 5b 3d 56 e2 54 f5
5c 50 60 4e cb 65 0f 75 5c ae 95 d3 08 fc ff cd 69 96 6c d9 5e 5a 71 f9 06 4f 5b 67 04 b8 ea 05
64 0f 2e 0f 3d d2 21 6f 92 bf 48 7f 93 8a e5 87 64
a8 03 50 47 50   # a marker packet: old format, tag 10, "PGP"
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(72 bytes)
\tUnknown version(6)
\tSym alg - unknown(sym 38)
\tUnknown string-to-key(s2k 7)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - opened with passphrase 1
New: Symmetrically Encrypted and MDC Packet(tag 18)(512 bytes) partial start
\tVer 2
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 128-bit key(sym 7) from passphrase 1
\tIntegrity - OCB(aead 2) tag on each chunk of 64 bytes, checked before the chunk is listed
End of decrypted data(tag 18) - the tag of chunk 0 bad: its plaintext and what follows are not listed
Old: Marker Packet(tag 10)(3 bytes)
\tString - ...
--- end

# A key from the command line is vouched for by no session key packet: a
# first chunk that fails under it is a wrong key or changed data, which no
# key can tell apart; the integrity failure's status. v2-ocb-chunks.pgp
# (keys.txt: C94F...), its body of 269 put in partial lengths of 256 and 13,
# chunk 0 flipped, a marker after it.
### name: chunk 0 flipped under a session key: a wrong key, or the data was changed
### args: -u --session-key C94F122023617FC567B84589E2AD0EFF {in}
### status: 3
--- input hex
c3 48 06 26 07 02 14 04 66 81 4c e6 0d ef a0 76 40 13 ae 0c 24 2c 22 d1 01 01 0a 75 60 6a 94 e2   # the session key packet, as in tests/data/dec/v2-ocb-chunks.pgp
b0 91 09 d9 2a 4c 43 33 3f ec 3d e7 3e 25 9b 69 cb 67 1b d9 0d 82 73 38 c8 22 c9 b6 93 b3 84 45
42 00 02 56 73 29 48 2e 10 97
d2 e8                 # SEIPD, new format, a partial chunk of 2^8 = 256
02 07 02 00 27 37 6e c3 2b 55 8c 24 48 27 f9 10 9d 74 f9 e6 fc e6 3a 0a 50 f8 2f 9f fb 90 72 0f   # version 2, AES-128, OCB, octet 0, the salt
bd 92 73 e4
77 76 4f 65 f5 40 49 d7 47 9e 27 a5 e3 fb ef 25 7e 78 52 01 97 1f df 33 df 5c c8 bb 2a 69 75 25   # AEAD chunk 0 and its tag; its 8th octet (file octet 119) flipped
b7 c7 75 8b 3d a3 0e af a4 9d 75 80 3d 75 18 34 f4 93 7b ab 5d 91 75 52 1c 77 47 c4 43 a0 56 13
c9 c8 66 6b 61 c2 cb e2 3c 7e c5 20 2c ba 71 94
3d ad b3 6c 33 23 37 f6 09 f1 b1 a6 a2 b2 09 fa e1 08 1f 0e 5a 13 6d 1f 2a d4 2d 22 cf b7 00 25   # chunks 1 and 2 as far as the first partial chunk goes
c5 20 69 0c a6 ff 06 71 d9 4d 66 54 91 02 63 88 01 6e c2 ab 19 51 90 cb 44 dd 81 54 b5 c4 28 59
a5 59 bd 74 81 7b 94 f2 74 c7 32 42 7f 3b ce 8e 67 1f 80 2c ba a6 23 e9 a3 54 ca ad 63 1e a8 c5
68 47 69 2b 82 46 74 84 f2 04 06 b3 be 22 2e 31 02 10 d7 3d 58 4b 17 98 06 ab a4 ed 45 78 34 86
7c 50 f8 d9 9d 26 a7 31 ff ac 1a dc
0d                    # the final partial chunk: 13 octets
c6 df 2f 60 70 d6 f8 21 b2 a2 c9 98 6e   # the end of chunk 2's tag, the final tag
a8 03 50 47 50        # a marker packet after it
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(72 bytes)
\tUnknown version(6)
\tSym alg - unknown(sym 38)
\tUnknown string-to-key(s2k 7)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
New: Symmetrically Encrypted and MDC Packet(tag 18)(256 bytes) partial start
\tVer 2
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - wrong key, or the data was changed
Old: Marker Packet(tag 10)(3 bytes)
\tString - ...
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# A header that declares more than the input holds: s2k0-cast5.gpg with its
# SEIPD's length 63 (d2 3f) made 64 (d2 40). The last 22 octets read are its
# MDC, good over what was read, but the packet was not read whole: the data
# is cut short, and the input's end follows as without a key, status 1.
### name: SEIPD v1 declaring one octet more than the input holds is not checked good
### args: -u --passphrase-file {data}/dec/pw.txt {in}
### status: 1
--- input hex
8c 04 04 03 00 02   # SKESK v4, CAST5, simple string-to-key
d2 40   # SEIPD, 64 octets
01 4f 93 eb 14 9c 58 e8 8a 76 07 84 fd 38 d8 a8 a8 0a e5 77 bd 43 eb e5 4e fe ab c8 78 e3 77 50
62 fa 3d 75 a7 cb c0 fd 7e 39 d8 c4 79 fa 27 8a 02 5e 47 62 d9 59 a9 32 c2 27 73 20 d5 84 78
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - CAST5(sym 3)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
\tSession key - the string-to-key of each passphrase, tried on the encrypted data
New: Symmetrically Encrypted and MDC Packet(tag 18)(64 bytes)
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
End of decrypted data(tag 18) - the data is cut short: integrity not established
--- stderr
quelpix: unexpected end of file.
--- end
