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
