# --certs: one record per transferable key. The keys are version 4 RSA keys
# with an 8-bit modulus, created 5f000000 (Sat Jul  4 04:05:20 UTC 2020):
#   P: 04 5f000000 01 0008 c5 0005 11, fingerprint C80A3A0A6DC7D98EAEF844C8280458F6908D0670
#   S: 04 5f000000 01 0008 c3 0005 11, fingerprint E82D586C13F6CDCE884126B4BC1EB9FB17E625BD
#   Q: 04 5f000000 01 0008 c7 0005 11, fingerprint 932074884D5469779CA4B34ABA87CF69ECB5D911
# (SHA-1 of 99 000c and the body, RFC 9580 5.5.4.2, computed with Python's
# hashlib; the key ID is its last 8 octets). Signatures are v4, RSA, SHA256,
# their hashed area a creation time (05 02 ...) and an issuer key ID (09 10 ...),
# then a hash prefix ab cd and an 8-bit integer ff.

### name: the grammar: the smallest sequences that break each rule
### args: --certs -u
--- input hex user ID before any key
cd 05 61 6c 69 63 65                     # @0 user ID "alice", before any key
--- stdout
Packets outside a certificate
\tUser ID - alice
\t\tSelf-signature - none
\tFinding - a user ID or attribute before any primary key (tag 13 at offset 0)
\tVerified - no: facts as the signatures declare them
--- end

### name: the grammar: a signature alone has nothing to bind
### args: --certs -u
--- input hex
c2 1d                                    # @0 signature, 29 bytes
04 13 01 08 00 10 05 02 5f 00 00 00      # v4, 0x13, RSA, SHA256; hashed 16: creation
09 10 28 04 58 f6 90 8d 06 70 00 00      # issuer P; unhashed 0
ab cd 00 08 ff
--- stdout
Packets outside a certificate
\tFinding - a signature with nothing to bind (0x13) (tag 2 at offset 0)
\tVerified - no: facts as the signatures declare them
--- end

### name: the grammar: a certification straight after the primary key, and no user ID
### args: --certs -u
--- input hex
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
c2 1d                                       # @14 0x13 by P
04 13 01 08 00 10 05 02 5f 00 00 00 09 10 28 04
58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - not declared (no self-signature)
\tSignatures - 1: 1 by the primary key
\tFinding - a signature with nothing to bind (0x13) (tag 2 at offset 14)
\tFinding - no user ID (tag 6 at offset 0)
\tVerified - no: facts as the signatures declare them
--- end

### name: the grammar: a key revocation or a subkey binding after a user ID
### args: --certs -u
--- input hex key revocation
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
cd 05 61 6c 69 63 65                        # @14 user ID "alice"
c2 1d                                       # @21 0x13 by P
04 13 01 08 00 10 05 02 5f 00 00 00 09 10 28 04
58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
c2 1d                                       # @52 0x20 by P, after the user ID
04 20 01 08 00 10 05 02 5f 00 00 00 09 10 28 04
58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - never
\tUser ID - alice
\t\tSignatures - 2: 2 by the primary key
\tFinding - a key revocation after a user ID or subkey (0x20) (tag 2 at offset 52)
\tVerified - no: facts as the signatures declare them
--- end

### name: the grammar: a subkey binding before any subkey
### args: --certs -u
--- input hex
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
cd 05 61 6c 69 63 65                        # @14 user ID "alice"
c2 1d                                       # @21 0x13 by P
04 13 01 08 00 10 05 02 5f 00 00 00 09 10 28 04
58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
c2 1d                                       # @52 0x18 by P, no subkey yet
04 18 01 08 00 10 05 02 5f 00 00 00 09 10 28 04
58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - never
\tUser ID - alice
\t\tSignatures - 2: 2 by the primary key
\tFinding - a subkey binding or revocation not after a subkey (0x18) (tag 2 at offset 52)
\tVerified - no: facts as the signatures declare them
--- end

