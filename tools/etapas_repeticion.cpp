// Replaying a stage headless through the real input handler and world, and
// reporting what happens for the explorer.
#include "etapas_repeticion.h"

#include "inventario.h"
#include "main.h"
#include "pantalla.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The countdown reads game time, not the wall clock, so a replay never
// depends on how fast the machine is. As in the game, where the process
// clock is already running when a stage starts, the first poll takes its
// second off at once.
constexpr long long RELOJ_INICIAL_MS = 1000;
// Shared by the whole replay: prepararEtapa resets it, repetirEtapa advances it after each frame,
// and the inventory reads it through relojDeJuego. It is a double because half of an odd interval
// is not a whole number.
double tiempoJuegoMs = 0.0;

long long relojDeJuego()
{
    // Only the sum is truncated, so half milliseconds are not lost: with an interval of 25 ms the
    // first readings are 1000, 1012 and 1025.
    return RELOJ_INICIAL_MS + static_cast<long long>(tiempoJuegoMs);
}

// Game time of one frame: the loop runs two frames per frame interval.
constexpr double FRAMES_POR_INTERVALO = 2.0;

// A cap on frames, whatever the speed: at an interval of 0 or less game
// time stands still.
constexpr int FRAMES_MAXIMOS = 100000;

struct NombreCubo {
    int tipo;
    const char* nombre;
};
constexpr NombreCubo NOMBRES_CUBOS[] = {
    {CUBO_ROJO, "rojo"},       {CUBO_VERDE, "verde"},   {CUBO_GRIS, "gris"},
    {CUBO_ORO, "oro"},         {CUBO_ZAFIRO, "zafiro"}, {CUBO_ESMERALDA, "esmeralda"},
    {CUBO_RUBI, "rubi"},       {CUBO_DIAMANTE, "diamante"}, {CUBO_OBJETIVO, "goal"},
    {CUBO_PINCHOS, "pinchos"}, {CUBO_TIERRA, "tierra"}, {CUBO_DOCE, "doce"},
    {CUBO_LABA, "laba"},
};

const char* nombreCubo(int tipo)
{
    for (const NombreCubo& n : NOMBRES_CUBOS) {
        if (n.tipo == tipo) return n.nombre;
    }
    // CUBO_NINGUNO is left out of the table so that an empty cell reads as "nothing", while a type
    // the table lacks gives "?".
    return tipo == CUBO_NINGUNO ? "nothing" : "?";
}

struct NombreDireccion {
    int direccion;
    const char* nombre;
};
constexpr NombreDireccion NOMBRES_DIRECCIONES[] = {
    {DERARR, "DERARR"}, {DERABJ, "DERABJ"}, {IZQABJ, "IZQABJ"}, {IZQARR, "IZQARR"},
};

const char* nombreDireccion(int direccion)
{
    for (const NombreDireccion& n : NOMBRES_DIRECCIONES) {
        if (n.direccion == direccion) return n.nombre;
    }
    return "?";
}

// Where a jump chosen at (n, f, c) lands: the neighbour table of the rules.
struct Salto {
    int accion;
    int dNivel;
    int dFilaExtra;   // added to the direction's row step
    const char* nombre;
};
constexpr Salto SALTOS[] = {
    {ACCION_SALTANDO_MISMO_NIVEL, 0, 0, "same level"},
    {ACCION_SALTANDO_NIVEL_SUPERIOR, 1, -1, "up"},
    {ACCION_SALTANDO_NIVEL_INFERIOR, -1, 1, "down"},
};

struct Paso {
    int direccion, dColumna, dFila;
};
constexpr Paso PASOS[] = {
    {DERARR, 1, -1}, {DERABJ, 1, 1}, {IZQABJ, -1, 1}, {IZQARR, -1, -1},
};

// Coordinates go in the order level, row, column, the same order the draft uses for its cells.
std::string celda(int n, int f, int c)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, "(%d, %d, %d)", n, f, c);
    return texto;
}

bool esMoflo(int tipo)
{
    return tipo == OBJETO_MOFLO || tipo == OBJETO_MOFLO_2;
}

// A moflo that has just chosen a jump: its key and its description.
struct Eleccion {
    // The cell stands in for an identity, so two moflos that choose the same jump in different
    // cells remain separate entries.
    int n, f, c, accion, direccion;
    bool operator==(const Eleccion& o) const
    {
        return n == o.n && f == o.f && c == o.c && accion == o.accion && direccion == o.direccion;
    }
};

