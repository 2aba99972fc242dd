#!/usr/bin/env python3
"""--redact leaves no identity in any output and changes no structure line.

Over the committed fixture (tests/data/redact), the other fixtures, the shared
corpus (when present) and keys and messages made here with gpg (when present),
under text, JSON and --hex option sets:

- every user ID, address, name, notation value, URI, file name, armor comment,
  key ID and fingerprint of the input is searched for in the redacted output:
  as text, as hex in each form the outputs write it (uppercase, lowercase, the
  dump's "aa bb "), and in the bytes the --hex rows show, put back together.
  The values come from the unredacted JSON listing, from gpg --list-packets
  where gpg is installed, and for gpg's keys from the values given when they
  were made; of a keyring's thousands of user IDs an even sample is looked
  for as text (every hex value always);
- every line of the redacted listing equals the unredacted one (without -i,
  which --redact ignores) but for the values of the redacted fields, whose
  labels or JSON keys must agree;
- the pseudonyms are a one-to-one map within a run, and a version 4
  fingerprint's pseudonym ends in the pseudonym of the key ID it ends in.
"""
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(HERE, "..", ".."))
DATA = os.path.join(ROOT, "tests", "data")
CORPUS = os.environ.get("QUELPIX_CORPUS", "/work/shared/corpus")

OPTION_SETS = [
    [],
    ["--modern", "--fingerprint"],
    ["--json", "--fingerprint"],
    ["--hex", "-i", "-l", "-p"],
    ["--json", "--hex", "--fingerprint"],
    ["--modern", "--hex", "--fingerprint", "-i"],
]
# The corpus, hundreds of files, under the sets that cover the others: text, JSON, --hex.
CORPUS_SETS = [[], ["--json", "--hex", "--fingerprint"], ["--modern", "--hex", "--fingerprint", "-i"]]

# The fields --redact replaces: labels of the text listing, keys of JSON.
TEXT_LABELS = {"User ID", "Key ID", "Fingerprint", "Value", "URL", "Filename", "Regex",
               "Comment", "Trust alias"}
JSON_KEYS = {"user_id", "key_id", "fingerprint", "notation_value", "notation_value_hex", "url",
             "filename", "regex", "comment", "trust_alias"}
HEX_KEYS = {"key_id", "fingerprint", "notation_value_hex"}
KEPT_HEADERS = {"Version", "Hash", "Charset"}
KEY_ID_FORM = re.compile(r"^(EEEEEEEE[0-9A-F]{8}|0{16})$")

failures = []


def fail(what):
    what = what if len(what) < 400 else what[:400] + "..."
    failures.append(what)
    if len(failures) <= 20:
        print("FAIL:", what)


# A listing longer than this (a compression bomb under -l), or that takes longer
# than SECONDS (gigabytes of literal to pass over), is not compared.
LIMIT = 4 << 20
SECONDS = 5


def run(q, args, data):
    """stdout and stderr, or None past LIMIT or SECONDS."""
    p = subprocess.Popen([q] + args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, env=dict(os.environ, TZ="UTC", LC_ALL="C"))
    timer = threading.Timer(SECONDS, p.kill)
    timer.start()
    err = []

    def feed():
        try:
            p.stdin.write(data)
            p.stdin.close()
        except OSError:
            pass

    threading.Thread(target=feed, daemon=True).start()
    reader = threading.Thread(target=lambda: err.append(p.stderr.read()), daemon=True)
    reader.start()
    out = bytearray()
    while len(out) <= LIMIT:
        chunk = p.stdout.read1(1 << 16)
        if not chunk:
            break
        out += chunk
    long = len(out) > LIMIT
    if long:
        p.kill()
    p.stdout.close()
    p.wait()
    reader.join()
    timer.cancel()
    if long or p.returncode == -9:
        return None
    return bytes(out) + err[0][:LIMIT]


# ---- the values to look for ----

def walk(o, found):
    if isinstance(o, dict):
        for k, v in o.items():
            if k in JSON_KEYS and isinstance(v, str):
                found.add(("hex" if k in HEX_KEYS else "text", v))
            elif k in ("user_id_hex", "filename_hex", "notation_value_hex") and isinstance(v, str):
                found.add(("hex", v))
            elif k == "line" and isinstance(v, str) and ":" in v:
                key, _, value = v.partition(":")
                if key not in KEPT_HEADERS:
                    found.add(("text", value.strip()))
            else:
                walk(v, found)
    elif isinstance(o, list):
        for v in o:
            walk(v, found)


