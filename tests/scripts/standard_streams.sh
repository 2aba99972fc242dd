#!/bin/sh
# A standard descriptor the caller left closed is not handed to the first
# file the tool opens: with standard error closed, the --hex spool of a long
# line must not take descriptor 2 (a diagnostic would land in the listing as
# if it were input); with standard output closed, the listing must not go
# into the spool, and the run ends as a failed write does. A closed standard
# input is a read error, not an empty input.
# Usage: standard_streams.sh QUELPIX_BINARY
set -u
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
bad() {
    echo "FAIL: $1"
    fail=1
}

# A user ID that declares 80000 octets (cd ff, a five-octet length) and has
# 70000: longer than the 64 KiB a --hex line holds in memory, so its bytes
# spill into the temporary file, and the input ends inside it: "unexpected
# end of file.", then the rows kept so far, read back from the spool.
python3 -c '
import sys
sys.stdout.buffer.write(b"\xcd\xff" + (80000).to_bytes(4, "big") + b"A" * 70000)
' >"$tmp/long"

"$bin" --hex "$tmp/long" >"$tmp/want" 2>"$tmp/want.err"
want_rc=$?
[ $want_rc -eq 1 ] || bad "the reference run: status $want_rc, want 1"
[ "$(cat "$tmp/want.err")" = "quelpix: unexpected end of file." ] || bad "the reference run's stderr: $(cat "$tmp/want.err")"

# Standard error closed: the same listing, byte for byte, and the same status.
"$bin" --hex "$tmp/long" >"$tmp/out" 2>&-
rc=$?
[ $rc -eq $want_rc ] || bad "2>&-: status $rc, want $want_rc"
cmp -s "$tmp/out" "$tmp/want" || bad "2>&-: the listing differs from the one with stderr open"
if grep -q 'unexpected end of file' "$tmp/out"; then bad "2>&-: the diagnostic is in the listing"; fi

# Standard output closed: nothing goes anywhere but the failed write's line,
# and the run stops at that write, before the input's end is met.
"$bin" --hex "$tmp/long" >&- 2>"$tmp/err"
rc=$?
[ $rc -eq 1 ] || bad ">&-: status $rc, want 1"
printf '%s\n' "quelpix: can't write the listing (Bad file descriptor)." >"$tmp/err.want"
cmp -s "$tmp/err" "$tmp/err.want" || bad ">&-: stderr is $(cat "$tmp/err")"

# Both closed: still no listing in the spool and the status of a failed write.
"$bin" --hex "$tmp/long" >&- 2>&-
rc=$?
[ $rc -eq 1 ] || bad ">&- 2>&-: status $rc, want 1"

# Standard input closed, no operand: a read error.
"$bin" <&- >"$tmp/out" 2>"$tmp/err"
rc=$?
[ $rc -eq 1 ] || bad "<&-: status $rc, want 1"
[ ! -s "$tmp/out" ] || bad "<&-: something was listed"
[ "$(cat "$tmp/err")" = "quelpix: can't read the input (Bad file descriptor)." ] || bad "<&-: stderr is $(cat "$tmp/err")"

[ $fail -eq 0 ] && echo "standard streams: all cases pass"
exit $fail
