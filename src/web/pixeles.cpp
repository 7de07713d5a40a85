// Pixels in the browser: the page's canvases. Locking a surface would copy
// its whole canvas out and back (Emscripten's SDL keeps no pixels of its
// own), so just the box is read and written, in the canvas's byte order,
// which is the surface's.
#include "plataforma.h"

#include <emscripten.h>

namespace {

// The covering pass on the canvases. The box is copied into a canvas of
// its own, from the layer over the sea (canvases nothing draws on during
// the frame's objects) where the screen still shows just them there, as
// the screen blends them; once the object is covered, the object's stencil
// (a canvas opaque where the picture shows, made once per picture from its
// stencil bytes) is cut out of that copy, and what is left is laid back
// over the screen, opaque wherever the picture shows nothing. Where an
// earlier object of the frame stands in the box, the screen itself is
// read: just the box's pixels, as a canvas drawn from would make Chromium
// copy the whole screen canvas, just drawn on, first. The screen is opaque,
// so its pixels come back unchanged.
EM_JS(void, guardarCajaLienzo, (SDL_Surface* fuente, SDL_Surface* mar, int x, int y, int w, int h), {
    var contexto = Module.contextoCaja;
    if (!contexto) {
        var copia = document.createElement("canvas");
        copia.width = Module.canvas.width;
        copia.height = Module.canvas.height;
        // In memory, as every canvas of the game's (sdl_blit.js): the boxes
        // come from them and go back to the screen.
        contexto = Module.contextoCaja = copia.getContext("2d", {willReadFrequently: true});
    }
    Module.cajaCopiada = [x, y, w, h];
    if (fuente == SDL.screen) {
        contexto.putImageData(SDL.surfaces[fuente].ctx.getImageData(x, y, w, h), 0, 0);
        return;
    }
    contexto.globalCompositeOperation = "copy";
    if (mar) {
        contexto.globalAlpha = SDL.surfaces[mar].alpha / 255;
        contexto.drawImage(SDL.surfaces[mar].canvas, x, y, w, h, 0, 0, w, h);
        contexto.globalCompositeOperation = "source-over";
    }
    contexto.globalAlpha = mar ? SDL.surfaces[fuente].alpha / 255 : 1;
    contexto.drawImage(SDL.surfaces[fuente].canvas, x, y, w, h, 0, 0, w, h);
    contexto.globalAlpha = 1;
    contexto.globalCompositeOperation = "source-over";
});

EM_JS(void, restaurarCajaLienzo,
      (SDL_Surface* destino, SDL_Surface* imagen, const Uint8* visible, int ancho, int alto, int x, int y), {
    Module.siluetas = Module.siluetas || {};
    var silueta = Module.siluetas[imagen];
    if (!silueta) {
        silueta = Module.siluetas[imagen] = document.createElement("canvas");
        silueta.width = ancho;
        silueta.height = alto;
        var contextoSilueta = silueta.getContext("2d");
        var pixeles = contextoSilueta.createImageData(ancho, alto);
        for (var i = 0; i < ancho * alto; i++) {
            pixeles.data[4 * i + 3] = HEAPU8[visible + i] ? 255 : 0;
        }
        contextoSilueta.putImageData(pixeles, 0, 0);
    }
    var caja = Module.cajaCopiada;
    var contexto = Module.contextoCaja;
    contexto.globalCompositeOperation = "destination-out";
    contexto.drawImage(silueta, x - caja[0], y - caja[1]);
    contexto.globalCompositeOperation = "source-over";
    SDL.surfaces[destino].ctx.drawImage(contexto.canvas, 0, 0, caja[2], caja[3], caja[0], caja[1], caja[2], caja[3]);
});

EM_JS(void, pintarRepetidaJs, (SDL_Surface* imagen, SDL_Surface* destino), {
    var contexto = SDL.surfaces[destino].ctx;
    var antes = contexto.fillStyle;
    contexto.fillStyle = contexto.createPattern(SDL.surfaces[imagen].canvas, "repeat");
    contexto.fillRect(0, 0, SDL.surfaces[destino].width, SDL.surfaces[destino].height);
    contexto.fillStyle = antes;
});

EM_JS(void, vaciarCajaLienzo, (SDL_Surface* superficie, int x, int y, int w, int h), {
    SDL.surfaces[superficie].ctx.clearRect(x, y, w, h);
});

EM_JS(void, soloLienzoJs, (SDL_Surface* superficie), {
    Module.soloLienzo = Module.soloLienzo || {};
    Module.soloLienzo[superficie] = true;
});

}  // namespace

void guardarCaja(SDL_Surface* fuente, SDL_Surface* mar, const SDL_Rect& caja)
{
    guardarCajaLienzo(fuente, mar, caja.x, caja.y, caja.w, caja.h);
}

void restaurarCaja(SDL_Surface* destino, SDL_Surface* imagen, const Uint8* visible, int x, int y)
{
    restaurarCajaLienzo(destino, imagen, visible, imagen->w, imagen->h, x, y);
}

void soloLienzo(SDL_Surface* superficie)
{
    soloLienzoJs(superficie);
}

void vaciarCaja(SDL_Surface* superficie, const SDL_Rect& caja)
{
    vaciarCajaLienzo(superficie, caja.x, caja.y, caja.w, caja.h);
}

// The canvas blends every blit itself; a copy of pixels in memory would
// never reach it.
bool copiarOpaca(SDL_Surface*, SDL_Surface*, int, int)
{
    return false;
}

bool copiarConClave(SDL_Surface*, SDL_Surface*, int, int)
{
    return false;
}

bool pintarRepetida(SDL_Surface* imagen, SDL_Surface* destino)
{
    pintarRepetidaJs(imagen, destino);
    return true;
}

// Reading a picture back from its canvas costs more than its blend.
SDL_Surface* claveDeAlfaEntera(SDL_Surface* imagen, const SDL_PixelFormat*)
{
    return imagen;
}
