// The stage catalogue against its summary: for every stage 0..30 the tune,
// the moflos, the block levels, the levels that hold objects, the blocks by
// kind, the apples and clocks, the lattice rule and the objects' footing.
#include "pantalla.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Blocks by kind, counted over all levels of one stage.
struct Bloques {
    // The order matters: the catalogue rows fill these fields by position, so moving one shifts
    // the expected counts without a compile error.
    int objetivo, verde, oro, zafiro, esmeralda, rubi, diamante, pinchos, tierra, laba;
};

// One expected row per stage. The rows are written by position, and a row's index must equal its
// stage number, which the last test in the file checks.
struct FilaCatalogo {
    int etapa;
    int musica;                   // value of the tune table at 6 + stage
    int moflos;                   // numeroRovire after loading
    int niveles;                  // block levels 0 .. niveles-1
    // Order is free, because the test turns the list into a set: stage 10 lists 8, 6, 4.
    std::vector<int> nivelesObjetos;  // target levels of the object grids
    Bloques bloques;
    int manzanas, relojesVerdes, relojesRojos;
    int nivelManzana;             // level of the apples (0 but for one stage)
};

//              goal verde oro zaf esm rubi diam pinch tierra laba
const FilaCatalogo CATALOGO[] = {
    {0,  6, 1,  4, {3},       {1,  71,   0,  0,  0,   0,   1,  0,  35,   0}, 0, 0, 0, 0},
    {1,  6, 1,  8, {7},       {1, 118,   1,  1,  0,   1,   1,  0,  22,   0}, 0, 0, 0, 0},
    {2,  6, 2,  5, {3, 4},    {1,  50,   0,  0,  0,   0,   2,  0,  42,   0}, 0, 0, 0, 0},
    {3,  6, 1,  6, {5},       {1,   0,   6,  0,  0,   1,   1,  0,  75,   0}, 0, 0, 0, 0},
    {4,  6, 1,  7, {6},       {1,   0,  69,  0,  0,   0,   0,  0,   0,   0}, 0, 0, 0, 0},
    {5,  6, 1,  4, {1, 3},    {1,  57,   6,  0,  0,   0,   1,  0,  46,   0}, 1, 0, 0, 3},
    {6,  6, 10, 1, {0},       {1,   0,   0,  1,  0,   0,   0,  0,  38,  71}, 0, 0, 0, 0},
    {7,  7, 1,  5, {0},       {1,  39, 199,  0,  0,   0,   0,  0,   0,   0}, 0, 0, 0, 0},
    {8,  6, 4,  4, {3},       {1,  40,   0,  0,  0,   0,   1,  0,  33,   0}, 0, 0, 0, 0},
    {9,  6, 1,  8, {7},       {1,   0,  56, 12, 30,  42,   4,  0,   0,   0}, 0, 0, 0, 0},
    {10, 6, 3,  9, {8, 6, 4}, {1,  70,   6,  0,  0,   0,   1,  0,  33,   0}, 0, 0, 0, 0},
    {11, 6, 5,  1, {0},       {1,   0,   0,  0,  0,   0,   0,  0,  51,   0}, 1, 0, 0, 0},
    {12, 6, 4,  1, {0},       {1,  29,   0,  0,  0,   0,  13,  6,  29,  12}, 1, 0, 0, 0},
    {13, 7, 1,  5, {0},       {1,  39,   0,  0,  0, 199,   0,  0,   0,   0}, 0, 0, 0, 0},
    {14, 8, 1,  8, {0},       {1,  92,   0,  0,  0,   2,   2,  0,   0,  69}, 0, 0, 0, 0},
    {15, 8, 2,  6, {0, 5},    {1,  37,   0,  0,  0,   0,   1,  0,  87,   0}, 0, 0, 0, 0},
    {16, 8, 1,  9, {8},       {1,  93,   5,  0,  0,   0,   1,  8,  51,  13}, 0, 0, 0, 0},
    {17, 8, 1,  1, {0},       {1,  94,  19,  0,  0,   0,   0,  4,   0,   5}, 0, 0, 0, 0},
    {18, 8, 5,  1, {0},       {1, 132,   0,  0,  0,   0,   1,  0,   5,   0}, 0, 0, 0, 0},
    {19, 7, 1,  5, {0},       {1,  39,   0,  0, 199,  0,   0,  0,   0,   0}, 0, 0, 0, 0},
    {20, 8, 1,  1, {0},       {1,  34,   0,  0,  0,   0,   0,  0,   1,  44}, 0, 0, 0, 0},
    {21, 8, 7,  6, {5},       {2,   0,   1,  0,  0,   0, 113,  0,   4,   0}, 0, 0, 0, 0},
    {22, 8, 5,  2, {0},       {1,  73,  12,  4, 12,   0,   0,  1,   8,  13}, 0, 0, 0, 0},
    {23, 7, 1,  5, {0},       {1,  39,   0, 199, 0,   0,   0,  0,   0,   0}, 0, 0, 0, 0},
    {24, 9, 1,  1, {0},       {1,   0,  35,  9, 10,  10,  10, 48,   0,   0}, 1, 0, 0, 0},
    {25, 9, 4,  1, {0},       {1,   0,  11, 11, 11,  11,  11,  4,   0,   0}, 0, 2, 0, 0},
    {26, 9, 3,  5, {0},       {1,  52,   0,  0,  0,   1,   1,  4, 249,  27}, 0, 0, 0, 0},
    {27, 7, 1,  5, {0},       {1,  39,   0,  0,  0,   0, 199,  0,   0,   0}, 0, 0, 0, 0},
    {28, 9, 5,  4, {0},       {1, 161,  13,  0,  0,   0,   0, 26,  11,   0}, 1, 0, 3, 0},
    {29, 9, 10, 6, {0},       {6,   4,   0,  0,  0,   0,   0,  8, 140,  14}, 0, 0, 2, 0},
    {30, 9, 6,  4, {3},       {2,  93,   0,  0,  0,   0,   0,  0,  46, 222}, 0, 0, 0, 0},
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const FilaCatalogo& fila, std::ostream* os) { *os << "stage " << fila.etapa; }

