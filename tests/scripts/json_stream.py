#!/usr/bin/env python3
"""The JSON Lines listing against the text listing, over every fixture (plainly,
with -ilmp --fingerprint --offsets, with --all-blocks -l --offsets, with --modern
alone and with -ilmp --fingerprint --offsets, and cut at a few places, plainly
and under --modern), over the decryption fixtures with their keys, and every
file of the shared corpus (plainly; skipped when absent).

quelpix runs once with --json and once with --modern instead (--json lists as
--modern does), and the JSON of each option set without --modern must be the
JSON of the same set with it. Both runs must end with
the same status and the same standard error. Every line of the JSON must be
one JSON object with no key twice, and validate against docs/json.schema.json
(the first lines and the end line of each listing, when python3-jsonschema is
installed); the first line is the schema line; each packet object has a numeric
tag and a name; the last line, and only it, is the end object: "complete" when
the status is 0, 3 after a failed check or 4 (nothing opened), otherwise
"error" with the text of the last diagnostic; and the packets'
(tag, length) follow the header lines of the text listing one for one (read
under -g, so no text field can pass for a header line; a decrypted packet's
header stands indented, a key block's packets are inside their subpacket; the
text shows no length for compressed data). Outputs are read as
they come: some fuzzed corpus files list gigabytes.

Usage: json_stream.py QUELPIX_BINARY
Environment:
  QUELPIX_SOURCE_DIR   top of the source tree (default: two levels up)
  QUELPIX_CORPUS       the shared corpus (default /work/shared/corpus)
"""
import concurrent.futures
import hashlib
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import threading

OPTION_SETS = ([], ["-ilmp", "--fingerprint", "--offsets"], ["--all-blocks", "-l", "--offsets"], ["--modern"],
               ["--modern", "-ilmp", "--fingerprint", "--offsets"])
CUT_OPTIONS = ([], ["--modern"])
# Decryption fixtures (tests/data/dec) and the key options that open them; each
# also runs with --offsets and cut at a few places.
DECRYPT = (
    ("s2k3-aes256-zlib.gpg", ["-l", "--passphrase-file", "pw.txt"]),
    ("s2k1-twofish.gpg", ["-l", "--session-key-file", "s2k1-twofish.key"]),
    ("sed-3des.gpg", ["--passphrase-file", "pw.txt"]),
    ("v2-ocb-chunks.pgp", ["-l", "--passphrase-file", "pw.txt"]),
    ("t20-eax-chunks.pgp", ["--passphrase-file", "pw.txt"]),
    ("nested5.pgp", ["-l", "--passphrase-file", "pw.txt"]),
    ("v4-esk-aes256.pgp", ["--passphrase-file", "wrong.txt"]),
    ("rfc9580-A9-v6-skesk-eax.asc", ["--passphrase-file", "pw.txt"]),
)
CUTS = 8  # prefixes of each fixture, evenly spread
# An input whose text listing takes longer (the corpus holds gigabytes of
# compressed data) is left out; one that lists in time must list with --json
# within the second bound, which only a hang or a loaded machine reaches.
TIMEOUT = 5
JSON_TIMEOUT = 120
# The schema is checked on the first and last lines of each listing: a real
# validator is slow, and some fuzzed inputs list hundreds of thousands of packets.
VALIDATE = 2000
# A longer line is not read back: -l and -p of some fuzzed corpus files write
# gigabytes of hex in one packet. The corpus runs without them.
MAX_LINE = 1 << 24
SCHEMA_LINE = {"schema": "quelpix-json", "version": 2}
HEADER = re.compile(rb"^\t*(?:New|Old): .*\(tag (\d+)\)(?:\((?:non-)?critical\))?(?:\((-?\d+) bytes\)(?: partial start)?|\(until eof\))?$")


def inputs(top, corpus):
    found = []
    for base in (os.path.join(top, "tests", "data"), os.path.join(top, "examples"), corpus):
        if not base or not os.path.isdir(base):
            continue
        for root, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".md", ".t", ".py")):
                    continue
                found.append(os.path.join(root, name))
    return found