### name: the grammar: a subkey without a binding
### args: --certs -u
--- input hex
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
cd 05 61 6c 69 63 65                        # @14 user ID "alice"
c2 1d                                       # @21 0x13 by P
04 13 01 08 00 10 05 02 5f 00 00 00 09 10 28 04
58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
ce 0c 04 5f 00 00 00 01 00 08 c3 00 05 11   # @52 subkey S, nothing after it
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - never
\tUser ID - alice
\t\tSignatures - 1: 1 by the primary key
\tSubkey 1 - E82D586C13F6CDCE884126B4BC1EB9FB17E625BD
\t\tVer 4 - new
\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\tKey size - 8 bits
\t\tCreated - Sat Jul  4 04:05:20 UTC 2020
\t\tExpires - not declared (no self-signature)
\tFinding - a subkey without a binding signature (tag 14 at offset 52)
\tVerified - no: facts as the signatures declare them
--- end

### name: the grammar: a signing subkey's binding without a back-signature
### args: --certs -u
--- input hex
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
cd 05 61 6c 69 63 65                        # @14 user ID "alice"
c2 1d                                       # @21 0x13 by P
04 13 01 08 00 10 05 02 5f 00 00 00 09 10 28 04
58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
ce 0c 04 5f 00 00 00 01 00 08 c3 00 05 11   # @52 subkey S
c2 26                                       # @66 0x18 by P; hashed 25 bytes:
04 18 01 08 00 19 05 02 5f 00 00 00 09 10 28 04
58 f6 90 8d 06 70
02 1b 02                                    # key flags: sign
05 09 01 e1 33 80                           # key expiration 31536000 s (365 days)
00 00 ab cd 00 08 ff                        # no unhashed area
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - never
\tUser ID - alice
\t\tSignatures - 1: 1 by the primary key
\tSubkey 1 - E82D586C13F6CDCE884126B4BC1EB9FB17E625BD
\t\tVer 4 - new
\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\tKey size - 8 bits
\t\tCreated - Sat Jul  4 04:05:20 UTC 2020
\t\tExpires - Sun Jul  4 04:05:20 UTC 2021 (365 days after creation)
\t\tKey flags - sign
\t\tBack signature - absent
\t\tSignatures - 1: 1 by the primary key
\tFinding - a signing subkey's binding without a back-signature (0x18) (tag 2 at offset 66)
\tVerified - no: facts as the signatures declare them
--- end

# The embedded 0x19 is made by the subkey at its own creation time: its
# issuer and creation must not become the binding's.
### name: a back-signature is a fact of its own, and its subpackets stay its own
### args: --certs -u
--- input hex
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
cd 05 61 6c 69 63 65                        # @14 user ID "alice"
c2 1d                                       # @21 0x13 by P
04 13 01 08 00 10 05 02 5f 00 00 00 09 10 28 04
58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
ce 0c 04 5f 00 00 00 01 00 08 c3 00 05 11   # @52 subkey S
c2 45                                       # @66 0x18 by P
04 18 01 08 00 19 05 02 5f 00 00 00 09 10 28 04
58 f6 90 8d 06 70 02 1b 02 05 09 01 e1 33 80
00 1f                                       # unhashed 31 bytes:
1e 20                                       # embedded signature, 29 bytes:
04 19 01 08 00 10 05 02 5f 00 00 00         # 0x19, creation
09 10 bc 1e b9 fb 17 e6 25 bd 00 00 ab cd 00 08 ff   # by S
ab cd 00 08 ff
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - never
\tUser ID - alice
\t\tSignatures - 1: 1 by the primary key
\tSubkey 1 - E82D586C13F6CDCE884126B4BC1EB9FB17E625BD
\t\tVer 4 - new
\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\tKey size - 8 bits
\t\tCreated - Sat Jul  4 04:05:20 UTC 2020
\t\tExpires - Sun Jul  4 04:05:20 UTC 2021 (365 days after creation)
\t\tKey flags - sign
\t\tBack signature - present
\t\tSignatures - 1: 1 by the primary key
\tVerified - no: facts as the signatures declare them
--- end

