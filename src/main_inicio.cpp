// Start-up, the globals of the shell, frame pacing, the end-of-stage tests
// and one turn of the main loop.
#include "main.h"

#include "fallo.h"
#include "inventario.h"
#include "paleta.h"
#include "pantalla.h"
#include "plataforma.h"
#include "sonido.h"

#include <SDL_mixer.h>
#include <cstdlib>
#include <cstring>
#include <string>

// --- Globals of the shell ---------------------------------------------------
Pantalla* pantalla = nullptr;
Paleta* paleta = nullptr;
Inventario* inventario = nullptr;
Sonido* sonido = nullptr;
SDL_Surface* screen = nullptr;
SDL_Event event;
Uint8* tecla = nullptr;
int escenario = ESCENARIO_NINGUNO;
int escenario_anterior = -1;
int p = 0;
bool start = false;
bool pantallaTactil = false;
bool continuar_juego = false;
int numero_filas = NUMERO_FILAS;
int numero_columnas = NUMERO_COLUMNAS;
int fila = FILA_INICIAL, columna = COLUMNA_INICIAL;
int nivelPuntero = 0;
bool encontrado = false;
int filaPermitido = 0, columnaPermitido = 0, nivelPermitido = 0;
bool bloquearEventos = false;
int contador_resumen = 0;
int creditos_anadidos = 0;
int puntos = 0;
int cFase = 0;
int frame_inicio_temp = 0;
int pos_x[NUBES], pos_y[NUBES];
int pos_letras = 0, pos_letras_aux = 0;
SDL_Rect rect;
SDL_Rect rectFrameInferior;
SDL_Surface* text_surface = nullptr;
char bloques[40];
int arraySombras[NUMERO_FILAS][NUMERO_COLUMNAS];
TTF_Font* font = nullptr;
TTF_Font* font_mini = nullptr;
TTF_Font* font_medio = nullptr;
TTF_Font* font_Tiempo = nullptr;
TTF_Font* font_Tiempo2 = nullptr;
SDL_Color colorTexto = {255, 255, 255, 0};
SDL_Color colorTexto2 = {4, 4, 102, 0};

