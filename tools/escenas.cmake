# The scenes that the desktop and the browser build must draw alike
# (capturar_comparables.cpp): here the desktop's, in herramientas/; the
# browser's is built and compared by the browser build's tests.
add_executable(capturar_comparables ${CMAKE_CURRENT_SOURCE_DIR}/capturar_comparables.cpp)
target_link_libraries(capturar_comparables PRIVATE moflos_core)
set_target_properties(capturar_comparables PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/herramientas)
