// The movement rules: the per-frame sweep that animates backgrounds and
// blocks, lets walking moflos choose a jump (straight, right, left, back),
// carries out finished jumps and applies the landing rules, with the death
// layer for dying copies.
#include "inventario.h"
#include "pantalla.h"
#include "sonido.h"

namespace {

constexpr int DELAY_FONDO_PASO = 10;   // backgrounds step when the counter is here
constexpr int DELAY_SWEEP = 1;         // the sweep runs when the divider is here
constexpr int DELAY2_PASO = 1;         // a dying copy steps when delay2 is here


using Comprobacion = bool (Pantalla::*)(int, int, int, int);

// The four directions: the step on the same level, the turns and the
// look-up function that searches that way.
struct Direccion {
    int codigo;
    int dc;          // column step
    int df;          // row step on the same level
    int derecha;     // after a right turn (clockwise on the screen)
    int izquierda;   // after a left turn
    int reverso;     // turned back
    Comprobacion comprobar;
};

const Direccion DIRECCIONES[] = {
    {DERARR, +1, -1, DERABJ, IZQARR, IZQABJ, &Pantalla::comprobarBloqueDerechaArriba},
    {DERABJ, +1, +1, IZQABJ, DERARR, IZQARR, &Pantalla::comprobarBloqueDerechaAbajo},
    {IZQABJ, -1, +1, IZQARR, DERABJ, DERARR, &Pantalla::comprobarBloqueIzquierdaAbajo},
    {IZQARR, -1, -1, DERARR, IZQABJ, DERABJ, &Pantalla::comprobarBloqueIzquierdaArriba},
};

// The three jumps, in the order they are tried: the target of a moflo at
// (n, f, c) facing (dc, df) is (n + dn, f + df + dfNivel, c + dc), since one
// level up is one row up on the screen.
struct Salto {
    int accion;
    int dn;
    int dfNivel;
};

const Salto SALTOS[] = {
    {ACCION_SALTANDO_MISMO_NIVEL, 0, 0},
    {ACCION_SALTANDO_NIVEL_SUPERIOR, +1, -1},
    {ACCION_SALTANDO_NIVEL_INFERIOR, -1, +1},  // only from above level 0
};

const Direccion* buscarDireccion(int codigo)
{
    for (const Direccion& d : DIRECCIONES) {
        if (d.codigo == codigo) {
            return &d;
        }
    }
    return nullptr;
}

const Salto* buscarSalto(int accion)
{
    for (const Salto& s : SALTOS) {
        if (s.accion == accion) {
            return &s;
        }
    }
    return nullptr;
}

bool esMoflo(int celda)
{
    int tipo = celda & MASCARA_TIPO_OBJETO;
    return tipo == OBJETO_MOFLO || tipo == OBJETO_MOFLO_2;
}

int conAccion(int celda, int accion)
{
    return (celda & ~MASCARA_ACCION) | accion;
}

void contarMuerto(Inventario* inventario)
{
    if (inventario != nullptr) {
        inventario->incrementarRovireMuertos();
    }
}

}  // namespace

// --- The frame step --------------------------------------------------------

// The counters of moverObjetos run forward without touching the world.
void Pantalla::proximosPasos(int& hastaFondo, int& hastaBloques) const
{
    int fondo = delay_fondo, barrido = delay;
    hastaFondo = -1;
    hastaBloques = -1;
    for (int k = 0; k < 4 * (DELAY_FONDO_PASO + 1) && (hastaFondo < 0 || hastaBloques < 0); k++) {
        if (fondo == DELAY_FONDO_PASO) {
            fondo = 0;
            hastaFondo = hastaFondo < 0 ? k : hastaFondo;
        } else {
            fondo++;
        }
        if (barrido != DELAY_SWEEP) {
            barrido++;
            continue;
        }
        barrido = 0;
        if (fondo == DELAY_FONDO_PASO && hastaBloques < 0) {
            hastaBloques = k;
        }
    }
}

