// The world's cells: construction, the tune table, the accessors of object,
// block, background and pointer cells, their frame steppers, the block
// operations and the walked-on rule. Reads outside the grid yield 0 and
// writes outside it are ignored.
#include "pantalla.h"

#include <cstring>

namespace {

constexpr int MAXIMO_CAMPO = 15;           // a 4-bit field
// Lower than the 15 a new CELDA_MOFLO starts with, so a moflo's first wait is longer than the
// later ones.
constexpr int TURNO_REINICIO = 7;          // turno after a count has run out
// Written without a shift, because the lock field starts at bit 0.
constexpr int BLOQUEO = 1;

// The tune of each entry: 0..5 the scenes without play, 6 + p stage p. The
// values are music indexes of the sound bank. Entry 37 is never read.
constexpr int TABLA_MUSICA[NUMERO_MUSICAS] = {
    0, 1, 2, 3, 4, 5,        // scenes
    6, 6, 6, 6, 6, 6, 6,     // stages 0..6
    7,                       // stage 7, bonus
    6, 6, 6, 6, 6,           // stages 8..12
    7,                       // stage 13, bonus
    8, 8, 8, 8, 8,           // stages 14..18
    7,                       // stage 19, bonus
    8, 8, 8,                 // stages 20..22
    7,                       // stage 23, bonus
    9, 9, 9,                 // stages 24..26
    7,                       // stage 27, bonus
    9, 9, 9,                 // stages 28..30
    0,                       // unused
};

bool dentroPantalla(int pantalla)
{
    return pantalla >= 0 && pantalla < NUMERO_PANTALLAS;
}

bool dentroPlano(int fila, int columna)
{
    return fila >= 0 && fila < NUMERO_FILAS && columna >= 0 && columna < NUMERO_COLUMNAS;
}

// Each index is checked on its own, because the grids lie flat in memory: column 32 of one row
// would land on column 0 of the next instead of failing.
bool dentro(int pantalla, int nivel, int fila, int columna)
{
    return dentroPantalla(pantalla) && nivel >= 0 && nivel < NUMERO_NIVELES &&
           dentroPlano(fila, columna);
}

// A field value with `valor` in place of the bits of `mascara`.
int reemplazar(int celda, int mascara, int valor)
{
    // The value must already stand in its field's place; bits outside the mask are dropped.
    // Putting CUBO_GRIS into 0x000B3010 gives 0x00033010, with vida, frame and lock as they were.
    return (celda & ~mascara) | (valor & mascara);
}

// Counts are clamped before they are shifted into place. Without this the mask would wrap them: -1
// would be stored as 15 and 16 as 0.
int limitar(int valor)
{
    if (valor < 0) {
        return 0;
    }
    return valor > MAXIMO_CAMPO ? MAXIMO_CAMPO : valor;
}

}  // namespace

bool filaVacia(const int (&fila)[NUMERO_COLUMNAS])
{
    // The OR of all the cells is zero only if every cell is zero, so any set bit marks the row as
    // occupied, even one outside the kind field.
    int ocupadas = 0;
    for (int celda : fila) {
        ocupadas |= celda;
    }
    return ocupadas == 0;
}

// Zero bytes are enough to empty the grids because OBJETO_NINGUNO, CUBO_NINGUNO and
// PUNTERO_NINGUNO are all 0. The object and block grids hold 480128 ints each, so a Pantalla is
// too large for a small stack.
Pantalla::Pantalla()
{
    // Stages other than 0 are built only when they are first loaded; until
    // then they read as empty.
    std::memset(objetos, 0, sizeof(objetos));
    std::memset(bloques, 0, sizeof(bloques));
    std::memset(fondos, 0, sizeof(fondos));
    std::memset(puntero, 0, sizeof(puntero));
    std::memset(numeroRovire, 0, sizeof(numeroRovire));
    delay_fondo = 0;
    delay = 0;
    delay2 = 0;
    // Has to follow the clearing above, which would otherwise wipe the stage just built.
    loadPantalla(0);
    for (int i = 0; i < NUMERO_MUSICAS; i++) {
        musica[i] = TABLA_MUSICA[i];
    }
}

Pantalla::~Pantalla() {}

int* Pantalla::celdaObjeto(int pantalla, int nivel, int fila, int columna)
{
    return dentro(pantalla, nivel, fila, columna) ? &objetos[pantalla][nivel][fila][columna]
                                                  : nullptr;
}

