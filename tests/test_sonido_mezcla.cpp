// The levels as the player hears them: the bank loaded into the mixer the
// game opens, each chunk at the volume of the channel it plays on, measured
// as integrated loudness (EBU R128). Every tune shares one loudness; the
// effects that answer the player and tell a moflo's fate stand 2-4 LU above
// every tune, the others a little above; and a tune with two effects at
// once never reaches the mixer's full scale.
#include "main.h"
#include "sonido.h"
#include "test_sonido_apoyo.h"
#include "test_sonoridad_apoyo.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double TEMAS_DISPERSION_LU = 1.0;  // each tune against the median tune
constexpr int A_LA_VEZ = 2;                  // effects sounding together over a tune

// How far above every tune an effect stands, in LU: the answers to the
// player (build, dig) and a moflo's fate (apple or clock, goal, death) stand
// out of any tune; the others are heard over it without shouting it down.
struct Margen {
    double minimo, maximo;
};
constexpr Margen RESPUESTA = {2.0, 4.0};
constexpr Margen OTRO = {0.0, 2.0};
constexpr int EFECTO_META = 9, EFECTO_MUERTE = 10;
const int RESPUESTAS[] = {EFECTO_CONSTRUIR, EFECTO_DESTRUIR, EFECTO_MANZANA, EFECTO_META, EFECTO_MUERTE};

const int CANALES_EFECTOS[] = {CANAL_INTERFAZ, CANAL_CONSTRUCCION, CANAL_MOFLOS};

// One chunk as the mixer adds it into its stream.
struct Pista {
    std::string nombre;
    std::vector<double> mono;  // frames in -1..1 of full scale, volume applied
    long maximo = 0;           // its largest and smallest sample, volume
    long minimo = 0;           // applied, in the mixer's own units
};

// The mixer's stream format: what one sample holds and where it clips.
struct Formato {
    int frecuencia = 0;
    Uint16 tipo = 0;
    int canales = 0;
    long techo = 0, suelo = 0;
    double escala = 1;  // full scale
};

// The chunk's samples, each scaled the way SDL_MixAudio scales it
// (s * volume / SDL_MIX_MAXVOLUME, in integers) before adding it.
template <typename Muestra>
Pista leerPista(const std::string& nombre, const Mix_Chunk* chunk, int volumen, const Formato& f)
{
    Pista pista;
    pista.nombre = nombre;
    const Muestra* m = reinterpret_cast<const Muestra*>(chunk->abuf);
    const size_t marcos = chunk->alen / sizeof(Muestra) / size_t(f.canales);
    pista.mono.resize(marcos);
    for (size_t i = 0; i < marcos; ++i) {
        double suma = 0;
        for (int c = 0; c < f.canales; ++c) {
            const long s = long(m[i * size_t(f.canales) + size_t(c)]) * volumen / SDL_MIX_MAXVOLUME;
            pista.maximo = std::max(pista.maximo, s);
            pista.minimo = std::min(pista.minimo, s);
            suma += double(s);
        }
        pista.mono[i] = suma / f.canales / f.escala;
    }
    return pista;
}

class Mezcla : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        InicializarAudio();  // the game's own mixer and channels
        if (Mix_QuerySpec(&formato.frecuencia, &formato.tipo, &formato.canales) == 0) {
            return;
        }
        if (formato.tipo == AUDIO_S8) {
            formato.techo = 127;
            formato.suelo = -128;
            formato.escala = 128;
        } else if (formato.tipo == AUDIO_S16SYS) {
            formato.techo = 32767;
            formato.suelo = -32768;
            formato.escala = 32768;
        } else {
            return;
        }
        banco = new Sonido;
        for (int i = 0; i < NUMERO_MUSICAS_SONIDO; ++i) {
            temas.push_back(pista(sonido_prueba::MUSICAS[i], banco->getMusica(i), CANAL_MUSICA));
        }
        for (int i = 0; i < NUMERO_EFECTOS; ++i) {
            // An effect may play on any of the effect channels: take the loudest.
            int canal = CANALES_EFECTOS[0];
            for (int c : CANALES_EFECTOS) {
                if (Mix_Volume(c, -1) > Mix_Volume(canal, -1)) {
                    canal = c;
                }
            }
            efectos.push_back(pista(sonido_prueba::EFECTOS[i], banco->getEfecto(i), canal));
        }
    }
    static void TearDownTestSuite()
    {
        delete banco;
        banco = nullptr;
        temas.clear();
        efectos.clear();
        Mix_CloseAudio();
        SDL_Quit();
    }

    // The chunk at the volume SDL_mixer gives it on `canal`.
    static Pista pista(const char* nombre, const Mix_Chunk* chunk, int canal)
    {
        const int volumen = Mix_Volume(canal, -1) * chunk->volume / MIX_MAX_VOLUME;
        return formato.tipo == AUDIO_S8 ? leerPista<Sint8>(nombre, chunk, volumen, formato)
                                        : leerPista<Sint16>(nombre, chunk, volumen, formato);
    }

    void SetUp() override
    {
        ASSERT_NE(banco, nullptr) << "no mixer in a format these tests read (" << Mix_GetError() << ")";
    }

    static Formato formato;
    static Sonido* banco;
    static std::vector<Pista> temas, efectos;
};

