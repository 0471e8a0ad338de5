#!/usr/bin/env bash
# Checks the built Debian packages of Quiral as a user's machine would meet
# them: their fields and files, lintian on them and on the source package,
# the desktop and AppStream validators, the programs, manual pages and shell
# completion run from the packages unpacked into a throwaway folder, and the
# packages' own tests (debian/tests) run by autopkgtest on this machine,
# installed and then purged.
#   tests/pacote/verificar_pacote.sh build/deb/quiral_*.dsc build/deb/quiral_*.deb build/deb/quiral-cli_*.deb
set -uo pipefail
aqui=$(dirname "$(realpath "$0")")
falhas=0
falha() { echo "FALHOU: $*" >&2; falhas=$((falhas + 1)); }
ok() { echo "ok: $*"; }

declare -A deb
dsc=
for arquivo in "$@"; do
  case "$arquivo" in
    *.dsc) dsc=$(realpath "$arquivo") ;;
    *) deb[$(dpkg-deb -f "$arquivo" Package)]=$(realpath "$arquivo") ;;
  esac
done
[ -n "$dsc" ] || { echo "FALHOU: falta o pacote fonte (.dsc)" >&2; exit 1; }
for pacote in quiral quiral-cli; do
  [ -n "${deb[$pacote]:-}" ] || { echo "FALHOU: falta o pacote $pacote" >&2; exit 1; }
done
versao=$(dpkg-deb -f "${deb[quiral]}" Version)
# What the programs show: the version without the Debian revision.
montante=${versao%-*}
[ "$montante-1" = "$versao" ] || falha "a revisão Debian de $versao não é -1"
[ "$(dpkg-deb -f "${deb[quiral-cli]}" Version)" = "$versao" ] || falha "os dois pacotes têm versões diferentes"

raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT

# -- Fields ------------------------------------------------------------------
campo() { dpkg-deb -f "${deb[$1]}" "$2"; }
# quiral-cli must not pull in Qt, nor the graphics stack under it.
if grep -qiE 'qt|libgl|libx11|libxcb|mesa' <<<"$(campo quiral-cli Depends)"; then
  falha "quiral-cli depende de Qt ou gráficos: $(campo quiral-cli Depends)"
fi
grep -q 'libqt6widgets6' <<<"$(campo quiral Depends)" || falha "quiral não depende de libqt6widgets6 (dpkg-shlibdeps?)"
grep -q 'qt6-qpa-plugins' <<<"$(campo quiral Depends)" || falha "quiral não depende de qt6-qpa-plugins"
# The program opens RtMidi through its module; the module's link brings the
# dependency.
grep -q 'librtmidi' <<<"$(campo quiral Depends)" || falha "quiral não depende de librtmidi (dpkg-shlibdeps no módulo MIDI?)"
! grep -q 'quiral-cli' <<<"$(campo quiral Depends)" || falha "quiral depende de quiral-cli, que não usa"
for pacote in quiral quiral-cli; do
  recomenda=$(campo $pacote Recommends)
  for r in 'libfluidsynth3' 'timgm6mb-soundfont | sf2-soundfont-gm'; do
    grep -qF "$r" <<<"$recomenda" || falha "$pacote não recomenda $r"
  done
  # What is only recommended must not be required.
  ! grep -qE 'fluidsynth|soundfont' <<<"$(campo $pacote Depends)" || falha "$pacote exige o que só recomenda"
  ar t "${deb[$pacote]}" | grep -qx 'data.tar.xz' || falha "$pacote não está comprimido com xz"
done
grep -qF 'qt6-translations-l10n' <<<"$(campo quiral Recommends)" || falha "quiral não recomenda qt6-translations-l10n"
ok "campos: quiral-cli $(campo quiral-cli Depends); quiral recomenda $(campo quiral Recommends)"

