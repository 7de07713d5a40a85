// Random play, headless and unpaced: seeded random SDL events (mouse motion
// anywhere, every button, keys with and without Escape held, quit requests,
// events the game ignores) are pushed into SDL's queue and read by the
// game's own input handler inside its own frame loop, turn after turn. The
// loop runs on a clock of its own that the waits move on, so a run is the
// same on every machine and an hour of game time takes minutes.
//
// After every turn it checks what must always hold (scene, stage, stock,
// moflo counts, credits, every cell of the current stage and the pointer
// grid). A run that breaks one prints the seed, the turn and the last events
// and exits with status 1.
//
// Random clicks alone seldom win or lose a stage in time, so play is
// biased: a new game may start at any stage (the last one more often), a
// stage may be played by its recorded solution (with random motion around
// it) or, after a while, have its remaining moflos counted as saved or as
// lost, as a player would have made them; the scrolling ending is usually
// ended by a click but now and then left to run out. Where the player
// confirms leaving, a new game starts instead.
//
// No scene may last longer than the game lets it: a stage not paused runs
// out of countdown within 90 s of game time, a summary unlocks input by its
// 90th frame, the ending hands over to game over once its scroll has run
// out, and every scene that waits for a click gets one within a few turns.
// A run that sees a scene outlast its bound fails as a broken invariant
// does. A patient run (--paciente) plays every attempt without a pause or a
// decree, stops once a stage has been lost to the countdown and fails if
// none ever is. With --todas-las-escenas, attempts are not patient and the
// ending is clicked away until every scene has been seen, since waiting
// only delays the rest.
//
// Usage: fuzz_eventos [--eventos N] [--turnos N] [--minutos M] [--semilla S]
//                     [--ticks T] [--soluciones DIR] [--todas-las-escenas]
//                     [--paciente] [--memoria] [--crecimiento-kb K] [--detalle]
// The run stops at the first bound reached (20000 events when none is
// given); with --todas-las-escenas also as soon as every scene has been
// entered, and fails if a bound comes first. --ticks starts the loop's tick
// count at T (for instance just before it wraps round). --memoria samples
// the resident set every 10 s of game time and fails when it grows by more
// than K kB (1024) after the first minute. --detalle lists scene changes.
// --soluciones names the directory of the recorded solutions; a stage file
// that is missing or has a faulty line ends the run before it starts.
#include "escena_prueba.h"
#include "etapas_solucion.h"
#include "inventario.h"
#include "main.h"
#include "pantalla.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#ifndef MOFLOS_DIR_SOLUCIONES
#define MOFLOS_DIR_SOLUCIONES "stages/soluciones"
#endif

namespace {

// --- The loop's own clock -----------------------------------------------------
// Game time: every wait moves it on, and every turn costs one millisecond of
// work, so that the clock also runs when the frame interval is 0 or less.
// The loop's 32-bit tick count may start anywhere (--ticks), for instance
// just before it wraps round; the countdown's clock counts on from 1000.
constexpr Uint32 TRABAJO_POR_TURNO_MS = 1;
constexpr Uint32 ESPERA_MAS_LARGA_MS = 500;  // the clicked title, the spent apple
Uint32 ticksIniciales = 1000;
std::atomic<long long> msJuego{0};
std::atomic<Uint32> esperaMasLarga{0};

Uint32 relojJuego()
{
    return ticksIniciales + static_cast<Uint32>(msJuego.load());
}

void avanzar(Uint32 ms)
{
    msJuego += ms;
}

void esperaJuego(Uint32 ms)
{
    if (ms > esperaMasLarga.load()) {
        esperaMasLarga = ms;
    }
    avanzar(ms);
}

long long relojInventarioJuego()
{
    return 1000 + msJuego.load();
}

// --- Options ------------------------------------------------------------------
struct Opciones {
    long long eventos = 0;        // 0: no bound
    long long turnos = 0;
    double minutos = 0.0;
    Uint32 ticks = 1000;          // the loop's tick count at start
    unsigned semilla = 1;
    std::string soluciones = MOFLOS_DIR_SOLUCIONES;
    bool todasLasEscenas = false; // stop once every scene was reached; fail if a bound comes first
    bool paciente = false;        // patient attempts only; stop once one is lost to the countdown
    bool memoria = false;
    bool detalle = false;          // list every scene change
    long crecimientoKb = 1024;
};

bool leerOpciones(int argc, char** argv, Opciones& o)
{
    for (int i = 1; i < argc; i++) {
        const std::string a = argv[i];
        auto valor = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--todas-las-escenas") {
            o.todasLasEscenas = true;
        } else if (a == "--paciente") {
            o.paciente = true;
        } else if (a == "--detalle") {
            o.detalle = true;
        } else if (a == "--memoria") {
            o.memoria = true;
        } else if ((a == "--eventos" || a == "--turnos" || a == "--minutos" || a == "--semilla" || a == "--ticks" ||
                    a == "--soluciones" || a == "--crecimiento-kb") &&
                   (v = valor()) != nullptr) {
            if (a == "--eventos") o.eventos = std::atoll(v);
            if (a == "--turnos") o.turnos = std::atoll(v);
            if (a == "--minutos") o.minutos = std::atof(v);
            if (a == "--ticks") o.ticks = static_cast<Uint32>(std::strtoul(v, nullptr, 10));
            if (a == "--semilla") o.semilla = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
            if (a == "--soluciones") o.soluciones = v;
            if (a == "--crecimiento-kb") o.crecimientoKb = std::atol(v);
        } else {
            std::fprintf(stderr, "fuzz_eventos: unknown or incomplete option %s\n", a.c_str());
            return false;
        }
    }
    if (o.eventos == 0 && o.turnos == 0 && o.minutos == 0.0) {
        o.eventos = 20000;
    }
    return true;
}

