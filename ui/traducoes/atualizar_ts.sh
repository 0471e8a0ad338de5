#!/bin/sh
# Brings ui/traducoes/*.ts up to the texts of the windows, for a translator:
# new texts come in unfinished (the build refuses them until they are
# translated, in Qt Linguist or by hand), texts the code no longer has are
# dropped.
set -eu
cd "$(dirname "$0")/../.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
find ui midi app -name '*.cpp' -o -name '*.h' | sort > /tmp/quiral_ts_fontes.$$
for ts in ui/traducoes/quiral_*.ts; do
  "$lupdate" -I . -no-obsolete -locations none -source-language pt_BR @/tmp/quiral_ts_fontes.$$ -ts "$ts"
done
rm -f /tmp/quiral_ts_fontes.$$
