#!/usr/bin/env bash
# No audio device: an audio driver that does not exist, and one that exists
# but finds no device. The game must start (dummy video) and keep running,
# in silence, with no message of its own, until it is stopped.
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
  if printf '%s\n' "$errores" | grep -q '^moflos:'; then
    fallar "audio driver $driver: the game complained"
  fi
  echo "ok: audio driver $driver, the game played on until stopped"
done