// Everything one stage holds after a load, counted once.
struct Recuento {
    Bloques bloques{};
    int otrosBloques = 0;         // kinds no stage places, or bad cell values
    // Starts all false; a level turns true at its first block, whatever the kind or state of that
    // block.
    bool nivelConBloques[NUMERO_NIVELES] = {};
    std::set<int> nivelesObjetos;
    int moflos = 0, manzanas = 0, relojesVerdes = 0, relojesRojos = 0;
    // Sets of levels, not counts: comparing one with a single-element set proves that all the
    // apples, or all the clocks, share that level.
    std::set<int> nivelesManzanas, nivelesRelojes;
    std::vector<std::string> fueraDeReticula;
    std::vector<std::string> sinBloque;   // objects over an empty block cell
    // The part of sinBloque that did not count as a moflo in its starting state; it must stay
    // empty, while sinBloque itself may hold one cell.
    std::vector<std::string> sinBloqueNoMoflo;
    int otrosObjetos = 0;
};

// Coordinates are printed as (level, row, column), the order in which the Pantalla getters take
// them after the stage.
std::string celda(int n, int f, int c) {
    return "(" + std::to_string(n) + ", " + std::to_string(f) + ", " + std::to_string(c) + ")";
}

// Points into the caller's own Bloques, so the result is valid only as long as that object. A null
// result marks a kind the catalogue has no column for, and contar puts such a block in
// otrosBloques.
int* casilla(Bloques& b, int tipo) {
    switch (tipo) {
    case CUBO_OBJETIVO: return &b.objetivo;
    case CUBO_VERDE: return &b.verde;
    case CUBO_ORO: return &b.oro;
    case CUBO_ZAFIRO: return &b.zafiro;
    case CUBO_ESMERALDA: return &b.esmeralda;
    case CUBO_RUBI: return &b.rubi;
    case CUBO_DIAMANTE: return &b.diamante;
    case CUBO_PINCHOS: return &b.pinchos;
    case CUBO_TIERRA: return &b.tierra;
    case CUBO_LABA: return &b.laba;
    default: return nullptr;
    }
}

