# Installation and the Debian package. The game reads its pictures, sounds
# and font relative to its working directory, so everything it reads lives in
# one data directory, and a small launcher in the games directory changes
# into it before starting the program. The layout is Debian's for games: the
# program is architecture-dependent, so it lives apart from the data.
#
#   <prefix>/games/moflos                    launcher
#   <prefix>/lib/games/moflos/moflos         the program
#   <prefix>/share/games/moflos/recursos/    pictures and sounds
#   <prefix>/share/games/moflos/ARCADE_N.ttf the font
#   <prefix>/share/applications, icons/hicolor, metainfo: the desktop side
#   <prefix>/share/doc/moflos/copyright, changelog.gz; share/man/man6/moflos.6.gz
#
# Destinations are relative to the prefix, so `cmake --install --prefix P`,
# a staged install (DESTDIR) and cpack all work. Each directory may be
# changed (MOFLOS_INSTALL_*); the launcher still starts the program in the
# data directory.

set(MOFLOS_INSTALL_JUEGOSDIR "games" CACHE STRING
  "Directory of the launcher, relative to the prefix")
set(MOFLOS_INSTALL_DATOSDIR "${CMAKE_INSTALL_DATADIR}/games/moflos" CACHE STRING
  "Directory of everything the game reads, relative to the prefix")
# The program used to share the data directory; a build tree configured
# then still holds that in its cache, and moves with the layout.
if(MOFLOS_INSTALL_PROGRAMADIR STREQUAL MOFLOS_INSTALL_DATOSDIR)
  unset(MOFLOS_INSTALL_PROGRAMADIR CACHE)
endif()
set(MOFLOS_INSTALL_PROGRAMADIR "lib/games/moflos" CACHE STRING
  "Directory of the game program, relative to the prefix")

set(MOFLOS_EMPAQUETADO ${CMAKE_SOURCE_DIR}/packaging)
set(MOFLOS_EMPAQUETADO_BIN ${CMAKE_BINARY_DIR}/empaquetado)

