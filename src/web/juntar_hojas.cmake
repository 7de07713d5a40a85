# The page's style sheets joined, in order, into the one sheet the page
# links (a slow link waits one round trip for it, not one per sheet):
#   cmake -P juntar_hojas.cmake <output> <sheet>...
if(CMAKE_ARGC LESS 5)
  message(FATAL_ERROR "usage: cmake -P juntar_hojas.cmake <output> <sheet>...")
endif()
math(EXPR ultimo "${CMAKE_ARGC} - 1")
set(texto "")
foreach(i RANGE 4 ${ultimo})
  file(READ "${CMAKE_ARGV${i}}" hoja)
  string(APPEND texto "${hoja}")
endforeach()
file(WRITE "${CMAKE_ARGV3}" "${texto}")
