# Every tune and effect of the game, synthesised into
# recursos/sonido/musica and recursos/sonido/efectos of the build tree.
set(MOFLOS_SONIDOS_GUIONES
  ${CMAKE_CURRENT_SOURCE_DIR}/sonidos/generar.py
  ${CMAKE_CURRENT_SOURCE_DIR}/sonidos/sintetizador.py
  ${CMAKE_CURRENT_SOURCE_DIR}/sonidos/partitura.py
  ${CMAKE_CURRENT_SOURCE_DIR}/sonidos/partituras.py
  ${CMAKE_CURRENT_SOURCE_DIR}/sonidos/efectos.py
  ${CMAKE_CURRENT_SOURCE_DIR}/sonidos/sonoridad.py)
set(MOFLOS_SONIDOS_SELLO ${CMAKE_BINARY_DIR}/recursos/sonido/.generado)
add_custom_command(
  OUTPUT ${MOFLOS_SONIDOS_SELLO}
  COMMAND ${MOFLOS_PYTHON} -B ${CMAKE_CURRENT_SOURCE_DIR}/sonidos/generar.py ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${MOFLOS_SONIDOS_SELLO}
  DEPENDS ${MOFLOS_SONIDOS_GUIONES}
  COMMENT "Synthesising the tunes and sound effects"
  VERBATIM)
list(APPEND MOFLOS_RECURSOS_SALIDAS ${MOFLOS_SONIDOS_SELLO})

# `cmake --build <dir> --target ondas_sonidos` draws every sound's waveform
# into ondas_sonidos.png (and prints lengths, peaks and loop seams): the
# quick way to look at the sounds after changing a score or an effect.
set(MOFLOS_SONIDOS_ARCHIVOS "")
foreach(archivo Inicio fase Continue GameOver fin_pantalla "musica juego" musica_1 bonus musica_2 musica_3)
  list(APPEND MOFLOS_SONIDOS_ARCHIVOS "${CMAKE_BINARY_DIR}/recursos/sonido/musica/${archivo}.wav")
endforeach()
foreach(archivo Construir Destruir oro Pickup_Joya3 Pickup_Joya4 Pickup_Joya5 manzana_2 Start
                Multiplicacion meta muerte)
  list(APPEND MOFLOS_SONIDOS_ARCHIVOS "${CMAKE_BINARY_DIR}/recursos/sonido/efectos/${archivo}.wav")
endforeach()
add_custom_target(ondas_sonidos
  COMMAND ${MOFLOS_PYTHON} -B ${CMAKE_CURRENT_SOURCE_DIR}/sonidos/ondas.py
          ${CMAKE_BINARY_DIR}/ondas_sonidos.png ${MOFLOS_SONIDOS_ARCHIVOS}
  DEPENDS ${MOFLOS_SONIDOS_SELLO}
  VERBATIM)
