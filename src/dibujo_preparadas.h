// The pictures the renderer makes from the catalogue's own, kept with the
// catalogue that they come from (Paleta::derivadas) and freed with it: the
// blocks with their shade composed, the ground shadows on the sea, the
// covering pass's stencils, the overlay woven into one picture, the sea
// of one tile laid whole, and the largest picture of each pass.
#ifndef MOFLOS_DIBUJO_PREPARADAS_H
#define MOFLOS_DIBUJO_PREPARADAS_H

#include "dibujo_pasos.h"
#include "main.h"
#include "paleta.h"

#include <SDL.h>

#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

struct Preparadas : Paleta::Derivadas {
    Preparadas() = default;
    ~Preparadas() override;
    Preparadas(const Preparadas&) = delete;
    Preparadas& operator=(const Preparadas&) = delete;

    // dibujo_sombreados.cpp: null where the parts must be blitted.
    std::map<std::pair<SDL_Surface*, SDL_Surface*>, SDL_Surface*> bloquesSombreados;
    struct SombraMar {
        SDL_Surface* sombra;
        SDL_Surface* mar;
        int ox, oy;
        bool operator<(const SombraMar& o) const
        {
            return std::tie(sombra, mar, ox, oy) < std::tie(o.sombra, o.mar, o.ox, o.oy);
        }
    };
    std::map<SombraMar, SDL_Surface*> sombrasSobreMar;
    // dibujo_silueta.cpp: which pixels of a picture show.
    std::unordered_map<const SDL_Surface*, std::vector<Uint8>> siluetas;
    // ... and the box round them, in the picture's own pixels.
    std::unordered_map<const SDL_Surface*, SDL_Rect> cajasVisibles;
    bool siluetasLeidas = false;
    // dibujo_campo.cpp: the overlay tile laid over rows 0..23, and the
    // lines of the tile with a visible pixel.
    SDL_Surface* tileTejido = nullptr;
    SDL_Surface* mascaraTejida = nullptr;
    bool lineasMascara[TAMANO_CELDA] = {};
    // dibujo_pasos.cpp: the sea of one tile laid over the whole screen.
    SDL_Surface* tileMarEntero = nullptr;
    SDL_Surface* marEntero = nullptr;
    Margenes margenes = {};
    bool conMargenes = false;
};

// Those of the catalogue in use (`paleta`).
Preparadas& preparadas();

#endif
