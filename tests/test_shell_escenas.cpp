// Scene flow through the real main loop: SDL events pushed into the queue,
// then whole turns of the loop (input, music, the scene's work).
#include "test_shell_apoyo.h"

#include "paleta.h"
#include "sonido.h"

#include <SDL_mixer.h>

namespace {

using Escenas = JuegoPrueba;

TEST_F(Escenas, title_click_leads_through_the_intro_into_play)
{
    escenario_anterior = -1;  // as at program start
    turno();
    EXPECT_EQ(escenario, ESCENARIO_INICIO);
    EXPECT_TRUE(Mix_Playing(CANAL_MUSICA)) << "the title tune starts on the first turn";

    pulsar(320, 240);
    turno();
    EXPECT_EQ(escenario, ESCENARIO_FASE);
    EXPECT_FALSE(start) << "the title clears the click it acted on";

    turno();  // the intro waits for a click of its own
    EXPECT_EQ(escenario, ESCENARIO_FASE);
    EXPECT_EQ(escenario_anterior, ESCENARIO_FASE);

    pulsar(10, 10, SDL_BUTTON_RIGHT);
    turno();
    EXPECT_EQ(escenario, ESCENARIO_JUEGO);
    EXPECT_TRUE(start) << "play clears the click on its own first frame";

    turno();
    EXPECT_FALSE(start);
    EXPECT_EQ(escenario_anterior, ESCENARIO_JUEGO);
    EXPECT_TRUE(Mix_Playing(CANAL_MUSICA)) << "the stage tune";
    const int antes = inventario->getTiempo();
    pasarSegundos(1);
    EXPECT_EQ(inventario->getTiempo(), antes - 1) << "entering play starts the countdown";
}

TEST_F(Escenas, escape_pauses_and_resumes_the_tune_and_the_clock)
{
    llegarAJuego();
    ASSERT_TRUE(Mix_Playing(CANAL_MUSICA));

    EXPECT_TRUE(escape());
    EXPECT_EQ(escenario, ESCENARIO_PAUSA);
    EXPECT_EQ(escenario_anterior, ESCENARIO_PAUSA) << "no music change is seen";
    EXPECT_TRUE(Mix_Paused(CANAL_MUSICA));
    const int parado = inventario->getTiempo();
    pasarSegundos(5);
    EXPECT_EQ(inventario->getTiempo(), parado) << "the clock stands in the pause menu";
    turno();
    EXPECT_EQ(escenario, ESCENARIO_PAUSA);
    EXPECT_TRUE(Mix_Paused(CANAL_MUSICA)) << "the pause menu starts no tune";

    EXPECT_TRUE(escape());
    EXPECT_EQ(escenario, ESCENARIO_JUEGO);
    EXPECT_EQ(escenario_anterior, ESCENARIO_JUEGO);
    EXPECT_FALSE(Mix_Paused(CANAL_MUSICA));
    EXPECT_TRUE(Mix_Playing(CANAL_MUSICA));
    pasarSegundos(5);
    EXPECT_EQ(inventario->getTiempo(), parado - 5) << "the clock runs again";
}

TEST_F(Escenas, escape_in_the_first_turn_of_play_still_leaves_the_stage_tune_to_resume)
{
    Mix_Chunk* const tonada = sonido->getMusica(pantalla->getMusica(p + 6));
    pulsar(320, 240);
    turno();  // title -> intro
    pulsar(320, 240);
    turno();  // the intro hands over after this turn's music check
    ASSERT_EQ(escenario, ESCENARIO_JUEGO);
    ASSERT_NE(escenario_anterior, ESCENARIO_JUEGO);
    EXPECT_TRUE(escape());  // in the first turn of play
    EXPECT_EQ(escenario, ESCENARIO_PAUSA);
    turno();
    EXPECT_TRUE(Mix_Paused(CANAL_MUSICA));
    EXPECT_EQ(Mix_GetChunk(CANAL_MUSICA), tonada) << "the pause holds the stage tune";
    const int parado = inventario->getTiempo();
    pasarSegundos(3);
    EXPECT_EQ(inventario->getTiempo(), parado) << "the clock stands in the pause menu";

    EXPECT_TRUE(escape());
    turno();
    EXPECT_EQ(escenario, ESCENARIO_JUEGO);
    EXPECT_TRUE(Mix_Playing(CANAL_MUSICA));
    EXPECT_FALSE(Mix_Paused(CANAL_MUSICA));
    EXPECT_EQ(Mix_GetChunk(CANAL_MUSICA), tonada) << "the stage tune plays after resuming";
    pasarSegundos(2);
    EXPECT_LT(inventario->getTiempo(), parado) << "the clock runs again";
}

TEST_F(Escenas, escape_toggles_on_its_own_press_or_any_key_while_held)
{
    llegarAJuego();

    // A tap shorter than a frame: Escape is up again when its press is read.
    teclaPulsada(SDLK_ESCAPE);
    gestionarEventos();
    EXPECT_EQ(escenario, ESCENARIO_PAUSA);
    teclaPulsada(SDLK_ESCAPE);
    gestionarEventos();
    EXPECT_EQ(escenario, ESCENARIO_JUEGO);

    teclaPulsada(SDLK_a);  // another key with Escape up: nothing
    SDL_Event suelta{};
    suelta.type = SDL_KEYUP;
    suelta.key.type = SDL_KEYUP;
    suelta.key.keysym.sym = SDLK_ESCAPE;
    empujar(suelta);  // nor a release
    gestionarEventos();
    EXPECT_EQ(escenario, ESCENARIO_JUEGO);

    estadoEscape(true);  // another key while Escape is held
    teclaPulsada(SDLK_a);
    gestionarEventos();
    EXPECT_EQ(escenario, ESCENARIO_PAUSA);
    teclaPulsada(SDLK_SPACE);
    gestionarEventos();
    EXPECT_EQ(escenario, ESCENARIO_JUEGO);
    soltarEscape();
}

TEST_F(Escenas, escape_does_nothing_outside_play_and_pause)
{
    for (int e : {ESCENARIO_INICIO, ESCENARIO_FASE, ESCENARIO_CONFIRMAR_REINICIAR,
                  ESCENARIO_CONFIRMAR_FIN, ESCENARIO_CONFIRMAR_SALIR, ESCENARIO_GAME_OVER}) {
        escenario = e;
        escape();
        EXPECT_EQ(escenario, e);
    }
}

// The column of the pause menu's apple cursor, inside the panel's frame.
constexpr int COLUMNA_CURSOR_PAUSA = 8;

struct ItemPausa {
    int y;
    int escenarioElegido;
    int filaCursor;
};

TEST_F(Escenas, each_pause_item_opens_its_question_and_no_returns)
{
    const ItemPausa items[] = {
        {220, ESCENARIO_CONFIRMAR_REINICIAR, 10},
        {280, ESCENARIO_CONFIRMAR_FIN, 12},  // y 280 belongs to the second item
        {300, ESCENARIO_CONFIRMAR_SALIR, 14},
    };
    llegarAJuego();
    escape();
    for (const ItemPausa& item : items) {
        SCOPED_TRACE(item.y);
        ASSERT_EQ(escenario, ESCENARIO_PAUSA);
        moverRaton(100, item.y);
        gestionarEventos();
        EXPECT_EQ(pantalla->getTipoPuntero(item.filaCursor, COLUMNA_CURSOR_PAUSA), PUNTERO_MANZANA);
        pulsar(100, item.y);
        turno();
        EXPECT_EQ(escenario, item.escenarioElegido);
        EXPECT_EQ(pantalla->getTipoPuntero(item.filaCursor, COLUMNA_CURSOR_PAUSA), PUNTERO_NINGUNO);
        EXPECT_TRUE(Mix_Paused(CANAL_MUSICA)) << "no question has a tune";

        escape();  // Escape means nothing in a question
        EXPECT_EQ(escenario, item.escenarioElegido);
        moverRaton(360, 320);
        gestionarEventos();
        EXPECT_EQ(pantalla->getTipoPuntero(16, 17), PUNTERO_MANZANA);
        pulsar(100, 320);  // outside both answers
        turno();
        EXPECT_EQ(escenario, item.escenarioElegido);
        EXPECT_EQ(pantalla->getTipoPuntero(16, 17), PUNTERO_NINGUNO);
        pulsar(380, 320);  // "NO"
        turno();
        EXPECT_EQ(escenario, ESCENARIO_PAUSA);
    }
    pulsar(600, 220);  // right of the items
    turno();
    EXPECT_EQ(escenario, ESCENARIO_PAUSA);
}

TEST_F(Escenas, restart_stage_costs_an_apple_and_reloads_the_stage)
{
    llegarAJuego();
    pantalla->borrarBloque(p, 0, 14, 21);
    inventario->aumentarBloque(11);
    escape();
    pulsar(100, 220);
    turno();
    ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_REINICIAR);
    moverRaton(240, 320);
    gestionarEventos();
    EXPECT_EQ(pantalla->getTipoPuntero(16, 9), PUNTERO_MANZANA);
    pulsar(240, 320);  // "YES"
    turno();
    EXPECT_EQ(escenario, ESCENARIO_JUEGO);
    EXPECT_EQ(inventario->getCreditos(), 0);
    EXPECT_EQ(pantalla->getTipoBloque(p, 0, 14, 21), CUBO_TIERRA) << "the stage is as new";
    EXPECT_EQ(inventario->getNumeroBloques(11), 0);
    EXPECT_FALSE(Mix_Paused(CANAL_MUSICA)) << "the stage tune starts again";
    EXPECT_TRUE(Mix_Playing(CANAL_MUSICA));
}