void Pantalla::moverObjetos(int pantalla, Inventario* inventario, Sonido* sonido)
{
    if (pantalla < 0 || pantalla >= NUMERO_PANTALLAS) {
        return;
    }
    if (delay_fondo == DELAY_FONDO_PASO) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                nextFrameFondo(pantalla, f, c);
            }
        }
        delay_fondo = 0;
    } else {
        delay_fondo++;
    }

    if (delay != DELAY_SWEEP) {
        delay++;
        return;
    }
    delay = 0;

    // Block frames step apart from the objects: nothing an object does
    // reads or writes a block's frame.
    if (delay_fondo == DELAY_FONDO_PASO) {
        for (int n = 0; n < NUMERO_NIVELES; n++) {
            for (int f = 0; f < NUMERO_FILAS; f++) {
                for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                    if (bloques[pantalla][n][f][c] & MASCARA_TIPO_BLOQUE) {
                        nextFrameBloque(pantalla, n, f, c);
                    }
                }
            }
        }
    }
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            // Most rows hold no object. A row is looked at when the sweep
            // reaches it, since landings and deaths fill cells ahead.
            if (filaVacia(objetos[pantalla][n][f])) {
                continue;
            }
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                int celda = objetos[pantalla][n][f][c];
                if ((celda & MASCARA_TIPO_OBJETO) == 0 || (celda & TRATADO) != 0) {
                    continue;
                }
                switch (celda & MASCARA_ACCION) {
                case ACCION_CAMINANDO:
                    if (nextFrameObjeto(pantalla, n, f, c) == 0) {
                        calcularDireccionObjeto(pantalla, n, f, c);
                    }
                    break;
                case ACCION_SALTANDO_MISMO_NIVEL:
                case ACCION_SALTANDO_NIVEL_SUPERIOR:
                case ACCION_SALTANDO_NIVEL_INFERIOR:
                    calcularSiguiente(pantalla, n, f, c, inventario, sonido);
                    break;
                case ACCION_MURIENDO:
                    // One pacing counter for the whole stage, toggled at
                    // every dying cell the sweep meets.
                    if (delay2 == DELAY2_PASO) {
                        delay2 = 0;
                        if (nextFrameObjeto(pantalla, n, f, c) == 0) {
                            objetos[pantalla][n][f][c] = 0;
                        }
                    } else {
                        delay2++;
                    }
                    break;
                default:
                    break;  // apples and clocks never move
                }
            }
        }
    }

    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            if (filaVacia(objetos[pantalla][n][f])) {
                continue;
            }
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                objetos[pantalla][n][f][c] &= ~MASCARA_TRATADO;
            }
        }
    }
}

// --- Choosing a jump -------------------------------------------------------

void Pantalla::calcularDireccionObjeto(int pantalla, int nivel, int fila, int columna)
{
    if (seguirAdelanteObjeto(pantalla, nivel, fila, columna)) {
        return;
    }
    if (girarDerechaObjeto(pantalla, nivel, fila, columna)) {
        return;
    }
    if (girarIzquierdaObjeto(pantalla, nivel, fila, columna)) {
        return;
    }
    cambioSentidoObjeto(pantalla, nivel, fila, columna);
}

bool Pantalla::seguirAdelanteObjeto(int pantalla, int nivel, int fila, int columna)
{
    const Direccion* d = buscarDireccion(getDireccionObjeto(pantalla, nivel, fila, columna));
    return d != nullptr && (this->*(d->comprobar))(pantalla, nivel, fila, columna);
}

namespace {

// The moflo at (nivel, fila, columna) turned the `giro` of its direction
// (right, left or back) where a jump that way is found; whether it turned.
bool girar(Pantalla& mundo, int pantalla, int nivel, int fila, int columna, int Direccion::*giro)
{
    const Direccion* d = buscarDireccion(mundo.getDireccionObjeto(pantalla, nivel, fila, columna));
    const Direccion* nueva = d != nullptr ? buscarDireccion(d->*giro) : nullptr;
    if (nueva == nullptr || !(mundo.*(nueva->comprobar))(pantalla, nivel, fila, columna)) {
        return false;
    }
    mundo.setDireccionObjeto(pantalla, nivel, fila, columna, nueva->codigo);
    return true;
}

}  // namespace

bool Pantalla::girarDerechaObjeto(int pantalla, int nivel, int fila, int columna)
{
    return girar(*this, pantalla, nivel, fila, columna, &Direccion::derecha);
}

bool Pantalla::girarIzquierdaObjeto(int pantalla, int nivel, int fila, int columna)
{
    return girar(*this, pantalla, nivel, fila, columna, &Direccion::izquierda);
}

void Pantalla::cambioSentidoObjeto(int pantalla, int nivel, int fila, int columna)
{
    girar(*this, pantalla, nivel, fila, columna, &Direccion::reverso);
}

bool Pantalla::comprobarBloqueDerechaArriba(int pantalla, int nivel, int fila, int columna)
{
    return buscarObjetivo(pantalla, nivel, fila, columna, DERARR);
}

bool Pantalla::comprobarBloqueDerechaAbajo(int pantalla, int nivel, int fila, int columna)
{
    return buscarObjetivo(pantalla, nivel, fila, columna, DERABJ);
}

bool Pantalla::comprobarBloqueIzquierdaArriba(int pantalla, int nivel, int fila, int columna)
{
    return buscarObjetivo(pantalla, nivel, fila, columna, IZQARR);
}

bool Pantalla::comprobarBloqueIzquierdaAbajo(int pantalla, int nivel, int fila, int columna)
{
    return buscarObjetivo(pantalla, nivel, fila, columna, IZQABJ);
}

// Same level, then one up, then one down (never below level 0). The chosen
// block is locked by isBloqueDispobible; the target itself is not stored; it
// follows again from position, direction and action when the jump ends.
bool Pantalla::buscarObjetivo(int pantalla, int nivel, int fila, int columna, int direccion)
{
    const Direccion* d = buscarDireccion(direccion);
    if (d == nullptr) {
        return false;
    }
    for (const Salto& s : SALTOS) {
        if (nivel + s.dn < 0) {
            continue;
        }
        if (isBloqueDispobible(pantalla, nivel + s.dn, fila + d->df + s.dfNivel, columna + d->dc)) {
            setAccionObjeto(pantalla, nivel, fila, columna, s.accion);
            return true;
        }
    }
    return false;
}

