#!/usr/bin/env bash
# Fresh Debian 12 to every test: install what is missing, build, run the whole
# suite, then build the core and its tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer and run them; then build the browser page and
# run its tests in headless Chromium (its frames against this desktop
# build's); last, build, check and start the Debian package.
# Under CI=true a first stage checks that dependencias.sh names every
# package each command needs. Every stage runs even when one before it failed; the last line counts the
# tests of all of them and names the stages that failed, and the exit
# status is 1 when any did.
set -uo pipefail
cd "$(dirname "$0")/.."
bash tools/dependencias.sh || { echo "probar.sh: the packages could not be installed; nothing was tested"; exit 1; }
# The wall time of the set-up and of each stage, printed before the verdict.
tiempos=("set-up $SECONDS s")
jobs=$(nproc)
# Each stage's output, as the terminal showed it, for the counts below.
registros=build/probar
mkdir -p "$registros"

dependencias() {
  # CI's own check that dependencias.sh names every package each command
  # needs, on the machine it has just set up.
  bash tools/comprobar_dependencias.sh
}

normal() {
  # The tests named outright: the same build tree may have been set up for
  # playing, without them.
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOFLOS_TESTS=ON -DMOFLOS_BENCHMARKS=ON
  cmake --build build -j "$jobs"
  ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600
}

sanitizadores() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMOFLOS_SANITIZE=ON -DMOFLOS_BENCHMARKS=OFF
  cmake --build build-asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs" -L sanitizable --timeout 600
}

navegador() {
  # The page, then its tests (they need the desktop build above for the
  # frames they compare with).
  bash tools/jugar_web.sh --solo-construir
  . tools/emscripten.sh
  entorno_emscripten build-web
  cmake --build build-web -j "$jobs"
  # Verbose: the browser test prints its figures (title time, pace, weight).
  ctest --test-dir build-web -V -j "$jobs" --timeout 600
}

paquete() {
  # Built with CPack, checked (dependencies, a clean install, lintian,
  # hardening, weight) and started headless from another directory,
  # installed under CI=true, else extracted into the build tree.
  bash packaging/probar_deb.sh build
}

aprobadas=0
falladas=0
etapas_falladas=()
# etapa <name> <function>: runs the stage in a shell of its own that stops
# at its first failing command, and adds its tests to the counts: ctest's
# summary where it printed one, else the stage as one test.
etapa() {
  local nombre=$1 registro="$registros/$1.log" estado resumen total fallos desde=$SECONDS
  echo "=== probar.sh: stage $nombre"
  (set -e; "$2") 2>&1 | tee "$registro"
  estado=${PIPESTATUS[0]}
  tiempos+=("$nombre $((SECONDS - desde)) s")
  resumen=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$registro" | tail -n1)
  if [ -n "$resumen" ]; then
    fallos=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$resumen")
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$resumen")
  else
    total=1
    fallos=$((estado != 0))
  fi
  # A stage that failed after its tests passed (the page's build, say)
  # still counts one failure.
  [ "$estado" -ne 0 ] && [ "$fallos" -eq 0 ] && { fallos=1; total=$((total + 1)); }
  aprobadas=$((aprobadas + total - fallos))
  falladas=$((falladas + fallos))
  [ "$estado" -eq 0 ] || etapas_falladas+=("$nombre")
}

[ "${CI:-}" = true ] && etapa dependencies dependencias
etapa plain normal
etapa sanitizers sanitizadores
etapa browser navegador
etapa package paquete

printf -v linea '%s, ' "${tiempos[@]}"
echo "probar.sh: times: ${linea%, }; $SECONDS s in all"
if [ ${#etapas_falladas[@]} -eq 0 ]; then
  echo "probar.sh: $aprobadas passed, $falladas failed"
  exit 0
fi
echo "probar.sh: $aprobadas passed, $falladas failed; failed stages: ${etapas_falladas[*]} (logs in $registros/)"
exit 1
