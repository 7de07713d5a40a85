// The two scenes that frame a stage: the stage map with its blinking arrow,
// and the summary that tallies the stage bonus into the score.
#include "main.h"

#include "inventario.h"
#include "paleta.h"
#include "sonido.h"

#include <cstdio>

namespace {

// --- Stage intro ------------------------------------------------------------
constexpr int PARPADEO_FASE = 300;   // ms the arrow stays shown or hidden
constexpr int ESPERA_FASE = 20;      // ms per intro frame
constexpr int FASE_MAPA = 0, FASE_FLECHA = 1;

struct Punto {
    int x, y;
};
// Arrow position of each stage (entry 31 is never shown).
constexpr int POSICIONES_FLECHA = 32;
constexpr Punto FLECHA[POSICIONES_FLECHA] = {
    {150, 150}, {170, 170}, {190, 190}, {210, 210},  //  0- 3
    {230, 230}, {250, 250}, {270, 270}, {290, 290},  //  4- 7
    {310, 270}, {330, 250}, {350, 230}, {370, 210},  //  8-11
    {390, 190}, {410, 170}, {390, 150}, {370, 130},  // 12-15
    {350, 110}, {330, 90},  {310, 70},  {290, 50},   // 16-19
    {270, 70},  {250, 90},  {230, 110}, {210, 130},  // 20-23
    {230, 150}, {250, 170}, {270, 190}, {290, 210},  // 24-27
    {310, 190}, {330, 170}, {310, 150}, {290, 130},  // 28-31
};

// --- Stage summary ----------------------------------------------------------
constexpr int ULTIMO_CONTADOR = 92;          // the counter rests here
constexpr int FRAME_SALVADOS = 60;           // saved moflos shown (with the gold sound)
constexpr int FRAME_PERDIDOS = 71;           // lost moflos shown
constexpr int FRAME_MULTIPLICADOR = 80;
constexpr int FRAME_BONUS = 89;              // the bonus goes into the score
constexpr int X_TABLERO = 127, Y_TABLERO = 10;
constexpr int X_MOFLOS = 350, Y_SALVADOS = 80, Y_PERDIDOS = 105;
constexpr int X_PUNTOS = 180, X_CUENTA = 147;
constexpr int X_MULTIPLICADOR = 340, Y_MULTIPLICADOR = 200;
constexpr int X_PUNTUACION = 170, Y_PUNTUACION = 330;
constexpr int X_MANZANA = 318, Y_MANZANA = 125, X_MAS = 340, Y_MAS = 130;
// Once the tally is done, the board says how to go on: under the bonus box.
// On a touch screen it says TAP, about the same centre.
constexpr const char* AVISO_SEGUIR = "CLICK TO GO ON";
constexpr const char* AVISO_SEGUIR_TACTIL = "TAP TO GO ON";
constexpr int X_AVISO = 329, Y_AVISO = 302;
constexpr int INDICE_SELECCIONADO = -1;      // the row of the blocks in hand

struct FilaResumen {
    int indice;        // stock index counted (or the selected one)
    int puntosCada;
    int primerFrame;   // the row appears, with its sound, on this frame
    int efecto;
    int yPuntos;       // points text at (180, yPuntos)
    int yCuenta;       // count text at (147, yCuenta)
};
// The gem rows, in the order they are drawn.
constexpr FilaResumen FILAS_GEMAS[] = {
    {8, 100, 50, EFECTO_MANZANA, 290, 312},    // CUBO_DIAMANTE
    {5, 40, 40, EFECTO_ZAFIRO, 250, 272},      // CUBO_ZAFIRO
    {6, 20, 30, EFECTO_ESMERALDA, 210, 232},   // CUBO_ESMERALDA
    {7, 10, 20, EFECTO_RUBI, 170, 192},        // CUBO_RUBI
    {4, 5, 10, EFECTO_ORO, 130, 152},          // CUBO_ORO
};
constexpr FilaResumen FILA_BLOQUES = {INDICE_SELECCIONADO, 1, 1, EFECTO_CONSTRUIR, 90, 112};

void tocarEfecto(int efecto)
{
    reproducirEfecto(sonido, efecto, CANAL_INTERFAZ);
}

void pintarNumero(TTF_Font* fuente, const char* formato, int valor, int x, int y)
{
    std::snprintf(bloques, sizeof bloques, formato, valor);
    pintarTexto(fuente, bloques, colorTexto, x, y);
}

void pintarFilaResumen(const FilaResumen& fila_)
{
    if (contador_resumen < fila_.primerFrame) {
        return;
    }
    const int indice = fila_.indice == INDICE_SELECCIONADO ? inventario->getBloqueSelccionado()
                                                           : fila_.indice;
    const int n = inventario->getNumeroBloques(indice);
    if (n != 0 && contador_resumen == fila_.primerFrame) {
        tocarEfecto(fila_.efecto);
    }
    pintarNumero(font, "%d", n * fila_.puntosCada, X_PUNTOS, fila_.yPuntos);
    puntos += n * fila_.puntosCada;
    pintarNumero(font_mini, "%03d", n, X_CUENTA, fila_.yCuenta);
}

void pintarCreditosAnadidos()
{
    pintarImagen(paleta->getObjetoInferior(ICONO_MANZANA), X_MANZANA, Y_MANZANA);
    pintarNumero(font, "+%d", creditos_anadidos, X_MAS, Y_MAS);
}

// The summary's prompt, its words those of the screen it is played on.
void pintarAvisoSeguir()
{
    int x = X_AVISO;
    const char* aviso = AVISO_SEGUIR;
    int anchoClick = 0, anchoTap = 0, alto = 0;
    if (pantallaTactil && TTF_SizeText(font_medio, AVISO_SEGUIR, &anchoClick, &alto) == 0 &&
        TTF_SizeText(font_medio, AVISO_SEGUIR_TACTIL, &anchoTap, &alto) == 0) {
        aviso = AVISO_SEGUIR_TACTIL;
        x += (anchoClick - anchoTap) / 2;
    }
    pintarTexto(font_medio, aviso, colorTexto, x, Y_AVISO);
}

}  // namespace

