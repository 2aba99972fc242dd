# --json: one object per packet, fields by key and typed, text that is not UTF-8,
# groups and lists, partial lengths and compressed depth, cut input and the end line.
# Keys and identifiers are the decoders' (emit.h and the name tables); every value
# below is read off the bytes in the comments. The first line is always the schema
# line (docs/json.md, Versions), and --json decodes as --modern does.

### name: user IDs: a newline escaped, bytes that are not UTF-8 kept in hex
### args: --json
--- input hex
b4 03 41 0a 42         # "A\nB"
b4 04 c3 28 e2 82      # C3 without its continuation, "(", E2 82 cut at the end
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":13,"name":"user_id","header":"old","depth":0,"length":3,"user_id":"A\\nB"}
{"tag":13,"name":"user_id","header":"old","depth":0,"length":4,"user_id":"\xef\xbf\xbd(\xef\xbf\xbd","user_id_hex":"C328E282"}
{"end":"complete"}
--- end

### name: literal content under -l, times in UTC whatever TZ says
### args: --json -l
### env: TZ=EST5EDT
--- input hex
cb 0d                  # new format, tag 11, 13 bytes
74                     # format t
03 61 2e 74            # file name "a.t"
5f 5e 10 00            # 1600000000
68 69 0a 22            # content: hi, newline, quote
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":11,"name":"literal_data","header":"new","depth":0,"length":13,"format":"text","filename":"a.t","modified_time":1600000000,"modified_time_utc":"2020-09-13T12:26:40Z","literal":"hi\\n\\""}
{"end":"complete"}
--- end

### name: literal content without -l is its length
### args: --json
--- input hex
cb 0d 74 03 61 2e 74 5f 5e 10 00 68 69 0a 22
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":11,"name":"literal_data","header":"new","depth":0,"length":13,"format":"text","filename":"a.t","modified_time":1600000000,"modified_time_utc":"2020-09-13T12:26:40Z","literal_length":4}
{"end":"complete"}
--- end

### name: keys: public fields, the secret part as a group, integer values under -i
### args: --json -i
--- input hex
c6 0e                  # tag 6, 14 bytes
04 5f 5e 10 00 01      # version 4, created 1600000000, RSA
00 08 c1               # n, 8 bits
00 11 01 00 01         # e, 17 bits
c5 1d                  # tag 5, 29 bytes: the same public part, then
04 5f 5e 10 00 01 00 08 c1 00 11 01 00 01
00                     # not protected
00 01 01 00 02 02 00 02 03 00 03 04   # d, p, q, u
ab cd                  # checksum
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":6,"name":"public_key","header":"new","depth":0,"length":14,"version":4,"creation_time":1600000000,"creation_time_utc":"2020-09-13T12:26:40Z","pub_alg":{"id":1,"name":"rsa"},"rsa_n":{"bits":8,"hex":"C1"},"rsa_e":{"bits":17,"hex":"010001"}}
{"tag":5,"name":"secret_key","header":"new","depth":0,"length":29,"version":4,"creation_time":1600000000,"creation_time_utc":"2020-09-13T12:26:40Z","pub_alg":{"id":1,"name":"rsa"},"rsa_n":{"bits":8,"hex":"C1"},"rsa_e":{"bits":17,"hex":"010001"},"secret":{"rsa_d":{"bits":1,"hex":"01"},"rsa_p":{"bits":2,"hex":"02"},"rsa_q":{"bits":2,"hex":"03"},"rsa_u":{"bits":3,"hex":"04"},"checksum":"ABCD"}}
{"end":"complete"}
--- end

