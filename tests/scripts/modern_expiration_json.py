#!/usr/bin/env python3
"""Expiration times in --modern --json: the stored seconds beside the absolute
time where the creation time they count from is known, "never" for 0, the
seconds alone where none is, and a signature expiration read before the hashed
creation time given absolutely in the creation time's object. The input is the
certificate of the golden case "expiration times counted from the signature's and
the key's creation" (tests/cases/modern_signatures.t, bytes commented there) and
a document signature; the values are derived from those bytes. Every line is
checked against docs/json.schema.json where python3-jsonschema is installed."""
import json
import os
import subprocess
import sys

T0 = 0x60000000  # the primary key's creation time, 2021-01-14T08:25:36Z
C = 0x60001000   # the certification's hashed creation time
T1 = 0x61000000  # the subkey's creation time, 2021-07-27T12:45:52Z

CERT = bytes.fromhex(
    "c60c0460000000010001010001 01"
    "cd0161"
    "c231041301080012"
    "050300015180" "050903c26700" "050260001000"
    "0012" "050300000000" "050200000000" "050300000e11"
    "aabb000101"
    "ce0c0461000000010001010001 01"
    "c22e041801 08000c" "050261000010" "05090000003c"
    "0015" "1420" "0419010800060509000151810000aabb000101"
    "aabb000101".replace(" ", ""))
# A binary document: a key expiration (about no key) and a signature expiration
# with no creation time in the hashed area.
DOCUMENT = bytes.fromhex("c2190400010800" "0c" "050900000e10" "050300000001" "0000aabb000101")

# (packet index, subpacket index): the members expected beside type, name,
# critical, area and length; None for the embedded signature's first subpacket.
WANT = [
    (2, 0, {"seconds": 86400}),
    (2, 1, {"seconds": 63072000, "time": T0 + 63072000, "time_utc": "2023-01-14T08:25:36Z"}),
    (2, 2, {"time": C, "time_utc": "2021-01-14T09:33:52Z",
            "expiration_time": C + 86400, "expiration_time_utc": "2021-01-15T09:33:52Z"}),
    (2, 3, {"seconds": 0, "never": True}),
    (2, 4, {"time": 0, "time_utc": "1970-01-01T00:00:00Z"}),
    (2, 5, {"seconds": 3601, "time": C + 3601, "time_utc": "2021-01-14T10:33:53Z"}),
    (4, 1, {"seconds": 60, "time": T1 + 60, "time_utc": "2021-07-27T12:46:52Z"}),
    (4, None, {"seconds": 86401, "time": T1 + 86401, "time_utc": "2021-07-28T12:45:53Z"}),
    (5, 0, {"seconds": 3600}),
    (5, 1, {"seconds": 1}),
]
HEAD = {"type", "name", "critical", "area", "length"}


def validator():
    try:
        import jsonschema
    except ImportError:
        return None
    top = os.environ.get("QUELPIX_SOURCE_DIR") or os.path.join(os.path.dirname(__file__), "..", "..")
    with open(os.path.join(top, "docs", "json.schema.json")) as f:
        return jsonschema.Draft202012Validator(json.load(f))


def main():
    binary = sys.argv[1]
    failures = 0
    check = validator()
    for hexview in ([], ["--hex"]):
        proc = subprocess.run([binary, "--modern", "--json"] + hexview, input=CERT + DOCUMENT,
                              capture_output=True, timeout=60, env={"TZ": "UTC", "LC_ALL": "C"})
        if proc.returncode or proc.stderr:
            print("FAIL: %s: status %d, stderr %r" % (hexview, proc.returncode, proc.stderr[:200]))
            failures += 1
            continue
        lines = [json.loads(line) for line in proc.stdout.decode().splitlines()]
        packets = [o for o in lines if "tag" in o]
        for p, s, want in WANT:
            subs = packets[p]["subpackets"]
            sub = subs[-1]["embedded_signature"]["subpackets"][0] if s is None else subs[s]
            got = {k: v for k, v in sub.items() if k not in HEAD and not k.endswith("_bytes")}
            if got != want:
                print("FAIL: %s packet %d subpacket %s: %r, expected %r" % (hexview, p, s, got, want))
                failures += 1
            # The stored octets stand beside the field, whatever it holds.
            if hexview and "seconds" in want and "time_bytes" not in sub:
                print("FAIL: packet %d subpacket %s has no time_bytes" % (p, s))
                failures += 1
        for line in lines if check else []:
            for e in check.iter_errors(line):
                print("FAIL: %s: schema: %s" % (hexview, e.message[:200]))
                failures += 1
    if not check:
        print("python3-jsonschema not installed: lines are not validated against the schema")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
