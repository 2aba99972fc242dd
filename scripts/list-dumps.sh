#!/bin/sh
# Lists every file under a directory of dump files with quelpix, several at a
# time (xargs -P), and writes the listings in the order of the file names, each
# as soon as the ones before it are written: the output is that of listing the
# files one after another, only sooner.
# Usage: scripts/list-dumps.sh [-j JOBS] [-q QUELPIX] DIR [QUELPIX OPTION...]
#   -j  listings run at once (default: the processors online)
#   -q  the quelpix binary (default: quelpix on PATH)
# Each listing follows a line naming its file: `==> PATH <==` as head(1) writes
# it, or with --json `{"file":"PATH"}` (a backslash or quote in PATH escaped).
# A file's diagnostics go to standard error when its listing is written, each
# line after `PATH: `. The status is the highest of the listings' (0 when every
# one is complete; see quelpix(1), EXIT STATUS); 2 for a usage error. Paths
# with a line end in them are not listed. Disk: the listings that finish ahead
# of the one being written wait in a temporary directory.
set -eu

usage() {
    echo "usage: $0 [-j JOBS] [-q QUELPIX] DIR [QUELPIX OPTION...]" >&2
    exit 2
}

jobs=$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)
quelpix=quelpix
while getopts j:q: o; do
    case $o in
    j) jobs=$OPTARG ;;
    q) quelpix=$OPTARG ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || usage
dir=$1
shift
case $jobs in '' | *[!0-9]* | 0) usage ;; esac
[ -d "$dir" ] || { echo "$0: $dir is no directory" >&2; exit 2; }
command -v "$quelpix" >/dev/null 2>&1 || { echo "$0: no $quelpix to run" >&2; exit 2; }

json=false
for a in "$@"; do
    if [ "$a" = --json ]; then json=true; fi
done

tmp=$(mktemp -d)
worker=
trap 'if [ -n "$worker" ]; then kill "$worker" 2>/dev/null || true; fi; rm -rf "$tmp"' EXIT
trap 'exit 130' INT TERM

# The options, quoted for the workers' shell.
: >"$tmp/opts"
for a in "$@"; do
    printf " '%s'" "$(printf '%s' "$a" | sed "s/'/'\\\\''/g")" >>"$tmp/opts"
done

find "$dir" -type f | LC_ALL=C sort >"$tmp/files"
count=$(wc -l <"$tmp/files")

# A worker lists file N into N.out and N.err, then writes its status to N.st
# through a rename, last: the writer below takes a listing once N.st is there.
awk '{ print NR; print }' "$tmp/files" | tr '\n' '\0' |
    QUELPIX=$quelpix TMPD=$tmp xargs -0 -n 2 -P "$jobs" sh -c '
        n=$1 f=$2
        eval "set -- $(cat "$TMPD/opts")"
        st=0
        "$QUELPIX" "$@" "$f" >"$TMPD/$n.out" 2>"$TMPD/$n.err" || st=$?
        echo $st >"$TMPD/$n.tmp" && mv "$TMPD/$n.tmp" "$TMPD/$n.st"
    ' sh &
worker=$!

status=0
n=0
while [ "$n" -lt "$count" ]; do
    n=$((n + 1))
    while [ ! -e "$tmp/$n.st" ]; do
        if ! kill -0 "$worker" 2>/dev/null && [ ! -e "$tmp/$n.st" ]; then
            echo "$0: the listing of file $n did not run" >&2
            exit 2
        fi
        sleep 0.02
    done
    f=$(sed -n "${n}p" "$tmp/files")
    if $json; then
        printf '{"file":"%s"}\n' "$(printf '%s' "$f" | sed 's/\\/\\\\/g; s/"/\\"/g')"
    else
        printf '==> %s <==\n' "$f"
    fi
    cat "$tmp/$n.out"
    sed "s|^|$(printf '%s' "$f" | sed 's/[\\|&]/\\&/g'): |" "$tmp/$n.err" >&2
    st=$(cat "$tmp/$n.st")
    if [ "$st" -gt "$status" ]; then status=$st; fi
    rm -f "$tmp/$n.out" "$tmp/$n.err" "$tmp/$n.st"
done
wait "$worker" || true
worker=
exit "$status"
