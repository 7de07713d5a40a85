// The game among other windows, through real SDL events and whole turns of
// the loop: its name and scaling, the focus lost or the window iconified,
// and the window system's quit request (the close button, Alt-F4), which
// only ever asks the exit question.
#include "test_shell_apoyo.h"

#include "dibujo.h"
#include "paleta.h"
#include "sonido.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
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

    // The pixels where two copies of the screen differ.
    static long distintas(const std::vector<Uint8>& a, const std::vector<Uint8>& b)
    {
        long n = 0;
        for (size_t i = 0; i + 3 <= a.size() && i + 3 <= b.size(); i += 4) {
            n += std::memcmp(&a[i], &b[i], 3) != 0;
        }
        return n;
    }

    static void ponerPantalla(const std::vector<Uint8>& copia)
    {
        SDL_LockSurface(screen);
        std::memcpy(screen->pixels, copia.data(), copia.size());
        SDL_UnlockSurface(screen);
    }

    // The pixels of the banner's ribbon where a question's frame differs
    // from the same frame drawn with the given panel.
    static int distintosEnCinta(const std::vector<Uint8>& pregunta, SDL_Surface* panel)
    {
        pintarFondoSalida();
        pintarImagen(paleta->getFrameFullScreen(), 0, 0);
        pintarImagen(panel, 150, 70);
        pintarMascara(NUMERO_FILAS);
        const std::vector<Uint8> conPanel = copiaPantalla();
        int distintos = 0;
        for (int y = 70 + 25; y < 70 + 84; y++) {
            const size_t fila = static_cast<size_t>(y) * screen->pitch;
            for (int x = 150 + 40; x < 150 + 300; x++) {
                distintos += std::memcmp(&pregunta[fila + x * 4], &conPanel[fila + x * 4], 3) != 0;
            }
        }
        ponerPantalla(pregunta);
        return distintos;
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

    // The scene `escena` reached as a player reaches it.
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
    const std::vector<Uint8> pregunta = copiaPantalla();
    EXPECT_EQ(distintosEnCinta(pregunta, paleta->getPause()), 0) << "asked from the pause menu, under its banner";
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

// The scenes outside play, each reached by the helper of its row, with the
// panel that the scene lays over its picture, if any, and where.
struct CasoEscena {
    const char* que;
    int escena;
    SDL_Surface* (*panel)();
    int xPanel, yPanel;
};

// Where a picture blitted at (x, y) shows (not its key, not transparent).
bool muestra(SDL_Surface* imagen, int x, int y, int sx, int sy)
{
    if (sx < x || sy < y || sx >= x + imagen->w || sy >= y + imagen->h) {
        return false;
    }
    SDL_LockSurface(imagen);
    const Uint32 valor = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(imagen->pixels) +
                                                          (sy - y) * imagen->pitch + (sx - x) * 4);
    SDL_UnlockSurface(imagen);
    return pixelVisible(imagen, valor);
}

// The largest difference of one colour channel between two screens.
int diferenciaCanal(const std::vector<Uint8>& a, const std::vector<Uint8>& b, int x, int y)
{
    int mayor = 0;
    for (int canal = 0; canal < 3; canal++) {
        const size_t i = static_cast<size_t>(y) * screen->pitch + x * 4 + canal;
        mayor = std::max(mayor, std::abs(a[i] - b[i]));
    }
    return mayor;
}

class SalidaPorEscena : public Ventana, public ::testing::WithParamInterface<CasoEscena> {};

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
    // A chunk no scene plays stands for the scene's tune as it stood: going
    // back must leave it playing, not start the scene's tune again.
    Mix_Chunk* tonada = sonido->getEfecto(EFECTO_MULTIPLICACION);
    Mix_PlayChannelTimed(CANAL_MUSICA, tonada, LOOPS_SIEMPRE, SIN_LIMITE);

    pedirSalida();
    EXPECT_TRUE(turno());
    ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);
    EXPECT_FALSE(bloquearEventos) << "the question takes clicks";

    pulsar(380, 320);  // NO
    turno();
    EXPECT_EQ(escenario, escena);
    EXPECT_EQ(escenario_anterior, anterior);
    EXPECT_TRUE(Mix_Playing(CANAL_MUSICA));
    EXPECT_EQ(Mix_GetChunk(CANAL_MUSICA), tonada) << "the scene's tune is not started again";
    EXPECT_EQ(bloquearEventos, bloqueo);

    pedirSalida();
    turno();
    ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);
    pulsar(240, 320);  // YES
    EXPECT_FALSE(turno());
}

