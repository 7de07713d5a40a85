// Scene captures: draws every screen of the game that carries text (title,
// stage map, play, the summary as it counts, pause, the three questions,
// continue, game over, the ending, and the exit question over each scene
// outside play) headless with the game's own drawing and writes each as a
// BMP, so that the lettering and the panels can be looked at.
//
//   capturar_escenas <directory>      write escena_<name>.bmp
//
// Run it in the build tree (it reads the generated assets there).
#include <SDL.h>

#include "inventario.h"
#include "main.h"
#include "pantalla.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int ETAPA = 1;
constexpr int CUADROS_DE_JUEGO = 120;   // a little play, so that the moflos have moved

Uint32 relojBucle = 1000;
Uint32 leerRelojBucle() { return relojBucle; }
void esperarCaptura(Uint32 ms) { relojBucle += ms; }
long long relojInventario = 0;
long long leerRelojInventario() { return relojInventario; }

std::string directorio;
int escritas = 0;

void guardar(const char* nombre)
{
    const std::string ruta = directorio + "/escena_" + nombre + ".bmp";
    if (SDL_SaveBMP(screen, ruta.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", ruta.c_str());
        std::exit(1);
    }
    escritas++;
}

// A stage under way, with something in every row of the summary.
void prepararJuego()
{
    p = ETAPA;
    nuevaPartidaActual();
    escenario = ESCENARIO_JUEGO;
    for (int i = 0; i < CUADROS_DE_JUEGO; i++) {
        pintarPantalla(p);
        gestionarMovimiento(p, sonido);
        relojInventario += TICK_INTERVAL_INICIAL;
    }
    inventario->seleccionarBloque(CUBO_TIERRA);
    const int cuentas[][2] = {{CUBO_TIERRA >> 16, 11}, {4, 10}, {7, 1}, {6, 2}, {5, 3}, {8, 1}};
    for (const auto& cuenta : cuentas) {
        for (int i = 0; i < cuenta[1]; i++) {
            inventario->aumentarBloque(cuenta[0]);
        }
    }
    inventario->incrementarPuntuacion(4417);
    for (int i = 0; i < 3; i++) {
        inventario->incrementarRovire();
    }
    gestionarMovimientoRaton(320, 220);
}

// The window's close button over the scene on the screen: the exit question
// as it is asked there, then NO.
void salirSobre(const char* nombre)
{
    gestionarSalidaVentana();
    pintarFondoSalida();
    pintarConfirmacionSalir();
    guardar(nombre);
    volverDeSalida();
}

// The menu cursor beside the entry under the mouse.
void cursor(int x, int y)
{
    gestionarMovimientoRaton(x, y);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    directorio = argv[1];
    mkdir(directorio.c_str(), 0755);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setRelojInventario(leerRelojInventario);
    setRitmoBucle(leerRelojBucle, esperarCaptura);
    arrancarJuego();

    escenario = ESCENARIO_INICIO;
    pintarInicio();
    guardar("titulo");
    salirSobre("salir_titulo");

    escenario = ESCENARIO_FASE;
    for (int i = 0; i < 20; i++) {
        pintarFase();
    }
    guardar("fase");
    salirSobre("salir_fase");

    prepararJuego();
    pintarPantalla(p);
    guardar("juego");

    escenario = ESCENARIO_RESUMEN;
    contador_resumen = 0;
    creditos_anadidos = 0;
    for (int i = 0; i < 92; i++) {
        pintarPantalla(p);
        pintarResumen();
        if (contador_resumen == 60) {
            guardar("resumen_060");
        }
        if (contador_resumen == 92) {
            guardar("resumen_092");
        }
    }
    salirSobre("salir_resumen");

    escenario = ESCENARIO_PAUSA;
    cursor(100, 220);
    pintarPantalla(p);
    pintarPause();
    guardar("pausa");

    struct Pregunta {
        int escenarioPregunta;
        void (*pintar)();
        const char* nombre;
    };
    const Pregunta preguntas[] = {
        {ESCENARIO_CONFIRMAR_REINICIAR, pintarConfirmacionReiniciar, "confirmar_reiniciar"},
        {ESCENARIO_CONFIRMAR_FIN, pintarConfirmacionFin, "confirmar_fin"},
        {ESCENARIO_CONFIRMAR_SALIR, pintarConfirmacionSalir, "confirmar_salir"},
    };
    for (const Pregunta& pregunta : preguntas) {
        escenario = pregunta.escenarioPregunta;
        cursor(190, 330);
        pintarPantalla(p);
        pregunta.pintar();
        guardar(pregunta.nombre);
    }

    escenario = ESCENARIO_FIN_PARTIDA;
    start = false;
    pintarPantalla(p);
    pintarFinPartida();
    guardar("continuar");
    salirSobre("salir_continuar");

    escenario = ESCENARIO_GAME_OVER;
    pintarPantalla(p);
    for (int i = 0; i < 10; i++) {
        pintarGameOver();
    }
    guardar("game_over");
    salirSobre("salir_game_over");

    escenario = ESCENARIO_THE_END;
    for (int scroll : {0, 1300, 2650}) {
        pos_letras = scroll;
        pintarTheEnd();
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "fin_%04d", scroll);
        guardar(nombre);
    }
    salirSobre("salir_fin");
    std::printf("%d scenes written to %s\n", escritas, directorio.c_str());
    return 0;
}
