# Compressed data packets: the decompressors, the hand-over of buffered
# bytes, nesting, partial body lengths and every failure.
# Most inner packets are MDC packets (tag 19), whose listing is fixed.

### name: zip, zlib and bzip2 each list their packets (binary)
### args: {in}
--- input file comp/zip-mdc3.bin
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZIP <RFC1951>(comp 1)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- end

### name: zlib, binary and armored
### args: {in}
--- input file comp/zlib-mdc3.bin
--- input file comp/zlib-mdc3.asc
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- end

### name: bzip2, binary and armored, named or on standard input
### args: {in}
### args:
--- input file comp/bzip2-mdc3.bin
--- input file comp/bzip2-mdc3.asc
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - BZip2(comp 3)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- end

# The algorithm byte at every position around a block end: it is the last
# byte of the first block at offset 511 (binary) and 509 (armor, whose
# decoder hands out 510 bytes), and the first of the second one at 512 and
# 510; the bytes after it in the same block are handed over.
### name: block edge, algorithm byte at offset 510 of binary input, first of the second armored block
### args: {in}
--- input file comp/edge510.bin
--- input file comp/edge510.asc
--- stdout
Old: unknown(tag 15)(506 bytes)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- end

### name: block edge, algorithm byte last of the first binary block, second of the second armored block
### args: {in}
--- input file comp/edge511.bin
--- input file comp/edge511.asc
--- stdout
Old: unknown(tag 15)(507 bytes)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- end

### name: block edge, algorithm byte first of the second binary block
### args: {in}
--- input file comp/edge512.bin
--- stdout
Old: unknown(tag 15)(508 bytes)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- end

### name: block edge, algorithm byte last of the first armored block
### args: {in}
--- input file comp/edge509.asc
--- stdout
Old: unknown(tag 15)(505 bytes)
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- end

### name: uncompressed, the packets follow and the listing goes on after them
--- input hex
a3 00                                     # algorithm 0
d3 14 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13
c8 01 00                                  # algorithm 0, new format
bc 02 aa bb                               # tag 15
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: unknown(tag 15)(2 bytes)
--- end

### name: unknown algorithm ends the run after its line
### status: 1
--- input hex
a3 04 78 9c
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - unknown(comp 4)
--- stderr
quelpix: unknown compress algorithm.
--- end

### name: algorithm 255
### status: 1
--- input hex
c8 02 ff 00
--- stdout
New: Compressed Data Packet(tag 8)
\tComp alg - unknown(comp 255)
--- stderr
quelpix: unknown compress algorithm.
--- end

### name: a definite-length packet: the packets after it are not listed
--- input hex
c8 1f 02 78 9c bb 2c c2 c0 c8 c4 cc c2 ca c6 ce c1 c9 c5 cd c3 cb c7 2f
20 28 24 0c 00 19 0e 01 a6
d3 14 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13
--- stdout
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- end

### name: corrupt deflate data, or a wrong check value
### status: 1
--- input hex corrupt deflate data
a3 02 78 9c ff ff ff ff
--- input hex check value wrong
a3 02 78 9c bb 2c c2 c0 c8 c4 cc c2 ca c6 ce c1 c9 c5 cd c3 cb c7 2f 20
28 24 7c 99 04 51 00 b7 b4 04 f1          # last byte of the check flipped
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
--- stderr
quelpix: zlib inflate error (-3).
--- end

# Cut before its check value, the request that meets the end fails before it
# hands out what it made.
### name: zlib stream cut short
### status: 1
--- input hex after the zlib header
a3 02 78 9c
--- input hex before its check value
a3 02 78 9c bb 2c c2 c0 c8 c4 cc c2 ca c6 ce c1 c9 c5 cd c3 cb c7 2f 20
28 24 7c 99 04 51 00 b7                   # the check is missing
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
--- stderr
quelpix: zlib inflate error (-5).
--- end

# A preset dictionary makes inflate ask for it (2); only 0 and 1 pass.
### name: zlib stream that wants a preset dictionary
### status: 1
--- input hex
a3 02 78 bb 00 00 00 01 4b 04 00
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
--- stderr
quelpix: zlib inflate error (2).
--- end

