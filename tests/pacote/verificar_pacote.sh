#!/usr/bin/env bash
# Checks a built Debian package of Quiral as a user's machine would meet it:
# its files, lintian, the desktop and AppStream validators, and the programs,
# manual pages and shell completion run from the package unpacked into a
# throwaway folder.
#   tests/pacote/verificar_pacote.sh build/deb/quiral_1.0_amd64.deb
set -uo pipefail
deb=$(realpath "$1")
falhas=0
falha() { echo "FALHOU: $*" >&2; falhas=$((falhas + 1)); }
ok() { echo "ok: $*"; }

raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
versao=$(dpkg-deb -f "$deb" Version)

# -- Contents ----------------------------------------------------------------
conteudo=$(dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|')
esperados=(
  /usr/bin/quiral /usr/bin/quiral-cli
  /usr/share/applications/quiral.desktop
  /usr/share/icons/hicolor/scalable/apps/quiral.svg
  /usr/share/metainfo/io.github.quiral.Quiral.metainfo.xml
  /usr/share/quiral/capturas/calculadora.png /usr/share/quiral/capturas/ajuda.png
  /usr/share/quiral/capturas/classe.png
  /usr/share/man/man1/quiral.1.gz /usr/share/man/man1/quiral-cli.1.gz
  /usr/share/bash-completion/completions/quiral-cli
  /usr/share/doc/quiral/copyright /usr/share/doc/quiral/changelog.gz
  /usr/share/doc/quiral/ajuda.html /usr/share/doc-base/quiral
)
for lado in 16 22 24 32 48 64 128 256; do esperados+=("/usr/share/icons/hicolor/${lado}x${lado}/apps/quiral.png"); done
for f in "${esperados[@]}"; do
  grep -qxF "$f" <<<"$conteudo" || falha "o pacote não tem $f"
done
# Nothing outside /usr, and nothing left over from the build tree.
fora=$(grep -v -e '^/usr/' -e '^/$' <<<"$conteudo")
[ -z "$fora" ] || falha "arquivos fora de /usr: $fora"
ok "conteúdo (${#esperados[@]} arquivos esperados)"

# -- lintian -------------------------------------------------------------------
# Errors fail; warnings and notes are shown for the reader.
relatorio=$(lintian --fail-on error "$deb" 2>&1)
estado=$?
[ -n "$relatorio" ] && echo "$relatorio" | grep -v 'root privileges' | sed 's/^/  lintian: /'
[ $estado -eq 0 ] && ok "lintian sem erros" || falha "lintian encontrou erros"

# -- Unpacked into a throwaway root --------------------------------------------
dpkg-deb -x "$deb" "$raiz"
usr=$raiz/usr

if desktop-file-validate "$usr/share/applications/quiral.desktop"; then ok "desktop-file-validate"
else falha "desktop-file-validate"; fi

meta=$usr/share/metainfo/io.github.quiral.Quiral.metainfo.xml
if appstreamcli validate --no-net "$meta"; then ok "appstreamcli validate"
else falha "appstreamcli validate"; fi
grep -q "<release version=\"$versao\"" "$meta" || falha "a versão do AppStream não é a do pacote ($versao)"
# The screenshots it names are published copies of the ones in the package.
capturas=$(grep -o '<image[^>]*>[^<]*' "$meta" | sed 's|.*/||')
[ -n "$capturas" ] || falha "o AppStream não mostra capturas de tela"
for captura in $capturas; do
  [ -f "$usr/share/quiral/capturas/$captura" ] || falha "a captura $captura não está no pacote"
done

v=$("$usr/bin/quiral-cli" --version)
[ "$v" = "quiral-cli (Quiral) $versao" ] && ok "quiral-cli --version: $v" || falha "quiral-cli --version deu \"$v\""
# The desktop program answers without any display.
v=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/quiral" --version)
[ "$v" = "quiral (Quiral) $versao" ] && ok "quiral --version: $v" || falha "quiral --version deu \"$v\""
conta=$("$usr/bin/quiral-cli" -e '0 4 7 Ti 5 R =')
[ "$conta" = $'Original:  0 4 7\n  T(5) R:  0 9 5' ] && ok "quiral-cli calcula" || falha "quiral-cli -e '0 4 7 Ti 5 R =' deu \"$conta\""

# -- Manual pages ----------------------------------------------------------------
declare -A textos   # each page as a reader sees it, rendered once
for pagina in quiral quiral-cli; do
  arquivo=$usr/share/man/man1/$pagina.1.gz
  avisos=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$arquivo" 2>&1 >/dev/null)
  [ -z "$avisos" ] || falha "man -l $pagina: $avisos"
  texto=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$arquivo" 2>/dev/null | col -b)
  for secao in NOME SINOPSE DESCRIÇÃO OPÇÕES 'ESTADO DE SAÍDA' ARQUIVOS EXEMPLOS 'VEJA TAMBÉM'; do
    grep -q "^$secao\$" <<<"$texto" || falha "$pagina(1) sem a seção $secao"
  done
  grep -q -- '--version' <<<"$texto" || falha "$pagina(1) não fala de --version"
  textos[$pagina]=$texto
done
for palavra in AMBIENTE QUIRAL_CONFIG_DIR XDG_CONFIG_HOME qrl2k1.ini; do
  grep -q "$palavra" <<<"${textos[quiral]}" || falha "quiral(1) não fala de $palavra"
done
for tecla in $("$usr/bin/quiral-cli" --teclas); do
  grep -qF -- "$tecla" <<<"${textos[quiral-cli]}" || falha "quiral-cli(1) não lista a tecla $tecla"
done
ok "páginas de manual"

# -- Bash completion, against the unpacked quiral-cli ----------------------------
completar() {  # completar WORD... -> completions of the last word, one per line
  PATH=$usr/bin:$PATH bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    source "$1/share/bash-completion/completions/quiral-cli"
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _comp_quiral_cli quiral-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf "%s\n" "${COMPREPLY[@]}"' _ "$usr" "$@"
}
linha() { "$@" | sort | paste -sd'|'; }
r=$(linha completar quiral-cli -e T); [ "$r" = "Ti|Tn" ] || falha "completar -e T: $r"
r=$(linha completar quiral-cli -e CLRA); [ "$r" = "CLRALL" ] || falha "completar -e CLRA: $r"
r=$(linha completar quiral-cli -e "'0 4 F"); [ "$r" = "0 4 FN|0 4 FP" ] || falha "completar dentro das aspas: $r"
r=$(linha completar quiral-cli --st); [ "$r" = "--state" ] || falha "completar --st: $r"
# Not through a pipe: grep -q would leave at the match, and the completion
# list's next line, written into the closed pipe, would fail the line under pipefail.
grep -qx -- '--teclas' <<<"$(completar quiral-cli --)" || falha "completar -- não oferece --teclas"
[ $falhas -eq 0 ] && ok "completar no bash"

if [ $falhas -ne 0 ]; then
  echo "$falhas verificações do pacote falharam" >&2
  exit 1
fi
echo "pacote $(basename "$deb") verificado"
