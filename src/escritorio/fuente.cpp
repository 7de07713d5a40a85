// The font check on the desktop: each letter the game writes must be one
// the font provides (a missing letter would be drawn as the font's ink-filled
// .notdef box), and must leave ink where the game sets it, since SDL_ttf
// renders from the file itself: a file cut short still opens with its
// glyphs lost, and a glyph drawn outside its line is cut off the text.
// The space is a letter too, and must leave none.
#include "plataforma.h"

#include <cstdio>

namespace {

constexpr char ESPACIO = ' ';

// Whether a rendered text left any visible pixel.
bool tieneTinta(SDL_Surface* texto)
{
    bool tinta = false;
    SDL_LockSurface(texto);
    for (int y = 0; y < texto->h && !tinta; y++) {
        const Uint8* fila_ = static_cast<const Uint8*>(texto->pixels) + y * texto->pitch;
        for (int x = 0; x < texto->w && !tinta; x++) {
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, fila_ + x * texto->format->BytesPerPixel, sizeof pixel);
            tinta = (pixel & texto->format->Amask) != 0;
        }
    }
    SDL_UnlockSurface(texto);
    return tinta;
}

char motivo[64];

}  // namespace

const char* faltaEnFuente(TTF_Font* fuente, const char* archivo, const char* letras)
{
    (void)archivo;  // the glyphs come from the opened file
    const SDL_Color blanco = {255, 255, 255, 0};
    for (const char* letra = letras; *letra != '\0'; letra++) {
        const bool espacio = *letra == ESPACIO;
        char nombre[16] = "space";
        if (!espacio) {
            std::snprintf(nombre, sizeof nombre, "letter \"%c\"", *letra);
        }
        const Uint16 codigo = static_cast<Uint16>(static_cast<unsigned char>(*letra));
        if (TTF_GlyphIsProvided(fuente, codigo) == 0) {
            std::snprintf(motivo, sizeof motivo, "the font has no %s", nombre);
            return motivo;
        }
        // Set alone as the game sets its texts: on a line of the font's height.
        const char texto[] = {*letra, '\0'};
        SDL_Surface* dibujo = TTF_RenderText_Blended(fuente, texto, blanco);
        if (dibujo == nullptr) {
            std::snprintf(motivo, sizeof motivo, "the file is damaged: the %s cannot be set", nombre);
            return motivo;
        }
        const bool bien = tieneTinta(dibujo) != espacio;
        SDL_FreeSurface(dibujo);
        if (!bien) {
            std::snprintf(motivo, sizeof motivo, "the file is damaged: the %s is %s", nombre,
                          espacio ? "not blank" : "blank");
            return motivo;
        }
    }
    return nullptr;
}
