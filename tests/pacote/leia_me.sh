#!/usr/bin/env bash
# README.md and README.en.md say the same commands: the lines of their code
# blocks, each without its comment (after "  #") and without the program's
# answer, which is the same in both, must be the same in the same order; and
# each names the other on its first line.
#   tests/pacote/leia_me.sh PROJECT-FOLDER
set -uo pipefail
cd "$1" || exit 2
comandos() {  # the code blocks' lines of a README, comments taken off
  awk '/^ *```/ { dentro = !dentro; next } dentro { sub(/  +#.*$/, ""); sub(/^ +/, ""); sub(/ +$/, ""); print }' "$1"
}
falhas=0
if ! diff <(comandos README.md) <(comandos README.en.md) >&2; then
  echo "FALHOU: README.md e README.en.md têm comandos diferentes (acima)" >&2
  falhas=$((falhas + 1))
fi
head -n1 README.md | grep -q '(README.en.md)' || { echo "FALHOU: README.md não aponta README.en.md na primeira linha" >&2; falhas=$((falhas + 1)); }
head -n1 README.en.md | grep -q '(README.md)' || { echo "FALHOU: README.en.md não aponta README.md na primeira linha" >&2; falhas=$((falhas + 1)); }
n=$(comandos README.md | grep -c .)
[ "$n" -ge 10 ] || { echo "FALHOU: só $n linhas de comandos lidas" >&2; falhas=$((falhas + 1)); }
[ $falhas -eq 0 ] && echo "README.md e README.en.md: $n linhas de comandos iguais"
[ $falhas -eq 0 ]