namespace {

constexpr const char* ARCHIVO_FUENTE = "ARCADE_N.ttf";
constexpr int PUNTOS_FUENTE = 18;
constexpr int PUNTOS_FUENTE_MINI = 8;
constexpr int PUNTOS_FUENTE_MEDIO = 12;   // the questions' long lines fit the panel at this size
constexpr int PUNTOS_FUENTE_TIEMPO = 40;

constexpr int FRECUENCIA_AUDIO = 22050;
constexpr int CANALES_AUDIO = 2;          // stereo
constexpr int MUESTRAS_BLOQUE_AUDIO = 1024;

constexpr const char* DRIVER_SIN_PANTALLA = "offscreen";  // SDL's last resort
constexpr int RATON_INICIAL = 100;        // the mouse starts at (100, 100)
constexpr int ESPERA_RESUMEN = 20;        // ms per summary frame
constexpr Uint32 ESPERA_PARA_CARGAR = 40; // ms: a wait that holds the loading of one sound (the title's are 50)

// Every character the game writes on the screen, the space between words
// included.
constexpr const char* LETRAS_DEL_JUEGO = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ?+ ";

// Whether every letter of the game, set twice, takes at least twice its own
// width: a font whose letters do not advance (its table of horizontal
// metrics claims none) opens and draws, but prints every text over itself.
bool letrasAvanzan(TTF_Font* fuente)
{
    for (const char* letra = LETRAS_DEL_JUEGO; *letra != '\0'; letra++) {
        const char una[] = {*letra, '\0'};
        const char dos[] = {*letra, *letra, '\0'};
        int anchoUna = 0, anchoDos = 0, alto = 0;
        if (TTF_SizeText(fuente, una, &anchoUna, &alto) != 0 || TTF_SizeText(fuente, dos, &anchoDos, &alto) != 0 ||
            anchoUna <= 0 || anchoDos < 2 * anchoUna) {
            return false;
        }
    }
    return true;
}

TTF_Font* abrirFuente(int puntos)
{
    TTF_Font* fuente = TTF_OpenFont(ARCHIVO_FUENTE, puntos);
    if (fuente == nullptr) {
        abortarCarga("cannot load font", ARCHIVO_FUENTE, TTF_GetError());
    }
    // Letters that do not advance set no text at all: said before the
    // letters are looked at one by one.
    if (!letrasAvanzan(fuente)) {
        abortarCarga("cannot load font", ARCHIVO_FUENTE, "the file is damaged: its letters do not advance");
    }
    // Every letter of the game must show, or its texts would be blank or boxes.
    if (const char* falta = faltaEnFuente(fuente, ARCHIVO_FUENTE, LETRAS_DEL_JUEGO)) {
        abortarCarga("cannot load font", ARCHIVO_FUENTE, falta);
    }
    return fuente;
}

bool sinDibujar = false;  // the last turn was one of play, left undrawn

// SDL_Delay(0) still gives the processor away, and the turn gets it back
// only when the scheduler next looks (a quarter of a millisecond on a busy
// machine): that would be frame work the pacing adds to every other turn.
void dormir(Uint32 ms)
{
    if (ms > 0) {
        SDL_Delay(ms);
    }
}

RelojBucle relojBucle = SDL_GetTicks;
EsperaBucle esperaBucle = dormir;

// One re-arming interval timer: 0 when `intervalo` ms have passed since it
// was last armed (and it re-arms), otherwise the milliseconds left.
// A deadline is trusted only up to one interval ahead: one left far behind
// (a month on the title, which arms no deadline of the frame pacer; SDL's
// tick count wrapping round after 49.7 days) can read as weeks ahead, and
// one armed at a slower pace is more than the present interval away. Either
// is re-armed from now, so that no wait is ever longer than one interval.
// 0 is a timer never armed.
Uint32 intervaloRestante(Uint32& siguiente, int intervalo)
{
    const Uint32 ahora = relojBucle();
    const Uint32 restante = siguiente - ahora;
    if (siguiente != 0 && intervalo > 0 && restante > 0 && restante <= static_cast<Uint32>(intervalo)) {
        return restante;
    }
    // An interval of 0 or less never waits: the game then runs unthrottled.
    siguiente = intervalo > 0 ? ahora + static_cast<Uint32>(intervalo) : ahora;
    return 0;
}

// Lost: the countdown has run out, or every moflo of the stage has died.
// The clock is read first, the moflo counts only while time is left.
bool isPantallaPerdida(int pantallaActual)
{
    return inventario->getTiempo() == 0 ||
           pantalla->getRovire(pantallaActual) == inventario->getRovireMuertos();
}

}  // namespace

void InicializarVideo()
{
    // A window's quit request is no way out of the game, but Ctrl-C and
    // kill from a terminal still end it: SDL must not turn those signals
    // into quit requests. A setting made by the user is kept.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
    // The game takes no text, only keys and the mouse: the X input method
    // SDL opens needs no table of compose sequences, whose reading is most
    // of SDL's start-up on X (13 ms of a core). A file the user named stays.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    elegirEscalado();
    int iniciado = 0;
    {
        SilencioAjeno silencio;
        iniciado = SDL_Init(SDL_INIT_VIDEO);
    }
    if (iniciado != 0) {
        abortarCarga("cannot open a", "640x480 display", SDL_GetError());
    }
    // With no display at all SDL falls back to drawing off screen, where
    // nobody could ever see or play the game: say so instead, unless that
    // driver was asked for by name.
    char driver[32] = "";
    SDL_VideoDriverName(driver, sizeof driver);
    const char* pedido = std::getenv("SDL_VIDEODRIVER");
    if (std::strcmp(driver, DRIVER_SIN_PANTALLA) == 0 && (pedido == nullptr || *pedido == '\0')) {
        abortarCarga("cannot open a", "640x480 display", "no graphical display is available");
    }
    std::atexit(SDL_Quit);
    nombrarVentana();
    Paleta::leerArchivosAntes();  // while SDL sets the video mode
    screen = abrirVentana(ANCHO_PANTALLA, ALTO_PANTALLA, BITS_PANTALLA,
                          SDL_HWSURFACE | SDL_DOUBLEBUF | SDL_FULLSCREEN);
    if (screen == nullptr) {
        abortarCarga("cannot open a", "640x480 display", SDL_GetError());
    }
    SDL_WarpMouse(RATON_INICIAL, RATON_INICIAL);
    if (TTF_Init() != 0) {
        abortarCarga("cannot load font", ARCHIVO_FUENTE, TTF_GetError());
    }
    font = abrirFuente(PUNTOS_FUENTE);
    font_mini = abrirFuente(PUNTOS_FUENTE_MINI);
    font_medio = abrirFuente(PUNTOS_FUENTE_MEDIO);
    // The clock and its shadow are set at the same size: one font, opened
    // and checked once, serves both.
    font_Tiempo = abrirFuente(PUNTOS_FUENTE_TIEMPO);
    font_Tiempo2 = font_Tiempo;
}

