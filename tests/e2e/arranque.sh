#!/usr/bin/env bash
# Start-up without what the game needs: no display or no font ends it at
# once with one clear line and status 1; no audio device lets it play on in
# silence.
#
#   arranque.sh <build dir>
set -euo pipefail

construccion=$(cd "$1" && pwd)
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
fallos=0

# Runs the game from directory $1 with the remaining arguments as settings,
# for at most 3 seconds; sets $estado and $mensaje (standard error).
jugar() {
    local dir=$1
    shift
    estado=0
    (cd "$dir" && exec env "$@" timeout -k 2 3 "$construccion/moflos") \
        >"$trabajo/salida" 2>"$trabajo/errores" || estado=$?
    mensaje=$(grep '^moflos: ' "$trabajo/errores" || true)
}
esperar_fallo() {
    local que=$1 texto=$2
    if [ "$estado" -ne 1 ] || [ "$(printf '%s\n' "$mensaje" | grep -c .)" -ne 1 ] ||
        ! printf '%s' "$mensaje" | grep -qF "$texto"; then
        echo "FAIL $que: status $estado, message '$mensaje'"
        cat "$trabajo/errores"
        fallos=$((fallos + 1))
    else
        echo "ok   $que: $mensaje"
    fi
}

jugar "$construccion" -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy
esperar_fallo "no display at all" "moflos: cannot open a 640x480 display"

jugar "$construccion" SDL_VIDEODRIVER=ninguno SDL_AUDIODRIVER=dummy
esperar_fallo "a display that cannot be opened" "moflos: cannot open a 640x480 display"

# A working directory with the pictures and sounds but without the font.
mkdir "$trabajo/sin_fuente"
ln -s "$construccion/recursos" "$trabajo/sin_fuente/recursos"
jugar "$trabajo/sin_fuente" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
esperar_fallo "no font" "moflos: cannot load font ARCADE_N.ttf"

# Without the window's icon the window system shows its own: the icon only
# decorates, and the game plays on.
mkdir "$trabajo/sin_icono"
cp -rs "$construccion/recursos" "$trabajo/sin_icono/"
rm "$trabajo/sin_icono/recursos/imagenes/icono/moflos.bmp"
ln -s "$construccion/ARCADE_N.ttf" "$trabajo/sin_icono/ARCADE_N.ttf"
jugar "$trabajo/sin_icono" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
if [ "$estado" -eq 124 ] && [ -z "$mensaje" ]; then
    echo "ok   no window icon: the game plays on"
else
    echo "FAIL no window icon: status $estado, message '$mensaje'"
    fallos=$((fallos + 1))
fi

jugar "$construccion" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=ninguno
if [ "$estado" -eq 124 ] || [ "$estado" -eq 137 ]; then
    echo "ok   no audio device: the game runs on in silence"
else
    echo "FAIL no audio device: the game ended with status $estado"
    cat "$trabajo/errores"
    fallos=$((fallos + 1))
fi

# Ctrl-C or kill from a terminal ends the game through its normal exit, and
# never turns into the window's quit request (which only asks the exit
# question), even where the player lets SDL handle signals.
terminal() {
    local senal=$1
    shift
    (cd "$construccion" && exec env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$@" ./moflos) \
        >"$trabajo/salida" 2>"$trabajo/errores" &
    juego=$!
    sleep 2
    kill -"$senal" "$juego"
    for _ in $(seq 30); do
        kill -0 "$juego" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$juego" 2>/dev/null; then
        kill -9 "$juego"
        echo "FAIL SIG$senal${*:+ with $*}: the game kept running"
        fallos=$((fallos + 1))
        return
    fi
    estado=0
    wait "$juego" || estado=$?
    if [ "$estado" -eq 0 ]; then
        echo "ok   SIG$senal${*:+ with $*}: the game ends with status 0"
    else
        echo "FAIL SIG$senal${*:+ with $*}: status $estado"
        fallos=$((fallos + 1))
    fi
}
terminal TERM
terminal INT
terminal INT SDL_NO_SIGNAL_HANDLERS=0

[ "$fallos" -eq 0 ]
