// Pictures in the browser: the build ships every BMP as a PNG, which the
// browser decodes while the page loads (Emscripten's preload plugins).
// Emscripten's SDL draws through the canvas, which knows no colour key:
// every picture carries its transparency in its own pixels instead, pure
// green of a keyed picture at alpha 0 and the picture's alpha in every
// other pixel. No surface of this build has a key or a surface alpha.
#include "plataforma.h"

#include "arranque.h"
#include "ruta_web.h"

#include <SDL_image.h>
#include <emscripten.h>

namespace {

// A slice of the start-up, in ms: with a phone's CPU some times slower, a
// slice still stays below the 50 ms a browser counts as a long task.
constexpr double RODAJA_ARRANQUE_MS = 8.0;

bool cediendo = false;
double finRodaja = 0.0;  // when the running slice is up (ms of emscripten_get_now)

void cederSiToca()
{
    if (!cediendo) {
        return;
    }
    if (emscripten_get_now() >= finRodaja) {
        emscripten_sleep(0);
        finRodaja = emscripten_get_now() + RODAJA_ARRANQUE_MS;
    }
}

}  // namespace

void cederAlCargar(bool ceder)
{
    cediendo = ceder;
    finRodaja = emscripten_get_now() + RODAJA_ARRANQUE_MS;
}

SDL_Surface* cargarImagen(const char* ruta)
{
    cederSiToca();
    return IMG_Load(conExtension(ruta, ".png").c_str());
}

SDL_Surface* prepararImagen(SDL_Surface* cargada, bool clave, int alfa)
{
    if (!clave && alfa < 0) {
        return cargada;
    }
    const SDL_PixelFormat* f = cargada->format;
    const Uint32 color = f->Rmask | f->Gmask | f->Bmask;
    const Uint32 verde = SDL_MapRGB(cargada->format, 0, 255, 0) & color;
    const Uint32 alfaPixel = alfa < 0 ? f->Amask
                                      : (static_cast<Uint32>(alfa) << __builtin_ctz(f->Amask)) & f->Amask;
    SDL_LockSurface(cargada);
    for (int y = 0; y < cargada->h; ++y) {
        Uint32* fila = reinterpret_cast<Uint32*>(static_cast<Uint8*>(cargada->pixels) + y * cargada->pitch);
        for (int x = 0; x < cargada->w; ++x) {
            const bool transparente = clave && (fila[x] & color) == verde;
            fila[x] = (fila[x] & color) | (transparente ? 0 : alfaPixel);
        }
    }
    SDL_UnlockSurface(cargada);
    return cargada;
}

// A page has no window icon of its own to set.
SDL_Surface* cargarIcono(const char*)
{
    return nullptr;
}

Uint32 claveColor(const SDL_Surface*)
{
    return 0;
}

Uint8 alfaSuperficie(const SDL_Surface*)
{
    return SDL_ALPHA_OPAQUE;
}
