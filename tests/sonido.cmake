# The sounds: the generated files and the sound bank that loads them.
foreach(prueba test_sonido_archivos test_sonido_banco test_sonido_mezcla)
  moflos_prueba(${prueba} RECURSOS ETIQUETA sanitizable)
endforeach()
target_compile_definitions(test_sonido_archivos PRIVATE
  MOFLOS_PYTHON="${MOFLOS_PYTHON}"
  MOFLOS_GENERADOR_SONIDOS="${CMAKE_SOURCE_DIR}/tools/sonidos/generar.py")
