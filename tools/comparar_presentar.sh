#!/usr/bin/env bash
# CPU of a core and the pace in play, two builds of the game side by side,
# interleaved, under Xvfb with openbox and SDL's software renderer: each
# build's herramientas/jugar_etapa plays the stages by their recorded clicks
# (stages/soluciones) in its own window, round after round, and the script
# prints the median CPU and pace of each build for each stage. For measuring
# one change (a build of the commit before it against one of it):
#
#   tools/comparar_presentar.sh <build before> <build after> [size] [rounds] [stages]
#
# Defaults: 1920x1080, 3 rounds, stages 0 6 9 25. Takes about 20 s a stage
# and round. Needs Xvfb and openbox.
set -euo pipefail
cd "$(dirname "$0")/.."
antes=$(cd "$1" && pwd)
despues=$(cd "$2" && pwd)
tamano=${3:-1920x1080}
RONDAS=${4:-3}
ETAPAS=${5:-0 6 9 25}
CALENTAR=3   # s of play before the CPU is counted
SEGUNDOS=12  # s of play counted
soluciones=$(pwd)/stages/soluciones
trabajo=$(mktemp -d)
. tools/xvfb.sh
limpiar_al_salir "$trabajo"
abrir_escritorio "$trabajo" "$tamano" || exit 1

# Stage $2 in build $1: "cpu pace skipped%".
jugar() {
    local construccion=$1 etapa=$2 pid cpu
    (cd "$construccion" && exec herramientas/jugar_etapa "$etapa" $((CALENTAR + SEGUNDOS + 1)) "$soluciones") \
        >"$trabajo/salida.txt" 2>&1 &
    pid=$!
    cpu=$(cpu_durante "$pid" "$CALENTAR" "$SEGUNDOS")
    wait "$pid" || { cat "$trabajo/salida.txt" >&2; exit 1; }
    echo "$cpu $(sed -n 's/.* pace \([0-9.]*\)$/\1/p' "$trabajo/salida.txt")" \
         "$(sed -n 's/.*: \([0-9.]*\) % skipped$/\1/p' "$trabajo/salida.txt" | grep . || echo -)"
}

echo "| stage | CPU before | CPU after | pace before | pace after | frames not presented |"
echo "|---|---|---|---|---|---|"
for etapa in $ETAPAS; do
    : >"$trabajo/antes" && : >"$trabajo/despues"
    for _ in $(seq "$RONDAS"); do
        jugar "$antes" "$etapa" >>"$trabajo/antes"
        jugar "$despues" "$etapa" >>"$trabajo/despues"
    done
    campo() { awk -v k="$2" '{ print $k }' "$trabajo/$1" | mediana; }
    echo "| $etapa | $(campo antes 1) % | $(campo despues 1) % | $(campo antes 2) | $(campo despues 2) |" \
         "$(awk '{ print $3 }' "$trabajo/despues" | mediana) % |"
done
