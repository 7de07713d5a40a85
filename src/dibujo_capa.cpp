// The composed playfield layer (dibujo_capa.h): what each of its pictures
// shows, compared with the world where the world changed, and the cells
// whose pictures changed redrawn, clipped, with everything that lies in
// them (sea, shadows, blocks of every level).
#include "dibujo_capa.h"

#include "dibujo.h"
#include "dibujo_pasos.h"
#include "main.h"
#include "paleta.h"
#include "pantalla.h"
#include "plataforma.h"

#include <algorithm>
#include <cstring>

namespace {

// Past this many changed cells composing the whole picture is cheaper.
constexpr int CELDAS_MASIVAS = NUMERO_FILAS * NUMERO_COLUMNAS / 2;

// Cells are stored level by level, then row by row, so row f of level n starts at (n *
// NUMERO_FILAS + f) * NUMERO_COLUMNAS. The result is one flag per ground cell, however many levels
// cast on it, so a shared shadow is blended once and not darkened twice.
void sombrasDe(const int* celdasB, bool sombras[NUMERO_FILAS][NUMERO_COLUMNAS])
{
    std::memset(sombras, 0, sizeof(bool) * NUMERO_FILAS * NUMERO_COLUMNAS);
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            const int* filaB = celdasB + (n * NUMERO_FILAS + f) * NUMERO_COLUMNAS;
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                int fs, cs;
                // fs and cs hold a value only once celdaSombra has returned true, so they must not
                // be read outside this branch.
                if ((filaB[c] & MASCARA_TIPO_BLOQUE) != 0 && celdaSombra(n, f, c, fs, cs)) {
                    sombras[fs][cs] = true;
                }
            }
        }
    }
}

// Block cells whose picture a frame step of the blocks changes.
int animadasEn(const int* celdasB)
{
    int total = 0;
    for (int i = 0; i < CELDAS_BLOQUE; i++) {
        const int nivel = i / CELDAS_FONDO;
        const DibujoCelda a = dibujoDe(celdasB[i], nivel);
        // Pictures are compared by pointer: a block whose next frame uses the same surface does
        // not count.
        total += a.bloque != nullptr && a.bloque != dibujoDe(siguienteCeldaBloque(celdasB[i]), nivel).bloque;
    }
    return total;
}

// The ground shadow of cell (f, c) laid once on the sea under it, where
// that gives the pixels of blending it there: one tile of the sea under
// the whole of it, and no shadow beside or above or below it (the pictures
// of diagonal neighbours do not overlap). Null elsewhere.
SDL_Surface* sombraSobreSuMar(const Capa& capa, SDL_Surface* sombra, int f, int c)
{
    if (!capa.conMar || sombra == nullptr) {
        return nullptr;
    }
    const int pasos[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& paso : pasos) {
        const int fv = f + paso[0], cv = c + paso[1];
        if (fv >= 0 && fv < NUMERO_FILAS && cv >= 0 && cv < NUMERO_COLUMNAS && capa.sombras[fv][cv]) {
            return nullptr;
        }
    }
    const int x = TAMANO_CELDA * c, y = TAMANO_CELDA * f;
    // The last pixel covered is y + h - 1. With tiles of 40 pixels, a shadow 40 high at y 0 ends
    // at pixel 39 and stays in row 0; without the -1 it would seem to reach row 1.
    const int fm0 = y / TAMANO_FONDO, fm1 = (y + sombra->h - 1) / TAMANO_FONDO;
    const int cm0 = x / TAMANO_FONDO, cm1 = (x + sombra->w - 1) / TAMANO_FONDO;
    // A shadow reaching past the last tile has no key there, and a column too many would read the
    // first key of the next row.
    if (fm1 >= NUMERO_FILAS || cm1 >= NUMERO_COLUMNAS) {
        return nullptr;
    }
    const int clave = capa.claves[fm0 * NUMERO_COLUMNAS + cm0];
    for (int fm = fm0; fm <= fm1; fm++) {
        for (int cm = cm0; cm <= cm1; cm++) {
            if (capa.claves[fm * NUMERO_COLUMNAS + cm] != clave) {
                return nullptr;
            }
        }
    }
    return sombraSobreMar(sombra, paleta->getFondo(clave), x, y);
}

}  // namespace

// Stops as soon as the cell holds no block, so an empty cell comes back as it was; zero steps also
// return the cell unchanged.
int celdaTrasPasos(int celda, int pasos)
{
    for (int k = 0; k < pasos && (celda & MASCARA_TIPO_BLOQUE) != 0; k++) {
        celda = siguienteCeldaBloque(celda);
    }
    return celda;
}

