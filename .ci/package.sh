#!/bin/sh
# Checks both ways of installing quelpix from a configured and built tree:
#   1. cmake --install into a scratch prefix: bin/quelpix,
#      share/man/man1/quelpix.1 and the bash and zsh completions are there,
#      the installed binary lists the bundled sample key, the installed bash
#      completion offers its long options, and man renders the installed page;
#   2. cpack -G DEB: the package carries the expected control fields (Depends
#      names libc6, zlib1g and libbz2-1.0, or nothing for a QUELPIX_STATIC build),
#      installs with dpkg -i, runs from the PATH, and dpkg -r removes every
#      file it installed.
# Usage: .ci/package.sh BUILD_DIR     (the dpkg steps need root)
set -eu

build=${1:?usage: $0 BUILD_DIR}
top=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$build/CPackConfig.cmake" ] || {
    echo "package: $build has no CPackConfig.cmake (is cmake/packaging.cmake included?)" >&2
    exit 1
}
[ "$(id -u)" -eq 0 ] || { echo "package: dpkg -i and dpkg -r need root" >&2; exit 1; }
if dpkg-query -W -f='${Status}' quelpix 2>/dev/null | grep -q 'ok installed'; then
    echo "package: a quelpix package is already installed; not replacing it" >&2
    exit 1
fi

tmp=$(mktemp -d)
installed=0
cleanup() {
    # A failed check must not leave the package behind.
    if [ $installed -eq 1 ]; then dpkg -r quelpix >/dev/null 2>&1 || true; fi
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "package: FAIL: $*" >&2
    exit 1
}

# The version line goes to standard error.
check_version() {
    out=$("$1" -v 2>&1 >/dev/null) || fail "$1 -v exited with $?"
    case $out in
    "quelpix version 0.28, "*) ;;
    *) fail "$1 -v printed: $out" ;;
    esac
}

echo "== cmake --install into a scratch prefix"
cmake --install "$build" --prefix "$tmp/prefix"
[ -x "$tmp/prefix/bin/quelpix" ] || fail "bin/quelpix is missing or not executable"
[ -f "$tmp/prefix/share/man/man1/quelpix.1" ] || fail "share/man/man1/quelpix.1 is missing"
bash_completion=$tmp/prefix/share/bash-completion/completions/quelpix
[ -f "$bash_completion" ] || fail "share/bash-completion/completions/quelpix is missing"
[ -f "$tmp/prefix/share/zsh/vendor-completions/_quelpix" ] || fail "share/zsh/vendor-completions/_quelpix is missing"
offered=$(bash -c '. "$1"; COMP_WORDS=("$2" --json); COMP_CWORD=1; _quelpix; echo "${COMPREPLY[*]}"' \
    sh "$bash_completion" "$tmp/prefix/bin/quelpix")
[ "$offered" = --json ] || fail "the installed bash completion offers \"$offered\" for --json"
check_version "$tmp/prefix/bin/quelpix"
# The user ID is the one examples/README.md made the key with.
"$tmp/prefix/bin/quelpix" -u "$top/examples/sample-key.asc" >"$tmp/sample.out" 2>"$tmp/sample.err" ||
    fail "the installed binary ended with status $? on the sample key"
[ ! -s "$tmp/sample.err" ] || fail "the installed binary wrote to standard error: $(cat "$tmp/sample.err")"
grep -qx '	User ID - Example <example@example.org>' "$tmp/sample.out" ||
    fail "the installed binary's listing of the sample key lacks its user ID"
command -v man >/dev/null 2>&1 || fail "man is not installed (package man-db)"
LC_ALL=C MANWIDTH=80 man -l "$tmp/prefix/share/man/man1/quelpix.1" >"$tmp/page.txt" ||
    fail "man -l failed on the installed page"
