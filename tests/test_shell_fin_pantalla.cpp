// The end of a stage, through a turn of play: won once every moflo is saved
// or lost with one saved at least; lost when the countdown runs out or every
// moflo is lost, then continued while an apple is left, else game over; and
// played on otherwise, apples or none.
#include "test_shell_apoyo.h"

namespace {

using FinPantalla = JuegoPrueba;

struct CasoFin {
    const char* que;
    int creditos;   // apples left
    int salvados, perdidos;
    bool sinTiempo;
    int escena;     // after the turn
};

TEST_F(FinPantalla, a_turn_of_play_ends_the_stage_only_as_its_rules_say)
{
    constexpr int ETAPA = 6;  // ten moflos
    const CasoFin casos[] = {
        {"under way", 1, 0, 0, false, ESCENARIO_JUEGO},
        {"under way with no apple left", SIN_CREDITOS, 0, 0, false, ESCENARIO_JUEGO},
        {"some saved, some under way", 1, 3, 2, false, ESCENARIO_JUEGO},
        {"one saved, the rest lost", SIN_CREDITOS, 1, 9, false, ESCENARIO_RESUMEN},
        {"all saved as time runs out", 0, 10, 0, true, ESCENARIO_RESUMEN},
        {"all lost, an apple left", 0, 0, 10, false, ESCENARIO_FIN_PARTIDA},
        {"all lost, no apple left", SIN_CREDITOS, 0, 10, false, ESCENARIO_GAME_OVER},
        {"out of time, an apple left", 0, 2, 0, true, ESCENARIO_FIN_PARTIDA},
        {"out of time, no apple left", SIN_CREDITOS, 2, 0, true, ESCENARIO_GAME_OVER},
    };
    llegarAJuego();
    for (const CasoFin& caso : casos) {
        SCOPED_TRACE(caso.que);
        p = ETAPA;
        cargarPantallaActual();
        ASSERT_EQ(pantalla->getRovire(p), 10);
        escenario = escenario_anterior = ESCENARIO_JUEGO;
        inventario->nuevaPartida();
        inventario->startTiempo();
        while (inventario->getCreditos() > caso.creditos) {
            inventario->decrementarCreditos();
        }
        for (int i = 0; i < caso.salvados; i++) {
            inventario->incrementarRovire();
        }
        for (int i = 0; i < caso.perdidos; i++) {
            inventario->incrementarRovireMuertos();
        }
        if (caso.sinTiempo) {
            pasarSegundos(TIEMPO_INICIAL + 1);
            ASSERT_EQ(inventario->getTiempo(), 0);
        }
        turno();
        EXPECT_EQ(escenario, caso.escena);
    }
}

}  // namespace
