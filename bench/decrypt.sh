#!/bin/sh
# Decryption speed: a large SEIPD v2 AES-256 message (OCB, 256 KiB and 4 MiB
# chunks, written by quelpix-bench-seal) and a SEIPD v1 AES-256 one written by
# gpg, listed by quelpix under --session-key-file, against gpg --decrypt with
# the same session key to /dev/null (gpg 2.2 reads SEIPD v1 only), and
# quelpix without a key (the listing alone) and cat as baselines.
#
#   bench/decrypt.sh [-r RUNS] [-m MEGABYTES] [-d DATADIR] [-b BUILDDIR] [-q QUELPIX]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
runs=5
mb=200
data=${TMPDIR:-/tmp}/quelpix-bench-dec
build=$top/build-bench
quelpix=
while getopts r:m:d:b:q: opt; do
    case $opt in
    r) runs=$OPTARG ;;
    m) mb=$OPTARG ;;
    d) data=$OPTARG ;;
    b) build=$OPTARG ;;
    q) quelpix=$OPTARG ;;
    *) sed -n '2,8s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
    esac
done
command -v hyperfine >/dev/null || { echo "decrypt.sh: needs hyperfine" >&2; exit 1; }

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUELPIX_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target quelpix quelpix-bench-seal >/dev/null
[ -n "$quelpix" ] || quelpix=$build/quelpix
seal=$build/bench/quelpix-bench-seal

mkdir -p "$data"
key=000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f
umask 077
printf '9:%s\n' "$key" >"$data/v2.key"
for c in 12 16; do
    [ -f "$data/v2-ocb-c$c.pgp" ] || "$seal" "$mb" "$c" 2 "$key" "$data/v2-ocb-c$c.pgp"
done
GNUPGHOME=$data/gnupg
export GNUPGHOME
mkdir -p "$GNUPGHOME"
if command -v gpg >/dev/null && [ ! -s "$data/v1.key" ]; then
    printf 'bench\n' >"$data/pw"
    head -c $((mb * 1048576)) /dev/zero | tr '\0' 'a' >"$data/plain"
    gpg --batch --quiet --pinentry-mode loopback --passphrase-file "$data/pw" -z 0 \
        --cipher-algo AES256 -c -o "$data/v1.gpg" "$data/plain"
    gpg --batch --pinentry-mode loopback --passphrase-file "$data/pw" --show-session-key \
        -d -o /dev/null "$data/v1.gpg" 2>&1 | sed -n "s/^gpg: session key: '\(.*\)'/\1/p" >"$data/v1.key"
    rm -f "$data/plain"
fi

t() {
    hyperfine -N -w 1 -r "$runs" --export-json "$data/t.json" "$1" >/dev/null 2>&1
    python3 -c "import json,statistics as s; r=json.load(open('$data/t.json'))['results'][0]; print('%.4f' % s.median(r['times']))"
}
row() { # name input command
    size=$(stat -c %s "$2")
    sec=$(t "$3")
    printf '| %-44s | %6.1f | %8s | %7.1f |\n' "$1" "$(echo "$size / 1000000" | bc -l)" "$sec" \
        "$(echo "$size / 1000000 / $sec" | bc -l)"
}
echo "| program and input | MB | median s | MB/s |"
echo "|---|---:|---:|---:|"
for c in 12 16; do
    f=$data/v2-ocb-c$c.pgp
    row "quelpix, SEIPD v2 OCB, chunk octet $c" "$f" "$quelpix --session-key-file $data/v2.key $f"
done
row "quelpix without a key, SEIPD v2 (baseline)" "$data/v2-ocb-c12.pgp" "$quelpix $data/v2-ocb-c12.pgp"
row "cat (baseline)" "$data/v2-ocb-c12.pgp" "cat $data/v2-ocb-c12.pgp"
if [ -s "$data/v1.key" ]; then
    row "quelpix, SEIPD v1 (CFB, MDC)" "$data/v1.gpg" "$quelpix --session-key-file $data/v1.key $data/v1.gpg"
    row "gpg --decrypt, SEIPD v1, to /dev/null" "$data/v1.gpg" \
        "gpg --batch --quiet --override-session-key $(cat "$data/v1.key") -d -o /dev/null $data/v1.gpg"
fi
