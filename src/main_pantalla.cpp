// The playfield renderer: sea, ground shadows, blocks with their level
// shades, objects covered again by higher blocks, the block pointer, the
// clock, the overlay and the status bar; plus the small drawing helpers
// that every scene shares.
#include "capa.h"
#include "main.h"
#include "plataforma.h"

#include "inventario.h"
#include "paleta.h"
#include "pantalla.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int SOMBRA_SUELO = 23;             // the ground shadow in the shade table
constexpr int MASCARA = 0;                   // the overlay tile
constexpr int FILA_BARRA = 22;               // first row of the status bar
constexpr int DESPLAZAMIENTO_TIPO = 16;      // in-place block kind -> stock index
constexpr int DESPLAZAMIENTO_FRAME_FONDO = 8;

// Object offsets from the base pixel (20c + 10, 20f + 10).
constexpr int BASE_OBJETO = 10;
constexpr int SUBIDA_MURIENDO = 258;         // the soul rises from the bottom of its picture
constexpr int SUBIDA_SALTO = 50;
constexpr int IZQUIERDA_SALTO = 30;

// The clock and its dark-blue shadow 5 pixels below it.
constexpr int X_RELOJ = 280, Y_RELOJ = 5, Y_SOMBRA_RELOJ = 10;
// ... and a dark-blue outline 2 pixels wide all round the digits: the copies
// of the dark digits that draw it, moved by these steps.
struct Paso {
    int dx, dy;
};
constexpr Paso CONTORNO_RELOJ[] = {
    {-2, -2}, {0, -2}, {2, -2}, {-2, 0}, {2, 0}, {-2, 2}, {0, 2}, {2, 2},
};

// Status bar.
constexpr int X_BLOQUE_INFERIOR = 20, Y_BLOQUE_INFERIOR = 445;
constexpr int X_CUENTA_BLOQUES = 50, Y_CUENTA_BLOQUES = 450;
constexpr int X_ICONOS = 130, Y_ICONOS = 445, PASO_ICONOS = 20;
constexpr int X_MANZANAS = 330;              // apple m (from 1) at 330 + 20m
constexpr int ICONO_SALVADO = 0, ICONO_EN_CAMINO = 1, ICONO_PERDIDO = 2, ICONO_MANZANA = 3;

// A block of the current frame, in drawing order (levels, rows, columns).
struct Bloque {
    short nivel, fila, columna;
    int clave;  // kind | frame, the key of its picture
};
Bloque bloquesFrame[NUMERO_NIVELES * NUMERO_FILAS * NUMERO_COLUMNAS];
int inicioNivel[NUMERO_NIVELES + 1];  // first entry of each level in bloquesFrame

bool tieneSombraDeNivel(int tipo)
{
    return tipo == CUBO_ROJO || tipo == CUBO_VERDE || tipo == CUBO_GRIS || tipo == CUBO_TIERRA;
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

}  // namespace

// The body of the block pass for one cell, read live from the world.
void pintarCeldaBloque(int pantallaActual, int nivel, int f, int c)
{
    const int tipo = pantalla->getTipoBloque(pantallaActual, nivel, f, c);
    if (tipo != 0) {
        pintarBloque(nivel, f, c, tipo | pantalla->getFrameBloque(pantallaActual, nivel, f, c));
    }
    pintarPunteroEnNivel(nivel, f, c);
}

