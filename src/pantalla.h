// The world: every stage's grids in their packed cell encoding, the code
// tables, the block operations, the movement rules and the stage loader.
// Pure: no screen and no file; sounds go through reproducirEfecto only.
#ifndef MOFLOS_PANTALLA_H
#define MOFLOS_PANTALLA_H

class Inventario;
class Sonido;

// Grid sizes.
constexpr int NUMERO_PANTALLAS = 31;
constexpr int NUMERO_NIVELES = 22;
constexpr int NUMERO_FILAS = 22;
constexpr int NUMERO_COLUMNAS = 32;
constexpr int NUMERO_MUSICAS = 38;

// The level that holds dying copies of lost moflos (the death layer).
constexpr int NIVEL_MUERTE = 20;

// --- Object cell -----------------------------------------------------------
constexpr int MASCARA_TRATADO = 0xF0000000;         // moved marker, bits 28-31
constexpr int TRATADO = 0x10000000;                 // bit 28: moved this sweep
constexpr int MASCARA_TIPO_OBJETO = 0x0F000000;     // bits 24-27
constexpr int MASCARA_DIRECCION = 0x00F00000;       // bits 20-23
constexpr int MASCARA_ACCION = 0x000F0000;          // bits 16-19
constexpr int MASCARA_VELOCIDAD = 0x0000F000;       // bits 12-15
constexpr int MASCARA_TURNO = 0x00000F00;           // bits 8-11
constexpr int MASCARA_FRAME_OBJETO = 0x000000F0;    // bits 4-7
constexpr int MASCARA_MAX_FRAMES = 0x0000000F;      // bits 0-3

// Object kinds, in place.
constexpr int OBJETO_NINGUNO = 0x00000000;          // empty cell
constexpr int OBJETO_MOFLO = 0x01000000;            // a moflo, counted by the loader
constexpr int OBJETO_MOFLO_2 = 0x02000000;          // a moflo the loader does not count
constexpr int OBJETO_MANZANA = 0x03000000;          // apple: one credit
constexpr int OBJETO_RELOJ_VERDE = 0x04000000;      // green clock: slower
constexpr int OBJETO_RELOJ_ROJO = 0x05000000;       // red clock: faster

// Directions, in place (named as the sprite folders).
constexpr int DERARR = 0x00100000;                  // right-up:   columna+1, fila-1
constexpr int DERABJ = 0x00200000;                  // right-down: columna+1, fila+1
constexpr int IZQABJ = 0x00400000;                  // left-down:  columna-1, fila+1
constexpr int IZQARR = 0x00800000;                  // left-up:    columna-1, fila-1

// Actions, in place.
constexpr int ACCION_NINGUNA = 0x00000000;                  // never moves
constexpr int ACCION_CAMINANDO = 0x00010000;                // walking on the spot
constexpr int ACCION_SALTANDO_MISMO_NIVEL = 0x00020000;     // jump, same level
constexpr int ACCION_SALTANDO_NIVEL_SUPERIOR = 0x00040000;  // jump, one level up
constexpr int ACCION_SALTANDO_NIVEL_INFERIOR = 0x00080000;  // jump, one level down
constexpr int ACCION_MURIENDO = 0x00050000;                 // dying copy
constexpr int ACCION_MUERTO = 0x00060000;                   // dead (image only)

// --- Block cell ------------------------------------------------------------
constexpr int MASCARA_NIVEL_COLOCACION = 0x00F00000; // bits 20-23, unread
constexpr int MASCARA_TIPO_BLOQUE = 0x000F0000;      // bits 16-19
constexpr int MASCARA_VIDA = 0x0000F000;             // bits 12-15
constexpr int MASCARA_FRAME_BLOQUE = 0x00000F00;     // bits 8-11
constexpr int MASCARA_BLOQUEADO = 0x0000000F;        // bits 0-3

// Block kinds, in place.
constexpr int CUBO_NINGUNO = 0x00000000;   // no block
constexpr int CUBO_ROJO = 0x00010000;      // solid, no stage places it
constexpr int CUBO_VERDE = 0x00020000;     // solid, the common stage block
constexpr int CUBO_GRIS = 0x00030000;      // solid, a walked-on block
constexpr int CUBO_ORO = 0x00040000;       // solid, removable gold
constexpr int CUBO_ZAFIRO = 0x00050000;    // solid, removable sapphire
constexpr int CUBO_ESMERALDA = 0x00060000; // solid, removable emerald
constexpr int CUBO_RUBI = 0x00070000;      // solid, removable ruby
constexpr int CUBO_DIAMANTE = 0x00080000;  // solid, removable diamond
constexpr int CUBO_OBJETIVO = 0x00090000;  // goal: the moflo is saved
constexpr int CUBO_PINCHOS = 0x000A0000;   // spikes: deadly
constexpr int CUBO_TIERRA = 0x000B0000;    // earth: the player's block
constexpr int CUBO_DOCE = 0x000C0000;      // no landing rule, removable
constexpr int CUBO_LABA = 0x000D0000;      // lava: deadly, animated

