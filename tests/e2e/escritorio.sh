# Sourced by the end-to-end scripts that run the game on an X server of
# their own, with openbox: tools/xvfb.sh's helpers, a scratch directory in
# $trabajo, and the ids of the game, the server and openbox in $juego, $xvfb
# and $wm, all ended however the script ends. fallar says what failed, shows
# the game's, openbox's and the server's logs, and ends the script.
. "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
unset SDL_VIDEODRIVER
trabajo=$(mktemp -d)
juego=""
xvfb=""
wm=""
terminar() {
    [ -n "$juego" ] && kill -9 "$juego" 2>/dev/null || true
    # (a stopped openbox or server ends only once continued)
    [ -n "$wm" ] && kill "$wm" 2>/dev/null && kill -CONT "$wm" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && kill -CONT "$xvfb" 2>/dev/null || true
    rm -rf "$trabajo"
}
trap terminar EXIT
fallar() {
    echo "FAIL: $*"
    for registro in juego openbox xvfb; do
        echo "--- $registro.log"
        cat "$trabajo/$registro.log" 2>/dev/null || true
    done
    exit 1
}
