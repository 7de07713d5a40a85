// A turn of play that is not drawn (the browser runs several due turns in
// one animation frame and draws the last) must change the world exactly
// as a drawn one does. Every stage is played through the game's own loop
// by its recorded clicks twice: once with no turn drawn, and once drawing
// the turns around every step of the sea and of the block frames (each way
// of drawing or not the four turns about it, and now and then the whole
// stretch up to it), around every click and around every turn that changes
// the blocks or a counter. Both plays must go through the same worlds turn
// by turn and end in the same world, inventory and scene after the same
// number of turns.
#include "dibujo.h"
#include "etapas.h"
#include "etapas_repeticion.h"
#include "inventario.h"
#include "test_shell_apoyo.h"

#include <cstdio>
#include <string>
#include <vector>

// What reaches the display is not this test's matter (test_shell_pantallazos
// watches it) and the world never reads it back: the flip, over half the
// cost of an undrawn turn here, is left out.
extern "C" int __wrap_SDL_Flip(SDL_Surface*)
{
    return 0;
}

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

// The whole stock by index, then the index in hand.
std::vector<int> existencias()
{
    std::vector<int> v;
    for (int i = 0; i < NUMERO_TIPOS_BLOQUES; i++) {
        v.push_back(inventario->getNumeroBloques(i));
    }
    v.push_back(inventario->getBloqueSelccionado());
    return v;
}

// What a turn left behind, by the turn.
struct Turno {
    Uint32 huella;    // of every grid of the stage and every counter
    Uint32 bloques;   // of the block grid alone
    std::vector<int> contadores;
    int hastaFondo;   // turns before the sea steps, as the turn starts
};

struct Final {
    std::vector<int> bloques, fondos, objetos, punteros, existencias;
    std::vector<Turno> turnos;
    int escenario = 0, puntuacion = 0, salvados = 0, perdidos = 0, creditos = 0, tiempo = 0, velocidad = 0;
};

// FNV-1a, a cell or a counter at a time.
class Huella {
public:
    void mezclar(int v) { h = (h ^ static_cast<Uint32>(v)) * 16777619u; }
    void mezclar(const int* v, int n)
    {
        for (int i = 0; i < n; i++) mezclar(v[i]);
    }
    Uint32 valor() const { return h; }

private:
    Uint32 h = 2166136261u;
};

// The countdown as a read now would give it, read from a copy: a read moves
// the countdown on, and the turns' own reads are what is under test.
int cuentaAtras()
{
    Inventario copia = *inventario;
    return copia.getTiempo();
}

std::vector<int> contadores()
{
    std::vector<int> v = existencias();
    for (int c : {inventario->getPuntuacion(), inventario->getRovire(), inventario->getRovireMuertos(),
                  inventario->getCreditos(), cuentaAtras(), inventario->getVelocidad()}) {
        v.push_back(c);
    }
    return v;
}

Turno leerTurno(int etapa, int hastaFondo)
{
    Turno t;
    t.hastaFondo = hastaFondo;
    t.contadores = contadores();
    Huella bloques;
    bloques.mezclar(pantalla->celdasBloques(etapa), NUMERO_NIVELES * NUMERO_FILAS * NUMERO_COLUMNAS);
    t.bloques = bloques.valor();
    Huella todo = bloques;
    todo.mezclar(pantalla->celdasFondos(etapa), NUMERO_FILAS * NUMERO_COLUMNAS);
    todo.mezclar(&AccesoPruebasPantalla::objeto(*pantalla, etapa, 0, 0, 0),
                 NUMERO_NIVELES * NUMERO_FILAS * NUMERO_COLUMNAS);
    for (int f = 0; f < NUMERO_FILAS; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            todo.mezclar(pantalla->getTipoPuntero(f, c));
        }
    }
    for (int c : t.contadores) todo.mezclar(c);
    // The movement step's own counters, which set the turns to come.
    todo.mezclar(AccesoPruebasPantalla::delayFondo(*pantalla));
    todo.mezclar(AccesoPruebasPantalla::delay(*pantalla));
    todo.mezclar(AccesoPruebasPantalla::delay2(*pantalla));
    t.huella = todo.valor();
    return t;
}

// The turns to draw, from a play with none drawn (the other must go through
// the same worlds, or it fails anyway).
std::vector<bool> turnosDibujados(const std::vector<Turno>& turnos, const std::vector<Clic>& clics)
{
    const int total = static_cast<int>(turnos.size());
    std::vector<bool> dibujar(total, false);
    auto marcar = [&](int t) {
        if (t >= 0 && t < total) dibujar[t] = true;
    };
    // The steps of the sea: its k-th step, in the turn where the count
    // before it reaches 0, and the block frames' step on every other one.
    // Two steps in a row, one of each kind, take one of 17 ways: the 16
    // ways of drawing or not the two turns before, the turn of the step and
    // the one after, then the whole stretch since the step before.
    constexpr int MANERAS_PASO = 17;
    int anterior = -1;
    for (int t = 0, k = 0; t < total; t++) {
        if (turnos[t].hastaFondo != 0) continue;
        const int manera = (k++ / 2) % MANERAS_PASO;
        if (manera == MANERAS_PASO - 1) {
            for (int u = anterior + 1; u <= t; u++) marcar(u);
        } else {
            for (int bit = 0; bit < 4; bit++) {
                if (manera & (1 << bit)) marcar(t - 2 + bit);
            }
        }
        anterior = t;
    }
    // Every click and every turn that changed the blocks or a counter: one
    // of the 7 ways of drawing some of the turn before, its own and the next.
    std::vector<int> sucesos;
    for (const Clic& c : clics) sucesos.push_back(c.frame);
    for (int t = 1; t < total; t++) {
        if (turnos[t].bloques != turnos[t - 1].bloques || turnos[t].contadores != turnos[t - 1].contadores) {
            sucesos.push_back(t);
        }
    }
    for (size_t k = 0; k < sucesos.size(); k++) {
        const int manera = 1 + static_cast<int>(k % 7);
        for (int bit = 0; bit < 3; bit++) {
            if (manera & (1 << bit)) marcar(sucesos[k] - 1 + bit);
        }
    }
    return dibujar;
}