// Whole cell values that stages and the player create.
constexpr int CELDA_MOFLO = 0x01211F0A;           // moflo, DERABJ, walking, frame 0
constexpr int CELDA_MANZANA = 0x03000000;
constexpr int CELDA_RELOJ_VERDE = 0x04000000;
constexpr int CELDA_RELOJ_ROJO = 0x05000000;
constexpr int CELDA_BLOQUE_BASE = 0x00003010;     // vida 3, frame 0, bits 4-7 = 1, free
constexpr int CELDA_BLOQUE_JUGADOR = 0x000B3010;  // earth placed by the player
// Where each field starts: a field's value is (cell & mask) >> its shift.
constexpr int DESPLAZAMIENTO_NIVEL_COLOCACION = 20;
constexpr int DESPLAZAMIENTO_TIPO_BLOQUE = 16;       // also the stock index of a kind
constexpr int DESPLAZAMIENTO_VIDA = 12;
constexpr int DESPLAZAMIENTO_FRAME_BLOQUE = 8;
constexpr int DESPLAZAMIENTO_VELOCIDAD = 12;         // object cells
constexpr int DESPLAZAMIENTO_TURNO = 8;
constexpr int DESPLAZAMIENTO_FRAME_OBJETO = 4;

// --- Background cell -------------------------------------------------------
constexpr int MASCARA_TIPO_FONDO = 0x000F0000;    // bits 16-19
constexpr int MASCARA_FRAME_FONDO = 0x00000F00;   // bits 8-11
constexpr int MASCARA_CUENTA_FONDO = 0x000000F0;  // bits 4-7: frame count
constexpr int DESPLAZAMIENTO_FRAME_FONDO = 8;
constexpr int DESPLAZAMIENTO_CUENTA_FONDO = 4;
constexpr int FONDO_MAR = 0x00010000;             // the animated sea
constexpr int CELDA_FONDO_MAR = 0x000110D0;       // sea, frame 0, 13 frames

// --- Pointer cell: the whole int is a code ---------------------------------
constexpr int PUNTERO_NINGUNO = 0;  // nothing
constexpr int PUNTERO_CUBO = 1;     // not an allowed target
constexpr int PUNTERO_CUBO_2 = 2;   // allowed target
constexpr int PUNTERO_MANZANA = 3;  // menu cursor

// The frame a background cell shows after its next step: the frame count
// in bits 4-7 is exclusive, so a count of 13 shows 0..12.
int siguienteCeldaFondo(int celda);
// ... and a block cell after its frame steps.
int siguienteCeldaBloque(int celda);
constexpr int FRAMES_BLOQUE = 4;  // every block cycles through 0..3
// Whether a row of a grid holds nothing: the sweeps skip such rows.
bool filaVacia(const int (&fila)[NUMERO_COLUMNAS]);

class Pantalla {
public:
    Pantalla();
    ~Pantalla();

    // Object cells.
    int getTipoObjeto(int pantalla, int nivel, int fila, int columna);
    int getDireccionObjeto(int pantalla, int nivel, int fila, int columna);
    int getAccionObjeto(int pantalla, int nivel, int fila, int columna);
    int getVelocidadObjeto(int pantalla, int nivel, int fila, int columna);
    int getTurnoObjeto(int pantalla, int nivel, int fila, int columna);
    int getFrameObjeto(int pantalla, int nivel, int fila, int columna);
    int getMaxFramesObjeto(int pantalla, int nivel, int fila, int columna);
    bool isObjeto(int pantalla, int nivel, int fila, int columna);
    void setAccionObjeto(int pantalla, int nivel, int fila, int columna, int accion);
    void setDireccionObjeto(int pantalla, int nivel, int fila, int columna, int direccion);
    void setTurnoObjeto(int pantalla, int nivel, int fila, int columna, int turno);
    int nextFrameObjeto(int pantalla, int nivel, int fila, int columna);
    bool nextTurnoObjeto(int pantalla, int nivel, int fila, int columna);

    // Block cells.
    int getTipoBloque(int pantalla, int nivel, int fila, int columna);
    int getVidaBloque(int pantalla, int nivel, int fila, int columna);
    int getFrameBloque(int pantalla, int nivel, int fila, int columna);
    bool isBloque(int pantalla, int nivel, int fila, int columna);
    bool isBloqueado(int pantalla, int nivel, int fila, int columna);
    void bloquear(int pantalla, int nivel, int fila, int columna);
    void desbloquear(int pantalla, int nivel, int fila, int columna);
    void setTipoBloque(int pantalla, int nivel, int fila, int columna, int tipoBloque);
    bool crearBloque(int pantalla, int nivel, int fila, int columna, int tipoBloque);
    int borrarBloque(int pantalla, int nivel, int fila, int columna);
    bool construirBloque(int pantalla, int nivel, int fila, int columna, int tipoBloque);
    int destruirBloque(int pantalla, int nivel, int fila, int columna);
    bool setVidaBloque(int pantalla, int nivel, int fila, int columna, int pvida);
    int nextFrameBloque(int pantalla, int nivel, int fila, int columna);

