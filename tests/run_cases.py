#!/usr/bin/env python3
"""Runs one file of golden CLI cases against the quelpix binary.

A case file holds cases one after another:

    ### name: old-format user ID
    ### args: -u {in}          (shell words; {in} is a temp file holding the
                                input, otherwise the input goes to stdin;
                                {data} is the directory tests/data)
    ### env: TZ=EST5EDT        (optional; LC_ALL=C and TZ=UTC are the defaults)
    ### status: 0              (optional, default 0)
    --- input hex              (hex bytes, '#' starts a comment)
    b4 03 61 62 63   # User ID "abc"
    --- stdout                 (expected, exact)
    Old: User ID Packet(tag 13)(3 bytes)
    ...
    --- stderr                 (optional; missing means stderr must be empty)
    --- end

Input sections: "--- input hex", "--- input text" (lines as written, with
escapes) and "--- input file PATH" (PATH relative to tests/data, no body).
Words after "hex", "text" or PATH name the input in a failure report.
A case may give several input sections: each input is run and must meet
the one expectation (the same packets armored and binary, say). A case may
also give "### args:" more than once, one argument set a line: every input
runs under every set, all to the one expectation (-h and -h -v both print
the usage text). A table of inputs or of argument sets is one case, not
near-copies of it.
Expected sections and text input understand the escapes \\t, \\r, \\\\, \\xHH,
and a line ending in \\c has no newline. A case without "--- stdout" expects
empty stdout.

Usage: run_cases.py [--one NAME] BINARY [CASEFILE...]
With --one only the cases of that name run (from every tests/cases/*.t when
no file is given). A failure is reported as FILE:LINE: FAIL: NAME.
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def unescape(text):
    out = bytearray()
    lines = text.split("\n")
    for n, line in enumerate(lines):
        nl = n < len(lines) - 1
        if line.endswith("\\c"):
            line = line[:-2]
            nl = False
        i = 0
        while i < len(line):
            ch = line[i]
            if ch == "\\" and i + 1 < len(line):
                nxt = line[i + 1]
                if nxt == "t":
                    out += b"\t"; i += 2; continue
                if nxt == "r":
                    out += b"\r"; i += 2; continue
                if nxt == "\\":
                    out += b"\\"; i += 2; continue
                if nxt == "x":
                    out.append(int(line[i + 2:i + 4], 16)); i += 4; continue
            out += ch.encode("latin-1")
            i += 1
        if nl:
            out += b"\n"
    return bytes(out)


def parse_hex(text):
    data = bytearray()
    for line in text.split("\n"):
        line = line.split("#", 1)[0]
        for word in line.split():
            if len(word) % 2:
                raise ValueError("odd hex word %r" % word)
            data += bytes.fromhex(word)
    return bytes(data)


def parse_cases(path):
    cases = []
    case = None
    section = None
    body = []

    def close_section():
        nonlocal section, body
        if section is not None:
            text = "\n".join(body)
            if body:
                text += "\n"
            kind = section[0]
            if kind == "hex":
                case["inputs"].append((section[1] or "hex", parse_hex(text)))
            elif kind == "text":
                case["inputs"].append((section[1] or "text", unescape(text)))
            elif kind == "file":
                path, _, label = section[1].partition(" ")
                with open(os.path.join(HERE, "data", path), "rb") as f:
                    case["inputs"].append((label or path, f.read()))
            else:
                case[kind] = unescape(text)
        section = None
        body = []

    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for number, line in enumerate(lines, 1):
        if line.startswith("### "):
            if section is not None:
                body.append(line)
                continue
            key, _, value = line[4:].partition(":")
            value = value.strip()
            if key == "name":
                case = {"name": value, "line": number, "argsets": [], "env": {}, "status": 0,
                        "inputs": [], "stdout": b"", "stderr": b""}
                cases.append(case)
            elif key == "args":
                case["argsets"].append(value)
            elif key == "env":
                for word in shlex.split(value):
                    k, _, v = word.partition("=")
                    case["env"][k] = v
            elif key == "status":
                case["status"] = int(value)
            else:
                raise ValueError("%s:%d: unknown key %r" % (path, number, key))
        elif line.startswith("--- "):
            close_section()
            words = line[4:].split()
            if words[0] == "end":
                continue
            if words[0] == "input":
                section = (words[1], " ".join(words[2:]) or None)
                if words[1] == "file":
                    close_section()
            else:
                section = (words[0],)
        elif section is not None:
            body.append(line)
        elif line.strip() and not line.startswith("#"):
            raise ValueError("%s:%d: stray line %r" % (path, number, line))
    close_section()
    for case in cases:
        if not case["inputs"]:
            case["inputs"].append(("no input", b""))
        if not case["argsets"]:
            case["argsets"].append("")
        case["args"] = case["argsets"][0]
        # The first input, for the scripts that read one per case.
        case["input"] = case["inputs"][0][1]
    return cases


def run_case(binary, case, args, stdin_data, tmpdir):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C", "TZ": "UTC"}
    env.update(case["env"])
    data = os.path.join(HERE, "data")
    words = [w.replace("{data}", data) for w in shlex.split(args)]
    if any("{in}" in w for w in words):
        path = os.path.join(tmpdir, "input.pgp")
        with open(path, "wb") as f:
            f.write(stdin_data)
        words = [w.replace("{in}", path) for w in words]
        stdin_data = b""
    proc = subprocess.run(["quelpix"] + words, executable=binary, input=stdin_data,
                          capture_output=True, env=env, cwd=tmpdir, timeout=60)
    return proc.returncode, proc.stdout, proc.stderr


def diff(name, want, got):
    import difflib
    w = want.decode("latin-1").splitlines(keepends=True)
    g = got.decode("latin-1").splitlines(keepends=True)
    return "".join(difflib.unified_diff(w, g, "expected " + name, "actual " + name))


def check(binary, case, args, data, tmpdir):
    status, out, err = run_case(binary, case, args, data, tmpdir)
    problems = []
    if status != case["status"]:
        problems.append("status %d, expected %d" % (status, case["status"]))
    if out != case["stdout"]:
        problems.append(diff("stdout", case["stdout"], out) or "stdout differs (%r)" % out[-40:])
    if err != case["stderr"]:
        problems.append(diff("stderr", case["stderr"], err) or "stderr differs (%r)" % err[-40:])
    return problems


def main():
    args = sys.argv[1:]
    one = None
    if args[:1] == ["--one"]:
        if len(args) < 3:
            sys.exit("usage: run_cases.py [--one NAME] BINARY [CASEFILE...]")
        one, args = args[1], args[2:]
    if not args:
        sys.exit("usage: run_cases.py [--one NAME] BINARY [CASEFILE...]")
    binary, paths = os.path.abspath(args[0]), args[1:]
    if not paths:
        if one is None:
            sys.exit("usage: run_cases.py [--one NAME] BINARY [CASEFILE...]")
        cases_dir = os.path.join(HERE, "cases")
        paths = sorted(os.path.join(cases_dir, n) for n in os.listdir(cases_dir) if n.endswith(".t"))
    failures = total = 0
    with tempfile.TemporaryDirectory() as tmpdir:
        for path in paths:
            for case in parse_cases(path):
                if one is not None and case["name"] != one:
                    continue
                total += 1
                failed = False
                for args in case["argsets"]:
                    for label, data in case["inputs"]:
                        problems = check(binary, case, args, data, tmpdir)
                        if not problems:
                            continue
                        failed = True
                        which = []
                        if len(case["inputs"]) > 1:
                            which.append("input %s" % label)
                        if len(case["argsets"]) > 1:
                            which.append("args %r" % args)
                        print("%s:%d: FAIL: %s%s" % (os.path.relpath(path), case["line"], case["name"],
                                                     " (%s)" % ", ".join(which) if which else ""))
                        for p in problems:
                            print(p)
                failures += failed
    where = os.path.basename(paths[0]) if len(paths) == 1 else "%d files" % len(paths)
    print("%d of %d cases passed in %s" % (total - failures, total, where))
    if one is not None and total == 0:
        print("no case is named %r" % one)
        sys.exit(1)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
