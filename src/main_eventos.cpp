// Input handling: the block pointer, placing and removing blocks, the Escape
// toggle of the pause menu, the menus' hit areas and every click that moves
// the game from one scene to the next.
#include "dibujo.h"
#include "main.h"

#include "inventario.h"
#include "pantalla.h"
#include "plataforma.h"
#include "sonido.h"

#include <SDL_mixer.h>

namespace {

constexpr int BOTON_IZQUIERDO = SDL_BUTTON_LEFT;   // places an earth cube
constexpr int BOTON_DERECHO = SDL_BUTTON_RIGHT;    // takes a block out

// A menu entry: an inclusive pixel area and the cell of its apple cursor.
struct ZonaMenu {
    int x0, x1, y0, y1;
    int filaCursor, columnaCursor;
};

// The pause menu, one line per item; y = 280 belongs to item 2.
constexpr int ITEMS_PAUSA = 3;
constexpr ZonaMenu ZONAS_PAUSA[ITEMS_PAUSA] = {
    {10, 500, 200, 239, 10, 8},  // 1 "RESTART STAGE" (only with an apple left)
    {10, 500, 240, 280, 12, 8},  // 2 "RESTART GAME"
    {10, 500, 281, 320, 14, 8},  // 3 "EXIT"
};
constexpr int ESCENARIO_DE_ITEM[ITEMS_PAUSA] = {
    ESCENARIO_CONFIRMAR_REINICIAR, ESCENARIO_CONFIRMAR_FIN, ESCENARIO_CONFIRMAR_SALIR};

// The two answers of every confirmation.
constexpr ZonaMenu ZONA_SI = {200, 279, 300, 349, 16, 9};   // "YES"
constexpr ZonaMenu ZONA_NO = {350, 411, 300, 349, 16, 17};  // "NO"

// The blocks the right button may take out, with what the player hears.
constexpr int SIN_EFECTO = -1;
struct Extraccion {
    int tipo;
    int efecto;
};
constexpr Extraccion EXTRACCIONES[] = {
    {CUBO_TIERRA, EFECTO_DESTRUIR},      // back into the stock, can be placed again
    {CUBO_ORO, EFECTO_ORO},              // gems: counted for the summary
    {CUBO_ZAFIRO, EFECTO_ZAFIRO},
    {CUBO_ESMERALDA, EFECTO_ESMERALDA},
    {CUBO_RUBI, EFECTO_RUBI},
    {CUBO_DIAMANTE, EFECTO_MANZANA},
    {CUBO_DOCE, SIN_EFECTO},             // removed, counts nothing, silent
};


bool dentro(const ZonaMenu& zona, int x, int y)
{
    return x >= zona.x0 && x <= zona.x1 && y >= zona.y0 && y <= zona.y1;
}

// The pause item under (x, y), 0..2, or -1; item 1 only with an apple left.
int itemPausa(int x, int y)
{
    for (int i = 0; i < ITEMS_PAUSA; i++) {
        if (dentro(ZONAS_PAUSA[i], x, y)) {
            if (i == 0 && inventario->getCreditos() == SIN_CREDITOS) {
                return -1;
            }
            return i;
        }
    }
    return -1;
}

bool dentroDeLaRejilla(int nivel, int f, int c)
{
    return nivel >= 0 && nivel < NUMERO_NIVELES && f >= 0 && f < numero_filas &&
           c >= 0 && c < numero_columnas;
}

// Rows and levels outside the grid hold no block.
bool hayBloque(int nivel, int f, int c)
{
    return dentroDeLaRejilla(nivel, f, c) && pantalla->getTipoBloque(p, nivel, f, c) != 0;
}

void ponerCursor(const ZonaMenu& zona)
{
    pantalla->crearTipoPuntero(zona.filaCursor, zona.columnaCursor, PUNTERO_MANZANA);
}

void moverEnJuego(int x, int y)
{
    columna = x / TAMANO_CELDA;
    fila = y / TAMANO_CELDA;
    encontrado = false;
    nivelPuntero = NUMERO_NIVELES;
    while (nivelPuntero > 0 && !hayBloque(nivelPuntero - 1, fila + 1, columna)) {
        nivelPuntero -= 1;
    }
    // On the floor only cells of the lattice's parity take a block; a block
    // on the top level has no room above it.
    if (fila < numero_filas && columna < numero_columnas && nivelPuntero < NUMERO_NIVELES &&
        (nivelPuntero != 0 || (fila + columna) % 2 == 1)) {
        filaPermitido = fila;
        columnaPermitido = columna;
        nivelPermitido = nivelPuntero;
        encontrado = true;
    }
    limpiarPunteros();
    if (fila < numero_filas && columna < numero_columnas) {
        pantalla->crearTipoPuntero(fila, columna, encontrado ? PUNTERO_CUBO_2 : PUNTERO_CUBO);
    }
}

void moverEnPausa(int x, int y)
{
    limpiarPunteros();
    const int item = itemPausa(x, y);
    if (item >= 0) {
        ponerCursor(ZONAS_PAUSA[item]);
    }
}

void moverEnConfirmacion(int x, int y)
{
    limpiarPunteros();
    if (dentro(ZONA_SI, x, y)) {
        ponerCursor(ZONA_SI);
    } else if (dentro(ZONA_NO, x, y)) {
        ponerCursor(ZONA_NO);
    }
}

void pulsarEnPausa(int x, int y)
{
    const int item = itemPausa(x, y);
    if (item < 0) {
        return;
    }
    reproducirEfecto(sonido, EFECTO_START, CANAL_INTERFAZ);
    escenario = ESCENARIO_DE_ITEM[item];
    if (escenario == ESCENARIO_CONFIRMAR_SALIR) {
        preguntarSalidaDesdePausa();
    }
    limpiarPunteros();
}

// A click in a confirmation: 1 for "YES", 0 for "NO", -1 elsewhere. The
// answer's sound is played here; the pointer grid is cleared in every case.
int respuestaConfirmacion(int x, int y)
{
    limpiarPunteros();
    int respuesta = -1;
    if (dentro(ZONA_SI, x, y)) {
        respuesta = 1;
    } else if (dentro(ZONA_NO, x, y)) {
        respuesta = 0;
    }
    if (respuesta >= 0) {
        reproducirEfecto(sonido, EFECTO_START, CANAL_INTERFAZ);
    }
    return respuesta;
}

}  // namespace

