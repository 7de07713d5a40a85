// The world's cells: encodings, frame steppers, block operations and their
// refusals, pointer bounds, the tune table and the walked-on rule.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "escena_prueba.h"

namespace {

using A = AccesoPruebasPantalla;
// Stage 0, the one the constructor loads, so the tests can use its designed cells without calling
// loadPantalla.
constexpr int P = 0;

// A world takes nearly 4 MB and several tests hold two of them, so they are kept on the heap and
// not among the local variables.
std::unique_ptr<Pantalla> mundoNuevo()
{
    return std::unique_ptr<Pantalla>(new Pantalla);
}

TEST(Pantalla, holds_exactly_its_grids)
{
    // The object and block grids alone, 31 x 22 x 22 x 32 ints each, make 3841024 of these bytes
    // with 4-byte ints. Any member added to Pantalla changes the size and must be reflected here;
    // the tests that compare whole worlds with memcmp rely on its bytes being plain data.
    EXPECT_EQ(sizeof(Pantalla), 3931424u);
}

TEST(CeldaObjeto, fresh_moflo_reads_its_fields_in_place)
{
    auto m = mundoNuevo();
    EXPECT_EQ(m->getTipoObjeto(P, 3, 8, 2), OBJETO_MOFLO);
    // The getters mask a field without shifting it down, so values come back in their place in the
    // cell: a velocidad of 1 reads 0x1000 and a turno of 15 reads 0xF00.
    EXPECT_EQ(m->getDireccionObjeto(P, 3, 8, 2), 0x00200000);
    EXPECT_EQ(m->getAccionObjeto(P, 3, 8, 2), 0x00010000);
    EXPECT_EQ(m->getVelocidadObjeto(P, 3, 8, 2), 0x1000);
    EXPECT_EQ(m->getTurnoObjeto(P, 3, 8, 2), 0xF00);
    EXPECT_EQ(m->getFrameObjeto(P, 3, 8, 2), 0);
    EXPECT_EQ(m->getMaxFramesObjeto(P, 3, 8, 2), 10);
    EXPECT_TRUE(m->isObjeto(P, 3, 8, 2));
    EXPECT_FALSE(m->isObjeto(P, 3, 8, 4));
}

TEST(CeldaObjeto, frame_runs_to_max_frames_inclusive_and_keeps_other_bits)
{
    auto m = mundoNuevo();
    // The frame sits one hex digit up, so a step adds 0x10. With a maximum of 10 the calls give
    // 0x10 to 0xA0 and the eleventh returns to 0: eleven frames, not ten.
    for (int i = 1; i <= 10; i++) {
        EXPECT_EQ(m->nextFrameObjeto(P, 3, 8, 2), i * 0x10) << "call " << i;
    }
    EXPECT_EQ(m->nextFrameObjeto(P, 3, 8, 2), 0);
    EXPECT_EQ(A::objeto(*m, P, 3, 8, 2), CELDA_MOFLO);
}

TEST(CeldaObjeto, setters_replace_only_their_field)
{
    auto m = mundoNuevo();
    // A reference to the live cell, so the later checks on it see what the setters wrote. The
    // TRATADO mark is put in by hand to prove that both setters keep a bit that is not theirs.
    int& celda = A::objeto(*m, P, 3, 8, 2);
    celda |= TRATADO;
    m->setAccionObjeto(P, 3, 8, 2, ACCION_SALTANDO_NIVEL_SUPERIOR);
    EXPECT_EQ(celda, (CELDA_MOFLO & ~MASCARA_ACCION) | ACCION_SALTANDO_NIVEL_SUPERIOR | TRATADO);
    m->setDireccionObjeto(P, 3, 8, 2, IZQARR);
    EXPECT_EQ(m->getDireccionObjeto(P, 3, 8, 2), IZQARR);
    EXPECT_EQ(m->getAccionObjeto(P, 3, 8, 2), ACCION_SALTANDO_NIVEL_SUPERIOR);
    EXPECT_EQ(celda & MASCARA_TRATADO, TRATADO);

    // The setter takes the plain number and the getter returns it in place: 5 goes in and 0x500
    // comes out.
    m->setTurnoObjeto(P, 3, 8, 2, 5);
    EXPECT_EQ(m->getTurnoObjeto(P, 3, 8, 2), 0x500);
    // A negative turno is stored as 0. Shifted as it is, -3 would set the bits of all the fields
    // above, which is why velocidad is read again afterwards.
    m->setTurnoObjeto(P, 3, 8, 2, -3);
    EXPECT_EQ(m->getTurnoObjeto(P, 3, 8, 2), 0);
    EXPECT_EQ(m->getVelocidadObjeto(P, 3, 8, 2), 0x1000);
}

TEST(CeldaObjeto, turno_counts_down_by_velocidad_then_restarts_at_seven)
{
    auto m = mundoNuevo();
    m->setTurnoObjeto(P, 3, 8, 2, 2);  // velocidad is 1
    // With velocidad 1 the turno goes 2, 1, 0, and both calls return true. The third call finds it
    // at 0, returns false and sets it to 7, not to the 15 a fresh moflo starts with.
    EXPECT_TRUE(m->nextTurnoObjeto(P, 3, 8, 2));
    EXPECT_EQ(m->getTurnoObjeto(P, 3, 8, 2), 0x100);
    EXPECT_TRUE(m->nextTurnoObjeto(P, 3, 8, 2));
    EXPECT_EQ(m->getTurnoObjeto(P, 3, 8, 2), 0);
    EXPECT_FALSE(m->nextTurnoObjeto(P, 3, 8, 2));
    EXPECT_EQ(m->getTurnoObjeto(P, 3, 8, 2), 0x700);
}

TEST(CeldaFondo, sea_runs_through_thirteen_frames)
{
    auto m = mundoNuevo();
    EXPECT_EQ(m->getTipoFondo(P, 4, 7), FONDO_MAR);
    for (int i = 1; i <= 12; i++) {
        EXPECT_EQ(m->nextFrameFondo(P, 4, 7), i * 0x100) << "call " << i;
        EXPECT_EQ(m->getFrameFondo(P, 4, 7), i * 0x100);
    }
    // Frames 0 to 12 make thirteen, so the thirteenth call wraps. The whole cell must then be as
    // it was, which shows that no carry reached the type.
    EXPECT_EQ(m->nextFrameFondo(P, 4, 7), 0);
    EXPECT_EQ(A::fondo(*m, P, 4, 7), CELDA_FONDO_MAR);
}

TEST(CeldaBloque, every_block_cycles_four_frames)
{
    auto m = mundoNuevo();
    const int esperados[] = {0x100, 0x200, 0x300, 0};
    for (int tipo : {CUBO_TIERRA, CUBO_VERDE}) {
        // Picks a designed cell for each type: earth at (0, 3, 10) and green at (1, 2, 10). The
        // ASSERT below catches a change of the design before the frames are blamed.
        int f = tipo == CUBO_TIERRA ? 3 : 2;
        int c = 10;
        int n = tipo == CUBO_TIERRA ? 0 : 1;
        ASSERT_EQ(m->getTipoBloque(P, n, f, c), tipo);
        for (int esperado : esperados) {
            EXPECT_EQ(m->nextFrameBloque(P, n, f, c), esperado);
            EXPECT_EQ(m->getFrameBloque(P, n, f, c), esperado);
        }
        EXPECT_EQ(A::bloque(*m, P, n, f, c), bloqueDe(tipo));
    }
}

TEST(CeldaBloque, fields_and_lock)
{
    auto m = mundoNuevo();
    EXPECT_EQ(m->getTipoBloque(P, 1, 15, 23), CUBO_OBJETIVO);
    EXPECT_EQ(m->getVidaBloque(P, 1, 15, 23), 3);
    EXPECT_TRUE(m->isBloque(P, 1, 15, 23));
    EXPECT_FALSE(m->isBloqueado(P, 1, 15, 23));
    m->bloquear(P, 1, 15, 23);
    EXPECT_TRUE(m->isBloqueado(P, 1, 15, 23));
    // The lock is the lowest bit of the cell, so locking adds exactly 1 and leaves type, life and
    // frame alone.
    EXPECT_EQ(A::bloque(*m, P, 1, 15, 23), bloqueDe(CUBO_OBJETIVO) | 1);
    m->desbloquear(P, 1, 15, 23);
    EXPECT_EQ(A::bloque(*m, P, 1, 15, 23), bloqueDe(CUBO_OBJETIVO));
}

TEST(CeldaBloque, vida_goes_down_to_zero_then_refuses)
{
    auto m = mundoNuevo();
    // The last argument is how much life to take away, not the new life: 3 less 5 stops at 0, and
    // 3 less 1 leaves 2 further down. Once the life is 0 the call returns false, and the block
    // itself stays.
    EXPECT_TRUE(m->setVidaBloque(P, 1, 15, 23, 5));
    EXPECT_EQ(m->getVidaBloque(P, 1, 15, 23), 0);
    EXPECT_FALSE(m->setVidaBloque(P, 1, 15, 23, 1));
    EXPECT_EQ(m->getTipoBloque(P, 1, 15, 23), CUBO_OBJETIVO);
    EXPECT_TRUE(m->setVidaBloque(P, 0, 3, 10, 1));
    EXPECT_EQ(m->getVidaBloque(P, 0, 3, 10), 2);
}

TEST(CeldaBloque, player_block_reads_as_earth_whatever_its_placement_level)
{
    auto m = mundoNuevo();
    // The placement level goes in the digit above the type: 0x000B3010 with a 4 there is
    // 0x004B3010. A type mask wider than one digit would read 4B and no longer find earth.
    int colocado = CELDA_BLOQUE_JUGADOR + (4 << DESPLAZAMIENTO_NIVEL_COLOCACION);
    EXPECT_TRUE(m->construirBloque(P, 0, 0, 1, colocado));
    EXPECT_EQ(m->getTipoBloque(P, 0, 0, 1), CUBO_TIERRA);
    EXPECT_EQ(m->getVidaBloque(P, 0, 0, 1), 3);
    EXPECT_EQ(A::bloque(*m, P, 0, 0, 1), 0x004B3010);
}

TEST(CeldaBloque, set_tipo_keeps_other_fields_and_creates_on_empty_cells)
{
    auto m = mundoNuevo();
    m->nextFrameBloque(P, 1, 14, 22);
    m->bloquear(P, 1, 14, 22);
    m->setTipoBloque(P, 1, 14, 22, CUBO_GRIS);
    // The diamond's 0x00083010 becomes 0x00083110 with the frame step and 0x00083111 with the
    // lock; only the 8 then changes to the 3 of grey.
    EXPECT_EQ(A::bloque(*m, P, 1, 14, 22), 0x00033111);
    m->setTipoBloque(P, 5, 5, 5, CUBO_GRIS);
    // The cell was empty, so it gets the bare type: its life and frame fields stay 0, unlike those
    // of a block made with bloqueDe.
    EXPECT_EQ(A::bloque(*m, P, 5, 5, 5), CUBO_GRIS);
}

TEST(OperacionesBloque, destruir_refuses_locked_covered_by_object_and_empty)
{
    auto m = mundoNuevo();
    // This copy is taken before the changes, and each one is repeated on it by hand. The memcmp
    // then allows those changes and nothing else, so a refusal that altered the cell would fail.
    auto antes = std::unique_ptr<Pantalla>(new Pantalla(*m));
    m->bloquear(P, 0, 3, 10);
    A::bloque(*antes, P, 0, 3, 10) |= 1;
    A::objeto(*m, P, 0, 4, 9) = CELDA_MANZANA;  // an apple on block (0, 4, 9)
    A::objeto(*antes, P, 0, 4, 9) = CELDA_MANZANA;

    EXPECT_EQ(m->destruirBloque(P, 0, 3, 10), 0);   // locked
    EXPECT_EQ(m->destruirBloque(P, 0, 4, 9), 0);    // apple on it
    EXPECT_EQ(m->destruirBloque(P, 3, 8, 2), 0);    // the moflo stands on it
    EXPECT_EQ(m->destruirBloque(P, 0, 0, 1), 0);    // nothing there
    EXPECT_EQ(std::memcmp(m.get(), antes.get(), sizeof(Pantalla)), 0);

    EXPECT_EQ(m->destruirBloque(P, 1, 14, 22), CUBO_DIAMANTE);
    EXPECT_FALSE(m->isBloque(P, 1, 14, 22));
    EXPECT_EQ(A::bloque(*m, P, 1, 14, 22), 0);
}

TEST(OperacionesBloque, construir_refuses_existing_block_object_lock_and_off_grid)
{
    auto m = mundoNuevo();
    // The lock bit can be set where there is no block. construirBloque must look at it too, not
    // only at the type, or it would build on this cell.
    m->bloquear(P, 0, 0, 3);                        // a lock on an empty cell
    A::objeto(*m, P, 0, 0, 5) = CELDA_RELOJ_ROJO;   // an object over no block
    auto antes = std::unique_ptr<Pantalla>(new Pantalla(*m));

    EXPECT_FALSE(m->construirBloque(P, 0, 3, 10, CELDA_BLOQUE_JUGADOR));  // block there
    EXPECT_FALSE(m->construirBloque(P, 0, 0, 3, CELDA_BLOQUE_JUGADOR));   // locked
    EXPECT_FALSE(m->construirBloque(P, 0, 0, 5, CELDA_BLOQUE_JUGADOR));   // object there
    EXPECT_FALSE(m->construirBloque(P, 22, 0, 1, CELDA_BLOQUE_JUGADOR));  // off the grid
    EXPECT_FALSE(m->construirBloque(P, 0, -1, 1, CELDA_BLOQUE_JUGADOR));
    EXPECT_EQ(std::memcmp(m.get(), antes.get(), sizeof(Pantalla)), 0);

    EXPECT_TRUE(m->construirBloque(P, 0, 0, 1, CELDA_BLOQUE_JUGADOR));
    EXPECT_EQ(A::bloque(*m, P, 0, 0, 1), CELDA_BLOQUE_JUGADOR);
}

TEST(OperacionesBloque, crear_and_borrar)
{
    auto m = mundoNuevo();
    EXPECT_TRUE(m->crearBloque(P, 2, 2, 3, bloqueDe(CUBO_RUBI)));
    EXPECT_EQ(m->getTipoBloque(P, 2, 2, 3), CUBO_RUBI);
    m->bloquear(P, 2, 2, 3);
    // Unlike destruirBloque, borrarBloque removes a locked block, and the lock bit goes with it
    // because the whole cell becomes 0.
    EXPECT_EQ(m->borrarBloque(P, 2, 2, 3), CUBO_RUBI);  // no guard
    EXPECT_EQ(A::bloque(*m, P, 2, 2, 3), 0);
    EXPECT_EQ(m->borrarBloque(P, 2, 2, 3), 0);
}

struct Fuera {
    int pantalla, nivel, fila, columna;
};

// The first eight go one step outside one index at a time. The last two would still land inside
// the grid if only the flattened position were checked: level 4, row 23 is the place of level 5,
// row 1, and level 22, row -1 that of level 21, row 21. Each index needs its own check.
const Fuera FUERA[] = {
    {-1, 0, 0, 0}, {31, 0, 0, 0}, {0, -1, 0, 0}, {0, 22, 0, 0},
    {0, 0, -1, 0}, {0, 0, 22, 0}, {0, 0, 0, -1}, {0, 0, 0, 32},
    {0, 4, 23, 1}, {0, 22, -1, 3},
};

TEST(Rejilla, reads_outside_yield_zero_and_writes_outside_change_nothing)
{
    auto m = mundoNuevo();
    auto antes = std::unique_ptr<Pantalla>(new Pantalla(*m));
    for (const Fuera& x : FUERA) {
        SCOPED_TRACE(testing::Message() << x.pantalla << "," << x.nivel << "," << x.fila << ","
                                        << x.columna);
        int p = x.pantalla, n = x.nivel, f = x.fila, c = x.columna;
        EXPECT_EQ(m->getTipoObjeto(p, n, f, c), 0);
        EXPECT_FALSE(m->isObjeto(p, n, f, c));
        EXPECT_FALSE(m->isBloque(p, n, f, c));
        EXPECT_FALSE(m->isBloqueado(p, n, f, c));
        EXPECT_EQ(m->getTipoBloque(p, n, f, c), 0);
        // The background has no level, so a case with only the level outside names a real sea
        // cell. Stepping its frame would be a valid write and would break the memcmp at the end.
        bool fondoFuera = p < 0 || p >= NUMERO_PANTALLAS || f < 0 || f >= NUMERO_FILAS || c < 0 ||
                          c >= NUMERO_COLUMNAS;
        if (fondoFuera) {
            EXPECT_EQ(m->getTipoFondo(p, f, c), 0);
            EXPECT_EQ(m->getFrameFondo(p, f, c), 0);
            EXPECT_EQ(m->nextFrameFondo(p, f, c), 0);
        }
        EXPECT_EQ(m->nextFrameObjeto(p, n, f, c), 0);
        EXPECT_EQ(m->nextFrameBloque(p, n, f, c), 0);
        // Most of these calls return nothing that is checked here; the comparison after the loop
        // is what shows that none of them wrote to the world.
        m->setAccionObjeto(p, n, f, c, ACCION_CAMINANDO);
        m->setDireccionObjeto(p, n, f, c, DERARR);
        m->setTurnoObjeto(p, n, f, c, 3);
        m->nextTurnoObjeto(p, n, f, c);
        m->bloquear(p, n, f, c);
        m->setTipoBloque(p, n, f, c, CUBO_GRIS);
        m->crearBloque(p, n, f, c, bloqueDe(CUBO_VERDE));
        EXPECT_FALSE(m->setVidaBloque(p, n, f, c, 1)) << "a life lowered outside the grid";
        EXPECT_EQ(m->borrarBloque(p, n, f, c), 0);
        EXPECT_EQ(m->destruirBloque(p, n, f, c), 0);
        m->pisarBloque(p, n, f, c);
    }
    EXPECT_EQ(m->getRovire(-1), 0);
    EXPECT_EQ(m->getRovire(31), 0);
    EXPECT_EQ(std::memcmp(m.get(), antes.get(), sizeof(Pantalla)), 0);
}

TEST(Puntero, outside_rows_and_columns_read_zero_and_ignore_writes)
{
    auto m = mundoNuevo();
    m->crearTipoPuntero(21, 31, PUNTERO_CUBO_2);
    m->crearTipoPuntero(0, 0, PUNTERO_MANZANA);
    EXPECT_EQ(m->getTipoPuntero(21, 31), PUNTERO_CUBO_2);
    EXPECT_EQ(m->getTipoPuntero(0, 0), PUNTERO_MANZANA);
    auto antes = std::unique_ptr<Pantalla>(new Pantalla(*m));
    // As in a flat array, (3, 32) would fall on (4, 0), a real cell, so the column has to be
    // checked by itself and not just the final position.
    const int fuera[][2] = {{22, 0}, {-1, 5}, {3, 32}, {0, -1}, {22, 32}};
    for (const auto& x : fuera) {
        EXPECT_EQ(m->getTipoPuntero(x[0], x[1]), 0);
        m->crearTipoPuntero(x[0], x[1], PUNTERO_CUBO);
        m->borrarTipoPuntero(x[0], x[1]);
    }
    EXPECT_EQ(std::memcmp(m.get(), antes.get(), sizeof(Pantalla)), 0);
    m->borrarTipoPuntero(21, 31);
    EXPECT_EQ(m->getTipoPuntero(21, 31), PUNTERO_NINGUNO);
}

TEST(Musica, scene_entries_then_the_tune_of_each_stage)
{
    auto m = mundoNuevo();
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(m->getMusica(i), i);
    }
    // Tune of stage p (entry 6 + p).
    const int porEtapa[NUMERO_PANTALLAS] = {6, 6, 6, 6, 6, 6, 6, 7, 6, 6, 6, 6, 6, 7, 8, 8,
                                            8, 8, 8, 7, 8, 8, 8, 7, 9, 9, 9, 7, 9, 9, 9};
    for (int p = 0; p < NUMERO_PANTALLAS; p++) {
        // Entries 0 to 5 are the scenes, so stage 7 reads entry 13 and gets tune 7, and the last
        // stage, 30, reads entry 36.
        EXPECT_EQ(m->getMusica(6 + p), porEtapa[p]) << "stage " << p;
    }
    EXPECT_EQ(m->getMusica(-1), 0);
    EXPECT_EQ(m->getMusica(38), 0);
}

