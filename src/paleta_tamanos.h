// The size each picture of the catalogue must have: the geometry that the
// renderer and the scenes draw with. A picture of another size would start
// the game and draw garbage, so start-up checks every file as it loads.
#ifndef MOFLOS_PALETA_TAMANOS_H
#define MOFLOS_PALETA_TAMANOS_H

#include <cstddef>

// Whether a picture of `ancho` x `alto` fits the slot of `ruta` (its path
// below ./recursos/imagenes/). If not, `motivo` receives its size and the
// size expected, as "400x400, expected 40x60".
bool tamanoAdmitido(const char* ruta, int ancho, int alto, char* motivo, std::size_t tamMotivo);

#endif
