# RFC 9580 A.12.1 under --passphrase-file: its Argon2 takes 2 GiB, over the
# default limit of 256 MiB a derivation, so it needs --s2k-limit 2G (and its
# work, 1 pass over 2 GiB, fits the 16 GiB that implies); this file runs
# alone (tests/CMakeLists.txt). The passphrase is "password".

# A.12.1: SKESK v4 with Argon2 t=1 p=4 m=2^21 KiB (2 GiB) and an
# encrypted session key, before SEIPD v1. The armor has no checksum line,
# so the dash of its closing line ends the radix-64 text with a warning.
### name: RFC 9580 A.12.1, SKESK v4 with Argon2
### args: -u --s2k-limit 2G --passphrase-file {data}/dec/pw.txt {in}
--- input file dec/rfc9580-A12-1-v4-skesk-argon2-aes128.asc
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(39 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tUnknown string-to-key(s2k 4)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - unwrapped with passphrase 1, checked at the encrypted data
New: Symmetrically Encrypted and MDC Packet(tag 18)(62 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - AES with 128-bit key(sym 7) from passphrase 1
\tIntegrity - MDC, checked at the end of the data
\tNew: Literal Data Packet(tag 11)(19 bytes)
\t\tFormat - binary
\t\tFilename - 
\t\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\t\tLiteral - ...
End of decrypted data(tag 18) - MDC good
--- stderr
quelpix: illegal radix64 character.
--- end

# At the default limits (256 MiB a derivation, 2 GiB in all) the same
# message keeps its Argon2 of 2 GiB out, and nothing opens the data.
### name: RFC 9580 A.12.1 at the default limits is not tried
### args: -u --passphrase-file {data}/dec/pw.txt {in}
### status: 4
--- input file dec/rfc9580-A12-1-v4-skesk-argon2-aes128.asc
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(39 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tUnknown string-to-key(s2k 4)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - not tried: Argon2 asks for 2 GiB, over the limit of 256 MiB a derivation (raise it with --s2k-limit)
New: Symmetrically Encrypted and MDC Packet(tag 18)(62 bytes)
\tVer 1
\tEncrypted data [sym alg is specified in sym-key encrypted session key]
\t\t(plain text + MDC SHA1(20 bytes))
\tSession key - none of those given opens it
--- stderr
quelpix: illegal radix64 character.
--- end

# Many packets within the memory limit: each Argon2 of 64 MiB and 8 passes
# costs 512 MiB of work, so the default 2 GiB computes four and the rest say
# why they are not tried.
### name: at the default limits, the fifth Argon2 of 512 MiB of work is not tried
### args: -u --passphrase-file {data}/dec/pw.txt
### status: 4
--- input hex
c3 16 04 07 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 08 01 10   # SKESK v4, AES-128, Argon2 t 8, p 1, m 2^16 KiB
c3 16 04 07 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 08 01 10
c3 16 04 07 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 08 01 10
c3 16 04 07 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 08 01 10
c3 16 04 07 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 08 01 10
c3 16 04 07 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 08 01 10
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(22 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tUnknown string-to-key(s2k 4)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - the string-to-key of each passphrase, tried on the encrypted data
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(22 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tUnknown string-to-key(s2k 4)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - the string-to-key of each passphrase, tried on the encrypted data
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(22 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tUnknown string-to-key(s2k 4)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - the string-to-key of each passphrase, tried on the encrypted data
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(22 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tUnknown string-to-key(s2k 4)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - the string-to-key of each passphrase, tried on the encrypted data
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(22 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tUnknown string-to-key(s2k 4)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - not tried: the string-to-key work would pass the run's limit of 2 GiB (raise it with --s2k-limit MEMORY,WORK)
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(22 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tUnknown string-to-key(s2k 4)
\tEncrypted session key
\t\t-> sym alg(1 bytes) + session key
\tSession key - not tried: the string-to-key work would pass the run's limit of 2 GiB (raise it with --s2k-limit MEMORY,WORK)
--- end
