#!/usr/bin/env bash
# A broken install: one asset file missing (falta), replaced by text
# (basura), cut to half its size (cortado) or replaced by another file
# (cambiado: a picture of the wrong size, a font whose letters do not
# advance). The game must end start-up with exit status 1 and exactly one
# line on standard error that names the file, and holds TEXT when given.
# Usage: arranque_roto.sh BUILD falta|basura|cortado PATH-UNDER-BUILD
#        arranque_roto.sh BUILD cambiado PATH-UNDER-BUILD REPLACEMENT [TEXT]
. "$(dirname "$0")/comun.sh"
build=$(cd "$1" && pwd)
modo=$2
archivo=$3
sustituto=${4:-}
texto=${5:-}
MOFLOS=$build/moflos
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
copiarArbol "$build" "$tmp/juego"
destino="$tmp/juego/$archivo"
[ -e "$destino" ] || fallar "no $archivo in the asset tree"
rm "$destino"
case $modo in
  falta) ;;
  basura) printf 'this is not what the game expects at all\n' >"$destino" ;;
  cortado) head -c $(( $(stat -c %s "$build/$archivo") / 2 )) "$build/$archivo" >"$destino" ;;
  cambiado) cp "$sustituto" "$destino" ;;
  *) fallar "unknown mode $modo" ;;
esac

ejecutar "$tmp/juego" 60 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
[ "$rc" = 1 ] || fallar "$modo $archivo: exit status $rc, expected 1"
lineas=$(printf '%s\n' "$errores" | grep -c .) || true
[ "$lineas" = 1 ] || fallar "$modo $archivo: $lineas lines on standard error, expected one"
case $errores in
  moflos:*"$archivo"*) ;;
  *) fallar "$modo $archivo: the message does not name the file" ;;
esac
case $errores in
  *"$texto"*) ;;
  *) fallar "$modo $archivo: the message does not say \"$texto\"" ;;
esac
echo "ok: $modo $archivo -> $errores"
