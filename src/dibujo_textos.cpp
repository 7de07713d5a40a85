// Texts as rendered, kept while they are in use: a frame writes the same
// few texts frame after frame (the block count of the status bar, a menu's
// items), and in the browser each rendering is a new canvas with its text
// measured and filled. A text is rendered again only when no kept one has
// its letters, font and colour; with every place taken, the one used
// longest ago makes room. The renderer lets them all go when it is reset,
// as start-up does once it has opened the fonts they were rendered in.
#include "dibujo_pasos.h"

#include <SDL_ttf.h>

#include <memory>
#include <string>

namespace {

// More than any scene writes in one frame: a summary counting up renders
// new numbers each frame, and its fixed texts stay.
constexpr size_t TEXTOS_GUARDADOS = 24;

struct Texto {
    const TTF_Font* fuente;
    SDL_Color color;
    std::string letras;
    SDL_Surface* dibujo;
    unsigned long uso;
};

struct Textos {
    std::vector<Texto> guardados;
    unsigned long usos = 0;

    Textos() = default;
    Textos(const Textos&) = delete;
    Textos& operator=(const Textos&) = delete;
    ~Textos()
    {
        for (Texto& t : guardados) {
            SDL_FreeSurface(t.dibujo);
        }
    }
};
std::unique_ptr<Textos> textos;

bool mismoColor(SDL_Color a, SDL_Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace

SDL_Surface* textoRendido(TTF_Font* fuente, const char* letras, SDL_Color color)
{
    if (textos == nullptr) {
        textos.reset(new Textos);
    }
    Textos& t = *textos;
    t.usos++;
    for (Texto& guardado : t.guardados) {
        if (guardado.fuente == fuente && mismoColor(guardado.color, color) && guardado.letras == letras) {
            guardado.uso = t.usos;
            return guardado.dibujo;
        }
    }
    SDL_Surface* dibujo = TTF_RenderText_Blended(fuente, letras, color);
    if (dibujo == nullptr) {
        return nullptr;
    }
    if (t.guardados.size() < TEXTOS_GUARDADOS) {
        t.guardados.push_back({fuente, color, letras, dibujo, t.usos});
        return dibujo;
    }
    Texto* viejo = &t.guardados.front();
    for (Texto& guardado : t.guardados) {
        if (guardado.uso < viejo->uso) {
            viejo = &guardado;
        }
    }
    SDL_FreeSurface(viejo->dibujo);
    *viejo = {fuente, color, letras, dibujo, t.usos};
    return dibujo;
}

void olvidarTextos()
{
    textos.reset();
}
