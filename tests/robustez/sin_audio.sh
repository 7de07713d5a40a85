#!/usr/bin/env bash
# No audio device: an audio driver that does not exist, and one that exists
# but finds no device (ALSA with no sound card). The game must start (dummy
# video) and keep running, in silence, until it is stopped, having said so
# once in its own words: one line on standard error, none of the sound
# library's own.
# Usage: sin_audio.sh BUILD
. "$(dirname "$0")/comun.sh"
build=$(cd "$1" && pwd)
MOFLOS=$build/moflos
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for driver in no_such_driver alsa; do
  ejecutar "$build" 4 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=$driver AUDIODEV=/nonexistent \
    ALSA_CONFIG_PATH="$tmp/no_alsa.conf"
  [ "$rc" = 124 ] || fallar "audio driver $driver: the game ended with status $rc instead of playing on"
  lineas=$(printf '%s\n' "$errores" | grep -c .) || true
  [ "$lineas" = 1 ] || fallar "audio driver $driver: $lineas lines on standard error, expected one"
  case $errores in
    "moflos: no sound: "*"; playing on in silence") ;;
    *) fallar "audio driver $driver: the line does not say in the game's words that there is no sound" ;;
  esac
  echo "ok: audio driver $driver, the game played on until stopped"
done
