#!/usr/bin/env bash
# Installs what is missing, builds and starts the calculator.
#   ./run.sh              the desktop program
#   ./run.sh --cli ...    the terminal program quiral-cli with these arguments
#   ./run.sh --web [PORT] the web page, built and served on 127.0.0.1 (PORT, or a free one)
#   ./run.sh --web-site   only builds the web page; the last line is the site's folder
#   ./run.sh --deb        the Debian source package and packages (scripts/pacote.sh);
#                         the paths of the .dsc and the .debs are the last lines
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
source scripts/web.sh

if [ "${1:-}" = "--deb" ]; then
  quiral_install_pacote
  quiral_pacote build
  exit 0
fi

case "${1:-}" in
  --web|--web-site) quiral_install "${QUIRAL_PACKAGES[@]}" "${QUIRAL_PACKAGES_WEB[@]}" ;;
  *) quiral_install "${QUIRAL_PACKAGES[@]}" ;;
esac

case "${1:-}" in
  --web-site)
    quiral_web_site
    realpath "$QUIRAL_WEB_BUILD/site"
    exit 0
    ;;
  --web)
    porta=${2:-0}
    if ! [[ "$porta" =~ ^[0-9]+$ ]] || [ "$porta" -gt 65535 ]; then
      echo "Porta inválida: \"$porta\" (um número de 0 a 65535; 0 escolhe uma livre)" >&2
      exit 2
    fi
    quiral_web_site
    exec node web/servir.mjs "$QUIRAL_WEB_BUILD/site" "$porta"
    ;;
esac

quiral_build build >/dev/null

if [ "${1:-}" = "--cli" ]; then
  shift
  exec build/cli/quiral-cli "$@"
fi

if [ ! -x build/app/quiral ]; then
  echo "O programa de janelas não foi compilado (falta o Qt 6?); use ./run.sh --cli" >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  echo "Não há tela gráfica (DISPLAY não definido): a calculadora de janelas não pode abrir." >&2
  echo "Use a versão de terminal:  ./run.sh --cli -e '0 4 7 FP'" >&2
  exit 1
fi
exec build/app/quiral "$@"