// Finds jumps by state: objects that neither walk nor die and whose animation is at frame 0. It
// must run after moverObjetos, and repetirEtapa compares its result with the previous frame's.
std::vector<Eleccion> elecciones(int etapa)
{
    std::vector<Eleccion> v;
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        // The death layer holds the dying copies, which muertesNuevas looks for separately.
        if (n == NIVEL_MUERTE) continue;
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                if (!esMoflo(pantalla->getTipoObjeto(etapa, n, f, c))) continue;
                const int accion = pantalla->getAccionObjeto(etapa, n, f, c);
                if (accion == ACCION_CAMINANDO || accion == ACCION_MURIENDO) continue;
                if (pantalla->getFrameObjeto(etapa, n, f, c) != 0) continue;
                v.push_back({n, f, c, accion, pantalla->getDireccionObjeto(etapa, n, f, c)});
            }
        }
    }
    return v;
}

// An action or direction missing from the tables leaves the text without a landing cell. The block
// there is looked up in stage p, which prepararEtapa has set to the stage being replayed.
std::string describirEleccion(const Eleccion& e)
{
    std::string texto = "moflo at " + celda(e.n, e.f, e.c) + " jumps " + nombreDireccion(e.direccion);
    for (const Salto& s : SALTOS) {
        if (s.accion != e.accion) continue;
        for (const Paso& paso : PASOS) {
            if (paso.direccion != e.direccion) continue;
            const int n = e.n + s.dNivel;
            // The row takes two steps added together. From (1, 5, 5) a jump up towards DERARR
            // lands at row 5 - 1 - 1 = 3, column 6, level 2; a jump down the same way lands at row
            // 5 - 1 + 1 = 5, column 6, level 0.
            const int f = e.f + paso.dFila + s.dFilaExtra;
            const int c = e.c + paso.dColumna;
            texto += std::string(" ") + s.nombre + " to " + celda(n, f, c) + " (" +
                     nombreCubo(pantalla->getTipoBloque(p, n, f, c)) + ")";
        }
    }
    return texto;
}

// Dying copies that have just appeared in the death layer.
std::vector<int> muertesNuevas(int etapa)
{
    std::vector<int> v;
    for (int f = 0; f < NUMERO_FILAS; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            if (pantalla->getAccionObjeto(etapa, NIVEL_MUERTE, f, c) == ACCION_MURIENDO &&
                pantalla->getFrameObjeto(etapa, NIVEL_MUERTE, f, c) == 0) {
                // Row and column are packed into one number so that frames can be compared with
                // plain ints; repetirEtapa unpacks it with / and % by NUMERO_COLUMNAS.
                v.push_back(f * NUMERO_COLUMNAS + c);
            }
        }
    }
    return v;
}

// A flat snapshot of the block types, with level outermost and column innermost. efectoClic turns
// an index back into a cell, so the loop order here and the arithmetic there must change together.
std::vector<int> tiposBloques(int etapa)
{
    std::vector<int> v;
    v.reserve(NUMERO_NIVELES * NUMERO_FILAS * NUMERO_COLUMNAS);
    for (int n = 0; n < NUMERO_NIVELES; n++)
        for (int f = 0; f < NUMERO_FILAS; f++)
            for (int c = 0; c < NUMERO_COLUMNAS; c++) v.push_back(pantalla->getTipoBloque(etapa, n, f, c));
    return v;
}

// Both snapshots must come from tiposBloques, so that they have equal length and order. A block
// that turned into another type counts as placed, under its new name.
std::string efectoClic(const std::vector<int>& antes, const std::vector<int>& despues)
{
    std::string texto;
    for (size_t i = 0; i < antes.size(); i++) {
        if (antes[i] == despues[i]) continue;
        // Undoes the order of tiposBloques. If there were 10 rows and 10 columns, index 234 would
        // give level 234 / 100 = 2, row 23 % 10 = 3 and column 4.
        const int n = static_cast<int>(i) / (NUMERO_FILAS * NUMERO_COLUMNAS);
        const int f = static_cast<int>(i) / NUMERO_COLUMNAS % NUMERO_FILAS;
        const int c = static_cast<int>(i) % NUMERO_COLUMNAS;
        if (!texto.empty()) texto += ", ";
        if (despues[i] == CUBO_NINGUNO) {
            texto += std::string("took out ") + nombreCubo(antes[i]) + " at " + celda(n, f, c);
        } else {
            texto += std::string("placed ") + nombreCubo(despues[i]) + " at " + celda(n, f, c);
        }
    }
    return texto.empty() ? "no effect" : texto;
}

