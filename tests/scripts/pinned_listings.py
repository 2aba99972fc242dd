#!/usr/bin/env python3
"""Pins the listing of every known input to a checked-in table.

For each input and each option set (none, -u, -gilmpu) the table holds the
status and the sha256 digests of stdout and stderr, run under TZ=UTC and
LC_ALL=C with the input on stdin and argv[0] "quelpix", so neither the build
directory nor the fixture paths reach the output. Inputs:
every fixture the sweep lists, every input of a golden case given as hex
or text (the first under the case's name, a further one as "NAME [input
N]"), every file of the shared corpus (skipped when absent), and the
sweep's prefixes and single-byte changes of each fixture with a fixed prefix
cap, so the set does not shift when fixtures are added. A whole input whose
bytes differ from the pinned ones is reported once, not row by row. A pinned
input whose name is no longer made, as when cases become rows of one, is
checked under its pinned name wherever its bytes still are. Inputs
that took over a second when pinned (multi-gigabyte decompressions in the
corpus) are marked slow in the table and checked only on request.

Usage: pinned_listings.py [--update] QUELPIX_BINARY
  --update  rewrites the table from this binary. Only for a deliberate change
            of the listing: every row it changes is a change users see.
Environment:
  QUELPIX_SOURCE_DIR  top of the source tree (default: two levels up)
  QUELPIX_PIN_SUBSET  check 1 in N derived rows (prefixes, byte changes);
                      default 1, or 8 for a sanitizer build; whole inputs
                      are always checked
  QUELPIX_PIN_SLOW    1 checks the slow rows too (about 200 s of CPU)
  QUELPIX_PIN_JOBS    parallel runs (default: the CPUs this process may use)
  QUELPIX_PIN_TIMEOUT seconds per run (default 60)
"""
import concurrent.futures
import gzip
import hashlib
import multiprocessing
import os
import subprocess
import sys
import threading
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
import sweep  # noqa: E402
import run_cases  # noqa: E402

# Outside tests/data, which the sweep walks for fixtures.
TABLE = "tests/pinned/listings.tsv.gz"
OPTION_SETS = ("", "-u", "-gilmpu")
# Fixed, not the sweep's budget share, which shrinks as fixtures are added.
PREFIX_CAP = 64
SANITIZER_SUBSET = 8
# Inputs slower than this when pinned (multi-gigabyte decompressions) are
# checked only on request.
SLOW_SECONDS = 1.0


def digest(data):
    return hashlib.sha256(data).hexdigest()


def inputs(top, corpus):
    """(key, bytes, parent) in a fixed order; parent is the key of the
    fixture a prefix or byte change was made from, None for whole inputs."""
    files = set()
    for path in sweep.fixtures(top):
        name = os.path.relpath(path, top)
        with open(path, "rb") as f:
            data = f.read()
        files.add(data)
        yield name, data, None
        for label, how, args in sweep.jobs_for(name, data, PREFIX_CAP):
            if args:
                continue  # the same change again for the sweep's second option set
            yield "%s @ %s" % (name, label[len(name) + 2:]), sweep.make_input(data, how), name
    for path in sorted(os.listdir(os.path.join(top, "tests/cases"))):
        if not path.endswith(".t"):
            continue
        names = {}
        for case in run_cases.parse_cases(os.path.join(top, "tests/cases", path)):
            n = names.get(case["name"], 0) + 1
            names[case["name"]] = n
            key = "tests/cases/%s: %s%s" % (path, case["name"], " #%d" % n if n > 1 else "")
            for i, (_label, data) in enumerate(case["inputs"]):
                if not data or data in files:
                    continue  # no input, or a fixture read by "--- input file"
                yield key + (" [input %d]" % (i + 1) if i else ""), data, None
    if corpus is not None:
        for root, dirs, names in os.walk(corpus):
            dirs.sort()
            for name in sorted(names):
                path = os.path.join(root, name)
                if os.path.isfile(path):
                    with open(path, "rb") as f:
                        yield "corpus/" + os.path.relpath(path, corpus), f.read(), None


def is_sanitized(binary):
    with open(binary, "rb") as f:
        image = f.read()
    # Statically or dynamically linked, an ASan binary names its runtime.
    return b"__asan_init" in image or b"AddressSanitizer" in image


