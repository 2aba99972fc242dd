#!/usr/bin/env python3
"""Counts of the primary keys in a dump of OpenPGP files, by algorithm, key size
(bits, or the curve's name) and year of creation, from quelpix's JSON records:
on a Dask cluster, or as the JSON lines a SQL query reads (key_counts.sql).

    key_counts.py records FILE...            the JSON records of the files, one a line
    key_counts.py dask [--scheduler ADDRESS | --workers N] DIR
                                             the counts, mapped over the files on a cluster

The records come from one place, records() below: quelpix --json --resync on
each file (a damaged file still counts its sound keys), its primary key
packets (tag 6, at the top of the input); key_facts() reads a record's facts.
Another source of records (one line per certificate, say) changes these two
and key_counts.sql's column paths, nothing else. QUELPIX names the binary
(default quelpix on PATH). Dask comes from Debian's python3-dask and
python3-distributed: run it with /usr/bin/python3.
"""
import collections
import json
import os
import subprocess
import sys
import time

QUELPIX = os.environ.get("QUELPIX", "quelpix")
QUELPIX_ARGS = ["--json", "--resync"]


def records(path, quelpix=None):
    """The records of one file: the JSON objects of its primary key packets."""
    p = subprocess.run([quelpix or QUELPIX] + QUELPIX_ARGS + [path], stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL, check=False)
    for line in p.stdout.splitlines():
        if line.startswith(b'{"tag":6,'):
            record = json.loads(line)
            if record.get("depth") == 0:
                yield record


def key_facts(record):
    """(algorithm, size, year): the algorithm's identifier, the bits of its first
    integer or its curve's name (None where neither is there), the UTC year."""
    size = None
    for member in ("rsa_n", "dsa_p", "elgamal_p"):
        if member in record:
            size = record[member]["bits"]
            break
    else:
        if "curve" in record:
            size = record["curve"]["name"]
    created = record.get("creation_time")
    year = time.gmtime(created).tm_year if created is not None else None
    return record["pub_alg"]["name"], size, year


def file_counts(path, quelpix=None):
    return collections.Counter(key_facts(r) for r in records(path, quelpix))


def files_of(directory):
    out = []
    for root, _, names in os.walk(directory):
        out += [os.path.join(root, n) for n in names]
    return sorted(out)


def dask_counts(paths, client, quelpix=None):
    """The counts of every file, mapped over the cluster's workers and added up."""
    import dask.bag

    bag = dask.bag.from_sequence(paths, npartitions=max(1, min(len(paths), 64)))
    total = bag.map(file_counts, quelpix).fold(lambda a, b: a + b, initial=collections.Counter())
    return client.compute(total).result()


def print_counts(counts):
    """Tab-separated rows, as sqlite3 -tabs prints the query's."""
    def key(row):
        alg, size, year = row
        return (alg, isinstance(size, str), size if isinstance(size, str) else (size or 0), year or 0)

    for row in sorted(counts, key=key):
        print("\t".join("" if v is None else str(v) for v in row + (counts[row],)))


def main(argv):
    if len(argv) >= 2 and argv[0] == "records":
        for path in argv[1:]:
            for r in records(path):
                print(json.dumps(r, separators=(",", ":")))
        return 0
    if len(argv) >= 2 and argv[0] == "dask":
        from dask.distributed import Client, LocalCluster

        args = argv[1:]
        scheduler, workers = None, 2
        while len(args) > 1:
            if args[0] == "--scheduler":
                scheduler = args[1]
            elif args[0] == "--workers":
                workers = int(args[1])
            else:
                break
            args = args[2:]
        if len(args) != 1:
            print(__doc__, file=sys.stderr)
            return 2
        if scheduler:
            client = Client(scheduler)
        else:
            client = Client(LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                                         dashboard_address=None))
        with client:
            print_counts(dask_counts(files_of(args[0]), client, os.path.abspath(QUELPIX)
                                     if os.sep in QUELPIX else QUELPIX))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
