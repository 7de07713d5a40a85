// The sizes of the catalogue's pictures, by path.
#include "paleta_tamanos.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr bool EXACTO = false;
constexpr bool COMO_MUCHO = true;  // a bound: the picture may be smaller

struct Tamano {
    const char* parte;  // a part of the path; the first row that matches holds
    int ancho, alto;
    bool maximo;
};

const Tamano TAMANOS[] = {
    {"frame_inferior/bloques/", 25, 30, COMO_MUCHO},   // selected-block icons
    {"frame_inferior/vidas/", 20, 20, EXACTO},         // moflo icons of the bar
    {"bloques/", 40, 60, EXACTO},                      // every cube, earth and lava frame
    {"sombra/sombra_bloques.bmp", 40, 40, EXACTO},     // the shadow cast on the sea
    {"sombra/", 40, 60, EXACTO},                       // level shades over a cube
    {"fondos/mar/", 40, 40, EXACTO},                   // sea tiles
    {"puntero/manzana.bmp", 20, 20, EXACTO},           // the menu cursor
    {"puntero/", 40, 60, EXACTO},                      // the block pointer
    {"/Saltando/", 50, 110, EXACTO},                   // jump images
    {"heroe/MURIENDO/", 20, 278, EXACTO},              // the rising soul
    {"objetos/", 20, 20, EXACTO},                      // walking moflos, apples, clocks
    {"mascaras/", 20, 20, EXACTO},                     // the overlay tile
    {"frames/fullScreen.bmp", 640, 480, EXACTO},       // the dimming sheet
    {"frames/Resumen.bmp", 386, 360, EXACTO},          // the summary board
    {"frames/pause.bmp", 340, 400, COMO_MUCHO},        // panels at (150, 70)
    {"frames/salida.bmp", 340, 400, COMO_MUCHO},
    {"frames/continue.bmp", 340, 400, COMO_MUCHO},
    {"frames/gameover.bmp", 340, 400, COMO_MUCHO},
    {"frames/principal_", 640, 480, EXACTO},           // the title pictures
    {"frames/tactil/principal_", 640, 480, EXACTO},    // the title and the map saying TAP
    {"frames/tactil/fase.bmp", 640, 480, EXACTO},
    {"frames/tactil/continue.bmp", 340, 400, COMO_MUCHO},  // and the panels
    {"frames/tactil/gameover.bmp", 340, 400, COMO_MUCHO},
    {"frames/fases/fase.bmp", 640, 480, EXACTO},       // the stage map
    {"frames/fases/flecha.bmp", 20, 20, EXACTO},       // its arrow
    {"frames/The_end.bmp", 640, 3080, EXACTO},         // the ending's scroll
    // The title cloud has no fixed size: it drifts over the title freely.
};

}  // namespace

bool tamanoAdmitido(const char* ruta, int ancho, int alto, char* motivo, std::size_t tamMotivo)
{
    for (const Tamano& t : TAMANOS) {
        if (std::strstr(ruta, t.parte) == nullptr) {
            continue;
        }
        const bool bien = t.maximo ? (ancho <= t.ancho && alto <= t.alto) : (ancho == t.ancho && alto == t.alto);
        if (!bien) {
            std::snprintf(motivo, tamMotivo, "%dx%d, expected %s%dx%d", ancho, alto,
                          t.maximo ? "at most " : "", t.ancho, t.alto);
        }
        return bien;
    }
    return true;
}