def from_listing(q, data, armored, more=()):
    """None for a listing too long to compare."""
    found = set()
    args = ["--json", "--fingerprint"] + (["--all-blocks"] if armored else []) + list(more)
    out = run(q, args, data)
    if out is None:
        return None
    for line in out.decode("utf-8", "replace").splitlines():
        try:
            walk(json.loads(line), found)
        except ValueError:
            pass
    return found


def from_gpg(data):
    """What gpg --list-packets names, told apart from quelpix's reading."""
    if not shutil.which("gpg"):
        return set()
    with tempfile.TemporaryDirectory() as home:
        out = run("gpg", ["--homedir", home, "--batch", "--list-packets"], data)
    found = set()
    text = (out or b"").decode("utf-8", "replace")
    for m in re.finditer(r'keyid:? ([0-9A-F]{16})\b', text):
        found.add(("hex", m.group(1)))
    for m in re.finditer(r'fpr v\d ([0-9A-F]{40,64})\b', text):
        found.add(("hex", m.group(1)))
    for m in re.finditer(r':user ID packet: "((?:[^"\\]|\\.)*)"', text):
        if "\\" not in m.group(1):
            found.add(("text", m.group(1)))
    for m in re.finditer(r'name="((?:[^"\\]|\\.)*)"', text):
        if "\\" not in m.group(1):
            found.add(("text", m.group(1)))
    return found


def expand(found):
    """Addresses and names inside user IDs; nothing too short to mean anything."""
    out = set()
    for kind, v in found:
        if kind == "hex":
            v = v.upper()
            if len(v) >= 16 and not re.fullmatch(r"0+", v) and not KEY_ID_FORM.match(v[:16]):
                out.add(("hex", v))
            continue
        out.add(("text", v))
        for a in re.findall(r"[\w.+-]+@[\w-]+(?:\.[\w-]+)+", v):
            out.add(("text", a))
        name = v.split("<")[0].strip()
        if name != v:
            out.add(("text", name))
    return {(k, v) for k, v in out if len(v) >= (16 if k == "hex" else 6)}


# ---- the search ----

ROW = re.compile(r"^#\s+(?:(\d+):)?(\d+)  ((?:[0-9a-f]{2} ?){1,16}) *\s+\|")


def row_bytes(out):
    """The bytes of the --hex rows, in runs of consecutive offsets."""
    runs, b, at = [], bytearray(), None
    for line in out.split("\n"):
        m = ROW.match(line)
        if not m:
            continue
        pos = (m.group(1), int(m.group(2)))
        if pos != at:
            runs.append(bytes(b))
            b = bytearray()
        row = bytes.fromhex(m.group(3).replace(" ", ""))
        b += row
        at = (pos[0], pos[1] + len(row))
    runs.append(bytes(b))
    return runs


def structure(plain, args):
    """The unredacted listing without the values --redact replaces: a value found
    there (a user ID that is a curve's name) is no leak."""
    if "--json" not in args:
        return "\n".join(l for l in plain.decode("latin-1").split("\n")
                         if not value_line(l) and not l.startswith("#"))
    kept = []
    for line in plain.decode("utf-8", "replace").splitlines():
        try:
            o = json.loads(line)
        except ValueError:
            continue
        kept.append(json.dumps(strip(o), ensure_ascii=False))
    return "\n".join(kept)


def strip(o):
    if isinstance(o, dict):
        out = {k: strip(v) for k, v in o.items()
               if k not in JSON_KEYS and not k.endswith(("_bytes", "_hex")) and k != "line"}
        if isinstance(o.get("line"), str):
            key = o["line"].partition(":")[0]
            out["line"] = o["line"] if key in KEPT_HEADERS else key
        return out
    if isinstance(o, list):
        return [strip(v) for v in o]
    return o


# The text values looked for in one listing: past this many, an even sample
# (a keyring of thousands of user IDs), so that a run stays short.
TEXT_SAMPLE = 300


def hex_pool(text):
    """Every run of hex the listing writes, uppercase and without blanks: the
    dumps ("aa bb "), JSON's and --fingerprint's."""
    runs = re.findall(r"[0-9A-F]{16,}", text)
    runs += [r.replace(" ", "").upper() for r in re.findall(r"(?:[0-9a-f]{2} ){8,}", text)]
    return "|".join(runs)


