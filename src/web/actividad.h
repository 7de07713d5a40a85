// The page's focus and visibility reach the shell as the desktop window's
// activity events (actividad.js); the tab's sound rests while it is hidden.
#ifndef MOFLOS_WEB_ACTIVIDAD_H
#define MOFLOS_WEB_ACTIVIDAD_H

// Once SDL is up (its listeners are set at SDL_Init).
void traducirActividadPagina();

#endif
