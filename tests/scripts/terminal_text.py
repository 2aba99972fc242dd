#!/usr/bin/env python3
"""Text from the input reaches a terminal with its control characters escaped.

Each case runs the binary twice: under a pseudo-terminal (python's pty, in raw
mode so that the terminal adds no carriage returns), where ESC, BEL, DEL, C1
(U+0080..U+009F as UTF-8), the line ends of one-line fields and bytes that are
not UTF-8 must show as \\xhh while valid UTF-8 stays as it is; and through a pipe,
where the same text must come out byte for byte as it stands in the input.
Every expected form is written here from the rule, not from a run.
Usage: terminal_text.py QUELPIX_BINARY
"""
import base64
import os
import pty
import subprocess
import sys
import tempfile
import tty


def crc24(data):
    crc = 0xB704CE
    for b in data:
        crc ^= b << 16
        for _ in range(8):
            crc <<= 1
            if crc & 0x1000000:
                crc ^= 0x1864CFB
    return crc & 0xFFFFFF


def armor(kind, packets, headers=b""):
    digits = base64.b64encode(packets)
    check = base64.b64encode(crc24(packets).to_bytes(3, "big"))
    return (b"-----BEGIN PGP " + kind + b"-----\n" + headers + b"\n" + digits + b"\n=" + check +
            b"\n-----END PGP " + kind + b"-----\n")


def old_packet(tag, body):
    assert len(body) < 256
    return bytes([0x80 | tag << 2, len(body)]) + body


UID_ABC = old_packet(13, b"abc")

# A user ID with every kind of byte: ESC and BEL, C1 (U+0085), a two- and a
# four-octet character (kept), DEL, a line feed (a one-line field: escaped), a
# lone continuation octet (0x9b, CSI on an 8-bit terminal) and a sequence cut
# short by an ASCII letter.
UID = b"a\x1b[31mb\x07c\xc2\x85d\xc3\xa9\xf0\x9f\x94\x91\x7fe\nf\x9bg\xe2\x82h\tt"
UID_TTY = (b"a\\x1b[31mb\\x07c\\xc2\\x85d\xc3\xa9\xf0\x9f\x94\x91\\x7fe\\x0af\\x9bg"
           b"\\xe2\\x82h\tt")

# A literal: its file name on one line, its content (-l) line by line, where LF and
# CR LF stay and a lone CR does not.
CONTENT = b"l1\x1b]0;title\x07\nl2\r\nl3\rX\n"
LITERAL = old_packet(11, b"t\x03f\x1bx\x00\x00\x00\x00" + CONTENT)
CONTENT_TTY = b"l1\\x1b]0;title\\x07\nl2\r\nl3\\x0dX\n"

HEADER = b"Comment: hi\x1b[2Jthere\xc2\x9bq \xe2\x82\xac"
SIGNED = (b"-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\nhello\x1b[1m world\x07\n"
          b"-----BEGIN PGP SIGNATURE-----\n\n" + base64.b64encode(UID_ABC) + b"\n=" +
          base64.b64encode(crc24(UID_ABC).to_bytes(3, "big")) + b"\n-----END PGP SIGNATURE-----\n")

# name, arguments, input, what the terminal shows, what a pipe shows
CASES = [
    ("user ID", [], old_packet(13, UID),
     b"\tUser ID - " + UID_TTY + b"\n", b"\tUser ID - " + UID + b"\n"),
    ("file name and literal content", ["-l"], LITERAL,
     b"\tFilename - f\\x1bx\n", b"\tFilename - f\x1bx\n"),
    ("literal content keeps its lines", ["-l"], LITERAL,
     b"\tLiteral - " + CONTENT_TTY, b"\tLiteral - " + CONTENT),
    ("armor header", ["--all-blocks"], armor(b"MESSAGE", UID_ABC, HEADER + b"\n"),
     b"\tHeader - Comment: hi\\x1b[2Jthere\\xc2\\x9bq \xe2\x82\xac\n", b"\tHeader - " + HEADER + b"\n"),
    ("clear-signed text", ["--all-blocks", "-l"], SIGNED,
     b"hello\\x1b[1m world\\x07", b"hello\x1b[1m world\x07"),
    # -g escapes every byte outside printable ASCII, terminal or not.
    ("-g wins", ["-g"], old_packet(13, b"\xc3\xa9\x1b"), b"User ID - \\xc3\\xa9\\x1b\n",
     b"User ID - \\xc3\\xa9\\x1b\n"),
]


def on_terminal(q, args, path):
    pid, fd = pty.fork()
    if pid == 0:
        try:
            tty.setraw(1)
            os.execv(q, [q, "-u"] + args + [path])
        finally:
            os._exit(127)
    out = b""
    while True:
        try:
            d = os.read(fd, 65536)
        except OSError:
            break
        if not d:
            break
        out += d
    os.waitpid(pid, 0)
    os.close(fd)
    return out


def main():
    q = sys.argv[1]
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name, args, data, want_tty, want_pipe in CASES:
            path = os.path.join(tmp, "in")
            with open(path, "wb") as f:
                f.write(data)
            got = on_terminal(q, args, path)
            # Diagnostics share the terminal: only stdout's text is looked for.
            if want_tty not in got:
                failures += 1
                print("FAIL: %s on a terminal: want %r in %r" % (name, want_tty, got))
            piped = subprocess.run([q, "-u"] + args + [path], stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL).stdout
            if want_pipe not in piped:
                failures += 1
                print("FAIL: %s through a pipe: want %r in %r" % (name, want_pipe, piped))
    print("%d of %d checks passed" % (2 * len(CASES) - failures, 2 * len(CASES)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
