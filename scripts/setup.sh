# Shared by run.sh and test.sh: make sure the Debian packages are there and
# configure + build into the given folder.  Sourced, not run.

QUIRAL_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  libgtest-dev libbenchmark-dev nlohmann-json3-dev
  libutf8proc-dev         # Unicode normalisation of the names of sets
  libpugixml-dev zlib1g-dev   # scores: MusicXML, and inflate for its zip form
  qt6-base-dev libgl-dev librtmidi-dev
  libfontconfig-dev       # the desktop program starts fontconfig on a second thread
  libfluidsynth-dev libasound2-dev timgm6mb-soundfont
  qt6-translations-l10n   # Qt's own dialogs and menus in Portuguese and Spanish
  fonts-liberation xvfb xauth
  libxcb1-dev             # the start-up benchmark watches the X server for the first window
  fonts-dejavu-core       # DejaVu Serif: button captions where I and l differ
  poppler-utils           # pdftotext: the print test reads the pages back
  emscripten node-acorn chromium
  locales librsvg2-bin
  gettext                 # msgfmt: the message catalogues, checked and compiled at build time
  qt6-l10n-tools          # lupdate, lrelease: the windows' texts in English and Spanish, checked and compiled at build time
  man-db bash-completion  # the manual pages and the completion are tested
  python3                 # the help pages are made at build time
)
# What making and checking the Debian packages needs besides the build.
QUIRAL_PACKAGES_PACOTE=(
  dpkg-dev debhelper fakeroot file lintian desktop-file-utils appstream
)
# Node and npm: a machine may already have them from another source than
# Debian (whose npm then conflicts), so ask for Debian's only when the
# commands are missing.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  QUIRAL_PACKAGES+=(nodejs npm)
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
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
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
  cmake --build "$dir" -j "$(nproc)"
}

# quiral_pacote DIR: makes the Debian packages quiral and quiral-cli with
# dpkg-buildpackage, from a copy of the source tree in DIR/deb/fonte (the
# packages land next to the tree, and the work tree stays clean), and
# prints the path of each .deb, one per line.  The version is the one the
# build names itself after (cmake/Versao.cmake): a changelog entry for it is
# added to the copy, so that the package and the programs agree.
quiral_pacote() {
  local dir=$1 versao fonte relato
  dir=$(realpath "$dir")
  fonte=$dir/deb/fonte/quiral
  versao=$(cmake -DFONTE="$PWD" -P cmake/Versao.cmake) || return 1
  rm -rf "$dir/deb"
  mkdir -p "$fonte"
  # What git knows of (committed or not, but not ignored); all of it when
  # this is no git checkout.
  if git rev-parse --show-toplevel >/dev/null 2>&1 && [ "$(git rev-parse --show-toplevel)" = "$PWD" ]; then
    git ls-files -z --cached --others --exclude-standard |
      tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$fonte"
  else
    tar --exclude='./build*' --exclude=./.git --exclude=node_modules -cf - . | tar -xf - -C "$fonte"
  fi
  if [ "$versao" != "$(cd "$fonte" && dpkg-parsechangelog -S Version)" ]; then
    local entrada
    entrada="quiral ($versao) unstable; urgency=medium

  * Build of commit $(git log -1 --format=%h).

 -- $(cd "$fonte" && dpkg-parsechangelog -S Maintainer)  $(LC_ALL=C date -u -R -d "@$(git log -1 --format=%ct)")
"
    printf '%s\n' "$entrada" | cat - "$fonte/debian/changelog" >"$fonte/debian/changelog.novo"
    mv "$fonte/debian/changelog.novo" "$fonte/debian/changelog"
  fi
  # debhelper gives the build a HOME of its own; the compiler cache stays
  # the user's, so a second package build compiles little.
  if ! relato=$(cd "$fonte" && CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir 2>/dev/null || echo "$HOME/.cache/ccache")} \
                DEB_BUILD_OPTIONS="parallel=$(nproc) noddebs ${DEB_BUILD_OPTIONS:-}" \
                dpkg-buildpackage -us -uc -b 2>&1); then
    echo "$relato" | tail -n 40 >&2
    echo "dpkg-buildpackage falhou em $fonte" >&2
    return 1
  fi
  mv "$dir"/deb/fonte/*.deb "$dir/deb/"
  realpath "$dir"/deb/*.deb
}
