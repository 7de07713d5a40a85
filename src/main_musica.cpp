// Scene music: each newly entered scene starts its tune on mixer channel 0.
#include "main.h"

#include "inventario.h"
#include "pantalla.h"
#include "sonido.h"

#include <SDL_mixer.h>

namespace {

// Entries of the world's tune table and tunes the scenes name directly.
constexpr int MUSICA_INICIO = 0;
constexpr int MUSICA_FASE = 1;
constexpr int ENTRADA_CONTINUE = 2;
constexpr int ENTRADA_GAME_OVER = 3;
constexpr int MUSICA_RESUMEN = 4;
constexpr int ENTRADA_THE_END = 5;
constexpr int PRIMERA_ENTRADA_PANTALLA = 6;  // stage p plays entry 6 + p

void tocar(int musica, int loops)
{
    Mix_PlayChannelTimed(CANAL_MUSICA, sonido->getMusica(musica), loops, SIN_LIMITE);
}

}  // namespace

bool cambioEscenario()
{
    if (escenario_anterior != escenario) {
        escenario_anterior = escenario;
        return true;
    }
    return false;
}

void reproducirMusica()
{
    switch (escenario) {
    case ESCENARIO_INICIO:
        tocar(MUSICA_INICIO, LOOPS_SIEMPRE);
        break;
    case ESCENARIO_JUEGO:
        inventario->startTiempo();
        tocar(pantalla->getMusica(p + PRIMERA_ENTRADA_PANTALLA), LOOPS_SIEMPRE);
        break;
    case ESCENARIO_FASE:
        tocar(MUSICA_FASE, LOOPS_UNA_VEZ);
        break;
    case ESCENARIO_RESUMEN:
        tocar(MUSICA_RESUMEN, LOOPS_UNA_VEZ);
        break;
    case ESCENARIO_FIN_PARTIDA:
        tocar(pantalla->getMusica(ENTRADA_CONTINUE), LOOPS_SIEMPRE);
        break;
    case ESCENARIO_GAME_OVER:
        tocar(pantalla->getMusica(ENTRADA_GAME_OVER), LOOPS_UNA_VEZ);
        break;
    case ESCENARIO_THE_END:
        tocar(pantalla->getMusica(ENTRADA_THE_END), LOOPS_UNA_VEZ);
        break;
    default:  // the pause menu keeps channel 0 as it is; the dialogs have no tune
        break;
    }
}

void verJuegoAntesDePausa()
{
    if (escenario == ESCENARIO_JUEGO && cambioEscenario()) {
        reproducirMusica();
    }
}