void pintarFase()
{
    pintarConAviso(paleta->getFase(FASE_MAPA), TACTIL_FASE, 0, 0);
    if (TimeLeft2(PARPADEO_FASE) == 0) {
        cFase += 1;
    }
    if (cFase % 2 == 1) {
        const Punto punto = (p >= 0 && p < POSICIONES_FLECHA) ? FLECHA[p] : Punto{0, 0};
        pintarImagen(paleta->getFase(FASE_FLECHA), punto.x, punto.y);
    }
    if (start) {
        // `start` stays set; the playing scene clears it on its first frame.
        escenario = ESCENARIO_JUEGO;
        cFase = 0;
    }
    pintarMascara(FILAS_CON_BARRA);
    esperar(ESPERA_FASE);
}

void pintarResumen()
{
    puntos = 0;
    if (contador_resumen == 0) {
        bloquearEventos = true;
    }
    if (contador_resumen < ULTIMO_CONTADOR) {
        contador_resumen += 1;
    }
    pintarImagen(paleta->getFrameFullScreen(), 0, 0);
    pintarImagen(paleta->getResumen(), X_TABLERO, Y_TABLERO);

    const int salvados = inventario->getRovire();
    const int perdidos = inventario->getRovireMuertos();
    if (contador_resumen >= FRAME_PERDIDOS) {
        pintarNumero(font, "%d", perdidos, X_MOFLOS, Y_PERDIDOS);
    }
    if (contador_resumen >= FRAME_SALVADOS) {
        if (salvados != 0 && contador_resumen == FRAME_SALVADOS) {
            tocarEfecto(EFECTO_ORO);
        }
        pintarNumero(font, "%d", salvados, X_MOFLOS, Y_SALVADOS);
    }
    for (const FilaResumen& gema : FILAS_GEMAS) {
        pintarFilaResumen(gema);
    }
    pintarFilaResumen(FILA_BLOQUES);

    // Saving several moflos without losing any multiplies the bonus.
    if (contador_resumen >= FRAME_MULTIPLICADOR && puntos != 0 && perdidos == 0 && salvados > 1) {
        if (contador_resumen == FRAME_MULTIPLICADOR) {
            tocarEfecto(EFECTO_MULTIPLICACION);
        }
        pintarNumero(font_Tiempo, "X%d", salvados, X_MULTIPLICADOR, Y_MULTIPLICADOR);
        puntos *= salvados;
    }
    if (contador_resumen == FRAME_BONUS) {
        inventario->incrementarPuntuacion(puntos);
        pintarNumero(font, "%015d", puntos, X_PUNTUACION, Y_PUNTUACION);
    }
    if (contador_resumen > FRAME_BONUS) {
        pintarNumero(font, "%015d", inventario->getPuntuacion(), X_PUNTUACION, Y_PUNTUACION);
        if (contador_resumen == FRAME_CREDITOS_RESUMEN) {
            while (inventario->chequearAumentoCreditosPorPuntuacion()) {
                inventario->incrementarCreditos();
                tocarEfecto(EFECTO_MANZANA);
                creditos_anadidos += 1;
                pintarCreditosAnadidos();
            }
        }
        if (creditos_anadidos != 0) {
            pintarCreditosAnadidos();
        }
        bloquearEventos = false;
        pintarAvisoSeguir();
    }
    pintarMascara(numero_filas);
}