namespace {

bool seSolapan(int x, int y, SDL_Surface* imagen, const SDL_Rect& zona)
{
    return imagen != nullptr && x < zona.x + zona.w && x + imagen->w > zona.x &&
           y < zona.y + zona.h && y + imagen->h > zona.y;
}

// Does anything the block pass draws in this cell overlap the zone?
bool celdaSolapa(int pantallaActual, int nivel, int f, int c, const SDL_Rect& zona)
{
    const int x = TAMANO_CELDA * c, y = TAMANO_CELDA * f;
    const int tipo = pantalla->getTipoBloque(pantallaActual, nivel, f, c);
    if (tipo != 0) {
        const int clave = tipo | pantalla->getFrameBloque(pantallaActual, nivel, f, c);
        if (seSolapan(x, y, paleta->getBloque(clave, nivel), zona) ||
            (tieneSombraDeNivel(tipo) && seSolapan(x, y, paleta->getSombra(nivel), zona))) {
            return true;
        }
    }
    if (encontrado && nivel == nivelPuntero) {
        const int puntero = pantalla->getTipoPuntero(f, c);
        return puntero != PUNTERO_NINGUNO && seSolapan(x, y, paleta->getPuntero(puntero), zona);
    }
    return false;
}

// The largest picture the block pass draws in a cell, so that the covering
// pass only visits cells that can reach the object.
int margenCelda()
{
    static int margen = 0;
    if (margen == 0) {
        margen = TAMANO_CELDA;
        for (int tipo = CUBO_ROJO; tipo <= CUBO_LABA; tipo += CUBO_ROJO) {
            for (int nivel = 0; nivel < NUMERO_NIVELES; nivel++) {
                for (SDL_Surface* s : {paleta->getBloque(tipo, nivel), paleta->getSombra(nivel)}) {
                    if (s != nullptr) {
                        margen = std::max({margen, static_cast<int>(s->w), static_cast<int>(s->h)});
                    }
                }
            }
        }
        for (int puntero = PUNTERO_CUBO; puntero <= PUNTERO_MANZANA; puntero++) {
            if (SDL_Surface* s = paleta->getPuntero(puntero)) {
                margen = std::max({margen, static_cast<int>(s->w), static_cast<int>(s->h)});
            }
        }
    }
    return margen;
}

// Redraws the blocks of every higher level over an object at (n, f): level
// n + k from row f - k + 1 down, clipped to the object's box. A block
// redrawn whole would blend its translucent parts (gems, shades, the
// pointer) a second time around the object; inside the box the caller puts
// back what the object's picture leaves transparent (main_silueta.cpp).
// Cells whose pictures do not reach the box are skipped, since the clip
// would leave nothing of them. Whether anything was redrawn.
bool cubrirObjeto(int pantallaActual, int n, int f, const SDL_Rect& zona)
{
    bool cubierto = false;
    const int margen = margenCelda();
    const int cMin = std::max(0, (zona.x - margen) / TAMANO_CELDA);
    const int cMax = std::min(numero_columnas - 1, (zona.x + zona.w) / TAMANO_CELDA);
    const int fMin = std::max(0, (zona.y - margen) / TAMANO_CELDA);
    const int fMax = std::min(numero_filas - 1, (zona.y + zona.h) / TAMANO_CELDA);
    SDL_Rect recorte = zona;
    SDL_SetClipRect(screen, &recorte);
    for (int k = 1; n + k < NUMERO_NIVELES; k++) {
        const int nivel = n + k;
        for (int fi = std::max({0, f - k + 1, fMin}); fi <= fMax; fi++) {
            for (int c = cMin; c <= cMax; c++) {
                if (celdaSolapa(pantallaActual, nivel, fi, c, zona)) {
                    pintarCeldaBloque(pantallaActual, nivel, fi, c);
                    cubierto = true;
                }
            }
        }
    }
    SDL_SetClipRect(screen, nullptr);
    return cubierto;
}

// The overlay tile laid over every cell of rows 0..23, as one picture with
// the tile's own format, key and alpha: the same pixels as 768 blits of the
// tile, in one blit. Rebuilt if the catalogue hands out another tile.
bool lineasMascara[TAMANO_CELDA];  // lines of the tile with a visible pixel

SDL_Surface* mascaraTejida(SDL_Surface* tile)
{
    static SDL_Surface* origen = nullptr;
    static SDL_Surface* tejida = nullptr;
    if (tile == origen) {
        return tejida;
    }
    origen = tile;
    if (tejida != nullptr) {
        SDL_FreeSurface(tejida);
        tejida = nullptr;
    }
    if (tile->w != TAMANO_CELDA || tile->h != TAMANO_CELDA || tile->format->BytesPerPixel != 4) {
        return nullptr;  // a tile of another size overlaps its neighbours: blit it cell by cell
    }
    const SDL_PixelFormat* formato = tile->format;
    tejida = SDL_CreateRGBSurface(SDL_SWSURFACE, ANCHO_PANTALLA, TAMANO_CELDA * FILAS_CON_BARRA, 32,
                                  formato->Rmask, formato->Gmask, formato->Bmask, formato->Amask);
    if (tejida == nullptr) {
        return nullptr;
    }
    SDL_LockSurface(tile);
    SDL_LockSurface(tejida);
    for (int y = 0; y < tejida->h; y++) {
        const Uint8* desde = static_cast<const Uint8*>(tile->pixels) + (y % TAMANO_CELDA) * tile->pitch;
        Uint8* hasta = static_cast<Uint8*>(tejida->pixels) + y * tejida->pitch;
        for (int x = 0; x < tejida->w; x += TAMANO_CELDA) {
            std::memcpy(hasta + 4 * x, desde, 4 * TAMANO_CELDA);
        }
    }
    for (int y = 0; y < TAMANO_CELDA; y++) {
        const Uint32* linea = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(tile->pixels) + y * tile->pitch);
        lineasMascara[y] = false;
        for (int x = 0; x < TAMANO_CELDA; x++) {
            lineasMascara[y] = lineasMascara[y] || pixelVisible(tile, linea[x]);
        }
    }
    SDL_UnlockSurface(tejida);
    SDL_UnlockSurface(tile);
    const Uint32 rle = tile->flags & SDL_RLEACCEL;
    if (tile->flags & SDL_SRCCOLORKEY) {
        SDL_SetColorKey(tejida, SDL_SRCCOLORKEY | rle, claveColor(tile));
    }
    if (tile->flags & SDL_SRCALPHA) {
        SDL_SetAlpha(tejida, SDL_SRCALPHA | rle, alfaSuperficie(tile));
    } else {
        SDL_SetAlpha(tejida, 0, SDL_ALPHA_OPAQUE);
    }
    return tejida;
}

