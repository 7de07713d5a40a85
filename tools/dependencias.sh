#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Moflos need,
# only those that are missing; through sudo when not root.
set -euo pipefail

paquetes=(
  cmake g++ make pkg-config dpkg-dev file
  libsdl1.2-compat-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libsdl-ttf2.0-dev
  python3 python3-pil python3-fonttools python3-numpy
  libgtest-dev libbenchmark-dev liblcms2-dev
  xvfb xauth xdotool imagemagick x11-utils openbox
  desktop-file-utils appstream lintian
  emscripten node-acorn vorbis-tools chromium
)
if [ "${1:-}" = "--juego" ]; then
  # Playing needs only the build chain, the libraries and the asset
  # generators; no test library.
  paquetes=(cmake g++ make pkg-config
    libsdl1.2-compat-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libsdl-ttf2.0-dev
    python3 python3-pil python3-fonttools python3-numpy)
fi
if [ "${1:-}" = "--web" ]; then
  # The page needs the generators, Emscripten and the sound encoder.
  paquetes=(cmake make python3 python3-pil python3-fonttools python3-numpy
    emscripten node-acorn vorbis-tools)
fi
# node (Emscripten's, and with npm the browser test's driver) comes from
# Debian unless another node is installed already: Debian's packages would
# conflict with it.
if [ "${1:-}" != "--juego" ]; then
  command -v node >/dev/null || paquetes+=(nodejs)
  if [ "${1:-}" != "--web" ] && ! command -v npm >/dev/null; then
    paquetes+=(npm)
  fi
fi

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0

como=()
[ "$(id -u)" -ne 0 ] && como=(sudo)
echo "Installing: ${faltan[*]}"
"${como[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${como[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