    // Background cells.
    int getTipoFondo(int pantalla, int fila, int columna);
    int getFrameFondo(int pantalla, int fila, int columna);
    int nextFrameFondo(int pantalla, int fila, int columna);

    // Pointer cells (one layer shared by all stages).
    int getTipoPuntero(int fila, int columna);
    void crearTipoPuntero(int fila, int columna, int tipoPuntero);
    void borrarTipoPuntero(int fila, int columna);

    // The raw cells of a stage, for reading a whole grid at once: blocks and
    // objects by [nivel][fila][columna], backgrounds by [fila][columna];
    // null outside.
    const int* celdasBloques(int pantalla) const;
    const int* celdasObjetos(int pantalla) const;
    const int* celdasFondos(int pantalla) const;
    // How many frame steps (moverObjetos) come before the one in which the
    // backgrounds step and the one in which the block frames step: 0, the
    // next one.
    void proximosPasos(int& hastaFondo, int& hastaBloques) const;

    // Stage tables.
    int getRovire(int tipoPantalla);
    int getMusica(int pantalla);

    // Stage loader.
    void loadPantalla(int pantalla);

    // The walked-on rule: a walking object turns the block of its cell into
    // CUBO_GRIS. The renderer calls pisarBloque for each object it draws;
    // headless runs call pisarBloques once per frame for the same effect.
    void pisarBloque(int pantalla, int nivel, int fila, int columna);
    void pisarBloques(int pantalla);

    // Movement rules.
    void moverObjetos(int pantalla, Inventario* inventario, Sonido* sonido);
    void calcularDireccionObjeto(int pantalla, int nivel, int fila, int columna);
    bool seguirAdelanteObjeto(int pantalla, int nivel, int fila, int columna);
    bool girarDerechaObjeto(int pantalla, int nivel, int fila, int columna);
    bool girarIzquierdaObjeto(int pantalla, int nivel, int fila, int columna);
    void cambioSentidoObjeto(int pantalla, int nivel, int fila, int columna);
    bool comprobarBloqueDerechaArriba(int pantalla, int nivel, int fila, int columna);
    bool comprobarBloqueDerechaAbajo(int pantalla, int nivel, int fila, int columna);
    bool comprobarBloqueIzquierdaArriba(int pantalla, int nivel, int fila, int columna);
    bool comprobarBloqueIzquierdaAbajo(int pantalla, int nivel, int fila, int columna);
    bool isBloqueDispobible(int pantalla, int nivel, int fila, int columna);
    bool calcularSiguiente(int pantalla, int nivel, int fila, int columna,
                           Inventario* inventario, Sonido* sonido);
    void moverObjeto(int pantalla, int nivel_origen, int fila_origen, int columna_origen,
                     int nivel_destino, int fila_destino, int columna_destino,
                     Inventario* inventario, Sonido* sonido);

private:
    // Tests place whole object cells (apples, clocks, dying copies) and read
    // the counters through this; the game never uses it.
    friend struct AccesoPruebasPantalla;

    // Helpers: the cell at the coordinates, or nullptr / 0 outside the grid.
    int* celdaObjeto(int pantalla, int nivel, int fila, int columna);
    int* celdaBloque(int pantalla, int nivel, int fila, int columna);
    int leerObjeto(int pantalla, int nivel, int fila, int columna);
    int leerBloque(int pantalla, int nivel, int fila, int columna);
    // The target search of one direction (same level, one up, one down).
    bool buscarObjetivo(int pantalla, int nivel, int fila, int columna, int direccion);
    // moverObjeto, telling whether the moved object now stands at the
    // destination (false when it was saved or died).
    bool colocarObjeto(int pantalla, int nivel_origen, int fila_origen, int columna_origen,
                       int nivel_destino, int fila_destino, int columna_destino,
                       Inventario* inventario, Sonido* sonido);

    int objetos[NUMERO_PANTALLAS][NUMERO_NIVELES][NUMERO_FILAS][NUMERO_COLUMNAS];
    int bloques[NUMERO_PANTALLAS][NUMERO_NIVELES][NUMERO_FILAS][NUMERO_COLUMNAS];
    int fondos[NUMERO_PANTALLAS][NUMERO_FILAS][NUMERO_COLUMNAS];
    int puntero[NUMERO_FILAS][NUMERO_COLUMNAS];
    int musica[NUMERO_MUSICAS];
    int numeroRovire[NUMERO_PANTALLAS];
    int delay_fondo;
    int delay;
    int delay2;
};

#endif
