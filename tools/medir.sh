#!/usr/bin/env bash
# Drawing and start-up costs: builds the game optimised and runs the frame
# benchmark, which prints every figure beside the cost of one full-screen
# blit measured in the same run (each frame figure over two whole cycles of
# its stage, whatever the time asked for). With --juego it then plays 20 s of stage 0
# under Xvfb (driven with xdotool) and reports the game's CPU use and its
# resident memory, leaving a screenshot of that play in <build dir>/medir_juego.png.
#
#   tools/medir.sh [--juego] [build dir] [-- benchmark options]
#
# The build directory defaults to build-release. Under Xvfb SDL presents
# through the software renderer: without it (Xvfb has no GPU) a
# software OpenGL alone takes half a core.
set -euo pipefail
cd "$(dirname "$0")/.."

juego=no
if [ "${1:-}" = "--juego" ]; then
    juego=yes
    shift
fi
construccion=build-release
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
    construccion=$1
    shift
fi
[ "${1:-}" = "--" ] && shift

cmake -S . -B "$construccion" -DCMAKE_BUILD_TYPE=Release -DMOFLOS_BENCHMARKS=ON >/dev/null
cmake --build "$construccion" -j "$(nproc)" --target moflos bench_marco >/dev/null
"$construccion/bench/bench_marco" --benchmark_min_time=0.2 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true "$@"

[ "$juego" = yes ] || exit 0

SEGUNDOS=20
for programa in Xvfb xdotool; do
    command -v "$programa" >/dev/null || { echo "missing: $programa"; exit 1; }
done
trabajo=$(mktemp -d)
PID_JUEGO=""
. tools/xvfb.sh
limpiar_al_salir "$trabajo"
abrir_xvfb "$trabajo" || exit 1
unset SDL_VIDEODRIVER

(cd "$construccion" && exec ./moflos) >"$trabajo/juego.log" 2>&1 &
PID_JUEGO=$!
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '' >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 1.5
xdotool mousemove 320 240 click 1   # title -> intro
sleep 1.2
xdotool mousemove 330 250 click 1   # intro -> play on stage 0
sleep 0.5

juego0=$(ticks "$PID_JUEGO")
xvfb0=$(ticks "$XVFB_PID")
inicio=$(date +%s.%N)
# The mouse wanders over the field as a player's would.
for i in $(seq $((SEGUNDOS * 2))); do
    xdotool mousemove $((100 + (i * 37) % 440)) $((60 + (i * 53) % 360))
    sleep 0.5
done
fin=$(date +%s.%N)
# What was measured, for looking at.
command -v import >/dev/null && import -window root "$construccion/medir_juego.png" || true
kill -0 "$PID_JUEGO" 2>/dev/null || { echo "the game ended early"; cat "$trabajo/juego.log"; exit 1; }
juego1=$(ticks "$PID_JUEGO")
xvfb1=$(ticks "$XVFB_PID")
awk -v j0="$juego0" -v j1="$juego1" -v x0="$xvfb0" -v x1="$xvfb1" -v t="$TICK" \
    -v a="$inicio" -v b="$fin" 'BEGIN {
        s = b - a
        printf "running game, %.1f s of play on stage 0: %.1f %% of a core (Xvfb itself %.1f %%)\n",
               s, 100 * (j1 - j0) / t / s, 100 * (x1 - x0) / t / s
    }'
awk '/^VmRSS|^VmHWM/ { printf "running game: %s %.1f MB\n", $1, $2 / 1024 }' "/proc/$PID_JUEGO/status"
