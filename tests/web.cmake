# Tests of the browser build (ctest in build-web): the page played in
# Debian's Chromium, headless, driven by puppeteer-core (pinned in
# tests/web/package-lock.json and installed with npm into this build tree,
# cache included), and its frames compared with the desktop build's.
find_program(MOFLOS_NPM npm REQUIRED)
find_program(MOFLOS_NODE node REQUIRED)
set(MOFLOS_NAVEGADOR ${CMAKE_BINARY_DIR}/navegador)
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
set_tests_properties(web_partida_navegador PROPERTIES
  TIMEOUT 180 LABELS web
  ENVIRONMENT "NODE_PATH=${MOFLOS_NAVEGADOR}/node_modules")