// Visits every cell of stage p once, block first and object second, and only reads the world. The
// stage must already be loaded. Nothing is asserted here: whatever breaks a rule is counted or
// listed, so the callers can report it all in one go.
Recuento contar(Pantalla& mundo, int p) {
    Recuento r;
    for (int n = 0; n < NUMERO_NIVELES; ++n)
        for (int f = 0; f < NUMERO_FILAS; ++f)
            for (int c = 0; c < NUMERO_COLUMNAS; ++c) {
                // Cells in use have an odd coordinate sum: (0, 5, 6) adds up to 11 and is on the
                // lattice, (0, 8, 8) adds up to 16 and is off it.
                const bool enReticula = (n + f + c) % 2 == 1;
                if (mundo.isBloque(p, n, f, c)) {
                    r.nivelConBloques[n] = true;
                    const int tipo = mundo.getTipoBloque(p, n, f, c);
                    int* cuenta = casilla(r.bloques, tipo);
                    // A stage block is its kind plus the standard fields, unlocked.
                    const bool valorLimpio = mundo.getVidaBloque(p, n, f, c) == 3 &&
                                             mundo.getFrameBloque(p, n, f, c) == 0 &&
                                             !mundo.isBloqueado(p, n, f, c);
                    // A block of a known kind with a wrong field is left out of its kind's count
                    // as well, so it shows up twice: as a shortfall there and as an extra in
                    // otrosBloques.
                    if (cuenta && valorLimpio) ++*cuenta;
                    else ++r.otrosBloques;
                    if (!enReticula) r.fueraDeReticula.push_back("block " + celda(n, f, c));
                }
                // This skip has to come after the block part, since a cell with a block and no
                // object must still have its block counted.
                if (!mundo.isObjeto(p, n, f, c)) continue;
                r.nivelesObjetos.insert(n);
                if (!enReticula) r.fueraDeReticula.push_back("object " + celda(n, f, c));
                const int tipo = mundo.getTipoObjeto(p, n, f, c);
                // A moflo counts only in its full starting state. One with another direction,
                // action or frame falls through to otrosObjetos, and is treated as a non-moflo in
                // the footing check too.
                const bool moflo = tipo == OBJETO_MOFLO &&
                                   mundo.getDireccionObjeto(p, n, f, c) == DERABJ &&
                                   mundo.getAccionObjeto(p, n, f, c) == ACCION_CAMINANDO &&
                                   mundo.getFrameObjeto(p, n, f, c) == 0 &&
                                   mundo.getMaxFramesObjeto(p, n, f, c) == 10;
                // Apples and clocks must be at rest on frame 0; otherwise they also end in
                // otrosObjetos.
                const bool quieto = mundo.getAccionObjeto(p, n, f, c) == ACCION_NINGUNA &&
                                    mundo.getFrameObjeto(p, n, f, c) == 0;
                if (moflo) ++r.moflos;
                else if (tipo == OBJETO_MANZANA && quieto) {
                    ++r.manzanas;
                    r.nivelesManzanas.insert(n);
                } else if (tipo == OBJETO_RELOJ_VERDE && quieto) {
                    ++r.relojesVerdes;
                    r.nivelesRelojes.insert(n);
                } else if (tipo == OBJETO_RELOJ_ROJO && quieto) {
                    ++r.relojesRojos;
                    r.nivelesRelojes.insert(n);
                } else {
                    ++r.otrosObjetos;
                }
                // An object's footing is the block in its own cell, with the same level, row and
                // column, not one on the level below.
                if (!mundo.isBloque(p, n, f, c)) {
                    r.sinBloque.push_back(celda(n, f, c));
                    if (!moflo) r.sinBloqueNoMoflo.push_back(celda(n, f, c));
                }
            }
    return r;
}

std::string texto(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& e : v) s += e + " ";
    return s;
}

