#!/usr/bin/env python3
"""--json --hex places every byte the listing read in a KEY_bytes span, once.

Over the fixtures of hex_cover.py, for -u and -u -i -l -m -p, each plainly and
with --fingerprint --offsets:
  * the spans (every member whose key ends in _bytes, or _bytes_N, at any depth
    of any line, bytes lines included), taken level by level in offset order,
    cover the stream of their level from 0 with no gap and no overlap, as the
    rows of the text form do; their hex equals the stream's bytes, and under
    -i -l -m -p nothing is elided, so the spans are the stream byte for byte;
  * a packet's header_bytes start with a header octet of its tag and hold
    exactly its header (its offset and header_length under --offsets); a
    subpacket's hold its length octets and type, as its length says;
  * the spans, in document order, are the runs the text form shows under its
    lines, in order (level, offset, length with its elided count): both
    renderers place the bytes the same way;
  * every line validates against docs/json.schema.json (python3-jsonschema);
  * without the spans and the bytes lines the JSON is the JSON without --hex,
    and status and standard error are the same.
The decryption fixtures, whose encrypted data shows nowhere, are held to the
last three alone.
Usage: hex_json_cover.py QUELPIX_BINARY
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hex_cover  # noqa: E402  the fixtures and the stream helpers

SCHEMA = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                      "docs", "json.schema.json")
SPAN = re.compile(r"_bytes(_[0-9]+)?$")
DEC = os.path.join(hex_cover.DATA, "dec")
FUZZ = os.path.join(os.path.dirname(os.path.dirname(hex_cover.DATA)), "fuzz")
# Decrypted layers: their packets' spans stand at the levels of the decrypted data.
DECRYPT = [
    ("SEIPD v1 with ZIP inside, session key", "dec/fixed/v1-zip.pgp",
     ["-l", "--session-key-file", os.path.join(FUZZ, "session.key")]),
    ("SEIPD v2 GCM with ZLIB inside, session key", "dec/fixed/v2-gcm-zlib.pgp",
     ["--modern", "--session-key-file", os.path.join(FUZZ, "session.key")]),
    ("OCB in chunks, passphrase", "dec/v2-ocb-chunks.pgp", ["-l", "--passphrase-file", os.path.join(DEC, "pw.txt")]),
    ("five layers, passphrase", "dec/nested5.pgp", ["--passphrase-file", os.path.join(DEC, "pw.txt")]),
]


def validator():
    try:
        import jsonschema
    except ImportError:
        return None
    with open(SCHEMA) as f:
        schema = json.load(f)
    return jsonschema.Draft202012Validator(schema)


def spans(v, out):
    """Every span in document order, as (key, span, holder); the spans left out of v."""
    if isinstance(v, dict):
        kept = {}
        for k, x in v.items():
            if SPAN.search(k):
                out.append((k, x, v))
            else:
                kept[k] = spans(x, out)
        return kept
    if isinstance(v, list):
        return [spans(x, out) for x in v]
    return v


def subpacket_length(b):
    """The length a subpacket's length octets give, and their count."""
    if b[0] < 192:
        return b[0], 1
    if b[0] < 255:
        return ((b[0] - 192) << 8) + b[1] + 192, 2
    return int.from_bytes(b[1:5], "big"), 5


def check_headers(found, offsets):
    for key, s, holder in found:
        if key != "header_bytes":
            continue
        b = bytes.fromhex(s["hex"])
        if "tag" in holder:
            octet = b[0]
            tag = holder["tag"]
            fits = (octet & 0x3f == tag) if octet & 0x40 else ((octet >> 2) & 0x0f == tag)
            if not fits:
                raise AssertionError("header_bytes %s for tag %d" % (s["hex"], tag))
            if offsets and "offset" in holder and (s["offset"], s["length"]) != \
                    (holder["offset"], holder["header_length"]):
                raise AssertionError("header_bytes at %d+%d, offset %d+%d" %
                                     (s["offset"], s["length"], holder["offset"], holder["header_length"]))
        elif "area" in holder and "type" in holder:
            # The first of an area has the area's length before it (4 octets in v6).
            for area in (0, 2, 4):
                n, k = subpacket_length(b[area:])
                if len(b) == area + k + 1 and n == holder["length"] + 1 and b[area + k] & 0x7f == holder["type"]:
                    break
            else:
                raise AssertionError("subpacket header_bytes %s for %r" % (s["hex"], holder))


