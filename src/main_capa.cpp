// The composed playfield layer. What it shows is known from the grids: the
// raw block cells as last composed, the background keys, the cells that
// hold a ground shadow and the pointer standing among the blocks. Each
// frame compares them with the world where the world changed and redraws,
// clipped, just the cells whose pictures changed, with everything that
// lies in them (sea, shadows, blocks of every level). The sea steps every
// eleventh frame and changes every pixel, and on stages with many lava or
// level-0 earth blocks so do the block frames: the layers of those coming
// steps are composed ahead, band by band, kept up to date like the shown
// one, and shown when the grids reach them. Where every blit is a call of
// its own (the browser) the sea is a picture of its own, laid again in one
// fill when it steps, under a layer that holds the shadows and the blocks
// over transparency; one such layer is kept for each phase of the block
// frames, each brought up to the world when it comes on show, so that
// neither step redraws a block.
#include "capa.h"
#include "main.h"
#include "paleta.h"
#include "pantalla.h"
#include "plataforma.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int ALTO_CAPA = TAMANO_CELDA * NUMERO_FILAS;  // the playfield above the status bar
constexpr int CELDAS_FONDO = NUMERO_FILAS * NUMERO_COLUMNAS;
constexpr int CELDAS_BLOQUE = NUMERO_NIVELES * NUMERO_FILAS * NUMERO_COLUMNAS;
constexpr int SOMBRA_SUELO = 23;
// A layer composed ahead is composed in this many bands, spread over the
// frames before it shows (the sea steps every eleventh frame); each band
// holds about as much drawing as the others.
constexpr int BANDAS = 8;
// Past this many changed cells composing the whole layer is cheaper.
constexpr int CELDAS_MASIVAS = NUMERO_FILAS * NUMERO_COLUMNAS / 2;

bool conSombraDeNivel(int tipo)
{
    return tipo == CUBO_ROJO || tipo == CUBO_VERDE || tipo == CUBO_GRIS || tipo == CUBO_TIERRA;
}

// What the block pass draws for one raw block cell on its level.
struct Dibujo {
    SDL_Surface* bloque;
    SDL_Surface* sombra;
};

Dibujo dibujoDe(int celda, int nivel)
{
    const int tipo = celda & MASCARA_TIPO_BLOQUE;
    if (tipo == 0) {
        return {nullptr, nullptr};
    }
    return {paleta->getBloque(tipo | (celda & MASCARA_FRAME_BLOQUE), nivel),
            conSombraDeNivel(tipo) ? paleta->getSombra(nivel) : nullptr};
}

// A layer and what it shows: the raw block cells and background keys it
// was composed from, its ground shadows and its pointer. The layer on show
// follows the world; a layer composed ahead follows the world as it will be
// after `pasosBloques` block steps and `pasosFondo` sea steps, and has its
// first `bandas` bands composed.
struct Capa {
    SDL_Surface* superficie = nullptr;
    int bloques[CELDAS_BLOQUE];
    int claves[CELDAS_FONDO];
    bool sombras[NUMERO_FILAS][NUMERO_COLUMNAS];
    int punteroNivel;  // the level the pointer stands on in it, -1: none
    int punteros[NUMERO_FILAS][NUMERO_COLUMNAS];
    int bandas = 0;
    int limites[BANDAS + 1];  // the first row of each band, and the end
    int pasosBloques = 0, pasosFondo = 0;
    bool enUso = false;
};
// The one on show and two composed ahead; with the sea apart, one for each
// phase of the block frames instead, all composed with the stage.
constexpr int CAPAS_ADELANTE = 3;
constexpr int CAPAS = std::max(CAPAS_ADELANTE, FRAMES_BLOQUE);
Capa capas[CAPAS];
Capa* mostrada = nullptr;
int etapaCapa = -1;

// The sea apart from the layer, and the background keys it shows.
bool marAparte()
{
    return blitPorLlamada();
}
SDL_Surface* marCapa = nullptr;
int clavesMar[CELDAS_FONDO];

// The 20-pixel cells of one layer to be redrawn.
bool sucia[NUMERO_FILAS][NUMERO_COLUMNAS];
int celdasSucias = 0;

