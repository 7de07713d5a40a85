// The sound bank: every slot holds its own file, the getters map indexes to
// the right chunks, a broken install ends start-up with one clear line, and
// without an audio device the game still starts (silently).
#include "plataforma.h"
#include "sonido.h"
#include "test_sonido_apoyo.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using sonido_prueba::EFECTO;
using sonido_prueba::EFECTOS;
using sonido_prueba::MUSICA;
using sonido_prueba::MUSICAS;

bool abrirMezclador()
{
    return SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S8, 2, 1024) == 0
        && Mix_AllocateChannels(4) == 4;
}

void cerrarMezclador()
{
    while (Mix_QuerySpec(nullptr, nullptr, nullptr) > 0) {
        Mix_CloseAudio();
    }
    SDL_Quit();
}

bool mismoSonido(const Mix_Chunk* a, const Mix_Chunk* b)
{
    return a && b && a->alen == b->alen && std::memcmp(a->abuf, b->abuf, a->alen) == 0;
}

class BancoConMezclador : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(abrirMezclador()) << Mix_GetError(); }
    void TearDown() override { cerrarMezclador(); }
};

TEST_F(BancoConMezclador, every_slot_holds_the_file_of_its_index)
{
    Sonido sonido;
    struct Slot {
        Mix_Chunk* chunk;
        std::string ruta;
    };
    std::vector<Slot> slots;
    for (int i = 0; i < NUMERO_MUSICAS_SONIDO; ++i) {
        slots.push_back({sonido.getMusica(i), MUSICA + MUSICAS[i]});
    }
    for (int i = 0; i < NUMERO_EFECTOS; ++i) {
        slots.push_back({sonido.getEfecto(i), EFECTO + EFECTOS[i]});
    }
    for (const Slot& slot : slots) {
        ASSERT_NE(slot.chunk, nullptr) << slot.ruta;
        Mix_Chunk* esperado = Mix_LoadWAV_RW(SDL_RWFromFile(slot.ruta.c_str(), "rb"), 1);
        ASSERT_NE(esperado, nullptr) << slot.ruta << ": " << Mix_GetError();
        EXPECT_TRUE(mismoSonido(slot.chunk, esperado)) << slot.ruta;
        Mix_FreeChunk(esperado);
    }
}

TEST_F(BancoConMezclador, getters_that_are_easy_to_mix_up_differ)
{
    Sonido sonido;
    EXPECT_FALSE(mismoSonido(sonido.getMusica(7), sonido.getMusica(6)));  // bonus, not the calm tune
    EXPECT_FALSE(mismoSonido(sonido.getEfecto(0), sonido.getMusica(0)));  // two folders
    EXPECT_NE(sonido.getEfecto(10), nullptr);                              // the last slot
    EXPECT_FALSE(mismoSonido(sonido.getEfecto(10), sonido.getEfecto(9)));
    // The same index always hands out the same chunk.
    EXPECT_EQ(sonido.getEfecto(6), sonido.getEfecto(6));
}

TEST_F(BancoConMezclador, the_title_tune_loads_at_once_and_every_other_sound_once_later)
{
    Sonido sonido;
    Mix_Chunk* const clic = sonido.getEfecto(7);  // the title's click, asked for before its turn
    int cargas = 0;
    while (sonido.cargarPendiente()) {
        cargas++;
    }
    EXPECT_EQ(cargas, 1 + NUMERO_MUSICAS_SONIDO + NUMERO_EFECTOS - 2)
        << "the title's tune comes with the bank, the click when asked for; one call checks the files, "
           "then the rest load one a call";
    EXPECT_EQ(sonido.getEfecto(7), clic) << "a sound asked for early is not loaded again";
    EXPECT_FALSE(sonido.cargarPendiente());
}

TEST_F(BancoConMezclador, effects_play_on_the_channel_asked_for)
{
    Sonido sonido;
    reproducirEfecto(&sonido, 9, 3);
    EXPECT_EQ(Mix_GetChunk(3), sonido.getEfecto(9));
    EXPECT_TRUE(Mix_Playing(3));
    Mix_HaltChannel(-1);
}

