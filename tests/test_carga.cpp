// The stage loader: stages 0 and 6 exactly as designed, reloads that undo
// play, loads that leave other stages alone, and stages without a file.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "escena_prueba.h"
#include "etapas.h"

namespace {

using A = AccesoPruebasPantalla;

// The designed grids, one string per row (rows not listed are empty).
const char* const ETAPA_0_NIVEL_0[] = {
    "................................",  // 00
    "................................",  // 01
    "................................",  // 02
    "..........T.T...................",  // 03
    ".........T.T.T..................",  // 04
    "........T...T.T.................",  // 05
    ".......T.....T.T................",  // 06
    "......T.......T.T...............",  // 07
    ".....T.........T.T..............",  // 08
    "....T...........T.T.............",  // 09
    "...T...............T............",  // 10
    "..T...............T.T...........",  // 11
    "...............T...T.T..........",  // 12
    "....................T.T.........",  // 13
    ".....................T.T........",  // 14
    "......................T.T.......",  // 15
    ".......................T........",  // 16
};
// Level 1 holds the two cells that other tests look up by position: the D at (14, 22), read as
// CUBO_DIAMANTE, and the G at (15, 23), read as CUBO_OBJETIVO. Moving either in the drawing means
// changing those tests too.
const char* const ETAPA_0_NIVEL_1[] = {
    "................................",  // 00
    "................................",  // 01
    "..........V.V...................",  // 02
    ".........V.V.V..................",  // 03
    "........V...V.V.................",  // 04
    ".......V.....V.V................",  // 05
    "......V.......V.V...............",  // 06
    ".....V.........V.V..............",  // 07
    "....V...........V.V.............",  // 08
    "...V...............V............",  // 09
    "..V.................V...........",  // 10
    ".....................V..........",  // 11
    "......................V.........",  // 12
    ".......................V........",  // 13
    "......................D.V.......",  // 14
    ".......................G........",  // 15
    "................................",  // 16
};
const char* const ETAPA_0_NIVEL_2[] = {
    "................................",  // 00
    "..........V.V...................",  // 01
    ".........V...V..................",  // 02
    "........V.....V.................",  // 03
    ".......V.......V................",  // 04
    "......V.........V...............",  // 05
    ".....V...........V..............",  // 06
    "....V.............V.............",  // 07
    "...V...............V............",  // 08
    "..V.................V...........",  // 09
    ".....................V..........",  // 10
    "......................V.........",  // 11
    ".......................V........",  // 12
    "........................V.......",  // 13
    "................................",  // 14
    "................................",  // 15
    "................................",  // 16
};
// The V at row 8, column 2 is the block under the stage's only moflo, which etapa0 adds by hand at
// (3, 8, 2) because these drawings carry blocks alone.
const char* const ETAPA_0_NIVEL_3[] = {
    "............V...................",  // 00
    ".........V...V..................",  // 01
    "........V.....V.................",  // 02
    ".......V.......V................",  // 03
    "......V.........V...............",  // 04
    ".....V...........V..............",  // 05
    "....V.............V.............",  // 06
    "...V...............V............",  // 07
    "..V.................V...........",  // 08
    ".....................V..........",  // 09
    "......................V.........",  // 10
    ".......................V........",  // 11
    "........................V.......",  // 12
    "................................",  // 13
    "................................",  // 14
    "................................",  // 15
    "................................",  // 16
};
// On this level a block sits only where row plus column is odd, for example (0, 15), (8, 15) and
// (3, 28), so a letter typed one column off breaks the pattern.
const char* const ETAPA_6_BLOQUES[] = {
    "...............T................",  // 00
    "..............T.T...............",  // 01
    ".............T.L.T..............",  // 02
    "............T.L.L.T.........Z...",  // 03
    "...........T.L.L.L.T............",  // 04
    "..........T.L.L.L.L.T...........",  // 05
    ".........T.L.L.L.L.L.T..........",  // 06
    "........T.L.L.L.L.L.L.T.........",  // 07
    ".......T.L.L.L.G.L.L.L.T........",  // 08
    "......T.L.L.L.L.L.L.L.L.T.......",  // 09
    ".....T.L.L.L.L.L.L.L.L.T........",  // 10
    "......T.L.L.L.L.L.L.L.T.........",  // 11
    ".......T.L.L.L.L.L.L.T..........",  // 12
    "........T.L.L.L.L.L.T...........",  // 13
    ".........T.L.L.L.L.T............",  // 14
    "..........T.L.L.L.T.............",  // 15
    "...........T.L.L.T..............",  // 16
    "............T.L.T...............",  // 17
    ".............T.T................",  // 18
    "..............T.................",  // 19
};
// A second layer over ETAPA_6_BLOQUES, with the same row and column numbering. Each M lies on a T
// of the ring, for example (0, 15) or (10, 23), and there are ten of them, the number getRovire
// must give.
const char* const ETAPA_6_OBJETOS[] = {
    "...............M................",  // 00
    "................................",  // 01
    ".................M..............",  // 02
    "................................",  // 03
    "...................M............",  // 04
    "................................",  // 05
    ".....................M..........",  // 06
    "................................",  // 07
    ".......................M........",  // 08
    "................................",  // 09
    ".......................M........",  // 10
    "................................",  // 11
    ".....................M..........",  // 12
    "................................",  // 13
    "...................M............",  // 14
    "................................",  // 15
    ".................M..............",  // 16
    "................................",  // 17
    "...............M................",  // 18
    "................................",  // 19
};

// Turns a drawing's letter into the whole cell a freshly loaded block must hold. The values are
// written out as numbers, so a change in the cell layout shows up as a difference. In T,
// 0x000B3010, the B is the type and the 3 after it the life; the frame and the lock bit start at
// 0.
int valorBloque(char simbolo)
{
    switch (simbolo) {
    case 'T': return 0x000B3010;
    case 'V': return 0x00023010;
    case 'D': return 0x00083010;
    case 'G': return 0x00093010;
    case 'L': return 0x000D3010;
    case 'Z': return 0x00053010;
    // The dot ends here, and so does any letter not listed: a mistyped letter counts as an empty
    // cell and only shows up later, as a difference in compararEtapa.
    default: return 0;
    }
}

// Fills `rejilla` [nivel][fila][columna] from printed rows of one level.
template <size_t N>
void copiarNivel(int rejilla[NUMERO_NIVELES][NUMERO_FILAS][NUMERO_COLUMNAS], int nivel,
                 const char* const (&filas)[N], int (*valor)(char))
{
    // N comes from the array itself, so drawings of 17 and of 20 rows both fit. The rows below the
    // last one drawn are not touched and keep the zeros that Esperado starts with.
    for (size_t f = 0; f < N; f++) {
        // The loop below reads NUMERO_COLUMNAS characters, so a shorter row would be read past its
        // end. A failed ASSERT leaves this function only: the caller goes on with a grid that is
        // partly filled.
        ASSERT_EQ(std::strlen(filas[f]), size_t(NUMERO_COLUMNAS));
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            rejilla[nivel][f][c] = valor(filas[f][c]);
        }
    }
}

