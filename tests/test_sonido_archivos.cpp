// The generated sounds as files: format, lengths, loop seams, short clean
// effects, and a generator that writes the same bytes twice. Their levels
// in the mixer are test_sonido_mezcla's.
#include <SDL.h>
#include <gtest/gtest.h>

#include "test_sonido_apoyo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using sonido_prueba::rms;

// Samples per second, used both as the rate each file must have and to turn sample counts into
// seconds.
constexpr int FRECUENCIA = 22050;

// The class picks the checks: BUCLE files are tested at the seam between end and start, while
// UNA_VEZ and EFECTO files must begin and end near zero.
enum Clase { BUCLE, UNA_VEZ, EFECTO };

struct Archivo {
    const char* ruta;
    Clase clase;
    double minimo, maximo;  // seconds
};

// The tests pair entry i with ondas[i], so the waves must be loaded in this order.
const Archivo ARCHIVOS[] = {
    {"recursos/sonido/musica/Inicio.wav", BUCLE, 15.0, 60.0},
    {"recursos/sonido/musica/fase.wav", UNA_VEZ, 2.0, 5.0},
    {"recursos/sonido/musica/Continue.wav", BUCLE, 15.0, 60.0},
    {"recursos/sonido/musica/GameOver.wav", UNA_VEZ, 2.5, 7.0},
    {"recursos/sonido/musica/fin_pantalla.wav", UNA_VEZ, 1.5, 2.6},
    {"recursos/sonido/musica/musica juego.wav", UNA_VEZ, 125.0, 145.0},
    {"recursos/sonido/musica/musica_1.wav", BUCLE, 15.0, 60.0},
    {"recursos/sonido/musica/bonus.wav", BUCLE, 10.0, 60.0},
    {"recursos/sonido/musica/musica_2.wav", BUCLE, 15.0, 60.0},
    {"recursos/sonido/musica/musica_3.wav", BUCLE, 15.0, 60.0},
    {"recursos/sonido/efectos/Construir.wav", EFECTO, 0.05, 0.6},
    {"recursos/sonido/efectos/Destruir.wav", EFECTO, 0.05, 0.6},
    {"recursos/sonido/efectos/oro.wav", EFECTO, 0.05, 0.6},
    {"recursos/sonido/efectos/Pickup_Joya3.wav", EFECTO, 0.05, 0.6},
    {"recursos/sonido/efectos/Pickup_Joya4.wav", EFECTO, 0.05, 0.6},
    {"recursos/sonido/efectos/Pickup_Joya5.wav", EFECTO, 0.05, 0.6},
    {"recursos/sonido/efectos/manzana_2.wav", EFECTO, 0.05, 0.6},
    {"recursos/sonido/efectos/Start.wav", EFECTO, 0.05, 0.6},
    {"recursos/sonido/efectos/Multiplicacion.wav", EFECTO, 0.05, 0.6},
    {"recursos/sonido/efectos/meta.wav", EFECTO, 0.05, 0.6},
    {"recursos/sonido/efectos/muerte.wav", EFECTO, 0.05, 0.6},
};

// A decoded file, mixed down to mono in -1..1.
struct Onda {
    SDL_AudioSpec formato{};
    std::vector<double> mono;
    double segundos() const { return double(mono.size()) / FRECUENCIA; }
};

// Returns false only when SDL cannot load the file. Another sample format still returns true, with
// formato filled in and mono left empty.
bool leer(const std::string& ruta, Onda& onda)
{
    Uint8* datos = nullptr;
    Uint32 largo = 0;
    // The 1 makes SDL close the stream itself, whether or not the load succeeds.
    if (SDL_LoadWAV_RW(SDL_RWFromFile(ruta.c_str(), "rb"), 1, &onda.formato, &datos, &largo) == nullptr) {
        return false;
    }
    if (onda.formato.format == AUDIO_S16LSB && onda.formato.channels > 0) {
        const Sint16* m = reinterpret_cast<const Sint16*>(datos);
        // largo is in bytes: two per sample, then one sample per channel in each frame. 88200
        // bytes in stereo are 22050 frames, one second.
        const size_t marcos = largo / 2 / onda.formato.channels;
        onda.mono.resize(marcos);
        for (size_t i = 0; i < marcos; ++i) {
            double suma = 0;
            for (int c = 0; c < onda.formato.channels; ++c) {
                suma += m[i * onda.formato.channels + c];
            }
            // Averages the channels, then scales so that -32768 becomes exactly -1.0 and 32767
            // falls just short of 1.
            onda.mono[i] = suma / onda.formato.channels / 32768.0;
        }
    }
    SDL_FreeWAV(datos);
    return true;
}

