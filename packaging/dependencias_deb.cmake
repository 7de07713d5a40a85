# Run by cpack before it builds the Debian package: works out the package's
# dependencies from the libraries the program links, with dpkg-shlibdeps as
# CPack itself would, and asks for SDL 1.2 as sdl12-compat, the library the
# game is built and tested on: libsdl1.2-compat-shim first, the classic
# libsdl1.2debian as the alternative. apt takes the first alternative of the
# first clause it meets, so the SDL clause leads; the image, mixer and font
# libraries' own need of libsdl1.2debian is then met by what the shim
# provides.
# In: CPACK_GENERATOR, MOFLOS_PROGRAMA (the built program),
#     MOFLOS_EMPAQUETADO_BIN (scratch directory).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(moflos_sdl_compat libsdl1.2-compat-shim)

find_program(MOFLOS_SHLIBDEPS dpkg-shlibdeps REQUIRED)
# dpkg-shlibdeps wants to run in a source tree: an empty debian/control.
set(arbol "${MOFLOS_EMPAQUETADO_BIN}/shlibdeps")
file(REMOVE_RECURSE "${arbol}")
file(WRITE "${arbol}/debian/control" "")
execute_process(COMMAND ${MOFLOS_SHLIBDEPS} -O "${MOFLOS_PROGRAMA}"
  WORKING_DIRECTORY "${arbol}"
  OUTPUT_VARIABLE salida ERROR_VARIABLE errores RESULT_VARIABLE estado
  OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${arbol}")
if(NOT estado EQUAL 0 OR NOT salida MATCHES "^shlibs:Depends=")
  message(FATAL_ERROR "dpkg-shlibdeps on ${MOFLOS_PROGRAMA} failed:\n${errores}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" salida "${salida}")
string(REPLACE ", " ";" clausulas "${salida}")

set(sdl "")
set(resto "")
foreach(clausula IN LISTS clausulas)
  if(clausula MATCHES "^libsdl1\\.2debian( |$)")
    set(sdl "${moflos_sdl_compat} | ${clausula}")
  else()
    list(APPEND resto "${clausula}")
  endif()
endforeach()
if(sdl STREQUAL "")
  message(FATAL_ERROR "dpkg-shlibdeps gave no libsdl1.2debian dependency to offer "
    "${moflos_sdl_compat} for: ${salida}")
endif()
list(JOIN resto ", " resto)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${sdl}, ${resto}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