def text_runs(out):
    """(level, offset, length) of the rows under each line of the text form."""
    runs, cur = [], None
    for line in out.decode("latin-1").split("\n"):
        m = hex_cover.ROW.match(line)
        e = None if m else hex_cover.ELIDED.match(line)
        if m or e:
            g = m or e
            n = len(bytes.fromhex(m.group(3).replace(" ", ""))) if m else int(e.group(3))
            if cur is None:
                cur = [int(g.group(1) or 0), int(g.group(2)), 0]
            cur[2] += n
            continue
        if cur:
            runs.append(tuple(cur))
        cur = None
    if cur:
        runs.append(tuple(cur))
    return runs


def check(binary, name, data, args, check_schema, cover=True):
    base = hex_cover.dearmor(data) if data[:1] == b"-" else data
    st, out, err = hex_cover.run(binary, args + ["--json", "--hex"], data)
    pst, pout, perr = hex_cover.run(binary, args + ["--json"], data)
    if (st, err) != (pst, perr):
        raise AssertionError("status or stderr differ from --json's")
    found, stripped = [], []
    for line in out.decode("utf-8").splitlines():
        obj = json.loads(line)
        if check_schema:
            errors = list(check_schema.iter_errors(obj))
            if errors:
                raise AssertionError("schema: %s in %s" % (errors[0].message, line[:200]))
        mine = []
        rest = spans(obj, mine)
        found += mine
        if rest:  # a bytes line is nothing but its span
            stripped.append(rest)
    plain = [json.loads(l) for l in pout.decode("utf-8").splitlines()]
    if stripped != plain:
        raise AssertionError("without its spans the JSON differs from --json's")
    check_headers(found, "--offsets" in args)
    # --json lists as --modern does.
    _, tout, _ = hex_cover.run(binary, args + ["--modern", "--hex"], data)
    if [(s["depth"], s["offset"], s["length"]) for _, s, _ in found] != text_runs(tout):
        raise AssertionError("the spans are not the runs of the text form")
    if not cover:
        return
    runs = {}
    for key, s, _ in found:
        if s["length"] == 0 or len(s["hex"]) // 2 + s["elided"] != s["length"]:
            raise AssertionError("%s: length %d, hex of %d, %d elided" %
                                 (key, s["length"], len(s["hex"]) // 2, s["elided"]))
        shown = len(s["hex"]) // 2
        runs.setdefault(s["depth"], []).append((s["offset"], bytes.fromhex(s["hex"]), shown))
        if s["elided"]:
            runs[s["depth"]].append((s["offset"] + shown, None, s["elided"]))
    for level in runs:
        runs[level].sort(key=lambda r: r[0])
    full = "-i" in args
    compressed = 1 in runs
    end = hex_cover.check_level(name, 0, base, runs.get(0, []), not compressed, full)
    if compressed and plain[1].get("partial"):  # plain[0] is the schema line
        body = hex_cover.dechunk(base, 1)
        inner = hex_cover.decompress(body[0], body[1:])
        hex_cover.check_level(name, 1, inner, runs[1], True, full)
    elif compressed:
        inner = hex_cover.decompress(base[end - 1], base[end:])
        hex_cover.check_level(name, 1, inner, runs[1], True, full)
    if set(runs) - {0, 1}:
        raise AssertionError("levels %s" % sorted(runs))


def main():
    binary = sys.argv[1]
    v = validator()
    if v is None:
        print("python3-jsonschema not installed: lines are not validated against the schema")
    failures = total = 0
    for name, data, *extra in hex_cover.CASES:
        for letters in (["-u"], ["-u", "-i", "-l", "-m", "-p"]):
            for more in ([], ["--fingerprint", "--offsets"]):
                args = (extra[0] if extra else []) + letters + more
                label = "%s (%s)" % (name, " ".join(args))
                total += 1
                try:
                    check(binary, label, data, args, v)
                except (AssertionError, ValueError, KeyError) as e:
                    print("FAIL: %s: %s" % (label, e))
                    failures += 1
    for name, path, args in DECRYPT:
        for more in ([], ["--offsets"]):
            label = "%s (%s)" % (name, " ".join(["-u"] + args + more))
            total += 1
            try:
                check(binary, label, hex_cover.fixture(path), ["-u"] + args + more, v, cover=False)
            except (AssertionError, ValueError, KeyError) as e:
                print("FAIL: %s: %s" % (label, e))
                failures += 1
    print("%d of %d runs passed" % (total - failures, total))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
