# Stage tests: the catalogue against its summary, and one replay of the
# recorded solution of every stage through the real input handler and world.
moflos_prueba(test_etapas_catalogo ETIQUETA sanitizable)
moflos_prueba(test_etapas_visibles ETIQUETA sanitizable)

# About half a second for all 31 replays in a normal build, some 30 s of CPU
# under the sanitizers: they run there too. The reader of the solution files
# is checked here as well.
moflos_prueba(test_etapas_replay BIBLIOTECAS moflos_repeticion ETIQUETA sanitizable)
target_compile_definitions(test_etapas_replay PRIVATE
  MOFLOS_DIR_SOLUCIONES="${CMAKE_SOURCE_DIR}/stages/soluciones")

# Time to think: every designed stage's solution replayed with all its
# clicks delayed, step by step. Some forty replays a stage, a few seconds in
# all in a normal build; too slow under the sanitizers, so not run there.
moflos_prueba(test_etapas_tiempo BIBLIOTECAS moflos_repeticion)
target_compile_definitions(test_etapas_tiempo PRIVATE
  MOFLOS_DIR_SOLUCIONES="${CMAKE_SOURCE_DIR}/stages/soluciones")
