// The screen's pixels in the browser: the page's canvas. Locking the screen
// would copy the whole canvas out and back (Emscripten's SDL keeps no
// pixels of its own), so just the box is read and written, in the canvas's
// byte order, which is the screen surface's.
#include "plataforma.h"

#include <emscripten.h>

namespace {

EM_JS(void, leerCajaLienzo, (int x, int y, int w, int h, Uint8* pixeles), {
    var datos = Module.canvas.getContext("2d").getImageData(x, y, w, h).data;
    HEAPU8.set(datos, pixeles);
});

EM_JS(void, escribirCajaLienzo, (int x, int y, int w, int h, const Uint8* pixeles), {
    var contexto = Module.canvas.getContext("2d");
    var imagen = contexto.createImageData(w, h);
    imagen.data.set(HEAPU8.subarray(pixeles, pixeles + w * h * 4));
    contexto.putImageData(imagen, x, y);
});

}  // namespace

void leerCajaPantalla(const SDL_Rect& caja, Uint8* pixeles)
{
    if (caja.w > 0 && caja.h > 0) {
        leerCajaLienzo(caja.x, caja.y, caja.w, caja.h, pixeles);
    }
}

void escribirCajaPantalla(const SDL_Rect& caja, const Uint8* pixeles)
{
    if (caja.w > 0 && caja.h > 0) {
        escribirCajaLienzo(caja.x, caja.y, caja.w, caja.h, pixeles);
    }
}
