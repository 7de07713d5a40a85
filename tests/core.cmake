# Tests of the headless core: the world's cells, the loader, the movement
# rules and their sounds, the inventory and the stage compiler. None needs
# SDL video.
foreach(prueba test_celdas test_carga test_movimiento test_inventario test_compilador_etapas
               test_sonido_reglas
               test_reinicios test_animacion)
  add_executable(${prueba} ${prueba}.cpp)
  target_link_libraries(${prueba} PRIVATE moflos_core GTest::gtest_main)
  gtest_discover_tests(${prueba}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS sanitizable
               ${MOFLOS_ENTORNO_SIN_PANTALLA})
endforeach()

# The rule sounds need the generated sound files.
add_dependencies(test_sonido_reglas recursos)

target_compile_definitions(test_compilador_etapas PRIVATE
  MOFLOS_PYTHON="${MOFLOS_PYTHON}"
  MOFLOS_COMPILAR_ETAPAS="${CMAKE_SOURCE_DIR}/tools/compilar_etapas.py"
  MOFLOS_FIXTURES_ETAPAS="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/etapas"
  MOFLOS_PRUEBA_SALIDA="${CMAKE_CURRENT_BINARY_DIR}")
