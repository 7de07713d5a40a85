# Sourced: entorno_emscripten <build dir> sets up Debian's Emscripten for a
# build in <build dir>. Its system libraries come built in the package's own
# cache, read frozen (nothing is built or written there), and its JavaScript tools
# find Debian's acorn even when the node on PATH is not Debian's. The web
# build repeats these settings for its own compile and link steps
# (cmake/web.cmake); they are needed here for the configuration.
entorno_emscripten() {
  export EM_CACHE
  EM_CACHE=/usr/share/emscripten/cache
  mkdir -p "$1"
  export EM_FROZEN_CACHE=1
  export NODE_PATH=/usr/share/nodejs
}
