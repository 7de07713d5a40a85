# The pictures: tools/imagenes draws every BMP the game loads into
# recursos/imagenes/ of the build tree, and a contact sheet of all of them.
set(MOFLOS_IMAGENES_FUENTES
  ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/__init__.py
  ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/generar.py
  ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/lienzo.py
  ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/letras.py
  ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/cubos.py
  ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/puntero.py
  ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/moflo.py
  ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/mar.py
  ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/objetos.py
  ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/marcos.py
  ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/salida.py
  ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/titulo.py
  ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/fin.py
)
set(MOFLOS_IMAGENES_SELLO ${CMAKE_BINARY_DIR}/recursos/imagenes.sello)
add_custom_command(
  OUTPUT ${MOFLOS_IMAGENES_SELLO}
  COMMAND ${MOFLOS_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/generar.py ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${MOFLOS_IMAGENES_SELLO}
  DEPENDS ${MOFLOS_IMAGENES_FUENTES}
  COMMENT "Drawing the pictures into recursos/imagenes"
  VERBATIM)

set(MOFLOS_HOJA_CONTACTOS ${CMAKE_BINARY_DIR}/hoja_contactos.png)
add_custom_command(
  OUTPUT ${MOFLOS_HOJA_CONTACTOS}
  COMMAND ${MOFLOS_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/hoja_contactos.py
          ${CMAKE_BINARY_DIR}/recursos/imagenes ${MOFLOS_HOJA_CONTACTOS}
  DEPENDS ${MOFLOS_IMAGENES_SELLO} ${CMAKE_CURRENT_SOURCE_DIR}/hoja_contactos.py
  COMMENT "Laying out the contact sheet of every picture"
  VERBATIM)

list(APPEND MOFLOS_RECURSOS_SALIDAS ${MOFLOS_IMAGENES_SELLO} ${MOFLOS_HOJA_CONTACTOS})
