// An object's own picture as a stencil over the screen. The covering pass
// redraws the higher blocks over the object's box; outside the object's
// own pixels that redraw must change nothing, or a translucent gem, a level
// shade or the pointer would be blended twice there (a denser square round
// every moflo walking behind a gem). So the screen under the box is kept
// before the object is drawn, and once the object is covered every pixel of
// the box that its picture leaves transparent is put back.
#include "dibujo.h"
#include "dibujo_pasos.h"
#include "dibujo_preparadas.h"
#include "main.h"
#include "plataforma.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The box of a picture at (x, y), cut to the screen.
SDL_Rect cajaEnPantalla(const SDL_Surface* imagen, int x, int y)
{
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(static_cast<int>(screen->w), x + imagen->w);
    const int y1 = std::min(static_cast<int>(screen->h), y + imagen->h);
    SDL_Rect caja = {static_cast<Sint16>(x0), static_cast<Sint16>(y0), 0, 0};
    if (x1 > x0 && y1 > y0) {
        caja.w = static_cast<Uint16>(x1 - x0);
        caja.h = static_cast<Uint16>(y1 - y0);
    }
    return caja;
}

Uint32 leerPixel(const SDL_Surface* s, int x, int y)
{
    Uint32 valor = 0;
    std::memcpy(&valor, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    return valor;
}

// Which pixels of a picture show, read once per picture: the catalogue's
// pictures never change, and reading a run-length encoded one costs a
// decoding.
const std::vector<Uint8>& silueta(SDL_Surface* imagen)
{
    std::vector<Uint8>& visible = preparadas().siluetas[imagen];
    if (visible.size() != static_cast<size_t>(imagen->w) * imagen->h) {
        visible.assign(static_cast<size_t>(imagen->w) * imagen->h, 0);
        SDL_LockSurface(imagen);
        for (int y = 0; y < imagen->h; y++) {
            for (int x = 0; x < imagen->w; x++) {
                visible[static_cast<size_t>(y) * imagen->w + x] = pixelVisible(imagen, leerPixel(imagen, x, y));
            }
        }
        SDL_UnlockSurface(imagen);
    }
    return visible;
}

// The box round the pixels of a picture that show, read with its stencil
// (and again whenever the stencil is).
const SDL_Rect& cajaVisible(SDL_Surface* imagen)
{
    Preparadas& hechas = preparadas();
    const auto guardada = hechas.cajasVisibles.find(imagen);
    const auto leida = hechas.siluetas.find(imagen);
    if (guardada != hechas.cajasVisibles.end() && leida != hechas.siluetas.end() &&
        leida->second.size() == static_cast<size_t>(imagen->w) * imagen->h) {
        return guardada->second;
    }
    const std::vector<Uint8>& visible = silueta(imagen);
    int x0 = imagen->w, y0 = imagen->h, x1 = 0, y1 = 0;
    for (int y = 0; y < imagen->h; y++) {
        for (int x = 0; x < imagen->w; x++) {
            if (visible[static_cast<size_t>(y) * imagen->w + x] != 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
        }
    }
    SDL_Rect caja = {0, 0, 0, 0};
    if (x1 > x0 && y1 > y0) {
        caja = {static_cast<Sint16>(x0), static_cast<Sint16>(y0), static_cast<Uint16>(x1 - x0),
                static_cast<Uint16>(y1 - y0)};
    }
    return hechas.cajasVisibles[imagen] = caja;
}

bool seCortan(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool sobreCapa(const Cubiertas& hechas, const SDL_Rect& caja)
{
    const SDL_Surface* capa = hechas.capaDebajo;
    if (capa == nullptr || caja.y + caja.h > capa->h || caja.x + caja.w > capa->w) {
        return false;
    }
    for (const SDL_Rect& otra : hechas.cajasDibujadas) {
        if (seCortan(caja, otra)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void empezarCubiertas(SDL_Surface* capa, SDL_Surface* mar)
{
    Cubiertas& hechas = cubiertas();
    hechas.capaDebajo = capa;
    hechas.marDebajo = mar;
    hechas.cajasDibujadas.clear();
}

bool pixelVisible(const SDL_Surface* s, Uint32 valor)
{
    const Uint32 a = s->format->Amask;
    if ((s->flags & SDL_SRCCOLORKEY) && (valor & ~a) == (claveColor(s) & ~a)) {
        return false;
    }
    return a == 0 || (valor & a) != 0;
}

void guardarDebajo(SDL_Surface* imagen, int x, int y)
{
    Cubiertas& hechas = cubiertas();
    const SDL_Rect caja = cajaEnPantalla(imagen, x, y);
    if (sobreCapa(hechas, caja)) {
        guardarCaja(hechas.capaDebajo, hechas.marDebajo, caja);
    } else {
        guardarCaja(screen, nullptr, caja);
    }
    // The screen differs from the layer only where an object shows: its
    // own box is put back wherever its picture is transparent.
    const SDL_Rect& visible = cajaVisible(imagen);
    if (visible.w > 0) {
        hechas.cajasDibujadas.push_back({static_cast<Sint16>(x + visible.x), static_cast<Sint16>(y + visible.y),
                                         visible.w, visible.h});
    }
}

void restaurarFueraDeSilueta(SDL_Surface* imagen, int x, int y)
{
    restaurarCaja(screen, imagen, silueta(imagen).data(), x, y);
}

void prepararSilueta(SDL_Surface* imagen)
{
    if (imagen != nullptr) {
        cajaVisible(imagen);
    }
}
