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
#include <vector>

namespace {

// Draws without noting it: pictures made for one frame (the texts) are
// noted by what they show.
void ponerImagen(SDL_Surface* imagen, int x, int y);
struct Digitos;
const Digitos& digitosDe(int tiempo);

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
    unsigned long hechos = 0;  // how many times rendered: which rendering these are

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

using Celdas = bool[NUMERO_FILAS][NUMERO_COLUMNAS];

// What the status bar shows.
struct Barra {
    const TTF_Font* fuente;
    int seleccionado, numero, muertos, salvados, total, creditos;
    bool operator==(const Barra& o) const
    {
        return fuente == o.fuente && seleccionado == o.seleccionado && numero == o.numero &&
               muertos == o.muertos && salvados == o.salvados && total == o.total && creditos == o.creditos;
    }
};

// Where the screen needs the layer put back. Where the screen keeps the
// last frame, a frame copies the layer only over the cells the last frame
// drew over it (objects, the loose pointer), those it will draw over
// itself and those the layer redrew; everywhere else the screen shows the
// layer and the overlay already, and the overlay goes on only where the
// layer went. The clock is drawn again only where its digits or anything
// under them changed, the status bar only where what it shows changed or
// an object reached it.
struct Restos {
    const SDL_Surface* pantalla = nullptr;  // the screen the last frame was drawn on
    unsigned long olvidos = 0;              // ... and the count of losses then
    Celdas encima = {};                     // the cells that frame drew over the layer (not the clock)
    unsigned long relojMostrado = 0;        // the rendering of the digits on the screen (0: none)
    Celdas celdasReloj = {};                // ... and their cells with the outline's
    Barra barra = {};                       // the status bar on the screen
    bool porCeldas = false;                 // this frame: the layer put back only in `zonas`
    bool conReloj = true;                   // this frame draws the clock
    bool conBarra = true;                   // ... and the status bar
    std::vector<SDL_Rect> zonas;
};

// An object as this frame draws it: its picture at its place, and its cell.
struct ObjetoDibujado {
    SDL_Surface* imagen;
    int x, y, n, f;
};

// What the renderer keeps from one frame of play to the next: the layer,
// the frame's objects, the countdown as the frame's world step read it, the
// covering pass's boxes of the frame, the clock's digits and what the
// screen holds.
struct Campo {
    CapaJuego capa;
    std::vector<ObjetoDibujado> objetos;  // this frame's, in drawing order
    int tiempoMarco = 0;
    Cubiertas cubiertas;
    Digitos digitos;
    Restos restos;
    bool dibujando = false;                // drawing a frame of play: other drawing loses the screen
    bool soloNotas = false;                // noting what is drawn without drawing it (a bar unchanged)
    SDL_Surface* capaPendiente = nullptr;  // the layer to put back in this frame's cells
    const bool* redibujadas = nullptr;  // row by row
};
std::unique_ptr<Campo> campo;

Campo& elCampo()
{
    if (campo == nullptr) {
        campo.reset(new Campo);
    }
    return *campo;
}

// Drawing by anything but a frame of play (a scene over play, a test):
// the screen no longer holds the last frame.
void pantallaTocada()
{
    if (campo != nullptr && !campo->dibujando) {
        campo->restos.pantalla = nullptr;
    }
}

bool soloNotas()
{
    return campo != nullptr && campo->soloNotas;
}

// While a frame of play draws.
struct DibujandoCampo {
    DibujandoCampo() { elCampo().dibujando = true; }
    ~DibujandoCampo() { elCampo().dibujando = false; }
    DibujandoCampo(const DibujandoCampo&) = delete;
    DibujandoCampo& operator=(const DibujandoCampo&) = delete;
};

bool seSolapan(int x, int y, SDL_Surface* imagen, const SDL_Rect& zona)
{
    return imagen != nullptr && x < zona.x + zona.w && x + imagen->w > zona.x &&
           y < zona.y + zona.h && y + imagen->h > zona.y;
}

// Does anything the block pass draws in this cell overlap the zone?
bool celdaSolapa(const int* bloques, int nivel, int f, int c, const SDL_Rect& zona)
{
    const int x = TAMANO_CELDA * c, y = TAMANO_CELDA * f;
    const int celda = bloques[(nivel * NUMERO_FILAS + f) * NUMERO_COLUMNAS + c];
    const DibujoCelda d = dibujoDe(celda & (MASCARA_TIPO_BLOQUE | MASCARA_FRAME_BLOQUE), nivel);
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
    const int* bloques = pantalla->celdasBloques(pantallaActual);
    if (bloques == nullptr) {
        return false;
    }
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
                if (celdaSolapa(bloques, nivel, fi, c, zona)) {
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
SDL_Surface* imagenObjeto(int celda, int f, int c, int& x, int& y)
{
    const int tipo = celda & MASCARA_TIPO_OBJETO;
    if (tipo == OBJETO_NINGUNO) {
        return nullptr;
    }
    const int accion = celda & MASCARA_ACCION;
    const int direccion = celda & MASCARA_DIRECCION;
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
    return paleta->getObjeto(direccion | (celda & MASCARA_FRAME_OBJETO) | accion | tipo);
}

// The frame's objects in drawing order, read once from the world.
void listarObjetos(int pantallaActual)
{
    std::vector<ObjetoDibujado>& lista = elCampo().objetos;
    lista.clear();
    const int* celdas = pantalla->celdasObjetos(pantallaActual);
    if (celdas == nullptr) {
        return;
    }
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            const int* fila = celdas + (n * NUMERO_FILAS + f) * NUMERO_COLUMNAS;
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                if ((fila[c] & MASCARA_TIPO_OBJETO) == OBJETO_NINGUNO) {
                    continue;
                }
                ObjetoDibujado o = {nullptr, 0, 0, n, f};
                o.imagen = imagenObjeto(fila[c], f, c, o.x, o.y);
                if (o.imagen != nullptr) {
                    lista.push_back(o);
                }
            }
        }
    }
}

