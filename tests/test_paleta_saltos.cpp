// Every frame of every jump picks its own picture: each direction, each
// kind of jump, each of the twelve frames (the last two share the eleventh
// picture, on which the moflo lands).
#include "paleta.h"
#include "pantalla.h"
#include "test_paleta_apoyo.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using paleta_prueba::muestra;

namespace {

TEST(Saltos, every_jump_frame_shows_its_own_picture)
{
    paleta_prueba::abrirPantalla();
    Paleta paleta;
    const struct {
        int direccion;
        const char* carpeta;
    } direcciones[] = {{DERARR, "DERARR"}, {DERABJ, "DERABJ"}, {IZQABJ, "IZQABJ"}, {IZQARR, "IZQARR"}};
    const struct {
        int accion;
        const char* carpeta;
    } saltos[] = {{ACCION_SALTANDO_MISMO_NIVEL, "mismo nivel"},
                  {ACCION_SALTANDO_NIVEL_SUPERIOR, "nivel superior"},
                  {ACCION_SALTANDO_NIVEL_INFERIOR, "nivel inferior"}};
    constexpr int FRAMES = 12, IMAGENES = 11;
    for (const auto& d : direcciones) {
        for (const auto& s : saltos) {
            for (int frame = 0; frame < FRAMES; frame++) {
                const int codigo = OBJETO_MOFLO | d.direccion | s.accion | (frame << 4);
                const std::string ruta = std::string("objetos/heroe/") + d.carpeta + "/Saltando/" + s.carpeta +
                                         "/bola_saltando_" + std::to_string(std::min(frame, IMAGENES - 1) + 1) +
                                         ".bmp";
                EXPECT_TRUE(muestra(paleta.getObjeto(codigo), ruta)) << ruta << ", frame " << frame;
            }
        }
    }
}

}  // namespace
