#!/usr/bin/env bash
# Installs what is missing, builds and starts the calculator.
#   ./run.sh              the desktop program
#   ./run.sh --cli ...    the terminal program quiral-cli with these arguments
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

quiral_install "${QUIRAL_PACKAGES[@]}"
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
