#!/usr/bin/env python3
"""Times quelpix, the OpenPGP suites and the physical baselines on the benchmark inputs.

Called by bench/run.sh, which builds the tools and writes the inputs. Every program runs
on every input it applies to: several timed runs after one warm-up (hyperfine when it is
installed, else a timing loop here), the median kept; one more run under /usr/bin/time -v
gives the peak RSS and the exit status. Prints one table (Markdown), also written to
--markdown FILE when given.

Ratios are of median times: "÷ best peer" is the time over the fastest peer's time on the
same input (0.20 = five times the fastest peer's throughput); "÷ baseline" is the time
over `cat FILE` for stored inputs, over the decompress-only program for compressed ones.
"""
import argparse
import datetime
import json
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import shlex
import time

INPUTS = [
    # file, description, compressed[, quelpix's options]
    ("keyring.gpg", "keyring, binary", False),
    ("keyring.asc", "keyring, armored", False),
    ("keyring-blocks.asc", "keyring, a block a key, --all-blocks", False, ["--all-blocks"]),
    ("keyring.gpg", "keyring, binary, --hex", False, ["--hex"]),
    ("literal.gpg", "stored literal, definite", False),
    ("literal-partial.gpg", "stored literal, partial", False),
    ("zlib.gpg", "zlib signed text", True),
    ("bzip2.gpg", "bzip2 signed text", True),
    ("armored.asc", "armored stored literal", False),
    ("tiny.gpg", "one tiny packet", False),
]


def peers(tmp):
    """The suites that are installed, as (name, argv-prefix, argv-suffix)."""
    found = []
    if shutil.which("gpg"):
        home = os.path.join(tmp, "gnupg")
        os.mkdir(home, 0o700)
        found.append(("gpg --list-packets", ["gpg", "--homedir", home, "--batch", "--list-packets"]))
    if shutil.which("sq"):
        found.append(("sq packet dump", ["sq", "packet", "dump"]))
    if shutil.which("rnp"):
        home = os.path.join(tmp, "rnp")
        os.mkdir(home, 0o700)
        found.append(("rnp --list-packets", ["rnp", "--homedir", home, "--list-packets"]))
    return found


