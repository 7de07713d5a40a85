// The playfield renderer (src/dibujo_*.cpp and each platform's
// dibujo_politica.cpp): the sea, the ground shadows and the blocks with
// their level shades from a composed layer (steps 1 to 3), then the objects
// covered again by higher blocks, the pointer, the clock, the overlay and
// the status bar; the same frame drawn whole from the grids as the
// reference; and the small drawing helpers that every scene shares.
#ifndef MOFLOS_DIBUJO_H
#define MOFLOS_DIBUJO_H

#include <SDL.h>
#include <SDL_ttf.h>

// --- A frame of play --------------------------------------------------------
// Steps 1 to 3 from the layer, then what a frame changes in the world (the
// walked-on repaint, the clock read once), then the objects and everything
// over them. With `dibujar` false only the world part runs: a turn that
// nobody will see (the browser may run several due turns in one animation
// frame) only changes the world.
void pintarPantalla(int pantallaActual, bool dibujar = true);
// The drawing of a frame alone, changing nothing in the world: the picture
// of a turn that ran undrawn.
void dibujarPantalla(int pantallaActual);
// The reference: the same frame with steps 1 to 3 drawn whole from the
// grids, as the layer must show them.
void pintarPantallaEntera(int pantallaActual);
// Step 5: the stage clock showing `segundos`, in white outlined in dark
// blue, over the playfield; with `dibujar` false only noted, as a frame
// that leaves the clock the screen shows already.
void pintarReloj(int segundos, bool dibujar = true);
// The layer composed whole again from the grids, as on a stage load.
void componerCapa(int pantallaActual);
// What drawing play reads of the pictures (the covering pass's stencils,
// the blocks with their shade composed), read ahead; the first layer
// composed does it too.
void prepararSiluetas();
// Everything the renderer keeps of a stage dropped (the layer's pictures
// and what they show): the next frame composes it anew.
void reiniciarDibujo();

// --- Helpers every scene shares ----------------------------------------------
// A block at (nivel, fila, columna) with its level shade on the four kinds
// that take one.
void pintarBloque(int nivel, int filaBloque, int columnaBloque, int clave);
void pintarImagen(SDL_Surface* imagen, int x, int y);   // null-safe, skips off-screen
void pintarTexto(TTF_Font* fuente, const char* texto, SDL_Color color, int x, int y);
void pintarMascara(int filas);   // the overlay tile over rows 0..filas-1
void pintarMascaraFilas(int desde, int hasta);  // ... over rows desde..hasta-1
void pintarMar();                // the sea of the title and the ending
void pintarCursores();           // the apple cursor wherever the pointer grid holds it

// --- What reaches the screen (dibujo_presentar.cpp) ------------------------
// A frame of play is known by what it draws: every picture and where (and
// the clip it is drawn in), every text, and whether the layer it is drawn
// on changed. One known frame that notes exactly what the frame on the
// screen noted shows the same pixels, and need not be presented again.
// A frame that draws no layer (headless, undrawn, composed whole) is never
// taken for another.
void empezarCuadro(const SDL_Surface* pantalla);  // a frame of play starts drawing on `pantalla`
// Ends it: true when it must be presented (and it is then the frame on
// the screen), false when the screen already shows it.
bool cuadroNuevo();
// The screen may not show that frame any more (another scene drew, the
// window was exposed or restored): the next frame is presented.
void olvidarCuadroMostrado();
struct CuentaCuadros {
    long presentados = 0, repetidos = 0;
};
CuentaCuadros cuentaCuadros();   // frames of play told so far, for tests and tools
// What the drawing notes while a frame is being told, of what it draws on
// `destino` (only drawing on the frame's own surface counts).
void anotarCapa(bool cambiada);  // the layer drawn; redrawn in place since the last frame
void anotarImagen(const SDL_Surface* destino, const SDL_Surface* imagen, int x, int y);
void anotarTexto(const SDL_Surface* destino, const TTF_Font* fuente, const char* texto, SDL_Color color, int x,
                 int y);

// --- Pictures composed once (dibujo_sombreados.cpp) --------------------------
// The block picture with the shade laid on once, or null where the two
// must be blitted one after the other.
SDL_Surface* bloqueSombreado(SDL_Surface* bloque, SDL_Surface* sombra);
// ... and the ground shadow at pixel (x, y) laid on a sea tiled from (0, 0).
SDL_Surface* sombraSobreMar(SDL_Surface* sombra, SDL_Surface* mar, int x, int y);
// Whether a pixel value of a surface shows (not its key, not alpha 0).
bool pixelVisible(const SDL_Surface* s, Uint32 valor);

#endif
