# The pixel font: metrics, glyph coverage and a deterministic generator.
add_executable(test_fuente test_fuente.cpp)
target_link_libraries(test_fuente PRIVATE moflos_core GTest::gtest_main)
target_compile_definitions(test_fuente PRIVATE
  MOFLOS_PYTHON="${MOFLOS_PYTHON}"
  MOFLOS_GENERADOR_FUENTE="${CMAKE_SOURCE_DIR}/tools/fuente/generar.py"
  MOFLOS_GLIFOS_FUENTE="${CMAKE_SOURCE_DIR}/tools/fuente/glifos.txt"
  MOFLOS_PIEZAS_ROTAS="${CMAKE_BINARY_DIR}/piezas_rotas")
# The damaged copies of the font, made for the start-up tests.
add_dependencies(test_fuente recursos piezas_rotas)
gtest_discover_tests(test_fuente
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  PROPERTIES LABELS sanitizable
             ${MOFLOS_ENTORNO_SIN_PANTALLA})