grep -q '^ *quelpix - ' "$tmp/page.txt" || fail "man -l rendered no NAME line of quelpix"
MANPATH="$tmp/prefix/share/man" man -w quelpix | grep -qx "$tmp/prefix/share/man/man1/quelpix.1" ||
    fail "man does not find the installed page under the prefix"

echo "== cpack -G DEB"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg"
set -- "$tmp"/pkg/quelpix_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one quelpix_*.deb, found: $*"
deb=$1
echo "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quelpix ] || fail "Package is $(field Package)"
[ "$(field Version)" = 0.28 ] || fail "Version is $(field Version)"
[ "$(field Section)" = utils ] || fail "Section is $(field Section)"
[ "$(field Maintainer)" = "quelpix developers <quelpix@example.org>" ] ||
    fail "Maintainer is $(field Maintainer)"
depends=$(field Depends)
has_dep() { echo "$depends" | tr ',' '\n' | grep -q "^ *$1\( \|$\)"; }
# A static build (QUELPIX_STATIC) loads no shared library and depends on none.
static=$(sed -n 's/^QUELPIX_STATIC:BOOL=//p' "$build/CMakeCache.txt" | tr '[:lower:]' '[:upper:]')
case $static in
ON | 1 | TRUE | YES | Y) static=1 ;;
*) static=0 ;;
esac
if [ $static -eq 1 ]; then
    needed=$(readelf -d "$tmp/prefix/bin/quelpix" | grep '(NEEDED)' || true)
    [ -z "$needed" ] || fail "the static build loads shared libraries: $needed"
    [ -z "$depends" ] || fail "the static build has Depends: $depends"
else
    for dep in libc6 zlib1g libbz2-1.0 libgcrypt20; do
        has_dep "$dep" || fail "Depends lacks $dep: $depends"
    done
fi
# The listing is taken whole: grep -q stopping early would break dpkg-deb's pipe.
contents=$(dpkg-deb -c "$deb")
echo "$contents" | grep -q ' \./usr/bin/quelpix$' || fail "the package lacks /usr/bin/quelpix"
echo "$contents" | grep -q ' \./usr/share/man/man1/quelpix\.1\(\.gz\)\{0,1\}$' ||
    fail "the package lacks the manual page"
echo "$contents" | grep -q ' \./usr/share/bash-completion/completions/quelpix$' ||
    fail "the package lacks the bash completion"
echo "$contents" | grep -q ' \./usr/share/zsh/vendor-completions/_quelpix$' ||
    fail "the package lacks the zsh completion"

echo "== dpkg -i"
installed=1
dpkg -i "$deb"
dpkg-query -W -f='${Status}' quelpix | grep -q 'install ok installed' || fail "dpkg does not list quelpix as installed"
hash -r 2>/dev/null || true
[ "$(command -v quelpix)" = /usr/bin/quelpix ] || fail "quelpix on the PATH is $(command -v quelpix || echo nothing)"
check_version quelpix
# Minimal images tell dpkg to leave manual pages out; only then may it be absent.
if grep -qs '^path-exclude=/usr/share/man' /etc/dpkg/dpkg.cfg /etc/dpkg/dpkg.cfg.d/*; then
    echo "dpkg is set to leave out manual pages: not checking /usr/share/man"
else
    ls /usr/share/man/man1/quelpix.1* >/dev/null 2>&1 || fail "the manual page was not installed"
fi
dpkg -L quelpix >"$tmp/files"

echo "== dpkg -r"
dpkg -r quelpix
installed=0
if dpkg-query -W -f='${Status}' quelpix 2>/dev/null | grep -q 'ok installed'; then
    fail "quelpix is still installed after dpkg -r"
fi
hash -r 2>/dev/null || true
! command -v quelpix >/dev/null 2>&1 || fail "quelpix is still on the PATH: $(command -v quelpix)"
while IFS= read -r f; do
    [ -d "$f" ] || [ ! -e "$f" ] || fail "$f is left after dpkg -r"
done <"$tmp/files"

echo "package: all checks passed"
