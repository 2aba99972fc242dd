#!/usr/bin/env python3
"""The --html page in a real browser (headless Chromium through Selenium).

For generated pages it clicks each line of the tree and checks that the bytes
lit in the byte pane are exactly that line's: its level, offset and length as
--json --hex gives them (the line's span starts and ends on the JSON spans of
its level), every byte shown of it lit and no other; an elided or secret
field lights the row that counts the rest. It clicks bytes and checks the line
selected is the one that read them, revealed in the tree even inside a
collapsed packet; it hovers; it collapses a packet. Throughout, the page must
make no network request (the browser's performance log) and log no error.

Needs python3-selenium, chromium and chromium-driver (Debian); the default
python3 may be one without Debian's modules, so the script runs itself again
under /usr/bin/python3. Exits 77 (skipped) where none of that is installed.

Usage: html_browser.py QUELPIX_BINARY
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.common.exceptions import StaleElementReferenceException
except ImportError:
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") \
            and not os.environ.get("QUELPIX_HTML_REEXEC"):
        os.environ["QUELPIX_HTML_REEXEC"] = "1"
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    print("skip: python3-selenium is not installed")
    sys.exit(77)

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.path.dirname(HERE), "data")
sys.path.insert(0, HERE)
import html_records  # noqa: E402  (the record reader and the JSON spans)

failures = 0


def fail(msg):
    global failures
    failures += 1
    print("FAIL: " + msg)


def browser():
    chrome = next((p for p in ("/usr/bin/chromium", shutil.which("chromium") or "",
                               shutil.which("chromium-browser") or "") if p and os.path.exists(p)), None)
    driver = shutil.which("chromedriver") or ("/usr/bin/chromedriver" if os.path.exists("/usr/bin/chromedriver") else None)
    if not chrome or not driver:
        print("skip: chromium or chromium-driver is not installed")
        sys.exit(77)
    o = Options()
    o.binary_location = chrome
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1400,900",
              "--disable-background-networking", "--no-first-run"):
        o.add_argument(a)
    o.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return webdriver.Chrome(service=Service(driver), options=o)


def requests_and_errors(d, url, name):
    for e in d.get_log("browser"):
        if e.get("level") == "SEVERE":
            fail("%s: console error: %s" % (name, e.get("message")))
    for e in d.get_log("performance"):
        m = json.loads(e["message"])["message"]
        if m.get("method") == "Network.requestWillBeSent":
            u = m["params"]["request"]["url"]
            if u != url:
                fail("%s: the page requested %s" % (name, u))
    n = d.execute_script("return performance.getEntriesByType('resource').length")
    if n:
        fail("%s: %d resources loaded" % (name, n))


def lit(d):
    return d.execute_script("""
        const b = [...document.querySelectorAll('.hex .b.sel')].map(e => +e.dataset.o);
        const g = [...document.querySelectorAll('.hex .gap.sel')].map(e => e.textContent);
        const s = document.body.dataset;
        return {bytes: b, gaps: g, sel: +s.sel, level: s.selLevel === undefined ? null : +s.selLevel,
                offset: +s.selOffset, length: +s.selLength};""")


def click(d, css):
    # A row redrawn by the scroll that brings it into sight is found again.
    for attempt in range(3):
        try:
            d.find_element(By.CSS_SELECTOR, css).click()
            return
        except StaleElementReferenceException:
            if attempt == 2:
                raise


def click_line(d, i):
    d.execute_script("quelpix.reveal(arguments[0])", i)
    click(d, '.tree .row[data-i="%d"] .t' % i)


def check_lines(d, name, lines, spans, sample):
    """Clicks lines and compares the bytes lit with each line's span."""
    bounds = {}
    for lv, o, n, _, _ in spans:
        if n:
            bounds.setdefault(lv, (set(), set()))
            bounds[lv][0].add(o)
            bounds[lv][1].add(o + n)
    with_bytes = [i for i, l in enumerate(lines) if l.get("length")]
    step = max(1, len(with_bytes) // sample)
    for i in with_bytes[::step]:
        l = lines[i]
        click_line(d, i)
        got = lit(d)
        what = "%s: line %d %r" % (name, i, l["text"])
        if (got["sel"], got["level"], got["offset"], got["length"]) != (i, l["level"], l["offset"], l["length"]):
            fail("%s: selection %r" % (what, got))
            continue
        starts, ends = bounds.get(l["level"], (set(), set()))
        if l["offset"] not in starts or l["offset"] + l["length"] not in ends:
            fail("%s: %d..%d is not on the JSON spans of level %d" % (what, l["offset"], l["offset"] + l["length"], l["level"]))
        b = sorted(got["bytes"])
        if b != list(range(l["offset"], l["offset"] + len(b))) or not b:
            fail("%s: lit bytes %r" % (what, b[:20]))
        elif l["shown"] <= 256 and len(b) != l["shown"]:
            fail("%s: %d bytes lit, %d shown" % (what, len(b), l["shown"]))
        if l["shown"] < l["length"]:
            left = l["length"] - l["shown"]
            if not any(g.startswith("... %d bytes " % left) for g in got["gaps"]):
                fail("%s: no lit row counts the %d bytes not shown: %r" % (what, left, got["gaps"]))
            if l["why"] == 2 and not any("secret key material" in g for g in got["gaps"]):
                fail("%s: the row does not say it is secret key material" % what)


def check_bytes(d, name, lines, panes):
    """Clicks bytes of each pane: the line that read each is selected and in sight."""
    for pane_id, level in panes.items():
        covered = [(l["offset"], l["offset"] + l["shown"], i) for i, l in enumerate(lines)
                   if l.get("level") == level and l["shown"] > 0]
        for o, e, i in covered[:: max(1, len(covered) // 8)]:
            x = (o + e - 1) // 2
            d.execute_script("quelpix.showOffset(arguments[0], arguments[1])", pane_id, x)
            click(d, '.hex .b[data-o="%d"]' % x)
            got = lit(d)
            if got["sel"] != i:
                fail("%s: byte %d:%d selects line %d, not %d %r" % (name, level, x, got["sel"], i, lines[i]["text"]))
            elif not d.find_elements(By.CSS_SELECTOR, '.tree .row.sel[data-i="%d"]' % i):
                fail("%s: byte %d:%d: line %d is not in sight" % (name, level, x, i))


def page_for(q, tmp, name, args, data=None, path=None):
    r = subprocess.run([q, "-u", "--html"] + args + ([path] if path else []), input=data,
                       capture_output=True, timeout=120)
    out = os.path.join(tmp, name + ".html")
    with open(out, "wb") as f:
        f.write(r.stdout)
    page = r.stdout.decode("utf-8")
    return out, html_records.lines(html_records.records(page)), panes_of(page)


def panes_of(page):
    panes = {}
    for r in html_records.records(page):
        m = r.partition("|")[0].split(" ")
        if m[0] == "P":
            panes[int(m[1])] = int(m[2])
    return panes


def main():
    q = sys.argv[1]
    keys = html_records.session_keys()
    d = browser()
    try:
        with tempfile.TemporaryDirectory() as tmp:
            kf = os.path.join(tmp, "key")
            with open(kf, "w") as f:
                f.write(keys["s2k3-aes256-zlib.gpg"] + "\n")
            # Fixtures, the options of each (--modern, as --json implies it), how many lines to click.
            cases = [
                ("key", "sig/key.pgp", [], 200),
                ("decrypted", "dec/s2k3-aes256-zlib.gpg", ["--session-key-file", kf, "--offsets"], 200),
                ("nested", "comp/nest3.bin", [], 200),
                ("secret", "keys/rsa-plain.sec", ["--fingerprint"], 200),
                ("photo", "uat/photo.pgp", [], 40),
            ]
            for name, path, opts, sample in cases:
                full = os.path.join(DATA, path)
                page, lines, panes = page_for(q, tmp, name, ["--modern"] + opts, path=full)
                js = subprocess.run([q, "-u", "--json", "--hex"] + opts + [full], capture_output=True,
                                    timeout=120).stdout.decode()
                url = "file://" + page
                d.get(url)
                if d.execute_script("return document.body.dataset.ready") != "1":
                    fail("%s: the page did not finish its script" % name)
                    continue
                if d.execute_script("return quelpix.lines") != len(lines):
                    fail("%s: the page shows %s lines of %d" % (name, d.execute_script("return quelpix.lines"), len(lines)))
                check_lines(d, name, lines, html_records.json_spans(js), sample)
                check_bytes(d, name, lines, panes)
                requests_and_errors(d, url, name)

            # Collapse, then a byte inside the collapsed packet reveals its line; hover lights bytes.
            page, lines, panes = page_for(q, tmp, "collapse", [], path=os.path.join(DATA, "sig/key.pgp"))
            url = "file://" + page
            d.get(url)
            click(d, '.tree .row[data-i="0"] .tg')
            if d.find_elements(By.CSS_SELECTOR, '.tree .row[data-i="1"]'):
                fail("collapse: the packet's first field still shows")
            first = lines[1]
            d.execute_script("quelpix.showOffset(0, arguments[0])", first["offset"])
            click(d, '.hex .b[data-o="%d"]' % first["offset"])
            if not d.find_elements(By.CSS_SELECTOR, '.tree .row.sel[data-i="1"]'):
                fail("collapse: a byte of the collapsed packet does not reveal its line")
            d.execute_script("quelpix.reveal(0)")
            ActionChains(d).move_to_element(d.find_element(By.CSS_SELECTOR, '.tree .row[data-i="0"] .t')).perform()
            hov = d.execute_script("return [...document.querySelectorAll('.hex .b.hov')].map(e => +e.dataset.o)")
            want = list(range(lines[0]["offset"], lines[0]["offset"] + lines[0]["length"]))
            if sorted(hov) != want:
                fail("hover: lit %r, want %r" % (hov, want))
            requests_and_errors(d, url, "collapse")

            # Text that is markup and a URL stays text: no element, no request.
            uid = b'</script><img src="http://127.0.0.1:9/x"><style>@import "http://127.0.0.1:9/y";</style>'
            page, lines, _ = page_for(q, tmp, "markup", [], data=bytes([0xB4, len(uid)]) + uid)
            url = "file://" + page
            d.get(url)
            t = d.find_element(By.CSS_SELECTOR, '.tree .row[data-i="1"] .t').text
            if t != "User ID - " + uid.decode():
                fail("markup: the line reads %r" % t)
            if d.execute_script("return document.images.length + document.querySelectorAll('style').length") != 1:
                fail("markup: the user ID made elements of the page")
            requests_and_errors(d, url, "markup")
    finally:
        d.quit()
    if failures:
        sys.exit(1)
    print("html in the browser: all checks passed")


if __name__ == "__main__":
    main()
