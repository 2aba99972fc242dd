#!/bin/sh
# The README's install routes typed as a user types them, in a clean clone of
# HEAD, once with g++ and once with clang++: "From source" (a Release tree
# built with the README's commands, which must print no warning) and then
# .ci/package.sh on that tree, which installs it into a scratch prefix, runs
# the installed binary and its manual page, and takes the Debian package
# route (cpack, dpkg -i, dpkg -r).
# Usage: .ci/routes.sh   (as root, for dpkg; needs git)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
rev=$(git -C "$top" rev-parse HEAD)
if [ -n "$(git -C "$top" status --porcelain --untracked-files=no)" ]; then
    echo "routes: the clean clone has the committed $rev, not the changes in $top" >&2
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "routes: FAIL: $*" >&2
    exit 1
}

for cxx in g++ clang++; do
    echo "== routes: from source with $cxx"
    src=$tmp/$cxx/quelpix
    log=$tmp/$cxx.log
    git clone -q --no-checkout "$top" "$src"
    git -C "$src" checkout -q --detach "$rev"
    # The README's commands; CXX picks the compiler, as it tells.
    if ! (cd "$src" &&
        CXX=$cxx cmake -S . -B build -DCMAKE_BUILD_TYPE=Release &&
        cmake --build build -j4) >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        fail "the Release build with $cxx failed"
    fi
    # Warnings are no errors for a user, so they are looked for here.
    if grep -E 'warning:|CMake Warning' "$log" >&2; then
        fail "the Release build with $cxx printed warnings"
    fi
    used=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$src/build/CMakeCache.txt")
    case $(basename "$used") in
    "$cxx" | "$cxx"-*) ;;
    *) fail "CXX=$cxx configured $used" ;;
    esac
    (cd "$src" && sh .ci/package.sh build)
done
echo "routes: both compilers, all routes passed"