### name: the grammar: a packet that never belongs in a key
### args: --certs -u
--- input hex
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
cd 05 61 6c 69 63 65                        # @14 user ID "alice"
c2 1d                                       # @21 0x13 by P
04 13 01 08 00 10 05 02 5f 00 00 00 09 10 28 04
58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
cb 06 62 00 00 00 00 00                     # @52 literal data, format b
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - never
\tUser ID - alice
\t\tSignatures - 1: 1 by the primary key
\tFinding - a packet that does not belong in a key (tag 11 at offset 52)
\tVerified - no: facts as the signatures declare them
--- end

# v6 (RFC 9580 10.1.1): a direct-key signature is required and subkeys are v6.
# The primary: 06 5f000000 1b (Ed25519) 00000020 and 32 octets 11; its
# fingerprint is SHA-256 of 9b 0000002a and the body (hashlib).
### name: the grammar: a v6 key without a direct-key signature, with a v4 subkey
### args: --certs -u
--- input hex
c6 2a 06 5f 00 00 00 1b 00 00 00 20         # @0 v6 Ed25519 primary key
11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11
11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11
ce 0c 04 5f 00 00 00 01 00 08 c3 00 05 11   # @44 a v4 subkey S
--- stdout
Certificate - 0C9A54FF3ABADBBA30B69BD326446088E2F99D9187487B257119F76B4F744D4A
\tVer 6 - RFC 9580
\tPub alg - Ed25519(pub 27)
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - not declared (no self-signature)
\tSubkey 1 - E82D586C13F6CDCE884126B4BC1EB9FB17E625BD
\t\tVer 4 - new
\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\tKey size - 8 bits
\t\tCreated - Sat Jul  4 04:05:20 UTC 2020
\t\tExpires - not declared (no self-signature)
\tFinding - a version 6 key without a direct-key signature (tag 6 at offset 0)
\tFinding - a subkey of another version than its primary key (tag 14 at offset 44)
\tFinding - a subkey without a binding signature (tag 14 at offset 44)
\tVerified - no: facts as the signatures declare them
--- end

# Two self-signatures on one user ID: A made at 5f000000 with a key expiration
# of 365 days, B a day later (5f015180) with 730 days. B is the newer and
# counts wherever it stands: 5f000000 + 730 days is Mon Jul  4 04:05:20 2022.
### name: the newest self-signature counts, in either order
### args: --certs -u
--- input hex A then B
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
cd 05 61 6c 69 63 65                        # @14 user ID "alice"
c2 23 04 13 01 08 00 16 05 02 5f 00 00 00   # A: created 5f000000
09 10 28 04 58 f6 90 8d 06 70
05 09 01 e1 33 80                           #    key expiration 365 days
00 00 ab cd 00 08 ff
c2 23 04 13 01 08 00 16 05 02 5f 01 51 80   # B: created 5f015180
09 10 28 04 58 f6 90 8d 06 70
05 09 03 c2 67 00                           #    key expiration 730 days
00 00 ab cd 00 08 ff
--- input hex B then A
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11
cd 05 61 6c 69 63 65
c2 23 04 13 01 08 00 16 05 02 5f 01 51 80   # B
09 10 28 04 58 f6 90 8d 06 70 05 09 03 c2 67 00 00 00 ab cd 00 08 ff
c2 23 04 13 01 08 00 16 05 02 5f 00 00 00   # A
09 10 28 04 58 f6 90 8d 06 70 05 09 01 e1 33 80 00 00 ab cd 00 08 ff
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - Mon Jul  4 04:05:20 UTC 2022 (730 days after creation)
\tUser ID - alice
\t\tSignatures - 2: 2 by the primary key
\tVerified - no: facts as the signatures declare them
--- end

### name: a key revocation with its reason and comment
### args: --certs -u
--- input hex
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
c2 24 04 20 01 08 00 17 05 02 5f 00 00 00   # @14 0x20 by P
09 10 28 04 58 f6 90 8d 06 70
06 1d 02 6c 6f 73 74                        # reason 2 (compromised), "lost"
00 00 ab cd 00 08 ff
cd 05 61 6c 69 63 65                        # @52 user ID "alice"
c2 1d 04 13 01 08 00 10 05 02 5f 00 00 00   # @59 0x13 by P
09 10 28 04 58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - never
\tRevoked - Sat Jul  4 04:05:20 UTC 2020, Key material has been compromised: lost
\tSignatures - 1: 1 by the primary key
\tUser ID - alice
\t\tSignatures - 1: 1 by the primary key
\tVerified - no: facts as the signatures declare them
--- end

