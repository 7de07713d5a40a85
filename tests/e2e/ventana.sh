#!/usr/bin/env bash
# The game among other windows, as a player on a 1920x1080 desktop sees it.
# First with a window manager that takes the request to map the window and
# dies before it answers (as one that is still starting may lose it): the
# window shows all the same, and with no manager left it covers the screen
# with the whole picture; a manager that arrives then manages it full
# screen. Then with a window manager (openbox) from the start: the window is named "Moflos" and carries
# the desktop icon; the full screen is scaled without blending (no colour on
# the screen that the 640x480 frame lacks); minimised during play it opens
# the pause menu and uses next to no CPU; Alt-F4 asks the exit question and
# YES ends the game with status 0. A second start shows that a scaling
# method the player chose is kept, and that Ctrl-C still ends the game.
# Screenshots go into the directory given as the third argument.
#
#   ventana.sh <build dir> <python> <screenshot dir>
set -euo pipefail
# Waits are bounded by time, not by a count of tries: on a loaded machine a
# 1920x1080 screenshot alone may take a large part of a second.
ESPERA_MAXIMA=30

construccion=$(cd "$1" && pwd)
python=$2
capturas=$3
e2e=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$capturas"
rm -f "$capturas"/*.png

for programa in Xvfb openbox xdotool xprop import compare; do
    command -v "$programa" >/dev/null || { echo "missing: $programa"; exit 1; }
done

. "$e2e/escritorio.sh"
abrir_xvfb "$trabajo" 1920x1080 || exit 1
xvfb=$XVFB_PID
con_openbox() {
    abrir_openbox "$trabajo" "$ESPERA_MAXIMA" || fallar "no window manager"
    wm=$OPENBOX_PID
}

# The 640x480 frame fills 1440x1080 in the middle of the screen.
escala() { echo "$((240 + $1 * 9 / 4)) $(($2 * 9 / 4))"; }
clic() {
    # shellcheck disable=SC2046
    xdotool mousemove $(escala "$1" "$2")
    sleep 0.3
    xdotool click 1
}
vivo() { kill -0 "$juego" 2>/dev/null || fallar "the game ended early"; }
captura() { import -window root "$capturas/$1.png"; }
# Differing pixels of a game area (x y w h in frame pixels) between two screenshots.
diferencia() {
    local area
    area="$(($5 * 9 / 4))x$(($6 * 9 / 4))+$((240 + $3 * 9 / 4))+$(($4 * 9 / 4))"
    compare -metric AE -fuzz 10% -extract "$area" "$capturas/$1.png" "$capturas/$2.png" null: 2>&1 || true
}
# Screenshot $1 until the area differs from screenshot $2 by more than $3 pixels.
esperar_cambio() {
    local nombre=$1 antes=$2 umbral=$3 cambio=0 limite=$((SECONDS + ESPERA_MAXIMA))
    shift 3
    while [ "$SECONDS" -lt "$limite" ]; do
        vivo
        captura "$nombre"
        cambio=$(diferencia "$antes" "$nombre" "$@")
        [ "${cambio%%.*}" -gt "$umbral" ] && return 0
        sleep 0.1
    done
    fallar "$nombre: only $cambio pixels changed in $ESPERA_MAXIMA s"
}
# The title is up once it is bright.
esperar_titulo() {
    local limite=$((SECONDS + ESPERA_MAXIMA))
    while [ "$SECONDS" -lt "$limite" ]; do
        vivo
        captura titulo
        brillo=$(convert "$capturas/titulo.png" -format '%[fx:int(100*mean)]' info: 2>/dev/null || echo 0)
        [ "$brillo" -gt 5 ] && return 0
        sleep 0.1
    done
    fallar "no title on the screen in $ESPERA_MAXIMA s"
}
lanzar() {
    (cd "$construccion" && exec env "$@" ./moflos) >"$trabajo/juego.log" 2>&1 &
    juego=$!
    ventana=""
    local limite=$((SECONDS + ESPERA_MAXIMA))
    while [ -z "$ventana" ] && [ "$SECONDS" -lt "$limite" ]; do
        vivo
        ventana=$(xdotool search --name '^Moflos$' 2>/dev/null | head -n1 || true)
        [ -n "$ventana" ] || sleep 0.05
    done
    [ -n "$ventana" ] || fallar "no window named Moflos in $ESPERA_MAXIMA s"
}
arrancar() {
    lanzar "$@"
    esperar_titulo
}
# The window (its frame, when managed) covers the screen.
esperar_pantalla_completa() {
    local limite=$((SECONDS + ESPERA_MAXIMA)) caja=""
    while [ "$SECONDS" -lt "$limite" ]; do
        caja=$(xwininfo -id "$ventana" | sed -n 's/^ *-geometry //p')
        [ "$caja" = "1920x1080+0+0" ] && return 0
        sleep 0.1
    done
    fallar "$1: the window is $caja, not the whole 1920x1080 screen"
}
cpu() { awk '{print $14 + $15}' "/proc/$juego/stat"; }
salida() {
    for _ in $(seq 50); do
        kill -0 "$juego" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$juego" 2>/dev/null && fallar "$1: the game did not end"
    estado=0
    wait "$juego" || estado=$?
    juego=""
    [ "$estado" -eq 0 ] || fallar "$1: the game ended with status $estado"
    echo "ok   $1: the game ended with status 0"
}

# openbox stopped with the request to map the window in its queue, then
# killed: the request is lost.
con_openbox
kill -STOP "$wm"
lanzar
kill -9 "$wm"
wait "$wm" 2>/dev/null || true
wm=""
esperar_titulo
esperar_pantalla_completa "no window manager"
sleep 0.5
captura sin_gestor
echo "ok   a lost request to map the window: it shows, and with no window manager covers the screen"
con_openbox
limite=$((SECONDS + ESPERA_MAXIMA))
until xprop -id "$ventana" WM_STATE 2>/dev/null | grep -q Normal; do
    [ "$SECONDS" -lt "$limite" ] || fallar "openbox arriving later did not manage the window"
    sleep 0.1
done
esperar_pantalla_completa "openbox arriving later"
echo "ok   openbox arriving later manages the window, full screen"
kill -INT "$juego"
salida "Ctrl-C with no window manager at the start"

arrancar
xprop -id "$ventana" WM_NAME | grep -qx 'WM_NAME(STRING) = "Moflos"' || fallar "window name: $(xprop -id "$ventana" WM_NAME)"
echo "ok   the window is named Moflos"
xprop -id "$ventana" -notype -f _NET_WM_ICON 32c _NET_WM_ICON |
    "$python" "$e2e/icono_ventana.py" "$construccion/tools/iconos/32x32/apps/moflos.png" ||
    fallar "the window does not carry the desktop icon"
sleep 0.5
captura titulo
"$python" "$e2e/colores_escalado.py" "$capturas/titulo.png" || fallar "the scaled title blends colours"
# The title's letters (still, where the clouds and the sparkles are not)
# were on the screen with no window manager as they are with one: the
# picture was whole, scaled and centred as here.
cambio=$(diferencia sin_gestor titulo 60 20 520 110)
[ "${cambio%%.*}" -lt 15000 ] || fallar "with no window manager the title's letters were not on the screen ($cambio pixels differ)"
echo "ok   with no window manager the title's letters were on the screen"

clic 320 240    # title -> intro
sleep 0.8
clic 330 250    # intro -> play
xdotool mousemove 5 5
esperar_cambio juego titulo 100000 0 0 640 480

xdotool windowminimize "$ventana"
sleep 0.5
xprop -id "$ventana" WM_STATE | grep -q Iconic || fallar "the window was not iconified"
antes=$(cpu)
t0=$(date +%s%N)
sleep 1.5
despues=$(cpu)
t1=$(date +%s%N)
# Clock ticks over nanoseconds, as a per mille of one core.
milesimas=$(( (despues - antes) * 1000000000000 / $(getconf CLK_TCK) / (t1 - t0) ))
echo "minimised: $((milesimas / 10)).$((milesimas % 10)) % of a core"
[ "$milesimas" -le 20 ] || fallar "minimised, the game used more than 2 % of a core"
xdotool windowactivate "$ventana"
esperar_cambio pausa juego 20000 150 70 340 400
echo "ok   minimised during play, it shows the pause menu when restored"

xdotool keydown Escape
sleep 0.15
xdotool keyup Escape
esperar_cambio juego_otra_vez pausa 20000 150 70 340 400
xdotool key alt+F4
esperar_cambio salir juego_otra_vez 20000 150 70 340 400
cambio=$(diferencia pausa salir 100 190 400 60)
[ "${cambio%%.*}" -gt 500 ] || fallar "Alt-F4 shows the pause menu, not the exit question"
echo "ok   Alt-F4 asks the exit question"
clic 240 325    # YES
salida "YES after Alt-F4"

# A scaling method the player chose stays: linear blends, and is seen to.
arrancar SDL12COMPAT_SCALE_METHOD=linear
sleep 0.5
captura titulo_lineal
"$python" "$e2e/colores_escalado.py" "$capturas/titulo_lineal.png" -1000 ||
    fallar "the player's linear scaling was not kept"
kill -INT "$juego"
salida "Ctrl-C in a window"
