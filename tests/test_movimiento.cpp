// The movement rules on small scenes: timing, jump choice and turning,
// the lock, every landing rule, the death layer and its pacing, the moved
// marker and the animation counters.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "escena_prueba.h"

namespace {

using A = AccesoPruebasPantalla;

// Objects are swept on every second call, so 11 frames take 11 * 2 = 22 calls. A walk cycle and a
// jump both last this long.
constexpr int CICLO = 22;  // calls of moverObjetos per animation cycle of 11 frames

// Level, row and column, in the order Pantalla's getters take them after the stage. Going up one
// level on the same column also takes one off the row, so (4, 8, 3) lies on top of (3, 9, 3).
struct Posicion {
    int n, f, c;
};

// Where the first object of `tipo` is in stage p, or (-1, -1, -1).
Posicion buscar(Pantalla& m, int p, int tipo, int hastaNivel = NUMERO_NIVELES)
{
    // Scans by level, then row, then column and stops at the first hit, so of two matches the one
    // on the lower level wins. hastaNivel is exclusive: NIVEL_MUERTE leaves the dying copies out,
    // while the default takes them in.
    for (int n = 0; n < hastaNivel; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                if (m.getTipoObjeto(p, n, f, c) == tipo) {
                    return {n, f, c};
                }
            }
        }
    }
    return {-1, -1, -1};
}

bool operator==(const Posicion& a, const Posicion& b)
{
    return a.n == b.n && a.f == b.f && a.c == b.c;
}

// Runs on stage 0 as a new Pantalla holds it, not on a built scene, and notes the call numbers at
// which the moflo stops walking and at which its cell changes.
TEST(Ritmo, first_choice_on_call_22_landing_on_44_and_44_calls_per_jump)
{
    std::unique_ptr<Pantalla> m(new Pantalla);
    Inventario inventario;
    std::vector<int> elecciones, aterrizajes;
    Posicion donde = buscar(*m, 0, OBJETO_MOFLO);
    // The inner parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas in Posicion{3, 8, 2} would otherwise split the macro argument.
    ASSERT_TRUE((donde == Posicion{3, 8, 2}));
    int accion = ACCION_CAMINANDO;
    for (int llamada = 1; llamada <= 100; llamada++) {
        m->pisarBloques(0);
        m->moverObjetos(0, &inventario, nullptr);
        Posicion ahora = buscar(*m, 0, OBJETO_MOFLO, NIVEL_MUERTE);
        int accionAhora = m->getAccionObjeto(0, ahora.n, ahora.f, ahora.c);
        // Compares with the action after the previous call, so a jump counts once, at its start,
        // and not on each of its 22 calls.
        if (accion == ACCION_CAMINANDO && accionAhora != ACCION_CAMINANDO) {
            elecciones.push_back(llamada);
        }
        // A jumping moflo stays in its origin cell until it lands, so a change of cell dates the
        // landing and not the take-off.
        if (!(ahora == donde)) {
            aterrizajes.push_back(llamada);
        }
        if (llamada == 22) {
            // Nothing ahead or to the right: the left turn finds (3, 7, 3).
            EXPECT_EQ(m->getDireccionObjeto(0, 3, 8, 2), DERARR);
            EXPECT_EQ(accionAhora, ACCION_SALTANDO_MISMO_NIVEL);
            // The target is locked from the moment of the choice, 22 calls before the moflo
            // arrives there.
            EXPECT_TRUE(m->isBloqueado(0, 3, 7, 3));
            EXPECT_EQ(m->getFrameObjeto(0, 3, 8, 2), 0);
        }
        if (llamada == 44) {
            EXPECT_TRUE((ahora == Posicion{3, 7, 3}));
            EXPECT_EQ(accionAhora, ACCION_CAMINANDO);
            EXPECT_EQ(m->getTipoBloque(0, 3, 8, 2), CUBO_GRIS);  // walked on
        }
        donde = ahora;
        accion = accionAhora;
    }
    // A walk of 22 calls and a jump of 22 repeat every 44: choices at 22 and 22 + 44 = 66,
    // landings at 44 and 88. The next choice would fall on call 110, past the end of the loop.
    EXPECT_EQ(elecciones, (std::vector<int>{22, 66}));
    EXPECT_EQ(aterrizajes, (std::vector<int>{44, 88}));
    EXPECT_EQ(inventario.getRovireMuertos(), 0);
}