// A block with room on top of it is a target; choosing it locks it. The lock
// is not consulted, and objects standing on the block do not matter.
bool Pantalla::isBloqueDispobible(int pantalla, int nivel, int fila, int columna)
{
    if (isBloque(pantalla, nivel + 1, fila - 1, columna)) {
        return false;
    }
    if (!isBloque(pantalla, nivel, fila, columna)) {
        return false;
    }
    bloquear(pantalla, nivel, fila, columna);
    return true;
}

// --- Carrying out a jump ---------------------------------------------------

bool Pantalla::calcularSiguiente(int pantalla, int nivel, int fila, int columna,
                                 Inventario* inventario, Sonido* sonido)
{
    if (nextFrameObjeto(pantalla, nivel, fila, columna) != 0) {
        return true;
    }
    const Direccion* d = buscarDireccion(getDireccionObjeto(pantalla, nivel, fila, columna));
    const Salto* s = buscarSalto(getAccionObjeto(pantalla, nivel, fila, columna));
    if (d == nullptr || s == nullptr) {
        return true;
    }
    int nivelDestino = nivel + s->dn;
    int filaDestino = fila + d->df + s->dfNivel;
    int columnaDestino = columna + d->dc;
    if (colocarObjeto(pantalla, nivel, fila, columna, nivelDestino, filaDestino, columnaDestino,
                      inventario, sonido)) {
        // Marked so that a landing later in the sweep order is not stepped
        // again in this sweep; its frame is 0, a new walk cycle begins.
        int* celda = celdaObjeto(pantalla, nivelDestino, filaDestino, columnaDestino);
        *celda |= TRATADO;
        setAccionObjeto(pantalla, nivelDestino, filaDestino, columnaDestino, ACCION_CAMINANDO);
    }
    return false;
}

void Pantalla::moverObjeto(int pantalla, int nivel_origen, int fila_origen, int columna_origen,
                           int nivel_destino, int fila_destino, int columna_destino,
                           Inventario* inventario, Sonido* sonido)
{
    colocarObjeto(pantalla, nivel_origen, fila_origen, columna_origen, nivel_destino,
                  fila_destino, columna_destino, inventario, sonido);
}

// The landing rules. Every block kind other than the goal, spikes and lava
// holds the moflo up; that includes CUBO_DOCE, which no stage places and for
// which the game has no rule of its own: a moflo that reaches one stands on
// it like on any plain block.
bool Pantalla::colocarObjeto(int pantalla, int nivel_origen, int fila_origen, int columna_origen,
                             int nivel_destino, int fila_destino, int columna_destino,
                             Inventario* inventario, Sonido* sonido)
{
    int* origen = celdaObjeto(pantalla, nivel_origen, fila_origen, columna_origen);
    int* destino = celdaObjeto(pantalla, nivel_destino, fila_destino, columna_destino);
    if (origen == nullptr || destino == nullptr) {
        return false;  // never off the grid: the target was a block in it
    }
    const int moflo = *origen;
    *origen = 0;

    const int muriendo = conAccion(moflo, ACCION_MURIENDO);
    int* capaMuerte = celdaObjeto(pantalla, NIVEL_MUERTE, fila_destino, columna_destino);

    switch (getTipoBloque(pantalla, nivel_destino, fila_destino, columna_destino)) {
    case CUBO_OBJETIVO:
        if (inventario != nullptr) {
            inventario->incrementarRovire();
        }
        reproducirEfecto(sonido, EFECTO_SALVADO, CANAL_INTERFAZ);
        return false;
    case CUBO_PINCHOS:
    case CUBO_LABA:
        contarMuerto(inventario);
        *capaMuerte = muriendo;
        reproducirEfecto(sonido, EFECTO_MUERTE, CANAL_MOFLOS);
        return false;
    default:
        break;
    }

    const int ocupante = *destino;
    if (esMoflo(ocupante)) {
        contarMuerto(inventario);
        *capaMuerte = muriendo;
        reproducirEfecto(sonido, EFECTO_MUERTE, CANAL_MOFLOS);
    } else {
        switch (ocupante & MASCARA_TIPO_OBJETO) {
        case OBJETO_MANZANA:
            if (inventario != nullptr) {
                inventario->incrementarCreditos();
            }
            reproducirEfecto(sonido, EFECTO_MANZANA, CANAL_MOFLOS);
            break;
        case OBJETO_RELOJ_VERDE:
            if (inventario != nullptr) {
                inventario->disminuirVelocidad();
            }
            reproducirEfecto(sonido, EFECTO_MANZANA, CANAL_MOFLOS);
            break;
        case OBJETO_RELOJ_ROJO:
            if (inventario != nullptr) {
                inventario->aumentarVelocidad();
            }
            reproducirEfecto(sonido, EFECTO_MANZANA, CANAL_MOFLOS);
            break;
        default:
            break;
        }
    }
    *destino = moflo;
    return true;
}
