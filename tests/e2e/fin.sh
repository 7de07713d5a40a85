#!/usr/bin/env bash
# The game in a window under openbox ends when it is asked to, and when its
# X server goes away, within a bound and never by being killed:
#   - kill (SIGTERM) or a closed terminal (SIGHUP): status 0;
#   - its X server frozen, a first kill cannot be acted on: a second ends it;
#   - its X server ended: status 1, with one line saying so;
#   - kill, and the X server killed before the game could act on it.
#
#   fin.sh <build dir>
set -euo pipefail
# Generous bounds: on a loaded machine the game's start-up alone may take
# seconds. The game ends in a fraction of a second where it works.
ESPERA_MAXIMA=30
PLAZO_FIN=15

construccion=$(cd "$1" && pwd)
e2e=$(cd "$(dirname "$0")" && pwd)
for programa in Xvfb openbox xdotool import; do
    command -v "$programa" >/dev/null || { echo "missing: $programa"; exit 1; }
done

. "$e2e/escritorio.sh"
# A fresh X server with openbox managing it.
nuevo_escritorio() {
    abrir_xvfb "$trabajo" || exit 1
    xvfb=$XVFB_PID
    abrir_openbox "$trabajo" "$ESPERA_MAXIMA" || fallar "no window manager"
    wm=$OPENBOX_PID
}
# The X server ended by the signal given, and openbox with it.
perder_escritorio() {
    kill "$1" "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
    wait "$wm" 2>/dev/null || true
    wm=""
}
# Starts the game and waits for its title on the screen: it is then in its
# frame loop.
lanzar() {
    (cd "$construccion" && exec ./moflos) >"$trabajo/juego.log" 2>&1 &
    juego=$!
    local limite=$((SECONDS + ESPERA_MAXIMA))
    until xdotool search --onlyvisible --name '^Moflos$' >/dev/null 2>&1; do
        kill -0 "$juego" 2>/dev/null || fallar "the game ended before its window showed"
        [ "$SECONDS" -lt "$limite" ] || fallar "no window named Moflos in $ESPERA_MAXIMA s"
        sleep 0.05
    done
    # The title is up once the screen is bright.
    until [ "$(import -window root -colorspace gray -format '%[fx:int(100*mean)]' info: 2>/dev/null || echo 0)" -gt 5 ]; do
        kill -0 "$juego" 2>/dev/null || fallar "the game ended before its title showed"
        [ "$SECONDS" -lt "$limite" ] || fallar "no title on the screen in $ESPERA_MAXIMA s"
        sleep 0.05
    done
}
# The game ends within PLAZO_FIN s with one of the statuses $2; $1 says
# after what.
esperar_fin() {
    local que=$1 esperados=" $2 " limite=$((SECONDS + PLAZO_FIN))
    while kill -0 "$juego" 2>/dev/null; do
        [ "$SECONDS" -lt "$limite" ] || fallar "$que: the game was still running after $PLAZO_FIN s"
        sleep 0.05
    done
    estado=0
    wait "$juego" || estado=$?
    juego=""
    [[ "$esperados" == *" $estado "* ]] || fallar "$que: the game ended with status $estado, not$esperados"
    grep -q '^XIO' "$trabajo/juego.log" && fallar "$que: Xlib's own message instead of the game's"
    echo "ok   $que: the game ended with status $estado"
}
# Waits until the game has taken the signal sent to it (none is pending).
entregada() {
    local limite=$((SECONDS + ESPERA_MAXIMA))
    while grep -qE '^ShdPnd:\s*0*[1-9a-f]' "/proc/$juego/status" 2>/dev/null; do
        [ "$SECONDS" -lt "$limite" ] || fallar "the game did not take its signal in $ESPERA_MAXIMA s"
        sleep 0.05
    done
}

nuevo_escritorio
for senal in TERM HUP; do
    lanzar
    kill -"$senal" "$juego"
    esperar_fin "SIG$senal" 0
done

# A frozen X server holds the game inside its drawing, where the request to
# end waits: a second request ends it there and then.
lanzar
kill -STOP "$xvfb"
kill -TERM "$juego"
entregada
kill -TERM "$juego"
esperar_fin "SIGTERM twice, the X server frozen" 143
kill -CONT "$xvfb"

lanzar
perder_escritorio -TERM
esperar_fin "the X server ended" 1
mensaje=$(grep '^moflos: ' "$trabajo/juego.log" || true)
[ "$mensaje" = "moflos: lost the display $DISPLAY" ] ||
    fallar "the X server ended: the game said '$mensaje', not that it lost the display"
echo "ok   the X server ended: the game said '$mensaje'"

# The game stopped while both happen: it acts on the request to end with
# its X server already dead, and leaves either way (status 0 or 1).
nuevo_escritorio
lanzar
kill -STOP "$juego"
kill -TERM "$juego"
perder_escritorio -KILL
kill -CONT "$juego"
esperar_fin "SIGTERM, then the X server killed" "0 1"
