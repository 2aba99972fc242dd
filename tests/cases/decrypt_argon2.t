# RFC 9580 A.12.1 under --passphrase-file: its Argon2 takes 2 GiB, so this
# file runs alone (tests/CMakeLists.txt); the passphrase is "password".

# A.12.1: SKESK v4 with Argon2 t=1 p=4 m=2^21 KiB (2 GiB, the limit) and an
# encrypted session key, before SEIPD v1. The armor has no checksum line,
# so the dash of its closing line ends the radix-64 text with a warning.
### name: RFC 9580 A.12.1, SKESK v4 with Argon2
### args: -u --passphrase-file {data}/dec/pw.txt {in}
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
