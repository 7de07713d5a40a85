// The font check on the desktop: SDL_ttf renders from the file itself, so a
// file cut short still opens with its glyphs lost; every letter the game
// writes must leave ink.
#include "plataforma.h"

namespace {

// Whether a rendered glyph left any visible pixel.
bool tieneTinta(SDL_Surface* glifo)
{
    bool tinta = false;
    SDL_LockSurface(glifo);
    for (int y = 0; y < glifo->h && !tinta; y++) {
        const Uint8* fila_ = static_cast<const Uint8*>(glifo->pixels) + y * glifo->pitch;
        for (int x = 0; x < glifo->w && !tinta; x++) {
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, fila_ + x * glifo->format->BytesPerPixel, sizeof pixel);
            tinta = (pixel & glifo->format->Amask) != 0;
        }
    }
    SDL_UnlockSurface(glifo);
    return tinta;
}

}  // namespace

bool fuenteCompleta(TTF_Font* fuente, const char* archivo, const char* letras)
{
    (void)archivo;  // the glyphs come from the opened file
    const SDL_Color blanco = {255, 255, 255, 0};
    for (const char* letra = letras; *letra != '\0'; letra++) {
        SDL_Surface* glifo = TTF_RenderGlyph_Blended(fuente, static_cast<Uint16>(*letra), blanco);
        const bool bien = glifo != nullptr && tieneTinta(glifo);
        SDL_FreeSurface(glifo);
        if (!bien) {
            return false;
        }
    }
    return true;
}
