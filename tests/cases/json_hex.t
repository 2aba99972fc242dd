# --json --hex: each member's bytes beside it, by hand from the byte layouts
# (docs/json.md, Bytes): offset in the stream of its level, length, hex, elided.
### name: the manual's example: header and fields, an elided literal, an undecoded body
### args: -u --json --hex {in}
--- input hex
b4 0b   # User ID, 11 bytes, at 0
41 6c 69 63 65 20 3c 61 40 62 3e   # "Alice <a@b>", at 2
ac 4e   # literal, 78 bytes, at 13
62 00 00 00 00 00   # binary (15), no name (16), time 0 (17)
30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66
30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66
41 42 43 44 45 46 47 48   # 72 bytes of content at 21: 64 shown, 8 elided
cf 03   # tag 15 (no decoder), 3 bytes, at 93
01 02 03   # not decoded, at 95
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":13,"name":"user_id","header":"old","depth":0,"length":11,"header_bytes":{"depth":0,"offset":0,"length":2,"hex":"B40B","elided":0},"user_id":"Alice <a@b>","user_id_bytes":{"depth":0,"offset":2,"length":11,"hex":"416C696365203C6140623E","elided":0}}
{"tag":11,"name":"literal_data","header":"old","depth":0,"length":78,"header_bytes":{"depth":0,"offset":13,"length":2,"hex":"AC4E","elided":0},"format":"binary","format_bytes":{"depth":0,"offset":15,"length":1,"hex":"62","elided":0},"filename":"","filename_bytes":{"depth":0,"offset":16,"length":1,"hex":"00","elided":0},"modified_time":0,"modified_time_utc":"1970-01-01T00:00:00Z","modified_time_bytes":{"depth":0,"offset":17,"length":4,"hex":"00000000","elided":0},"literal_length":72,"literal_bytes":{"depth":0,"offset":21,"length":72,"hex":"30313233343536373839616263646566303132333435363738396162636465663031323334353637383961626364656630313233343536373839616263646566","elided":8}}
{"tag":15,"name":"unknown","header":"new","depth":0,"length":3,"header_bytes":{"depth":0,"offset":93,"length":2,"hex":"CF03","elided":0},"tag_class":"critical","undecoded_bytes":{"depth":0,"offset":95,"length":3,"hex":"010203","elided":0}}
{"end":"complete"}
--- end

### name: under -l the literal is whole, its text and its bytes
### args: -u -l --json --hex {in}
--- input hex
ac 0a   # literal, 10 bytes, at 0
74 00 00 00 00 00   # text (2), no name (3), time 0 (4)
68 69 0a 21   # "hi\n!" at 8
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":11,"name":"literal_data","header":"old","depth":0,"length":10,"header_bytes":{"depth":0,"offset":0,"length":2,"hex":"AC0A","elided":0},"format":"text","format_bytes":{"depth":0,"offset":2,"length":1,"hex":"74","elided":0},"filename":"","filename_bytes":{"depth":0,"offset":3,"length":1,"hex":"00","elided":0},"modified_time":0,"modified_time_utc":"1970-01-01T00:00:00Z","modified_time_bytes":{"depth":0,"offset":4,"length":4,"hex":"00000000","elided":0},"literal":"hi\n!","literal_bytes":{"depth":0,"offset":8,"length":4,"hex":"68690A21","elided":0}}
{"end":"complete"}
--- end