TEST(Ritmo, backgrounds_step_every_11_calls_and_blocks_every_22)
{
    std::unique_ptr<Pantalla> m(new Pantalla);
    Inventario inventario;
    std::vector<int> fondo, bloque;
    int frameFondo = m->getFrameFondo(0, 0, 0);
    int frameBloque = m->getFrameBloque(0, 0, 3, 10);
    for (int llamada = 1; llamada <= 60; llamada++) {
        m->moverObjetos(0, &inventario, nullptr);
        // Each change is measured against the last frame seen, so a frame that wraps back to 0
        // still counts as a step.
        if (m->getFrameFondo(0, 0, 0) != frameFondo) {
            fondo.push_back(llamada);
            frameFondo = m->getFrameFondo(0, 0, 0);
        }
        if (m->getFrameBloque(0, 0, 3, 10) != frameBloque) {
            bloque.push_back(llamada);
            frameBloque = m->getFrameBloque(0, 0, 3, 10);
        }
    }
    EXPECT_EQ(fondo, (std::vector<int>{11, 22, 33, 44, 55}));
    // The block counter does not start at the beginning of a cycle: the first step comes after 10
    // calls and the others 22 apart. The fourth would be call 76, beyond the 60 made here.
    EXPECT_EQ(bloque, (std::vector<int>{10, 32, 54}));
    // The block frame is kept unshifted in steps of 0x100, so the three steps at calls 10, 32 and
    // 54 lead from 0 to 0x300.
    EXPECT_EQ(m->getFrameBloque(0, 1, 15, 23), 0x300);  // every block, every kind
}

// A moflo at `desde` facing `direccion` on a block, with `bloques` around it.
struct Eleccion {
    const char* nombre;
    Posicion desde;
    int direccion;
    // Blocks besides the one under `desde`, which the test adds itself. An empty list leaves the
    // moflo nowhere to go.
    std::vector<Posicion> bloques;
    int accion;         // after the walk cycle
    int direccionFinal;
    Posicion hasta;     // after the jump; == desde when it stays
};

