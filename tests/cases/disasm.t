### name: disasm: a header form pinned, a body the input cuts short
### args: --disasm {in}
--- input hex
b5 0003 616263     # User ID, old header, 2-octet length where 1 would do: len2
cd 05 6162         # User ID, new header, length 5 with 2 octets left: length=5
--- stdout
packet old 13 len2 {                    # User ID Packet
  "abc"                                 # user ID
}
packet new 13 length=5 {                # User ID Packet, the input ends 3 octets short
  `6162`                                # as far as the input goes
}
--- end

### name: disasm: octets where a header is due stay as hex, saying why
### args: --disasm {in}
--- input hex
c0 00              # tag 0, new header, empty body
41 42              # bit 7 clear: no header
--- stdout
packet new 0 {                          # Reserved
}
`4142`                                  # octet 0x41 has bit 7 clear: no packet header
--- end

### name: disasm: partial chunks as written, a v4 key's fields by name
### args: --disasm {in}
--- input hex
cb e0 62 e1 0000 05 000000 6162   # literal: chunks 1 and 2, then 5 octets
98 0c 04 00000000 01 0001 01 0002 03   # 12 octets: v4 RSA key, time 0, n = 1, e = 3
--- stdout
packet new 11 partial [1 2] {           # Literal Data Packet
  u8 98                                 # format 'b'
  len8 {                                # file name
  }
  u32 0                                 # date: 1970-01-01 00:00:00 UTC
  "ab"                                  # content
}
packet old 6 {                          # Public Key Packet
  u8 4                                  # version
  u32 0                                 # creation time: 1970-01-01 00:00:00 UTC
  u8 1                                  # public-key algorithm: RSA Encrypt or Sign(pub 1)
  mpi { `01` }                          # RSA n, 1 bits
  mpi { `03` }                          # RSA e, 2 bits
}
--- end

### name: the text form's options: --disasm and --asm exclude each other
### args: --disasm - --asm -
### args: --asm - --disasm -
### status: 2
--- stderr
quelpix: --disasm and --asm do not go together.
--- end

### name: the text form's options: --asm-armor needs --asm
### args: --asm-armor
### args: --asm-armor --disasm -
### status: 2
--- stderr
quelpix: --asm-armor needs --asm.
--- end

### name: --disasm of an unreadable file
### args: --disasm /nonexistent/x
### status: 1
--- stderr
quelpix: can't open /nonexistent/x: No such file or directory.
--- end

### name: disasm: secret key material only with -i
### args: --disasm {in}
--- input hex
94 12 04 00000000 01 0001 01 0002 03   # v4 secret RSA key, n = 1, e = 3
00 0001 01 00 01                       # the secret part: usage 0, d = 1, checksum
--- stdout
packet old 5 {                          # Secret Key Packet
  u8 4                                  # version
  u32 0                                 # creation time: 1970-01-01 00:00:00 UTC
  u8 1                                  # public-key algorithm: RSA Encrypt or Sign(pub 1)
  mpi { `01` }                          # RSA n, 1 bits
  mpi { `03` }                          # RSA e, 2 bits
  withheld 6                            # secret key material: --disasm -i writes it
}
--- end

### name: disasm -i: the secret part as hex
### args: -i --disasm {in}
--- input hex
94 12 04 00000000 01 0001 01 0002 03   # v4 secret RSA key, n = 1, e = 3
00 0001 01 00 01                       # the secret part: usage 0, d = 1, checksum
--- stdout
packet old 5 {                          # Secret Key Packet
  u8 4                                  # version
  u32 0                                 # creation time: 1970-01-01 00:00:00 UTC
  u8 1                                  # public-key algorithm: RSA Encrypt or Sign(pub 1)
  mpi { `01` }                          # RSA n, 1 bits
  mpi { `03` }                          # RSA e, 2 bits
  `000001010001`                        # secret part: string-to-key usage, its fields and the secret material
}
--- end

### name: disasm: compressed octets that hold a secret key are withheld too
### args: --disasm {in}
--- input hex
a0 19 02                               # compressed data, 25 octets, ZLIB
78019b22c4c200048c0c8c8c0c4ccc40069005000d9100b6   # zlib level 1 of the key above
--- stdout
packet old 8 {                          # Compressed Data Packet
  u8 2                                  # compression algorithm: ZLIB <RFC1950>(comp 2)
  zlib {                                # the packets inside; kept: the octets as compressed
    kept {
      withheld 24                       # compressed secret key material: --disasm -i writes it
    }
    packet old 5 {                      # Secret Key Packet
      u8 4                              # version
      u32 0                             # creation time: 1970-01-01 00:00:00 UTC
      u8 1                              # public-key algorithm: RSA Encrypt or Sign(pub 1)
      mpi { `01` }                      # RSA n, 1 bits
      mpi { `03` }                      # RSA e, 2 bits
      withheld 6                        # secret key material: --disasm -i writes it
    }
  }
}
--- end

### name: disasm: printable UTF-8 as it stands, the rest escaped
### args: --disasm {in}
--- input hex
b4 0c                 # User ID, 12 octets
4a 6f 73 c3 a9 20     # "José "
c2 85                 # U+0085, a C1 control: escaped
ff                    # no UTF-8: escaped
e2 82 ac              # the euro sign
--- stdout
packet old 13 {                         # User ID Packet
  "Jos\xc3\xa9 \\xc2\\x85\\xff\xe2\x82\xac"                  # user ID
}
--- end

### name: disasm: a field that runs past the body ends the fields, the rest is hex
### args: --disasm {in}
--- input hex
c2 0c                 # signature, 12 octets
04 00 01 08           # v4, binary, RSA, SHA256
0000 0000             # empty areas
abcd                  # hash left 16 bits
0009                  # an integer of 9 bits, whose 2 octets are missing
--- stdout
packet new 2 {                          # Signature Packet
  u8 4                                  # version
  u8 0x00                               # signature type: Signature of a binary document(0x00).
  u8 1                                  # public-key algorithm: RSA Encrypt or Sign(pub 1)
  u8 8                                  # hash algorithm: SHA256(hash 8)
  len16 {                               # hashed subpackets
  }
  len16 {                               # unhashed subpackets
  }
  `abcd`                                # hash left 16 bits
  `0009`                                # a field runs past its block
}
--- end