// --- Figures ------------------------------------------------------------------
constexpr int ESCENAS = 12;
const char* const NOMBRES_ESCENAS[ESCENAS] = {
    "NINGUNO", "INICIO", "JUEGO", "FASE", "RESUMEN", "FIN_PARTIDA", "GAME_OVER",
    "PAUSA", "THE_END", "CONFIRMAR_REINICIAR", "CONFIRMAR_FIN", "CONFIRMAR_SALIR",
};

enum TipoEvento { MOVIMIENTO, BOTON, BOTON_SUELTO, TECLA, TECLA_SUELTA, SALIR, OTRO, TIPOS_EVENTO };
const char* const NOMBRES_EVENTOS[TIPOS_EVENTO] = {
    "motion", "button down", "button up", "key down", "key up", "quit", "other",
};

struct Cifras {
    long long eventos = 0;
    long long porTipo[TIPOS_EVENTO] = {};
    long long turnos = 0;
    long long turnosEn[ESCENAS] = {};
    long long entradasEn[ESCENAS] = {};
    long long transiciones[ESCENAS][ESCENAS] = {};
    long long salidas = 0;         // YES in the exit question
    long long salidaTrasClic = 0;  // the question asked over a scene a click opened in its turn
    long long partidas = 1;
    long long intentos = 0;        // stage attempts (loads played)
    long long ganadas = 0;         // summaries entered
    long long porSolucion = 0, porDecreto = 0;
    long long tiempoAgotado = 0;   // stages lost to the countdown
    long long bloquesPuestos = 0, bloquesQuitados = 0;
    bool etapaJugada[NUMERO_PANTALLAS] = {};
};

// --- Invariants -------------------------------------------------------------
std::string fallo;

void romper(const char* formato, int a = 0, int b = 0, int c = 0, int d = 0, int e = 0)
{
    if (!fallo.empty()) return;
    char texto[256];
    std::snprintf(texto, sizeof texto, formato, a, b, c, d, e);
    fallo = texto;
}

bool enTabla(int valor, const int* tabla, int n)
{
    return std::find(tabla, tabla + n, valor) != tabla + n;
}

constexpr int DIRECCIONES[] = {DERARR, DERABJ, IZQABJ, IZQARR};
constexpr int ACCIONES_MOFLO[] = {
    ACCION_CAMINANDO, ACCION_SALTANDO_MISMO_NIVEL, ACCION_SALTANDO_NIVEL_SUPERIOR,
    ACCION_SALTANDO_NIVEL_INFERIOR, ACCION_MURIENDO, ACCION_MUERTO,
};
constexpr int BLOQUE_ULTIMO_TIPO = 13;
constexpr int MASCARA_BLOQUE_ALTA = static_cast<int>(0xFF000000u);
constexpr int BLOQUE_FRAMES = 4;

void comprobarCeldas(int etapa)
{
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                const int tipoBloque = pantalla->getTipoBloque(etapa, n, f, c) >> 16;
                const int frameBloque = pantalla->getFrameBloque(etapa, n, f, c) >> 8;
                if (tipoBloque > BLOQUE_ULTIMO_TIPO) {
                    romper("block kind %d at (%d, %d, %d)", tipoBloque, n, f, c);
                }
                if (frameBloque >= BLOQUE_FRAMES) {
                    romper("block frame %d at (%d, %d, %d)", frameBloque, n, f, c);
                }
                const int tipo = pantalla->getTipoObjeto(etapa, n, f, c);
                const int direccion = pantalla->getDireccionObjeto(etapa, n, f, c);
                const int accion = pantalla->getAccionObjeto(etapa, n, f, c);
                const bool hayObjeto = pantalla->isObjeto(etapa, n, f, c);
                if (tipo > OBJETO_RELOJ_ROJO) {
                    romper("object kind %d at (%d, %d, %d)", tipo >> 24, n, f, c);
                } else if (tipo == OBJETO_MOFLO || tipo == OBJETO_MOFLO_2) {
                    if (!enTabla(direccion, DIRECCIONES, 4)) {
                        romper("moflo direction 0x%x at (%d, %d, %d)", direccion, n, f, c);
                    }
                    if (!enTabla(accion, ACCIONES_MOFLO, 6)) {
                        romper("moflo action 0x%x at (%d, %d, %d)", accion, n, f, c);
                    }
                } else if (tipo != OBJETO_NINGUNO) {
                    if (direccion != 0 || accion != ACCION_NINGUNA) {
                        romper("item with direction 0x%x, action 0x%x at (%d, %d, %d)", direccion,
                               accion, n, f, c);
                    }
                } else if (hayObjeto) {
                    romper("a cell of no kind holding bits at (%d, %d, %d)", n, f, c);
                }
            }
        }
    }
    // Cells outside the grid read as empty.
    if (pantalla->getTipoBloque(etapa, NUMERO_NIVELES, 0, 0) != 0 ||
        pantalla->getTipoObjeto(etapa, 0, NUMERO_FILAS, 0) != 0) {
        romper("a cell outside the grid is not empty");
    }
}

// A moflo that is still walking or jumping (not a dying copy).
bool mofloEnCamino(int etapa, int n, int f, int c)
{
    const int tipo = pantalla->getTipoObjeto(etapa, n, f, c);
    const int accion = pantalla->getAccionObjeto(etapa, n, f, c);
    return (tipo == OBJETO_MOFLO || tipo == OBJETO_MOFLO_2) && accion != ACCION_MURIENDO &&
           accion != ACCION_MUERTO;
}

int mofloEnCaminoTotal(int etapa)
{
    int total = 0;
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                total += mofloEnCamino(etapa, n, f, c) ? 1 : 0;
            }
        }
    }
    return total;
}

