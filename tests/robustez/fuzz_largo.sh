#!/usr/bin/env bash
# The long random-play run: at least EVENTS events (1,000,000 by default)
# split over PARALLEL seeds run side by side, in the build tree BUILD
# (default build-rob-asan, the sanitizer build). Prints each seed's figures
# and the totals; fails if any seed broke an invariant or a sanitizer fired.
# Usage: tests/robustez/fuzz_largo.sh [BUILD] [EVENTS] [PARALLEL] [SEED]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$raiz/build-rob-asan}" && pwd)
eventos=${2:-1000000}
paralelo=${3:-4}
semilla=${4:-1000}
cada=$(( (eventos + paralelo - 1) / paralelo ))
salida=$(mktemp -d)
trap 'rm -rf "$salida"' EXIT

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
inicio=$(date +%s)
pids=()
for i in $(seq 1 "$paralelo"); do
  (cd "$build" && ./herramientas/fuzz_eventos --eventos "$cada" --semilla $((semilla + i)) \
     >"$salida/$i.txt" 2>&1; echo $? >"$salida/$i.rc") &
  pids+=($!)
done
wait "${pids[@]}"
fin=$(date +%s)

fallos=0
for i in $(seq 1 "$paralelo"); do
  cat "$salida/$i.txt"
  echo
  [ "$(cat "$salida/$i.rc")" = 0 ] || fallos=$((fallos + 1))
done
awk '/^seed/ {e += $3; t += $6; m += $8} END {printf "total: %d events in %d turns, %.1f min of game time\n", e, t, m}' "$salida"/*.txt
echo "wall time: $((fin - inicio)) s with $paralelo seeds side by side; seeds failed: $fallos"
[ "$fallos" = 0 ]
