// Every stage is winnable: its recorded solution, replayed headless from a
// fresh load through the game's input handler and world, wins the stage in
// time, with the clicks a quarter of a second apart at least.
#include "etapas_repeticion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#ifndef MOFLOS_DIR_SOLUCIONES
#error "MOFLOS_DIR_SOLUCIONES must name the directory of the solution files"
#endif

namespace {

class RepeticionEtapa : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(abrirColaEventos()); }
};

TEST_P(RepeticionEtapa, recorded_solution_wins_the_stage) {
    const int etapa = GetParam();
    std::vector<Clic> clics;
    std::string error;
    ASSERT_TRUE(leerSolucion(rutaSolucion(MOFLOS_DIR_SOLUCIONES, etapa), clics, error)) << error;

    const ResultadoRepeticion r = repetirEtapa(etapa, clics);
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.ganada) << "after " << r.ms / 1000.0 << " s: " << r.salvados << " saved, "
                          << r.perdidos << " lost of " << r.moflos;
    EXPECT_LE(r.ms, LIMITE_PARTIDA_MS);
    EXPECT_GE(r.salvados, 1);
    EXPECT_EQ(r.salvados + r.perdidos, r.moflos);
}

std::string nombreEtapa(const ::testing::TestParamInfo<int>& info) {
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "etapa_%02d", info.param);
    return nombre;
}

INSTANTIATE_TEST_SUITE_P(Todas, RepeticionEtapa, ::testing::Range(0, 31), nombreEtapa);

// The replay itself: a stage left alone is not won, a replay starts from a
// fresh load every time, and clicks too close together are caught.
class Repeticion : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(abrirColaEventos()); }
};

TEST_F(Repeticion, stage_left_alone_is_not_won) {
    const ResultadoRepeticion r = repetirEtapa(0, {});
    EXPECT_FALSE(r.ganada);
    EXPECT_GE(r.ms, LIMITE_PARTIDA_MS);
}

TEST_F(Repeticion, every_replay_starts_from_a_fresh_load) {
    std::vector<Clic> clics;
    std::string error;
    ASSERT_TRUE(leerSolucion(rutaSolucion(MOFLOS_DIR_SOLUCIONES, 0), clics, error)) << error;
    const ResultadoRepeticion primera = repetirEtapa(0, clics);
    const ResultadoRepeticion segunda = repetirEtapa(0, clics);
    EXPECT_TRUE(primera.ganada);
    EXPECT_EQ(primera.frames, segunda.frames);
    EXPECT_EQ(primera.salvados, segunda.salvados);
}

TEST_F(Repeticion, clicks_closer_than_a_quarter_second_are_reported) {
    // At 35 ms per frame interval a frame is 17.5 ms of game time: 14
    // frames are 245 ms, 15 frames 262.5 ms.
    const ResultadoRepeticion cerca = repetirEtapa(0, {{10, 3, 310, 230, 1}, {24, 3, 330, 250, 2}}, 2000);
    EXPECT_NE(cerca.error.find("line 2"), std::string::npos) << cerca.error;
    const ResultadoRepeticion lejos = repetirEtapa(0, {{10, 3, 310, 230, 1}, {25, 3, 330, 250, 2}}, 2000);
    EXPECT_TRUE(lejos.error.empty()) << lejos.error;
}

// Solution files: faults are named with their line.
TEST(SolucionEtapa, faulty_lines_are_reported_with_their_place) {
    struct Caso {
        const char* texto;
        bool valida;
        const char* error;
    };
    const Caso casos[] = {
        {"# a comment\n\n10 3 310 230   # take the earth\n40 1 350 210\n", true, ""},
        {"10 3 310\n", false, ":1: expected"},
        {"10 3 310 230\n5 1 350 210\n", false, ":2: frames must not decrease"},
        {"10 2 310 230\n", false, ":1: button must be"},
        {"10 1 640 10\n", false, ":1: the pixel lies off"},
        {"ten 1 1 1\n", false, ":1: expected"},
        {"10 1 1 1 1\n", false, ":1: expected"},
    };
    const std::string ruta = ::testing::TempDir() + "solucion_prueba.txt";
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        std::ofstream(ruta) << caso.texto;
        std::vector<Clic> clics;
        std::string error;
        EXPECT_EQ(leerSolucion(ruta, clics, error), caso.valida);
        EXPECT_NE(error.find(caso.error), std::string::npos) << error;
    }
    std::vector<Clic> clics;
    std::string error;
    std::ofstream(ruta) << casos[0].texto;
    ASSERT_TRUE(leerSolucion(ruta, clics, error));
    ASSERT_EQ(clics.size(), 2u);
    EXPECT_EQ(clics[0].frame, 10);
    EXPECT_EQ(clics[0].boton, 3);
    EXPECT_EQ(clics[1].x, 350);
    EXPECT_EQ(clics[1].y, 210);
    EXPECT_EQ(clics[1].linea, 4);
}

}  // namespace