// The cells a stage must hold, zero (empty) unless filled in. The two grids of 22 x 22 x 32 ints
// take over 120 KB, and the builders below hand them over on the heap through a unique_ptr.
struct Esperado {
    int bloques[NUMERO_NIVELES][NUMERO_FILAS][NUMERO_COLUMNAS] = {};
    int objetos[NUMERO_NIVELES][NUMERO_FILAS][NUMERO_COLUMNAS] = {};
};

// Every object, block and background cell of stage `p` against `e`.
void compararEtapa(Pantalla& m, int p, const Esperado& e)
{
    // Counts all the differing cells but prints only the first nine, so a stage that is wrong
    // throughout does not flood the log; the check after the loop gives the full count.
    int diferencias = 0;
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                // Compares raw cells and not the getters' fields, so a leftover frame, a lock bit
                // or a lowered life counts as a difference even when the type is right.
                if (A::bloque(m, p, n, f, c) != e.bloques[n][f][c] ||
                    A::objeto(m, p, n, f, c) != e.objetos[n][f][c]) {
                    if (++diferencias < 10) {
                        ADD_FAILURE() << "stage " << p << " cell (" << n << ", " << f << ", " << c
                                      << "): block " << std::hex << A::bloque(m, p, n, f, c)
                                      << " object " << A::objeto(m, p, n, f, c);
                    }
                }
            }
        }
    }
    EXPECT_EQ(diferencias, 0);
    // The background has no levels, only one cell per row and column of a stage, so it is checked
    // apart. It must be sea at frame 0 everywhere, under the blocks too.
    for (int f = 0; f < NUMERO_FILAS; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            EXPECT_EQ(A::fondo(m, p, f, c), CELDA_FONDO_MAR);
        }
    }
}

std::unique_ptr<Esperado> etapa0()
{
    std::unique_ptr<Esperado> e(new Esperado);
    copiarNivel(e->bloques, 0, ETAPA_0_NIVEL_0, valorBloque);
    copiarNivel(e->bloques, 1, ETAPA_0_NIVEL_1, valorBloque);
    copiarNivel(e->bloques, 2, ETAPA_0_NIVEL_2, valorBloque);
    copiarNivel(e->bloques, 3, ETAPA_0_NIVEL_3, valorBloque);
    // The only object of the stage, standing on the green block drawn at row 8, column 2 of level
    // 3.
    e->objetos[3][8][2] = CELDA_MOFLO;
    return e;
}