// The question over a scene is not the pause menu's: its banner says so, and
// it stands over the scene's picture without the scene's own panel, none of
// which may show round the question's panel. A scene that draws its panel
// over the playfield is compared with the question over the playfield
// alone; game over, which dims what the screen held, with the question over
// a picture dimmed until nothing of it is left.
TEST_P(SalidaPorEscena, the_question_over_a_scene_has_its_own_banner_and_hides_the_scene_panel)
{
    const CasoEscena& caso = GetParam();
    llegar(caso.escena);
    const std::vector<Uint8> fondo = copiaPantalla();
    pedirSalida();
    turno();
    ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);
    const std::vector<Uint8> pregunta = copiaPantalla();
    SDL_SaveBMP(screen, (std::string("ventana_salida_") + caso.que + ".bmp").c_str());

    EXPECT_EQ(distintosEnCinta(pregunta, paleta->getSalida()), 0) << "the exit question's banner";
    EXPECT_GT(distintosEnCinta(pregunta, paleta->getPause()), 1000) << "not the pause menu's";

    if (caso.panel == nullptr) {
        // The title, the map and the ending: their own picture, whole.
        ponerPantalla(fondo);
        pintarConfirmacionSalir();
        EXPECT_EQ(copiaPantalla(), pregunta) << "over the scene's own picture";
        return;
    }
    if (caso.escena == ESCENARIO_GAME_OVER) {
        ponerPantalla(fondo);
        for (int i = 0; i < 20; i++) {
            pintarImagen(paleta->getFrameFullScreen(), 0, 0);
        }
    } else {
        pintarPantalla(p);
    }
    pintarConfirmacionSalir();
    const std::vector<Uint8> sinPanel = copiaPantalla();
    SDL_Surface* propio = caso.panel();
    int visibles = 0, peor = 0;
    for (int y = 0; y < 480; y++) {
        for (int x = 0; x < 640; x++) {
            if (!muestra(propio, caso.xPanel, caso.yPanel, x, y) || muestra(paleta->getSalida(), 150, 70, x, y)) {
                continue;
            }
            const int diferencia = diferenciaCanal(pregunta, sinPanel, x, y);
            visibles += diferencia > 4;
            peor = std::max(peor, diferencia);
        }
    }
    EXPECT_EQ(visibles, 0) << "pixels of the scene's panel round the question, up to " << peor << " levels";
}

// A question held: every frame of it over 60 turns is its first frame again
// (a picture that is not put back under it each frame lets the dimming
// sheet build up), and where it stands over the playfield, each frame is
// the one drawn with the playfield whole from the grids (the world stands
// still under the question: drawing it again changes nothing).
class PreguntaSostenida {
public:
    static constexpr int TURNOS = 60;

    // The turns from the one that opens the question.
    static void sostener(bool sobreJuego)
    {
        std::vector<Uint8> primero;
        for (int turno_ = 0; turno_ < TURNOS; turno_++) {
            ASSERT_TRUE(pasoBucle());
            ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);
            const std::vector<Uint8> marco = copia();
            if (turno_ == 0) {
                primero = marco;
            }
            ASSERT_EQ(distintos(marco, primero), 0) << "turn " << turno_ << " of the question";
            if (sobreJuego) {
                pintarPantallaEntera(p);
                pintarConfirmacionSalir();
                ASSERT_EQ(distintos(copia(), marco), 0) << "turn " << turno_ << ": the layer against the whole redraw";
            }
        }
    }

    static std::vector<Uint8> copia()
    {
        std::vector<Uint8> v(static_cast<size_t>(screen->w) * screen->h * 3);
        SDL_LockSurface(screen);
        for (int y = 0; y < screen->h; y++) {
            const Uint8* fila = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
            for (int x = 0; x < screen->w; x++) {
                std::memcpy(&v[(static_cast<size_t>(y) * screen->w + x) * 3], fila + 4 * x, 3);
            }
        }
        SDL_UnlockSurface(screen);
        return v;
    }

    static long distintos(const std::vector<Uint8>& a, const std::vector<Uint8>& b)
    {
        long n = 0;
        for (size_t i = 0; i < a.size(); i += 3) {
            n += std::memcmp(&a[i], &b[i], 3) != 0;
        }
        return n;
    }
};