# A sound stream that ends inside a packet: the stream's end is the end of
# the input for that packet.
### name: a packet cut short by the end of the decompressed stream
### status: 1
--- input hex
a3 02 78 da bb 2c c2 c0 08 00 03 8d 00 e9   # zlib of d3 14 00 01
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: raw deflate reaching 9000 bytes back, as ZIP writers with a 32K window do
### args: {in}
--- input file comp/zip-far.bin
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZIP <RFC1951>(comp 1)
Old: unknown(tag 15)(9300 bytes)
--- end

### name: raw deflate reaching 8000 bytes back, made with a 32K window
### args: {in}
--- input file comp/zip-near.bin
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZIP <RFC1951>(comp 1)
Old: unknown(tag 15)(8300 bytes)
--- end

### name: bzip2 with a bad block size in its signature
### status: 1
--- input hex
a3 03 42 5a 68 30 31 41 59 26 53 59
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - BZip2(comp 3)
--- stderr
quelpix: bzip2 BZ2_bzDecompress error (-5).
--- end

### name: corrupt bzip2 data
### status: 1
--- input hex
a3 03 42 5a 68 39 31 41 59 26 53 59 09 65 12 46 00 00 20 e0 02 7f 00 fc
00 08 00 20 00 23 3f f5 52 32 18 20 1a 14 68 c8 1a 34 c8 d3 e4 19 b4 45
26 ad 9b a6 a2 ab 2e e1 cb a7 6f 1e b0 c3 f1 77 24 53 85 09 00 96 51 24
60
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - BZip2(comp 3)
--- stderr
quelpix: bzip2 BZ2_bzDecompress error (-4).
--- end

# bzip2 asked for more with its input ended reports success without
# progress; the run ends with the library's code for a cut stream, -7.
### name: bzip2 stream cut short ends, it does not loop
### status: 1
### args: {in}
--- input file comp/bzip2-cut.bin
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - BZip2(comp 3)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- stderr
quelpix: bzip2 BZ2_bzDecompress error (-7).
--- end

### name: bzip2 stream cut right after its signature
### status: 1
--- input hex
a3 03 42 5a 68 39
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - BZip2(comp 3)
--- stderr
quelpix: bzip2 BZ2_bzDecompress error (-7).
--- end

### name: bytes after a bzip2 stream: the sequence error
### status: 1
### args: {in}
--- input file comp/bzip2-trail.bin
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - BZip2(comp 3)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- stderr
quelpix: bzip2 BZ2_bzDecompress error (-1).
--- end

# Nesting: each inner decompressor reads from the one around it. Like the
# outermost stream, an inner one takes all that remains: the MDC packets
# after each inner compressed packet are never listed.
### name: zip inside bzip2 inside zlib, binary and armored
### args: {in}
--- input file comp/nest3.bin
--- input file comp/nest3.asc
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - BZip2(comp 3)
New: Compressed Data Packet(tag 8)
\tComp alg - ZIP <RFC1951>(comp 1)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- end

# Sixteen levels are decompressed; the seventeenth ends the run after its
# algorithm line.
### name: a thousand levels of nesting stop at the depth limit
### status: 1
### args: {in}
--- input file comp/nest1000.bin
--- stdout
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
--- stderr
quelpix: compressed data nested more than 16 levels deep.
--- end

### name: uncompressed packets do not count towards the depth
--- input hex
a3 00 a3 00 a3 00 a3 00 a3 00 a3 00 a3 00 a3 00 a3 00 a3 00 a3 00 a3 00
a3 00 a3 00 a3 00 a3 00 a3 00
bc 00
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: Compressed Data Packet(tag 8)
\tComp alg - Uncompressed(comp 0)
Old: unknown(tag 15)(0 bytes)
--- end

# Partial body lengths: the chunk length octets are taken out before the
# decompressor, and only the first chunk's length is listed.
### name: zlib in chunks of 2, 1, 2, 4 and 8 bytes, a one-octet final length
--- input hex
c8 e1 02 78                 # first chunk: the algorithm and 1 byte
e0 9c                       # 1 byte
e1 bb 2c                    # 2 bytes
e2 c2 c0 c8 c4              # 4 bytes
e3 cc c2 ca c6 ce c1 c9 c5  # 8 bytes
11 cd c3 cb c7 2f 20 28 24 7c 99 04 51 00 b7 b4 04 f0   # final, 17 bytes
d3 14 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13
--- stdout
New: Compressed Data Packet(tag 8)(2 bytes) partial start
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- end