void marcar(int x, int y, const SDL_Surface* imagen)
{
    if (imagen == nullptr) {
        return;
    }
    const int c0 = std::max(0, x / TAMANO_CELDA);
    const int f0 = std::max(0, y / TAMANO_CELDA);
    const int c1 = std::min(NUMERO_COLUMNAS - 1, (x + imagen->w - 1) / TAMANO_CELDA);
    const int f1 = std::min(NUMERO_FILAS - 1, (y + imagen->h - 1) / TAMANO_CELDA);
    for (int f = f0; f <= f1; f++) {
        for (int c = c0; c <= c1; c++) {
            celdasSucias += !sucia[f][c];
            sucia[f][c] = true;
        }
    }
}

void limpiarSucias()
{
    std::memset(sucia, 0, sizeof sucia);
    celdasSucias = 0;
}

// The largest picture of each pass, so that a region visits only the cells
// whose pictures can reach it.
struct Margenes {
    int fondo = TAMANO_FONDO, celda = TAMANO_CELDA, sombra = TAMANO_CELDA;
};

int lado(const SDL_Surface* s)
{
    return s != nullptr ? std::max(s->w, s->h) : 0;
}

const Margenes& margenes()
{
    static Margenes m;
    static bool hechos = false;
    if (!hechos) {
        for (int frame = 0; frame <= MASCARA_FRAME_FONDO; frame += 1 << 8) {
            m.fondo = std::max(m.fondo, lado(paleta->getFondo(FONDO_MAR | frame)));
        }
        for (int tipo = CUBO_ROJO; tipo <= MASCARA_TIPO_BLOQUE; tipo += CUBO_ROJO) {
            for (int frame = 0; frame <= MASCARA_FRAME_BLOQUE; frame += 1 << 8) {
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
        hechos = true;
    }
    return m;
}

// Cells of a lattice of `paso` pixels whose pictures, at most `margen`
// pixels wide and high, can reach the interval [desde, hasta).
void rango(int desde, int hasta, int paso, int margen, int limite, int& primera, int& ultima)
{
    primera = std::max(0, (desde - margen) / paso);
    ultima = std::min(limite - 1, (hasta - 1) / paso);
}

// Steps 1 to 3 inside `zona` of a layer, from what the layer shows.
void pintarRegion(const Capa& capa, SDL_Rect zona)
{
    const Margenes& m = margenes();
    DibujoEn en(capa.superficie);
    SDL_SetClipRect(capa.superficie, &zona);
    int f0, f1, c0, c1;
    if (marAparte()) {
        vaciarCaja(capa.superficie, zona);
    } else {
        rango(zona.y, zona.y + zona.h, TAMANO_FONDO, m.fondo, NUMERO_FILAS, f0, f1);
        rango(zona.x, zona.x + zona.w, TAMANO_FONDO, m.fondo, NUMERO_COLUMNAS, c0, c1);
        for (int f = f0; f <= f1; f++) {
            for (int c = c0; c <= c1; c++) {
                pintarImagen(paleta->getFondo(capa.claves[f * NUMERO_COLUMNAS + c]), TAMANO_FONDO * c,
                             TAMANO_FONDO * f);
            }
        }
    }
    rango(zona.y, zona.y + zona.h, TAMANO_CELDA, m.sombra, NUMERO_FILAS, f0, f1);
    rango(zona.x, zona.x + zona.w, TAMANO_CELDA, m.sombra, NUMERO_COLUMNAS, c0, c1);
    SDL_Surface* sombra = paleta->getSombra(SOMBRA_SUELO);
    for (int f = f0; f <= f1; f++) {
        for (int c = c0; c <= c1; c++) {
            if (capa.sombras[f][c]) {
                pintarImagen(sombra, TAMANO_CELDA * c, TAMANO_CELDA * f);
            }
        }
    }
    rango(zona.y, zona.y + zona.h, TAMANO_CELDA, m.celda, NUMERO_FILAS, f0, f1);
    rango(zona.x, zona.x + zona.w, TAMANO_CELDA, m.celda, NUMERO_COLUMNAS, c0, c1);
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        const bool conPuntero = n == capa.punteroNivel;
        for (int f = f0; f <= f1; f++) {
            const int* fila = capa.bloques + (n * NUMERO_FILAS + f) * NUMERO_COLUMNAS;
            for (int c = c0; c <= c1; c++) {
                const int tipo = fila[c] & MASCARA_TIPO_BLOQUE;
                if (tipo != 0) {
                    pintarBloque(n, f, c, tipo | (fila[c] & MASCARA_FRAME_BLOQUE));
                }
                if (conPuntero && capa.punteros[f][c] != PUNTERO_NINGUNO) {
                    pintarImagen(paleta->getPuntero(capa.punteros[f][c]), TAMANO_CELDA * c, TAMANO_CELDA * f);
                }
            }
        }
    }
    SDL_SetClipRect(capa.superficie, nullptr);
}

// Redraws the dirty cells of a layer above row `yMax`: each run of dirty
// cells in a row, joined with the runs just below that cover the same
// columns.
void redibujar(const Capa& capa, int yMax)
{
    if (celdasSucias == 0 || yMax <= 0) {
        return;
    }
    bool hecha[NUMERO_FILAS][NUMERO_COLUMNAS] = {};
    for (int f = 0; f < NUMERO_FILAS; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            if (!sucia[f][c] || hecha[f][c]) {
                continue;
            }
            int fin = c;
            while (fin + 1 < NUMERO_COLUMNAS && sucia[f][fin + 1] && !hecha[f][fin + 1]) {
                fin++;
            }
            int abajo = f;
            for (bool sigue = true; sigue && abajo + 1 < NUMERO_FILAS;) {
                for (int k = c; k <= fin && sigue; k++) {
                    sigue = sucia[abajo + 1][k] && !hecha[abajo + 1][k];
                }
                abajo += sigue;
            }
            for (int ff = f; ff <= abajo; ff++) {
                for (int k = c; k <= fin; k++) {
                    hecha[ff][k] = true;
                }
            }
            const int y0 = TAMANO_CELDA * f;
            const int y1 = std::min(yMax, TAMANO_CELDA * (abajo + 1));
            if (y1 > y0) {
                const SDL_Rect zona = {static_cast<Sint16>(TAMANO_CELDA * c), static_cast<Sint16>(y0),
                                       static_cast<Uint16>(TAMANO_CELDA * (fin - c + 1)),
                                       static_cast<Uint16>(y1 - y0)};
                pintarRegion(capa, zona);
            }
            c = fin;
        }
    }
}

