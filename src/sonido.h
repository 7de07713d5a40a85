// The sound bank: every tune and effect, checked at start-up and loaded once
// as mixer chunks (the title's tune at once, the others in the waits of the
// title's frames or when first asked for), handed out by index.
#ifndef MOFLOS_SONIDO_H
#define MOFLOS_SONIDO_H

struct Mix_Chunk;

constexpr int NUMERO_MUSICAS_SONIDO = 10;

// The effects of the bank, by slot.
enum Efecto : int {
    EFECTO_CONSTRUIR,       // a block placed; the blocks in hand counted
    EFECTO_DESTRUIR,        // earth taken out
    EFECTO_ORO,             // gold taken out; the saved moflos and gold counted
    EFECTO_RUBI,
    EFECTO_ESMERALDA,
    EFECTO_ZAFIRO,
    EFECTO_MANZANA,         // diamond; an apple or a clock picked up; an apple awarded
    EFECTO_START,           // menu choices, the title click, continue
    EFECTO_MULTIPLICACION,  // the summary's multiplier
    EFECTO_SALVADO,         // a moflo reaches the goal
    EFECTO_MUERTE,          // a moflo dies
    NUMERO_EFECTOS
};

// The mixer's channels.
enum Canal : int {
    CANAL_MUSICA,        // scene tunes, the title click, a continue
    CANAL_INTERFAZ,      // menus, removals, the goal and the summary's sounds
    CANAL_CONSTRUCCION,  // a block placed
    CANAL_MOFLOS,        // moflo events
    CANALES_MEZCLA
};

// How often a chunk plays (SDL_mixer's loops) and for how long.
constexpr int LOOPS_SIEMPRE = -1;         // a tune repeated until replaced
constexpr int LOOPS_UNA_VEZ = 0;
constexpr int SIN_LIMITE = -1;            // no time limit on a chunk

class Sonido {
public:
    Sonido();
    ~Sonido();
    Mix_Chunk* getMusica(int pantalla);
    Mix_Chunk* getEfecto(int pEfecto);
    // One step of what construction leaves for later: the first call
    // checks every file not loaded yet (a broken one ends the program),
    // each call after it loads the first sound, in slot order, not loaded
    // yet. False when nothing is left.
    bool cargarPendiente();

private:
    Mix_Chunk* musica[NUMERO_MUSICAS_SONIDO];
    Mix_Chunk* efecto[NUMERO_EFECTOS];
    bool musicaCargada[NUMERO_MUSICAS_SONIDO];
    bool efectoCargado[NUMERO_EFECTOS];
    bool comprobados;
};

// Plays effect `efecto` once on mixer channel `canal`, cutting what plays
// there. A null bank (headless runs of the world) plays nothing.
void reproducirEfecto(Sonido* sonido, int efecto, int canal);

#endif