// The sea in one blit while every visible tile shows the same opaque
// picture: the tile laid over the whole screen once, kept until the tile
// changes. The same pixels as one blit per tile.
constexpr int FILAS_MAR_VISIBLES = ALTO_PANTALLA / TAMANO_FONDO;      // 12
constexpr int COLUMNAS_MAR_VISIBLES = ANCHO_PANTALLA / TAMANO_FONDO;  // 16

SDL_Surface* marUniforme = nullptr;  // the one sea tile of this frame, if so

bool pintarMarEntero(SDL_Surface* tile)
{
    static SDL_Surface* origen = nullptr;
    static SDL_Surface* lienzo = nullptr;
    const bool opaco = !(tile->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) && tile->format->Amask == 0;
    if (!opaco || tile->w != TAMANO_FONDO || tile->h != TAMANO_FONDO) {
        return false;
    }
    if (lienzo == nullptr) {
        const SDL_PixelFormat* f = screen->format;
        lienzo = SDL_CreateRGBSurface(SDL_SWSURFACE, ANCHO_PANTALLA, ALTO_PANTALLA, f->BitsPerPixel,
                                      f->Rmask, f->Gmask, f->Bmask, 0);
        if (lienzo == nullptr) {
            return false;
        }
    }
    if (tile != origen) {
        for (int fi = 0; fi < FILAS_MAR_VISIBLES; fi++) {
            for (int c = 0; c < COLUMNAS_MAR_VISIBLES; c++) {
                SDL_Rect destino = {static_cast<Sint16>(TAMANO_FONDO * c),
                                    static_cast<Sint16>(TAMANO_FONDO * fi), 0, 0};
                SDL_BlitSurface(tile, nullptr, lienzo, &destino);
            }
        }
        origen = tile;
    }
    pintarImagen(lienzo, 0, 0);
    return true;
}

// The background grid of a stage with the given frame key for every cell;
// `frameFijo` < 0 takes each cell's own frame.
void pintarMarDe(int pantallaActual, int frameFijo)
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
    marUniforme = nullptr;
    if (uniforme && tile != nullptr && pintarMarEntero(tile)) {
        marUniforme = tile;
        return;  // the tiles off the screen would draw nothing
    }
    if (uniforme && tile != nullptr && tile->w == TAMANO_FONDO && tile->h == TAMANO_FONDO &&
        pintarRepetida(tile)) {
        return;
    }
    for (int f = 0; f < numero_filas; f++) {
        for (int c = 0; c < numero_columnas; c++) {
            pintarImagen(paleta->getFondo(clave(f, c)), TAMANO_FONDO * c, TAMANO_FONDO * f);
        }
    }
}

