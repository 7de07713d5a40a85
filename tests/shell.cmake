# The game shell, headless: scene flow through the real main loop, input
# through real SDL events, and pixel checks on frames drawn with the real
# pictures.
foreach(prueba test_shell_escenas test_shell_entrada test_shell_dibujo test_shell_cuenta_atras
               test_shell_ventana
               test_shell_pantallazos test_shell_sonidos test_shell_arranque test_silueta test_alfa_entera test_shell_menus
               test_shell_fin_pantalla)
  moflos_prueba(${prueba} RECURSOS ETIQUETA sanitizable)
endforeach()
# What reaches the display, and the window's icon: SDL_Flip and
# SDL_WM_SetIcon caught on their way.
target_link_options(test_shell_pantallazos PRIVATE -Wl,--wrap=SDL_Flip)
target_link_options(test_shell_arranque PRIVATE -Wl,--wrap=SDL_WM_SetIcon)
