# The stage catalogue: every stages/etapa_NN.txt that exists (NN = 00 .. 30)
# is compiled by tools/compilar_etapas.py into one C++ table in the build
# tree, MOFLOS_ETAPAS_CPP, which moflos_core compiles. A stage number
# without a file simply has no definition.
set(MOFLOS_ETAPAS_DIR ${CMAKE_SOURCE_DIR}/stages)
set(MOFLOS_ETAPAS_SCRIPT ${CMAKE_SOURCE_DIR}/tools/compilar_etapas.py)
set(MOFLOS_ETAPAS_CPP ${CMAKE_BINARY_DIR}/generado/etapas_generadas.cpp)

set(MOFLOS_ETAPAS_FICHEROS "")
foreach(numero RANGE 0 30)
  if(numero LESS 10)
    set(nn "0${numero}")
  else()
    set(nn "${numero}")
  endif()
  set(fichero ${MOFLOS_ETAPAS_DIR}/etapa_${nn}.txt)
  if(EXISTS ${fichero})
    list(APPEND MOFLOS_ETAPAS_FICHEROS ${fichero})
  endif()
endforeach()

# A stage file added to stages/ changes the directory, which re-runs the
# configuration and so picks the new file up.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MOFLOS_ETAPAS_DIR})

add_custom_command(
  OUTPUT ${MOFLOS_ETAPAS_CPP}
  COMMAND ${MOFLOS_PYTHON} ${MOFLOS_ETAPAS_SCRIPT} -o ${MOFLOS_ETAPAS_CPP} ${MOFLOS_ETAPAS_FICHEROS}
  DEPENDS ${MOFLOS_ETAPAS_SCRIPT} ${MOFLOS_ETAPAS_FICHEROS}
  COMMENT "Compiling the stage definitions"
  VERBATIM)
add_custom_target(etapas DEPENDS ${MOFLOS_ETAPAS_CPP})
set_source_files_properties(${MOFLOS_ETAPAS_CPP} PROPERTIES GENERATED TRUE)

# Only the target `etapas` carries the rule, so that two targets never run
# it at once. moflos_core (made later, in src/) and `recursos` wait for it;
# the calls are deferred until every directory has been read.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL add_dependencies moflos_core etapas)
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL add_dependencies recursos etapas)
