// A frame of play: steps 1 to 3 from the layer (dibujo_capa.cpp), then the
// objects covered again by higher blocks, the pointer over everything, the
// clock, the overlay and the status bar; plus the small drawing helpers
// that every scene shares.
#include "dibujo.h"

#include "dibujo_capa.h"
#include "dibujo_pasos.h"
#include "dibujo_politica.h"
#include "dibujo_preparadas.h"
#include "main.h"
#include "plataforma.h"

#include "inventario.h"
#include "paleta.h"
#include "pantalla.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Draws without noting it: pictures made for one frame (the texts) are
// noted by what they show.
void ponerImagen(SDL_Surface* imagen, int x, int y);

constexpr int FILA_BARRA = 22;               // first row of the status bar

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

// The clock's digits as rendered for the second they show: the dark ones
// (shadow and outline) and the white ones, rendered again only when the
// second or a font changes.
struct Digitos {
    int tiempo = -1;
    const TTF_Font* oscura = nullptr;
    const TTF_Font* blanca = nullptr;
    SDL_Surface* oscuros = nullptr;
    SDL_Surface* blancos = nullptr;

    Digitos() = default;
    Digitos(const Digitos&) = delete;
    Digitos& operator=(const Digitos&) = delete;
    ~Digitos() { soltar(); }
    void soltar()
    {
        SDL_FreeSurface(oscuros);
        SDL_FreeSurface(blancos);
        oscuros = blancos = nullptr;
    }
};

// What the renderer keeps from one frame of play to the next: the layer,
// the countdown as the frame's world step read it, the covering pass's
// boxes of the frame and the clock's digits.
struct Campo {
    CapaJuego capa;
    int tiempoMarco = 0;
    Cubiertas cubiertas;
    Digitos digitos;
};
std::unique_ptr<Campo> campo;

Campo& elCampo()
{
    if (campo == nullptr) {
        campo.reset(new Campo);
    }
    return *campo;
}

bool seSolapan(int x, int y, SDL_Surface* imagen, const SDL_Rect& zona)
{
    return imagen != nullptr && x < zona.x + zona.w && x + imagen->w > zona.x &&
           y < zona.y + zona.h && y + imagen->h > zona.y;
}

// Does anything the block pass draws in this cell overlap the zone?
bool celdaSolapa(int pantallaActual, int nivel, int f, int c, const SDL_Rect& zona)
{
    const int x = TAMANO_CELDA * c, y = TAMANO_CELDA * f;
    const DibujoCelda d = dibujoDe(pantalla->getTipoBloque(pantallaActual, nivel, f, c) |
                                       pantalla->getFrameBloque(pantallaActual, nivel, f, c),
                                   nivel);
    if (seSolapan(x, y, d.bloque, zona) || seSolapan(x, y, d.sombra, zona)) {
        return true;
    }
    if (encontrado && nivel == nivelPuntero) {
        const int puntero = pantalla->getTipoPuntero(f, c);
        return puntero != PUNTERO_NINGUNO && seSolapan(x, y, paleta->getPuntero(puntero), zona);
    }
    return false;
}

