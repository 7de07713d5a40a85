// Plays a stage in the game's own window, through the game's own loop, by
// its recorded clicks, over and over for a given time: what a player's
// machine does in play, for measuring it from outside (CPU, memory). Run
// in the build tree, under a display:
//
//   herramientas/jugar_etapa <stage> <seconds> <solutions directory>
//
// The game starts as it always does (its title shows for one turn), then
// the stage is loaded as a new game starts it and its clicks are pushed
// into SDL's queue at their recorded turns; a stage that ends is loaded
// again. At the end it prints the turns played, the wall time they took
// and the time the pacing designs for them (half the frame interval a
// turn), the turns a second against the designed ones, and how many
// frames of play were presented and how many repeated the picture on show.
#include "etapas.h"
#include "etapas_repeticion.h"
#include "inventario.h"
#include "main.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

// Stage `etapa` as the intro hands it over to play: the next turn starts
// its tune and its countdown.
void empezar(int etapa)
{
    p = etapa;
    nuevaPartidaActual();
    escenario = ESCENARIO_JUEGO;
    escenario_anterior = ESCENARIO_FASE;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <stage> <seconds> <solutions directory>\n", argv[0]);
        return 2;
    }
    const int etapa = std::atoi(argv[1]);
    const double segundos = std::atof(argv[2]);
    std::vector<Clic> clics;
    std::string error;
    if (definicionEtapa(etapa) == nullptr || !leerSolucion(rutaSolucion(argv[3], etapa), clics, error)) {
        std::fprintf(stderr, "stage %d: %s\n", etapa, error.empty() ? "no such stage" : error.c_str());
        return 2;
    }

    arrancarJuego();
    pasoBucle();  // the title's first frame, as every start shows it
    empezar(etapa);
    const Reloj::time_point inicio = Reloj::now();
    long turnos = 0, vueltas = 0;
    double disenio = 0;  // ms the pacing designs for the turns played
    size_t siguiente = 0;
    int turno = 0;
    while (std::chrono::duration<double>(Reloj::now() - inicio).count() < segundos) {
        if (escenario == ESCENARIO_PAUSA) {
            std::fprintf(stderr, "the game paused itself: its window has no focus\n");
            return 1;
        }
        if (escenario != ESCENARIO_JUEGO) {
            empezar(etapa);
            siguiente = 0;
            turno = 0;
            vueltas++;
        }
        for (; siguiente < clics.size() && clics[siguiente].frame <= turno; siguiente++) {
            empujarClic(clics[siguiente]);
        }
        disenio += inventario->getVelocidad() / 2.0;
        pasoBucle();
        turno++;
        turnos++;
    }
    const double real = std::chrono::duration<double>(Reloj::now() - inicio).count();
    std::printf("stage %d: %ld turns (%ld plays ended) in %.2f s, designed %.2f s: %.1f frames a second "
                "against %.1f, pace %.3f\n",
                etapa, turnos, vueltas, real, disenio / 1e3, turnos / real, turnos / (disenio / 1e3),
                disenio / 1e3 / real);
    const CuentaCuadros cuenta = cuentaCuadros();
    std::printf("frames of play presented %ld, not presented (the same picture) %ld: %.1f %% skipped\n",
                cuenta.presentados, cuenta.repetidos,
                100.0 * cuenta.repetidos / std::max(1L, cuenta.presentados + cuenta.repetidos));
    return 0;
}
