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

### name: zlib, binary
### args: {in}
--- input file comp/zlib-mdc3.bin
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

### name: bzip2, binary
### args: {in}
--- input file comp/bzip2-mdc3.bin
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

### name: zlib, armored
### args: {in}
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

### name: bzip2, armored, from standard input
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
### name: block edge, algorithm byte at offset 510 of binary input
### args: {in}
--- input file comp/edge510.bin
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

### name: block edge, algorithm byte last of the first binary block
### args: {in}
--- input file comp/edge511.bin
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

### name: block edge, algorithm byte first of the second armored block
### args: {in}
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

### name: block edge, algorithm byte second of the second armored block
### args: {in}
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

### name: corrupt deflate data
### status: 1
--- input hex
a3 02 78 9c ff ff ff ff
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
--- stderr
quelpix: zlib inflate error (-3).
--- end

### name: zlib check value wrong
### status: 1
--- input hex
a3 02 78 9c bb 2c c2 c0 c8 c4 cc c2 ca c6 ce c1 c9 c5 cd c3 cb c7 2f 20
28 24 7c 99 04 51 00 b7 b4 04 f1          # last byte of the check flipped
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
--- stderr
quelpix: zlib inflate error (-3).
--- end

### name: zlib stream cut short
### status: 1
--- input hex
a3 02 78 9c
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
--- stderr
quelpix: zlib inflate error (-5).
--- end

# The request that meets the end fails before it hands out what it made.
### name: zlib stream cut short before its check value
### status: 1
--- input hex
a3 02 78 9c bb 2c c2 c0 c8 c4 cc c2 ca c6 ce c1 c9 c5 cd c3 cb c7 2f 20
28 24 7c 99 04 51 00 b7                   # the check is missing
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZLIB <RFC1950>(comp 2)
--- stderr
quelpix: zlib inflate error (-5).
--- end

### name: raw deflate reaching 9000 bytes back, beyond the 8192-byte window
### status: 1
### args: {in}
--- input file comp/zip-far.bin
--- stdout
Old: Compressed Data Packet(tag 8)
\tComp alg - ZIP <RFC1951>(comp 1)
Old: unknown(tag 15)(9300 bytes)
--- stderr
quelpix: zlib inflate error (-3).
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