# Q's user ID "bob" holds its self-signature, a certification by P (the
# certificate before it) and one by 0102030405060708 (no key of the input).
### name: where each issuer is: the primary key, an earlier certificate, not in the input
### args: --certs -u
--- input hex
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
cd 05 61 6c 69 63 65                        # @14 user ID "alice"
c2 1d 04 13 01 08 00 10 05 02 5f 00 00 00   # @21 0x13 by P
09 10 28 04 58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
c6 0c 04 5f 00 00 00 01 00 08 c7 00 05 11   # @52 Q
cd 03 62 6f 62                              # @66 user ID "bob"
c2 1d 04 13 01 08 00 10 05 02 5f 00 00 00   # @71 0x13 by Q
09 10 ba 87 cf 69 ec b5 d9 11 00 00 ab cd 00 08 ff
c2 1d 04 10 01 08 00 10 05 02 5f 00 00 00   # @102 0x10 by P
09 10 28 04 58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
c2 1d 04 10 01 08 00 10 05 02 5f 00 00 00   # @133 0x10 by 0102030405060708
09 10 01 02 03 04 05 06 07 08 00 00 ab cd 00 08 ff
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - never
\tUser ID - alice
\t\tSignatures - 1: 1 by the primary key
\tVerified - no: facts as the signatures declare them
Certificate - 932074884D5469779CA4B34ABA87CF69ECB5D911
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - never
\tUser ID - bob
\t\tSignatures - 3: 1 by the primary key, 1 by certificates earlier in this input, 1 by keys not in this input before it
\tVerified - no: facts as the signatures declare them
--- end

# The same issuers in JSON, Q without a self-signature: every signature with
# its type, hash, creation, issuer and where the issuer is.
### name: JSON records: the issuer's place, and the end line counts the certificates
### args: --certs --json
--- input hex
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
cd 05 61 6c 69 63 65                        # @14 user ID "alice"
c2 1d 04 13 01 08 00 10 05 02 5f 00 00 00   # @21 0x13 by P
09 10 28 04 58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
c6 0c 04 5f 00 00 00 01 00 08 c7 00 05 11   # @52 Q
cd 03 62 6f 62                              # @66 user ID "bob"
c2 1d 04 10 01 08 00 10 05 02 5f 00 00 00   # @71 0x10 by P
09 10 28 04 58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
c2 1d 04 10 01 08 00 10 05 02 5f 00 00 00   # @102 0x10 by 0102030405060708
09 10 01 02 03 04 05 06 07 08 00 00 ab cd 00 08 ff
--- stdout
{"schema":"quelpix-json","version":2}
{"certificate":1,"secret":false,"fingerprint":"C80A3A0A6DC7D98EAEF844C8280458F6908D0670","key_id":"280458F6908D0670","tag":6,"version":4,"pub_alg":{"id":1,"name":"rsa"},"bits":8,"creation_time":1593835520,"creation_time_utc":"2020-07-04T04:05:20Z","offset":0,"expiration_time":null,"self_signature_time":1593835520,"self_signature_time_utc":"2020-07-04T04:05:20Z","revoked":false,"signatures":[],"user_ids":[{"user_id":"alice","length":5,"primary":false,"self_signature_time":1593835520,"self_signature_time_utc":"2020-07-04T04:05:20Z","revoked":false,"offset":14,"signatures":[{"sig_type":{"id":19,"name":"positive_certification"},"version":4,"pub_alg":{"id":1,"name":"rsa"},"hash_alg":{"id":8,"name":"sha256"},"creation_time":1593835520,"creation_time_utc":"2020-07-04T04:05:20Z","issuer":{"key_id":"280458F6908D0670"},"issuer_location":"primary","offset":21}]}],"subkeys":[],"findings":[],"packets":3,"cut":false,"verified":false}
{"certificate":2,"secret":false,"fingerprint":"932074884D5469779CA4B34ABA87CF69ECB5D911","key_id":"BA87CF69ECB5D911","tag":6,"version":4,"pub_alg":{"id":1,"name":"rsa"},"bits":8,"creation_time":1593835520,"creation_time_utc":"2020-07-04T04:05:20Z","offset":52,"expiration_time":null,"revoked":false,"signatures":[],"user_ids":[{"user_id":"bob","length":3,"primary":false,"revoked":false,"offset":66,"signatures":[{"sig_type":{"id":16,"name":"generic_certification"},"version":4,"pub_alg":{"id":1,"name":"rsa"},"hash_alg":{"id":8,"name":"sha256"},"creation_time":1593835520,"creation_time_utc":"2020-07-04T04:05:20Z","issuer":{"key_id":"280458F6908D0670"},"issuer_location":"earlier_certificate","issuer_certificate":1,"issuer_certificate_fingerprint":"C80A3A0A6DC7D98EAEF844C8280458F6908D0670","offset":71},{"sig_type":{"id":16,"name":"generic_certification"},"version":4,"pub_alg":{"id":1,"name":"rsa"},"hash_alg":{"id":8,"name":"sha256"},"creation_time":1593835520,"creation_time_utc":"2020-07-04T04:05:20Z","issuer":{"key_id":"0102030405060708"},"issuer_location":"not_in_input_before","offset":102}]}],"subkeys":[],"findings":[],"packets":4,"cut":false,"verified":false}
{"end":"complete","certificates":2}
--- end

