// A frame of play that is not presented must be the very picture on the
// screen: several stages (lava, gems, clocks, and the sea stepping on all
// of them) are played through the game's own loop by their recorded
// clicks, and every frame's pixels are compared with the last frame
// presented, byte for byte. Every other scene presents every frame, and
// after a window event the next frame of play is presented again.
#include "dibujo.h"
#include "etapas.h"
#include "etapas_repeticion.h"
#include "test_shell_apoyo.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int TURNOS_MAXIMOS = 6000;  // past the countdown: every stage has ended by then

std::vector<Uint8> pixeles()
{
    std::vector<Uint8> copia;
    SDL_LockSurface(screen);
    const int fila = screen->w * screen->format->BytesPerPixel;
    for (int y = 0; y < screen->h; y++) {
        const Uint8* desde = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
        copia.insert(copia.end(), desde, desde + fila);
    }
    SDL_UnlockSurface(screen);
    return copia;
}

// One turn of the loop, and whether it presented its frame.
bool turnoPresentado()
{
    const long antes = cuentaCuadros().presentados;
    pasoBucle();
    return cuentaCuadros().presentados != antes;
}

Uint32 inicioJuego = 0;
long long relojCuenta()
{
    return static_cast<long long>(relojBuclePrueba() - inicioJuego) + 1000;
}

class Presentar : public JuegoPrueba {
protected:
    static void SetUpTestSuite()
    {
        JuegoPrueba::SetUpTestSuite();
        setRelojInventario(relojCuenta);
    }

    static void empezarEtapa(int etapa)
    {
        p = etapa;
        inicioJuego = relojBuclePrueba();
        nuevaPartidaActual();
        escenario = ESCENARIO_JUEGO;
        escenario_anterior = ESCENARIO_JUEGO;
        limpiarPunteros();
        encontrado = false;
    }
};

class PresentarEtapa : public Presentar, public ::testing::WithParamInterface<int> {};

TEST_P(PresentarEtapa, a_frame_not_presented_is_the_picture_on_the_screen)
{
    const int etapa = GetParam();
    ASSERT_NE(definicionEtapa(etapa), nullptr);
    std::vector<Clic> clics;
    std::string error;
    ASSERT_TRUE(leerSolucion(rutaSolucion(MOFLOS_DIR_SOLUCIONES, etapa), clics, error)) << error;

    empezarEtapa(etapa);
    std::vector<Uint8> mostrado, anterior;
    int turnos = 0, saltados = 0, iguales = 0, fallos = 0;
    size_t siguiente = 0;
    for (int turno = 0; turno < TURNOS_MAXIMOS && escenario == ESCENARIO_JUEGO; turno++) {
        for (; siguiente < clics.size() && clics[siguiente].frame <= turno; siguiente++) {
            const Clic& c = clics[siguiente];
            moverRaton(c.x, c.y);
            pulsar(c.x, c.y, c.boton);
        }
        const bool presentado = turnoPresentado();
        if (turno == 0) {
            EXPECT_TRUE(presentado) << "a stage's first frame";
        }
        std::vector<Uint8> ahora = pixeles();
        turnos++;
        iguales += ahora == anterior;
        if (presentado) {
            mostrado = ahora;
        } else {
            saltados++;
            if (ahora != mostrado && fallos++ < 5) {
                ADD_FAILURE() << "turn " << turno << " was not presented but shows another picture";
            }
        }
        anterior.swap(ahora);
    }
    EXPECT_NE(escenario, ESCENARIO_JUEGO) << "the stage did not end";
    std::printf("stage %02d: %d frames, %d not presented (%.1f %%), %d identical to the one before (%.1f %%)\n",
                etapa, turnos, saltados, 100.0 * saltados / turnos, iguales, 100.0 * iguales / turnos);
    // The skip must catch most truly identical frames, not just be safe.
    EXPECT_GT(saltados, iguales / 2);
}

std::string nombreEtapa(const ::testing::TestParamInfo<int>& info)
{
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "etapa_%02d", info.param);
    return nombre;
}

// Lava (6), a mountain of gems (9), green clocks on gems (25), red clocks
// that quicken the game (28), lava and diamonds with spikes (12).
INSTANTIATE_TEST_SUITE_P(Varias, PresentarEtapa, ::testing::Values(6, 9, 12, 25, 28), nombreEtapa);

// On an empty stage the sea alone steps: most frames repeat the last one.
// A window event, whatever it is, has the next frame presented.
TEST_F(Presentar, after_a_window_event_the_next_frame_is_presented)
{
    empezarEtapa(0);
    jugarEnEtapaVacia();
    SDL_Event activo{};
    activo.type = SDL_ACTIVEEVENT;
    activo.active.gain = 1;
    activo.active.state = SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS;
    SDL_Event expuesta{};
    expuesta.type = SDL_VIDEOEXPOSE;
    for (const SDL_Event& ev : {activo, expuesta}) {
        int saltados = 0;
        for (int i = 0; i < 20; i++) {
            saltados += !turnoPresentado();
        }
        ASSERT_GT(saltados, 0) << "nothing repeats on an empty stage";
        // Until a frame repeats the last one presented.
        int i = 0;
        while (turnoPresentado() && i++ < 100) {
        }
        empujar(ev);
        EXPECT_TRUE(turnoPresentado()) << "event " << static_cast<int>(ev.type);
    }
}

// The other scenes present every frame they draw (their flips are not
// told apart), and play after any of them presents its first frame again,
// though it draws what the last frame of play drew.
TEST_F(Presentar, play_after_another_scene_presents_its_first_frame)
{
    empezarEtapa(0);
    jugarEnEtapaVacia();
    const int otras[] = {ESCENARIO_PAUSA, ESCENARIO_INICIO, ESCENARIO_GAME_OVER, ESCENARIO_THE_END,
                         ESCENARIO_CONFIRMAR_SALIR, ESCENARIO_CONFIRMAR_REINICIAR};
    for (int otra : otras) {
        // Play until a frame repeats: the next one would too.
        int i = 0;
        while (turnoPresentado() && i++ < 100) {
        }
        ASSERT_LT(i, 100) << "nothing repeats on an empty stage";
        const long repetidos = cuentaCuadros().repetidos;
        escenario = otra;
        escenario_anterior = otra;
        turnoPresentado();
        EXPECT_EQ(cuentaCuadros().repetidos, repetidos) << "scene " << otra;
        p = 0;  // game over sends the game back to the first stage
        jugarEnEtapaVacia();
        EXPECT_TRUE(turnoPresentado()) << "play after scene " << otra;
    }
}

}  // namespace
