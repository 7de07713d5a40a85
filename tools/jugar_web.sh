#!/usr/bin/env bash
# The browser build: installs what is missing (Debian 12), builds the page
# into build-web/pagina/ and serves it on http://127.0.0.1:8000/ until
# Ctrl-C. With --solo-construir it only builds the page.
#
#   bash tools/jugar_web.sh [--solo-construir]
#
# build-web/pagina/ is the whole game: any static web server can host that
# folder as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

solo_construir=no
case "${1:-}" in
  --solo-construir) solo_construir=yes ;;
  "") ;;
  *) echo "usage: bash tools/jugar_web.sh [--solo-construir]" >&2; exit 2 ;;
esac

bash tools/dependencias.sh --web
construccion=build-web
. tools/emscripten.sh
entorno_emscripten "$construccion"

# The first configuration also builds Emscripten's system libraries into
# the build tree (a minute or two on a small machine).
emcmake cmake -S . -B "$construccion" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$construccion" -j "$(nproc)" --target pagina

[ "$solo_construir" = yes ] && exit 0

PUERTO=8000
if ! /usr/bin/python3 -c "import socket, sys; socket.socket().bind(('127.0.0.1', int(sys.argv[1])))" "$PUERTO" 2>/dev/null; then
  echo "port $PUERTO is taken: the page is built in $construccion/pagina/; stop what serves on $PUERTO, or serve that folder yourself" >&2
  exit 1
fi
echo "Moflos is served on http://127.0.0.1:$PUERTO/ (Ctrl-C ends)"
exec /usr/bin/python3 -m http.server "$PUERTO" --bind 127.0.0.1 --directory "$construccion/pagina"