# A user ID cut after 2 of its 5 bytes: the pending certificate is still
# written, with what was read, before the run ends as the listing's would.
### name: an input cut inside a certificate
### args: --certs -u
### status: 1
--- input hex
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
cd 05 61 6c                                 # @14 user ID of 5 bytes, cut after "al"
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - not declared (no self-signature)
\tUser ID - al
\t\tSelf-signature - none
\tFinding - the input ends inside this certificate (tag 13 at offset 14)
\tVerified - no: facts as the signatures declare them
--- stderr
quelpix: unexpected end of file.
--- end

### name: an input cut inside a certificate, in JSON: the record is cut, the end line an error
### args: --certs --json
### status: 1
--- input hex
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
cd 05 61 6c                                 # @14 user ID of 5 bytes, cut after "al"
--- stdout
{"schema":"quelpix-json","version":2}
{"certificate":1,"secret":false,"fingerprint":"C80A3A0A6DC7D98EAEF844C8280458F6908D0670","key_id":"280458F6908D0670","tag":6,"version":4,"pub_alg":{"id":1,"name":"rsa"},"bits":8,"creation_time":1593835520,"creation_time_utc":"2020-07-04T04:05:20Z","offset":0,"expiration_time":null,"revoked":false,"signatures":[],"user_ids":[{"user_id":"al","length":5,"primary":false,"revoked":false,"offset":14,"signatures":[]}],"subkeys":[],"findings":[{"finding":"cut_short","tag":13,"offset":14}],"packets":2,"cut":true,"verified":false}
{"end":"error","error":"unexpected end of file.","certificates":1}
--- stderr
quelpix: unexpected end of file.
--- end

# Of the user IDs' self-signatures the primary user ID's counts for the
# primary key (RFC 9580 5.2.3.27), though the other user ID's is a day newer:
# 365 days and certify + sign, not 730 days and certify.
### name: the primary user ID's self-signature holds the primary key's facts
### args: --certs -u
--- input hex
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
cd 05 61 6c 69 63 65                        # @14 user ID "alice"
c2 29 04 13 01 08 00 1c 05 02 5f 00 00 00   # @21 0x13 by P, created 5f000000
09 10 28 04 58 f6 90 8d 06 70
02 19 01                                    # primary user ID: yes
05 09 01 e1 33 80                           # key expiration 365 days
02 1b 03                                    # key flags: certify, sign
00 00 ab cd 00 08 ff
cd 03 62 6f 62                              # @64 user ID "bob"
c2 26 04 13 01 08 00 19 05 02 5f 01 51 80   # @69 0x13 by P, a day later
09 10 28 04 58 f6 90 8d 06 70
05 09 03 c2 67 00                           # key expiration 730 days
02 1b 01                                    # key flags: certify
00 00 ab cd 00 08 ff
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - Sun Jul  4 04:05:20 UTC 2021 (365 days after creation)
\tKey flags - certify, sign
\tUser ID - alice
\t\tPrimary - yes
\t\tSignatures - 1: 1 by the primary key
\tUser ID - bob
\t\tSignatures - 1: 1 by the primary key
\tVerified - no: facts as the signatures declare them
--- end

