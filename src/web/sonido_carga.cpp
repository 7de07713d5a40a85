// Sounds in the browser: the build ships every WAV as Ogg Vorbis, read from
// the page's file package and decoded by the browser's Web Audio
// (Emscripten's SDL_mixer). Decoding runs in the background: a sound asked
// for before it is ready starts once it is. The audio itself starts with
// the player's first click or key, as browsers require.
#include "plataforma.h"

#include "fallo.h"
#include "ruta_web.h"

#include <SDL_mixer.h>

#include <string>

Mix_Chunk* cargarSonido(const char* ruta)
{
    const std::string ogg = conExtension(ruta, ".ogg");
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(ogg.c_str(), "rb"), 1);
    if (chunk == nullptr) {
        abortarCarga("cannot load sound", ogg.c_str(), Mix_GetError());
    }
    return chunk;
}
