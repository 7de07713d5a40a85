// The game's entry point: start up, then run the frame loop until the player
// confirms leaving, or Ctrl-C, kill or a closed terminal asks the game to end.
#include "main.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t terminar = 0;

// The first request is noted and acted on between two turns, so that the
// game still leaves through its normal exit and SDL restores the display.
// A second one, should the game not have got that far, ends it at once.
extern "C" void pedirFin(int senal)
{
    if (terminar != 0) {
        std::signal(senal, SIG_DFL);
        std::raise(senal);
    }
    terminar = 1;
}

}  // namespace

int main(int argc, char** argv)
{
    (void)argc;  // the game takes no options
    (void)argv;
    std::signal(SIGINT, pedirFin);
    std::signal(SIGTERM, pedirFin);
    std::signal(SIGHUP, pedirFin);
    arrancarJuego();
    while (!terminar && pasoBucle()) {
    }
    return 0;
}