void pintarObjetos(int pantallaActual)
{
    for (const ObjetoDibujado& o : elCampo().objetos) {
        guardarDebajo(o.imagen, o.x, o.y);
        pintarImagen(o.imagen, o.x, o.y);
        const SDL_Rect zona = {static_cast<Sint16>(o.x), static_cast<Sint16>(o.y),
                               static_cast<Uint16>(o.imagen->w), static_cast<Uint16>(o.imagen->h)};
        if (cubrirObjeto(pantallaActual, o.n, o.f, zona)) {
            restaurarFueraDeSilueta(o.imagen, o.x, o.y);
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
    Campo& k = elCampo();
    const Restos& r = k.restos;
    if (mostrada.redibujadas != nullptr && mostrada.mar == nullptr && r.pantalla == screen &&
        r.olvidos == vecesOlvidado()) {
        // Put back once the frame's own boxes are known (ponerCapa).
        anotarImagen(screen, mostrada.capa, 0, 0);
        k.capaPendiente = mostrada.capa;
        k.redibujadas = mostrada.redibujadas;
    } else {
        pintarImagen(mostrada.capa, 0, 0);
    }
    empezarCubiertas(mostrada.capa, mostrada.mar);
}

void marcarCaja(Celdas& celdas, int x, int y, int ancho, int alto)
{
    const int c0 = std::max(0, x / TAMANO_CELDA), f0 = std::max(0, y / TAMANO_CELDA);
    const int c1 = std::min(NUMERO_COLUMNAS - 1, (x + ancho - 1) / TAMANO_CELDA);
    const int f1 = std::min(NUMERO_FILAS - 1, (y + alto - 1) / TAMANO_CELDA);
    if (x + ancho <= 0 || y + alto <= 0) {
        return;
    }
    for (int f = f0; f <= f1; f++) {
        for (int c = c0; c <= c1; c++) {
            celdas[f][c] = true;
        }
    }
}

void marcarImagen(Celdas& celdas, const SDL_Surface* imagen, int x, int y)
{
    if (imagen != nullptr) {
        marcarCaja(celdas, x, y, imagen->w, imagen->h);
    }
}

// The cells a frame draws over the layer besides the clock: the objects
// and the loose pointer. Whether any of them reaches the status bar.
bool celdasEncima(Celdas& celdas)
{
    std::memset(celdas, 0, sizeof(Celdas));
    bool enBarra = false;
    for (const ObjetoDibujado& o : elCampo().objetos) {
        marcarImagen(celdas, o.imagen, o.x, o.y);
        enBarra = enBarra || o.y + o.imagen->h > ALTO_CAPA;
    }
    for (int f = 0; f < NUMERO_FILAS && !encontrado; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            const int tipo = pantalla->getTipoPuntero(f, c);
            if (tipo != PUNTERO_NINGUNO) {
                const SDL_Surface* imagen = paleta->getPuntero(tipo);
                marcarImagen(celdas, imagen, TAMANO_CELDA * c, TAMANO_CELDA * f);
                enBarra = enBarra || (imagen != nullptr && TAMANO_CELDA * f + imagen->h > ALTO_CAPA);
            }
        }
    }
    return enBarra;
}

// The cells of the clock's digits with their shadow and outline.
void celdasDelReloj(const Digitos& d, Celdas& celdas)
{
    std::memset(celdas, 0, sizeof(Celdas));
    marcarImagen(celdas, d.blancos, X_RELOJ, Y_RELOJ);
    if (d.oscuros != nullptr) {
        marcarImagen(celdas, d.oscuros, X_RELOJ, Y_SOMBRA_RELOJ);
        for (const Paso& paso : CONTORNO_RELOJ) {
            marcarImagen(celdas, d.oscuros, X_RELOJ + paso.dx, Y_RELOJ + paso.dy);
        }
    }
}

Barra barraAhora(int pantallaActual)
{
    const int seleccionado = inventario->getBloqueSelccionado();
    return {font,
            seleccionado,
            inventario->getNumeroBloques(seleccionado),
            inventario->getRovireMuertos(),
            inventario->getRovire(),
            pantalla->getRovire(pantallaActual),
            inventario->getCreditos()};
}

// A box of the layer copied to the same place on the screen: row by row
// where the platform allows it, since SDL's own opaque copy writes past the
// cache that the overlay's blend then reads back.
void ponerCaja(SDL_Surface* capa, SDL_Rect zona)
{
    SDL_SetClipRect(screen, &zona);
    const bool copiada = copiarOpaca(capa, screen, 0, 0);
    SDL_SetClipRect(screen, nullptr);
    if (!copiada) {
        SDL_Rect destino = zona;
        SDL_BlitSurface(capa, &zona, screen, &destino);
    }
}

// The layer put back where this frame needs it (see Restos), in boxes of
// whole cells: each run of a row, joined with the same run in the rows
// below.
void ponerCapa(int pantallaActual)
{
    Campo& k = elCampo();
    Restos& r = k.restos;
    Celdas ahora;
    const bool enBarra = celdasEncima(ahora);
    const Digitos& d = digitosDe(k.tiempoMarco);
    Celdas reloj;
    celdasDelReloj(d, reloj);
    const Barra barra = barraAhora(pantallaActual);
    r.porCeldas = k.capaPendiente != nullptr;
    r.conReloj = true;
    r.conBarra = !r.porCeldas || enBarra || !(barra == r.barra);
    if (r.porCeldas) {
        Celdas poner;
        bool bajoReloj = d.hechos != r.relojMostrado;
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                poner[f][c] = ahora[f][c] || r.encima[f][c] || k.redibujadas[f * NUMERO_COLUMNAS + c];
                bajoReloj = bajoReloj || (poner[f][c] && (reloj[f][c] || r.celdasReloj[f][c]));
            }
        }
        // The same digits over an untouched layer are on the screen already.
        r.conReloj = bajoReloj;
        for (int f = 0; f < NUMERO_FILAS && bajoReloj; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                poner[f][c] = poner[f][c] || reloj[f][c] || r.celdasReloj[f][c];
            }
        }
        r.zonas.clear();
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                if (!poner[f][c]) {
                    continue;
                }
                int fin = c;
                while (fin + 1 < NUMERO_COLUMNAS && poner[f][fin + 1]) {
                    fin++;
                }
                int abajo = f;
                for (bool igual = true; igual && abajo + 1 < NUMERO_FILAS; abajo += igual) {
                    for (int j = c; j <= fin && igual; j++) {
                        igual = poner[abajo + 1][j];
                    }
                    igual = igual && (c == 0 || !poner[abajo + 1][c - 1]) &&
                            (fin + 1 == NUMERO_COLUMNAS || !poner[abajo + 1][fin + 1]);
                }
                for (int ff = f; ff <= abajo; ff++) {
                    for (int j = c; j <= fin; j++) {
                        poner[ff][j] = false;
                    }
                }
                SDL_Rect zona = {static_cast<Sint16>(TAMANO_CELDA * c), static_cast<Sint16>(TAMANO_CELDA * f),
                                 static_cast<Uint16>(TAMANO_CELDA * (fin - c + 1)),
                                 static_cast<Uint16>(TAMANO_CELDA * (abajo - f + 1))};
                r.zonas.push_back(zona);
                ponerCaja(k.capaPendiente, zona);
                c = fin;
            }
        }
    }
    k.capaPendiente = nullptr;
    std::memcpy(r.encima, ahora, sizeof(Celdas));
    if (r.conReloj) {
        std::memcpy(r.celdasReloj, reloj, sizeof(Celdas));
        r.relojMostrado = d.hechos;
    }
    r.barra = barra;
    r.pantalla = screen;
    r.olvidos = vecesOlvidado();
}

