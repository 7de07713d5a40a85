// The game's start-up in the browser, handed back to the page in short
// slices: the start-up's steps that load the font, the pictures and the
// sounds ask here whether the slice's time is up and, if so, wait for the
// browser's next task first (the program that turns this on is linked
// with Asyncify). So the page stays responsive through the start instead
// of one long task.
#ifndef MOFLOS_WEB_ARRANQUE_H
#define MOFLOS_WEB_ARRANQUE_H

#include "plataforma.h"  // cederSiToca(): a step of the start-up may begin,
                         // after a wait when the slice is up

// On only around the start-up, never inside the browser's frame loop. On,
// the slice counts as spent, so the next step begins a new task.
void cederAlCargar(bool ceder);

#endif
