# The game's pixel font, ARCADE_N.ttf, compiled from the glyph bitmaps in
# tools/fuente/glifos.txt and written beside the game binary.
set(MOFLOS_FUENTE ${CMAKE_BINARY_DIR}/ARCADE_N.ttf)
add_custom_command(
  OUTPUT ${MOFLOS_FUENTE}
  COMMAND ${MOFLOS_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/fuente/generar.py ${MOFLOS_FUENTE}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuente/generar.py
          ${CMAKE_CURRENT_SOURCE_DIR}/fuente/glifos.txt
  COMMENT "Building the pixel font ARCADE_N.ttf"
  VERBATIM)
list(APPEND MOFLOS_RECURSOS_SALIDAS ${MOFLOS_FUENTE})
