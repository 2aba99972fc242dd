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
