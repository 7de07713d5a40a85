// The game among other windows, through real SDL events and whole turns of
// the loop: its name and scaling, the focus lost or the window iconified,
// and the window system's quit request (the close button, Alt-F4), which
// only ever asks the exit question.
#include "test_shell_apoyo.h"

#include "sonido.h"

#include <cstring>
#include <vector>

namespace {

class Ventana : public JuegoPrueba {
protected:
    void TearDown() override
    {
        // Leave no test iconified or without the focus for the next one.
        vaciarCola();
        actividad(1, SDL_APPACTIVE | SDL_APPINPUTFOCUS);
        gestionarEventos();
        JuegoPrueba::TearDown();
    }

    static void actividad(int gana, int estado)
    {
        SDL_Event ev{};
        ev.type = SDL_ACTIVEEVENT;
        ev.active.type = SDL_ACTIVEEVENT;
        ev.active.gain = static_cast<Uint8>(gana);
        ev.active.state = static_cast<Uint8>(estado);
        empujar(ev);
    }

    static std::vector<Uint8> copiaPantalla()
    {
        SDL_LockSurface(screen);
        const Uint8* pixeles = static_cast<const Uint8*>(screen->pixels);
        std::vector<Uint8> copia(pixeles, pixeles + static_cast<size_t>(screen->pitch) * screen->h);
        SDL_UnlockSurface(screen);
        return copia;
    }

    static void ponerPantalla(const std::vector<Uint8>& copia)
    {
        SDL_LockSurface(screen);
        std::memcpy(screen->pixels, copia.data(), copia.size());
        SDL_UnlockSurface(screen);
    }

