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

. "$(dirname "$0")/../../tools/xvfb.sh"
abrir_xvfb "$trabajo" || exit 1
xvfb=$XVFB_PID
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

# The cube's picture, 40x60 at (420, 280).
cubo=40x60+420+280
# Screenshots of the next step until its area differs from the reference by
# more than the given number of pixels (the game may lag behind the input).
esperar_cambio() {
    local referencia=$1 nombre=$2 area=$3 umbral=$4 fallo=$5 cambio=0
    paso=$((paso + 1))
    local archivo
    archivo="$capturas/$(printf '%02d' "$paso")_$nombre.png"
    for _ in $(seq 50); do
        vivo
        import -window root "$archivo"
        cambio=$(diferencia "$referencia" "$archivo" "$area")
        [ "${cambio%%.*}" -gt "$umbral" ] && break
        sleep 0.1
    done
    echo "$nombre: $cambio pixels changed"
    [ "${cambio%%.*}" -gt "$umbral" ] || { echo "$fallo"; exit 1; }
}

# The title is on the screen once the pictures and sounds are loaded.
for _ in $(seq 200); do
    vivo
    import -window root "$trabajo/pantalla.png" 2>/dev/null || true
    brillo=$(convert "$trabajo/pantalla.png" -format '%[fx:int(100*mean)]' info: 2>/dev/null || echo 0)
    [ "$brillo" -gt 5 ] && break
    sleep 0.1
done
sleep 0.5
captura titulo

pantalla=640x480+0+0

xdotool mousemove 320 240 click 1      # title -> intro (the clicked title shows 0.5 s)
sleep 0.7
esperar_cambio "$capturas/01_titulo.png" fase "$pantalla" 100000 "no stage map after the title click"
sleep 0.3

xdotool mousemove 330 250 click 1      # intro -> play on stage 0
sleep 0.3
xdotool mousemove 20 20                # the pointer away from the cube
esperar_cambio "$capturas/02_fase.png" juego "$pantalla" 100000 "no play after the stage map click"
sleep 0.5
import -window root "$capturas/03_juego.png"

# The earth cube at level 0, row 14, column 21 is free on top: point at the
# cell above it, (13, 21), and take it out.
xdotool mousemove 430 270
sleep 0.3
captura apuntar
xdotool click 3
xdotool mousemove 20 20
sleep 0.3
esperar_cambio "$capturas/03_juego.png" sacado "$cubo" 300 "the earth cube was not taken out"

# Its own cell (14, 21) is now an empty floor cell of the lattice: put it back.
xdotool mousemove 430 290
sleep 0.3
xdotool click 1
xdotool mousemove 20 20
sleep 0.3
esperar_cambio "$capturas/05_sacado.png" puesto "$cubo" 300 "the earth cube was not put back"
# ... and the area looks like it did with the cube, not like the sea.
con=$(diferencia "$capturas/03_juego.png" "$capturas/06_puesto.png" "$cubo")
sin=$(diferencia "$capturas/05_sacado.png" "$capturas/06_puesto.png" "$cubo")
[ "${con%%.*}" -lt "${sin%%.*}" ] || { echo "the cube put back does not look like the one taken out ($con vs $sin)"; exit 1; }

xdotool keydown Escape                 # Escape is read from the keyboard state
sleep 0.15
xdotool keyup Escape
esperar_cambio "$capturas/06_puesto.png" pausa 340x400+150+70 10000 "no pause menu after Escape"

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

echo "a round from the title to the exit question: passed"
