# Stage design tools: the replay of recorded solutions (a library shared
# with the stage tests) and the explorer that lists what happens in a stage
# under a candidate solution. Host programs in the build tree, not installed.
add_library(moflos_repeticion STATIC ${CMAKE_CURRENT_SOURCE_DIR}/etapas_repeticion.cpp)
target_include_directories(moflos_repeticion PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(moflos_repeticion PUBLIC moflos_core)

add_executable(etapas_simular ${CMAKE_CURRENT_SOURCE_DIR}/etapas_simular.cpp)
target_link_libraries(etapas_simular PRIVATE moflos_repeticion)
set_target_properties(etapas_simular PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/herramientas)
