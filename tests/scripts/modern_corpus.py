#!/usr/bin/env python3
"""--modern over the shared corpus and every fixture.

For each file whose default listing ends cleanly (status 0, nothing on
stderr), the --modern listing must end cleanly too, and must show no
fallback form for an identifier the --modern tables name: no unknown(pub N)
or "Unknown public key" for the algorithms of RFC 9580, LibrePGP and the
post-quantum draft, no unknown(sub N) for 33 to 41 but 36, no unknown
version of a key, signature or session key packet those documents define.
Fuzzer findings (directories named test_fuzz_*) are left to the sweep, the
gigabyte streams (names with 1g or 4g) to the bench.

Usage: modern_corpus.py QUELPIX_BINARY   (exit 77 without the shared corpus)
"""
import concurrent.futures
import os
import re
import subprocess
import sys

CORPUS = "/work/shared/corpus"
# Files that are not well formed though the default lists them cleanly: the
# default reads past their declared lengths, --modern does not.
MALFORMED = {
    "rnp/test_large_MPIs/rsa-pub-65535bits.pgp",  # a 65535-bit MPI in a 269-byte packet
    # Armor around plain text, not packets: its first octet, "T", has bit 7 clear.
    "rnp/test_messages/message.txt.armor-hdrs",
    "rnp/test_messages/message.txt.armor-wr-trail",
    "rnp/test_messages/message.txt.gpg-armored",
}
NAMED_PUB = "8|1[89]|2[2-8]|3[0-6]"
FALLBACK = re.compile(
    rb"unknown\(pub (%s)\)|Unknown (public|secret|encrypted) key\(pub (%s)\)|"
    rb"Unknown signature\(pub (%s)\)|unknown\(sub (3[3-57-9]|4[01])[,)]|"
    rb"unknown\(aead [1-3]\)|unknown\(s2k [0-4]\)|Ver [56] - unknown" % (
        NAMED_PUB.encode(), NAMED_PUB.encode(), NAMED_PUB.encode()))


def files(top):
    roots = [CORPUS, os.path.join(top, "tests", "data"), os.path.join(top, "examples")]
    for root in roots:
        for base, dirs, names in os.walk(root):
            dirs[:] = sorted(d for d in dirs if not d.startswith("test_fuzz"))
            for n in sorted(names):
                if not n.endswith((".md", ".py", ".sh")) and not re.search(r"(^|[^0-9])[14]gb?([.-]|$)", n):
                    yield os.path.join(base, n)


def check(binary, path, env):
    try:
        d = subprocess.run([binary, path], capture_output=True, env=env, timeout=120)
        if d.returncode != 0 or d.stderr:
            return None
        m = subprocess.run([binary, "--modern", path], capture_output=True, env=env, timeout=120)
    except subprocess.TimeoutExpired:
        return "no end within 120 s"
    rel = os.path.relpath(path, CORPUS)
    problems = []
    if (m.returncode != 0 or m.stderr) and rel not in MALFORMED:
        problems.append("ends with: " + m.stderr.decode("latin-1").strip()[:200])
    hit = FALLBACK.search(m.stdout)
    if hit:
        problems.append("fallback form: " + hit.group(0).decode("latin-1"))
    return "; ".join(problems) or None


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    if not os.path.isdir(CORPUS):
        print("no shared corpus: skipped")
        return 77
    binary = os.path.abspath(sys.argv[1])
    top = os.environ.get("QUELPIX_SOURCE_DIR") or os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..")
    env = dict(os.environ, TZ="UTC", LC_ALL="C")
    paths = list(files(top))
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        results = list(pool.map(lambda p: (p, check(binary, p, env)), paths))
    bad = [(p, r) for p, r in results if r]
    print("modern corpus: %d files, %d problems" % (len(paths), len(bad)))
    for p, r in bad:
        print("FAIL %s: %s" % (p, r))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