// The stage the moflo counters belong to: game over and the ending set p
// back to 0 while the counters still tell of the stage just finished, also
// while the exit question is asked over them.
int etapaContada = 0;
int escenaBajoSalida = ESCENARIO_NINGUNO;  // where the exit question was asked

// The scene the exit question stands over, from the scene the turn began
// in: a click earlier in the same turn may have moved the game on before the
// quit request came. The summary's click opens the next stage's intro, or
// after the last stage the ending with p back to 0.
int escenaBajoPregunta(int escenaAntes, int etapaAntes)
{
    if (escenaAntes == ESCENARIO_RESUMEN && p != etapaAntes) {
        return etapaAntes == ULTIMA_PANTALLA ? ESCENARIO_THE_END : ESCENARIO_FASE;
    }
    return escenaAntes;
}

bool etapaAcabada()
{
    const int escena = escenario == ESCENARIO_CONFIRMAR_SALIR ? escenaBajoSalida : escenario;
    return escena == ESCENARIO_GAME_OVER || escena == ESCENARIO_THE_END;
}

void comprobar()
{
    if (escenario < ESCENARIO_INICIO || escenario > ESCENARIO_CONFIRMAR_SALIR) {
        romper("scene %d", escenario);
    }
    if (p < 0 || p >= NUMERO_PANTALLAS) {
        romper("stage %d", p);
        return;
    }
    // Only the summary's count locks input; anywhere else a lock would
    // leave the player with no way on.
    if (bloquearEventos && escenario != ESCENARIO_RESUMEN) {
        romper("input locked in scene %d", escenario);
    }
    for (int i = 0; i < NUMERO_TIPOS_BLOQUES; i++) {
        if (inventario->getNumeroBloques(i) < 0) {
            romper("stock %d of index %d", inventario->getNumeroBloques(i), i);
        }
    }
    const int seleccionado = inventario->getBloqueSelccionado();
    if (seleccionado < 0 || seleccionado >= NUMERO_TIPOS_BLOQUES) {
        romper("selected stock index %d", seleccionado);
    }
    if (!etapaAcabada()) {
        etapaContada = p;
    }
    const int salvados = inventario->getRovire();
    const int perdidos = inventario->getRovireMuertos();
    if (salvados < 0 || perdidos < 0 || salvados + perdidos > pantalla->getRovire(etapaContada)) {
        romper("saved %d + lost %d of %d moflos on stage %d", salvados, perdidos,
               pantalla->getRovire(etapaContada), etapaContada);
    }
    // Every moflo of the stage is on its way, saved or lost: none is lost
    // twice, none disappears uncounted. (Game over and the ending have set
    // p back to 0 without loading it.)
    if (!etapaAcabada()) {
        const int enCamino = mofloEnCaminoTotal(p);
        if (enCamino + salvados + perdidos != pantalla->getRovire(p)) {
            romper("%d moflos on their way, %d saved, %d lost, of %d on stage %d", enCamino, salvados,
                   perdidos, pantalla->getRovire(p), p);
        }
    }
    if (inventario->getCreditos() < SIN_CREDITOS) {
        romper("credits %d", inventario->getCreditos());
    }
    if (inventario->getPuntuacion() < 0) {
        romper("score %d", inventario->getPuntuacion());
    }
    for (int f = 0; f < NUMERO_FILAS; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            const int codigo = pantalla->getTipoPuntero(f, c);
            if (codigo < PUNTERO_NINGUNO || codigo > PUNTERO_MANZANA) {
                romper("pointer code %d at (%d, %d)", codigo, f, c);
            }
        }
    }
    comprobarCeldas(p);
}

// --- Random events ------------------------------------------------------------
std::mt19937 azar;

int entre(int a, int b)  // inclusive
{
    return std::uniform_int_distribution<int>(a, b)(azar);
}

bool probabilidad(double q)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(azar) < q;
}

struct Punto {
    int x, y;
};

// Hot spots of the menus: the pause items and the answers.
constexpr Punto PUNTOS_MENU[] = {
    {10, 200}, {255, 220}, {500, 239}, {20, 240}, {300, 280}, {500, 260},
    {11, 281}, {250, 300}, {499, 320}, {200, 300}, {240, 325}, {279, 349},
    {350, 300}, {380, 325}, {411, 349}, {9, 220}, {501, 300}, {280, 320},
    {349, 320}, {412, 330}, {300, 199}, {300, 321},
};
constexpr int BORDES_X[] = {0, 1, 19, 20, 21, 319, 320, 619, 620, 638, 639};
constexpr int BORDES_Y[] = {0, 1, 19, 20, 419, 420, 438, 439, 440, 441, 459, 460, 478, 479};

bool escenaDeMenu(int escena)
{
    return escena == ESCENARIO_PAUSA || escena >= ESCENARIO_CONFIRMAR_REINICIAR;
}

// The middle of the pause item that opens each confirmation.
constexpr Punto ITEM_DE_CONFIRMACION[] = {{250, 220}, {250, 260}, {250, 300}};

bool alcanzada(int escena);

Punto puntoAzar(int escena)
{
    const int r = entre(0, 99);
    if (escena == ESCENARIO_PAUSA && r < 30) {
        // A question not asked yet is asked sooner.
        for (int i = 0; i < 3; i++) {
            if (!alcanzada(ESCENARIO_CONFIRMAR_REINICIAR + i)) return ITEM_DE_CONFIRMACION[i];
        }
    }
    if (escenaDeMenu(escena) && r < 45) {
        const Punto& q = PUNTOS_MENU[entre(0, static_cast<int>(std::size(PUNTOS_MENU)) - 1)];
        return {q.x + entre(-1, 1), q.y + entre(-1, 1)};
    }
    if (r < 60) return {entre(0, ANCHO_PANTALLA - 1), entre(0, ALTO_PANTALLA - 1)};
    if (r < 75) {
        return {BORDES_X[entre(0, static_cast<int>(std::size(BORDES_X)) - 1)],
                BORDES_Y[entre(0, static_cast<int>(std::size(BORDES_Y)) - 1)]};
    }
    if (r < 88) return {entre(0, ANCHO_PANTALLA - 1), entre(440, ALTO_PANTALLA - 1)};  // bottom strip
    if (r < 97) return {entre(0, ANCHO_PANTALLA - 1), entre(0, 439)};               // playfield
    // Past the window's edge, as far as the event's 16-bit fields reach.
    return {entre(0, 1) ? entre(ANCHO_PANTALLA, 65535) : entre(0, ANCHO_PANTALLA - 1),
            entre(0, 1) ? entre(ALTO_PANTALLA, 65535) : entre(0, ALTO_PANTALLA - 1)};
}

