#!/usr/bin/env bash
# Fresh Debian 12 to every test: install what is missing, build, run the whole
# suite, then build the core and its tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer and run them; then build the browser page and
# run its tests in headless Chromium (its frames against this desktop
# build's); last, build, check and start the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/dependencias.sh
jobs=$(nproc)

# The tests named outright: the same build tree may have been set up for
# playing, without them.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOFLOS_TESTS=ON -DMOFLOS_BENCHMARKS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMOFLOS_SANITIZE=ON -DMOFLOS_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L sanitizable --timeout 600

# The browser build: the page, then its tests (they need the desktop build
# above for the frames they compare with).
bash tools/jugar_web.sh --solo-construir
. tools/emscripten.sh
entorno_emscripten build-web
cmake --build build-web -j "$jobs"
# Verbose: the browser test prints its figures (title time, pace, weight).
ctest --test-dir build-web -V -j "$jobs" --timeout 600

# The Debian package: built with CPack, checked (dependencies, a clean
# install, lintian, hardening, weight) and started headless from another
# directory, installed under CI=true, else extracted into the build tree.
bash packaging/probar_deb.sh build