TEST_F(Escenas, without_apples_the_restart_item_is_gone)
{
    llegarAJuego();
    inventario->decrementarCreditos();
    inventario->decrementarCreditos();
    ASSERT_EQ(inventario->getCreditos(), SIN_CREDITOS);
    escape();
    moverRaton(100, 220);
    gestionarEventos();
    EXPECT_EQ(pantalla->getTipoPuntero(10, COLUMNA_CURSOR_PAUSA), PUNTERO_NINGUNO);
    pulsar(100, 220);
    turno();
    EXPECT_EQ(escenario, ESCENARIO_PAUSA);
}

TEST_F(Escenas, restart_game_yes_ends_in_game_over_with_its_tune)
{
    llegarAJuego();
    escape();
    pulsar(100, 260);
    turno();
    pulsar(240, 320);
    turno();
    EXPECT_EQ(escenario, ESCENARIO_GAME_OVER);
    EXPECT_FALSE(Mix_Paused(CANAL_MUSICA)) << "the game-over tune replaces the paused one";
    EXPECT_TRUE(Mix_Playing(CANAL_MUSICA));
}

TEST_F(Escenas, exit_yes_leaves_the_loop_after_drawing_the_turn)
{
    llegarAJuego();
    escape();
    pulsar(100, 300);
    turno();
    ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);
    pulsar(240, 320);
    pulsar(380, 320);  // left unread: the answer was final
    EXPECT_FALSE(turno());
    EXPECT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);
    EXPECT_TRUE(gestionarEventos());  // the unread click is still queued
}

