// What the player sees over several frames: every picture the game hands to
// the display (each SDL_Flip is caught on its way, through the linker's
// --wrap, and the screen copied), how often it does, how long each frame
// waits, and whether a scene that stands still shows the same picture frame
// after frame instead of laying its dimming sheet over the last one.
#include "test_shell_apoyo.h"

#include "paleta.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using Imagen = std::vector<Uint8>;

namespace {

Imagen copiaPantalla()
{
    SDL_LockSurface(screen);
    const Uint8* pixeles = static_cast<const Uint8*>(screen->pixels);
    Imagen copia(pixeles, pixeles + static_cast<size_t>(screen->pitch) * screen->h);
    SDL_UnlockSurface(screen);
    return copia;
}

void ponerPantalla(const Imagen& imagen)
{
    SDL_LockSurface(screen);
    std::memcpy(screen->pixels, imagen.data(), imagen.size());
    SDL_UnlockSurface(screen);
}

Uint32 pixel(const SDL_Surface* s, const Uint8* pixeles, int x, int y)
{
    Uint32 valor = 0;
    std::memcpy(&valor, pixeles + y * s->pitch + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    return valor;
}

// The share of the visible pixels of `dibujo` at (x, y) that `imagen` shows
// as they are; with `otro`, only of those where the two pictures differ.
double muestra(const Imagen& imagen, SDL_Surface* dibujo, int x, int y, SDL_Surface* otro = nullptr)
{
    int cuenta = 0, iguales = 0;
    SDL_LockSurface(dibujo);
    if (otro != nullptr) {
        SDL_LockSurface(otro);
    }
    const Uint32 rgb = ~screen->format->Amask;
    for (int j = 0; j < dibujo->h; j++) {
        for (int i = 0; i < dibujo->w; i++) {
            const Uint32 valor = pixel(dibujo, static_cast<const Uint8*>(dibujo->pixels), i, j);
            if (!pixelVisible(dibujo, valor) || x + i < 0 || y + j < 0 || x + i >= screen->w || y + j >= screen->h ||
                (otro != nullptr && pixel(otro, static_cast<const Uint8*>(otro->pixels), i, j) == valor)) {
                continue;
            }
            cuenta++;
            iguales += (pixel(screen, imagen.data(), x + i, y + j) & rgb) == (valor & rgb);
        }
    }
    if (otro != nullptr) {
        SDL_UnlockSurface(otro);
    }
    SDL_UnlockSurface(dibujo);
    return cuenta > 0 ? static_cast<double>(iguales) / cuenta : 0.0;
}

// The pictures that reached the display, in order.
std::vector<Imagen>& mostradas()
{
    static std::vector<Imagen> imagenes;
    return imagenes;
}

}  // namespace

extern "C" int __real_SDL_Flip(SDL_Surface* superficie);

extern "C" int __wrap_SDL_Flip(SDL_Surface* superficie)
{
    if (superficie == screen) {
        mostradas().push_back(copiaPantalla());
    }
    return __real_SDL_Flip(superficie);
}

namespace {

constexpr int TURNOS = 4;

class Pantallazos : public JuegoPrueba {
protected:
    void SetUp() override
    {
        JuegoPrueba::SetUp();
        mostradas().clear();
    }

    void pausa()
    {
        llegarAJuego();
        escape();
        turno();
    }

    void menu(int y)
    {
        pausa();
        pulsar(100, y);
        turno();
    }

    // The continue screen after a stage lost, and game over after RESTART
    // GAME, each shown once.
    void aContinuar()
    {
        llegarAJuego();
        perderPantalla();
        turno();
        turno();
    }
    void aGameOver()
    {
        menu(260);
        pulsar(240, 320);  // YES: restart the game
        turno();
        turno();
    }

