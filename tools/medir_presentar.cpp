// What presenting a frame costs on SDL 1.2 over SDL 2, by way of doing it:
// the game's 640x480x32 screen, in the game's video mode, presented with
// SDL_Flip, with SDL_UpdateRects of a band of changed rows, and not at all,
// each many times over, the events drained after each frame as the game's
// turns do; prints the CPU time of this process a frame for each. Run under the display to measure (tools/comparar_pingus.sh's Xvfb
// with SDL_RENDER_DRIVER=software, or a desktop):
//
//   herramientas/medir_presentar [frames]
#include <SDL.h>

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ANCHO = 640, ALTO = 480;
constexpr Uint32 PAUSA_CUADRO = 17;  // ms between frames, about the game's pace

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A frame that changes `filas` rows from `desde` (as a moflo's jump does).
void cambiar(SDL_Surface* pantalla, int cuadro, int desde, int filas)
{
    SDL_Rect banda = {0, static_cast<Sint16>(desde), ANCHO, static_cast<Uint16>(filas)};
    SDL_FillRect(pantalla, &banda, SDL_MapRGB(pantalla->format, cuadro * 7 % 256, 80, 160));
}

}  // namespace

int main(int argc, char** argv)
{
    const int cuadros = argc > 1 ? std::atoi(argv[1]) : 120;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* pantalla = SDL_SetVideoMode(ANCHO, ALTO, 32, SDL_HWSURFACE | SDL_DOUBLEBUF | SDL_FULLSCREEN);
    if (pantalla == nullptr) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    cambiar(pantalla, 0, 0, ALTO);
    SDL_Flip(pantalla);
    struct Caso {
        const char* que;
        int filas;       // rows changed a frame
        int presentar;   // 0 nothing, 1 SDL_Flip, 2 SDL_UpdateRects of the band
    };
    const Caso casos[] = {
        {"drawing only, nothing presented", 120, 0},
        {"SDL_Flip, the whole screen changed", ALTO, 1},
        {"SDL_Flip, 120 rows changed", 120, 1},
        {"SDL_Flip, nothing changed", 0, 1},
        {"SDL_UpdateRects of the 120 rows changed", 120, 2},
        {"SDL_UpdateRects of 60 rows changed", 60, 2},
        {"SDL_UpdateRects of 8 rows changed", 8, 2},
    };
    for (const Caso& caso : casos) {
        SDL_Event evento;
        while (SDL_PollEvent(&evento)) {
        }
        const double t0 = cpuMs();
        const Uint32 w0 = SDL_GetTicks();
        for (int i = 0; i < cuadros; i++) {
            const int desde = caso.filas == ALTO ? 0 : (i * 37) % (ALTO - caso.filas + 1);
            if (caso.filas > 0) {
                cambiar(pantalla, i, desde, caso.filas);
            }
            if (caso.presentar == 1) {
                SDL_Flip(pantalla);
            } else if (caso.presentar == 2) {
                SDL_Rect banda = {0, static_cast<Sint16>(desde), ANCHO, static_cast<Uint16>(caso.filas)};
                SDL_UpdateRects(pantalla, 1, &banda);
            }
            // Each turn of the game drains its events; the compatibility
            // layer may present what was updated only then.
            while (SDL_PollEvent(&evento)) {
            }
            SDL_Delay(PAUSA_CUADRO);  // the layer may present on a clock of its own
        }
        const double cpu = (cpuMs() - t0) / cuadros;
        const double pared = double(SDL_GetTicks() - w0) / cuadros - PAUSA_CUADRO;
        std::printf("%-42s %6.2f ms of CPU a frame (%.2f ms of wall time besides the pause)\n", caso.que, cpu,
                    pared);
    }
    SDL_Quit();
    return 0;
}
