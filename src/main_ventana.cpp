// The game as a window among others: its name, its icon and crisp scaling,
// all asked for before the video mode is set; the window losing the focus or
// being iconified; the window system's quit request (the close button,
// Alt-F4), which asks the exit question; and the wait while nobody can see
// the window.
#include "main.h"

#include "inventario.h"
#include "paleta.h"
#include "plataforma.h"
#include "sonido.h"

#include <cstdlib>

namespace {

constexpr const char* NOMBRE_VENTANA = "Moflos";
// The desktop entry's picture, drawn into the asset tree with it.
constexpr const char* ARCHIVO_ICONO = "recursos/imagenes/icono/moflos.bmp";

// sdl12-compat scales a full screen larger than 640x480 with a linear
// filter, which blurs the pixel art; a method the player chose stays.
constexpr const char* VARIABLE_ESCALADO = "SDL12COMPAT_SCALE_METHOD";
constexpr const char* ESCALADO_NITIDO = "nearest";

// While iconified the loop looks at the event queue this often, and does
// nothing else.
constexpr Uint32 ESPERA_MINIMIZADA = 10;

bool minimizada = false;
bool sinFoco = false;  // the keyboard's focus is in another window

// The exit question asked over a scene that is not play or one of its
// menus: the scene to go back to, as the music check and the summary's
// input lock had it, and the picture it showed.
bool salidaSobreEscena = false;
int escenaSalida = ESCENARIO_NINGUNO;
int anteriorSalida = ESCENARIO_NINGUNO;
bool bloqueoSalida = false;
SDL_Surface* fondoSalida = nullptr;
// The scene whose picture the screen holds (the one the last turn drew),
// and a quit request waiting for the scene it came in to draw its own.
int escenaEnPantalla = ESCENARIO_NINGUNO;
bool salidaPendiente = false;

// Over game over the question stands on that scene's dimmed picture without
// its panel: each sheet lets 55/255 of what lies under it through, so four
// leave less than one level of the panel, as four more frames of game over
// would leave of the playfield.
constexpr int HOJAS_SIN_PANEL = 4;

bool escenaDePausa(int escena)
{
    return escena == ESCENARIO_PAUSA || escena == ESCENARIO_CONFIRMAR_REINICIAR ||
           escena == ESCENARIO_CONFIRMAR_FIN;
}

// A copy of the picture on the screen now; one surface, kept for the run.
void guardarFondo()
{
    if (fondoSalida == nullptr) {
        fondoSalida = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
    } else {
        SDL_BlitSurface(screen, nullptr, fondoSalida, nullptr);
    }
}

}  // namespace

void elegirEscalado()
{
    setenv(VARIABLE_ESCALADO, ESCALADO_NITIDO, 0);
}

void nombrarVentana()
{
    SDL_WM_SetCaption(NOMBRE_VENTANA, NOMBRE_VENTANA);
    // The icon only decorates the window: without it the window system
    // shows its own, and the game plays on.
    SDL_Surface* icono = cargarIcono(ARCHIVO_ICONO);
    if (icono != nullptr) {
        SDL_WM_SetIcon(icono, nullptr);
        SDL_FreeSurface(icono);
    }
}

void gestionarActividad(const SDL_ActiveEvent& actividad)
{
    if ((actividad.state & SDL_APPACTIVE) != 0) {
        minimizada = actividad.gain == 0;
    }
    if ((actividad.state & SDL_APPINPUTFOCUS) != 0) {
        sinFoco = actividad.gain == 0;
    }
    // A player who switches away must not lose the stage meanwhile.
    const bool perdida = actividad.gain == 0 && (actividad.state & (SDL_APPACTIVE | SDL_APPINPUTFOCUS)) != 0;
    if (perdida && escenario == ESCENARIO_JUEGO) {
        gestionarEscape();
    }
}

void reiniciarVentana()
{
    minimizada = false;
    sinFoco = false;
    salidaSobreEscena = false;
    escenaSalida = ESCENARIO_NINGUNO;
    anteriorSalida = ESCENARIO_NINGUNO;
    bloqueoSalida = false;
}

