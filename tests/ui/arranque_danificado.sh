#!/usr/bin/env bash
# The desktop program started with a damaged MIDI settings file must stop with
# status 1, say on standard error which file is wrong and how to mend it, and
# leave the file exactly as it was. Offscreen, so no dialog may wait.
set -u
programa=$1
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
printf 'state=on\r\nlixo\r\n' > "$pasta/qrl2k1.ini"
cp "$pasta/qrl2k1.ini" "$pasta/original"

QUIRAL_CONFIG_DIR=$pasta QT_QPA_PLATFORM=offscreen timeout 20 "$programa" 2> "$pasta/erro"
estado=$?
falhou=0
[ "$estado" -eq 1 ] || { echo "exit status $estado, expected 1"; falhou=1; }
grep -q "$pasta/qrl2k1.ini" "$pasta/erro" || { echo "stderr does not name the file:"; cat "$pasta/erro"; falhou=1; }
grep -qi "apague" "$pasta/erro" || { echo "stderr does not say how to mend it"; falhou=1; }
cmp -s "$pasta/qrl2k1.ini" "$pasta/original" || { echo "the settings file was changed"; falhou=1; }
exit $falhou