int* Pantalla::celdaBloque(int pantalla, int nivel, int fila, int columna)
{
    return dentro(pantalla, nivel, fila, columna) ? &bloques[pantalla][nivel][fila][columna]
                                                  : nullptr;
}

int Pantalla::leerObjeto(int pantalla, int nivel, int fila, int columna)
{
    int* celda = celdaObjeto(pantalla, nivel, fila, columna);
    return celda != nullptr ? *celda : 0;
}

int Pantalla::leerBloque(int pantalla, int nivel, int fila, int columna)
{
    int* celda = celdaBloque(pantalla, nivel, fila, columna);
    return celda != nullptr ? *celda : 0;
}

// --- Object cells ----------------------------------------------------------

int Pantalla::getTipoObjeto(int pantalla, int nivel, int fila, int columna)
{
    // The object getters mask but do not shift, so results compare directly with the constants in
    // place, such as OBJETO_MOFLO.
    return leerObjeto(pantalla, nivel, fila, columna) & MASCARA_TIPO_OBJETO;
}

int Pantalla::getDireccionObjeto(int pantalla, int nivel, int fila, int columna)
{
    return leerObjeto(pantalla, nivel, fila, columna) & MASCARA_DIRECCION;
}

int Pantalla::getAccionObjeto(int pantalla, int nivel, int fila, int columna)
{
    return leerObjeto(pantalla, nivel, fila, columna) & MASCARA_ACCION;
}

int Pantalla::getVelocidadObjeto(int pantalla, int nivel, int fila, int columna)
{
    return leerObjeto(pantalla, nivel, fila, columna) & MASCARA_VELOCIDAD;
}

int Pantalla::getTurnoObjeto(int pantalla, int nivel, int fila, int columna)
{
    // Still in place, while setTurnoObjeto takes a plain count: a turno of 7 reads as 0x700, and
    // handing that back unshifted would be clamped to 15.
    return leerObjeto(pantalla, nivel, fila, columna) & MASCARA_TURNO;
}

int Pantalla::getFrameObjeto(int pantalla, int nivel, int fila, int columna)
{
    return leerObjeto(pantalla, nivel, fila, columna) & MASCARA_FRAME_OBJETO;
}

int Pantalla::getMaxFramesObjeto(int pantalla, int nivel, int fila, int columna)
{
    return leerObjeto(pantalla, nivel, fila, columna) & MASCARA_MAX_FRAMES;
}

bool Pantalla::isObjeto(int pantalla, int nivel, int fila, int columna)
{
    // Tests the whole cell and not just its kind, so a cell with any bit left set still counts as
    // occupied.
    return leerObjeto(pantalla, nivel, fila, columna) != 0;
}

// Takes an action in place, such as ACCION_CAMINANDO. A plain 1 lies outside the mask and would
// leave the object with ACCION_NINGUNA.
void Pantalla::setAccionObjeto(int pantalla, int nivel, int fila, int columna, int accion)
{
    int* celda = celdaObjeto(pantalla, nivel, fila, columna);
    if (celda != nullptr) {
        *celda = reemplazar(*celda, MASCARA_ACCION, accion);
    }
}

void Pantalla::setDireccionObjeto(int pantalla, int nivel, int fila, int columna, int direccion)
{
    int* celda = celdaObjeto(pantalla, nivel, fila, columna);
    if (celda != nullptr) {
        *celda = reemplazar(*celda, MASCARA_DIRECCION, direccion);
    }
}

// A plain count; negative counts are 0 and the 4-bit field holds at most 15.
void Pantalla::setTurnoObjeto(int pantalla, int nivel, int fila, int columna, int turno)
{
    int* celda = celdaObjeto(pantalla, nivel, fila, columna);
    if (celda != nullptr) {
        *celda = reemplazar(*celda, MASCARA_TURNO, limitar(turno) << DESPLAZAMIENTO_TURNO);
    }
}

