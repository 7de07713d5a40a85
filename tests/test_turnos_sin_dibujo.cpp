// A turn of play that is not drawn (the browser runs several due turns in
// one animation frame and draws the last) must change the world exactly
// as a drawn one does. Every stage is played through the game's own loop
// by its recorded clicks twice, once with every turn drawn and once with
// only every other turn drawn; both must go through the same worlds turn
// by turn and end in the same world, inventory and scene after the same
// number of turns.
#include "dibujo.h"
#include "etapas.h"
#include "etapas_repeticion.h"
#include "test_shell_apoyo.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Past the countdown: every stage ends by then, won or lost.
constexpr int TURNOS_MAXIMOS = 6000;

// The countdown's clock: the loop's (moved only by the loop's own waits),
// from the start of each play, so that both plays cross the seconds at the
// same turns.
Uint32 inicioJuego = 0;
long long relojCuenta()
{
    return static_cast<long long>(relojBuclePrueba() - inicioJuego) + 1000;
}

struct Final {
    std::vector<int> bloques, fondos, objetos, punteros;
    std::vector<Uint32> huellas;  // of the stage's grids after every turn
    int turnos = 0, escenario = 0, puntuacion = 0, enMano = 0, salvados = 0, perdidos = 0, creditos = 0,
        tiempo = 0, velocidad = 0;
};

// FNV-1a over the block and object grids of the stage and the counters.
Uint32 huella(int etapa)
{
    Uint32 h = 2166136261u;
    auto mezclar = [&h](int v) {
        for (int k = 0; k < 4; k++) {
            h = (h ^ ((static_cast<Uint32>(v) >> (8 * k)) & 0xFF)) * 16777619u;
        }
    };
    const int* b = pantalla->celdasBloques(etapa);
    for (int i = 0; i < NUMERO_NIVELES * NUMERO_FILAS * NUMERO_COLUMNAS; i++) {
        mezclar(b[i]);
    }
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                mezclar(AccesoPruebasPantalla::objeto(*pantalla, etapa, n, f, c));
            }
        }
    }
    mezclar(inventario->getPuntuacion());
    mezclar(inventario->getNumeroBloques(CUBO_TIERRA));
    mezclar(inventario->getRovire());
    mezclar(inventario->getRovireMuertos());
    return h;
}

class TurnosSinDibujo : public JuegoPrueba, public ::testing::WithParamInterface<int> {
protected:
    static void SetUpTestSuite()
    {
        JuegoPrueba::SetUpTestSuite();
        setRelojInventario(relojCuenta);
    }

    // Stage `etapa` played by `clics` through the loop, drawing only the
    // turns whose number is `fase` modulo `dibujarCada`.
    static Final jugar(int etapa, const std::vector<Clic>& clics, int dibujarCada, int fase);
};

Final TurnosSinDibujo::jugar(int etapa, const std::vector<Clic>& clics, int dibujarCada, int fase)
{
    p = etapa;
    inicioJuego = relojBuclePrueba();
    nuevaPartidaActual();
    escenario = ESCENARIO_JUEGO;
    escenario_anterior = ESCENARIO_JUEGO;
    limpiarPunteros();
    encontrado = false;
    size_t siguiente = 0;
    Final fin;
    int turno = 0;
    for (; turno < TURNOS_MAXIMOS && escenario == ESCENARIO_JUEGO; turno++) {
        for (; siguiente < clics.size() && clics[siguiente].frame <= turno; siguiente++) {
            const Clic& c = clics[siguiente];
            JuegoPrueba::moverRaton(c.x, c.y);
            JuegoPrueba::pulsar(c.x, c.y, c.boton);
        }
        pasoBucle(turno % dibujarCada == fase);
        fin.huellas.push_back(huella(etapa));
    }
    fin.turnos = turno;
    fin.escenario = escenario;
    const int* b = pantalla->celdasBloques(etapa);
    fin.bloques.assign(b, b + NUMERO_NIVELES * NUMERO_FILAS * NUMERO_COLUMNAS);
    const int* f = pantalla->celdasFondos(etapa);
    fin.fondos.assign(f, f + NUMERO_FILAS * NUMERO_COLUMNAS);
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int fi = 0; fi < NUMERO_FILAS; fi++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                fin.objetos.push_back(AccesoPruebasPantalla::objeto(*pantalla, etapa, n, fi, c));
            }
        }
    }
    for (int fi = 0; fi < NUMERO_FILAS; fi++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            fin.punteros.push_back(pantalla->getTipoPuntero(fi, c));
        }
    }
    fin.puntuacion = inventario->getPuntuacion();
    fin.enMano = inventario->getNumeroBloques(CUBO_TIERRA);
    fin.salvados = inventario->getRovire();
    fin.perdidos = inventario->getRovireMuertos();
    fin.creditos = inventario->getCreditos();
    fin.tiempo = inventario->getTiempo();
    fin.velocidad = inventario->getVelocidad();
    return fin;
}

TEST_P(TurnosSinDibujo, every_other_turn_drawn_ends_as_every_turn_drawn)
{
    const int etapa = GetParam();
    if (definicionEtapa(etapa) == nullptr) {
        GTEST_SKIP() << "no stage " << etapa;
    }
    std::vector<Clic> clics;
    std::string error;
    ASSERT_TRUE(leerSolucion(rutaSolucion(MOFLOS_DIR_SOLUCIONES, etapa), clics, error)) << error;

    const Final todos = jugar(etapa, clics, 1, 0);
    EXPECT_NE(todos.escenario, ESCENARIO_JUEGO) << "the stage did not end";
    // Moflos move on every other turn: the undrawn turns fall once between
    // and once on those.
    for (int fase = 0; fase < 2; fase++) {
        const Final alternos = jugar(etapa, clics, 2, fase);
        SCOPED_TRACE(fase == 0 ? "odd turns undrawn" : "even turns undrawn");
        EXPECT_EQ(todos.turnos, alternos.turnos);
        size_t primera = 0;
        while (primera < todos.huellas.size() && primera < alternos.huellas.size() &&
               todos.huellas[primera] == alternos.huellas[primera]) {
            primera++;
        }
        EXPECT_EQ(primera, todos.huellas.size()) << "the worlds part after turn " << primera;
        EXPECT_EQ(todos.escenario, alternos.escenario);
        EXPECT_TRUE(todos.bloques == alternos.bloques) << "block grids differ";
        EXPECT_TRUE(todos.objetos == alternos.objetos) << "object grids differ";
        EXPECT_TRUE(todos.fondos == alternos.fondos) << "background grids differ";
        EXPECT_TRUE(todos.punteros == alternos.punteros) << "pointer grids differ";
        EXPECT_EQ(todos.puntuacion, alternos.puntuacion);
        EXPECT_EQ(todos.enMano, alternos.enMano);
        EXPECT_EQ(todos.salvados, alternos.salvados);
        EXPECT_EQ(todos.perdidos, alternos.perdidos);
        EXPECT_EQ(todos.creditos, alternos.creditos);
        EXPECT_EQ(todos.tiempo, alternos.tiempo);
        EXPECT_EQ(todos.velocidad, alternos.velocidad);
    }
}

std::string nombreEtapa(const ::testing::TestParamInfo<int>& info)
{
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "etapa_%02d", info.param);
    return nombre;
}

INSTANTIATE_TEST_SUITE_P(Todas, TurnosSinDibujo, ::testing::Range(0, NUMERO_PANTALLAS), nombreEtapa);

}  // namespace