# v6 keeps the key's facts on its direct-key signature (RFC 9580 5.2.3.10): its
# 365 days and certify count before the newer user ID self-signature's 730
# days and sign. Signatures v6: 4-octet areas, a salt of 16 for SHA256, an
# Ed25519 signature of 64 octets; the issuer is the fingerprint (sub 33, v6).
### name: a v6 key's direct-key signature holds the primary key's facts
### args: --certs -u
--- input hex
c6 2a 06 5f 00 00 00 1b 00 00 00 20         # @0 v6 Ed25519 primary key
11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11
11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11
c2 91 06 1f 1b 08 00 00 00 32               # @44 0x1f, Ed25519, SHA256, hashed 50:
05 02 5f 00 00 00                           # creation 5f000000
22 21 06 0c 9a 54 ff 3a ba db ba 30 b6 9b d3 26 44 60   # issuer fingerprint, v6
88 e2 f9 9d 91 87 48 7b 25 71 19 f7 6b 4f 74 4d 4a
05 09 01 e1 33 80                           # key expiration 365 days
02 1b 01                                    # key flags: certify
00 00 00 00 ab cd                           # no unhashed area; hash prefix
10 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22   # salt
33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33      # signature, 64 octets
33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33
33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33
33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33
cd 02 76 36                                 # @191 user ID "v6"
c2 91 06 13 1b 08 00 00 00 32               # @195 0x13, hashed 50:
05 02 5f 01 51 80                           # creation a day later
22 21 06 0c 9a 54 ff 3a ba db ba 30 b6 9b d3 26 44 60
88 e2 f9 9d 91 87 48 7b 25 71 19 f7 6b 4f 74 4d 4a
05 09 03 c2 67 00                           # key expiration 730 days
02 1b 02                                    # key flags: sign
00 00 00 00 ab cd
10 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22
33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33
33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33
33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33
33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33
--- stdout
Certificate - 0C9A54FF3ABADBBA30B69BD326446088E2F99D9187487B257119F76B4F744D4A
\tVer 6 - RFC 9580
\tPub alg - Ed25519(pub 27)
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - Sun Jul  4 04:05:20 UTC 2021 (365 days after creation)
\tKey flags - certify
\tSignatures - 1: 1 by the primary key
\tUser ID - v6
\t\tSignatures - 1: 1 by the primary key
\tVerified - no: facts as the signatures declare them
--- end

# A keyring inside compressed data (ZIP: raw deflate, one stored block) is
# grouped as if the compressed packet were not there: no record for it.
### name: the packets of compressed data are grouped as they stand inside it
### args: --certs -u
--- input hex
c8 3a 01                                    # compressed data, 58 bytes, ZIP
01 34 00 cb ff                              # last block, stored, 52 bytes (and ~52)
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # P
cd 05 61 6c 69 63 65                        # user ID "alice"
c2 1d 04 13 01 08 00 10 05 02 5f 00 00 00   # 0x13 by P
09 10 28 04 58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - never
\tUser ID - alice
\t\tSignatures - 1: 1 by the primary key
\tVerified - no: facts as the signatures declare them
--- end

