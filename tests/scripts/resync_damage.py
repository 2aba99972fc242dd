#!/usr/bin/env python3
"""--resync on damaged keyrings: every certificate the damage leaves alone is
listed byte for byte as it is listed on its own.

The keyring (tests/data/resync/ring.gpg: three gpg certificates, an Ed25519 key
with two user IDs and an encryption subkey, an RSA key with a subkey, a P-256
key) is split into packets and certificates here, by the header rules alone.
Each row of the table damages one certificate: the input cut inside it, octets
overwritten (a key's version, a length octet, the middle of a signature), octets
cut out of it, octets inserted into it. For each row and target certificate,
under the text listing and --json:
- the run ends with status 1 and says how many ranges it passed over (at least
  one where a fatal condition was met);
- the listing of every other certificate (every earlier one for a cut input)
  on its own stands whole, as consecutive lines, in the damaged listing;
- stderr holds the fatal diagnostics only;
- under --json, every line is valid by docs/json.schema.json (where
  python3-jsonschema is importable), the error lines are not the last.
A sweep then damages every third offset of the keyring three ways (two octets
cut out, 00 ff inserted, two octets set to ff): the status is 0 or 1 and every
other certificate is listed as on its own, except where the damage leaves a
first octet with bit 7 clear (no binary input then: a text without armor).
Without damage, --resync lists the keyring as without it, then the summary line
of no range, status 0. Under --all-blocks, each damaged keyring armored and
followed by the sound one armored: the second block is listed as the sound
keyring alone, and the summary counts the first block's ranges.

Usage: resync_damage.py QUELPIX_BINARY
"""
import base64
import concurrent.futures
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RING = os.path.join(HERE, "..", "data", "resync", "ring.gpg")
SRC = os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(HERE, "..", ".."))
ENV = dict(os.environ, LC_ALL="C", TZ="UTC")
failures = []


def run(binary, args, data):
    p = subprocess.run([binary, "-u"] + args, input=data, capture_output=True, env=ENV, timeout=60)
    return p.returncode, p.stdout, p.stderr


def packets(data):
    """(start, header length, body length, tag) of each packet, by RFC 4880 4.2."""
    out, i = [], 0
    while i < len(data):
        h = data[i]
        if h & 0x40:
            tag, b = h & 0x3F, data[i + 1]
            if b < 192:
                hl, n = 2, b
            elif b < 224:
                hl, n = 3, ((b - 192) << 8) + data[i + 2] + 192
            else:
                hl, n = 6, int.from_bytes(data[i + 2:i + 6], "big")
        else:
            tag, t = (h >> 2) & 15, h & 3
            hl = 1 + (1 << t)
            n = int.from_bytes(data[i + 1:i + hl], "big")
        out.append((i, hl, n, tag))
        i += hl + n
    return out


def certificates(data):
    """The byte ranges of the certificates: each starts at a public key packet."""
    starts = [p[0] for p in packets(data) if p[3] == 6] + [len(data)]
    return [(starts[k], starts[k + 1]) for k in range(len(starts) - 1)]


def damages(data, cert):
    """(name, damaged input, whether the certificates after the target are kept,
    whether the damage is seen in the text listing and under --json: octets
    changed inside an integer are not; a key of version 9 is a fatal condition
    of the default decoder, and under --json (--modern) an unknown version, which
    a sound input may have; so is the last certificate's key header with two
    octets cut out: a key of version 58 (0x3a) before a sound signature)."""
    s, e = cert
    pk = [p for p in packets(data) if s <= p[0] < e]
    key, uid, sig = pk[0], next(p for p in pk if p[3] == 13), next(p for p in pk if p[3] == 2)
    sig_mid = sig[0] + sig[1] + sig[2] // 2
    rows = []
    both = (True, True)
    rows.append(("cut inside the key", data[:key[0] + key[1] + 5], False, both))
    rows.append(("cut inside the last packet", data[:e - 3], False, both))
    over = bytearray(data)
    over[key[0] + key[1]] = 9  # the key's version
    rows.append(("version overwritten", bytes(over), True, (True, False)))
    over = bytearray(data)
    over[uid[0] + 1] = 0xFF  # the user ID's one-octet length
    rows.append(("length overwritten", bytes(over), True, both))
    over = bytearray(data)
    over[sig_mid:sig_mid + 8] = b"\xA5" * 8
    rows.append(("signature overwritten", bytes(over), True, (False, False)))
    rows.append(("octets cut out of a signature", data[:sig_mid] + data[sig_mid + 7:], True, both))
    rows.append(("octets cut out of the key header", data[:key[0] + 1] + data[key[0] + 3:], True,
                 (True, cert[1] < len(data))))
    rows.append(("octets inserted into a user ID", data[:uid[0] + 4] + b"\x00\x99\xFF\x41" + data[uid[0] + 4:], True, both))
    rows.append(("octets inserted before the key", data[:s] + b"\xFF\xFE\x00" * 5 + data[s:], True, both))
    return rows


def armored(data):
    text = base64.encodebytes(data).decode()
    return ("-----BEGIN PGP PUBLIC KEY BLOCK-----\n\n%s=abcd\n-----END PGP PUBLIC KEY BLOCK-----\n" % text).encode()