### name: signature: subpackets in order with their areas, flags and preferences as lists, an embedded signature nested, -i values
### args: --json -i
--- input hex
c2 34                  # new format, tag 2, 52 bytes
04 13 01 08            # version 4, positive certification, RSA, SHA256
00 0e                  # hashed area, 14 bytes
05 82 5f 5e 10 00      #   creation time, critical: 1600000000
02 1b 03               #   key flags: certify, sign
04 0b 09 08 07         #   preferred symmetric: AES256, AES192, AES128
00 19                  # unhashed area, 25 bytes
09 10 01 23 45 67 89 ab cd ef   # issuer key ID
0e 20                  #   embedded signature, 13 bytes:
04 19 01 08 00 00 00 00 12 34 00 01 01   # v4, primary key binding, RSA, SHA256, no subpackets, 1-bit integer
ab cd                  # hash left
00 08 ff               # 8-bit integer
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":2,"name":"signature","header":"new","depth":0,"length":52,"version":4,"sig_type":{"id":19,"name":"positive_certification"},"pub_alg":{"id":1,"name":"rsa"},"hash_alg":{"id":8,"name":"sha256"},"subpackets":[{"type":2,"name":"signature_creation_time","critical":true,"area":"hashed","length":4,"time":1600000000,"time_utc":"2020-09-13T12:26:40Z"},{"type":27,"name":"key_flags","critical":false,"area":"hashed","length":1,"flags":[{"id":1,"name":"certify"},{"id":2,"name":"sign"}]},{"type":11,"name":"preferred_symmetric_algorithms","critical":false,"area":"hashed","length":3,"algorithms":[{"id":9,"name":"aes256"},{"id":8,"name":"aes192"},{"id":7,"name":"aes128"}]},{"type":16,"name":"issuer_key_id","critical":false,"area":"unhashed","length":8,"key_id":"0123456789ABCDEF"},{"type":32,"name":"embedded_signature","critical":false,"area":"unhashed","length":13,"embedded_signature":{"version":4,"sig_type":{"id":25,"name":"primary_key_binding"},"pub_alg":{"id":1,"name":"rsa"},"hash_alg":{"id":8,"name":"sha256"},"hash_left":"1234","rsa_signature":{"bits":1,"hex":"01"},"pkcs1":true}}],"hash_left":"ABCD","rsa_signature":{"bits":8,"hex":"FF"},"pkcs1":true}
{"end":"complete"}
--- end

