// The keyboard in the browser: Emscripten's SDL keeps SDL 1.2's key state
// array, indexed by key code, but its headers do not declare the call.
#include "plataforma.h"

extern "C" Uint8* SDL_GetKeyState(int* numkeys);

Uint8* estadoTeclado()
{
    return SDL_GetKeyState(nullptr);
}