TEST_F(Escenas, lost_stage_continues_while_apples_remain_then_game_over)
{
    llegarAJuego();
    for (int creditos = 1; creditos >= 0; creditos--) {
        SCOPED_TRACE(creditos);
        perderPantalla();
        turno();
        ASSERT_EQ(escenario, ESCENARIO_FIN_PARTIDA);
        turno();
        pulsar(320, 240, SDL_BUTTON_RIGHT);  // only the left button continues
        turno();
        EXPECT_EQ(escenario, ESCENARIO_FIN_PARTIDA);
        pulsar(320, 240);
        pulsar(320, 240);  // a double click pays once
        turno();
        EXPECT_EQ(inventario->getCreditos(), creditos - 1);
        EXPECT_EQ(inventario->getRovireMuertos(), 0) << "the stage is reloaded";
        EXPECT_EQ(escenario, ESCENARIO_FASE);
        turno();
        EXPECT_EQ(escenario, ESCENARIO_JUEGO) << "after a continue the intro shows one frame";
        turno();
    }
    perderPantalla();
    turno();
    EXPECT_EQ(escenario, ESCENARIO_GAME_OVER);
    EXPECT_EQ(inventario->getCreditos(), SIN_CREDITOS);
}

TEST_F(Escenas, countdown_at_zero_loses_the_stage)
{
    llegarAJuego();
    pasarSegundos(TIEMPO_INICIAL + 5);
    ASSERT_EQ(inventario->getTiempo(), 0);
    turno();
    EXPECT_EQ(escenario, ESCENARIO_FIN_PARTIDA);
}