TEST(Pisado, walking_objects_grey_their_block_others_do_not)
{
    auto m = mundoNuevo();
    // The stage-0 moflo walks on a green block of level 3.
    m->nextFrameBloque(P, 3, 8, 2);
    // The frame step before this makes the green block 0x00023110. Treading on it changes the type
    // digit alone, from 2 to 3, so the frame and the life carry on.
    m->pisarBloque(P, 3, 8, 2);
    EXPECT_EQ(A::bloque(*m, P, 3, 8, 2), 0x00033110);

    // A jumping moflo and an apple leave their blocks alone.
    A::objeto(*m, P, 3, 7, 3) = (CELDA_MOFLO & ~MASCARA_ACCION) | ACCION_SALTANDO_MISMO_NIVEL;
    A::objeto(*m, P, 0, 3, 10) = CELDA_MANZANA;
    // This goes over the whole stage, unlike pisarBloque, which takes one cell. Having an object
    // on top is not enough: the action must be walking, and the apple must not count as a walker.
    m->pisarBloques(P);
    EXPECT_EQ(m->getTipoBloque(P, 3, 7, 3), CUBO_VERDE);
    EXPECT_EQ(m->getTipoBloque(P, 0, 3, 10), CUBO_TIERRA);

    // A walking moflo over an empty cell gets a bare grey block.
    A::objeto(*m, P, 5, 1, 1) = CELDA_MOFLO;
    m->pisarBloques(P);
    // As with setTipoBloque on an empty cell, only the type is written, so this block has no life,
    // whereas a greyed one keeps its own.
    EXPECT_EQ(A::bloque(*m, P, 5, 1, 1), CUBO_GRIS);
}

}  // namespace
