// The sound bank: every tune and effect, loaded once at start-up as mixer
// chunks and handed out by index.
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

private:
    Mix_Chunk* musica[NUMERO_MUSICAS_SONIDO];
    Mix_Chunk* efecto[NUMERO_EFECTOS];
};

// Plays effect `efecto` once on mixer channel `canal`, cutting what plays
// there. A null bank (headless runs of the world) plays nothing.
void reproducirEfecto(Sonido* sonido, int efecto, int canal);

#endif
