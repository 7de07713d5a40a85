#!/usr/bin/env bash
# The Debian package end to end: build it with CPack, install it with dpkg,
# start the installed game headless from an unrelated directory for a few
# seconds, and check it neither failed, crashed nor wrote to stderr. A
# package that was not installed before is removed again afterwards.
#   probar_deb.sh <build dir>
set -euo pipefail
build=$(cd "$1" && pwd)
como=()
[ "$(id -u)" -ne 0 ] && como=(sudo)

rm -f "$build"/moflos_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
paquete=$(ls "$build"/moflos_*.deb)
echo "Package: $paquete"
dpkg-deb -f "$paquete" Package Version Section Depends

# Every shared library the game links must be covered by the dependencies:
# by the package that ships it here, or by a name that package provides.
depende=" $(dpkg-deb -f "$paquete" Depends | tr ',|' '\n\n' | sed 's/(.*//; s/ //g' | tr '\n' ' ') "
for biblioteca in $(objdump -p "$build/moflos" | awk '/NEEDED/ {print $2}'); do
  cubierta=no
  for dueno in $(dpkg -S "*/$biblioteca" 2>/dev/null | awk -v b="/$biblioteca" \
      'substr($0, length($0) - length(b) + 1) == b { sub(/: .*/, ""); gsub(/:[a-z0-9]+/, ""); gsub(/,/, " "); print }'); do
    for nombre in "$dueno" $(dpkg-query -W -f='${Provides}' "$dueno" 2>/dev/null | sed 's/([^)]*)//g; s/,/ /g'); do
      case "$depende" in *" $nombre "*) cubierta=yes ;; esac
    done
  done
  [ "$cubierta" = yes ] || { echo "FAIL: no dependency covers $biblioteca"; exit 1; }
done
echo "ok: the dependencies cover every library the game links"

antes=no
dpkg-query -W -f='${Status}' moflos 2>/dev/null | grep -q "install ok installed" && antes=yes
"${como[@]}" dpkg -i "$paquete" >/dev/null
quitar() { [ "$antes" = yes ] || "${como[@]}" dpkg -r moflos >/dev/null; }
trap quitar EXIT

lanzador=/usr/games/moflos
dpkg -L moflos | grep -qx "$lanzador" || { echo "FAIL: the package has no $lanzador"; exit 1; }
lejos=$(mktemp -d)
trap 'quitar; rm -rf "$lejos"' EXIT
set +e
(cd "$lejos" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  timeout -k 2 4 "$lanzador" >"$lejos/salida" 2>"$lejos/errores")
estado=$?
set -e
if [ "$estado" -ne 0 ] && [ "$estado" -ne 124 ]; then
  echo "FAIL: installed game ended with status $estado"; cat "$lejos/errores"; exit 1
fi
if [ -s "$lejos/errores" ]; then
  echo "FAIL: installed game wrote to stderr:"; cat "$lejos/errores"; exit 1
fi
echo "ok: $lanzador ran headless from $lejos ($([ "$estado" -eq 124 ] && echo 'still running after 4 s' || echo 'clean exit'))"