def leaks(out, values, shown):
    text = out.decode("latin-1")
    rows = row_bytes(text)
    pool = hex_pool(text)
    words = sorted(v for k, v in values if k == "text" and v not in shown)
    if len(words) > TEXT_SAMPLE:
        words = set(words[::len(words) // TEXT_SAMPLE + 1])
    hit = []
    for kind, v in values:
        if kind == "text" and v not in words:
            continue
        raw = bytes.fromhex(v) if kind == "hex" else v.encode("utf-8")
        forms = []
        if raw.hex().upper() in pool:
            hit.append(v)
            continue
        if kind == "text":
            forms.append(v)
        # A value of few distinct octets (a fuzzed user ID of repeated headers) may
        # be what rows of headers side by side show: not looked for there.
        in_rows = len(raw) >= 6 and len(set(raw)) >= 4 and any(raw in r for r in rows)
        if in_rows or any(f in text for f in forms):
            hit.append(v)
    return hit


# ---- the structure ----

def value_line(line):
    if "not computed(" in line:
        return None
    m = re.match(r"^(\t*)([A-Za-z ]+)(\(\d+ bytes\))? - (.*)$", line)
    if m and m.group(2) in TEXT_LABELS:
        return m.group(1) + m.group(2) + (m.group(3) or ""), m.group(4)
    m = re.match(r"^\tHeader - (.*)$", line)
    if m:
        key, colon, value = m.group(1).partition(":")
        if not colon or len(key) > 64:
            return "\tHeader - ", m.group(1)
        if key not in KEPT_HEADERS:
            return "\tHeader - " + key, value.lstrip(" ")
    return None


class pairs:
    """The pseudonym of each value, both ways, within one run."""

    def __init__(self, where):
        self.where = where
        self.to, self.back = {}, {}

    def add(self, kind, orig, pseudo):
        if orig in ("", "0x", "0x0000000000000000", "0000000000000000"):
            return
        if self.to.setdefault((kind, orig), pseudo) != pseudo:
            fail("%s: %r has two pseudonyms, %r and %r" % (self.where, orig,
                                                            self.to[(kind, orig)], pseudo))
        # Two fingerprints of one key ID (a forged or fuzzed one) share its number.
        same = self.back.setdefault((kind, pseudo), orig)
        if kind.lower() == "fingerprint":
            same, orig = re.sub(r"[^0-9A-Fa-f]", "", same)[-16:], re.sub(r"[^0-9A-Fa-f]", "", orig)[-16:]
        if same != orig and pseudo != "":
            fail("%s: pseudonym %r stands for %r and %r" % (self.where, pseudo,
                                                             self.back[(kind, pseudo)], orig))

    def linked(self):
        ids = {o[1].replace("0x", "")[-16:]: p.replace("0x", "") for o, p in self.to.items()
               if o[0] in ("Key ID", "key_id")}
        for (kind, orig), p in self.to.items():
            h = re.sub(r"[^0-9A-Fa-f]", "", orig).upper()
            if kind in ("Fingerprint", "fingerprint") and len(h) == 40 and h[-16:] in ids:
                if re.sub(r"[^0-9A-Fa-f]", "", p).upper()[-16:] != ids[h[-16:]]:
                    fail("%s: fingerprint %s does not end in its key ID's pseudonym %s" %
                         (self.where, p, ids[h[-16:]]))


def compare_text(plain, red, where):
    a = [l for l in plain.decode("latin-1").split("\n") if not l.startswith("#")]
    b = [l for l in red.decode("latin-1").split("\n") if not l.startswith("#")]
    p = pairs(where)
    i = j = 0
    while i < len(a) and j < len(b):
        x, y = a[i], b[j]
        va, vb = value_line(x), value_line(y)
        if x == y:
            if va and va[1] not in ("", "0x0000000000000000") and not re.fullmatch(r"(00 )+", va[1]):
                fail("%s: value shown as it is: %r" % (where, x[:200]))
            i, j = i + 1, j + 1
            if not va:
                continue
        elif not va or not vb or va[0] != vb[0]:
            fail("%s: structure line changed: %r -> %r" % (where, x[:200], y[:200]))
            return
        else:
            p.add(va[0].strip(), va[1], vb[1])
            i, j = i + 1, j + 1
        # A value with a line end in it goes on over lines of its own.
        while i < len(a) and (j == len(b) or a[i] != b[j] and not (
                value_line(a[i]) and value_line(b[j]) and value_line(a[i])[0] == value_line(b[j])[0])):
            i += 1
    last = next((l for l in reversed(b) if l), "")
    # A value the input cuts short ends the listing inside its lines.
    cut = j == len(b) and value_line(last.split("quelpix:")[0])
    if len(a) - i != len(b) - j and not cut:
        fail("%s: %d lines left over, unredacted %d" % (where, len(b) - j, len(a) - i))
    p.linked()


def compare_json(a, b, where, p):
    if isinstance(a, dict) and isinstance(b, dict):
        ka = [k for k in a if not (k.endswith("_hex") and k not in b and
                                   (k[:-4] in JSON_KEYS or k[:-4] == "line"))]
        if "line_hex" in a and "line" in b and "line" not in a:
            ka = [k if k != "line_hex" else "line" for k in a]
            a = dict(a, line=b["line"])
        if ka != list(b) and "cut" in a:
            # A value the input cuts short is not shown.
            ka = [k for k in ka if k in b or k not in JSON_KEYS]
        if ka != list(b):
            fail("%s: members %s, unredacted %s" % (where, list(b), ka))
            return
        for k in ka:
            if k in JSON_KEYS:
                if isinstance(a[k], str) and isinstance(b[k], str):
                    p.add(k, a[k], b[k])
                else:
                    compare_json(a[k], b[k], where, p)
            elif k.endswith("_bytes") and isinstance(a[k], dict):
                for f in ("depth", "offset", "length"):
                    if a[k].get(f) != b[k].get(f):
                        fail("%s: %s.%s changed" % (where, k, f))
            elif k in ("line", "line_hex") and isinstance(a[k], str):
                la_, lb_ = a[k], b[k]
                if k == "line_hex":
                    la_ = bytes.fromhex(la_).decode("latin-1")
                    lb_ = bytes.fromhex(lb_).decode("latin-1")
                ha, hb = la_.partition(":"), lb_.partition(":")
                if not ha[1] or len(ha[0]) > 64:
                    ha = hb = ("", ":", "")
                if ha[0] != hb[0] or (ha[0] in KEPT_HEADERS and la_ != lb_):
                    fail("%s: header %r -> %r" % (where, a[k], b[k]))
            else:
                compare_json(a[k], b[k], where, p)
    elif isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            fail("%s: a list of %d, unredacted %d" % (where, len(b), len(a)))
            return
        for x, y in zip(a, b):
            compare_json(x, y, where, p)
    elif a != b:
        fail("%s: %r -> %r" % (where, a, b))


def compare(plain, red, args, where):
    if "--json" not in args:
        compare_text(plain, red, where)
        return
    la, lb = plain.decode("utf-8", "replace").splitlines(), red.decode("utf-8", "replace").splitlines()
    if len(la) != len(lb):
        fail("%s: %d JSON lines, unredacted %d" % (where, len(lb), len(la)))
        return
    p = pairs(where)
    for x, y in zip(la, lb):
        try:
            compare_json(json.loads(x), json.loads(y), where, p)
        except ValueError:
            if x != y:
                fail("%s: %r -> %r" % (where, x, y))
    p.linked()


# ---- the inputs ----

def fixture_inputs():
    out = []
    for top, _, files in os.walk(DATA):
        for f in sorted(files):
            if f.endswith((".md", ".hex", ".txt", ".key", ".pass")):
                continue
            path = os.path.join(top, f)
            with open(path, "rb") as h:
                out.append((os.path.relpath(path, DATA), h.read(), set()))
    return out


def corpus_inputs():
    out = []
    if not os.path.isdir(CORPUS):
        return out
    for top, _, files in os.walk(CORPUS):
        for f in sorted(files):
            path = os.path.join(top, f)
            if f.endswith((".md", ".txt")) or os.path.getsize(path) > 1 << 20:
                continue
            with open(path, "rb") as h:
                out.append(("corpus/" + os.path.relpath(path, CORPUS), h.read(), set()))
    return out


GIVEN = {
    ("text", "Carol Example"), ("text", "carol@example.org"), ("text", "Dave Example"),
    ("text", "dave@example.net"), ("text", "erin@example.com"), ("text", "reviewed-by-carol"),
    ("text", "https://carol.example.org/policy"), ("text", "hkps://keys.carol.example.org"),
    ("text", "travel-plans.txt"),
}


def gpg_inputs(q):
    if not shutil.which("gpg"):
        print("gpg not installed: keys made by gpg not checked")
        return [], None, None
    home = tempfile.mkdtemp()
    g = ["gpg", "--homedir", home, "--batch", "--passphrase", "", "--pinentry-mode", "loopback",
         "--quiet"]

    def gpg(*args, data=None):
        return subprocess.run(g + list(args), input=data, capture_output=True, timeout=120,
                              check=True).stdout

    out = []
    try:
        gpg("--quick-gen-key", "Carol Example <carol@example.org>", "rsa2048", "sign", "never")
        fpr = re.search(rb"fpr:+([0-9A-F]{40}):", gpg("--with-colons", "--list-keys")).group(1)
        fpr = fpr.decode()
        gpg("--quick-add-key", fpr, "cv25519", "encr", "never")
        gpg("--quick-add-uid", fpr, "Dave Example <dave@example.net>")
        gpg("--quick-gen-key", "Erin <erin@example.com>", "ed25519", "cert", "never")
        sign = ["--sig-notation", "review@example.org=reviewed-by-carol",
                "--sig-policy-url", "https://carol.example.org/policy",
                "--sig-keyserver-url", "hkps://keys.carol.example.org",
                "--sender", "carol@example.org", "-u", fpr]
        msg = gpg(*sign, "--set-filename", "travel-plans.txt", "--compress-algo", "none",
                  "-r", "carol@example.org", "-s", "-e", data=b"meet at noon\n")
        shown = subprocess.run(g + ["--show-session-key", "-d"], input=msg, capture_output=True,
                               timeout=120).stderr
        key = re.search(rb"session key: '([^']+)'", shown).group(1)
        with open(os.path.join(home, "session"), "wb") as h:
            h.write(key + b"\n")
        colons = gpg("--with-colons", "--fingerprint", "--fingerprint", "--list-secret-keys")
        known = set(GIVEN)
        for m in re.finditer(rb"^(?:fpr|sec|ssb|sub|pub):[^\n]*", colons, re.M):
            for f in m.group(0).split(b":"):
                if re.fullmatch(rb"[0-9A-F]{16}|[0-9A-F]{40}", f):
                    known.add(("hex", f.decode()))
        out.append(("gpg/pub.asc", gpg("--armor", "--export"), known))
        out.append(("gpg/sec.gpg", gpg("--export-secret-keys"), known))
        out.append(("gpg/signed.gpg", gpg(*sign, "--set-filename", "travel-plans.txt", "-s",
                                          data=b"meet at noon\n"), known))
        out.append(("gpg/message.gpg", msg, known))
        out.append(("gpg/clearsigned.asc", gpg(*sign, "--clearsign", data=b"noon\n"), known))
        return out, os.path.join(home, "session"), home
    except (subprocess.CalledProcessError, AttributeError) as e:
        fail("gpg could not make the test keys: %s" % e)
        return out, None, home


def main():
    q = sys.argv[1]
    inputs = fixture_inputs() + corpus_inputs()
    made, session, home = gpg_inputs(q)
    inputs += made
    only = os.environ.get("REDACT_ONLY")
    if only:
        inputs = [i for i in inputs if only in i[0]]
    counts = {"runs": 0, "long": 0}

    def check(item):
        name, data, known = item
        armored = b"-----BEGIN PGP" in data[:4096]
        sets = CORPUS_SETS if name.startswith("corpus/") else OPTION_SETS
        sets = sets + ([["--all-blocks"], ["--json", "--all-blocks"]] if armored else [])
        if name == "gpg/message.gpg" and session:
            sets = sets + [["--session-key-file", session], ["--json", "--session-key-file", session],
                           ["--hex", "--session-key-file", session]]
        listed = from_listing(q, data, armored)
        if listed is None:
            counts["long"] += 1
            return
        values = expand(listed | from_gpg(data) | known)
        if name == "gpg/message.gpg" and session:
            values |= expand(from_listing(q, data, False, ["--session-key-file", session]) or set())
        for args in sets:
            red = run(q, ["--redact"] + args, data)
            plain = run(q, [a for a in args if a not in ("-i", "-p")], data)
            counts["runs"] += 1
            if red is None or plain is None:
                counts["long"] += 1
                continue
            where = "%s %s" % (name, " ".join(args))
            hit = leaks(red, values, structure(plain, args))
            if hit:
                fail("%s: shows %s" % (where, ", ".join(sorted(hit)[:5])))
            compare(plain, red, args, where)

    with concurrent.futures.ThreadPoolExecutor(3) as pool:
        list(pool.map(check, inputs))
    if home:
        # The agent gpg started for the keys ends with them.
        subprocess.run(["gpgconf", "--homedir", home, "--kill", "gpg-agent"], capture_output=True)
        shutil.rmtree(home, ignore_errors=True)
    print("%d inputs, %d redacted runs (%d inputs or listings too long to compare), %d failures" %
          (len(inputs), counts["runs"], counts["long"], len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
