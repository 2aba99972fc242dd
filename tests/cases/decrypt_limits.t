# What the key options leave out says so, and why: the limits of
# --s2k-limit on string-to-key work, the buffer of session keys that wait for
# the encrypted data, encrypted data too deep to open; and of several keys
# that pass the CFB quick check, the one the MDC proves. Fixtures from
# tests/data/dec (README there); K and W are in dec/quick-check.keys.

# v2-eax.pgp's SKESK v6 derives with Argon2 t=1 p=1 m=2^10 KiB: 1 MiB of
# memory, 1 MiB of work (one pass). A limit of 1M lets it (its work limit is
# then 8 MiB); 512K does not, and nothing opens the SEIPD v2 after it.
### name: --s2k-limit 1M: an Argon2 of 1 MiB is computed
### args: -u --s2k-limit 1M --passphrase-file {data}/dec/pw.txt {in}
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
\t\tLiteral - ...
End of decrypted data(tag 18) - every chunk's tag and the final tag good (1 chunk)
--- end

### name: --s2k-limit 512K: the Argon2 of 1 MiB is not tried, and says how to raise it
### args: -u --s2k-limit 512K --passphrase-file {data}/dec/pw.txt {in}
### status: 4
--- input file dec/v2-eax.pgp
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(73 bytes)
\tUnknown version(6)
\tSym alg - unknown(sym 39)
\tUnknown string-to-key(s2k 7)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - not tried: Argon2 asks for 1 MiB, over the limit of 512 KiB a derivation (raise it with --s2k-limit)
New: Symmetrically Encrypted and MDC Packet(tag 18)(99 bytes)
\tVer 2
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - none of those given opens it
--- end

# Work 1 MiB: the wrong passphrase spends it all, so the right one after it
# is not tried; the line names where the trial stopped.
### name: --s2k-limit 1M,1M: the work of the first passphrase leaves none for the second
### args: -u --s2k-limit 1M,1M --passphrase-file {data}/dec/wrong.txt --passphrase-file {data}/dec/pw.txt {in}
### status: 4
--- input file dec/v2-eax.pgp
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(73 bytes)
\tUnknown version(6)
\tSym alg - unknown(sym 39)
\tUnknown string-to-key(s2k 7)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - not tried: from passphrase 2 on, the string-to-key work would pass the run's limit of 1 MiB (raise it with --s2k-limit MEMORY,WORK)
New: Symmetrically Encrypted and MDC Packet(tag 18)(99 bytes)
\tVer 2
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - none of those given opens it
--- end

