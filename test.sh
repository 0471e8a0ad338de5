#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh              normal build in build/
#   ./test.sh --sanitize   address + undefined-behaviour sanitizers in build-sanitize/
# The normal run also makes the Debian package and checks it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
source scripts/web.sh

dir=build
opts=(-DQUIRAL_BENCH=ON)   # not run here, but kept compiling
for a in "$@"; do
  case "$a" in
    --sanitize) dir=build-sanitize; opts=(-DQUIRAL_SANITIZE=ON -DQUIRAL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug) ;;
    -h|--help) echo "uso: ./test.sh [--sanitize]"; exit 0 ;;
    *) echo "opção desconhecida: $a" >&2; exit 2 ;;
  esac
done

pacote=yes
[ "$dir" = build ] || pacote=
quiral_install "${QUIRAL_PACKAGES[@]}" ${pacote:+"${QUIRAL_PACKAGES_PACOTE[@]}"}
quiral_build "$dir" "${opts[@]}"

# Window tests run on Qt's offscreen platform: no display needed.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
(cd "$dir" && ctest --output-on-failure -j "$(nproc)")

# The web page: the WebAssembly build against the native one, then the page
# in Chromium.  Skipped (with a word) where emscripten is not installed.
if [ "$dir" = build ]; then
  if quiral_web_tools; then
    quiral_web_test "$dir"
  else
    echo "Sem emscripten/node: a versão web não foi testada." >&2
  fi
fi

if [ -n "$pacote" ]; then
  debs=$(quiral_pacote "$dir")
  mapfile -t debs <<<"$debs"
  tests/pacote/verificar_pacote.sh "${debs[@]}"
fi
