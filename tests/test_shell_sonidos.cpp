// What the player hears when the shell's scenes answer a click or the
// window's quit request: which sound, on which mixer channel; and that an
// effect plays once.
#include "test_shell_apoyo.h"

#include "sonido.h"

#include <atomic>

namespace {

struct CasoSonido;

class SonidoPorAccion : public JuegoPrueba, public ::testing::WithParamInterface<CasoSonido> {
public:
    using JuegoPrueba::llegarAJuego;
    using JuegoPrueba::pedirSalida;
    using JuegoPrueba::pulsar;
    using JuegoPrueba::turno;

    static bool suena(int canal, int efecto)
    {
        return Mix_Playing(canal) && Mix_GetChunk(canal) == sonido->getEfecto(efecto);
    }

    // The restart-game question, the sound of its choice over.
    void pregunta()
    {
        llegarAJuego();
        gestionarEscape();
        pulsar(100, 260);
        turno();
        ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_FIN);
        Mix_HaltChannel(CANAL_INTERFAZ);
    }

    void continuar()
    {
        llegarAJuego();
        perderPantalla();
        turno();
        turno();
        ASSERT_EQ(escenario, ESCENARIO_FIN_PARTIDA);
    }
};

struct CasoSonido {
    const char* que;
    void (*llegar)(SonidoPorAccion&);  // to the scene, its tune playing
    void (*accion)();                  // the player's event, queued
    int canal;
};

void PrintTo(const CasoSonido& caso, std::ostream* salida)
{
    *salida << caso.que;
}

TEST_P(SonidoPorAccion, the_click_or_request_plays_the_start_sound_on_its_channel)
{
    const CasoSonido& caso = GetParam();
    caso.llegar(*this);
    ASSERT_FALSE(suena(caso.canal, EFECTO_START));
    caso.accion();
    gestionarEventos();
    EXPECT_TRUE(suena(caso.canal, EFECTO_START));
}

const CasoSonido SONIDOS[] = {
    // The title's click and a continue cut the scene's tune for the sound.
    {"title_click", [](SonidoPorAccion& t) { t.turno(); }, [] { SonidoPorAccion::pulsar(320, 240); },
     CANAL_MUSICA},
    {"continue_click", [](SonidoPorAccion& t) { t.continuar(); }, [] { SonidoPorAccion::pulsar(320, 240); },
     CANAL_MUSICA},
    // Either answer of a question sounds as a menu choice does.
    {"no_to_a_question", [](SonidoPorAccion& t) { t.pregunta(); }, [] { SonidoPorAccion::pulsar(380, 320); },
     CANAL_INTERFAZ},
    {"yes_to_a_question", [](SonidoPorAccion& t) { t.pregunta(); }, [] { SonidoPorAccion::pulsar(240, 320); },
     CANAL_INTERFAZ},
    // The window's quit request sounds as a menu choice does.
    {"quit_request", [](SonidoPorAccion& t) { t.turno(); }, [] { SonidoPorAccion::pedirSalida(); },
     CANAL_INTERFAZ},
};

INSTANTIATE_TEST_SUITE_P(Acciones, SonidoPorAccion, ::testing::ValuesIn(SONIDOS),
                         [](const ::testing::TestParamInfo<CasoSonido>& caso) { return caso.param.que; });

// Bytes the mixer has handed to the audio device: the time it has played,
// which on a loaded machine falls behind the clock's.
std::atomic<Uint32> mezclados{0};
void contarMezcla(void*, Uint8*, int bytes)
{
    mezclados += static_cast<Uint32>(bytes);
}

// Once the mixer has played half the effect's length again after its end,
// it is silent; played twice, it would still sound. The wait follows what
// the mixer has played, not the clock, which a loaded machine outruns.
TEST_F(SonidoPorAccion, an_effect_plays_once)
{
    constexpr int EFECTO_META = 9;  // the longest effect, about half a second
    Mix_Chunk* efecto = sonido->getEfecto(EFECTO_META);
    int frecuencia = 0, canales = 0;
    Uint16 formato = 0;
    ASSERT_NE(Mix_QuerySpec(&frecuencia, &formato, &canales), 0);
    const int bytes = (formato & 0xFF) / 8;
    const Uint32 ms = static_cast<Uint32>(1000.0 * efecto->alen / (frecuencia * canales * bytes));
    ASSERT_GT(ms, 300u);
    constexpr Uint32 ESPERA_MAXIMA = 60000;  // ms: only a mixer that stopped takes this long
    const Uint32 bytesEspera = static_cast<Uint32>(efecto->alen) * 3 / 2;
    mezclados = 0;
    Mix_SetPostMix(contarMezcla, nullptr);
    reproducirEfecto(sonido, EFECTO_META, CANAL_MOFLOS);
    EXPECT_TRUE(Mix_Playing(CANAL_MOFLOS));
    const Uint32 inicio = SDL_GetTicks();
    while (mezclados < bytesEspera && SDL_GetTicks() - inicio < ESPERA_MAXIMA) {
        SDL_Delay(10);
    }
    Mix_SetPostMix(nullptr, nullptr);
    ASSERT_GE(mezclados.load(), bytesEspera) << "the mixer stopped playing";
    EXPECT_FALSE(Mix_Playing(CANAL_MOFLOS)) << ms << " ms long, still playing after " << ms * 3 / 2 << " ms played";
    Mix_HaltChannel(CANAL_MOFLOS);
}

}  // namespace
