// The stage loader: rebuilds one stage's grids from its built-in definition.
#include "etapas.h"
#include "pantalla.h"

void Pantalla::loadPantalla(int pantalla)
{
    // No caller passes a stage outside the grid; such a call changes nothing.
    if (pantalla < 0 || pantalla >= NUMERO_PANTALLAS) {
        return;
    }
    numeroRovire[pantalla] = 0;
    const DefinicionEtapa* definicion = definicionEtapa(pantalla);

    // Objects: every level cleared, then the definition's cells. Only
    // OBJETO_MOFLO is counted; the moved-marker bits are not looked at.
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                objetos[pantalla][n][f][c] = 0;
                bloques[pantalla][n][f][c] = 0;
            }
        }
    }
    if (definicion != nullptr) {
        for (int i = 0; i < definicion->numeroObjetos; i++) {
            const CeldaEtapa& celda = definicion->objetos[i];
            if ((celda.valor & MASCARA_TIPO_OBJETO) == OBJETO_MOFLO) {
                numeroRovire[pantalla]++;
            }
            objetos[pantalla][celda.nivel][celda.fila][celda.columna] = celda.valor;
        }
        for (int i = 0; i < definicion->numeroBloques; i++) {
            const CeldaEtapa& celda = definicion->bloques[i];
            bloques[pantalla][celda.nivel][celda.fila][celda.columna] = celda.valor;
        }
    }

    // Background: the sea everywhere. Pointer: empty (shared by all stages).
    for (int f = 0; f < NUMERO_FILAS; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            fondos[pantalla][f][c] = CELDA_FONDO_MAR;
            puntero[f][c] = PUNTERO_NINGUNO;
        }
    }

    delay = 0;
    delay2 = 0;
    delay_fondo = 0;
}
