# Shared by run.sh and test.sh: make sure the Debian packages are there and
# configure + build into the given folder.  Sourced, not run.

# What building and running the programs needs.
QUIRAL_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  nlohmann-json3-dev
  libutf8proc-dev         # Unicode normalisation of the names of sets
  libpugixml-dev zlib1g-dev   # scores: MusicXML, and inflate for its zip form
  qt6-base-dev libgl-dev librtmidi-dev
  libfontconfig-dev       # the desktop program starts fontconfig on a second thread
  libfluidsynth-dev libasound2-dev timgm6mb-soundfont
  qt6-translations-l10n   # Qt's own dialogs and menus in Portuguese and Spanish
  fonts-liberation
  fonts-dejavu-core       # DejaVu Serif: button captions where I and l differ
  librsvg2-bin            # the PNG icons, drawn from the SVG at build time
  gettext                 # msgfmt: the message catalogues, checked and compiled at build time
  python3                 # the help pages are made at build time
)
# What the tests and the benchmarks need besides.
QUIRAL_PACKAGES_TESTES=(
  libgtest-dev libbenchmark-dev
  xvfb xauth
  libxcb1-dev             # the start-up benchmark watches the X server for the first window
  poppler-utils           # pdftotext: the print test reads the pages back
  locales                 # a locale with a decimal comma, for the terminal program's tests
  man-db bash-completion  # the manual pages and the completion are tested
  git                     # the version's naming is tested on a scratch repository
  licensecheck            # debian/copyright is checked against the licences in the source
)
# The web page: its compiler, and the browser and the JavaScript parser of
# its tests.
QUIRAL_PACKAGES_WEB=(emscripten node-acorn chromium)
# What checking the built Debian packages needs (building them needs
# debian/control's Build-Depends: quiral_install_pacote).
QUIRAL_PACKAGES_PACOTE=(
  dpkg-dev debhelper file lintian desktop-file-utils appstream
  autopkgtest             # the packages' own tests (debian/tests), installed and run
)
# Node and npm: a machine may already have them from another source than
# Debian (whose npm then conflicts), so ask for Debian's only when the
# commands are missing.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  QUIRAL_PACKAGES_WEB+=(nodejs npm)
fi

quiral_missing_packages() {
  local p missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  printf '%s\n' "${missing[@]}"
}