// From (3, 8, 2) facing DERABJ the same-level target is one row and one column on, (3, 9, 3); one
// level up it is (4, 8, 3), one level down (2, 10, 3). The other directions change the signs:
// IZQABJ gives (3, 9, 1), DERARR (3, 7, 3) and IZQARR (3, 7, 1). A block with another on top is no
// target. Ahead is tried first, then right, left and back, and a moflo that finds nothing keeps
// its old direction.
const Eleccion ELECCIONES[] = {
    {"same_level_ahead", {3, 8, 2}, DERABJ, {{3, 9, 3}}, ACCION_SALTANDO_MISMO_NIVEL, DERABJ, {3, 9, 3}},
    {"covered_ahead_so_up", {3, 8, 2}, DERABJ, {{3, 9, 3}, {4, 8, 3}}, ACCION_SALTANDO_NIVEL_SUPERIOR,
     DERABJ, {4, 8, 3}},
    {"down_when_same_and_up_are_missing", {3, 8, 2}, DERABJ, {{2, 10, 3}},
     ACCION_SALTANDO_NIVEL_INFERIOR, DERABJ, {2, 10, 3}},
    {"a_covered_column_ahead_is_no_target", {3, 8, 2}, DERABJ,
     {{3, 9, 3}, {4, 8, 3}, {5, 7, 3}, {2, 10, 3}}, ACCION_CAMINANDO, DERABJ, {3, 8, 2}},
    {"right_turn", {3, 8, 2}, DERABJ, {{3, 9, 1}}, ACCION_SALTANDO_MISMO_NIVEL, IZQABJ, {3, 9, 1}},
    {"left_turn", {3, 8, 2}, DERABJ, {{3, 7, 3}}, ACCION_SALTANDO_MISMO_NIVEL, DERARR, {3, 7, 3}},
    {"turn_back", {3, 8, 2}, DERABJ, {{3, 7, 1}}, ACCION_SALTANDO_MISMO_NIVEL, IZQARR, {3, 7, 1}},
    {"right_before_left", {3, 8, 2}, DERABJ, {{3, 9, 1}, {3, 7, 3}}, ACCION_SALTANDO_MISMO_NIVEL, IZQABJ,
     {3, 9, 1}},
    {"left_before_back", {3, 8, 2}, DERABJ, {{3, 7, 3}, {3, 7, 1}}, ACCION_SALTANDO_MISMO_NIVEL, DERARR,
     {3, 7, 3}},
    {"ahead_before_any_turn", {3, 8, 2}, DERABJ, {{3, 9, 3}, {3, 9, 1}, {3, 7, 3}, {3, 7, 1}},
     ACCION_SALTANDO_MISMO_NIVEL, DERABJ, {3, 9, 3}},
    {"right_of_izqarr_is_derarr", {3, 8, 2}, IZQARR, {{3, 7, 3}, {3, 9, 1}}, ACCION_SALTANDO_MISMO_NIVEL,
     DERARR, {3, 7, 3}},
    {"up_to_the_left_and_up", {3, 8, 2}, IZQARR, {{4, 6, 1}}, ACCION_SALTANDO_NIVEL_SUPERIOR, IZQARR,
     {4, 6, 1}},
    {"down_to_the_right_and_up", {3, 8, 2}, DERARR, {{2, 8, 3}}, ACCION_SALTANDO_NIVEL_INFERIOR, DERARR,
     {2, 8, 3}},
    {"a_two_level_drop_is_no_target", {3, 8, 2}, DERABJ, {{1, 12, 3}}, ACCION_CAMINANDO, DERABJ,
     {3, 8, 2}},
    {"level_zero_same_level", {0, 8, 3}, DERABJ, {{0, 9, 4}}, ACCION_SALTANDO_MISMO_NIVEL, DERABJ,
     {0, 9, 4}},
    {"nothing_anywhere_keeps_walking", {3, 8, 2}, DERABJ, {}, ACCION_CAMINANDO, DERABJ, {3, 8, 2}},
};

// GoogleTest finds this by argument type, so it has to live in the namespace of Eleccion. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const Eleccion& e, std::ostream* os)
{
    *os << e.nombre;
}

class EleccionSalto : public testing::TestWithParam<Eleccion> {};

