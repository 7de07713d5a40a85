// The font check on the desktop: each letter the game writes must be one
// the font provides (a missing letter would be drawn as the font's ink-filled
// .notdef box), and must leave ink, since SDL_ttf renders from the file
// itself and a file cut short still opens with its glyphs lost.
#include "plataforma.h"

#include <cstdio>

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

char motivo[64];

}  // namespace

const char* faltaEnFuente(TTF_Font* fuente, const char* archivo, const char* letras)
{
    (void)archivo;  // the glyphs come from the opened file
    const SDL_Color blanco = {255, 255, 255, 0};
    for (const char* letra = letras; *letra != '\0'; letra++) {
        const Uint16 codigo = static_cast<Uint16>(static_cast<unsigned char>(*letra));
        if (TTF_GlyphIsProvided(fuente, codigo) == 0) {
            std::snprintf(motivo, sizeof motivo, "the font has no letter \"%c\"", *letra);
            return motivo;
        }
        SDL_Surface* glifo = TTF_RenderGlyph_Blended(fuente, codigo, blanco);
        const bool bien = glifo != nullptr && tieneTinta(glifo);
        SDL_FreeSurface(glifo);
        if (!bien) {
            std::snprintf(motivo, sizeof motivo, "the file is damaged: the letter \"%c\" is blank", *letra);
            return motivo;
        }
    }
    return nullptr;
}
