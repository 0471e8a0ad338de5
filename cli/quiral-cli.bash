# bash completion for quiral-cli                           -*- shell-script -*-
#
# The options come from `quiral-cli --help` and the key names from
# `quiral-cli --teclas`, both asked of the program being completed, so this
# file never needs to follow a new option or key.  The names a set may be
# given by are written in below when the program is built, from the same
# tables the program reads them with.

_comp_quiral_cli_nomes_de_conjuntos=@QUIRAL_NOMES_DE_CONJUNTOS@

# Offers the words of $2 (one per line) that begin the word being completed.
# The word may have been opened with a quote ('tríade m): then the words go
# in as they are, inside it; otherwise blanks in them are escaped, so that
# "tríade maior" stays one argument.
_comp_quiral_cli_oferecer()
{
    local palavra=$1 lista=$2 aspa="" IFS=$'\n'
    if [[ $palavra == [\'\"]* ]]; then
        aspa=${palavra:0:1}
        palavra=${palavra:1}
    else
        palavra=${palavra//\\/}
    fi
    COMPREPLY=($(compgen -W "$lista" -- "$palavra"))
    if [[ ! $aspa ]]; then
        local i
        for i in "${!COMPREPLY[@]}"; do
            COMPREPLY[i]=${COMPREPLY[i]// /\\ }
        done
    fi
}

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

# A SET is notes, a class name (3-11, 3-11B, 4-Z15) or a common name in any
# of the three languages (tríade maior, major triad, tríada mayor): the
# names are offered, the notes are the user's to type.
_comp_quiral_cli_conjuntos()
{
    _comp_quiral_cli_oferecer "$cur" "$_comp_quiral_cli_nomes_de_conjuntos"
}

_comp_quiral_cli()
{
    local cur prev words cword
    _init_completion || return

    # --comparar and --relacionar take two sets.
    local antes_de_prev=""
    ((cword > 1)) && antes_de_prev=${words[cword - 2]}
    if [[ $antes_de_prev == --comparar || $antes_de_prev == --relacionar ]] && [[ $prev != -* ]]; then
        _comp_quiral_cli_conjuntos
        return
    fi

    case $prev in
        -e)
            _comp_quiral_cli_teclas "$1"
            return
            ;;
        --classe | --comparar | --passos | --relacionar)
            _comp_quiral_cli_conjuntos
            return
            ;;
        --idioma)
            _comp_quiral_cli_oferecer "$cur" $'pt\nen\nes'
            return
            ;;
        --tamanho)
            _comp_quiral_cli_oferecer "$cur" "$(seq 0 12)"
            return
            ;;
        --por)
            _comp_quiral_cli_oferecer "$cur" $'acorde\ncompasso\njanela:'
            [[ $cur == j* ]] && compopt -o nospace 2>/dev/null
            return
            ;;
        # The kinds of exercise (--tipo takes several, separated by commas: the last is completed).
        --tipo | --corrigir)
            local tipos=$'forma-normal\nforma-prima\nnome\nvetor\nrelacao\nserie\ncomplemento\nz'
            [[ $prev == --corrigir ]] && tipos+=$'\nforma-prima:forte\nforma-prima:rahn\nnome:ab'
            local feitos=""
            [[ $prev == --tipo && $cur == *,* ]] && feitos=${cur%,*},
            COMPREPLY=($(compgen -P "$feitos" -W "$tipos" -- "${cur##*,}"))
            return
            ;;
        --nivel)
            _comp_quiral_cli_oferecer "$cur" "$(seq 1 6)"
            return
            ;;
        --quantos | --semente)
            return
            ;;
        # A text of notes, a row, a loudness: nothing to offer.
        --tocar | --serie | --volume | --tarefas | --tolerancia | --compassos | --partes | -h | --help | --version | --teclas)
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
    # Only the calculator's form reads a FILE of keys; the set-class and
    # sound forms take no file after their options.
    local w
    for w in "${words[@]:1:cword-1}"; do
        case $w in
            --classe | --comparar | --catalogo | --passos | --tocar | --serie | --relacionar | --exercicios | --corrigir | \
                --praticar) return ;;
        esac
    done
    _filedir
} &&
    complete -F _comp_quiral_cli quiral-cli

# ex: filetype=sh
