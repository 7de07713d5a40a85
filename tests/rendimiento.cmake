# The fast drawing: the playfield renderer checked pixel for pixel against
# the drawing order written out plainly, on every stage.
add_executable(test_marco_referencia test_marco_referencia.cpp)
target_link_libraries(test_marco_referencia PRIVATE moflos_core GTest::gtest_main)
add_dependencies(test_marco_referencia recursos)
gtest_discover_tests(test_marco_referencia
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DISCOVERY_MODE PRE_TEST
  # one variable a property: a list here would be split by the discovery
  PROPERTIES LABELS sanitizable
             ENVIRONMENT "SDL_VIDEODRIVER=dummy"
             ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")

# Turns run without drawing change the world as drawn ones: every stage
# replayed by its recorded clicks through the game's loop, with every turn
# drawn and with every other one.
add_executable(test_turnos_sin_dibujo test_turnos_sin_dibujo.cpp)
target_link_libraries(test_turnos_sin_dibujo PRIVATE moflos_repeticion GTest::gtest_main)
target_compile_definitions(test_turnos_sin_dibujo PRIVATE
  MOFLOS_DIR_SOLUCIONES="${CMAKE_SOURCE_DIR}/stages/soluciones")
add_dependencies(test_turnos_sin_dibujo recursos)
gtest_discover_tests(test_turnos_sin_dibujo
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy"
             ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")

# A frame of play not presented is the picture on the screen: several
# stages replayed through the loop, every frame's pixels compared.
add_executable(test_presentar test_presentar.cpp)
target_link_libraries(test_presentar PRIVATE moflos_repeticion GTest::gtest_main)
target_compile_definitions(test_presentar PRIVATE
  MOFLOS_DIR_SOLUCIONES="${CMAKE_SOURCE_DIR}/stages/soluciones")
add_dependencies(test_presentar recursos)
gtest_discover_tests(test_presentar
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy"
             ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
