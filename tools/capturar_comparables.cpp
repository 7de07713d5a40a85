// The same scenes drawn the same way, for comparing two builds of the game
// (the desktop's and the browser's) pixel by pixel: the title, the first
// frame of stage 0, its pause menu, the summary of a won stage, stage 0
// and a gem stage some turns into play, and a stage's moflos walking in a
// file, each written as a binary PPM picture.
//
//   capturar_comparables <directory>
//
// Run it where the game's assets are. Every clock the game reads stands
// still or moves only by the waits the game asks for, the title's clouds
// keep their starting places and the mouse rests on one cell, so that both
// builds draw the very same frames.
#include "inventario.h"
#include "main.h"
#include "pantalla.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int X_RATON = 330, Y_RATON = 230;
constexpr int DESPLAZAMIENTO_TIPO = 16;  // in-place block kind -> stock index
// Summary frames drawn before its capture: every row counted by then.
constexpr int FRAMES_RESUMEN = 200;
// Far enough ahead that the title's clouds never move.
constexpr int NUNCA_MS = 1 << 30;
// Stage 0 (its level-0 earth animated) and a stage of gems over shadows,
// played past two steps of the sea and of the block frames (every eleventh
// turn), with a block taken out on the way.
constexpr int ETAPA_GEMAS = 13;
constexpr int TURNOS_PASOS = 23;
constexpr int TURNO_QUITAR = 6;
// The ten moflos of stage 6 walking one behind another, each then with a
// block in front of it, so that a covered moflo's box holds what an
// earlier one of the frame shows.
constexpr int ETAPA_FILA = 6;
constexpr int TURNOS_FILA = 380;

Uint32 relojCaptura = 1;
Uint32 leerReloj() { return relojCaptura; }
void esperarCaptura(Uint32 ms) { relojCaptura += ms; }
long long relojQuieto() { return 0; }

bool guardarPpm(const std::string& ruta)
{
    std::FILE* archivo = std::fopen(ruta.c_str(), "wb");
    if (archivo == nullptr) {
        return false;
    }
    std::fprintf(archivo, "P6\n%d %d\n255\n", screen->w, screen->h);
    SDL_LockSurface(screen);
    std::string fila(static_cast<size_t>(screen->w) * 3, '\0');
    for (int y = 0; y < screen->h; y++) {
        const Uint8* pixeles = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
        for (int x = 0; x < screen->w; x++) {
            Uint32 valor = 0;
            std::memcpy(&valor, pixeles + x * screen->format->BytesPerPixel, screen->format->BytesPerPixel);
            Uint8 rgb[3];
            SDL_GetRGB(valor, screen->format, &rgb[0], &rgb[1], &rgb[2]);
            fila.replace(static_cast<size_t>(x) * 3, 3, reinterpret_cast<const char*>(rgb), 3);
        }
        std::fwrite(fila.data(), 1, fila.size(), archivo);
    }
    SDL_UnlockSurface(screen);
    return std::fclose(archivo) == 0;
}

// Takes out the first block without an object on it, from the top level
// down.
void quitarPrimerBloque()
{
    for (int n = NUMERO_NIVELES - 1; n >= 0; n--) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                if (pantalla->isBloque(p, n, f, c) && pantalla->getTipoObjeto(p, n, f, c) == OBJETO_NINGUNO) {
                    pantalla->borrarBloque(p, n, f, c);
                    return;
                }
            }
        }
    }
}

// A block set in front of every moflo of the stage, one level up.
void cubrirMoflos()
{
    for (int n = 0; n + 1 < NUMERO_NIVELES; n++) {
        for (int f = 0; f + 1 < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                if (pantalla->getTipoObjeto(p, n, f, c) == OBJETO_MOFLO) {
                    pantalla->crearBloque(p, n + 1, f + 1, c, CUBO_VERDE | CELDA_BLOQUE_BASE);
                }
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    const std::string directorio = argv[1];
    mkdir(directorio.c_str(), 0755);
    setRelojInventario(relojQuieto);
    setRitmoBucle(leerReloj, esperarCaptura);
    arrancarJuego();
    bool bien = true;
    auto capturar = [&](const char* nombre) {
        bien = guardarPpm(directorio + "/" + nombre + ".ppm") && bien;
    };

    TimeLeft2(NUNCA_MS);
    trabajoEscenario();
    capturar("titulo");

    p = 0;
    cargarPantallaActual();
    gestionarMovimientoRaton(X_RATON, Y_RATON);
    escenario = ESCENARIO_JUEGO;
    trabajoEscenario();
    capturar("etapa");

    escenario = ESCENARIO_PAUSA;
    trabajoEscenario();
    capturar("pausa");

    // Stage 0's moflos with a block set in front of each, one level up: the
    // renderer draws the block again over the moflo, clipped to it.
    cargarPantallaActual();
    cubrirMoflos();
    escenario = ESCENARIO_JUEGO;
    trabajoEscenario();
    capturar("cubierto");
    cargarPantallaActual();

    // A won stage: its one moflo saved, with gold, gems and earth in hand
    // (the stock counts kinds as plain numbers).
    for (int tipo : {CUBO_ORO, CUBO_RUBI, CUBO_ESMERALDA, CUBO_ZAFIRO, CUBO_DIAMANTE, CUBO_TIERRA, CUBO_TIERRA}) {
        inventario->aumentarBloque(tipo >> DESPLAZAMIENTO_TIPO);
    }
    inventario->incrementarRovire();
    escenario = ESCENARIO_RESUMEN;
    for (int i = 0; i < FRAMES_RESUMEN; i++) {
        trabajoEscenario();
    }
    capturar("resumen");

    auto jugarTurnos = [](int etapa) {
        p = etapa;
        cargarPantallaActual();
        escenario = ESCENARIO_JUEGO;
        for (int turno = 0; turno < TURNOS_PASOS; turno++) {
            if (turno == TURNO_QUITAR) {
                quitarPrimerBloque();
            }
            trabajoEscenario();
        }
    };
    jugarTurnos(0);
    capturar("pasos");
    jugarTurnos(ETAPA_GEMAS);
    capturar("gemas");
    p = ETAPA_FILA;
    cargarPantallaActual();
    escenario = ESCENARIO_JUEGO;
    for (int turno = 0; turno < TURNOS_FILA; turno++) {
        trabajoEscenario();
    }
    cubrirMoflos();
    trabajoEscenario();
    capturar("fila");

    std::FILE* listo = std::fopen((directorio + "/listo").c_str(), "w");
    bien = listo != nullptr && std::fclose(listo) == 0 && bien;
    if (!bien) {
        std::fprintf(stderr, "capturar_comparables: cannot write into %s\n", directorio.c_str());
    }
    return bien ? 0 : 1;
}
