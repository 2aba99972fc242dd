# The command line: usage, version, option scanning, the file operand.

### name: -h prints the usage text on stderr
### args: -h
### args: -h -v
--- stderr
quelpix -h|-v
quelpix [-agilmpu] [PGPfile]
\t -h -- displays this help
\t -v -- displays version
\t -a -- accepts ASCII input only
\t -g -- selects alternate dump format
\t -i -- dumps integer packets
\t -l -- dumps literal packets
\t -m -- dumps marker packets
\t -p -- dumps private packets
\t -u -- displays UTC time
--- end

# Nothing is listed, with -a too, and -v first wins over -h.
### name: -v prints the version line on stderr
### args: -v
### args: -a -v
### args: -v -h
--- input hex
bc 01 aa
--- stderr
quelpix version 0.28, lists OpenPGP packets; decrypts only with keys you give, never verifies.
--- end

# A usage error: the complaint under the program name, the usage text as
# -h prints it, status 2 and nothing listed; the scan stops at the unknown
# letter, before a later -v.
### name: an unknown letter gives the option reader's complaint, then the usage text
### args: -x
### args: -ax -v
### status: 2
--- input hex
bc 01 aa
--- stderr
quelpix: unknown option -x.
quelpix -h|-v
quelpix [-agilmpu] [PGPfile]
\t -h -- displays this help
\t -v -- displays version
\t -a -- accepts ASCII input only
\t -g -- selects alternate dump format
\t -i -- dumps integer packets
\t -l -- dumps literal packets
\t -m -- dumps marker packets
\t -p -- dumps private packets
\t -u -- displays UTC time
--- end

### name: no operand reads standard input
--- input hex
bc 01 aa
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: the operand is read instead of standard input
### args: {in}
--- input hex
bc 01 aa
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: letters grouped in one word all count
### args: -gua
### status: 1
--- input hex
bc 01 aa
--- stderr
quelpix: binary input is not allowed.
--- end

### name: every flag letter is accepted
### args: -g -i -l -m -p -u -gg
--- input hex
bc 01 aa
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

# Not even an unknown letter is looked at.
### name: options after the operand are not options
### args: {in} -a
### args: {in} -x
--- input hex
bc 01 aa
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: -- ends the options
### args: -- {in}
--- input hex
bc 01 aa
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

### name: after -- a dash word is a file name
### args: -- -a
### status: 1
--- stderr
quelpix: can't open -a.
--- end

### name: a lone dash is a file name, not standard input
### args: -
### status: 1
--- input hex
bc 01 aa
--- stderr
quelpix: can't open -.
--- end

# A missing first operand fails although the second exists.
### name: a missing file, nothing on stdout
### args: missing
### args: missing {in}
### status: 1
--- input hex
bc 01 aa
--- stderr
quelpix: can't open missing.
--- end

### name: the name is reported as typed
### args: ./no/such/dir/../file
### status: 1
--- stderr
quelpix: can't open ./no/such/dir/../file.
--- end

### name: an empty file name
### args: ''
### status: 1
--- stderr
quelpix: can't open .
--- end

### name: only the first operand is opened
### args: {in} missing
--- input hex
bc 01 aa
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end

# A directory opens but cannot be read: a read error is reported as such,
# never taken for the end of the input. The first byte is read to choose
# binary or armor: under -a, failing there is the same read error, not
# binary input refused.
### name: a directory is a read error
### args: .
### args: -a .
### status: 1
--- stderr
quelpix: can't read the input (Is a directory).
--- end

