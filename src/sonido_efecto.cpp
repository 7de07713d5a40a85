// Playing one effect on one mixer channel, shared by the world and the shell.
#include "sonido.h"

#include <SDL_mixer.h>

void reproducirEfecto(Sonido* sonido, int efecto, int canal)
{
    if (sonido == nullptr) {
        return;  // headless runs of the world have no sound bank
    }
    Mix_PlayChannelTimed(canal, sonido->getEfecto(efecto), LOOPS_UNA_VEZ, SIN_LIMITE);
}