// The clock's digits for a second, rendered when the second or a font changed.
const Digitos& digitosDe(int tiempo)
{
    Digitos& d = elCampo().digitos;
    if (d.tiempo != tiempo || d.oscura != font_Tiempo || d.blanca != font_Tiempo2) {
        char texto[8];
        std::snprintf(texto, sizeof texto, "%02d", tiempo);
        d.soltar();
        d.hechos++;
        d.tiempo = tiempo;
        d.oscura = font_Tiempo;
        d.blanca = font_Tiempo2;
        // The clock's font has no soft edges: its digits blit keyed.
        d.oscuros = font_Tiempo != nullptr
                        ? claveDeAlfaEntera(TTF_RenderText_Blended(font_Tiempo, texto, colorTexto2), screen->format)
                        : nullptr;
        d.blancos = font_Tiempo2 != nullptr
                        ? claveDeAlfaEntera(TTF_RenderText_Blended(font_Tiempo2, texto, colorTexto), screen->format)
                        : nullptr;
    }
    return d;
}

}  // namespace

// The white digits over gold, gems or lava read by their outline, which
// keeps dark blue next to every edge of them on any terrain.
void pintarReloj(int segundos, bool dibujar)
{
    std::snprintf(bloques, sizeof bloques, "%02d", segundos);
    anotarTexto(screen, font_Tiempo2, bloques, colorTexto, X_RELOJ, Y_RELOJ);
    if (!dibujar) {
        return;
    }
    const Digitos& d = digitosDe(segundos);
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
    const Restos& r = elCampo().restos;
    if (!r.porCeldas) {
        pintarMascaraFilas(0, NUMERO_FILAS);
        return;
    }
    // Only where the layer went back: elsewhere the screen has it already.
    SDL_Surface* tile = paleta->getMascara(MASCARA_CELDA);
    if (tile == nullptr) {
        return;
    }
    anotarImagen(screen, tile, 0, NUMERO_FILAS);
    SDL_Surface* tejida = mascaraTejida(tile);
    // The woven overlay lies as the screen's rows do: one blit a box (its
    // clear pixels change nothing).
    for (SDL_Rect zona : r.zonas) {
        if (tejida != nullptr) {
            SDL_Rect destino = zona;
            SDL_BlitSurface(tejida, &zona, screen, &destino);
            continue;
        }
        for (int f = zona.y / TAMANO_CELDA; f < (zona.y + zona.h) / TAMANO_CELDA; f++) {
            for (int c = zona.x / TAMANO_CELDA; c < (zona.x + zona.w) / TAMANO_CELDA; c++) {
                ponerImagen(tile, TAMANO_CELDA * c, TAMANO_CELDA * f);
            }
        }
    }
}