void limpiarSombras()
{
    for (int f = 0; f < numero_filas; f++) {
        for (int c = 0; c < numero_columnas; c++) {
            arraySombras[f][c] = 0;
        }
    }
}

void pintarFondo(int pantallaActual)
{
    pintarMarDe(pantallaActual, -1);
    limpiarSombras();
}

void reunirBloques(int pantallaActual)
{
    int total = 0;
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        inicioNivel[n] = total;
        for (int f = 0; f < numero_filas; f++) {
            for (int c = 0; c < numero_columnas; c++) {
                const int tipo = pantalla->getTipoBloque(pantallaActual, n, f, c);
                if (tipo != 0) {
                    bloquesFrame[total++] = {static_cast<short>(n), static_cast<short>(f),
                                             static_cast<short>(c),
                                             tipo | pantalla->getFrameBloque(pantallaActual, n, f, c)};
                }
            }
        }
    }
    inicioNivel[NUMERO_NIVELES] = total;
}

// A cell receives at most one ground shadow per frame. On the lattice the
// shadowed cells only touch diagonally, where their pictures do not
// overlap, so over a sea of one tile each shadow can be the shadow composed
// on the sea once; a frame with shadowed cells side by side or one above the
// other blits them all as they come.
struct CeldaSombra {
    short fila, columna;
};
CeldaSombra celdasSombra[NUMERO_FILAS * NUMERO_COLUMNAS];

void pintarSombras()
{
    int total = 0;
    for (int i = 0; i < inicioNivel[NUMERO_NIVELES]; i++) {
        const Bloque& b = bloquesFrame[i];
        const int filaSombra = 2 * b.nivel + b.fila + 2;
        const int columnaSombra = b.nivel + b.columna + 1;
        if (filaSombra < numero_filas && columnaSombra < numero_columnas &&
            arraySombras[filaSombra][columnaSombra] == 0) {
            arraySombras[filaSombra][columnaSombra] = 1;
            celdasSombra[total++] = {static_cast<short>(filaSombra), static_cast<short>(columnaSombra)};
        }
    }
    bool enRejilla = marUniforme != nullptr;
    for (int i = 0; i < total && enRejilla; i++) {
        const int f = celdasSombra[i].fila, c = celdasSombra[i].columna;
        enRejilla = (f + 1 >= numero_filas || arraySombras[f + 1][c] == 0) &&
                    (c + 1 >= numero_columnas || arraySombras[f][c + 1] == 0);
    }
    SDL_Surface* sombra = paleta->getSombra(SOMBRA_SUELO);
    for (int i = 0; i < total; i++) {
        const int x = TAMANO_CELDA * celdasSombra[i].columna, y = TAMANO_CELDA * celdasSombra[i].fila;
        SDL_Surface* sobreMar = enRejilla ? sombraSobreMar(sombra, marUniforme, x, y) : nullptr;
        pintarImagen(sobreMar ? sobreMar : sombra, x, y);
    }
}

void pintarBloques(int pantallaActual)
{
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        if (encontrado && n == nivelPuntero) {
            // The pointer stands among the blocks of its level.
            for (int f = 0; f < numero_filas; f++) {
                for (int c = 0; c < numero_columnas; c++) {
                    pintarCeldaBloque(pantallaActual, n, f, c);
                }
            }
            continue;
        }
        for (int i = inicioNivel[n]; i < inicioNivel[n + 1]; i++) {
            const Bloque& b = bloquesFrame[i];
            pintarBloque(b.nivel, b.fila, b.columna, b.clave);
        }
    }
}

