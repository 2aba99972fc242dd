### name: lint: a finding after its field's line, then the summary; status 5 for an error
### args: --lint -u --at 2026-01-01
### status: 5
--- input hex
c3 0d                     # new format, tag 3 (symmetric-key encrypted session key), 13 bytes
04                        # version 4
02                        # TripleDES: must not encrypt
03 08 01 01 01 01 01 01 01 01 60   # iterated and salted, SHA256, salt, coded count 96 = 65536
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(13 bytes)
\tNew version(4)
\tSym alg - Triple-DES(sym 2)
\tLint - error cipher_legacy(rule 8) - Triple-DES(sym 2) [RFC 9580 9.3]: IDEA, TripleDES and CAST5 must not be used to encrypt: their 64-bit blocks and age make them weak
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA256(hash 8)
\t\tSalt - 01 01 01 01 01 01 01 01 
\t\tCount - 65536(coded count 96)
Lint summary - 1 error, 0 warnings, 0 notes
\tcipher_legacy(rule 8) - 1 error
--- end

### name: lint JSON: findings on the packet's object, the summary line before the end line
### args: --lint --json --at 2026-01-01
### status: 5
--- input hex
c3 0d 04 02 03 08 01 01 01 01 01 01 01 01 60   # the same packet
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":3,"name":"skesk","header":"new","depth":0,"length":13,"version":4,"sym_alg":{"id":2,"name":"triple_des"},"s2k":{"type":3,"name":"iterated_salted","hash_alg":{"id":8,"name":"sha256"},"salt":"0101010101010101","count":65536,"coded_count":96},"findings":[{"rule":"cipher_legacy","number":8,"severity":"error","field":"sym_alg","source":"RFC 9580 9.3","detail":"Triple-DES(sym 2)","explanation":"IDEA, TripleDES and CAST5 must not be used to encrypt: their 64-bit blocks and age make them weak"}]}
{"lint":{"errors":1,"warnings":0,"notes":0,"rules":[{"rule":"cipher_legacy","number":8,"severity":"error","count":1}]}}
{"end":"complete"}
--- end

### name: lint: a warning alone keeps status 0; the count line of a nested field stands at its margin
### args: --lint -u --at 2026-01-01
--- input hex
c3 0d 04 07               # tag 3, 13 bytes, version 4, AES-128
03 08 01 01 01 01 01 01 01 01 5f   # coded count 0x5f: (16 + 15) << (5 + 6) = 63488, under 65536
--- stdout
New: Symmetric-Key Encrypted Session Key Packet(tag 3)(13 bytes)
\tNew version(4)
\tSym alg - AES with 128-bit key(sym 7)
\tIterated and salted string-to-key(s2k 3):
\t\tHash alg - SHA256(hash 8)
\t\tSalt - 01 01 01 01 01 01 01 01 
\t\tCount - 63488(coded count 95)
\t\tLint - warning s2k_count_low(rule 23) - 63488 octets (coded count 95) [RFC 9580 3.7.1.3]: the passphrase is hashed too few times to slow down guessing (below 65536 octets)
Lint summary - 0 errors, 1 warning, 0 notes
\ts2k_count_low(rule 23) - 1 warning
--- end

### name: lint: encrypted data without integrity protection, rejected from 2004-02-01
### args: --lint -u --at 2026-01-01
### status: 5
--- input hex
c9 02 aa bb               # new format, tag 9, 2 bytes; no session key packet before it
--- stdout
New: Symmetrically Encrypted Data Packet(tag 9)(2 bytes)
\tLint - error no_integrity(rule 13) - tag 9, rejected from 2004-02-01 [RFC 9580 5.7, 13.7; policy]: data encrypted without integrity protection can be changed unnoticed (EFAIL)
\tEncrypted data [sym alg is IDEA, simple string-to-key]
Lint summary - 1 error, 0 warnings, 0 notes
\tno_integrity(rule 13) - 1 error
--- end

### name: lint: --at takes a date, or a date and time with Z or an offset: not a month 13
### args: --lint --at 2026-13-01
### status: 2
--- input hex
c9 02 aa bb
--- stderr
quelpix: --at 2026-13-01: not an ISO 8601 date (YYYY-MM-DD) or a date and time with Z or an offset.
--- end

### name: lint: --at without an offset names no zone
### args: --lint --at 2026-01-01T00:00:00
### status: 2
--- input hex
c9 02 aa bb
--- stderr
quelpix: --at 2026-01-01T00:00:00: not an ISO 8601 date (YYYY-MM-DD) or a date and time with Z or an offset.
--- end

### name: lint JSON: the findings of a packet with partial lengths go on the packet, not on its last chunk
### args: --lint --json --at 2026-01-01
--- input hex
d2 e0 01                  # new format, tag 18, a partial chunk of 2^0 = 1 byte: version 1
02 aa bb                  # the last chunk, 2 bytes
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":18,"name":"seipd","header":"new","depth":0,"length":1,"partial":true,"version":1,"mdc_block":true,"chunks":[{"length":2}],"findings":[{"rule":"seipd_v1","number":14,"severity":"note","field":"version","source":"RFC 9580 5.13","detail":"version 1","explanation":"version 2 (AEAD) encrypted data is stronger where every recipient supports it"}]}
{"lint":{"errors":0,"warnings":0,"notes":1,"rules":[{"rule":"seipd_v1","number":14,"severity":"note","count":1}]}}
{"end":"complete"}
--- end