// The status bar; with `dibujar` false, only noted: the screen shows it already.
void pintarBarra(int pantallaActual, bool dibujar)
{
    elCampo().soloNotas = !dibujar;
    if (dibujar) {
        SDL_FillRect(screen, &rectFrameInferior, SDL_MapRGB(screen->format, 0, 0, 0));
    }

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
    elCampo().soloNotas = false;
}

void pintarEncima(int pantallaActual)
{
    listarObjetos(pantallaActual);
    ponerCapa(pantallaActual);
    const Restos& r = elCampo().restos;
    pintarObjetos(pantallaActual);                      // 4. objects, covered by higher blocks
    pintarReloj(elCampo().tiempoMarco, r.conReloj);     // 5. clock
    pintarPunteroSueltoYMascara();                      // 6. loose pointer, overlay
    pintarBarra(pantallaActual, r.conBarra);            // 7-9. status bar and its overlay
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
            cederSiToca();  // a browser's start-up goes on in its next task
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
    pantallaTocada();
    if (soloNotas() || imagen == nullptr || x >= ANCHO_PANTALLA || y >= ALTO_PANTALLA || x + imagen->w <= 0 ||
        y + imagen->h <= 0) {
        return;  // nothing of it would reach the screen
    }
    rect.x = static_cast<Sint16>(x);
    rect.y = static_cast<Sint16>(y);
    if (!copiarOpaca(imagen, screen, x, y) && !copiarConClave(imagen, screen, x, y)) {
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
    pantallaTocada();
    anotarImagen(screen, tile, desde, hasta);  // its rows for its place
    if (soloNotas()) {
        return;
    }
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
    if (soloNotas()) {
        return;
    }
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
    const DibujandoCampo dibujando;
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
    // The layer follows the world all the same, so that the next frame
    // from it finds on the screen what it shows.
    const DibujandoCampo dibujando;
    actualizarCapa(pantallaActual);
    pintarCapaEntera(pantallaActual);
    empezarCubiertas(nullptr);
    pasoMundo(pantallaActual);
    pintarEncima(pantallaActual);
}

void dibujarPantalla(int pantallaActual)
{
    const DibujandoCampo dibujando;
    pintarDesdeCapa(pantallaActual);
    pintarEncima(pantallaActual);
}