void limpiarPunteros()
{
    for (int f = 0; f < numero_filas; f++) {
        for (int c = 0; c < numero_columnas; c++) {
            if (pantalla->getTipoPuntero(f, c) != PUNTERO_NINGUNO) {
                pantalla->borrarTipoPuntero(f, c);
            }
        }
    }
}

namespace {

// The pointer and the last allowed target belong to the stage they were
// picked on: a right click on a freshly loaded stage before the mouse moves
// must not take out whatever lies at the old target's cell. Back to the
// state of a fresh start: (0, 0, 0) never holds a block (occupied cells
// have nivel + fila + columna odd), so a right click there takes nothing.
void olvidarObjetivo()
{
    encontrado = false;
    nivelPuntero = 0;
    filaPermitido = columnaPermitido = nivelPermitido = 0;
    limpiarPunteros();
}

}  // namespace

namespace {

// Stage p loaded afresh, with the inventory's stage or whole game begun.
void empezarEtapa(void (Inventario::*empezar)())
{
    pantalla->loadPantalla(p);
    componerCapa(p);  // while the stage map shows, not in the first frame of play
    olvidarObjetivo();
    (inventario->*empezar)();
    inventario->startTiempo();
    contador_resumen = 0;
}

}  // namespace

void cargarPantallaActual()
{
    empezarEtapa(&Inventario::nuevaPantalla);
}

void nuevaPartidaActual()
{
    empezarEtapa(&Inventario::nuevaPartida);
}

