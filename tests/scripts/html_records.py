#!/usr/bin/env python3
"""The records of the --html page: what each line of the tree holds.

Hand-made inputs pin the record form, the escaping of text that would end the
data block, the nesting of compressed and decrypted layers, a cut input, the
limit of lines and the usage error beside --json. Over fixtures and option sets the byte spans of
the page's lines tile the spans of --json --hex exactly (each line's span is
one or more consecutive JSON spans of its level, no byte left over either
side), and where neither elides, the bytes are the same. The page outside its
data block names no URL and loads nothing.

Usage: html_records.py QUELPIX_BINARY
"""
import base64
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.path.dirname(HERE), "data")
BLOCK = re.compile(r'<script type="text/plain" id="qp-data">\n(.*?)</script>', re.S)
SPAN_KEY = re.compile(r"_bytes(_\d+)?$")

failures = 0


def fail(msg):
    global failures
    failures += 1
    print("FAIL: " + msg)


def run(q, args, data=None, path=None):
    cmd = [q, "-u"] + args + ([path] if path else [])
    r = subprocess.run(cmd, input=data, capture_output=True, timeout=120)
    return r.returncode, r.stdout.decode("utf-8", "replace"), r.stderr.decode("utf-8", "replace")


def records(page):
    m = BLOCK.search(page)
    if not m:
        return None
    return [l for l in m.group(1).split("\n") if l]


def unescape(t):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "l": "<"}.get(m.group(1), m.group(1)), t, flags=re.S)


def lines(recs):
    """The lines of a page: kind, parent index, level, offset, length, bytes, text."""
    panes, out, last = {}, [], None
    for r in recs:
        meta, _, text = r.partition("|")
        m = meta.split(" ")
        if m[0] == "P":
            panes[int(m[1])] = int(m[2])
        elif m[0] in "fpu":
            i = len(out)
            d = int(m[1])
            line = {"kind": m[0], "parent": i - d if d else -1, "text": unescape(text)}
            if len(m) == 4:
                # "=LENGTH": on from the last line's bytes, all shown.
                n = int(m[2][1:])
                line.update(pane=last[0], level=panes[last[0]], offset=last[1], length=n,
                            shown=n, why=0, bytes=base64.b64decode(m[3]))
            elif len(m) > 2:
                line.update(pane=int(m[2]), level=panes[int(m[2])], offset=int(m[3]), length=int(m[4]),
                            shown=int(m[5]), why=int(m[6]), bytes=base64.b64decode(m[7]))
            if len(m) > 2:
                last = (line["pane"], line["offset"] + line["length"])
            out.append(line)
    return out


def json_spans(out):
    spans = []

    def walk(o):
        for k, v in o.items():
            if isinstance(v, dict) and SPAN_KEY.search(k) and "offset" in v:
                spans.append((v["depth"], v["offset"], v["length"], v.get("hex", ""), v["elided"]))
            elif isinstance(v, dict):
                walk(v)
            elif isinstance(v, list):
                for e in v:
                    if isinstance(e, dict):
                        walk(e)

    for l in out.splitlines()[1:]:
        walk(json.loads(l))
    return spans


def tiles(name, page_lines, spans):
    """Each page span is a run of consecutive JSON spans of its level."""
    levels = sorted({s[0] for s in spans} | {l["level"] for l in page_lines if "level" in l})
    for lv in levels:
        js = sorted((s for s in spans if s[0] == lv and s[2] > 0), key=lambda s: s[1])
        ps = sorted((l for l in page_lines if l.get("level") == lv and l["length"] > 0),
                    key=lambda l: l["offset"])
        k = 0
        for p in ps:
            start, end = p["offset"], p["offset"] + p["length"]
            at, hexes, elided = start, [], False
            while k < len(js) and js[k][1] < end:
                if js[k][1] != at:
                    fail("%s: level %d: the JSON span at %d does not follow on at %d (line %r)"
                         % (name, lv, js[k][1], at, p["text"]))
                    return
                at += js[k][2]
                hexes.append(js[k][3])
                elided |= js[k][4] > 0
                k += 1
            if at != end:
                fail("%s: level %d: line %r spans %d..%d, the JSON spans reach %d"
                     % (name, lv, p["text"], start, end, at))
                return
            if not elided and p["shown"] == p["length"] and bytes.fromhex("".join(hexes)) != p["bytes"]:
                fail("%s: level %d: line %r: bytes differ from JSON's" % (name, lv, p["text"]))
        if k != len(js):
            fail("%s: level %d: JSON spans from offset %d on have no line" % (name, lv, js[k][1]))


