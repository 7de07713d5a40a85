# Stage design tools: the reader of solution files (for the tools, the
# random-play driver and the tests), the replay of recorded solutions (a
# library shared with the stage tests) and the explorer that lists what
# happens in a stage under a candidate solution. Host programs in the build
# tree, not installed.
add_library(moflos_soluciones STATIC ${CMAKE_CURRENT_SOURCE_DIR}/etapas_solucion.cpp)
target_include_directories(moflos_soluciones PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(moflos_soluciones PUBLIC moflos_core)

add_library(moflos_repeticion STATIC ${CMAKE_CURRENT_SOURCE_DIR}/etapas_repeticion.cpp)
target_link_libraries(moflos_repeticion PUBLIC moflos_soluciones)

add_executable(etapas_simular ${CMAKE_CURRENT_SOURCE_DIR}/etapas_simular.cpp)
target_link_libraries(etapas_simular PRIVATE moflos_repeticion)
set_target_properties(etapas_simular PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/herramientas)

# The stage atlas: the first frame of every stage, drawn by the game's own
# renderer, on one picture in the build tree:
#   cmake --build <build> --target atlas_etapas   ->  <build>/atlas_etapas.png
add_executable(etapas_atlas ${CMAKE_CURRENT_SOURCE_DIR}/etapas_atlas.cpp)
target_link_libraries(etapas_atlas PRIVATE moflos_core)
set_target_properties(etapas_atlas PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/herramientas)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/atlas_etapas.png
  COMMAND $<TARGET_FILE:etapas_atlas> ${CMAKE_BINARY_DIR}/atlas_etapas.bmp
  COMMAND ${MOFLOS_PYTHON} -c "import sys; from PIL import Image; Image.open(sys.argv[1]).save(sys.argv[2])"
          ${CMAKE_BINARY_DIR}/atlas_etapas.bmp ${CMAKE_BINARY_DIR}/atlas_etapas.png
  DEPENDS etapas_atlas ${MOFLOS_ETAPAS_CPP}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Drawing the stage atlas"
  VERBATIM)
add_custom_target(atlas_etapas DEPENDS ${CMAKE_BINARY_DIR}/atlas_etapas.png)
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL add_dependencies atlas_etapas recursos)

# Every screen that carries text, drawn headless into BMPs for looking at:
#   <build>/herramientas/capturar_escenas <directory>   (run in the build tree)
add_executable(capturar_escenas ${CMAKE_CURRENT_SOURCE_DIR}/capturar_escenas.cpp)
target_link_libraries(capturar_escenas PRIVATE moflos_core)
set_target_properties(capturar_escenas PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/herramientas)
