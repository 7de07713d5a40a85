# Sourced by the scripts that run the game in a real window. abrir_xvfb
# starts an Xvfb (640x480 unless another size is given) on a free display,
# exports DISPLAY and the software-drawing settings, and leaves the server's
# pid in XVFB_PID; below it, what the measuring scripts share.
# Usage: abrir_xvfb <scratch dir> [<width>x<height>]
abrir_xvfb() {
    local dir=$1 tamano=${2:-640x480}
    # Xvfb picks a free display itself and writes its number to fd 3.
    Xvfb -displayfd 3 -screen 0 "${tamano}x24" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.05
    done
    if [ ! -s "$dir/display" ]; then
        echo "Xvfb did not start"
        cat "$dir/xvfb.log"
        return 1
    fi
    export DISPLAY=":$(head -n1 "$dir/display")"
    export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
}

# openbox managing the screen of DISPLAY, its settings and caches in the
# scratch directory (not in HOME); its pid in OPENBOX_PID. Returns once
# openbox runs its start-up command: windows mapped from then on are its to
# manage. Returns 1 if it has not within the seconds given (30 by default).
# Usage: abrir_openbox <scratch dir> [<seconds>]
abrir_openbox() {
    local listo="$1/openbox_listo" limite=$((SECONDS + ${2:-30}))
    rm -f "$listo"
    HOME="$1" XDG_CONFIG_HOME="$1" XDG_CACHE_HOME="$1" XDG_DATA_HOME="$1" \
        openbox --sm-disable --startup "touch $listo" >>"$1/openbox.log" 2>&1 &
    OPENBOX_PID=$!
    until [ -e "$listo" ]; do
        if [ "$SECONDS" -ge "$limite" ]; then
            echo "openbox did not start in ${2:-30} s"
            return 1
        fi
        sleep 0.05
    done
}

# --- For the measuring scripts (tools/medir.sh, tools/comparar_*.sh) --------

# Ends the processes given by id (empty ones skipped) and waits for them.
terminar_procesos() {
    local pid
    for pid in "$@"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    for pid in "$@"; do
        [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
    done
}

# Xvfb as abrir_xvfb starts it, with openbox managing its windows as a
# desktop's window manager would; openbox's pid in OPENBOX_PID.
# Usage: abrir_escritorio <scratch dir> [<width>x<height>]
abrir_escritorio() {
    abrir_xvfb "$@" || return 1
    unset SDL_VIDEODRIVER
    abrir_openbox "$1"
}

# Ends what abrir_escritorio or abrir_xvfb started.
cerrar_escritorio() {
    terminar_procesos "${OPENBOX_PID:-}" "${XVFB_PID:-}"
    OPENBOX_PID=""
    XVFB_PID=""
}

# However the script ends: the game it names in PID_JUEGO (if running), the
# screen, and the scratch directory given.
limpiar_al_salir() {
    trabajo_al_salir=$1
    trap 'terminar_procesos "${PID_JUEGO:-}"; cerrar_escritorio; rm -rf "$trabajo_al_salir"' EXIT
}

# CPU time of a process in clock ticks (utime + stime), and ticks a second.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
TICK=$(getconf CLK_TCK)

# CPU % of a core that process $1 takes over $3 s, after $2 s of warming up.
cpu_durante() {
    local a b
    sleep "$2"
    a=$(ticks "$1")
    sleep "$3"
    b=$(ticks "$1")
    awk -v a="$a" -v b="$b" -v t="$TICK" -v s="$3" 'BEGIN { printf "%.1f\n", 100 * (b - a) / t / s }'
}

# The median of the numbers on standard input, one a line.
mediana() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
