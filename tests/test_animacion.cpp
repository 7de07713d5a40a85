// The sea and the blocks animate alike on every cell of the stage, the
// first and last column, row and level included.
#include <gtest/gtest.h>

#include "escena_prueba.h"

namespace {

TEST(Animacion, every_block_and_every_sea_cell_steps_with_the_others)
{
    Escena escena;
    const int niveles[] = {0, 1, NUMERO_NIVELES - 1};
    for (int n : niveles) {
        for (int f : {0, 9, NUMERO_FILAS - 1}) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                escena.bloque(n, f, c);
            }
        }
    }
    Pantalla& mundo = *escena.mundo;
    const int P = Escena::P;
    int pasosBloque = 0, pasosMar = 0;
    int bloqueAntes = mundo.getFrameBloque(P, 0, 0, 0), marAntes = mundo.getFrameFondo(P, 0, 0);
    for (int frame = 0; frame < 200; frame++) {
        escena.frame();
        const int bloque = mundo.getFrameBloque(P, 0, 0, 0);
        const int mar = mundo.getFrameFondo(P, 0, 0);
        pasosBloque += bloque != bloqueAntes;
        pasosMar += mar != marAntes;
        bloqueAntes = bloque;
        marAntes = mar;
        for (int n : niveles) {
            for (int f : {0, 9, NUMERO_FILAS - 1}) {
                for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                    ASSERT_EQ(mundo.getFrameBloque(P, n, f, c), bloque)
                        << "frame " << frame << ", block " << n << "/" << f << "/" << c;
                }
            }
        }
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                ASSERT_EQ(mundo.getFrameFondo(P, f, c), mar) << "frame " << frame << ", sea " << f << "/" << c;
            }
        }
    }
    EXPECT_GE(pasosBloque, 4) << "the blocks animate";
    EXPECT_GE(pasosMar, 4) << "the sea animates";
}

}  // namespace

// The renderer composes the layers of coming steps ahead from the counters
// run forward: the number of frame steps before the sea and the blocks next
// step must be the step where they do, from any point of their cycles.
TEST(Animacion, the_coming_steps_of_the_sea_and_the_blocks_are_foretold_from_any_point_of_their_cycles)
{
    Escena escena;
    escena.bloque(0, 9, 9);
    Pantalla& mundo = *escena.mundo;
    const int P = Escena::P;
    for (int inicio = 0; inicio < 120; inicio++) {
        int hastaFondo = -2, hastaBloques = -2;
        mundo.proximosPasos(hastaFondo, hastaBloques);
        Pantalla despues(mundo);
        int fondo = -1, bloques = -1;
        for (int k = 0; k < 200 && (fondo < 0 || bloques < 0); k++) {
            const int mar = despues.getFrameFondo(P, 0, 0), bloque = despues.getFrameBloque(P, 0, 9, 9);
            despues.moverObjetos(P, &escena.inventario, nullptr);
            if (fondo < 0 && despues.getFrameFondo(P, 0, 0) != mar) {
                fondo = k;
            }
            if (bloques < 0 && despues.getFrameBloque(P, 0, 9, 9) != bloque) {
                bloques = k;
            }
        }
        // Both step within a few sea steps, well inside the foretelling's reach.
        EXPECT_EQ(hastaFondo, fondo) << "from frame " << inicio;
        EXPECT_EQ(hastaBloques, bloques) << "from frame " << inicio;
        mundo.moverObjetos(P, &escena.inventario, nullptr);
    }
}
