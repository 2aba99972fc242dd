# ASCII armor: finding the text, its end marks, line ends, illegal
# characters, and the short group at the end. "vAGq" is the packet
# bc 01 aa (tag 15, one byte); "vAKquw==" is bc 02 aa bb.

### name: armor headers are skipped, the checksum is not read
--- input text
-----BEGIN PGP MESSAGE-----
Version: test
Comment: caf\xc3\xa9 \x80\xff

vAGq
=abcd
-----END PGP MESSAGE-----
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: no armor header lines, and -a accepts armor
### args: -a
--- input text
-----BEGIN PGP PUBLIC KEY BLOCK-----

vAGqvAGq
=abcd
-----END PGP PUBLIC KEY BLOCK-----
--- stdout
Old: unknown(tag 15)(1 bytes)
Old: unknown(tag 15)(1 bytes)
--- end

### name: armor from a named file
### args: {in}
--- input text
-----BEGIN PGP MESSAGE-----

vAGq
=abcd
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: two pads give one last byte
--- input text
-----BEGIN PGP MESSAGE-----

vAKquw==
=abcd
--- stdout
Old: unknown(tag 15)(2 bytes)
--- end

### name: one pad gives two last bytes
--- input text
-----BEGIN PGP MESSAGE-----

vAGqvAA=
=abcd
--- stdout
Old: unknown(tag 15)(1 bytes)
Old: unknown(tag 15)(0 bytes)
--- end

### name: the low bits of a three-digit group are dropped
--- input text
-----BEGIN PGP MESSAGE-----

vAGqvAD=
--- stdout
Old: unknown(tag 15)(1 bytes)
Old: unknown(tag 15)(0 bytes)
--- end

### name: the low bits of a two-digit group are dropped
--- input text
-----BEGIN PGP MESSAGE-----

vAKqu/==
--- stdout
Old: unknown(tag 15)(2 bytes)
--- end

### name: a text that ends at the end of the input
--- input text
-----BEGIN PGP MESSAGE-----

vAGq\c
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: CRLF line ends throughout
--- input text
-----BEGIN PGP MESSAGE-----\r
Version: test\r
\r
vAGq\r
vAKquw==\r
=abcd\r
-----END PGP MESSAGE-----\r
--- stdout
Old: unknown(tag 15)(1 bytes)
Old: unknown(tag 15)(2 bytes)
--- end

### name: text lines ended by a carriage return alone
--- input text
-----BEGIN PGP MESSAGE-----

vAGq\rvAGq\r=abcd\c
--- stdout
Old: unknown(tag 15)(1 bytes)
Old: unknown(tag 15)(1 bytes)
--- end

### name: blanks and tabs inside the text are ignored
--- input text
-----BEGIN PGP MESSAGE-----

 vA Gq\t
\tvA\tGq  
=abcd
--- stdout
Old: unknown(tag 15)(1 bytes)
Old: unknown(tag 15)(1 bytes)
--- end

### name: a blank line of blanks and tabs
--- input text
-----BEGIN PGP MESSAGE-----
Version: test
 \t \t
vAGq
=abcd
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: a blank line of blanks ended by CRLF
--- input text
-----BEGIN PGP MESSAGE-----\r
Version: test\r
  \r
vAGq\r
=abcd\r
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: vertical tab and form feed count as white space in the blank line
--- input text
-----BEGIN PGP MESSAGE-----
\x0b\x0c
vAGq
=abcd
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: a last line of blanks without a line end is not blank
### status: 1
--- input text
-----BEGIN PGP MESSAGE-----
Version: test
   \c
--- stderr
quelpix: can't find PGP armor.
--- end

### name: no blank line after the header line
### status: 1
--- input text
-----BEGIN PGP MESSAGE-----
Version: test
vAGq
=abcd
-----END PGP MESSAGE-----
--- stderr
quelpix: can't find PGP armor.
--- end

### name: the header line is the last line
### status: 1
--- input text
-----BEGIN PGP MESSAGE-----
--- stderr
quelpix: can't find PGP armor.
--- end

### name: text without a header line
### status: 1
--- input text
hello
vAGq
--- stderr
quelpix: can't find PGP armor boundary.
--- end

### name: an input that starts like a packet with bit 7 clear is taken as armor
### status: 1
--- input hex
54 01 aa
--- stderr
quelpix: can't find PGP armor boundary.
--- end

### name: a clear-signed header alone is no armor boundary
### status: 1
--- input text
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

signed text
--- stderr
quelpix: can't find PGP armor boundary.
--- end

### name: a clear-signed file lists its signature block
--- input text
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

vAKquw==
- -----BEGIN PGP MESSAGE-----

-----BEGIN PGP SIGNATURE-----
Comment: only this block is read

vAGq
=abcd
-----END PGP SIGNATURE-----
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: text before the header line is skipped; only a line start counts
--- input text
From: someone@example.org
Subject: a key

 -----BEGIN PGP MESSAGE-----

vAKquw==
-----BEGIN PGP
Version: a bare "-----BEGIN PGP" is enough

