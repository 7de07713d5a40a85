# The page, in pagina/ of the build tree: index.html, its scripts and its
# style sheet (moflos.css, the sheets below joined), the font for its @font-face, its manifest and icons, moflos.js,
# moflos.wasm and moflos.data (the pictures and effects, compressed for the
# browser by tools/recursos_web.py), the tunes as files of their own, and
# the service worker that keeps all of them (sw.js).
add_custom_command(
  OUTPUT ${MOFLOS_RECURSOS_WEB_SELLO}
  COMMAND ${MOFLOS_PYTHON} ${CMAKE_SOURCE_DIR}/tools/recursos_web.py
          ${CMAKE_BINARY_DIR}/recursos ${MOFLOS_RECURSOS_WEB}/recursos
  COMMAND ${CMAKE_COMMAND} -E touch ${MOFLOS_RECURSOS_WEB_SELLO}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/recursos_web.py
          ${CMAKE_BINARY_DIR}/recursos/imagenes.sello
          ${CMAKE_BINARY_DIR}/recursos/sonido/.generado
  COMMENT "Compressing the pictures and sounds for the browser"
  VERBATIM)
add_custom_target(recursos_web DEPENDS ${MOFLOS_RECURSOS_WEB_SELLO})
add_dependencies(recursos_web recursos)

# The game's program (its sources: src/CMakeLists.txt) in the page.
target_link_libraries(moflos PRIVATE moflos_core)
target_link_options(moflos PRIVATE ${MOFLOS_WEB_ENLACE})
# Its start-up yields to the page in slices (web/arranque.h); only the
# direct calls down to the font's, the pictures' and the sounds' loading
# are made resumable.
target_link_options(moflos PRIVATE -sASYNCIFY -sASYNCIFY_IGNORE_INDIRECT=1
  "-sASYNCIFY_IMPORTS=['esperarTarea']")
set_target_properties(moflos PROPERTIES
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${MOFLOS_PAGINA})
set_property(TARGET moflos APPEND PROPERTY LINK_DEPENDS ${MOFLOS_WEB_ENLACE_LEE})
add_dependencies(moflos recursos_web)

# The page's icons, drawn from the game's pictures as the desktop's are.
add_custom_command(
  OUTPUT ${MOFLOS_ICONOS_WEB_ARCHIVOS}
  COMMAND ${MOFLOS_PYTHON} ${CMAKE_SOURCE_DIR}/tools/iconos_web.py
          ${CMAKE_BINARY_DIR}/recursos/imagenes ${MOFLOS_ICONOS_WEB}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/iconos_web.py ${CMAKE_SOURCE_DIR}/tools/iconos.py
          ${CMAKE_BINARY_DIR}/recursos/imagenes.sello
  COMMENT "Drawing the page's icons"
  VERBATIM)
add_custom_target(iconos_web DEPENDS ${MOFLOS_ICONOS_WEB_ARCHIVOS})
add_dependencies(iconos_web recursos)

# moflos_pagina(<target> <dir> <program> [GUIONES <script>...] [ARCHIVOS <file>...]):
# the target that lays out in <dir> the page running <program> (a target of
# the game's code whose .js, .wasm and .data land in <dir>): index.html, the
# page's own files, the extra ARCHIVOS, the tunes, the icons and the service
# worker that keeps them all. The GUIONES (modules, names in <dir>) run, in
# order, after pagina.js; carga.js loads the program once the loading
# screen shows.
function(moflos_pagina objetivo directorio programa)
  cmake_parse_arguments(PARSE_ARGV 3 PAGINA "" "" "GUIONES;ARCHIVOS")
  set(fuentes
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/carga.js
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/decodificador.js
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pagina.js
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/encaje.js
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tactil.js
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/teclas.js
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/salida.js
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/escenas.js
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/moflos.webmanifest
    ${CMAKE_BINARY_DIR}/ARCADE_N.ttf
    ${MOFLOS_ICONOS_WEB_ARCHIVOS}
    ${PAGINA_ARCHIVOS})
  set(etiquetas "")
  foreach(guion IN LISTS PAGINA_GUIONES)
    string(APPEND etiquetas "<script type=\"module\" src=\"${guion}\"></script>\n")
  endforeach()
  string(STRIP "${etiquetas}" MOFLOS_GUIONES)
  set(MOFLOS_PROGRAMA ${programa}.js)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/index.html ${directorio}/index.html @ONLY)
  set(salidas "")
  foreach(fuente IN LISTS fuentes)
    get_filename_component(nombre ${fuente} NAME)
    list(APPEND salidas ${directorio}/${nombre})
  endforeach()
  add_custom_command(
    OUTPUT ${salidas}
    COMMAND ${CMAKE_COMMAND} -E copy ${fuentes} ${directorio}
    DEPENDS ${fuentes}
    COMMENT "Laying out the page in ${directorio}"
    VERBATIM)
  # The style sheets, in the order they override one another: the font,
  # the page's own style, the loading screen, the fitting to the screen.
  set(hojas
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/fuente.css
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pagina.css
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/carga.css
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/encaje.css)
  set(estilo ${directorio}/moflos.css)
  add_custom_command(
    OUTPUT ${estilo}
    COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/juntar_hojas.cmake ${estilo} ${hojas}
    DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/juntar_hojas.cmake ${hojas}
    COMMENT "Joining the page's style sheets in ${estilo}"
    VERBATIM)
  list(APPEND salidas ${estilo})
  # The tunes, under the game's own paths.
  set(temas ${directorio}.temas.sello)
  add_custom_command(
    OUTPUT ${temas}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${MOFLOS_TEMAS_WEB} ${directorio}/recursos/sonido/musica
    COMMAND ${CMAKE_COMMAND} -E touch ${temas}
    DEPENDS ${MOFLOS_RECURSOS_WEB_SELLO}
    COMMENT "Laying out the tunes in ${directorio}"
    VERBATIM)
  add_custom_command(
    OUTPUT ${directorio}/sw.js
    COMMAND ${MOFLOS_PYTHON} ${CMAKE_SOURCE_DIR}/tools/trabajador_web.py
            ${directorio} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/sw.js ${directorio}/sw.js
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/trabajador_web.py ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/sw.js
            ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/index.html ${salidas} ${temas} ${programa}
    COMMENT "Listing the page's files for its service worker"
    VERBATIM)
  add_custom_target(${objetivo} ALL DEPENDS ${directorio}/sw.js ${programa})
  add_dependencies(${objetivo} recursos recursos_web iconos_web)
endfunction()

moflos_pagina(pagina ${MOFLOS_PAGINA} moflos)