TEST_F(Escenas, game_over_click_starts_a_new_game_at_the_title)
{
    llegarAJuego();
    inventario->incrementarPuntuacion(1234);
    p = 4;
    escenario = ESCENARIO_GAME_OVER;
    turno();
    EXPECT_EQ(p, 0);
    EXPECT_EQ(pos_letras, 0);
    pulsar(320, 240, SDL_BUTTON_MIDDLE);
    turno();
    EXPECT_EQ(escenario, ESCENARIO_INICIO);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(inventario->getCreditos(), CREDITOS_INICIALES);
    EXPECT_EQ(inventario->getPuntuacion(), 0);
    EXPECT_TRUE(Mix_Playing(CANAL_MUSICA)) << "the title tune";
}

TEST_F(Escenas, the_frame_pacing_alternates_waiting_and_rearming)
{
    relojBuclePrueba() += 1000;
    TimeLeft();  // arm from now
    relojBuclePrueba() += TICK_INTERVAL_INICIAL;
    EXPECT_EQ(TimeLeft(), 0u) << "the interval has passed: re-armed, no wait";
    relojBuclePrueba() += 5;
    EXPECT_EQ(TimeLeft(), Uint32(TICK_INTERVAL_INICIAL - 5));
    relojBuclePrueba() += TICK_INTERVAL_INICIAL - 5;
    EXPECT_EQ(TimeLeft(), 0u);
}

// The animated scenes step on their own timer: the title's clouds jitter
// every 100 ms, the ending rises a pixel every 49 ms; a frame a millisecond
// before the step changes nothing, the frame at the step moves them.
TEST_F(Escenas, the_animated_scenes_step_exactly_at_their_interval)
{
    const struct {
        const char* escena;
        int intervalo;
        void (*pintar)();
        void (*marcar)();     // a state the step overwrites
        bool (*movido)();
    } casos[] = {
        {"title clouds", 100, pintarInicio, [] { pos_y[0] = -1; }, [] { return pos_y[0] != -1; }},
        {"ending scroll", 49, pintarTheEnd, [] { pos_letras = 1; }, [] { return pos_letras != 1; }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.escena);
        relojBuclePrueba() += 100000;  // whatever was armed has passed
        const Uint32 inicio = relojBuclePrueba();
        caso.marcar();
        caso.pintar();
        ASSERT_TRUE(caso.movido()) << "a step once the timer has run out";
        relojBuclePrueba() = inicio + caso.intervalo - 1;
        caso.marcar();
        caso.pintar();
        EXPECT_FALSE(caso.movido()) << "a millisecond early";
        relojBuclePrueba() = inicio + caso.intervalo;
        caso.marcar();
        caso.pintar();
        EXPECT_TRUE(caso.movido()) << "on time";
    }
}

TEST_F(Escenas, an_interval_of_zero_or_less_never_waits)
{
    relojBuclePrueba() += TICK_INTERVAL_INICIAL;  // whatever was armed has passed
    for (int i = 0; i < 4; i++) {
        inventario->aumentarVelocidad();  // four red clocks: 35 ms becomes -5 ms
    }
    ASSERT_EQ(inventario->getVelocidad(), -5);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(TimeLeft(), 0u);
        relojBuclePrueba() += 1;
    }
}

// The scenes that stand still wait out the frame pacing, two frames to an
// interval; with no interval left (four red clocks) each frame still waits
// a floor instead of redrawing as fast as the machine goes. The test loop's
// clock moves only by the waits.
TEST_F(Escenas, every_scene_that_stands_still_waits_at_least_a_floor)
{
    constexpr int ESCENAS_QUIETAS[] = {
        ESCENARIO_PAUSA,           ESCENARIO_CONFIRMAR_REINICIAR, ESCENARIO_CONFIRMAR_FIN,
        ESCENARIO_CONFIRMAR_SALIR, ESCENARIO_FIN_PARTIDA,         ESCENARIO_GAME_OVER,
    };
    constexpr int TURNOS = 10;
    struct Ritmo {
        int relojesRojos;
        Uint32 msPorTurnos;  // the loop's clock over TURNOS turns
    };
    constexpr Ritmo RITMOS[] = {
        {0, TURNOS / 2 * TICK_INTERVAL_INICIAL},   // the pace is the interval's
        {2, TURNOS / 2 * (TICK_INTERVAL_INICIAL - 20)},
        {3, TURNOS * ESPERA_MINIMA_ESCENA},        // the floor outlasts a 5 ms interval
        {4, TURNOS * ESPERA_MINIMA_ESCENA},        // no interval: the floor
        {6, TURNOS * ESPERA_MINIMA_ESCENA},
    };
    for (const Ritmo& ritmo : RITMOS) {
        for (const int escena : ESCENAS_QUIETAS) {
            SCOPED_TRACE(testing::Message() << "scene " << escena << ", red clocks " << ritmo.relojesRojos);
            llegarAJuego();
            for (int i = 0; i < ritmo.relojesRojos; i++) inventario->aumentarVelocidad();
            escenario = escena;
            turno();  // the scene's music starts, its pacing is armed
            const Uint32 antes = relojBuclePrueba();
            for (int i = 0; i < TURNOS; i++) {
                turno();
                ASSERT_EQ(escenario, escena);
            }
            EXPECT_EQ(relojBuclePrueba() - antes, ritmo.msPorTurnos);
            escenario = ESCENARIO_INICIO;
            nuevaPartidaActual();
        }
    }
}

