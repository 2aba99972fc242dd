#!/bin/sh
# Under --hex the bytes of a line shown whole wait in a temporary file, and
# compressed data expands them at will: the rows of one line stop at 16 MiB
# and a count says the rest, so the file stays within that whatever the input.
# Here a 64 KB zlib packet holds a literal of 64 MiB, listed with -l under a
# file size limit of 16 MiB (32768 blocks of 512 bytes; 32 MiB where a shell
# counts 1024): the file (16 MiB less the 64 KiB held in memory) fits it, a
# file of the whole literal would not.
# Usage: hex_spool.sh QUELPIX_BINARY
set -u
bin=$1
command -v python3 >/dev/null 2>&1 || { echo "no python3 here"; exit 77; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 -c '
import sys, zlib
# literal data: format b, no filename, time 0, then 64 MiB of zeros
lit = b"b\x00\x00\x00\x00\x00" + bytes(64 << 20)
packet = b"\xcb\xff" + len(lit).to_bytes(4, "big") + lit
body = b"\x02" + zlib.compress(packet, 9)
open(sys.argv[1], "wb").write(b"\xc8\xff" + len(body).to_bytes(4, "big") + body)
' "$tmp/bomb"

# SIGXFSZ ignored: a write past the limit fails with EFBIG and the tool says so.
# The listing goes into a pipe, which the limit does not bound.
{
    sh -c 'ulimit -f 32768 && trap "" XFSZ && exec "$@"' sh "$bin" --hex -l "$tmp/bomb" 2>"$tmp/err"
    echo $? >"$tmp/rc"
} | grep -a '^#' | tail -n 1 >"$tmp/last"
rc=$(cat "$tmp/rc")
fail=0
if [ $rc -ne 0 ]; then
    echo "FAIL: status $rc, want 0"
    sed 's/^/  stderr: /' "$tmp/err"
    fail=1
fi
# The literal's line starts after the packet's 6 header octets and the 6 of
# format, name length and time: its rows stop 16777216 bytes on, at 1:16777228,
# and 67108864 - 16777216 are counted.
printf '#1:16777228  ... 50331648 bytes not shown\n' >"$tmp/want"
if ! cmp -s "$tmp/last" "$tmp/want"; then
    echo "FAIL: the literal's last row line is not the count"
    sed 's/^/  got: /' "$tmp/last"
    fail=1
fi
[ $fail -eq 0 ] && echo "hex spool: bounded"
exit $fail