// A fresh game at stage `etapa`, in the playing scene, pointer at rest.
void prepararEtapa(int etapa)
{
    if (pantalla == nullptr) pantalla = new Pantalla;
    if (inventario == nullptr) inventario = new Inventario;
    // Events left in the queue would otherwise reach gestionarEventos on the first frame and make
    // one replay depend on what ran before it.
    SDL_Event descartado;
    while (SDL_PollEvent(&descartado)) {
    }
    // Time goes back to zero before the clock is installed and the game is started, so the new
    // countdown cannot read the end time of the previous replay.
    tiempoJuegoMs = 0.0;
    setRelojInventario(relojDeJuego);
    // nuevaPartidaActual takes no stage number, so p and the scene are set before it is called.
    p = etapa;
    escenario = ESCENARIO_JUEGO;
    escenario_anterior = ESCENARIO_JUEGO;
    bloquearEventos = false;
    start = false;
    fila = 0;
    columna = 0;
    nivelPuntero = 0;
    encontrado = false;
    filaPermitido = columnaPermitido = nivelPermitido = 0;
    nuevaPartidaActual();
}

}  // namespace

bool abrirColaEventos()
{
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // The 0 keeps a driver already named in the environment. Both variables must be set before
    // SDL_Init, which picks the video driver from them.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

// Works by comparing block snapshots around the input handler. No object moves and no game time
// passes, so buscar can restore the world and try another click at the same instant.
std::string probarClic(int etapa, const Clic& clic)
{
    const std::vector<int> antes = tiposBloques(etapa);
    empujarClic(clic);
    gestionarEventos();
    const std::vector<int> despues = tiposBloques(etapa);
    // An empty text, not the "no effect" of efectoClic, is what tells buscar to skip this click.
    return antes == despues ? std::string() : efectoClic(antes, despues);
}

// Each frame runs in a fixed order: clicks, input handler, walked-on blocks, movement, reports,
// end check, and last the clock. Changing that order would shift the outcome of recorded
// solutions.
ResultadoRepeticion repetirEtapa(int etapa, const std::vector<Clic>& clics, double limiteMs,
                                 const ObservadorSucesos& observador, int pararEnFrame)
{
    ResultadoRepeticion r;
    prepararEtapa(etapa);
    // Read before the first frame, while no moflo has yet been saved or lost.
    r.moflos = pantalla->getRovire(etapa);

    auto informar = [&](int frame, const std::string& texto) {
        if (observador) observador({frame, tiempoJuegoMs, texto});
    };

    size_t siguiente = 0;
    double ultimoClicMs = 0.0;
    bool hayClicAnterior = false;
    std::vector<Eleccion> eleccionesAnteriores;
    std::vector<int> muertesAnteriores;
    int creditos = inventario->getCreditos();
    int velocidad = inventario->getVelocidad();

    for (int frame = 0; frame < FRAMES_MAXIMOS; frame++) {
        // The default of -1 never matches, since frames count from 0. On this early return the
        // saved and lost totals of the result stay 0; the caller reads the globals instead.
        if (frame == pararEnFrame) {
            r.frames = frame;
            r.ms = tiempoJuegoMs;
            setRelojInventario(nullptr);
            return r;
        }
        std::vector<int> antes;
        const size_t primero = siguiente;
        // The clicks must be in ascending frame order: the index moves on only at an exact match,
        // so a click whose frame has already gone by would hold back all those after it.
        while (siguiente < clics.size() && clics[siguiente].frame == frame) {
            const Clic& clic = clics[siguiente];
            if (hayClicAnterior) {
                const double separacion = tiempoJuegoMs - ultimoClicMs;
                if (r.separacionMinimaMs == 0.0 || separacion < r.separacionMinimaMs) {
                    r.separacionMinimaMs = separacion;
                }
                // Only the first breach is kept, and the replay goes on. At 25 ms of game time per
                // frame, clicks 9 frames apart (225 ms) break the rule and clicks 10 apart (250
                // ms) keep it.
                if (separacion < SEPARACION_MINIMA_MS && r.error.empty()) {
                    r.error = "line " + std::to_string(clic.linea) + ": click only " +
                              std::to_string(static_cast<int>(separacion)) +
                              " ms of game time after the one before";
                }
            }
            hayClicAnterior = true;
            ultimoClicMs = tiempoJuegoMs;
            empujarClic(clic);
            siguiente++;
        }
        // The clicks are only queued at this point, so the snapshot still shows the world before
        // them. It is skipped without an observer, since nothing else uses it.
        if (observador && siguiente > primero) antes = tiposBloques(etapa);

        gestionarEventos();

        if (observador && siguiente > primero) {
            // One gestionarEventos call handles all clicks of the frame, so their joint effect is
            // reported once, under the last of them.
            const Clic& clic = clics[siguiente - 1];
            informar(frame, "click line " + std::to_string(clic.linea) + " button " +
                                std::to_string(clic.boton) + " at (" + std::to_string(clic.x) +
                                ", " + std::to_string(clic.y) + "): " +
                                efectoClic(antes, tiposBloques(etapa)) +
                                (encontrado ? "" : " [pointer not on an allowed cell]"));
        }

        // Nothing is drawn in a replay, so the rule the renderer would apply has to be called
        // here, before the objects move.
        pantalla->pisarBloques(etapa);
        // Taken just before the movement, so that a rise seen below belongs to this frame.
        const int salvados = inventario->getRovire();
        const int perdidos = inventario->getRovireMuertos();
        pantalla->moverObjetos(etapa, inventario, nullptr);

        if (observador) {
            const std::vector<Eleccion> ahora = elecciones(etapa);
            for (const Eleccion& e : ahora) {
                bool vista = false;
                // A jump or death that is still at animation frame 0 on the next pass was already
                // in the previous list and is not reported twice.
                for (const Eleccion& a : eleccionesAnteriores) vista = vista || a == e;
                if (!vista) informar(frame, describirEleccion(e));
            }
            eleccionesAnteriores = ahora;
            const std::vector<int> muertes = muertesNuevas(etapa);
            for (int m : muertes) {
                bool vista = false;
                for (int a : muertesAnteriores) vista = vista || a == m;
                if (!vista) {
                    informar(frame, "moflo lost at fila " + std::to_string(m / NUMERO_COLUMNAS) +
                                        ", columna " + std::to_string(m % NUMERO_COLUMNAS));
                }
            }
            muertesAnteriores = muertes;
            if (inventario->getRovire() > salvados) informar(frame, "moflo saved");
            if (inventario->getRovireMuertos() > perdidos) {
                informar(frame, "lost count now " + std::to_string(inventario->getRovireMuertos()));
            }
            if (inventario->getCreditos() != creditos) informar(frame, "apple picked up");
            if (inventario->getVelocidad() != velocidad) {
                informar(frame, "frame interval now " + std::to_string(inventario->getVelocidad()) + " ms");
            }
        }
        // These carry over to the next frame, so a change made by either the clicks or the
        // movement is noticed there.
        creditos = inventario->getCreditos();
        velocidad = inventario->getVelocidad();

        r.frames = frame + 1;
        // Winning is tested first, so ganada and perdida are never both set.
        if (isFinPantalla(etapa)) {
            r.ganada = true;
        } else if (isFinPartida(etapa) || isGameOver(etapa)) {
            r.perdida = true;
        }
        r.ms = tiempoJuegoMs;
        // Leaving before the clock advances makes r.ms the time of the last frame played. The
        // limit is tested after the frame, so the frame that reaches it is still played in full.
        if (r.ganada || r.perdida || tiempoJuegoMs >= limiteMs) break;
        // The interval is read again each frame, so a change of pace counts from the next one.
        // Dividing by a double keeps the fraction: 25 gives 12.5 ms.
        tiempoJuegoMs += inventario->getVelocidad() / FRAMES_POR_INTERVALO;
    }
    r.salvados = inventario->getRovire();
    r.perdidos = inventario->getRovireMuertos();
    // The last text also covers a replay that used up FRAMES_MAXIMOS.
    informar(r.frames - 1, r.ganada ? "stage won" : r.perdida ? "stage lost" : "time limit reached");
    setRelojInventario(nullptr);
    return r;
}

void empujarClic(const Clic& clic)
{
    // The motion goes in first because the queue keeps its order: the handler has moved the
    // pointer to the cell by the time it sees the press. Coordinates must fit in 16 unsigned bits,
    // or the casts wrap them.
    SDL_Event movimiento = {};
    movimiento.type = SDL_MOUSEMOTION;
    movimiento.motion.x = static_cast<Uint16>(clic.x);
    movimiento.motion.y = static_cast<Uint16>(clic.y);
    SDL_PushEvent(&movimiento);
    SDL_Event boton = {};
    boton.type = SDL_MOUSEBUTTONDOWN;
    boton.button.button = static_cast<Uint8>(clic.boton);
    boton.button.state = SDL_PRESSED;
    boton.button.x = static_cast<Uint16>(clic.x);
    boton.button.y = static_cast<Uint16>(clic.y);
    SDL_PushEvent(&boton);
}