### name: every subpacket type of the listing, one field table each
### args: --json
--- input hex
c2 b5 04 00 01 02      # tag 2, 181 bytes; version 4, binary document, RSA, SHA1
00 a8                  # hashed area, 168 bytes:
05 02 5f 5e 10 00      # 2 creation time 1600000000
05 03 00 00 0e 10      # 3 expiration, 3600 s after it
02 04 01               # 4 exportable
03 05 01 78            # 5 trust level 1, amount 120
03 06 61 2a            # 6 regex "a*", no NUL after it
02 07 00               # 7 not revocable
05 09 00 01 51 80      # 9 key expiration, 86400 s; no key before it: the duration alone
17 0a 80 01 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13   # 10 strong request, RSA, fingerprint
02 0b 09               # 11 AES256
17 0c 80 11 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f 20 21 22 23 24 25 26 27   # 12 normal, DSA, fingerprint
09 10 01 23 45 67 89 ab cd ef   # 16 issuer
0c 14 80 00 00 00 00 01 00 02 6e 76 31   # 20 human-readable notation (flag 0x80000000) n = v1
02 15 08               # 21 SHA256
02 16 02               # 22 ZLIB
02 17 80               # 23 no-modify
04 18 6b 2e 6f         # 24 key server "k.o"
02 19 01               # 25 primary
03 1a 70 2f            # 26 policy "p/"
02 1b 20               # 27 authentication
03 1c 55 49            # 28 signer "UI"
04 1d 02 62 79         # 29 compromised, "by"
02 1e 01               # 30 modification detection
05 1f 01 08 aa bb      # 31 target: RSA, SHA256, 2 digest bytes
0e 20 04 19 01 08 00 00 00 00 12 34 00 01 01   # 32 embedded signature
02 21 00               # 33 issuer fingerprint: key version 0, not the signature's 4; no fingerprint bytes
01 00                  # 0, reserved
00 00                  # no unhashed area
ab cd 00 08 ff         # hash left, 8-bit integer
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":2,"name":"signature","header":"new","depth":0,"length":181,"version":4,"sig_type":{"id":0,"name":"binary"},"pub_alg":{"id":1,"name":"rsa"},"hash_alg":{"id":2,"name":"sha1"},"subpackets":[\c
{"type":2,"name":"signature_creation_time","critical":false,"area":"hashed","length":4,"time":1600000000,"time_utc":"2020-09-13T12:26:40Z"},\c
{"type":3,"name":"signature_expiration_time","critical":false,"area":"hashed","length":4,"seconds":3600,"time":1600003600,"time_utc":"2020-09-13T13:26:40Z"},\c
{"type":4,"name":"exportable_certification","critical":false,"area":"hashed","length":1,"exportable":true},\c
{"type":5,"name":"trust_signature","critical":false,"area":"hashed","length":2,"level":1,"amount":120},\c
{"type":6,"name":"regular_expression","critical":false,"area":"hashed","length":2,"regex":"a*","regex_null_terminated":false},\c
{"type":7,"name":"revocable","critical":false,"area":"hashed","length":1,"revocable":false},\c
{"type":9,"name":"key_expiration_time","critical":false,"area":"hashed","length":4,"seconds":86400},\c
{"type":10,"name":"additional_decryption_key","critical":false,"area":"hashed","length":22,"class":{"id":128,"name":"strong"},"pub_alg":{"id":1,"name":"rsa"},"fingerprint":"000102030405060708090A0B0C0D0E0F10111213"},\c
{"type":11,"name":"preferred_symmetric_algorithms","critical":false,"area":"hashed","length":1,"algorithms":[{"id":9,"name":"aes256"}]},\c
{"type":12,"name":"revocation_key","critical":false,"area":"hashed","length":22,"class":{"id":128,"name":"normal"},"pub_alg":{"id":17,"name":"dsa"},"key_version":4,"fingerprint":"1415161718191A1B1C1D1E1F2021222324252627"},\c
{"type":16,"name":"issuer_key_id","critical":false,"area":"hashed","length":8,"key_id":"0123456789ABCDEF"},\c
{"type":20,"name":"notation_data","critical":false,"area":"hashed","length":11,"notation_flags":[{"id":2147483648,"name":"human_readable"}],"notation_name":"n","notation_value":"v1"},\c
{"type":21,"name":"preferred_hash_algorithms","critical":false,"area":"hashed","length":1,"algorithms":[{"id":8,"name":"sha256"}]},\c
{"type":22,"name":"preferred_compression_algorithms","critical":false,"area":"hashed","length":1,"algorithms":[{"id":2,"name":"zlib"}]},\c
{"type":23,"name":"key_server_preferences","critical":false,"area":"hashed","length":1,"flags":[{"id":128,"name":"no_modify"}]},\c
{"type":24,"name":"preferred_key_server","critical":false,"area":"hashed","length":3,"url":"k.o"},\c
{"type":25,"name":"primary_user_id","critical":false,"area":"hashed","length":1,"primary":true},\c
{"type":26,"name":"policy_url","critical":false,"area":"hashed","length":2,"url":"p/"},\c
{"type":27,"name":"key_flags","critical":false,"area":"hashed","length":1,"flags":[{"id":32,"name":"authentication"}]},\c
{"type":28,"name":"signers_user_id","critical":false,"area":"hashed","length":2,"user_id":"UI"},\c
{"type":29,"name":"reason_for_revocation","critical":false,"area":"hashed","length":3,"reason":{"id":2,"name":"compromised"},"comment":"by"},\c
{"type":30,"name":"features","critical":false,"area":"hashed","length":1,"flags":[{"id":1,"name":"modification_detection"}]},\c
{"type":31,"name":"signature_target","critical":false,"area":"hashed","length":4,"pub_alg":{"id":1,"name":"rsa"},"hash_alg":{"id":8,"name":"sha256"},"digest_length":2},\c
{"type":32,"name":"embedded_signature","critical":false,"area":"hashed","length":13,"embedded_signature":{"version":4,"sig_type":{"id":25,"name":"primary_key_binding"},"pub_alg":{"id":1,"name":"rsa"},"hash_alg":{"id":8,"name":"sha256"},"hash_left":"1234","rsa_signature":{"bits":1},"pkcs1":true}},\c
{"type":33,"name":"issuer_fingerprint","critical":false,"area":"hashed","length":1,"key_version_disagrees":{"value":0,"expected":4},"fingerprint":""},\c
{"type":0,"name":"reserved_0","critical":false,"area":"hashed","length":0}],\c
"hash_left":"ABCD","rsa_signature":{"bits":8},"pkcs1":true}
{"end":"complete"}
--- end

