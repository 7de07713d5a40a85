// Fatal start-up failures: one line on standard error, exit status 1.
#include "fallo.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>

void abortarCarga(const char* que, const char* ruta, const char* motivo)
{
    const char* porque = motivo ? motivo : SDL_GetError();
    std::fprintf(stderr, "moflos: %s %s: %s\n", que, ruta, (porque && *porque) ? porque : "unknown error");
    std::fflush(stderr);
    std::exit(1);
}
