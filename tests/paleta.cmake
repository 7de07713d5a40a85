# The pictures: the image catalogue's getters and preparation, the generated
# files and their geometry, and the generator's determinism.
foreach(prueba test_paleta test_paleta_archivos test_paleta_mar test_paleta_arranque test_paleta_saltos)
  moflos_prueba(${prueba} RECURSOS ETIQUETA sanitizable)
endforeach()
# A picture's conversion to the screen's format fails on request; its freeing is watched.
target_link_options(test_paleta_arranque PRIVATE -Wl,--wrap=SDL_DisplayFormat,--wrap=SDL_DisplayFormatAlpha,--wrap=SDL_FreeSurface)

# The pictures read ahead of their preparation (the desktop's, beside the video set-up).
moflos_prueba(test_imagen_antes ETIQUETA sanitizable)

# Runs the Python generator twice; nothing in it for the sanitizers to watch.
moflos_prueba(test_paleta_generador RECURSOS SIN_JUEGO)
target_compile_definitions(test_paleta_generador PRIVATE
  MOFLOS_PYTHON="${MOFLOS_PYTHON}"
  MOFLOS_GENERADOR_IMAGENES="${CMAKE_SOURCE_DIR}/tools/imagenes/generar.py")

# The pictures kept apart on the screen: colour differences measured with
# Little CMS; and the block pointer as the renderer draws it on the floor,
# over the animated surfaces: the real start-up and renderer, the same
# colour measure.
pkg_check_modules(LCMS2 REQUIRED IMPORTED_TARGET lcms2)
foreach(prueba test_paleta_contraste test_paleta_puntero_suelo)
  moflos_prueba(${prueba} RECURSOS BIBLIOTECAS moflos_core PkgConfig::LCMS2 ETIQUETA sanitizable)
endforeach()

# The small desktop icons, as iconos.py writes them.
get_property(moflos_iconos GLOBAL PROPERTY MOFLOS_ICONOS)
list(GET moflos_iconos 0 moflos_icono)
get_filename_component(moflos_iconos_dir "${moflos_icono}" DIRECTORY)   # <n>x<n>/apps
get_filename_component(moflos_iconos_dir "${moflos_iconos_dir}" DIRECTORY)
get_filename_component(moflos_iconos_dir "${moflos_iconos_dir}" DIRECTORY)
moflos_prueba(test_iconos RECURSOS ETIQUETA sanitizable)
target_compile_definitions(test_iconos PRIVATE MOFLOS_ICONOS_DIR="${moflos_iconos_dir}")

# Readable for every eye: the moflo and both pointers against every surface
# in the frames, under the colour-blindness simulations, and the materials
# in greyscale.
moflos_prueba(test_paleta_vision RECURSOS BIBLIOTECAS moflos_core PkgConfig::LCMS2 ETIQUETA sanitizable)