std::unique_ptr<Esperado> etapa6()
{
    std::unique_ptr<Esperado> e(new Esperado);
    copiarNivel(e->bloques, 0, ETAPA_6_BLOQUES, valorBloque);
    // The lambda captures nothing, so it converts to the plain function pointer copiarNivel takes.
    // The same routine then fills the object grid, with M as the one letter that counts.
    copiarNivel(e->objetos, 0, ETAPA_6_OBJETOS, [](char s) { return s == 'M' ? CELDA_MOFLO : 0; });
    return e;
}

// Compares the blocks, objects and background of one stage in two worlds and stops at the first
// difference, without reporting where. Pointers, counters and the moflo count are not looked at:
// tests that care about them check them apart.
bool igualesEtapa(Pantalla& a, Pantalla& b, int p)
{
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                if (A::bloque(a, p, n, f, c) != A::bloque(b, p, n, f, c) ||
                    A::objeto(a, p, n, f, c) != A::objeto(b, p, n, f, c)) {
                    return false;
                }
            }
        }
    }
    for (int f = 0; f < NUMERO_FILAS; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            if (A::fondo(a, p, f, c) != A::fondo(b, p, f, c)) {
                return false;
            }
        }
    }
    return true;
}

TEST(Carga, construction_builds_stage_zero_as_designed)
{
    // No loadPantalla call here: the constructor alone must leave stage 0 loaded.
    std::unique_ptr<Pantalla> m(new Pantalla);
    compararEtapa(*m, 0, *etapa0());
    EXPECT_EQ(m->getRovire(0), 1);
    EXPECT_EQ(m->getTipoBloque(0, 1, 15, 23), CUBO_OBJETIVO);
    EXPECT_EQ(m->getTipoBloque(0, 1, 14, 22), CUBO_DIAMANTE);
}

TEST(Carga, stage_six_is_a_lava_lake_ringed_by_ten_moflos)
{
    std::unique_ptr<Pantalla> m(new Pantalla);
    m->loadPantalla(6);
    compararEtapa(*m, 6, *etapa6());
    EXPECT_EQ(m->getRovire(6), 10);
}

TEST(Carga, counts_only_the_moflo_kind)
{
    std::unique_ptr<Pantalla> m(new Pantalla);
    m->loadPantalla(6);
    const DefinicionEtapa* d = definicionEtapa(6);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->numeroObjetos, 10);
    EXPECT_EQ(d->nivelesBloques, 1);
    // Stage numbers run from 0 to 30, so -1 and 31 are the nearest ones outside on either side,
    // and both must give null.
    EXPECT_EQ(definicionEtapa(-1), nullptr);
    EXPECT_EQ(definicionEtapa(31), nullptr);
}

TEST(Carga, reload_undoes_play_and_a_second_reload_changes_nothing)
{
    std::unique_ptr<Pantalla> limpio(new Pantalla);
    std::unique_ptr<Pantalla> m(new Pantalla);
    Inventario inventario;
    // Play: the moflo walks, greys blocks and locks targets; the player
    // removes a block and builds one on level 12.
    for (int i = 0; i < 300; i++) {
        // The blocks are trodden before the objects move, so each step greys the block a moflo is
        // standing on at that moment, not the one it is about to reach.
        m->pisarBloques(0);
        m->moverObjetos(0, &inventario, nullptr);
    }
    // destruirBloque returns the type of the block it removed, so this also proves that the earth
    // block at (3, 10) was still there and neither locked nor covered.
    EXPECT_EQ(m->destruirBloque(0, 0, 3, 10), CUBO_TIERRA);
    EXPECT_TRUE(m->construirBloque(0, 12, 5, 2, CELDA_BLOQUE_JUGADOR));
    m->crearTipoPuntero(4, 4, PUNTERO_CUBO_2);
    // Without a difference here the reload would have nothing to undo, and the checks below would
    // pass even if loadPantalla did nothing.
    ASSERT_FALSE(igualesEtapa(*m, *limpio, 0));

    m->loadPantalla(0);
    EXPECT_TRUE(igualesEtapa(*m, *limpio, 0));
    // The design has no blocks above level 3, so this one goes only if the load clears the whole
    // stage instead of writing just the cells its definition lists.
    EXPECT_EQ(m->getTipoBloque(0, 12, 5, 2), 0);
    EXPECT_EQ(m->getTipoPuntero(4, 4), 0);
    EXPECT_EQ(m->getRovire(0), 1);
    compararEtapa(*m, 0, *etapa0());

    m->loadPantalla(0);
    // Stricter than igualesEtapa: every byte of the world must match a new one, so pointers and
    // counters left over from play would fail here.
    EXPECT_EQ(std::memcmp(m.get(), limpio.get(), sizeof(Pantalla)), 0);
}

