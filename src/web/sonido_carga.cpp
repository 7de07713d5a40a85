// Sounds in the browser: the build ships every WAV as Ogg Vorbis, decoded
// by the browser's Web Audio (Emscripten's SDL_mixer). The effects come in
// the page's file package; the tunes, most of the page's weight, are files
// of their own that arrive after the game has started (musica_diferida.js).
// Decoding runs in the background: a sound asked for before it is ready
// starts once it is. The audio itself starts with the player's first click
// or key, as browsers require.
#include "plataforma.h"

#include "fallo.h"
#include "sonido_carga.h"
#include "ruta_web.h"
#include "web/arranque.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <string>

extern "C" int moflos_musica_diferida(const char* ruta);

namespace {

// The tunes' folder: its files are not in the page's file package.
constexpr const char* CARPETA_TEMAS = "/sonido/musica/";

}  // namespace

Mix_Chunk* cargarSonido(const char* ruta)
{
    cederSiToca();
    const std::string ogg = conExtension(ruta, ".ogg");
    if (ogg.find(CARPETA_TEMAS) != std::string::npos) {
        // Emscripten's mixer chunks are numbers in its table of sounds.
        return reinterpret_cast<Mix_Chunk*>(static_cast<std::intptr_t>(moflos_musica_diferida(ogg.c_str())));
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(ogg.c_str(), "rb"), 1);
    if (chunk == nullptr) {
        abortarCarga("cannot load sound", ogg.c_str(), Mix_GetError());
    }
    return chunk;
}

// The page's package holds every effect and the tunes come on their own
// (a tune that cannot be fetched stays silent): nothing to check ahead.
void comprobarSonido(const char* ruta)
{
    (void)ruta;
}