### name: zlib in chunks, a five-octet final length
--- input hex
c8 e2 02 78 9c bb
e3 2c c2 c0 c8 c4 cc c2 ca
ff 00 00 00 16 c6 ce c1 c9 c5 cd c3 cb c7 2f 20 28 24 7c 99 04 51 00 b7
b4 04 f0
--- stdout
New: Compressed Data Packet(tag 8)(4 bytes) partial start
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- end

# Uncompressed: the packets inside run across the chunks; after the final
# chunk the listing goes on with what follows, as for a definite length.
### name: uncompressed in chunks, a two-octet final length
--- input hex
c8 e0 00                    # first chunk: the algorithm alone
e2 d3 14 00 01              # 4 bytes
c0 1a                       # final, 26 bytes: the rest of the MDC and a tag 15 header
02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 bd 00 c5
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 00
d3 14 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13
--- stdout
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
Old: unknown(tag 15)(197 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- end

### name: uncompressed in chunks, the final chunk of length 0
--- input hex
c8 e0 00 e1 bc 00 00 bc 00  # a tag 15 packet in a chunk of 2, one after the final chunk
--- stdout
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
Old: unknown(tag 15)(0 bytes)
Old: unknown(tag 15)(0 bytes)
--- end

# Uncompressed packets with partial lengths in a row, none inside another:
# each one's chunks end before the next begins, so they never nest.
### name: seventeen uncompressed packets in chunks, one after another
### args: {in}
--- input file comp/partial0-seq.bin
--- stdout
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
Old: unknown(tag 15)(593 bytes)
New: Compressed Data Packet(tag 8)(2 bytes) partial start
\tComp alg - Uncompressed(comp 0)
Old: unknown(tag 15)(0 bytes)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
Old: unknown(tag 15)(2000 bytes)
Old: unknown(tag 15)(0 bytes)
--- end

### name: zlib after the end of uncompressed chunks
--- input hex
c8 e0 00 00                 # uncompressed, its final chunk empty
c8 22 02 78                 # zlib of two MDC packets
9c bb 2c c2 c0 c8 c4 cc c2 ca c6 ce c1 c9 c5 cd c3 cb c7 2f 20 28 24 7c
19 ab 28 00 56 4a 03 4b
--- stdout
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- end

### name: zlib in chunks after the end of uncompressed chunks
--- input hex
c8 e0 00 00                 # uncompressed, its final chunk empty
c8 e1 02 78                 # zlib of two MDC packets: the algorithm and 1 byte
20                          # final, 32 bytes
9c bb 2c c2 c0 c8 c4 cc c2 ca c6 ce c1 c9 c5 cd c3 cb c7 2f 20 28 24 7c
19 ab 28 00 56 4a 03 4b
--- stdout
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Compressed Data Packet(tag 8)(2 bytes) partial start
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- end

### name: input ends inside a chunk length
### status: 1
--- input hex
c8 e1 02 78 c5
--- stdout
New: Compressed Data Packet(tag 8)(2 bytes) partial start
\tComp alg - ZLIB <RFC1950>(comp 2)
--- stderr
quelpix: zlib inflate error (-5).
--- end

### name: input ends inside a chunk of uncompressed packets
### status: 1
--- input hex
c8 e0 00 e3 d3 14 00 01
--- stdout
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - Uncompressed(comp 0)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: unknown algorithm in chunks
### status: 1
--- input hex
c8 e1 07 00 00
--- stdout
New: Compressed Data Packet(tag 8)(2 bytes) partial start
\tComp alg - unknown(comp 7)
--- stderr
quelpix: unknown compress algorithm.
--- end

### name: zip in chunks inside zlib in chunks
--- input hex
c8 e1 02 78
e2 9c 01 36 00
e3 c9 ff c8 e0 01 e2 bb 2c
34 c2 c0 17 c8 c4 cc c2 ca c6 ce c1 c9 c5 cd c3 cb c7 2f 20 28 24 7c 19
ab 28 00 d3 14 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12
13 f1 bf 13 9d
--- stdout
New: Compressed Data Packet(tag 8)(2 bytes) partial start
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Compressed Data Packet(tag 8)(1 bytes) partial start
\tComp alg - ZIP <RFC1951>(comp 1)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
New: Modification Detection Code Packet(tag 19)(20 bytes)
\tMDC - SHA1(20 bytes)
--- end

# Real messages. gpg writes old-format packets of indeterminate length; rnp
# writes new-format ones with partial lengths (8192-byte chunks).
### name: gpg, zip
### args: -u {in}
--- input file comp/gpg-zip.gpg
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZIP <RFC1951>(comp 1)
Old: Literal Data Packet(tag 11)(21 bytes)
\tFormat - binary
\tFilename - hello.txt
\tFile modified time - Wed Jan  1 00:00:00 UTC 2020
\tLiteral - ...
--- end

### name: gpg, zlib, armored
### args: -u {in}
--- input file comp/gpg-zlib.asc
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Literal Data Packet(tag 11)(21 bytes)
\tFormat - binary
\tFilename - hello.txt
\tFile modified time - Wed Jan  1 00:00:00 UTC 2020
\tLiteral - ...
--- end

### name: gpg, bzip2, with -l
### args: -u -l {in}
--- input file comp/gpg-bzip2.gpg
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - BZip2(comp 3)
Old: Literal Data Packet(tag 11)(21 bytes)
\tFormat - binary
\tFilename - hello.txt
\tFile modified time - Wed Jan  1 00:00:00 UTC 2020
\tLiteral - hello

--- end

# Three million bytes of literal data out of a few kilobytes: every stage
# crosses thousands of block boundaries.
### name: gpg, 3 MB through zip
### args: -u {in}
--- input file comp/gpg-big-zip.gpg
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZIP <RFC1951>(comp 1)
Old: Literal Data Packet(tag 11)(3000013 bytes)
\tFormat - binary
\tFilename - big.txt
\tFile modified time - Wed Jan  1 00:00:00 UTC 2020
\tLiteral - ...
--- end

### name: gpg, 3 MB through zlib, armored
### args: -u {in}
--- input file comp/gpg-big-zlib.asc
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
Old: Literal Data Packet(tag 11)(3000013 bytes)
\tFormat - binary
\tFilename - big.txt
\tFile modified time - Wed Jan  1 00:00:00 UTC 2020
\tLiteral - ...
--- end

### name: gpg, 3 MB through bzip2
### args: -u {in}
--- input file comp/gpg-big-bzip2.gpg
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - BZip2(comp 3)
Old: Literal Data Packet(tag 11)(3000013 bytes)
\tFormat - binary
\tFilename - big.txt
\tFile modified time - Wed Jan  1 00:00:00 UTC 2020
\tLiteral - ...
--- end

### name: rnp, zlib in partial chunks, binary and armored
### args: -u {in}
--- input file comp/rnp-partial-zlib.gpg
--- input file comp/rnp-partial-zlib.asc
--- stdout
New: Compressed Data Packet(tag 8)(8192 bytes) partial start
\tComp alg - ZLIB <RFC1950>(comp 2)
New: Literal Data Packet(tag 11)(8192 bytes) partial start
\tFormat - binary
\tFilename - mid.txt
\tFile modified time - Tue Dec 22 02:59:49 UTC 2026
\tLiteral - ...
New: \t(8192 bytes) partial continue
New: \t(3893 bytes) partial end
--- end

### name: rnp, bzip2 in partial chunks
### args: -u {in}
--- input file comp/rnp-partial-bzip.gpg
--- stdout
New: Compressed Data Packet(tag 8)(8192 bytes) partial start
\tComp alg - BZip2(comp 3)
New: Literal Data Packet(tag 11)(8192 bytes) partial start
\tFormat - binary
\tFilename - mid.txt
\tFile modified time - Tue Dec 22 02:59:49 UTC 2026
\tLiteral - ...
New: \t(8192 bytes) partial continue
New: \t(3893 bytes) partial end
--- end
