# --resync: the damage reported, the bytes passed over to the next plausible
# header, the summary. The keyring is two tiny certificates, K U(A) K U(B):
#   K = 98 0c | 04 5f000000 01 0008 c5 0002 03
#       (old tag 6, 12 bytes: v4, created 0x5f000000 = 2020-07-04 04:05:20 UTC,
#        RSA, n 8 bits, e 2 bits)
#   U = b4 01 41 ("A") or b4 01 42 ("B") (old tag 13, one byte)
# At offset 0 K, 14 U(A), 17 K, 31 U(B), 34 the end.

### name: no damage: the listing as without the option, then the summary
### args: -u --resync
--- input hex
980c045f000000010008c5000203 b40141 980c045f000000010008c5000203 b40142
--- stdout
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Sat Jul  4 04:05:20 UTC 2020
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(8 bits) - ...
\tRSA e(2 bits) - ...
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Sat Jul  4 04:05:20 UTC 2020
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(8 bits) - ...
\tRSA e(2 bits) - ...
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - B
Resync - 0 ranges passed over
--- end

### name: octets inserted between the certificates, binary and armored
# 00 ff at 17: 00 has bit 7 clear; ff (new tag 63) is no known tag; the K
# at 19 is plausible, and so is the U(B) after it, which ends the input.
### args: -u --resync
### status: 1
--- input hex
980c045f000000010008c5000203 b40141 00ff 980c045f000000010008c5000203 b40142
--- input text armored
-----BEGIN PGP PUBLIC KEY BLOCK-----

mAwEXwAAAAEACMUAAgO0AUEA/5gMBF8AAAABAAjFAAIDtAFC
=abcd
-----END PGP PUBLIC KEY BLOCK-----
--- stdout
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Sat Jul  4 04:05:20 UTC 2020
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(8 bits) - ...
\tRSA e(2 bits) - ...
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
Damage - offset 17, in the packet at offset 17: no packet header (bit 7 clear).
Passed over - 2 bytes, offsets 17 to 18
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Sat Jul  4 04:05:20 UTC 2020
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(8 bits) - ...
\tRSA e(2 bits) - ...
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - B
Resync - 1 range passed over
--- stderr
quelpix: no packet header (bit 7 clear).
--- end

### name: damage in a body and at a header: an unknown version, a length past the end
# The first K's version is 09: a key no version has, but a header a sound
# input may have, since a sound packet follows; the key's decoder finds it. From
# offset 1 on, the first plausible header is U(A) at 14 (c5 00 at 11 is a tag 5
# of no body). The last U has lost its octet: its length runs past the end,
# damage at its header; nothing after 31 is a header.
### args: -u --resync
### status: 1
--- input hex
980c 09 5f000000010008c5000203 b40141 980c045f000000010008c5000203 b401
--- stdout
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 9 - 
Damage - offset 3, in the packet at offset 0: unknown version (9).
Passed over - 14 bytes, offsets 0 to 13
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Sat Jul  4 04:05:20 UTC 2020
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(8 bits) - ...
\tRSA e(2 bits) - ...
Damage - offset 31, in the packet at offset 31: packet length past the end of the input.
Passed over - 2 bytes, offsets 31 to 32
Resync - 2 ranges passed over
--- stderr
quelpix: unknown version (9).
quelpix: packet length past the end of the input.
--- end

### name: an unassigned tag before a sound packet is no damage
# bc 01 aa: old tag 15, one byte; then U(A).
### args: --resync
--- input hex
bc01aa b40141
--- stdout
Old: unknown(tag 15)(1 bytes)
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
Resync - 0 ranges passed over
--- end

