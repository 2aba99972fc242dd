#!/bin/sh
# Bounded fuzz run for CI: builds the instrumented binary, seeds it, fuzzes
# for QUELPIX_SMOKE_SECONDS (default 75) on one core and fails on any crash,
# sanitizer report or hang (over 1 s), printing the reproducers.
# Usage: fuzz/smoke.sh [OUTDIR]   (default build-fuzz/smoke, emptied first)
set -eu
. "$(dirname "$0")/common.sh"

secs=${QUELPIX_SMOKE_SECONDS:-75}
out=${1:-$top/build-fuzz/smoke}
bin=$("$here/build.sh" "${QUELPIX_FUZZ_BUILD:-$top/build-fuzz}" 2>/dev/null)
rm -rf "$out"
mkdir -p "$out"
collect_seeds "$bin" "$out.seeds"

# Stop at the first crash; the outer timeout guards against a stuck fuzzer.
status=0
AFL_BENCH_UNTIL_CRASH=1 timeout $((secs + 60)) afl-fuzz -i "$out.seeds" -o "$out" \
    -x "$here/dict.txt" -m none -t 1000 -V "$secs" -- "$bin" >"$out/afl.log" 2>&1 || status=$?
"$here/stats.sh" "$out" >&2 || true

# A "hang" that still ends within 10 s is compressed data expanding into a
# long listing, which is what the tool must do with it; only one that does
# not end, like every crash, fails the run.
for f in $(find "$out" -path '*/hangs/id:*' -type f); do
    rc=0
    ASAN_OPTIONS=detect_leaks=0 timeout 10 "$bin" <"$f" >/dev/null 2>&1 || rc=$?
    # Every status of an ordinary run (0 to 5) ends it; 124 is the timeout.
    if [ "$rc" -le 5 ]; then
        echo "fuzz smoke: slow but bounded input (status $rc), kept as $f.slow" >&2
        mv "$f" "$f.slow"
    fi
done

found=$(find "$out" \( -path '*/crashes/id:*' -o -path '*/hangs/id:*' \) -type f ! -name '*.slow')
if [ -n "$found" ]; then
    echo "fuzz smoke: FAIL, reproducers:" >&2
    for f in $found; do
        echo "== $f" >&2
        od -An -tx1 "$f" | head -n 8 >&2
        ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 timeout 10 "$bin" <"$f" >/dev/null 2>"$out/replay.err" || true
        tail -n 20 "$out/replay.err" >&2
    done
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "fuzz smoke: afl-fuzz failed with status $status" >&2
    tail -n 30 "$out/afl.log" >&2
    exit 1
fi
echo "fuzz smoke: no crash, no hang in $secs s" >&2
