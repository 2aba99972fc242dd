# A message made by hand: three packets, each wrong or unusual in one way.
# quelpix --asm examples/malformed.qasm | quelpix
packet new 4 {                  # one-pass signature
  u8 3 u8 0x00 u8 8 u8 1        # version, binary, SHA256, RSA
  `0123456789abcdef`            # key ID
  u8 1                          # last
}
packet old 8 {                  # compressed data: --asm compresses it
  u8 2                          # ZLIB
  zlib {
    packet new 11 partial [1 2] {   # literal data in chunks of 1 and 2 octets
      u8 0x62 len8 { "a.txt" } u32 0
      "hello\n"
    }
  }
}
packet new 2 length=100 {       # a signature that claims more octets than it has
  u8 4 u8 0x00 u8 1 u8 8
  len16 { sub 2 crit len5 { u32 1700000000 } }   # a 5-octet subpacket length
  len16 { sub 16 { `0123456789abcdef` } }
  `0000`
  mpi bits=2047 { `01` }        # a bit count that does not match
}
