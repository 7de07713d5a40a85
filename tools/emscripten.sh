# Sourced: entorno_emscripten <build dir> sets up Debian's Emscripten for a
# build in <build dir>. Its cache of system libraries is built on first use
# inside the build tree (never in HOME or /usr), and its JavaScript tools
# find Debian's acorn even when the node on PATH is not Debian's. The web
# build repeats these settings for its own compile and link steps
# (cmake/web.cmake); they are needed here for the configuration.
entorno_emscripten() {
  export EM_CACHE
  EM_CACHE="$(mkdir -p "$1" && cd "$1" && pwd)/em-cache"
  export EM_FROZEN_CACHE=""
  export NODE_PATH=/usr/share/nodejs
}
