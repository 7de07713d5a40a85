# The desktop icons, drawn by iconos.py from the generated pictures once the
# other asset generators have run. Their paths are kept in the global
# property MOFLOS_ICONOS for the install rules. The same picture goes into
# the asset tree as the window's icon, installed with the other pictures.
set(MOFLOS_ICONOS_DIR ${CMAKE_CURRENT_BINARY_DIR}/iconos)
set(MOFLOS_ICONOS_STAMP ${MOFLOS_ICONOS_DIR}/iconos.stamp)
set(MOFLOS_ICONO_VENTANA ${CMAKE_BINARY_DIR}/recursos/imagenes/icono/moflos.bmp)
set(MOFLOS_ICONOS "")
foreach(tamano 16 32 48 64 128 256)
  list(APPEND MOFLOS_ICONOS ${MOFLOS_ICONOS_DIR}/${tamano}x${tamano}/apps/moflos.png)
endforeach()
add_custom_command(
  OUTPUT ${MOFLOS_ICONOS_STAMP}
  BYPRODUCTS ${MOFLOS_ICONOS} ${MOFLOS_ICONO_VENTANA}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MOFLOS_ICONOS_DIR}
  COMMAND ${MOFLOS_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/iconos.py
          ${CMAKE_BINARY_DIR}/recursos/imagenes ${MOFLOS_ICONOS_DIR} ${MOFLOS_ICONOS_STAMP}
          ${MOFLOS_ICONO_VENTANA}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/iconos.py ${MOFLOS_RECURSOS_SALIDAS}
  COMMENT "Drawing the desktop icons"
  VERBATIM)
list(APPEND MOFLOS_RECURSOS_SALIDAS ${MOFLOS_ICONOS_STAMP})
set_property(GLOBAL PROPERTY MOFLOS_ICONOS ${MOFLOS_ICONOS})
