#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh              normal build in build/, then the web page and the
#                          Debian packages
#   ./test.sh --sanitize   address + undefined-behaviour sanitizers in build-sanitize/
#
# Each step is timed and the run ends with a summary of them.  A failing step
# does not hide the others: the run goes on where it still can (the package
# is checked even when the page could not be) and ends non-zero, naming in
# its last line what failed.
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
completo=yes
[ "$dir" = build ] || completo=

# Window tests run on Qt's offscreen platform: no display needed.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# Ctrl+C stops the whole run, the site compiled in the background too.
trap 'trap - INT TERM; kill 0' INT TERM

# -- Steps ---------------------------------------------------------------------
# passo NAME COMMAND...: runs COMMAND in a subshell of its own with errexit on
# (so it must not be called from an `if` or a `&&` list, where bash turns
# errexit off for everything below), and records its time and outcome.  An
# outcome of 3 means "could not be checked here".
resumo=()
falharam=()
nao_verificados=()
passo() {
  local nome=$1 inicio=$SECONDS rc=0; shift
  echo "== $nome ==" >&2
  set +e
  ( set -euo pipefail; "$@" )
  rc=$?
  set -e
  local estado=ok
  if [ $rc -eq 3 ]; then
    estado="não verificado / not checked"
    nao_verificados+=("$nome")
  elif [ $rc -ne 0 ]; then
    estado="FALHOU / FAILED ($rc)"
    falharam+=("$nome")
  fi
  resumo+=("$(printf '  %-10s %5d s  %s' "$nome" $((SECONDS - inicio)) "$estado")")
  return 0
}

instalar() {
  quiral_install "${QUIRAL_PACKAGES[@]}" "${QUIRAL_PACKAGES_TESTES[@]}" \
    ${completo:+"${QUIRAL_PACKAGES_WEB[@]}" "${QUIRAL_PACKAGES_PACOTE[@]}"}
  [ -z "$completo" ] || DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" quiral_install_pacote
}
# The normal build has the package's compiler flags: what ctest tests is what
# the package ships, and the package's build below compiles from the cache.
compilar() {
  local pacote_opts=()
  [ -z "$completo" ] || mapfile -t pacote_opts < <(quiral_opcoes_do_pacote)
  quiral_build "$dir" "${opts[@]}" "${pacote_opts[@]}"
}
testar() { (cd "$dir" && ctest --output-on-failure -j "$(nproc)"); }

# The web page: the WebAssembly build against the native one, then the page in
# Chromium.  Without emscripten, or without Debian's sources of the libraries
# it compiles, it cannot be checked here: status 3.  The site is compiled in
# the background while ctest runs (many tests wait on timers and leave a core
# idle); its output is shown only when it fails.
site_log=$dir/site-web.log
site_pid=
site_em_segundo_plano() {
  quiral_web_tools || return 0
  mkdir -p "$dir"
  (
    set -euo pipefail
    inicio=$SECONDS
    quiral_fontes_debian >/dev/null || exit 3
    quiral_web_site
    echo "site web compilado em $((SECONDS - inicio)) s / web site built in $((SECONDS - inicio)) s"
  ) >"$site_log" 2>&1 &
  site_pid=$!
}
web() {
  if ! quiral_web_tools; then
    echo "Sem emscripten/node: a versão web não foi testada / no emscripten/node: the web page was not tested." >&2
    return 3
  fi
  if [ -n "$site_pid" ]; then
    if [ "$site_rc" -ne 0 ]; then
      tail -n 60 "$site_log" >&2
      return "$site_rc"
    fi
    tail -n 1 "$site_log" >&2
  fi
  quiral_fontes_debian >/dev/null || return 3
  quiral_web_test "$dir"
}

# The packages without their unit tests (nocheck): ctest has run them on a
# build with the same flags.
pacote() {
  local debs
  debs=$(DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" quiral_pacote "$dir")
  mapfile -t debs <<<"$debs"
  tests/pacote/verificar_pacote.sh "${debs[@]}"
}

passo instalar instalar
if [ ${#falharam[@]} -eq 0 ]; then
  passo compilar compilar
fi
if [ ${#falharam[@]} -eq 0 ]; then
  if [ -n "$completo" ]; then
    site_em_segundo_plano
  fi
  passo ctest testar
  if [ -n "$completo" ]; then
    # The site's build is a child of this shell, not of the step's subshell.
    site_rc=0
    if [ -n "$site_pid" ]; then
      wait "$site_pid" || site_rc=$?
    fi
    passo web web
    passo pacote pacote
  fi
fi

echo >&2
echo "== Resumo / summary ($SECONDS s) ==" >&2
printf '%s\n' "${resumo[@]}" >&2
if [ ${#falharam[@]} -gt 0 ]; then
  echo "FALHOU / FAILED: ${falharam[*]}${nao_verificados:+; não verificado / not checked: ${nao_verificados[*]}}" >&2
  exit 1
fi
if [ ${#nao_verificados[@]} -gt 0 ]; then
  echo "Todo o resto passou, mas não foi possível verificar: ${nao_verificados[*]} (veja acima) / everything else passed, but this could not be checked: ${nao_verificados[*]} (see above)" >&2
  exit 1
fi
echo "Tudo passou / all passed." >&2