void colocarBloque()
{
    if (!encontrado) {
        return;
    }
    if (inventario->getNumeroBloques(inventario->getBloqueSelccionado()) == 0) {
        return;
    }
    // The placement level is kept in its own four bits and never spills into
    // the bits above them.
    const int valor = CELDA_BLOQUE_JUGADOR |
                      ((nivelPuntero << DESPLAZAMIENTO_NIVEL_COLOCACION) & MASCARA_NIVEL_COLOCACION);
    if (pantalla->construirBloque(p, nivelPermitido, filaPermitido, columnaPermitido, valor)) {
        reproducirEfecto(sonido, EFECTO_CONSTRUIR, CANAL_CONSTRUCCION);
        inventario->decrementarBloque();
    }
}

void quitarBloque()
{
    // Climb any blocks built on the last allowed target since it was picked;
    // the candidate is the top of the stack under the pointer.
    int i = 0;
    while (hayBloque(nivelPermitido + i, filaPermitido - i, columnaPermitido)) {
        i += 1;
    }
    const int n = nivelPermitido + i - 1;
    const int f = filaPermitido - i + 1;
    const int c = columnaPermitido;
    if (!dentroDeLaRejilla(n, f, c)) {
        return;
    }
    const int tipo = pantalla->getTipoBloque(p, n, f, c);
    for (const Extraccion& e : EXTRACCIONES) {
        if (e.tipo != tipo) {
            continue;
        }
        const int r = pantalla->destruirBloque(p, n, f, c);
        if (r == 0 || r == CUBO_DOCE) {
            return;  // refused (locked, or something stands on it), or worthless
        }
        if (r == CUBO_TIERRA) {
            inventario->seleccionarBloque(r);
        }
        inventario->aumentarBloque(r >> DESPLAZAMIENTO_TIPO_BLOQUE);
        for (const Extraccion& quitado : EXTRACCIONES) {
            if (quitado.tipo == r && quitado.efecto != SIN_EFECTO) {
                reproducirEfecto(sonido, quitado.efecto, CANAL_INTERFAZ);
            }
        }
        return;
    }
}

void gestionarEscape()
{
    if (escenario == ESCENARIO_JUEGO) {
        // Moving with the scene keeps the music check quiet: the tune is
        // paused and resumed, not restarted.
        verJuegoAntesDePausa();
        escenario = ESCENARIO_PAUSA;
        escenario_anterior = ESCENARIO_PAUSA;
        inventario->stopTiempo();
        Mix_Pause(CANAL_MUSICA);
        reproducirEfecto(sonido, EFECTO_START, CANAL_INTERFAZ);
    } else if (escenario == ESCENARIO_PAUSA) {
        escenario = ESCENARIO_JUEGO;
        escenario_anterior = ESCENARIO_JUEGO;
        inventario->startTiempo();
        Mix_Resume(CANAL_MUSICA);
        limpiarPunteros();
    }
}

void gestionarMovimientoRaton(int x, int y)
{
    switch (escenario) {
    case ESCENARIO_JUEGO:
        moverEnJuego(x, y);
        break;
    case ESCENARIO_PAUSA:
        moverEnPausa(x, y);
        break;
    case ESCENARIO_CONFIRMAR_REINICIAR:
    case ESCENARIO_CONFIRMAR_FIN:
    case ESCENARIO_CONFIRMAR_SALIR:
        moverEnConfirmacion(x, y);
        break;
    default:
        break;
    }
}

