// The activity event as this SDL's headers lay it out, handed to the page's
// translation (actividad.js): focus and blur as the input focus, the tab's
// visibility as the window being shown or iconified.
#include "actividad.h"

#include <SDL.h>

#include <cstddef>

extern "C" void moflosTraducirActividad(int tipo, int desplGanancia, int desplEstado, int foco,
                                        int visible);

void traducirActividadPagina()
{
    moflosTraducirActividad(SDL_ACTIVEEVENT, offsetof(SDL_ActiveEvent, gain),
                            offsetof(SDL_ActiveEvent, state), SDL_APPINPUTFOCUS, SDL_APPACTIVE);
}
