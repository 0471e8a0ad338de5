#!/usr/bin/env bash
# Makes the Debian source package of this checkout and, unless --so-fonte,
# the binary packages quiral and quiral-cli, with dpkg-buildpackage.
#   scripts/pacote.sh [--so-fonte] [FOLDER]      FOLDER: build/deb by default
# The orig tarball is `git archive` of the tree without debian/; the version
# is the one the commit names (cmake/Versao.cmake), and a snapshot gets its
# changelog entry in the copy built from (debian/README.source).  With work
# not yet committed, the work tree as git sees it (new files included,
# ignored ones not) is packaged under the commit's version, so that a check
# tests what is being worked on.  The last lines are the paths of the .dsc
# and of each .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
so_fonte=
if [ "${1:-}" = --so-fonte ]; then so_fonte=1; shift; fi
destino=$(realpath -m "${1:-build/deb}")
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" != "$PWD" ]; then
  echo "scripts/pacote.sh: $PWD não é um checkout git: o tarball orig é feito com git archive" >&2
  exit 1
fi
versao=$(cmake -DFONTE="$PWD" -P cmake/Versao.cmake)

# The work tree through a scratch index, so that the real one is untouched.
indice=$(mktemp)
trap 'rm -f "$indice"' EXIT
cp "$(git rev-parse --git-path index)" "$indice"
GIT_INDEX_FILE=$indice git add -A
arvore=$(GIT_INDEX_FILE=$indice git write-tree)
objeto=HEAD nota=
if [ "$arvore" != "$(git rev-parse 'HEAD^{tree}')" ]; then
  objeto=$arvore nota=" (with changes not yet committed)"
fi

rm -rf "$destino"
mkdir -p "$destino"
fonte=$destino/quiral-$versao
git archive --format=tar --prefix="quiral-$versao/" "$objeto" -- . ':(exclude)debian' |
  xz -6 >"$destino/quiral_$versao.orig.tar.xz"
tar -xf "$destino/quiral_$versao.orig.tar.xz" -C "$destino"
git archive --format=tar "$objeto" -- debian | tar -xf - -C "$fonte"

# debian/changelog holds the releases; a snapshot's entry is written here.
if [ "$versao" != "$(cd "$fonte" && dpkg-parsechangelog -S Version | sed 's/-[^-]*$//')" ]; then
  entrada="quiral ($versao-1) unstable; urgency=medium

  * Snapshot of commit $(git log -1 --format=%h)$nota.

 -- $(cd "$fonte" && dpkg-parsechangelog -S Maintainer)  $(LC_ALL=C date -u -R -d "@$(git log -1 --format=%ct)")
"
  printf '%s\n' "$entrada" | cat - "$fonte/debian/changelog" >"$fonte/debian/changelog.novo"
  mv "$fonte/debian/changelog.novo" "$fonte/debian/changelog"
fi

if [ -n "$so_fonte" ]; then
  (cd "$fonte" && dpkg-source -b . >&2)
else
  (cd "$fonte" && dpkg-buildpackage -us -uc >&2)
fi
realpath "$destino"/*.dsc
[ -n "$so_fonte" ] || realpath "$destino"/*.deb