TEST(Carga, loading_one_stage_leaves_the_others_alone)
{
    std::unique_ptr<Pantalla> m(new Pantalla);
    Inventario inventario;
    // Every counter away from 0, the dying moflos' one included: a stage
    // restarted in the middle of a count starts with none of it.
    A::objeto(*m, 0, NIVEL_MUERTE, 5, 5) = (CELDA_MOFLO & ~MASCARA_ACCION) | ACCION_MURIENDO;
    for (int i = 0; i < 7; i++) {
        m->moverObjetos(0, &inventario, nullptr);
    }
    // These three must have moved off 0 first, or finding them at 0 after the load would prove
    // nothing.
    ASSERT_NE(A::delay(*m), 0);
    ASSERT_NE(A::delay2(*m), 0);
    ASSERT_NE(A::delayFondo(*m), 0);
    m->destruirBloque(0, 0, 3, 10);
    m->crearTipoPuntero(4, 4, PUNTERO_CUBO);
    // The copy is taken after play and before the load, so stage 0 is expected to keep its played
    // state, the removed block included, and not to return to its design.
    std::unique_ptr<Pantalla> antes(new Pantalla(*m));

    m->loadPantalla(6);
    EXPECT_TRUE(igualesEtapa(*m, *antes, 0));
    EXPECT_EQ(m->getRovire(0), 1);
    // The pointer grid takes no stage number: it is shared by all the stages, and loading any of
    // them clears it.
    EXPECT_EQ(m->getTipoPuntero(4, 4), 0);
    EXPECT_EQ(A::delay(*m), 0);
    EXPECT_EQ(A::delay2(*m), 0);
    EXPECT_EQ(A::delayFondo(*m), 0);
    // Stage 0 was compared above and stage 6 is the one just loaded, so both are left out of this
    // loop.
    for (int p = 1; p < NUMERO_PANTALLAS; p++) {
        if (p != 6) {
            EXPECT_TRUE(igualesEtapa(*m, *antes, p)) << "stage " << p;
        }
    }
    // Stages never loaded read as empty.
    EXPECT_FALSE(m->isBloque(30, 0, 1, 0));
    // The constructor fills stage 0 only. Until a stage is loaded even its background reads 0,
    // whereas the next test expects sea after loading a number that has no definition.
    EXPECT_EQ(m->getTipoFondo(30, 0, 0), 0);
}

TEST(Carga, every_stage_number_loads_its_definition_or_an_empty_stage)
{
    std::unique_ptr<Pantalla> m(new Pantalla);
    // The stages pile up in one world, so each is counted after the loads of those before it.
    for (int p = 0; p < NUMERO_PANTALLAS; p++) {
        SCOPED_TRACE(testing::Message() << "stage " << p);
        m->loadPantalla(p);
        const DefinicionEtapa* d = definicionEtapa(p);
        int bloques = 0, objetos = 0, moflos = 0;
        for (int n = 0; n < NUMERO_NIVELES; n++) {
            for (int f = 0; f < NUMERO_FILAS; f++) {
                for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                    // The two predicates and the comparison add 1 or 0 each, so the three sums are
                    // numbers of cells.
                    bloques += m->isBloque(p, n, f, c);
                    objetos += m->isObjeto(p, n, f, c);
                    moflos += m->getTipoObjeto(p, n, f, c) == OBJETO_MOFLO;
                }
            }
        }
        // A stage without a definition must load as empty, not be refused: no blocks, no objects
        // and no moflos, but with its sea in place, checked at the last row and column.
        EXPECT_EQ(bloques, d != nullptr ? d->numeroBloques : 0);
        EXPECT_EQ(objetos, d != nullptr ? d->numeroObjetos : 0);
        EXPECT_EQ(m->getRovire(p), moflos);
        EXPECT_EQ(m->getTipoFondo(p, 21, 31), FONDO_MAR);
    }
    std::unique_ptr<Pantalla> antes(new Pantalla(*m));
    // The first numbers outside 0 to 30. Such a load must return before it clears or resets
    // anything, since all the bytes are compared.
    m->loadPantalla(31);
    m->loadPantalla(-1);
    EXPECT_EQ(std::memcmp(m.get(), antes.get(), sizeof(Pantalla)), 0);
}

}  // namespace