// All the stages share one Pantalla, made before the first test of the suite and freed after the
// last. Each test loads its own stage before reading it, so the tests do not depend on their
// order.
class CatalogoEtapas : public ::testing::TestWithParam<FilaCatalogo> {
protected:
    static void SetUpTestSuite() { mundo = new Pantalla; }
    static void TearDownTestSuite() { delete mundo; mundo = nullptr; }
    static Pantalla* mundo;
};
Pantalla* CatalogoEtapas::mundo = nullptr;

TEST_P(CatalogoEtapas, stage_matches_its_summary_row) {
    const FilaCatalogo& fila = GetParam();
    const int p = fila.etapa;
    mundo->loadPantalla(p);
    const Recuento r = contar(*mundo, p);

    EXPECT_EQ(mundo->getMusica(6 + p), fila.musica) << "tune";
    // The loader's own tally and the cells found by the scan are checked separately, so a counter
    // that drifts from the grid is caught even when one of the two is right.
    EXPECT_EQ(mundo->getRovire(p), fila.moflos) << "moflos counted by the loader";
    EXPECT_EQ(r.moflos, fila.moflos) << "moflo cells";

    // Checked in both directions: stage 0, with 4 levels, needs blocks on levels 0 to 3 and none
    // from level 4 up, so a gap fails just as an extra level does.
    for (int n = 0; n < NUMERO_NIVELES; ++n)
        EXPECT_EQ(r.nivelConBloques[n], n < fila.niveles) << "blocks on level " << n;

    const std::set<int> esperados(fila.nivelesObjetos.begin(), fila.nivelesObjetos.end());
    EXPECT_EQ(r.nivelesObjetos, esperados) << "levels holding objects";

    const Bloques& e = fila.bloques;
    EXPECT_EQ(r.bloques.objetivo, e.objetivo) << "goal";
    EXPECT_EQ(r.bloques.verde, e.verde) << "verde";
    EXPECT_EQ(r.bloques.oro, e.oro) << "oro";
    EXPECT_EQ(r.bloques.zafiro, e.zafiro) << "zafiro";
    EXPECT_EQ(r.bloques.esmeralda, e.esmeralda) << "esmeralda";
    EXPECT_EQ(r.bloques.rubi, e.rubi) << "rubi";
    EXPECT_EQ(r.bloques.diamante, e.diamante) << "diamante";
    EXPECT_EQ(r.bloques.pinchos, e.pinchos) << "pinchos";
    EXPECT_EQ(r.bloques.tierra, e.tierra) << "tierra";
    EXPECT_EQ(r.bloques.laba, e.laba) << "laba";
    EXPECT_EQ(r.otrosBloques, 0) << "blocks of another kind or not as a stage creates them";

    EXPECT_EQ(r.manzanas, fila.manzanas) << "apples";
    EXPECT_EQ(r.relojesVerdes, fila.relojesVerdes) << "green clocks";
    EXPECT_EQ(r.relojesRojos, fila.relojesRojos) << "red clocks";
    EXPECT_EQ(r.otrosObjetos, 0) << "objects of another kind or state";
    // With no apples the set is empty and the row's level means nothing, so the comparison is
    // skipped.
    if (fila.manzanas > 0) {
        EXPECT_EQ(r.nivelesManzanas, std::set<int>{fila.nivelManzana}) << "level of the apples";
    }
    // The catalogue has no column for the clocks' level: wherever a stage has clocks, they must
    // all be on level 0.
    if (fila.relojesVerdes + fila.relojesRojos > 0) {
        EXPECT_EQ(r.nivelesRelojes, std::set<int>{0}) << "level of the clocks";
    }

    EXPECT_TRUE(r.fueraDeReticula.empty()) << "off the lattice: " << texto(r.fueraDeReticula);
    EXPECT_TRUE(r.sinBloqueNoMoflo.empty()) << "not standing on a block: " << texto(r.sinBloqueNoMoflo);
    // Together with the check above, the one cell allowed here can only belong to a moflo. This
    // limit is per stage; the limit for the whole game has its own test.
    EXPECT_LE(r.sinBloque.size(), 1u) << "moflos over an empty cell: " << texto(r.sinBloque);
}

