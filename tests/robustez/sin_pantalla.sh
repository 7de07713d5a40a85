#!/usr/bin/env bash
# No display: the X11 driver asked for with no DISPLAY, and no driver named
# (or SDL_VIDEODRIVER set but empty, which names none either) on a machine
# with no X11 or Wayland display at all (a login session's runtime directory
# present, or none: the display libraries then print lines of their own).
# Either way the game must end with exit status
# 1 and one line that says it has no display.
# Usage: sin_pantalla.sh BUILD
. "$(dirname "$0")/comun.sh"
build=$(cd "$1" && pwd)
MOFLOS=$build/moflos
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 700 "$tmp"

comprobar() {
  [ "$rc" = 1 ] || fallar "$1: exit status $rc, expected 1"
  lineas=$(printf '%s\n' "$errores" | grep -c .) || true
  [ "$lineas" = 1 ] || fallar "$1: $lineas lines on standard error, expected one"
  case $errores in
    moflos:*display*) ;;
    *) fallar "$1: the message does not say that there is no display" ;;
  esac
  echo "ok: $1: $errores"
}

ejecutar "$build" 30 -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
comprobar "X11 without DISPLAY"
ejecutar "$build" 30 -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$tmp" \
  SDL_AUDIODRIVER=dummy
comprobar "no display at all"
ejecutar "$build" 30 -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR \
  SDL_AUDIODRIVER=dummy
comprobar "no display and no login session"
ejecutar "$build" 30 -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= XDG_RUNTIME_DIR="$tmp" \
  SDL_AUDIODRIVER=dummy
comprobar "SDL_VIDEODRIVER set but empty"
