// Pictures in the browser: the build ships every BMP as a PNG, which the
// browser decodes while the page loads (Emscripten's preload plugins).
// Emscripten's SDL draws through the canvas, which knows no colour key:
// every picture carries its transparency in its own pixels instead, pure
// green of a keyed picture at alpha 0 and the picture's alpha in every
// other pixel. No surface of this build has a key or a surface alpha.
#include "plataforma.h"

#include "web/arranque.h"
#include "ruta_web.h"

#include <SDL_image.h>

// The surface's pixels onto its canvas (imagen_precargada.js): the picture
// loaded has them in memory only.
extern "C" void imagenAlLienzo(SDL_Surface* superficie);

// The page has decoded every picture before the game starts.
void leerImagenesAntes(const char*) {}
void olvidarImagenesLeidas() {}

namespace {

// The picture's pixels in memory are its own as loaded (imagen_precargada.js),
// which no canvas has yet: they are changed in place, with no lock, which
// would read them back from the canvas.
void ponerTransparencia(SDL_Surface* cargada, bool clave, int alfa)
{
    const SDL_PixelFormat* f = cargada->format;
    const Uint32 color = f->Rmask | f->Gmask | f->Bmask;
    const Uint32 verde = SDL_MapRGB(cargada->format, 0, 255, 0) & color;
    const Uint32 alfaPixel = alfa < 0 ? f->Amask
                                      : (static_cast<Uint32>(alfa) << __builtin_ctz(f->Amask)) & f->Amask;
    // The tallest pictures take long: the start-up may pause between rows.
    for (int y = 0; y < cargada->h; ++y) {
        cederSiToca();
        Uint32* fila = reinterpret_cast<Uint32*>(static_cast<Uint8*>(cargada->pixels) + y * cargada->pitch);
        for (int x = 0; x < cargada->w; ++x) {
            const bool transparente = clave && (fila[x] & color) == verde;
            fila[x] = (fila[x] & color) | (transparente ? 0 : alfaPixel);
        }
    }
}

}  // namespace

SDL_Surface* cargarImagen(const char* ruta)
{
    cederSiToca();
    return IMG_Load(conExtension(ruta, ".png").c_str());
}

SDL_Surface* prepararImagen(SDL_Surface* cargada, bool clave, int alfa)
{
    if (clave || alfa >= 0) {
        ponerTransparencia(cargada, clave, alfa);
    }
    imagenAlLienzo(cargada);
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
