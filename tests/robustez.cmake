# Robustness: random play through the real input handler and frame loop
# (bounded here; tests/robustez/fuzz_largo.sh and soak.sh run the long
# versions), a short soak with its memory samples, and the whole program
# started on a broken install, without a display, without sound and in a
# directory it must not write to.
add_executable(fuzz_eventos fuzz_eventos.cpp)
target_link_libraries(fuzz_eventos PRIVATE moflos_soluciones)
target_compile_definitions(fuzz_eventos PRIVATE
  MOFLOS_DIR_SOLUCIONES="${CMAKE_SOURCE_DIR}/stages/soluciones")
add_dependencies(fuzz_eventos recursos)
set_target_properties(fuzz_eventos PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/herramientas)

set(MOFLOS_SIN_PANTALLA "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")

# The interval timers across the wrap of SDL's tick count.
moflos_prueba(test_robustez_reloj ETIQUETA sanitizable)

# The recorded solutions are read whole before play: a faulty line ends the
# run at once, named by its file and line.
add_test(NAME Robustez.a_faulty_solution_line_stops_random_play_naming_its_place
  COMMAND sh -c "\"$@\"; echo \"exit status $?\"" sh
          $<TARGET_FILE:fuzz_eventos> --turnos 10 --soluciones ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/soluciones_rotas)
set_tests_properties(Robustez.a_faulty_solution_line_stops_random_play_naming_its_place
  PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR} LABELS sanitizable ENVIRONMENT "${MOFLOS_SIN_PANTALLA}"
             PASS_REGULAR_EXPRESSION "soluciones_rotas/etapa_00\\.txt:3: expected[^\n]*\nexit status 2")

# Stops as soon as every scene has been entered (1500 to 2500 turns, by
# seed); the bound is only there to fail a run that never gets there. Every
# run fails on a scene that outlasts its bound (a summary that never
# unlocks, a countdown that never ends, an ending that never hands over).
add_test(NAME Robustez.random_play_reaches_every_scene_keeping_every_invariant
  COMMAND fuzz_eventos --turnos 20000 --semilla 2 --todas-las-escenas)
add_test(NAME Robustez.random_input_with_another_seed_keeps_every_invariant
  COMMAND fuzz_eventos --turnos 2500 --semilla 20261218)
# The loop's tick count wraps round (after 49.7 days of running) during
# play: no wait may grow past the game's longest pause.
add_test(NAME Robustez.random_play_across_the_wrap_of_the_tick_count_keeps_waits_short
  COMMAND fuzz_eventos --turnos 1500 --semilla 7013 --ticks 4294960283)
set_tests_properties(Robustez.random_play_across_the_wrap_of_the_tick_count_keeps_waits_short
  PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR} LABELS sanitizable
             ENVIRONMENT "${MOFLOS_SIN_PANTALLA}")
# No audio device: the same random play, in silence, through every scene.
add_test(NAME Robustez.random_play_without_an_audio_device_keeps_every_invariant
  COMMAND fuzz_eventos --turnos 20000 --semilla 5 --todas-las-escenas)
set_tests_properties(
  Robustez.random_play_reaches_every_scene_keeping_every_invariant
  Robustez.random_input_with_another_seed_keeps_every_invariant
  PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR} LABELS sanitizable
             ENVIRONMENT "${MOFLOS_SIN_PANTALLA}")
set_tests_properties(Robustez.random_play_without_an_audio_device_keeps_every_invariant
  PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR} LABELS sanitizable
             ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=no_such_driver")

# A quit request in the same turn as the click on the last stage's summary:
# the exit question stands over the ending, whose counters are the last
# stage's (near turn 4100 of this seed). Plain build only, where it takes 25 s.
add_test(NAME Robustez.random_play_asking_to_quit_over_the_ending_keeps_every_invariant
  COMMAND fuzz_eventos --turnos 20000 --semilla 18 --todas-las-escenas)
set_tests_properties(Robustez.random_play_asking_to_quit_over_the_ending_keeps_every_invariant
  PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR} ENVIRONMENT "${MOFLOS_SIN_PANTALLA}")

# Patient play: no pause, no decree, until a stage is lost to the
# countdown (one countdown, about 4900 turns); fails if none ever is. The
# same play as above, only longer: plain build only, where it takes 15 s.
add_test(NAME Robustez.patient_play_loses_a_stage_to_the_countdown
  COMMAND fuzz_eventos --turnos 12000 --semilla 1 --paciente)
set_tests_properties(Robustez.patient_play_loses_a_stage_to_the_countdown
  PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR} ENVIRONMENT "${MOFLOS_SIN_PANTALLA}")