constexpr Uint32 UN_MES_MS = 30u * 24 * 60 * 60 * 1000;

// A month on the title, which arms no deadline of the frame pacer: the
// first frames of play still wait one frame interval at most (the old
// deadline once read as 19.7 days ahead, deaf to input).
TEST_F(Escenas, a_month_on_the_title_leaves_play_paced_as_ever)
{
    llegarAJuego();  // the pacer armed by a frame of play
    escenario = ESCENARIO_INICIO;
    nuevaPartidaActual();
    turno();
    relojBuclePrueba() += UN_MES_MS;
    pulsar(320, 240);
    turno();  // to the intro
    pulsar(320, 240);
    turno();  // to play
    ASSERT_EQ(escenario, ESCENARIO_JUEGO);
    for (int i = 0; i < 6; i++) {
        const Uint32 antes = relojBuclePrueba();
        turno();
        EXPECT_LE(relojBuclePrueba() - antes, Uint32(TICK_INTERVAL_INICIAL)) << "frame " << i;
    }
}

// A summary run to its end: the frames are counted by the real loop.
class Resumen : public JuegoPrueba {
protected:
    // From play through the last stage's summary into the ending.
    void llegarAlFinal()
    {
        llegarAJuego();
        ganarYContar();
        terminarResumen();
        p = ULTIMA_PANTALLA;  // the summary of the last stage
        pulsar(320, 240);
        turno();
        ASSERT_EQ(escenario, ESCENARIO_THE_END);
    }
    void ganarYContar()
    {
        ganarPantalla();
        turno();
        ASSERT_EQ(escenario, ESCENARIO_RESUMEN);
    }
    void terminarResumen()
    {
        for (int i = 0; i < 100 && contador_resumen < 92; i++) {
            turno();
        }
        ASSERT_EQ(contador_resumen, 92);
        ASSERT_EQ(escenario, ESCENARIO_RESUMEN);
        turno();
    }
};

TEST_F(Resumen, clicks_are_lost_until_the_count_ends_then_the_next_stage_follows)
{
    llegarAJuego();
    ganarYContar();
    for (int i = 0; i < 80; i++) {
        pulsar(320, 240);
        turno();
        ASSERT_EQ(escenario, ESCENARIO_RESUMEN) << "frame " << contador_resumen;
    }
    EXPECT_TRUE(bloquearEventos);
    terminarResumen();
    EXPECT_FALSE(bloquearEventos);
    pulsar(320, 240, SDL_BUTTON_RIGHT);
    turno();
    EXPECT_EQ(escenario, ESCENARIO_RESUMEN) << "only the left button goes on";
    pulsar(320, 240);
    turno();
    EXPECT_EQ(escenario, ESCENARIO_FASE);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(contador_resumen, 0);
    EXPECT_EQ(inventario->getRovire(), 0);
    EXPECT_FALSE(start) << "after a won stage the intro waits for a click";
}