struct Registro {
    long long turno;
    int escena;
    SDL_Event ev;
    bool escape;
};
constexpr size_t REGISTRO = 24;
std::vector<Registro> ultimos;
size_t posRegistro = 0;

Cifras cifras;

void empujar(SDL_Event ev, TipoEvento tipo, bool escape)
{
    if (SDL_PushEvent(&ev) != 0) {
        return;  // a full queue drops the event, as SDL does
    }
    cifras.eventos += 1;
    cifras.porTipo[tipo] += 1;
    Registro r{cifras.turnos, escenario, ev, escape};
    if (ultimos.size() < REGISTRO) {
        ultimos.push_back(r);
    } else {
        ultimos[posRegistro] = r;
    }
    posRegistro = (posRegistro + 1) % REGISTRO;
}

void empujarMovimiento(Punto q, bool escape)
{
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.type = SDL_MOUSEMOTION;
    ev.motion.state = 0;
    ev.motion.x = static_cast<Uint16>(q.x);
    ev.motion.y = static_cast<Uint16>(q.y);
    ev.motion.xrel = static_cast<Sint16>(entre(-50, 50));
    ev.motion.yrel = static_cast<Sint16>(entre(-50, 50));
    empujar(ev, MOVIMIENTO, escape);
}

void empujarBoton(Punto q, int boton, bool abajo, bool escape)
{
    SDL_Event ev{};
    ev.type = abajo ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    ev.button.type = ev.type;
    ev.button.button = static_cast<Uint8>(boton);
    ev.button.state = abajo ? SDL_PRESSED : SDL_RELEASED;
    ev.button.x = static_cast<Uint16>(q.x);
    ev.button.y = static_cast<Uint16>(q.y);
    empujar(ev, abajo ? BOTON : BOTON_SUELTO, escape);
}

int botonAzar()
{
    const int r = entre(0, 99);
    if (r < 45) return SDL_BUTTON_LEFT;
    if (r < 85) return SDL_BUTTON_RIGHT;
    if (r < 90) return SDL_BUTTON_MIDDLE;
    if (r < 97) return entre(0, 1) ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN;
    return entre(0, 255);  // buttons no mouse of the game has
}

// `sinEscape`: any key but Escape, whose press toggles the pause by itself.
void empujarTecla(bool abajo, bool escape, bool sinEscape = false)
{
    constexpr SDLKey TECLAS[] = {SDLK_ESCAPE, SDLK_ESCAPE, SDLK_SPACE, SDLK_RETURN, SDLK_a,
                                 SDLK_q,      SDLK_p,      SDLK_UP,    SDLK_LSHIFT, SDLK_F1};
    SDL_Event ev{};
    ev.type = abajo ? SDL_KEYDOWN : SDL_KEYUP;
    ev.key.type = ev.type;
    ev.key.state = abajo ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.sym = entre(0, 9) == 0 ? static_cast<SDLKey>(entre(0, SDLK_LAST - 1))
                                         : TECLAS[entre(0, static_cast<int>(std::size(TECLAS)) - 1)];
    if (sinEscape && ev.key.keysym.sym == SDLK_ESCAPE) {
        ev.key.keysym.sym = SDLK_SPACE;
    }
    ev.key.keysym.unicode = static_cast<Uint16>(entre(0, 127));
    empujar(ev, abajo ? TECLA : TECLA_SUELTA, escape);
}

// The window as the driver last made it: iconified until it is restored.
bool minimizada = false;

void empujarActividad(bool gana, Uint8 estado, bool escape)
{
    SDL_Event ev{};
    ev.type = SDL_ACTIVEEVENT;
    ev.active.type = SDL_ACTIVEEVENT;
    ev.active.gain = gana ? 1 : 0;
    ev.active.state = estado;
    if ((estado & SDL_APPACTIVE) != 0) {
        minimizada = !gana;
    }
    empujar(ev, OTRO, escape);
}

// Focus and iconify changes; losing either pauses play, which `sinPausa`
// rules out.
void empujarOtro(bool escape, bool sinPausa)
{
    SDL_Event ev{};
    switch (entre(0, 3)) {
    case 0:
        empujarActividad(sinPausa || entre(0, 1) == 1, static_cast<Uint8>(entre(1, 7)), escape);
        return;
    case 1:
        ev.type = SDL_VIDEOEXPOSE;
        ev.expose.type = SDL_VIDEOEXPOSE;
        break;
    case 2:
        ev.type = SDL_USEREVENT;
        ev.user.type = SDL_USEREVENT;
        ev.user.code = entre(0, 1000);
        break;
    default:
        ev.type = SDL_JOYBUTTONDOWN;
        ev.jbutton.type = SDL_JOYBUTTONDOWN;
        ev.jbutton.button = static_cast<Uint8>(entre(0, 15));
        ev.jbutton.state = SDL_PRESSED;
        break;
    }
    empujar(ev, OTRO, escape);
}