### name: the packet before a damaged header took the next one's first octet
# U = b4 02 41 41 at 14 has lost its last octet: its body is 41 98, the next
# "header" is 0c at 18, bit 7 clear. The look starts after the U's header, at
# 15, and the K at 17 is plausible, as the U(B) after it: back to 17.
### args: -u --resync
### status: 1
--- input hex
980c045f000000010008c5000203 b40241 980c045f000000010008c5000203 b40142
--- stdout
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Sat Jul  4 04:05:20 UTC 2020
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(8 bits) - ...
\tRSA e(2 bits) - ...
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - A\x98
Damage - offset 18, in the packet at offset 18: no packet header (bit 7 clear).
Listed again - 1 bytes, offsets 17 to 17, which the packet at offset 14 took
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Sat Jul  4 04:05:20 UTC 2020
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(8 bits) - ...
\tRSA e(2 bits) - ...
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - B
Resync - 0 ranges passed over
--- stderr
quelpix: no packet header (bit 7 clear).
--- end

### name: a fatal error inside a body: the cut line ends, the listing goes on
# The first K's n claims 0800 bits (256 bytes): reading it meets the end of
# the input at 34. The scan starts after that K's header octet, at 1.
### args: -u --resync
### status: 1
--- input hex
980c045f00000001 0800 c5000203 b40141 980c045f000000010008c5000203 b40142
--- stdout
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Sat Jul  4 04:05:20 UTC 2020
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(2048 bits) - ...
Damage - offset 34, in the packet at offset 0: unexpected end of file.
Passed over - 14 bytes, offsets 0 to 13
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Sat Jul  4 04:05:20 UTC 2020
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(8 bits) - ...
\tRSA e(2 bits) - ...
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - B
Resync - 1 range passed over
--- stderr
quelpix: unexpected end of file.
--- end

### name: damage inside compressed data: the input's own offset, read to its end
# a3 03: old tag 8 to the end of the input, BZip2; ff ff is no bzip2 stream,
# which the library finds once it has read the whole input (25 bytes). The
# scan from 1 finds U(A) at 5.
### args: -u --resync
### status: 1
--- input hex
a3 03 01 ff ff b40141 980c045f000000010008c5000203 b40142
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - BZip2(comp 3)
Damage - offset 25, in the packet at offset 0: bzip2 BZ2_bzDecompress error (-5).
Passed over - 5 bytes, offsets 0 to 4
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - A
Old: Public Key Packet(tag 6)(12 bytes)
\tVer 4 - new
\tPublic key creation time - Sat Jul  4 04:05:20 UTC 2020
\tPub alg - RSA Encrypt or Sign(pub 1)
\tRSA n(8 bits) - ...
\tRSA e(2 bits) - ...
Old: User ID Packet(tag 13)(1 bytes)
\tUser ID - B
Resync - 1 range passed over
--- stderr
quelpix: bzip2 BZ2_bzDecompress error (-5).
--- end

### name: JSON: an error line that is not the end, the range, the summary
# The cut U(B) of the case above, alone after a U(A).
### args: --json --resync
### status: 1
--- input hex
b40141 b401
--- stdout
{"schema":"quelpix-json","version":2}
{"tag":13,"name":"user_id","header":"old","depth":0,"length":1,"user_id":"A"}
{"error":"packet length past the end of the input.","offset":3,"packet_offset":3}
{"passed_over":2,"offset":3}
{"ranges_passed_over":1}
{"end":"complete"}
--- stderr
quelpix: packet length past the end of the input.
--- end

### name: an unassigned tag before no header, and nothing plausible after it
# bc 01 aa (tag 15, one byte) is followed by 01, bit 7 clear: its header is
# damage. After it aa is old tag 10 with a four-octet length that the two
# octets left cannot hold; 01 and 02 have bit 7 clear.
### args: --resync
### status: 1
--- input hex
bc01aa 0102
--- stdout
Damage - offset 0, in the packet at offset 0: unknown packet tag.
Passed over - 5 bytes, offsets 0 to 4
Resync - 1 range passed over
--- stderr
quelpix: unknown packet tag.
--- end

### name: a fault of the input's source is no damage of its packets
# Text without armor: the run ends as without --resync.
### args: --resync
### status: 1
--- input hex
010203
--- stderr
quelpix: can't find PGP armor boundary.
--- end