    // From the title to the summary of stage 0, some frames into its count.
    void llegarAResumen()
    {
        llegarAJuego();
        ganarPantalla();
        turno();
        ASSERT_EQ(escenario, ESCENARIO_RESUMEN);
        for (int i = 0; i < 10; i++) {
            turno();
        }
        ASSERT_TRUE(bloquearEventos) << "the summary is still counting";
    }
};

TEST_F(Ventana, start_up_names_the_window_and_asks_for_crisp_scaling)
{
    char* titulo = nullptr;
    char* icono = nullptr;
    SDL_WM_GetCaption(&titulo, &icono);
    ASSERT_NE(titulo, nullptr);
    EXPECT_STREQ(titulo, "Moflos");
    const char* escalado = std::getenv("SDL12COMPAT_SCALE_METHOD");
    ASSERT_NE(escalado, nullptr);
    EXPECT_STREQ(escalado, "nearest");
}

struct CasoActividad {
    const char* que;
    int gana, estado;
    bool pausa;       // play goes into the pause menu
    bool minimizada;  // the window counts as iconified afterwards
};

TEST_F(Ventana, losing_the_focus_or_iconified_during_play_pauses_as_escape_does)
{
    const CasoActividad casos[] = {
        {"input focus lost", 0, SDL_APPINPUTFOCUS, true, false},
        {"iconified", 0, SDL_APPACTIVE, true, true},
        {"iconified with the focus", 0, SDL_APPACTIVE | SDL_APPINPUTFOCUS, true, true},
        {"only the mouse left", 0, SDL_APPMOUSEFOCUS, false, false},
        {"focus gained", 1, SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS, false, false},
        {"restored", 1, SDL_APPACTIVE, false, false},
    };
    llegarAJuego();
    for (const CasoActividad& caso : casos) {
        SCOPED_TRACE(caso.que);
        ASSERT_EQ(escenario, ESCENARIO_JUEGO);
        actividad(caso.gana, caso.estado);
        gestionarEventos();
        EXPECT_EQ(ventanaMinimizada(), caso.minimizada);
        if (!caso.pausa) {
            EXPECT_EQ(escenario, ESCENARIO_JUEGO);
            continue;
        }
        EXPECT_EQ(escenario, ESCENARIO_PAUSA);
        EXPECT_EQ(escenario_anterior, ESCENARIO_PAUSA) << "no tune is started";
        EXPECT_TRUE(Mix_Paused(CANAL_MUSICA));
        EXPECT_TRUE(Mix_Playing(CANAL_INTERFAZ)) << "the pause sound";
        const int segundos = inventario->getTiempo();
        pasarSegundos(3);
        EXPECT_EQ(inventario->getTiempo(), segundos) << "the countdown stands";

        actividad(0, caso.estado);  // more of the same in the pause menu: it stays
        actividad(1, SDL_APPACTIVE | SDL_APPINPUTFOCUS);
        gestionarEventos();
        EXPECT_EQ(escenario, ESCENARIO_PAUSA);
        EXPECT_TRUE(escape());
    }
}

// The player switches away in the scene just before play, whose work then
// hands over to play: play must start in the pause menu, the countdown
// standing and the stage tune held for the return.
enum class Ruta { CONTINUE, INTRO, REINICIAR };
struct CasoSinJugador {
    const char* que;
    Ruta ruta;
    int estado;         // what is lost before play starts
    bool vuelveAntes;   // ... and given back before it starts
};

TEST_F(Ventana, play_that_starts_while_the_player_is_away_opens_the_pause_menu)
{
    const CasoSinJugador casos[] = {
        {"focus lost within CONTINUE's wait", Ruta::CONTINUE, SDL_APPINPUTFOCUS, false},
        {"focus lost on the intro as it is clicked", Ruta::INTRO, SDL_APPINPUTFOCUS, false},
        {"iconified as the restart is answered YES", Ruta::REINICIAR, SDL_APPACTIVE, false},
        {"focus lost and the restart answered YES", Ruta::REINICIAR, SDL_APPINPUTFOCUS, false},
        {"focus lost and back within CONTINUE's wait", Ruta::CONTINUE, SDL_APPINPUTFOCUS, true},
        {"only the mouse left on the intro", Ruta::INTRO, SDL_APPMOUSEFOCUS, false},
    };
    for (const CasoSinJugador& caso : casos) {
        SCOPED_TRACE(caso.que);
        SetUp();
        const bool pausa = !caso.vuelveAntes && (caso.estado & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) != 0;
        switch (caso.ruta) {
        case Ruta::CONTINUE:
            llegarAJuego();
            perderPantalla();
            turno();
            ASSERT_EQ(escenario, ESCENARIO_FIN_PARTIDA);
            pulsar(320, 240);
            turno();  // paid; the click is seen and the screen waits a moment
            ASSERT_EQ(escenario, ESCENARIO_FASE);
            actividad(0, caso.estado);  // read in the next turn, on the intro
            if (caso.vuelveAntes) actividad(1, caso.estado);
            turno();  // the intro hands over to play at once
            break;
        case Ruta::INTRO:
            pulsar(320, 240);
            turno();
            ASSERT_EQ(escenario, ESCENARIO_FASE);
            actividad(0, caso.estado);
            pulsar(320, 240);
            turno();  // the intro hands over to play
            break;
        case Ruta::REINICIAR:
            llegarAJuego();
            escape();
            pulsar(100, 220);
            turno();
            ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_REINICIAR);
            actividad(0, caso.estado);
            pulsar(240, 320);  // YES: play starts in the same turn
            break;
        }
        turno();
        if (ventanaMinimizada()) {
            turno();  // nothing runs while iconified
            actividad(1, SDL_APPACTIVE | SDL_APPINPUTFOCUS);
            turno();
        }
        Mix_Chunk* const tonada = sonido->getMusica(pantalla->getMusica(p + 6));
        if (!pausa) {
            EXPECT_EQ(escenario, ESCENARIO_JUEGO);
            EXPECT_FALSE(Mix_Paused(CANAL_MUSICA));
            continue;
        }
        EXPECT_EQ(escenario, ESCENARIO_PAUSA);
        if (escenario != ESCENARIO_PAUSA) continue;
        EXPECT_TRUE(Mix_Paused(CANAL_MUSICA));
        EXPECT_EQ(Mix_GetChunk(CANAL_MUSICA), tonada) << "the pause holds the stage tune";
        const int segundos = inventario->getTiempo();
        pasarSegundos(3);
        turno();
        EXPECT_EQ(escenario, ESCENARIO_PAUSA);
        EXPECT_EQ(inventario->getTiempo(), segundos) << "the countdown stands";

        actividad(1, SDL_APPACTIVE | SDL_APPINPUTFOCUS);
        gestionarEventos();
        EXPECT_TRUE(escape());
        EXPECT_EQ(escenario, ESCENARIO_JUEGO);
        EXPECT_FALSE(Mix_Paused(CANAL_MUSICA));
        pasarSegundos(2);
        EXPECT_EQ(inventario->getTiempo(), segundos - 2) << "the countdown runs again";
    }
}

TEST_F(Ventana, losing_the_focus_outside_play_changes_no_scene)
{
    actividad(0, SDL_APPINPUTFOCUS);
    turno();
    EXPECT_EQ(escenario, ESCENARIO_INICIO);
    actividad(1, SDL_APPINPUTFOCUS);  // back before play starts
    llegarAResumen();
    actividad(0, SDL_APPINPUTFOCUS);  // read even while the summary counts
    actividad(0, SDL_APPACTIVE);
    gestionarEventos();
    EXPECT_EQ(escenario, ESCENARIO_RESUMEN);
    EXPECT_TRUE(ventanaMinimizada());
}

TEST_F(Ventana, iconified_the_loop_draws_nothing_and_only_waits)
{
    llegarAResumen();
    actividad(0, SDL_APPACTIVE);
    turno();
    ASSERT_TRUE(ventanaMinimizada());

    std::vector<Uint8> marca(static_cast<size_t>(screen->pitch) * screen->h, 0x5A);
    ponerPantalla(marca);
    const int contador = contador_resumen;
    const Uint32 antes = relojBuclePrueba();
    for (int i = 0; i < 50; i++) {
        EXPECT_TRUE(turno());
    }
    EXPECT_EQ(copiaPantalla(), marca) << "nothing is drawn";
    EXPECT_EQ(contador_resumen, contador) << "the summary's count waits too";
    const Uint32 esperado = relojBuclePrueba() - antes;
    EXPECT_GE(esperado, 50u * 5u) << "each turn waits for events";
    EXPECT_LE(esperado, 50u * 20u) << "... and looks at them often";

    actividad(1, SDL_APPACTIVE);
    turno();
    EXPECT_FALSE(ventanaMinimizada());
    EXPECT_NE(copiaPantalla(), marca) << "restored, the summary is drawn again";
    EXPECT_EQ(contador_resumen, contador + 1);
}

