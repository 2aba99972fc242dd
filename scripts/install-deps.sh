#!/bin/sh
# Installs the Debian or Ubuntu packages that quelpix needs and that are
# missing. As root it runs apt-get (update once, then install, only when a
# package is missing); as another user it prints the one `sudo apt-get
# install ...` line that would do it and fails. Elsewhere it does nothing.
# Usage: scripts/install-deps.sh [build|test|ci]   (default build)
set -eu

# The one list of packages. Each set includes the ones before it.
#   build: configure, compile and install the tool (make demo, the README's routes)
#   test:  run every test (make check, make check-sanitize); the browser for --html's page
#   ci:    what .ci/run does beyond that: the clang builds, the fuzz smoke run,
#          the Debian package and the clean clone
build="cmake make g++ pkg-config zlib1g-dev libbz2-dev nettle-dev libgcrypt20-dev libtomlplusplus-dev"
test="$build python3 python3-jsonschema libgtest-dev gnupg groff-base man-db python3-dask python3-distributed sqlite3 chromium chromium-driver python3-selenium"
ci="$test clang afl++ dpkg-dev file git sq rnp"

case ${1:-build} in
build) want=$build ;;
test) want=$test ;;
ci) want=$ci ;;
*)
    echo "usage: $0 [build|test|ci]" >&2
    exit 2
    ;;
esac

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "install-deps: not a Debian or Ubuntu system; make sure these (or their equivalents) are installed: $want" >&2
    exit 0
fi

missing=
for pkg in $want; do
    # A package whose triggers still wait (man-db while dpkg runs) is installed.
    case $(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true) in
    *" ok installed" | *" ok triggers-pending" | *" ok triggers-awaited") ;;
    *) missing="$missing $pkg" ;;
    esac
done
[ -n "$missing" ] || exit 0
missing=${missing# }

if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: packages are missing; install them with:" >&2
    echo "  sudo apt-get install $missing" >&2
    exit 1
fi
echo "install-deps: installing $missing" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends $missing
