#!/usr/bin/env python3
"""How fast the --html page of a flooded certificate opens and answers in
headless Chromium (a benchmark, not a test: docs/performance.md has the figures).

Writes a certificate flooded with third-party certifications (a v4 RSA key, a
user ID, then version 4 signatures over it, each with a creation time, an
issuer fingerprint and an issuer key ID, and a 2048-bit RSA value: random
bytes from a fixed seed) until it reaches SIZE MB, makes its page, then loads
the page and times: the load until its script is done, a click on a packet
line until its bytes are marked, a click on a byte until its line is selected,
and "Expand all". Runs under /usr/bin/python3 (Debian's selenium).

Usage: bench/html_flood.py [-q QUELPIX] [-s SIZE_MB] [-r RUNS] [-o "OPTIONS"]
"""
import argparse
import os
import random
import struct
import subprocess
import sys
import tempfile
import time

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
except ImportError:
    if os.path.exists("/usr/bin/python3") and sys.executable != "/usr/bin/python3":
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("html_flood: needs python3-selenium, chromium and chromium-driver")

HERE = os.path.dirname(os.path.abspath(__file__))


def packet(tag, body):
    # New format, five-octet length where it needs one.
    n = len(body)
    if n < 192:
        head = bytes([n])
    elif n < 8384:
        n -= 192
        head = bytes([192 + (n >> 8), n & 255])
    else:
        head = b"\xff" + struct.pack(">I", n)
    return bytes([0xC0 | tag]) + head + body


def mpi(rng, bits):
    v = bytearray(rng.randbytes((bits + 7) // 8))
    v[0] |= 0x80
    return struct.pack(">H", bits) + bytes(v)


def flooded(size, seed=29):
    rng = random.Random(seed)
    key = packet(6, b"\x04" + struct.pack(">I", 1600000000) + b"\x01" + mpi(rng, 2048) + mpi(rng, 17))
    out = [key, packet(13, b"Flooded <flooded@example.org>")]
    total = sum(map(len, out))
    t = 1600000000
    while total < size:
        fpr = rng.randbytes(20)
        t += 61
        hashed = b"\x05\x02" + struct.pack(">I", t) + b"\x16\x21\x04" + fpr
        unhashed = b"\x09\x10" + fpr[-8:]
        body = (b"\x04\x10\x01\x08" + struct.pack(">H", len(hashed)) + hashed
                + struct.pack(">H", len(unhashed)) + unhashed + rng.randbytes(2) + mpi(rng, 2048))
        p = packet(2, body)
        out.append(p)
        total += len(p)
    return b"".join(out)


def chrome():
    o = Options()
    o.binary_location = "/usr/bin/chromium"
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1400,900"):
        o.add_argument(a)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)


def wait(d, js, limit=60):
    t0 = time.perf_counter()
    while not d.execute_script(js):
        if time.perf_counter() - t0 > limit:
            raise TimeoutError(js)
        time.sleep(0.002)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("-q", default=os.path.join(os.path.dirname(HERE), "build", "quelpix"))
    ap.add_argument("-s", type=float, default=28.0)
    ap.add_argument("-r", type=int, default=3)
    ap.add_argument("-o", default="", help="options of quelpix beside --html")
    a = ap.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        cert = os.path.join(tmp, "flooded.pgp")
        with open(cert, "wb") as f:
            f.write(flooded(int(a.s * 1e6)))
        page = os.path.join(tmp, "flooded.html")
        t0 = time.perf_counter()
        with open(page, "wb") as f:
            subprocess.run([a.q, "--html"] + a.o.split() + [cert], stdout=f, check=True)
        t_write = time.perf_counter() - t0
        lines = subprocess.run([a.q] + a.o.split() + [cert], capture_output=True, check=True).stdout.count(b"\n")
        print("input: %.1f MB, %d lines in the listing; page: %.1f MB, written in %.2f s"
              % (os.path.getsize(cert) / 1e6, lines, os.path.getsize(page) / 1e6, t_write))
        rows = []
        for run in range(a.r):
            d = chrome()
            try:
                t0 = time.perf_counter()
                d.get("file://" + page)
                wait(d, "return document.body.dataset.ready === '1'")
                t_load = time.perf_counter() - t0
                script_ms = d.execute_script("return quelpix.loadMs")
                # A packet in the middle: its line, then one of its bytes.
                n = d.execute_script("return quelpix.lines")
                target = d.execute_script(
                    "for (let i = arguments[0]; i < quelpix.lines; i++)"
                    " if (quelpix.text(i).startsWith('New: Signature')) return i; return -1", n // 2)
                d.execute_script("quelpix.reveal(arguments[0])", target)
                t0 = time.perf_counter()
                d.find_element(By.CSS_SELECTOR, '.tree .row[data-i="%d"] .t' % target).click()
                wait(d, "return document.body.dataset.sel === '%d' && "
                        "document.querySelector('.hex .b.sel') !== null" % target)
                t_line = time.perf_counter() - t0
                x = d.execute_script("return quelpix.span(arguments[0]).offset + 3", target)
                t0 = time.perf_counter()
                d.find_element(By.CSS_SELECTOR, '.hex .b[data-o="%d"]' % x).click()
                wait(d, "return document.body.dataset.clicked === '%d'" % x)
                t_byte = time.perf_counter() - t0
                t0 = time.perf_counter()
                d.find_element(By.XPATH, "//button[text()='Expand all']").click()
                d.execute_script("return 1")
                t_expand = time.perf_counter() - t0
                rows.append((t_load, script_ms / 1000, t_line, t_byte, t_expand))
            finally:
                d.quit()
        print("run  load s  script s  line click s  byte click s  expand all s")
        for i, r in enumerate(rows):
            print("%3d  %6.2f  %8.2f  %12.3f  %12.3f  %12.3f" % ((i + 1,) + r))
        med = [sorted(c)[len(c) // 2] for c in zip(*rows)]
        print("med  %6.2f  %8.2f  %12.3f  %12.3f  %12.3f" % tuple(med))


if __name__ == "__main__":
    main()
