#!/usr/bin/env bash
# A player's round, end to end: the built game started the README's way (from
# the build directory) on a 640x480 Xvfb screen, driven with xdotool through
# title -> intro -> play, an earth cube taken out (right button) and put back
# (left button), Escape, EXIT and YES. The game must end with status 0.
# Screenshots of every step go into the directory given as second argument.
#
#   partida.sh <build dir> <screenshot dir>
set -euo pipefail

construccion=$(cd "$1" && pwd)
capturas=$2
mkdir -p "$capturas"
rm -f "$capturas"/*.png

for programa in Xvfb xdotool import compare; do
    command -v "$programa" >/dev/null || { echo "missing: $programa"; exit 1; }
done

trabajo=$(mktemp -d)
juego=""
xvfb=""
terminar() {
    [ -n "$juego" ] && kill -9 "$juego" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$trabajo"
}
trap terminar EXIT

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$trabajo/display" 2>"$trabajo/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$trabajo/display" ] && break
    sleep 0.05
done
[ -s "$trabajo/display" ] || { echo "Xvfb did not start"; cat "$trabajo/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$trabajo/display")"

export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
unset SDL_VIDEODRIVER
(cd "$construccion" && exec ./moflos) >"$trabajo/juego.log" 2>&1 &
juego=$!

paso=0
captura() {
    paso=$((paso + 1))
    import -window root "$capturas/$(printf '%02d' "$paso")_$1.png"
}
vivo() {
    kill -0 "$juego" 2>/dev/null || { echo "the game ended early"; cat "$trabajo/juego.log"; exit 1; }
}
# Differing pixels of one area between two screenshots.
diferencia() {
    compare -metric AE -fuzz 10% -extract "$3" "$1" "$2" null: 2>&1 || true
}

# The window appears once the pictures and sounds are loaded.
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '' >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 1.5
vivo
captura titulo

xdotool mousemove 320 240 click 1      # title -> intro (the clicked title shows 0.5 s)
sleep 1.2
vivo
captura fase

xdotool mousemove 330 250 click 1      # intro -> play on stage 0
sleep 1
vivo
captura juego

# The earth cube at level 0, row 14, column 21 is free on top: point at the
# cell above it, (13, 21), and take it out.
xdotool mousemove 430 270
sleep 0.3
captura apuntar
xdotool click 3
sleep 0.4
vivo
captura sacado

# Its own cell (14, 21) is now an empty floor cell of the lattice: put it back.
xdotool mousemove 430 290
sleep 0.3
xdotool click 1
sleep 0.4
vivo
captura puesto

xdotool keydown Escape                 # Escape is read from the keyboard state
sleep 0.15
xdotool keyup Escape
sleep 0.5
vivo
captura pausa

xdotool mousemove 200 300              # "EXIT"
sleep 0.3
xdotool click 1
sleep 0.5
vivo
captura salir

xdotool mousemove 240 325              # "YES"
sleep 0.3
xdotool click 1

estado=0
for _ in $(seq 100); do
    kill -0 "$juego" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$juego" 2>/dev/null; then
    echo "the game did not end after YES"
    exit 1
fi
wait "$juego" || estado=$?
juego=""
cat "$trabajo/juego.log"
[ "$estado" -eq 0 ] || { echo "the game ended with status $estado"; exit 1; }

# The cube's picture, 40x60 at (420, 280), went away and came back.
cubo=40x60+420+280
sacado=$(diferencia "$capturas/04_apuntar.png" "$capturas/05_sacado.png" "$cubo")
puesto=$(diferencia "$capturas/05_sacado.png" "$capturas/06_puesto.png" "$cubo")
echo "pixels changed by taking the cube out: $sacado, by putting it back: $puesto"
[ "${sacado%%.*}" -gt 300 ] || { echo "the earth cube was not taken out"; exit 1; }
[ "${puesto%%.*}" -gt 300 ] || { echo "the earth cube was not put back"; exit 1; }
# The pause menu dims the field and shows its panel.
pausa=$(diferencia "$capturas/06_puesto.png" "$capturas/07_pausa.png" 340x400+150+70)
[ "${pausa%%.*}" -gt 10000 ] || { echo "no pause menu after Escape"; exit 1; }
echo "a round from the title to the exit question: passed"
