# Tests of the browser build (ctest in build-web): the page played in
# Debian's Chromium, headless, driven by puppeteer-core (pinned in
# tests/web/package-lock.json and installed with npm into this build tree,
# cache included), and its frames compared with the desktop build's.
find_program(MOFLOS_NPM npm)
find_program(MOFLOS_NODE node)
if(NOT MOFLOS_NPM OR NOT MOFLOS_NODE)
  # Playing needs neither (tools/jugar_web.sh installs no npm); testing does.
  message(STATUS "node or npm not found: the browser tests are left out")
  return()
endif()
set(MOFLOS_NAVEGADOR ${CMAKE_BINARY_DIR}/navegador)
file(MAKE_DIRECTORY ${MOFLOS_NAVEGADOR})
set(MOFLOS_PUPPETEER ${MOFLOS_NAVEGADOR}/node_modules/puppeteer-core/package.json)
add_custom_command(
  OUTPUT ${MOFLOS_PUPPETEER}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tests/web/package.json
          ${CMAKE_SOURCE_DIR}/tests/web/package-lock.json ${MOFLOS_NAVEGADOR}
  COMMAND ${CMAKE_COMMAND} -E env NPM_CONFIG_UPDATE_NOTIFIER=false
          ${MOFLOS_NPM} ci --cache ${MOFLOS_NAVEGADOR}/npm-cache --no-audit --no-fund --loglevel=error
  COMMAND ${CMAKE_COMMAND} -E touch ${MOFLOS_PUPPETEER}
  WORKING_DIRECTORY ${MOFLOS_NAVEGADOR}
  DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/package.json ${CMAKE_SOURCE_DIR}/tests/web/package-lock.json
  COMMENT "Installing puppeteer-core for the browser test"
  VERBATIM)
add_custom_target(conductor_navegador ALL DEPENDS ${MOFLOS_PUPPETEER})

add_test(NAME web_partida_navegador
  COMMAND ${MOFLOS_NODE} ${CMAKE_SOURCE_DIR}/tests/web/partida.cjs ${CMAKE_BINARY_DIR}/pagina
          ${CMAKE_SOURCE_DIR}/stages/soluciones/etapa_00.txt ${MOFLOS_NAVEGADOR}/partida)
# Alone, so that the pace it measures is the page's, not the machine's.
set_tests_properties(web_partida_navegador PROPERTIES
  TIMEOUT 180 LABELS web RUN_SERIAL TRUE
  ENVIRONMENT "NODE_PATH=${MOFLOS_NAVEGADOR}/node_modules")

# The browser's drawing of the scenes of tools/capturar_comparables.cpp, on the
# game's own page in capturas/, against the desktop build's drawing of the
# same scenes (MOFLOS_ESCRITORIO: a desktop build tree, built first).
set(MOFLOS_ESCRITORIO ${CMAKE_SOURCE_DIR}/build CACHE PATH "Desktop build tree whose frames the browser's must equal")
set(MOFLOS_CAPTURAS ${CMAKE_BINARY_DIR}/capturas)
add_executable(capturar_comparables ${CMAKE_SOURCE_DIR}/tools/capturar_comparables.cpp)
target_link_libraries(capturar_comparables PRIVATE moflos_core)
target_link_options(capturar_comparables PRIVATE ${MOFLOS_WEB_ENLACE} "-sEXPORTED_RUNTIME_METHODS=['addRunDependency','removeRunDependency','FS']")
set_target_properties(capturar_comparables PROPERTIES
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${MOFLOS_CAPTURAS}
  LINK_DEPENDS "${MOFLOS_WEB_ENLACE_LEE}")
add_dependencies(capturar_comparables recursos_web)
moflos_pagina(${MOFLOS_CAPTURAS} [[<script>Module.arguments = ["/capturas"];</script>
<script src="capturar_comparables.js"></script>]])
add_custom_target(pagina_capturas ALL DEPENDS ${MOFLOS_CAPTURAS}/pagina.js ${MOFLOS_CAPTURAS}/ARCADE_N.ttf capturar_comparables)
add_test(NAME web_escenas_como_escritorio
  COMMAND ${MOFLOS_NODE} ${CMAKE_SOURCE_DIR}/tests/web/escenas.cjs ${MOFLOS_CAPTURAS}
          ${MOFLOS_ESCRITORIO} ${MOFLOS_NAVEGADOR}/escenas)
set_tests_properties(web_escenas_como_escritorio PROPERTIES
  TIMEOUT 120 LABELS web
  ENVIRONMENT "NODE_PATH=${MOFLOS_NAVEGADOR}/node_modules")

# The browser's cost of play, a measure rather than a test: stage 0 won by
# its recorded clicks at a CPU throttling rate (MOFLOS_RITMO_CPU, 6 for a
# slow phone), the pace against the desktop's, main-thread time per turn,
# drawing calls per shown frame and pixels read back during play.
set(MOFLOS_RITMO_CPU 6 CACHE STRING "Chromium's CPU throttling rate for the ritmo_navegador measure")
add_custom_target(ritmo_navegador
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${MOFLOS_NAVEGADOR}/node_modules
          ${MOFLOS_NODE} ${CMAKE_SOURCE_DIR}/tests/web/ritmo.cjs ${CMAKE_BINARY_DIR}/pagina
          ${CMAKE_SOURCE_DIR}/stages/soluciones/etapa_00.txt ${MOFLOS_NAVEGADOR}/ritmo ${MOFLOS_RITMO_CPU}
  DEPENDS pagina conductor_navegador
  USES_TERMINAL
  VERBATIM)