    // The turns of a scene that stands, each with the pictures it showed
    // and the time it waited.
    struct Turno {
        int mostradas;
        Uint32 espera;
    };
    std::vector<Turno> turnos(int cuantos)
    {
        std::vector<Turno> hechos;
        for (int i = 0; i < cuantos; i++) {
            const size_t antes = mostradas().size();
            const Uint32 reloj = relojBuclePrueba();
            turno();
            hechos.push_back({static_cast<int>(mostradas().size() - antes), relojBuclePrueba() - reloj});
        }
        return hechos;
    }

    // Each turn shows one picture; the frame timer waits out one pace every
    // other turn here, where nothing but the waits moves the loop's clock.
    static void esperaMarcada(const std::vector<Turno>& hechos, Uint32 paso)
    {
        Uint32 total = 0;
        for (size_t i = 0; i < hechos.size(); i++) {
            EXPECT_EQ(hechos[i].mostradas, 1) << "turn " << i << ": every frame reaches the display once";
            total += hechos[i].espera;
        }
        EXPECT_GE(total, paso * (hechos.size() / 2)) << "the frames wait out the game's pace";
        EXPECT_LE(total, paso * hechos.size());
    }
};

// A scene that waits for the player, how to get there, and what it must
// show: its own picture drawn over the playfield, or over what stood on the
// screen before it was entered.
struct CasoQuieta {
    const char* que;
    int escena;
    void (*llegar)(Pantallazos&);
    void (*pintar)();   // the scene's own picture, laid over its background
    bool sobreJuego;    // that background is the playfield; else the screen as it was
};

class Quieta : public Pantallazos, public ::testing::WithParamInterface<CasoQuieta> {
public:
    using Pantallazos::menu;
    using Pantallazos::pausa;
    void continuar()
    {
        llegarAJuego();
        perderPantalla();
        turno();
    }
    void titulo()
    {
        turno();
        fondo = mostradas().back();
        pedirSalida();
        turno();
    }
    Imagen fondo;
};

void PrintTo(const CasoQuieta& caso, std::ostream* salida)
{
    *salida << caso.que;
}

TEST_P(Quieta, a_waiting_scene_shows_one_steady_picture_a_frame_at_the_frame_pace)
{
    const CasoQuieta& caso = GetParam();
    caso.llegar(static_cast<Quieta&>(*this));
    ASSERT_EQ(escenario, caso.escena);
    const Uint32 paso = static_cast<Uint32>(inventario->getVelocidad());

    mostradas().clear();
    esperaMarcada(turnos(TURNOS), paso);
    ASSERT_EQ(mostradas().size(), static_cast<size_t>(TURNOS));
    for (int i = 1; i < TURNOS; i++) {
        EXPECT_TRUE(mostradas()[i] == mostradas()[0]) << "frame " << i << " is not frame 0 again";
    }

    if (caso.sobreJuego) {
        pintarPantalla(p);
        // The dimming sheet covers the playfield to its very edges.
        const Imagen juego = copiaPantalla();
        for (int y : {0, ALTO_PANTALLA - 1}) {
            int distintos = 0;
            for (int x = 0; x < ANCHO_PANTALLA; x++) {
                distintos += pixel(screen, juego.data(), x, y) != pixel(screen, mostradas()[0].data(), x, y);
            }
            EXPECT_GT(distintos, ANCHO_PANTALLA * 9 / 10) << "row " << y << " is dimmed";
        }
    } else {
        ponerPantalla(fondo);
    }
    caso.pintar();
    EXPECT_TRUE(copiaPantalla() == mostradas()[0]) << "the scene stands over what it should";
}

const CasoQuieta QUIETAS[] = {
    {"pause_menu", ESCENARIO_PAUSA, [](Pantallazos& t) { static_cast<Quieta&>(t).pausa(); }, pintarPause, true},
    {"restart_stage_question", ESCENARIO_CONFIRMAR_REINICIAR,
     [](Pantallazos& t) { static_cast<Quieta&>(t).menu(220); }, pintarConfirmacionReiniciar, true},
    {"restart_game_question", ESCENARIO_CONFIRMAR_FIN,
     [](Pantallazos& t) { static_cast<Quieta&>(t).menu(260); }, pintarConfirmacionFin, true},
    {"exit_question_from_the_pause_menu", ESCENARIO_CONFIRMAR_SALIR,
     [](Pantallazos& t) { static_cast<Quieta&>(t).menu(300); }, pintarConfirmacionSalir, true},
    {"continue_screen", ESCENARIO_FIN_PARTIDA, [](Pantallazos& t) { static_cast<Quieta&>(t).continuar(); },
     pintarFinPartida, true},
    {"exit_question_over_the_title", ESCENARIO_CONFIRMAR_SALIR,
     [](Pantallazos& t) { static_cast<Quieta&>(t).titulo(); }, pintarConfirmacionSalir, false},
};

INSTANTIATE_TEST_SUITE_P(Escenas, Quieta, ::testing::ValuesIn(QUIETAS),
                         [](const ::testing::TestParamInfo<CasoQuieta>& caso) { return caso.param.que; });

// Every other scene: each turn hands one frame to the display (in play,
// one that would repeat the picture on the screen is not handed again),
// and the turns wait their scene's pace (the frame pace every other turn
// here, or a fixed wait every turn).
struct CasoEscena {
    const char* que;
    int escena;
    void (*llegar)(Pantallazos&);
    Uint32 espera;  // ms over the turns
};

class UnaPorTurno : public Pantallazos, public ::testing::WithParamInterface<CasoEscena> {
public:
    using Pantallazos::ganarPantalla;
    using Pantallazos::llegarAJuego;
    using Pantallazos::perderPantalla;
    using Pantallazos::pulsar;
    using Pantallazos::turno;
};

void PrintTo(const CasoEscena& caso, std::ostream* salida)
{
    *salida << caso.que;
}

TEST_P(UnaPorTurno, every_turn_of_the_scene_reaches_the_display)
{
    const CasoEscena& caso = GetParam();
    caso.llegar(*this);
    Uint32 espera = 0;
    for (int i = 0; i < TURNOS; i++) {
        const Turno hecho = turnos(1).front();
        ASSERT_EQ(escenario, caso.escena);
        if (caso.escena == ESCENARIO_JUEGO && hecho.mostradas == 0) {
            ASSERT_FALSE(mostradas().empty());
            EXPECT_TRUE(copiaPantalla() == mostradas().back()) << "turn " << i << " changed the picture unshown";
        } else {
            EXPECT_EQ(hecho.mostradas, 1) << "turn " << i;
        }
        espera += hecho.espera;
    }
    EXPECT_EQ(espera, caso.espera);
}

const CasoEscena ESCENAS[] = {
    {"title", ESCENARIO_INICIO, [](Pantallazos&) {}, TURNOS * 50},
    {"intro", ESCENARIO_FASE,
     [](Pantallazos& t) {
         static_cast<UnaPorTurno&>(t).pulsar(320, 240);
         static_cast<UnaPorTurno&>(t).turno();
     },
     TURNOS * 20},
    {"play", ESCENARIO_JUEGO, [](Pantallazos& t) { static_cast<UnaPorTurno&>(t).llegarAJuego(); },
     TURNOS / 2 * TICK_INTERVAL_INICIAL},
    {"summary", ESCENARIO_RESUMEN,
     [](Pantallazos& t) {
         static_cast<UnaPorTurno&>(t).llegarAJuego();
         static_cast<UnaPorTurno&>(t).ganarPantalla();
         static_cast<UnaPorTurno&>(t).turno();
     },
     TURNOS * 20},
    {"continue", ESCENARIO_FIN_PARTIDA,
     [](Pantallazos& t) {
         static_cast<UnaPorTurno&>(t).llegarAJuego();
         static_cast<UnaPorTurno&>(t).perderPantalla();
         static_cast<UnaPorTurno&>(t).turno();
     },
     TURNOS / 2 * TICK_INTERVAL_INICIAL},
    {"ending", ESCENARIO_THE_END, [](Pantallazos&) { escenario = ESCENARIO_THE_END; }, TURNOS * 20},
};

INSTANTIATE_TEST_SUITE_P(Escenas, UnaPorTurno, ::testing::ValuesIn(ESCENAS),
                         [](const ::testing::TestParamInfo<CasoEscena>& caso) { return caso.param.que; });

// Game over dims what it stands over a little more each frame, by design;
// every one of those frames must still be shown, at the frame pace.
TEST_F(Pantallazos, game_over_shows_each_of_its_frames_at_the_frame_pace)
{
    menu(260);
    pulsar(240, 320);  // YES: restart the game
    turno();
    ASSERT_EQ(escenario, ESCENARIO_GAME_OVER);
    const Uint32 paso = static_cast<Uint32>(inventario->getVelocidad());
    mostradas().clear();
    esperaMarcada(turnos(TURNOS), paso);
    // The board at (150, 70), under the score and a grain of the overlay.
    EXPECT_GT(muestra(mostradas().back(), paleta->getGameOver(), 150, 70), 0.8);
}

// A click on the title, or a continue, shows its answer (the pressed title,
// the apple spent) for half a second before moving on.
TEST_F(Pantallazos, a_click_that_starts_shows_its_answer_for_half_a_second)
{
    turno();
    ASSERT_FALSE(mostradas().empty());
    EXPECT_GT(muestra(mostradas().back(), paleta->getPrincipal(0), 0, 0, paleta->getPrincipal(1)), 0.8)
        << "the title shows its own picture";
    pulsar(320, 240);
    std::vector<Turno> hechos = turnos(1);
    ASSERT_EQ(escenario, ESCENARIO_FASE);
    EXPECT_EQ(hechos[0].mostradas, 1);
    EXPECT_GE(hechos[0].espera, 500u);
    EXPECT_GT(muestra(mostradas().back(), paleta->getPrincipal(1), 0, 0, paleta->getPrincipal(0)), 0.8)
        << "the title shows its pressed picture";

    turno();
    llegarAJuego();
    perderPantalla();
    turno();
    ASSERT_EQ(escenario, ESCENARIO_FIN_PARTIDA);
    turno();
    pulsar(320, 240);
    hechos = turnos(1);
    EXPECT_EQ(hechos[0].mostradas, 1);
    EXPECT_GE(hechos[0].espera, 500u);
}

// The exit question asked from the pause menu or one of its questions
// stands over the playfield, and its NO goes back to the pause menu.
class SalidaDeMenu : public Pantallazos, public ::testing::WithParamInterface<int> {};

TEST_P(SalidaDeMenu, the_exit_question_over_a_pause_menu_shows_the_playfield_and_no_returns_to_the_menu)
{
    const int escena = GetParam();
    if (escena == ESCENARIO_PAUSA) {
        pausa();
    } else {
        menu(escena == ESCENARIO_CONFIRMAR_REINICIAR ? 220 : 260);
    }
    ASSERT_EQ(escenario, escena);
    pedirSalida();
    turno();
    ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);
    ASSERT_FALSE(mostradas().empty());
    pintarPantalla(p);
    pintarConfirmacionSalir();
    EXPECT_TRUE(copiaPantalla() == mostradas().back()) << "the question stands over the playfield";

