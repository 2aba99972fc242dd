#!/bin/sh
# Prints the figures of a campaign: executions, corpus, edges, crashes and
# hangs summed over the instances, and the longest run time.
# Usage: fuzz/stats.sh OUTDIR
set -eu
out=${1:?usage: stats.sh OUTDIR}
for f in "$out"/*/fuzzer_stats; do
    [ -f "$f" ] && cat "$f" && echo "--"
done | awk -F' *: *' '
    $1 == "execs_done" { execs += $2 }
    $1 == "corpus_count" { if ($2 > paths) paths = $2 }
    $1 == "corpus_found" { found += $2 }
    $1 == "edges_found" { if ($2 > edges) edges = $2 }
    $1 == "total_edges" { total = $2 }
    $1 == "saved_crashes" { crashes += $2 }
    $1 == "saved_hangs" { hangs += $2 }
    $1 == "run_time" { if ($2 > secs) secs = $2 }
    $1 == "--" || $0 == "--" { n++ }
    END {
        printf "instances %d\nexecutions %d\nlargest corpus (paths) %d\nnew paths found %d\n", n, execs, paths, found
        printf "edges %d of %d\ncrashes %d\nhangs %d\nrun time %d s\n", edges, total, crashes, hangs, secs
    }'
# Wall-clock span, when run.sh recorded it.
if [ -f "$out/started" ]; then
    echo "started $(cat "$out/started")"
    [ -f "$out/stopped" ] && echo "stopped $(cat "$out/stopped")"
fi
# Unique crash and hang files, for triage.
find "$out" -path '*/crashes/id:*' -o -path '*/hangs/id:*' 2>/dev/null | sed 's/^/  /'