// Frames run 0..maxFrames inclusive; a result of 0 ends a cycle.
int Pantalla::nextFrameObjeto(int pantalla, int nivel, int fila, int columna)
{
    int* celda = celdaObjeto(pantalla, nivel, fila, columna);
    if (celda == nullptr) {
        return 0;
    }
    int frame = (*celda & MASCARA_FRAME_OBJETO) >> DESPLAZAMIENTO_FRAME_OBJETO;
    int ultimo = *celda & MASCARA_MAX_FRAMES;
    // The last frame is itself shown, so a moflo with 10 in bits 0-3 cycles through 11 frames, 0
    // to 10. The >= also brings back a frame beyond the last, and a maximum of 0 keeps the frame
    // at 0.
    int nuevo = (frame >= ultimo ? 0 : frame + 1) << DESPLAZAMIENTO_FRAME_OBJETO;
    *celda = reemplazar(*celda, MASCARA_FRAME_OBJETO, nuevo);
    return nuevo;
}

// Counts turno down by the object's velocidad and returns false on the call that finds it at 0,
// which also restarts it at 7. With velocidad 1 that is seven true calls and then a false one;
// with velocidad 3 the count goes 7, 4, 1, 0, so every fourth call is false.
bool Pantalla::nextTurnoObjeto(int pantalla, int nivel, int fila, int columna)
{
    int* celda = celdaObjeto(pantalla, nivel, fila, columna);
    if (celda == nullptr) {
        return false;
    }
    int turno = (*celda & MASCARA_TURNO) >> DESPLAZAMIENTO_TURNO;
    if (turno == 0) {
        *celda = reemplazar(*celda, MASCARA_TURNO, TURNO_REINICIO << DESPLAZAMIENTO_TURNO);
        return false;
    }
    int velocidad = (*celda & MASCARA_VELOCIDAD) >> DESPLAZAMIENTO_VELOCIDAD;
    *celda = reemplazar(*celda, MASCARA_TURNO, limitar(turno - velocidad) << DESPLAZAMIENTO_TURNO);
    return true;
}

// --- Block cells -----------------------------------------------------------

int Pantalla::getTipoBloque(int pantalla, int nivel, int fila, int columna)
{
    return leerBloque(pantalla, nivel, fila, columna) & MASCARA_TIPO_BLOQUE;
}

int Pantalla::getVidaBloque(int pantalla, int nivel, int fila, int columna)
{
    // Shifted down to a plain 0..15, unlike the kind and the frame, which stay in place.
    return (leerBloque(pantalla, nivel, fila, columna) & MASCARA_VIDA) >> DESPLAZAMIENTO_VIDA;
}

int Pantalla::getFrameBloque(int pantalla, int nivel, int fila, int columna)
{
    return leerBloque(pantalla, nivel, fila, columna) & MASCARA_FRAME_BLOQUE;
}

bool Pantalla::isBloque(int pantalla, int nivel, int fila, int columna)
{
    // Looks at the kind alone: a cell with only vida or lock bits, such as CELDA_BLOQUE_BASE, is
    // not a block.
    return getTipoBloque(pantalla, nivel, fila, columna) != CUBO_NINGUNO;
}

bool Pantalla::isBloqueado(int pantalla, int nivel, int fila, int columna)
{
    return (leerBloque(pantalla, nivel, fila, columna) & MASCARA_BLOQUEADO) != 0;
}

// The lock is a flag and not a count, so one desbloquear undoes any number of calls. It can be set
// on an empty cell too, where it stops construirBloque.
void Pantalla::bloquear(int pantalla, int nivel, int fila, int columna)
{
    int* celda = celdaBloque(pantalla, nivel, fila, columna);
    if (celda != nullptr) {
        *celda = reemplazar(*celda, MASCARA_BLOQUEADO, BLOQUEO);
    }
}

void Pantalla::desbloquear(int pantalla, int nivel, int fila, int columna)
{
    int* celda = celdaBloque(pantalla, nivel, fila, columna);
    if (celda != nullptr) {
        *celda = reemplazar(*celda, MASCARA_BLOQUEADO, 0);
    }
}

// Changes the kind and keeps vida, frame and lock, whereas crearBloque replaces the whole cell.
void Pantalla::setTipoBloque(int pantalla, int nivel, int fila, int columna, int tipoBloque)
{
    int* celda = celdaBloque(pantalla, nivel, fila, columna);
    if (celda != nullptr) {
        *celda = reemplazar(*celda, MASCARA_TIPO_BLOQUE, tipoBloque);
    }
}

// Despite its name, tipoBloque is stored as the entire cell, so it should be a full value such as
// CELDA_BLOQUE_JUGADOR; a bare kind would give a block with vida 0. A lock already on the cell is
// overwritten.
bool Pantalla::crearBloque(int pantalla, int nivel, int fila, int columna, int tipoBloque)
{
    int* celda = celdaBloque(pantalla, nivel, fila, columna);
    if (celda != nullptr) {
        *celda = tipoBloque;
    }
    return true;
}