    pulsar(380, 320);  // NO
    turno();
    EXPECT_EQ(escenario, ESCENARIO_PAUSA);
    pintarPantalla(p);
    pintarPause();
    EXPECT_TRUE(copiaPantalla() == mostradas().back()) << "the pause menu, as it was";
}

INSTANTIATE_TEST_SUITE_P(Menus, SalidaDeMenu,
                         ::testing::Values(ESCENARIO_PAUSA, ESCENARIO_CONFIRMAR_REINICIAR, ESCENARIO_CONFIRMAR_FIN));

// Game over draws over what the screen holds: after the exit question's NO
// it must carry on from its own picture, not from the question's.
TEST_F(Pantallazos, no_to_the_exit_question_over_game_over_carries_on_from_game_overs_picture)
{
    menu(260);
    pulsar(240, 320);
    turno();
    turno();
    ASSERT_EQ(escenario, ESCENARIO_GAME_OVER);
    ASSERT_FALSE(mostradas().empty());
    const Imagen antes = mostradas().back();
    pedirSalida();
    turno();
    ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_SALIR);
    pulsar(380, 320);  // NO
    turno();
    ASSERT_EQ(escenario, ESCENARIO_GAME_OVER);
    ponerPantalla(antes);
    pintarGameOver();
    EXPECT_TRUE(copiaPantalla() == mostradas().back());
}

