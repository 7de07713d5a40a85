# The fast drawing: the playfield renderer checked pixel for pixel against
# the drawing order written out plainly, on every stage.
moflos_prueba(test_marco_referencia RECURSOS ETIQUETA sanitizable)

# Random play on every stage against the whole redraw, after every frame:
# a fixed seed here, any seed on demand (MOFLOS_AZAR_SEMILLA).
moflos_prueba(test_marco_azar RECURSOS ETIQUETA sanitizable)
# Its own loops over every pixel of two frames optimised in every build:
# unoptimised under the sanitizers they would cost more than the frames.
set_source_files_properties(test_marco_azar.cpp PROPERTIES COMPILE_OPTIONS "-O2")

# Turns run without drawing change the world as drawn ones: every stage
# replayed by its recorded clicks through the game's loop with no turn drawn
# and with the turns around every step, click and change drawn. The flip is
# left out (the test defines it).
moflos_prueba(test_turnos_sin_dibujo RECURSOS BIBLIOTECAS moflos_repeticion)
target_compile_definitions(test_turnos_sin_dibujo PRIVATE
  MOFLOS_DIR_SOLUCIONES="${CMAKE_SOURCE_DIR}/stages/soluciones")
target_link_options(test_turnos_sin_dibujo PRIVATE -Wl,--wrap=SDL_Flip)

# A frame of play not presented is the picture on the screen: several
# stages replayed through the loop, every frame's pixels compared.
moflos_prueba(test_presentar RECURSOS BIBLIOTECAS moflos_repeticion)
target_compile_definitions(test_presentar PRIVATE
  MOFLOS_DIR_SOLUCIONES="${CMAKE_SOURCE_DIR}/stages/soluciones")

# The browser's layer (the sea apart, every phase of the block frames
# composed with the stage) on the desktop: its policy built into the test
# in place of the desktop's, which the linker then leaves in the library.
moflos_prueba(test_capa_lienzo RECURSOS ETIQUETA sanitizable)
target_sources(test_capa_lienzo PRIVATE ${CMAKE_SOURCE_DIR}/src/web/dibujo_politica.cpp)
