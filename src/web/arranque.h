// The game's start-up in the browser, handed back to the page in short
// slices: while the pictures load, each picture that begins after a slice's
// time is up waits for the browser's next task first (emscripten_sleep, so
// the program that turns this on is linked with Asyncify), and the page
// stays responsive through the start instead of one long task.
#ifndef MOFLOS_WEB_ARRANQUE_H
#define MOFLOS_WEB_ARRANQUE_H

// On only around the start-up: never inside the browser's frame loop.
void cederAlCargar(bool ceder);

#endif
