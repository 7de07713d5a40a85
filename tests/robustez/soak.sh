#!/usr/bin/env bash
# The soak: MINUTES of game time (60 by default), headless and unpaced,
# random play across stages and scenes, resident memory sampled every 10 s
# of game time; fails if it grows by more than 1 MB after the first minute.
# Runs in the plain build BUILD (default build-rob): the sanitizer's
# quarantine would grow by design.
# Usage: tests/robustez/soak.sh [BUILD] [MINUTES] [SEED]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$raiz/build-rob}" && pwd)
minutos=${2:-60}
semilla=${3:-7}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd "$build"
inicio=$(date +%s)
./herramientas/fuzz_eventos --minutos "$minutos" --semilla "$semilla" --memoria
echo "wall time: $(( $(date +%s) - inicio )) s"
