// The game's entry point: start up, then run the frame loop until the player
// confirms leaving.
#include "main.h"

int main(int argc, char** argv)
{
    (void)argc;  // the game takes no options
    (void)argv;
    arrancarJuego();
    while (pasoBucle()) {
    }
    return 0;
}
