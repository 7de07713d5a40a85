# Packaging: the desktop entry and the AppStream metainfo pass Debian's
# validators, a staged install holds every file, and the installed launcher
# starts the game from anywhere.
find_program(MOFLOS_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(MOFLOS_APPSTREAMCLI appstreamcli)
foreach(herramienta MOFLOS_DESKTOP_FILE_VALIDATE MOFLOS_APPSTREAMCLI)
  if(NOT ${herramienta})
    # Still registered, so that a machine without the tool fails loudly.
    set(${herramienta} ${herramienta}-not-found)
  endif()
endforeach()

add_test(NAME Paquete.desktop_entry_validates
  COMMAND ${MOFLOS_DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/packaging/moflos.desktop)
# desktop-file-validate exits 0 on mere hints and warnings; any output fails.
set_tests_properties(Paquete.desktop_entry_validates PROPERTIES FAIL_REGULAR_EXPRESSION ".")

add_test(NAME Paquete.metainfo_validates
  COMMAND ${MOFLOS_APPSTREAMCLI} validate --no-net --no-color
          ${CMAKE_SOURCE_DIR}/packaging/io.github.moflos.Moflos.metainfo.xml)
set_tests_properties(Paquete.metainfo_validates PROPERTIES FAIL_REGULAR_EXPRESSION "^[EW]: |\n[EW]: ")

add_test(NAME Paquete.staged_install_has_every_file
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR}
          "-DRAIZ=${CMAKE_BINARY_DIR}/paquete prueba/raíz"
          -DDESKTOP_FILE_VALIDATE=${MOFLOS_DESKTOP_FILE_VALIDATE}
          -DAPPSTREAMCLI=${MOFLOS_APPSTREAMCLI}
          -P ${CMAKE_SOURCE_DIR}/packaging/comprobar_instalacion.cmake)

add_test(NAME Paquete.launcher_starts_game_from_anywhere
  COMMAND sh ${CMAKE_SOURCE_DIR}/packaging/probar_lanzador.sh
          ${CMAKE_BINARY_DIR} "${CMAKE_BINARY_DIR}/paquete prueba/lanzador")
set_tests_properties(Paquete.staged_install_has_every_file Paquete.launcher_starts_game_from_anywhere
  PROPERTIES TIMEOUT 120)