### name: a subkey revocation without a reason
### args: --certs -u
--- input hex
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
cd 05 61 6c 69 63 65                        # @14 user ID "alice"
c2 1d 04 13 01 08 00 10 05 02 5f 00 00 00   # @21 0x13 by P
09 10 28 04 58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
ce 0c 04 5f 00 00 00 01 00 08 c3 00 05 11   # @52 subkey S
c2 1d 04 18 01 08 00 10 05 02 5f 00 00 00   # @66 0x18 by P, no flags
09 10 28 04 58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
c2 1d 04 28 01 08 00 10 05 02 5f 01 51 80   # @97 0x28 by P a day later, no reason
09 10 28 04 58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - never
\tUser ID - alice
\t\tSignatures - 1: 1 by the primary key
\tSubkey 1 - E82D586C13F6CDCE884126B4BC1EB9FB17E625BD
\t\tVer 4 - new
\t\tPub alg - RSA Encrypt or Sign(pub 1)
\t\tKey size - 8 bits
\t\tCreated - Sat Jul  4 04:05:20 UTC 2020
\t\tExpires - never
\t\tRevoked - Sun Jul  5 04:05:20 UTC 2020, no reason given
\t\tSignatures - 2: 2 by the primary key
\tVerified - no: facts as the signatures declare them
--- end

# --lint beside --certs: each record ends with the findings of its packets, in
# the order the lint makes them, each naming the offset of the packet it is
# about; then a summary line. The user ID's one binding uses SHA1, rejected in
# certifications from 2013-02-01: a finding at the signature (@21) and one at
# the user ID (@14), which the lint makes at the header of Q, the next
# certificate's key: it stays in P's record. Both keys' 8-bit RSA moduli fall
# under rsa1024, rejected from 2014-02-01. Errors: status 5.
### name: --lint: each record carries its packets' findings, a component's included
### args: --certs --lint --at 2021-01-01 -u
### status: 5
--- input hex
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P (packet 0)
cd 05 61 6c 69 63 65                        # @14 user ID "alice" (packet 1)
c2 1d 04 13 01 02 00 10 05 02 5f 00 00 00   # @21 0x13 by P, hash 02 = SHA1
09 10 28 04 58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
c6 0c 04 5f 00 00 00 01 00 08 c7 00 05 11   # @52 Q, no user ID
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - never
\tUser ID - alice
\t\tSignatures - 1: 1 by the primary key
\tLint - error asymmetric_rejected(rule 4) - RSA n of 8 bits (rsa1024), rejected from 2014-02-01 (at offset 0) [NIST SP 800-131A; RFC 9580 12.4; policy]
\tLint - error hash_collision(rule 1) - SHA1(hash 2) in a certification, rejected from 2013-02-01; made 2020-07-04 (at offset 21) [RFC 9580 9.5; policy]
\tLint - error binding_rejected(rule 29) - the user ID of packet 1, whose one binding is rejected (at offset 14) [RFC 9580 10.1; policy]
\tVerified - no: facts as the signatures declare them
Certificate - 932074884D5469779CA4B34ABA87CF69ECB5D911
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - not declared (no self-signature)
\tFinding - no user ID (tag 6 at offset 52)
\tLint - error asymmetric_rejected(rule 4) - RSA n of 8 bits (rsa1024), rejected from 2014-02-01 (at offset 52) [NIST SP 800-131A; RFC 9580 12.4; policy]
\tVerified - no: facts as the signatures declare them
Lint summary - 4 errors, 0 warnings, 0 notes
--- end