# -- Contents ----------------------------------------------------------------
declare -A esperados=(
  [quiral-cli]="/usr/bin/quiral-cli /usr/share/bash-completion/completions/quiral-cli
    /usr/share/man/man1/quiral-cli.1.gz /usr/share/man/pt_BR/man1/quiral-cli.1.gz
    /usr/share/man/es/man1/quiral-cli.1.gz
    /usr/share/doc/quiral-cli/copyright /usr/share/doc/quiral-cli/changelog.Debian.gz
    /usr/share/doc/quiral-cli/README.md"
  [quiral]="/usr/bin/quiral /usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/quiral/quiral-rtmidi.so
    /usr/share/applications/quiral.desktop
    /usr/share/icons/hicolor/scalable/apps/quiral.svg
    /usr/share/metainfo/io.github.quiral.Quiral.metainfo.xml
    /usr/share/man/man1/quiral.1.gz /usr/share/man/pt_BR/man1/quiral.1.gz /usr/share/man/es/man1/quiral.1.gz
    /usr/share/doc/quiral/copyright /usr/share/doc/quiral/changelog.Debian.gz
    /usr/share/doc/quiral/README.md /usr/share/doc/quiral/ajuda.html /usr/share/doc/quiral/ajuda.en.html /usr/share/doc/quiral/ajuda.es.html /usr/share/doc-base/quiral.quiral
    $(for lado in 16 22 24 32 48 64 128 256; do echo "/usr/share/icons/hicolor/${lado}x${lado}/apps/quiral.png"; done)"
)
for pacote in quiral quiral-cli; do
  conteudo=$(dpkg-deb --contents "${deb[$pacote]}" | awk '{print $6}' | sed 's|^\./|/|')
  for f in ${esperados[$pacote]}; do
    grep -qxF "$f" <<<"$conteudo" || falha "o pacote $pacote não tem $f"
  done
  # Nothing outside /usr, and nothing left over from the build tree.
  fora=$(grep -v -e '^/usr/' -e '^/$' <<<"$conteudo")
  [ -z "$fora" ] || falha "$pacote: arquivos fora de /usr: $fora"
  dpkg-deb -x "${deb[$pacote]}" "$raiz"
done
# Each program in one package only.
dpkg-deb --contents "${deb[quiral]}" | grep -q 'quiral-cli' && falha "o pacote quiral traz arquivos de quiral-cli"
ok "conteúdo"

# -- lintian -------------------------------------------------------------------
# Errors and warnings fail; the other tags (pedantic ones too) are shown for
# the reader.
relatorio=$(lintian --pedantic --fail-on error,warning "$dsc" "${deb[@]}" 2>&1)
estado=$?
[ -n "$relatorio" ] && echo "$relatorio" | sed 's/^/  lintian: /'
[ $estado -eq 0 ] && ok "lintian sem erros nem avisos" || falha "lintian encontrou erros ou avisos"

# -- Unpacked into a throwaway root --------------------------------------------
usr=$raiz/usr
# The licence, machine-readable.
for pacote in quiral quiral-cli; do
  copyright=$usr/share/doc/$pacote/copyright
  head -n1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    falha "$pacote: o copyright não é DEP-5"
  grep -q '^License: GPL-3+$' "$copyright" || falha "$pacote: o copyright não dá a GPL-3+"
done

if desktop-file-validate "$usr/share/applications/quiral.desktop"; then ok "desktop-file-validate"
else falha "desktop-file-validate"; fi

meta=$usr/share/metainfo/io.github.quiral.Quiral.metainfo.xml
if appstreamcli validate --no-net "$meta"; then ok "appstreamcli validate"
else falha "appstreamcli validate"; fi
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$meta" || falha "o AppStream não dá a licença"
# The release it names is the one this build is, or a snapshot of.
lancamento=$(grep -o '<release version="[^"]*"' "$meta" | cut -d'"' -f2)
[[ $montante == "$lancamento" || $montante == "$lancamento"[~+]git* ]] ||
  falha "a versão do AppStream ($lancamento) não é a base da do pacote ($versao)"
# Screenshots only at a real address, and no picture nothing reads.
if grep -q '<screenshot' "$meta" && grep -qE '<image[^>]*>https?://[^<]*example' "$meta"; then
  falha "o AppStream mostra capturas num endereço inventado"
fi
[ ! -e "$usr/share/quiral" ] || falha "o pacote instala $usr/share/quiral, que nada lê"
# The user's README, not the developer's build instructions.
for pacote in quiral quiral-cli; do
  leia=$usr/share/doc/$pacote/README.md
  grep -q 'quiral-cli --help' "$leia" || falha "$pacote: o README não é o do usuário"
  ! grep -qE '\./(run|test)\.sh' "$leia" || falha "$pacote: o README manda rodar ./run.sh ou ./test.sh"
done

# Both programs name the package's version and the licence, without a display.
for programa in quiral-cli quiral; do
  v=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/$programa" --version)
  [ "$(head -n1 <<<"$v")" = "$programa (Quiral) $montante" ] && ok "$programa --version: $(head -n1 <<<"$v")" ||
    falha "$programa --version deu \"$v\""
  grep -q 'GPLv3+' <<<"$v" || falha "$programa --version não dá a licença"