# The program and what it reads at start-up; a tree whose assets were not
# generated cannot be installed.
install(CODE "
  foreach(generado recursos/imagenes recursos/imagenes/icono/moflos.bmp recursos/sonido ARCADE_N.ttf)
    if(NOT EXISTS \"${CMAKE_BINARY_DIR}/\${generado}\")
      message(FATAL_ERROR \"${CMAKE_BINARY_DIR}/\${generado} is missing: build the recursos target first\")
    endif()
  endforeach()
")
# Only pictures and sounds are taken from the generated tree, so no
# generator leftovers are shipped; the window's icon is one of the pictures.
install(TARGETS moflos RUNTIME DESTINATION ${MOFLOS_INSTALL_PROGRAMADIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/recursos
  DESTINATION ${MOFLOS_INSTALL_DATOSDIR}
  FILES_MATCHING PATTERN "*.bmp" PATTERN "*.wav")
install(FILES ${CMAKE_BINARY_DIR}/ARCADE_N.ttf DESTINATION ${MOFLOS_INSTALL_DATOSDIR})

# The launcher finds the data directory and the program relative to its own
# location, so a moved prefix keeps working; the directories known at
# install time are the fallback. The launcher and the desktop entry are
# written when installing, because only then is the prefix known
# (`cmake --install --prefix` may change it).
set(MOFLOS_DATOS_RELATIVO "")
set(MOFLOS_PROGRAMA_RELATIVO "")
if(NOT IS_ABSOLUTE "${MOFLOS_INSTALL_JUEGOSDIR}" AND NOT IS_ABSOLUTE "${MOFLOS_INSTALL_DATOSDIR}"
   AND NOT IS_ABSOLUTE "${MOFLOS_INSTALL_PROGRAMADIR}")
  file(RELATIVE_PATH MOFLOS_DATOS_RELATIVO
    "/prefijo/${MOFLOS_INSTALL_JUEGOSDIR}" "/prefijo/${MOFLOS_INSTALL_DATOSDIR}")
  file(RELATIVE_PATH MOFLOS_PROGRAMA_RELATIVO
    "/prefijo/${MOFLOS_INSTALL_JUEGOSDIR}" "/prefijo/${MOFLOS_INSTALL_PROGRAMADIR}/moflos")
endif()
install(CODE "
  set(MOFLOS_EMPAQUETADO \"${MOFLOS_EMPAQUETADO}\")
  set(MOFLOS_EMPAQUETADO_BIN \"${MOFLOS_EMPAQUETADO_BIN}\")
  set(MOFLOS_INSTALL_JUEGOSDIR \"${MOFLOS_INSTALL_JUEGOSDIR}\")
  set(MOFLOS_INSTALL_DATOSDIR \"${MOFLOS_INSTALL_DATOSDIR}\")
  set(MOFLOS_INSTALL_PROGRAMADIR \"${MOFLOS_INSTALL_PROGRAMADIR}\")
  set(MOFLOS_DATOS_RELATIVO \"${MOFLOS_DATOS_RELATIVO}\")
  set(MOFLOS_PROGRAMA_RELATIVO \"${MOFLOS_PROGRAMA_RELATIVO}\")
  include(\"${MOFLOS_EMPAQUETADO}/instalar_lanzador.cmake\")
")
install(PROGRAMS ${MOFLOS_EMPAQUETADO_BIN}/moflos DESTINATION ${MOFLOS_INSTALL_JUEGOSDIR})
install(FILES ${MOFLOS_EMPAQUETADO_BIN}/moflos.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MOFLOS_EMPAQUETADO}/io.github.moflos.Moflos.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${MOFLOS_EMPAQUETADO}/copyright ${MOFLOS_EMPAQUETADO_BIN}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${MOFLOS_EMPAQUETADO_BIN}/moflos.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The changelog and the manual page go compressed, as Debian has them; -n
# keeps name and time out, so the same text gives the same bytes.
find_program(MOFLOS_GZIP gzip REQUIRED)
foreach(comprimido changelog moflos.6)
  add_custom_command(
    OUTPUT ${MOFLOS_EMPAQUETADO_BIN}/${comprimido}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MOFLOS_EMPAQUETADO_BIN}
    COMMAND ${CMAKE_COMMAND} -E copy ${MOFLOS_EMPAQUETADO}/${comprimido} ${MOFLOS_EMPAQUETADO_BIN}/${comprimido}
    COMMAND ${MOFLOS_GZIP} -9nf ${MOFLOS_EMPAQUETADO_BIN}/${comprimido}
    DEPENDS ${MOFLOS_EMPAQUETADO}/${comprimido}
    COMMENT "Compressing ${comprimido} for installing"
    VERBATIM)
  list(APPEND MOFLOS_COMPRIMIDOS ${MOFLOS_EMPAQUETADO_BIN}/${comprimido}.gz)
endforeach()
add_custom_target(empaquetado ALL DEPENDS ${MOFLOS_COMPRIMIDOS})

# Icons drawn by tools/iconos.py from the game's own pictures.
get_property(MOFLOS_ICONOS GLOBAL PROPERTY MOFLOS_ICONOS)
foreach(icono IN LISTS MOFLOS_ICONOS)
  get_filename_component(tamano_dir "${icono}" DIRECTORY)
  get_filename_component(tamano "${tamano_dir}" DIRECTORY)
  get_filename_component(tamano "${tamano}" NAME)
  install(FILES "${icono}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${tamano}/apps)
endforeach()

# The Debian package: `cpack -G DEB` in the build directory.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME moflos)
set(CPACK_PACKAGE_VENDOR "Moflos maintainers")
set(CPACK_PACKAGE_CONTACT "Moflos maintainers <maintainers@users.noreply.c-seed-d2d60089.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "isometric puzzle game: lead the moflos to the goal")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# xz, as dpkg-deb itself compresses: the sounds shrink by a third more than
# with CPack's gzip.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/moflos/moflos")
# The synopsis is the summary above; CPack indents these lines and turns the
# empty one into the " ." of a control file.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Small ball creatures, the moflos, walk by themselves over a field of
stacked cubes. With the mouse you take blocks out and put earth cubes back
to build the paths that lead them onto the goal cube before the 90-second
countdown runs out, while spikes and lava wait for the careless.

Thirty-one stages, gems to collect for the stage bonus, apples that buy
another try, and clocks that speed the game up or slow it down.")
# The dependencies are worked out when packaging, by
# packaging/dependencias_deb.cmake, from the program as it was built.
file(GENERATE OUTPUT ${MOFLOS_EMPAQUETADO_BIN}/cpack_proyecto.cmake CONTENT "\
set(MOFLOS_PROGRAMA \"$<TARGET_FILE:moflos>\")
set(MOFLOS_EMPAQUETADO_BIN \"${MOFLOS_EMPAQUETADO_BIN}\")
include(\"${MOFLOS_EMPAQUETADO}/dependencias_deb.cmake\")
")
set(CPACK_PROJECT_CONFIG_FILE ${MOFLOS_EMPAQUETADO_BIN}/cpack_proyecto.cmake)
include(CPack)
