# Stage tests: the catalogue against its summary, and one replay of the
# recorded solution of every stage through the real input handler and world.
add_executable(test_etapas_catalogo test_etapas_catalogo.cpp)
target_link_libraries(test_etapas_catalogo PRIVATE moflos_core GTest::gtest_main)
gtest_discover_tests(test_etapas_catalogo
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DISCOVERY_MODE PRE_TEST
  PROPERTIES LABELS sanitizable
             ${MOFLOS_ENTORNO_SIN_PANTALLA})

add_executable(test_etapas_visibles test_etapas_visibles.cpp)
target_link_libraries(test_etapas_visibles PRIVATE moflos_core GTest::gtest_main)
gtest_discover_tests(test_etapas_visibles
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DISCOVERY_MODE PRE_TEST
  PROPERTIES LABELS sanitizable
             ${MOFLOS_ENTORNO_SIN_PANTALLA})

add_executable(test_etapas_replay test_etapas_replay.cpp)
target_link_libraries(test_etapas_replay PRIVATE moflos_repeticion GTest::gtest_main)
target_compile_definitions(test_etapas_replay PRIVATE
  MOFLOS_DIR_SOLUCIONES="${CMAKE_SOURCE_DIR}/stages/soluciones")
# About half a second for all 31 replays in a normal build, some 30 s of CPU
# under the sanitizers: they run there too.
gtest_discover_tests(test_etapas_replay
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DISCOVERY_MODE PRE_TEST
  PROPERTIES LABELS sanitizable
             ${MOFLOS_ENTORNO_SIN_PANTALLA})

# Time to think: every designed stage's solution replayed with all its
# clicks delayed, step by step. Some forty replays a stage, a few seconds in
# all in a normal build; too slow under the sanitizers, so not run there.
add_executable(test_etapas_tiempo test_etapas_tiempo.cpp)
target_link_libraries(test_etapas_tiempo PRIVATE moflos_repeticion GTest::gtest_main)
target_compile_definitions(test_etapas_tiempo PRIVATE
  MOFLOS_DIR_SOLUCIONES="${CMAKE_SOURCE_DIR}/stages/soluciones")
gtest_discover_tests(test_etapas_tiempo
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DISCOVERY_MODE PRE_TEST
  PROPERTIES ${MOFLOS_ENTORNO_SIN_PANTALLA})