void sombrasDe(const int* celdasB, bool sombras[NUMERO_FILAS][NUMERO_COLUMNAS])
{
    std::memset(sombras, 0, sizeof(bool) * NUMERO_FILAS * NUMERO_COLUMNAS);
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            const int* fila = celdasB + (n * NUMERO_FILAS + f) * NUMERO_COLUMNAS;
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                const int fs = 2 * n + f + 2, cs = n + c + 1;
                if ((fila[c] & MASCARA_TIPO_BLOQUE) != 0 && fs < NUMERO_FILAS && cs < NUMERO_COLUMNAS) {
                    sombras[fs][cs] = true;
                }
            }
        }
    }
}

// The pointer as the block pass draws it: on its level, when it rests on
// an allowed target.
struct Puntero {
    int nivel;
    int tipos[NUMERO_FILAS][NUMERO_COLUMNAS];
};

Puntero punteroAhora()
{
    Puntero p;
    p.nivel = encontrado && nivelPuntero >= 0 && nivelPuntero < NUMERO_NIVELES ? nivelPuntero : -1;
    for (int f = 0; f < NUMERO_FILAS; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            p.tipos[f][c] = p.nivel >= 0 ? pantalla->getTipoPuntero(f, c) : PUNTERO_NINGUNO;
        }
    }
    return p;
}

// The world a layer must show: the grids of the stage with its steps ahead.
struct Mundo {
    const int* bloques;
    int claves[CELDAS_FONDO];
};

int bloquesAdelantados[CELDAS_BLOQUE];

Mundo mundoDe(const int* celdasB, const int* fondos, int pasosBloques, int pasosFondo)
{
    Mundo m;
    m.bloques = celdasB;
    if (pasosBloques > 0) {
        for (int i = 0; i < CELDAS_BLOQUE; i++) {
            int celda = celdasB[i];
            for (int k = 0; k < pasosBloques && (celda & MASCARA_TIPO_BLOQUE) != 0; k++) {
                celda = siguienteCeldaBloque(celda);
            }
            bloquesAdelantados[i] = celda;
        }
        m.bloques = bloquesAdelantados;
    }
    for (int i = 0; i < CELDAS_FONDO; i++) {
        int celda = fondos[i];
        for (int k = 0; k < pasosFondo; k++) {
            celda = siguienteCeldaFondo(celda);
        }
        m.claves[i] = claveFondo(celda);
    }
    return m;
}

