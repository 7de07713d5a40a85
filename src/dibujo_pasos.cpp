// Steps 1 to 3 of the playfield drawn whole from the grids: the sea, the
// ground shadows and the blocks with their level shades, the pointer
// standing among the blocks of its level; and the rules of a cell's
// pictures that the layer follows too.
#include "dibujo_pasos.h"

#include "dibujo.h"
#include "dibujo_preparadas.h"
#include "main.h"
#include "paleta.h"
#include "pantalla.h"
#include "plataforma.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The sea in one blit while every visible tile shows the same opaque
// picture: the tile laid over the whole screen once, kept until the tile
// changes. The same pixels as one blit per tile.
constexpr int FILAS_MAR_VISIBLES = ALTO_PANTALLA / TAMANO_FONDO;      // 12
constexpr int COLUMNAS_MAR_VISIBLES = ANCHO_PANTALLA / TAMANO_FONDO;  // 16

// A block of the frame, in drawing order (levels, rows, columns).
struct Bloque {
    short nivel, fila, columna;
    int clave;  // kind | frame, the key of its picture
};
struct CeldaSombra {
    short fila, columna;
};

// What one whole redraw of steps 1 to 3 gathers as it goes.
struct PasoEntero {
    Bloque bloques[NUMERO_NIVELES * NUMERO_FILAS * NUMERO_COLUMNAS];
    int inicioNivel[NUMERO_NIVELES + 1];  // first entry of each level in bloques
    CeldaSombra sombras[NUMERO_FILAS * NUMERO_COLUMNAS];
    SDL_Surface* marUniforme = nullptr;   // the one sea tile under this redraw, if so
};

bool pintarMarEntero(SDL_Surface* tile)
{
    const bool opaco = !(tile->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) && tile->format->Amask == 0;
    if (!opaco || tile->w != TAMANO_FONDO || tile->h != TAMANO_FONDO) {
        return false;
    }
    Preparadas& hechas = preparadas();
    if (hechas.marEntero == nullptr) {
        const SDL_PixelFormat* f = screen->format;
        hechas.marEntero = SDL_CreateRGBSurface(SDL_SWSURFACE, ANCHO_PANTALLA, ALTO_PANTALLA, f->BitsPerPixel,
                                                f->Rmask, f->Gmask, f->Bmask, 0);
        if (hechas.marEntero == nullptr) {
            return false;
        }
    }
    if (tile != hechas.tileMarEntero) {
        for (int fi = 0; fi < FILAS_MAR_VISIBLES; fi++) {
            for (int c = 0; c < COLUMNAS_MAR_VISIBLES; c++) {
                SDL_Rect destino = {static_cast<Sint16>(TAMANO_FONDO * c),
                                    static_cast<Sint16>(TAMANO_FONDO * fi), 0, 0};
                SDL_BlitSurface(tile, nullptr, hechas.marEntero, &destino);
            }
        }
        hechas.tileMarEntero = tile;
    }
    pintarImagen(hechas.marEntero, 0, 0);
    return true;
}

// The background grid of a stage with the given frame key for every cell;
// `frameFijo` < 0 takes each cell's own frame. The one tile it showed
// everywhere, if so.
SDL_Surface* pintarMarDe(int pantallaActual, int frameFijo)
{
    auto clave = [&](int f, int c) {
        return pantalla->getTipoFondo(pantallaActual, f, c) |
               (frameFijo < 0 ? pantalla->getFrameFondo(pantallaActual, f, c) : frameFijo);
    };
    const int primera = clave(0, 0);
    bool uniforme = true;
    for (int f = 0; f < FILAS_MAR_VISIBLES && uniforme; f++) {
        for (int c = 0; c < COLUMNAS_MAR_VISIBLES && uniforme; c++) {
            uniforme = clave(f, c) == primera;
        }
    }
    SDL_Surface* tile = paleta->getFondo(primera);
    if (uniforme && tile != nullptr && pintarMarEntero(tile)) {
        return tile;  // the tiles off the screen would draw nothing
    }
    if (uniforme && tile != nullptr && tile->w == TAMANO_FONDO && tile->h == TAMANO_FONDO &&
        pintarRepetida(tile, screen)) {
        return nullptr;
    }
    for (int f = 0; f < NUMERO_FILAS; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            pintarImagen(paleta->getFondo(clave(f, c)), TAMANO_FONDO * c, TAMANO_FONDO * f);
        }
    }
    return nullptr;
}