# Fixtures and the key each needs; every one runs under every option set.
FIXTURES = [
    ("sig/key.pgp", None),
    ("sig/inline.gpg", None),
    ("comp/gpg-zip.gpg", None),
    ("comp/nest3.bin", None),
    ("comp/rnp-partial-zlib.gpg", None),
    ("dec/s2k3-aes256-zlib.gpg", "s2k3-aes256-zlib.gpg"),
    ("dec/v2-ocb-chunks.pgp", "v2-ocb-chunks.pgp"),
    ("keys/rsa-plain.sec", None),
    ("keys/dsa-elg-prot.sec", None),
    ("uat/photo.pgp", None),
    ("modern/rfc9580-A3-v6-cert.asc", None),
    ("modern/gpg-ed25519.sec", None),
]
OPTION_SETS = [[], ["-i", "-l", "-p"], ["--offsets", "--fingerprint"]]


def session_keys():
    keys = {}
    with open(os.path.join(DATA, "dec", "keys.txt")) as f:
        for l in f:
            w = l.split()
            if len(w) == 2:
                keys[w[0]] = w[1]
    return keys


def main():
    q = sys.argv[1]

    # The form, by hand: b4 05 "Alice" is an old-format User ID packet, its
    # header at 0 (2 bytes: b4 05 = "tAU="), the ID at 2 (5 bytes, "QWxpY2U="),
    # on from the header's bytes: "=5".
    st, out, _ = run(q, ["--html"], b"\xb4\x05Alice")
    want = ["P 0 0 -1 0|",
            "p 0 0 0 2 2 0 tAU=|Old: User ID Packet(tag 13)(5 bytes)",
            "f 1 =5 QWxpY2U=|User ID - Alice",
            "E 0 0|"]
    if st != 0 or records(out) != want:
        fail("user ID: status %d, records %r" % (st, records(out)))
    if not out.endswith("</html>\n"):
        fail("user ID: the page does not end with </html>")

    # Text that would end the block or open a tag, a backslash and a line end:
    # '<' is \l, '\' is \\, the line end shows escaped as on a terminal (\x0a).
    uid = b'</script><img src="http://127.0.0.1:9/x">\\\n'
    st, out, _ = run(q, ["--html"], bytes([0xB4, len(uid)]) + uid)
    recs = records(out) or []
    rec = [r for r in recs if r.startswith("f ")]
    want = 'User ID - \\l/script>\\limg src="http://127.0.0.1:9/x">\\\\\\\\x0a'
    if len(rec) != 1 or rec[0].partition("|")[2] != want:
        fail("escaping: %r" % rec)
    elif lines(recs)[1]["text"] != 'User ID - </script><img src="http://127.0.0.1:9/x">\\\\x0a':
        fail("escaping: the text does not read back: %r" % lines(recs)[1]["text"])
    if out.count("</script>") != 2:
        fail("escaping: the user ID ends a script element")

    # Outside the data block: no URL, no attribute that loads, a policy that forbids it all.
    shell = BLOCK.sub("", out)
    if re.search(r"https?:|\b(?:src|href|action)\s*=|@import|url\(", shell):
        fail("the page's own parts name something to load")
    if "default-src 'none'" not in shell:
        fail("the page has no Content-Security-Policy forbidding requests")

    # Nesting: the literal inside the compressed packet inside the decrypted
    # one; the end of the decrypted data belongs to the encrypted packet.
    keys = session_keys()
    with tempfile.TemporaryDirectory() as tmp:
        kf = os.path.join(tmp, "key")
        with open(kf, "w") as f:
            f.write(keys["s2k3-aes256-zlib.gpg"] + "\n")
        st, out, _ = run(q, ["--html", "--session-key-file", kf],
                         path=os.path.join(DATA, "dec", "s2k3-aes256-zlib.gpg"))
        ls = lines(records(out) or [])
        find = lambda prefix: next((i for i, l in enumerate(ls) if l["text"].startswith(prefix)), None)
        enc, comp, lit = find("New: Symmetrically Encrypted and MDC"), find("Old: Compressed"), find("Old: Literal")
        end = find("End of decrypted data")
        if None in (enc, comp, lit, end):
            fail("nesting: lines missing")
        elif (ls[lit]["parent"], ls[comp]["parent"], ls[end]["parent"], ls[enc]["parent"]) != (comp, enc, enc, -1):
            fail("nesting: parents %r" % [(l["text"], l["parent"]) for l in ls])
        elif (ls[enc].get("level"), ls[comp].get("level"), ls[lit].get("level")) != (0, 1, 2):
            fail("nesting: levels of the headers")

        # Spans against JSON's.
        for path, keyname in FIXTURES:
            extra = []
            if keyname:
                kf = os.path.join(tmp, keyname)
                with open(kf, "w") as f:
                    f.write(keys[keyname] + "\n")
                extra = ["--session-key-file", kf]
            for opts in OPTION_SETS:
                name = "%s %s" % (path, " ".join(opts))
                full = os.path.join(DATA, path)
                st1, page, _ = run(q, ["--html", "--modern"] + opts + extra, path=full)
                st2, js, _ = run(q, ["--json", "--hex"] + opts + extra, path=full)
                if st1 != st2:
                    fail("%s: status %d, JSON's %d" % (name, st1, st2))
                recs = records(page)
                if recs is None:
                    fail("%s: no data block" % name)
                    continue
                tiles(name, lines(recs), json_spans(js))

    # Every armored block: its line stands alone at the top of the tree and its
    # packets' bytes are a pane of its own (P ID 0 -1 BLOCK).
    st, out, _ = run(q, ["--html", "--all-blocks"], path=os.path.join(DATA, "sig", "clear.asc"))
    recs = records(out) or []
    ls = lines(recs)
    block2 = [r.split(" ")[1] for r in recs if r.startswith("P ") and r.endswith(" -1 2|")]
    sig = [l for l in ls if l["text"].startswith("Old: Signature Packet")]
    own = [l for l in ls if l["text"] == "Armor: SIGNATURE(block 2)"]
    if len(block2) != 1 or len(sig) != 1 or sig[0].get("pane") != int(block2[0]) or len(own) != 1 or own[0]["parent"] != -1:
        fail("--all-blocks: blocks and panes %r" % recs[:12])

    # A line's text past 1 MiB (a literal of many lines under -l) is cut with a count.
    body = b"b\x00\x00\x00\x00\x00" + b"ab\n" * 400000
    st, out, _ = run(q, ["--html", "-l"], b"\xcb\xff" + len(body).to_bytes(4, "big") + body)
    lit = [l for l in lines(records(out) or []) if l["text"].startswith("Literal - ")]
    if st != 0 or len(lit) != 1 or not re.search(r" \[\d+ more characters not in this page\]$", lit[0]["text"]) \
            or len(lit[0]["text"]) > (1 << 20) + 64:
        fail("long literal: status %d, %d lines" % (st, len(lit)))

    # A cut input: the page is whole, says why, and the status is the listing's.
    st, out, err = run(q, ["--html"], b"\xb4\x05Ali")
    if st != 1 or not out.endswith("</html>\n") or "D 1|unexpected end of file." not in (records(out) or []):
        fail("cut input: status %d, records %r" % (st, records(out)))

    # The limit of 4,000,000 lines: 2,000,001 empty user IDs (b4 00) make
    # 4,000,002; the last packet's two lines are left out, its header's 2 bytes
    # counted, and the page says so in its end record.
    with tempfile.TemporaryFile() as f:
        r = subprocess.run([q, "--html"], input=b"\xb4\x00" * 2000001, stdout=f, timeout=120)
        f.seek(-(1 << 17), os.SEEK_END)
        tail = f.read().decode("utf-8", "replace")
    if r.returncode != 0 or "\nE 2 2|\n</script>" not in tail or not tail.endswith("</html>\n"):
        fail("limit: status %d, the end record or the message is missing" % r.returncode)

    # The title is the file's name, but not under --redact: a name may say whose key it is.
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "alice-key.gpg")
        with open(path, "wb") as f:
            f.write(b"\xb4\x05Alice")
        for extra, title in (([], "alice-key.gpg - quelpix"), (["--redact"], "a redacted listing - quelpix")):
            st, out, _ = run(q, ["--html"] + extra, path=path)
            got = re.search(r"<title>(.*?)</title>", out)
            if st != 0 or not got or got.group(1) != title or ("Alice" in out) == bool(extra):
                fail("title %r: status %d, %r" % (extra, st, got and got.group(1)))

    st, out, err = run(q, ["--html", "--json"], b"\xb4\x05Alice")
    if st != 2 or out or "--html and --json are two forms of the listing: give one." not in err:
        fail("--html --json: status %d, %r" % (st, err))

    if failures:
        sys.exit(1)
    print("html records: all checks passed")


if __name__ == "__main__":
    main()
