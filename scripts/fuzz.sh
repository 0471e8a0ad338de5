#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them.
#   scripts/fuzz.sh                  every target, 60 seconds each
#   scripts/fuzz.sh TARGET [SECONDS] one target: teclas, operacoes, cli, classes, tocar, serie, ini,
#                                    midi, log, saida, musicxml, smf, lista
#   scripts/fuzz.sh all SECONDS      every target, one after the other
# The growing corpus lives in build-fuzz/corpus/TARGET (seeded from
# fuzz/corpus/TARGET, which is only read); crash, timeout and out-of-memory
# inputs are written to fuzz/corpus/TARGET/ so that they are kept in the
# repository and replayed by the normal tests.  One worker at a time: the
# machine is shared.  The fuzzer's own output goes to build-fuzz/logs/.
set -euo pipefail
cd "$(dirname "$0")/.."

alvos=(teclas operacoes cli classes tocar serie ini midi log saida musicxml smf lista)
alvo=${1:-all}
segundos=${2:-60}
dir=${QUIRAL_FUZZ_BUILD:-build-fuzz}

case "$alvo" in
  -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
  all) ;;
  # Not through a pipe: grep -q leaving at the match would fail printf's next
  # line under pipefail.
  *) grep -qx -- "$alvo" <<<"$(printf '%s\n' "${alvos[@]}")" || { echo "alvo desconhecido: $alvo (${alvos[*]})" >&2; exit 2; } ;;
esac
[[ "$segundos" =~ ^[0-9]+$ ]] || { echo "segundos inválidos: $segundos" >&2; exit 2; }
command -v clang++ >/dev/null || { echo "clang++ não encontrado (apt-get install clang libclang-rt-dev)" >&2; exit 1; }

if [ ! -f "$dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DQUIRAL_FUZZ=ON -DQUIRAL_TESTS=OFF -DQUIRAL_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
else
  cmake "$dir" >/dev/null
fi

[ "$alvo" = all ] && lista=("${alvos[@]}") || lista=("$alvo")
mkdir -p "$dir/logs"
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

estado=0
for a in "${lista[@]}"; do
  if ! grep -qx "fuzz_$a: phony" <<<"$(ninja -C "$dir" -t targets all 2>/dev/null)"; then
    echo "fuzz_$a: a camada ainda não existe; alvo ignorado"
    continue
  fi
  cmake --build "$dir" -j 2 --target "fuzz_$a"
  mkdir -p "$dir/corpus/$a" "fuzz/corpus/$a"
  # The score readers get inputs of megabytes, so that faults of size
  # (work per part and note, memory per element, notes never ended) are in
  # reach, and the real scores of the tests as seeds besides the small ones.
  sementes=()
  case "$a" in
    musicxml|smf) max=8388608; sementes=(tests/partitura/dados/reais) ;;
    log) max=65536 ;;
    operacoes) max=8192 ;;
    *) max=4096 ;;
  esac
  # The window targets keep long-lived Qt objects from their start-up, which
  # the leak checker would report after every run: leaks are checked in the
  # other targets only.
  case "$a" in
    midi|log|saida) vazamentos=0 ;;
    *) vazamentos=1 ;;
  esac
  registro="$dir/logs/$a-$(date -u +%Y%m%dT%H%M%S).log"
  echo "fuzz_$a: $segundos s, registro em $registro"
  set +e
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=$vazamentos} "$dir/fuzz/fuzz_$a" "$dir/corpus/$a" "fuzz/corpus/$a" "${sementes[@]}" \
    -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -max_len="$max" \
    -print_final_stats=1 -artifact_prefix="fuzz/corpus/$a/" >"$registro" 2>&1
  rc=$?
  set -e
  grep -E '^(stat::|#[0-9]+.*DONE)|ERROR|SUMMARY|Test unit written' "$registro" || true
  if [ $rc -ne 0 ]; then
    echo "fuzz_$a: falha encontrada (código $rc); entrada guardada em fuzz/corpus/$a/" >&2
    estado=1
  fi
done
exit $estado