# A minute and a half of game time; the resident set after the first
# minute may not grow. Under AddressSanitizer the allocator's quarantine
# grows by design, so memory is measured in the plain build only.
add_test(NAME Robustez.game_time_soak_keeps_resident_memory_flat
  COMMAND fuzz_eventos --minutos 1.5 --semilla 3 --memoria)
set_tests_properties(Robustez.game_time_soak_keeps_resident_memory_flat
  PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR} ENVIRONMENT "${MOFLOS_SIN_PANTALLA}")

# The whole program on a broken install: one file missing, replaced by
# text, or cut to half, in a private copy of the asset tree. Each must end
# start-up with status 1 and one line naming the file. The files: the first
# picture loaded, a translucent cube, one in a folder whose name has a
# space, the last picture loaded, the first tune, the tune whose name has a
# space, the last effect, and the font.
set(MOFLOS_ARCHIVOS_ROTOS
  fase_bmp "recursos/imagenes/frames/fases/fase.bmp"
  zafiro_bmp "recursos/imagenes/bloques/cubo_zafiro.bmp"
  salto_bmp "recursos/imagenes/objetos/heroe/DERARR/Saltando/mismo nivel/bola_saltando_11.bmp"
  sombra_bmp "recursos/imagenes/sombra/sombra_bloques.bmp"
  inicio_wav "recursos/sonido/musica/Inicio.wav"
  musica_juego_wav "recursos/sonido/musica/musica juego.wav"
  muerte_wav "recursos/sonido/efectos/muerte.wav"
  fuente_ttf "ARCADE_N.ttf")
set(MOFLOS_SCRIPTS_ROBUSTEZ ${CMAKE_CURRENT_SOURCE_DIR}/robustez)
list(LENGTH MOFLOS_ARCHIVOS_ROTOS n)
math(EXPR ultimo "${n} - 1")
foreach(i RANGE 0 ${ultimo} 2)
  math(EXPR j "${i} + 1")
  list(GET MOFLOS_ARCHIVOS_ROTOS ${i} nombre)
  list(GET MOFLOS_ARCHIVOS_ROTOS ${j} archivo)
  foreach(modo falta basura cortado)
    add_test(NAME Robustez.broken_install_${modo}_${nombre}_ends_start_up_with_one_line
      COMMAND bash ${MOFLOS_SCRIPTS_ROBUSTEZ}/arranque_roto.sh ${CMAKE_BINARY_DIR} ${modo} "${archivo}")
    set_tests_properties(Robustez.broken_install_${modo}_${nombre}_ends_start_up_with_one_line
      PROPERTIES LABELS sanitizable)
  endforeach()
endforeach()

# Files that load but do not fit: a picture of the wrong size in a cube
# slot, a shadow, the sea, the overlay, the ending and a moflo frame, and a
# font whose letters do not advance (made from the game's own font).
set(MOFLOS_PIEZAS_ROTAS ${CMAKE_BINARY_DIR}/piezas_rotas)
set(MOFLOS_FUENTES_DANADAS ${MOFLOS_PIEZAS_ROTAS}/sin_espacio/ARCADE_N.ttf
    ${MOFLOS_PIEZAS_ROTAS}/letra_en_blanco/ARCADE_N.ttf ${MOFLOS_PIEZAS_ROTAS}/letra_fuera/ARCADE_N.ttf
    ${MOFLOS_PIEZAS_ROTAS}/espacio_con_mota/ARCADE_N.ttf)
add_custom_command(
  OUTPUT ${MOFLOS_PIEZAS_ROTAS}/grande.bmp ${MOFLOS_PIEZAS_ROTAS}/diminuta.bmp
         ${MOFLOS_PIEZAS_ROTAS}/ARCADE_N.ttf ${MOFLOS_PIEZAS_ROTAS}/sin_interrogacion/ARCADE_N.ttf
         ${MOFLOS_PIEZAS_ROTAS}/sin_letras/ARCADE_N.ttf ${MOFLOS_FUENTES_DANADAS}
  COMMAND ${MOFLOS_PYTHON} ${MOFLOS_SCRIPTS_ROBUSTEZ}/piezas_rotas.py ${CMAKE_BINARY_DIR}/ARCADE_N.ttf ${MOFLOS_PIEZAS_ROTAS}
  DEPENDS ${MOFLOS_SCRIPTS_ROBUSTEZ}/piezas_rotas.py ${CMAKE_BINARY_DIR}/ARCADE_N.ttf
  COMMENT "Writing wrong-sized pictures and a font without advances for the start-up tests"
  VERBATIM)
