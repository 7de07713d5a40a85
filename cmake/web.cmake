# The browser build (configured with emcmake, see tools/jugar_web.sh): the
# same core compiled to WebAssembly as one static page in pagina/. The asset
# generators are host programs (Python) and run here as in the desktop
# build; the page gets compressed copies of what they make.

# Debian's Emscripten keeps its system libraries (libc, libc++, its SDL
# glue) in a cache that it builds on first use: this build tree's own, so
# that nothing lands in HOME or /usr. Its JavaScript tools need Debian's
# acorn, which a node other than Debian's does not find by itself.
set(MOFLOS_EM_ENTORNO
  EM_CACHE=${CMAKE_BINARY_DIR}/em-cache EM_FROZEN_CACHE= NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${MOFLOS_EM_ENTORNO})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env ${MOFLOS_EM_ENTORNO})

# Emscripten's SDL 1.2, SDL_image, SDL_mixer and SDL_ttf are part of it:
# emcc finds their headers and libraries by itself.
add_library(PkgConfig::SDL INTERFACE IMPORTED)

add_subdirectory(tools)
add_subdirectory(src)
if(MOFLOS_TESTS)
  enable_testing()
  include(${CMAKE_SOURCE_DIR}/tests/web.cmake OPTIONAL)
endif()
