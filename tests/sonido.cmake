# The sounds: the generated files and the sound bank that loads them.
foreach(prueba test_sonido_archivos test_sonido_banco test_sonido_mezcla)
  moflos_prueba(${prueba} RECURSOS ETIQUETA sanitizable)
endforeach()
target_compile_definitions(test_sonido_archivos PRIVATE
  MOFLOS_PYTHON="${MOFLOS_PYTHON}"
  MOFLOS_GENERADOR_SONIDOS="${CMAKE_SOURCE_DIR}/tools/sonidos/generar.py")

# What loading a sound keeps: the loader's calls to SDL and the mixer
# caught on their way.
moflos_prueba(test_sonido_carga RECURSOS ETIQUETA sanitizable)
target_link_options(test_sonido_carga PRIVATE -Wl,--wrap=SDL_LoadWAV_RW -Wl,--wrap=SDL_FreeWAV
  -Wl,--wrap=Mix_LoadWAV_RW -Wl,--wrap=Mix_FreeChunk)