// The title's sea runs through its thirteen frames, over and over.
TEST_F(Pantallazos, the_titles_sea_runs_through_its_frames_in_turn)
{
    std::vector<int> vistos;
    for (int i = 0; i < 200; i++) {
        turno();
        if (vistos.empty() || vistos.back() != frame_inicio_temp) {
            vistos.push_back(frame_inicio_temp);
        }
    }
    ASSERT_GE(vistos.size(), 27u) << "two rounds at least";
    for (size_t i = 1; i < vistos.size(); i++) {
        EXPECT_EQ(vistos[i], (vistos[i - 1] + 1) % 13) << "step " << i;
    }
}

// The continue screen shows one apple more than the credits, in a row from
// (190, 200) 20 px apart.
TEST_F(Pantallazos, the_continue_screen_lines_up_its_apples)
{
    inventario->incrementarCreditos();
    llegarAJuego();
    perderPantalla();
    turno();
    turno();
    ASSERT_EQ(escenario, ESCENARIO_FIN_PARTIDA);
    const int manzanas = inventario->getCreditos() + 1;
    for (int m = 1; m <= manzanas + 1; m++) {
        const double parecido = muestra(mostradas().back(), paleta->getObjetoInferior(3), 170 + 20 * m, 200);
        if (m <= manzanas) {
            EXPECT_GT(parecido, 0.8) << "apple " << m;
        } else {
            EXPECT_LT(parecido, 0.5) << "no apple more";
        }
    }
}