### name: encrypted message: the key it is encrypted to, the integer by its size
### args: --json
--- input hex
84 0d                  # old format, tag 1, 13 bytes
03 01 23 45 67 89 ab cd ef 01   # version 3, key ID, RSA
00 08 ff               # 8-bit integer
d2 03 01 aa bb         # tag 18, version 1
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":1,"name":"pkesk","header":"old","depth":0,"length":13,"version":3,"key_id":"0123456789ABCDEF","pub_alg":{"id":1,"name":"rsa"},"rsa_encrypted":{"bits":8},"pkesk_block":true}
{"tag":18,"name":"seipd","header":"new","depth":0,"length":3,"version":1,"encrypted_data_pkesk":true,"mdc_block":true}
{"end":"complete"}
--- end

### name: string-to-key as a group
### args: --json
--- input hex
c3 0d                  # tag 3, 13 bytes
04 09                  # version 4, AES256
03 08                  # iterated and salted, SHA256
01 02 03 04 05 06 07 08   # salt
60                     # count (16 + 0) << (6 + 6)
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":3,"name":"skesk","header":"new","depth":0,"length":13,"version":4,"sym_alg":{"id":9,"name":"aes256"},"s2k":{"type":3,"name":"iterated_salted","hash_alg":{"id":8,"name":"sha256"},"salt":"0102030405060708","count":65536,"coded_count":96}}
{"end":"complete"}
--- end

### name: partial lengths inside compressed data: the depth, the later chunks
### args: --json
--- input hex
c8 0e 01               # tag 8, 14 bytes, ZIP (raw deflate)
01 08 00 f7 ff         # one stored block, final, 8 bytes (RFC 1951 3.2.4)
cd e1 41 42            #   tag 13, partial chunk of 2 bytes: "AB"
03 43 44 45            #   last chunk, 3 bytes
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":8,"name":"compressed_data","header":"new","depth":0,"length":14,"comp_alg":{"id":1,"name":"zip"}}
{"tag":13,"name":"user_id","header":"new","depth":1,"length":2,"partial":true,"user_id":"AB","chunks":[{"length":3}]}
{"end":"complete"}
--- end

### name: a cut in the middle of a key ID: what was read stays, the line is closed and marked
### args: --json
### status: 1
--- input hex
c2 34 04 13 01 08 00 0e 05 82 5f 5e 10 00 02 1b 03 04 0b 09 08 07 00 19 09 10 01 23
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":2,"name":"signature","header":"new","depth":0,"length":52,"version":4,"sig_type":{"id":19,"name":"positive_certification"},"pub_alg":{"id":1,"name":"rsa"},"hash_alg":{"id":8,"name":"sha256"},"subpackets":[{"type":2,"name":"signature_creation_time","critical":true,"area":"hashed","length":4,"time":1600000000,"time_utc":"2020-09-13T12:26:40Z"},{"type":27,"name":"key_flags","critical":false,"area":"hashed","length":1,"flags":[{"id":1,"name":"certify"},{"id":2,"name":"sign"}]},{"type":11,"name":"preferred_symmetric_algorithms","critical":false,"area":"hashed","length":3,"algorithms":[{"id":9,"name":"aes256"},{"id":8,"name":"aes192"},{"id":7,"name":"aes128"}]},{"type":16,"name":"issuer_key_id","critical":false,"area":"unhashed","length":8,"key_id":"0123"}],"cut":true}
{"end":"error","error":"unexpected end of file."}
--- stderr
quelpix: unexpected end of file.
--- end

