# Packet framing: header formats, length forms, partial chunks, the end of
# the stream. Tags 15, 16 and 20..59 have no handler, so their bodies are
# skipped; named tags are tested with their bodies cut off, where the
# handler's first read already ends the run.

### name: every definite length form, old and new format
--- input hex
bc 00                   # old, one octet: 0
bc 02 aa bb             # old, one octet: 2
bd 00 03 01 02 03       # old, two octets: 3
bd 00 00                # old, two octets: 0
be 00 00 00 02 aa bb    # old, four octets: 2
d4 00                   # new, one octet: 0
d4 bf 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00          # new, one octet at its top: 191
d4 c0 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00       # new, two octets at the bottom: 192
d4 ff 00 00 00 03 aa bb cc  # new, five octets: 3
--- stdout
Old: unknown(tag 15)(0 bytes)
Old: unknown(tag 15)(2 bytes)
Old: unknown(tag 15)(3 bytes)
Old: unknown(tag 15)(0 bytes)
Old: unknown(tag 15)(2 bytes)
New: unknown(tag 20)(0 bytes)
New: unknown(tag 20)(191 bytes)
New: unknown(tag 20)(192 bytes)
New: unknown(tag 20)(3 bytes)
--- end

# Lengths with their bodies cut off: the header line shows the value, then
# the body runs out.
### name: old two-octet 65535
### status: 1
--- input hex
bd ff ff
--- stdout
Old: unknown(tag 15)(65535 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: old two-octet is big-endian
### status: 1
--- input hex
bd 01 02
--- stdout
Old: unknown(tag 15)(258 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: old four-octet largest positive
### status: 1
--- input hex
be 7f ff ff ff
--- stdout
Old: unknown(tag 15)(2147483647 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: new two-octet 453
### status: 1
--- input hex
d4 c1 05
--- stdout
New: unknown(tag 20)(453 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: new two-octet at its top, 8383
### status: 1
--- input hex
d4 df ff
--- stdout
New: unknown(tag 20)(8383 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: new five-octet is big-endian
### status: 1
--- input hex
d4 ff 01 02 03 04
--- stdout
New: unknown(tag 20)(16909060 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: new five-octet largest positive
### status: 1
--- input hex
d4 ff 7f ff ff ff
--- stdout
New: unknown(tag 20)(2147483647 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: a four-octet length with the top bit set is a count: old format
### status: 1
--- input hex
be 80 00 00 00          # old, tag 15, four octets: 2^31
bc 01 aa                # part of its body, which the input cuts short
--- stdout
Old: unknown(tag 15)(2147483648 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: a four-octet length with the top bit set is a count: new format
### status: 1
--- input hex
d4 ff 80 00 00 01       # new, tag 20, five octets: 2^31 + 1
bc 01 aa                # part of its body
--- stdout
New: unknown(tag 20)(2147483649 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: a user ID of 2^31 bytes takes the packets after it as its text
### status: 1
--- input hex
cd ff 80 00 00 00       # new, tag 13, five octets: 2^31
b4 02 6f 6b             # "a user ID": the body's first octets
--- stdout
New: User ID Packet(tag 13)(2147483648 bytes)
\tUser ID - \xb4\x02ok\c
--- stderr
quelpix: unexpected end of file.
--- end

### name: a user ID of 2^31 bytes under --json
### args: --json
### status: 1
--- input hex
b6 80 00 00 00          # old, tag 13, four octets: 2^31
41 42 43                # "ABC", then the input ends
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":13,"name":"user_id","header":"old","depth":0,"length":2147483648,"user_id":"ABC","cut":true}
{"end":"error","error":"unexpected end of file."}
--- stderr
quelpix: unexpected end of file.
--- end

### name: old four-octet 0xFFFFFFFF is a count, not the end of the input
### status: 1
--- input hex
bc 00                   # tag 15, no body
be ff ff ff ff          # tag 15, four octets: 2^32 - 1
c2                      # part of its body
--- stdout
Old: unknown(tag 15)(0 bytes)
Old: unknown(tag 15)(4294967295 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: only the old format's length type 3 runs to the end
--- input hex
bf                      # tag 15, no length: the rest of the input is its body
be ff ff ff ff c2
--- stdout
Old: unknown(tag 15)(until eof)
--- end

### name: new five-octet 0xFFFFFFFF is a count
### status: 1
--- input hex
d4 ff ff ff ff ff c2    # tag 20, 2^32 - 1, one octet of its body
--- stdout
New: unknown(tag 20)(4294967295 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: new five-octet 0xFFFFFFFF under --json
### args: --json
### status: 1
--- input hex
cd ff ff ff ff ff       # tag 13, 2^32 - 1
41                      # "A", then the input ends
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":13,"name":"user_id","header":"new","depth":0,"length":4294967295,"user_id":"A","cut":true}
{"end":"error","error":"unexpected end of file."}
--- stderr
quelpix: unexpected end of file.
--- end

### name: old indeterminate length
--- input hex
bc 00 bf c2 ff
--- stdout
Old: unknown(tag 15)(0 bytes)
Old: unknown(tag 15)(until eof)
--- end

### name: indeterminate length on the reserved tag
--- input hex
83 01 02
--- stdout
Old: Reserved(tag 0)(until eof)
--- end

### name: partial chunks start, continue and end
--- input hex
d4 e9 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00          # first chunk: 512
e8 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00             # 256
0a 00 01 02 03 04 05 06 07 08 09   # last chunk: 10
bc 00                   # the stream goes on after it
--- stdout
New: unknown(tag 20)(512 bytes) partial start
New: \t(256 bytes) partial continue
New: \t(10 bytes) partial end
Old: unknown(tag 15)(0 bytes)
--- end

### name: one-byte chunks and an empty last chunk
--- input hex
d4 e0 aa e0 bb 00 bc 00
--- stdout
New: unknown(tag 20)(1 bytes) partial start
New: \t(1 bytes) partial continue
New: \t(0 bytes) partial end
Old: unknown(tag 15)(0 bytes)
--- end

### name: last chunk in the two-octet form
--- input hex
d4 e1 aa bb c0 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 bc 00
--- stdout
New: unknown(tag 20)(2 bytes) partial start
New: \t(192 bytes) partial end
Old: unknown(tag 15)(0 bytes)
--- end

### name: last chunk in the five-octet form
--- input hex
d4 e0 aa ff 00 00 00 02 bb cc bc 00
--- stdout
New: unknown(tag 20)(1 bytes) partial start
New: \t(2 bytes) partial end
Old: unknown(tag 15)(0 bytes)
--- end

### name: a last chunk of 0xFFFFFFFF is a count
### status: 1
--- input hex
d4 e0 aa                # tag 20, a partial chunk of 1 octet
ff ff ff ff ff c2       # the last chunk: 2^32 - 1, one octet of it
--- stdout
New: unknown(tag 20)(1 bytes) partial start
New: \t(4294967295 bytes) partial end
--- stderr
quelpix: unexpected end of file.
--- end

### name: a last chunk with the top bit set is a count
### status: 1
--- input hex
d4 e0 aa                # tag 20, a partial chunk of 1 octet
ff 80 00 00 00          # the last chunk: 2^31
bc 00                   # part of it
--- stdout
New: unknown(tag 20)(1 bytes) partial start
New: \t(2147483648 bytes) partial end
--- stderr
quelpix: unexpected end of file.
--- end

# --json lists as --modern: tag 20 is the AEAD packet, its first octet aa a
# version no document defines.
### name: a last chunk with the top bit set under --json
### args: --json
### status: 1
--- input hex
d4 e0 aa ff 80 00 00 00 bc 00
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":20,"name":"aead_encrypted_data","header":"new","depth":0,"length":1,"partial":true,"version":170,"unknown_version_passed":true,"chunks":[{"length":2147483648}],"cut":true}
{"end":"error","error":"unexpected end of file."}
--- stderr
quelpix: unexpected end of file.
--- end

### name: partial reserved packet
--- input hex
c0 e0 aa 01 bb
--- stdout
New: Reserved(tag 0)(1 bytes) partial start
New: \t(1 bytes) partial end
--- end

### name: largest partial chunk
### status: 1
--- input hex
d4 fe
--- stdout
New: unknown(tag 20)(1073741824 bytes) partial start
--- stderr
quelpix: unexpected end of file.
--- end

### name: partial literal data header
### status: 1
--- input hex
cb e9
--- stdout
New: Literal Data Packet(tag 11)(512 bytes) partial start
--- stderr
quelpix: unexpected end of file.
--- end

# Truncation: what was printed stays, without a newline inside a header.
### name: cut inside an old header
### status: 1
--- input hex after the header byte
bc
--- input hex inside a two-octet length
bd 00
--- input hex inside a four-octet length
be 00 00 00
--- stdout
Old: \c
--- stderr
quelpix: unexpected end of file.
--- end

### name: cut inside a new header
### status: 1
--- input hex after the header byte
d4
--- input hex inside a two-octet length
d4 c0
--- input hex inside a five-octet length
d4 ff 00 00 00
--- stdout
New: \c
--- stderr
quelpix: unexpected end of file.
--- end

### name: cut in the second packet's header
### status: 1
--- input hex
bc 00 bc
--- stdout
Old: unknown(tag 15)(0 bytes)
Old: \c
--- stderr
quelpix: unexpected end of file.
--- end

### name: cut before or inside a chunk length
### status: 1
--- input hex before the chunk length
d4 e0 aa
--- input hex inside a two-octet chunk length
d4 e0 aa c0
--- stdout
New: unknown(tag 20)(1 bytes) partial start
New: \c
--- stderr
quelpix: unexpected end of file.
--- end

### name: cut inside a chunk
### status: 1
--- input hex
d4 e0 aa e1 bb
--- stdout
New: unknown(tag 20)(1 bytes) partial start
New: \t(2 bytes) partial continue
--- stderr
quelpix: unexpected end of file.
--- end

### name: cut inside a body
### status: 1
--- input hex
bc 05 01 02
--- stdout
Old: unknown(tag 15)(5 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: empty input
### status: 1
--- stderr
quelpix: unexpected end of file.
--- end

### name: empty file
### args: {in}
### status: 1
--- stderr
quelpix: unexpected end of file.
--- end

### name: empty input with -a
### args: -a
### status: 1
--- stderr
quelpix: binary input is not allowed.
--- end

### name: binary input with -a is refused before any listing
### args: -a
### status: 1
--- input hex
bc 00
--- stderr
quelpix: binary input is not allowed.
--- end

### name: header bytes with bit 7 clear inside a binary stream
--- input hex
bc 00
54 01 aa                # new format, tag 20
3c 00                   # old format, tag 15
--- stdout
Old: unknown(tag 15)(0 bytes)
New: unknown(tag 20)(1 bytes)
Old: unknown(tag 15)(0 bytes)
--- end

### name: 0x46 inside a binary stream is a new-format public key header
### status: 1
--- input hex
bc 00 46 01
--- stdout
Old: unknown(tag 15)(0 bytes)
New: Public Key Packet(tag 6)(1 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: every unknown tag, new format
--- input hex
cf 00 d0 00 d4 00 d5 00 d6 00 d7 00 d8 00 d9 00
da 00 db 00 dc 00 dd 00 de 00 df 00 e0 00 e1 00
e2 00 e3 00 e4 00 e5 00 e6 00 e7 00 e8 00 e9 00
ea 00 eb 00 ec 00 ed 00 ee 00 ef 00 f0 00 f1 00
f2 00 f3 00 f4 00 f5 00 f6 00 f7 00 f8 00 f9 00
fa 00 fb 00
--- stdout
New: unknown(tag 15)(0 bytes)
New: unknown(tag 16)(0 bytes)
New: unknown(tag 20)(0 bytes)
New: unknown(tag 21)(0 bytes)
New: unknown(tag 22)(0 bytes)
New: unknown(tag 23)(0 bytes)
New: unknown(tag 24)(0 bytes)
New: unknown(tag 25)(0 bytes)
New: unknown(tag 26)(0 bytes)
New: unknown(tag 27)(0 bytes)
New: unknown(tag 28)(0 bytes)
New: unknown(tag 29)(0 bytes)
New: unknown(tag 30)(0 bytes)
New: unknown(tag 31)(0 bytes)
New: unknown(tag 32)(0 bytes)
New: unknown(tag 33)(0 bytes)
New: unknown(tag 34)(0 bytes)
New: unknown(tag 35)(0 bytes)
New: unknown(tag 36)(0 bytes)
New: unknown(tag 37)(0 bytes)
New: unknown(tag 38)(0 bytes)
New: unknown(tag 39)(0 bytes)
New: unknown(tag 40)(0 bytes)
New: unknown(tag 41)(0 bytes)
New: unknown(tag 42)(0 bytes)
New: unknown(tag 43)(0 bytes)
New: unknown(tag 44)(0 bytes)
New: unknown(tag 45)(0 bytes)
New: unknown(tag 46)(0 bytes)
New: unknown(tag 47)(0 bytes)
New: unknown(tag 48)(0 bytes)
New: unknown(tag 49)(0 bytes)
New: unknown(tag 50)(0 bytes)
New: unknown(tag 51)(0 bytes)
New: unknown(tag 52)(0 bytes)
New: unknown(tag 53)(0 bytes)
New: unknown(tag 54)(0 bytes)
New: unknown(tag 55)(0 bytes)
New: unknown(tag 56)(0 bytes)
New: unknown(tag 57)(0 bytes)
New: unknown(tag 58)(0 bytes)
New: unknown(tag 59)(0 bytes)
--- end

# The named tags, each with its body cut off right after the header.
### name: old tag 0 name
### status: 1
--- input hex
80 01
--- stdout
Old: Reserved(tag 0)(1 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: old tag 1 name
### status: 1
--- input hex
84 01
--- stdout
Old: Public-Key Encrypted Session Key Packet(tag 1)(1 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: old tag 2 name
### status: 1
--- input hex
88 01
--- stdout
Old: Signature Packet(tag 2)(1 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: old tag 3 name
### status: 1
--- input hex
8c 01
--- stdout
Old: Symmetric-Key Encrypted Session Key Packet(tag 3)(1 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: old tag 4 name
### status: 1
--- input hex
90 01
--- stdout
Old: One-Pass Signature Packet(tag 4)(1 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: old tag 5 name
### status: 1
--- input hex
94 01
--- stdout
Old: Secret Key Packet(tag 5)(1 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: old tag 6 name
### status: 1
--- input hex
98 01
--- stdout
Old: Public Key Packet(tag 6)(1 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: old tag 7 name
### status: 1
--- input hex
9c 01
--- stdout
Old: Secret Subkey Packet(tag 7)(1 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: old tag 11 name
### status: 1
--- input hex
ac 01
--- stdout
Old: Literal Data Packet(tag 11)(1 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: old tag 14 name
### status: 1
--- input hex
b8 01
--- stdout
Old: Public Subkey Packet(tag 14)(1 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: new tag 17 name
### status: 1
--- input hex
d1 01
--- stdout
New: User Attribute Packet(tag 17)(1 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: new tag 18 name
### status: 1
--- input hex
d2 01
--- stdout
New: Symmetrically Encrypted and MDC Packet(tag 18)(1 bytes)
--- stderr
quelpix: unexpected end of file.
--- end
# Tag 8 never shows its length.
### name: compressed data, old one- and four-octet lengths
### status: 1
--- input hex one-octet length
a0 01
--- input hex four-octet length
a2 00 00 00 05
--- stdout
Old: Compressed Data Packet(tag 8)
--- stderr
quelpix: unexpected end of file.
--- end

### name: compressed data, new format
### status: 1
--- input hex
c8 05
--- stdout
New: Compressed Data Packet(tag 8)
--- stderr
quelpix: unexpected end of file.
--- end

### name: compressed data, partial start shows its length
### status: 1
--- input hex
c8 e2
--- stdout
New: Compressed Data Packet(tag 8)(4 bytes) partial start
--- stderr
quelpix: unexpected end of file.
--- end

### name: public key, old two-octet length
### status: 1
--- input hex
99 01 a2
--- stdout
Old: Public Key Packet(tag 6)(418 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: signature, new two-octet length
### status: 1
--- input hex
c2 c0 10
--- stdout
New: Signature Packet(tag 2)(208 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: user attribute, new five-octet length
### status: 1
--- input hex
d1 ff 00 00 01 00
--- stdout
New: User Attribute Packet(tag 17)(256 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: old tag 15 with its five bytes
--- input hex
bc 05 01 02 03 04 05
--- stdout
Old: unknown(tag 15)(5 bytes)
--- end

# A compressed packet whose length is 0xFFFFFFFF runs to the end of the input
# like one of indeterminate length: the packets inside it are still listed.
### name: compressed data of length 0xFFFFFFFF lists its packets
--- input hex
a2 ff ff ff ff 01        # old four-octet 0xFFFFFFFF, ZIP
db c2 9c 98 94 0c 00     # deflate of: b4 03 "abc"
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZIP <RFC1951>(comp 1)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
--- end

### name: new-format compressed data of length 0xFFFFFFFF lists its packets
--- input hex
c8 ff ff ff ff ff 02     # new five-octet 0xFFFFFFFF, ZLIB
78 da db c2 9c 98 94 0c 00 05 df 01 de
b4 03 78 79 7a           # past the end of the zlib stream: never read
--- stdout
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: User ID Packet(tag 13)(3 bytes)
\tUser ID - abc
--- end

# Signature subpacket framing: the reserved names, the critical forms of a
# named and an unknown type, and a five-octet length in the unhashed area.
### name: reserved, critical and unknown signature subpacket headers
### args: -i
--- input hex
c2 2c                    # new-format signature, 44 bytes
04 1f 01 0a 00 17        # version 4, direct key, RSA, SHA512, 23 hashed
01 00  01 01  01 08  01 0d  01 0e  01 0f  01 11  01 12  01 13   # reserved types
02 ff aa                 # type 127, critical
01 81                    # reserved type 1, critical
00 08                    # 8 unhashed
ff 00 00 00 03 64 aa bb  # five-octet length 3, type 100
01 02 00 03 05           # hash prefix, RSA integer
b4 02 6f 6b
--- stdout
New: Signature Packet(tag 2)(44 bytes)
\tVer 4 - new
\tSig type - Signature directly on a key(0x1f).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA512(hash 10)
\tHashed Sub: reserved(sub 0)(0 bytes)
\tHashed Sub: reserved(sub 1)(0 bytes)
\tHashed Sub: reserved(sub 8)(0 bytes)
\tHashed Sub: reserved(sub 13)(0 bytes)
\tHashed Sub: reserved(sub 14)(0 bytes)
\tHashed Sub: reserved(sub 15)(0 bytes)
\tHashed Sub: reserved(sub 17)(0 bytes)
\tHashed Sub: reserved(sub 18)(0 bytes)
\tHashed Sub: reserved(sub 19)(0 bytes)
\tHashed Sub: unknown(sub 127, critical)(1 bytes)
\tHashed Sub: reserved(sub 1)(critical)(0 bytes)
\tSub: unknown(sub 100)(2 bytes)
\tHash left 2 bytes - 01 02 
\tRSA m^d mod n(3 bits) - 05 
\t\t-> PKCS-1
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end
