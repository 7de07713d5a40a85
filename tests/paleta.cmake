# The pictures: the image catalogue's getters and preparation, the generated
# files and their geometry, and the generator's determinism.
add_executable(test_paleta test_paleta.cpp)
add_executable(test_paleta_archivos test_paleta_archivos.cpp)
add_executable(test_paleta_mar test_paleta_mar.cpp)
add_executable(test_paleta_arranque test_paleta_arranque.cpp)
add_executable(test_paleta_saltos test_paleta_saltos.cpp)
foreach(prueba test_paleta test_paleta_archivos test_paleta_mar test_paleta_arranque test_paleta_saltos)
  target_link_libraries(${prueba} PRIVATE moflos_core GTest::gtest_main)
  add_dependencies(${prueba} recursos)
  gtest_discover_tests(${prueba}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES LABELS sanitizable
               ${MOFLOS_ENTORNO_SIN_PANTALLA})
endforeach()

# Runs the Python generator twice; nothing in it for the sanitizers to watch.
add_executable(test_paleta_generador test_paleta_generador.cpp)
target_link_libraries(test_paleta_generador PRIVATE GTest::gtest_main)
target_compile_definitions(test_paleta_generador PRIVATE
  MOFLOS_PYTHON="${MOFLOS_PYTHON}"
  MOFLOS_GENERADOR_IMAGENES="${CMAKE_SOURCE_DIR}/tools/imagenes/generar.py")
add_dependencies(test_paleta_generador recursos)
gtest_discover_tests(test_paleta_generador WORKING_DIRECTORY ${CMAKE_BINARY_DIR})

# The pictures kept apart on the screen: colour differences measured with
# Little CMS.
pkg_check_modules(LCMS2 REQUIRED IMPORTED_TARGET lcms2)
add_executable(test_paleta_contraste test_paleta_contraste.cpp)
target_link_libraries(test_paleta_contraste PRIVATE moflos_core PkgConfig::LCMS2 GTest::gtest_main)
add_dependencies(test_paleta_contraste recursos)
gtest_discover_tests(test_paleta_contraste
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  PROPERTIES LABELS sanitizable
             ${MOFLOS_ENTORNO_SIN_PANTALLA})
# A picture's conversion to the screen's format fails on request; its freeing is watched.
target_link_options(test_paleta_arranque PRIVATE -Wl,--wrap=SDL_DisplayFormat,--wrap=SDL_DisplayFormatAlpha,--wrap=SDL_FreeSurface)

# The block pointer as the renderer draws it on the floor, over the animated
# surfaces: the real start-up and renderer, the same colour measure.
add_executable(test_paleta_puntero_suelo test_paleta_puntero_suelo.cpp)
target_link_libraries(test_paleta_puntero_suelo PRIVATE moflos_core PkgConfig::LCMS2 GTest::gtest_main)
add_dependencies(test_paleta_puntero_suelo recursos)
gtest_discover_tests(test_paleta_puntero_suelo
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  PROPERTIES LABELS sanitizable
             ${MOFLOS_ENTORNO_SIN_PANTALLA})

# The small desktop icons, as iconos.py writes them.
get_property(moflos_iconos GLOBAL PROPERTY MOFLOS_ICONOS)
list(GET moflos_iconos 0 moflos_icono)
get_filename_component(moflos_iconos_dir "${moflos_icono}" DIRECTORY)   # <n>x<n>/apps
get_filename_component(moflos_iconos_dir "${moflos_iconos_dir}" DIRECTORY)
get_filename_component(moflos_iconos_dir "${moflos_iconos_dir}" DIRECTORY)
add_executable(test_iconos test_iconos.cpp)
target_link_libraries(test_iconos PRIVATE moflos_core GTest::gtest_main)
target_compile_definitions(test_iconos PRIVATE MOFLOS_ICONOS_DIR="${moflos_iconos_dir}")
add_dependencies(test_iconos recursos)
gtest_discover_tests(test_iconos
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  PROPERTIES LABELS sanitizable
             ${MOFLOS_ENTORNO_SIN_PANTALLA})

# Readable for every eye: the moflo and both pointers against every surface
# in the frames, under the colour-blindness simulations, and the materials
# in greyscale.
add_executable(test_paleta_vision test_paleta_vision.cpp)
target_link_libraries(test_paleta_vision PRIVATE moflos_core PkgConfig::LCMS2 GTest::gtest_main)
add_dependencies(test_paleta_vision recursos)
gtest_discover_tests(test_paleta_vision
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  PROPERTIES LABELS sanitizable
             ${MOFLOS_ENTORNO_SIN_PANTALLA})