# Set before the pool forks, so the workers share the inputs without copies.
WORK = {}
CONF = {}
STREAMED = set()  # the inputs whose listings are hashed as they come


def run(job):
    d, opts = job
    argv = ["quelpix"] + ([opts] if opts else [])
    start = time.monotonic()
    if d not in STREAMED:
        try:
            p = subprocess.run(argv, executable=CONF["binary"], input=WORK[d], capture_output=True,
                               env=CONF["env"], timeout=CONF["timeout"], cwd="/")
        except subprocess.TimeoutExpired:
            return job, ("timeout", "-", "-"), CONF["timeout"]
        return job, (str(p.returncode), digest(p.stdout), digest(p.stderr)), time.monotonic() - start
    # A corpus file's listing is hashed as it comes, never held: a literal of 4 GiB
    # under -gilmpu lists as 16 GB.
    p = subprocess.Popen(argv, executable=CONF["binary"], stdin=subprocess.PIPE,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=CONF["env"], cwd="/")
    err = []

    def feed():
        try:
            p.stdin.write(WORK[d])
        except BrokenPipeError:
            pass
        finally:
            try:
                p.stdin.close()
            except BrokenPipeError:
                pass

    threads = [threading.Thread(target=feed), threading.Thread(target=lambda: err.append(p.stderr.read()))]
    for t in threads:
        t.start()
    killed = []

    def kill():
        killed.append(True)
        p.kill()

    timer = threading.Timer(CONF["timeout"], kill)
    timer.start()
    out = hashlib.sha256()
    for piece in iter(lambda: p.stdout.read(1 << 20), b""):
        out.update(piece)
    for t in threads:
        t.join()
    status = p.wait()
    timer.cancel()
    if killed:
        return job, ("timeout", "-", "-"), CONF["timeout"]
    return job, (str(status), out.hexdigest(), digest(err[0])), time.monotonic() - start


def read_table(path):
    rows = {}
    with gzip.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            key, opts, status, out, err, inp, slow = line.rstrip("\n").split("\t")
            rows[(key, opts)] = (status, out, err, inp, slow)
    return rows


