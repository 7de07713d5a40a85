// The layer as the browser keeps it, run on the desktop: there every blit
// is a call of its own, so the sea lies on a picture apart under a layer
// transparent wherever only the sea shows, and a layer for every phase of
// the block frames is composed with the stage, each going on show in turn
// as the blocks step. The platform's answer is caught on its way through
// the linker's --wrap. (The pictures themselves are the browser tests':
// the desktop's blits do not add up alpha as the canvas does.)
#include <gtest/gtest.h>

#include <SDL.h>

#include "capa.h"
#include "etapas.h"
#include "inventario.h"
#include "main.h"
#include "pantalla.h"
#include "plataforma.h"

#include <cstdlib>
#include <vector>

extern "C" bool __wrap__Z14blitPorLlamadav()
{
    return true;
}

namespace {

long long relojFijo()
{
    return 1000000;
}

TEST(CapaLienzo, each_phase_of_the_block_frames_has_its_layer_composed_with_the_stage)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    arrancarJuego();
    setRelojInventario(relojFijo);
    ASSERT_TRUE(blitPorLlamada());
    constexpr int ETAPAS_CON_FASES = 3;  // enough to see it, and cheap
    int conFases = 0;
    for (int etapa = 0; etapa < NUMERO_ETAPAS && conFases < ETAPAS_CON_FASES; etapa++) {
        if (definicionEtapa(etapa) == nullptr) {
            continue;
        }
        p = etapa;
        nuevaPartidaActual();
        escenario = ESCENARIO_JUEGO;
        ASSERT_NE(marBajoCapa(), nullptr) << "stage " << etapa << ": the sea apart";
        // The layer on show, each time it changes, over five steps of the
        // block frames (one each 22 frames); nothing else changes it here.
        std::vector<SDL_Surface*> mostradas;
        for (int cuadro = 0; cuadro < 5 * 22 + 2; cuadro++) {
            pintarPantalla(etapa);
            if (mostradas.empty() || capaActual() != mostradas.back()) {
                mostradas.push_back(capaActual());
            }
            gestionarMovimiento(etapa, sonido);
        }
        if (mostradas.size() == 1) {
            continue;  // no animated block: one layer throughout
        }
        ASSERT_GE(mostradas.size(), static_cast<size_t>(FRAMES_BLOQUE + 1)) << "stage " << etapa;
        conFases++;
        for (size_t i = 0; i < mostradas.size(); i++) {
            for (size_t j = 0; j < i; j++) {
                EXPECT_EQ(mostradas[i] == mostradas[j], (i - j) % FRAMES_BLOQUE == 0)
                    << "stage " << etapa << ": the layers of block steps " << j << " and " << i;
            }
        }
    }
    EXPECT_GT(conFases, 0) << "some stage has animated blocks";
}

}  // namespace
