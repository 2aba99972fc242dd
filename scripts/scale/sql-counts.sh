#!/bin/sh
# The key counts of key_counts.sql over the JSON records of the files given (or
# of every file under a directory), with sqlite3's JSON functions: the records
# are loaded one a row (sqlite3's ASCII mode: JSON escapes the separators) into
# records(j) of a database in memory, or in DB with -d to keep them.
# Usage: scripts/scale/sql-counts.sh [-d DB] FILE|DIR...
# QUELPIX names the binary, PYTHON the interpreter (default python3).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
db=:memory:
if [ "${1:-}" = -d ]; then
    db=$2
    shift 2
fi
[ $# -ge 1 ] || { echo "usage: $0 [-d DB] FILE|DIR..." >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for a in "$@"; do
    if [ -d "$a" ]; then find "$a" -type f; else printf '%s\n' "$a"; fi
done | LC_ALL=C sort >"$tmp/files"
# One argument a file name, whatever its blanks.
tr '\n' '\0' <"$tmp/files" | xargs -0 -r "${PYTHON:-python3}" "$here/key_counts.py" records |
    tr '\n' '\036' >"$tmp/records"
sqlite3 -batch "$db" <<SQL
CREATE TABLE IF NOT EXISTS records(j TEXT);
.import --ascii $tmp/records records
.mode tabs
.read $here/key_counts.sql
SQL