add_custom_target(piezas_rotas ALL
  DEPENDS ${MOFLOS_PIEZAS_ROTAS}/grande.bmp ${MOFLOS_PIEZAS_ROTAS}/diminuta.bmp
          ${MOFLOS_PIEZAS_ROTAS}/ARCADE_N.ttf ${MOFLOS_PIEZAS_ROTAS}/sin_interrogacion/ARCADE_N.ttf
          ${MOFLOS_PIEZAS_ROTAS}/sin_letras/ARCADE_N.ttf ${MOFLOS_FUENTES_DANADAS})
# The font is made by another directory's rule: only the target orders it.
add_dependencies(piezas_rotas recursos)
set(MOFLOS_TAMANOS_ROTOS
  cubo "recursos/imagenes/bloques/cubo_rojo.bmp" 40x60
  sombra "recursos/imagenes/sombra/brillo.bmp" 40x60
  mar "recursos/imagenes/fondos/mar/fondo_7.bmp" 40x40
  mascara "recursos/imagenes/mascaras/mascara_1.bmp" 20x20
  final "recursos/imagenes/frames/The_end.bmp" 640x3080
  moflo "recursos/imagenes/objetos/heroe/IZQARR/bola_2.bmp" 20x20)
list(LENGTH MOFLOS_TAMANOS_ROTOS n)
math(EXPR ultimo "${n} - 1")
foreach(i RANGE 0 ${ultimo} 3)
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  list(GET MOFLOS_TAMANOS_ROTOS ${i} nombre)
  list(GET MOFLOS_TAMANOS_ROTOS ${j} archivo)
  list(GET MOFLOS_TAMANOS_ROTOS ${k} tamano)
  foreach(pieza grande:400x400 diminuta:1x1)
    string(REPLACE ":" ";" pieza "${pieza}")
    list(GET pieza 0 pieza_nombre)
    list(GET pieza 1 pieza_tamano)
    set(prueba Robustez.broken_install_${pieza_nombre}_${nombre}_picture_ends_start_up_naming_both_sizes)
    add_test(NAME ${prueba}
      COMMAND bash ${MOFLOS_SCRIPTS_ROBUSTEZ}/arranque_roto.sh ${CMAKE_BINARY_DIR} cambiado "${archivo}"
              ${MOFLOS_PIEZAS_ROTAS}/${pieza_nombre}.bmp "${pieza_tamano}, expected ${tamano}")
    set_tests_properties(${prueba} PROPERTIES LABELS sanitizable)
  endforeach()
endforeach()
# Fonts that open and draw but not the game's letters: one whose letters do
# not advance, one without "?" (the exit question would end in the .notdef
# box) and one whose every code point falls to .notdef (boxes everywhere);
# the message names the first letter the font lacks.
foreach(caso
    "without_advances|ARCADE_N.ttf|do not advance"
    "without_a_question_mark|sin_interrogacion/ARCADE_N.ttf|has no letter \"?\""
    "without_any_letter|sin_letras/ARCADE_N.ttf|has no letter \"0\""
    "without_the_space|sin_espacio/ARCADE_N.ttf|has no space"
    "with_a_blank_letter|letra_en_blanco/ARCADE_N.ttf|letter \"A\" is blank"
    "with_a_letter_off_its_line|letra_fuera/ARCADE_N.ttf|letter \"B\" is blank")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 nombre)
  list(GET caso 1 sustituto)
  list(GET caso 2 texto)
  set(prueba Robustez.broken_install_font_${nombre}_ends_start_up_with_one_line)
  add_test(NAME ${prueba}
    COMMAND bash ${MOFLOS_SCRIPTS_ROBUSTEZ}/arranque_roto.sh ${CMAKE_BINARY_DIR} cambiado ARCADE_N.ttf
            ${MOFLOS_PIEZAS_ROTAS}/${sustituto} "${texto}")
  set_tests_properties(${prueba} PROPERTIES LABELS sanitizable)
endforeach()

add_test(NAME Robustez.no_display_ends_with_one_line
  COMMAND bash ${MOFLOS_SCRIPTS_ROBUSTEZ}/sin_pantalla.sh ${CMAKE_BINARY_DIR})
add_test(NAME Robustez.no_audio_device_plays_on_silently
  COMMAND bash ${MOFLOS_SCRIPTS_ROBUSTEZ}/sin_audio.sh ${CMAKE_BINARY_DIR})
set_tests_properties(Robustez.no_display_ends_with_one_line Robustez.no_audio_device_plays_on_silently
  PROPERTIES LABELS sanitizable)
# Traced with strace through every scene: plain build only.
add_test(NAME Robustez.read_only_directory_changes_nothing
  COMMAND bash ${MOFLOS_SCRIPTS_ROBUSTEZ}/solo_lectura.sh ${CMAKE_BINARY_DIR})
