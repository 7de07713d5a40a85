# Run while installing, once the prefix is known: writes the launcher and the
# desktop entry with the installed paths into the build tree, from where the
# install rules that follow copy them.
# In: CMAKE_INSTALL_PREFIX, MOFLOS_EMPAQUETADO, MOFLOS_EMPAQUETADO_BIN,
#     MOFLOS_INSTALL_JUEGOSDIR, MOFLOS_INSTALL_DATOSDIR, MOFLOS_INSTALL_PROGRAMADIR,
#     MOFLOS_DATOS_RELATIVO, MOFLOS_PROGRAMA_RELATIVO.

function(moflos_ruta_instalada destino resultado)
  if(IS_ABSOLUTE "${destino}")
    set(${resultado} "${destino}" PARENT_SCOPE)
  else()
    get_filename_component(prefijo "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
    set(${resultado} "${prefijo}/${destino}" PARENT_SCOPE)
  endif()
endfunction()

moflos_ruta_instalada("${MOFLOS_INSTALL_DATOSDIR}" datos)
moflos_ruta_instalada("${MOFLOS_INSTALL_PROGRAMADIR}" programa)
moflos_ruta_instalada("${MOFLOS_INSTALL_JUEGOSDIR}" juegos)

# The launcher: each fallback path as one single-quoted shell word.
function(moflos_palabra_sh texto resultado)
  string(REPLACE "'" "'\\''" texto "${texto}")
  set(${resultado} "'${texto}'" PARENT_SCOPE)
endfunction()
moflos_palabra_sh("${datos}" MOFLOS_DATOS_INSTALADOS)
moflos_palabra_sh("${programa}/moflos" MOFLOS_PROGRAMA_INSTALADO)
configure_file("${MOFLOS_EMPAQUETADO}/moflos.in" "${MOFLOS_EMPAQUETADO_BIN}/moflos" @ONLY)

# The desktop entry starts the launcher by its full path, so that a menu
# finds it whether or not the games directory is on PATH. Exec quotes an
# argument with spaces and escapes ", `, $ and \ inside the quotes; the
# value itself escapes \ once more.
set(exec "${juegos}/moflos")
if(exec MATCHES "[ \t\"'`$\\\\<>~|&;*?#()]")
  string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\\\"" exec "${exec}")
  string(REPLACE "`" "\\\\`" exec "${exec}")
  string(REPLACE "$" "\\\\$" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
file(READ "${MOFLOS_EMPAQUETADO}/moflos.desktop" entrada)
string(FIND "${entrada}" "\nExec=moflos\n" sitio)
if(sitio EQUAL -1)
  message(FATAL_ERROR "moflos.desktop has no line Exec=moflos to fill in")
endif()
string(REPLACE "\nExec=moflos\n" "\nExec=${exec}\n" entrada "${entrada}")
file(WRITE "${MOFLOS_EMPAQUETADO_BIN}/moflos.desktop" "${entrada}")