TEST_P(SalidaPorEscena, the_question_held_over_a_scene_stands_still_frame_after_frame)
{
    const CasoEscena& caso = GetParam();
    llegar(caso.escena);
    const std::vector<Uint8> fondo = copiaPantalla();
    pedirSalida();
    PreguntaSostenida::sostener(caso.escena == ESCENARIO_RESUMEN || caso.escena == ESCENARIO_FIN_PARTIDA);
    if (caso.escena == ESCENARIO_GAME_OVER) {
        // Over game over: its picture under four more sheets, edge to edge.
        const std::vector<Uint8> pregunta = PreguntaSostenida::copia();
        ponerPantalla(fondo);
        for (int i = 0; i < 4; i++) {
            pintarImagen(paleta->getFrameFullScreen(), 0, 0);
        }
        pintarConfirmacionSalir();
        EXPECT_EQ(PreguntaSostenida::distintos(PreguntaSostenida::copia(), pregunta), 0);
    }
    pulsar(380, 320);  // NO: the scene goes on from its own picture
    turno();
    EXPECT_EQ(escenario, caso.escena);
    if (caso.escena == ESCENARIO_GAME_OVER) {
        // Game over dims what the screen holds: its own picture, no trace
        // of the question's panel.
        const std::vector<Uint8> siguiente = PreguntaSostenida::copia();
        ponerPantalla(fondo);
        pintarGameOver();
        EXPECT_EQ(PreguntaSostenida::distintos(PreguntaSostenida::copia(), siguiente), 0);
    }
}

TEST_F(Ventana, the_question_held_over_play_and_from_the_pause_menu_shows_the_playfield_as_drawn_whole)
{
    llegarAJuego();
    for (int i = 0; i < 30; i++) {
        turno();  // the moflos on their way, the sea and the blocks part way through their steps
    }
    pedirSalida();
    PreguntaSostenida::sostener(true);
    pulsar(380, 320);  // NO: the pause menu
    turno();
    ASSERT_EQ(escenario, ESCENARIO_PAUSA);
    pulsar(100, 300);  // EXIT
    turno();
    PreguntaSostenida::sostener(true);
}

// A close request in the same turn as the click that leaves a scene: the
// question stands over the picture of the scene the click opens, drawn
// first, and not over the one it left; NO goes back to the new scene.
struct CasoSalto {
    const char* que;
    int desde;
    int etapa;  // the stage played
    int hacia;
};

TEST_F(Ventana, a_close_request_with_the_click_that_leaves_a_scene_asks_over_the_scene_it_opens)
{
    const CasoSalto casos[] = {
        {"the summary's click opens the map", ESCENARIO_RESUMEN, 0, ESCENARIO_FASE},
        {"the last summary's click opens the ending", ESCENARIO_RESUMEN, ULTIMA_PANTALLA, ESCENARIO_THE_END},
        {"game over's click opens the title", ESCENARIO_GAME_OVER, 0, ESCENARIO_INICIO},
        {"the ending's click opens the title", ESCENARIO_THE_END, 0, ESCENARIO_INICIO},
    };
    for (const CasoSalto& caso : casos) {
        SCOPED_TRACE(caso.que);
        SetUp();
        p = caso.etapa;
        cargarPantallaActual();
        llegar(caso.desde);
        while (bloquearEventos || (escenario == ESCENARIO_RESUMEN && contador_resumen < 92)) {
            turno();  // the summary's tally to its end
        }
        const std::vector<Uint8> dejada = copiaPantalla();
        pulsar(320, 240);
        pedirSalida();
        turno();
        const std::vector<Uint8> abierta = copiaPantalla();
        turno();
        ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);
        const std::vector<Uint8> pregunta = copiaPantalla();

        ponerPantalla(abierta);
        pintarConfirmacionSalir();
        EXPECT_EQ(distintas(copiaPantalla(), pregunta), 0) << "over the frame the new scene drew";
        ponerPantalla(dejada);
        pintarConfirmacionSalir();
        EXPECT_GT(distintas(copiaPantalla(), pregunta), 10000) << "not over the scene left";

        pulsar(380, 320);  // NO
        turno();
        EXPECT_EQ(escenario, caso.hacia);
        TearDown();
    }
}

SDL_Surface* tablero() { return paleta->getResumen(); }
SDL_Surface* continuar() { return paleta->getContinue(); }
SDL_Surface* gameOver() { return paleta->getGameOver(); }

const CasoEscena ESCENAS_SIN_JUEGO[] = {
    {"title", ESCENARIO_INICIO, nullptr, 0, 0},
    {"intro", ESCENARIO_FASE, nullptr, 0, 0},
    {"summary", ESCENARIO_RESUMEN, tablero, 127, 10},
    {"continue", ESCENARIO_FIN_PARTIDA, continuar, 150, 70},
    {"game_over", ESCENARIO_GAME_OVER, gameOver, 150, 70},
    {"ending", ESCENARIO_THE_END, nullptr, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Escenas, SalidaPorEscena, ::testing::ValuesIn(ESCENAS_SIN_JUEGO),
                         [](const ::testing::TestParamInfo<CasoEscena>& caso) { return caso.param.que; });

}  // namespace
