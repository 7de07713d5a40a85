#!/usr/bin/env bash
# The Debian package end to end: build it with CPack, check it as a packager
# would (comprobar_deb.sh), then start the game from it headless from an
# unrelated directory for a few seconds, and check it neither failed,
# crashed nor wrote to stderr.
# Installing is CI's own step: with CI=true the package is installed with
# apt, as a player installs it, and removed again afterwards if it was not
# installed before. Elsewhere it is only extracted into the build tree, so
# a test run changes nothing outside it.
#   probar_deb.sh <build dir>
set -euo pipefail
build=$(cd "$1" && pwd)
trabajo="$build/paquete deb"

rm -f "$build"/moflos_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
paquete=$(ls "$build"/moflos_*.deb)
echo "Package: $paquete"
dpkg-deb -f "$paquete" Package Version Section Depends
bash "$(dirname "$0")/comprobar_deb.sh" "$paquete" "$trabajo/comprobar"

rm -rf "$trabajo/lejos" "$trabajo/raiz"
mkdir -p "$trabajo/lejos"
if [ "${CI:-}" = true ]; then
  # sudo clears the environment: the frontend is set on apt's side of it.
  como=(env DEBIAN_FRONTEND=noninteractive)
  [ "$(id -u)" -ne 0 ] && como=(sudo "${como[@]}")
  antes=no
  dpkg-query -W -f='${Status}' moflos 2>/dev/null | grep -q "install ok installed" && antes=yes
  "${como[@]}" apt-get install -y -qq "$paquete" >/dev/null
  quitar() { [ "$antes" = yes ] || "${como[@]}" dpkg -r moflos >/dev/null; }
  trap quitar EXIT
  lanzador=/usr/games/moflos
  # The whole list first: grep -q stopping early would break the pipe.
  archivos=$(dpkg -L moflos)
  grep -qx "$lanzador" <<<"$archivos" || { echo "FAIL: the package has no $lanzador"; exit 1; }
  donde="installed"
else
  dpkg-deb -x "$paquete" "$trabajo/raiz"
  lanzador="$trabajo/raiz/usr/games/moflos"
  [ -x "$lanzador" ] || { echo "FAIL: the package has no /usr/games/moflos"; exit 1; }
  donde="extracted"
fi

lejos="$trabajo/lejos"
set +e
(cd "$lejos" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  timeout -k 2 4 "$lanzador" >"$lejos/salida" 2>"$lejos/errores")
estado=$?
set -e
if [ "$estado" -ne 0 ] && [ "$estado" -ne 124 ]; then
  echo "FAIL: $donde game ended with status $estado"; cat "$lejos/errores"; exit 1
fi
if [ -s "$lejos/errores" ]; then
  echo "FAIL: $donde game wrote to stderr:"; cat "$lejos/errores"; exit 1
fi
echo "ok: $donde $lanzador ran headless from $lejos ($([ "$estado" -eq 124 ] && echo 'still running after 4 s' || echo 'clean exit'))"
rm -rf "$trabajo"
