#!/usr/bin/env python3
"""--asm of --disasm of a file gives the file back, octet for octet, for every
fixture under tests/data, the examples, the fuzz seeds and findings, and the
shared corpus when it is there (/work/shared/corpus, or QUELPIX_CORPUS). Then
--disasm of that --asm gives the same text again. Files are run with -i, so
that secret key material is written too.

Usage: asm_roundtrip.py BINARY
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
# Past this the files take long and say nothing new.
MAX_SIZE = 8 << 20


def files():
    dirs = [os.path.join(ROOT, "tests", "data"), os.path.join(ROOT, "examples"),
            os.path.join(ROOT, "fuzz")]
    corpus = os.environ.get("QUELPIX_CORPUS", "/work/shared/corpus")
    if os.path.isdir(corpus):
        dirs.append(corpus)
    for d in dirs:
        for base, _, names in os.walk(d):
            for n in sorted(names):
                p = os.path.join(base, n)
                if n.endswith((".md", ".py", ".sh", ".txt")) or not os.path.isfile(p):
                    continue
                if os.path.getsize(p) <= MAX_SIZE:
                    yield p


def seeds(tmp):
    """The fuzz seeds are written by a script: run it when it is there."""
    script = os.path.join(ROOT, "fuzz", "seeds.py")
    if not os.path.exists(script):
        return []
    out = os.path.join(tmp, "seeds")
    os.makedirs(out)
    r = subprocess.run([sys.executable, script, out], capture_output=True)
    if r.returncode != 0:
        return []
    return [os.path.join(out, n) for n in sorted(os.listdir(out))]


def bombs(tmp):
    """200 compressed packets of 1 MiB each: past the bound of what nested
    blocks show, which must then keep the octets alone."""
    import zlib
    lit = b"\xcb\xff" + ((1 << 20) + 6).to_bytes(4, "big") + b"b" + b"\x00" * 5 + b"\x00" * (1 << 20)
    z = zlib.compress(lit, 9)
    path = os.path.join(tmp, "bombs.bin")
    with open(path, "wb") as f:
        f.write((b"\xc8\xff" + (len(z) + 1).to_bytes(4, "big") + b"\x02" + z) * 200)
    return [path]


def main():
    binary = sys.argv[1]
    bad = 0
    count = 0
    with tempfile.TemporaryDirectory() as tmp:
        for path in list(files()) + seeds(tmp) + bombs(tmp):
            data = open(path, "rb").read()
            d = subprocess.run([binary, "-i", "--disasm", path], capture_output=True, timeout=300)
            if d.returncode != 0:
                print(f"FAIL {path}: --disasm status {d.returncode}: {d.stderr.decode()[:200]}")
                bad += 1
                continue
            a = subprocess.run([binary, "--asm", "-"], input=d.stdout, capture_output=True, timeout=300)
            if a.returncode != 0 or a.stdout != data:
                print(f"FAIL {path}: --asm status {a.returncode}, {len(a.stdout)} octets for "
                      f"{len(data)}: {a.stderr.decode()[:200]}")
                bad += 1
                continue
            again = subprocess.run([binary, "-i", "--disasm", "-"], input=a.stdout,
                                   capture_output=True, timeout=300)
            if path.endswith("bombs.bin") and b"have shown 64 MiB" not in d.stdout:
                print(f"FAIL {path}: no bound on what the nested blocks show")
                bad += 1
            if again.stdout != d.stdout:
                print(f"FAIL {path}: the second --disasm differs from the first")
                bad += 1
            count += 1
    print(f"{count} files round trip, {bad} failures")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
