// The composed playfield layer: the sea, the ground shadows and the blocks
// with their level shades (and the pointer standing among them), composed
// into one picture that each frame copies to the screen; the moflos, their
// covering, the pointer over everything, the clock, the overlay and the
// status bar are drawn over it. The layer is redrawn only where the grids
// say that what it shows changed.
#ifndef MOFLOS_CAPA_H
#define MOFLOS_CAPA_H

#include <SDL.h>

// --- The playfield renderer (main_pantalla.cpp) -----------------------------
// pintarPantalla (main.h) is one frame of play: steps 1 to 3 from the layer,
// then what a frame changes in the world (the walked-on repaint, the clock
// read once), then the objects and everything over them. The world part
// runs for every call, the drawing of play only while `dibujarTurnos`
// holds: a turn that nobody will see (the browser may run several due turns
// in one animation frame) only changes the world.
extern bool dibujarTurnos;
// Whether the last frame of play went undrawn so.
extern bool marcoSinDibujar;
// The reference: the same frame with steps 1 to 3 drawn whole from the
// grids, as the layer must show them.
void pintarPantallaEntera(int pantallaActual);
// The drawing of a frame alone, changing nothing in the world: the picture
// of a turn that ran undrawn.
void dibujarPantalla(int pantallaActual);
// Steps 1 to 3 drawn whole into the current target.
void pintarCapaEntera(int pantallaActual);
// Step 1 alone, the stage's sea; and steps 2 and 3 alone, each ground
// shadow as it is, over whatever the target holds (a layer kept
// transparent over a sea of its own).
void pintarMarEtapa(int pantallaActual);
void pintarBloquesCapa(int pantallaActual);
// The body of the block pass for one cell: block, level shade, the pointer
// of its level.
void pintarCeldaBloque(int pantallaActual, int nivel, int f, int c);
// The background key (type | frame) that a cell of the sea shows.
int claveFondo(int celda);

// --- The layer (main_capa.cpp) ----------------------------------------------
// Brings the layer up to the grids of the stage and returns it (null when
// it cannot be made; the caller then draws steps 1 to 3 whole).
SDL_Surface* actualizarCapa(int pantallaActual);
// The layer composed whole again from the grids, as on a stage load.
void componerCapa(int pantallaActual);
// What drawing play reads of the pictures (the covering pass's stencils,
// the blocks with their shade composed), read ahead; the first layer
// composed does it too.
void prepararSiluetas();
// The layer as last composed, or null.
SDL_Surface* capaActual();
// Where the sea is kept apart (see blitPorLlamada), the picture of the sea
// to lay under the layer, which is then transparent wherever only the sea
// shows; null elsewhere.
SDL_Surface* marBajoCapa();

// Draws into another surface while it lives: every helper that blits to
// `screen` blits to it instead.
class DibujoEn {
public:
    explicit DibujoEn(SDL_Surface* destino);
    ~DibujoEn();
    DibujoEn(const DibujoEn&) = delete;
    DibujoEn& operator=(const DibujoEn&) = delete;

private:
    SDL_Surface* anterior;
};

#endif
