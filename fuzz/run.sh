#!/bin/sh
# Starts an AFL++ campaign on the sanitizer-instrumented quelpix: one main
# instance (-M) and N-1 secondaries (-S), all feeding the file on stdin.
# The secondaries take the option sets in turn: -gilmpu (the other byte
# primitives, literal, marker and private bodies read as content), then
# --all-blocks --fingerprint --offsets --hex --lint (every armored block, the key
# hash's tap, the frames, the chunk positions, the hex rows and the lint's
# findings beside them), then
# --json -ilmp --fingerprint --offsets (the JSON renderer and writer), then
# -l with the session key of the seeds in tests/data/dec/fixed (decryption),
# then --passphrase-file with the passphrase of the seeds in tests/data/dec
# (the string-to-key forms and their budget, and the trial of each session
# key packet), beside the session key, then --resync with --hex --fingerprint
# --offsets and with --json --all-blocks -l (the recovery after damage, the
# window and the fresh chain under each renderer), then none, as the main instance.
# Usage: fuzz/run.sh [-j CORES] [-t SECONDS] [-o OUTDIR]
#   -j   number of afl-fuzz instances (default 4)
#   -t   stop after this many seconds (default: run until interrupted)
#   -o   output directory (default build-fuzz/campaign); an existing one is resumed
# QUELPIX_FUZZ_ARGS: options given to every instance before its own (e.g. --modern).
set -eu
. "$(dirname "$0")/common.sh"

jobs=4 secs= out=$top/build-fuzz/campaign
while getopts j:t:o: opt; do
    case $opt in
    j) jobs=$OPTARG ;;
    t) secs=$OPTARG ;;
    o) out=$OPTARG ;;
    *) sed -n '2,15p' "$0" >&2; exit 2 ;;
    esac
done

bin=$("$here/build.sh" "${QUELPIX_FUZZ_BUILD:-$top/build-fuzz}" 2>/dev/null)
mkdir -p "$out"
if [ -d "$out/main/queue" ]; then
    seeds=-       # resume where the previous run stopped
    export AFL_AUTORESUME=1
else
    collect_seeds "$bin" "$out.seeds"
    seeds=$out.seeds
fi

limit=
[ -n "$secs" ] && limit="-V $secs"
pids=
stop() {
    for p in $pids; do kill "$p" 2>/dev/null || true; done
}
trap stop INT TERM

date -u +%Y-%m-%dT%H:%M:%SZ >"$out/started"
i=0
while [ "$i" -lt "$jobs" ]; do
    if [ "$i" -eq 0 ]; then role="-M main" name=main flags=
    else role="-S s$i" name=s$i flags=
        case $((i % 8)) in
        1) flags=-gilmpu ;;
        2) flags="--all-blocks --fingerprint --offsets --hex --lint" ;;
        3) flags="--json -ilmp --fingerprint --offsets" ;;
        4) flags="-l --session-key-file $here/session.key" ;;
        5) flags="-l --hex --passphrase-file $here/passphrase.txt --session-key-file $here/session.key" ;;
        6) flags="--resync --hex --fingerprint --offsets" ;;
        7) flags="--resync --json --all-blocks -l" ;;
        esac
    fi
    # shellcheck disable=SC2086
    afl-fuzz $role -i "$seeds" -o "$out" -x "$here/dict.txt" -m none -t 1000 $limit \
        -- "$bin" ${QUELPIX_FUZZ_ARGS:-} $flags >"$out/$name.log" 2>&1 &
    pids="$pids $!"
    i=$((i + 1))
done
echo "campaign: $jobs instances in $out (pids$pids); fuzz/stats.sh $out for figures" >&2
wait
date -u +%Y-%m-%dT%H:%M:%SZ >"$out/stopped"
"$here/stats.sh" "$out"
