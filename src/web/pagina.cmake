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

# moflos_pagina(<dir> <script>...): the page and its own files in <dir>,
# running the program that the scripts (names in <dir>, loaded in order after
# pagina.js) make up. Sets MOFLOS_PAGINA_SALIDAS to the files it lays out.
function(moflos_pagina directorio)
  # The page's own files, copied as they are beside index.html.
  set(fuentes
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pagina.js
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pagina.css
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/fuente.css
    ${CMAKE_BINARY_DIR}/ARCADE_N.ttf)
  set(etiquetas "")
  foreach(guion IN LISTS ARGN)
    string(APPEND etiquetas "<script src=\"${guion}\" defer></script>\n")
  endforeach()
  string(STRIP "${etiquetas}" MOFLOS_GUION_PROGRAMA)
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
  # The page on every screen: fitting, touch, the browser's keys, leaving.
  set(encaje encaje.css encaje.js tactil.js teclas.js salida.js)
  list(TRANSFORM encaje PREPEND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ OUTPUT_VARIABLE fuentes)
  list(TRANSFORM encaje PREPEND ${directorio}/ OUTPUT_VARIABLE copias)
  add_custom_command(OUTPUT ${copias}
    COMMAND ${CMAKE_COMMAND} -E copy ${fuentes} ${directorio}
    DEPENDS ${fuentes} VERBATIM)
  get_filename_component(nombre ${directorio} NAME)
  add_custom_target(encaje_${nombre} ALL DEPENDS ${copias})
  set(MOFLOS_PAGINA_SALIDAS ${salidas} PARENT_SCOPE)
endfunction()

moflos_pagina(${MOFLOS_PAGINA} moflos.js)
add_custom_target(pagina ALL DEPENDS ${MOFLOS_PAGINA_SALIDAS} moflos)
add_dependencies(pagina recursos)
