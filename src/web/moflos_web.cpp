// The game's entry point in the browser: start up, then hand the frame loop
// to the browser, which calls back once per animation frame.
//
// The shell paces itself with waits (esperar) that a page must not block
// in. Here every wait moves the turn's own clock on instead, and the turns
// run on a fixed schedule: a turn is due when the turns before it, with
// their waits, have taken their time, and every animation frame runs each
// turn that is due by then. So two turns of play still take one frame
// interval, however the browser's animation frames fall. A turn that never
// waits (the stage map) runs once per animation frame. Of the turns of play
// that one animation frame runs, only the last is drawn.
#include "main.h"
#include "web/actividad.h"
#include "web/arranque.h"

#include <SDL_mixer.h>
#include <emscripten.h>

namespace {

// Browsers may deliver animation frames slowly or in bursts: one frame may
// run several due turns, up to this many.
constexpr int TURNOS_POR_CUADRO = 16;
// A schedule further behind than this (a tab in the background, a long
// stall) is given up rather than caught up with.
constexpr double ATRASO_MAXIMO_MS = 250.0;

double siguienteTurno = 0.0;  // when the next turn is due (ms of emscripten_get_now)
bool alCuadro = true;         // the next turn is due at the next animation frame
double tiempoTurno = 0.0;     // the running turn's clock: its due time plus its waits
bool turnoEspero = false;

Uint32 relojTurno()
{
    return static_cast<Uint32>(tiempoTurno);
}

void esperaTurno(Uint32 ms)
{
    tiempoTurno += ms;
    turnoEspero = true;
}

// The page's hook for the end of the game (pagina.js).
EM_JS(void, avisarFin, (), {
    if (Module.alTerminar) {
        Module.alTerminar();
    }
});

// The scene on show, as the canvas's data-escena attribute: for scripts
// that drive the page, as the browser test does.
EM_JS(void, anunciarEscena, (int escena), {
    Module.canvas.dataset.escena = escena;
});

int escenaAnunciada = -1;

// The stage a script that measures the page's play asks the game to start
// on (tests/web/ritmo.cjs sets window.moflosEtapaMedida before the page
// loads); nothing on the page sets it or shows it. Anything but the number
// of a stage is refused: the game starts on the first one.
EM_JS(int, etapaDeMedida, (int ultima), {
    var etapa = globalThis["moflosEtapaMedida"];
    if (etapa === undefined) {
        return -1;
    }
    if (!Number.isInteger(etapa) || etapa < 0 || etapa > ultima) {
        console.warn("moflosEtapaMedida is not a stage from 0 to " + ultima + ": the game starts on stage 0");
        return -1;
    }
    return etapa;
});

// The player confirmed EXIT: silence, no more turns, and the page says so.
void terminar()
{
    Mix_HaltChannel(-1);
    emscripten_cancel_main_loop();
    avisarFin();
}

// One picture per animation frame: the turns of play run undrawn, and the
// last one, if it was such a turn, is drawn once they are done.
void mostrarUltimo(bool ultimoSinDibujar)
{
    if (ultimoSinDibujar) {
        dibujarPantalla(p);
        SDL_Flip(screen);
    }
}

void cuadro()
{
    const double ahora = emscripten_get_now();
    if (alCuadro || ahora - siguienteTurno > ATRASO_MAXIMO_MS) {
        siguienteTurno = ahora;
        alCuadro = false;
    }
    bool ultimoSinDibujar = false;
    for (int turno = 0; turno < TURNOS_POR_CUADRO && siguienteTurno <= ahora; turno++) {
        tiempoTurno = siguienteTurno;
        turnoEspero = false;
        const bool sigue = pasoBucle(false);
        ultimoSinDibujar = turnoSinDibujar();
        if (escenario != escenaAnunciada) {
            escenaAnunciada = escenario;
            anunciarEscena(escenario);
        }
        if (!sigue) {
            terminar();
            return;
        }
        if (!turnoEspero) {
            alCuadro = true;
            break;
        }
        siguienteTurno = tiempoTurno;
    }
    mostrarUltimo(ultimoSinDibujar);
}

}  // namespace

int main()
{
    setRitmoBucle(relojTurno, esperaTurno);
    // The start-up in slices (web/arranque.h), the first after the
    // runtime's own start, which has a task to itself.
    cederAlCargar(true);
    cederSiToca();
    arrancarJuego();
    const int etapa = etapaDeMedida(ULTIMA_PANTALLA);
    if (etapa >= 0) {
        p = etapa;
        nuevaPartidaActual();
    }
    traducirActividadPagina();
    cederSiToca();
    prepararSiluetas();  // no canvas read back during play
    cederAlCargar(false);
    // The browser calls cuadro() on every animation frame from here on.
    emscripten_set_main_loop(cuadro, 0, 1);
    return 0;
}