def write_table(path, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = ["# Pinned listings of every known input; regenerate only for a deliberate change\n",
            "# of the listing, with: tests/scripts/pinned_listings.py --update build/quelpix\n",
            "# input\toptions\tstatus\tstdout\tstderr\tinput digest (whole inputs)\tslow\n"]
    for (key, opts), row in rows.items():
        text.append("\t".join((key, opts) + row) + "\n")
    # No time stamp in the gzip header: the same rows give the same bytes.
    with open(path, "wb") as raw, gzip.GzipFile(fileobj=raw, mode="wb", mtime=0, compresslevel=9) as f:
        f.write("".join(text).encode("utf-8"))


def label(key, opts):
    return "%s [%s]" % (key, opts or "no options")


def main():
    args = sys.argv[1:]
    update = "--update" in args
    args = [a for a in args if a != "--update"]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    began = time.monotonic()
    binary = os.path.abspath(args[0])
    top = os.path.abspath(os.environ.get("QUELPIX_SOURCE_DIR") or os.path.join(HERE, "..", ".."))
    corpus = os.path.join(top, "..", "shared", "corpus")
    if not os.path.isdir(corpus):
        corpus = None
    sanitized = is_sanitized(binary)
    subset = int(os.environ.get("QUELPIX_PIN_SUBSET", "0")) or (SANITIZER_SUBSET if sanitized else 1)
    slow_too = os.environ.get("QUELPIX_PIN_SLOW") == "1" or update
    workers = int(os.environ.get("QUELPIX_PIN_JOBS", "0")) or len(os.sched_getaffinity(0)) or 2
    CONF.update(binary=binary, timeout=float(os.environ.get("QUELPIX_PIN_TIMEOUT", "60")), env={
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TZ": "UTC", "LC_ALL": "C",
        "ASAN_OPTIONS": "detect_leaks=0:abort_on_error=1",
        "UBSAN_OPTIONS": "halt_on_error=1:abort_on_error=1:print_stacktrace=1"})
    table_path = os.path.join(top, TABLE)
    if update and (subset != 1 or corpus is None):
        print("--update needs every row: the shared corpus present and no subset", file=sys.stderr)
        return 2
    pinned = {} if update else read_table(table_path)

    failures = []
    rows = []           # (key, input sha256, input digest or "")
    made = set()
    changed = set()     # whole inputs whose bytes differ from the pinned ones
    new = skipped_slow = 0
    whole = {}          # input digest -> bytes, for every whole input made
    for key, data, parent in inputs(top, corpus):
        made.add(key)
        inp = digest(data) if parent is None else ""
        if inp and not key.startswith("corpus/"):
            whole.setdefault(inp, data)
        if not update:
            if parent in changed:
                continue
            want = pinned.get((key, ""))
            if want is None:
                new += 1
                continue
            if inp and inp != want[3]:
                changed.add(key)
                failures.append("%s: the input itself changed (%s, pinned %s)" % (key, inp, want[3]))
                continue
            if parent is not None and subset > 1 and zlib.crc32(key.encode()) % subset:
                continue
            if want[4] and not slow_too:
                skipped_slow += 1
                continue
        d = hashlib.sha256(data).digest()
        WORK.setdefault(d, data)
        if key.startswith("corpus/"):
            STREAMED.add(d)
        rows.append((key, d, inp))
    # A pinned whole input under a name no longer made, whose bytes are.
    if not update:
        for key, opts in pinned:
            want = pinned[(key, opts)]
            if (not opts and key not in made and " @ " not in key and want[3] in whole
                    and (slow_too or not want[4])):
                made.add(key)
                d = hashlib.sha256(whole[want[3]]).digest()
                WORK.setdefault(d, whole[want[3]])
                rows.append((key, d, want[3]))
    # Identical bytes run once per option set, whatever their names.
    jobs = sorted({(d, opts) for _key, d, _inp in rows for opts in OPTION_SETS})

    results = {}
    pool = concurrent.futures.ProcessPoolExecutor(workers, mp_context=multiprocessing.get_context("fork"))
    with pool:
        for job, result, seconds in pool.map(run, jobs, chunksize=32):
            results[job] = (result, seconds)

    got = {}
    for key, d, inp in rows:
        slow = max(results[(d, opts)][1] for opts in OPTION_SETS) > SLOW_SECONDS
        for opts in OPTION_SETS:
            got[(key, opts)] = results[(d, opts)][0] + (inp, "slow" if slow else "")

    if update:
        write_table(table_path, got)
        print("pinned: wrote %d rows (%d distinct runs, %d slow rows) to %s in %.1f s" %
              (len(got), len(jobs), sum(1 for r in got.values() if r[4]), TABLE,
               time.monotonic() - began))
        return 0

    for k, (status, out, err, _inp, _slow) in got.items():
        want = pinned[k]
        what = []
        if want[0] != status:
            what.append("status %s, pinned %s" % (status, want[0]))
        if want[1] != out:
            what.append("stdout differs")
        if want[2] != err:
            what.append("stderr differs")
        if what:
            failures.append("%s: %s" % (label(*k), ", ".join(what)))
    for key, opts in pinned:
        parent = key.split(" @ ")[0]
        if opts or key in made or parent in changed or (parent != key and parent not in made):
            continue
        if corpus is None and key.startswith("corpus/"):
            continue
        failures.append("%s: pinned input no longer made" % key)

    corpus_rows = sum(1 for k in pinned if k[0].startswith("corpus/"))
    notes = []
    if subset > 1:
        notes.append("1 in %d prefixes and byte changes" % subset)
    if corpus is None:
        notes.append("%d corpus rows skipped, no shared corpus" % corpus_rows)
    if skipped_slow:
        notes.append("%d slow rows skipped, QUELPIX_PIN_SLOW=1 checks them" % (skipped_slow * len(OPTION_SETS)))
    if new:
        notes.append("%d inputs newer than the table" % new)
    print("pinned: %d of %d rows checked, %d distinct runs, %d failures, %.1f s%s" %
          (len(got), len(pinned), len(jobs), len(failures), time.monotonic() - began,
           "".join("; " + n for n in notes)))
    for line in failures[:200]:
        print("FAIL " + line)
    if len(failures) > 200:
        print("... and %d more" % (len(failures) - 200))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
