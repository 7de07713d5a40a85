#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Moflos need,
# only those that are missing; through sudo when not root.
#
#   bash tools/dependencias.sh [--juego | --web] [--lista]
#
# --juego: playing and packaging (tools/jugar.sh, then cpack in its tree);
# --web: building the page (tools/jugar_web.sh); neither: everything the
# tests need (tools/probar.sh). --lista prints the packages, one a line,
# and installs nothing.
set -euo pipefail

modo=pruebas
listar=no
for argumento in "$@"; do
  case "$argumento" in
    --juego) modo=juego ;;
    --web) modo=web ;;
    --lista) listar=yes ;;
    *) echo "usage: bash tools/dependencias.sh [--juego | --web] [--lista]" >&2; exit 2 ;;
  esac
done

# The generators of the pictures, sounds and font.
generadores=(python3 python3-pil python3-fonttools python3-numpy)
# A desktop build: the compiler, the libraries (XCB for the window's own
# talk with the X display, Xlib for the display's loss), and dpkg-dev and
# file for Debian's hardening flags and for the package's library
# dependencies (cpack).
escritorio=(cmake g++ make pkg-config dpkg-dev file libxcb1-dev libx11-dev
  libsdl1.2-compat-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libsdl-ttf2.0-dev)
# The page: Emscripten and the sound encoder.
pagina=(cmake make emscripten node-acorn vorbis-tools)
# Testing: the test libraries, the X server, window manager and screenshot
# tools of the window tests, the package checks, the tracer of the
# read-only test, and Debian's Chromium (with its sandbox helper, which it
# needs where unprivileged user namespaces are off).
pruebas=(libgtest-dev libbenchmark-dev liblcms2-dev
  xvfb xauth xdotool imagemagick x11-utils openbox strace
  desktop-file-utils appstream lintian
  chromium chromium-sandbox)

case "$modo" in
  juego) paquetes=("${escritorio[@]}" "${generadores[@]}") ;;
  web) paquetes=("${pagina[@]}" "${generadores[@]}") ;;
  pruebas) paquetes=("${escritorio[@]}" "${generadores[@]}" "${pagina[@]}" "${pruebas[@]}") ;;
esac
# node (Emscripten's, and with npm the browser test's driver) comes from
# Debian unless another node is installed already: Debian's packages would
# conflict with it. --lista names them whatever is installed.
if [ "$modo" != juego ]; then
  { [ "$listar" = yes ] || ! command -v node >/dev/null; } && paquetes+=(nodejs)
  if [ "$modo" = pruebas ] && { [ "$listar" = yes ] || ! command -v npm >/dev/null; }; then
    paquetes+=(npm)
  fi
fi

mapfile -t paquetes < <(printf '%s\n' "${paquetes[@]}" | sort -u)
if [ "$listar" = yes ]; then
  printf '%s\n' "${paquetes[@]}"
  exit 0
fi

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0

# sudo clears the environment: the frontend is set on apt's side of it.
como=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" -ne 0 ] && como=(sudo "${como[@]}")
echo "Installing: ${faltan[*]}"
"${como[@]}" apt-get update -qq
"${como[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