class TurnosSinDibujo : public JuegoPrueba, public ::testing::WithParamInterface<int> {
protected:
    static void SetUpTestSuite()
    {
        JuegoPrueba::SetUpTestSuite();
        setRelojInventario(relojCuenta);
    }

    // Stage `etapa` played by `clics` through the loop, drawing the turns
    // `dibujar` holds true (none past its end).
    static Final jugar(int etapa, const std::vector<Clic>& clics, const std::vector<bool>& dibujar);
};

Final TurnosSinDibujo::jugar(int etapa, const std::vector<Clic>& clics, const std::vector<bool>& dibujar)
{
    p = etapa;
    nuevaPartidaActual();
    // Both plays start on a deadline of the loop's pace just set, so that
    // they wait alike turn by turn and read the countdown alike.
    if (const Uint32 ms = TimeLeft()) {
        esperarPrueba(ms);
        TimeLeft();
    }
    inicioJuego = relojBuclePrueba();
    escenario = ESCENARIO_JUEGO;
    escenario_anterior = ESCENARIO_JUEGO;
    limpiarPunteros();
    encontrado = false;
    size_t siguiente = 0;
    Final fin;
    for (int t = 0; t < TURNOS_MAXIMOS && escenario == ESCENARIO_JUEGO; t++) {
        for (; siguiente < clics.size() && clics[siguiente].frame <= t; siguiente++) {
            const Clic& c = clics[siguiente];
            JuegoPrueba::moverRaton(c.x, c.y);
            JuegoPrueba::pulsar(c.x, c.y, c.boton);
        }
        int hastaFondo = 0, hastaBloques = 0;
        pantalla->proximosPasos(hastaFondo, hastaBloques);
        pasoBucle(t < static_cast<int>(dibujar.size()) && dibujar[t]);
        fin.turnos.push_back(leerTurno(etapa, hastaFondo));
    }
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
    fin.existencias = existencias();
    fin.puntuacion = inventario->getPuntuacion();
    fin.salvados = inventario->getRovire();
    fin.perdidos = inventario->getRovireMuertos();
    fin.creditos = inventario->getCreditos();
    fin.tiempo = cuentaAtras();
    fin.velocidad = inventario->getVelocidad();
    return fin;
}

TEST_P(TurnosSinDibujo, turns_drawn_around_every_step_and_event_end_as_no_turn_drawn)
{
    const int etapa = GetParam();
    if (definicionEtapa(etapa) == nullptr) {
        GTEST_SKIP() << "no stage " << etapa;
    }
    std::vector<Clic> clics;
    std::string error;
    ASSERT_TRUE(leerSolucion(rutaSolucion(MOFLOS_DIR_SOLUCIONES, etapa), clics, error)) << error;

    const Final ninguno = jugar(etapa, clics, {});
    EXPECT_NE(ninguno.escenario, ESCENARIO_JUEGO) << "the stage did not end";
    // Every recorded solution wins: a loop whose moflos never move ends too,
    // lost to the countdown, and both plays would agree on it.
    EXPECT_GT(ninguno.salvados, 0) << "the recorded clicks saved no moflo";
    const std::vector<bool> dibujar = turnosDibujados(ninguno.turnos, clics);
    const Final algunos = jugar(etapa, clics, dibujar);

    EXPECT_EQ(ninguno.turnos.size(), algunos.turnos.size());
    size_t primera = 0;
    while (primera < ninguno.turnos.size() && primera < algunos.turnos.size() &&
           ninguno.turnos[primera].huella == algunos.turnos[primera].huella) {
        primera++;
    }
    EXPECT_EQ(primera, ninguno.turnos.size()) << "the worlds part in turn " << primera;
    EXPECT_EQ(ninguno.escenario, algunos.escenario);
    EXPECT_TRUE(ninguno.bloques == algunos.bloques) << "block grids differ";
    EXPECT_TRUE(ninguno.objetos == algunos.objetos) << "object grids differ";
    EXPECT_TRUE(ninguno.fondos == algunos.fondos) << "background grids differ";
    EXPECT_TRUE(ninguno.punteros == algunos.punteros) << "pointer grids differ";
    EXPECT_EQ(ninguno.existencias, algunos.existencias) << "the stock differs";
    EXPECT_EQ(ninguno.puntuacion, algunos.puntuacion);
    EXPECT_EQ(ninguno.salvados, algunos.salvados);
    EXPECT_EQ(ninguno.perdidos, algunos.perdidos);
    EXPECT_EQ(ninguno.creditos, algunos.creditos);
    EXPECT_EQ(ninguno.tiempo, algunos.tiempo);
    EXPECT_EQ(ninguno.velocidad, algunos.velocidad);
    int dibujados = 0;
    for (bool d : dibujar) dibujados += d ? 1 : 0;
    RecordProperty("turnos", static_cast<int>(dibujar.size()));
    RecordProperty("dibujados", dibujados);
}

std::string nombreEtapa(const ::testing::TestParamInfo<int>& info)
{
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "etapa_%02d", info.param);
    return nombre;
}

INSTANTIATE_TEST_SUITE_P(Todas, TurnosSinDibujo, ::testing::Range(0, NUMERO_PANTALLAS), nombreEtapa);

}  // namespace