int fondoTrasPasos(int celda, int pasos)
{
    for (int k = 0; k < pasos; k++) {
        celda = siguienteCeldaFondo(celda);
    }
    return celda;
}

// Declares every band composed. The last limit must be the full height, because redraws are cut at
// limites[bandas] and would otherwise stop short of the bottom.
void Capa::entera()
{
    bandas = BANDAS;
    limites[BANDAS] = ALTO_CAPA;
}

CapaJuego::CapaJuego() : politica(politicaCapa())
{
}

// The pictures own their surfaces; those never created are still null and are skipped.
CapaJuego::~CapaJuego()
{
    for (Capa& capa : capas) {
        if (capa.superficie != nullptr) {
            SDL_FreeSurface(capa.superficie);
        }
    }
}

// Uses the depth and colour masks of the screen. The alpha mask is every bit the colours leave
// over: with masks FF0000, FF00 and FF it is FF000000. Returns null when SDL cannot create the
// surface.
SDL_Surface* CapaJuego::crear(bool conAlfa)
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

// Level -1 stands for no pointer. Every cell is then PUNTERO_NINGUNO, so comparar finds the
// pointers that were painted before and marks their cells for erasing.
Puntero CapaJuego::punteroAhora()
{
    Puntero ahora;
    ahora.nivel = encontrado && nivelPuntero >= 0 && nivelPuntero < NUMERO_NIVELES ? nivelPuntero : -1;
    for (int f = 0; f < NUMERO_FILAS; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            ahora.tipos[f][c] = ahora.nivel >= 0 ? pantalla->getTipoPuntero(f, c) : PUNTERO_NINGUNO;
        }
    }
    return ahora;
}

bool CapaJuego::preparada()
{
    if (screen == nullptr || paleta == nullptr) {
        return false;  // a headless run of the world draws nothing
    }
    // Success is remembered, so the policy prepares once; after a failure the next call tries
    // again.
    hecha = hecha || politica->preparar(*this);
    return hecha;
}

// Only finds the picture: it stays free until empezar sets enUso, so two calls in a row return the
// same one. Null when none is left.
Capa* CapaJuego::libre()
{
    for (Capa& capa : capas) {
        if (!capa.enUso && capa.superficie != nullptr) {
            return &capa;
        }
    }
    return nullptr;
}

// Marks every cell the picture's rectangle touches, not just the one it is anchored to. With cells
// of 40 pixels, a 50 by 50 picture at (40, 0) covers columns 1 to 89 / 40 = 2 and rows 0 to 49 /
// 40 = 1, four cells. Null pictures mark nothing.
void CapaJuego::marcar(int x, int y, const SDL_Surface* imagen)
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
            // The count grows only for a cell not yet dirty, so it must be updated before the flag
            // is set.
            celdasSucias += !sucia[f][c];
            sucia[f][c] = true;
        }
    }
}

void CapaJuego::limpiarSucias()
{
    std::memset(sucia, 0, sizeof sucia);
    celdasSucias = 0;
}

// Paints back to front inside the clip: sea, ground shadows, then the levels from the lowest up.
// Each kind of picture has its own range of cells, widened by its margin, since a picture anchored
// outside the zone can reach into it. It reads only the state kept in the Capa, which must be up
// to date before the call.
void CapaJuego::pintarRegion(const Capa& capa, SDL_Rect zona) const
{
    const Margenes& m = margenes();
    DibujoEn en(capa.superficie);
    SDL_SetClipRect(capa.superficie, &zona);
    int f0, f1, c0, c1;
    if (!capa.conMar) {
        // Without sea tiles to cover the old pixels, the box has to be emptied first, or blended
        // shadows would pile up on those of the last painting.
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
                SDL_Surface* sobreMar = sombraSobreSuMar(capa, sombra, f, c);
                pintarImagen(sobreMar != nullptr ? sobreMar : sombra, TAMANO_CELDA * c, TAMANO_CELDA * f);
            }
        }
    }
    rango(zona.y, zona.y + zona.h, TAMANO_CELDA, m.celda, NUMERO_FILAS, f0, f1);
    rango(zona.x, zona.x + zona.w, TAMANO_CELDA, m.celda, NUMERO_COLUMNAS, c0, c1);
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        // The pointer is painted inside its level, after the block of its cell, so blocks of
        // higher levels cover it. Level -1 matches no n and paints none.
        const bool conPuntero = n == capa.punteroNivel;
        for (int f = f0; f <= f1; f++) {
            const int* filaB = capa.bloques + (n * NUMERO_FILAS + f) * NUMERO_COLUMNAS;
            for (int c = c0; c <= c1; c++) {
                const int tipo = filaB[c] & MASCARA_TIPO_BLOQUE;
                if (tipo != 0) {
                    pintarBloque(n, f, c, tipo | (filaB[c] & MASCARA_FRAME_BLOQUE));
                }
                if (conPuntero && capa.punteros[f][c] != PUNTERO_NINGUNO) {
                    pintarImagen(paleta->getPuntero(capa.punteros[f][c]), TAMANO_CELDA * c, TAMANO_CELDA * f);
                }
            }
        }
    }
    // A null rectangle restores the whole surface as clip; otherwise later painting on it would
    // stay cut to this zone.
    SDL_SetClipRect(capa.superficie, nullptr);
}