TEST_F(Resumen, bonus_is_added_once_and_apples_awarded_once)
{
    llegarAJuego();
    inventario->incrementarPuntuacion(9990);
    inventario->aumentarBloque(4);   // gold: 5
    inventario->aumentarBloque(8);   // diamond: 100
    inventario->aumentarBloque(8);
    ganarYContar();
    terminarResumen();
    for (int i = 0; i < 20; i++) {
        turno();
    }
    EXPECT_EQ(inventario->getPuntuacion(), 9990 + 205);
    EXPECT_EQ(inventario->getCreditos(), 1 + 2) << "two 5000-point steps";
    EXPECT_EQ(creditos_anadidos, 2);
    pulsar(320, 240);
    turno();
    EXPECT_EQ(creditos_anadidos, 0);
    EXPECT_EQ(inventario->getCreditos(), 3);
}

TEST_F(Resumen, several_saved_and_none_lost_multiply_the_bonus)
{
    p = 6;  // ten moflos
    nuevaPartidaActual();
    llegarAJuego();
    inventario->aumentarBloque(7);  // ruby: 10
    ganarYContar();
    terminarResumen();
    EXPECT_EQ(inventario->getPuntuacion(), 10 * 10);
}

TEST_F(Resumen, after_the_last_stage_the_ending_hands_over_to_game_over)
{
    llegarAlFinal();
    EXPECT_EQ(p, 0);
    turno();
    EXPECT_EQ(escenario_anterior, ESCENARIO_THE_END);
    pos_letras = 2698;
    for (int i = 0; i < 40 && escenario == ESCENARIO_THE_END; i++) {
        turno();
    }
    EXPECT_EQ(pos_letras, 2700);
    EXPECT_EQ(pos_letras_aux, 2600) << "the picture stopped rising";
    EXPECT_EQ(escenario, ESCENARIO_GAME_OVER);
}

TEST_F(Resumen, an_ending_left_early_does_not_shorten_the_next_one)
{
    for (int vez = 0; vez < 2; vez++) {
        llegarAlFinal();
        turno();
        EXPECT_LE(pos_letras, 1) << "ending " << vez + 1 << " starts from its beginning";
        for (int i = 0; i < 60; i++) {
            turno();
        }
        ASSERT_GT(pos_letras, 10) << "the picture rises";
        pulsar(320, 240);  // left early
        turno();
        ASSERT_EQ(escenario, ESCENARIO_INICIO);
    }
}

// The ending's scroll after a month standing still (the machine asleep):
// it goes on rising at once.
TEST_F(Resumen, the_ending_scrolls_on_after_a_month_standing_still)
{
    llegarAlFinal();
    for (int i = 0; i < 10; i++) turno();
    relojBuclePrueba() += UN_MES_MS;
    const int antes = pos_letras;
    for (int i = 0; i < 10; i++) turno();
    EXPECT_GE(pos_letras, antes + 3) << "ten frames of 20 ms move the scroll by a step every 49 ms";
}

TEST_F(Resumen, a_click_in_the_ending_starts_a_new_game_at_the_title)
{
    inventario->incrementarPuntuacion(500);
    escenario = ESCENARIO_THE_END;
    turno();
    pulsar(320, 240);
    turno();
    EXPECT_EQ(escenario, ESCENARIO_INICIO);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(inventario->getPuntuacion(), 0);
    EXPECT_EQ(inventario->getCreditos(), CREDITOS_INICIALES);
}

// Start-up loads the title's tune and leaves the other sounds to the waits
// of the first frames: a fresh bank, as start-up leaves it, stands in for
// the game's.
class SonidosDiferidos : public JuegoPrueba {
protected:
    void SetUp() override
    {
        JuegoPrueba::SetUp();
        delDelJuego = sonido;
        sonido = new Sonido;
    }
    void TearDown() override
    {
        Mix_HaltChannel(-1);
        sonido = delDelJuego;  // the fresh bank's chunks stay, as every chunk does
        setRitmoBucle(leerRelojBuclePrueba, esperarPrueba);
        JuegoPrueba::TearDown();
    }
    static int pendientes()
    {
        int n = 0;
        while (sonido->cargarPendiente()) {
            n++;
        }
        return n;
    }
    Sonido* delDelJuego = nullptr;
};

