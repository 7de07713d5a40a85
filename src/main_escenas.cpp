// The remaining scenes: the animated title, the continue screen, game over,
// the pause menu, the scrolling ending and the three confirmation questions.
#include "dibujo.h"
#include "main.h"

#include "inventario.h"
#include "paleta.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int X_PANEL = 150, Y_PANEL = 70;
constexpr int PRINCIPAL = 0, PRINCIPAL_PULSADO = 1, NUBE = 2;

// Title.
constexpr int PASO_NUBES = 100;        // ms between cloud jitters
constexpr int SALTO_NUBE = 5;          // a cloud jitters 0..4 px
constexpr int PASO_MAR_INICIO = 240;   // ms per sea frame on the title
constexpr int ESPERA_PULSADO = 500;    // the clicked title, and the spent apple, stay this long
constexpr int ESPERA_INICIO = 50;

// Continue and game over.
constexpr int X_PUNTUACION = 170, Y_PUNTUACION_CONTINUE = 400, Y_PUNTUACION_GAME_OVER = 200;
constexpr int X_MANZANAS = 170, Y_MANZANAS = 200, PASO_MANZANAS = 20;

// Pause menu and confirmations. The items stand right of their apple
// cursor, which stands inside the panel's frame.
constexpr int X_ITEMS = 190;
constexpr int Y_ITEM_REINICIAR = 205, Y_ITEM_FIN = 245, Y_ITEM_SALIR = 285;
constexpr int X_SI = 200, X_NO = 360, Y_RESPUESTAS = 325;

// The question's lines, one under the other from the first line's place,
// each centred on the panel. A line that would come closer to the frame
// than AIRE_PREGUNTA is broken in two.
constexpr int Y_PREGUNTA = 205, PASO_PREGUNTA = 20;
constexpr int MARCO_PANEL = 7;    // the panel picture's edge to the inside of its frame
constexpr int AIRE_PREGUNTA = 10;
const char* const PREGUNTA_REINICIAR[] = {
    "ARE YOU SURE YOU WANT TO", "RESTART THE STAGE?", "THIS WILL COST YOU AN APPLE"};
const char* const PREGUNTA_FIN[] = {
    "ARE YOU SURE YOU WANT TO", "RESTART THE GAME AND", "START FROM THE BEGINNING?"};
const char* const PREGUNTA_SALIR[] = {"ARE YOU SURE YOU WANT TO", "EXIT THE GAME?"};

// Ending.
constexpr int PASO_MAR_FIN = 220;
constexpr int PASO_LETRAS = 49;        // ms per pixel of scroll
constexpr int FIN_SCROLL = 2600;       // the picture stops rising here
constexpr int FIN_THE_END = 2700;      // ... and game over follows here
constexpr int ESPERA_FIN = 20;

void pintarTextoBlanco(const char* texto, int x, int y)
{
    pintarTexto(font, texto, colorTexto, x, y);
}

void pintarPuntuacion(int y)
{
    std::snprintf(bloques, sizeof bloques, "%015d", inventario->getPuntuacion());
    pintarTextoBlanco(bloques, X_PUNTUACION, y);
}

void pintarNubes()
{
    for (int i = 0; i < NUBES; i++) {
        pintarImagen(paleta->getPrincipal(NUBE), pos_x[i], pos_y[i]);
    }
}

void avanzarMar(int intervalo)
{
    if (TimeLeft3(intervalo) == 0) {
        frame_inicio_temp += 1;
        if (frame_inicio_temp == FRAMES_MAR) {
            frame_inicio_temp = 0;
        }
    }
}

int anchoTexto(const std::string& texto)
{
    int ancho = 0, alto = 0;
    return TTF_SizeText(font_medio, texto.c_str(), &ancho, &alto) == 0 ? ancho : 0;
}

// A line too wide for the panel, broken in two at the space that leaves
// the wider half narrowest, so that the halves read as a pair; none where
// no break lets both halves fit.
bool partirLinea(const std::string& linea, int anchoMaximo, std::string& primera, std::string& segunda)
{
    int mejor = anchoMaximo + 1;
    for (size_t corte = linea.find(' '); corte != std::string::npos; corte = linea.find(' ', corte + 1)) {
        const std::string a = linea.substr(0, corte), b = linea.substr(corte + 1);
        const int ancho = std::max(anchoTexto(a), anchoTexto(b));
        if (ancho < mejor) {
            mejor = ancho;
            primera = a;
            segunda = b;
        }
    }
    return mejor <= anchoMaximo;
}

// The lines of a question as they are drawn.
template <size_t N>
std::vector<std::string> lineasPregunta(const char* const (&lineas)[N], int anchoMaximo)
{
    std::vector<std::string> salida;
    for (const char* linea : lineas) {
        std::string primera, segunda;
        if (anchoTexto(linea) > anchoMaximo && partirLinea(linea, anchoMaximo, primera, segunda)) {
            salida.push_back(primera);
            salida.push_back(segunda);
        } else {
            salida.push_back(linea);
        }
    }
    return salida;
}