void pintarObjetos(int pantallaActual)
{
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < numero_filas; f++) {
            for (int c = 0; c < numero_columnas; c++) {
                const int tipo = pantalla->getTipoObjeto(pantallaActual, n, f, c);
                if (tipo == OBJETO_NINGUNO) {
                    continue;
                }
                const int accion = pantalla->getAccionObjeto(pantallaActual, n, f, c);
                const int direccion = pantalla->getDireccionObjeto(pantallaActual, n, f, c);
                int x = TAMANO_CELDA * c + BASE_OBJETO;
                int y = TAMANO_CELDA * f + BASE_OBJETO;
                if (accion == ACCION_CAMINANDO) {
                    // no offset
                } else if (accion == ACCION_MURIENDO) {
                    y -= SUBIDA_MURIENDO;
                } else if (direccion == DERARR || direccion == DERABJ) {
                    y -= SUBIDA_SALTO;
                } else if (direccion == IZQABJ || direccion == IZQARR) {
                    y -= SUBIDA_SALTO;
                    x -= IZQUIERDA_SALTO;
                }
                SDL_Surface* imagen = paleta->getObjeto(
                    direccion | pantalla->getFrameObjeto(pantallaActual, n, f, c) | accion | tipo);
                if (imagen == nullptr) {
                    continue;
                }
                guardarDebajo(imagen, x, y);
                pintarImagen(imagen, x, y);
                const SDL_Rect zona = {static_cast<Sint16>(x), static_cast<Sint16>(y),
                                       static_cast<Uint16>(imagen->w), static_cast<Uint16>(imagen->h)};
                if (cubrirObjeto(pantallaActual, n, f, zona)) {
                    restaurarFueraDeSilueta(imagen, x, y);
                }
            }
        }
    }
}

// The countdown as this frame's world step read it.
int tiempoMarco = 0;

// What a frame changes in the world, drawn or not: the cubes under walking
// moflos turn grey (before the objects are drawn, so the block pass shows
// them as they were) and the clock is read once, which moves the countdown.
void pasoMundo(int pantallaActual)
{
    pantalla->pisarBloques(pantallaActual);
    tiempoMarco = inventario->getTiempo();
}

// Steps 1 to 3 from the layer, composed whole where there is none.
void pintarDesdeCapa(int pantallaActual)
{
    SDL_Surface* capa = actualizarCapa(pantallaActual);
    if (capa == nullptr) {
        pintarCapaEntera(pantallaActual);
        empezarCubiertas(nullptr);
        return;
    }
    if (SDL_Surface* mar = marBajoCapa()) {
        // The layer alone lacks the sea: what lies under an object is read
        // from what the frame drew.
        pintarImagen(mar, 0, 0);
        pintarImagen(capa, 0, 0);
        empezarCubiertas(nullptr);
        return;
    }
    pintarImagen(capa, 0, 0);
    empezarCubiertas(capa);
}

void pintarEncima(int pantallaActual);

// The white digits over gold, gems or lava read by their outline, which
// keeps dark blue next to every edge of them on any terrain.
void pintarRelojCon(int tiempo)
{
    std::snprintf(bloques, sizeof bloques, "%02d", tiempo);
    // The dark digits, rendered once, make both the shadow and the outline.
    text_surface = font_Tiempo != nullptr ? TTF_RenderText_Blended(font_Tiempo, bloques, colorTexto2) : nullptr;
    if (text_surface != nullptr) {
        pintarImagen(text_surface, X_RELOJ, Y_SOMBRA_RELOJ);
        for (const Paso& paso : CONTORNO_RELOJ) {
            pintarImagen(text_surface, X_RELOJ + paso.dx, Y_RELOJ + paso.dy);
        }
        SDL_FreeSurface(text_surface);
        text_surface = nullptr;
    }
    pintarTexto(font_Tiempo2, bloques, colorTexto, X_RELOJ, Y_RELOJ);
}

}  // namespace

void pintarReloj()
{
    pintarRelojCon(inventario->getTiempo());
}