// --- How the driver steers the game -------------------------------------------
// How a stage attempt is played: random clicks (PACIENTE: without ever
// pausing, so the countdown may run out), the recorded solution, or random
// clicks until the remaining moflos are counted as saved or as lost.
enum ModoIntento { ALEATORIO, PACIENTE, SOLUCION, GANADA, PERDIDA };

struct Partida {
    ModoIntento modo = ALEATORIO;
    long long framesJuego = 0;     // turns played in this attempt
    long long frameDecreto = 0;    // GANADA, PERDIDA: the end comes on this frame
    std::vector<Clic> solucion;
    size_t siguienteClic = 0;
    bool finalCorre = false;       // the ending is left to scroll out
    Punto raton = {100, 100};
};

Partida partida;
std::vector<Clic> soluciones[NUMERO_PANTALLAS];
bool buscaEscenas = false;   // --todas-las-escenas
bool correPaciente = false;  // --paciente
long long msJugadosIntento = 0;  // game time the attempt was played, not paused

void nuevoIntento()
{
    cifras.intentos += 1;
    cifras.etapaJugada[p] = true;
    partida.framesJuego = 0;
    msJugadosIntento = 0;
    partida.siguienteClic = 0;
    partida.frameDecreto = entre(5, 200);
    const int r = entre(0, 99);
    const bool conSolucion = !soluciones[p].empty();
    const bool ultima = p == ULTIMA_PANTALLA;  // won more often, for the ending
    // Until a lost stage has led to the continue screen and to game over,
    // stages are lost more often too.
    const bool faltaPerder = cifras.entradasEn[ESCENARIO_FIN_PARTIDA] == 0 ||
                             cifras.entradasEn[ESCENARIO_GAME_OVER] == 0;
    if (faltaPerder && !ultima && r < 40) {
        partida.modo = PERDIDA;
    } else if (conSolucion && r < 25) {
        partida.modo = SOLUCION;
    } else if (r < (ultima ? 75 : 50)) {
        partida.modo = GANADA;
    } else if (r < (ultima ? 85 : 72)) {
        partida.modo = PERDIDA;
    } else if (r < (ultima ? 95 : 92)) {
        partida.modo = ALEATORIO;
    } else {
        partida.modo = PACIENTE;
    }
    if (buscaEscenas && partida.modo == PACIENTE) {
        partida.modo = ALEATORIO;  // waiting out the countdown only delays the scenes to see
    }
    if (correPaciente) {
        partida.modo = PACIENTE;
    }
    if (partida.modo == SOLUCION) {
        partida.solucion = soluciones[p];
    }
}

// A new game at a stage chosen at random: the last one more often, so that
// the ending comes round, and mostly until the ending has been seen.
void elegirEtapa()
{
    const bool faltaFinal = cifras.entradasEn[ESCENARIO_THE_END] == 0;
    p = entre(0, 2) < (faltaFinal ? 2 : 1) ? ULTIMA_PANTALLA : entre(0, ULTIMA_PANTALLA);
    nuevaPartidaActual();
    cifras.partidas += 1;
}

// Events of one turn, by scene.
void eventosDelTurno(bool& escape)
{
    const int escena = escenario;
    // Escape is held through a whole turn or not at all: the handler reads
    // SDL's key state when it reads each key press.
    double qEscape = 0.05;
    if (escena == ESCENARIO_JUEGO) {
        qEscape = partida.modo == PACIENTE ? 0.0 : (partida.modo == SOLUCION ? 0.002 : 0.006);
    }
    if (escena == ESCENARIO_PAUSA) qEscape = 0.08;
    escape = probabilidad(qEscape);
    // An iconified window is restored after a few turns of waiting.
    if (minimizada && probabilidad(0.3)) {
        empujarActividad(true, SDL_APPACTIVE, false);
    }
    // Patient and recorded attempts are played without a pause.
    const bool sinPausa = escena == ESCENARIO_JUEGO && (partida.modo == PACIENTE || partida.modo == SOLUCION);
    SDL_GetKeyState(nullptr)[SDLK_ESCAPE] = escape ? 1 : 0;
    if (escape) {
        SDL_Event ev{};  // the press of Escape itself
        ev.type = SDL_KEYDOWN;
        ev.key.type = SDL_KEYDOWN;
        ev.key.state = SDL_PRESSED;
        ev.key.keysym.sym = SDLK_ESCAPE;
        empujar(ev, TECLA, escape);
    }

    bool clicsPermitidos = true;
    if (escena == ESCENARIO_JUEGO && partida.modo == SOLUCION) clicsPermitidos = false;
    if (escena == ESCENARIO_THE_END && partida.finalCorre) clicsPermitidos = false;

    int n = 0;
    const int r = entre(0, 99);
    if (r < 20) n = 0;
    else if (r < 45) n = 1;
    else if (r < 80) n = entre(2, 5);
    else n = entre(6, 16);
    // The title, the intro and the menus move on with few events; play needs
    // many; a waiting scene gets only a trickle of clicks.
    const double qBoton = escena == ESCENARIO_JUEGO ? 0.30 : (escena == ESCENARIO_RESUMEN ? 0.25 : 0.12);
    // Outside play a hand seldom clicks twice within one frame; when it
    // does, the second click lands in the scene the first one opened.
    int botones = escena == ESCENARIO_JUEGO || probabilidad(0.1) ? 16 : 1;
    for (int i = 0; i < n; i++) {
        const int t = entre(0, 999);
        if (t < 500) {
            partida.raton = puntoAzar(escena);
            empujarMovimiento(partida.raton, escape);
        } else if (t < 500 + static_cast<int>(qBoton * 1000)) {
            if (!clicsPermitidos || botones == 0) continue;
            botones -= 1;
            // Mostly where the mouse is, as a player clicks.
            if (entre(0, 3) == 0) {
                partida.raton = puntoAzar(escena);
                empujarMovimiento(partida.raton, escape);
            }
            empujarBoton(partida.raton, botonAzar(), true, escape);
        } else if (t < 880) {
            empujarBoton(partida.raton, botonAzar(), false, escape);
        } else if (t < 930) {
            if (sinPausa && escape) continue;
            empujarTecla(true, escape, sinPausa);
        } else if (t < 960) {
            empujarTecla(false, escape);
        } else if (t < 975) {
            // A quit request asks the exit question wherever the game is,
            // and a player seldom closes the window; not one who watches
            // the ending to its end.
            if (sinPausa || !clicsPermitidos || !probabilidad(0.1)) continue;
            SDL_Event ev{};
            ev.type = SDL_QUIT;
            ev.quit.type = SDL_QUIT;
            empujar(ev, SALIR, escape);
        } else {
            empujarOtro(escape, sinPausa);
        }
    }
    // The solution's clicks of this frame: the mouse goes there and clicks.
    if (escena == ESCENARIO_JUEGO && partida.modo == SOLUCION) {
        while (partida.siguienteClic < partida.solucion.size() &&
               partida.solucion[partida.siguienteClic].frame <= partida.framesJuego) {
            const Clic& c = partida.solucion[partida.siguienteClic++];
            if (c.frame == partida.framesJuego) {
                partida.raton = {c.x, c.y};
                empujarMovimiento(partida.raton, escape);
                empujarBoton(partida.raton, c.boton, true, escape);
            }
        }
    }
}