bool ventanaMinimizada()
{
    return minimizada;
}

void pausarPartidaSinJugador()
{
    // Play entered since the music check last looked: it has not started
    // yet. The player who switched away in the scene before it (the short
    // wait after CONTINUE) finds the pause menu, as after switching away
    // during play.
    const bool empieza = escenario == ESCENARIO_JUEGO && escenario_anterior != ESCENARIO_JUEGO;
    if (empieza && (minimizada || sinFoco)) {
        gestionarEscape();
    }
}

void esperarVentana()
{
    esperar(ESPERA_MINIMIZADA);
}

void gestionarSalidaVentana()
{
    if (escenario == ESCENARIO_CONFIRMAR_SALIR) {
        return;  // already asked
    }
    if (escenario == ESCENARIO_JUEGO) {
        gestionarEscape();  // play stops as for Escape, then the pause menu asks
    }
    salidaSobreEscena = !escenaDePausa(escenario);
    if (salidaSobreEscena && escenario != escenaEnPantalla) {
        // The turn moved on to a scene not drawn yet (the summary's click
        // opens the map, game over's the title): the screen still shows
        // the scene left, so the question waits for this one's picture.
        salidaSobreEscena = false;
        salidaPendiente = true;
        return;
    }
    salidaPendiente = false;
    if (salidaSobreEscena) {
        escenaSalida = escenario;
        anteriorSalida = escenario_anterior;
        bloqueoSalida = bloquearEventos;
        guardarFondo();
        // The scene stands still under the question: its tune goes on, and
        // going back to it does not start the tune again.
        escenario_anterior = ESCENARIO_CONFIRMAR_SALIR;
        bloquearEventos = false;
    }
    reproducirEfecto(sonido, EFECTO_START, CANAL_INTERFAZ);
    escenario = ESCENARIO_CONFIRMAR_SALIR;
    limpiarPunteros();
}

void escenaDibujada(int escena)
{
    escenaEnPantalla = escena;
    if (salidaPendiente) {
        gestionarSalidaVentana();
    }
}

void preguntarSalidaDesdePausa()
{
    // A question asked over another scene and answered YES by a driver that
    // plays on must not leave its scene behind for this one.
    salidaSobreEscena = false;
}

bool preguntaSobreEscena()
{
    return salidaSobreEscena;
}

// What the question stands over: the scene's own picture, but none of the
// scene's panel, which would show round the question's smaller one.
void pintarFondoSalida()
{
    if (!salidaSobreEscena || fondoSalida == nullptr) {
        pintarPantalla(p);
        return;
    }
    switch (escenaSalida) {
    case ESCENARIO_RESUMEN:
    case ESCENARIO_FIN_PARTIDA:
        // Their boards lie over the playfield, drawn afresh each frame: the
        // playfield alone, with the clock stopped as those scenes stop it.
        inventario->stopTiempo();
        pintarPantalla(p);
        break;
    case ESCENARIO_GAME_OVER:
        SDL_BlitSurface(fondoSalida, nullptr, screen, nullptr);
        for (int i = 0; i < HOJAS_SIN_PANEL; i++) {
            pintarImagen(paleta->getFrameFullScreen(), 0, 0);
        }
        break;
    default:  // the title, the map and the ending fill the screen themselves
        SDL_BlitSurface(fondoSalida, nullptr, screen, nullptr);
        break;
    }
}

void volverDeSalida()
{
    if (!salidaSobreEscena) {
        escenario = ESCENARIO_PAUSA;
        return;
    }
    salidaSobreEscena = false;
    escenario = escenaSalida;
    escenario_anterior = anteriorSalida;
    bloquearEventos = bloqueoSalida;
    // Scenes that draw over what the screen holds carry on from their own
    // picture, not from the question's.
    if (fondoSalida != nullptr) {
        SDL_BlitSurface(fondoSalida, nullptr, screen, nullptr);
    }
}
