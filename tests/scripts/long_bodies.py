#!/usr/bin/env python3
"""A body of 2^31 bytes and more is read by its length: a literal data packet
whose old-format four-octet length is 2^31 + 16 goes through a pipe, whole,
and a user ID behind it. Its content (the length less the 6 octets of format,
name length and time) is counted in full and passed over to its end, and the
user ID stands where the length says: 5 octets of header + 2^31 + 16.
"""
import json
import subprocess
import sys
import threading

BIN = sys.argv[1]
LENGTH = (1 << 31) + 16
HEADER = bytes([0xAE]) + LENGTH.to_bytes(4, "big")  # old format, tag 11, four octets
FIELDS = b"b" + b"\x00" + b"\x00" * 4               # binary, no name, time 0
CONTENT = LENGTH - len(FIELDS)
USER_ID = b"\xb4\x01A"
AFTER = len(HEADER) + LENGTH                        # 2147483669


def feed(pipe):
    zeros = bytes(1 << 20)
    try:
        pipe.write(HEADER + FIELDS)
        left = CONTENT
        while left:
            n = min(left, len(zeros))
            pipe.write(zeros[:n])
            left -= n
        pipe.write(USER_ID)
    finally:
        pipe.close()


def run(args):
    proc = subprocess.Popen([BIN] + args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            env={"TZ": "UTC", "LC_ALL": "C"})
    writer = threading.Thread(target=feed, args=(proc.stdin,))
    writer.start()
    out = proc.stdout.read().decode("latin-1")
    writer.join()
    return proc.wait(), out


failed = 0


def check(what, ok, got):
    global failed
    if not ok:
        failed += 1
        print("FAIL: %s; got:\n%s" % (what, got[:2000]))


status, out = run(["--json", "--offsets"])
lines = [json.loads(l) for l in out.splitlines()]
check("--json: status 0, the schema line and three lines", status == 0 and len(lines) == 4, out)
if len(lines) == 4:
    _, lit, uid, end = lines
    check("--json: the literal's length and content",
          lit.get("length") == LENGTH and lit.get("literal_length") == CONTENT, out)
    check("--json: the user ID after it", uid.get("offset") == AFTER and uid.get("user_id") == "A", out)
    check("--json: complete", end == {"end": "complete"}, out)

# Under --hex the content shows its first four rows from offset 11, then counts the rest.
status, out = run(["--hex"])
want_count = "#      75  ... %d bytes not shown\n" % (CONTENT - 64)
want_uid = "Old: User ID Packet(tag 13)(1 bytes)\n#%d  b4 01 " % AFTER
check("--hex: status 0", status == 0, out)
check("--hex: the header line", out.startswith("Old: Literal Data Packet(tag 11)(2147483664 bytes)\n"), out)
check("--hex: the content's count", want_count in out, out)
check("--hex: the user ID's header at its offset", want_uid in out, out)

if failed:
    sys.exit(1)
print("long bodies: all cases pass")
