// What the renderer's own files share: steps 1 to 3 drawn from the grids
// (dibujo_pasos.cpp), the rules of a cell's pictures that the whole redraw
// and the layer both follow, and the covering pass (dibujo_silueta.cpp).
// Not for the scenes: their face is dibujo.h.
#ifndef MOFLOS_DIBUJO_PASOS_H
#define MOFLOS_DIBUJO_PASOS_H

#include <SDL.h>

#include <vector>

// --- A cell's pictures --------------------------------------------------------
// Whether a block kind takes the level shade over its picture.
bool conSombraDeNivel(int tipo);
// The cell (fs, cs) on which a block at (nivel, f, c) casts its ground
// shadow; false when it falls outside the playfield.
bool celdaSombra(int nivel, int f, int c, int& fs, int& cs);
// The background key (type | frame) that a cell of the sea shows.
int claveFondo(int celda);
// What the block pass draws for one raw block cell on its level.
struct DibujoCelda {
    SDL_Surface* bloque;
    SDL_Surface* sombra;  // the level shade, or null
};
DibujoCelda dibujoDe(int celda, int nivel);
// The largest picture of each pass, so that a region visits only the cells
// whose pictures can reach it: the sea tiles, what the block pass draws in
// a cell (blocks, shades, pointers) and the ground shadow.
struct Margenes {
    int fondo, celda, sombra;
};
const Margenes& margenes();
// Cells of a lattice of `paso` pixels whose pictures, at most `margen`
// pixels wide and high, can reach the interval [desde, hasta).
void rango(int desde, int hasta, int paso, int margen, int limite, int& primera, int& ultima);

// --- Steps 1 to 3 from the grids ------------------------------------------------
// Steps 1 to 3 drawn whole into the current target.
void pintarCapaEntera(int pantallaActual);
// Step 1 alone, the stage's sea; and steps 2 and 3 alone, each ground
// shadow as it is, over whatever the target holds (a layer kept
// transparent over a sea of its own).
void pintarMarEtapa(int pantallaActual);
void pintarBloquesCapa(int pantallaActual);
// The body of the block pass for one cell, read live from the world: block,
// level shade, the pointer of its level.
void pintarCeldaBloque(int pantallaActual, int nivel, int f, int c);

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

// --- The layer (dibujo_capa.cpp) -------------------------------------------------
// Brings the layer up to the grids of the stage and returns it (null when
// it cannot be made; the caller then draws steps 1 to 3 whole), with the
// picture of the sea to lay under it where the layer holds none.
struct CapaMostrada {
    SDL_Surface* capa;
    SDL_Surface* mar;
    bool cambiada;  // since the last frame: another picture, or this one redrawn
    // The 20-pixel cells redrawn in place since the last frame, where only
    // they differ from the picture the last frame copied (and the screen
    // keeps that frame between frames); null where the whole picture may
    // differ, or the screen is drawn whole every frame. Row by row.
    const bool* redibujadas;
};
CapaMostrada actualizarCapa(int pantallaActual);

// How many times the screen was given up for lost (olvidarCuadroMostrado):
// a frame that finds another count than the last one finds the screen
// holding something else (dibujo_presentar.cpp).
unsigned long vecesOlvidado();

// --- The covering pass (dibujo_silueta.cpp) ---------------------------------------
// The screen under an object's box kept before the object is drawn, and put
// back, once it is covered, wherever its picture is transparent. What lies
// under a box is read from the layer the frame's objects stand on (null:
// from the screen), over its sea where the sea is apart, while no earlier
// object of the frame shows in it.
void empezarCubiertas(SDL_Surface* capa, SDL_Surface* mar = nullptr);
// The layer the frame's objects are drawn over, and the boxes round what
// they show of themselves so far in this frame (each object's box is put
// back wherever its picture is transparent): outside them the screen still
// shows the layer. The renderer's own, kept with its layer
// (dibujo_campo.cpp).
struct Cubiertas {
    SDL_Surface* capaDebajo = nullptr;
    SDL_Surface* marDebajo = nullptr;  // the sea under it, where apart
    std::vector<SDL_Rect> cajasDibujadas;
};
Cubiertas& cubiertas();
// Reads the stencil of a picture ahead, so that play reads none.
void prepararSilueta(SDL_Surface* imagen);
void guardarDebajo(SDL_Surface* imagen, int x, int y);
void restaurarFueraDeSilueta(SDL_Surface* imagen, int x, int y);

#endif
