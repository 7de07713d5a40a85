# Every tune and effect of the game, synthesised into
# recursos/sonido/musica and recursos/sonido/efectos of the build tree.
set(MOFLOS_SONIDOS_GUIONES
  ${CMAKE_CURRENT_SOURCE_DIR}/sonidos/generar.py
  ${CMAKE_CURRENT_SOURCE_DIR}/sonidos/sintetizador.py
  ${CMAKE_CURRENT_SOURCE_DIR}/sonidos/partitura.py
  ${CMAKE_CURRENT_SOURCE_DIR}/sonidos/partituras.py
  ${CMAKE_CURRENT_SOURCE_DIR}/sonidos/efectos.py)
set(MOFLOS_SONIDOS_SELLO ${CMAKE_BINARY_DIR}/recursos/sonido/.generado)
add_custom_command(
  OUTPUT ${MOFLOS_SONIDOS_SELLO}
  COMMAND ${MOFLOS_PYTHON} -B ${CMAKE_CURRENT_SOURCE_DIR}/sonidos/generar.py ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${MOFLOS_SONIDOS_SELLO}
  DEPENDS ${MOFLOS_SONIDOS_GUIONES}
  COMMENT "Synthesising the tunes and sound effects"
  VERBATIM)
list(APPEND MOFLOS_RECURSOS_SALIDAS ${MOFLOS_SONIDOS_SELLO})
