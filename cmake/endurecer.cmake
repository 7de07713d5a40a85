# Debian's hardening flags, as dpkg-buildflags gives them with every
# hardening feature on (fortify, stack protector, format checks, relro,
# bindnow), for every target: the packaged game is built this way, and the
# tests and benchmarks run the same code.
#
# Only the hardening is taken: the build type keeps deciding optimisation and
# debug information, and the build path is not remapped. Left out where the
# flags do not belong: a build that does not optimise (fortify needs it), the
# sanitizer build (which checks memory itself), the browser build, and a
# machine without dpkg-buildflags. A packager's own DEB_BUILD_MAINT_OPTIONS
# come after ours, so they win.

option(MOFLOS_ENDURECER "Build with Debian's hardening flags (dpkg-buildflags)" ON)

find_program(MOFLOS_DPKG_BUILDFLAGS dpkg-buildflags)
string(TOUPPER "${CMAKE_BUILD_TYPE}" moflos_tipo)
if(NOT MOFLOS_ENDURECER OR MOFLOS_SANITIZE OR EMSCRIPTEN OR moflos_tipo STREQUAL "DEBUG")
  return()
endif()
if(NOT MOFLOS_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: built without Debian's hardening flags")
  return()
endif()

function(moflos_banderas_debian variable resultado)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env
            "DEB_BUILD_MAINT_OPTIONS=hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}"
            ${MOFLOS_DPKG_BUILDFLAGS} --get ${variable}
    OUTPUT_VARIABLE banderas OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE estado)
  if(NOT estado EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${variable} failed")
  endif()
  separate_arguments(banderas UNIX_COMMAND "${banderas}")
  list(FILTER banderas EXCLUDE REGEX "^-(g|O)|^-f[a-z]*-prefix-map=")
  set(${resultado} ${banderas} PARENT_SCOPE)
endfunction()

moflos_banderas_debian(CPPFLAGS moflos_cpp)
moflos_banderas_debian(CXXFLAGS moflos_cxx)
moflos_banderas_debian(LDFLAGS moflos_ld)
add_compile_options(${moflos_cpp} ${moflos_cxx})
add_link_options(${moflos_ld})
list(JOIN moflos_cpp " " texto_cpp)
list(JOIN moflos_cxx " " texto_cxx)
list(JOIN moflos_ld " " texto_ld)
message(STATUS "Debian hardening: ${texto_cpp} ${texto_cxx} ${texto_ld}")
