#!/bin/sh
# Remakes the gpg fixtures of tests/data/dec (run from this directory). The
# passphrase is in pw.txt; the times are fixed, the salts and keys are not, so
# a remade fixture needs its cases' salt lines and session keys read again.
set -eu
export GNUPGHOME=$(mktemp -d)
trap 'rm -rf "$GNUPGHOME"' EXIT
g() { gpg --batch --quiet --pinentry-mode loopback --passphrase-file pw.txt \
      --faked-system-time '20200913T122640!' --set-filename hello.txt "$@"; }
printf "hello, world\n" >"$GNUPGHOME/m"
m=$GNUPGHOME/m
g -z 0 --s2k-mode 0 --s2k-digest-algo SHA1 --cipher-algo CAST5 -c -o s2k0-cast5.gpg "$m"
g -z 0 --s2k-mode 1 --s2k-digest-algo SHA256 --cipher-algo TWOFISH -c -o s2k1-twofish.gpg "$m"
g --compress-algo ZLIB --s2k-mode 3 --s2k-count 1024 --cipher-algo AES256 -c -o s2k3-aes256-zlib.gpg "$m"
g -z 0 --rfc2440 --s2k-mode 3 --s2k-count 1024 --cipher-algo 3DES -c -o sed-3des.gpg "$m"
# From a pipe gpg writes partial lengths: 3000 lines, so several chunks.
seq 1 3000 | g -z 0 --s2k-count 1024 --cipher-algo AES128 -c -o partial-aes128.gpg
# The session keys, for the cases and keys.txt.
for f in *.gpg; do
    gpg --batch --pinentry-mode loopback --passphrase-file pw.txt --show-session-key \
        -d -o /dev/null "$f" 2>&1 | sed -n "s/^gpg: session key: '\(.*\)'/$f \1/p"
done
# The AEAD fixtures (*.pgp) come from OpenPGP.js: node make-v6.mjs . (6.3.2,
# SEIPD v2 behind SKESK v6 with Argon2) and node make-v5.mjs . (5.11.3, tag 20
# behind SKESK v5), each run where `npm install openpgp@6` (or @5) was done;
# make-v4-esk.mjs (5.11.3: SKESK v4 with an encrypted session key),
# make-fixed-v6.mjs and make-fixed-v5.mjs (fixed/: the fuzz seeds under the key
# of fuzz/session.key) and make-nested.mjs (6.3.2: five nested layers) likewise.
