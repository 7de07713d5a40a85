// The sound bank: every tune and effect, checked at start-up and loaded once
// as mixer chunks (the title's tune at once, the others in the waits of the
// title's frames or when first asked for), handed out by index.
#ifndef MOFLOS_SONIDO_H
#define MOFLOS_SONIDO_H

struct Mix_Chunk;

constexpr int NUMERO_MUSICAS_SONIDO = 10;
constexpr int NUMERO_EFECTOS = 11;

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
