// Blocks with their level shade laid on once: the picture of a block kind
// with the shade of a level blended over it by SDL itself, kept for every
// later frame. Blitting the result gives the pixels that blitting the block
// and then its shade gives, at the cost of one opaque blit instead of a
// translucent one, as long as the shade lies within the block's silhouette;
// where it does not, or where the pictures are not plain 32-bit keyed
// pictures of the screen's format, nothing is composed and the two are
// blitted one after the other.
#include "main.h"

#include <cstring>
#include <map>
#include <utility>

namespace {

bool mismoFormato(const SDL_PixelFormat* a, const SDL_PixelFormat* b)
{
    return a->BytesPerPixel == 4 && b->BytesPerPixel == 4 && a->Rmask == b->Rmask &&
           a->Gmask == b->Gmask && a->Bmask == b->Bmask;
}

Uint32 pixel(const SDL_Surface* s, int x, int y)
{
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

bool visible(const SDL_Surface* s, Uint32 valor)
{
    if ((s->flags & SDL_SRCCOLORKEY) && (valor & ~s->format->Amask) == (s->format->colorkey & ~s->format->Amask)) {
        return false;
    }
    return s->format->Amask == 0 || (valor & s->format->Amask) != 0;
}

// Every pixel that the shade would change is a pixel of the block.
bool sombraDentro(SDL_Surface* bloque, SDL_Surface* sombra)
{
    SDL_LockSurface(bloque);
    SDL_LockSurface(sombra);
    bool dentro = true;
    for (int y = 0; y < sombra->h && dentro; y++) {
        for (int x = 0; x < sombra->w; x++) {
            if (visible(sombra, pixel(sombra, x, y)) && !visible(bloque, pixel(bloque, x, y))) {
                dentro = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(sombra);
    SDL_UnlockSurface(bloque);
    return dentro;
}

SDL_Surface* componer(SDL_Surface* bloque, SDL_Surface* sombra)
{
    const bool translucido = (bloque->flags & SDL_SRCALPHA) && bloque->format->alpha != SDL_ALPHA_OPAQUE;
    if (translucido || bloque->format->Amask != 0 || bloque->w != sombra->w || bloque->h != sombra->h ||
        !mismoFormato(bloque->format, screen->format) || sombra->format->BytesPerPixel != 4 ||
        !sombraDentro(bloque, sombra)) {
        return nullptr;
    }
    const SDL_PixelFormat* f = bloque->format;
    SDL_Surface* compuesto =
        SDL_CreateRGBSurface(SDL_SWSURFACE, bloque->w, bloque->h, 32, f->Rmask, f->Gmask, f->Bmask, 0);
    if (compuesto == nullptr) {
        return nullptr;
    }
    SDL_LockSurface(bloque);
    SDL_LockSurface(compuesto);
    for (int y = 0; y < bloque->h; y++) {
        std::memcpy(static_cast<Uint8*>(compuesto->pixels) + y * compuesto->pitch,
                    static_cast<const Uint8*>(bloque->pixels) + y * bloque->pitch, 4 * bloque->w);
    }
    SDL_UnlockSurface(compuesto);
    SDL_UnlockSurface(bloque);
    SDL_Rect destino = {0, 0, 0, 0};
    SDL_BlitSurface(sombra, nullptr, compuesto, &destino);
    if (bloque->flags & SDL_SRCCOLORKEY) {
        SDL_SetColorKey(compuesto, SDL_SRCCOLORKEY | SDL_RLEACCEL, f->colorkey);
    }
    return compuesto;
}

}  // namespace

SDL_Surface* bloqueSombreado(SDL_Surface* bloque, SDL_Surface* sombra)
{
    static std::map<std::pair<SDL_Surface*, SDL_Surface*>, SDL_Surface*> hechos;
    if (bloque == nullptr || sombra == nullptr) {
        return nullptr;
    }
    const auto clave = std::make_pair(bloque, sombra);
    const auto hecho = hechos.find(clave);
    if (hecho != hechos.end()) {
        return hecho->second;
    }
    SDL_Surface* compuesto = componer(bloque, sombra);
    hechos.emplace(clave, compuesto);
    return compuesto;
}
