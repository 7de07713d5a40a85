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

# Random play on every stage against the whole redraw, after every frame:
# a fixed seed here, any seed on demand (MOFLOS_AZAR_SEMILLA).
add_executable(test_marco_azar test_marco_azar.cpp)
target_link_libraries(test_marco_azar PRIVATE moflos_core GTest::gtest_main)
add_dependencies(test_marco_azar recursos)
# Its own loops over every pixel of two frames optimised in every build:
# unoptimised under the sanitizers they would cost more than the frames.
set_source_files_properties(test_marco_azar.cpp PROPERTIES COMPILE_OPTIONS "-O2")
gtest_discover_tests(test_marco_azar
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DISCOVERY_MODE PRE_TEST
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

# The browser's layer (the sea apart, every phase of the block frames
# composed with the stage) on the desktop, its platform's answer caught.
add_executable(test_capa_lienzo test_capa_lienzo.cpp)
target_link_libraries(test_capa_lienzo PRIVATE moflos_core GTest::gtest_main)
target_link_options(test_capa_lienzo PRIVATE -Wl,--wrap=_Z14blitPorLlamadav)
add_dependencies(test_capa_lienzo recursos)
gtest_discover_tests(test_capa_lienzo
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DISCOVERY_MODE PRE_TEST
  PROPERTIES LABELS sanitizable
             ENVIRONMENT "SDL_VIDEODRIVER=dummy"
             ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
