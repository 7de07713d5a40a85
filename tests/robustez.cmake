# Robustness: random play through the real input handler and frame loop
# (bounded here; tests/robustez/fuzz_largo.sh and soak.sh run the long
# versions), a short soak with its memory samples, and the whole program
# started on a broken install, without a display, without sound and in a
# directory it must not write to.
add_executable(fuzz_eventos fuzz_eventos.cpp)
target_link_libraries(fuzz_eventos PRIVATE moflos_core)
target_compile_definitions(fuzz_eventos PRIVATE
  MOFLOS_DIR_SOLUCIONES="${CMAKE_SOURCE_DIR}/stages/soluciones")
add_dependencies(fuzz_eventos recursos)
set_target_properties(fuzz_eventos PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/herramientas)

set(MOFLOS_SIN_PANTALLA "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")

# Stops as soon as every scene has been entered (about 2000 turns); the
# bound is only there to fail a run that never gets there.
add_test(NAME Robustez.random_play_reaches_every_scene_keeping_every_invariant
  COMMAND fuzz_eventos --turnos 12000 --semilla 2 --todas-las-escenas)
add_test(NAME Robustez.random_input_with_another_seed_keeps_every_invariant
  COMMAND fuzz_eventos --turnos 2500 --semilla 20261218)
# No audio device: the same random play, in silence.
add_test(NAME Robustez.random_play_without_an_audio_device_keeps_every_invariant
  COMMAND fuzz_eventos --turnos 1500 --semilla 5)
set_tests_properties(
  Robustez.random_play_reaches_every_scene_keeping_every_invariant
  Robustez.random_input_with_another_seed_keeps_every_invariant
  PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR} LABELS sanitizable
             ENVIRONMENT "${MOFLOS_SIN_PANTALLA}")
set_tests_properties(Robustez.random_play_without_an_audio_device_keeps_every_invariant
  PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR} LABELS sanitizable
             ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=no_such_driver")

# A minute and a half of game time; the resident set after the first
# minute may not grow. Under AddressSanitizer the allocator's quarantine
# grows by design, so memory is measured in the plain build only.
add_test(NAME Robustez.game_time_soak_keeps_resident_memory_flat
  COMMAND fuzz_eventos --minutos 1.5 --semilla 3 --memoria)
set_tests_properties(Robustez.game_time_soak_keeps_resident_memory_flat
  PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR} ENVIRONMENT "${MOFLOS_SIN_PANTALLA}")
