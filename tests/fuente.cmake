# The pixel font: metrics, glyph coverage and a deterministic generator.
moflos_prueba(test_fuente RECURSOS ETIQUETA sanitizable)
target_compile_definitions(test_fuente PRIVATE
  MOFLOS_PYTHON="${MOFLOS_PYTHON}"
  MOFLOS_GENERADOR_FUENTE="${CMAKE_SOURCE_DIR}/tools/fuente/generar.py"
  MOFLOS_GLIFOS_FUENTE="${CMAKE_SOURCE_DIR}/tools/fuente/glifos.txt"
  MOFLOS_PIEZAS_ROTAS="${CMAKE_BINARY_DIR}/piezas_rotas")
# The damaged copies of the font, made for the start-up tests.
add_dependencies(test_fuente piezas_rotas)
