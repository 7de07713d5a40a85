// The sound bank: loads the ten tunes and eleven effects once, in slot
// order, and hands them out by index.
#include "sonido.h"

#include "plataforma.h"

#include <string>

namespace {

const char* const CARPETA_MUSICA = "./recursos/sonido/musica/";
const char* const CARPETA_EFECTOS = "./recursos/sonido/efectos/";

const char* const ARCHIVOS_MUSICA[NUMERO_MUSICAS_SONIDO] = {
    "Inicio.wav",        // 0 title screen
    "fase.wav",          // 1 stage intro
    "Continue.wav",      // 2 continue screen
    "GameOver.wav",      // 3 game over
    "fin_pantalla.wav",  // 4 stage summary
    "musica juego.wav",  // 5 ending
    "musica_1.wav",      // 6 stages 0-6, 8-12
    "bonus.wav",         // 7 bonus stages 7, 13, 19, 23, 27
    "musica_2.wav",      // 8 stages 14-18, 20-22
    "musica_3.wav",      // 9 stages 24-26, 28-30
};

// In the order of Efecto (sonido.h).
const char* const ARCHIVOS_EFECTOS[] = {
    "Construir.wav",       // EFECTO_CONSTRUIR
    "Destruir.wav",        // EFECTO_DESTRUIR
    "oro.wav",             // EFECTO_ORO
    "Pickup_Joya3.wav",    // EFECTO_RUBI
    "Pickup_Joya4.wav",    // EFECTO_ESMERALDA
    "Pickup_Joya5.wav",    // EFECTO_ZAFIRO
    "manzana_2.wav",       // EFECTO_MANZANA
    "Start.wav",           // EFECTO_START
    "Multiplicacion.wav",  // EFECTO_MULTIPLICACION
    "meta.wav",            // EFECTO_SALVADO
    "muerte.wav",          // EFECTO_MUERTE
};
static_assert(sizeof ARCHIVOS_EFECTOS / sizeof ARCHIVOS_EFECTOS[0] == NUMERO_EFECTOS, "one file for each effect");

}  // namespace

Sonido::Sonido()
{
    for (int i = 0; i < NUMERO_MUSICAS_SONIDO; ++i) {
        musica[i] = cargarSonido((std::string(CARPETA_MUSICA) + ARCHIVOS_MUSICA[i]).c_str());
    }
    for (int i = 0; i < NUMERO_EFECTOS; ++i) {
        efecto[i] = cargarSonido((std::string(CARPETA_EFECTOS) + ARCHIVOS_EFECTOS[i]).c_str());
    }
}

// The chunks stay loaded until the program ends.
Sonido::~Sonido() {}

Mix_Chunk* Sonido::getMusica(int pantalla)
{
    return musica[pantalla];
}

Mix_Chunk* Sonido::getEfecto(int pEfecto)
{
    return efecto[pEfecto];
}
