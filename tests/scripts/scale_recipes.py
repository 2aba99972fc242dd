#!/usr/bin/env python3
"""docs/scale.md's recipes: the key counts of a dump mapped over a Dask cluster
of two local workers, and the same counts from sqlite3's JSON functions.

The dump (made here from tests/data): the gpg keyring of resync/ (an Ed25519,
an RSA 2048 and a NIST P-256 primary key, all made in 2027) twice, once cut
inside its third certificate's key packet (which --resync passes over), the
DSA 1024 key of sig/ (created 1600000000, 2020), the armored RSA 1024 version 3
key of peers/ (2017, as its README says), and a secret keyring (no tag 6
packet, nothing counted). Expected, worked out from those facts:
    dsa 1024 2020 1; ecdsa nistp256 2027 2; eddsa_legacy ed25519_legacy 2027 3;
    rsa 1024 2017 1; rsa 2048 2027 3
Dask (Debian python3-dask and python3-distributed, run by /usr/bin/python3
where this interpreter lacks them): a LocalCluster of two worker processes,
both seen by the client, and the recipe's command line with --workers 2.
SQL: scripts/scale/sql-counts.sh (Debian sqlite3). Each part is skipped where
its module or program is absent; both absent, the test is skipped (77).

Usage: scale_recipes.py QUELPIX_BINARY
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.environ.get("QUELPIX_SOURCE_DIR", os.path.join(HERE, "..", ".."))
SCALE = os.path.join(SRC, "scripts", "scale")
DATA = os.path.join(SRC, "tests", "data")
EXPECTED = ("dsa\t1024\t2020\t1\n"
            "ecdsa\tnistp256\t2027\t2\n"
            "eddsa_legacy\ted25519_legacy\t2027\t3\n"
            "rsa\t1024\t2017\t1\n"
            "rsa\t2048\t2027\t3\n")
failures = []

DRIVER = r"""
import sys
sys.path.insert(0, sys.argv[1])
import key_counts
from dask.distributed import Client, LocalCluster
with LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None) as cluster, \
        Client(cluster) as client:
    if len(client.run(lambda: 1)) != 2:
        sys.exit("not two workers")
    key_counts.print_counts(key_counts.dask_counts(key_counts.files_of(sys.argv[2]), client, sys.argv[3]))
"""


def dask_python():
    """An interpreter that imports dask.distributed, or None."""
    for py in (sys.executable, "/usr/bin/python3"):
        if os.path.exists(py) and subprocess.run([py, "-c", "import dask.bag, dask.distributed"],
                                                 capture_output=True).returncode == 0:
            return py
    return None


def main():
    binary = os.path.abspath(sys.argv[1])
    env = dict(os.environ, QUELPIX=binary, PYTHON=sys.executable, LC_ALL="C", TZ="UTC")
    py = dask_python()
    sqlite = shutil.which("sqlite3")
    if not py and not sqlite:
        print("skipped: neither dask.distributed nor sqlite3 is installed")
        return 77
    top = tempfile.mkdtemp()
    try:
        dump = os.path.join(top, "dump dir")
        os.mkdir(dump)
        ring = open(os.path.join(DATA, "resync", "ring.gpg"), "rb").read()
        for name, blob in (("ring.gpg", ring), ("copy.gpg", ring), ("cut.gpg", ring[:1850])):
            with open(os.path.join(dump, name), "wb") as f:
                f.write(blob)
        for src in ("sig/key.pgp", "peers/rsav3-p.asc", "keys/rsa-plain.sec"):
            shutil.copy(os.path.join(DATA, src), dump)
        if py:
            r = subprocess.run([py, "-c", DRIVER, SCALE, dump, binary], capture_output=True, text=True,
                               env=env, timeout=240)
            if r.returncode != 0 or r.stdout != EXPECTED:
                failures.append("Dask, two workers: status %d, %r %r" % (r.returncode, r.stdout, r.stderr[-500:]))
            r = subprocess.run([py, os.path.join(SCALE, "key_counts.py"), "dask", "--workers", "2", dump],
                               capture_output=True, text=True, env=env, timeout=240)
            if r.returncode != 0 or r.stdout != EXPECTED:
                failures.append("key_counts.py dask: status %d, %r %r" % (r.returncode, r.stdout, r.stderr[-500:]))
        else:
            print("python3-dask or python3-distributed not installed: the Dask recipe is not run")
        if sqlite:
            r = subprocess.run(["sh", os.path.join(SCALE, "sql-counts.sh"), dump], capture_output=True,
                               text=True, env=env, timeout=120)
            if r.returncode != 0 or r.stdout != EXPECTED:
                failures.append("sql-counts.sh: status %d, %r %r" % (r.returncode, r.stdout, r.stderr[-500:]))
        else:
            print("sqlite3 not installed: the SQL recipe is not run")
    finally:
        shutil.rmtree(top)
    for f in failures:
        print("FAIL: " + f)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