// What changed in the world since the last frame: its block rows and its
// sea. A layer kept up to the world in every frame need only look there.
int vivos[CELDAS_BLOQUE];
int fondosVivos[CELDAS_FONDO];
bool filaCambiada[NUMERO_NIVELES * NUMERO_FILAS];
bool fondoCambiado = false;
bool mundoCambiado = false;

void recordarMundo(const int* celdasB, const int* fondos)
{
    std::memcpy(vivos, celdasB, sizeof vivos);
    std::memcpy(fondosVivos, fondos, sizeof fondosVivos);
    std::memset(filaCambiada, 0, sizeof filaCambiada);
    fondoCambiado = false;
    mundoCambiado = false;
}

void verCambios(const int* celdasB, const int* fondos)
{
    mundoCambiado = false;
    for (int fila = 0; fila < NUMERO_NIVELES * NUMERO_FILAS; fila++) {
        const size_t desde = static_cast<size_t>(fila) * NUMERO_COLUMNAS;
        filaCambiada[fila] = std::memcmp(celdasB + desde, vivos + desde, sizeof(int) * NUMERO_COLUMNAS) != 0;
        if (filaCambiada[fila]) {
            std::memcpy(vivos + desde, celdasB + desde, sizeof(int) * NUMERO_COLUMNAS);
            mundoCambiado = true;
        }
    }
    fondoCambiado = std::memcmp(fondos, fondosVivos, sizeof fondosVivos) != 0;
    if (fondoCambiado) {
        std::memcpy(fondosVivos, fondos, sizeof fondosVivos);
        mundoCambiado = true;
    }
}

// Brings what a layer shows up to the world with its steps ahead, marking
// every cell whose pictures changed; with `todo` false, only where the
// world changed since the last frame.
void compararCapa(Capa& capa, const int* celdasB, const int* fondos, const Puntero& puntero, bool todo)
{
    bool ocupacion = false;
    int adelantada[NUMERO_COLUMNAS];
    for (int fila = 0; fila < NUMERO_NIVELES * NUMERO_FILAS; fila++) {
        if (!todo && !filaCambiada[fila]) {
            continue;
        }
        const int* ahora = celdasB + fila * NUMERO_COLUMNAS;
        if (capa.pasosBloques > 0) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                int celda = ahora[c];
                for (int k = 0; k < capa.pasosBloques && (celda & MASCARA_TIPO_BLOQUE) != 0; k++) {
                    celda = siguienteCeldaBloque(celda);
                }
                adelantada[c] = celda;
            }
            ahora = adelantada;
        }
        int* antes = capa.bloques + fila * NUMERO_COLUMNAS;
        if (std::memcmp(ahora, antes, sizeof(int) * NUMERO_COLUMNAS) == 0) {
            continue;
        }
        const int n = fila / NUMERO_FILAS, f = fila % NUMERO_FILAS;
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            if (ahora[c] == antes[c]) {
                continue;
            }
            const Dibujo a = dibujoDe(antes[c], n), b = dibujoDe(ahora[c], n);
            if (a.bloque != b.bloque || a.sombra != b.sombra) {
                const int x = TAMANO_CELDA * c, y = TAMANO_CELDA * f;
                marcar(x, y, a.bloque);
                marcar(x, y, a.sombra);
                marcar(x, y, b.bloque);
                marcar(x, y, b.sombra);
            }
            ocupacion = ocupacion || ((ahora[c] ^ antes[c]) & MASCARA_TIPO_BLOQUE) != 0;
            antes[c] = ahora[c];
        }
    }
    if (ocupacion) {
        bool sombras[NUMERO_FILAS][NUMERO_COLUMNAS];
        sombrasDe(celdasB, sombras);  // the steps change no block's kind
        SDL_Surface* sombra = paleta->getSombra(SOMBRA_SUELO);
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                if (sombras[f][c] != capa.sombras[f][c]) {
                    marcar(TAMANO_CELDA * c, TAMANO_CELDA * f, sombra);
                    capa.sombras[f][c] = sombras[f][c];
                }
            }
        }
    }

    const bool otroNivel = puntero.nivel != capa.punteroNivel;
    for (int f = 0; f < NUMERO_FILAS; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            const int antes = capa.punteros[f][c], ahora = puntero.tipos[f][c];
            if (antes != ahora || (otroNivel && antes != PUNTERO_NINGUNO)) {
                if (antes != PUNTERO_NINGUNO) {
                    marcar(TAMANO_CELDA * c, TAMANO_CELDA * f, paleta->getPuntero(antes));
                }
                if (ahora != PUNTERO_NINGUNO) {
                    marcar(TAMANO_CELDA * c, TAMANO_CELDA * f, paleta->getPuntero(ahora));
                }
                capa.punteros[f][c] = ahora;
            }
        }
    }
    capa.punteroNivel = puntero.nivel;

    if (marAparte() || (!todo && !fondoCambiado)) {
        return;  // a sea apart changes nothing in the layer
    }
    for (int i = 0; i < CELDAS_FONDO; i++) {
        int celda = fondos[i];
        for (int k = 0; k < capa.pasosFondo; k++) {
            celda = siguienteCeldaFondo(celda);
        }
        const int clave = claveFondo(celda);
        if (clave != capa.claves[i]) {
            const int f = i / NUMERO_COLUMNAS, c = i % NUMERO_COLUMNAS;
            marcar(TAMANO_FONDO * c, TAMANO_FONDO * f, paleta->getFondo(clave));
            marcar(TAMANO_FONDO * c, TAMANO_FONDO * f, paleta->getFondo(capa.claves[i]));
            capa.claves[i] = clave;
        }
    }
}