TEST_P(EleccionSalto, chooses_locks_and_lands)
{
    const Eleccion& caso = GetParam();
    Escena e;
    const Posicion& d = caso.desde;
    e.bloque(d.n, d.f, d.c);
    for (const Posicion& b : caso.bloques) {
        e.bloque(b.n, b.f, b.c);
    }
    // objeto() gives access to the cell itself, so the assignment puts the moflo straight on the
    // block with no landing rule applied.
    e.objeto(d.n, d.f, d.c) = mofloHacia(caso.direccion);

    // One full walk cycle: the choice is made in its last sweep, and the frame is back at 0 for
    // the jump.
    e.frames(CICLO);
    EXPECT_EQ(e.mundo->getAccionObjeto(0, d.n, d.f, d.c), caso.accion);
    EXPECT_EQ(e.mundo->getDireccionObjeto(0, d.n, d.f, d.c), caso.direccionFinal);
    EXPECT_EQ(e.mundo->getFrameObjeto(0, d.n, d.f, d.c), 0);
    for (const Posicion& b : caso.bloques) {
        // Rejected blocks must stay unlocked. In "covered_ahead_so_up" that means (3, 9, 3) is
        // free and (4, 8, 3) locked. Where the moflo stays, `hasta` is its own cell, which is not
        // in the list, so no listed block may be locked.
        bool objetivo = b == caso.hasta;
        EXPECT_EQ(e.mundo->isBloqueado(0, b.n, b.f, b.c), objetivo)
            << "block (" << b.n << ", " << b.f << ", " << b.c << ")";
    }

    // For a moflo that jumped, this cycle ends in the landing. For one that stayed it is a second
    // walk cycle, which must end as the first did, so the same checks fit both.
    e.frames(CICLO);
    const Posicion& h = caso.hasta;
    EXPECT_EQ(e.mundo->getTipoObjeto(0, h.n, h.f, h.c), OBJETO_MOFLO);
    EXPECT_EQ(e.mundo->getAccionObjeto(0, h.n, h.f, h.c), ACCION_CAMINANDO);
    EXPECT_EQ(e.mundo->getDireccionObjeto(0, h.n, h.f, h.c), caso.direccionFinal);
    EXPECT_EQ(e.mundo->getFrameObjeto(0, h.n, h.f, h.c), 0);
    if (!(h == d)) {
        EXPECT_FALSE(e.mundo->isObjeto(0, d.n, d.f, d.c));
    }
}

// The case name becomes part of the test name, so it has to be unique and may hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Movimiento, EleccionSalto, testing::ValuesIn(ELECCIONES),
                         [](const testing::TestParamInfo<Eleccion>& i) { return i.param.nombre; });

TEST(Movimiento, a_moflo_without_a_target_tries_again_after_its_next_walk_cycle)
{
    Escena e;
    e.bloque(3, 8, 2);
    e.objeto(3, 8, 2) = CELDA_MOFLO;
    e.frames(CICLO);
    EXPECT_EQ(e.mundo->getAccionObjeto(0, 3, 8, 2), ACCION_CAMINANDO);
    e.bloque(3, 9, 3);
    // The new block is there for these 20 calls, yet the moflo ignores it: targets are looked for
    // at the end of a walk cycle. The last sweep, two calls later, makes the choice.
    e.frames(CICLO - 2);
    EXPECT_EQ(e.mundo->getAccionObjeto(0, 3, 8, 2), ACCION_CAMINANDO);
    e.frames(2);
    EXPECT_EQ(e.mundo->getAccionObjeto(0, 3, 8, 2), ACCION_SALTANDO_MISMO_NIVEL);
}

TEST(Movimiento, an_unknown_direction_finds_nothing_and_an_unknown_jump_stays_put)
{
    Escena e;
    e.bloque(3, 8, 2);
    e.bloque(3, 8, 6);
    // Surrounds the first moflo with a same-level block in all four directions, so a missing
    // target cannot explain why it stays.
    for (const Posicion& b : {Posicion{3, 9, 3}, {3, 9, 1}, {3, 7, 3}, {3, 7, 1}}) {
        e.bloque(b.n, b.f, b.c);
    }
    e.objeto(3, 8, 2) = CELDA_MOFLO & ~MASCARA_DIRECCION;
    // This one is already in mid-jump but has no direction to derive a target from. When the cycle
    // ends it stays in its cell and keeps its jump action instead of returning to walking.
    e.objeto(3, 8, 6) = (CELDA_MOFLO & ~(MASCARA_DIRECCION | MASCARA_ACCION)) | ACCION_SALTANDO_MISMO_NIVEL;
    e.frames(2 * CICLO);
    EXPECT_EQ(e.mundo->getAccionObjeto(0, 3, 8, 2), ACCION_CAMINANDO);
    EXPECT_EQ(e.mundo->getTipoObjeto(0, 3, 8, 6), OBJETO_MOFLO);
    EXPECT_EQ(e.mundo->getAccionObjeto(0, 3, 8, 6), ACCION_SALTANDO_MISMO_NIVEL);
    // With no direction bits no neighbour is even tried, so none is locked.
    EXPECT_FALSE(e.mundo->isBloqueado(0, 3, 9, 3));
}

