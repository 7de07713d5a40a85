// The layer as the browser keeps it, run on the desktop: its policy
// (src/web/dibujo_politica.cpp, the sea on a picture apart and a layer for
// every phase of the block frames) is built into this test in place of the
// desktop's, and plays stages with animated blocks through several steps of
// the block frames. A step that never ends, or a picture drawn out of its
// bounds, fails here (and under the sanitizers); the pictures themselves
// are the browser tests': the desktop's blits do not add up alpha as the
// canvas does.
#include <gtest/gtest.h>

#include <SDL.h>

#include "dibujo.h"
#include "etapas.h"
#include "inventario.h"
#include "main.h"
#include "pantalla.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long long relojFijo()
{
    return 1000000;
}

std::vector<Uint8> campo()
{
    SDL_LockSurface(screen);
    const auto* p = static_cast<const Uint8*>(screen->pixels);
    std::vector<Uint8> v(p, p + screen->pitch * (TAMANO_CELDA * NUMERO_FILAS));
    SDL_UnlockSurface(screen);
    return v;
}

TEST(CapaLienzo, the_browsers_layer_steps_through_every_phase_of_the_block_frames)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    arrancarJuego();
    setRelojInventario(relojFijo);
    constexpr int ETAPAS = 3;        // enough to see it, and cheap
    constexpr int PASO_BLOQUES = 22; // frames between two steps of the block frames
    int vistas = 0;
    for (int etapa = 0; etapa < NUMERO_ETAPAS && vistas < ETAPAS; etapa++) {
        if (definicionEtapa(etapa) == nullptr) {
            continue;
        }
        p = etapa;
        nuevaPartidaActual();
        escenario = ESCENARIO_JUEGO;
        // Five steps of the block frames: the playfield is drawn each time
        // and changes as the blocks and the sea step.
        int cambios = 0;
        std::vector<Uint8> antes;
        for (int cuadro = 0; cuadro < 5 * PASO_BLOQUES + 2; cuadro++) {
            pintarPantalla(etapa);
            std::vector<Uint8> ahora = campo();
            if (!antes.empty() && ahora != antes) {
                cambios++;
            }
            antes.swap(ahora);
            gestionarMovimiento(etapa, sonido);
        }
        EXPECT_GT(cambios, 0) << "stage " << etapa << ": the playfield never changed";
        vistas++;
    }
    EXPECT_EQ(vistas, ETAPAS);
}

}  // namespace
