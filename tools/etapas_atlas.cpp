// The stage atlas: starts the game headless, draws the first frame of play
// of every stage 0..30 with the game's own renderer, and lays them out at
// half size, numbered, on one picture (a BMP; the build turns it into PNG).
//
//   etapas_atlas atlas.bmp
//
// Run in the build tree, where the game's pictures and font are generated.
#include "inventario.h"
#include "main.h"
#include "pantalla.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int COLUMNAS_ATLAS = 6;
constexpr int FILAS_ATLAS = 6;     // 36 places for the 31 stages
constexpr int ESCALA = 2;          // each frame at half size
constexpr int ANCHO_MINIATURA = ANCHO_PANTALLA / ESCALA;
constexpr int ALTO_MINIATURA = ALTO_PANTALLA / ESCALA;
constexpr int MARGEN = 4;          // dark gap between the frames
constexpr int X_NUMERO = 8;        // where the stage number goes on a frame
constexpr int Y_NUMERO = 8;

Uint32 leerPixel(SDL_Surface* s, int x, int y)
{
    const Uint8* fila = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    return reinterpret_cast<const Uint32*>(fila)[x];
}

// Averages each 2 x 2 block of the screen into one pixel of the atlas.
void reducir(SDL_Surface* origen, SDL_Surface* destino, int x0, int y0)
{
    const SDL_PixelFormat* fo = origen->format;
    for (int y = 0; y < ALTO_MINIATURA; y++) {
        Uint32* fila = reinterpret_cast<Uint32*>(static_cast<Uint8*>(destino->pixels) +
                                                 (y0 + y) * destino->pitch);
        for (int x = 0; x < ANCHO_MINIATURA; x++) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < ESCALA; dy++) {
                for (int dx = 0; dx < ESCALA; dx++) {
                    Uint8 cr, cg, cb;
                    SDL_GetRGB(leerPixel(origen, x * ESCALA + dx, y * ESCALA + dy), fo, &cr, &cg, &cb);
                    r += cr;
                    g += cg;
                    b += cb;
                }
            }
            const int n = ESCALA * ESCALA;
            fila[x0 + x] = SDL_MapRGB(destino->format, static_cast<Uint8>(r / n),
                                      static_cast<Uint8>(g / n), static_cast<Uint8>(b / n));
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s atlas.bmp\n", argv[0]);
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    arrancarJuego();

    const int ancho = COLUMNAS_ATLAS * ANCHO_MINIATURA + (COLUMNAS_ATLAS + 1) * MARGEN;
    const int alto = FILAS_ATLAS * ALTO_MINIATURA + (FILAS_ATLAS + 1) * MARGEN;
    SDL_Surface* atlas = SDL_CreateRGBSurface(SDL_SWSURFACE, ancho, alto, 32, 0x00FF0000,
                                              0x0000FF00, 0x000000FF, 0);
    if (atlas == nullptr || screen == nullptr) {
        std::fprintf(stderr, "etapas_atlas: no surface to draw on\n");
        return 1;
    }
    SDL_FillRect(atlas, nullptr, SDL_MapRGB(atlas->format, 16, 16, 32));

    for (int etapa = 0; etapa < NUMERO_PANTALLAS; etapa++) {
        p = etapa;
        cargarPantallaActual();
        escenario = ESCENARIO_JUEGO;
        encontrado = false;
        pintarPantalla(etapa);
        char numero[16];
        std::snprintf(numero, sizeof numero, "%02d", etapa);
        pintarTexto(font, numero, colorTexto, X_NUMERO, Y_NUMERO);
        if (SDL_MUSTLOCK(screen)) SDL_LockSurface(screen);
        const int x0 = MARGEN + (etapa % COLUMNAS_ATLAS) * (ANCHO_MINIATURA + MARGEN);
        const int y0 = MARGEN + (etapa / COLUMNAS_ATLAS) * (ALTO_MINIATURA + MARGEN);
        reducir(screen, atlas, x0, y0);
        if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    }
    if (SDL_SaveBMP(atlas, argv[1]) != 0) {
        std::fprintf(stderr, "etapas_atlas: %s: cannot be written\n", argv[1]);
        return 1;
    }
    std::printf("wrote %s\n", argv[1]);
    return 0;
}
