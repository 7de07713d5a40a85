// Loading a sound keeps nothing but the chunk it returns: the WAV read to
// check the file and the mixer's own chunk, whose buffer is several times
// the sound, are freed (left behind, the game's sounds would hold twice the
// memory). The calls of the loader are caught on their way through the
// linker's --wrap; the mixer's own calls inside its library are not.
#include "plataforma.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

extern "C" {
SDL_AudioSpec* __real_SDL_LoadWAV_RW(SDL_RWops* flujo, int liberar, SDL_AudioSpec* cabecera, Uint8** datos,
                                     Uint32* largo);
void __real_SDL_FreeWAV(Uint8* datos);
Mix_Chunk* __real_Mix_LoadWAV_RW(SDL_RWops* flujo, int liberar);
void __real_Mix_FreeChunk(Mix_Chunk* chunk);
}

namespace {

std::set<Uint8*> wavVivos;
std::set<Mix_Chunk*> chunksVivos;
std::set<Mix_Chunk*> chunksLibres;
std::vector<Uint8> sonidoLibre;  // the sound of the last chunk freed

}  // namespace

extern "C" SDL_AudioSpec* __wrap_SDL_LoadWAV_RW(SDL_RWops* flujo, int liberar, SDL_AudioSpec* cabecera,
                                                Uint8** datos, Uint32* largo)
{
    SDL_AudioSpec* leido = __real_SDL_LoadWAV_RW(flujo, liberar, cabecera, datos, largo);
    if (leido != nullptr) {
        wavVivos.insert(*datos);
    }
    return leido;
}

extern "C" void __wrap_SDL_FreeWAV(Uint8* datos)
{
    wavVivos.erase(datos);
    __real_SDL_FreeWAV(datos);
}

extern "C" Mix_Chunk* __wrap_Mix_LoadWAV_RW(SDL_RWops* flujo, int liberar)
{
    Mix_Chunk* chunk = __real_Mix_LoadWAV_RW(flujo, liberar);
    if (chunk != nullptr) {
        chunksVivos.insert(chunk);
    }
    return chunk;
}

extern "C" void __wrap_Mix_FreeChunk(Mix_Chunk* chunk)
{
    chunksVivos.erase(chunk);
    chunksLibres.insert(chunk);
    sonidoLibre.assign(chunk->abuf, chunk->abuf + chunk->alen);
    __real_Mix_FreeChunk(chunk);
}

namespace {

TEST(CargaSonido, loading_a_sound_frees_the_checked_file_and_the_mixers_chunk_and_keeps_its_own)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S8, 2, 1024), 0) << Mix_GetError();
    for (const char* ruta : {"recursos/sonido/musica/Inicio.wav", "recursos/sonido/efectos/Start.wav"}) {
        SCOPED_TRACE(ruta);
        wavVivos.clear();
        chunksVivos.clear();
        chunksLibres.clear();
        Mix_Chunk* chunk = cargarSonido(ruta);
        ASSERT_NE(chunk, nullptr);
        EXPECT_TRUE(wavVivos.empty()) << "the WAV read for the check is kept";
        EXPECT_TRUE(chunksVivos.empty()) << "the mixer's chunk, with its whole buffer, is kept";
        EXPECT_EQ(chunksLibres.count(chunk), 0u) << "the chunk returned was freed";
        EXPECT_GT(chunk->alen, 1000u);
        EXPECT_TRUE(std::equal(chunk->abuf, chunk->abuf + chunk->alen, sonidoLibre.begin(), sonidoLibre.end()))
            << "the chunk kept holds the mixer's sound";
    }
    Mix_CloseAudio();
    SDL_Quit();
}

}  // namespace