// Two digits keep the names equal in length and in stage order when sorted, as in etapa_07 and
// etapa_12.
std::string nombreEtapa(const ::testing::TestParamInfo<FilaCatalogo>& info) {
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "etapa_%02d", info.param.etapa);
    return nombre;
}

INSTANTIATE_TEST_SUITE_P(Todas, CatalogoEtapas, ::testing::ValuesIn(CATALOGO), nombreEtapa);

// Only one stage of the whole game may stand a moflo over an empty cell.
TEST(CatalogoEtapasJuego, at_most_one_moflo_over_an_empty_cell_in_the_game) {
    auto mundo = std::make_unique<Pantalla>();
    int total = 0;
    std::string donde;
    // Each stage alone may pass its own test with one such cell, so only the sum over all stages
    // can show a second one. The text collected on the way names every stage involved.
    for (int p = 0; p < NUMERO_PANTALLAS; ++p) {
        mundo->loadPantalla(p);
        const Recuento r = contar(*mundo, p);
        total += static_cast<int>(r.sinBloque.size());
        if (!r.sinBloque.empty()) donde += "stage " + std::to_string(p) + " " + texto(r.sinBloque);
    }
    EXPECT_LE(total, 1) << donde;
}

// The bonus stages are one layout: the same cells everywhere, the gems of
// each its own kind.
TEST(CatalogoEtapasJuego, bonus_stages_share_one_layout_with_their_own_gem) {
    struct Bonus {
        int etapa;
        int gema;
    };
    const Bonus bonus[] = {
        {7, CUBO_ORO}, {13, CUBO_RUBI}, {19, CUBO_ESMERALDA}, {23, CUBO_ZAFIRO}, {27, CUBO_DIAMANTE},
    };
    auto mundo = std::make_unique<Pantalla>();
    // All five stages are loaded before any comparison, because the loop below reads two of them
    // at once from the same Pantalla. This relies on loading one stage leaving the others in
    // place.
    for (const Bonus& b : bonus) mundo->loadPantalla(b.etapa);
    const int modelo = bonus[0].etapa;
    for (const Bonus& b : bonus) {
        SCOPED_TRACE("stage " + std::to_string(b.etapa));
        int diferencias = 0;
        for (int n = 0; n < NUMERO_NIVELES; ++n)
            for (int f = 0; f < NUMERO_FILAS; ++f)
                for (int c = 0; c < NUMERO_COLUMNAS; ++c) {
                    const int t0 = mundo->getTipoBloque(modelo, n, f, c);
                    const int t = mundo->getTipoBloque(b.etapa, n, f, c);
                    const bool gema = t0 == bonus[0].gema;
                    // Where the model has gold, the other stage must have its own gem; everywhere
                    // else the kinds must be equal. For stage 13 a gold cell has to be ruby and a
                    // green one green, and a ruby in any other place counts as a difference. The
                    // model compared with itself gives 0.
                    if (gema ? t != b.gema : t != t0) ++diferencias;
                    // Only the kind of object is compared; its state is covered by the catalogue
                    // test.
                    if (mundo->getTipoObjeto(modelo, n, f, c) != mundo->getTipoObjeto(b.etapa, n, f, c)) {
                        ++diferencias;
                    }
                }
        EXPECT_EQ(diferencias, 0);
    }
}

TEST(CatalogoEtapasJuego, the_summary_covers_every_stage_once) {
    // The size check must be fatal: the loop below indexes the table by stage number, and a
    // shorter table would be read past its end. With the size right and row p holding stage p, no
    // stage is missing or repeated.
    ASSERT_EQ(sizeof CATALOGO / sizeof CATALOGO[0], static_cast<size_t>(NUMERO_PANTALLAS));
    for (int p = 0; p < NUMERO_PANTALLAS; ++p) EXPECT_EQ(CATALOGO[p].etapa, p);
}

}  // namespace
