#!/usr/bin/env bash
# The manual pages as a reader sees them, in every language: rendered by man
# without a warning, with the sections of their language, naming every option
# of the program's --help (and, for quiral-cli, every key), and with every
# example's output exactly what the program prints for it.
#   tests/pacote/paginas_de_manual.sh MANDIR QUIRAL-CLI [QUIRAL]
# MANDIR is laid out as installed: man1/ (English), pt_BR/man1/, es/man1/;
# pages plain or gzipped.
set -uo pipefail
# The pages are UTF-8: the tools that read them back (col, grep, bash's own
# matching) must not take them for bytes of another charset, whatever locale
# the caller has (none at all, in a clean CI environment).
export LC_ALL=C.UTF-8
mandir=$1 cli=$(realpath "$2") quiral=${3:+$(realpath "$3")}
falhas=0
falha() { echo "FALHOU: $*" >&2; falhas=$((falhas + 1)); }

declare -A secoes=(
  [en]='NAME|SYNOPSIS|DESCRIPTION|OPTIONS|EXIT STATUS|ENVIRONMENT|FILES|EXAMPLES|SEE ALSO'
  [pt_BR]='NOME|SINOPSE|DESCRIÇÃO|OPÇÕES|ESTADO DE SAÍDA|AMBIENTE|ARQUIVOS|EXEMPLOS|VEJA TAMBÉM'
  [es]='NOMBRE|SINOPSIS|DESCRIPCIÓN|OPCIONES|ESTADO DE SALIDA|ENTORNO|ARCHIVOS|EJEMPLOS|VÉASE TAMBIÉN'
)
declare -A pastas=([en]=man1 [pt_BR]=pt_BR/man1 [es]=es/man1)
# The examples run in the page's language, as its reader would run them.
declare -A locales=([en]=en_US.UTF-8 [pt_BR]=pt_BR.UTF-8 [es]=es_ES.UTF-8)

# The options a program's --help lists: the words that begin its option lines.
opcoes_da_ajuda() {
  "$1" --help | grep -oE -- '^ +(-[a-zA-Z], )?--?[a-z]+' | grep -oE -- '--?[a-z]+' | sort -u
}

# exemplos LANGUAGE PAGE < text of the EXAMPLES section: each "$ command" line
# is run (all of a page's commands in one scratch folder, in order) and its
# output compared with the lines under it, up to a blank line or the next
# command.  Leaves the number of examples in n_exemplos.
exemplos() {
  local lingua=$1 pagina=$2 dir comando="" esperado="" recuo="" linha
  n_exemplos=0
  dir=$(mktemp -d)
  conferir() {
    [ -n "$comando" ] || return 0
    n_exemplos=$((n_exemplos + 1))
    local obtido
    obtido=$(cd "$dir" && PATH=$(dirname "$cli"):$PATH LC_ALL=${locales[$lingua]} LANGUAGE=$lingua \
             bash -c "$comando" 2>/dev/null)
    if [ "$obtido" != "$esperado" ]; then
      falha "$lingua/$pagina(1), exemplo \"$comando\":"
      diff <(printf '%s\n' "$esperado") <(printf '%s\n' "$obtido") | sed 's/^/    /' >&2
    fi
    comando=""
  }
  while IFS= read -r linha; do
    if [[ $linha =~ ^(\ +)\$\ (.*)$ ]]; then
      conferir
      recuo=${BASH_REMATCH[1]} comando=${BASH_REMATCH[2]} esperado=""
      local primeira=1
    elif [ -n "$comando" ] && [ -n "$linha" ] && [[ $linha == "$recuo"* ]]; then
      [ -n "$primeira" ] && esperado=${linha#"$recuo"} || esperado+=$'\n'${linha#"$recuo"}
      primeira=
    else
      conferir
    fi
  done
  conferir
  rm -rf "$dir"
}

for lingua in en pt_BR es; do
  for pagina in quiral-cli ${quiral:+quiral}; do
    arquivo=$(ls "$mandir/${pastas[$lingua]}/$pagina.1"{,.gz} 2>/dev/null | head -n1)
    if [ -z "$arquivo" ]; then falha "falta $lingua/$pagina(1) em $mandir"; continue; fi
    avisos=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$arquivo" 2>&1 >/dev/null)
    [ -z "$avisos" ] || falha "$lingua/$pagina(1): $avisos"
    texto=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$arquivo" 2>/dev/null | col -bx)
    IFS='|' read -ra nomes <<<"${secoes[$lingua]}"
    for secao in "${nomes[@]}"; do
      grep -qx -- "$secao" <<<"$texto" || falha "$lingua/$pagina(1) sem a seção $secao"
    done
    programa=$cli; [ "$pagina" = quiral ] && programa=$quiral
    for opcao in $(opcoes_da_ajuda "$programa"); do
      grep -qE -- "(^|[ ,])$opcao([ ,.]|$)" <<<"$texto" || falha "$lingua/$pagina(1) não fala da opção $opcao"
    done
    if [ "$pagina" = quiral-cli ]; then
      for tecla in $("$cli" --teclas); do
        grep -qF -- "$tecla" <<<"$texto" || falha "$lingua/$pagina(1) não lista a tecla $tecla"
      done
      grep -q QUIRAL_AUDIO_DRIVER <<<"$texto" || falha "$lingua/$pagina(1) não fala de QUIRAL_AUDIO_DRIVER"
      # The examples: from the section heading to the next heading.
      secao_exemplos=$(awk -v s="${nomes[7]}" '$0 == s {dentro = 1; next} /^[^ ]/ {dentro = 0} dentro' <<<"$texto")
      exemplos "$lingua" "$pagina" <<<"$secao_exemplos"
      [ "$n_exemplos" -ge 6 ] || falha "$lingua/$pagina(1): só $n_exemplos exemplos encontrados"
    fi
  done
done
[ $falhas -eq 0 ] && echo "páginas de manual conferidas"
[ $falhas -eq 0 ]
