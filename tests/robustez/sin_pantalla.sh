#!/usr/bin/env bash
# No display: the X11 driver with no DISPLAY. The game must end with exit
# status 1 and one line that says it has no display.
# Usage: sin_pantalla.sh BUILD
. "$(dirname "$0")/comun.sh"
build=$(cd "$1" && pwd)
MOFLOS=$build/moflos
ejecutar "$build" 30 -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
[ "$rc" = 1 ] || fallar "exit status $rc, expected 1"
lineas=$(printf '%s\n' "$errores" | grep -c .) || true
[ "$lineas" = 1 ] || fallar "$lineas lines on standard error, expected one"
case $errores in
  moflos:*display*) ;;
  *) fallar "the message does not say that there is no display" ;;
esac
echo "ok: $errores"