done
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/quiral" --nao-existe 2>/dev/null
[ $? -eq 2 ] && ok "quiral --nao-existe sem tela: estado 2" || falha "quiral --nao-existe sem tela não deu estado 2"
sem_tela=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/quiral" 2>&1)
estado=$?
[ $estado -eq 2 ] && [ "$(wc -l <<<"$sem_tela")" -eq 1 ] && ok "quiral sem tela: estado 2, \"$sem_tela\"" ||
  falha "quiral sem tela: estado $estado, \"$sem_tela\""
# The desktop program starts without RtMidi and finds its MIDI module where
# the package puts it: without a sequencer the module itself says so, with
# one it says nothing; only a module that did not load names its file.
for programa in quiral quiral-cli; do
  proibidas=$(readelf -d "$usr/bin/$programa" | grep -E 'NEEDED.*\[(librtmidi|libasound|libjack|libdb-)')
  [ -z "$proibidas" ] || falha "$programa carrega ao começar: $proibidas"
done
midi=$raiz/midi
mkdir -p "$midi"
QUIRAL_CONFIG_DIR=$midi QT_QPA_PLATFORM=offscreen "$usr/bin/quiral" 2>"$midi/erro" &
quiral=$!
for _ in $(seq 100); do
  grep -q 'as portas MIDI\|MIDI ports\|puertos MIDI' "$midi/erro" && break
  sleep 0.1
done
kill "$quiral" 2>/dev/null
wait "$quiral" 2>/dev/null
if grep -q 'quiral-rtmidi' "$midi/erro"; then falha "quiral não carregou o módulo MIDI: $(cat "$midi/erro")"
elif [ -e /dev/snd/seq ] || grep -q 'as portas MIDI\|MIDI ports\|puertos MIDI' "$midi/erro"; then
  ok "quiral carrega o módulo MIDI instalado"
else falha "quiral não disse nada do MIDI em 10 s: $(cat "$midi/erro")"
fi
conta=$("$usr/bin/quiral-cli" -e '0 4 7 Ti 5 R =')
[ "$conta" = $'Original:  0 4 7\n  T(5) R:  0 9 5' ] && ok "quiral-cli calcula" || falha "quiral-cli -e '0 4 7 Ti 5 R =' deu \"$conta\""

# The manual pages and the completion, as installed.
"$aqui/paginas_de_manual.sh" "$usr/share/man" "$usr/bin/quiral-cli" "$usr/bin/quiral" || falha "páginas de manual"
"$aqui/completar.sh" "$usr/share/bash-completion/completions/quiral-cli" "$usr/bin/quiral-cli" || falha "completar no bash"

# -- autopkgtest -------------------------------------------------------------------
# debian/tests on this machine (the null runner): the packages are installed
# with what they depend on, the tests run as a user's machine runs them, and
# the packages are purged after, unless they were installed before.
if [ "$(id -u)" -ne 0 ]; then
  echo "autopkgtest não verificado: é preciso ser root para instalar os pacotes / not checked: needs root" >&2
  falha "autopkgtest (sem root)"
elif dpkg-query -W -f='${Status}' quiral quiral-cli 2>/dev/null | grep -q 'install ok installed'; then
  falha "quiral ou quiral-cli já está instalado nesta máquina: o autopkgtest não o substitui (dpkg --purge quiral quiral-cli)"
else
  if autopkgtest --no-built-binaries "$dsc" "${deb[@]}" -- null >"$raiz/autopkgtest.log" 2>&1; then
    ok "autopkgtest: $(grep -E '^(quiral|quiral-cli) +PASS' "$raiz/autopkgtest.log" | tr -s ' ' | sort -u | paste -sd',')"
  else
    sed 's/^/  autopkgtest: /' "$raiz/autopkgtest.log" | tail -n 40
    falha "autopkgtest"
  fi
  # Purged cleanly: nothing of theirs left on the system.
  if dpkg --purge quiral quiral-cli >"$raiz/purge.log" 2>&1 &&
     ! dpkg-query -W quiral quiral-cli 2>/dev/null | grep -q . && [ ! -e /usr/bin/quiral ] && [ ! -e /usr/share/doc/quiral ]; then
    ok "quiral e quiral-cli removidos (purge)"
  else
    falha "purge: $(cat "$raiz/purge.log")"
  fi
fi

if [ $falhas -ne 0 ]; then
  echo "$falhas verificações dos pacotes falharam" >&2
  exit 1
fi
echo "pacotes verificados: $(for p in quiral quiral-cli; do basename "${deb[$p]}"; done | paste -sd' ')"
