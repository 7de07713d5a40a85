# The page, in pagina/ of the build tree: index.html and its script, the
# font for its @font-face, and moflos.js, moflos.wasm and moflos.data (the
# pictures and sounds, compressed for the browser by tools/recursos_web.py).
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

add_executable(moflos web/moflos_web.cpp)
target_link_libraries(moflos PRIVATE moflos_core)
target_link_options(moflos PRIVATE ${MOFLOS_WEB_ENLACE})
set_target_properties(moflos PROPERTIES
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${MOFLOS_PAGINA}
  LINK_DEPENDS "${MOFLOS_WEB_ENLACE_LEE}")
# The page's focus and visibility as the desktop window's activity.
target_sources(moflos PRIVATE web/actividad.cpp)
target_link_options(moflos PRIVATE "SHELL:--js-library ${CMAKE_CURRENT_LIST_DIR}/actividad.js")
set_property(TARGET moflos APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/actividad.js)
add_dependencies(moflos recursos_web)

# moflos_pagina(<dir> <script tags>): the page, its script and the font in
# <dir>, the page running the program that the script tags load.
function(moflos_pagina directorio guion)
  set(MOFLOS_GUION_PROGRAMA "${guion}")
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/index.html ${directorio}/index.html @ONLY)
  add_custom_command(
    OUTPUT ${directorio}/pagina.js ${directorio}/ARCADE_N.ttf
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pagina.js
            ${CMAKE_BINARY_DIR}/ARCADE_N.ttf ${directorio}
    DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pagina.js ${CMAKE_BINARY_DIR}/ARCADE_N.ttf
    COMMENT "Laying out the page in ${directorio}"
    VERBATIM)
  # The page on every screen: fitting, touch, the browser's keys, leaving.
  set(encaje encaje.css encaje.js tactil.js teclas.js salida.js)
  list(TRANSFORM encaje PREPEND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ OUTPUT_VARIABLE fuentes)
  list(TRANSFORM encaje PREPEND ${directorio}/ OUTPUT_VARIABLE copias)
  add_custom_command(OUTPUT ${copias}
    COMMAND ${CMAKE_COMMAND} -E copy ${fuentes} ${directorio}
    DEPENDS ${fuentes} VERBATIM)
  get_filename_component(nombre ${directorio} NAME)
  add_custom_target(encaje_${nombre} ALL DEPENDS ${copias})
endfunction()

moflos_pagina(${MOFLOS_PAGINA} [[<script src="moflos.js"></script>]])
add_custom_target(pagina ALL DEPENDS ${MOFLOS_PAGINA}/pagina.js ${MOFLOS_PAGINA}/ARCADE_N.ttf moflos)
add_dependencies(pagina recursos)
add_dependencies(pagina encaje_pagina)
