#!/usr/bin/env python3
"""Offsets past 4 GiB are right: five 1 GiB packets of tag 15 (five-octet
lengths, passed over) and a user ID behind them go through a pipe; the user ID's
header stands at 5 * (6 + 2**30) = 5368709150, past what 32 bits can count.
"""
import subprocess
import sys
import threading

BIN = sys.argv[1]
GIB = 1 << 30
HEADER = bytes([0xCF, 0xFF]) + GIB.to_bytes(4, "big")  # new format, tag 15, 2**30


def feed(pipe):
    zeros = bytes(1 << 20)
    try:
        for _ in range(5):
            pipe.write(HEADER)
            for _ in range(GIB // len(zeros)):
                pipe.write(zeros)
        pipe.write(b"\xb4\x01A")
    finally:
        pipe.close()


proc = subprocess.Popen([BIN, "--offsets"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
writer = threading.Thread(target=feed, args=(proc.stdin,))
writer.start()
out = proc.stdout.read().decode()
writer.join()
status = proc.wait()
want = "".join("New: unknown(tag 15)(1073741824 bytes)\n"
               "\tOffset - %d level 0 header 6 body 1073741824\n" % (k * (6 + GIB))
               for k in range(5))
want += "Old: User ID Packet(tag 13)(1 bytes)\n\tOffset - 5368709150 level 0 header 2 body 1\n"
want += "\tUser ID - A\n"
if status != 0 or out != want:
    print("FAIL: status %d, listing:\n%s" % (status, out))
    sys.exit(1)
print("1 passed, 0 failed")
