#!/bin/sh
# A listing that cannot be written is a failure: into a full device or a
# closed stdout the tool must end with a diagnostic and status 1. A reader
# that closes the pipe early ends it quietly, as any Unix filter.
# Usage: write_errors.sh QUELPIX_BINARY
set -u
bin=$1
[ -c /dev/full ] || { echo "no /dev/full here"; exit 77; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
bad() {
    echo "FAIL: $1"
    [ -s "$tmp/err" ] && sed 's/^/  stderr: /' "$tmp/err"
    fail=1
}

# One user ID packet "abc": a listing of one line, well under any buffer.
printf '\264\003abc' >"$tmp/small"
# 32768 of them: about 1.2 MB of listing, far beyond pipe and stdio buffers.
cp "$tmp/small" "$tmp/big"
i=0
while [ $i -lt 15 ]; do
    cat "$tmp/big" "$tmp/big" >"$tmp/big2" && mv "$tmp/big2" "$tmp/big"
    i=$((i + 1))
done

# check NAME FILE REDIRECT EXPECTED_STDERR_LINE
check() {
    name=$1 file=$2 redir=$3 want=$4
    case $redir in
    full) "$bin" "$tmp/$file" >/dev/full 2>"$tmp/err" ;;
    closed) "$bin" "$tmp/$file" >&- 2>"$tmp/err" ;;
    esac
    rc=$?
    [ $rc -eq 1 ] || bad "$name: status $rc, want 1"
    printf '%s\n' "$want" >"$tmp/want"
    cmp -s "$tmp/err" "$tmp/want" || bad "$name: stderr is not the one diagnostic line '$want'"
}

full="quelpix: can't write the listing (No space left on device)."
closed="quelpix: can't write the listing (Bad file descriptor)."
# The small listing fails only at the final flush, the big one mid-run.
check "short listing into /dev/full" small full "$full"
check "long listing into /dev/full" big full "$full"
check "short listing into closed stdout" small closed "$closed"
check "long listing into closed stdout" big closed "$closed"

# A fatal input error while the listing cannot be written still ends with
# status 1, and the write failure is reported besides the input's own message.
printf '\264\005abc' >"$tmp/trunc"
"$bin" "$tmp/trunc" >/dev/full 2>"$tmp/err"
rc=$?
[ $rc -eq 1 ] || bad "truncated input into /dev/full: status $rc, want 1"
printf '%s\n' "quelpix: unexpected end of file." "$full" >"$tmp/want"
cmp -s "$tmp/err" "$tmp/want" || bad "truncated input into /dev/full: unexpected stderr"

# Nothing to write is no write error: usage goes to stderr only.
"$bin" -h >/dev/full 2>/dev/null
rc=$?
[ $rc -eq 0 ] || bad "-h with stdout on /dev/full: status $rc, want 0"

# An early-closing reader: no diagnostic, and the reader got its lines.
# The status of the tool itself is that of SIGPIPE and is not looked at.
("$bin" "$tmp/big" 2>"$tmp/err"; echo $? >"$tmp/rc") | head -n 1 >"$tmp/out"
printf 'Old: User ID Packet(tag 13)(3 bytes)\n' >"$tmp/want"
cmp -s "$tmp/out" "$tmp/want" || bad "| head: the reader did not get the first line"
[ -s "$tmp/err" ] && bad "| head: the tool printed a diagnostic"
rc=$(cat "$tmp/rc")
[ "$rc" -ne 1 ] || bad "| head: the tool reported a failure (status 1)"

# A write that fails mid-run ends the run there, the rest of the input unread:
# its producer, the writer of a pipe, then sees its reader gone (killed by
# SIGPIPE, or a write error), where one that wrote everything was read to the
# end. The input is compressed data in stored blocks, so that its 4 MB are
# those of its 800,000 user IDs, far beyond every buffer between the producer
# and the decoders (pipe, stdin, the decompressor's input and what it decodes
# ahead); the first 64 KiB of the listing cover about 9 KB of it.
if command -v python3 >/dev/null 2>&1; then
    python3 -c '
import sys, zlib
# algorithm 2 (ZLIB), then the stream; a new-format header with a 5-octet length
body = b"\x02" + zlib.compress(b"\xb4\x03abc" * 800000, 0)
open(sys.argv[1], "wb").write(b"\xc8\xff" + len(body).to_bytes(4, "big") + body)
' "$tmp/zbig"
    # stops NAME WANT_STDERR_LINE COMMAND...: COMMAND reads the input from a pipe
    stops() {
        name=$1 want=$2
        shift 2
        { cat "$tmp/zbig" 2>/dev/null; echo $? >"$tmp/catrc"; } | { "$@" 2>"$tmp/err"; echo $? >"$tmp/rc"; }
        rc=$(cat "$tmp/rc")
        [ "$rc" -eq 1 ] || bad "$name: status $rc, want 1"
        printf '%s\n' "$want" >"$tmp/want"
        cmp -s "$tmp/err" "$tmp/want" || bad "$name: stderr is not the one diagnostic line '$want'"
        [ "$(cat "$tmp/catrc")" -ne 0 ] || bad "$name: the whole input was read after the write failed"
    }
    for o in "" --json --hex; do
        stops "compressed input into /dev/full ${o:-(default)}" "$full" \
            sh -c '"$1" $2 >/dev/full' sh "$bin" "$o"
    done
    # A closed pipe with SIGPIPE ignored (inherited by the tool): EPIPE, said once.
    stops "compressed input into a closed pipe, SIGPIPE ignored" \
        "quelpix: can't write the listing (Broken pipe)." \
        sh -c 'trap "" PIPE; { "$1"; echo $? >"$2"; } | true; exit "$(cat "$2")"' sh "$bin" "$tmp/piperc"
else
    echo "no python3: the mid-run cases are skipped"
fi

[ $fail -eq 0 ] && echo "write errors: all cases pass"
exit $fail