// The pause menu writes each of its items in white; without an apple left
// RESTART STAGE is gone.
TEST_F(Pantallazos, the_pause_menu_writes_its_items)
{
    const struct {
        const char* texto;
        int y;
    } items[] = {{"RESTART STAGE", 205}, {"RESTART GAME", 245}, {"EXIT", 285}};
    for (bool conManzana : {true, false}) {
        SCOPED_TRACE(conManzana ? "an apple left" : "no apple left");
        SetUp();
        if (!conManzana) {
            inventario->decrementarCreditos();
            inventario->decrementarCreditos();
        }
        pausa();
        ASSERT_EQ(escenario, ESCENARIO_PAUSA);
        const Imagen& imagen = mostradas().back();
        for (const auto& item : items) {
            SCOPED_TRACE(item.texto);
            SDL_Surface* texto = TTF_RenderText_Solid(font, item.texto, colorTexto);
            ASSERT_NE(texto, nullptr);
            int tinta = 0, blancos = 0;
            SDL_LockSurface(texto);
            for (int j = 0; j < texto->h; j++) {
                for (int i = 0; i < texto->w; i++) {
                    tinta += static_cast<const Uint8*>(texto->pixels)[j * texto->pitch + i] != 0;
                    Uint8 r, g, b;
                    SDL_GetRGB(pixel(screen, imagen.data(), 170 + i, item.y + j), screen->format, &r, &g, &b);
                    blancos += r == 255 && g == 255 && b == 255;
                }
            }
            SDL_UnlockSurface(texto);
            SDL_FreeSurface(texto);
            const bool escrito = conManzana || item.y != 205;
            if (escrito) {
                EXPECT_GT(blancos, tinta / 2);
            } else {
                EXPECT_LT(blancos, tinta / 10);
            }
        }
    }
}

