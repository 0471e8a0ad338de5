# Shared by run.sh and test.sh: make sure the Debian packages are there and
# configure + build into the given folder.  Sourced, not run.

QUIRAL_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  libgtest-dev libbenchmark-dev nlohmann-json3-dev
  libutf8proc-dev         # Unicode normalisation of the names of sets
  libpugixml-dev libzip-dev   # scores: MusicXML and its zip form
  qt6-base-dev libgl-dev librtmidi-dev
  libfluidsynth-dev libasound2-dev timgm6mb-soundfont
  qt6-translations-l10n   # Qt's own dialogs and menus in Portuguese
  fonts-liberation xvfb xauth
  fonts-dejavu-core       # DejaVu Serif: button captions where I and l differ
  poppler-utils           # pdftotext: the print test reads the pages back
  emscripten node-acorn chromium
  help2man locales librsvg2-bin
  gettext                 # msgfmt: the message catalogues, checked and compiled at build time
)
# What making and checking the Debian package needs besides the build.
QUIRAL_PACKAGES_PACOTE=(
  dpkg-dev file lintian desktop-file-utils appstream man-db bash-completion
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

# quiral_pacote DIR: makes the Debian package from the build in DIR and
# prints its path.
quiral_pacote() {
  local dir=$1 deb
  rm -f "$dir"/deb/quiral_*.deb
  local relato
  if ! relato=$(cd "$dir" && cpack -G DEB 2>&1); then
    echo "$relato" >&2
    return 1
  fi
  deb=$(ls "$dir"/deb/quiral_*.deb)
  realpath "$deb"
}
