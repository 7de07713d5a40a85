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
# The program's arguments come in a file of their own, as the page runs no
# inline script.
moflos_pagina(pagina_capturas ${MOFLOS_CAPTURAS} capturar_comparables
  GUIONES capturas_argumentos.js
  ARCHIVOS ${CMAKE_SOURCE_DIR}/tests/web/capturas_argumentos.js)
add_test(NAME web_escenas_como_escritorio
  COMMAND ${MOFLOS_NODE} ${CMAKE_SOURCE_DIR}/tests/web/escenas.cjs ${MOFLOS_CAPTURAS}
          ${MOFLOS_ESCRITORIO} ${MOFLOS_NAVEGADOR}/escenas)
set_tests_properties(web_escenas_como_escritorio PROPERTIES
  TIMEOUT 120 LABELS web
  ENVIRONMENT "NODE_PATH=${MOFLOS_NAVEGADOR}/node_modules")

# moflos_prueba_web(<name> <script> <args>... [SOLA]): a browser test, a
# script of tests/web run by node; SOLA runs it alone, as a test that
# measures the page's pace.
function(moflos_prueba_web nombre guion)
  cmake_parse_arguments(PARSE_ARGV 2 prueba "SOLA" "" "")
  add_test(NAME ${nombre}
    COMMAND ${MOFLOS_NODE} ${CMAKE_SOURCE_DIR}/tests/web/${guion} ${prueba_UNPARSED_ARGUMENTS})
  set_tests_properties(${nombre} PROPERTIES
    TIMEOUT 180 LABELS web RUN_SERIAL ${prueba_SOLA}
    ENVIRONMENT "NODE_PATH=${MOFLOS_NAVEGADOR}/node_modules")
endfunction()

# The page on every screen: the canvas fitted to desktop windows, a tablet
# and phones held either way, the controls around it, full screen.
moflos_prueba_web(web_encaje_pantallas encaje.cjs ${CMAKE_BINARY_DIR}/pagina ${MOFLOS_NAVEGADOR}/encaje)
# Stage 0 won by taps on a phone held sideways, the magnifier, the Pause
# control, and a hidden tab's pause and silence.
moflos_prueba_web(web_tactil_telefono tactil.cjs ${CMAKE_BINARY_DIR}/pagina
  ${CMAKE_SOURCE_DIR}/stages/soluciones/etapa_00.txt ${MOFLOS_NAVEGADOR}/tactil SOLA)
# Touch screens against a mouse: the TAP words, the controls only where
# they act, pinches that do nothing, the magnifier's patch and place on a
# tablet and a phone held upright.
moflos_prueba_web(web_pantalla_tactil pantalla_tactil.cjs ${CMAKE_BINARY_DIR}/pagina
  ${CMAKE_BINARY_DIR}/recursos/imagenes ${CMAKE_SOURCE_DIR}/stages/soluciones/etapa_00.txt
  ${MOFLOS_NAVEGADOR}/pantalla_tactil)
# The browser's keys around the canvas, the leave-page question, the pause
# on losing the focus, Enter on the end screen, back and forward.
moflos_prueba_web(web_salida_teclas salida.cjs ${CMAKE_BINARY_DIR}/pagina ${MOFLOS_NAVEGADOR}/salida)

# The measuring switch: a stage's number starts the game there, anything
# else is refused.
moflos_prueba_web(web_etapa_medida etapa_medida.cjs ${CMAKE_BINARY_DIR}/pagina ${MOFLOS_NAVEGADOR}/etapa_medida)

# How the page starts: the sentence for each way it can fail, the loading
# screen under the hosting notes' content policy, the tunes that arrive
# after the title, installing and playing offline.
add_test(NAME web_carga_pagina
  COMMAND ${MOFLOS_NODE} ${CMAKE_SOURCE_DIR}/tests/web/carga.cjs ${CMAKE_BINARY_DIR}/pagina
          ${MOFLOS_NAVEGADOR}/carga)
set_tests_properties(web_carga_pagina PROPERTIES
  TIMEOUT 120 LABELS web
  ENVIRONMENT "NODE_PATH=${MOFLOS_NAVEGADOR}/node_modules")