// The sheet and a panel, the question's lines, YES and NO, the cursor.
template <size_t N>
void pintarConfirmacion(const char* const (&lineas)[N], SDL_Surface* panel)
{
    pintarImagen(paleta->getFrameFullScreen(), 0, 0);
    pintarImagen(panel, X_PANEL, Y_PANEL);
    const int anchoPanel = panel != nullptr ? panel->w : 0;
    int y = Y_PREGUNTA;
    for (const std::string& linea : lineasPregunta(lineas, anchoPanel - 2 * (MARCO_PANEL + AIRE_PREGUNTA))) {
        pintarTexto(font_medio, linea.c_str(), colorTexto, X_PANEL + (anchoPanel - anchoTexto(linea)) / 2, y);
        y += PASO_PREGUNTA;
    }
    pintarTextoBlanco("YES", X_SI, Y_RESPUESTAS);
    pintarTextoBlanco("NO", X_NO, Y_RESPUESTAS);
    pintarCursores();
    pintarMascara(numero_filas);
}

}  // namespace

void pintarConAviso(SDL_Surface* imagen, int aviso, int x, int y)
{
    pintarImagen(pantallaTactil ? paleta->getTactil(aviso) : imagen, x, y);
}

void pintarInicio()
{
    if (TimeLeft2(PASO_NUBES) == 0) {
        for (int i = 0; i < NUBES; i++) {
            const int r = std::rand() % SALTO_NUBE;
            pos_y[i] = NUBE_Y0 + NUBE_PASO_Y * i + r;
            pos_x[i] += r;
        }
    }
    avanzarMar(PASO_MAR_INICIO);
    pintarMar();
    if (start) {
        escenario = ESCENARIO_FASE;
        start = false;
        componerCapa(p);  // the first stage's layers while its map shows, not in its first frame
        pintarConAviso(paleta->getPrincipal(PRINCIPAL_PULSADO), TACTIL_PRINCIPAL_PULSADO, 0, 0);
        pintarNubes();
        pintarMascara(FILAS_CON_BARRA);
        SDL_Flip(screen);
        esperar(ESPERA_PULSADO);
    } else {
        pintarConAviso(paleta->getPrincipal(PRINCIPAL), TACTIL_PRINCIPAL, 0, 0);
        pintarNubes();
        pintarMascara(FILAS_CON_BARRA);
        esperar(ESPERA_INICIO);
        SDL_Flip(screen);
    }
}

void pintarFinPartida()
{
    pintarImagen(paleta->getFrameFullScreen(), 0, 0);
    pintarConAviso(paleta->getContinue(), TACTIL_CONTINUE, X_PANEL, Y_PANEL);
    pintarPuntuacion(Y_PUNTUACION_CONTINUE);
    const int creditos = inventario->getCreditos();
    for (int m = 1; m <= creditos + 1; m++) {
        pintarImagen(paleta->getObjetoInferior(ICONO_MANZANA), X_MANZANAS + PASO_MANZANAS * m, Y_MANZANAS);
    }
    if (start) {
        // The apple has been paid and the stage reloaded; `start` stays set
        // so that the intro hands over to play at once.
        escenario = ESCENARIO_FASE;
        pintarImagen(paleta->getObjetoInferior(ICONO_MANZANA_GASTADA),
                     X_MANZANAS + PASO_MANZANAS * (creditos + 2), Y_MANZANAS);
        pintarMascara(numero_filas);
        SDL_Flip(screen);
        esperar(ESPERA_PULSADO);
    } else {
        pintarMascara(numero_filas);
        SDL_Flip(screen);
        esperarEscena();
    }
}

void pintarGameOver()
{
    // Nothing redraws the playfield here: the sheet dims it further each frame.
    pintarImagen(paleta->getFrameFullScreen(), 0, 0);
    pintarConAviso(paleta->getGameOver(), TACTIL_GAMEOVER, X_PANEL, Y_PANEL);
    pintarPuntuacion(Y_PUNTUACION_GAME_OVER);
    pintarMascara(numero_filas);
}

void pintarPause()
{
    pintarImagen(paleta->getFrameFullScreen(), 0, 0);
    pintarImagen(paleta->getPause(), X_PANEL, Y_PANEL);
    if (inventario->getCreditos() != SIN_CREDITOS) {
        pintarTextoBlanco("RESTART STAGE", X_ITEMS, Y_ITEM_REINICIAR);  // costs an apple
    }
    pintarTextoBlanco("RESTART GAME", X_ITEMS, Y_ITEM_FIN);
    pintarTextoBlanco("EXIT", X_ITEMS, Y_ITEM_SALIR);
    pintarCursores();
    pintarMascara(numero_filas);
}

void pintarTheEnd()
{
    avanzarMar(PASO_MAR_FIN);
    if (TimeLeft2(PASO_LETRAS) == 0) {
        pos_letras += 1;
    }
    pos_letras_aux = pos_letras;
    pintarMar();
    if (pos_letras >= FIN_SCROLL) {
        pos_letras_aux = FIN_SCROLL;
    }
    if (pos_letras == FIN_THE_END) {
        escenario = ESCENARIO_GAME_OVER;
    }
    pintarImagen(paleta->getTheEnd(), 0, -pos_letras_aux);
    pintarMascara(FILAS_CON_BARRA);
    SDL_Flip(screen);
    esperar(ESPERA_FIN);
}

void pintarConfirmacionReiniciar()
{
    pintarConfirmacion(PREGUNTA_REINICIAR, paleta->getPause());
}

void pintarConfirmacionFin()
{
    pintarConfirmacion(PREGUNTA_FIN, paleta->getPause());
}

void pintarConfirmacionSalir()
{
    // Away from the pause menu the question is not a pause: its own banner.
    pintarConfirmacion(PREGUNTA_SALIR, preguntaSobreEscena() ? paleta->getSalida() : paleta->getPause());
}