// isBloqueDispobible is more than a query: when it answers true it also locks the block. A false
// answer, for a covered or missing block, leaves the lock alone. The order of the checks below
// depends on this.
TEST(Bloqueo, a_candidate_is_locked_when_chosen_and_the_lock_is_not_consulted)
{
    Escena e;
    e.bloque(3, 9, 3);
    e.bloque(3, 9, 5);
    e.bloque(4, 8, 5);  // covers (3, 9, 5)
    EXPECT_FALSE(e.mundo->isBloqueDispobible(0, 3, 9, 5));
    EXPECT_FALSE(e.mundo->isBloqueado(0, 3, 9, 5));
    EXPECT_FALSE(e.mundo->isBloqueDispobible(0, 3, 9, 7));  // no block
    EXPECT_FALSE(e.mundo->isBloqueado(0, 3, 9, 7));

    EXPECT_TRUE(e.mundo->isBloqueDispobible(0, 3, 9, 3));
    EXPECT_TRUE(e.mundo->isBloqueado(0, 3, 9, 3));
    EXPECT_TRUE(e.mundo->isBloqueDispobible(0, 3, 9, 3));  // still a candidate
    EXPECT_EQ(e.mundo->destruirBloque(0, 3, 9, 3), 0);     // the player cannot take it
}

// Both targets work out as (3, 9, 3): row + 1 for both, column 2 + 1 and column 4 - 1. The lock
// does not stop the second choice, so both land in the same sweep, and the moflo from column 2 is
// met first.
TEST(Bloqueo, two_moflos_choosing_one_block_both_jump_and_the_second_kills_the_first)
{
    Escena e;
    e.bloque(3, 8, 2);
    e.bloque(3, 8, 4);
    e.bloque(3, 9, 3);
    e.objeto(3, 8, 2) = mofloHacia(DERABJ);
    e.objeto(3, 8, 4) = mofloHacia(IZQABJ);
    e.frames(CICLO);
    EXPECT_EQ(e.mundo->getAccionObjeto(0, 3, 8, 2), ACCION_SALTANDO_MISMO_NIVEL);
    EXPECT_EQ(e.mundo->getAccionObjeto(0, 3, 8, 4), ACCION_SALTANDO_MISMO_NIVEL);
    e.frames(CICLO);
    EXPECT_EQ(e.inventario.getRovireMuertos(), 1);
    EXPECT_EQ(e.mundo->getDireccionObjeto(0, 3, 9, 3), IZQABJ);  // the later one stands
    EXPECT_EQ(e.mundo->getAccionObjeto(0, 3, 9, 3), ACCION_CAMINANDO);
    // The dead moflo goes to the death layer at the same row and column, which frees the cell for
    // the one that lands on it.
    EXPECT_EQ(e.mundo->getAccionObjeto(0, NIVEL_MUERTE, 9, 3), ACCION_MURIENDO);
    EXPECT_FALSE(e.mundo->isObjeto(0, 3, 8, 2));
    EXPECT_FALSE(e.mundo->isObjeto(0, 3, 8, 4));
}

// A moflo at (3, 8, 2) jumps onto (3, 9, 3), a block of kind `bloque` with
// `ocupante` standing on it. Blocks (4, 7, 2) and (5, 6, 2) cover the
// moflo's own block so that a moflo standing at the target has nowhere to go.
struct Aterrizaje {
    const char* nombre;
    int bloque;
    // Whole cell code of what stands on the target before the landing; 0 for an empty cell.
    int ocupante;
    // Expected totals in the inventory, not changes. The cases without an effect show the starting
    // values: one credit and speed 35.
    int salvados, muertos, creditos, velocidad;
    bool queda;  // the lander stands at the target afterwards
};

