// The screen's pixels on the desktop: the screen surface itself, locked.
#include "main.h"
#include "plataforma.h"

#include <cstring>

namespace {

// Row `j` of the box in the locked screen.
Uint8* filaCaja(const SDL_Rect& caja, int j)
{
    return static_cast<Uint8*>(screen->pixels) + (caja.y + j) * screen->pitch + caja.x * screen->format->BytesPerPixel;
}

}  // namespace

void leerCajaPantalla(const SDL_Rect& caja, Uint8* pixeles)
{
    const size_t bytesFila = static_cast<size_t>(caja.w) * screen->format->BytesPerPixel;
    SDL_LockSurface(screen);
    for (int j = 0; j < caja.h; j++) {
        std::memcpy(pixeles + j * bytesFila, filaCaja(caja, j), bytesFila);
    }
    SDL_UnlockSurface(screen);
}

void escribirCajaPantalla(const SDL_Rect& caja, const Uint8* pixeles)
{
    const size_t bytesFila = static_cast<size_t>(caja.w) * screen->format->BytesPerPixel;
    SDL_LockSurface(screen);
    for (int j = 0; j < caja.h; j++) {
        std::memcpy(filaCaja(caja, j), pixeles + j * bytesFila, bytesFila);
    }
    SDL_UnlockSurface(screen);
}
