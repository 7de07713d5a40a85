// The stage countdown through the real main loop, on the clock that start-up
// gives it: a frame of play counts the real time that passed, but never more
// than the game's own pace. The loop runs on a test clock (the loop's clock
// switch) that each case moves as a machine of its kind would.
#include "test_shell_apoyo.h"

#include <vector>

namespace {

// How long a frame takes on the machine of a case.
Uint32 ahora = 1000;
bool esperasReales = false;  // the machine sleeps the waits the pacing asks for
Uint32 leerAhora() { return ahora; }
void esperarMaquina(Uint32 ms)
{
    if (esperasReales) {
        ahora += ms;
    }
}

class CuentaAtras : public JuegoPrueba {
protected:
    // The countdown keeps the clock that start-up gave it.
    static void SetUpTestSuite()
    {
        arrancarUnaVez();
        setRitmoBucle(leerAhora, esperarMaquina);
    }
    static void TearDownTestSuite() { setRitmoBucle(nullptr, nullptr); }

    // Play on stage 0 with its moflos taken out of the world (still counted
    // as the stage's), so that nothing but the countdown can end the stage.
    void jugarSinFin()
    {
        llegarAJuego();
        for (int n = 0; n < NUMERO_NIVELES; n++) {
            for (int f = 0; f < NUMERO_FILAS; f++) {
                for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                    int& objeto = AccesoCelda::objeto(p, n, f, c);
                    const int tipo = objeto & MASCARA_TIPO_OBJETO;
                    if (tipo == OBJETO_MOFLO || tipo == OBJETO_MOFLO_2) {
                        objeto = 0;
                    }
                }
            }
        }
    }

    // Frames of play, each taking the next duration of the pattern in real
    // time before the loop's own waits.
    static void frames(int n, const std::vector<Uint32>& duraciones)
    {
        for (int i = 0; i < n; i++) {
            ahora += duraciones[static_cast<size_t>(i) % duraciones.size()];
            turno();
            ASSERT_EQ(escenario, ESCENARIO_JUEGO) << "frame " << i;
        }
    }
};

struct Caso {
    const char* nombre;
    int relojesRojos;            // each 10 ms off the frame interval
    int relojesVerdes;           // each 10 ms on
    std::vector<Uint32> trabajo; // ms of real time per frame, in turn
    bool esperas;                // ... plus the waits of the pacing
    long long perdidoMs;         // countdown lost per 1000 frames
};

void PrintTo(const Caso& caso, std::ostream* salida)
{
    *salida << caso.nombre;
}

// Enough frames for the rate, few enough for a sanitizer build.
constexpr int FRAMES = 400;

const Caso CASOS[] = {
    // A slow machine: frames of 30 ms count the game's 17.5 ms each.
    {"slow_frames_of_30_ms", 0, 0, {30}, false, 17500},
    // Frames at the pace: exactly the real time.
    {"frames_of_17_5_ms", 0, 0, {17, 18}, false, 17500},
    // A quick machine with the pacing's own waits: two frames take the
    // interval plus one frame's work, and count the interval.
    {"quick_work_and_the_pacing_waits", 0, 0, {2}, true, 17500},
    // Quicker than the pace: the real time, no more.
    {"frames_of_10_ms", 0, 0, {10}, false, 10000},
    // The clocks change the pace of the countdown with that of the moflos.
    {"green_clock_slow_frames", 0, 1, {30}, false, 22500},
    {"red_clock_slow_frames", 1, 0, {30}, false, 12500},
    {"three_red_clocks_with_the_pacing_waits", 3, 0, {2}, true, 2500},
    // Four red clocks leave no interval: the loop runs as fast as the
    // machine goes and the countdown counts the real time, though never
    // more per frame than a frame at a stage's starting pace.
    {"four_red_clocks_count_the_real_time", 4, 0, {5}, false, 5000},
    {"four_red_clocks_quick_frames_and_slow_ones", 4, 0, {1, 19}, false, 9250},
    {"four_red_clocks_slow_frames", 4, 0, {30}, false, 17500},
    {"five_red_clocks", 5, 0, {4}, false, 4000},
};

class CuentaAtrasPorMaquina : public CuentaAtras, public ::testing::WithParamInterface<Caso> {};

TEST_P(CuentaAtrasPorMaquina, a_frame_counts_its_real_time_up_to_the_game_pace)
{
    const Caso& caso = GetParam();
    esperasReales = caso.esperas;
    jugarSinFin();
    for (int i = 0; i < caso.relojesRojos; i++) inventario->aumentarVelocidad();
    for (int i = 0; i < caso.relojesVerdes; i++) inventario->disminuirVelocidad();
    frames(3, caso.trabajo);  // the change of pace, until the pacing settles into its pairs

    const long long antes = relojPartida();
    const int segundosAntes = inventario->getTiempo();
    frames(FRAMES, caso.trabajo);
    const long long perdidoMs = caso.perdidoMs * FRAMES / 1000;
    EXPECT_EQ(relojPartida() - antes, perdidoMs);
    // The countdown the player sees reads that clock, in whole seconds.
    const int perdidos = segundosAntes - inventario->getTiempo();
    EXPECT_GE(perdidos, perdidoMs / 1000);
    EXPECT_LE(perdidos, perdidoMs / 1000 + 1);
    esperasReales = false;
}

INSTANTIATE_TEST_SUITE_P(Maquinas, CuentaAtrasPorMaquina, ::testing::ValuesIn(CASOS),
                         [](const ::testing::TestParamInfo<Caso>& caso) { return caso.param.nombre; });

TEST_F(CuentaAtras, a_stall_costs_no_more_than_one_frame_interval)
{
    jugarSinFin();
    frames(10, {17, 18});
    const long long antes = relojPartida();
    const int segundos = inventario->getTiempo();
    frames(1, {10 * 60 * 1000});  // ten minutes in one frame: a suspended laptop
    EXPECT_LE(relojPartida() - antes, inventario->getVelocidad());
    EXPECT_GE(inventario->getTiempo(), segundos - 1);
}

TEST_F(CuentaAtras, the_pause_menu_costs_no_countdown)
{
    // At the stage's pace, and with four red clocks, when no interval is left.
    for (const int relojesRojos : {0, 4}) {
        SCOPED_TRACE(relojesRojos);
        jugarSinFin();
        for (int i = 0; i < relojesRojos; i++) inventario->aumentarVelocidad();
        frames(10, {17, 18});
        ASSERT_TRUE(escape());
        ASSERT_EQ(escenario, ESCENARIO_PAUSA);
        const long long antes = relojPartida();
        const int segundos = inventario->getTiempo();
        for (int i = 0; i < 500; i++) {
            ahora += 40;
            turno();
        }
        ASSERT_TRUE(escape());
        frames(1, {18});
        EXPECT_LE(relojPartida() - antes, TICK_INTERVAL_INICIAL)
            << "twenty seconds in the pause menu count at most one frame";
        EXPECT_GE(inventario->getTiempo(), segundos - 1);
        escenario = ESCENARIO_INICIO;
        nuevaPartidaActual();
    }
}

}  // namespace
