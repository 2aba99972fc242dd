#!/bin/sh
# Remakes the fixtures of the session key forms and of a passphrase file's
# line end (run from this directory; gpg 2.2.40 and Debian's sq 0.27):
#   pw-crlf.txt, pw-cr.txt      "password" ended by CRLF; "password\r", no LF
#   s2k0-cast5-cr.gpg           as make.sh's s2k0-cast5.gpg, under the
#                               passphrase "password\r" (gpg keeps the CR of
#                               pw-cr.txt); its session key is
#                               3:D4B3A6D640232AEE5D78E359B4F4211D
#   s2k0-cast5.line             gpg --show-session-key's line for s2k0-cast5.gpg
#   sq-cv25519-aes256.pgp       sq's public-key message to a new cv25519 key
#   sq-cv25519-aes256.key       the first line sq decrypt --dump-session-key
#                               printed for it: "Session key: " and the key
# The keys and salts are new each time: a remade fixture needs its cases read again.
set -eu
export GNUPGHOME=$(mktemp -d)
trap 'rm -rf "$GNUPGHOME"' EXIT
printf 'password\r' >pw-cr.txt
printf 'password\r\n' >pw-crlf.txt
printf "hello, world\n" >"$GNUPGHOME/m"
gpg --batch --quiet --pinentry-mode loopback --passphrase-file pw-cr.txt \
    --faked-system-time '20200913T122640!' --set-filename hello.txt \
    -z 0 --s2k-mode 0 --s2k-digest-algo SHA1 --cipher-algo CAST5 -c -o s2k0-cast5-cr.gpg "$GNUPGHOME/m"
gpg --batch --pinentry-mode loopback --passphrase-file pw.txt --show-session-key -d -o /dev/null \
    s2k0-cast5.gpg 2>&1 | grep "^gpg: session key: " >s2k0-cast5.line
sq key generate --userid '<sq@example.org>' --creation-time 20200913T122640Z --export "$GNUPGHOME/k.pgp"
sq encrypt -B --use-expired-subkey --recipient-cert "$GNUPGHOME/k.pgp" --compression none \
    --time 20200913T122640Z -o sq-cv25519-aes256.pgp "$GNUPGHOME/m"
sq decrypt --recipient-key "$GNUPGHOME/k.pgp" --dump-session-key -o /dev/null sq-cv25519-aes256.pgp 2>&1 |
    head -n 1 >sq-cv25519-aes256.key
