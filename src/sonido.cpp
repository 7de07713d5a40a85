// The sound bank: loads the ten tunes and eleven effects once, in slot
// order, and hands them out by index.
#include "sonido.h"

#include "fallo.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>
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

const char* const ARCHIVOS_EFECTOS[NUMERO_EFECTOS] = {
    "Construir.wav",       // 0 a block placed; blocks in hand counted
    "Destruir.wav",        // 1 an earth block removed
    "oro.wav",             // 2 gold removed; saved moflos and gold counted
    "Pickup_Joya3.wav",    // 3 ruby
    "Pickup_Joya4.wav",    // 4 emerald
    "Pickup_Joya5.wav",    // 5 sapphire
    "manzana_2.wav",       // 6 diamond, apple or clock
    "Start.wav",           // 7 menu choices and clicks
    "Multiplicacion.wav",  // 8 the summary's multiplier
    "meta.wav",            // 9 a moflo reaches the goal
    "muerte.wav",          // 10 a moflo dies
};

// The mixer converts a file to its own format in a buffer of several times
// the converted size and keeps that whole buffer with the chunk: about 60 MB
// for the game's tunes where the sounds take 14 MB. The chunk is replaced by
// one over a copy of just its sound.
Mix_Chunk* ajustado(Mix_Chunk* chunk)
{
    Uint8* muestras = static_cast<Uint8*>(SDL_malloc(chunk->alen));
    if (muestras == nullptr) {
        return chunk;
    }
    std::memcpy(muestras, chunk->abuf, chunk->alen);
    Mix_Chunk* copia = Mix_QuickLoad_RAW(muestras, chunk->alen);
    if (copia == nullptr) {
        SDL_free(muestras);
        return chunk;
    }
    copia->volume = chunk->volume;
    Mix_FreeChunk(chunk);
    return copia;  // its sound stays for the whole run, as every chunk does
}

// One file into a chunk; a file that is missing or does not decode ends
// start-up. Without an open mixer (no audio device) the file is still
// checked as a WAV, and the slot stays empty: the game then plays silently.
Mix_Chunk* cargar(const char* carpeta, const char* archivo)
{
    const std::string ruta = std::string(carpeta) + archivo;
    SDL_RWops* flujo = SDL_RWFromFile(ruta.c_str(), "rb");
    if (flujo == nullptr) {
        abortarCarga("cannot load sound", ruta.c_str(), SDL_GetError());
    }
    int frecuencia = 0, canales = 0;
    Uint16 formato = 0;
    if (Mix_QuerySpec(&frecuencia, &formato, &canales) == 0) {
        SDL_AudioSpec cabecera;
        Uint8* datos = nullptr;
        Uint32 largo = 0;
        if (SDL_LoadWAV_RW(flujo, 1, &cabecera, &datos, &largo) == nullptr) {
            abortarCarga("cannot load sound", ruta.c_str(), SDL_GetError());
        }
        SDL_FreeWAV(datos);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(flujo, 1);  // closes the stream itself
    if (chunk == nullptr) {
        abortarCarga("cannot load sound", ruta.c_str(), Mix_GetError());
    }
    return ajustado(chunk);
}

}  // namespace

Sonido::Sonido()
{
    // A WAV file cut short is as broken as a missing one: SDL's loader must
    // refuse its data chunk instead of keeping what is left of the sound (a
    // setting made by the user is kept).
    setenv("SDL_WAVE_TRUNCATION", "strict", 0);
    for (int i = 0; i < NUMERO_MUSICAS_SONIDO; ++i) {
        musica[i] = cargar(CARPETA_MUSICA, ARCHIVOS_MUSICA[i]);
    }
    for (int i = 0; i < NUMERO_EFECTOS; ++i) {
        efecto[i] = cargar(CARPETA_EFECTOS, ARCHIVOS_EFECTOS[i]);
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