int Pantalla::borrarBloque(int pantalla, int nivel, int fila, int columna)
{
    int* celda = celdaBloque(pantalla, nivel, fila, columna);
    if (celda == nullptr) {
        return CUBO_NINGUNO;
    }
    // Read before the cell is cleared, since the kind is the result. It stays in place: earth
    // returns 0x000B0000, which DESPLAZAMIENTO_TIPO_BLOQUE turns into stock index 11.
    int tipo = *celda & MASCARA_TIPO_BLOQUE;
    *celda = 0;
    return tipo;
}

// Refused where a block already is, where the cell is locked, where
// something stands, and outside the grid (where nothing could be built).
bool Pantalla::construirBloque(int pantalla, int nivel, int fila, int columna, int tipoBloque)
{
    // The grid test cannot be left to the other three: they read 0 outside the grid, so they would
    // find the cell free and crearBloque would report true with nothing written.
    if (!dentro(pantalla, nivel, fila, columna) || isBloque(pantalla, nivel, fila, columna) ||
        isBloqueado(pantalla, nivel, fila, columna) || isObjeto(pantalla, nivel, fila, columna)) {
        return false;
    }
    return crearBloque(pantalla, nivel, fila, columna, tipoBloque);
}

// CUBO_NINGUNO means that nothing was removed, whether the cell was locked, occupied by an object,
// empty or outside the grid.
int Pantalla::destruirBloque(int pantalla, int nivel, int fila, int columna)
{
    if (isBloqueado(pantalla, nivel, fila, columna) || isObjeto(pantalla, nivel, fila, columna)) {
        return CUBO_NINGUNO;
    }
    return borrarBloque(pantalla, nivel, fila, columna);
}

// Takes pvida away from the block's vida; it does not store it. Vida 3 less 1 leaves 2, and a
// larger loss stops at 0. The block stays in the grid at 0, and from then on the result is false.
bool Pantalla::setVidaBloque(int pantalla, int nivel, int fila, int columna, int pvida)
{
    int* celda = celdaBloque(pantalla, nivel, fila, columna);
    if (celda == nullptr) {
        return false;
    }
    int vida = (*celda & MASCARA_VIDA) >> DESPLAZAMIENTO_VIDA;
    if (vida == 0) {
        return false;
    }
    *celda = reemplazar(*celda, MASCARA_VIDA, limitar(vida - pvida) << DESPLAZAMIENTO_VIDA);
    return true;
}

int Pantalla::nextFrameBloque(int pantalla, int nivel, int fila, int columna)
{
    int* celda = celdaBloque(pantalla, nivel, fila, columna);
    if (celda == nullptr) {
        return 0;
    }
    *celda = siguienteCeldaBloque(*celda);
    // Returned in place, so frame 2 comes back as 0x200.
    return *celda & MASCARA_FRAME_BLOQUE;
}

int siguienteCeldaBloque(int celda)
{
    // Works on a plain cell value and touches no grid. Frame 3 steps to 4, which reaches
    // FRAMES_BLOQUE and wraps: 0x000B3310 becomes 0x000B3010.
    const int frame = ((celda & MASCARA_FRAME_BLOQUE) >> DESPLAZAMIENTO_FRAME_BLOQUE) + 1;
    const int nuevo = (frame >= FRAMES_BLOQUE ? 0 : frame) << DESPLAZAMIENTO_FRAME_BLOQUE;
    return reemplazar(celda, MASCARA_FRAME_BLOQUE, nuevo);
}

// --- Background cells ------------------------------------------------------

int Pantalla::getTipoFondo(int pantalla, int fila, int columna)
{
    if (!dentroPantalla(pantalla) || !dentroPlano(fila, columna)) {
        return 0;
    }
    return fondos[pantalla][fila][columna] & MASCARA_TIPO_FONDO;
}

int Pantalla::getFrameFondo(int pantalla, int fila, int columna)
{
    if (!dentroPantalla(pantalla) || !dentroPlano(fila, columna)) {
        return 0;
    }
    return fondos[pantalla][fila][columna] & MASCARA_FRAME_FONDO;
}