### name: a signature: the area's length with its first subpacket, a flag octet with its first flag, the empty unhashed area with the next field
### args: -u --json --hex {in}
--- input hex
88 10   # signature, 16 bytes, at 0
04 13 01 08   # v4 (2), positive certification (3), RSA (4), SHA256 (5)
00 03   # hashed area, 3 bytes, at 6
02 1b 03   # key flags (length 2, type 27 at 8-9), certify and sign (10)
00 00   # no unhashed subpackets, at 11
ab cd   # hash left, at 13
00 08 ff   # an 8-bit integer at 15: 3 bytes, all shown without -i
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":2,"name":"signature","header":"old","depth":0,"length":16,"header_bytes":{"depth":0,"offset":0,"length":2,"hex":"8810","elided":0},"version":4,"version_bytes":{"depth":0,"offset":2,"length":1,"hex":"04","elided":0},"sig_type":{"id":19,"name":"positive_certification"},"sig_type_bytes":{"depth":0,"offset":3,"length":1,"hex":"13","elided":0},"pub_alg":{"id":1,"name":"rsa"},"pub_alg_bytes":{"depth":0,"offset":4,"length":1,"hex":"01","elided":0},"hash_alg":{"id":8,"name":"sha256"},"hash_alg_bytes":{"depth":0,"offset":5,"length":1,"hex":"08","elided":0},"subpackets":[{"type":27,"name":"key_flags","critical":false,"area":"hashed","length":1,"header_bytes":{"depth":0,"offset":6,"length":4,"hex":"0003021B","elided":0},"flags":[{"id":1,"name":"certify","id_bytes":{"depth":0,"offset":10,"length":1,"hex":"03","elided":0}},{"id":2,"name":"sign"}]}],"hash_left":"ABCD","hash_left_bytes":{"depth":0,"offset":11,"length":4,"hex":"0000ABCD","elided":0},"rsa_signature":{"bits":8},"rsa_signature_bytes":{"depth":0,"offset":15,"length":3,"hex":"0008FF","elided":0},"pkcs1":true}
{"end":"complete"}
--- end

### name: inside compressed data the spans count at level 1, from its first decompressed byte; the deflate bytes show nowhere
### args: -u --json --hex --offsets {in}
--- input hex
a3   # compressed data, old format, to the end of the input, at 0
01   # ZIP, at 1
01 0d 00 f2 ff   # one stored deflate block of 13 bytes
b4 0b 41 6c 69 63 65 20 3c 61 40 62 3e   # level 1: user ID at 0, "Alice <a@b>" at 2
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":8,"name":"compressed_data","header":"old","depth":0,"until_eof":true,"header_bytes":{"depth":0,"offset":0,"length":1,"hex":"A3","elided":0},"offset":0,"header_length":1,"comp_alg":{"id":1,"name":"zip"},"comp_alg_bytes":{"depth":0,"offset":1,"length":1,"hex":"01","elided":0}}
{"tag":13,"name":"user_id","header":"old","depth":1,"length":11,"header_bytes":{"depth":1,"offset":0,"length":2,"hex":"B40B","elided":0},"offset":0,"header_length":2,"user_id":"Alice <a@b>","user_id_bytes":{"depth":1,"offset":2,"length":11,"hex":"416C696365203C6140623E","elided":0}}
{"end":"complete"}
--- end

### name: bytes no packet line holds: what a body to the end of the input left unread
### args: -u --json --hex {in}
--- input hex
b7   # user ID to the end of the input; its decoder reads none of it
61 62 63   # at 1
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":13,"name":"user_id","header":"old","depth":0,"until_eof":true,"header_bytes":{"depth":0,"offset":0,"length":1,"hex":"B7","elided":0},"user_id":""}
{"undecoded_bytes":{"depth":0,"offset":1,"length":3,"hex":"616263","elided":0}}
{"end":"complete"}
--- end

### name: and what was read of a part a fatal condition cut, after its packet's line
### args: -u --json --hex {in}
### status: 1
--- input hex
b4 0b   # user ID, 11 bytes
41 6c 69   # only "Ali", at 2
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":13,"name":"user_id","header":"old","depth":0,"length":11,"header_bytes":{"depth":0,"offset":0,"length":2,"hex":"B40B","elided":0},"user_id":"Ali","cut":true}
{"cut_bytes":{"depth":0,"offset":2,"length":3,"hex":"416C69","elided":0}}
{"end":"error","error":"unexpected end of file."}
--- stderr
quelpix: unexpected end of file.
--- end