void reunirBloques(PasoEntero& paso, int pantallaActual)
{
    int total = 0;
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        paso.inicioNivel[n] = total;
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                const int tipo = pantalla->getTipoBloque(pantallaActual, n, f, c);
                if (tipo != 0) {
                    paso.bloques[total++] = {static_cast<short>(n), static_cast<short>(f), static_cast<short>(c),
                                             tipo | pantalla->getFrameBloque(pantallaActual, n, f, c)};
                }
            }
        }
    }
    paso.inicioNivel[NUMERO_NIVELES] = total;
}

// A cell receives at most one ground shadow per frame. On the lattice the
// shadowed cells only touch diagonally, where their pictures do not
// overlap, so over a sea of one tile each shadow can be the shadow composed
// on the sea once; a frame with shadowed cells side by side or one above the
// other blits them all as they come.
void pintarSombras(PasoEntero& paso)
{
    std::memset(arraySombras, 0, sizeof arraySombras);
    int total = 0;
    for (int i = 0; i < paso.inicioNivel[NUMERO_NIVELES]; i++) {
        const Bloque& b = paso.bloques[i];
        int fs, cs;
        if (celdaSombra(b.nivel, b.fila, b.columna, fs, cs) && !arraySombras[fs][cs]) {
            arraySombras[fs][cs] = 1;
            paso.sombras[total++] = {static_cast<short>(fs), static_cast<short>(cs)};
        }
    }
    bool enRejilla = paso.marUniforme != nullptr;
    for (int i = 0; i < total && enRejilla; i++) {
        const int f = paso.sombras[i].fila, c = paso.sombras[i].columna;
        enRejilla = (f + 1 >= NUMERO_FILAS || !arraySombras[f + 1][c]) &&
                    (c + 1 >= NUMERO_COLUMNAS || !arraySombras[f][c + 1]);
    }
    SDL_Surface* sombra = paleta->getSombra(SOMBRA_SUELO);
    for (int i = 0; i < total; i++) {
        const int x = TAMANO_CELDA * paso.sombras[i].columna, y = TAMANO_CELDA * paso.sombras[i].fila;
        SDL_Surface* sobreMar = enRejilla ? sombraSobreMar(sombra, paso.marUniforme, x, y) : nullptr;
        pintarImagen(sobreMar ? sobreMar : sombra, x, y);
    }
}

void pintarPunteroEnNivel(int nivel, int f, int c)
{
    if (!encontrado || nivel != nivelPuntero) {
        return;
    }
    const int tipo = pantalla->getTipoPuntero(f, c);
    if (tipo != PUNTERO_NINGUNO) {
        pintarImagen(paleta->getPuntero(tipo), TAMANO_CELDA * c, TAMANO_CELDA * f);
    }
}

void pintarBloques(const PasoEntero& paso, int pantallaActual)
{
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        if (encontrado && n == nivelPuntero) {
            // The pointer stands among the blocks of its level.
            for (int f = 0; f < NUMERO_FILAS; f++) {
                for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                    pintarCeldaBloque(pantallaActual, n, f, c);
                }
            }
            continue;
        }
        for (int i = paso.inicioNivel[n]; i < paso.inicioNivel[n + 1]; i++) {
            const Bloque& b = paso.bloques[i];
            pintarBloque(b.nivel, b.fila, b.columna, b.clave);
        }
    }
}

// Steps 2 and 3 over the sea that `marUniforme` says (null: any).
void pintarSombrasYBloques(int pantallaActual, SDL_Surface* marUniforme)
{
    const std::unique_ptr<PasoEntero> paso(new PasoEntero);  // too large for a browser's stack
    paso->marUniforme = marUniforme;
    reunirBloques(*paso, pantallaActual);
    pintarSombras(*paso);
    pintarBloques(*paso, pantallaActual);
}

int lado(const SDL_Surface* s)
{
    return s != nullptr ? std::max(s->w, s->h) : 0;
}

}  // namespace

bool conSombraDeNivel(int tipo)
{
    return tipo == CUBO_ROJO || tipo == CUBO_VERDE || tipo == CUBO_GRIS || tipo == CUBO_TIERRA;
}

// A block casts its shadow two rows down and one column right per level
// it stands on, and one more of each from its own footprint.
bool celdaSombra(int nivel, int f, int c, int& fs, int& cs)
{
    fs = 2 * nivel + f + 2;
    cs = nivel + c + 1;
    return fs < NUMERO_FILAS && cs < NUMERO_COLUMNAS;
}

