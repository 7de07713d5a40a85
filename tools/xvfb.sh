# Sourced by the scripts that run the game in a real window: starts an Xvfb
# (640x480 unless another size is given) on a free display, exports DISPLAY
# and the software-drawing settings, and leaves the server's pid in XVFB_PID.
# Usage: abrir_xvfb <scratch dir> [<width>x<height>]
abrir_xvfb() {
    local dir=$1 tamano=${2:-640x480}
    # Xvfb picks a free display itself and writes its number to fd 3.
    Xvfb -displayfd 3 -screen 0 "${tamano}x24" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.05
    done
    if [ ! -s "$dir/display" ]; then
        echo "Xvfb did not start"
        cat "$dir/xvfb.log"
        return 1
    fi
    export DISPLAY=":$(head -n1 "$dir/display")"
    export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
}
