// The levels as the player hears them: the bank loaded into the mixer the
// game opens, each chunk at the volume of the channel it plays on. Every
// tune shares one loudness, every effect sits a little above every tune, and
// no effect over any tune reaches the mixer's full scale.
#include "main.h"
#include "sonido.h"
#include "test_sonido_apoyo.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using sonido_prueba::rms;

// Effects are heard over the music without shouting it down.
constexpr double EFECTO_MINIMO_DB = 0.0;
constexpr double EFECTO_MAXIMO_DB = 2.0;
constexpr double TEMAS_DISPERSION_DB = 2.0;  // each tune against the median tune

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

double decibelios(double a, double b)
{
    return 20.0 * std::log10(a / b);
}

// Loudness while something plays: RMS over the louder half of 50 ms
// windows, so that rests and fading tails do not count.
double sonoridad(const std::vector<double>& m, int frecuencia)
{
    const size_t ventana = size_t(frecuencia) / 20;
    std::vector<double> energias;
    for (size_t i = 0; i + ventana <= m.size(); i += ventana) {
        const double r = rms(m, i, i + ventana);
        energias.push_back(r * r);
    }
    std::sort(energias.begin(), energias.end());
    double suma = 0;
    size_t n = 0;
    for (size_t i = energias.size() / 2; i < energias.size(); ++i, ++n) {
        suma += energias[i];
    }
    return n ? std::sqrt(suma / double(n)) : 0.0;
}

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

TEST_F(Mezcla, tunes_share_one_loudness)
{
    std::vector<double> orden;
    for (const Pista& t : temas) {
        orden.push_back(sonoridad(t.mono, formato.frecuencia));
    }
    std::sort(orden.begin(), orden.end());
    const double mediana = orden[orden.size() / 2];
    for (const Pista& t : temas) {
        EXPECT_LT(std::fabs(decibelios(sonoridad(t.mono, formato.frecuencia), mediana)), TEMAS_DISPERSION_DB)
            << t.nombre << " differs from the other tunes";
    }
}

TEST_F(Mezcla, every_effect_sits_a_little_above_every_tune)
{
    for (const Pista& e : efectos) {
        const double efecto = sonoridad(e.mono, formato.frecuencia);
        for (const Pista& t : temas) {
            const double dB = decibelios(efecto, sonoridad(t.mono, formato.frecuencia));
            EXPECT_GE(dB, EFECTO_MINIMO_DB) << e.nombre << " over " << t.nombre << " (" << dB << " dB) is not heard";
            EXPECT_LE(dB, EFECTO_MAXIMO_DB) << e.nombre << " over " << t.nombre << " (" << dB << " dB) shouts";
        }
    }
}

// An effect can start at any moment of a tune, so its crest can land on the
// tune's crest of the same sign: their sum is the worst the mixer meets.
TEST_F(Mezcla, no_effect_over_any_tune_reaches_full_scale)
{
    for (const Pista& e : efectos) {
        for (const Pista& t : temas) {
            EXPECT_LT(t.maximo + e.maximo, formato.techo) << e.nombre << " over " << t.nombre << " clips";
            EXPECT_GT(t.minimo + e.minimo, formato.suelo) << e.nombre << " over " << t.nombre << " clips";
        }
    }
}

}  // namespace
