#!/bin/sh
# Shell completion: the bash completion offers every long option of --help
# (and the letters of the usage text), file names after the options that take
# a file and after the first operand, nothing after --session-key; the zsh
# completion names every long option of --help and, where zsh is installed,
# parses. Usage: completion.sh QUELPIX_BINARY   (exit 77 without bash)
set -u
bin=$1
src=$(cd "${QUELPIX_SOURCE_DIR:-$(dirname "$0")/../..}" && pwd)
command -v bash >/dev/null 2>&1 || { echo "bash not installed: skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
bad() {
    echo "FAIL: $*"
    fail=1
}

"$bin" --help >"$tmp/help" 2>/dev/null || bad "--help failed"
grep -E '^ +(-[[:alnum:]], )?--[a-z]' "$tmp/help" | grep -o -- '--[a-z][a-z0-9-]*' | sort -u >"$tmp/long"
[ -s "$tmp/long" ] || bad "no long options in --help"

# complete WORD...: the completion's answer for the last word, one a line.
mkdir "$tmp/dir" && : >"$tmp/dir/msg.gpg" && : >"$tmp/dir/key.txt"
complete() {
    (cd "$tmp/dir" && bash -c '
        . "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        _quelpix
        printf "%s\n" "${COMPREPLY[@]}"' sh "$src/completions/quelpix.bash" "$bin" "$@") | sed '/^$/d' | sort
}

complete -- >"$tmp/got"
cmp -s "$tmp/got" "$tmp/long" || { bad "bash: -- does not offer the long options of --help:"; diff "$tmp/long" "$tmp/got"; }
[ "$(complete --pass)" = --passphrase-file ] || bad "bash: --pass gives $(complete --pass)"
[ "$(complete -a --js)" = --json ] || bad "bash: the options after a letter: $(complete -a --js)"
[ "$(complete --session-key 9:AA --of)" = --offsets ] || bad "bash: a key's value is passed over: $(complete --session-key 9:AA --of)"
printf '%s\n' -a -g -h -i -l -m -p -u -v >"$tmp/letters.want"
complete - | grep -v -- '^--' >"$tmp/letters"
cmp -s "$tmp/letters" "$tmp/letters.want" || bad "bash: - offers $(tr '\n' ' ' <"$tmp/letters")"
[ "$(complete --session-key-file k)" = key.txt ] || bad "bash: no file after --session-key-file"
[ "$(complete --passphrase-file k)" = key.txt ] || bad "bash: no file after --passphrase-file"
[ -z "$(complete --session-key '')" ] || bad "bash: something offered as a session key"
[ "$(complete m)" = msg.gpg ] || bad "bash: no file as the operand"
# Options end at the first operand or at --.
[ "$(complete msg.gpg --js)" = "" ] || bad "bash: an option offered after the operand"
[ "$(complete -- --js)" = "" ] || bad "bash: an option offered after --"

# zsh: every long option is named.
while IFS= read -r o; do
    grep -q -- "['*)]$o\[\|[{,]$o[},]" "$src/completions/_quelpix" || bad "zsh: $o is not in completions/_quelpix"
done <"$tmp/long"
if command -v zsh >/dev/null 2>&1; then
    zsh -n "$src/completions/_quelpix" || bad "zsh -n fails on completions/_quelpix"
fi

[ $fail -eq 0 ] && echo "completion checks passed"
exit $fail