// Measured from those starting values, an apple makes 1 credit into 2, a green clock moves the
// speed from 35 to 45 and a red one from 35 to 25. The second-kind moflo is built by swapping the
// type bits of CELDA_MOFLO.
const Aterrizaje ATERRIZAJES[] = {
    {"goal_saves", CUBO_OBJETIVO, 0, 1, 0, 1, 35, false},
    {"spikes_kill", CUBO_PINCHOS, 0, 0, 1, 1, 35, false},
    {"lava_kills", CUBO_LABA, 0, 0, 1, 1, 35, false},
    {"plain_block", CUBO_VERDE, 0, 0, 0, 1, 35, true},
    {"grey_block", CUBO_GRIS, 0, 0, 0, 1, 35, true},
    {"gem_block", CUBO_RUBI, 0, 0, 0, 1, 35, true},
    {"block_twelve_holds_like_a_plain_block", CUBO_DOCE, 0, 0, 0, 1, 35, true},
    {"apple_gives_a_credit", CUBO_TIERRA, CELDA_MANZANA, 0, 0, 2, 35, true},
    {"green_clock_slows", CUBO_VERDE, CELDA_RELOJ_VERDE, 0, 0, 1, 45, true},
    {"red_clock_speeds_up", CUBO_VERDE, CELDA_RELOJ_ROJO, 0, 0, 1, 25, true},
    {"standing_moflo_is_killed", CUBO_VERDE, CELDA_MOFLO, 0, 1, 1, 35, true},
    {"standing_second_kind_moflo_is_killed", CUBO_VERDE,
     (CELDA_MOFLO & ~MASCARA_TIPO_OBJETO) | OBJETO_MOFLO_2, 0, 1, 1, 35, true},
};

void PrintTo(const Aterrizaje& a, std::ostream* os)
{
    *os << a.nombre;
}

class ReglaAterrizaje : public testing::TestWithParam<Aterrizaje> {};

TEST_P(ReglaAterrizaje, applies_its_rule)
{
    const Aterrizaje& caso = GetParam();
    Escena e;
    e.bloque(3, 8, 2);
    // Seen from (3, 9, 3), the way back is (3, 8, 2), which this block covers, or one level up
    // this block itself, which (5, 6, 2) covers. An occupant therefore keeps walking in place
    // until the lander arrives.
    e.bloque(4, 7, 2);
    e.bloque(5, 6, 2);
    e.bloque(3, 9, 3, caso.bloque);
    e.objeto(3, 8, 2) = CELDA_MOFLO;
    e.objeto(3, 9, 3) = caso.ocupante;
    e.frames(2 * CICLO);

    EXPECT_FALSE(e.mundo->isObjeto(0, 3, 8, 2));
    EXPECT_EQ(e.inventario.getRovire(), caso.salvados);
    EXPECT_EQ(e.inventario.getRovireMuertos(), caso.muertos);
    EXPECT_EQ(e.inventario.getCreditos(), caso.creditos);
    EXPECT_EQ(e.inventario.getVelocidad(), caso.velocidad);
    // Only a moflo that walked there before the landing has greyed it yet.
    bool pisado = (caso.ocupante & MASCARA_TIPO_OBJETO) == OBJETO_MOFLO ||
                  (caso.ocupante & MASCARA_TIPO_OBJETO) == OBJETO_MOFLO_2;
    EXPECT_EQ(e.mundo->getTipoBloque(0, 3, 9, 3), pisado ? CUBO_GRIS : caso.bloque);
    if (caso.queda) {
        // The whole cell is compared, so this also shows that an occupant was replaced and not
        // merged: after the second-kind case the type is that of the lander.
        EXPECT_EQ(e.objeto(3, 9, 3), CELDA_MOFLO);  // walking, frame 0, DERABJ
    } else {
        EXPECT_EQ(e.objeto(3, 9, 3), caso.ocupante);  // not changed
    }
    bool muerte = caso.muertos > 0;
    EXPECT_EQ(e.mundo->getAccionObjeto(0, NIVEL_MUERTE, 9, 3), muerte ? ACCION_MURIENDO : 0);
    // The search rises from level 0, so a lander on level 3 is found before a dying copy. With no
    // lander the copy is the first hit, and a saved moflo gives -1 because it has left the stage
    // altogether.
    EXPECT_EQ(buscar(*e.mundo, 0, OBJETO_MOFLO).n, caso.queda ? 3 : (muerte ? NIVEL_MUERTE : -1));
}

