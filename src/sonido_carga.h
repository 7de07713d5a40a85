// The platform's side of the sound bank beyond loading (sonido_carga.cpp of
// each platform): the check that start-up makes of every file before it
// leaves most of the loading to the waits of the first scenes.
#ifndef MOFLOS_SONIDO_CARGA_H
#define MOFLOS_SONIDO_CARGA_H

// Ends start-up, naming the file, when the sound the game names by its WAV
// path is missing or could not be one of its sounds; otherwise does nothing.
void comprobarSonido(const char* ruta);

#endif
