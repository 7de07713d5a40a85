#!/usr/bin/env bash
# Sound end to end: the built game, started from the build directory with
# SDL's disk audio driver, must put the title tune into the audio output
# within its first seconds (not silence).
#
#   sonido.sh <build dir> <python3>
set -euo pipefail

construccion=$(cd "$1" && pwd)
python=${2:-/usr/bin/python3}
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
salida="$trabajo/audio.raw"

estado=0
(cd "$construccion" &&
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$salida" \
        exec timeout -k 2 3 ./moflos) >"$trabajo/juego.log" 2>&1 || estado=$?
# The title waits for a click, so only the time limit ends this run.
if [ "$estado" -ne 124 ] && [ "$estado" -ne 137 ]; then
    echo "the game ended by itself with status $estado"
    cat "$trabajo/juego.log"
    exit 1
fi
[ -s "$salida" ] || { echo "no audio output was written"; exit 1; }

"$python" - "$salida" <<'EOF'
import sys
datos = open(sys.argv[1], "rb").read()
# Signed 8-bit samples: silence is 0. Any wider format the driver chose
# still shows its sound as bytes away from 0.
muestras = [b - 256 if b > 127 else b for b in datos]
sonando = sum(1 for m in muestras if abs(m) > 2)
pico = max(abs(m) for m in muestras)
print(f"{len(datos)} bytes of audio, {sonando} away from silence, peak {pico}")
if len(datos) < 22050 or sonando < len(datos) // 10 or pico < 16:
    sys.exit("the title tune did not reach the audio output")
EOF