INSTANTIATE_TEST_SUITE_P(Movimiento, ReglaAterrizaje, testing::ValuesIn(ATERRIZAJES),
                         [](const testing::TestParamInfo<Aterrizaje>& i) { return i.param.nombre; });

TEST(Aterrizaje, move_objeto_applies_the_rules_directly)
{
    Escena e;
    e.bloque(2, 5, 4, CUBO_PINCHOS);
    e.bloque(2, 5, 6);
    e.objeto(2, 5, 6) = CELDA_RELOJ_ROJO;
    e.objeto(7, 7, 7) = mofloHacia(IZQARR);
    e.objeto(7, 7, 9) = CELDA_MOFLO;
    // moverObjeto takes origin and target as given: the cells need not be neighbours, and the
    // origin needs no block or jump action.
    e.mundo->moverObjeto(0, 7, 7, 7, 2, 5, 4, &e.inventario, nullptr);
    EXPECT_EQ(e.objeto(7, 7, 7), 0);
    // The dying copy takes the row and column of the target, not those of the origin. It keeps its
    // direction bits; just the action is replaced.
    EXPECT_EQ(e.objeto(NIVEL_MUERTE, 5, 4), (mofloHacia(IZQARR) & ~MASCARA_ACCION) | ACCION_MURIENDO);
    e.mundo->moverObjeto(0, 7, 7, 9, 2, 5, 6, &e.inventario, nullptr);
    EXPECT_EQ(e.objeto(2, 5, 6), CELDA_MOFLO);
    EXPECT_EQ(e.inventario.getVelocidad(), 25);
    EXPECT_EQ(e.inventario.getRovireMuertos(), 1);
}

TEST(CapaMuerte, a_lone_dying_copy_steps_every_second_sweep_and_goes_after_eleven_steps)
{
    Escena e;
    e.bloque(3, 8, 2);
    e.bloque(3, 9, 3, CUBO_PINCHOS);
    e.objeto(3, 8, 2) = CELDA_MOFLO;
    e.frames(2 * CICLO);
    ASSERT_EQ(e.mundo->getAccionObjeto(0, NIVEL_MUERTE, 9, 3), ACCION_MURIENDO);
    EXPECT_EQ(e.inventario.getRovireMuertos(), 1);
    std::vector<int> frames;
    for (int barrido = 1; barrido <= 24; barrido++) {
        // Two calls make one sweep, so each entry is the state after exactly one more pass over
        // the death layer.
        e.frames(2);
        frames.push_back(e.mundo->isObjeto(0, NIVEL_MUERTE, 9, 3)
                             ? e.mundo->getFrameObjeto(0, NIVEL_MUERTE, 9, 3)
                             : -1);
    }
    std::vector<int> esperados;
    for (int barrido = 1; barrido <= 24; barrido++) {
        // The landing sweep already met the copy once (delay2 0 -> 1).
        int pasos = (barrido + 1) / 2;
        // Sweeps 1 and 2 give 1 step (0x10), sweeps 3 and 4 give 2 (0x20), and sweeps 19 and 20
        // give 10 (0xA0). Sweep 21 makes the eleventh step, which removes the copy.
        esperados.push_back(pasos >= 11 ? -1 : pasos * 0x10);
    }
    EXPECT_EQ(frames, esperados);
}