# On demand, never a test: the page's start on a slow mobile link and
# Lighthouse's audit (pinned in tests/web/faro/, installed by npm into this
# build tree): cmake --build build-web --target medir_pagina
set(MOFLOS_FARO ${MOFLOS_NAVEGADOR}/faro)
set(MOFLOS_LIGHTHOUSE ${MOFLOS_FARO}/node_modules/lighthouse/package.json)
add_custom_command(
  OUTPUT ${MOFLOS_LIGHTHOUSE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MOFLOS_FARO}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tests/web/faro/package.json
          ${CMAKE_SOURCE_DIR}/tests/web/faro/package-lock.json ${MOFLOS_FARO}
  COMMAND ${CMAKE_COMMAND} -E chdir ${MOFLOS_FARO} ${CMAKE_COMMAND} -E env NPM_CONFIG_UPDATE_NOTIFIER=false
          ${MOFLOS_NPM} ci --cache ${MOFLOS_FARO}/npm-cache --no-audit --no-fund --loglevel=error
  COMMAND ${CMAKE_COMMAND} -E touch ${MOFLOS_LIGHTHOUSE}
  DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/faro/package.json ${CMAKE_SOURCE_DIR}/tests/web/faro/package-lock.json
  COMMENT "Installing Lighthouse for the page's measures"
  VERBATIM)
add_custom_target(medir_pagina
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${MOFLOS_FARO}/node_modules
          ${MOFLOS_NODE} ${CMAKE_SOURCE_DIR}/tests/web/medir_carga.cjs ${CMAKE_BINARY_DIR}/pagina
          ${MOFLOS_NAVEGADOR}/medida
  DEPENDS ${MOFLOS_LIGHTHOUSE} ${CMAKE_SOURCE_DIR}/tests/web/medir_carga.cjs
  USES_TERMINAL
  VERBATIM)
add_dependencies(medir_pagina pagina)

# The browser's cost of play, a measure rather than a test: stages 0, 6
# (ten moflos), 13 (gems) and 30 (six moflos) won by their recorded clicks
# at each CPU throttling rate of MOFLOS_RITMO_CPU (4 for a mid-range phone,
# 6 for a slow one): frames drawn a second, the share of turns drawn,
# main-thread time per turn, the pace against the desktop's replay (of the
# build tree MOFLOS_ESCRITORIO), how soon a click reaches the game.
set(MOFLOS_RITMO_CPU "1,4,6" CACHE STRING "Chromium's CPU throttling rates for the ritmo_navegador measure, comma-separated")
set(MOFLOS_RITMO_ETAPAS "0,6,13,30" CACHE STRING "The stages the ritmo_navegador measure plays, comma-separated")
add_custom_target(ritmo_navegador
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${MOFLOS_NAVEGADOR}/node_modules
          ${MOFLOS_NODE} ${CMAKE_SOURCE_DIR}/tests/web/ritmo.cjs ${CMAKE_BINARY_DIR}/pagina
          ${CMAKE_SOURCE_DIR}/stages/soluciones ${MOFLOS_ESCRITORIO} ${MOFLOS_NAVEGADOR}/ritmo
          ${MOFLOS_RITMO_CPU} ${MOFLOS_RITMO_ETAPAS}
  DEPENDS pagina conductor_navegador
  USES_TERMINAL
  VERBATIM)

# Where the main thread goes in play, a measure rather than a test: a
# DevTools trace of some seconds of stage MOFLOS_PERFIL_ETAPA at 4x and 6x
# CPU, split by what the thread did and by whose code the script's samples
# fell in (the traces are kept in navegador/perfil/ for DevTools).
set(MOFLOS_PERFIL_ETAPA 6 CACHE STRING "The stage the perfil_navegador measure plays")
set(MOFLOS_PERFIL_ORDENES)
foreach(tasa 4 6)
  list(APPEND MOFLOS_PERFIL_ORDENES
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${MOFLOS_NAVEGADOR}/node_modules
            ${MOFLOS_NODE} ${CMAKE_SOURCE_DIR}/tests/web/perfil.cjs ${CMAKE_BINARY_DIR}/pagina
            ${CMAKE_SOURCE_DIR}/stages/soluciones ${MOFLOS_NAVEGADOR}/perfil ${MOFLOS_PERFIL_ETAPA} ${tasa})
endforeach()
add_custom_target(perfil_navegador ${MOFLOS_PERFIL_ORDENES}
  DEPENDS pagina conductor_navegador
  USES_TERMINAL
  VERBATIM)

# The offline copy under a hostile host: a deploy landing while the
# service worker installs, files failing once or for good, room for one
# build.
moflos_prueba_web(web_trabajador_pagina trabajador.cjs ${CMAKE_BINARY_DIR}/pagina ${MOFLOS_NAVEGADOR}/trabajador)

# The page's scene codes are the game's.
add_test(NAME web_escenas_codigos
  COMMAND ${MOFLOS_NODE} ${CMAKE_SOURCE_DIR}/tests/web/escenas_codigos.cjs ${CMAKE_SOURCE_DIR}/src
          ${CMAKE_SOURCE_DIR}/src/web/escenas.js)
set_tests_properties(web_escenas_codigos PROPERTIES LABELS web)
