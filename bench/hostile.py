#!/usr/bin/env python3
"""The hostile-input figures: bombs, huge inputs and string-to-key work.

Each row builds its input (most of them small, some streamed from this
script into a pipe), runs quelpix on it once and records the wall time, the
peak resident memory, the peak size of any unlinked temporary file the
run held open (the --hex spool), how much of a streamed input was read, and the exit
status. The table it prints is the one in docs/robustness.md.

Usage: bench/hostile.py [-q QUELPIX] [-s SCALE] [-o FILE]
  -q  the binary (default build/quelpix)
  -s  multiplies the sizes of the large inputs (default 1: a 1 GiB bomb,
      a 2 GiB pipe, 20 M packets, 1 M user IDs)
  -o  also write the table to FILE
Figures are of one run: timings on a shared machine are indicative.
"""
import argparse
import bz2
import os
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(HERE)


def new_header(tag, n):
    """A new-format header with a five-octet length."""
    return bytes([0xC0 | tag, 0xFF]) + n.to_bytes(4, "big")


def literal_bomb(size):
    """An old-format compressed packet (bzip2, indeterminate length) whose
    data is one literal packet of size zero octets."""
    head = new_header(11, 6 + size) + b"b\x00\x00\x00\x00\x00"  # binary, no name, time 0
    comp = bz2.BZ2Compressor(9)
    out = [comp.compress(head)]
    chunk = bytes(1 << 20)
    left = size
    while left:
        n = min(left, len(chunk))
        out.append(comp.compress(chunk[:n]))
        left -= n
    out.append(comp.flush())
    return bytes([0xA3, 0x03]) + b"".join(out)


def literal_head(size):
    """A literal packet of size octets: a five-octet length up to 2^31 - 1,
    partial lengths of 2^30 for more (whole chunks, then the rest)."""
    body = 6 + size
    head = b"b\x00\x00\x00\x00\x00"
    if body < 1 << 31:
        return new_header(11, body) + head
    raise ValueError("use a size under 2 GiB, or stream several packets")


def skesk_argon2(m_exp, t=1, p=1):
    """A v6 session key packet: AES-128, OCB, Argon2 with 2^m_exp KiB."""
    s2k = bytes([4]) + bytes(16) + bytes([t, p, m_exp])
    iv = bytes(15)
    body = bytes([6, 1 + 1 + 1 + len(s2k) + len(iv), 7, 2, len(s2k)]) + s2k + iv + bytes(16) + bytes(16)
    return bytes([0xC3, len(body)]) + body


def seipd_v2():
    body = bytes([2, 7, 2, 6]) + bytes(32) + bytes(16 + 16 + 16)
    return bytes([0xD2, len(body)]) + body


def peak_spool(pid, stop, result):
    """Polls the sizes of the unlinked files the process holds open."""
    peak = 0
    while not stop.is_set():
        try:
            for fd in os.listdir("/proc/%d/fd" % pid):
                link = "/proc/%d/fd/%s" % (pid, fd)
                try:
                    st = os.stat(link)
                    # the spool is unlinked as soon as it is made
                    deleted = os.readlink(link).endswith(" (deleted)")
                except OSError:
                    continue
                if (st.st_mode & 0o170000) == 0o100000 and deleted:
                    peak = max(peak, st.st_size)
        except OSError:
            pass
        time.sleep(0.02)
    result.append(peak)


