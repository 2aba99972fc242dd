# User attribute packets: the subpacket loop and the image attribute.

### name: gpg photo ID (real export, local time)
### args: {in}
### env: TZ=EST5EDT
--- input file uat/photo.pgp
--- stdout
Old: Public Key Packet(tag 6)(141 bytes)
\tVer 4 - new
\tPublic key creation time - Sun Sep 13 08:26:40 EDT 2020
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(1024 bits) - ...
\tRSA e(17 bits) - ...
Old: User ID Packet(tag 13)(30 bytes)
\tUser ID - Photo Test <photo@example.org>
Old: Signature Packet(tag 2)(206 bytes)
\tVer 4 - new
\tSig type - Positive certification of a User ID and Public Key packet(0x13).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA512(hash 10)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sun Sep 13 08:26:40 EDT 2020
\tHashed Sub: key flags(sub 27)(1 bytes)
\t\tFlag - This key may be used to certify other keys
\t\tFlag - This key may be used to sign data
\tHashed Sub: preferred symmetric algorithms(sub 11)(4 bytes)
\t\tSym alg - AES with 256-bit key(sym 9)
\t\tSym alg - AES with 192-bit key(sym 8)
\t\tSym alg - AES with 128-bit key(sym 7)
\t\tSym alg - Triple-DES(sym 2)
\tHashed Sub: preferred hash algorithms(sub 21)(5 bytes)
\t\tHash alg - SHA512(hash 10)
\t\tHash alg - SHA384(hash 9)
\t\tHash alg - SHA256(hash 8)
\t\tHash alg - SHA224(hash 11)
\t\tHash alg - SHA1(hash 2)
\tHashed Sub: preferred compression algorithms(sub 22)(3 bytes)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\t\tComp alg - BZip2(comp 3)
\t\tComp alg - ZIP <RFC1951>(comp 1)
\tHashed Sub: features(sub 30)(1 bytes)
\t\tFlag - Modification detection (packets 18 and 19)
\tHashed Sub: key server preferences(sub 23)(1 bytes)
\t\tFlag - No-modify
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0x386F85CC4EE3A9D1
\tHash left 2 bytes - 37 19 
\tRSA m^d mod n(1024 bits) - ...
\t\t-> PKCS-1
New: User Attribute Packet(tag 17)(177 bytes)
\tSub: image attribute(sub 1)(175 bytes)
\t\tImage encoding - JPEG(enc 1)
\t\tImage data(159 bytes)
Old: Signature Packet(tag 2)(206 bytes)
\tVer 4 - new
\tSig type - Positive certification of a User ID and Public Key packet(0x13).
\tPub alg - RSA Encrypt or Sign(pub 1)
\tHash alg - SHA512(hash 10)
\tHashed Sub: unknown(sub 33)(21 bytes)
\tHashed Sub: signature creation time(sub 2)(4 bytes)
\t\tTime - Sun Sep 13 08:26:40 EDT 2020
\tHashed Sub: key flags(sub 27)(1 bytes)
\t\tFlag - This key may be used to certify other keys
\t\tFlag - This key may be used to sign data
\tHashed Sub: preferred symmetric algorithms(sub 11)(4 bytes)
\t\tSym alg - AES with 256-bit key(sym 9)
\t\tSym alg - AES with 192-bit key(sym 8)
\t\tSym alg - AES with 128-bit key(sym 7)
\t\tSym alg - Triple-DES(sym 2)
\tHashed Sub: preferred hash algorithms(sub 21)(5 bytes)
\t\tHash alg - SHA512(hash 10)
\t\tHash alg - SHA384(hash 9)
\t\tHash alg - SHA256(hash 8)
\t\tHash alg - SHA224(hash 11)
\t\tHash alg - SHA1(hash 2)
\tHashed Sub: preferred compression algorithms(sub 22)(3 bytes)
\t\tComp alg - ZLIB <RFC1950>(comp 2)
\t\tComp alg - BZip2(comp 3)
\t\tComp alg - ZIP <RFC1951>(comp 1)
\tHashed Sub: features(sub 30)(1 bytes)
\t\tFlag - Modification detection (packets 18 and 19)
\tHashed Sub: key server preferences(sub 23)(1 bytes)
\t\tFlag - No-modify
\tSub: issuer key ID(sub 16)(8 bytes)
\t\tKey ID - 0x386F85CC4EE3A9D1
\tHash left 2 bytes - 84 64 
\tRSA m^d mod n(1023 bits) - ...
\t\t-> PKCS-1
--- end