// Bands of about equal drawing: every row costs the sea's copy, and each
// picture of the block pass that crosses it, a translucent one (gems,
// shades, lava with alpha) several times as much as a keyed one.
constexpr int COSTE_FILA = 1;
constexpr int COSTE_OPACO = 1;
constexpr int COSTE_TRANSLUCIDO = 6;

int coste(const SDL_Surface* s)
{
    if (s == nullptr) {
        return 0;
    }
    return s->format->Amask != 0 || (s->flags & SDL_SRCALPHA) ? COSTE_TRANSLUCIDO : COSTE_OPACO;
}

void repartirBandas(Capa& capa)
{
    long porFila[ALTO_CAPA + 1] = {};
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            const int* fila = capa.bloques + (n * NUMERO_FILAS + f) * NUMERO_COLUMNAS;
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                const Dibujo d = dibujoDe(fila[c], n);
                for (SDL_Surface* s : {d.bloque, d.sombra}) {
                    if (s != nullptr && TAMANO_CELDA * f < ALTO_CAPA) {
                        const int k = coste(s);
                        porFila[TAMANO_CELDA * f] += k;
                        porFila[std::min(ALTO_CAPA, TAMANO_CELDA * f + s->h)] -= k;
                    }
                }
            }
        }
    }
    long total = 0, enCurso = 0;
    for (int y = 0; y < ALTO_CAPA; y++) {
        enCurso += porFila[y];
        porFila[y] = enCurso + COSTE_FILA;
        total += porFila[y];
    }
    capa.limites[0] = 0;
    long acumulado = 0;
    int banda = 1;
    for (int y = 0; y < ALTO_CAPA && banda < BANDAS; y++) {
        acumulado += porFila[y];
        while (banda < BANDAS && acumulado * BANDAS >= total * banda) {
            capa.limites[banda++] = y + 1;
        }
    }
    for (; banda <= BANDAS; banda++) {
        capa.limites[banda] = ALTO_CAPA;
    }
}

// A layer that shows `mundo` with nothing of it composed yet.
void empezarCapa(Capa& capa, const Mundo& mundo, const Puntero& puntero, int pasosBloques, int pasosFondo)
{
    std::memcpy(capa.bloques, mundo.bloques, sizeof capa.bloques);
    std::memcpy(capa.claves, mundo.claves, sizeof capa.claves);
    sombrasDe(mundo.bloques, capa.sombras);
    capa.punteroNivel = puntero.nivel;
    std::memcpy(capa.punteros, puntero.tipos, sizeof capa.punteros);
    capa.bandas = 0;
    repartirBandas(capa);
    capa.pasosBloques = pasosBloques;
    capa.pasosFondo = pasosFondo;
    capa.enUso = true;
}