TEST(BancoSinMezclador, starts_silently_without_an_audio_device)
{
    ASSERT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    Sonido sonido;
    int cargas = 0;
    while (sonido.cargarPendiente()) {  // an empty slot is a loaded one: this ends
        cargas++;
    }
    EXPECT_EQ(cargas, 1 + NUMERO_MUSICAS_SONIDO + NUMERO_EFECTOS - 1);
    for (int i = 0; i < NUMERO_MUSICAS_SONIDO; ++i) {
        EXPECT_EQ(sonido.getMusica(i), nullptr);
    }
    reproducirEfecto(&sonido, 0, 2);  // plays nothing, and does not crash
    EXPECT_EQ(Mix_PlayChannelTimed(0, sonido.getMusica(0), -1, -1), -1);
}

// A copy of the sound tree (links to the built files) with one file broken,
// in the build tree under a name of its own (`caso`). The death test's child
// runs the test again and leaves through exit, never reaching the
// destructor: the name is fixed, so the parent's destructor removes the
// child's copy too.
class InstalacionRota {
public:
    InstalacionRota(const std::string& roto, bool falta, int caso)
    {
        char actual[4096];
        const std::string origen = getcwd(actual, sizeof actual) ? actual : ".";
        dir = origen + "/prueba_banco_roto_" + std::to_string(caso);
        std::string orden = "rm -rf '" + dir + "' && mkdir -p '" + dir + "/" + MUSICA + "' '" + dir + "/" + EFECTO + "'";
        for (const char* m : MUSICAS) {
            orden += " && ln -s '" + origen + "/" + MUSICA + m + "' '" + dir + "/" + MUSICA + m + "'";
        }
        for (const char* e : EFECTOS) {
            orden += " && ln -s '" + origen + "/" + EFECTO + e + "' '" + dir + "/" + EFECTO + e + "'";
        }
        orden += " && rm '" + dir + "/" + roto + "'";
        if (!falta) {
            orden += " && echo 'not a sound' > '" + dir + "/" + roto + "'";
        }
        listo = std::system(orden.c_str()) == 0;
    }
    ~InstalacionRota()
    {
        if (!dir.empty()) {
            const std::string orden = "rm -rf '" + dir + "'";
            if (std::system(orden.c_str()) != 0) {
                std::fprintf(stderr, "could not remove %s\n", dir.c_str());
            }
        }
    }
    std::string dir;
    bool listo = false;
};

void construirEn(const std::string& dir, bool conMezclador)
{
    if (chdir(dir.c_str()) != 0) {
        std::exit(99);
    }
    if (conMezclador) {
        atexit(SDL_Quit);  // as the game does: the audio thread stops before exit's clean-up
        if (!abrirMezclador()) {
            std::exit(98);
        }
    }
    Sonido sonido;
    sonido.cargarPendiente();  // the first wait of start-up, before the title shows: checks every file
    std::exit(0);
}

TEST(BancoRoto, a_missing_or_broken_sound_ends_start_up_naming_the_file)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    struct Caso {
        std::string archivo;
        bool falta;
        bool conMezclador;
    };
    const Caso casos[] = {
        {EFECTO + "muerte.wav", true, true},       // the last slot loaded
        {MUSICA + "Inicio.wav", false, true},      // the first, not a WAV
        {MUSICA + "musica juego.wav", true, true}, // the name with a space
        {EFECTO + "oro.wav", true, false},         // no audio device: still checked
        {MUSICA + "bonus.wav", false, false},
    };
    for (const Caso& caso : casos) {
        InstalacionRota instalacion(caso.archivo, caso.falta, static_cast<int>(&caso - casos));
        ASSERT_TRUE(instalacion.listo);
        const std::string nombre = caso.archivo.substr(caso.archivo.rfind('/') + 1);
        EXPECT_EXIT(construirEn(instalacion.dir, caso.conMezclador), ::testing::ExitedWithCode(1),
                    "^moflos: cannot load sound \\./" + caso.archivo + ": [^\n]+\n$")
            << caso.archivo << (caso.falta ? " missing" : " corrupt")
            << (caso.conMezclador ? "" : ", no mixer") << " (" << nombre << ")";
    }
}

// A PCM WAV file of `segundos` of silence as its header describes it.
struct Wav {
    Uint32 frecuencia;
    Uint16 canales, bits;
    double segundos;
};