double pico(const std::vector<double>& m)
{
    double p = 0;
    for (double v : m) {
        p = std::max(p, std::fabs(v));
    }
    return p;
}

// Largest step between neighbouring samples in [desde, hasta).
double mayorPaso(const std::vector<double>& m, size_t desde, size_t hasta)
{
    // Starting at desde + 1 keeps both samples of each pair inside the range; fewer than two
    // samples give 0.
    double p = 0;
    for (size_t i = desde + 1; i < hasta; ++i) {
        p = std::max(p, std::fabs(m[i] - m[i - 1]));
    }
    return p;
}

class Sonidos : public ::testing::Test {
protected:
    // Decodes every file once for the whole suite, since the tests only read the waves. A failed
    // ASSERT returns from here at once, leaving ondas shorter than the table, which is why the
    // tests loop up to ondas->size().
    static void SetUpTestSuite()
    {
        ondas = new std::vector<Onda>();
        for (const Archivo& a : ARCHIVOS) {
            Onda onda;
            ASSERT_TRUE(leer(a.ruta, onda)) << a.ruta << ": " << SDL_GetError();
            ondas->push_back(onda);
        }
    }
    static void TearDownTestSuite()
    {
        delete ondas;
        ondas = nullptr;
    }
    static std::vector<Onda>* ondas;
};

std::vector<Onda>* Sonidos::ondas = nullptr;

// Mono at the mixer's rate: the mixer plays every sound on both speakers
// alike, and a second channel would only double the package.
TEST_F(Sonidos, every_file_is_16_bit_mono_pcm_at_the_mixer_rate)
{
    for (size_t i = 0; i < ondas->size(); ++i) {
        const Onda& o = (*ondas)[i];
        EXPECT_EQ(o.formato.freq, FRECUENCIA) << ARCHIVOS[i].ruta;
        EXPECT_EQ(o.formato.format, AUDIO_S16LSB) << ARCHIVOS[i].ruta;
        EXPECT_EQ(o.formato.channels, 1) << ARCHIVOS[i].ruta;
    }
}

TEST_F(Sonidos, lengths_fall_in_their_ranges)
{
    for (size_t i = 0; i < ondas->size(); ++i) {
        const double s = (*ondas)[i].segundos();
        EXPECT_GE(s, ARCHIVOS[i].minimo) << ARCHIVOS[i].ruta;
        EXPECT_LE(s, ARCHIVOS[i].maximo) << ARCHIVOS[i].ruta;
    }
}

// The levels are loudness, so a steady tone (the gold's chime) stands as
// loud as a sharp click at a lower peak.
constexpr double PICO_MINIMO = 0.1;

TEST_F(Sonidos, nothing_is_silent_and_nothing_clips)
{
    for (size_t i = 0; i < ondas->size(); ++i) {
        const std::vector<double>& m = (*ondas)[i].mono;
        EXPECT_GT(pico(m), PICO_MINIMO) << ARCHIVOS[i].ruta;
        // In 16-bit units the limit is about 32735, so a sample at either end of the range fails.
        EXPECT_LT(pico(m), 0.999) << ARCHIVOS[i].ruta;
        // The peak alone would let through a file that is silent but for one click; the RMS over
        // its whole length does not.
        EXPECT_GT(rms(m, 0, m.size()), 0.03) << ARCHIVOS[i].ruta;
    }
}

