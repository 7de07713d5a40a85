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

// Solution files and drafts have one reader: a line it cannot take stops
// the reading, named by its file and line.
// A file of the running test's own, in the build tree where the tests run:
// tests in parallel, and other build trees' runs, never share one.
std::string archivoPropio()
{
    return std::string("solucion_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
}

struct CasoLinea {
    const char* texto;
    const char* solucion;  // how a solution file's reading stops ("" if it reads)
    const char* borrador;  // how a draft's does
};

const CasoLinea CASOS_LINEAS[] = {
    {"# a comment\n\n10 3 310 230   # take the earth\n40 1 350 210\n", "", ""},
    {"10 3 310\n", ":1: expected \"frame button x y\"", ":1: expected \"frame button x y\" or"},
    {"10 3 310 230\n5 1 350 210\n", ":2: frames must not decrease", ":2: frames must not decrease"},
    {"-1 3 310 230\n", ":1: a frame cannot be negative", ":1: a frame cannot be negative"},
    {"10 2 310 230\n", ":1: button must be", ":1: button must be"},
    {"10 1 640 10\n", ":1: the pixel lies off", ":1: the pixel lies off"},
    {"10 1 10 -1\n", ":1: the pixel lies off", ":1: the pixel lies off"},
    {"ten 1 1 1\n", ":1: expected", ":1: expected"},
    {"10 1 1 1 1\n", ":1: expected", ":1: expected"},
    {"10 3 310 230x\n", ":1: expected", ":1: expected"},
    {"10 3 3.5 230\n", ":1: expected", ":1: expected"},
    // Cells are a draft's alone.
    {"\n\n10 3 310 230\n\n12 quitar 0 11 6\n", ":5: expected", ""},
    {"12 quitar 0 0 6\n", ":1: expected", ":1: a block on row 0 cannot be pointed at"},
    {"12 poner 0 22 6\n", ":1: expected", ":1: the cell lies off the stage"},
    {"12 poner 22 2 6\n", ":1: expected", ":1: the cell lies off the stage"},
    {"12 poner 0 2 x\n", ":1: expected", ":1: expected"},
    {"12 sacar 0 2 6\n", ":1: expected", ":1: expected"},
    {"20 3 310 230\n12 poner 0 2 6\n", ":2: expected", ":2: frames must not decrease"},
};

TEST(SolucionEtapa, a_line_either_reads_whole_or_stops_the_reading_with_its_place) {
    const std::string ruta = archivoPropio();
    for (const CasoLinea& caso : CASOS_LINEAS) {
        SCOPED_TRACE(caso.texto);
        std::ofstream(ruta) << caso.texto;
        std::vector<Clic> clics;
        std::vector<std::string> celdas;
        std::string error;
        EXPECT_EQ(leerSolucion(ruta, clics, error), *caso.solucion == '\0') << error;
        if (*caso.solucion != '\0') {
            EXPECT_EQ(error.rfind(ruta + caso.solucion, 0), 0u) << error;
        }
        error.clear();
        EXPECT_EQ(leerBorrador(ruta, clics, celdas, error), *caso.borrador == '\0') << error;
        if (*caso.borrador != '\0') {
            EXPECT_EQ(error.rfind(ruta + caso.borrador, 0), 0u) << error;
        }
    }
}

TEST(SolucionEtapa, a_missing_file_is_named) {
    std::vector<Clic> clics;
    std::string error;
    EXPECT_FALSE(leerSolucion("no_such_solution.txt", clics, error));
    EXPECT_EQ(error, "no_such_solution.txt: cannot be read");
    EXPECT_FALSE(leerSolucion(".", clics, error));  // a directory
    EXPECT_EQ(error, ".: cannot be read");
}

TEST(SolucionEtapa, clicks_keep_their_pixels_and_lines) {
    const std::string ruta = archivoPropio();
    std::ofstream(ruta) << CASOS_LINEAS[0].texto;
    std::vector<Clic> clics;
    std::string error;
    ASSERT_TRUE(leerSolucion(ruta, clics, error));
    ASSERT_EQ(clics.size(), 2u);
    EXPECT_EQ(clics[0].frame, 10);
    EXPECT_EQ(clics[0].boton, 3);
    EXPECT_EQ(clics[0].linea, 3);
    EXPECT_EQ(clics[1].frame, 40);
    EXPECT_EQ(clics[1].boton, 1);
    EXPECT_EQ(clics[1].x, 350);
    EXPECT_EQ(clics[1].y, 210);
    EXPECT_EQ(clics[1].linea, 4);
}

// A draft's cell is pointed at as the game's pointer reaches it: a block
// from the row above, a place for earth on its own cell.
TEST(SolucionEtapa, draft_cells_become_the_pixels_that_point_at_them) {
    const std::string ruta = archivoPropio();
    std::ofstream(ruta) << "170 quitar 0 11 6\n340 poner 1 12 15   # the step\n400 1 5 7\n";
    std::vector<Clic> clics;
    std::vector<std::string> celdas;
    std::string error;
    ASSERT_TRUE(leerBorrador(ruta, clics, celdas, error)) << error;
    ASSERT_EQ(clics.size(), 3u);
    ASSERT_EQ(celdas.size(), 3u);
    EXPECT_EQ(clics[0].boton, BOTON_QUITAR);
    EXPECT_EQ(clics[0].x, 130);
    EXPECT_EQ(clics[0].y, 210);
    EXPECT_EQ(celdas[0], "quitar 0 11 6");
    EXPECT_EQ(clics[1].frame, 340);
    EXPECT_EQ(clics[1].boton, BOTON_COLOCAR);
    EXPECT_EQ(clics[1].x, 310);
    EXPECT_EQ(clics[1].y, 250);
    EXPECT_EQ(clics[1].linea, 2);
    EXPECT_EQ(celdas[1], "poner 1 12 15");
    EXPECT_EQ(clics[2].x, 5);
    EXPECT_EQ(celdas[2], "");
}

}  // namespace
