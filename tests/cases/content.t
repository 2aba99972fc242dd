# Reserved, marker, literal data, trust, user ID, user attribute and private packets.
### name: literal data without -l
### args: -u
--- input hex
ac 64   # old-format literal, 100 bytes
62 08 66 69 6c 65 2e 74 78 74   # binary, name of 8 bytes
5f 5e 10 00   # time
41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50 51 52 53 54 55 56 57 58 59 5a 41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50 51 52 53 54 55 56 57 58 59 5a 41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50 51 52 53 54 55 56 57 58 59 5a 30 31 32 33 0a 01 61 62   # 86 content bytes
b4 02 6f 6b
--- stdout
Old: Literal Data Packet(tag 11)(100 bytes)
\tFormat - binary
\tFilename - file.txt
\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\tLiteral - ...
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: literal data with -l
### args: -u -l
--- input hex
ac 64 62 08 66 69 6c 65 2e 74 78 74 5f 5e 10 00 41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50 51 52 53 54 55 56 57 58 59 5a 41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50 51 52 53 54 55 56 57 58 59 5a 41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50 51 52 53 54 55 56 57 58 59 5a 30 31 32 33 0a 01 61 62
b4 02 6f 6b
--- stdout
Old: Literal Data Packet(tag 11)(100 bytes)
\tFormat - binary
\tFilename - file.txt
\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\tLiteral - ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ0123
\x01ab
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: literal data with -l -g
### args: -u -lg
--- input hex
ac 64 62 08 66 69 6c 65 2e 74 78 74 5f 5e 10 00 41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50 51 52 53 54 55 56 57 58 59 5a 41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50 51 52 53 54 55 56 57 58 59 5a 41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50 51 52 53 54 55 56 57 58 59 5a 30 31 32 33 0a 01 61 62
b4 02 6f 6b
--- stdout
Old: Literal Data Packet(tag 11)(100 bytes)
\tFormat - binary
\tFilename - file.txt
\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\tLiteral - ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ0123\\x0a\\x01ab
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: literal formats and an empty file name
### args: -u -l
--- input hex
ac 07 74 00 00 00 00 00 78   # format b't', empty name, one byte
ac 07 75 00 00 00 00 00 78   # format b'u', empty name, one byte
ac 07 6c 00 00 00 00 00 78   # format b'l', empty name, one byte
ac 07 31 00 00 00 00 00 78   # format b'1', empty name, one byte
ac 07 00 00 00 00 00 00 78   # format b'\x00', empty name, one byte
--- stdout
Old: Literal Data Packet(tag 11)(7 bytes)
\tFormat - text
\tFilename - 
\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\tLiteral - x
Old: Literal Data Packet(tag 11)(7 bytes)
\tFormat - UTF-8 text
\tFilename - 
\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\tLiteral - x
Old: Literal Data Packet(tag 11)(7 bytes)
\tFormat - local
\tFilename - 
\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\tLiteral - x
Old: Literal Data Packet(tag 11)(7 bytes)
\tFormat - unknown
\tFilename - 
\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\tLiteral - x
Old: Literal Data Packet(tag 11)(7 bytes)
\tFormat - unknown
\tFilename - 
\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\tLiteral - x
--- end

### name: literal data to the end of the input
### args: -u
--- input hex
af 62 01 61 5f 5e 10 00 63 6f 6e 74 65 6e 74   # indeterminate length
--- stdout
Old: Literal Data Packet(tag 11)(until eof)
\tFormat - binary
\tFilename - a
\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\tLiteral - ...
--- end

### name: literal data to the end of the input with -l
### args: -u -l
--- input hex
af 62 01 61 5f 5e 10 00 63 6f 6e 74 65 6e 74   # indeterminate length
--- stdout
Old: Literal Data Packet(tag 11)(until eof)
\tFormat - binary
\tFilename - a
\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\tLiteral - 
--- end

### name: literal data in partial chunks shows the first chunk only
### args: -u -l
--- input hex
cb e4   # new-format literal, partial chunk of 16
62 02 61 62 5f 5e 10 00 31 32 33 34 35 36 37 38   # binary, name ab, 8 content bytes
05 39 30 61 62 63   # last chunk of 5
b4 02 6f 6b
--- stdout
New: Literal Data Packet(tag 11)(16 bytes) partial start
\tFormat - binary
\tFilename - ab
\tFile modified time - Sun Sep 13 12:26:40 UTC 2020
\tLiteral - 12345678
New: \t(5 bytes) partial end
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: a literal of 0x80000000 bytes takes what follows as its content
### args: -u -l
### status: 1
--- input hex
ae 80 00 00 00 74 01 6e 00 00 00 00   # literal, four-octet length 0x80000000, text, "n", time 0
6f 6b                                 # the content's first octets, then the input ends
--- stdout
Old: Literal Data Packet(tag 11)(2147483648 bytes)
\tFormat - text
\tFilename - n
\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\tLiteral - ok\c
--- stderr
quelpix: unexpected end of file.
--- end

