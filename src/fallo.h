// The one way start-up gives up: a missing or unreadable file, or no
// display, ends the program with one clear line and a non-zero status.
#ifndef MOFLOS_FALLO_H
#define MOFLOS_FALLO_H

// Prints "moflos: <que> <ruta>: <motivo>" to standard error and exits with
// status 1. `motivo` may be null (then SDL_GetError() is used).
[[noreturn]] void abortarCarga(const char* que, const char* ruta, const char* motivo);

#endif
