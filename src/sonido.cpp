// The sound bank: checks the ten tunes and eleven effects at start-up, loads
// each once, and hands them out by index.
#include "sonido.h"

#include "plataforma.h"
#include "sonido_carga.h"

#include <string>

namespace {

const char* const CARPETA_MUSICA = "./recursos/sonido/musica/";
const char* const CARPETA_EFECTOS = "./recursos/sonido/efectos/";

const char* const ARCHIVOS_MUSICA[NUMERO_MUSICAS_SONIDO] = {
    "Inicio.wav",        // 0 title screen
    "fase.wav",          // 1 stage intro
    "Continue.wav",      // 2 continue screen
    "GameOver.wav",      // 3 game over
    "fin_pantalla.wav",  // 4 stage summary
    "musica juego.wav",  // 5 ending
    "musica_1.wav",      // 6 stages 0-6, 8-12
    "bonus.wav",         // 7 bonus stages 7, 13, 19, 23, 27
    "musica_2.wav",      // 8 stages 14-18, 20-22
    "musica_3.wav",      // 9 stages 24-26, 28-30
};

// In the order of Efecto (sonido.h).
const char* const ARCHIVOS_EFECTOS[] = {
    "Construir.wav",       // EFECTO_CONSTRUIR
    "Destruir.wav",        // EFECTO_DESTRUIR
    "oro.wav",             // EFECTO_ORO
    "Pickup_Joya3.wav",    // EFECTO_RUBI
    "Pickup_Joya4.wav",    // EFECTO_ESMERALDA
    "Pickup_Joya5.wav",    // EFECTO_ZAFIRO
    "manzana_2.wav",       // EFECTO_MANZANA
    "Start.wav",           // EFECTO_START
    "Multiplicacion.wav",  // EFECTO_MULTIPLICACION
    "meta.wav",            // EFECTO_SALVADO
    "muerte.wav",          // EFECTO_MUERTE
};
static_assert(sizeof ARCHIVOS_EFECTOS / sizeof ARCHIVOS_EFECTOS[0] == NUMERO_EFECTOS, "one file for each effect");

// The tune of the title, which starts on the first turn of the loop.
constexpr int MUSICA_TITULO = 0;

std::string ruta(const char* carpeta, const char* archivo)
{
    return std::string(carpeta) + archivo;
}

// The chunk of a slot, loaded the first time it is asked for.
Mix_Chunk* cargado(Mix_Chunk*& chunk, bool& listo, const char* carpeta, const char* archivo)
{
    if (!listo) {
        chunk = cargarSonido(ruta(carpeta, archivo).c_str());
        listo = true;
    }
    return chunk;
}

}  // namespace

// Converting every sound to the mixer's format takes longer than all the
// rest of start-up but the window: only the title's tune is loaded (and
// checked) before the title is drawn. The first wait checks every other
// file, before the title's first frame is shown, so that a broken install
// still ends start-up before the game shows anything; the waits after it
// load one sound each.
Sonido::Sonido() : comprobados(false)
{
    for (int i = 0; i < NUMERO_MUSICAS_SONIDO; ++i) {
        musica[i] = nullptr;
        musicaCargada[i] = false;
    }
    for (int i = 0; i < NUMERO_EFECTOS; ++i) {
        efecto[i] = nullptr;
        efectoCargado[i] = false;
    }
    getMusica(MUSICA_TITULO);
}

// The chunks stay loaded until the program ends.
Sonido::~Sonido() {}

Mix_Chunk* Sonido::getMusica(int pantalla)
{
    return cargado(musica[pantalla], musicaCargada[pantalla], CARPETA_MUSICA, ARCHIVOS_MUSICA[pantalla]);
}

Mix_Chunk* Sonido::getEfecto(int pEfecto)
{
    return cargado(efecto[pEfecto], efectoCargado[pEfecto], CARPETA_EFECTOS, ARCHIVOS_EFECTOS[pEfecto]);
}

bool Sonido::cargarPendiente()
{
    if (!comprobados) {
        for (int i = 0; i < NUMERO_MUSICAS_SONIDO; ++i) {
            if (!musicaCargada[i]) {
                comprobarSonido(ruta(CARPETA_MUSICA, ARCHIVOS_MUSICA[i]).c_str());
            }
        }
        for (int i = 0; i < NUMERO_EFECTOS; ++i) {
            if (!efectoCargado[i]) {
                comprobarSonido(ruta(CARPETA_EFECTOS, ARCHIVOS_EFECTOS[i]).c_str());
            }
        }
        comprobados = true;
        return true;
    }
    for (int i = 0; i < NUMERO_MUSICAS_SONIDO; ++i) {
        if (!musicaCargada[i]) {
            getMusica(i);
            return true;
        }
    }
    for (int i = 0; i < NUMERO_EFECTOS; ++i) {
        if (!efectoCargado[i]) {
            getEfecto(i);
            return true;
        }
    }
    return false;
}