// Where the full ink of `texto` (its opaque pixels) shows pure white in
// `imagen`, searched a few pixels around (x, y): the place that shows most
// of it, its share, and whether another place shows as much.
struct Tinta {
    int x, y;
    double parte;
    bool empate;
};

Tinta buscarTinta(const Imagen& imagen, TTF_Font* fuente, const std::string& texto, int x, int y)
{
    constexpr int RADIO = 3;
    SDL_Surface* letras = TTF_RenderText_Blended(fuente, texto.c_str(), colorTexto);
    if (letras == nullptr) {
        return {x, y, 0.0, false};
    }
    std::vector<std::pair<int, int>> llenos;
    SDL_LockSurface(letras);
    for (int j = 0; j < letras->h; j++) {
        for (int i = 0; i < letras->w; i++) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(pixel(letras, static_cast<const Uint8*>(letras->pixels), i, j), letras->format, &r, &g, &b, &a);
            if (a == 255) {
                llenos.emplace_back(i, j);
            }
        }
    }
    SDL_UnlockSurface(letras);
    SDL_FreeSurface(letras);
    Tinta mejor{x, y, -1.0, false};
    for (int dy = -RADIO; dy <= RADIO; dy++) {
        for (int dx = -RADIO; dx <= RADIO; dx++) {
            int blancos = 0;
            for (const auto& [i, j] : llenos) {
                Uint8 r, g, b;
                SDL_GetRGB(pixel(screen, imagen.data(), x + dx + i, y + dy + j), screen->format, &r, &g, &b);
                blancos += r == 255 && g == 255 && b == 255;
            }
            const double parte = llenos.empty() ? 0.0 : static_cast<double>(blancos) / llenos.size();
            if (parte > mejor.parte) {
                mejor = {x + dx, y + dy, parte, false};
            } else if (parte == mejor.parte) {
                mejor.empate = true;
            }
        }
    }
    return mejor;
}

// Every text of the standing scenes starts its ink exactly where it belongs:
// the score on the continue screen and on game over, the pause menu's items
// right of their cursor, and a question's lines (centred on the panel, 20 px
// apart from y 205) over YES and NO.
TEST_F(Pantallazos, the_standing_scenes_write_each_text_exactly_in_its_place)
{
    constexpr int PUNTOS = 1234567;
    const std::string puntuacion = "000000001234567";
    const int anchoPanel = paleta->getPause()->w;
    const auto centrada = [anchoPanel](const char* linea) {
        int ancho = 0, alto = 0;
        TTF_SizeText(font_medio, linea, &ancho, &alto);
        return 150 + (anchoPanel - ancho) / 2;
    };
    struct Texto {
        TTF_Font* fuente;
        std::string texto;
        int x, y;
    };
    const struct {
        const char* escena;
        std::function<void()> llegar;
        std::vector<Texto> textos;
    } escenas[] = {
        {"continue",
         [this] {
             aContinuar();
             ASSERT_EQ(escenario, ESCENARIO_FIN_PARTIDA);
         },
         {{font, puntuacion, 170, 400}}},
        {"game over",
         [this] {
             aGameOver();
             ASSERT_EQ(escenario, ESCENARIO_GAME_OVER);
         },
         {{font, puntuacion, 170, 200}}},
        {"pause menu",
         [this] {
             pausa();
             ASSERT_EQ(escenario, ESCENARIO_PAUSA);
         },
         {{font, "RESTART STAGE", 190, 205}, {font, "RESTART GAME", 190, 245}, {font, "EXIT", 190, 285}}},
        {"restart-game question",
         [this] {
             menu(260);
             ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_FIN);
         },
         {{font_medio, "ARE YOU SURE YOU WANT TO", centrada("ARE YOU SURE YOU WANT TO"), 205},
          {font_medio, "RESTART THE GAME AND", centrada("RESTART THE GAME AND"), 225},
          {font_medio, "START FROM THE BEGINNING?", centrada("START FROM THE BEGINNING?"), 245},
          {font, "YES", 200, 325},
          {font, "NO", 360, 325}}},
    };
    for (const auto& escena : escenas) {
        SCOPED_TRACE(escena.escena);
        SetUp();
        inventario->incrementarPuntuacion(PUNTOS - inventario->getPuntuacion());
        escena.llegar();
        ASSERT_FALSE(mostradas().empty());
        const Imagen imagen = mostradas().back();
        for (const Texto& t : escena.textos) {
            SCOPED_TRACE(t.texto);
            const Tinta hallada = buscarTinta(imagen, t.fuente, t.texto, t.x, t.y);
            EXPECT_EQ(hallada.x, t.x);
            EXPECT_EQ(hallada.y, t.y);
            EXPECT_GT(hallada.parte, 0.9);
            EXPECT_FALSE(hallada.empate);
        }
    }
}