constexpr int STOCK_TIERRA = CUBO_TIERRA >> 16;  // the earth cubes in hand

// The moflos still on the way leave the world, counted as saved (or as
// lost), as if each had reached a goal (or spikes); those already saved or
// lost stay so.
void declararFinal(bool ganada)
{
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                if (!mofloEnCamino(p, n, f, c)) continue;
                AccesoPruebasPantalla::objeto(*pantalla, p, n, f, c) = 0;
                if (ganada) {
                    inventario->incrementarRovire();
                } else {
                    inventario->incrementarRovireMuertos();
                }
            }
        }
    }
}

// --- How long a scene may last ----------------------------------------------
// In turns for the scenes that wait for the player, who clicks or presses
// Escape within a few; in game time for those that run out by themselves.
constexpr long long TURNOS_ESPERA = 3000;
// Play not paused: the countdown, plus its first, partial second and one
// slow frame.
constexpr long long MS_CUENTA_ATRAS = TIEMPO_INICIAL * 1000LL + 2000;
// The summary's count: input unlocks on its 90th frame, and a frame is
// drawn in every turn the window is not iconified.
constexpr int FRAME_RESUMEN_ABIERTO = 90;
constexpr long long TURNOS_RESUMEN_CONTANDO = 92;
// The ending: 2700 steps of the scroll, each of 49 ms at most one frame
// late (a frame waits 20 ms and works one).
constexpr long long PASOS_FINAL = 2700, MS_PASO_FINAL = 49, MS_CUADRO_FINAL = 20 + TRABAJO_POR_TURNO_MS;
constexpr long long MS_FINAL = PASOS_FINAL * (MS_PASO_FINAL + MS_CUADRO_FINAL);

struct Limite {
    long long turnos;  // 0: no bound in turns
    long long ms;      // 0: no bound in game time
};
const Limite LIMITES[ESCENAS] = {
    {1, 0},                                      // NINGUNO: never entered
    {TURNOS_ESPERA, 0},                          // INICIO
    {0, 0},                                      // JUEGO: its countdown, per attempt
    {TURNOS_ESPERA, 0},                          // FASE
    {TURNOS_RESUMEN_CONTANDO + TURNOS_ESPERA, 0},   // RESUMEN
    {TURNOS_ESPERA, 0},                          // FIN_PARTIDA
    {TURNOS_ESPERA, 0},                          // GAME_OVER
    {TURNOS_ESPERA, 0},                          // PAUSA
    {0, MS_FINAL},                               // THE_END
    {TURNOS_ESPERA, 0},                          // CONFIRMAR_REINICIAR
    {TURNOS_ESPERA, 0},                          // CONFIRMAR_FIN
    {TURNOS_ESPERA, 0},                          // CONFIRMAR_SALIR
};

// The scene as it stands since it was last entered, and the play of the
// attempt not paused.
struct Estancia {
    int escena = ESCENARIO_INICIO;
    long long turnos = 0, ms = 0;
};
Estancia estancia;

// One turn of `escena` that took `ms` of game time, ending in `escenario`.
void contarTurno(int escena, long long ms)
{
    if (escena == ESCENARIO_JUEGO) {
        msJugadosIntento += ms;
    }
    if (escenario != estancia.escena) {
        estancia = Estancia{escenario, 0, 0};
        return;
    }
    estancia.turnos += 1;
    estancia.ms += ms;
}

void comprobarDuracion()
{
    if (escenario == ESCENARIO_JUEGO && msJugadosIntento > MS_CUENTA_ATRAS) {
        romper("stage %d played %d s without a pause and its countdown never reached zero", p,
               static_cast<int>(msJugadosIntento / 1000));
    }
    if (escenario == ESCENARIO_RESUMEN && bloquearEventos && contador_resumen >= FRAME_RESUMEN_ABIERTO) {
        romper("the summary still locks input on its frame %d", contador_resumen);
    }
    const Limite& l = LIMITES[std::clamp(estancia.escena, 0, ESCENAS - 1)];
    if ((l.turnos != 0 && estancia.turnos > l.turnos) || (l.ms != 0 && estancia.ms > l.ms)) {
        romper("scene %d lasted %d turns, %d s of game time", estancia.escena, static_cast<int>(estancia.turnos),
               static_cast<int>(estancia.ms / 1000));
    }
}

// --- Resident memory ----------------------------------------------------------
constexpr long long PRIMER_MINUTO_MS = 60000;  // what the start-up and warm-up take
constexpr long long MUESTREO_MS = 10000;       // then a sample every 10 s of game time