int claveFondo(int celda)
{
    return celda & (MASCARA_TIPO_FONDO | MASCARA_FRAME_FONDO);
}

DibujoCelda dibujoDe(int celda, int nivel)
{
    const int tipo = celda & MASCARA_TIPO_BLOQUE;
    if (tipo == 0) {
        return {nullptr, nullptr};
    }
    return {paleta->getBloque(tipo | (celda & MASCARA_FRAME_BLOQUE), nivel),
            conSombraDeNivel(tipo) ? paleta->getSombra(nivel) : nullptr};
}

const Margenes& margenes()
{
    Preparadas& hechas = preparadas();
    if (!hechas.conMargenes) {
        Margenes& m = hechas.margenes;
        m = {TAMANO_FONDO, TAMANO_CELDA, TAMANO_CELDA};
        for (int frame = 0; frame <= MASCARA_FRAME_FONDO; frame += 1 << DESPLAZAMIENTO_FRAME_FONDO) {
            m.fondo = std::max(m.fondo, lado(paleta->getFondo(FONDO_MAR | frame)));
        }
        for (int tipo = CUBO_ROJO; tipo <= MASCARA_TIPO_BLOQUE; tipo += CUBO_ROJO) {
            for (int frame = 0; frame <= MASCARA_FRAME_BLOQUE; frame += 1 << DESPLAZAMIENTO_FRAME_BLOQUE) {
                for (int nivel = 0; nivel < NUMERO_NIVELES; nivel++) {
                    m.celda = std::max(m.celda, lado(paleta->getBloque(tipo | frame, nivel)));
                }
            }
        }
        for (int nivel = 0; nivel < NUMERO_NIVELES; nivel++) {
            m.celda = std::max(m.celda, lado(paleta->getSombra(nivel)));
        }
        for (int puntero = PUNTERO_CUBO; puntero <= PUNTERO_MANZANA; puntero++) {
            m.celda = std::max(m.celda, lado(paleta->getPuntero(puntero)));
        }
        m.sombra = std::max(m.sombra, lado(paleta->getSombra(SOMBRA_SUELO)));
        hechas.conMargenes = true;
    }
    return hechas.margenes;
}

void rango(int desde, int hasta, int paso, int margen, int limite, int& primera, int& ultima)
{
    primera = std::max(0, (desde - margen) / paso);
    ultima = std::min(limite - 1, (hasta - 1) / paso);
}

void pintarCeldaBloque(int pantallaActual, int nivel, int f, int c)
{
    const int tipo = pantalla->getTipoBloque(pantallaActual, nivel, f, c);
    if (tipo != 0) {
        pintarBloque(nivel, f, c, tipo | pantalla->getFrameBloque(pantallaActual, nivel, f, c));
    }
    pintarPunteroEnNivel(nivel, f, c);
}

void pintarBloque(int nivel, int filaBloque, int columnaBloque, int clave)
{
    const int x = TAMANO_CELDA * columnaBloque, y = TAMANO_CELDA * filaBloque;
    SDL_Surface* imagen = paleta->getBloque(clave, nivel);
    if (!conSombraDeNivel(clave & MASCARA_TIPO_BLOQUE)) {
        pintarImagen(imagen, x, y);
        return;
    }
    SDL_Surface* sombra = paleta->getSombra(nivel);
    if (SDL_Surface* sombreado = bloqueSombreado(imagen, sombra)) {
        pintarImagen(sombreado, x, y);
        return;
    }
    pintarImagen(imagen, x, y);
    pintarImagen(sombra, x, y);
}

void pintarCapaEntera(int pantallaActual)
{
    SDL_Surface* marUniforme = pintarMarDe(pantallaActual, -1);  // 1. sea
    pintarSombrasYBloques(pantallaActual, marUniforme);           // 2. ground shadows, 3. blocks, the pointer
}

void pintarMarEtapa(int pantallaActual)
{
    pintarMarDe(pantallaActual, -1);
}

void pintarBloquesCapa(int pantallaActual)
{
    pintarSombrasYBloques(pantallaActual, nullptr);  // no sea under them: each shadow as it is
}

void pintarMar()
{
    pintarMarDe(p, frame_inicio_temp << DESPLAZAMIENTO_FRAME_FONDO);
}

DibujoEn::DibujoEn(SDL_Surface* destino) : anterior(screen)
{
    screen = destino;
}

DibujoEn::~DibujoEn()
{
    screen = anterior;
}