### name: a user attribute of 0x80000000 bytes reads its subpackets on
### args: -u
### status: 1
--- input hex
d1 ff 80 00 00 00   # user attribute, length 0x80000000
b4 02 6f 6b         # a subpacket of 180 octets (b4), type 2, two of its 179
--- stdout
New: User Attribute Packet(tag 17)(2147483648 bytes)
\tSub: unknown(sub 2)(179 bytes)
--- stderr
quelpix: unexpected end of file.
--- end

### name: file name longer than the body is read as it says
### args: -u
--- input hex
ac 06 62 03 61 62 63 00 00 00 00   # body of 6, name of 3
b4 02 6f 6b
--- stdout
Old: Literal Data Packet(tag 11)(6 bytes)
\tFormat - binary
\tFilename - abc
\tFile modified time - Thu Jan  1 00:00:00 UTC 1970
\tLiteral - ...
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: literal data cut short
### args: -u
### status: 1
--- input hex
ac 14 62 03 61 62
--- stdout
Old: Literal Data Packet(tag 11)(20 bytes)
\tFormat - binary
\tFilename - ab\c
--- stderr
quelpix: unexpected end of file.
--- end

### name: marker without -m
--- input hex
a8 03 50 47 50   # marker PGP
b4 02 6f 6b
--- stdout
Old: Marker Packet(tag 10)(3 bytes)
\tString - ...
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: marker with -m
### args: -m
--- input hex
a8 03 50 47 50   # marker PGP
b4 02 6f 6b
--- stdout
Old: Marker Packet(tag 10)(3 bytes)
\tString - PGP
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: trust in hexadecimal whatever the options
### args: -l -m -p -i
--- input hex
b0 02 00 c7   # trust 00 c7
b4 02 6f 6b
--- stdout
Old: Trust Packet(tag 12)(2 bytes)
\tTrust - 00 c7 
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: trust under -g
### args: -g
--- input hex
b0 02 00 c7   # trust 00 c7
--- stdout
Old: Trust Packet(tag 12)(2 bytes)
\tTrust - \\x00\\xc7
--- end

### name: user IDs: empty, control bytes kept
--- input hex
b4 00   # empty user ID
b4 05 61 09 62 0a 63   # tab and newline inside
cd 03 c3 a9 21   # new format, UTF-8
--- stdout
Old: User ID Packet(tag 13)(0 bytes)
\tUser ID - 
Old: User ID Packet(tag 13)(5 bytes)
\tUser ID - a\tb
c
New: User ID Packet(tag 13)(3 bytes)
\tUser ID - \xc3\xa9!
--- end

### name: user ID under -g
### args: -g
--- input hex
b4 05 61 09 62 5c ff
--- stdout
Old: User ID Packet(tag 13)(5 bytes)
\tUser ID - a\\x09b\\\\xff
--- end

### name: private packet without -p
--- input hex
fd 03 de ad 01   # tag 61
b4 02 6f 6b
--- stdout
New: Private(tag 61)(3 bytes)
\tPrivate - ...
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: private packet with -p
### args: -p
--- input hex
fd 03 de ad 01   # tag 61
fc 00   # tag 60, empty
b4 02 6f 6b
--- stdout
New: Private(tag 61)(3 bytes)
\tPrivate - de ad 01 
New: Private(tag 60)(0 bytes)
\tPrivate - 
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: reserved packet prints its header only
--- input hex
80 05 31 32 33 34 35   # tag 0, 5 bytes
b4 02 6f 6b
--- stdout
Old: Reserved(tag 0)(5 bytes)
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: user attribute walks its subpackets
--- input hex
d1 06   # user attribute, 6 bytes
03 81 01 02   # type 129
01 00   # type 0, empty
b4 02 6f 6b
--- stdout
New: User Attribute Packet(tag 17)(6 bytes)
\tSub: unknown(sub 129)(2 bytes)
\tSub: unknown(sub 0)(0 bytes)
Old: User ID Packet(tag 13)(2 bytes)
\tUser ID - ok
--- end

### name: marker and private content under -g
### args: -m -p -g
--- input hex
a8 03 50 0a 47   # marker with a newline inside
fc 02 41 ff   # tag 60
--- stdout
Old: Marker Packet(tag 10)(3 bytes)
\tString - P\\x0aG
New: Private(tag 60)(2 bytes)
\tPrivate - A\\xff
--- end