bool escribirWav(const std::string& ruta, const Wav& w)
{
    const Uint32 bloque = w.canales * (w.bits / 8u);
    const Uint32 datos = static_cast<Uint32>(w.segundos * w.frecuencia) * bloque;
    auto u32 = [](std::string& b, Uint32 v) {
        for (int i = 0; i < 4; i++) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [](std::string& b, Uint16 v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>(v >> 8);
    };
    std::string b = "RIFF";
    u32(b, 36 + datos);
    b += "WAVEfmt ";
    u32(b, 16);
    u16(b, 1);  // PCM
    u16(b, w.canales);
    u32(b, w.frecuencia);
    u32(b, w.frecuencia * bloque);
    u16(b, static_cast<Uint16>(bloque));
    u16(b, w.bits);
    b += "data";
    u32(b, datos);
    b.append(datos, w.bits == 8 ? '\x80' : '\0');
    struct stat hecho;
    if (stat(ruta.c_str(), &hecho) == 0 && static_cast<size_t>(hecho.st_size) == b.size()) {
        return true;  // written by the run this death test was forked from
    }
    FILE* f = std::fopen(ruta.c_str(), "wb");
    if (f == nullptr) return false;
    const bool bien = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    return std::fclose(f) == 0 && bien;
}

void cargarUno(const std::string& ruta, bool conMezclador)
{
    if (conMezclador) {
        atexit(SDL_Quit);
        if (!abrirMezclador()) {
            std::exit(98);
        }
    }
    Mix_Chunk* chunk = cargarSonido(ruta.c_str());
    std::exit(conMezclador && chunk == nullptr ? 97 : 0);
}

// Sounds the game's own files could never be are refused at load, in one
// line naming the file and what is wrong, with an audio device and without
// one alike; the edges of what is allowed still load.
TEST(BancoRoto, a_sound_no_file_of_the_game_could_be_ends_start_up_naming_the_file)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    struct Caso {
        const char* nombre;
        Wav wav;
        const char* motivo;  // null: it loads
    };
    const Caso casos[] = {
        {"an_effect_that_claims_1_hz", {1, 1, 16, 51200}, "rate of 1 Hz"},
        {"just_under_the_lowest_rate", {7999, 1, 16, 0.2}, "rate of 7999 Hz"},
        {"the_lowest_rate", {8000, 1, 16, 0.2}, nullptr},
        {"the_highest_rate", {48000, 2, 16, 0.2}, nullptr},
        {"just_over_the_highest_rate", {48001, 1, 16, 0.2}, "rate of 48001 Hz"},
        {"nine_channels", {22050, 9, 16, 0.2}, "9 channels"},
        {"three_channels", {22050, 3, 8, 0.2}, "3 channels"},
        {"the_longest_sound", {8000, 1, 8, 300}, nullptr},
        {"a_second_too_long", {8000, 1, 8, 301}, "lasts 301 s"},
        // Its bytes would last over 300 s in mono or in 8 bits.
        {"stereo_in_16_bits", {8000, 2, 16, 160}, nullptr},
    };
    // In the build tree, under a name the death tests' fresh runs find again.
    const std::string dir = "sonidos_imposibles";
    mkdir(dir.c_str(), 0755);
    for (const Caso& caso : casos) {
        const std::string ruta = dir + "/" + caso.nombre + ".wav";
        ASSERT_TRUE(escribirWav(ruta, caso.wav)) << ruta;
        for (const bool conMezclador : {true, false}) {
            SCOPED_TRACE(std::string(caso.nombre) + (conMezclador ? "" : ", no audio device"));
            if (caso.motivo == nullptr) {
                EXPECT_EXIT(cargarUno(ruta, conMezclador), ::testing::ExitedWithCode(0), "");
            } else {
                EXPECT_EXIT(cargarUno(ruta, conMezclador), ::testing::ExitedWithCode(1),
                            "^moflos: cannot load sound " + ruta + ": [^\n]*" + caso.motivo + "[^\n]*\n$");
            }
        }
    }
    for (const Caso& caso : casos) {
        std::remove((dir + "/" + caso.nombre + ".wav").c_str());
    }
    rmdir(dir.c_str());
}

}  // namespace
