// Sounds on the desktop: the WAV files, decoded by SDL_mixer into chunks.
#include "plataforma.h"

#include "fallo.h"
#include "sonido_carga.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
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

// What the game's own sounds could be, and no more: a header claiming a
// rate of 1 Hz would have the mixer stretch 100 kB into half a gigabyte
// and a click into hours; a file of 9 channels is one no mixer here opens.
// The longest tune, the ending's, lasts 135 s.
constexpr int FRECUENCIA_MINIMA = 8000;
constexpr int FRECUENCIA_MAXIMA = 48000;
constexpr int CANALES_MAXIMOS = 2;
constexpr double SEGUNDOS_MAXIMOS = 300;
constexpr int BITS_POR_BYTE = 8;
constexpr Uint16 MASCARA_BITS_MUESTRA = 0xFF;  // SDL keeps the sample size in the format's low byte

// Why a decoded WAV cannot be one of the game's sounds, or null.
const char* sonidoImposible(const SDL_AudioSpec& cabecera, Uint32 largo)
{
    static char motivo[96];
    if (cabecera.freq < FRECUENCIA_MINIMA || cabecera.freq > FRECUENCIA_MAXIMA) {
        std::snprintf(motivo, sizeof motivo, "its rate of %d Hz is outside %d to %d Hz", cabecera.freq,
                      FRECUENCIA_MINIMA, FRECUENCIA_MAXIMA);
        return motivo;
    }
    if (cabecera.channels > CANALES_MAXIMOS) {
        std::snprintf(motivo, sizeof motivo, "it has %d channels, at most %d expected", cabecera.channels,
                      CANALES_MAXIMOS);
        return motivo;
    }
    const int bytesMuestra = std::max(1, (cabecera.format & MASCARA_BITS_MUESTRA) / BITS_POR_BYTE);
    const double segundos = double(largo) / (double(cabecera.freq) * cabecera.channels * bytesMuestra);
    if (segundos > SEGUNDOS_MAXIMOS) {
        std::snprintf(motivo, sizeof motivo, "it lasts %.0f s, at most %.0f s expected", segundos,
                      SEGUNDOS_MAXIMOS);
        return motivo;
    }
    return nullptr;
}

// The file read and checked as a WAV, and rewound for the mixer; a file
// that is missing or could not be one of the game's sounds ends start-up.
SDL_RWops* abrirComprobado(const char* ruta)
{
    // A WAV file cut short is as broken as a missing one: SDL's loader must
    // refuse its data chunk instead of keeping what is left of the sound (a
    // setting made by the user is kept).
    setenv("SDL_WAVE_TRUNCATION", "strict", 0);
    SDL_RWops* flujo = SDL_RWFromFile(ruta, "rb");
    if (flujo == nullptr) {
        abortarCarga("cannot load sound", ruta, SDL_GetError());
    }
    SDL_AudioSpec cabecera;
    Uint8* datos = nullptr;
    Uint32 largo = 0;
    if (SDL_LoadWAV_RW(flujo, 0, &cabecera, &datos, &largo) == nullptr) {
        SDL_RWclose(flujo);
        abortarCarga("cannot load sound", ruta, SDL_GetError());
    }
    SDL_FreeWAV(datos);
    if (const char* motivo = sonidoImposible(cabecera, largo)) {
        SDL_RWclose(flujo);
        abortarCarga("cannot load sound", ruta, motivo);
    }
    if (SDL_RWseek(flujo, 0, RW_SEEK_SET) != 0) {
        SDL_RWclose(flujo);
        abortarCarga("cannot load sound", ruta, SDL_GetError());
    }
    return flujo;
}

}  // namespace

void comprobarSonido(const char* ruta)
{
    SDL_RWclose(abrirComprobado(ruta));
}

// The file is read and checked as a WAV first, with or without a mixer;
// without one (no audio device) the slot then stays empty and the game
// plays silently.
Mix_Chunk* cargarSonido(const char* ruta)
{
    SDL_RWops* flujo = abrirComprobado(ruta);
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
        SDL_RWclose(flujo);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(flujo, 1);  // closes the stream itself
    if (chunk == nullptr) {
        abortarCarga("cannot load sound", ruta, Mix_GetError());
    }
    return ajustado(chunk);
}