TEST_F(SonidosDiferidos, the_title_tune_plays_from_its_first_turn_and_the_rest_load_in_its_waits_at_its_pace)
{
    escenario_anterior = -1;  // as at program start
    const Uint32 antes = relojBuclePrueba();
    turno();
    const Uint32 paso = relojBuclePrueba() - antes;
    EXPECT_TRUE(Mix_Playing(CANAL_MUSICA));
    EXPECT_EQ(Mix_GetChunk(CANAL_MUSICA), sonido->getMusica(0)) << "the title tune, from the first turn";
    for (int i = 0; i < NUMERO_MUSICAS_SONIDO + NUMERO_EFECTOS; i++) {
        const Uint32 t = relojBuclePrueba();
        turno();
        EXPECT_EQ(relojBuclePrueba() - t, paso) << "title frame " << i << " kept the title's wait";
    }
    EXPECT_EQ(pendientes(), 0) << "every sound loaded within the title's first frames";
    EXPECT_EQ(escenario, ESCENARIO_INICIO);
    EXPECT_EQ(Mix_GetChunk(CANAL_MUSICA), sonido->getMusica(0)) << "the title tune plays on";
}

TEST_F(SonidosDiferidos, a_quick_click_still_hears_the_tunes_of_the_intro_and_the_stage)
{
    pulsar(320, 240);
    turno();  // title -> intro, before the title has waited for anything
    turno();  // the intro's tune starts
    EXPECT_EQ(Mix_GetChunk(CANAL_MUSICA), sonido->getMusica(1)) << "the intro's tune";
    pulsar(320, 240);
    turno();  // the intro hands over
    turno();
    ASSERT_EQ(escenario, ESCENARIO_JUEGO);
    EXPECT_EQ(Mix_GetChunk(CANAL_MUSICA), sonido->getMusica(pantalla->getMusica(p + 6))) << "the stage's tune";
    EXPECT_NE(Mix_GetChunk(CANAL_MUSICA), nullptr);
}

// A loop clock that reads `pasoLectura` ms later each time it is read: a
// load between two readings takes that long.
Uint32 ahoraFalso = 0;
Uint32 pasoLectura = 0;
Uint32 esperado = 0;
Uint32 leerFalso()
{
    const Uint32 t = ahoraFalso;
    ahoraFalso += pasoLectura;
    return t;
}
void esperarFalso(Uint32 ms)
{
    esperado = ms;
    ahoraFalso += ms;
}

TEST_F(SonidosDiferidos, a_wait_that_loads_a_sound_lasts_what_was_asked_and_the_waits_of_play_load_none)
{
    struct Caso {
        const char* que;
        Uint32 espera;
        Uint32 pasoLectura;
        int hechos;       // steps of the bank taken before (-1: all of them)
        Uint32 resto;     // what is then waited
        int pasos;        // steps it takes
    };
    const int todos = 1 + NUMERO_MUSICAS_SONIDO + NUMERO_EFECTOS - 1;  // the check, then the loads
    const Caso casos[] = {
        {"the first title frame, the check taking 10 ms", 50, 10, 0, 40, 1},
        {"a later title frame, the load taking 10 ms", 50, 10, 3, 40, 1},
        {"a load longer than the wait", 50, 60, 3, 0, 1},
        {"a title frame, nothing left", 50, 10, -1, 50, 0},
        {"a frame of play", 35, 10, 3, 35, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        sonido = new Sonido;
        int quedan = todos;
        for (; quedan > 0 && (caso.hechos < 0 || todos - quedan < caso.hechos); quedan--) {
            sonido->cargarPendiente();
        }
        ahoraFalso = 1000;
        pasoLectura = caso.pasoLectura;
        setRitmoBucle(leerFalso, esperarFalso);
        esperar(caso.espera);
        setRitmoBucle(leerRelojBuclePrueba, esperarPrueba);
        EXPECT_EQ(esperado, caso.resto);
        EXPECT_EQ(pendientes(), quedan - caso.pasos);
    }
}

// The pictures the title does not show are prepared in the same first wait,
// which still lasts what was asked.
TEST_F(SonidosDiferidos, the_first_title_wait_also_prepares_the_pictures_left_for_later)
{
    Paleta* delJuego = paleta;
    paleta = new Paleta;
    ahoraFalso = 1000;
    pasoLectura = 10;
    setRitmoBucle(leerFalso, esperarFalso);
    esperar(50);
    setRitmoBucle(leerRelojBuclePrueba, esperarPrueba);
    EXPECT_EQ(esperado, 40u);
    EXPECT_FALSE(paleta->prepararPendientes()) << "prepared in the wait";
    delete paleta;
    paleta = delJuego;
}

}  // namespace
