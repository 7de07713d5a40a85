# End to end, as a player: the built game on an Xvfb screen driven with
# xdotool (screenshots under e2e/ in the build tree), and its sound through
# SDL's disk audio driver.
add_test(NAME e2e_partida_completa
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/partida.sh ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/e2e)
# Each test that starts an X server reserves the processors its server,
# game and screenshots keep busy, so that a loaded machine cannot starve it.
set_tests_properties(e2e_partida_completa PROPERTIES TIMEOUT 90 LABELS e2e PROCESSORS 2)
add_test(NAME e2e_sonido_titulo
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/sonido.sh ${CMAKE_BINARY_DIR} ${MOFLOS_PYTHON})
set_tests_properties(e2e_sonido_titulo PROPERTIES TIMEOUT 60 LABELS e2e)
add_test(NAME e2e_arranque_sin_recursos
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/arranque.sh ${CMAKE_BINARY_DIR})
set_tests_properties(e2e_arranque_sin_recursos PROPERTIES TIMEOUT 60 LABELS e2e)
# The window on a 1920x1080 desktop with a window manager: name, icon,
# crisp scaling, minimising, Alt-F4.
add_test(NAME e2e_ventana_escritorio
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/ventana.sh ${CMAKE_BINARY_DIR} ${MOFLOS_PYTHON} ${CMAKE_BINARY_DIR}/e2e_ventana)
set_tests_properties(e2e_ventana_escritorio PROPERTIES TIMEOUT 180 LABELS e2e PROCESSORS 3)
# The game under openbox ends within a bound when asked to (kill, a closed
# terminal, a second kill where a frozen X server holds it) and when its X
# server goes away.
add_test(NAME e2e_fin_pedido_y_pantalla_perdida
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/fin.sh ${CMAKE_BINARY_DIR})
set_tests_properties(e2e_fin_pedido_y_pantalla_perdida PROPERTIES TIMEOUT 120 LABELS e2e PROCESSORS 2)
