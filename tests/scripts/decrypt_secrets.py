#!/usr/bin/env python3
"""Decryption: every octet of an encrypted packet flipped in turn is reported,
never listed as good; the secrets never reach the listing or standard error,
and a --session-key argument is blanked in the process table. (That the
process is not dumpable, prctl shows only to itself.)

Run with the path of the quelpix binary as the only argument.
"""
import os
import subprocess
import sys
import tempfile
import time

binary = sys.argv[1]
src = os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
dec = os.path.join(src, "tests", "data", "dec")
env = {"LC_ALL": "C", "TZ": "UTC"}
failures = 0


def fail(msg):
    global failures
    failures += 1
    print("FAIL: " + msg)


def run(args, data):
    p = subprocess.run([binary] + args, input=data, capture_output=True, env=env, timeout=60)
    return p.returncode, p.stdout, p.stderr


# Each fixture: where its encrypted packet's body starts (after the session key
# packet and the packet's own header), and the options that open it.
pw = ["--passphrase-file", os.path.join(dec, "pw.txt")]
FLIPS = [
    ("v2-ocb-chunks.pgp", 77, pw),   # SEIPD v2, OCB, three chunks
    ("s2k0-cast5.gpg", 8, ["--session-key", "3:5BAA61E4C9B93F3F0682250B6CF8331B"]),  # SEIPD v1
    ("t20-eax-chunks.pgp", 80 + 3, pw),  # tag 20, EAX, three chunks
]
for name, body, args in FLIPS:
    data = open(os.path.join(dec, name), "rb").read()
    status, out, err = run(args, data)
    if status != 0 or b" good" not in out:
        fail("%s does not open unchanged (status %d)" % (name, status))
        continue
    for i in range(body, len(data)):
        for bit in (0x01, 0x80):
            damaged = bytearray(data)
            damaged[i] ^= bit
            status, out, err = run(args, bytes(damaged))
            where = "%s octet %d bit %02x" % (name, i, bit)
            # 0 can't be: the one encrypted packet is either opened, and then
            # its check fails (3), or not opened (4), or the listing ends (1).
            if status not in (1, 3, 4):
                fail("%s: status %d, stderr %r" % (where, status, err[-200:]))
            elif b"good" in out:
                fail("%s: listed as good" % where)
            elif status == 4 and b"none of those given opens it" not in out \
                    and b"not tried" not in out:
                # A flip in a header field may make the packet one no key fits.
                fail("%s: status 4 without saying why" % where)

# The secrets of the cases: in no listing and no diagnostic, in any case.
SECRETS = [b"password", b"5BAA61E4C9B93F3F0682250B6CF8331B", b"5baa61e4c9b93f3f0682250b6cf8331b",
           b"9F96F6735690DB426B2367A51C8F2EAD"]
for name in sorted(os.listdir(dec)):
    if not name.endswith((".gpg", ".pgp")) or name.startswith("rfc9580-A12"):
        continue
    data = open(os.path.join(dec, name), "rb").read()
    for args in (pw + ["-l", "-i", "-g"], ["--session-key-file", os.path.join(dec, "s2k1-twofish.key")],
                 ["--session-key", "3:5BAA61E4C9B93F3F0682250B6CF8331B", "-p"]):
        status, out, err = run(args, data)
        for s in SECRETS:
            if s in out or s in err:
                fail("%s %s: a secret shows in the output" % (name, args[0]))
for bad in ("3:5BAA61E4C9B93F3F0682250B6CF8331", "3:5BAA61E4C9B93F3F0682250B6CF8331G"):
    status, out, err = run(["--session-key", bad], b"")
    if status != 2 or b"5BAA61E4" in err:
        fail("a malformed session key: status %d, stderr %r" % (status, err))

# With --all-blocks every block is opened: two RFC 9580 messages in a row.
two = b"".join(open(os.path.join(dec, n), "rb").read() + b"\n"
               for n in ("rfc9580-A10-v6-skesk-ocb.asc", "rfc9580-A11-v6-skesk-gcm.asc"))
status, out, err = run(["--all-blocks", "-l"] + pw, two)
if status != 0 or out.count(b"final tag good") != 2 or out.count(b"Literal - Hello, world!") != 2:
    fail("--all-blocks: two messages not both opened (status %d)" % status)

# While it waits for its input the process holds the key: its command line
# shows the argument blanked, already while it is stuck opening a FIFO that
# has no writer yet (the options are read, nothing else done). Both forms of
# the option, and the warning once for the two of them.
key = "3:5BAA61E4C9B93F3F0682250B6CF8331B"
with tempfile.TemporaryDirectory() as tmp:
    fifo = os.path.join(tmp, "in")
    os.mkfifo(fifo)
    p = subprocess.Popen([binary, "--session-key", key, "--session-key=" + key[2:], fifo],
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    try:
        cmdline = b""
        for _ in range(100):
            time.sleep(0.02)
            cmdline = open("/proc/%d/cmdline" % p.pid, "rb").read()
            if b"5BAA61E4" not in cmdline:
                break
        want = b"--session-key\0" + b"x" * 34 + b"\0--session-key=" + b"x" * 32 + b"\0"
        if b"5BAA61E4" in cmdline or want not in cmdline:
            fail("the session key is not blanked in /proc/PID/cmdline: %r" % cmdline)
    finally:
        with open(fifo, "wb") as w:
            w.write(open(os.path.join(dec, "s2k0-cast5.gpg"), "rb").read())
        err = p.communicate(timeout=60)[1]
    if p.returncode != 0 or err != (b"quelpix: a session key on the command line is visible to other "
                                    b"users; --session-key-file is not.\n"):
        fail("the FIFO's listing: status %d, stderr %r" % (p.returncode, err))

print("%d failures" % failures)
sys.exit(1 if failures else 0)
