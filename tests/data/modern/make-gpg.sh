#!/bin/sh
# Remakes the gpg-made fixtures of this folder (keys are random: the files differ
# each time, their structure does not). Needs gpg 2.2 or later.
set -e
out=$(cd "$(dirname "$0")" && pwd)
export GNUPGHOME=$(mktemp -d)
trap 'rm -rf "$GNUPGHOME"' EXIT
g() { gpg --batch --quiet --pinentry-mode loopback --passphrase '' --faked-system-time 20260101T000000! "$@"; }
for c in ed25519 nistp256 nistp384 nistp521 brainpoolP256r1 secp256k1; do
    case $c in
    ed25519) sub=cv25519 ;;
    *) sub=$c ;;
    esac
    g --quick-gen-key "$c <$c@example.org>" "$c" sign never
    fpr=$(gpg --batch --with-colons --list-keys "$c@example.org" | awk -F: '/^fpr/ { print $10; exit }')
    g --quick-add-key "$fpr" "$sub" encr never
    g --export "$c@example.org" >"$out/gpg-$c.pub"
    g --export-secret-keys "$c@example.org" >"$out/gpg-$c.sec"
done
# A signed and encrypted message to the Curve25519 subkey, uncompressed so its
# packets show; a locked key and a stub (gnu-dummy) of the primary.
printf 'hello\n' >"$GNUPGHOME/m.txt"
g --compress-algo none -r ed25519@example.org -u ed25519@example.org --sign --encrypt \
    -o "$out/gpg-ed25519-msg.gpg" "$GNUPGHOME/m.txt"
g --compress-algo none -u nistp256@example.org --sign -o "$out/gpg-nistp256-signed.gpg" "$GNUPGHOME/m.txt"
gpg --batch --pinentry-mode loopback --passphrase "" --faked-system-time 20260101T000000! \
    --export-secret-subkeys --export-options export-minimal nistp384@example.org >"$out/gpg-nistp384-stub.sec"
