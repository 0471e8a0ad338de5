#!/bin/sh
# Brings idiomas/po/*.po up to the texts of the code, for a translator: new
# texts come in untranslated (the build then refuses them until they are
# translated), texts the code no longer has become obsolete entries.
# The template is the one the last build extracted (build/idiomas/quiral.pot).
set -eu
cd "$(dirname "$0")/.."
pot=${1:-build/idiomas/quiral.pot}
[ -f "$pot" ] || { echo "no $pot: build first (cmake --build build --target quiral_idiomas)" >&2; exit 1; }
for po in idiomas/po/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --sort-output "$po" "$pot"
  msgfmt --check --statistics -o /dev/null "$po"
done