TEST_F(Sonidos, looped_tunes_run_from_their_last_sample_into_their_first)
{
    const size_t cerca = FRECUENCIA / 50;  // 20 ms on either side of the seam
    for (size_t i = 0; i < ondas->size(); ++i) {
        if (ARCHIVOS[i].clase != BUCLE) {
            continue;
        }
        const std::vector<double>& m = (*ondas)[i].mono;
        const size_t n = m.size();
        // The seam is no bigger a step than the music makes next to it...
        const double local = std::max(mayorPaso(m, n - cerca, n), mayorPaso(m, 0, cerca));
        // When the tune loops, its first sample follows its last, so this is the step heard at the
        // seam.
        const double costura = std::fabs(m[n - 1] - m[0]);
        // The 0.002 leaves some room where the music near the seam is almost still. With a local
        // step of 0.01 the seam may reach 0.017; with 0.05 this allows 0.077, and the fixed limit
        // of 0.03 below decides.
        EXPECT_LE(costura, 1.5 * local + 0.002) << ARCHIVOS[i].ruta;
        EXPECT_LE(costura, 0.03) << ARCHIVOS[i].ruta;
        // ...and the music plays on through it: no gap of silence.
        const double todo = rms(m, 0, n);
        // A tenth of a second, 2205 samples, at each end. Its RMS is compared with the whole
        // tune's, so a quiet tune is held to the same proportion as a loud one.
        const size_t borde = FRECUENCIA / 10;
        EXPECT_GT(rms(m, n - borde, n), 0.15 * todo) << ARCHIVOS[i].ruta << " fades out before the loop";
        EXPECT_GT(rms(m, 0, borde), 0.15 * todo) << ARCHIVOS[i].ruta << " starts after a gap";
    }
}

TEST_F(Sonidos, jingles_and_effects_start_and_end_at_rest)
{
    for (size_t i = 0; i < ondas->size(); ++i) {
        if (ARCHIVOS[i].clase == BUCLE) {
            continue;
        }
        const std::vector<double>& m = (*ondas)[i].mono;
        // 0.01 of full scale is about 327 in 16-bit units.
        EXPECT_LT(std::fabs(m.front()), 0.01) << ARCHIVOS[i].ruta << " starts with a click";
        EXPECT_LT(std::fabs(m.back()), 0.01) << ARCHIVOS[i].ruta << " stops with a click";
    }
}

TEST_F(Sonidos, every_file_holds_its_own_sound)
{
    for (size_t i = 0; i < ondas->size(); ++i) {
        // Starting at i + 1 compares each pair once and no file with itself. Waves of different
        // lengths already count as different.
        for (size_t j = i + 1; j < ondas->size(); ++j) {
            EXPECT_NE((*ondas)[i].mono, (*ondas)[j].mono) << ARCHIVOS[i].ruta << " = " << ARCHIVOS[j].ruta;
        }
    }
}

std::string leerBytes(const std::string& ruta)
{
    // Opening at the end makes tellg give the file's size; seekg then goes back to read from the
    // start. A file that cannot be opened gives an empty string.
    std::ifstream f(ruta, std::ios::binary | std::ios::ate);
    std::string bytes(f ? static_cast<size_t>(f.tellg()) : 0, '\0');
    f.seekg(0);
    f.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

TEST(GeneradorSonidos, two_runs_write_identical_bytes)
{
    std::string dirs[2];
    for (std::string& dir : dirs) {
        // mkdtemp writes the final name over the X's, so the template must be a writable array,
        // made afresh for each run.
        char plantilla[] = "/tmp/moflos_sonidos_XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        dir = plantilla;
        // -B keeps Python from writing bytecode files beside the generator's sources. Each run
        // gets its own directory, under which the files are looked up by the table's paths.
        const std::string orden = std::string(MOFLOS_PYTHON) + " -B " + MOFLOS_GENERADOR_SONIDOS + " " + dir;
        ASSERT_EQ(std::system(orden.c_str()), 0) << orden;
    }
    for (const Archivo& a : ARCHIVOS) {
        const std::string primero = leerBytes(dirs[0] + "/" + a.ruta);
        // Two missing files would both read as empty strings and compare equal, so emptiness is
        // checked on its own.
        EXPECT_FALSE(primero.empty()) << a.ruta;
        EXPECT_EQ(primero, leerBytes(dirs[1] + "/" + a.ruta)) << a.ruta;
        EXPECT_EQ(primero, leerBytes(a.ruta)) << a.ruta << ": the built file differs from a fresh run";
    }
    for (const std::string& dir : dirs) {
        const std::string orden = "rm -rf '" + dir + "'";
        EXPECT_EQ(std::system(orden.c_str()), 0);
    }
}

}  // namespace