# The same in JSON: the lint's findings join the record's "findings" with rule,
# number, severity, source, field, detail and offset; the end line counts them.
### name: --lint: JSON records carry the findings, the end line their totals
### args: --certs --lint --json --at 2021-01-01
### status: 5
--- input hex
c6 0c 04 5f 00 00 00 01 00 08 c5 00 05 11   # @0 P
cd 05 61 6c 69 63 65                        # @14 user ID "alice"
c2 1d 04 13 01 02 00 10 05 02 5f 00 00 00   # @21 0x13 by P, SHA1
09 10 28 04 58 f6 90 8d 06 70 00 00 ab cd 00 08 ff
--- stdout
{"schema":"quelpix-json","version":2}
{"certificate":1,"secret":false,"fingerprint":"C80A3A0A6DC7D98EAEF844C8280458F6908D0670","key_id":"280458F6908D0670","tag":6,"version":4,"pub_alg":{"id":1,"name":"rsa"},"bits":8,"creation_time":1593835520,"creation_time_utc":"2020-07-04T04:05:20Z","offset":0,"expiration_time":null,"self_signature_time":1593835520,"self_signature_time_utc":"2020-07-04T04:05:20Z","revoked":false,"signatures":[],"user_ids":[{"user_id":"alice","length":5,"primary":false,"self_signature_time":1593835520,"self_signature_time_utc":"2020-07-04T04:05:20Z","revoked":false,"offset":14,"signatures":[{"sig_type":{"id":19,"name":"positive_certification"},"version":4,"pub_alg":{"id":1,"name":"rsa"},"hash_alg":{"id":2,"name":"sha1"},"creation_time":1593835520,"creation_time_utc":"2020-07-04T04:05:20Z","issuer":{"key_id":"280458F6908D0670"},"issuer_location":"primary","offset":21}]}],"subkeys":[],"findings":[{"rule":"asymmetric_rejected","number":4,"severity":"error","source":"NIST SP 800-131A; RFC 9580 12.4; policy","field":"pub_alg","detail":"RSA n of 8 bits (rsa1024), rejected from 2014-02-01","offset":0},{"rule":"hash_collision","number":1,"severity":"error","source":"RFC 9580 9.5; policy","field":"hash_alg","detail":"SHA1(hash 2) in a certification, rejected from 2013-02-01; made 2020-07-04","offset":21},{"rule":"binding_rejected","number":29,"severity":"error","source":"RFC 9580 10.1; policy","field":"user_id","detail":"the user ID of packet 1, whose one binding is rejected","offset":14}],"packets":3,"cut":false,"verified":false}
{"end":"complete","certificates":1,"lint_errors":3,"lint_warnings":0,"lint_notes":0}
--- end

# Each armored block of --all-blocks is an input of its own: the user ID's
# rejected binding in block 1 (P, "alice", the SHA1 certification of the case
# above, in base64) is P's, though no key of block 1 follows it; block 2 is Q.
### name: --lint: a component's finding stays in its block's record
### args: --certs --lint --all-blocks --at 2021-01-01 -u
### status: 5
--- input text
-----BEGIN PGP PUBLIC KEY BLOCK-----

xgwEXwAAAAEACMUABRHNBWFsaWNlwh0EEwECABAFAl8AAAAJECgEWPaQjQZwAACrzQAI/w==
-----END PGP PUBLIC KEY BLOCK-----
-----BEGIN PGP PUBLIC KEY BLOCK-----

xgwEXwAAAAEACMcABRE=
-----END PGP PUBLIC KEY BLOCK-----
--- stdout
Certificate - C80A3A0A6DC7D98EAEF844C8280458F6908D0670
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - never
\tUser ID - alice
\t\tSignatures - 1: 1 by the primary key
\tLint - error asymmetric_rejected(rule 4) - RSA n of 8 bits (rsa1024), rejected from 2014-02-01 (at offset 0) [NIST SP 800-131A; RFC 9580 12.4; policy]
\tLint - error hash_collision(rule 1) - SHA1(hash 2) in a certification, rejected from 2013-02-01; made 2020-07-04 (at offset 21) [RFC 9580 9.5; policy]
\tLint - error binding_rejected(rule 29) - the user ID of packet 1, whose one binding is rejected (at offset 14) [RFC 9580 10.1; policy]
\tVerified - no: facts as the signatures declare them
Certificate - 932074884D5469779CA4B34ABA87CF69ECB5D911
\tVer 4 - new
\tPub alg - RSA Encrypt or Sign(pub 1)
\tKey size - 8 bits
\tCreated - Sat Jul  4 04:05:20 UTC 2020
\tExpires - not declared (no self-signature)
\tFinding - no user ID (tag 6 at offset 0)
\tLint - error asymmetric_rejected(rule 4) - RSA n of 8 bits (rsa1024), rejected from 2014-02-01 (at offset 0) [NIST SP 800-131A; RFC 9580 12.4; policy]
\tVerified - no: facts as the signatures declare them
Lint summary - 4 errors, 0 warnings, 0 notes
--- end
