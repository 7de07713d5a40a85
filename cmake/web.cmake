# The browser build (configured with emcmake, see tools/jugar_web.sh): the
# same core compiled to WebAssembly as one static page in pagina/. The asset
# generators are host programs (Python) and run here as in the desktop
# build; the page gets compressed copies of what they make.

# Debian's Emscripten ships its system libraries (libc, libc++, its SDL
# glue) built, in its own cache: the build reads them there, frozen, so
# that nothing is built again or written into /usr or HOME. Its JavaScript
# tools need Debian's acorn, which a node other than Debian's does not find
# by itself.
set(MOFLOS_EM_ENTORNO
  EM_CACHE=/usr/share/emscripten/cache EM_FROZEN_CACHE=1 NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${MOFLOS_EM_ENTORNO})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env ${MOFLOS_EM_ENTORNO})

# Emscripten's SDL 1.2, SDL_image, SDL_mixer and SDL_ttf are part of it:
# emcc finds their headers and libraries by itself.
add_library(PkgConfig::SDL INTERFACE IMPORTED)

set(MOFLOS_PAGINA ${CMAKE_BINARY_DIR}/pagina)
set(MOFLOS_RECURSOS_WEB ${CMAKE_BINARY_DIR}/recursos_web)
set(MOFLOS_RECURSOS_WEB_SELLO ${MOFLOS_RECURSOS_WEB}/recursos.sello)
# What the link of every program of the game's code reads besides objects.
set(MOFLOS_WEB_ENLACE_LEE
  "${MOFLOS_RECURSOS_WEB_SELLO}")
# What every program of the game's code needs in the browser besides its
# JavaScript libraries (src/CMakeLists.txt lists them with the sources):
# its files preloaded (pictures decoded by the browser as the page loads)
# but for the tunes, which the page serves as files of their own and the
# game fetches once it runs, a heap that grows and the page's hooks into
# the runtime.
set(MOFLOS_WEB_ENLACE
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  "-sEXPORTED_RUNTIME_METHODS=['addRunDependency','removeRunDependency']"
  --use-preload-plugins
  --preload-file ${MOFLOS_RECURSOS_WEB}/recursos@/recursos
  "SHELL:--exclude-file '*/sonido/musica/*'")
# The tunes, served beside the page under the game's own paths, and the
# page's icons (src/web/pagina.cmake draws them).
set(MOFLOS_TEMAS_WEB ${MOFLOS_RECURSOS_WEB}/recursos/sonido/musica)
set(MOFLOS_ICONOS_WEB ${CMAKE_BINARY_DIR}/iconos_web)
set(MOFLOS_ICONOS_WEB_ARCHIVOS ${MOFLOS_ICONOS_WEB}/icono-192.png ${MOFLOS_ICONOS_WEB}/icono-512.png)

add_subdirectory(tools)
add_subdirectory(src)
if(MOFLOS_TESTS)
  enable_testing()
  include(${CMAKE_SOURCE_DIR}/tests/web.cmake)
endif()
