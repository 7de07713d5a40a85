// The game shell: the scene numbers, every global of the shell (shared by
// start-up, the frame loop, input handling, the music and all drawing) and
// the functions of src/main_*.cpp.
#ifndef MOFLOS_MAIN_H
#define MOFLOS_MAIN_H

#include "dibujo.h"
#include "sonido.h"

#include <SDL.h>
#include <SDL_ttf.h>

class Pantalla;
class Paleta;
class Inventario;

// --- Scenes: the values of `escenario` --------------------------------------
constexpr int ESCENARIO_NINGUNO = 0;              // never entered
constexpr int ESCENARIO_INICIO = 1;               // title
constexpr int ESCENARIO_JUEGO = 2;                // playing
constexpr int ESCENARIO_FASE = 3;                 // stage intro (map)
constexpr int ESCENARIO_RESUMEN = 4;              // stage summary
constexpr int ESCENARIO_FIN_PARTIDA = 5;          // continue screen
constexpr int ESCENARIO_GAME_OVER = 6;            // game over
constexpr int ESCENARIO_PAUSA = 7;                // pause menu
constexpr int ESCENARIO_THE_END = 8;              // scrolling ending
constexpr int ESCENARIO_CONFIRMAR_REINICIAR = 9;  // "restart the stage?"
constexpr int ESCENARIO_CONFIRMAR_FIN = 10;       // "restart the game?"
constexpr int ESCENARIO_CONFIRMAR_SALIR = 11;     // "exit the game?"

// --- Screen and lattice -----------------------------------------------------
constexpr int ANCHO_PANTALLA = 640;
constexpr int ALTO_PANTALLA = 480;
constexpr int BITS_PANTALLA = 32;
constexpr int TAMANO_CELDA = 20;                  // the block/pointer lattice
constexpr int TAMANO_FONDO = 40;                  // the background tiles
constexpr int FILAS_CON_BARRA = 24;               // rows 22 and 23: the status bar
constexpr int ULTIMA_PANTALLA = 30;               // stages run 0..30

// The mixer's channels and the effects: sonido.h.

// --- Globals of the shell ---------------------------------------------------
extern Pantalla* pantalla;       // the world
extern Paleta* paleta;           // the image catalogue
extern Inventario* inventario;   // score, credits, time, stock, speed
extern Sonido* sonido;           // tunes and effects
extern SDL_Surface* screen;      // the display surface
extern SDL_Event event;          // filled by SDL_PollEvent
extern Uint8* tecla;             // SDL's keyboard state array
extern int escenario;            // current scene
extern int escenario_anterior;   // the scene the music check last saw
extern int p;                    // current stage, 0..30
extern bool start;               // a click asks the current scene to move on
extern bool pantallaTactil;      // set by a platform played by touch: prompts say TAP
extern bool continuar_juego;     // the main loop runs while this holds
extern int numero_filas;         // 22
extern int numero_columnas;      // 32
extern int fila, columna;        // the 20-px cell under the mouse
constexpr int FILA_INICIAL = 10, COLUMNA_INICIAL = 15;
extern int nivelPuntero;         // the level the pointer stands on
extern bool encontrado;          // the cell under the mouse is an allowed target
extern int filaPermitido, columnaPermitido, nivelPermitido;  // last allowed target
extern bool bloquearEventos;     // the summary drains input while counting
extern int contador_resumen;     // summary frame counter, 0 after a stage load
// The summary's frame that awards the apples and unlocks input.
constexpr int FRAME_CREDITOS_RESUMEN = 90;
extern int creditos_anadidos;    // apples awarded by the current summary
extern int puntos;               // the bonus being tallied
extern int cFase;                // blink counter of the stage intro
extern int frame_inicio_temp;    // sea frame of the title and the ending
// The title's clouds: cloud i rests at (30i, 150 + 30i) and jitters below it.
constexpr int NUBES = 5;
constexpr int NUBE_Y0 = 150, NUBE_PASO_Y = 30, NUBE_PASO_X = 30;
extern int pos_x[NUBES], pos_y[NUBES];
extern int pos_letras, pos_letras_aux;  // ending scroll
extern SDL_Rect rect;            // scratch blit rectangle
extern SDL_Rect rectFrameInferior;  // the status bar strip
extern SDL_Surface* text_surface;   // the text just rendered
extern char bloques[40];         // text buffer for formatted numbers
extern int arraySombras[22][32]; // ground shadows drawn in this frame
extern TTF_Font* font;           // 18 points
extern TTF_Font* font_mini;      // 8 points
extern TTF_Font* font_medio;     // 12 points, the questions and the summary's prompt
extern TTF_Font* font_Tiempo;    // 40 points, the clock's shadow and the multiplier
extern TTF_Font* font_Tiempo2;   // 40 points, the clock
extern SDL_Color colorTexto;     // white
extern SDL_Color colorTexto2;    // dark blue