// Redraws the blocks of every higher level over an object at (n, f): level
// n + k from row f - k + 1 down, clipped to the object's box. A block
// redrawn whole would blend its translucent parts (gems, shades, the
// pointer) a second time around the object; inside the box the caller puts
// back what the object's picture leaves transparent (dibujo_silueta.cpp).
// Cells whose pictures do not reach the box are skipped, since the clip
// would leave nothing of them. Whether anything was redrawn.
bool cubrirObjeto(int pantallaActual, int n, int f, const SDL_Rect& zona)
{
    bool cubierto = false;
    const int margen = margenes().celda;
    int cMin, cMax, fMin, fMax;
    rango(zona.x, zona.x + zona.w + 1, TAMANO_CELDA, margen, NUMERO_COLUMNAS, cMin, cMax);
    rango(zona.y, zona.y + zona.h + 1, TAMANO_CELDA, margen, NUMERO_FILAS, fMin, fMax);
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
// tile, in one blit. Made again if the catalogue hands out another tile.
SDL_Surface* mascaraTejida(SDL_Surface* tile)
{
    Preparadas& hechas = preparadas();
    if (tile == hechas.tileTejido) {
        return hechas.mascaraTejida;
    }
    hechas.tileTejido = tile;
    SDL_FreeSurface(hechas.mascaraTejida);
    hechas.mascaraTejida = nullptr;
    if (tile->w != TAMANO_CELDA || tile->h != TAMANO_CELDA || tile->format->BytesPerPixel != 4) {
        return nullptr;  // a tile of another size overlaps its neighbours: blit it cell by cell
    }
    const SDL_PixelFormat* formato = tile->format;
    SDL_Surface* tejida = SDL_CreateRGBSurface(SDL_SWSURFACE, ANCHO_PANTALLA, TAMANO_CELDA * FILAS_CON_BARRA, 32,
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
        hechas.lineasMascara[y] = false;
        for (int x = 0; x < TAMANO_CELDA; x++) {
            hechas.lineasMascara[y] = hechas.lineasMascara[y] || pixelVisible(tile, linea[x]);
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
    hechas.mascaraTejida = tejida;
    return tejida;
}

// The picture of an object cell at its place: moflos jumping stand higher
// (and further left when they jump leftwards), a dying copy's soul rises
// from the bottom of its picture.
SDL_Surface* imagenObjeto(int pantallaActual, int n, int f, int c, int& x, int& y)
{
    const int tipo = pantalla->getTipoObjeto(pantallaActual, n, f, c);
    if (tipo == OBJETO_NINGUNO) {
        return nullptr;
    }
    const int accion = pantalla->getAccionObjeto(pantallaActual, n, f, c);
    const int direccion = pantalla->getDireccionObjeto(pantallaActual, n, f, c);
    x = TAMANO_CELDA * c + BASE_OBJETO;
    y = TAMANO_CELDA * f + BASE_OBJETO;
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
    return paleta->getObjeto(direccion | pantalla->getFrameObjeto(pantallaActual, n, f, c) | accion | tipo);
}

void pintarObjetos(int pantallaActual)
{
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                int x = 0, y = 0;
                SDL_Surface* imagen = imagenObjeto(pantallaActual, n, f, c, x, y);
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

// What a frame changes in the world, drawn or not: the cubes under walking
// moflos turn grey (before the objects are drawn, so the block pass shows
// them as they were) and the clock is read once, which moves the countdown.
void pasoMundo(int pantallaActual)
{
    pantalla->pisarBloques(pantallaActual);
    elCampo().tiempoMarco = inventario->getTiempo();
}

// Steps 1 to 3 from the layer, composed whole where there is none.
void pintarDesdeCapa(int pantallaActual)
{
    const CapaMostrada mostrada = actualizarCapa(pantallaActual);
    if (mostrada.capa == nullptr) {
        pintarCapaEntera(pantallaActual);
        empezarCubiertas(nullptr);
        return;
    }
    // A sea apart may be redrawn in place whenever the sea steps.
    anotarCapa(mostrada.cambiada || mostrada.mar != nullptr);
    if (mostrada.mar != nullptr) {
        pintarImagen(mostrada.mar, 0, 0);
    }
    pintarImagen(mostrada.capa, 0, 0);
    empezarCubiertas(mostrada.capa, mostrada.mar);
}

}  // namespace

// The white digits over gold, gems or lava read by their outline, which
// keeps dark blue next to every edge of them on any terrain.
void pintarReloj(int segundos)
{
    std::snprintf(bloques, sizeof bloques, "%02d", segundos);
    anotarTexto(screen, font_Tiempo2, bloques, colorTexto, X_RELOJ, Y_RELOJ);
    Digitos& d = elCampo().digitos;
    if (d.tiempo != segundos || d.oscura != font_Tiempo || d.blanca != font_Tiempo2) {
        d.soltar();
        d.tiempo = segundos;
        d.oscura = font_Tiempo;
        d.blanca = font_Tiempo2;
        d.oscuros = font_Tiempo != nullptr ? TTF_RenderText_Blended(font_Tiempo, bloques, colorTexto2) : nullptr;
        d.blancos = font_Tiempo2 != nullptr ? TTF_RenderText_Blended(font_Tiempo2, bloques, colorTexto) : nullptr;
    }
    // The dark digits make both the shadow and the outline.
    if (d.oscuros != nullptr) {
        ponerImagen(d.oscuros, X_RELOJ, Y_SOMBRA_RELOJ);
        for (const Paso& paso : CONTORNO_RELOJ) {
            ponerImagen(d.oscuros, X_RELOJ + paso.dx, Y_RELOJ + paso.dy);
        }
    }
    ponerImagen(d.blancos, X_RELOJ, Y_RELOJ);
}

namespace {

// The pointer over everything when it rests on no allowed target, then the
// overlay over the playfield. A pointer picture only reaches cells to the
// right of and below its own, whose overlay comes after it in any case, so
// the overlay can be laid in one piece once the pointer is drawn.
void pintarPunteroSueltoYMascara()
{
    if (!encontrado) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                const int tipo = pantalla->getTipoPuntero(f, c);
                if (tipo != PUNTERO_NINGUNO) {
                    pintarImagen(paleta->getPuntero(tipo), TAMANO_CELDA * c, TAMANO_CELDA * f);
                }
            }
        }
    }
    pintarMascaraFilas(0, NUMERO_FILAS);
}

void pintarBarra(int pantallaActual)
{
    SDL_FillRect(screen, &rectFrameInferior, SDL_MapRGB(screen->format, 0, 0, 0));

    const int seleccionado = inventario->getBloqueSelccionado();
    pintarImagen(paleta->getBloqueInferior(seleccionado << DESPLAZAMIENTO_TIPO_BLOQUE),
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

void pintarEncima(int pantallaActual)
{
    pintarObjetos(pantallaActual);           // 4. objects, covered by higher blocks
    pintarReloj(elCampo().tiempoMarco);      // 5. clock
    pintarPunteroSueltoYMascara();           // 6. loose pointer, overlay
    pintarBarra(pantallaActual);             // 7-9. status bar and its overlay
}

}  // namespace

CapaMostrada actualizarCapa(int pantallaActual)
{
    return elCampo().capa.actualizar(pantallaActual);
}

void componerCapa(int pantallaActual)
{
    elCampo().capa.componer(pantallaActual);
}

Cubiertas& cubiertas()
{
    return elCampo().cubiertas;
}

void reiniciarDibujo()
{
    campo.reset();
}

// The stencils of every object picture, read once before play rather than
// when each picture first shows (in the browser each read is a canvas read
// back).
void prepararSiluetas()
{
    Preparadas& hechas = preparadas();
    if (hechas.siluetasLeidas) {
        return;
    }
    hechas.siluetasLeidas = true;
    // ... and the blocks with their level shade composed.
    for (int tipo : {CUBO_ROJO, CUBO_VERDE, CUBO_GRIS, CUBO_TIERRA}) {
        for (int frame = 0; frame <= MASCARA_FRAME_BLOQUE; frame += 1 << DESPLAZAMIENTO_FRAME_BLOQUE) {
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
                for (int frame = 0; frame <= MASCARA_FRAME_OBJETO; frame += 1 << DESPLAZAMIENTO_FRAME_OBJETO) {
                    prepararSilueta(paleta->getObjeto(tipo | direccion | accion | frame));
                }
            }
        }
    }
}

void pintarImagen(SDL_Surface* imagen, int x, int y)
{
    anotarImagen(screen, imagen, x, y);
    ponerImagen(imagen, x, y);
}

namespace {

void ponerImagen(SDL_Surface* imagen, int x, int y)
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

}  // namespace

void pintarMascaraFilas(int desde, int hasta)
{
    SDL_Surface* tile = paleta->getMascara(MASCARA_CELDA);
    if (tile == nullptr || desde >= hasta) {
        return;
    }
    anotarImagen(screen, tile, desde, hasta);  // its rows for its place
    if (SDL_Surface* tejida = mascaraTejida(tile)) {
        pintarTejida(tejida, preparadas().lineasMascara, desde, hasta);
        return;
    }
    for (int f = desde; f < hasta; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            pintarImagen(tile, TAMANO_CELDA * c, TAMANO_CELDA * f);
        }
    }
}

void pintarTexto(TTF_Font* fuente, const char* texto, SDL_Color color, int x, int y)
{
    if (fuente == nullptr || texto == nullptr || texto[0] == '\0') {
        return;
    }
    anotarTexto(screen, fuente, texto, color, x, y);
    text_surface = TTF_RenderText_Blended(fuente, texto, color);
    if (text_surface == nullptr) {
        return;  // a text that cannot be rendered is not drawn
    }
    ponerImagen(text_surface, x, y);
    SDL_FreeSurface(text_surface);
    text_surface = nullptr;
}

void pintarMascara(int filas)
{
    pintarMascaraFilas(0, filas);
}

void pintarCursores()
{
    for (int f = 0; f < NUMERO_FILAS; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            if (pantalla->getTipoPuntero(f, c) == PUNTERO_MANZANA) {
                pintarImagen(paleta->getPuntero(PUNTERO_MANZANA), TAMANO_CELDA * c, TAMANO_CELDA * f);
            }
        }
    }
}

void pintarPantalla(int pantallaActual, bool dibujar)
{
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