TEST_F(Ventana, quit_request_in_play_asks_through_the_pause_menu)
{
    llegarAJuego();
    pedirSalida();
    EXPECT_TRUE(turno()) << "a quit request never leaves by itself";
    EXPECT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);
    EXPECT_TRUE(Mix_Paused(CANAL_MUSICA)) << "play stopped as for Escape";
    const int segundos = inventario->getTiempo();
    pasarSegundos(3);
    EXPECT_EQ(inventario->getTiempo(), segundos);

    pedirSalida();  // asked again while the question stands: nothing new
    turno();
    EXPECT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);

    pulsar(380, 320);  // NO
    turno();
    EXPECT_EQ(escenario, ESCENARIO_PAUSA);
    pedirSalida();  // from the pause menu
    turno();
    EXPECT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);
    pulsar(240, 320);  // YES
    EXPECT_FALSE(turno());
}

TEST_F(Ventana, the_pause_menu_question_asks_over_play_after_one_asked_over_the_title)
{
    turno();
    pedirSalida();
    turno();
    ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);
    pulsar(240, 320);  // YES, and a driver plays on with a new game
    ASSERT_FALSE(turno());
    escenario = ESCENARIO_INICIO;
    llegarAJuego();
    escape();
    pulsar(100, 300);  // EXIT
    turno();
    ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);
    pulsar(380, 320);  // NO
    turno();
    EXPECT_EQ(escenario, ESCENARIO_PAUSA);
}

// The scenes outside play, each reached by the helper of its row.
struct CasoEscena {
    const char* que;
    int escena;
};

class SalidaPorEscena : public Ventana, public ::testing::WithParamInterface<CasoEscena> {
protected:
    void llegar(int escena)
    {
        switch (escena) {
        case ESCENARIO_INICIO:
            turno();
            break;
        case ESCENARIO_FASE:
            pulsar(320, 240);
            turno();
            turno();
            break;
        case ESCENARIO_RESUMEN:
            llegarAResumen();
            break;
        case ESCENARIO_FIN_PARTIDA:
        case ESCENARIO_GAME_OVER:
            llegarAJuego();
            if (escena == ESCENARIO_GAME_OVER) {
                inventario->decrementarCreditos();
                inventario->decrementarCreditos();
            }
            perderPantalla();
            turno();
            turno();
            break;
        case ESCENARIO_THE_END:
            escenario = ESCENARIO_THE_END;
            turno();
            turno();
            break;
        default:
            break;
        }
        ASSERT_EQ(escenario, escena);
    }
};

void PrintTo(const CasoEscena& caso, std::ostream* salida)
{
    *salida << caso.que;
}

TEST_P(SalidaPorEscena, quit_request_asks_over_the_scene_and_no_goes_back_to_it)
{
    const int escena = GetParam().escena;
    llegar(escena);
    const bool bloqueo = bloquearEventos;
    const int anterior = escenario_anterior;
    const std::vector<Uint8> fondo = copiaPantalla();

    pedirSalida();
    EXPECT_TRUE(turno());
    ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);
    EXPECT_FALSE(bloquearEventos) << "the question takes clicks";
    // The question stands over the scene's own picture, not the playfield.
    const std::vector<Uint8> pregunta = copiaPantalla();
    ponerPantalla(fondo);
    pintarConfirmacionSalir();
    EXPECT_EQ(copiaPantalla(), pregunta);
    ponerPantalla(pregunta);

    pulsar(380, 320);  // NO
    turno();
    EXPECT_EQ(escenario, escena);
    EXPECT_EQ(escenario_anterior, anterior) << "the scene's tune is not started again";
    EXPECT_EQ(bloquearEventos, bloqueo);

    pedirSalida();
    turno();
    ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);
    pulsar(240, 320);  // YES
    EXPECT_FALSE(turno());
}

const CasoEscena ESCENAS_SIN_JUEGO[] = {
    {"title", ESCENARIO_INICIO},        {"intro", ESCENARIO_FASE},
    {"summary", ESCENARIO_RESUMEN},     {"continue", ESCENARIO_FIN_PARTIDA},
    {"game_over", ESCENARIO_GAME_OVER}, {"ending", ESCENARIO_THE_END},
};

INSTANTIATE_TEST_SUITE_P(Escenas, SalidaPorEscena, ::testing::ValuesIn(ESCENAS_SIN_JUEGO),
                         [](const ::testing::TestParamInfo<CasoEscena>& caso) { return caso.param.que; });

}  // namespace