int Pantalla::nextFrameFondo(int pantalla, int fila, int columna)
{
    if (!dentroPantalla(pantalla) || !dentroPlano(fila, columna)) {
        return 0;
    }
    // A reference, so that the step is written back into the grid.
    int& celda = fondos[pantalla][fila][columna];
    celda = siguienteCeldaFondo(celda);
    return celda & MASCARA_FRAME_FONDO;
}

const int* Pantalla::celdasBloques(int pantalla) const
{
    // The cells follow each other by level, then row, then column: [1][2][3] is at 1*22*32 + 2*32
    // + 3 = 771. The pointer looks into the live grid, so later changes show through it.
    return dentroPantalla(pantalla) ? &bloques[pantalla][0][0][0] : nullptr;
}

const int* Pantalla::celdasObjetos(int pantalla) const
{
    return dentroPantalla(pantalla) ? &objetos[pantalla][0][0][0] : nullptr;
}

const int* Pantalla::celdasFondos(int pantalla) const
{
    return dentroPantalla(pantalla) ? &fondos[pantalla][0][0] : nullptr;
}

int siguienteCeldaFondo(int celda)
{
    const int frame = ((celda & MASCARA_FRAME_FONDO) >> DESPLAZAMIENTO_FRAME_FONDO) + 1;
    const int cuenta = (celda & MASCARA_CUENTA_FONDO) >> DESPLAZAMIENTO_CUENTA_FONDO;
    // For the sea the count is 13, so frame 12 steps to 13 and wraps to 0. A count of 0 gives 0 at
    // once, which leaves an empty cell empty.
    const int nuevo = (frame >= cuenta ? 0 : frame) << DESPLAZAMIENTO_FRAME_FONDO;
    return reemplazar(celda, MASCARA_FRAME_FONDO, nuevo);
}

// --- Pointer cells ---------------------------------------------------------

int Pantalla::getTipoPuntero(int fila, int columna)
{
    return dentroPlano(fila, columna) ? puntero[fila][columna] : PUNTERO_NINGUNO;
}

// The code is stored as it is, without mask or shift, and replaces whatever the cell held.
void Pantalla::crearTipoPuntero(int fila, int columna, int tipoPuntero)
{
    if (dentroPlano(fila, columna)) {
        puntero[fila][columna] = tipoPuntero;
    }
}

void Pantalla::borrarTipoPuntero(int fila, int columna)
{
    if (dentroPlano(fila, columna)) {
        puntero[fila][columna] = PUNTERO_NINGUNO;
    }
}

// --- Stage tables ----------------------------------------------------------

int Pantalla::getRovire(int tipoPantalla)
{
    return dentroPantalla(tipoPantalla) ? numeroRovire[tipoPantalla] : 0;
}

int Pantalla::getMusica(int pantalla)
{
    // The argument is an entry of the tune table and not a bare stage number: stage 7 is entry 13,
    // which holds tune 7. The 0 given outside the table is also a valid tune.
    return pantalla >= 0 && pantalla < NUMERO_MUSICAS ? musica[pantalla] : 0;
}

// --- The walked-on rule ----------------------------------------------------

void Pantalla::pisarBloque(int pantalla, int nivel, int fila, int columna)
{
    // The whole action field is compared, since a test of the walking bit alone would also match
    // ACCION_MURIENDO, 0x00050000.
    if (getAccionObjeto(pantalla, nivel, fila, columna) == ACCION_CAMINANDO) {
        setTipoBloque(pantalla, nivel, fila, columna, CUBO_GRIS);
    }
}

void Pantalla::pisarBloques(int pantalla)
{
    // The only bounds check here: the loops below index the grids directly, without the checked
    // accessors.
    if (!dentroPantalla(pantalla)) {
        return;
    }
    // Straight over the grids: this runs once a frame over every cell, and
    // most rows hold no object at all.
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            const int (&fila)[NUMERO_COLUMNAS] = objetos[pantalla][n][f];
            if (filaVacia(fila)) {
                continue;
            }
            // Same level and row as the objects, because an object shares its cell's coordinates
            // with the block it walks on.
            int (&filaBloques)[NUMERO_COLUMNAS] = bloques[pantalla][n][f];
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                if ((fila[c] & MASCARA_ACCION) == ACCION_CAMINANDO) {
                    // Only the kind changes, as in pisarBloque, so applying the rule again to the
                    // same cell has no further effect.
                    filaBloques[c] = reemplazar(filaBloques[c], MASCARA_TIPO_BLOQUE, CUBO_GRIS);
                }
            }
        }
    }
}