quiral_install() {
  local missing
  mapfile -t missing < <(quiral_missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  [ -z "${missing[0]}" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Faltam pacotes / missing packages: ${missing[*]}" >&2
    echo "Instale-os com / install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Instalando / installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Another apt (an unattended upgrade, a second run) may hold the lock for
  # a while: wait for it rather than fail.
  apt-get -o DPkg::Lock::Timeout=900 update -qq
  apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
}

# quiral_install_pacote: what building the Debian packages needs and no
# more: scripts/pacote.sh's tools, then debian/control's Build-Depends (those
# of the unit tests too, unless DEB_BUILD_OPTIONS has nocheck) as apt reads
# them.
quiral_install_pacote() {
  quiral_install build-essential dpkg-dev git xz-utils
  local perfil=()
  [[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]] && perfil=(-P nocheck)
  dpkg-checkbuilddeps "${perfil[@]}" >/dev/null 2>&1 && return 0
  if [ "$(id -u)" -ne 0 ]; then
    dpkg-checkbuilddeps "${perfil[@]}" >&2 || true
    echo "Instale-as com / install them with:  sudo apt-get build-dep ${perfil[*]} ./" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=900 update -qq
  apt-get -o DPkg::Lock::Timeout=900 build-dep -y -qq --no-install-recommends "${perfil[@]}" ./
}

# quiral_fontes_debian: prints the folder holding Debian's own sources of
# pugixml and zlib, which the web build compiles (Debian ships them only as
# host libraries).  apt-get source checks them against the archive's
# signatures; they are unpacked once into a cache outside the tree and are
# never committed.  Any version builds the page, so when the newest one the
# indexes name cannot be fetched (a security suite's index may list files its
# mirror does not hold) the others are tried, newest first, and then the
# release suite's own.  Returns 1, with one message naming what is missing
# and the command to run, when none can be had.
quiral_fontes_debian() {
  local dir=${QUIRAL_FONTES_DEBIAN:-${XDG_CACHE_HOME:-$HOME/.cache}/quiral/fontes-debian}
  local p faltam=()
  quiral_fonte_presente "$dir" pugixml || faltam+=(pugixml)
  quiral_fonte_presente "$dir" zlib || faltam+=(zlib)
  if [ ${#faltam[@]} -gt 0 ]; then
    quiral_install dpkg-dev >&2
    quiral_deb_src || { quiral_fontes_faltam "$dir" "${faltam[@]}"; return 1; }
    mkdir -p "$dir" || return 1
    local ainda=()
    for p in "${faltam[@]}"; do
      quiral_fonte_buscar "$dir" "$p" || ainda+=("$p")
    done
    if [ ${#ainda[@]} -gt 0 ]; then
      quiral_fontes_faltam "$dir" "${ainda[@]}"
      return 1
    fi
  fi
  realpath "$dir"
}

# quiral_fonte_presente DIR PKG: true when PKG's unpacked source is in DIR.
quiral_fonte_presente() {
  case $2 in
    pugixml) compgen -G "$1/pugixml-*/src/pugixml.cpp" >/dev/null ;;
    zlib) compgen -G "$1/zlib-*/inflate.c" >/dev/null ;;
  esac
}

quiral_fontes_faltam() {
  local dir=$1; shift
  echo "Não foi possível obter as fontes Debian de $* (para a versão web) / could not fetch Debian's sources of $* (for the web build)." >&2
  echo "  Com uma entrada deb-src no apt / with a deb-src entry in apt: (cd $dir && apt-get source $*)" >&2
}

# quiral_deb_src: makes sure apt has source indexes.  The entry added is the
# same archive as the binary packages' for sources only; it is kept (the next
# run needs it too), and said once, so the user knows where it came from.
quiral_deb_src() {
  [ -n "$(apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -m1 '^Sources$')" ] && return 0
  [ "$(id -u)" -eq 0 ] || return 1
  local arquivo
  # deb822 form on current systems, one-line form on older ones.
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    arquivo=/etc/apt/sources.list.d/quiral-fontes.sources
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$arquivo"
  else
    arquivo=/etc/apt/sources.list.d/quiral-fontes.list
    sed -n -e 's/^deb /deb-src /p' /etc/apt/sources.list >"$arquivo"
  fi
  echo "setup: $arquivo criado (deb-src do mesmo arquivo Debian) para que apt-get source traga pugixml e zlib para a versão web / added so that apt-get source can fetch pugixml and zlib for the web build" >&2
  apt-get -o DPkg::Lock::Timeout=600 update -qq >&2
}

# quiral_fonte_buscar DIR PKG: fetches and unpacks one source package into DIR,
# trying the candidate, every version the indexes list (newest first) and the
# release suite's.  Each try works in a folder of its own, so that a failed
# download leaves nothing half-made behind.
quiral_fonte_buscar() {
  local dir=$1 pkg=$2 tentativa tmp suite
  suite=$(. /etc/os-release 2>/dev/null; echo "${VERSION_CODENAME:-}")
  local tentativas=("$pkg")
  local v
  while read -r v; do
    [ -n "$v" ] && tentativas+=("$pkg=$v")
  done < <(apt-cache showsrc --only-source "$pkg" 2>/dev/null | sed -n 's/^Version: //p' | sort -u -r -V)
  [ -n "$suite" ] && tentativas+=("$pkg/$suite")
  for tentativa in "${tentativas[@]}"; do
    tmp=$(mktemp -d "$dir/.busca.XXXXXX") || return 1
    if (cd "$tmp" && apt-get source -qq "$tentativa" >&2) && quiral_fonte_presente "$tmp" "$pkg"; then
      local pasta
      for pasta in "$tmp"/"$pkg"-*/; do
        rm -rf "$dir/$(basename "$pasta")"
        mv "$pasta" "$dir/"
      done
      rm -rf "$tmp"
      return 0
    fi
    rm -rf "$tmp"
    echo "setup: apt-get source $tentativa falhou / failed; tentando outra versão / trying another version" >&2
  done
  return 1
}

# quiral_build DIR [cmake options...]
quiral_build() {
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "$@"
  else
    cmake "$dir" "$@" >/dev/null
  fi
  quiral_ccache cmake --build "$dir" -j "$(nproc)"
}

# quiral_ccache COMMAND...: runs COMMAND with ccache set so that the build
# trees and the package's build hash alike: the user's cache folder (the
# package's build runs under debian/rules with a HOME of its own, where the
# user's ccache.conf is not read), paths taken relative to the checkout
# (unless the user's base_dir is wider) and the working folder left out of
# the hash (-ffile-prefix-map keeps it out of the debug information).
quiral_ccache() {
  if ! command -v ccache >/dev/null 2>&1; then "$@"; return; fi
  local base=${CCACHE_BASEDIR:-$(ccache -k base_dir)}
  CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)} CCACHE_BASEDIR=${base:-$PWD} CCACHE_NOHASHDIR=1 "$@"
}

# quiral_opcoes_do_pacote: cmake options, one per line, that compile a tree
# with the flags debian/rules gives the package's build (dpkg-buildflags with
# hardening=+all, CPPFLAGS after CXXFLAGS as debhelper puts them, no build
# type of CMake's own): ctest on that tree then tests the code the package
# ships, and the package's own compile of the same sources is a ccache hit.
quiral_opcoes_do_pacote() {
  local f
  f() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
  printf '%s\n' -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=$(f CXXFLAGS) $(f CPPFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(f LDFLAGS)" "-DCMAKE_SHARED_LINKER_FLAGS=$(f LDFLAGS)" \
    "-DCMAKE_MODULE_LINKER_FLAGS=$(f LDFLAGS)"
}

# quiral_pacote DIR: the Debian source package and the packages quiral and
# quiral-cli of this checkout, made by scripts/pacote.sh in DIR/deb (the work
# tree stays clean); prints the path of the .dsc and of each .deb, one per
# line.  No debug-symbol packages; the caller's DEB_BUILD_OPTIONS are kept
# (./test.sh adds nocheck: its ctest has just run the same tests on the
# same flags).  Through ccache (quiral_ccache).
quiral_pacote() {
  local dir caminhos
  dir=$(realpath "$1")
  mkdir -p "$dir"
  if ! caminhos=$(quiral_ccache env QUIRAL_CCACHE=ON \
                  DEB_BUILD_OPTIONS="parallel=$(nproc) noautodbgsym ${DEB_BUILD_OPTIONS:-}" \
                  scripts/pacote.sh "$dir/deb" 2>"$dir/pacote.log"); then
    tail -n 40 "$dir/pacote.log" >&2
    echo "a construção dos pacotes falhou / building the packages failed: $dir/pacote.log" >&2
    return 1
  fi
  printf '%s\n' "$caminhos"
}
