# bash completion for quelpix(1).
# The long options come from the program's own --help, so they are always
# those of the quelpix being completed; an option that takes a FILE completes
# file names, one that takes a key completes nothing (a key typed on the
# command line is visible to other users: --session-key-file is the way).

_quelpix() {
    local cur prev words cword
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=
    [ "$COMP_CWORD" -gt 0 ] && prev=${COMP_WORDS[COMP_CWORD - 1]}

    # Options end at the first operand or at --: after that only files.
    local i w
    for ((i = 1; i < COMP_CWORD; i++)); do
        w=${COMP_WORDS[i]}
        case $w in
        --) COMPREPLY=($(compgen -f -- "$cur")); return ;;
        --session-key | --session-key-file | --passphrase-file | --s2k-limit | --disasm | --asm | --policy | --at) ((i++)) ;;
        -*) ;;
        *) COMPREPLY=($(compgen -f -- "$cur")); return ;;
        esac
    done

    case $prev in
    --session-key-file | --passphrase-file | --disasm | --asm | --policy)
        COMPREPLY=($(compgen -f -- "$cur"))
        return
        ;;
    --session-key | --s2k-limit | --at)
        COMPREPLY=()
        return
        ;;
    esac

    case $cur in
    --*)
        # The option items of --help: lines that begin, after blanks, with an
        # option (its example lines name other programs' options).
        local opts
        opts=$("${COMP_WORDS[0]}" --help 2>/dev/null |
            sed -n 's/^ *\(-[[:alnum:]], \)\{0,1\}\(--[a-z][a-z0-9-]*\).*/\2/p')
        COMPREPLY=($(compgen -W "$opts" -- "$cur"))
        ;;
    -*)
        COMPREPLY=($(compgen -W "-a -g -i -l -m -p -u -h -v" -- "$cur"))
        ;;
    *)
        COMPREPLY=($(compgen -f -- "$cur"))
        ;;
    esac
}
complete -o filenames -F _quelpix quelpix
