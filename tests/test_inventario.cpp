// The inventory: fresh state and resets, the countdown on a driven clock,
// credits and the score-to-credit step, the block stock and the speed.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "inventario.h"

namespace {

// Milliseconds, set directly by the tests; kept at namespace scope because leerRelojPrueba takes
// no arguments through which it could reach a fixture.
long long relojPrueba = 0;

long long leerRelojPrueba()
{
    return relojPrueba;
}

// Every test here drives the countdown with its own clock.
class Inventariado : public testing::Test {
protected:
    // gtest builds a new fixture for each test, so inv carries nothing over. It is constructed
    // before SetUp runs, thus before this clock is installed.
    void SetUp() override
    {
        relojPrueba = 0;
        setRelojInventario(leerRelojPrueba);
    }
    // Takes the test clock out again, so that it does not outlast the fixture's tests.
    void TearDown() override { setRelojInventario(nullptr); }

    Inventario inv;
};

TEST_F(Inventariado, starts_fresh)
{
    EXPECT_EQ(inv.getPuntuacion(), 0);
    EXPECT_EQ(inv.getCreditos(), 1);
    EXPECT_EQ(inv.getVelocidad(), 35);
    EXPECT_EQ(inv.getRovire(), 0);
    EXPECT_EQ(inv.getRovireMuertos(), 0);
    EXPECT_EQ(inv.getBloqueSelccionado(), 0);
    EXPECT_EQ(inv.getNumeroTiposBloques(), 13);
    for (int i = 0; i < 13; i++) {
        EXPECT_EQ(inv.getNumeroBloques(i), 0);
    }
    relojPrueba = 5000;
    EXPECT_EQ(inv.getTiempo(), 90);  // stopped: no step however late it is
}

// A poll steps when the clock's whole second differs from that of the last step: 1999 is still
// second 1, 2000 is second 2. At 9500 the second jumps from 2 to 9, yet one poll takes off one.
TEST_F(Inventariado, countdown_steps_at_most_once_per_whole_second)
{
    inv.startTiempo();
    relojPrueba = 400;
    EXPECT_EQ(inv.getTiempo(), 90);  // still second 0, the same as the reset
    relojPrueba = 1000;
    EXPECT_EQ(inv.getTiempo(), 89);
    relojPrueba = 1999;
    EXPECT_EQ(inv.getTiempo(), 89);
    EXPECT_EQ(inv.getTiempo(), 89);
    relojPrueba = 2000;
    EXPECT_EQ(inv.getTiempo(), 88);
    relojPrueba = 9500;  // a long gap still takes off only one second per poll
    EXPECT_EQ(inv.getTiempo(), 87);
    EXPECT_EQ(inv.getTiempo(), 87);
}

// A reset sets the last step's second to 0, not to the current one. At 73250 the clock is in
// second 73, which differs from 0, so the first poll steps without waiting.
TEST_F(Inventariado, first_poll_after_a_reset_steps_at_once)
{
    relojPrueba = 73250;
    inv.nuevaPantalla();
    inv.startTiempo();
    EXPECT_EQ(inv.getTiempo(), 89);
}

// Five seconds pass while stopped, from second 1 to second 6. The first poll after the restart
// sees a different second and takes off one, not five; the next is in the same second and takes
// off none.
TEST_F(Inventariado, stopped_time_is_not_made_up)
{
    inv.startTiempo();
    relojPrueba = 1000;
    EXPECT_EQ(inv.getTiempo(), 89);
    inv.stopTiempo();
    relojPrueba = 6000;
    EXPECT_EQ(inv.getTiempo(), 89);
    inv.startTiempo();
    EXPECT_EQ(inv.getTiempo(), 88);
    EXPECT_EQ(inv.getTiempo(), 88);
}

TEST_F(Inventariado, the_poll_that_reaches_zero_stops_the_countdown)
{
    inv.startTiempo();
    for (int s = 1; s <= 90; s++) {
        relojPrueba = s * 1000;
        EXPECT_EQ(inv.getTiempo(), 90 - s);
    }
    // Second 200 differs from second 90, so a countdown still running would step to -1 here.
    relojPrueba = 200000;
    EXPECT_EQ(inv.getTiempo(), 0);
    EXPECT_EQ(inv.getTiempo(), 0);
    // Resetting the time does not start it again: the clock is still at 200000, and the poll reads
    // the full 90.
    inv.reiniciarTiempo();
    EXPECT_EQ(inv.getTiempo(), 90);
}

// A clock that has run for weeks: the countdown must step on past 2^31 ms
// (24.9 days) and 2^32 ms of uptime just as it does on the first day.
TEST_F(Inventariado, countdown_keeps_stepping_after_weeks_of_uptime)
{
    constexpr long long DOS_31 = 1LL << 31;
    constexpr long long DOS_32 = 1LL << 32;
    // The first two starts cross their limit during the loop: 2500 ms before it, the poll at s = 3
    // lands 500 ms past it. The other two begin beyond 2^31, the last far beyond 2^32 as well.
    for (long long inicio : {DOS_31 - 2500, DOS_32 - 2500, DOS_31 + 500, 1LL << 40}) {
        relojPrueba = inicio;
        inv.nuevaPantalla();
        inv.startTiempo();
        EXPECT_EQ(inv.getTiempo(), 89) << "the first poll at " << inicio;
        for (int s = 1; s <= 5; s++) {
            relojPrueba = inicio + s * 1000;
            EXPECT_EQ(inv.getTiempo(), 89 - s) << "second " << s << " after " << inicio;
        }
    }
}

// The countdown is never started, so the polls show the changes alone. 90 + 15 = 105 shows that
// the starting time is no upper limit.
TEST_F(Inventariado, time_changes_by_hand)
{
    inv.incrementarTiempo(15);
    EXPECT_EQ(inv.getTiempo(), 105);
    inv.decrementarTiempo(5);
    EXPECT_EQ(inv.getTiempo(), 100);
}

// Uses no fixture, since it reads the real clock. The bound of 29 leaves one millisecond of slack
// on the 30 ms sleep.
TEST(RelojProceso, is_wall_clock_milliseconds_and_never_goes_back)
{
    long long antes = relojProceso();
    EXPECT_GE(antes, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // no CPU used meanwhile
    long long despues = relojProceso();
    EXPECT_GE(despues - antes, 29);
}

// Both calls return the count after the change: 1 to 0, then to SIN_CREDITOS, from where one apple
// leads back to 0. Zero credits is therefore still a different state from having none left.
TEST_F(Inventariado, credits_go_down_to_minus_one_and_up_with_apples)
{
    EXPECT_EQ(inv.decrementarCreditos(), 0);
    EXPECT_EQ(inv.decrementarCreditos(), SIN_CREDITOS);
    EXPECT_EQ(inv.incrementarCreditos(), 0);
    inv.reiniciarCreditos();
    EXPECT_EQ(inv.getCreditos(), 1);
}

// Each call grants at most one credit, so a caller must ask repeatedly after a large gain: 10 000
// points answer true twice, for 5000 and 10 000. The third award waits for 15 000.
TEST_F(Inventariado, every_full_5000_points_earns_one_credit_once)
{
    inv.incrementarPuntuacion(4999);
    EXPECT_FALSE(inv.chequearAumentoCreditosPorPuntuacion());
    inv.incrementarPuntuacion(5001);  // 10 000 in all
    EXPECT_TRUE(inv.chequearAumentoCreditosPorPuntuacion());
    EXPECT_TRUE(inv.chequearAumentoCreditosPorPuntuacion());
    EXPECT_FALSE(inv.chequearAumentoCreditosPorPuntuacion());
    inv.incrementarPuntuacion(4999);  // 14 999
    EXPECT_FALSE(inv.chequearAumentoCreditosPorPuntuacion());
    inv.incrementarPuntuacion(1);
    EXPECT_TRUE(inv.chequearAumentoCreditosPorPuntuacion());
    EXPECT_EQ(inv.getPuntuacion(), 15000);
    // Had the awards already given survived the reset, 5000 points would earn nothing here.
    inv.reiniciarPuntos();
    inv.incrementarPuntuacion(5000);
    EXPECT_TRUE(inv.chequearAumentoCreditosPorPuntuacion());  // awards were reset too
}

TEST_F(Inventariado, stock_counts_and_never_goes_below_zero)
{
    // The selection takes a cell value with the block type from bit 16 up: 0xb0000 >> 16 = 11. It
    // succeeds even with none in stock.
    EXPECT_TRUE(inv.seleccionarBloque(0xb0000));
    EXPECT_EQ(inv.getBloqueSelccionado(), 11);
    inv.decrementarBloque();
    EXPECT_EQ(inv.getNumeroBloques(11), 0);
    inv.aumentarBloque(11);
    inv.aumentarBloque(11);
    inv.aumentarBloque(4);
    EXPECT_EQ(inv.getNumeroBloques(11), 2);
    EXPECT_EQ(inv.getNumeroBloques(4), 1);
    // decrementarBloque works on the selected type, so type 4 keeps its one block throughout.
    inv.decrementarBloque();
    EXPECT_EQ(inv.getNumeroBloques(11), 1);
    inv.decrementarBloque();
    inv.decrementarBloque();
    EXPECT_EQ(inv.getNumeroBloques(11), 0);
    EXPECT_EQ(inv.getNumeroBloques(4), 1);
}

// Valid indexes run from 0 to 12; the two refused values are the nearest on either side, 13 and
// -1. A refusal keeps the earlier selection, 8.
TEST_F(Inventariado, selection_outside_the_table_is_refused)
{
    ASSERT_TRUE(inv.seleccionarBloque(0x80000));
    EXPECT_FALSE(inv.seleccionarBloque(0xD0000));  // index 13
    EXPECT_FALSE(inv.seleccionarBloque(-0x10000));
    EXPECT_EQ(inv.getBloqueSelccionado(), 8);
}

TEST_F(Inventariado, stock_indexes_outside_the_table_are_ignored)
{
    inv.aumentarBloque(13);
    inv.aumentarBloque(-1);
    EXPECT_EQ(inv.getNumeroBloques(13), 0);
    EXPECT_EQ(inv.getNumeroBloques(-1), 0);
    // The score and the selection are checked too, to show that the ignored indexes changed
    // neither.
    EXPECT_EQ(inv.getPuntuacion(), 0);
    EXPECT_EQ(inv.getBloqueSelccionado(), 0);
}

// A faster game means a shorter interval, 10 less per step: 35, 25, 15, 5, -5. Code that uses the
// interval must cope with zero or negative values.
TEST_F(Inventariado, clocks_change_the_frame_interval_without_bound)
{
    for (int i = 0; i < 4; i++) {
        inv.aumentarVelocidad();
    }
    EXPECT_EQ(inv.getVelocidad(), -5);
    inv.disminuirVelocidad();
    EXPECT_EQ(inv.getVelocidad(), 5);
}

TEST_F(Inventariado, new_stage_keeps_score_and_credits_new_game_resets_all)
{
    inv.incrementarPuntuacion(700);
    inv.incrementarCreditos();
    inv.incrementarRovire();
    inv.incrementarRovireMuertos();
    inv.seleccionarBloque(0xb0000);
    inv.aumentarBloque(11);
    inv.aumentarVelocidad();
    inv.startTiempo();
    relojPrueba = 3000;
    // This poll steps the time down to 89, so the 90 read after the reset cannot be just an
    // untouched value.
    inv.getTiempo();

    inv.nuevaPantalla();
    EXPECT_EQ(inv.getPuntuacion(), 700);
    EXPECT_EQ(inv.getCreditos(), 2);
    EXPECT_EQ(inv.getRovire(), 0);
    EXPECT_EQ(inv.getRovireMuertos(), 0);
    EXPECT_EQ(inv.getBloqueSelccionado(), 0);
    EXPECT_EQ(inv.getNumeroBloques(11), 0);
    EXPECT_EQ(inv.getVelocidad(), 35);
    relojPrueba = 9000;
    EXPECT_EQ(inv.getTiempo(), 90);  // stopped by the reset

    // nuevaPantalla has already cleared this counter, so it is raised again to show that
    // nuevaPartida clears it as well.
    inv.incrementarRovire();
    inv.nuevaPartida();
    EXPECT_EQ(inv.getPuntuacion(), 0);
    EXPECT_EQ(inv.getCreditos(), 1);
    EXPECT_EQ(inv.getRovire(), 0);
}

}  // namespace
