// The sounds of the movement rules: each landing plays its effect on its
// mixer channel (goal on 1; deaths, apples and clocks on 3), through the
// real sound bank on a dummy audio device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "escena_prueba.h"
#include "sonido.h"

namespace {

// Runs a small scene turn by turn until a moflo is one turn from landing, puts a looping marker
// sound on all four mixer channels, then runs the landing turn and checks which chunk each channel
// holds. A table supplies the landing block, the occupant of its cell and the expected channel and
// effect. The cases share one audio device and one sound bank, opened before the first and closed
// after the last.
constexpr int EFECTO_CONSTRUIR = 0;  // a sound no rule plays: the "before" marker
constexpr int EFECTO_MANZANA = 6;
constexpr int EFECTO_META = 9;
constexpr int EFECTO_MUERTE = 10;

struct SonidoAterrizaje {
    const char* nombre;
    int bloque;
    int ocupante;
    int canal;    // -1: no rule sound
    int efecto;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const SonidoAterrizaje& s, std::ostream* os)
{
    *os << s.nombre;
}

const SonidoAterrizaje SONIDOS[] = {
    {"goal", CUBO_OBJETIVO, 0, 1, EFECTO_META},
    {"spikes", CUBO_PINCHOS, 0, 3, EFECTO_MUERTE},
    {"lava", CUBO_LABA, 0, 3, EFECTO_MUERTE},
    {"standing_moflo", CUBO_VERDE, CELDA_MOFLO, 3, EFECTO_MUERTE},
    {"apple", CUBO_VERDE, CELDA_MANZANA, 3, EFECTO_MANZANA},
    {"green_clock", CUBO_VERDE, CELDA_RELOJ_VERDE, 3, EFECTO_MANZANA},
    {"red_clock", CUBO_VERDE, CELDA_RELOJ_ROJO, 3, EFECTO_MANZANA},
    {"plain_block", CUBO_VERDE, 0, -1, 0},
};

class SonidoRegla : public testing::TestWithParam<SonidoAterrizaje> {
protected:
    static void SetUpTestSuite()
    {
        abierto = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) == 0 &&
                  Mix_AllocateChannels(4) == 4;
        // Without a device the bank stays null, and the test's first assertion stops each case
        // before it is used.
        if (abierto) {
            banco = new Sonido;
        }
    }
    static void TearDownTestSuite()
    {
        // The bank goes while the mixer is still open; after a failed setup this deletes null,
        // which does nothing.
        delete banco;
        banco = nullptr;
        Mix_CloseAudio();
        SDL_Quit();
    }

    static bool abierto;
    static Sonido* banco;
};

bool SonidoRegla::abierto = false;
Sonido* SonidoRegla::banco = nullptr;

TEST_P(SonidoRegla, landing_plays_its_effect_on_its_channel)
{
    ASSERT_TRUE(abierto) << Mix_GetError();
    const SonidoAterrizaje& caso = GetParam();
    Mix_Chunk* antes = banco->getEfecto(EFECTO_CONSTRUIR);
    ASSERT_NE(antes, nullptr);

    Escena e;
    e.bloque(3, 8, 2);
    e.bloque(4, 7, 2);  // covered, so that a standing moflo stays put
    e.bloque(5, 6, 2);
    e.bloque(3, 9, 3, caso.bloque);
    e.objeto(3, 8, 2) = CELDA_MOFLO;
    e.objeto(3, 9, 3) = caso.ocupante;
    // Turns 1 to 43 lead up to the landing and turn 44 makes it; the assertions on either side pin
    // that count, so a change in movement speed needs a new one.
    for (int i = 0; i < 43; i++) {
        e.mundo->pisarBloques(0);
        e.mundo->moverObjetos(0, &e.inventario, banco);
    }
    ASSERT_TRUE(e.mundo->isObjeto(0, 3, 8, 2));  // about to land
    // Marking after the lead-up replaces anything those turns played.
    for (int canal = 0; canal < 4; canal++) {
        Mix_PlayChannelTimed(canal, antes, -1, -1);  // loops until cut
    }
    e.mundo->pisarBloques(0);
    e.mundo->moverObjetos(0, &e.inventario, banco);
    ASSERT_FALSE(e.mundo->isObjeto(0, 3, 8, 2));

    for (int canal = 0; canal < 4; canal++) {
        // For plain_block, canal is -1 and matches no index from 0 to 3, so all four channels must
        // keep the marker; for goal, only channel 1 changes.
        Mix_Chunk* esperado = canal == caso.canal ? banco->getEfecto(caso.efecto) : antes;
        EXPECT_EQ(Mix_GetChunk(canal), esperado) << "channel " << canal;
        EXPECT_TRUE(Mix_Playing(canal)) << "channel " << canal;
    }
    Mix_HaltChannel(-1);
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Movimiento, SonidoRegla, testing::ValuesIn(SONIDOS),
                         [](const testing::TestParamInfo<SonidoAterrizaje>& i) { return i.param.nombre; });

}  // namespace