// The ending's picture rises in place over the sea.
TEST_F(Pantallazos, the_ending_shows_its_picture_in_place)
{
    escenario = ESCENARIO_THE_END;
    turnos(30);
    ASSERT_EQ(escenario, ESCENARIO_THE_END);
    EXPECT_GT(muestra(mostradas().back(), paleta->getTheEnd(), 0, -pos_letras_aux), 0.8);
}

// Each of the five clouds drifts over the title: the frame shows it laid
// over the sea and the title picture, as SDL blends them.
TEST_F(Pantallazos, the_title_shows_each_of_its_clouds)
{
    for (int i = 0; i < 5; i++) {
        pos_x[i] = 100 + 60 * i;  // apart, in the sky
    }
    turno();
    ASSERT_FALSE(mostradas().empty());
    const Imagen titulo = mostradas().back();
    SDL_Surface* nube = paleta->getPrincipal(2);
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        pintarMar();
        pintarImagen(paleta->getPrincipal(0), 0, 0);
        pintarImagen(nube, pos_x[i], pos_y[i]);
        const Imagen esperado = copiaPantalla();
        int cuenta = 0, iguales = 0;
        SDL_LockSurface(nube);
        for (int j = 0; j < nube->h; j++) {
            for (int k = 0; k < nube->w; k++) {
                const int x = pos_x[i] + k, y = pos_y[i] + j;
                bool otra = false;  // under another cloud's box
                for (int o = 0; o < 5; o++) {
                    otra |= o != i && x >= pos_x[o] && x < pos_x[o] + nube->w && y >= pos_y[o] && y < pos_y[o] + nube->h;
                }
                if (otra || x >= screen->w || y >= screen->h ||
                    !pixelVisible(nube, pixel(nube, static_cast<const Uint8*>(nube->pixels), k, j))) {
                    continue;
                }
                cuenta++;
                iguales += pixel(screen, titulo.data(), x, y) == pixel(screen, esperado.data(), x, y);
            }
        }
        SDL_UnlockSurface(nube);
        ASSERT_GT(cuenta, 100) << "the cloud shows in the sky";
        EXPECT_GT(static_cast<double>(iguales) / cuenta, 0.8) << iguales << " of " << cuenta;
    }
}

// The stage map sends the title's clouds back to the left edge: the next
// title starts them over from there.
TEST_F(Pantallazos, the_intro_sends_every_title_cloud_back_to_the_corner)
{
    for (int i = 0; i < 5; i++) {
        pos_x[i] = 200 + i;
        pos_y[i] = 300 + i;
    }
    pulsar(320, 240);
    turno();
    turno();
    ASSERT_EQ(escenario, ESCENARIO_FASE);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(pos_x[i], 0) << "cloud " << i;
        EXPECT_EQ(pos_y[i], 0) << "cloud " << i;
    }
}

}  // namespace

