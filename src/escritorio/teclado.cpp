// The keyboard on the desktop: SDL 1.2's own key state array.
#include "plataforma.h"

Uint8* estadoTeclado()
{
    return SDL_GetKeyState(nullptr);
}
