# The sounds: the generated files and the sound bank that loads them.
add_executable(test_sonido_archivos test_sonido_archivos.cpp)
target_link_libraries(test_sonido_archivos PRIVATE moflos_core GTest::gtest_main)
target_compile_definitions(test_sonido_archivos PRIVATE
  MOFLOS_PYTHON="${MOFLOS_PYTHON}"
  MOFLOS_GENERADOR_SONIDOS="${CMAKE_SOURCE_DIR}/tools/sonidos/generar.py")
add_dependencies(test_sonido_archivos recursos)

add_executable(test_sonido_banco test_sonido_banco.cpp)
target_link_libraries(test_sonido_banco PRIVATE moflos_core GTest::gtest_main)
add_dependencies(test_sonido_banco recursos)

add_executable(test_sonido_mezcla test_sonido_mezcla.cpp)
target_link_libraries(test_sonido_mezcla PRIVATE moflos_core GTest::gtest_main)
add_dependencies(test_sonido_mezcla recursos)

# What loading a sound keeps: the loader's calls to SDL and the mixer
# caught on their way.
add_executable(test_sonido_carga test_sonido_carga.cpp)
target_link_libraries(test_sonido_carga PRIVATE moflos_core GTest::gtest_main)
target_link_options(test_sonido_carga PRIVATE -Wl,--wrap=SDL_LoadWAV_RW -Wl,--wrap=SDL_FreeWAV
  -Wl,--wrap=Mix_LoadWAV_RW -Wl,--wrap=Mix_FreeChunk)
add_dependencies(test_sonido_carga recursos)

foreach(prueba test_sonido_archivos test_sonido_banco test_sonido_mezcla test_sonido_carga)
  gtest_discover_tests(${prueba}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES LABELS sanitizable
               ${MOFLOS_ENTORNO_SIN_PANTALLA})
endforeach()
