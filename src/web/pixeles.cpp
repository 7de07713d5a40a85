// Pixels in the browser: the page's canvases. Locking a surface would copy
// its whole canvas out and back (Emscripten's SDL keeps no pixels of its
// own), so just the box is read and written, in the canvas's byte order,
// which is the surface's.
#include "main.h"
#include "plataforma.h"

#include <emscripten.h>

namespace {

EM_JS(void, leerCajaLienzo, (SDL_Surface* s, int x, int y, int w, int h, Uint8* pixeles), {
    var datos = SDL.surfaces[s].ctx.getImageData(x, y, w, h).data;
    HEAPU8.set(datos, pixeles);
});

EM_JS(void, escribirCajaLienzo, (int x, int y, int w, int h, const Uint8* pixeles), {
    var contexto = Module.canvas.getContext("2d");
    var imagen = contexto.createImageData(w, h);
    imagen.data.set(HEAPU8.subarray(pixeles, pixeles + w * h * 4));
    contexto.putImageData(imagen, x, y);
});

}  // namespace

void leerCaja(SDL_Surface* superficie, const SDL_Rect& caja, Uint8* pixeles)
{
    if (caja.w > 0 && caja.h > 0) {
        leerCajaLienzo(superficie, caja.x, caja.y, caja.w, caja.h, pixeles);
    }
}

void escribirCajaPantalla(const SDL_Rect& caja, const Uint8* pixeles)
{
    if (caja.w > 0 && caja.h > 0) {
        escribirCajaLienzo(caja.x, caja.y, caja.w, caja.h, pixeles);
    }
}

// The canvas blends every blit itself; a copy of pixels in memory would
// never reach it.
bool copiarOpaca(SDL_Surface*, SDL_Surface*, int, int)
{
    return false;
}