# The cost of each kind, under 64 KiB a derivation and 192 KiB in all:
# iterated, 128 KiB hashed (spent 128 KiB); Argon2 of 128 KiB, over the
# memory limit; simple, counted as the least a derivation counts, 64 KiB
# (spent 192 KiB); Argon2 of 64 KiB, within the memory limit but not the work.
### name: --s2k-limit 64K,192K: each packet's cost against the limits
### args: -u --s2k-limit 64K,192K --passphrase-file {data}/dec/pw.txt
### status: 4
--- input hex
c3 0d 04 07 03 08 01 02 03 04 05 06 07 08 70   # SKESK v4, AES-128, iterated SHA-256, count (16+0) << (7+6) = 131072
c3 16 04 07 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 01 07   # Argon2 t 1, p 1, m 2^7 KiB
c3 04 04 07 00 02                              # simple, SHA-1
c3 16 04 07 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 01 06   # Argon2 t 1, p 1, m 2^6 KiB
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(13 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA256(hash 8)
\t\tSalt - 01 02 03 04 05 06 07 08 
\t\tCount - 131072(coded count 112)
\tSession key - the string-to-key of each passphrase, tried on the encrypted data
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(22 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tUnknown string-to-key(s2k 4)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - not tried: Argon2 asks for 128 KiB, over the limit of 64 KiB a derivation (raise it with --s2k-limit)
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
\tSession key - the string-to-key of each passphrase, tried on the encrypted data
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(22 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tUnknown string-to-key(s2k 4)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - not tried: the string-to-key work would pass the run's limit of 192 KiB (raise it with --s2k-limit MEMORY,WORK)
--- end

# A value that is no size is a usage error, before any input is read.
### name: --s2k-limit with a unit it does not know
### args: --s2k-limit 2X {in}
### status: 2
--- input file dec/v2-eax.pgp
--- stderr
quelpix: --s2k-limit: '2X' is not MEMORY[,WORK], sizes such as 512M or 4G.
--- end

### name: --s2k-limit with a blank after the number
### args: --s2k-limit '1 ' {in}
### status: 2
--- input file dec/v2-eax.pgp
--- stderr
quelpix: --s2k-limit: '1 ' is not MEMORY[,WORK], sizes such as 512M or 4G.
--- end

### name: --s2k-limit with an empty MEMORY
### args: --s2k-limit ,1G {in}
### status: 2
--- input file dec/v2-eax.pgp
--- stderr
quelpix: --s2k-limit: ',1G' is not MEMORY[,WORK], sizes such as 512M or 4G.
--- end

# 2^64 octets do not fit: 16 followed by 60 bits of G is 2^64.
### name: --s2k-limit past 64 bits
### args: --s2k-limit 1G,17179869184G {in}
### status: 2
--- input file dec/v2-eax.pgp
--- stderr
quelpix: --s2k-limit: '1G,17179869184G' is not MEMORY[,WORK], sizes such as 512M or 4G.
--- end

# Sixteen session keys wait for the encrypted data at most. Three
# passphrases (pw, wrong, pw) and seven copies of s2k0-cast5.gpg's SKESK:
# five give fifteen keys, the sixth one more and then stops at passphrase
# 2, the seventh is not tried at all. Its SEIPD opens with the first key.
### name: the seventeenth session key is not tried, and says why
### args: -u --passphrase-file {data}/dec/pw.txt --passphrase-file {data}/dec/wrong.txt --passphrase-file {data}/dec/pw.txt
--- input hex
8c 04 04 03 00 02  8c 04 04 03 00 02  8c 04 04 03 00 02  8c 04 04 03 00 02   # SKESK v4, CAST5, simple SHA-1
8c 04 04 03 00 02  8c 04 04 03 00 02  8c 04 04 03 00 02
# the SEIPD v1 of tests/data/dec/s2k0-cast5.gpg
d2 3f 01 4f 93 eb 14 9c 58 e8 8a 76 07 84 fd 38 d8 a8 a8 0a e5 77 bd 43 eb e5 4e fe ab c8 78 e3
77 50 62 fa 3d 75 a7 cb c0 fd 7e 39 d8 c4 79 fa 27 8a 02 5e 47 62 d9 59 a9 32 c2 27 73 20 d5 84
78
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - CAST5(sym 3)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
\tSession key - the string-to-key of each passphrase, tried on the encrypted data
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - CAST5(sym 3)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
\tSession key - the string-to-key of each passphrase, tried on the encrypted data
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - CAST5(sym 3)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
\tSession key - the string-to-key of each passphrase, tried on the encrypted data
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - CAST5(sym 3)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
\tSession key - the string-to-key of each passphrase, tried on the encrypted data
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - CAST5(sym 3)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
\tSession key - the string-to-key of each passphrase, tried on the encrypted data
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - CAST5(sym 3)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
\tSession key - not tried: from passphrase 2 on, 16 session keys already wait for the encrypted data
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(4 bytes)
\tNew version(4)
\tSym alg - CAST5(sym 3)
\tSimple string-to-key(s2k 0):
\t\tHash alg - SHA1(hash 2)
\tSession key - not tried: 16 session keys already wait for the encrypted data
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

# Encrypted data under 15 levels of compressed data (16 levels in all):
# there is no level left for its plaintext.
### name: encrypted data under fifteen compression levels is not tried
### args: -u --session-key 7:000102030405060708090A0B0C0D0E0F {in}
### status: 4
--- input file dec/deep15.pgp
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Symmetrically Encrypted and MDC Packet(tag 18)(5 bytes)
\tVer 1
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - not tried: encrypted data nested too deep
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# Inside a decrypted layer, which takes a level of its own, 14 are enough.
# The outer SEIPD: 3 octets of header and 215 of body.
### name: encrypted data under fourteen compression levels inside decrypted data is not tried
### args: -u --session-key 7:000102030405060708090A0B0C0D0E0F {in}
--- input file dec/deep14.pgp
--- stdout
New: Symmetrically Encrypted and MDC Packet(tag 18)(215 bytes)
\tVer 1
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 128-bit key(sym 7) from session key 1
\tIntegrity - MDC, checked at the end of the data
\tOld: Compressed Data Packet(tag 8)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\tOld: Compressed Data Packet(tag 8)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\tOld: Compressed Data Packet(tag 8)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\tOld: Compressed Data Packet(tag 8)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\tOld: Compressed Data Packet(tag 8)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\tOld: Compressed Data Packet(tag 8)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\tOld: Compressed Data Packet(tag 8)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\tOld: Compressed Data Packet(tag 8)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\tOld: Compressed Data Packet(tag 8)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\tOld: Compressed Data Packet(tag 8)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\tOld: Compressed Data Packet(tag 8)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\tOld: Compressed Data Packet(tag 8)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\tOld: Compressed Data Packet(tag 8)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\tOld: Compressed Data Packet(tag 8)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\tNew: Symmetrically Encrypted and MDC Packet(tag 18)(5 bytes)
\t\tVer 1
\t\t\t(plain text + MDC SHA1(20 bytes))
\t\tSession key - not tried: encrypted data nested too deep
End of decrypted data(tag 18) - MDC good
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# W passes the quick check of qc-seipd.pgp's prefix as K does (found by
# make-keys.py). The body is short, so it is read ahead and each key tried on
# it whole: W's MDC fails, K's holds, and K opens it though given second.
# SEIPD v1: 1 + 18 of prefix, the literal (2 + 12) and the MDC (22) = 55.
### name: of two keys that pass the quick check, the MDC chooses the right one
### args: -u --session-key 7:8A209F939D0752E2C1F54674721F79A9 --session-key 7:000102030405060708090A0B0C0D0E0F {in}
--- input file dec/qc-seipd.pgp
--- stdout
New: Symmetrically Encrypted and MDC Packet(tag 18)(55 bytes)
\tVer 1
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 128-bit key(sym 7) from session key 2
\tIntegrity - MDC, checked at the end of the data
\tNew: Literal Data Packet(tag 11)(12 bytes)
\t\tFormat - binary
\t\tFilename - 
\t\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\t\tLiteral - ...
End of decrypted data(tag 18) - MDC good
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# Tag 9 has nothing to tell them apart: the first is taken and the line
# after the integrity line names the other. 18 of prefix and 14 of literal.
### name: tag 9: a second key that passes the quick check is named as not tried
### args: -u --session-key 7:000102030405060708090A0B0C0D0E0F --session-key 7:8A209F939D0752E2C1F54674721F79A9 {in}
--- input file dec/qc-sed.pgp
--- stdout
New: Symmetrically Encrypted Data Packet(tag 9)(32 bytes)
\tEncrypted data [sym alg is IDEA, simple string-to-key]
\tSession key - AES with 128-bit key(sym 7) from session key 1
\tIntegrity - none: the packet has no integrity check; the key was taken on its quick check alone
\tSession key - not tried: session key 2, which passes the quick check too; the packet has no integrity check to tell which is right
\tNew: Literal Data Packet(tag 11)(12 bytes)
\t\tFormat - binary
\t\tFilename - 
\t\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\t\tLiteral - ...
End of decrypted data(tag 9) - not checked: the packet has no integrity protection
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# The SKESK v6 of v2-eax.pgp proves its key by its tag, but the data after
# it is v2-ocb-chunks.pgp's: the proven key fails the first chunk and the
# given key, tried after it, opens it. A proven key is taken for damaged
# data only when no key opens the first chunk.
### name: a key proven by a session key packet does not win over one that opens the data
### args: -u --passphrase-file {data}/dec/pw.txt --session-key C94F122023617FC567B84589E2AD0EFF {in}
--- input file dec/proven-other.pgp
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(73 bytes)
\tUnknown version(6)
\tSym alg - unknown(sym 39)
\tUnknown string-to-key(s2k 7)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - opened with passphrase 1
New: Symmetrically Encrypted and MDC Packet(tag 18)(269 bytes)
\tVer 2
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 128-bit key(sym 7) from session key 1
\tIntegrity - OCB(aead 2) tag on each chunk of 64 bytes, checked before the chunk is listed
\tNew: Literal Data Packet(tag 11)(167 bytes)
\t\tFormat - UTF-8 text
\t\tFilename - hello.txt
\t\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\t\tLiteral - ...
End of decrypted data(tag 18) - every chunk's tag and the final tag good (3 chunks)
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

# JSON carries the same reasons: key_not_tried on a packet not tried; on an
# opened packet the key left out is key_left_out, key_result staying unset.
# Under --modern the SKESK's Argon2 fields are read (2 + 20 octets, nothing
# left for an encrypted session key).
### name: --json: the reasons of a packet not tried and of a key left out
### args: --json --modern --s2k-limit 64K --passphrase-file {data}/dec/pw.txt
### status: 4
--- input hex
c3 16 04 07 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 01 07   # SKESK v4, AES-128, Argon2 t 1, p 1, m 2^7 KiB
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":3,"name":"skesk","header":"new","depth":0,"length":22,"version":4,"sym_alg":{"id":7,"name":"aes128"},"s2k":{"type":4,"name":"argon2","salt":"00000000000000000000000000000000","passes":1,"parallelism":1,"memory_exponent":7},"key_result":"not_tried","key_not_tried":"Argon2 asks for 128 KiB, over the limit of 64 KiB a derivation (raise it with --s2k-limit)"}
{"end":"complete"}
--- end

### name: --json: tag 9 opened, the second key that passes the quick check left out
### args: --json --modern --session-key 7:000102030405060708090A0B0C0D0E0F --session-key 7:8A209F939D0752E2C1F54674721F79A9 {in}
--- input file dec/qc-sed.pgp
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":9,"name":"symmetrically_encrypted_data","header":"new","depth":0,"length":32,"encrypted_data_idea":true,"opened_with":{"sym_alg":{"id":7,"name":"aes128"},"source":"session_key","index":1},"integrity":{"check":"none"},"key_left_out":"session key 2, which passes the quick check too; the packet has no integrity check to tell which is right"}
{"tag":11,"name":"literal_data","header":"new","depth":1,"decrypted":1,"length":12,"format":"binary","filename":"","modified_time":0,"modified_time_utc":"1970-01-01T00:00:00Z","literal_length":6}
{"decrypted_end":9,"result":"unchecked"}
{"end":"complete"}
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end
