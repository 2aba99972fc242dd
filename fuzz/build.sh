#!/bin/sh
# Builds the real quelpix binary instrumented for AFL++ with AddressSanitizer
# and UndefinedBehaviorSanitizer, in its own build directory.
# Usage: fuzz/build.sh [BUILD_DIR]   (default: build-fuzz at the top of the tree)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build-fuzz}

cxx=$(command -v afl-clang-fast++ || command -v afl-clang-lto++ || true)
[ -n "$cxx" ] || { echo "afl-clang-fast++ not found: install the afl++ package" >&2; exit 1; }

# Warnings are policed by the normal builds; the fuzz build must not stop on
# one that only this compiler emits. Tests are not needed here.
cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$cxx" -DQUELPIX_SANITIZE=ON \
    -DQUELPIX_WERROR=OFF -DQUELPIX_TESTS=OFF >/dev/null
AFL_QUIET=1 cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 2)" --target quelpix >/dev/null
echo "$dir/quelpix"