void componerBanda(Capa& capa)
{
    const int y0 = capa.limites[capa.bandas], y1 = capa.limites[capa.bandas + 1];
    if (y1 > y0) {
        pintarRegion(capa, {0, static_cast<Sint16>(y0), ANCHO_PANTALLA, static_cast<Uint16>(y1 - y0)});
    }
    capa.bandas++;
}

// Whether a layer composed ahead shows the sea and the block frames of the
// world now: the steps it was composed for have come.
bool llegada(const Capa& capa, const int* celdasB, const int* fondos)
{
    for (int i = 0; i < CELDAS_FONDO && !marAparte(); i++) {
        if (claveFondo(fondos[i]) != capa.claves[i]) {
            return false;
        }
    }
    for (int i = 0; i < CELDAS_BLOQUE; i++) {
        const int a = celdasB[i], b = capa.bloques[i];
        if (((a ^ b) & MASCARA_FRAME_BLOQUE) != 0 && ((a ^ b) & MASCARA_TIPO_BLOQUE) == 0 &&
            (a & MASCARA_TIPO_BLOQUE) != 0) {
            return false;
        }
    }
    return true;
}

// Block cells whose picture a frame step of the blocks changes.
int animadas(const int* celdasB)
{
    int total = 0;
    for (int i = 0; i < CELDAS_BLOQUE; i++) {
        const Dibujo a = dibujoDe(celdasB[i], i / (NUMERO_FILAS * NUMERO_COLUMNAS));
        total += a.bloque != nullptr &&
                 a.bloque != dibujoDe(siguienteCeldaBloque(celdasB[i]), i / (NUMERO_FILAS * NUMERO_COLUMNAS)).bloque;
    }
    return total;
}
// Past this many animated blocks their step is composed ahead too.
constexpr int ANIMADAS_MASIVAS = 24;
int animadasEtapa = 0;

// A picture of the playfield in the screen's format; with alpha for a layer
// over a sea apart.
SDL_Surface* crearCapa(bool conAlfa)
{
    const SDL_PixelFormat* f = screen->format;
    const Uint32 alfa = conAlfa ? ~(f->Rmask | f->Gmask | f->Bmask) : 0;
    SDL_Surface* capa = SDL_CreateRGBSurface(SDL_SWSURFACE, ANCHO_PANTALLA, ALTO_CAPA, f->BitsPerPixel, f->Rmask,
                                             f->Gmask, f->Bmask, alfa);
    if (capa != nullptr) {
        soloLienzo(capa);
    }
    return capa;
}

}  // namespace

// The stencils of every object picture, read once before play rather than
// when each picture first shows (in the browser each read is a canvas read
// back).
void prepararSiluetas()
{
    static bool hechas = false;
    if (hechas) {
        return;
    }
    hechas = true;
    // ... and the blocks with their level shade composed.
    for (int tipo : {CUBO_ROJO, CUBO_VERDE, CUBO_GRIS, CUBO_TIERRA}) {
        for (int frame = 0; frame <= MASCARA_FRAME_BLOQUE; frame += 1 << 8) {
            for (int nivel = 0; nivel < NUMERO_NIVELES; nivel++) {
                bloqueSombreado(paleta->getBloque(tipo | frame, nivel), paleta->getSombra(nivel));
            }
        }
    }
    const int tipos[] = {OBJETO_MOFLO, OBJETO_MOFLO_2, OBJETO_MANZANA, OBJETO_RELOJ_VERDE, OBJETO_RELOJ_ROJO};
    const int direcciones[] = {0, DERARR, DERABJ, IZQABJ, IZQARR};
    const int acciones[] = {ACCION_NINGUNA, ACCION_CAMINANDO, ACCION_SALTANDO_MISMO_NIVEL,
                            ACCION_SALTANDO_NIVEL_SUPERIOR, ACCION_SALTANDO_NIVEL_INFERIOR, ACCION_MURIENDO,
                            ACCION_MUERTO};
    for (int tipo : tipos) {
        for (int direccion : direcciones) {
            for (int accion : acciones) {
                for (int frame = 0; frame <= MASCARA_FRAME_OBJETO; frame += 1 << 4) {
                    prepararSilueta(paleta->getObjeto(tipo | direccion | accion | frame));
                }
            }
        }
    }
}