def run(binary, args, data, each_line, timeout=TIMEOUT):
    """Runs quelpix on data and hands each line of its output, as it comes, to
    each_line: outputs reach gigabytes. Returns (status, stderr), or None when
    the run was stopped after timeout seconds."""
    with tempfile.TemporaryFile() as inp:
        inp.write(data)
        inp.seek(0)
        p = subprocess.Popen([binary] + args, stdin=inp, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             env=dict(os.environ, LC_ALL="C", TZ="UTC"))
        timer = threading.Timer(timeout, p.kill)
        timer.start()
        err = []
        reader = threading.Thread(target=lambda: err.append(p.stderr.read()))
        reader.start()
        try:
            while True:
                line = p.stdout.readline(MAX_LINE + 1)
                if not line:
                    break
                each_line(line)
        finally:
            p.stdout.close()
            status = p.wait()
            timer.cancel()
            reader.join()
        if status < 0 and status == -signal.SIGKILL:
            return None
        return status, err[0]


class Sequence:
    """The (tag, length) of each packet, kept as a count and a digest."""

    def __init__(self):
        self.count = 0
        self.digest = hashlib.sha256()
        self.head = []

    def add(self, tag, length):
        self.count += 1
        self.digest.update(b"%d,%s;" % (tag, b"-" if length is None else b"%d" % length))
        if len(self.head) < 3:
            self.head.append((tag, length))

    def __eq__(self, other):
        return self.count == other.count and self.digest.digest() == other.digest.digest()


def no_duplicates(pairs):
    keys = [k for k, _ in pairs]
    if len(keys) != len(set(keys)):
        raise ValueError("a key twice: %r" % keys)
    return dict(pairs)


class JsonReader:
    """Reads the JSON lines as they come and notes what is wrong."""

    def __init__(self, validator):
        self.validator = validator
        self.problems = []
        self.lines = 0
        self.ends = []
        self.end = None
        self.packets = Sequence()
        self.broken = False
        self.integrity_failed = False  # a decrypted layer whose check failed
        self.opened = False  # a key opened an encrypted packet
        self.digest = hashlib.sha256()  # of every line, to hold --json to --json --modern

    def __call__(self, raw):
        if self.broken:
            return
        self.lines += 1
        n = self.lines
        if not raw.endswith(b"\n"):
            self.problems.append("line %d: longer than %d bytes or without a newline" % (n, MAX_LINE))
            self.broken = True
            return
        try:
            o = json.loads(raw.decode("utf-8"), object_pairs_hook=no_duplicates)
        except (UnicodeDecodeError, ValueError) as e:
            self.problems.append("line %d does not parse (%s): %r" % (n, e, raw[:200]))
            self.broken = True
            return
        if not isinstance(o, dict):
            self.problems.append("line %d is not an object" % n)
            self.broken = True
            return
        if n == 1 and o != SCHEMA_LINE:
            self.problems.append("line 1 is not the schema line: %r" % o)
        self.digest.update(raw)
        if self.validator is not None and (n <= VALIDATE or "end" in o):
            for e in self.validator.iter_errors(o):
                self.problems.append("line %d: %s at %s" % (n, e.message[:200], list(e.absolute_path)))
                break
        if o.get("result") not in (None, "good", "unchecked"):
            self.integrity_failed = True
        if "opened_with" in o:
            self.opened = True
        if "end" in o:
            self.ends.append(n)
            self.end = o
        if "tag" in o:
            if not isinstance(o["tag"], int) or not isinstance(o.get("name"), str):
                self.problems.append("line %d: a packet without a numeric tag and a name" % n)
            self.packets.add(o["tag"], o.get("length") if o["tag"] != 8 or o.get("partial") else None)
            for p in key_block_packets(o):
                self.packets.add(p.get("tag"), p.get("length"))


def key_block_packets(o):
    """The packets of the key blocks (sub 38) in an object, in input order."""
    for sp in o.get("subpackets", ()):
        for p in sp.get("packets", ()):
            yield p
            yield from key_block_packets(p)
        if isinstance(sp.get("embedded_signature"), dict):
            yield from key_block_packets(sp["embedded_signature"])


