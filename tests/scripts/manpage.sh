#!/bin/sh
# Checks the manual page against the tool: it renders without warnings, every
# option of the usage text is documented under OPTIONS (and nothing else is),
# the synopsis carries the same option letters, and every diagnostic that the
# sources can print is listed under DIAGNOSTICS.
# Usage: manpage.sh path/to/quelpix   (exit 77 when groff is not installed)

bin=$1
src=${QUELPIX_SOURCE_DIR:-$(dirname "$0")/../..}
page=$src/quelpix.1
fail=0

command -v groff >/dev/null 2>&1 || { echo "groff not installed: skipped"; exit 77; }
[ -f "$page" ] || { echo "no manual page at $page"; exit 1; }

tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

bad() {
    echo "FAIL: $*"
    fail=1
}

# Rendering: neither groff's own checks nor man's may say anything.
if ! groff -man -ww -z "$page" 2>"$tmp/groff.err" || [ -s "$tmp/groff.err" ]; then
    bad "groff -man -ww -z reports:"
    cat "$tmp/groff.err"
fi
if command -v man >/dev/null 2>&1; then
    if ! LC_ALL=C MANWIDTH=80 man --warnings -l "$page" >/dev/null 2>"$tmp/man.err" ||
        [ -s "$tmp/man.err" ]; then
        bad "man --warnings reports:"
        cat "$tmp/man.err"
    fi
fi

# Plain text, wide enough that no tag or message is broken over two lines.
LC_ALL=C groff -man -Tascii -P-cbou -rLL=250n "$page" 2>/dev/null >"$tmp/page.txt"
section() {
    awk -v name="$1" '
        /^[A-Z][A-Z ]*$/ { on = ($0 == name); next }
        on { sub(/^ +/, ""); print }' "$tmp/page.txt"
}
section OPTIONS >"$tmp/options.txt"
section SYNOPSIS >"$tmp/synopsis.txt"
section DIAGNOSTICS >"$tmp/diagnostics.txt"
[ -s "$tmp/options.txt" ] || bad "no OPTIONS section"
[ -s "$tmp/diagnostics.txt" ] || bad "no DIAGNOSTICS section"

# The usage text goes to standard error.
"$bin" -h 2>"$tmp/usage.txt" >/dev/null
sed -n 's/^[[:space:]]*-\([[:alnum:]]\) -- .*/\1/p' "$tmp/usage.txt" | sort >"$tmp/usage.letters"
[ -s "$tmp/usage.letters" ] || bad "no option lines in the usage text of $bin"

# Option items of the page: lines that begin with an option letter alone.
sed -n 's/^-\([[:alnum:]]\)\([ ,].*\)\{0,1\}$/\1/p' "$tmp/options.txt" | sort >"$tmp/page.letters"
for l in $(cat "$tmp/usage.letters"); do
    grep -qx "$l" "$tmp/page.letters" || bad "option -$l of the usage text is not under OPTIONS"
done
for l in $(cat "$tmp/page.letters"); do
    grep -qx "$l" "$tmp/usage.letters" || bad "OPTIONS documents -$l, which the usage text lacks"
done

# Every long option of the full help is an item under OPTIONS, and the reverse.
"$bin" --help >"$tmp/help.txt" 2>/dev/null || bad "--help failed"
# Option items only: lines that start, after blanks, with an option (an example
# line may name another program's options).
grep -E '^ +(-[[:alnum:]], )?--[a-z]' "$tmp/help.txt" | grep -o -- '--[a-z][a-z0-9-]*' | sort -u >"$tmp/help.long"
[ -s "$tmp/help.long" ] || bad "no long options in the full help of $bin"
grep -E '^-' "$tmp/options.txt" | grep -o -- '--[a-z][a-z0-9-]*' | sort -u >"$tmp/page.long"
cmp -s "$tmp/help.long" "$tmp/page.long" || {
    bad "the long options of --help and of OPTIONS differ:"
    diff "$tmp/help.long" "$tmp/page.long"
}

# The bracketed option group of the usage text appears in the synopsis.
group=$(sed -n 's/.*\(\[-[[:alnum:]]*\]\).*/\1/p' "$tmp/usage.txt" | head -n 1)
[ -n "$group" ] || bad "no option group in the usage text"
grep -qF -- "$group" "$tmp/synopsis.txt" || bad "SYNOPSIS lacks $group"

# Diagnostics: the message literals given to warning, warn_exit and
# usage_exit, the reasons of a malformed session key, and the lines written
# straight to stderr after the program name.
{
    find "$src/src" -name "*.cpp" -exec grep -ho 'warn\(ing\|_exit\)("[^"]*"\|usage_exit("[^"]*"\|fault(why, "[^"]*"' {} + |
        sed 's/^[^"]*"//; s/"$//'
    find "$src/src" -name "*.cpp" -exec grep -ho 'fprintf(stderr, "%s: [^"][^"]*"' {} + | sed 's/^[^"]*"%s: //; s/\\n"$//'
} | sort -u >"$tmp/messages.txt"
[ -s "$tmp/messages.txt" ] || bad "no diagnostics found in $src/src"
while IFS= read -r msg; do
    # Conversions such as %d and %s stand for a word in the page ("(code)").
    re=$(printf '%s\n' "$msg" | sed 's/[][\.*^$()+?{}|]/\\&/g; s/%[0-9]*[a-z]/[^ ]+/g')
    grep -Eq -- "$re" "$tmp/diagnostics.txt" || bad "diagnostic \"$msg\" is not under DIAGNOSTICS"
done <"$tmp/messages.txt"

# The annotated example of OUTPUT is the expected listing of a golden case
# (tests/cases/manpage.t), so the page shows what the tool really prints.
# Trailing blanks are dropped on both sides: the page cannot show them.
tab=$(printf '\t')
sed -n '/^\.SS Example/,/^\.EE/p' "$page" | sed '1,/^\.EX/d; /^\.EE/d' |
    sed 's/\\-/-/g; s/\\(ha/^/g; s/\\e/\\/g; s/[ 	]*$//' >"$tmp/example.page"
sed -n '/^--- stdout/,/^--- end/p' "$src/tests/cases/manpage.t" | sed '1d; $d' |
    sed "s/\\\\t/$tab/g; s/\\\\x20/ /g; s/[ $tab]*\$//" >"$tmp/example.case"
[ -s "$tmp/example.page" ] || bad "no example under OUTPUT"
if grep -q '\\' "$tmp/example.page"; then
    bad "the example holds a roff escape this check does not translate"
fi
if ! diff -u "$tmp/example.case" "$tmp/example.page" >"$tmp/example.diff"; then
    bad "the example of OUTPUT differs from the expected listing of tests/cases/manpage.t:"
    cat "$tmp/example.diff"
fi

[ $fail -eq 0 ] && echo "manual page checks passed"
exit $fail