### name: a cut in a user ID keeps the bytes read; a cut header has no line
### args: --json
### status: 1
--- input hex
b4 05 61 62
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":13,"name":"user_id","header":"old","depth":0,"length":5,"user_id":"ab","cut":true}
{"end":"error","error":"unexpected end of file."}
--- stderr
quelpix: unexpected end of file.
--- end

### name: a fatal condition before any packet is the end line alone
### args: --json -a
### status: 1
--- input hex
b4 01 41
--- stdout
{"schema":"quelpix-json","version":2}
{"end":"error","error":"binary input is not allowed."}
--- stderr
quelpix: binary input is not allowed.
--- end

### name: a file that cannot be opened, with the bytes' rows asked for too
### args: --json /nonexistent/q.gpg
### args: --json --hex /nonexistent/q.gpg
### status: 1
--- stdout
{"schema":"quelpix-json","version":2}
{"end":"error","error":"can't open /nonexistent/q.gpg."}
--- stderr
quelpix: can't open /nonexistent/q.gpg.
--- end

### name: a warning is a line of its own, before the packet it was read with
### args: --json
--- input text
-----BEGIN PGP MESSAGE-----

tANQR1A*
-----END PGP MESSAGE-----
--- stdout
{"schema":"quelpix-json","version":2}
{"warning":"illegal radix64 character.","count":1}
{"tag":13,"name":"user_id","header":"old","depth":0,"length":3,"user_id":"PGP"}
{"end":"complete"}
--- stderr
quelpix: illegal radix64 character.
--- end

### name: --all-blocks: a block line before the packets, the clear-signed text and its size, the checksum line after
### args: --json --all-blocks -l
--- input text
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

hi
- -x
-----BEGIN PGP SIGNATURE-----

tANQR1A=
=XXXX
-----END PGP SIGNATURE-----
--- stdout
{"schema":"quelpix-json","version":2}
{"block":1,"kind":"SIGNED MESSAGE","headers":[{"line":"Hash: SHA256"}],"cleartext":"hi\\n-x","cleartext_lines":2,"cleartext_octets":5}
{"block":2,"kind":"SIGNATURE"}
{"tag":13,"name":"user_id","header":"old","depth":0,"length":3,"user_id":"PGP"}
{"block":2,"armor_checksum":"=XXXX"}
{"end":"complete"}
--- end

### name: --offsets and --fingerprint: positions as fields of their packet and chunk, the computed fingerprint
### args: --json --offsets --fingerprint
--- input hex
# The fingerprint is SHA-1 over 99 00 0e and the body (RFC 4880 12.2), computed with
# python's hashlib; the key ID is its last 8 bytes.
c6 0e 04 5f 5e 10 00 01 00 08 c1 00 11 01 00 01   # the key of the case above, at 0, header 2 bytes
cd e1 41 42            # tag 13 at 16, partial chunk of 2 bytes
03 43 44 45            # last chunk at 20, header 1 byte
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":6,"name":"public_key","header":"new","depth":0,"length":14,"offset":0,"header_length":2,"version":4,"creation_time":1600000000,"creation_time_utc":"2020-09-13T12:26:40Z","pub_alg":{"id":1,"name":"rsa"},"rsa_n":{"bits":8},"rsa_e":{"bits":17},"fingerprint":"F76A5945E76B665456064E7CD9A5F6B2621D8A9D","key_id":"D9A5F6B2621D8A9D"}
{"tag":13,"name":"user_id","header":"new","depth":0,"length":2,"partial":true,"offset":16,"header_length":2,"user_id":"AB","chunks":[{"length":3,"offset":20,"header_length":1}]}
{"end":"complete"}
--- end

### name: --all-blocks: a header line that ends where a read piece ends, then its line end alone
### args: --json --all-blocks
--- input text
-----BEGIN PGP MESSAGE-----
Comment: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx

