// The layer as the browser keeps it, run on the desktop: its policy
// (src/web/dibujo_politica.cpp, the sea on a picture apart and a layer for
// every phase of the block frames) is built into this test in place of the
// desktop's, and plays stages with animated blocks through several steps of
// the block frames. A step that never ends, or a picture drawn out of its
// bounds, fails here (and under the sanitizers). The pictures themselves
// are the browser tests' (the desktop's blits do not add up alpha as the
// canvas does: a ground shadow or a gem over the layer's transparency
// comes out see-through), but most of what the whole redraw shows over the
// sea (the opaque blocks) must show the same; and the covering pass must
// read what lies under a moflo from the layer and its sea apart, as in the
// browser, where reading the screen's canvas would show another frame,
// while no earlier box of the same frame overlaps it.
#include <gtest/gtest.h>

#include <SDL.h>

#include "dibujo.h"
#include "dibujo_pasos.h"
#include "etapas.h"
#include "inventario.h"
#include "main.h"
#include "pantalla.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

long long relojFijo()
{
    return 1000000;
}

// The playfield's pixels (above the status bar), colour alone.
std::vector<Uint32> campo(SDL_Surface* s)
{
    const Uint32 color = s->format->Rmask | s->format->Gmask | s->format->Bmask;
    std::vector<Uint32> v;
    SDL_LockSurface(s);
    for (int y = 0; y < TAMANO_CELDA * NUMERO_FILAS; y++) {
        const auto* fila = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; x++) {
            v.push_back(fila[x] & color);
        }
    }
    SDL_UnlockSurface(s);
    return v;
}

// One frame with the browser's layer against the whole redraw of the same
// world, which then goes on from the layer's frame.
void compararConEntera(int etapa, int cuadro)
{
    SCOPED_TRACE(testing::Message() << "stage " << etapa << ", frame " << cuadro);
    ASSERT_EQ(screen->format->BytesPerPixel, 4);
    auto antes = std::make_unique<Pantalla>(*pantalla);
    pintarPantalla(etapa);
    const std::vector<Uint32> lienzo = campo(screen);
    const Cubiertas leidas = cubiertas();
    const CapaMostrada mostrada = actualizarCapa(etapa);
    ASSERT_NE(mostrada.capa, nullptr);
    ASSERT_NE(mostrada.mar, nullptr);
    EXPECT_EQ(leidas.capaDebajo, mostrada.capa) << "the covering pass reads the screen, not the layer";
    EXPECT_EQ(leidas.marDebajo, mostrada.mar) << "the covering pass reads the layer without its sea";
    // The boxes a frame keeps are its own: drawn again, the same frame
    // counts the same boxes (kept from frame to frame, they would send every
    // box to the screen's canvas and slow play down as it goes on).
    dibujarPantalla(etapa);
    EXPECT_EQ(cubiertas().cajasDibujadas.size(), leidas.cajasDibujadas.size());
    const std::vector<Uint32> mar = campo(mostrada.mar);
    auto despues = std::make_unique<Pantalla>(*pantalla);
    *pantalla = *antes;
    pintarPantallaEntera(etapa);
    const std::vector<Uint32> entera = campo(screen);
    *pantalla = *despues;
    long sobreMar = 0, igualesSobreMar = 0;
    for (size_t i = 0; i < entera.size(); i++) {
        if (entera[i] != mar[i]) {
            sobreMar++;
            igualesSobreMar += lienzo[i] == entera[i];
        }
    }
    EXPECT_GE(2 * igualesSobreMar, sobreMar) << "of what the whole redraw shows over the sea, the layer's frame "
                                                "shows only " << igualesSobreMar << " of " << sobreMar << " pixels";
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
        // and changes as the blocks and the sea step; twice a step it is
        // checked against the whole redraw.
        int cambios = 0;
        std::vector<Uint32> antes;
        for (int cuadro = 0; cuadro < 5 * PASO_BLOQUES + 2; cuadro++) {
            if (cuadro % (PASO_BLOQUES / 2) == 0) {
                compararConEntera(etapa, cuadro);
            } else {
                pintarPantalla(etapa);
            }
            std::vector<Uint32> ahora = campo(screen);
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