def time_hyperfine(argv, runs, tmp, warmup=1):
    out = os.path.join(tmp, "h.json")
    cmd = " ".join(shlex.quote(a) for a in argv)
    subprocess.run(
        ["hyperfine", "-N", "-i", "--style", "none", "--warmup", str(warmup), "--runs", str(runs),
         "--export-json", out, cmd],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(out) as f:
        return json.load(f)["results"][0]["median"]


def time_loop(argv, runs):
    times = []
    for i in range(runs + 1):
        t = time.perf_counter()
        subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if i:
            times.append(time.perf_counter() - t)
    return statistics.median(times)


def rss_and_status(argv):
    """Peak RSS in KiB (None without /usr/bin/time) and the exit status of one run."""
    if not os.path.exists("/usr/bin/time"):
        p = subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return None, p.returncode
    p = subprocess.run(["/usr/bin/time", "-v"] + argv, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, text=True, errors="replace")
    rss, status = None, p.returncode
    for line in p.stderr.splitlines():
        line = line.strip()
        if line.startswith("Maximum resident set size (kbytes):"):
            rss = int(line.split(":")[1])
        elif line.startswith("Exit status:"):
            status = int(line.split(":")[1])
    return rss, status


def version_of(argv):
    try:
        p = subprocess.run(argv, capture_output=True, text=True, timeout=20)
        return (p.stdout or p.stderr).splitlines()[0].strip()
    except Exception:
        return "?"


def keyring_head(src, dst, size):
    """The first keys of a binary keyring, cut before the first public key packet
    (tag 6) at or past size bytes. The keyring's headers have definite lengths."""
    with open(src, "rb") as f:
        data = f.read()
    pos = 0
    while pos < len(data):
        h = data[pos]
        if h & 0x40:
            tag, b = h & 0x3F, data[pos + 1]
            if b < 192:
                hl, n = 2, b
            elif b < 224:
                hl, n = 3, ((b - 192) << 8) + data[pos + 2] + 192
            else:
                hl, n = 6, int.from_bytes(data[pos + 2:pos + 6], "big")
        else:
            tag, lt = (h >> 2) & 15, h & 3
            hl = 1 + (1, 2, 4)[lt]
            n = int.from_bytes(data[pos + 1:pos + hl], "big")
        if tag == 6 and pos >= size:
            break
        pos += hl + n
    with open(dst, "wb") as f:
        f.write(data[:pos])


def json_table(a, hyperfine, tmp):
    """--json beside the text listing, and beside rnp's JSON packet listing (which
    builds the whole document in memory, so it gets a 4 MB head of the keyring);
    for the keyring, --certs --json too."""
    head = os.path.join(tmp, "keyring-4mb.gpg")
    keyring = os.path.join(a.data, "keyring.gpg")
    cases = []
    if os.path.exists(keyring):
        keyring_head(keyring, head, 4_000_000)
        cases.append((head, "keyring, first 4 MB", []))
    for name, desc, _, *opts in INPUTS:
        path = os.path.join(a.data, name)
        if os.path.exists(path) and name != "tiny.gpg":
            cases.append((path, desc, (opts[0] if opts else []) + (["-l"] if name.startswith("literal") else [])))
    rnp = None
    if shutil.which("rnp"):
        home = os.path.join(tmp, "rnp")
        os.makedirs(home, 0o700, exist_ok=True)
        rnp = ["rnp", "--homedir", home, "--list-packets", "--json"]
    rows = []
    for path, desc, opts in cases:
        size = os.path.getsize(path)
        progs = [("quelpix" + "".join(" " + o for o in opts), [a.quelpix] + opts + [path]),
                 ("quelpix --json" + "".join(" " + o for o in opts), [a.quelpix, "--json"] + opts + [path])]
        if rnp and path == head:
            progs.append(("rnp --list-packets --json", rnp + [path]))
        if path == keyring and not opts:  # a record per certificate: half the listing's speed at least
            progs.append(("quelpix --certs --json", [a.quelpix, "--certs", "--json", path]))
        results = []
        for prog, argv in progs:
            print(f"  {os.path.basename(path)}: {prog}", file=sys.stderr)
            med = time_hyperfine(argv, a.runs, tmp) if hyperfine else time_loop(argv, a.runs)
            rss, status = rss_and_status(argv)
            results.append((prog, med, rss, status))
        text = results[0][1]
        for prog, med, rss, status in results:
            rows.append([desc, f"{size / 1e6:.1f}", prog + ("" if status == 0 else f" (exit {status})"),
                         f"{med:.4f}", f"{size / 1e6 / med:.1f}" if med > 0 else "-",
                         f"{rss / 1024:.1f}" if rss is not None else "-", f"{med / text:.2f}"])
    return ["input", "MB", "program", "median s", "MB/s", "peak RSS MB", "÷ text listing"], rows


def diff_rows(a, hyperfine, tmp):
    """--diff of the keyring against a copy of it, its baseline the listing of one copy
    (the bound: three times that)."""
    keyring = os.path.join(a.data, "keyring.gpg")
    if not os.path.exists(keyring):
        return []
    copy = os.path.join(tmp, "keyring-copy.gpg")
    shutil.copyfile(keyring, copy)
    size = os.path.getsize(keyring)
    rows = []
    results = []
    for prog, argv in (("quelpix (one copy listed, baseline)", [a.quelpix, keyring]),
                       ("quelpix --diff", [a.quelpix, "--diff", keyring, copy])):
        print(f"  keyring.gpg twice: {prog}", file=sys.stderr)
        med = time_hyperfine(argv, a.runs, tmp) if hyperfine else time_loop(argv, a.runs)
        rss, status = rss_and_status(argv)
        results.append((prog, med, rss, status))
    base = results[0][1]
    for prog, med, rss, status in results:
        rows.append(["two copies of the keyring, --diff", f"{2 * size / 1e6:.1f}",
                     prog + ("" if status == 0 else f" (exit {status})"), f"{med:.4f}",
                     f"{2 * size / 1e6 / med:.1f}" if med > 0 else "-",
                     f"{rss / 1024:.1f}" if rss is not None else "-", "-",
                     f"{med / base:.2f}" if base else "-"])
    os.remove(copy)
    return rows


def lint_table(a, hyperfine, tmp):
    """--lint beside the listing it accompanies (--modern, which it implies, and
    --json) on the keyrings: the ratio each has to stay under is 1.3."""
    rows = []
    for name in ("keyring.gpg", "keyring.asc"):
        path = os.path.join(a.data, name)
        if not os.path.exists(path):
            continue
        size = os.path.getsize(path)
        for base in (["--modern"], ["--json"]):
            results = []
            for opts in (base, base + ["--lint"]):
                argv = [a.quelpix] + opts + [path]
                print(f"  {name}: quelpix {' '.join(opts)}", file=sys.stderr)
                med = time_hyperfine(argv, a.runs, tmp) if hyperfine else time_loop(argv, a.runs)
                rss, status = rss_and_status(argv)
                results.append((" ".join(opts), med, rss, status))
            listing = results[0][1]
            for prog, med, rss, status in results:
                # A lint error is status 5: the bench keyring's 1024-bit keys.
                rows.append([name, f"{size / 1e6:.1f}", "quelpix " + prog + ("" if status in (0, 5) else f" (exit {status})"),
                             f"{med:.4f}", f"{size / 1e6 / med:.1f}" if med > 0 else "-",
                             f"{rss / 1024:.1f}" if rss is not None else "-", f"{med / listing:.2f}"])
    return ["input", "MB", "program", "median s", "MB/s", "peak RSS MB", "÷ listing"], rows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=10)
    ap.add_argument("--data", required=True)
    ap.add_argument("--quelpix", required=True)
    ap.add_argument("--inflate", required=True)
    ap.add_argument("--markdown")
    ap.add_argument("--json", action="store_true", help="time --json instead")
    ap.add_argument("--lint", action="store_true", help="time --lint beside its listings instead")
    a = ap.parse_args()

    hyperfine = shutil.which("hyperfine")
    tmp = tempfile.mkdtemp(prefix="quelpix-bench-")
    try:
        suites = peers(tmp)
        head = [
            f"date: {datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M UTC}",
            f"machine: {platform.machine()}, {os.cpu_count()} cores (nproc "
            f"{len(os.sched_getaffinity(0))}), {cpu_model()}",
            f"timing: {'hyperfine ' + version_of(['hyperfine', '--version']).split()[-1] if hyperfine else 'python loop (hyperfine not installed)'}, "
            f"median of {a.runs} runs after 1 warm-up (inputs under 64 KiB: {max(a.runs, 500)} runs after 100); MB = 10^6 bytes",
            "peers: " + (", ".join(f"{n.split()[0]} ({version_of([n.split()[0], '--version'])})"
                                   for n, _ in suites) or "none installed"),
        ]
        rows = []
        cols = ["input", "MB", "program", "median s", "MB/s", "peak RSS MB", "÷ best peer",
                "÷ baseline"]
        if a.json:
            cols, rows = json_table(a, hyperfine, tmp)
        elif a.lint:
            cols, rows = lint_table(a, hyperfine, tmp)
        for name, desc, compressed, *opts in ([] if a.json or a.lint else INPUTS):
            path = os.path.join(a.data, name)
            if not os.path.exists(path):
                print(f"missing input {path}", file=sys.stderr)
                continue
            size = os.path.getsize(path)
            qopts = opts[0] if opts else []
            progs = [("quelpix " + " ".join(qopts) if qopts else "quelpix",
                      [a.quelpix] + qopts + [path], "self")]
            progs += [(n, argv + [path], "peer") for n, argv in suites]
            progs.append(("cat (baseline)", ["cat", path], "base" if not compressed else "info"))
            if compressed:
                progs.append(("decompress only (baseline)", [a.inflate, path], "base"))
            results = []
            for prog, argv, kind in progs:
                print(f"  {name}: {prog}", file=sys.stderr)
                # A run of about a millisecond is timed over many runs after a long
                # warm-up: a few runs read the caches and the scheduler, not start-up.
                runs, warmup = (max(a.runs, 500), 100) if size < 65536 else (a.runs, 1)
                med = time_hyperfine(argv, runs, tmp, warmup) if hyperfine else time_loop(argv, runs)
                rss, status = rss_and_status(argv)
                results.append((prog, kind, med, rss, status))
            best_peer = min((r[2] for r in results if r[1] == "peer"), default=None)
            base = next((r[2] for r in results if r[1] == "base"), None)
            for prog, kind, med, rss, status in results:
                rows.append([
                    desc, f"{size / 1e6:.1f}", prog + ("" if status == 0 else f" (exit {status})"),
                    f"{med:.4f}", f"{size / 1e6 / med:.1f}" if med > 0 else "-",
                    f"{rss / 1024:.1f}" if rss is not None else "-",
                    f"{med / best_peer:.2f}" if best_peer else "-",
                    f"{med / base:.2f}" if base else "-",
                ])
        if not a.json:
            rows += diff_rows(a, hyperfine, tmp)
        widths = [max(len(c), *(len(r[i]) for r in rows)) if rows else len(c)
                  for i, c in enumerate(cols)]
        right = set(range(3, len(cols))) | {1}

        def line(cells):
            return "| " + " | ".join(
                c.rjust(w) if i in right else c.ljust(w)
                for i, (c, w) in enumerate(zip(cells, widths))) + " |"

        out = head + [""] + [line(cols), "|" + "|".join(
            "-" * (w + 1) + ":" if i in right else "-" * (w + 2)
            for i, w in enumerate(widths)) + "|"] + [line(r) for r in rows]
        text = "\n".join(out) + "\n"
        sys.stdout.write(text)
        if a.markdown:
            with open(a.markdown, "w") as f:
                f.write(text)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def cpu_model():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown CPU"


if __name__ == "__main__":
    main()