### name: a decrypted layer: its packets' spans count in the plaintext, at level 1; the encrypted bytes show nowhere
### args: -u -l --json --hex --session-key 7:000102030405060708090A0B0C0D0E0F {in}
--- input file dec/fixed/v1.pgp
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":18,"name":"seipd","header":"new","depth":0,"length":60,"header_bytes":{"depth":0,"offset":0,"length":2,"hex":"D23C","elided":0},"version":1,"version_bytes":{"depth":0,"offset":2,"length":1,"hex":"01","elided":0},"mdc_block":true,"opened_with":{"sym_alg":{"id":7,"name":"aes128"},"source":"session_key","index":1},"integrity":{"check":"mdc"}}
{"tag":11,"name":"literal_data","header":"new","depth":1,"decrypted":1,"length":17,"header_bytes":{"depth":1,"offset":0,"length":2,"hex":"CB11","elided":0},"format":"UTF-8 text","format_bytes":{"depth":1,"offset":2,"length":1,"hex":"75","elided":0},"filename":"f","filename_bytes":{"depth":1,"offset":3,"length":2,"hex":"0166","elided":0},"modified_time":1600000000,"modified_time_utc":"2020-09-13T12:26:40Z","modified_time_bytes":{"depth":1,"offset":5,"length":4,"hex":"5F5E1000","elided":0},"literal":"one\\r\\ntwo\\r\\n","literal_bytes":{"depth":1,"offset":9,"length":10,"hex":"6F6E650D0A74776F0D0A","elided":0}}
{"decrypted_end":18,"result":"good"}
{"end":"complete"}
--- stderr
quelpix: a session key on the command line is visible to other users; --session-key-file is not.
--- end

### name: a secret integer's bytes: its count shown, its value elided and marked secret
### args: -u --json --hex {in}
--- input hex
94 1c   # Secret Key Packet, 28 bytes, at 0
04 00 00 00 00 01   # version 4 (2), time 0 (3), RSA (7)
00 08 c5 00 02 03   # n at 8, e at 11: public, shown whole (under 64 bytes)
00 00 10 ab cd   # usage 0 and d at 14: 3 bytes shown, 2 secret
00 08 0b 00 08 0d 00 08 07   # p at 19, q at 22, u at 25: 2 shown, 1 secret each
01 9a   # checksum at 28
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":5,"name":"secret_key","header":"old","depth":0,"length":28,"header_bytes":{"depth":0,"offset":0,"length":2,"hex":"941C","elided":0},"version":4,"version_bytes":{"depth":0,"offset":2,"length":1,"hex":"04","elided":0},"creation_time":0,"creation_time_utc":"1970-01-01T00:00:00Z","creation_time_bytes":{"depth":0,"offset":3,"length":4,"hex":"00000000","elided":0},"pub_alg":{"id":1,"name":"rsa"},"pub_alg_bytes":{"depth":0,"offset":7,"length":1,"hex":"01","elided":0},"rsa_n":{"bits":8},"rsa_n_bytes":{"depth":0,"offset":8,"length":3,"hex":"0008C5","elided":0},"rsa_e":{"bits":2},"rsa_e_bytes":{"depth":0,"offset":11,"length":3,"hex":"000203","elided":0},"secret":{"rsa_d":{"bits":16},"rsa_d_bytes":{"depth":0,"offset":14,"length":5,"hex":"000010","elided":2,"secret":true},"rsa_p":{"bits":8},"rsa_p_bytes":{"depth":0,"offset":19,"length":3,"hex":"0008","elided":1,"secret":true},"rsa_q":{"bits":8},"rsa_q_bytes":{"depth":0,"offset":22,"length":3,"hex":"0008","elided":1,"secret":true},"rsa_u":{"bits":8},"rsa_u_bytes":{"depth":0,"offset":25,"length":3,"hex":"0008","elided":1,"secret":true},"checksum":"019A","checksum_bytes":{"depth":0,"offset":28,"length":2,"hex":"019A","elided":0}}}
{"end":"complete"}
--- end
