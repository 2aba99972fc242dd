#!/bin/sh
# Benchmark of quelpix against the OpenPGP suites and the physical baselines.
#
#   bench/run.sh [-j|-l] [-r RUNS] [-s SCALE] [-d DATADIR] [-b BUILDDIR] [-q QUELPIX] [-o TABLE.md]
#
# Builds an optimised quelpix and the bench tools with the project's CMake (in BUILDDIR,
# default build-bench/ in the source tree), writes the inputs into DATADIR (default
# ${TMPDIR:-/tmp}/quelpix-bench, about 640 MB at scale 1) unless they are there already,
# then times every program on every input and prints one table. -q uses a quelpix binary
# built elsewhere instead. Peers that are not installed (gpg, sq, rnp) and hyperfine are
# skipped; without hyperfine the runs are timed by bench/bench.py itself. -j times --json
# instead: beside the text listing, and beside rnp's JSON on a 4 MB head of the keyring
# (and --certs --json beside the keyring's listing).
# -l times --lint beside the listings it accompanies (--modern, --json) on the keyrings.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
runs=10
scale=1
data=${TMPDIR:-/tmp}/quelpix-bench
build=$top/build-bench
quelpix=
table=
json=

while getopts jlr:s:d:b:q:o: opt; do
    case $opt in
    r) runs=$OPTARG ;;
    s) scale=$OPTARG ;;
    d) data=$OPTARG ;;
    b) build=$OPTARG ;;
    q) quelpix=$OPTARG ;;
    o) table=$OPTARG ;;
    j) json=--json ;;
    l) json=--lint ;;
    *) sed -n '2,13s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
    esac
done

jobs=$(nproc 2>/dev/null || echo 2)

# The tool itself, optimised, without the tests. QUELPIX_BENCH adds bench/ where the
# top-level build knows it; otherwise the bench tools are built on their own below.
mkdir -p "$build"
if ! cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUELPIX_TESTS=OFF \
    -DQUELPIX_BENCH=ON >"$build/configure.log" 2>&1; then
    cat "$build/configure.log" >&2
    exit 1
fi
if [ -z "$quelpix" ]; then
    cmake --build "$build" -j "$jobs" --target quelpix >/dev/null
    quelpix=$build/quelpix
fi
if cmake --build "$build" -j "$jobs" --target quelpix-benchgen quelpix-bench-inflate \
    >/dev/null 2>&1; then
    tools=$build/bench
else
    cmake -S "$here" -B "$build/bench-standalone" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build/bench-standalone" -j "$jobs" >/dev/null
    tools=$build/bench-standalone
fi

# Inputs, regenerated when the scale or the generator changed.
mkdir -p "$data"
stamp="scale=$scale $(cksum <"$here/gen.cpp") $(cat "$here"/seed/*.gpg "$here"/seed/*.sig | cksum)"
if [ "$(cat "$data/.stamp" 2>/dev/null)" != "$stamp" ]; then
    rm -f "$data/.stamp"
    "$tools/quelpix-benchgen" -s "$scale" "$here/seed" "$data"
    printf '%s\n' "$stamp" >"$data/.stamp"
fi

set -- --runs "$runs" --data "$data" --quelpix "$quelpix" \
    --inflate "$tools/quelpix-bench-inflate"
[ -n "$table" ] && set -- "$@" --markdown "$table"
[ -n "$json" ] && set -- "$@" "$json"
exec python3 "$here/bench.py" "$@"
