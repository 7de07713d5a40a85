# Tests of the headless core: the world's cells, the loader, the movement
# rules and their sounds, the inventory and the stage compiler. None needs
# SDL video.
foreach(prueba test_celdas test_carga test_movimiento test_inventario test_compilador_etapas
               test_reinicios test_animacion)
  moflos_prueba(${prueba} ETIQUETA sanitizable)
endforeach()
# The rule sounds need the generated sound files.
moflos_prueba(test_sonido_reglas RECURSOS ETIQUETA sanitizable)

target_compile_definitions(test_compilador_etapas PRIVATE
  MOFLOS_PYTHON="${MOFLOS_PYTHON}"
  MOFLOS_COMPILAR_ETAPAS="${CMAKE_SOURCE_DIR}/tools/compilar_etapas.py"
  MOFLOS_FIXTURES_ETAPAS="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/etapas"
  MOFLOS_PRUEBA_SALIDA="${CMAKE_CURRENT_BINARY_DIR}")
