# The page, in pagina/ of the build tree: index.html and its script, the
# font for its @font-face, and moflos.js, moflos.wasm and moflos.data (the
# pictures and sounds, compressed for the browser by tools/recursos_web.py).
set(MOFLOS_PAGINA ${CMAKE_BINARY_DIR}/pagina)
set(MOFLOS_RECURSOS_WEB ${CMAKE_BINARY_DIR}/recursos_web)
set(MOFLOS_RECURSOS_WEB_SELLO ${MOFLOS_RECURSOS_WEB}/recursos.sello)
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

# What every program of the game's code needs in the browser: its files
# preloaded (pictures decoded by the browser as the page loads), a heap
# that grows, and the page's hooks into the runtime.
set(MOFLOS_WEB_ENLACE
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  "-sEXPORTED_RUNTIME_METHODS=['addRunDependency','removeRunDependency']"
  --use-preload-plugins
  --preload-file ${MOFLOS_RECURSOS_WEB}/recursos@/recursos)

add_executable(moflos web/moflos_web.cpp)
target_link_libraries(moflos PRIVATE moflos_core)
target_link_options(moflos PRIVATE ${MOFLOS_WEB_ENLACE})
set_target_properties(moflos PROPERTIES
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${MOFLOS_PAGINA}
  LINK_DEPENDS ${MOFLOS_RECURSOS_WEB_SELLO})
add_dependencies(moflos recursos_web)

set(MOFLOS_PAGINA_ARCHIVOS ${MOFLOS_PAGINA}/index.html ${MOFLOS_PAGINA}/pagina.js ${MOFLOS_PAGINA}/ARCADE_N.ttf)
add_custom_command(
  OUTPUT ${MOFLOS_PAGINA_ARCHIVOS}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html
          ${CMAKE_CURRENT_SOURCE_DIR}/web/pagina.js ${CMAKE_BINARY_DIR}/ARCADE_N.ttf ${MOFLOS_PAGINA}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html ${CMAKE_CURRENT_SOURCE_DIR}/web/pagina.js
          ${CMAKE_BINARY_DIR}/ARCADE_N.ttf
  COMMENT "Laying out the page"
  VERBATIM)
add_custom_target(pagina ALL DEPENDS ${MOFLOS_PAGINA_ARCHIVOS} moflos)
add_dependencies(pagina recursos)