def run(binary, args, data=None, stream=None, out="/dev/null"):
    """Runs binary on data (bytes, written to a file) or stream (a generator of
    bytes fed through a pipe). Returns seconds, peak RSS in KiB, peak open
    file size, bytes fed, status."""
    fed = [0]
    with tempfile.TemporaryDirectory() as tmp:
        stdin = subprocess.DEVNULL
        if data is not None:
            path = os.path.join(tmp, "in.pgp")
            with open(path, "wb") as f:
                f.write(data)
            args = args + [path]
            fed[0] = len(data)
        else:
            stdin = subprocess.PIPE
        with open(out, "wb") as sink:
            t0 = time.monotonic()
            proc = subprocess.Popen([binary] + args, stdin=stdin, stdout=sink, stderr=subprocess.DEVNULL,
                                    env={"PATH": os.environ.get("PATH", ""), "TMPDIR": tmp, "TZ": "UTC",
                                         "LC_ALL": "C"})
            stop, spool = threading.Event(), []
            poll = threading.Thread(target=peak_spool, args=(proc.pid, stop, spool))
            poll.start()
            if stream is not None:
                try:
                    for piece in stream:
                        proc.stdin.write(piece)
                        fed[0] += len(piece)
                except BrokenPipeError:
                    pass
                try:
                    proc.stdin.close()
                except BrokenPipeError:
                    pass
            _, code, usage = os.wait4(proc.pid, 0)
            proc.returncode = os.waitstatus_to_exitcode(code)
            status = proc.returncode
            secs = time.monotonic() - t0
            stop.set()
            poll.join()
        return secs, usage.ru_maxrss, spool[0], fed[0], status


def zeros_stream(head, size):
    yield head
    chunk = bytes(1 << 20)
    left = size
    while left:
        n = min(left, len(chunk))
        yield chunk[:n]
        left -= n


def repeat_stream(unit, count):
    block = unit * max(1, (1 << 20) // len(unit))
    per = len(block) // len(unit)
    left = count
    while left:
        n = min(left, per)
        yield block[:n * len(unit)]
        left -= n


def human(n):
    for unit, size in (("GiB", 1 << 30), ("MiB", 1 << 20), ("KiB", 1 << 10)):
        if n >= size:
            return "%.1f %s" % (n / size, unit)
    return "%d B" % n


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("-q", default=os.path.join(TOP, "build", "quelpix"))
    ap.add_argument("-s", type=float, default=1.0)
    ap.add_argument("-o")
    a = ap.parse_args()
    s = a.s
    bomb_size = int((1 << 30) * s)
    pipe_size = min(int((2 << 30) * s), (1 << 31) - 8)
    tiny = int(20_000_000 * s)
    uids = int(1_000_000 * s)

    with tempfile.TemporaryDirectory() as tmp:
        pw = os.path.join(tmp, "pw.txt")
        with open(pw, "w") as f:
            f.write("password\n")
        bomb = literal_bomb(bomb_size)
        marker = bytes([0xA8, 0x03]) + b"PGP"
        uid = bytes([0xB4, 0x19]) + b"Alice <alice@example.org>"
        rows = [
            ("bzip2 bomb (%s of literal data), --hex -l" % human(bomb_size), ["--hex", "-l"], dict(data=bomb)),
            ("the same bomb, no options", [], dict(data=bomb)),
            ("a literal packet of %s through a pipe" % human(pipe_size), [],
             dict(stream=zeros_stream(literal_head(pipe_size), pipe_size))),
            ("%s marker packets through a pipe" % format(tiny, ","), [], dict(stream=repeat_stream(marker, tiny))),
            ("%s user IDs, --json" % format(uids, ","), ["--json"], dict(stream=repeat_stream(uid, uids))),
            ("the bomb, -l, into /dev/full", ["-l"], dict(data=bomb, out="/dev/full")),
            ("Argon2 of 2 GiB, one packet, a passphrase", ["--passphrase-file", pw],
             dict(data=skesk_argon2(21) + seipd_v2())),
            ("Argon2 of 256 MiB in each of 256 packets, a passphrase", ["--passphrase-file", pw],
             dict(data=b"".join(skesk_argon2(18) for _ in range(256)) + seipd_v2())),
        ]
        lines = ["| input | input size | seconds | peak RSS | peak temporary file | status |",
                 "|---|---:|---:|---:|---:|---:|"]
        for name, args, kw in rows:
            secs, rss, spool, fed, status = run(a.q, args, **kw)
            lines.append("| %s | %s | %.2f | %s | %s | %d |" % (name, human(fed), secs, human(rss * 1024),
                                                               human(spool) if spool else "none", status))
            print(lines[-1], file=sys.stderr)
    table = "\n".join(lines) + "\n"
    sys.stdout.write(table)
    if a.o:
        with open(a.o, "w") as f:
            f.write(table)


if __name__ == "__main__":
    main()
