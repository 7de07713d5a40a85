// Starting over: a new stage or a new game leaves nothing of the last one in
// the inventory, and a stage load writes every cell of the stage's grids,
// the first and the last row and column included, and no cell of another
// stage.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "escena_prueba.h"

namespace {

long long relojPrueba = 0;

long long leerRelojPrueba()
{
    return relojPrueba;
}

// An inventory after a stage of play: score and the apple it earned, moflos
// saved and lost, some of every kind in stock, a red clock, the countdown
// running.
void jugar(Inventario& inv)
{
    inv.incrementarPuntuacion(5100);
    if (inv.chequearAumentoCreditosPorPuntuacion()) {
        inv.incrementarCreditos();  // the apple of the first 5000 points
    }
    inv.incrementarRovire();
    inv.incrementarRovireMuertos();
    for (int tipo = 0; tipo < NUMERO_TIPOS_BLOQUES; tipo++) {
        inv.aumentarBloque(tipo);
    }
    inv.seleccionarBloque(CUBO_TIERRA);
    inv.aumentarVelocidad();
    inv.startTiempo();
    relojPrueba += 3000;
    inv.getTiempo();
}

struct CasoReinicio {
    const char* que;
    void (Inventario::*reiniciar)();
    bool guardaPuntos;  // score and apples carry over
    int hastaManzana;   // points to score for the next apple
};

void PrintTo(const CasoReinicio& caso, std::ostream* salida)
{
    *salida << caso.que;
}

class Reinicio : public ::testing::TestWithParam<CasoReinicio> {
protected:
    void SetUp() override { setRelojInventario(leerRelojPrueba); }
    void TearDown() override { setRelojInventario(nullptr); }
};

TEST_P(Reinicio, leaves_nothing_of_the_stage_played_but_what_carries_over)
{
    const CasoReinicio& caso = GetParam();
    Inventario inv;
    jugar(inv);
    (inv.*caso.reiniciar)();

    for (int tipo = 0; tipo < NUMERO_TIPOS_BLOQUES; tipo++) {
        EXPECT_EQ(inv.getNumeroBloques(tipo), 0) << "stock of kind " << tipo;
    }
    EXPECT_EQ(inv.getBloqueSelccionado(), 0);
    EXPECT_EQ(inv.getRovire(), 0);
    EXPECT_EQ(inv.getRovireMuertos(), 0);
    EXPECT_EQ(inv.getVelocidad(), TICK_INTERVAL_INICIAL);
    relojPrueba += 5000;
    EXPECT_EQ(inv.getTiempo(), TIEMPO_INICIAL) << "a full countdown, not yet running";
    EXPECT_EQ(inv.getPuntuacion(), caso.guardaPuntos ? 5100 : 0);
    EXPECT_EQ(inv.getCreditos(), caso.guardaPuntos ? CREDITOS_INICIALES + 1 : CREDITOS_INICIALES);
    // The points still to score for the next apple.
    int hastaManzana = 0;
    while (!inv.chequearAumentoCreditosPorPuntuacion() && hastaManzana < 2 * PUNTOS_POR_CREDITO) {
        inv.incrementarPuntuacion(100);
        hastaManzana += 100;
    }
    EXPECT_EQ(hastaManzana, caso.hastaManzana);
}

const CasoReinicio REINICIOS[] = {
    {"new_stage", &Inventario::nuevaPantalla, true, 2 * PUNTOS_POR_CREDITO - 5100},
    {"new_game", &Inventario::nuevaPartida, false, PUNTOS_POR_CREDITO},
};

INSTANTIATE_TEST_SUITE_P(Inventario, Reinicio, ::testing::ValuesIn(REINICIOS),
                         [](const ::testing::TestParamInfo<CasoReinicio>& caso) { return caso.param.que; });

// Every cell of a stage's grids, and the shared pointer grid, written over
// with junk: a load gives back exactly what a fresh world holds.
TEST(Carga, a_load_writes_every_cell_of_the_stage_edges_included)
{
    using A = AccesoPruebasPantalla;
    for (int etapa : {0, 6, NUMERO_PANTALLAS - 1}) {
        SCOPED_TRACE(etapa);
        std::unique_ptr<Pantalla> limpio(new Pantalla);
        limpio->loadPantalla(etapa);
        std::unique_ptr<Pantalla> m(new Pantalla(*limpio));
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                for (int n = 0; n < NUMERO_NIVELES; n++) {
                    A::bloque(*m, etapa, n, f, c) = bloqueDe(CUBO_TIERRA);
                    A::objeto(*m, etapa, n, f, c) = CELDA_MOFLO;
                }
                A::fondo(*m, etapa, f, c) = 0;
                m->crearTipoPuntero(f, c, PUNTERO_CUBO);
            }
        }
        m->loadPantalla(etapa);
        EXPECT_EQ(std::memcmp(m.get(), limpio.get(), sizeof(Pantalla)), 0);
    }
}

// With every stage loaded, loading any one again leaves all of them as they
// were: a load writes its own stage's cells and no other's.
TEST(Carga, a_load_writes_no_cell_of_another_stage)
{
    std::unique_ptr<Pantalla> m(new Pantalla);
    for (int etapa = 0; etapa < NUMERO_PANTALLAS; etapa++) {
        m->loadPantalla(etapa);
    }
    std::unique_ptr<Pantalla> cargadas(new Pantalla(*m));
    for (int etapa = 0; etapa < NUMERO_PANTALLAS; etapa++) {
        m->loadPantalla(etapa);
        ASSERT_EQ(std::memcmp(m.get(), cargadas.get(), sizeof(Pantalla)), 0) << "loading stage " << etapa;
    }
}

}  // namespace
