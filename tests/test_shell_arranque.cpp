// Start-up as the scenes find it: every font the game writes with is open,
// at the size its texts are laid out for; the mixer plays at the rate the
// sounds are written at, in stereo; the window has its icon (SDL_WM_SetIcon
// caught on its way through the linker's --wrap); the pointer is at
// (100, 100); the first title's clouds stand apart.
#include "test_shell_apoyo.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace {

struct IconoPuesto {
    int llamadas = 0;
    int ancho = 0, alto = 0;
    bool clave = false;
};
IconoPuesto icono;

}  // namespace

extern "C" void __real_SDL_WM_SetIcon(SDL_Surface* imagen, Uint8* mascara);

extern "C" void __wrap_SDL_WM_SetIcon(SDL_Surface* imagen, Uint8* mascara)
{
    icono.llamadas++;
    if (imagen != nullptr) {
        icono.ancho = imagen->w;
        icono.alto = imagen->h;
        icono.clave = (imagen->flags & SDL_SRCCOLORKEY) != 0;
    }
    __real_SDL_WM_SetIcon(imagen, mascara);
}

namespace {

using Arranque = JuegoPrueba;

TEST_F(Arranque, the_window_gets_the_games_icon_with_its_green_keyed_out)
{
    SDL_Surface* archivo = SDL_LoadBMP("recursos/imagenes/icono/moflos.bmp");
    ASSERT_NE(archivo, nullptr) << SDL_GetError();
    EXPECT_EQ(icono.llamadas, 1);
    EXPECT_EQ(icono.ancho, archivo->w);
    EXPECT_EQ(icono.alto, archivo->h);
    EXPECT_TRUE(icono.clave);
    SDL_FreeSurface(archivo);
}

struct CasoFuente {
    const char* que;
    TTF_Font* const& fuente;
    int puntos;
};

TEST_F(Arranque, every_font_is_open_at_its_own_size)
{
    const CasoFuente fuentes[] = {
        {"menus, scores", font, 18},
        {"the summary's counts", font_mini, 8},
        {"the questions", font_medio, 12},
        {"the clock's shadow, the multiplier", font_Tiempo, 40},
        {"the clock", font_Tiempo2, 40},
    };
    for (const CasoFuente& caso : fuentes) {
        SCOPED_TRACE(caso.que);
        ASSERT_NE(caso.fuente, nullptr);
        TTF_Font* propia = TTF_OpenFont("ARCADE_N.ttf", caso.puntos);
        ASSERT_NE(propia, nullptr) << TTF_GetError();
        int ancho = 0, alto = 0, anchoPropia = 0, altoPropia = 0;
        ASSERT_EQ(TTF_SizeText(caso.fuente, "0123456789", &ancho, &alto), 0);
        ASSERT_EQ(TTF_SizeText(propia, "0123456789", &anchoPropia, &altoPropia), 0);
        EXPECT_EQ(ancho, anchoPropia);
        EXPECT_EQ(alto, altoPropia);
        TTF_CloseFont(propia);
    }
}

TEST_F(Arranque, the_mixer_plays_at_the_sounds_own_rate_in_stereo)
{
    SDL_AudioSpec archivo{};
    Uint8* muestras = nullptr;
    Uint32 largo = 0;
    ASSERT_NE(SDL_LoadWAV("recursos/sonido/efectos/Construir.wav", &archivo, &muestras, &largo), nullptr)
        << SDL_GetError();
    SDL_FreeWAV(muestras);
    int frecuencia = 0, canales = 0;
    Uint16 formato = 0;
    ASSERT_NE(Mix_QuerySpec(&frecuencia, &formato, &canales), 0) << "the mixer is open";
    EXPECT_EQ(frecuencia, archivo.freq);
    EXPECT_EQ(canales, 2);
}

// The game clock stands a whole second in before any play, so the first
// stage's countdown starts as every later one's does: its first poll steps
// at once (nothing in this program plays a frame).
TEST_F(Arranque, the_first_stage_starts_its_countdown_as_every_other)
{
    Inventario propio;
    setRelojInventario(relojPartida);
    propio.nuevaPantalla();
    propio.startTiempo();
    EXPECT_EQ(propio.getTiempo(), TIEMPO_INICIAL - 1);
    setRelojInventario(leerRelojPrueba);
}

// Crisp scaling unless the player chose a method of their own.
TEST_F(Arranque, a_scaling_method_the_player_chose_stays)
{
    const char* variable = "SDL12COMPAT_SCALE_METHOD";
    setenv(variable, "linear", 1);
    elegirEscalado();
    EXPECT_STREQ(std::getenv(variable), "linear");
    unsetenv(variable);
    elegirEscalado();
    EXPECT_STREQ(std::getenv(variable), "nearest");
}

// Before the first intro sends them to the corner, the title's five clouds
// rise from the left in a row, 30 px apart each way, jittered by 0 to 4 px.
TEST_F(Arranque, the_first_title_spreads_its_clouds_in_a_rising_row)
{
    turno();
    ASSERT_EQ(escenario, ESCENARIO_INICIO);
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        EXPECT_GE(pos_x[i], 30 * i);
        EXPECT_LE(pos_x[i], 30 * i + 4);
        EXPECT_GE(pos_y[i], 150 + 30 * i);
        EXPECT_LE(pos_y[i], 150 + 30 * i + 4);
    }
}

// The pointer starts over the title at (100, 100), as SDL reports it: not
// wherever the desktop left it, nor in the corner.
TEST_F(Arranque, the_pointer_starts_at_100_100)
{
    int x = -1, y = -1;
    SDL_PumpEvents();
    SDL_GetMouseState(&x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 100);
}

}  // namespace
