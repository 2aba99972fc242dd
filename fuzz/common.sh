# Shared by run.sh and smoke.sh: the fuzzing environment and the seed set.
# shellcheck shell=sh

top=$(cd "$(dirname "$0")/.." && pwd)
here=$top/fuzz

# afl-fuzz as root on a fresh machine: no CPU governor or core_pattern
# tuning, no screen. Sanitizer reports must end in abort() so that the
# fuzzer sees a crash: status 1 is an ordinary outcome of quelpix. The RSS
# limit turns unbounded memory into a crash as well.
export AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_UI=1
export AFL_TRY_AFFINITY=1
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=0:symbolize=0:allocator_may_return_null=1:hard_rss_limit_mb=512
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=0:symbolize=0
export TZ=UTC LC_ALL=C

# collect_seeds BINARY OUTDIR: the hand-made seeds, every fixture under
# tests/data and examples (and the directories in QUELPIX_FUZZ_EXTRA, a
# colon-separated list) up to 64 KiB, minimised by coverage with afl-cmin.
collect_seeds() {
    # sh has no local variables: every name here is prefixed.
    cs_bin=$1 cs_out=$2
    cs_raw=$cs_out.raw
    rm -rf "$cs_raw" "$cs_out"
    mkdir -p "$cs_raw"
    python3 "$here/seeds.py" "$cs_raw"
    for cs_d in "$top/tests/data" "$top/examples" $(echo "${QUELPIX_FUZZ_EXTRA:-}" | tr ':' ' '); do
        [ -d "$cs_d" ] || continue
        find "$cs_d" -type f -size -65537c ! -name '*.md' ! -name '*.t' | sort | while read -r f; do
            cp "$f" "$cs_raw/fix-$(printf '%s' "$f" | cksum | cut -d' ' -f1)-$(basename "$f")"
        done
    done
    # afl-cmin keeps the smallest input for every edge; it wants no crash
    # among them, and ASan needs no memory limit.
    AFL_QUIET=1 afl-cmin -i "$cs_raw" -o "$cs_out" -m none -t 2000 -- "$cs_bin" >"$cs_out.cmin.log" 2>&1 || {
        echo "afl-cmin failed, seeding with every collected file (see $cs_out.cmin.log)" >&2
        rm -rf "$cs_out"
        cp -r "$cs_raw" "$cs_out"
    }
    rm -rf "$cs_raw"
    echo "seeds: $(ls "$cs_out" | wc -l) files in $cs_out" >&2
}
