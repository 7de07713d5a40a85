// The image catalogue: every picture, loaded once at start-up, prepared for
// the screen's pixel format and handed out by cell code or index.
#ifndef MOFLOS_PALETA_H
#define MOFLOS_PALETA_H

#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

// --- Named slots ---------------------------------------------------------------
// getSombra: 0..22 the level shades, then the shadow a block casts on the sea.
constexpr int NIVELES_SOMBRA = 23;
constexpr int SOMBRA_SUELO = 23;
// getMascara: the overlay tile.
constexpr int MASCARA_CELDA = 0;
// getObjetoInferior: the status bar's icons.
constexpr int ICONO_SALVADO = 0, ICONO_EN_CAMINO = 1, ICONO_PERDIDO = 2, ICONO_MANZANA = 3,
              ICONO_MANZANA_GASTADA = 4;
// getFondo: the sea's frames, 0..12.
constexpr int FRAMES_MAR = 13;

class Paleta {
public:
    // Needs the video mode set; stops the program if a file fails. Every
    // file is read and checked here, but only the title's pictures are
    // prepared: the others wait for prepararPendientes.
    Paleta();
    // Before the video mode is set: the pictures' files start being read
    // meanwhile, where the platform can (plataforma.h).
    static void leerArchivosAntes();
    ~Paleta();

    // Prepares the pictures construction left, in the title's first wait;
    // true if there were any. Whichever getter of one of them is asked
    // first prepares them all, so none is ever handed out unprepared.
    bool prepararPendientes();

    // A picture read and checked, waiting to be prepared into its slot.
    struct Pendiente {
        SDL_Surface** slot;
        SDL_Surface* cargada;
        bool clave;
        int alfa;
        std::string camino;
    };

    SDL_Surface* getBloque(int tipoBloque, int nivel);
    SDL_Surface* getObjeto(int tipoObjeto);
    SDL_Surface* getFondo(int tipoFondo);
    SDL_Surface* getPuntero(int tipoPuntero);
    SDL_Surface* getSombra(int tipoSombra);
    SDL_Surface* getMascara(int tipoMascara);
    SDL_Surface* getBloqueInferior(int tipobloque);
    SDL_Surface* getObjetoInferior(int tipoobjeto);
    SDL_Surface* getPrincipal(int frame);
    SDL_Surface* getFase(int frame);
    SDL_Surface* getResumen();
    SDL_Surface* getGameOver();
    SDL_Surface* getContinue();
    SDL_Surface* getTheEnd();
    SDL_Surface* getPause();
    SDL_Surface* getSalida();  // the exit question's panel away from play
    SDL_Surface* getFrameFullScreen();
    // A picture with a prompt, as it is shown on a touch screen: its
    // words say TAP where they say CLICK.
    SDL_Surface* getTactil(int aviso);

    // What a user of the catalogue makes from its pictures (the renderer's
    // composed pictures and stencils), kept while the catalogue lives and
    // freed with it.
    struct Derivadas {
        virtual ~Derivadas() = default;
    };
    std::unique_ptr<Derivadas>& derivadas() { return derivadas_; }

private:
    void listas()
    {
        if (!pendientes_.empty()) {
            prepararPendientes();
        }
    }

    std::vector<Pendiente> pendientes_;
    std::unique_ptr<Derivadas> derivadas_;
    SDL_Surface* bloques[20];
    SDL_Surface* fondos[13];
    SDL_Surface* objetos[174];
    SDL_Surface* puntero[3];
    SDL_Surface* sombras[24];
    SDL_Surface* mascaras[1];
    SDL_Surface* bloques_inferiores[2];
    SDL_Surface* objetos_inferiores[5];
    SDL_Surface* frame_resumen[1];
    SDL_Surface* frame_gameover[3];
    SDL_Surface* frame_fullScreen[1];
    SDL_Surface* frame_pause[2];
    SDL_Surface* frame_principal[3];
    SDL_Surface* frame_fase[2];
    SDL_Surface* frame_tactil[5];
};

// The prompts that say TAP on a touch screen (Paleta::getTactil).
enum AvisoTactil {
    TACTIL_PRINCIPAL,           // the title
    TACTIL_PRINCIPAL_PULSADO,   // the title, clicked
    TACTIL_FASE,                // the stage map
    TACTIL_CONTINUE,            // the continue panel
    TACTIL_GAMEOVER,            // the game over panel
};

#endif