vAGq
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: a long line is read in pieces of 511 characters
--- input text
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx-----BEGIN PGP MESSAGE-----

vAGq
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: a header line split across pieces is not found
### status: 1
--- input text
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx-----BEGIN PGP MESSAGE-----

vAGq
--- stderr
quelpix: can't find PGP armor boundary.
--- end

### name: an empty line inside the text ends it
--- input text
-----BEGIN PGP MESSAGE-----

vAGq

vAGq
=abcd
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: a line of blanks inside the text ends it too
--- input text
-----BEGIN PGP MESSAGE-----

vAGq
 \t
vAGq
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: an empty CRLF line inside the text ends it
--- input text
-----BEGIN PGP MESSAGE-----\r
\r
vAGq\r
\r
vAGq\r
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: two carriage returns end the text
--- input text
-----BEGIN PGP MESSAGE-----

vAGq\r\rvAGq
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: one empty line right after the blank line is passed over
--- input text
-----BEGIN PGP MESSAGE-----


vAGq
=abcd
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: two empty lines right after the blank line leave no text
### status: 1
--- input text
-----BEGIN PGP MESSAGE-----



vAGq
--- stderr
quelpix: unexpected end of file.
--- end

### name: a pad right after the blank line leaves no text
### status: 1
--- input text
-----BEGIN PGP MESSAGE-----

=abcd
--- stderr
quelpix: unexpected end of file.
--- end

### name: the input ends right after the blank line
### status: 1
--- input text
-----BEGIN PGP MESSAGE-----

--- stderr
quelpix: unexpected end of file.
--- end

### name: without a checksum line the closing dash is illegal
--- input text
-----BEGIN PGP MESSAGE-----

vAGq
-----END PGP MESSAGE-----
--- stdout
Old: unknown(tag 15)(1 bytes)
--- stderr
quelpix: illegal radix64 character.
--- end

### name: an illegal character cuts a packet short
### status: 1
--- input text
-----BEGIN PGP MESSAGE-----

vA\x0bGq
--- stdout
Old: \c
--- stderr
quelpix: illegal radix64 character.
quelpix: unexpected end of file.
--- end

### name: one value left over is dropped
--- input text
-----BEGIN PGP MESSAGE-----

vAGqA
=abcd
--- stdout
Old: unknown(tag 15)(1 bytes)
--- stderr
quelpix: illegal radix64 length.
--- end

### name: one value left over before pads
--- input text
-----BEGIN PGP MESSAGE-----

vAGqvAGqA===
--- stdout
Old: unknown(tag 15)(1 bytes)
Old: unknown(tag 15)(1 bytes)
--- stderr
quelpix: illegal radix64 length.
--- end

### name: only the first armored block is read
--- input text
-----BEGIN PGP MESSAGE-----

vAGq
=abcd
-----END PGP MESSAGE-----
-----BEGIN PGP MESSAGE-----

vAKquw==
=abcd
-----END PGP MESSAGE-----
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: long text across many refills
--- input file armor/long.asc
--- stdout
New: unknown(tag 20)(1000 bytes)
Old: unknown(tag 15)(1 bytes)
--- end

### name: long text with CRLF, long lines and trailing blanks
--- input file armor/long-crlf.asc
--- stdout
New: unknown(tag 20)(1000 bytes)
Old: unknown(tag 15)(1 bytes)
--- end

# Every code outside the alphabet ends the text with a warning; the
# packet before it is listed.
### name: an illegal character ends the text
--- input text NUL
-----BEGIN PGP MESSAGE-----

vAGq\x00vAGq
=abcd
--- input text vertical tab
-----BEGIN PGP MESSAGE-----

vAGq\x0bvAGq
=abcd
--- input text form feed
-----BEGIN PGP MESSAGE-----

vAGq\x0cvAGq
=abcd
--- input text dash
-----BEGIN PGP MESSAGE-----

vAGq-vAGq
=abcd
--- input text exclamation mark
-----BEGIN PGP MESSAGE-----

vAGq!vAGq
=abcd
--- input text full stop
-----BEGIN PGP MESSAGE-----

vAGq.vAGq
=abcd
--- input text underscore
-----BEGIN PGP MESSAGE-----

vAGq_vAGq
=abcd
--- input text DEL
-----BEGIN PGP MESSAGE-----

vAGq\x7fvAGq
=abcd
--- input text code 128
-----BEGIN PGP MESSAGE-----

vAGq\x80vAGq
=abcd
--- input text code 195
-----BEGIN PGP MESSAGE-----

vAGq\xc3vAGq
=abcd
--- input text code 255
-----BEGIN PGP MESSAGE-----

vAGq\xffvAGq
=abcd
--- stdout
Old: unknown(tag 15)(1 bytes)
--- stderr
quelpix: illegal radix64 character.
--- end

# Lines are split at line feeds only, so a file of carriage-return line
# ends is one line: its header line is found, its blank line never is.
### name: carriage returns alone throughout
### status: 1
--- input text
-----BEGIN PGP MESSAGE-----\r\rvAGq\r=abcd\r\c
--- stderr
quelpix: can't find PGP armor.
--- end