// --- Start-up and the frame loop (main_inicio.cpp) --------------------------
void inicializar();
void InicializarVideo();
void InicializarAudio();
void arrancarJuego();            // the whole start-up sequence, objects included
// The shell as start-up leaves it, the objects aside: the title on stage 0,
// no click, pointer or count of the summary or the ending left from
// earlier play, the clouds at their places, the window shown with the
// focus and no question asked, the renderer holding nothing.
void reiniciarShell();
// One turn of the main loop; false: leave. With `dibujar` false a turn of
// play only changes the world (pintarPantalla); every other scene draws.
bool pasoBucle(bool dibujar = true);
// Whether the last turn was a turn of play left undrawn so: its picture is
// dibujarPantalla's.
bool turnoSinDibujar();
void trabajoEscenario(bool dibujar = true);  // the work of the current scene for one frame
Uint32 TimeLeft();
Uint32 TimeLeft2(int ticks);
Uint32 TimeLeft3(int ticks);
// The loop's clock and its waits: SDL_GetTicks and SDL_Delay (a wait of 0
// sleeps not at all), unless a headless driver sets its own pair to run
// unpaced on a clock that it moves itself (nullptr puts SDL's back). Every
// wait of the shell goes through esperar.
using RelojBucle = Uint32 (*)();
using EsperaBucle = void (*)(Uint32 ms);
void setRitmoBucle(RelojBucle reloj, EsperaBucle espera);
void esperar(Uint32 ms);
Uint32 ahoraBucle();             // the loop's clock now
// The wait of a scene that stands still (the pause menu, the questions,
// continue, game over): the frame pacing's, except that the frame which
// re-arms it, and so would not wait at all, waits a floor. With no interval
// left (four red clocks) a menu then does not redraw as fast as the machine
// goes; play alone runs unthrottled. An interval longer than the floor and
// a frame's work keeps its pace of two frames to an interval.
constexpr Uint32 ESPERA_MINIMA_ESCENA = 10;
void esperarEscena();
// The countdown's clock, game time in ms (main_reloj.cpp): start-up gives
// it to the inventory; every frame of play moves it on once.
long long relojPartida();
void avanzarRelojPartida();
bool isFinPantalla(int pantallaActual);
bool isFinPartida(int pantallaActual);
bool isGameOver(int pantallaActual);
bool gestionarMovimiento(int pantallaActual, Sonido* sonidoJuego);
void comprobarFinPantalla();     // the end-of-stage tests of the playing scene

// --- Input (main_eventos.cpp) -----------------------------------------------
bool gestionarEventos();
bool procesarEvento(const SDL_Event& ev);   // false: the player chose to leave
void gestionarEscape();
void gestionarMovimientoRaton(int x, int y);
bool gestionarBoton(int boton, int x, int y);
void colocarBloque();
void quitarBloque();
void limpiarPunteros();
void cargarPantallaActual();     // reload stage p for a new or repeated stage
void nuevaPartidaActual();       // a new game from stage p

// --- The window (main_ventana.cpp) ------------------------------------------
void elegirEscalado();           // before SDL_Init: crisp scaling, unless the player chose
void nombrarVentana();           // before the video mode: the name and the icon
void gestionarActividad(const SDL_ActiveEvent& actividad);  // focus lost, iconified
bool ventanaMinimizada();
// Shown, with the focus, and no exit question asked (reiniciarShell).
void reiniciarVentana();
// Play about to start in a window iconified or without the focus: the
// pause menu instead, as for the focus lost during play.
void pausarPartidaSinJugador();
void esperarVentana();           // one turn's wait while iconified, nothing drawn
void gestionarSalidaVentana();   // the window system's quit request: the exit question
// After a turn's drawing: the scene whose picture the screen now holds; a
// quit request that came as the turn moved on to it is asked now.
void escenaDibujada(int escena);
void preguntarSalidaDesdePausa();  // the pause menu's EXIT: asked over the playfield
bool preguntaSobreEscena();      // the exit question is asked over a scene, not the pause menu
void pintarFondoSalida();        // what the exit question stands over
void volverDeSalida();           // its NO: back where it was asked

// --- Music (main_musica.cpp) ------------------------------------------------
bool cambioEscenario();
void reproducirMusica();
// Escape may come in the very first turn of play, before the music check has
// seen the intro hand over (the intro switches after that turn's check):
// the stage tune is started then, so that the pause holds it and resuming
// plays it.
void verJuegoAntesDePausa();

// --- Drawing ----------------------------------------------------------------
// The playfield and the helpers every scene shares: dibujo.h.
// main_fase_resumen.cpp
void pintarFase();
void pintarResumen();
// main_escenas.cpp
void pintarInicio();
void pintarFinPartida();
void pintarGameOver();
void pintarPause();
void pintarTheEnd();
void pintarConfirmacionReiniciar();
void pintarConfirmacionFin();
void pintarConfirmacionSalir();
// A picture with a prompt in it, at (x, y): on a touch screen its copy
// that says TAP (an AvisoTactil of paleta.h) where it says CLICK.
void pintarConAviso(SDL_Surface* imagen, int aviso, int x, int y);

#endif
