# The web page: build the static site with emscripten, serve it, test it.
# Sourced by run.sh and test.sh after scripts/setup.sh.

QUIRAL_WEB_BUILD=${QUIRAL_WEB_BUILD:-build-web}

# True when the tools for the web page are installed.
quiral_web_tools() {
  command -v emcc >/dev/null && command -v node >/dev/null
}

# quiral_web_site: builds the site; its folder is $QUIRAL_WEB_BUILD/site.
quiral_web_site() {
  # Debian's emscripten runs its JavaScript optimizer on the system Node,
  # which finds acorn only here.
  export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
  # The scores' XML and inflate code, compiled from Debian's sources.
  local fontes
  fontes=$(quiral_fontes_debian) || return 1
  # The help's examples are the calculator's answers, printed by a native
  # quiral-cli (the browser build has no terminal program).
  local nativo=${QUIRAL_NATIVE_BUILD:-build}
  [ -f "$nativo/build.ninja" ] || cmake -S . -B "$nativo" -G Ninja >&2
  cmake --build "$nativo" -j "$(nproc)" --target quiral-cli >&2
  local cli
  cli=$(realpath "$nativo/cli/quiral-cli")
  if [ ! -f "$QUIRAL_WEB_BUILD/build.ninja" ]; then
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    emcmake cmake -S . -B "$QUIRAL_WEB_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
      -DQUIRAL_CLI_NATIVO="$cli" -DQUIRAL_FONTES_DEBIAN="$fontes" >/dev/null
  else
    cmake "$QUIRAL_WEB_BUILD" -DQUIRAL_CLI_NATIVO="$cli" -DQUIRAL_FONTES_DEBIAN="$fontes" >/dev/null
  fi
  cmake --build "$QUIRAL_WEB_BUILD" -j "$(nproc)" --target site >&2
}

# quiral_web_npm: the browser-test packages of tests/web, from its lock file.
# No browser is ever downloaded: the tests drive the system's Chromium.
quiral_web_npm() {
  export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1
  if [ ! -d tests/web/node_modules/playwright-core ] ||
     [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error >&2)
  fi
}

# quiral_web_test NATIVE-BUILD: the WebAssembly build against the native one,
# then the page in a real browser.
quiral_web_test() {
  local nativo=$1
  quiral_web_site
  node tests/web/igual_ao_nativo.mjs "$QUIRAL_WEB_BUILD/site" "$nativo/cli/quiral-cli" \
    "$nativo/tests/web/quiral-retratos" .
  if [ -f tests/web/pagina.test.mjs ] && command -v chromium >/dev/null && command -v npm >/dev/null; then
    quiral_web_npm
    node tests/web/pagina.test.mjs "$QUIRAL_WEB_BUILD/site" "$nativo"
    node tests/web/acessibilidade.mjs "$QUIRAL_WEB_BUILD/site"
  else
    echo "Sem chromium/npm: os testes da página no navegador não foram executados." >&2
  fi
}
