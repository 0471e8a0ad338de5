#!/usr/bin/env bash
# Takes the screenshots that the AppStream entry shows (app/capturas/): the
# built desktop program on a virtual display, driven by keys and clicks.
#   scripts/capturas.sh [build]      build folder, build/ by default
# The clicks are at the places of the buttons in the main window's fixed
# layout; if the layout changes, measure them again on a first screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
pasta=${1:-build}
[ -x "$pasta/app/quiral" ] || { echo "falta $pasta/app/quiral: compile antes" >&2; exit 1; }
for p in xvfb-run xdotool import convert; do
  command -v "$p" >/dev/null || { echo "falta $p (pacotes xvfb, xdotool, imagemagick)" >&2; exit 1; }
done

if [ -z "${QUIRAL_CAPTURAS_DENTRO:-}" ]; then
  export QUIRAL_CAPTURAS_DENTRO=1
  exec xvfb-run -a -s '-screen 0 1600x1000x24' "$0" "$@"
fi

tmp=$(mktemp -d)
trap 'kill "${prog:-}" 2>/dev/null || true; rm -rf "$tmp"' EXIT
export QUIRAL_CONFIG_DIR=$tmp/config   # the user's own settings stay untouched
"$pasta/app/quiral" 2>/dev/null &
prog=$!

janela() {  # window id by exact title, waiting for it to appear
  local id=""
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "a janela \"$1\" não apareceu" >&2; exit 1; }
  echo "$id"
}
# Clicks, then leaves the pointer off the windows so no button shows a hover.
clicar() { xdotool mousemove "$1" "$2" click 1 mousemove 1599 999; sleep 0.3; }

principal=$(janela 'Quiral \(QRL\)')
xdotool windowfocus --sync "$principal"
# 0 4 7 (keyboard Z C B), FP, Ti 5, R, =
xdotool key z c b; sleep 0.3
clicar 237 223
clicar 77 408
xdotool key v; sleep 0.3
clicar 77 316
clicar 501 412
# clear the display, a twelve-tone row, MD
clicar 131 39
xdotool key z m d c h b n v g s x j; sleep 0.3
clicar 137 270
saida=$(janela 'Saída')
xdotool windowsize --sync "$saida" 620 441
sleep 0.5
import -window "$principal" "$tmp/principal.png"
import -window "$saida" "$tmp/saida.png"

# Help (F1), looking up a topic.
xdotool windowfocus --sync "$principal"
xdotool key F1
ajuda=$(janela 'Ajuda do Quiral \(QRL\)')
xdotool windowfocus --sync "$ajuda"
sleep 0.3
xdotool type --delay 60 'forma prima'
sleep 0.5
import -window "$ajuda" "$tmp/ajuda.png"

# The class window (F3) for the all-interval tetrachord 0 1 4 6.
xdotool windowunmap --sync "$ajuda"
xdotool windowfocus --sync "$principal"
clicar 131 39
xdotool key z s c g; sleep 0.3
xdotool key F3
classe=$(janela 'Classe')
sleep 1
import -window "$principal" "$tmp/principal2.png"
import -window "$classe" "$tmp/classe.png"

# Each window framed on a quiet background.
moldura=(-bordercolor '#9aa3ad' -border 1)
fundo='#e4e8ec'
convert -background "$fundo" \( "$tmp/principal.png" "${moldura[@]}" \) \
  \( "$tmp/saida.png" "${moldura[@]}" -gravity west -splice 20x0 \) \
  -gravity north +append +repage -bordercolor "$fundo" -border 24 \
  -define png:exclude-chunks=date,time app/capturas/calculadora.png
convert "$tmp/ajuda.png" "${moldura[@]}" -bordercolor "$fundo" -border 24 \
  -define png:exclude-chunks=date,time app/capturas/ajuda.png
convert -background "$fundo" \( "$tmp/principal2.png" "${moldura[@]}" \) \
  \( "$tmp/classe.png" "${moldura[@]}" -gravity west -splice 20x0 \) \
  -gravity north +append +repage -bordercolor "$fundo" -border 24 \
  -define png:exclude-chunks=date,time app/capturas/classe.png
echo "app/capturas/calculadora.png app/capturas/ajuda.png app/capturas/classe.png"