void InicializarAudio()
{
    // Without an audio device the game plays on in silence: the mixer calls
    // of the game are harmless on a closed mixer once its channels exist.
    // The audio system is closed again, or its search for devices would go
    // on printing.
    bool abierto = false;
    std::string motivo;
    {
        SilencioAjeno silencio;
        abierto = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudio(FRECUENCIA_AUDIO, AUDIO_S8, CANALES_AUDIO, MUESTRAS_BLOQUE_AUDIO) == 0;
        if (!abierto) {
            motivo = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!abierto) {
        avisar("no sound", motivo.c_str(), "playing on in silence");
    }
    Mix_AllocateChannels(CANALES_MEZCLA);
}

void inicializar()
{
    rect.w = 0;
    rect.h = 0;
    rectFrameInferior.x = 0;
    rectFrameInferior.y = static_cast<Sint16>(numero_filas * TAMANO_CELDA);
    rectFrameInferior.w = ANCHO_PANTALLA;
    rectFrameInferior.h = static_cast<Uint16>(ALTO_PANTALLA - numero_filas * TAMANO_CELDA);
    InicializarVideo();
    InicializarAudio();
}

void reiniciarShell()
{
    escenario = ESCENARIO_INICIO;
    escenario_anterior = -1;  // the music check has seen no scene yet
    p = 0;
    start = false;
    fila = FILA_INICIAL;
    columna = COLUMNA_INICIAL;
    nivelPuntero = 0;
    encontrado = false;
    filaPermitido = columnaPermitido = nivelPermitido = 0;
    bloquearEventos = false;
    contador_resumen = 0;
    creditos_anadidos = 0;
    puntos = 0;
    cFase = 0;
    frame_inicio_temp = 0;
    for (int i = 0; i < NUBES; i++) {
        pos_y[i] = NUBE_Y0 + NUBE_PASO_Y * i;
        pos_x[i] = NUBE_PASO_X * i;
    }
    pos_letras = 0;
    pos_letras_aux = 0;
    sinDibujar = false;
    reiniciarVentana();
    reiniciarDibujo();
}

void arrancarJuego()
{
    inicializar();
    pantalla = new Pantalla;
    paleta = new Paleta;
    inventario = new Inventario;
    setRelojInventario(relojPartida);
    inventario->startTiempo();
    sonido = new Sonido;
    reiniciarShell();
    continuar_juego = true;
}

void setRitmoBucle(RelojBucle reloj, EsperaBucle espera)
{
    relojBucle = reloj != nullptr ? reloj : SDL_GetTicks;
    esperaBucle = espera != nullptr ? espera : dormir;
}

// Start-up leaves most of the sound bank and the pictures the title does
// not show to the waits of the first frames: a wait long enough takes the
// next step of them (the first one, before the title is first shown,
// prepares those pictures and checks every sound file), then waits what is
// left of it, so that the frames keep their pace.
void esperar(Uint32 ms)
{
    if (ms >= ESPERA_PARA_CARGAR && sonido != nullptr) {
        const Uint32 antes = relojBucle();
        const bool imagenes = paleta != nullptr && paleta->prepararPendientes();
        if (sonido->cargarPendiente() || imagenes) {
            const Uint32 usado = relojBucle() - antes;
            ms = usado < ms ? ms - usado : 0;
        }
    }
    esperaBucle(ms);
}

Uint32 ahoraBucle()
{
    return relojBucle();
}

void esperarEscena()
{
    const Uint32 ms = TimeLeft();
    esperar(ms != 0 ? ms : ESPERA_MINIMA_ESCENA);
}

Uint32 TimeLeft()
{
    static Uint32 next_time = 0;
    return intervaloRestante(next_time, inventario->getVelocidad());
}

Uint32 TimeLeft2(int ticks)
{
    static Uint32 next_time2 = 0;
    return intervaloRestante(next_time2, ticks);
}

Uint32 TimeLeft3(int ticks)
{
    static Uint32 next_time3 = 0;
    return intervaloRestante(next_time3, ticks);
}

bool isFinPantalla(int pantallaActual)
{
    return inventario->getRovire() != 0 &&
           pantalla->getRovire(pantallaActual) ==
               inventario->getRovireMuertos() + inventario->getRovire();
}

bool isFinPartida(int pantallaActual)
{
    return isPantallaPerdida(pantallaActual) && inventario->getCreditos() != SIN_CREDITOS;
}

bool isGameOver(int pantallaActual)
{
    return isPantallaPerdida(pantallaActual) && inventario->getCreditos() == SIN_CREDITOS;
}

bool gestionarMovimiento(int pantallaActual, Sonido* sonidoJuego)
{
    pantalla->moverObjetos(pantallaActual, inventario, sonidoJuego);
    return true;
}

void comprobarFinPantalla()
{
    if (isFinPantalla(p)) {
        escenario = ESCENARIO_RESUMEN;
    } else if (isFinPartida(p)) {
        escenario = ESCENARIO_FIN_PARTIDA;
    } else if (isGameOver(p)) {
        escenario = ESCENARIO_GAME_OVER;
    }
}

bool turnoSinDibujar()
{
    return sinDibujar;
}

void trabajoEscenario(bool dibujar)
{
    sinDibujar = false;
    if (escenario != ESCENARIO_JUEGO) {
        olvidarCuadroMostrado();  // the other scenes present every frame they draw
    }
    switch (escenario) {
    case ESCENARIO_INICIO:
        pintarInicio();
        break;
    case ESCENARIO_JUEGO:
        // The frame shows the state before this turn's movement step; it
        // flips first and waits afterwards.
        start = false;
        avanzarRelojPartida();
        empezarCuadro(screen);
        pintarPantalla(p, dibujar);
        sinDibujar = !dibujar;
        gestionarMovimiento(p, sonido);
        comprobarFinPantalla();
        // A frame that draws what the screen shows already is not
        // presented again; the wait keeps the pace all the same.
        if (cuadroNuevo()) {
            SDL_Flip(screen);
        }
        esperar(TimeLeft());
        break;
    case ESCENARIO_FASE:
        for (int i = 0; i < NUBES; i++) {
            pos_y[i] = 0;
            pos_x[i] = 0;
        }
        pintarFase();
        SDL_Flip(screen);
        break;
    case ESCENARIO_RESUMEN:
        pintarPantalla(p);
        inventario->stopTiempo();
        pintarResumen();
        esperar(ESPERA_RESUMEN);
        SDL_Flip(screen);
        break;
    case ESCENARIO_FIN_PARTIDA:
        pintarPantalla(p);
        inventario->stopTiempo();
        pintarFinPartida();
        break;
    case ESCENARIO_GAME_OVER:
        pos_letras = 0;
        inventario->stopTiempo();
        p = 0;
        pintarGameOver();
        esperarEscena();
        SDL_Flip(screen);
        break;
    case ESCENARIO_PAUSA:
        pintarPantalla(p);
        pintarPause();
        esperarEscena();
        SDL_Flip(screen);
        break;
    case ESCENARIO_THE_END:
        pintarTheEnd();
        inventario->stopTiempo();
        break;
    case ESCENARIO_CONFIRMAR_REINICIAR:
        pintarPantalla(p);
        pintarConfirmacionReiniciar();
        esperarEscena();
        SDL_Flip(screen);
        break;
    case ESCENARIO_CONFIRMAR_FIN:
        pintarPantalla(p);
        pintarConfirmacionFin();
        esperarEscena();
        SDL_Flip(screen);
        break;
    case ESCENARIO_CONFIRMAR_SALIR:
        pintarFondoSalida();
        pintarConfirmacionSalir();
        esperarEscena();
        SDL_Flip(screen);
        break;
    default:  // ESCENARIO_NINGUNO: nothing
        break;
    }
}

bool pasoBucle(bool dibujar)
{
    sinDibujar = false;
    continuar_juego = gestionarEventos();
    pausarPartidaSinJugador();
    if (continuar_juego && ventanaMinimizada()) {
        esperarVentana();  // nobody sees the window: nothing is drawn or played
        olvidarCuadroMostrado();
        return true;
    }
    if (cambioEscenario()) {
        reproducirMusica();
    }
    // Leaving still finishes the turn: the exit question is drawn once more.
    // A turn left undrawn leaves the screen as it was: the scene it ran is
    // not on it yet.
    const int escena = escenario;
    trabajoEscenario(dibujar);
    if (dibujar) {
        escenaDibujada(escena);
    }
    return continuar_juego;
}
