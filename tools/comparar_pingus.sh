#!/usr/bin/env bash
# Moflos side by side with Pingus, the walker-guiding game from Debian, in
# one run, the two interleaved, under Xvfb with openbox and SDL's software
# renderer (what the tests use; Xvfb has no GPU):
#   - exec to the first frame (Moflos' title, Pingus' menu), five runs each
#     at every size, medians and their ratio;
#   - CPU of a core and resident memory in play: Moflos on stages 0, 19 and
#     13 played by their recorded clicks (stages/soluciones) in its own
#     window (herramientas/jugar_etapa), Pingus in its first digging
#     tutorial, at 1920x1080 and 1024x768, and Moflos alone at 640x480,
#     with the presented frames a second against the designed pace;
#   - the .deb and its installed size.
# It prints one Markdown table.
#
#   tools/comparar_pingus.sh [build dir]      (default build-release)
#
# Pingus is not a dependency of the game and nothing installs it: whoever
# runs this installs it first (sudo apt-get install pingus). Needs Xvfb,
# openbox and xdotool. Takes about five minutes.
#
# The first frame is seen from outside, the same way for both games:
# herramientas/primer_cuadro starts the program and reads the middle of
# the X screen every 2 ms until a tenth of it is no longer black (Xvfb
# starts black); with MOSTRAR=1 it leaves what it saw as
# <build dir>/comparar_primer_cuadro_<game>.ppm, to check that it is the
# title and the menu.
set -euo pipefail
cd "$(dirname "$0")/.."

construccion=${1:-build-release}
RONDAS=5
CALENTAR=3      # s of play before the CPU is counted
SEGUNDOS=12     # s of play counted
PINGUS=/usr/games/pingus
NIVEL_PINGUS=/usr/share/games/pingus/data/levels/tutorial/digger-tutorial2-grumbel.pingus
ETAPAS="0 19 13"

# Pingus is the measurer's to install, never the set-up's: it is asked for
# apart from the programs the project's own lists provide.
[ -x "$PINGUS" ] || { echo "missing: $PINGUS (sudo apt-get install pingus)"; exit 1; }
for programa in Xvfb openbox xdotool; do
    command -v "$programa" >/dev/null || {
        echo "missing: $programa"
        exit 1
    }
done

cmake -S . -B "$construccion" -DCMAKE_BUILD_TYPE=Release -DMOFLOS_BENCHMARKS=ON >/dev/null
cmake --build "$construccion" -j "$(nproc)" --target moflos jugar_etapa primer_cuadro >/dev/null
herramientas=$(cd "$construccion/herramientas" && pwd)
soluciones=$(pwd)/stages/soluciones

trabajo=$(mktemp -d)
PID_JUEGO=""
. tools/xvfb.sh
limpiar_al_salir "$trabajo"

# Pingus keeps its settings and saves in a directory of the run, never in HOME.
pingus_en() {
    local tamano=$1
    shift
    echo "$PINGUS" -Q -f -g "$tamano" -R "$tamano" --no-cfg-file -u "$trabajo/pingus" "$@"
}

# ms from exec to the first frame, or nothing.
primer_cuadro() {
    local foto=$1
    shift
    if [ "${MOSTRAR:-0}" = 1 ]; then
        "$herramientas/primer_cuadro" --foto "$foto" 20 "$@" 2>/dev/null || true
    else
        "$herramientas/primer_cuadro" 20 "$@" 2>/dev/null || true
    fi
}

# CPU % of a core of process $1 over SEGUNDOS after CALENTAR, and its
# resident MB at the end: "cpu mb".
medir_juego() {
    local cpu
    cpu=$(cpu_durante "$1" "$CALENTAR" "$SEGUNDOS")
    echo "$cpu $(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status")"
}

# Moflos on stage $1 at size $2: "cpu mb pace".
jugar_moflos() {
    local etapa=$1 tamano=$2 medida ritmo
    (cd "$construccion" && exec "$herramientas/jugar_etapa" "$etapa" $((CALENTAR + SEGUNDOS + 1)) "$soluciones") \
        >"$trabajo/ritmo.txt" 2>&1 &
    PID_JUEGO=$!
    medida=$(medir_juego "$PID_JUEGO")
    import -window root "$construccion/comparar_moflos_${etapa}_$tamano.png" 2>/dev/null || true
    wait "$PID_JUEGO" || { cat "$trabajo/ritmo.txt" >&2; exit 1; }
    PID_JUEGO=""
    ritmo=$(sed -n 's/.* pace \([0-9.]*\)$/\1/p' "$trabajo/ritmo.txt")
    echo "$medida ${ritmo:-?}"
}

