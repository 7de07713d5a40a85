// The game's entry point: start up, then run the frame loop until the player
// confirms leaving, or Ctrl-C or kill from a terminal asks the game to end.
#include "main.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t terminar = 0;

extern "C" void pedirFin(int)
{
    terminar = 1;
}

}  // namespace

int main(int argc, char** argv)
{
    (void)argc;  // the game takes no options
    (void)argv;
    // Noted here and acted on between two turns, so that the game still
    // leaves through its normal exit and SDL restores the display.
    std::signal(SIGINT, pedirFin);
    std::signal(SIGTERM, pedirFin);
    arrancarJuego();
    while (!terminar && pasoBucle()) {
    }
    return 0;
}