Formato Mezcla::formato;
Sonido* Mezcla::banco = nullptr;
std::vector<Pista> Mezcla::temas, Mezcla::efectos;

double sonoridadDe(const Pista& p, int frecuencia)
{
    return sonoridad::integrada(p.mono, frecuencia);
}

TEST(Sonoridad, the_measure_reads_a_full_scale_tone_at_minus_three_lufs_held_or_short_and_gates_out_silence)
{
    // The calibration of ITU-R BS.1770: a 997 Hz sine at full scale, mono.
    const int frecuencia = 22050;
    std::vector<double> tono(size_t(frecuencia) * 3);
    for (size_t i = 0; i < tono.size(); i++) {
        tono[i] = std::sin(2 * std::acos(-1.0) * 997.0 * double(i) / frecuencia);
    }
    EXPECT_NEAR(sonoridad::integrada(tono, frecuencia), -3.01, 0.1);
    // 20 dB down and followed by three times as long in silence: the gates
    // leave the silence out (ungated it would read 6 LU lower still), bar
    // the few blocks that straddle the tone's end.
    std::vector<double> conSilencio = tono;
    for (double& v : conSilencio) {
        v *= 0.1;
    }
    conSilencio.resize(tono.size() * 4, 0.0);
    EXPECT_NEAR(sonoridad::integrada(conSilencio, frecuencia), -23.01, 0.3);
    // A click shorter than one block reads over its own length, as loud as
    // the same tone held.
    std::vector<double> corto(tono.begin(), tono.begin() + frecuencia / 5);
    EXPECT_NEAR(sonoridad::integrada(corto, frecuencia), -3.01, 0.1);
}

TEST_F(Mezcla, tunes_share_one_loudness)
{
    std::vector<double> orden;
    for (const Pista& t : temas) {
        orden.push_back(sonoridadDe(t, formato.frecuencia));
    }
    std::sort(orden.begin(), orden.end());
    const double mediana = orden[orden.size() / 2];
    for (const Pista& t : temas) {
        const double l = sonoridadDe(t, formato.frecuencia);
        EXPECT_LT(std::fabs(l - mediana), TEMAS_DISPERSION_LU)
            << t.nombre << " (" << l << " LUFS) differs from the other tunes (" << mediana << " LUFS)";
    }
}

TEST_F(Mezcla, answers_and_fates_stand_out_of_every_tune_and_the_other_effects_sit_a_little_above)
{
    std::vector<double> tema;
    for (const Pista& t : temas) {
        tema.push_back(sonoridadDe(t, formato.frecuencia));
    }
    for (size_t i = 0; i < efectos.size(); ++i) {
        const bool respuesta = std::find(std::begin(RESPUESTAS), std::end(RESPUESTAS), int(i)) != std::end(RESPUESTAS);
        const Margen m = respuesta ? RESPUESTA : OTRO;
        const Pista& e = efectos[i];
        const double efecto = sonoridadDe(e, formato.frecuencia);
        for (size_t k = 0; k < temas.size(); ++k) {
            const Pista& t = temas[k];
            const double lu = efecto - tema[k];
            EXPECT_GE(lu, m.minimo) << e.nombre << " over " << t.nombre << " (" << lu << " LU) is lost in it";
            EXPECT_LE(lu, m.maximo) << e.nombre << " over " << t.nombre << " (" << lu << " LU) shouts";
        }
    }
}

// Effects can start at any moment of a tune, so their crests can land on the
// tune's crest of the same sign: their sum is the worst the mixer meets. The
// same effect may sound on two channels at once (an apple picked up while a
// diamond is taken out).
TEST_F(Mezcla, a_tune_with_two_effects_at_once_never_reaches_full_scale)
{
    long arriba = 0, abajo = 0;
    std::string alto, bajo;
    for (const Pista& e : efectos) {
        if (e.maximo > arriba) {
            arriba = e.maximo;
            alto = e.nombre;
        }
        if (e.minimo < abajo) {
            abajo = e.minimo;
            bajo = e.nombre;
        }
    }
    for (const Pista& t : temas) {
        EXPECT_LT(t.maximo + A_LA_VEZ * arriba, formato.techo) << "twice " << alto << " over " << t.nombre << " clips";
        EXPECT_GT(t.minimo + A_LA_VEZ * abajo, formato.suelo) << "twice " << bajo << " over " << t.nombre << " clips";
    }
}

}  // namespace
