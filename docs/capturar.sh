#!/usr/bin/env bash
# Takes the README screenshot, docs/captura.png: starts the built game on a
# private X server (Xvfb) with the audio muted, clicks through the title and
# the map of stage 1, points at a cell where an earth cube may go and grabs
# a frame of play.
#   docs/capturar.sh [<build dir> [<png>]]   (default: build, docs/captura.png)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
salida=${2:-$PWD/docs/captura.png}
pantalla=:$(( 90 + RANDOM % 400 ))

Xvfb "$pantalla" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
juego=
# The game goes first, so that it never sees its X server vanish.
terminar() {
  if [ -n "$juego" ]; then kill "$juego" 2>/dev/null; wait "$juego" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true
}
trap terminar EXIT
export DISPLAY=$pantalla
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

(cd "$build" && SDL_AUDIODRIVER=dummy exec ./moflos) &
juego=$!
sleep 2
xdotool mousemove 320 240 click 1     # title: click to start
sleep 1.5
xdotool click 1                       # the stage map: into play
sleep 9                               # let the moflo walk a little
xdotool mousemove 321 262             # beside the lone earth cube: allowed
sleep 0.3
import -window root "$salida"
echo "wrote $salida"
