#!/usr/bin/env bash
# How cmake/Versao.cmake names a build, on a scratch repository: no tag, a
# tag, commits after it with the project's version raised or not, a tree that
# is not a checkout of its own, a version given outright; and for dpkg each
# later build sorts after the earlier one, a snapshot before the release it
# leads to.
#   tests/pacote/versao_git.sh cmake/Versao.cmake
set -uo pipefail
script=$(realpath "$1")
repo=$(mktemp -d)
trap 'rm -rf "$repo"' EXIT
falhas=0
export GIT_AUTHOR_NAME=t GIT_AUTHOR_EMAIL=t@example.org GIT_COMMITTER_NAME=t GIT_COMMITTER_EMAIL=t@example.org
export GIT_CONFIG_NOSYSTEM=1 HOME=$repo
versao() { cmake -DFONTE="${1:-$repo}" "${@:2}" -P "$script"; }
commit() {  # commit DATE
  echo "$1" >>"$repo/arquivo"
  git -C "$repo" add arquivo
  GIT_COMMITTER_DATE="$1" GIT_AUTHOR_DATE="$1" git -C "$repo" commit -q -m "$1"
}
hash() { git -C "$repo" rev-parse --short=7 HEAD; }
espera() {  # espera WHAT EXPECTED OBTAINED
  [ "$2" = "$3" ] || { echo "FALHOU: $1: \"$3\", esperado \"$2\"" >&2; falhas=$((falhas + 1)); }
}

printf 'cmake_minimum_required(VERSION 3.25)\nproject(X VERSION 1.0 LANGUAGES CXX)\n' >"$repo/CMakeLists.txt"
mkdir "$repo/sub" && cp "$repo/CMakeLists.txt" "$repo/sub/"
espera "sem git" "1.0" "$(versao)"
git -C "$repo" init -q
espera "repositório sem commits" "1.0" "$(versao)"
commit "2026-12-14T23:30:00Z"; v1=$(versao)
espera "primeiro commit, sem etiqueta" "1.0~git1.20261214.$(hash)" "$v1"
commit "2026-12-15T08:00:00Z"; v2=$(versao)
espera "segundo commit" "1.0~git2.20261215.$(hash)" "$v2"
espera "outra base" "2.3~git2.20261215.$(hash)" "$(versao "$repo" -DBASE=2.3)"
git -C "$repo" tag v1.1; v3=$(versao)
espera "commit etiquetado" "1.1" "$v3"
commit "2026-12-15T09:00:00Z"; v4=$(versao)
espera "depois da etiqueta, a versão do projeto ainda não erguida" "1.1+git1.20261215.$(hash)" "$v4"
v4b=$(versao "$repo" -DBASE=1.2)
espera "depois da etiqueta, a versão do projeto erguida" "1.2~git1.20261215.$(hash)" "$v4b"
git -C "$repo" tag -a -m r 1.2; v5=$(versao)
espera "etiqueta anotada, sem v" "1.2" "$v5"
espera "pasta de dentro de um repositório" "1.0" "$(versao "$repo/sub")"
espera "versão dada" "1.2~rc1" "$(versao "$repo" -DDADA=1.2~rc1)"

anterior=
for v in "$v1" "$v2" 1.0 "$v3" "$v4" "$v4b" "$v5"; do
  if [ -n "$anterior" ] && ! dpkg --compare-versions "$anterior" lt "$v"; then
    echo "FALHOU: para o dpkg, $v não vem depois de $anterior" >&2
    falhas=$((falhas + 1))
  fi
  anterior=$v
done
[ $falhas -eq 0 ]
