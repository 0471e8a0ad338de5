#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh              normal build in build/
#   ./test.sh --sanitize   address + undefined-behaviour sanitizers in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

dir=build
opts=()
for a in "$@"; do
  case "$a" in
    --sanitize) dir=build-sanitize; opts+=(-DQUIRAL_SANITIZE=ON -DQUIRAL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug) ;;
    -h|--help) echo "uso: ./test.sh [--sanitize]"; exit 0 ;;
    *) echo "opção desconhecida: $a" >&2; exit 2 ;;
  esac
done

quiral_install "${QUIRAL_PACKAGES[@]}"
quiral_build "$dir" "${opts[@]}"

# Window tests run on Qt's offscreen platform: no display needed.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
cd "$dir"
ctest --output-on-failure -j "$(nproc)"
