// Time to think: a player who sees a stage for the first time reads it
// before acting. Every designed stage (all but 0 and 6, which are given) is
// still won by its recorded solution when every click comes the same time
// later, up to 8 s on stages 1 to 10 and 5 s on stages 11 to 30. The test
// prints each stage's thinking time, the largest such delay before the
// first one that loses, in steps of 0.35 s, for stages/CURVA.md.
//
// The delay is counted at a stage's starting pace (35 ms per frame
// interval, two frames per interval: 17.5 ms of game time per frame), so a
// step is 20 frames; the delayed replay must win before the countdown runs
// out, the game's own end of a stage.
#include "etapas_repeticion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#ifndef MOFLOS_DIR_SOLUCIONES
#error "MOFLOS_DIR_SOLUCIONES must name the directory of the solution files"
#endif

namespace {

constexpr int FRAMES_POR_PASO = 20;          // 0.35 s at the starting pace
constexpr double SEGUNDOS_POR_FRAME = 0.0175;
constexpr double LIMITE_CUENTA_ATRAS_MS = 90000.0;
// The sweep goes on past the bound, to show how much room a stage leaves,
// up to this delay.
constexpr int PASOS_MAXIMOS = 40;  // 14 s

double cotaSegundos(int etapa)
{
    return etapa <= 10 ? 8.0 : 5.0;
}

std::vector<Clic> retrasados(const std::vector<Clic>& clics, int frames)
{
    std::vector<Clic> r = clics;
    for (Clic& c : r) c.frame += frames;
    return r;
}

class TiempoParaPensar : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(abrirColaEventos()); }
};

TEST_P(TiempoParaPensar, recorded_solution_wins_with_every_click_delayed) {
    const int etapa = GetParam();
    std::vector<Clic> clics;
    std::string error;
    ASSERT_TRUE(leerSolucion(rutaSolucion(MOFLOS_DIR_SOLUCIONES, etapa), clics, error)) << error;

    int pasosGanados = -1;  // the last step of an unbroken run of wins from 0
    for (int paso = 0; paso <= PASOS_MAXIMOS; paso++) {
        const ResultadoRepeticion r =
            repetirEtapa(etapa, retrasados(clics, paso * FRAMES_POR_PASO), LIMITE_CUENTA_ATRAS_MS);
        if (!r.ganada) break;
        pasosGanados = paso;
    }
    const double segundos = pasosGanados * FRAMES_POR_PASO * SEGUNDOS_POR_FRAME;
    std::printf("stage %02d: thinking time %s%.2f s (bound %.0f s)\n", etapa,
                pasosGanados == PASOS_MAXIMOS ? ">= " : "", segundos, cotaSegundos(etapa));
    EXPECT_GE(segundos + 1e-9, cotaSegundos(etapa)) << "stage " << etapa;
}

std::vector<int> etapasDisenadas()
{
    std::vector<int> v;
    for (int e = 1; e <= 30; e++) {
        if (e != 6) v.push_back(e);
    }
    return v;
}

std::string nombreEtapa(const ::testing::TestParamInfo<int>& info) {
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "etapa_%02d", info.param);
    return nombre;
}

INSTANTIATE_TEST_SUITE_P(Disenadas, TiempoParaPensar, ::testing::ValuesIn(etapasDisenadas()), nombreEtapa);

}  // namespace