bool gestionarBoton(int boton, int x, int y)
{
    switch (escenario) {
    case ESCENARIO_INICIO:
        reproducirEfecto(sonido, EFECTO_START, CANAL_MUSICA);
        start = true;
        break;
    case ESCENARIO_FASE:
        start = true;
        break;
    case ESCENARIO_JUEGO:
        start = false;
        if (boton == BOTON_IZQUIERDO) {
            colocarBloque();
        } else if (boton == BOTON_DERECHO) {
            quitarBloque();
        }
        break;
    case ESCENARIO_RESUMEN:
        // The count locks input from its first frame; a click that arrives
        // in the turn the stage is won, before that frame, must not skip
        // the whole tally with its bonus and apples either.
        if (boton != BOTON_IZQUIERDO || contador_resumen < FRAME_CREDITOS_RESUMEN) {
            break;
        }
        p += 1;
        creditos_anadidos = 0;
        if (p == ULTIMA_PANTALLA + 1) {
            p = 0;
            // An ending left early with a click has stopped part way: every
            // ending starts from its beginning.
            pos_letras = 0;
            pos_letras_aux = 0;
            escenario = ESCENARIO_THE_END;
        } else {
            cargarPantallaActual();
            escenario = ESCENARIO_FASE;
        }
        break;
    case ESCENARIO_FIN_PARTIDA:
        // One continue per lost stage: a second click before the screen has
        // moved on would spend a second apple and could push the credits
        // below "none left".
        if (boton != BOTON_IZQUIERDO || start) {
            break;
        }
        start = true;
        reproducirEfecto(sonido, EFECTO_START, CANAL_MUSICA);
        inventario->decrementarCreditos();
        cargarPantallaActual();
        break;
    case ESCENARIO_GAME_OVER:
    case ESCENARIO_THE_END:
        escenario = ESCENARIO_INICIO;
        start = false;
        p = 0;  // a new game always starts at the first stage
        nuevaPartidaActual();
        break;
    case ESCENARIO_PAUSA:
        pulsarEnPausa(x, y);
        break;
    case ESCENARIO_CONFIRMAR_REINICIAR: {
        const int r = respuestaConfirmacion(x, y);
        if (r == 1) {
            inventario->decrementarCreditos();
            cargarPantallaActual();
            escenario = ESCENARIO_JUEGO;
        } else if (r == 0) {
            escenario = ESCENARIO_PAUSA;
        }
        break;
    }
    case ESCENARIO_CONFIRMAR_FIN: {
        const int r = respuestaConfirmacion(x, y);
        if (r == 1) {
            escenario = ESCENARIO_GAME_OVER;
        } else if (r == 0) {
            escenario = ESCENARIO_PAUSA;
        }
        break;
    }
    case ESCENARIO_CONFIRMAR_SALIR: {
        const int r = respuestaConfirmacion(x, y);
        if (r == 1) {
            return false;
        }
        if (r == 0) {
            volverDeSalida();
        }
        break;
    }
    default:
        break;
    }
    return true;
}

bool procesarEvento(const SDL_Event& ev)
{
    tecla = estadoTeclado();
    // The window's own events pass even while the summary counts. After
    // any of them the next frame is presented: the window may need it again.
    if (ev.type == SDL_ACTIVEEVENT || ev.type == SDL_VIDEOEXPOSE || ev.type == SDL_VIDEORESIZE) {
        olvidarCuadroMostrado();
    }
    if (ev.type == SDL_ACTIVEEVENT) {
        gestionarActividad(ev.active);
        return true;
    }
    if (ev.type == SDL_QUIT) {
        gestionarSalidaVentana();  // no way out but the exit question
        return true;
    }
    if (bloquearEventos) {
        return true;  // the summary is counting: the event is lost
    }
    switch (ev.type) {
    case SDL_KEYDOWN:
        // Any key while Escape is held toggles the pause; Escape's own press
        // counts even when a tap shorter than a frame is up again by now.
        if (ev.key.keysym.sym == SDLK_ESCAPE || (tecla != nullptr && tecla[SDLK_ESCAPE])) {
            gestionarEscape();
        }
        break;
    case SDL_MOUSEMOTION:
        gestionarMovimientoRaton(ev.motion.x, ev.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
        return gestionarBoton(ev.button.button, ev.button.x, ev.button.y);
    default:
        break;
    }
    return true;
}

bool gestionarEventos()
{
    while (SDL_PollEvent(&event)) {
        if (!procesarEvento(event)) {
            return false;
        }
    }
    return true;
}