tANQR1A=
-----END PGP MESSAGE-----
--- stdout
{"schema":"quelpix-json","version":2}
{"block":1,"kind":"MESSAGE","headers":[{"line":"Comment: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}]}
{"tag":13,"name":"user_id","header":"old","depth":0,"length":3,"user_id":"PGP"}
{"end":"complete"}
--- end

# --modern: RFC 9580 A.3's version 6 primary key (Ed25519), with its
# fingerprint and key ID as A.3 gives them (CB186C4F..., the first 8 octets).
### name: --modern: a version 6 Ed25519 key, its native key bytes under -i, its fingerprint
### args: --json --modern -i --fingerprint
--- input hex
c6 2a                  # new format, tag 6, 42 bytes
06                     # version 6
63 87 7f e3            # created 1669824483, 2022-11-30 16:08:03 UTC
1b                     # Ed25519
00 00 00 20            # key material: 32 octets
f9 4d a7 bb 48 d6 0a 61 e5 67 70 6a 65 87 d0 33 19 99 bb 9d 89 1a 08 24 2e ad 84 54 3d f8 95 a3
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":6,"name":"public_key","header":"new","depth":0,"length":42,"version":6,"creation_time":1669824483,"creation_time_utc":"2022-11-30T16:08:03Z","pub_alg":{"id":27,"name":"ed25519"},"key_material_count":32,"ed25519_public_key":"F94DA7BB48D60A61E567706A6587D0331999BB9D891A08242EAD84543DF895A3","fingerprint":"CB186C4F0609A697E4D52DFA6C722B0C1F1E27C18A56708F6525EC27BAD9ACC9","key_id":"CB186C4F0609A697"}
{"end":"complete"}
--- end

# RFC 9580 A.1's version 4 EdDSALegacy key: its curve by OID and name, the
# point as an MPI (bits only without -i); fingerprint and key ID as A.1 gives them.
# --json lists as --modern does: without --modern the key gets its fingerprint
# too, where the default has no decoder for EdDSA.
### name: --modern: an EC key's curve, its point an MPI
### args: --json --modern --fingerprint
### args: --json --fingerprint
--- input hex
c6 33                  # new format, tag 6, 51 bytes
04 53 f3 5f 0b         # version 4, created 1408458507, 2014-08-19 14:28:27 UTC
16                     # EdDSALegacy (22)
09 2b 06 01 04 01 da 47 0f 01   # OID 1.3.6.1.4.1.11591.15.1, Ed25519Legacy
01 07                  # 263 bits: 0x40 and the 32-octet point
40 3f 09 89 94 bd d9 16 ed 40 53 19 79 34 e4 a8 7c 80 73 3a 12 80 d6 2f 80 10 99 2e 43 ee 3b 24 06
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":6,"name":"public_key","header":"new","depth":0,"length":51,"version":4,"creation_time":1408458507,"creation_time_utc":"2014-08-19T14:28:27Z","pub_alg":{"id":22,"name":"eddsa_legacy"},"curve":{"name":"ed25519_legacy","oid":"1.3.6.1.4.1.11591.15.1"},"eddsa_public_point":{"bits":263},"fingerprint":"C959BDBAFA32A2F89A153B678CFDE12197965A9A","key_id":"8CFDE12197965A9A"}
{"end":"complete"}
--- end

# Decryption: the SEIPD v1 message of decrypt.t's first case (CAST5, simple
# string-to-key, passphrase "password"). The encrypted packet's line says how
# it was opened and checked; the literal inside is a line of its own, one
# reader level deeper (depth 1) and in one decrypted layer; the check's
# result is the line after the layer's packets.
### name: decryption: a SEIPD v1 message, the decrypted packets as lines of their own, the MDC result
### args: --json -l --passphrase-file {data}/dec/pw.txt {in}
--- input file dec/s2k0-cast5.gpg
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":3,"name":"skesk","header":"old","depth":0,"length":4,"version":4,"sym_alg":{"id":3,"name":"cast5"},"s2k":{"type":0,"name":"simple","hash_alg":{"id":2,"name":"sha1"}},"key_result":"tried_later"}
{"tag":18,"name":"seipd","header":"new","depth":0,"length":63,"version":1,"encrypted_data_skesk":true,"mdc_block":true,"opened_with":{"sym_alg":{"id":3,"name":"cast5"},"source":"passphrase","index":1},"integrity":{"check":"mdc"}}
{"tag":11,"name":"literal_data","header":"old","depth":1,"decrypted":1,"length":28,"format":"binary","filename":"hello.txt","modified_time":1600000000,"modified_time_utc":"2020-09-13T12:26:40Z","literal":"hello, world\\n"}
{"decrypted_end":18,"result":"good"}
{"end":"complete"}
--- end

# The bytes of modern_signatures.t's key block case: sub 37's two digests,
# repeated keys numbered; sub 38's packets as the elements of its packets,
# each with the fields its text lines show (13 bytes past the key's fields,
# then an octet that is no packet header).
### name: --modern: a key block subpacket's packets inside it, a repeated digest
### args: --json --modern
--- input hex
c2 5c 04 16 63 02  00 52
  29 25  01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01
         02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02
  27 26 00
     cd 01 61
     c6 1f 04 00 00 00 00 13  08 2a 86 48 ce 3d 03 01 07  00 01 01
     00 00 00 00 00 00 00 00 00 00 00 00 00
     3f
  00 00  aa bb
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":2,"name":"signature","header":"new","depth":0,"length":92,"version":4,"sig_type":{"id":22,"name":"attested_key"},"pub_alg":{"id":99,"name":"sm2_rnp"},"hash_alg":{"id":2,"name":"sha1"},"subpackets":[{"type":37,"name":"attested_certifications","critical":false,"area":"hashed","length":40,"digest":"0101010101010101010101010101010101010101","digest_2":"0202020202020202020202020202020202020202"},{"type":38,"name":"key_block","critical":false,"area":"hashed","length":38,"packets":[{"tag":13,"name":"user_id","header":"new","length":1,"user_id":"a"},{"tag":6,"name":"public_key","header":"new","length":31,"version":4,"creation_time":0,"creation_time_utc":"1970-01-01T00:00:00Z","pub_alg":{"id":19,"name":"ecdsa"},"curve":{"name":"nistp256","oid":"1.2.840.10045.3.1.7"},"ecdsa_public_point":{"bits":1},"public_key_leftover":13}],"packet_header":"3f is no packet header, the rest is passed over"}],"hash_left":"AABB","sm2_r_cut":{"length":2,"left":0}}
{"end":"complete"}
--- end

# Flags by the value their document gives each (RFC 9580 5.2.3.29 key flags,
# .32 features, .25 key server preferences, .24 notation flags): the ids of one
# list add up to the bits set; yes/no as booleans, a trust signature's level and
# amount as numbers, a regex without its NUL, a notation's value under the key
# of its form.
### name: flags by their values, booleans, numbers, a terminated regex, a binary notation's value
### args: --json
--- input hex
c4 0d 03 00 08 01      # one-pass signature, 13 bytes: version 3, binary, SHA256, RSA
01 23 45 67 89 ab cd ef   # key ID
00                     # 0: another one-pass signature follows
c2 39 04 00 01 08      # signature, 57 bytes: version 4, binary, RSA, SHA256
00 2c                  # hashed area, 44 bytes:
05 02 5f 5e 10 00      # 2 creation time 1600000000
03 1b 03 14            # 27 key flags 03 14: 0x01, 0x02; second octet 0x04 = 0x0400 (1024), 0x10 = 0x1000 (4096, no name)
02 1e 09               # 30 features 09: 0x01, 0x08
02 17 81               # 23 key server preferences 81: 0x01 (no name), 0x80 no-modify
0c 14 81 00 00 01      # 20 notation, flags 81000001: 0x01000000 (16777216, no name), 0x80000000 human-readable, 0x00000001 (no name)
00 01 00 02 61 02 ff   #    name "a", value 02 ff: flags other than 80000000 alone, so bytes
04 06 61 2a 00         # 6 regex "a*" and its NUL
03 05 02 3c            # 5 trust level 2, amount 60
02 07 01               # 7 revocable
02 1e 00               # 30 features, no bit set: an empty list
00 00 ab cd 00 08 ff   # no unhashed area, hash left, 8-bit integer
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":4,"name":"one_pass_signature","header":"new","depth":0,"length":13,"version":3,"sig_type":{"id":0,"name":"binary"},"hash_alg":{"id":8,"name":"sha256"},"pub_alg":{"id":1,"name":"rsa"},"key_id":"0123456789ABCDEF","next_one_pass_signature":true}
{"tag":2,"name":"signature","header":"new","depth":0,"length":57,"version":4,"sig_type":{"id":0,"name":"binary"},"pub_alg":{"id":1,"name":"rsa"},"hash_alg":{"id":8,"name":"sha256"},"subpackets":[\c
{"type":2,"name":"signature_creation_time","critical":false,"area":"hashed","length":4,"time":1600000000,"time_utc":"2020-09-13T12:26:40Z"},\c
{"type":27,"name":"key_flags","critical":false,"area":"hashed","length":2,"flags":[{"id":1,"name":"certify"},{"id":2,"name":"sign"},{"id":1024,"name":"restricted_encryption_or_adsk"},{"id":4096,"name":null}]},\c
{"type":30,"name":"features","critical":false,"area":"hashed","length":1,"flags":[{"id":1,"name":"modification_detection"},{"id":8,"name":"seipd_v2"}]},\c
{"type":23,"name":"key_server_preferences","critical":false,"area":"hashed","length":1,"flags":[{"id":1,"name":null},{"id":128,"name":"no_modify"}]},\c
{"type":20,"name":"notation_data","critical":false,"area":"hashed","length":11,"notation_flags":[{"id":16777216,"name":null},{"id":2147483648,"name":"human_readable"},{"id":1,"name":null}],"notation_name":"a","notation_value_hex":"02FF"},\c
{"type":6,"name":"regular_expression","critical":false,"area":"hashed","length":3,"regex":"a*","regex_null_terminated":true},\c
{"type":5,"name":"trust_signature","critical":false,"area":"hashed","length":2,"level":2,"amount":60},\c
{"type":7,"name":"revocable","critical":false,"area":"hashed","length":1,"revocable":true},\c
{"type":30,"name":"features","critical":false,"area":"hashed","length":1,"flags":[]}],\c
"hash_left":"ABCD","rsa_signature":{"bits":8},"pkcs1":true}
{"end":"complete"}
--- end

# LibrePGP 5.5.3's version 5 secret key, a GnuPG stub (GnuPG's DETAILS: S2K 101,
# "GNU", mode 1001): the usage and the mode as table values.
### name: a version 5 stub: s2k_usage and the GnuPG mode as {id, name}
### args: --json
--- input hex
c5 1f                  # secret key, 31 bytes
05 5f 5e 10 00 01      # version 5, created 1600000000, RSA
00 00 00 08            # key material, 8 bytes:
00 08 c1 00 11 01 00 01   # n (8 bits), e (17 bits)
fe                     # usage 254, CFB
07                     # its parameters, 7 bytes:
07                     # AES128
65 02 47 4e 55 01      # S2K 101, SHA1, "GNU", mode 1 (1001)
00 00 00 00            # secret key, 0 bytes
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":5,"name":"secret_key","header":"new","depth":0,"length":31,"version":5,"creation_time":1600000000,"creation_time_utc":"2020-09-13T12:26:40Z","pub_alg":{"id":1,"name":"rsa"},"key_material_count":8,"rsa_n":{"bits":8},"rsa_e":{"bits":17},"secret":{"s2k_usage":{"id":254,"name":"cfb"},"s2k_parameters_length":7,"sym_alg":{"id":7,"name":"aes128"},"s2k":{"type":101,"name":"gnupg","hash_alg":{"id":2,"name":"sha1"},"mode":{"id":1001,"name":"gnu_dummy"}},"secret_key_length":0}}
{"end":"complete"}
--- end