namespace {

// The pointer over everything when it rests on no allowed target, then the
// overlay over the playfield. A pointer picture only reaches cells to the
// right of and below its own, whose overlay comes after it in any case, so
// the overlay can be laid in one piece once the pointer is drawn.
void pintarPunteroSueltoYMascara()
{
    if (!encontrado) {
        for (int f = 0; f < numero_filas; f++) {
            for (int c = 0; c < numero_columnas; c++) {
                const int tipo = pantalla->getTipoPuntero(f, c);
                if (tipo != PUNTERO_NINGUNO) {
                    pintarImagen(paleta->getPuntero(tipo), TAMANO_CELDA * c, TAMANO_CELDA * f);
                }
            }
        }
    }
    pintarMascaraFilas(0, numero_filas);
}

void pintarBarra(int pantallaActual)
{
    SDL_FillRect(screen, &rectFrameInferior, SDL_MapRGB(screen->format, 0, 0, 0));

    const int seleccionado = inventario->getBloqueSelccionado();
    pintarImagen(paleta->getBloqueInferior(seleccionado << DESPLAZAMIENTO_TIPO),
                 X_BLOQUE_INFERIOR, Y_BLOQUE_INFERIOR);
    std::snprintf(bloques, sizeof bloques, "%d", inventario->getNumeroBloques(seleccionado));
    pintarTexto(font, bloques, colorTexto, X_CUENTA_BLOQUES, Y_CUENTA_BLOQUES);

    // Lost first, then saved, then those still under way up to the stage's count.
    int icono = 0;
    for (int i = 0; i < inventario->getRovireMuertos(); i++, icono++) {
        pintarImagen(paleta->getObjetoInferior(ICONO_PERDIDO), X_ICONOS + PASO_ICONOS * icono, Y_ICONOS);
    }
    for (int i = 0; i < inventario->getRovire(); i++, icono++) {
        pintarImagen(paleta->getObjetoInferior(ICONO_SALVADO), X_ICONOS + PASO_ICONOS * icono, Y_ICONOS);
    }
    for (; icono < pantalla->getRovire(pantallaActual); icono++) {
        pintarImagen(paleta->getObjetoInferior(ICONO_EN_CAMINO), X_ICONOS + PASO_ICONOS * icono, Y_ICONOS);
    }

    for (int m = 1; m <= inventario->getCreditos() + 1; m++) {
        pintarImagen(paleta->getObjetoInferior(ICONO_MANZANA), X_MANZANAS + PASO_ICONOS * m, Y_ICONOS);
    }

    pintarMascaraFilas(FILA_BARRA, FILAS_CON_BARRA);
}

}  // namespace

void pintarImagen(SDL_Surface* imagen, int x, int y)
{
    if (imagen == nullptr || x >= ANCHO_PANTALLA || y >= ALTO_PANTALLA || x + imagen->w <= 0 ||
        y + imagen->h <= 0) {
        return;  // nothing of it would reach the screen
    }
    rect.x = static_cast<Sint16>(x);
    rect.y = static_cast<Sint16>(y);
    if (!copiarOpaca(imagen, screen, x, y)) {
        SDL_BlitSurface(imagen, nullptr, screen, &rect);
    }
}

void pintarMascaraFilas(int desde, int hasta)
{
    SDL_Surface* tile = paleta->getMascara(MASCARA);
    if (tile == nullptr || desde >= hasta) {
        return;
    }
    if (SDL_Surface* tejida = mascaraTejida(tile)) {
        if (blitPorLlamada()) {
            SDL_Rect origen = {0, static_cast<Sint16>(TAMANO_CELDA * desde), static_cast<Uint16>(ANCHO_PANTALLA),
                               static_cast<Uint16>(TAMANO_CELDA * (hasta - desde))};
            rect.x = 0;
            rect.y = static_cast<Sint16>(TAMANO_CELDA * desde);
            SDL_BlitSurface(tejida, &origen, screen, &rect);
            return;
        }
        // Only the lines that hold something: a wholly clear line of the
        // overlay changes no pixel.
        for (int f = desde; f < hasta; f++) {
            for (int y = 0; y < TAMANO_CELDA; y++) {
                if (!lineasMascara[y]) {
                    continue;
                }
                int alto = 1;
                while (y + alto < TAMANO_CELDA && lineasMascara[y + alto]) {
                    alto++;
                }
                SDL_Rect origen = {0, static_cast<Sint16>(y), static_cast<Uint16>(ANCHO_PANTALLA),
                                   static_cast<Uint16>(alto)};
                rect.x = 0;
                rect.y = static_cast<Sint16>(TAMANO_CELDA * f + y);
                SDL_BlitSurface(tejida, &origen, screen, &rect);
                y += alto - 1;
            }
        }
        return;
    }
    for (int f = desde; f < hasta; f++) {
        for (int c = 0; c < numero_columnas; c++) {
            pintarImagen(tile, TAMANO_CELDA * c, TAMANO_CELDA * f);
        }
    }
}

