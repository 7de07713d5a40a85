// Sounds on the desktop: the WAV files, decoded by SDL_mixer into chunks.
#include "plataforma.h"

#include "fallo.h"

#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>

namespace {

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

}  // namespace

// Without an open mixer (no audio device) the file is still checked as a
// WAV, and the slot stays empty: the game then plays silently.
Mix_Chunk* cargarSonido(const char* ruta)
{
    // A WAV file cut short is as broken as a missing one: SDL's loader must
    // refuse its data chunk instead of keeping what is left of the sound (a
    // setting made by the user is kept).
    setenv("SDL_WAVE_TRUNCATION", "strict", 0);
    SDL_RWops* flujo = SDL_RWFromFile(ruta, "rb");
    if (flujo == nullptr) {
        abortarCarga("cannot load sound", ruta, SDL_GetError());
    }
    int frecuencia = 0, canales = 0;
    Uint16 formato = 0;
    if (Mix_QuerySpec(&frecuencia, &formato, &canales) == 0) {
        SDL_AudioSpec cabecera;
        Uint8* datos = nullptr;
        Uint32 largo = 0;
        if (SDL_LoadWAV_RW(flujo, 1, &cabecera, &datos, &largo) == nullptr) {
            abortarCarga("cannot load sound", ruta, SDL_GetError());
        }
        SDL_FreeWAV(datos);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(flujo, 1);  // closes the stream itself
    if (chunk == nullptr) {
        abortarCarga("cannot load sound", ruta, Mix_GetError());
    }
    return ajustado(chunk);
}