// delay2 is one counter for the whole layer. In each sweep the earlier copy turns it from 0 to 1
// and waits; the later one then finds 1, steps and sets it back to 0.
TEST(CapaMuerte, two_dying_copies_share_delay2_so_only_the_later_steps)
{
    Escena e;
    const int muriendo = (CELDA_MOFLO & ~MASCARA_ACCION) | ACCION_MURIENDO;
    e.objeto(NIVEL_MUERTE, 5, 5) = muriendo;  // earlier in sweep order
    e.objeto(NIVEL_MUERTE, 9, 9) = muriendo;  // later
    ASSERT_EQ(A::delay2(*e.mundo), 0);
    for (int barrido = 1; barrido <= 11; barrido++) {
        e.frames(2);
        EXPECT_EQ(e.mundo->getFrameObjeto(0, NIVEL_MUERTE, 5, 5), 0) << "sweep " << barrido;
        // The eleventh step removes the later copy, so sweep 11 has no frame left to compare.
        if (barrido < 11) {
            EXPECT_EQ(e.mundo->getFrameObjeto(0, NIVEL_MUERTE, 9, 9), barrido * 0x10);
        }
    }
    EXPECT_FALSE(e.mundo->isObjeto(0, NIVEL_MUERTE, 9, 9));
    // Alone now: every second sweep.
    std::vector<int> frames;
    // The pair left delay2 at 0, so the first sweep alone just raises it and the frame stays 0;
    // the second steps to 0x10. The lone copy in the test above began with delay2 at 1 and so
    // stepped at once.
    for (int barrido = 1; barrido <= 6; barrido++) {
        e.frames(2);
        frames.push_back(e.mundo->getFrameObjeto(0, NIVEL_MUERTE, 5, 5));
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 0x10, 0x10, 0x20, 0x20, 0x30}));
}

// After the landing sweep the lander has frame 0 whether it landed on a
// cell before or after its origin in sweep order.
TEST(MarcaMovido, a_lander_is_not_stepped_again_in_its_landing_sweep)
{
    // (3, 9, 3) comes after the origin, so the sweep that lands the moflo meets it again there and
    // has to skip it. (3, 7, 1) has already been passed by then. Both must give the same timing.
    for (int direccion : {DERABJ, IZQARR}) {
        SCOPED_TRACE(direccion == DERABJ ? "later cell" : "earlier cell");
        Escena e;
        Posicion h = direccion == DERABJ ? Posicion{3, 9, 3} : Posicion{3, 7, 1};
        e.bloque(3, 8, 2);
        e.bloque(h.n, h.f, h.c);
        e.objeto(3, 8, 2) = mofloHacia(direccion);
        e.frames(2 * CICLO);
        EXPECT_EQ(e.objeto(h.n, h.f, h.c), mofloHacia(direccion));  // frame 0, marker clear
        e.frames(2);
        EXPECT_EQ(e.mundo->getFrameObjeto(0, h.n, h.f, h.c), 0x10);
    }
}

// The cells lie far apart, on levels 0 and 15, and one holds an apple, so clearing cannot depend
// on an object that moves or on where it stands.
TEST(MarcaMovido, is_cleared_from_every_cell_after_a_sweep)
{
    Escena e;
    e.objeto(0, 1, 0) = CELDA_MANZANA | TRATADO;
    e.objeto(15, 21, 31) = CELDA_MOFLO | MASCARA_TRATADO;
    e.frames(1);  // the divider: no sweep yet
    EXPECT_EQ(e.objeto(0, 1, 0), CELDA_MANZANA | TRATADO);
    e.frames(1);
    EXPECT_EQ(e.objeto(0, 1, 0), CELDA_MANZANA);
    // Without the marker this sweep would have stepped the moflo to frame 0x10. A marked object
    // loses that one step and is free again for the next sweep.
    EXPECT_EQ(e.objeto(15, 21, 31), CELDA_MOFLO);  // skipped by that sweep: frame 0
}

}  // namespace
