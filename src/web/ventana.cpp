// The browser's canvas is the window: nothing manages it.
#include "plataforma.h"

SDL_Surface* abrirVentana(int ancho, int alto, int bits, Uint32 opciones)
{
    return SDL_SetVideoMode(ancho, alto, bits, opciones);
}