def lines(blob):
    return blob.decode("latin-1").split("\n")


def contains(hay, needle):
    n = len(needle)
    return any(hay[i:i + n] == needle for i in range(len(hay) - n + 1))


def validator():
    try:
        import jsonschema
    except ImportError:
        print("python3-jsonschema not installed: lines are not validated against the schema")
        return None
    with open(os.path.join(SRC, "docs", "json.schema.json")) as f:
        return jsonschema.Draft202012Validator(json.load(f))


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    binary = sys.argv[1]
    data = open(RING, "rb").read()
    schema = validator()
    certs = certificates(data)
    if len(certs) != 3:
        failures.append("the fixture should hold 3 certificates, not %d" % len(certs))
    for form in ([], ["--json"]):
        alone = [run(binary, form, data[s:e]) for s, e in certs]
        for k, a in enumerate(alone):
            if a[0] != 0 or a[2]:
                failures.append("%s certificate %d alone: status %d, stderr %r" % (form, k, a[0], a[2]))
        whole = run(binary, form, data)
        with_resync = run(binary, form + ["--resync"], data)
        summary = '{"ranges_passed_over":0}' if form else "Resync - 0 ranges passed over"
        end = lines(whole[1])[-2:] if form else [""]
        expected = "\n".join(lines(whole[1])[:len(lines(whole[1])) - len(end)] + [summary] + end)
        if with_resync != (0, expected.encode("latin-1"), b""):
            failures.append("%s undamaged keyring: not listed as without --resync" % form)
        for k, cert in enumerate(certs):
            for name, damaged, after_kept, seen in damages(data, cert):
                seen = seen[1 if form else 0]
                status, out, err = run(binary, form + ["--resync"], damaged)
                what = "%s %s, certificate %d" % (form, name, k)
                got = lines(out)
                if status != (1 if seen else 0):
                    failures.append("%s: status %d" % (what, status))
                if any(l.startswith(("Damage - ", '{"error":')) for l in got) != seen:
                    failures.append("%s: damage %sreported" % (what, "not " if seen else ""))
                for l in lines(err):
                    if l and not l.startswith("quelpix: "):
                        failures.append("%s: stderr %r" % (what, l))
                if form:
                    objs = [json.loads(l) for l in got if l]
                    if "end" not in objs[-1] or any("end" in o for o in objs[:-1]):
                        failures.append("%s: the end line is not the last alone" % what)
                    for o in objs if schema else []:
                        if not schema.is_valid(o):
                            failures.append("%s: not valid by the schema: %s" % (what, json.dumps(o)[:200]))
                kept = [i for i in range(len(certs)) if i < k or (after_kept and i > k)]
                for i in kept:
                    want = lines(alone[i][1])
                    want = want[1:-2] if form else want[:-1]  # without the schema and end lines
                    if not contains(got, want):
                        failures.append("%s: certificate %d not listed as on its own" % (what, i))
    sound = lines(run(binary, [], data)[1])[:-1]
    for k, cert in enumerate(certs):
        for name, damaged, _, seen in damages(data, cert):
            seen = seen[0]
            status, out, _ = run(binary, ["--all-blocks", "--resync"], armored(damaged) + armored(data))
            got = lines(out)
            what = "--all-blocks %s, certificate %d" % (name, k)
            if "Armor: PUBLIC KEY BLOCK(block 2)" not in got:
                failures.append("%s: no second block" % what)
                continue
            second = got[got.index("Armor: PUBLIC KEY BLOCK(block 2)") + 1:]
            ranges = sum(1 for l in got if l.startswith("Passed over - "))
            if second != sound + ["Armor checksum: =abcd", "Resync - %d range%s passed over" % (ranges, "" if ranges == 1 else "s"), ""]:
                failures.append("%s: the sound block not listed as alone, or a wrong count" % what)
            if status != (1 if seen else 0):
                failures.append("%s: status %d" % (what, status))
    alone = [lines(run(binary, [], data[s:e])[1])[:-1] for s, e in certs]

    def sweep(job):
        pos, kind, damaged = job
        if not damaged[0] & 0x80:
            return None
        status, out, _ = run(binary, ["--resync"], damaged)
        k = next(i for i, (s, e) in enumerate(certs) if s <= pos < e)
        got = lines(out)
        lost = [i for i in range(len(certs)) if i != k and not contains(got, alone[i])]
        if status not in (0, 1) or lost:
            return "sweep, %s at %d: status %d, certificates %s lost" % (kind, pos, status, lost)
        return None

    jobs = []
    for pos in range(0, len(data), 3):
        jobs += [(pos, "cut", data[:pos] + data[pos + 2:]), (pos, "insert", data[:pos] + b"\x00\xff" + data[pos:]),
                 (pos, "overwrite", data[:pos] + b"\xff\xff" + data[pos + 2:])]
    print("sweep: %d damaged inputs" % len(jobs))
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        failures.extend(f for f in pool.map(sweep, jobs) if f)
    for f in failures:
        print("FAIL: " + f)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