// On a touch screen every prompt says TAP where it says CLICK: the title,
// the stage map, the continue and game over panels show their TAP words
// (and with a mouse their CLICK ones), and the summary's prompt stands
// about the same centre.
TEST_F(Pantallazos, on_a_touch_screen_the_prompts_say_tap_where_they_say_click)
{
    struct Tactil {
        Tactil() { pantallaTactil = true; }
        ~Tactil() { pantallaTactil = false; }
    };
    const struct {
        const char* escena;
        SDL_Surface* click;
        int aviso;
        int x, y;
        std::function<void()> llegar;
    } avisos[] = {
        {"title", paleta->getPrincipal(0), TACTIL_PRINCIPAL, 0, 0, [this] { turno(); }},
        {"stage map", paleta->getFase(0), TACTIL_FASE, 0, 0,
         [this] {
             pulsar(320, 240);
             turno();
             turno();
             ASSERT_EQ(escenario, ESCENARIO_FASE);
         }},
        {"continue", paleta->getContinue(), TACTIL_CONTINUE, 150, 70,
         [this] {
             aContinuar();
             ASSERT_EQ(escenario, ESCENARIO_FIN_PARTIDA);
         }},
        {"game over", paleta->getGameOver(), TACTIL_GAMEOVER, 150, 70,
         [this] {
             aGameOver();
             ASSERT_EQ(escenario, ESCENARIO_GAME_OVER);
         }},
    };
    for (bool tactil : {false, true}) {
        for (const auto& aviso : avisos) {
            SCOPED_TRACE(std::string(aviso.escena) + (tactil ? " on a touch screen" : " with a mouse"));
            SetUp();
            std::unique_ptr<Tactil> toque(tactil ? new Tactil : nullptr);
            aviso.llegar();
            ASSERT_FALSE(mostradas().empty());
            // Where the two pictures differ: the one words show, the other's not.
            SDL_Surface* tap = paleta->getTactil(aviso.aviso);
            const double conTap = muestra(mostradas().back(), tap, aviso.x, aviso.y, aviso.click);
            const double conClick = muestra(mostradas().back(), aviso.click, aviso.x, aviso.y, tap);
            EXPECT_GT(tactil ? conTap : conClick, 0.8) << "its own words show";
            EXPECT_LT(tactil ? conClick : conTap, 0.2) << "the other words do not";
        }
    }

    const auto centroAviso = [this](bool tactil) {
        SetUp();
        std::unique_ptr<Tactil> toque(tactil ? new Tactil : nullptr);
        llegarAJuego();
        ganarPantalla();
        for (int i = 0; i < 120 && (escenario != ESCENARIO_RESUMEN || bloquearEventos || contador_resumen < 93); i++) {
            turno();
        }
        // Looked for about the centre of the mouse's prompt, which starts at
        // (329, 302).
        int anchoClick = 0, ancho = 0, alto = 0;
        TTF_SizeText(font_medio, "CLICK TO GO ON", &anchoClick, &alto);
        const char* texto = tactil ? "TAP TO GO ON" : "CLICK TO GO ON";
        TTF_SizeText(font_medio, texto, &ancho, &alto);
        const Tinta hallada = buscarTinta(mostradas().back(), font_medio, texto, 329 + (anchoClick - ancho) / 2, 302);
        EXPECT_GT(hallada.parte, 0.9) << texto;
        EXPECT_FALSE(hallada.empate) << texto;
        return hallada.x + ancho / 2.0;
    };
    const double conRaton = centroAviso(false);
    EXPECT_NEAR(centroAviso(true), conRaton, 1.0) << "the summary's TAP prompt stands where its CLICK one does";
}
