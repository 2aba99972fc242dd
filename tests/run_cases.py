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
Expected sections and text input understand the escapes \\t, \\r, \\\\, \\xHH,
and a line ending in \\c has no newline. A case without "--- stdout" expects
empty stdout.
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
                case["input"] = parse_hex(text)
            elif kind == "text":
                case["input"] = unescape(text)
            elif kind == "file":
                with open(os.path.join(HERE, "data", section[1]), "rb") as f:
                    case["input"] = f.read()
            else:
                case[kind] = unescape(text)
        section = None
        body = []

    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for line in lines:
        if line.startswith("### "):
            if section is not None:
                body.append(line)
                continue
            key, _, value = line[4:].partition(":")
            value = value.strip()
            if key == "name":
                case = {"name": value, "args": "", "env": {}, "status": 0,
                        "input": b"", "stdout": b"", "stderr": b""}
                cases.append(case)
            elif key == "args":
                case["args"] = value
            elif key == "env":
                for word in shlex.split(value):
                    k, _, v = word.partition("=")
                    case["env"][k] = v
            elif key == "status":
                case["status"] = int(value)
            else:
                raise ValueError("%s: unknown key %r" % (path, key))
        elif line.startswith("--- "):
            close_section()
            words = line[4:].split()
            if words[0] == "end":
                continue
            if words[0] == "input":
                section = (words[1], words[2] if len(words) > 2 else None)
                if words[1] == "file":
                    close_section()
            else:
                section = (words[0],)
        elif section is not None:
            body.append(line)
        elif line.strip() and not line.startswith("#"):
            raise ValueError("%s: stray line %r" % (path, line))
    close_section()
    return cases


def run_case(binary, case, tmpdir):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C", "TZ": "UTC"}
    env.update(case["env"])
    data = os.path.join(HERE, "data")
    words = [w.replace("{data}", data) for w in shlex.split(case["args"])]
    stdin_data = case["input"]
    if any("{in}" in w for w in words):
        path = os.path.join(tmpdir, "input.pgp")
        with open(path, "wb") as f:
            f.write(case["input"])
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


def main():
    binary, path = sys.argv[1], sys.argv[2]
    failures = 0
    cases = parse_cases(path)
    with tempfile.TemporaryDirectory() as tmpdir:
        for case in cases:
            status, out, err = run_case(binary, case, tmpdir)
            problems = []
            if status != case["status"]:
                problems.append("status %d, expected %d" % (status, case["status"]))
            if out != case["stdout"]:
                problems.append(diff("stdout", case["stdout"], out) or "stdout differs (%r)" % out[-40:])
            if err != case["stderr"]:
                problems.append(diff("stderr", case["stderr"], err) or "stderr differs (%r)" % err[-40:])
            if problems:
                failures += 1
                print("FAIL: %s" % case["name"])
                for p in problems:
                    print(p)
    print("%d of %d cases passed in %s" % (len(cases) - failures, len(cases), os.path.basename(path)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