# Pingus in its level at size $1, its start screen's Play button clicked
# (the button lies at a fixed offset from the middle of the screen): "cpu mb".
jugar_pingus() {
    local tamano=$1 ancho=${1%x*} alto=${1#*x} medida
    $(pingus_en "$tamano" "$NIVEL_PINGUS") >/dev/null 2>&1 &
    PID_JUEGO=$!
    sleep 3
    xdotool mousemove $((ancho / 2 + 277)) $((alto / 2 + 183)) click 1
    sleep 0.5
    xdotool mousemove $((ancho / 2)) $((alto / 4))
    medida=$(medir_juego "$PID_JUEGO")
    import -window root "$construccion/comparar_pingus_$tamano.png" 2>/dev/null || true
    kill "$PID_JUEGO" 2>/dev/null || true
    wait "$PID_JUEGO" 2>/dev/null || true
    PID_JUEGO=""
    echo "$medida"
}

declare -A fila
for tamano in 1920x1080 1024x768 640x480; do
    abrir_escritorio "$trabajo" "$tamano" || exit 1
    : >"$trabajo/arranque_moflos"
    : >"$trabajo/arranque_pingus"
    if [ "$tamano" != 640x480 ]; then  # Pingus' screens need more than 640x480
        for ronda in $(seq "$RONDAS"); do
            # Who goes first alternates, so that neither always finds the other's traces.
            for juego in $( ((ronda % 2)) && echo "moflos pingus" || echo "pingus moflos"); do
                if [ "$juego" = moflos ]; then
                    (cd "$construccion" && primer_cuadro "comparar_primer_cuadro_moflos.ppm" ./moflos) \
                        >>"$trabajo/arranque_moflos"
                else
                    primer_cuadro "$construccion/comparar_primer_cuadro_pingus.ppm" $(pingus_en "$tamano") \
                        >>"$trabajo/arranque_pingus"
                fi
            done
        done
        fila[arranque_m_$tamano]=$(mediana <"$trabajo/arranque_moflos")
        fila[arranque_p_$tamano]=$(mediana <"$trabajo/arranque_pingus")
        fila[arranque_todos_m_$tamano]=$(tr '\n' ' ' <"$trabajo/arranque_moflos")
        fila[arranque_todos_p_$tamano]=$(tr '\n' ' ' <"$trabajo/arranque_pingus")
    fi
    # Pingus between Moflos' stages, so that a change of the machine's load shows.
    set -- $ETAPAS
    fila[moflos_${1}_$tamano]=$(jugar_moflos "$1" "$tamano")
    if [ "$tamano" != 640x480 ]; then
        fila[pingus_$tamano]=$(jugar_pingus "$tamano")
    fi
    for etapa in "${@:2}"; do
        fila[moflos_${etapa}_$tamano]=$(jugar_moflos "$etapa" "$tamano")
    done
    cerrar_escritorio
done

# The .deb of this build and its installed size; Pingus' from the archive.
cmake --build "$construccion" -j "$(nproc)" >/dev/null  # all that the package holds
(cd "$construccion" && cpack -G DEB >/dev/null)
deb=$(ls -t "$construccion"/moflos_*.deb | head -n1)
deb_m=$(stat -c %s "$deb")
inst_m=$(dpkg-deb -f "$deb" Installed-Size)
read -r deb_p inst_p < <(apt-cache show pingus pingus-data | awk '
    /^Package:/ { if (!(($2) in visto)) { visto[$2] = 1; cuenta = 1 } else cuenta = 0 }
    cuenta && /^Size:/ { s += $2 } cuenta && /^Installed-Size:/ { i += $2 }
    END { print s, i }')

campo() { echo "$1" | awk -v n="$2" '{ print $n }'; }
cociente() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
cpus() {  # "a / b / c %" of Moflos' stages at size $1
    local t=$1 salida="" e
    for e in $ETAPAS; do salida="$salida${salida:+ / }$(campo "${fila[moflos_${e}_$t]}" 1)"; done
    echo "$salida %"
}
ratios() {  # the least and greatest of Moflos' stages over Pingus
    local t=$1 e
    for e in $ETAPAS; do cociente "$(campo "${fila[moflos_${e}_$t]}" 1)" "$(campo "${fila[pingus_$t]}" 1)"; echo; done |
        sort -n | awk 'NR == 1 { a = $1 } { b = $1 } END { print (a == b) ? a : a "–" b }'
}
ritmos() {
    local t=$1 salida="" e
    for e in $ETAPAS; do salida="$salida${salida:+ / }$(campo "${fila[moflos_${e}_$t]}" 3)"; done
    echo "$salida"
}

echo
echo "| figure | Moflos | Pingus | ratio |"
echo "|---|---|---|---|"
for t in 1920x1080 1024x768; do
    echo "| CPU of a core in play, $t (stages ${ETAPAS// / \/ }) | $(cpus "$t") | $(campo "${fila[pingus_$t]}" 1) % | $(ratios "$t") |"
done
echo "| CPU in play, 640x480 | $(cpus 640x480) | - | - |"
echo "| resident memory in play, 1920 | $(campo "${fila[moflos_0_1920x1080]}" 2) MB | $(campo "${fila[pingus_1920x1080]}" 2) MB | $(cociente "$(campo "${fila[moflos_0_1920x1080]}" 2)" "$(campo "${fila[pingus_1920x1080]}" 2)") |"
for t in 1920x1080 1024x768; do
    echo "| exec to the first frame (title / menu), $t, median of $RONDAS | ${fila[arranque_m_$t]} ms | ${fila[arranque_p_$t]} ms | $(cociente "${fila[arranque_m_$t]}" "${fila[arranque_p_$t]}") |"
done
echo "| .deb / installed | $(awk -v a="$deb_m" -v b="$inst_m" 'BEGIN { printf "%.2f MB / %.1f MB", a / 1e6, b / 1e3 }') | $(awk -v a="$deb_p" -v b="$inst_p" 'BEGIN { printf "%.2f MB / %.1f MB", a / 1e6, b / 1e3 }') | $(cociente "$deb_m" "$deb_p") / $(cociente "$inst_m" "$inst_p") |"
echo
for t in 1920x1080 1024x768; do
    echo "first frames at $t, ms: Moflos ${fila[arranque_todos_m_$t]}; Pingus ${fila[arranque_todos_p_$t]}"
done
for t in 1920x1080 1024x768 640x480; do
    echo "Moflos' pace in play at $t (presented / designed frames a second, stages ${ETAPAS// / \/ }): $(ritmos "$t")"
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
