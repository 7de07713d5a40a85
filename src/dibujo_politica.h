// What the renderer does its own way on each platform, chosen by the build
// as the pictures' loading is (src/escritorio/dibujo_politica.cpp,
// src/web/dibujo_politica.cpp): how the layer is kept (politicaCapa,
// dibujo_capa.h) and how the overlay is laid.
//
// On the desktop a blit costs what it draws: the layers of the coming sea
// steps (and, on stages with many animated blocks, block steps) are
// composed ahead band by band, and the overlay goes on line by line where
// it holds something. In the browser every blit is a call of its own,
// costing about the same however little it draws: the sea is a picture of
// its own under a layer that holds the shadows and the blocks over
// transparency, one such layer is kept for each phase of the block frames,
// and the overlay goes on in one blit.
#ifndef MOFLOS_DIBUJO_POLITICA_H
#define MOFLOS_DIBUJO_POLITICA_H

#include "main.h"

#include <SDL.h>

// The overlay woven into one picture of rows 0..23 (`lineas`: which lines
// of a tile show anything) laid over rows desde..hasta-1 of the screen.
void pintarTejida(SDL_Surface* tejida, const bool lineas[TAMANO_CELDA], int desde, int hasta);

#endif