long residenteKb()
{
    std::ifstream statm("/proc/self/statm");
    long total = 0, residente = 0;
    statm >> total >> residente;
    return residente * (sysconf(_SC_PAGESIZE) / 1024);
}

bool alcanzada(int escena)
{
    return cifras.entradasEn[escena] > 0;
}

int escenasAlcanzadas()
{
    int n = 0;
    for (int e = ESCENARIO_INICIO; e < ESCENAS; e++) {
        n += cifras.entradasEn[e] > 0 ? 1 : 0;
    }
    return n;
}

void imprimirRegistro()
{
    std::fprintf(stderr, "last events, oldest first:\n");
    for (size_t i = 0; i < ultimos.size(); i++) {
        const Registro& r = ultimos[(posRegistro + i) % ultimos.size()];
        const SDL_Event& e = r.ev;
        char detalle[96] = "";
        if (e.type == SDL_MOUSEMOTION) {
            std::snprintf(detalle, sizeof detalle, "motion %d,%d", e.motion.x, e.motion.y);
        } else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
            std::snprintf(detalle, sizeof detalle, "button %d %s at %d,%d", e.button.button,
                          e.type == SDL_MOUSEBUTTONDOWN ? "down" : "up", e.button.x, e.button.y);
        } else if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
            std::snprintf(detalle, sizeof detalle, "key %d %s", e.key.keysym.sym,
                          e.type == SDL_KEYDOWN ? "down" : "up");
        } else {
            std::snprintf(detalle, sizeof detalle, "event type %d", e.type);
        }
        std::fprintf(stderr, "  turn %lld in %s%s: %s\n", r.turno, NOMBRES_ESCENAS[r.escena],
                     r.escape ? " (Escape held)" : "", detalle);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    Opciones o;
    if (!leerOpciones(argc, argv, o)) {
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    azar.seed(o.semilla);
    for (int e = 0; e < NUMERO_PANTALLAS; e++) {
        std::string error;
        if (!leerSolucion(rutaSolucion(o.soluciones, e), soluciones[e], error)) {
            std::fprintf(stderr, "fuzz_eventos: %s\n", error.c_str());
            return 2;
        }
    }

    ticksIniciales = o.ticks;
    buscaEscenas = o.todasLasEscenas;
    correPaciente = o.paciente;
    setRitmoBucle(relojJuego, esperaJuego);
    arrancarJuego();  // registers SDL_Quit with atexit
    setRelojInventario(relojInventarioJuego);  // in place of the one start-up gives

    const auto inicio = std::chrono::steady_clock::now();
    long rssPrimerMinuto = 0, rssMaximo = 0, rssInicio = residenteKb();
    long long siguienteMuestraMs = PRIMER_MINUTO_MS;
    std::vector<long> muestras;

    int escenaAnterior = escenario;
    cifras.entradasEn[escenario] += 1;
    const double limiteMs = o.minutos * 60000.0;
    while ((o.eventos == 0 || cifras.eventos < o.eventos) &&
           (o.turnos == 0 || cifras.turnos < o.turnos) &&
           (o.minutos == 0.0 || msJuego.load() < limiteMs) &&
           !(o.todasLasEscenas && escenasAlcanzadas() == ESCENAS - 1) &&
           !(o.paciente && cifras.tiempoAgotado > 0)) {
        bool escape = false;
        if (escenario == ESCENARIO_JUEGO && (partida.modo == GANADA || partida.modo == PERDIDA) &&
            partida.framesJuego == partida.frameDecreto) {
            declararFinal(partida.modo == GANADA);
            cifras.porDecreto += 1;
        }
        eventosDelTurno(escape);

        const int escenaAntes = escenario;
        const int etapaAntes = p;
        const int creditosAntes = inventario->getCreditos();
        const long long msAntes = msJuego.load();
        const int stockAntes = inventario->getNumeroBloques(STOCK_TIERRA);
        const bool seguir = pasoBucle();
        avanzar(TRABAJO_POR_TURNO_MS);
        contarTurno(escenaAntes, msJuego.load() - msAntes);
        cifras.turnos += 1;
        cifras.turnosEn[escenaAntes] += 1;
        if (escenaAntes == ESCENARIO_JUEGO && !ventanaMinimizada()) {  // an iconified turn plays nothing
            partida.framesJuego += 1;
            const int stockDespues = inventario->getNumeroBloques(STOCK_TIERRA);
            if (stockDespues < stockAntes) cifras.bloquesPuestos += stockAntes - stockDespues;
            if (stockDespues > stockAntes) cifras.bloquesQuitados += stockDespues - stockAntes;
        }
        SDL_GetKeyState(nullptr)[SDLK_ESCAPE] = 0;

        if (!seguir) {
            // YES in the exit question: where the game would end, a new game
            // starts, as at a fresh start of the program (the question
            // forgets the scene it was asked over).
            cifras.salidas += 1;
            volverDeSalida();
            escenario = ESCENARIO_INICIO;
            escenario_anterior = -1;
            start = false;
            bloquearEventos = false;
            creditos_anadidos = 0;
            pos_letras = 0;
            elegirEtapa();
        }
        if (escenario != escenaAnterior) {
            if (o.detalle) {
                std::printf("turn %lld: %s -> %s, stage %d, attempt mode %d, frame %lld\n", cifras.turnos,
                            NOMBRES_ESCENAS[escenaAnterior], NOMBRES_ESCENAS[std::clamp(escenario, 0, 11)],
                            p, static_cast<int>(partida.modo), partida.framesJuego);
            }
            cifras.transiciones[escenaAnterior][escenario] += 1;
            if (escenario == ESCENARIO_CONFIRMAR_SALIR) {
                escenaBajoSalida = escenaBajoPregunta(escenaAnterior, etapaAntes);
                cifras.salidaTrasClic += escenaBajoSalida != escenaAnterior ? 1 : 0;
            }
            cifras.entradasEn[escenario] += 1;
            if (escenaAnterior == ESCENARIO_JUEGO &&
                (escenario == ESCENARIO_FIN_PARTIDA || escenario == ESCENARIO_GAME_OVER) &&
                inventario->getRovire() + inventario->getRovireMuertos() < pantalla->getRovire(etapaContada)) {
                cifras.tiempoAgotado += 1;  // lost with moflos still on the way
            }
            if (escenario == ESCENARIO_RESUMEN) {
                cifras.ganadas += 1;
                if (partida.modo == SOLUCION) cifras.porSolucion += 1;
            }
            if (escenario == ESCENARIO_INICIO &&
                (escenaAnterior == ESCENARIO_GAME_OVER || escenaAnterior == ESCENARIO_THE_END)) {
                elegirEtapa();
            }
            // A restart answered YES while the window is without the focus
            // or iconified goes straight on to the pause menu: the stage
            // was reloaded all the same, for the apple it cost.
            const bool reiniciadaEnPausa = escenaAnterior == ESCENARIO_CONFIRMAR_REINICIAR &&
                                           escenario == ESCENARIO_PAUSA &&
                                           inventario->getCreditos() < creditosAntes;
            if ((escenario == ESCENARIO_JUEGO && escenaAnterior != ESCENARIO_PAUSA) || reiniciadaEnPausa) {
                nuevoIntento();
            }
            if (escenario == ESCENARIO_THE_END) {
                partida.finalCorre = entre(0, 5) == 0 && !buscaEscenas;
            }
            escenaAnterior = escenario;
        }

        comprobar();
        comprobarDuracion();
        if (esperaMasLarga.load() > ESPERA_MAS_LARGA_MS && fallo.empty()) {
            fallo = "a wait of " + std::to_string(esperaMasLarga.load()) + " ms";
        }
        if (!fallo.empty()) {
            std::fprintf(stderr,
                         "fuzz_eventos: broken after turn %lld (seed %u, scene %s, stage %d): %s\n",
                         cifras.turnos, o.semilla, NOMBRES_ESCENAS[std::clamp(escenario, 0, 11)], p,
                         fallo.c_str());
            imprimirRegistro();
            return 1;
        }

        if (o.memoria && msJuego.load() >= siguienteMuestraMs) {
            const long rss = residenteKb();
            muestras.push_back(rss);
            if (siguienteMuestraMs == PRIMER_MINUTO_MS) rssPrimerMinuto = rss;
            rssMaximo = std::max(rssMaximo, rss);
            siguienteMuestraMs += MUESTREO_MS;
        }
    }
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    const double minutosJuego = msJuego.load() / 60000.0;

    std::printf("seed %u: %lld events in %lld turns, %.1f min of game time, %.1f s wall\n",
                o.semilla, cifras.eventos, cifras.turnos, minutosJuego, segundos);
    std::printf("events:");
    for (int t = 0; t < TIPOS_EVENTO; t++) std::printf(" %s %lld;", NOMBRES_EVENTOS[t], cifras.porTipo[t]);
    std::printf("\ngames %lld, stage attempts %lld, stages won %lld (%lld by solution), ends declared %lld, "
                "exits confirmed %lld, earth cubes placed %lld, taken out %lld\n",
                cifras.partidas, cifras.intentos, cifras.ganadas, cifras.porSolucion, cifras.porDecreto,
                cifras.salidas, cifras.bloquesPuestos, cifras.bloquesQuitados);
    int etapas = 0;
    for (bool b : cifras.etapaJugada) etapas += b ? 1 : 0;
    std::printf("stages played: %d of %d; stages lost to the countdown: %lld; exit questions over a scene "
                "opened in their turn: %lld\n",
                etapas, NUMERO_PANTALLAS, cifras.tiempoAgotado, cifras.salidaTrasClic);
    std::printf("scene            entered      turns\n");
    int alcanzadas = 0;
    for (int e = ESCENARIO_INICIO; e < ESCENAS; e++) {
        std::printf("%-20s %7lld %10lld\n", NOMBRES_ESCENAS[e], cifras.entradasEn[e], cifras.turnosEn[e]);
        alcanzadas += cifras.entradasEn[e] > 0 ? 1 : 0;
    }
    int transiciones = 0;
    for (auto& fila_ : cifras.transiciones) {
        for (long long t : fila_) transiciones += t > 0 ? 1 : 0;
    }
    std::printf("scenes reached: %d of 11; distinct transitions seen: %d\n", alcanzadas, transiciones);

    std::fflush(stdout);
    bool bien = true;
    if (o.memoria) {
        std::printf("resident memory: %ld kB at start, %ld kB after the first minute, at most %ld kB "
                    "later (%zu samples, one per 10 s of game time); growth %ld kB\n",
                    rssInicio, rssPrimerMinuto, rssMaximo, muestras.size(), rssMaximo - rssPrimerMinuto);
        if (muestras.size() >= 2 && rssMaximo - rssPrimerMinuto > o.crecimientoKb) {
            std::fprintf(stderr, "fuzz_eventos: resident memory grew by %ld kB after the first minute\n",
                         rssMaximo - rssPrimerMinuto);
            bien = false;
        }
    }
    if (o.paciente && cifras.tiempoAgotado == 0) {
        std::fprintf(stderr, "fuzz_eventos: a patient run and no stage was ever lost to the countdown\n");
        bien = false;
    }
    if (o.todasLasEscenas && alcanzadas != 11) {
        std::fprintf(stderr, "fuzz_eventos: only %d of the 11 scenes were reached\n", alcanzadas);
        bien = false;
    }
    std::fflush(stdout);
    return bien ? 0 : 1;
}