### name: gpg photo ID cut inside the image
### args: -u
### status: 1
--- input hex
d1 b1 b0 01   # user attribute, 177 bytes; image subpacket of 175 bytes
10 00 01 01 00 00 00 00 00 00 00 00 00 00 00 00   # version 1 header, JPEG
ff d8 ff e0 00 10 4a 46   # the image stops after 8 of its 159 bytes
--- stdout
New: User Attribute Packet(tag 17)(177 bytes)
\tSub: image attribute(sub 1)(175 bytes)
\t\tImage encoding - JPEG(enc 1)
\t\tImage data(159 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: image attribute cut inside its header
### status: 1
--- input hex
d1 14 13 01 10 00   # the header stops before its version byte
--- stdout
New: User Attribute Packet(tag 17)(20 bytes)
\tSub: image attribute(sub 1)(18 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: two-byte packet and subpacket lengths
--- input hex
d1 c0 0e   # user attribute, 14 + 192 = 206 bytes
c0 0c      # subpacket of 12 + 192 = 204 bytes
01         # image attribute
10 00 01 01 00 00 00 00 00 00 00 00 00 00 00 00
aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa
aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa
aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa
aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa
aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa
aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa
b4 01 41   # user ID "A": the image took exactly its body
--- stdout
New: User Attribute Packet(tag 17)(206 bytes)
\tSub: image attribute(sub 1)(203 bytes)
\t\tImage encoding - JPEG(enc 1)
\t\tImage data(187 bytes)
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
--- end

### name: subpacket length first byte 0xe0 is two bytes, not a partial length
### args: {in}
--- input file uat/len-e0.pgp
--- stdout
New: User Attribute Packet(tag 17)(8386 bytes)
\tSub: unknown(sub 2)(8383 bytes)
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
--- end

### name: unknown subpacket types are skipped by their lengths
--- input hex
d1 10
02 00 aa               # type 0
03 02 bb cc            # type 2
01 81                  # type 0x81: bit 7 means nothing here
ff 00 00 00 02 ff dd   # five-byte length, type 255
b4 01 41
--- stdout
New: User Attribute Packet(tag 17)(16 bytes)
\tSub: unknown(sub 0)(1 bytes)
\tSub: unknown(sub 2)(2 bytes)
\tSub: unknown(sub 129)(0 bytes)
\tSub: unknown(sub 255)(1 bytes)
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
--- end

### name: subpacket of length 0 still has its type byte read
--- input hex
d1 03 00 00 01   # length 0 and its type; then a length of 1 ...
05               # ... whose type byte lies past the body
b4 01 41
--- stdout
New: User Attribute Packet(tag 17)(3 bytes)
\tSub: unknown(sub 0)(-1 bytes)
\tSub: unknown(sub 5)(0 bytes)
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
--- end

### name: header lengths other than 16, other encodings and versions
--- input hex
d1 2d
14 01 00 01 01 01                                 # header length 256, n 19
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
08 01 04 00 01 01 a1 a2 a3                        # header length 4, n 7
06 01 00 00 01 02 a4                              # header length 0, encoding 2, n 5
07 01 10 00 02 c1 c2 c3                           # header version 2, n 6
b4 01 41
--- stdout
New: User Attribute Packet(tag 17)(45 bytes)
\tSub: image attribute(sub 1)(19 bytes)
\t\tImage encoding - JPEG(enc 1)
\t\tImage data(-237 bytes)
\tSub: image attribute(sub 1)(7 bytes)
\t\tImage encoding - JPEG(enc 1)
\t\tImage data(3 bytes)
\tSub: image attribute(sub 1)(5 bytes)
\t\tImage encoding - Unknown(enc 2)
\t\tImage data(5 bytes)
\tSub: image attribute(sub 1)(6 bytes)
\t\tUnknown header version(ver 2)
\t\tUnknown data(-10 bytes)
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
--- end

### name: image subpacket shorter than its header reads past it
--- input hex
d1 04 03 01 10 00   # n is 2, yet the version and encoding bytes are read
01 b4               # from here: version 1, encoding 180
b4 01 41
--- stdout
New: User Attribute Packet(tag 17)(4 bytes)
\tSub: image attribute(sub 1)(2 bytes)
\t\tImage encoding - Unknown(enc 180)
\t\tImage data(-14 bytes)
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
--- end