namespace {

bool hayCapas()
{
    if (screen == nullptr || paleta == nullptr) {
        return false;  // a headless run of the world draws nothing
    }
    for (int i = 0; i < (marAparte() ? FRAMES_BLOQUE : CAPAS_ADELANTE); i++) {
        Capa& capa = capas[i];
        if (capa.superficie == nullptr) {
            capa.superficie = crearCapa(marAparte());
            if (capa.superficie == nullptr) {
                return false;
            }
        }
    }
    if (marAparte() && marCapa == nullptr) {
        marCapa = crearCapa(false);
        return marCapa != nullptr;
    }
    return true;
}

// The sea apart brought up to the stage's background, laid whole when any
// cell's key changed (a step of the sea changes them all).
void actualizarMar(int etapa, const int* fondos, bool siempre)
{
    bool igual = !siempre;
    for (int i = 0; i < CELDAS_FONDO && igual; i++) {
        igual = clavesMar[i] == claveFondo(fondos[i]);
    }
    if (igual) {
        return;
    }
    for (int i = 0; i < CELDAS_FONDO; i++) {
        clavesMar[i] = claveFondo(fondos[i]);
    }
    DibujoEn en(marCapa);
    pintarMarEtapa(etapa);
}

Capa* capaLibre()
{
    for (Capa& capa : capas) {
        if (!capa.enUso && capa.superficie != nullptr) {
            return &capa;
        }
    }
    return nullptr;
}

}  // namespace

DibujoEn::DibujoEn(SDL_Surface* destino) : anterior(screen)
{
    screen = destino;
}

DibujoEn::~DibujoEn()
{
    screen = anterior;
}

void componerCapa(int etapa)
{
    const int* celdasB = pantalla->celdasBloques(etapa);
    const int* fondos = pantalla->celdasFondos(etapa);
    if (celdasB == nullptr || fondos == nullptr || !hayCapas()) {
        return;
    }
    prepararSiluetas();
    for (Capa& capa : capas) {
        capa.enUso = false;
    }
    etapaCapa = etapa;
    animadasEtapa = animadas(celdasB);
    mostrada = &capas[0];
    recordarMundo(celdasB, fondos);
    empezarCapa(*mostrada, mundoDe(celdasB, fondos, 0, 0), punteroAhora(), 0, 0);
    if (marAparte()) {
        actualizarMar(etapa, fondos, true);
        vaciarCaja(mostrada->superficie, {0, 0, ANCHO_PANTALLA, ALTO_CAPA});
        {
            DibujoEn en(mostrada->superficie);
            pintarBloquesCapa(etapa);
        }
        // The block frames' coming phases, each shown when the grids reach
        // it: a step of the blocks then redraws nothing.
        for (int k = 1; k < FRAMES_BLOQUE && animadasEtapa > 0; k++) {
            Capa& fase = capas[k];
            empezarCapa(fase, mundoDe(celdasB, fondos, k, 0), punteroAhora(), k, 0);
            pintarRegion(fase, {0, 0, ANCHO_PANTALLA, ALTO_CAPA});
            fase.bandas = BANDAS;
            fase.limites[BANDAS] = ALTO_CAPA;
        }
    } else {
        DibujoEn en(mostrada->superficie);
        pintarCapaEntera(etapa);
    }
    mostrada->bandas = BANDAS;
    mostrada->limites[BANDAS] = ALTO_CAPA;
}

