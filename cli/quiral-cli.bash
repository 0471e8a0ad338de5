# bash completion for quiral-cli                           -*- shell-script -*-
#
# The options come from `quiral-cli --help` and the key names from
# `quiral-cli --teclas`, both asked of the program being completed, so this
# file never needs to follow a new option or key.

_comp_quiral_cli_teclas()
{
    # After -e the word is usually a quoted list of keys ('0 4 7 Ti'): only
    # its last key is completed, the ones before it are kept as typed.
    local palavra=${cur#[\'\"]} antes=""
    if [[ $palavra == *' '* ]]; then
        antes=${palavra% *}' '
        palavra=${palavra##* }
    fi
    local IFS=$'\n'
    COMPREPLY=($(compgen -P "$antes" -W "$("$1" --teclas 2>/dev/null)" -- "$palavra"))
    [[ $antes ]] && compopt -o nospace 2>/dev/null
}

_comp_quiral_cli()
{
    local cur prev words cword
    _init_completion || return

    case $prev in
        -e)
            _comp_quiral_cli_teclas "$1"
            return
            ;;
        -h | --help | --version | --teclas)
            return
            ;;
    esac

    # An option that takes a file is shown with ARQUIVO in the help.
    if [[ $prev == -* ]] && "$1" --help 2>/dev/null | grep -Eq -- "^ +(-[^ ,]+, )?$prev[ =]ARQUIVO"; then
        _filedir
        return
    fi

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '$(_parse_help "$1")' -- "$cur"))
        return
    fi
    _filedir
} &&
    complete -F _comp_quiral_cli quiral-cli

# ex: filetype=sh
