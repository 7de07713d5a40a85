// Pictures on the desktop: the BMP files themselves, converted to the
// screen's format with SDL's colour key and surface alpha.
#include "plataforma.h"

#include <SDL_image.h>

namespace {

// A keyed picture with a surface alpha is blended through SDL's slow generic
// path on every blit. The same picture with the key turned into alpha 0 and
// the surface alpha written into every other pixel blends the same way
// through the fast per-pixel path.
SDL_Surface* conAlfaEnPixeles(SDL_Surface* cargada, Uint8 alfa)
{
    SDL_Surface* lista = SDL_DisplayFormatAlpha(cargada);  // the key becomes alpha 0
    if (!lista) {
        return nullptr;
    }
    const SDL_PixelFormat* formato = lista->format;
    const Uint32 alfaPixel = (static_cast<Uint32>(alfa) << formato->Ashift) & formato->Amask;
    SDL_LockSurface(lista);
    for (int y = 0; y < lista->h; ++y) {
        Uint32* fila = reinterpret_cast<Uint32*>(static_cast<Uint8*>(lista->pixels) + y * lista->pitch);
        for (int x = 0; x < lista->w; ++x) {
            if (fila[x] & formato->Amask) {
                fila[x] = (fila[x] & ~formato->Amask) | alfaPixel;
            }
        }
    }
    SDL_UnlockSurface(lista);
    return lista;
}

}  // namespace

SDL_Surface* cargarImagen(const char* ruta)
{
    return IMG_Load(ruta);
}

SDL_Surface* prepararImagen(SDL_Surface* cargada, bool clave, int alfa)
{
    if (clave) {
        Uint32 verde = SDL_MapRGB(cargada->format, 0, 255, 0);
        SDL_SetColorKey(cargada, SDL_SRCCOLORKEY | SDL_RLEACCEL, verde);
    }
    SDL_Surface* lista = nullptr;
    if (clave && alfa >= 0) {
        lista = conAlfaEnPixeles(cargada, static_cast<Uint8>(alfa));
    } else {
        if (alfa >= 0) {
            SDL_SetAlpha(cargada, SDL_SRCALPHA | SDL_RLEACCEL, static_cast<Uint8>(alfa));
        }
        lista = SDL_DisplayFormat(cargada);
    }
    SDL_FreeSurface(cargada);
    return lista;
}

SDL_Surface* cargarIcono(const char* ruta)
{
    SDL_Surface* icono = IMG_Load(ruta);
    if (icono != nullptr) {
        SDL_SetColorKey(icono, SDL_SRCCOLORKEY, SDL_MapRGB(icono->format, 0, 255, 0));
    }
    return icono;
}

Uint32 claveColor(const SDL_Surface* s)
{
    return s->format->colorkey;
}

Uint8 alfaSuperficie(const SDL_Surface* s)
{
    return s->format->alpha;
}

// The desktop's start-up is one run of its own.
void cederSiToca() {}