def check(binary, validator, label, args, data):
    text = Sequence()

    # Indented: a decrypted packet's, or one of a key block (inside its subpacket in JSON).
    def header_line(line):
        m = HEADER.match(line.rstrip(b"\n"))
        if m:
            text.add(int(m.group(1)), int(m.group(2)) if m.group(2) is not None else None)

    modern = args if "--modern" in args else ["--modern"] + args
    plain = run(binary, ["-u", "-g"] + modern, data, header_line)
    if plain is None:
        return None
    status, err = plain
    reader = JsonReader(validator)
    with_json = run(binary, ["--json"] + args, data, reader, JSON_TIMEOUT)
    if with_json is None:
        return ["%s %s: --json timed out, the text listing did not" % (label, " ".join(args))]
    problems = reader.problems
    # The fixtures only (the corpus has its path as label): some corpus files list gigabytes.
    if "--modern" not in args and not os.path.isabs(label):
        again = hashlib.sha256()
        if run(binary, ["--json"] + modern, data, again.update, JSON_TIMEOUT) is not None and \
                again.digest() != reader.digest.digest():
            problems.append("--json and --json --modern differ")
    if with_json != plain:
        problems.append("status/stderr %r %r, with --json %r %r" % (status, err[-200:], with_json[0], with_json[1][-200:]))
    if not reader.broken:
        end = reader.end
        if reader.ends != [reader.lines]:
            problems.append("the end object is not the last line alone (at %r of %d)" % (reader.ends[:3], reader.lines))
        elif status == 0 and end != {"end": "complete"}:
            problems.append("status 0 but %r" % end)
        elif status == 3 and not err and reader.integrity_failed:
            # a decrypted layer failed its check: the listing itself is complete
            if end != {"end": "complete"}:
                problems.append("status 3 after a failed check but %r" % end)
        elif status == 4 and end.get("end") == "complete":
            # keys were given and none opened anything: the listing is complete
            if reader.opened:
                problems.append("status 4, but a decrypted layer is in the JSON")
        elif status != 0:
            last = err.decode("utf-8", "replace").rstrip("\n").split("\n")[-1]
            if end.get("end") != "error" or last != "quelpix: " + end.get("error", ""):
                problems.append("status %d, %r, but %r" % (status, last, end))
        if reader.packets != text:
            problems.append("%d packets in JSON, %d header lines (first: %r, %r)" %
                            (reader.packets.count, text.count, reader.packets.head, text.head))
    return ["%s %s: %s" % (label, " ".join(args), p) for p in problems]


VALIDATOR = None


def load_validator(top):
    """The schema's validator, or None without python3-jsonschema."""
    try:
        import jsonschema
    except ImportError:
        return None
    with open(os.path.join(top, "docs", "json.schema.json")) as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    return jsonschema.Draft202012Validator(schema)


def init_worker(top):
    global VALIDATOR
    VALIDATOR = load_validator(top)


def check_job(job):
    return check(job[0], VALIDATOR, *job[1:])


def main():
    binary = os.path.abspath(sys.argv[1])
    top = os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
    corpus = os.environ.get("QUELPIX_CORPUS", "/work/shared/corpus")
    if load_validator(top) is None:
        print("python3-jsonschema not installed: lines are not validated against the schema")
    jobs = []
    for path in inputs(top, corpus):
        with open(path, "rb") as f:
            data = f.read()
        label = os.path.relpath(path, top) if path.startswith(top) else path
        for args in OPTION_SETS if not path.startswith(corpus) else OPTION_SETS[:1]:
            jobs.append((binary, label, args, data))
        if not path.startswith(corpus):
            for k in range(1, CUTS + 1):
                cut = len(data) * k // (CUTS + 1)
                for args in CUT_OPTIONS:
                    jobs.append((binary, "%s[:%d]" % (label, cut), args, data[:cut]))
    dec = os.path.join(top, "tests", "data", "dec")
    for name, keys in DECRYPT:
        with open(os.path.join(dec, name), "rb") as f:
            data = f.read()
        keys = [os.path.join(dec, k) if k.endswith((".txt", ".key")) else k for k in keys]
        label = "tests/data/dec/" + name
        for args in (keys, keys + ["--offsets", "-i"]):
            jobs.append((binary, label, args, data))
        for k in range(1, CUTS + 1):
            cut = len(data) * k // (CUTS + 1)
            jobs.append((binary, "%s[:%d]" % (label, cut), keys, data[:cut]))
    failures = []
    slow = 0
    # Processes, not threads: reading the JSON back is most of the work.
    with concurrent.futures.ProcessPoolExecutor(min(os.cpu_count() or 2, 8), initializer=init_worker,
                                                initargs=(top,)) as pool:
        for problems in pool.map(check_job, jobs, chunksize=4):
            if problems is None:
                slow += 1
            else:
                failures += problems
    for p in failures[:50]:
        print("FAIL:", p)
    print("%d inputs and option sets, %d left out as slow, %d problems" % (len(jobs), slow, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