void pintarBloque(int nivel, int filaBloque, int columnaBloque, int clave)
{
    const int x = TAMANO_CELDA * columnaBloque, y = TAMANO_CELDA * filaBloque;
    SDL_Surface* imagen = paleta->getBloque(clave, nivel);
    if (!tieneSombraDeNivel(clave & MASCARA_TIPO_BLOQUE)) {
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

void pintarTexto(TTF_Font* fuente, const char* texto, SDL_Color color, int x, int y)
{
    if (fuente == nullptr || texto == nullptr || texto[0] == '\0') {
        return;
    }
    text_surface = TTF_RenderText_Blended(fuente, texto, color);
    if (text_surface == nullptr) {
        return;  // a text that cannot be rendered is not drawn
    }
    pintarImagen(text_surface, x, y);
    SDL_FreeSurface(text_surface);
    text_surface = nullptr;
}

void pintarMascara(int filas)
{
    pintarMascaraFilas(0, filas);
}

void pintarMar()
{
    pintarMarDe(p, frame_inicio_temp << DESPLAZAMIENTO_FRAME_FONDO);
}

void pintarCursores()
{
    for (int f = 0; f < numero_filas; f++) {
        for (int c = 0; c < numero_columnas; c++) {
            if (pantalla->getTipoPuntero(f, c) == PUNTERO_MANZANA) {
                pintarImagen(paleta->getPuntero(PUNTERO_MANZANA), TAMANO_CELDA * c, TAMANO_CELDA * f);
            }
        }
    }
}

bool dibujarTurnos = true;

int claveFondo(int celda)
{
    return celda & (MASCARA_TIPO_FONDO | MASCARA_FRAME_FONDO);
}

void pintarCapaEntera(int pantallaActual)
{
    pintarFondo(pantallaActual);           // 1. sea
    reunirBloques(pantallaActual);
    pintarSombras();                       // 2. ground shadows
    pintarBloques(pantallaActual);         // 3. blocks, shades, the pointer
}

void pintarMarEtapa(int pantallaActual)
{
    pintarMarDe(pantallaActual, -1);
}

void pintarBloquesCapa(int pantallaActual)
{
    limpiarSombras();
    marUniforme = nullptr;  // no sea under them: each shadow as it is
    reunirBloques(pantallaActual);
    pintarSombras();
    pintarBloques(pantallaActual);
}

namespace {

void pintarEncima(int pantallaActual)
{
    pintarObjetos(pantallaActual);         // 4. objects, covered by higher blocks
    pintarRelojCon(tiempoMarco);           // 5. clock
    pintarPunteroSueltoYMascara();         // 6. loose pointer, overlay
    pintarBarra(pantallaActual);           // 7-9. status bar and its overlay
}

}  // namespace

bool marcoSinDibujar = false;

void pintarPantalla(int pantallaActual)
{
    // Only play is left undrawn: every other scene draws over the playfield.
    const bool dibujar = dibujarTurnos || escenario != ESCENARIO_JUEGO;
    marcoSinDibujar = !dibujar;
    if (dibujar) {
        pintarDesdeCapa(pantallaActual);
    }
    pasoMundo(pantallaActual);
    if (dibujar) {
        pintarEncima(pantallaActual);
    }
}

void pintarPantallaEntera(int pantallaActual)
{
    pintarCapaEntera(pantallaActual);
    empezarCubiertas(nullptr);
    pasoMundo(pantallaActual);
    pintarEncima(pantallaActual);
}

void dibujarPantalla(int pantallaActual)
{
    pintarDesdeCapa(pantallaActual);
    pintarEncima(pantallaActual);
}
