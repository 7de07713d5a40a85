#!/usr/bin/env bash
# Fresh Debian 12 to playing: install what is missing, build, start the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/dependencias.sh --juego
# Without the tests and benchmarks, which need libraries a player lacks.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOFLOS_TESTS=OFF -DMOFLOS_BENCHMARKS=OFF
cmake --build build -j "$(nproc)"
cd build && exec ./moflos
