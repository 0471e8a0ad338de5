#!/usr/bin/env bash
# The bash completion of quiral-cli, driven as bash drives it, against a given
# quiral-cli: key names after -e, class and common names after the options
# that take a set, file names only where a file is wanted.
#   tests/pacote/completar.sh COMPLETION-FILE QUIRAL-CLI
set -uo pipefail
arquivo=$(realpath "$1") bindir=$(dirname "$(realpath "$2")")
falhas=0

# A scratch folder with one file, so that offering file names shows.
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
touch "$pasta/teclas.txt"

completar() {  # completar WORD... -> completions of the last word, one per line
  (cd "$pasta" && PATH=$bindir:$PATH bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _comp_quiral_cli quiral-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf "%s\n" "${COMPREPLY[@]}"' _ "$arquivo" "$@")
}

# Each case: the words typed (the last one being completed, separated by
# "|"), then the completions expected, sorted and joined by "|".
casos=(
  "-e|T"                          "Ti|Tn"
  "-e|CLRA"                       "CLRALL"
  "-e|'0 4 F"                     "0 4 FN|0 4 FP"
  "--st"                          "--state"
  "te"                            "teclas.txt"
  "--wav|te"                      "teclas.txt"
  "--tocar|0 4 7|--wav|te"        "teclas.txt"
  "--classe|'tríade m"            "tríade maior|tríade menor"
  "--classe|tríade\\ m"           "tríade\\ maior|tríade\\ menor"
  "--classe|4-Z1"                 "4-Z15|4-Z15A|4-Z15B"
  "--classe|3-1"                  "3-1|3-10|3-11|3-11A|3-11B|3-12"
  "--classe|te"                   "tetracorde\\ de\\ todos\\ os\\ intervalos|tetracordo\\ de\\ todos\\ los\\ intervalos"
  "--classe|'major t"             "major triad"
  "--classe|'tríada ma"           "tríada mayor"
  "--idioma|"                     "en|es|pt"
  "--idioma|e"                    "en|es"
  "--passos|'acorde de sétima ma" "acorde de sétima maior"
  "--comparar|0,4,7|4-Z2"         "4-Z29|4-Z29A|4-Z29B"
  "--comparar|'tríade maior'|te"  "tetracorde\\ de\\ todos\\ os\\ intervalos|tetracordo\\ de\\ todos\\ los\\ intervalos"
  "--relacionar|tríade\\ m"       "tríade\\ maior|tríade\\ menor"
  "--relacionar|0,4,7|4-Z2"       "4-Z29|4-Z29A|4-Z29B"
  "--serie|te"                    ""
  "--serie|0 1 2|te"              ""
  "--analisar|te"                 "teclas.txt"
  "--analisar|x.mid|--por|"       "acorde|compasso|janela:"
  "--tamanho|1"                   "1|10|11|12"
  "--tocar|te"                    ""
  "--volume|te"                   ""
  "--volume|"                     ""
  "--classe|3-11|te"              ""
  "--catalogo|te"                 ""
)
for ((i = 0; i < ${#casos[@]}; i += 2)); do
  IFS='|' read -ra palavras <<<"${casos[i]}"
  # A trailing "|" stands for an empty last word ("--volume|" completes "").
  [[ ${casos[i]} == *'|' ]] && palavras+=("")
  obtido=$(completar quiral-cli "${palavras[@]}" | grep -v '^$' | LC_ALL=C sort | paste -sd'|')
  if [ "$obtido" != "${casos[i + 1]}" ]; then
    echo "FALHOU: completar quiral-cli ${casos[i]//|/ }: \"$obtido\", esperado \"${casos[i + 1]}\"" >&2
    falhas=$((falhas + 1))
  fi
done
# Not through a pipe: grep -q would leave at the match, and the completion
# list's next line, written into the closed pipe, would fail the line under pipefail.
grep -qx -- '--teclas' <<<"$(completar quiral-cli --)" || { echo "FALHOU: completar -- não oferece --teclas" >&2; falhas=$((falhas + 1)); }
[ $falhas -eq 0 ] && echo "completar no bash: ${#casos[@]} casos conferidos"
[ $falhas -eq 0 ]
