// Replaying a stage headless: a recorded solution (the player's clicks) is
// fed through the game's own input handler into the game's own world, frame
// by frame, with the walked-on rule applied as the renderer does and game
// time advancing by half the inventory's frame interval per frame.
#ifndef MOFLOS_ETAPAS_REPETICION_H
#define MOFLOS_ETAPAS_REPETICION_H

#include "etapas_solucion.h"

#include <functional>
#include <string>
#include <vector>

// Rules a recorded solution must keep.
constexpr double SEPARACION_MINIMA_MS = 250.0;  // between two clicks, game time
constexpr double LIMITE_PARTIDA_MS = 80000.0;   // to reach the won state

// Something that happened during a replay, for the explorer's listing.
struct Suceso {
    int frame;
    double ms;          // game time at that frame
    std::string texto;
};

struct ResultadoRepeticion {
    bool ganada = false;      // every moflo saved or lost, at least one saved
    bool perdida = false;     // the countdown ran out or every moflo was lost
    int frames = 0;           // frames played, the last one included
    double ms = 0.0;          // game time at the end
    int moflos = 0;
    int salvados = 0;
    int perdidos = 0;
    double separacionMinimaMs = 0.0;  // closest two clicks (0 with fewer than two)
    std::string error;        // a rule of the solution broken, or empty
};

// Observer of the explorer: called for every event when given.
using ObservadorSucesos = std::function<void(const Suceso&)>;

// Loads stage `etapa` afresh and plays `clics` into it until the stage is
// won or lost or `limiteMs` of game time have passed. Uses the shell's
// globals (world, inventory, scene, current stage), creating the world and
// the inventory on first use; SDL's event queue must be open (see
// abrirColaEventos). With an observer, every jump, save, death and click
// effect is reported.
// With `pararEnFrame` >= 0 the replay stops before that frame's clicks,
// leaving the world and the inventory as they stand then (for the search).
ResultadoRepeticion repetirEtapa(int etapa, const std::vector<Clic>& clics,
                                 double limiteMs = LIMITE_PARTIDA_MS,
                                 const ObservadorSucesos& observador = nullptr,
                                 int pararEnFrame = -1);

// Plays one click into the world as it stands, through the input handler,
// and says what it changed ("took out ... at ...", "placed ...") or returns
// an empty text when it changed nothing.
std::string probarClic(int etapa, const Clic& clic);

// Pushes a click into SDL's queue as a player makes it: the mouse moved to
// its pixel, then its button pressed there.
void empujarClic(const Clic& clic);

// Opens SDL's event queue headless (dummy video and audio drivers unless the
// environment names others). Returns false when SDL cannot start.
bool abrirColaEventos();

#endif