SDL_Surface* actualizarCapa(int etapa)
{
    const int* celdasB = pantalla->celdasBloques(etapa);
    const int* fondos = pantalla->celdasFondos(etapa);
    if (celdasB == nullptr || fondos == nullptr || !hayCapas()) {
        return nullptr;
    }
    if (etapa != etapaCapa || mostrada == nullptr) {
        componerCapa(etapa);
        return mostrada->superficie;
    }

    verCambios(celdasB, fondos);
    if (marAparte() && fondoCambiado) {
        actualizarMar(etapa, fondos, false);
    }

    // The steps composed ahead, come: that layer goes on show, and the
    // others are a step nearer.
    bool cambiada = false;
    for (Capa& capa : capas) {
        if (!mundoCambiado || &capa == mostrada || !capa.enUso || !llegada(capa, celdasB, fondos)) {
            continue;
        }
        cambiada = true;
        const int pb = capa.pasosBloques, pf = capa.pasosFondo;
        for (Capa& otra : capas) {
            if (&otra == &capa || !otra.enUso) {
                continue;
            }
            if (marAparte()) {
                // A phase of the block frames comes round again; the others
                // are brought up to the world when they come on show.
                otra.pasosBloques = (otra.pasosBloques - pb + FRAMES_BLOQUE) % FRAMES_BLOQUE;
                continue;
            }
            otra.pasosBloques -= pb;
            otra.pasosFondo -= pf;
            if (&otra == mostrada || otra.pasosBloques < 0 || otra.pasosFondo < 0) {
                otra.enUso = false;
            }
        }
        capa.pasosBloques = 0;
        capa.pasosFondo = 0;
        mostrada = &capa;
        break;
    }
    const Puntero puntero = punteroAhora();
    {
        Capa& capa = *mostrada;
        compararCapa(capa, celdasB, fondos, puntero, cambiada);
        if (celdasSucias > CELDAS_MASIVAS) {
            limpiarSucias();
            componerCapa(etapa);
            return mostrada->superficie;
        }
        redibujar(capa, capa.limites[capa.bandas]);
        limpiarSucias();
        while (capa.bandas < BANDAS) {
            componerBanda(capa);
        }
    }

    if (marAparte()) {
        return mostrada->superficie;
    }

    // The layers composed ahead: one for each of the next steps of the sea
    // and, on a stage with many animated blocks, of the block frames.
    int hastaFondo = -1, hastaBloques = -1;
    if (!blitPorLlamada()) {
        pantalla->proximosPasos(hastaFondo, hastaBloques);
    }
    struct Adelanto {
        int cuadros, pasosBloques, pasosFondo;
    };
    Adelanto adelantos[2];
    int total = 0;
    const bool conBloques = animadasEtapa > ANIMADAS_MASIVAS && hastaBloques >= 0;
    if (conBloques && hastaBloques < hastaFondo) {
        adelantos[total++] = {hastaBloques, 1, 0};
        adelantos[total++] = {hastaFondo, 1, 1};
    } else if (hastaFondo >= 0 && !blitPorLlamada()) {
        adelantos[total++] = {hastaFondo, conBloques && hastaBloques == hastaFondo, 1};
    }
    for (Capa& capa : capas) {
        if (&capa == mostrada || !capa.enUso) {
            continue;
        }
        bool buscada = false;
        for (int i = 0; i < total; i++) {
            buscada = buscada || (adelantos[i].pasosBloques == capa.pasosBloques &&
                                  adelantos[i].pasosFondo == capa.pasosFondo);
        }
        capa.enUso = buscada;
    }
    for (int i = 0; i < total; i++) {
        const Adelanto& a = adelantos[i];
        Capa* capa = nullptr;
        for (Capa& otra : capas) {
            if (&otra != mostrada && otra.enUso && otra.pasosBloques == a.pasosBloques &&
                otra.pasosFondo == a.pasosFondo) {
                capa = &otra;
            }
        }
        if (capa == nullptr) {
            capa = capaLibre();
            if (capa == nullptr) {
                break;
            }
            empezarCapa(*capa, mundoDe(celdasB, fondos, a.pasosBloques, a.pasosFondo), puntero, a.pasosBloques,
                        a.pasosFondo);
        } else {
            compararCapa(*capa, celdasB, fondos, puntero, cambiada);
            redibujar(*capa, capa->limites[capa->bandas]);
            limpiarSucias();
        }
        // Its bands spread over the frames left before it is shown.
        const int cuadros = a.cuadros + 1;
        const int hoy = (BANDAS - capa->bandas + cuadros - 1) / cuadros;
        for (int b = 0; b < hoy && capa->bandas < BANDAS; b++) {
            componerBanda(*capa);
        }
    }
    return mostrada->superficie;
}

SDL_Surface* capaActual()
{
    return mostrada != nullptr ? mostrada->superficie : nullptr;
}

SDL_Surface* marBajoCapa()
{
    return marAparte() && mostrada != nullptr ? marCapa : nullptr;
}