// Each run of dirty cells in a row, joined with the runs just below that
// cover the same columns.
void CapaJuego::redibujar(const Capa& capa, int yMax)
{
    if (celdasSucias == 0 || yMax <= 0) {
        return;
    }
    // Cells already painted are tracked apart from sucia, which must survive this call: actualizar
    // copies it afterwards as the list of redrawn cells.
    bool hechaCelda[NUMERO_FILAS][NUMERO_COLUMNAS] = {};
    for (int f = 0; f < NUMERO_FILAS; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            if (!sucia[f][c] || hechaCelda[f][c]) {
                continue;
            }
            int fin = c;
            while (fin + 1 < NUMERO_COLUMNAS && sucia[f][fin + 1] && !hechaCelda[f][fin + 1]) {
                fin++;
            }
            int abajo = f;
            // Grows the run downwards while the next row is dirty across all its columns. If
            // columns 3 to 5 are dirty in rows 2 and 3 but only 3 and 4 in row 4, one zone covers
            // rows 2 and 3, and row 4 gets its own.
            for (bool sigue = true; sigue && abajo + 1 < NUMERO_FILAS;) {
                for (int k = c; k <= fin && sigue; k++) {
                    sigue = sucia[abajo + 1][k] && !hechaCelda[abajo + 1][k];
                }
                abajo += sigue;
            }
            for (int ff = f; ff <= abajo; ff++) {
                for (int k = c; k <= fin; k++) {
                    hechaCelda[ff][k] = true;
                }
            }
            const int y0 = TAMANO_CELDA * f;
            // Nothing is painted below yMax, where the bands are not composed yet; those will be
            // painted later from the state already updated.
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

// Takes the world as the new point of comparison and clears the change flags, so the next
// verCambios reports only what changes after this composition.
void CapaJuego::recordarMundo()
{
    std::memcpy(vivos, celdasB, sizeof vivos);
    std::memcpy(fondosVivos, fondos, sizeof fondosVivos);
    std::memset(filaCambiada, 0, sizeof filaCambiada);
    fondoCambiado = false;
    mundoCambiado = false;
}

// Compares the world with the copy from the last call and updates the copy, so each change is
// reported by one call only. comparar relies on these row flags to skip rows, and must run before
// the next call replaces them.
void CapaJuego::verCambios()
{
    mundoCambiado = false;
    for (int filaB = 0; filaB < NUMERO_NIVELES * NUMERO_FILAS; filaB++) {
        const size_t desde = static_cast<size_t>(filaB) * NUMERO_COLUMNAS;
        filaCambiada[filaB] = std::memcmp(celdasB + desde, vivos + desde, sizeof(int) * NUMERO_COLUMNAS) != 0;
        if (filaCambiada[filaB]) {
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

void CapaJuego::comparar(Capa& capa, const Puntero& puntero, bool todo)
{
    bool ocupacion = false;
    int adelantada[NUMERO_COLUMNAS];
    for (int filaB = 0; filaB < NUMERO_NIVELES * NUMERO_FILAS; filaB++) {
        if (!todo && !filaCambiada[filaB]) {
            continue;
        }
        const int* ahora = celdasB + filaB * NUMERO_COLUMNAS;
        // A picture composed ahead is compared with the world as it will be then: with
        // pasosBloques 2, each cell is stepped twice before the comparison.
        if (capa.pasosBloques > 0) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                adelantada[c] = celdaTrasPasos(ahora[c], capa.pasosBloques);
            }
            ahora = adelantada;
        }
        int* antes = capa.bloques + filaB * NUMERO_COLUMNAS;
        if (std::memcmp(ahora, antes, sizeof(int) * NUMERO_COLUMNAS) == 0) {
            continue;
        }
        const int n = filaB / NUMERO_FILAS, f = filaB % NUMERO_FILAS;
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            if (ahora[c] == antes[c]) {
                continue;
            }
            const DibujoCelda a = dibujoDe(antes[c], n), b = dibujoDe(ahora[c], n);
            // Cell values may differ while the pictures are the same; then the new value is kept
            // but nothing is marked. Otherwise both old and new pictures are marked, because the
            // old one may cover cells the new one does not.
            if (a.bloque != b.bloque || a.sombra != b.sombra) {
                const int x = TAMANO_CELDA * c, y = TAMANO_CELDA * f;
                marcar(x, y, a.bloque);
                marcar(x, y, a.sombra);
                marcar(x, y, b.bloque);
                marcar(x, y, b.sombra);
            }
            // Only a change of block type can move ground shadows, so plain frame steps skip the
            // pass below.
            ocupacion = ocupacion || ((ahora[c] ^ antes[c]) & MASCARA_TIPO_BLOQUE) != 0;
            antes[c] = ahora[c];
        }
    }
    // The shadows are worked out afresh from all levels: when one block goes, another level may
    // still cast on the same cell.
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

    // A pointer of the same type on another level is repainted too, since different blocks may now
    // cover it.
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

    if (!capa.conMar || (!todo && !fondoCambiado)) {
        return;  // a picture without the sea changes nothing when it steps
    }
    for (int i = 0; i < CELDAS_FONDO; i++) {
        // Keys are compared, not raw cells, so a step that leads to the same key marks nothing.
        const int clave = claveFondo(fondoTrasPasos(fondos[i], capa.pasosFondo));
        if (clave != capa.claves[i]) {
            const int f = i / NUMERO_COLUMNAS, c = i % NUMERO_COLUMNAS;
            marcar(TAMANO_FONDO * c, TAMANO_FONDO * f, paleta->getFondo(clave));
            marcar(TAMANO_FONDO * c, TAMANO_FONDO * f, paleta->getFondo(capa.claves[i]));
            capa.claves[i] = clave;
        }
    }
}

// The dirty marks are shared by all pictures, so they are cleared here before another picture is
// compared. Only the bands already composed are redrawn.
void CapaJuego::seguir(Capa& capa, const Puntero& puntero, bool todo)
{
    comparar(capa, puntero, todo);
    redibujar(capa, capa.limites[capa.bandas]);
    limpiarSucias();
}

// Fills in the state of the picture without painting it. With bandas at 0, its pixels are not
// valid until componerBanda has run for every band.
void CapaJuego::empezar(Capa& capa, int pasosBloques, int pasosFondo, const Puntero& puntero)
{
    for (int i = 0; i < CELDAS_BLOQUE; i++) {
        capa.bloques[i] = celdaTrasPasos(celdasB[i], pasosBloques);
    }
    for (int i = 0; i < CELDAS_FONDO; i++) {
        capa.claves[i] = claveFondo(fondoTrasPasos(fondos[i], pasosFondo));
    }
    sombrasDe(capa.bloques, capa.sombras);
    capa.punteroNivel = puntero.nivel;
    std::memcpy(capa.punteros, puntero.tipos, sizeof capa.punteros);
    capa.bandas = 0;
    capa.pasosBloques = pasosBloques;
    capa.pasosFondo = pasosFondo;
    capa.enUso = true;
}

// Needs bandas below BANDAS, as it reads the limit after it. An empty band paints nothing but
// still counts as done.
void CapaJuego::componerBanda(Capa& capa) const
{
    const int y0 = capa.limites[capa.bandas], y1 = capa.limites[capa.bandas + 1];
    if (y1 > y0) {
        pintarRegion(capa, {0, static_cast<Sint16>(y0), ANCHO_PANTALLA, static_cast<Uint16>(y1 - y0)});
    }
    capa.bandas++;
}

// The steps a picture composed ahead was composed for have come: it shows
// the sea (where it holds one) and the block frames of the world now.
bool CapaJuego::llegada(const Capa& capa) const
{
    for (int i = 0; i < CELDAS_FONDO && capa.conMar; i++) {
        if (claveFondo(fondos[i]) != capa.claves[i]) {
            return false;
        }
    }
    for (int i = 0; i < CELDAS_BLOQUE; i++) {
        const int a = celdasB[i], b = capa.bloques[i];
        // Only a cell with the same block type on both sides and another frame holds the arrival
        // back. A block placed or removed meanwhile does not: comparar repairs that once the
        // picture is on show.
        if (((a ^ b) & MASCARA_FRAME_BLOQUE) != 0 && ((a ^ b) & MASCARA_TIPO_BLOQUE) == 0 &&
            (a & MASCARA_TIPO_BLOQUE) != 0) {
            return false;
        }
    }
    return true;
}

void CapaJuego::componer(int etapa)
{
    celdasB = pantalla->celdasBloques(etapa);
    fondos = pantalla->celdasFondos(etapa);
    if (celdasB == nullptr || fondos == nullptr || !preparada()) {
        return;
    }
    prepararSiluetas();
    // Every picture composed ahead is dropped, as it was built from a world that is no longer
    // followed.
    for (Capa& capa : capas) {
        capa.enUso = false;
    }
    etapaCapa = etapa;
    animadas = animadasEn(celdasB);
    mostrada = &capas[0];
    recordarMundo();
    // The state must be filled before the policy composes, and entera comes last to mark the whole
    // height as done.
    empezar(*mostrada, 0, 0, punteroAhora());
    politica->componer(*this, etapa);
    mostrada->entera();
    compuesta = true;
}

// Runs one frame: finds what changed in the world, puts on show a picture composed ahead if its
// moment has come, repairs it and lets the policy work ahead. Without world cells or prepared
// pictures the result holds no surface.
CapaMostrada CapaJuego::actualizar(int etapa)
{
    celdasB = pantalla->celdasBloques(etapa);
    fondos = pantalla->celdasFondos(etapa);
    if (celdasB == nullptr || fondos == nullptr || !preparada()) {
        return {nullptr, nullptr, true, nullptr};
    }
    if (etapa != etapaCapa || mostrada == nullptr) {
        componer(etapa);
        return mostrar(true);
    }

    verCambios();
    politica->verMundo(*this, etapa);

    // The steps composed ahead, come: that picture goes on show, and the
    // others are a step nearer.
    bool cambiada = false;
    for (Capa& capa : capas) {
        if (!mundoCambiado || &capa == mostrada || !capa.enUso || !llegada(capa)) {
            continue;
        }
        cambiada = true;
        const int pb = capa.pasosBloques, pf = capa.pasosFondo;
        // The others are brought nearer by the steps this picture was ahead. This happens before
        // mostrada changes, so the policy can still tell which picture was on show.
        for (Capa& otra : capas) {
            if (&otra != &capa && otra.enUso) {
                politica->acercar(otra, &otra == mostrada, pb, pf);
            }
        }
        // The picture now shows the present, so comparar must stop advancing the world for it.
        capa.pasosBloques = 0;
        capa.pasosFondo = 0;
        mostrada = &capa;
        break;
    }
    const Puntero puntero = punteroAhora();
    Capa& capa = *mostrada;
    // A picture that has just come on show is compared in full, since it may differ in rows that
    // did not change this frame.
    comparar(capa, puntero, cambiada);
    if (celdasSucias > CELDAS_MASIVAS) {
        // componer does not clear the marks itself, so they are dropped here, or they would count
        // again in the next frame.
        limpiarSucias();
        componer(etapa);
        return mostrar(true);
    }
    // Must be read before the loop below completes the bands; pixels painted there are not in the
    // list of dirty cells.
    const bool otra = cambiada || capa.bandas < BANDAS;
    const bool redibujada = otra || celdasSucias > 0;
    redibujar(capa, capa.limites[capa.bandas]);
    // The marks are copied before they are cleared, because mostrar hands out this copy.
    std::memcpy(redibujadas, sucia, sizeof redibujadas);
    limpiarSucias();
    while (capa.bandas < BANDAS) {
        componerBanda(capa);
    }
    politica->adelantar(*this, etapa, puntero, cambiada);
    CapaMostrada vista = mostrar(otra);
    vista.cambiada = redibujada;
    return vista;
}

// The picture on show; `otra`: it may differ anywhere from the one the
// last frame copied.
CapaMostrada CapaJuego::mostrar(bool otra)
{
    // The list of cells is given only if the same picture was on show last frame, was not composed
    // anew, and the policy says the screen is kept; otherwise the pointer is null. It points into
    // this object, and the next actualizar may overwrite it.
    const bool porCeldas = !otra && !compuesta && politica->pantallaGuardada();
    compuesta = false;
    return {mostrada->superficie, politica->mar(), true, porCeldas ? &redibujadas[0][0] : nullptr};
}
