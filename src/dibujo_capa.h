// The composed playfield layer: the sea, the ground shadows and the blocks
// with their level shades (and the pointer standing among them), composed
// into pictures that each frame copies to the screen. What a picture shows
// is known from the grids: the raw block cells as last composed, the
// background keys, the cells that hold a ground shadow and the pointer
// standing among the blocks. Each frame compares them with the world where
// the world changed and redraws, clipped, just the cells whose pictures
// changed, with everything that lies in them (dibujo_capa.cpp).
//
// How many pictures there are and which steps of the world they are
// composed for is this platform's way of keeping the layer, a policy chosen
// by the build (dibujo_politica.cpp in src/escritorio/ and src/web/).
#ifndef MOFLOS_DIBUJO_CAPA_H
#define MOFLOS_DIBUJO_CAPA_H

#include "dibujo_pasos.h"
#include "main.h"
#include "pantalla.h"

#include <SDL.h>

#include <memory>

constexpr int ALTO_CAPA = TAMANO_CELDA * NUMERO_FILAS;  // the playfield above the status bar
constexpr int CELDAS_FONDO = NUMERO_FILAS * NUMERO_COLUMNAS;
constexpr int CELDAS_BLOQUE = NUMERO_NIVELES * CELDAS_FONDO;
// A picture composed ahead may be composed in this many bands, spread over
// the frames before it shows.
constexpr int BANDAS = 8;
// As many pictures as either policy keeps.
constexpr int CAPAS = 4;

// The pointer as the block pass draws it: on its level, when it rests on
// an allowed target.
struct Puntero {
    int nivel;  // -1: on no level
    int tipos[NUMERO_FILAS][NUMERO_COLUMNAS];
};

// One picture of the layer and what it shows: the raw block cells and
// background keys it was composed from, its ground shadows and its pointer.
// The picture on show follows the world; one composed ahead follows the
// world as it will be after `pasosBloques` block steps and `pasosFondo` sea
// steps, and has its first `bandas` bands composed.
struct Capa {
    SDL_Surface* superficie = nullptr;
    bool conMar = true;  // false: transparent wherever only the sea would show
    int bloques[CELDAS_BLOQUE];
    int claves[CELDAS_FONDO];
    bool sombras[NUMERO_FILAS][NUMERO_COLUMNAS];
    int punteroNivel;
    int punteros[NUMERO_FILAS][NUMERO_COLUMNAS];
    int bandas = 0;
    int limites[BANDAS + 1];  // the first row of each band, and the end
    int pasosBloques = 0, pasosFondo = 0;
    bool enUso = false;

    // Composed whole: every band of it drawn.
    void entera();
};

class CapaJuego;

// This platform's way of keeping the layer.
class PoliticaCapa {
public:
    virtual ~PoliticaCapa() = default;
    // Makes the pictures it needs; false if it cannot.
    virtual bool preparar(CapaJuego& capa) = 0;
    // Composes the picture on show whole for a stage just loaded (it holds
    // what the world shows, nothing drawn yet), and whatever this policy
    // keeps beside it.
    virtual void componer(CapaJuego& capa, int etapa) = 0;
    // The world changed since the last frame, before any picture follows it.
    virtual void verMundo(CapaJuego& capa, int etapa) = 0;
    // A picture composed ahead has come on show, `pasosBloques` and
    // `pasosFondo` steps on: `otra` (in use, perhaps the one shown until
    // now) is that much nearer.
    virtual void acercar(Capa& otra, bool eraMostrada, int pasosBloques, int pasosFondo) = 0;
    // After the picture on show is up to date: the pictures composed ahead.
    virtual void adelantar(CapaJuego& capa, int etapa, const Puntero& puntero, bool cambiada) = 0;
    // The picture of the sea to lay under the layer; null where the layer
    // holds the sea.
    virtual SDL_Surface* mar() const = 0;
    // Whether the screen keeps the last frame's picture until the next one
    // is drawn, so that a frame need only put the layer back where the
    // last one drew over it or the layer changed.
    virtual bool pantallaGuardada() const = 0;
};
// The build's policy.
std::unique_ptr<PoliticaCapa> politicaCapa();

// The layer: its pictures, the world they follow and the cells to redraw.
class CapaJuego {
public:
    CapaJuego();
    ~CapaJuego();
    CapaJuego(const CapaJuego&) = delete;
    CapaJuego& operator=(const CapaJuego&) = delete;

    // Brings the picture on show up to the grids of the stage.
    CapaMostrada actualizar(int etapa);
    // Composes it whole again from the grids, as on a stage load.
    void componer(int etapa);

    // --- For the policies ----------------------------------------------------
    Capa capas[CAPAS];
    Capa* mostrada = nullptr;
    int animadas = 0;  // block cells whose picture a frame step of the blocks changes

    // The world now: the stage's grids, and what changed since the last frame.
    const int* celdasB = nullptr;
    const int* fondos = nullptr;
    bool filaCambiada[NUMERO_NIVELES * NUMERO_FILAS];
    bool fondoCambiado = false;

    // A picture of the playfield in the screen's format; with alpha for a
    // picture over a sea apart.
    static SDL_Surface* crear(bool conAlfa);
    // A picture that shows the world `pasosBloques` and `pasosFondo` steps on,
    // with nothing of it composed yet.
    void empezar(Capa& capa, int pasosBloques, int pasosFondo, const Puntero& puntero);
    // Brings what a picture shows up to the world with its steps ahead and
    // redraws, above its composed bands, the cells whose pictures changed;
    // with `todo` false, looks only where the world changed since the last
    // frame.
    void seguir(Capa& capa, const Puntero& puntero, bool todo);
    // Steps 1 to 3 inside `zona` of a picture, from what it shows.
    void pintarRegion(const Capa& capa, SDL_Rect zona) const;
    // The next band of a picture composed ahead.
    void componerBanda(Capa& capa) const;
    // A free picture, or null.
    Capa* libre();
    static Puntero punteroAhora();

private:
    int etapaCapa = -1;
    std::unique_ptr<PoliticaCapa> politica;
    bool hecha = false;  // its pictures made
    bool compuesta = false;  // composed whole since it was last shown

    int vivos[CELDAS_BLOQUE];  // the world as the last frame saw it
    int fondosVivos[CELDAS_FONDO];
    bool mundoCambiado = false;

    // The 20-pixel cells of one picture to be redrawn.
    bool sucia[NUMERO_FILAS][NUMERO_COLUMNAS];
    int celdasSucias = 0;
    // ... and those of the picture on show redrawn by the last update.
    bool redibujadas[NUMERO_FILAS][NUMERO_COLUMNAS];

    bool preparada();
    CapaMostrada mostrar(bool cambiada);
    void recordarMundo();
    void verCambios();
    bool llegada(const Capa& capa) const;
    void marcar(int x, int y, const SDL_Surface* imagen);
    void limpiarSucias();
    void comparar(Capa& capa, const Puntero& puntero, bool todo);
    void redibujar(const Capa& capa, int yMax);
};

// The cell of the block grid `pasos` block steps on.
int celdaTrasPasos(int celda, int pasos);
// ... and of the background grid.
int fondoTrasPasos(int celda, int pasos);

#endif