### name: --help prints the full help on stdout and lists nothing
### args: --help
--- input hex
bc 01 aa
--- stdout
Usage: quelpix [OPTION]... [PGPfile]
Lists the packets and fields of an OpenPGP packet stream, binary or ASCII armored,
read from PGPfile or standard input. Never verifies; decrypts only with the keys
or passphrases given below.

  -a         accept ASCII armored input only
  -g         alternate dump format: printable ASCII as itself, other bytes as \\xhh
  -i         dump the values of multiprecision integers
  -l         dump the content of literal data packets
  -m         dump the string of marker packets
  -p         dump the bodies of private packets
  -u         print times in UTC
      --modern
             decode what RFC 4880 does not define: elliptic curves, v5 and v6
             packets, AEAD, padding, the newer subpackets and algorithms
      --fingerprint
             print the fingerprint and key ID computed from each key packet
      --offsets
             print where each packet (and each partial chunk) starts in its
             stream, its header length and its body length
      --all-blocks
             list every armored block of the input, and the text of a
             clear-signed message, each block after a line naming it
      --json write JSON Lines: one object per packet, every field named, and an
             end line that says whether the listing is complete
      --hex  after each line, the bytes it was read from, 16 to a row, with
             their offsets; long fields and undecoded runs shortened
      --certs
             one record per certificate (with --json one JSON line each): its
             keys, validity, user IDs, subkeys, revocations and where each
             signature's issuer is, as declared; nothing is verified
      --resync
             after a fatal error in a packet, report the damage and go on at the
             next plausible packet header; the bytes between are passed over
      --html write one self-contained HTML page: the listing as a tree beside
             the bytes of each line, linked both ways
      --redact
             replace user IDs, addresses, key IDs, fingerprints, notation
             values, URIs and file names by pseudonyms; -i and -p ignored
      --session-key [ALGO:]HEX
             decrypt with this session key: the symmetric algorithm's number
             and the key in hexadecimal, or the key alone: as gpg --show-session-key
             or sq decrypt --dump-session-key prints it (their whole line too);
             other users can see it: prefer
      --session-key-file FILE
             decrypt with the session key on the first line of FILE
      --passphrase-file FILE
             decrypt what the passphrase on the first line of FILE opens
      --diff OLD NEW
             compare two certificates or keyrings: what NEW adds, removes and
             changes; status 0 the same, 1 different, 2 trouble
      --diff-order
             with --diff, compare the order of the packets too
      --s2k-limit MEMORY[,WORK]
             spend at most MEMORY on one string-to-key (Argon2's memory) and
             WORK on all of them (default 256M,2G; WORK: 8 times MEMORY)
      --lint after each field, what is weak or wrong in it (weak hashes, small
             keys, old ciphers, unprotected secrets, ...), then a summary;
             status 5 when an error is found; implies --modern
      --policy FILE
             judge algorithms by FILE, in sequoia-policy-config's TOML format
      --at TIME
             judge as of TIME (ISO 8601: 2024-01-31 or 2024-01-31T12:00:00Z);
             default now
      --disasm FILE
             write the packets of FILE (- for standard input) in a text form
             that --asm assembles back into the same octets
      --asm FILE
             write the packets that the text form in FILE stands for
      --asm-armor
             with --asm, write them ASCII armored
  -h         print the short usage text on standard error
  -v, --version
             print the version line on standard error
      --help print this help on standard output

Example: gpg --show-session-key prints "gpg: session key: '9:8AC3...'"; with
9:8AC3... on the first line of a file KEYFILE,
  quelpix --session-key-file KEYFILE message.gpg
lists the packets inside the encrypted data.

Options end at the first operand or at --. See quelpix(1).
--- end

### name: --version is -v
### args: -a --version
--- input hex
bc 01 aa
--- stderr
quelpix version 0.28, lists OpenPGP packets; decrypts only with keys you give, never verifies.
--- end

### name: an unknown long option takes the path of an unknown letter
### args: --frobnicate -v
### status: 2
--- input hex
bc 01 aa
--- stderr
quelpix: unknown option --frobnicate.
quelpix -h|-v
quelpix [-agilmpu] [PGPfile]
\t -h -- displays this help
\t -v -- displays version
\t -a -- accepts ASCII input only
\t -g -- selects alternate dump format
\t -i -- dumps integer packets
\t -l -- dumps literal packets
\t -m -- dumps marker packets
\t -p -- dumps private packets
\t -u -- displays UTC time
--- end

### name: a misspelt long option, its value not shown
### args: --sesion-key=9:C0FFEE
### status: 2
--- input hex
bc 01 aa
--- stderr
quelpix: unknown option --sesion-key.
quelpix -h|-v
quelpix [-agilmpu] [PGPfile]
\t -h -- displays this help
\t -v -- displays version
\t -a -- accepts ASCII input only
\t -g -- selects alternate dump format
\t -i -- dumps integer packets
\t -l -- dumps literal packets
\t -m -- dumps marker packets
\t -p -- dumps private packets
\t -u -- displays UTC time
--- end

### name: an abbreviation that begins two long options
### args: --session 9:C0FFEE
### status: 2
--- input hex
bc 01 aa
--- stderr
quelpix: option --session is ambiguous: it begins more than one long option.
quelpix -h|-v
quelpix [-agilmpu] [PGPfile]
\t -h -- displays this help
\t -v -- displays version
\t -a -- accepts ASCII input only
\t -g -- selects alternate dump format
\t -i -- dumps integer packets
\t -l -- dumps literal packets
\t -m -- dumps marker packets
\t -p -- dumps private packets
\t -u -- displays UTC time
--- end

### name: a long option missing its value at the end
### args: --session-key
### status: 2
--- input hex
bc 01 aa
--- stderr
quelpix: option --session-key needs a value.
quelpix -h|-v
quelpix [-agilmpu] [PGPfile]
\t -h -- displays this help
\t -v -- displays version
\t -a -- accepts ASCII input only
\t -g -- selects alternate dump format
\t -i -- dumps integer packets
\t -l -- dumps literal packets
\t -m -- dumps marker packets
\t -p -- dumps private packets
\t -u -- displays UTC time
--- end

### name: an abbreviated option missing its value
### args: --passphrase
### status: 2
--- input hex
bc 01 aa
--- stderr
quelpix: option --passphrase needs a value.
quelpix -h|-v
quelpix [-agilmpu] [PGPfile]
\t -h -- displays this help
\t -v -- displays version
\t -a -- accepts ASCII input only
\t -g -- selects alternate dump format
\t -i -- dumps integer packets
\t -l -- dumps literal packets
\t -m -- dumps marker packets
\t -p -- dumps private packets
\t -u -- displays UTC time
--- end

### name: a value given to an option that takes none
### args: --json=yes
### status: 2
--- input hex
bc 01 aa
--- stderr
quelpix: option --json takes no value.
quelpix -h|-v
quelpix [-agilmpu] [PGPfile]
\t -h -- displays this help
\t -v -- displays version
\t -a -- accepts ASCII input only
\t -g -- selects alternate dump format
\t -i -- dumps integer packets
\t -l -- dumps literal packets
\t -m -- dumps marker packets
\t -p -- dumps private packets
\t -u -- displays UTC time
--- end

### name: --version takes no value either
### args: --version=2
### status: 2
--- input hex
bc 01 aa
--- stderr
quelpix: option --version takes no value.
quelpix -h|-v
quelpix [-agilmpu] [PGPfile]
\t -h -- displays this help
\t -v -- displays version
\t -a -- accepts ASCII input only
\t -g -- selects alternate dump format
\t -i -- dumps integer packets
\t -l -- dumps literal packets
\t -m -- dumps marker packets
\t -p -- dumps private packets
\t -u -- displays UTC time
--- end

# An unambiguous abbreviation is the option: --mod is --modern, which calls
# the unassigned tag 15 critical.
### name: an abbreviation names its long option
### args: --mod
--- input hex
bc 01 aa
--- stdout
Old: unknown(tag 15)(critical)(1 bytes)
--- end

### name: a long option after the operand is a second operand, never read
### args: {in} --help
--- input hex
bc 01 aa
--- stdout
Old: unknown(tag 15)(1 bytes)
--- end
