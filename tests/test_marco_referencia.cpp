// The playfield renderer against the drawing order written out plainly: the
// fast renderer leaves out work (blits off the screen, cells whose pictures
// cannot reach an object, pictures prepared for quicker blending), and must
// still produce the very same pixels on every stage, frame after frame.
//
// The plain drawing blits every cell of every pass whole; each object's
// covering pass redraws every cell of the higher levels from row f - k + 1
// down, clipped to the object's box, and then every pixel of the box that
// the object's picture leaves transparent is put back as it was before the
// object was drawn: the redrawn blocks change nothing outside the object.
#include <gtest/gtest.h>

#include <SDL.h>

#include "dibujo.h"
#include "escena_prueba.h"
#include "etapas.h"
#include "inventario.h"
#include "main.h"
#include "paleta.h"
#include "pantalla.h"
#include "plataforma.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int SOMBRA_SUELO = 23;
constexpr int Y_BARRA = 440;  // the status bar, which counts the moflos, starts here

void blit(SDL_Surface* imagen, int x, int y)
{
    if (imagen != nullptr) {
        SDL_Rect destino = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
        SDL_BlitSurface(imagen, nullptr, screen, &destino);
    }
}

bool conSombraDeNivel(int tipo)
{
    return tipo == CUBO_ROJO || tipo == CUBO_VERDE || tipo == CUBO_GRIS || tipo == CUBO_TIERRA;
}

// The block pass of one cell: block, level shade, the pointer of its level.
void celdaBloques(int e, int n, int f, int c)
{
    const int tipo = pantalla->getTipoBloque(e, n, f, c);
    if (tipo != 0) {
        blit(paleta->getBloque(tipo | pantalla->getFrameBloque(e, n, f, c), n), 20 * c, 20 * f);
        if (conSombraDeNivel(tipo)) {
            blit(paleta->getSombra(n), 20 * c, 20 * f);
        }
    }
    const int puntero = pantalla->getTipoPuntero(f, c);
    if (puntero != PUNTERO_NINGUNO && n == nivelPuntero && encontrado) {
        blit(paleta->getPuntero(puntero), 20 * c, 20 * f);
    }
}

// Pixels of 32-bit surfaces, locked by the caller.
Uint32 leerPixel(SDL_Surface* s, int x, int y)
{
    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + 4 * x);
}

void ponerPixel(SDL_Surface* s, int x, int y, Uint32 v)
{
    *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x) = v;
}

// Whether a pixel of a picture shows: not its colour key, not alpha 0.
bool muestra(SDL_Surface* imagen, int x, int y)
{
    const Uint32 v = leerPixel(imagen, x, y);
    const Uint32 sinAlfa = ~imagen->format->Amask;
    if ((imagen->flags & SDL_SRCCOLORKEY) && (v & sinAlfa) == (claveColor(imagen) & sinAlfa)) {
        return false;
    }
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, imagen->format, &r, &g, &b, &a);
    return a != 0;
}

// The picture of the object at (n, f, c) and where it is drawn.
SDL_Surface* imagenObjeto(int e, int n, int f, int c, int& x, int& y)
{
    const int accion = pantalla->getAccionObjeto(e, n, f, c);
    const int direccion = pantalla->getDireccionObjeto(e, n, f, c);
    x = 20 * c + 10;
    y = 20 * f + 10;
    if (accion == ACCION_CAMINANDO) {
        // no offset
    } else if (accion == ACCION_MURIENDO) {
        y -= 258;
    } else if (direccion == DERARR || direccion == DERABJ) {
        y -= 50;
    } else if (direccion == IZQABJ || direccion == IZQARR) {
        y -= 50;
        x -= 30;
    }
    return paleta->getObjeto(direccion | pantalla->getFrameObjeto(e, n, f, c) | accion |
                             pantalla->getTipoObjeto(e, n, f, c));
}

void textoReloj(TTF_Font* fuente, const char* texto, SDL_Color color, int x, int y)
{
    SDL_Surface* s = TTF_RenderText_Blended(fuente, texto, color);
    blit(s, x, y);
    SDL_FreeSurface(s);
}

void dibujoPlano(int e)
{
    for (int f = 0; f < NUMERO_FILAS; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            blit(paleta->getFondo(pantalla->getTipoFondo(e, f, c) | pantalla->getFrameFondo(e, f, c)),
                 40 * c, 40 * f);
        }
    }

    bool sombra[NUMERO_FILAS][NUMERO_COLUMNAS] = {};
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                const int fs = 2 * n + f + 2, cs = n + c + 1;
                if (pantalla->getTipoBloque(e, n, f, c) != 0 && fs < NUMERO_FILAS && cs < NUMERO_COLUMNAS &&
                    !sombra[fs][cs]) {
                    sombra[fs][cs] = true;
                    blit(paleta->getSombra(SOMBRA_SUELO), 20 * cs, 20 * fs);
                }
            }
        }
    }

    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                celdaBloques(e, n, f, c);
            }
        }
    }

    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                const int tipo = pantalla->getTipoObjeto(e, n, f, c);
                if (tipo == 0) {
                    continue;
                }
                if (pantalla->getAccionObjeto(e, n, f, c) == ACCION_CAMINANDO) {
                    pantalla->setTipoBloque(e, n, f, c, CUBO_GRIS);
                }
                int x = 0, y = 0;
                SDL_Surface* imagen = imagenObjeto(e, n, f, c, x, y);
                if (imagen == nullptr) {
                    continue;
                }
                SDL_Surface* antes = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
                blit(imagen, x, y);
                SDL_Rect zona = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(imagen->w),
                                 static_cast<Uint16>(imagen->h)};
                SDL_SetClipRect(screen, &zona);
                for (int k = 1; n + k < NUMERO_NIVELES; k++) {
                    for (int fi = std::max(0, f - k + 1); fi < NUMERO_FILAS; fi++) {
                        for (int ci = 0; ci < NUMERO_COLUMNAS; ci++) {
                            celdaBloques(e, n + k, fi, ci);
                        }
                    }
                }
                SDL_SetClipRect(screen, nullptr);
                SDL_LockSurface(imagen);
                SDL_LockSurface(antes);
                SDL_LockSurface(screen);
                for (int yi = 0; yi < imagen->h; yi++) {
                    for (int xi = 0; xi < imagen->w; xi++) {
                        const int xs = x + xi, ys = y + yi;
                        if (xs >= 0 && ys >= 0 && xs < screen->w && ys < screen->h && !muestra(imagen, xi, yi)) {
                            ponerPixel(screen, xs, ys, leerPixel(antes, xs, ys));
                        }
                    }
                }
                SDL_UnlockSurface(screen);
                SDL_UnlockSurface(antes);
                SDL_UnlockSurface(imagen);
                SDL_FreeSurface(antes);
            }
        }
    }

    char texto[40];
    std::snprintf(texto, sizeof texto, "%02d", inventario->getTiempo());
    textoReloj(font_Tiempo, texto, colorTexto2, 280, 10);
    for (int dy : {-2, 0, 2}) {  // the outline: the dark digits two pixels off all round
        for (int dx : {-2, 0, 2}) {
            if (dx != 0 || dy != 0) {
                textoReloj(font_Tiempo, texto, colorTexto2, 280 + dx, 5 + dy);
            }
        }
    }
    textoReloj(font_Tiempo2, texto, colorTexto, 280, 5);

    for (int f = 0; f < NUMERO_FILAS; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            const int puntero = pantalla->getTipoPuntero(f, c);
            if (puntero != PUNTERO_NINGUNO && !encontrado) {
                blit(paleta->getPuntero(puntero), 20 * c, 20 * f);
            }
            blit(paleta->getMascara(0), 20 * c, 20 * f);
        }
    }

    SDL_Rect barra = {0, 440, 640, 40};
    SDL_FillRect(screen, &barra, SDL_MapRGB(screen->format, 0, 0, 0));
    const int seleccionado = inventario->getBloqueSelccionado();
    blit(paleta->getBloqueInferior(seleccionado << 16), 20, 445);
    std::snprintf(texto, sizeof texto, "%d", inventario->getNumeroBloques(seleccionado));
    textoReloj(font, texto, colorTexto, 50, 450);
    int icono = 0;
    for (int i = 0; i < inventario->getRovireMuertos(); i++, icono++) {
        blit(paleta->getObjetoInferior(2), 130 + 20 * icono, 445);
    }
    for (int i = 0; i < inventario->getRovire(); i++, icono++) {
        blit(paleta->getObjetoInferior(0), 130 + 20 * icono, 445);
    }
    for (; icono < pantalla->getRovire(e); icono++) {
        blit(paleta->getObjetoInferior(1), 130 + 20 * icono, 445);
    }
    for (int m = 1; m <= inventario->getCreditos() + 1; m++) {
        blit(paleta->getObjetoInferior(3), 330 + 20 * m, 445);
    }
    for (int f = 22; f < 24; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            blit(paleta->getMascara(0), 20 * c, 20 * f);
        }
    }
}

std::vector<Uint32> pixeles()
{
    std::vector<Uint32> v(static_cast<size_t>(screen->w) * screen->h);
    SDL_LockSurface(screen);
    for (int y = 0; y < screen->h; y++) {
        const Uint32* fila_ = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(screen->pixels) +
                                                              y * screen->pitch);
        for (int x = 0; x < screen->w; x++) {
            v[static_cast<size_t>(y) * screen->w + x] = fila_[x] & 0x00FFFFFF;
        }
    }
    SDL_UnlockSurface(screen);
    return v;
}

long long relojFijo()
{
    return 1000000;
}

class MarcoReferencia : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static bool arrancado = false;
        if (!arrancado) {
            setenv("SDL_VIDEODRIVER", "dummy", 0);
            setenv("SDL_AUDIODRIVER", "dummy", 0);
            arrancarJuego();
            arrancado = true;
        }
        setRelojInventario(relojFijo);
    }

    static void TearDownTestSuite() { setRelojInventario(nullptr); }

    static void empezar(int etapa)
    {
        p = etapa;
        nuevaPartidaActual();
        escenario = ESCENARIO_JUEGO;
        escenario_anterior = ESCENARIO_JUEGO;
    }

    // ... with no pointer on the field.
    static void empezarSinPuntero(int etapa)
    {
        empezar(etapa);
        limpiarPunteros();
        encontrado = false;
    }

    // The pointer in one of its three states, changing from frame to frame:
    // resting on an allowed target on some level, on none (drawn over
    // everything), or absent.
    static void ponerPuntero(int cuadro)
    {
        limpiarPunteros();
        encontrado = false;
        const int f = 4 + cuadro % 14, c = 3 + (cuadro * 7) % 26;
        switch (cuadro % 3) {
        case 0:
            pantalla->crearTipoPuntero(f, c, PUNTERO_CUBO_2);
            encontrado = true;
            nivelPuntero = 1 + cuadro % 5;
            break;
        case 1:
            pantalla->crearTipoPuntero(f, c, PUNTERO_CUBO);
            break;
        default:
            break;
        }
    }

    // The number of pixels where the renderer and a reference drawing (the
    // plain drawing order, or the whole redraw kept in the game) of the same
    // world differ; the world goes on from the renderer's frame.
    static long diferencias(int etapa, int& xPrimera, int& yPrimera, void (*referencia)(int) = dibujoPlano)
    {
        auto antes = std::make_unique<Pantalla>(*pantalla);
        pintarPantalla(etapa);
        const std::vector<Uint32> rapido = pixeles();
        auto despues = std::make_unique<Pantalla>(*pantalla);
        *pantalla = *antes;
        referencia(etapa);
        const std::vector<Uint32> plano = pixeles();
        *pantalla = *despues;
        long distintos = 0;
        for (size_t i = 0; i < rapido.size(); i++) {
            if (rapido[i] != plano[i]) {
                if (distintos == 0) {
                    xPrimera = static_cast<int>(i % screen->w);
                    yPrimera = static_cast<int>(i / screen->w);
                }
                distintos++;
            }
        }
        return distintos;
    }
};

// Walking, every phase of the first jumps, landings, deaths and pickups.
const int CUADROS[] = {0, 1, 23, 27, 31, 35, 39, 43, 45, 70, 90, 130};
constexpr int ULTIMO_CUADRO = 130;

TEST_F(MarcoReferencia, every_stage_is_drawn_as_the_plain_drawing_order)
{
    int etapas = 0;
    for (int etapa = 0; etapa < NUMERO_ETAPAS; etapa++) {
        if (definicionEtapa(etapa) == nullptr) {
            continue;
        }
        etapas++;
        empezar(etapa);
        int siguiente = 0;
        for (int cuadro = 0; cuadro <= ULTIMO_CUADRO; cuadro++) {
            if (cuadro == CUADROS[siguiente]) {
                siguiente++;
                ponerPuntero(cuadro);
                int x = -1, y = -1;
                const long distintos = diferencias(etapa, x, y);
                EXPECT_EQ(distintos, 0) << "stage " << etapa << ", frame " << cuadro << ": first at (" << x
                                        << ", " << y << ")";
            } else {
                pantalla->pisarBloques(etapa);
            }
            gestionarMovimiento(etapa, sonido);
        }
    }
    EXPECT_GT(etapas, 0);
}

// Every frame of play, across the sea's steps (frames 10, 21, 32, 43) and
// the block frames' (10, 32), against the whole redraw kept in the code:
// the layer redrawn where the grids changed must show what composing it
// whole shows. The mouse roams over the field, taking out and putting
// back blocks, so that frames fall between removals, placements, the
// pointer moving and cubes turning grey under walking moflos.
constexpr int CUADROS_SEGUIDOS = 46;

struct Cambios {
    long retirados = 0, colocados = 0, grises = 0;
};

void contarCambios(const std::vector<int>& antes, const int* ahora, Cambios& cambios)
{
    for (size_t i = 0; i < antes.size(); i++) {
        const int a = antes[i] & MASCARA_TIPO_BLOQUE, b = ahora[i] & MASCARA_TIPO_BLOQUE;
        cambios.retirados += a != 0 && b == 0;
        cambios.colocados += a == 0 && b != 0;
        cambios.grises += a != 0 && a != CUBO_GRIS && b == CUBO_GRIS;
    }
}

TEST_F(MarcoReferencia, every_frame_of_play_shows_what_the_whole_redraw_shows)
{
    constexpr size_t CELDAS = static_cast<size_t>(NUMERO_NIVELES) * NUMERO_FILAS * NUMERO_COLUMNAS;
    Cambios cambios;
    for (int etapa = 0; etapa < NUMERO_ETAPAS; etapa++) {
        if (definicionEtapa(etapa) == nullptr) {
            continue;
        }
        empezarSinPuntero(etapa);
        for (int cuadro = 0; cuadro < CUADROS_SEGUIDOS; cuadro++) {
            // The mouse over a new cell every frame, clicking now and then.
            const int x = 30 + (cuadro * 137 + etapa * 61) % 580, y = 30 + (cuadro * 89 + etapa * 43) % 380;
            gestionarMovimientoRaton(x, y);
            const int* celdas = pantalla->celdasBloques(etapa);
            const std::vector<int> antes(celdas, celdas + CELDAS);
            if (cuadro % 3 == 1) {
                gestionarBoton(cuadro % 2 ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT, x, y);
            }
            int x0 = -1, y0 = -1;
            const long distintos = diferencias(etapa, x0, y0, pintarPantallaEntera);
            contarCambios(antes, pantalla->celdasBloques(etapa), cambios);
            ASSERT_EQ(distintos, 0) << "stage " << etapa << ", frame " << cuadro << ": first at (" << x0 << ", "
                                    << y0 << ")";
            gestionarMovimiento(etapa, sonido);
        }
    }
    // The roaming mouse did take out and put back blocks, and moflos walked.
    EXPECT_GT(cambios.retirados, 31);
    EXPECT_GT(cambios.colocados, 10);
    EXPECT_GT(cambios.grises, 31);
}

// A sea whose tiles stand at different steps (a fixture: play steps them
// all at once): a ground shadow the layer redraws over two tiles is blended
// on each, as the whole redraw blends it, not laid composed on one of them.
TEST_F(MarcoReferencia, ground_shadows_over_a_sea_of_tiles_at_different_steps_show_what_the_whole_redraw_shows)
{
    for (int etapa : {0, 13, 26}) {
        empezarSinPuntero(etapa);
        int x0 = -1, y0 = -1;
        ASSERT_EQ(diferencias(etapa, x0, y0, pintarPantallaEntera), 0);
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                if ((f + c) % 2 != 0) {
                    pantalla->nextFrameFondo(etapa, f, c);
                }
            }
        }
        for (int cuadro = 0; cuadro < 2 * CUADROS_SEGUIDOS; cuadro++) {
            ASSERT_EQ(diferencias(etapa, x0, y0, pintarPantallaEntera), 0)
                << "stage " << etapa << ", frame " << cuadro << ": first at (" << x0 << ", " << y0 << ")";
            gestionarMovimiento(etapa, sonido);
        }
    }
}

// Stage 1, frame 264: a moflo walks behind a translucent gem. Covered, it
// shows the gem once over it, and every pixel of the playfield outside its
// own picture is the pixel of the same frame without the moflo.
TEST_F(MarcoReferencia, a_gem_in_front_of_a_moflo_changes_nothing_outside_the_moflo)
{
    constexpr int ETAPA = 1, CUADRO = 264;
    empezar(ETAPA);
    for (int cuadro = 0; cuadro < CUADRO; cuadro++) {
        pantalla->pisarBloques(ETAPA);
        gestionarMovimiento(ETAPA, sonido);
    }
    limpiarPunteros();
    encontrado = false;
    int x = -1, y = -1;
    EXPECT_EQ(diferencias(ETAPA, x, y), 0) << "first at (" << x << ", " << y << ")";

    pintarPantalla(ETAPA);
    const std::vector<Uint32> conObjetos = pixeles();
    std::vector<bool> deObjeto(conObjetos.size(), false);
    int objetos = 0;
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                SDL_Surface* imagen = pantalla->getTipoObjeto(ETAPA, n, f, c) != 0
                                          ? imagenObjeto(ETAPA, n, f, c, x, y)
                                          : nullptr;
                if (imagen == nullptr) {
                    continue;
                }
                objetos++;
                SDL_LockSurface(imagen);
                for (int yi = 0; yi < imagen->h; yi++) {
                    for (int xi = 0; xi < imagen->w; xi++) {
                        if (x + xi >= 0 && y + yi >= 0 && x + xi < screen->w && y + yi < screen->h &&
                            muestra(imagen, xi, yi)) {
                            deObjeto[static_cast<size_t>(y + yi) * screen->w + x + xi] = true;
                        }
                    }
                }
                SDL_UnlockSurface(imagen);
                AccesoPruebasPantalla::objeto(*pantalla, ETAPA, n, f, c) = 0;
            }
        }
    }
    ASSERT_GT(objetos, 0);
    pintarPantalla(ETAPA);
    const std::vector<Uint32> sinObjetos = pixeles();
    long distintos = 0;
    for (size_t i = 0; i < static_cast<size_t>(screen->w) * Y_BARRA; i++) {
        distintos += !deObjeto[i] && conObjetos[i] != sinObjetos[i];
    }
    EXPECT_EQ(distintos, 0) << "pixels outside the objects' pictures changed by drawing them";
}

void vaciarEtapa(int etapa)
{
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                pantalla->borrarBloque(etapa, n, f, c);
                AccesoPruebasPantalla::objeto(*pantalla, etapa, n, f, c) = 0;
            }
        }
    }
    limpiarPunteros();
    encontrado = false;
}

int saltando(int direccion, int accion, int frame)
{
    return (CELDA_MOFLO & ~(MASCARA_DIRECCION | MASCARA_ACCION | MASCARA_FRAME_OBJETO)) | direccion | accion |
           (frame << 4);
}

// One jumping moflo and one translucent picture of a higher level whose
// cell overlaps the moflo's picture only in part: redrawn over the moflo,
// it must not be blended a second time outside the moflo's picture.
struct Borde {
    const char* nombre;
    int moflo;
    int nivelEncima, filaEncima, columnaEncima;
    int bloqueEncima;  // 0: the pointer stands there instead
};

TEST_F(MarcoReferencia, a_translucent_picture_over_the_edge_of_an_object_is_blended_once_outside_it)
{
    const Borde casos[] = {
        {"sapphire below a hop up", saltando(DERARR, ACCION_SALTANDO_NIVEL_SUPERIOR, 5), 1, 13, 11, CUBO_ZAFIRO},
        {"diamond right of a hop left", saltando(IZQABJ, ACCION_SALTANDO_MISMO_NIVEL, 3), 1, 12, 10, CUBO_DIAMANTE},
        {"ruby over a walking moflo", CELDA_MOFLO, 1, 12, 11, CUBO_RUBI},
        {"pointer below a hop", saltando(DERABJ, ACCION_SALTANDO_NIVEL_INFERIOR, 7), 1, 13, 11, 0},
    };
    for (const Borde& caso : casos) {
        empezar(0);
        vaciarEtapa(0);
        pantalla->crearBloque(0, 0, 12, 10, CUBO_VERDE | CELDA_BLOQUE_BASE);
        AccesoPruebasPantalla::objeto(*pantalla, 0, 0, 12, 10) = caso.moflo;
        if (caso.bloqueEncima != 0) {
            pantalla->crearBloque(0, caso.nivelEncima, caso.filaEncima, caso.columnaEncima,
                                  caso.bloqueEncima | CELDA_BLOQUE_BASE);
        } else {
            pantalla->crearTipoPuntero(caso.filaEncima, caso.columnaEncima, PUNTERO_CUBO_2);
            nivelPuntero = caso.nivelEncima;
            encontrado = true;
        }
        int x = -1, y = -1;
        EXPECT_EQ(diferencias(0, x, y), 0) << caso.nombre << ": first at (" << x << ", " << y << ")";
    }
}

// A dying moflo's soul, apples and clocks on high levels, several moflos
// jumping under gems and the pointer, built on an emptied stage 0.
TEST_F(MarcoReferencia, objects_under_gems_and_the_pointer_are_drawn_as_the_plain_drawing_order)
{
    empezar(0);
    vaciarEtapa(0);
    // A terrace of gems and plain cubes rising to the upper left, a moflo in
    // each jump on the lower steps, items and a soul in between.
    const int gemas[] = {CUBO_ZAFIRO, CUBO_ESMERALDA, CUBO_RUBI, CUBO_DIAMANTE, CUBO_VERDE, CUBO_TIERRA};
    for (int n = 0; n < 6; n++) {
        for (int f = 2; f < NUMERO_FILAS - 2 * n; f++) {
            for (int c = 1; c < NUMERO_COLUMNAS - 1; c++) {
                if ((n + f + c) % 2 == 1 && c < 24 - 3 * n) {
                    pantalla->crearBloque(0, n, f, c, gemas[(c / 2 + f / 3 + n) % 6] | CELDA_BLOQUE_BASE);
                }
            }
        }
    }
    struct Puesto {
        int n, f, c, celda;
    };
    const Puesto puestos[] = {
        {0, 19, 24, (CELDA_MOFLO & ~MASCARA_ACCION & ~MASCARA_FRAME_OBJETO) | ACCION_SALTANDO_NIVEL_SUPERIOR | 0x50},
        {1, 16, 20, (CELDA_MOFLO & ~MASCARA_ACCION & ~MASCARA_DIRECCION) | IZQARR | ACCION_SALTANDO_MISMO_NIVEL},
        {2, 13, 14, (CELDA_MOFLO & ~MASCARA_ACCION & ~MASCARA_DIRECCION) | IZQABJ | ACCION_SALTANDO_NIVEL_INFERIOR},
        {1, 10, 4, CELDA_MOFLO},
        {2, 7, 8, CELDA_MANZANA},
        {3, 5, 6, CELDA_RELOJ_ROJO},
        {NIVEL_MUERTE, 15, 10, (CELDA_MOFLO & ~MASCARA_ACCION) | ACCION_MURIENDO | 0x30},
    };
    for (int cuadro = 0; cuadro < 6; cuadro++) {
        for (const Puesto& u : puestos) {
            int celda = u.celda;
            if ((celda & MASCARA_TIPO_OBJETO) == OBJETO_MOFLO && (celda & MASCARA_ACCION) != ACCION_CAMINANDO) {
                celda = (celda & ~MASCARA_FRAME_OBJETO) | ((2 * cuadro) << 4);
            }
            pantalla->crearBloque(0, u.n == NIVEL_MUERTE ? 0 : u.n, u.f, u.c, CUBO_VERDE | CELDA_BLOQUE_BASE);
            AccesoPruebasPantalla::objeto(*pantalla, 0, u.n, u.f, u.c) = celda;
        }
        ponerPuntero(cuadro);
        int x = -1, y = -1;
        EXPECT_EQ(diferencias(0, x, y), 0) << "frame " << cuadro << ": first at (" << x << ", " << y << ")";
    }
}

}  // namespace

namespace {

// Moflos whose pictures overlap in one frame: the later one's box covers
// part of one already drawn, so what lies under it must be read from the
// screen, which holds the earlier moflo, and not from the layer, which
// does not. Side by side, one jumping over another walking, two hopping
// into each other, on the ground and under a gem, and three at once.
struct Apinados {
    const char* nombre;
    struct Moflo {
        int n, f, c, celda;
    } moflos[3];
    bool gemaEncima;
};

TEST_F(MarcoReferencia, overlapping_moflos_are_drawn_as_the_plain_drawing_order_and_the_whole_redraw)
{
    const int caminando = CELDA_MOFLO;
    const int subiendo = saltando(DERARR, ACCION_SALTANDO_NIVEL_SUPERIOR, 5);
    const int bajando = saltando(DERABJ, ACCION_SALTANDO_NIVEL_INFERIOR, 3);
    const int izquierda = saltando(IZQABJ, ACCION_SALTANDO_MISMO_NIVEL, 6);
    const int arriba = saltando(IZQARR, ACCION_SALTANDO_MISMO_NIVEL, 2);
    const Apinados casos[] = {
        {"a hop up over a walker", {{0, 12, 10, subiendo}, {0, 13, 11, caminando}, {}}, false},
        {"a walker under a hop down", {{0, 12, 11, caminando}, {0, 13, 11, bajando}, {}}, false},
        {"two hops into each other", {{0, 12, 10, izquierda}, {0, 12, 11, arriba}, {}}, false},
        {"two hops under a gem", {{0, 12, 10, subiendo}, {0, 12, 11, bajando}, {}}, true},
        {"three at once", {{0, 11, 10, bajando}, {0, 12, 11, izquierda}, {0, 13, 11, caminando}}, true},
    };
    for (const Apinados& caso : casos) {
        for (auto referencia : {dibujoPlano, pintarPantallaEntera}) {
            empezar(0);
            vaciarEtapa(0);
            for (const Apinados::Moflo& m : caso.moflos) {
                if (m.celda != 0) {
                    pantalla->crearBloque(0, m.n, m.f, m.c, CUBO_VERDE | CELDA_BLOQUE_BASE);
                    AccesoPruebasPantalla::objeto(*pantalla, 0, m.n, m.f, m.c) = m.celda;
                }
            }
            if (caso.gemaEncima) {
                pantalla->crearBloque(0, 1, 13, 11, CUBO_ZAFIRO | CELDA_BLOQUE_BASE);
            }
            int x = -1, y = -1;
            EXPECT_EQ(diferencias(0, x, y, referencia), 0)
                << caso.nombre << (referencia == dibujoPlano ? ", plain order" : ", whole redraw") << ": first at ("
                << x << ", " << y << ")";
        }
    }
}

}  // namespace

namespace {

// A stage restarted from the pause menu part way through its counts (the
// sea between two of its steps, the blocks between two of theirs): the
// layer kept from before shows the reloaded stage as the whole redraw does,
// frame after frame, and the playfield goes as on a fresh start. Every
// sixth stage: stage 0, the lava lake of stage 6, and on.
TEST_F(MarcoReferencia, a_stage_restarted_from_the_pause_menu_mid_count_shows_what_the_whole_redraw_shows)
{
    constexpr int ANTES = 50, DESPUES = 24, CADA = 6;
    constexpr size_t CAMPO = 640 * Y_BARRA;
    for (int etapa = 0; etapa < NUMERO_ETAPAS; etapa += CADA) {
        if (definicionEtapa(etapa) == nullptr) {
            continue;
        }
        empezarSinPuntero(etapa);
        std::vector<std::vector<Uint32>> frescos;
        for (int cuadro = 0; cuadro < DESPUES; cuadro++) {
            pintarPantalla(etapa);
            const std::vector<Uint32> v = pixeles();
            frescos.emplace_back(v.begin(), v.begin() + CAMPO);
            gestionarMovimiento(etapa, sonido);
        }
        // Played on into the middle of every count, then restarted.
        const int jugados = ANTES + etapa % 11;
        for (int cuadro = DESPUES; cuadro < jugados; cuadro++) {
            pantalla->pisarBloques(etapa);
            gestionarMovimiento(etapa, sonido);
        }
        pintarPantalla(etapa);  // the layer as play left it
        gestionarEscape();
        ASSERT_EQ(escenario, ESCENARIO_PAUSA);
        gestionarBoton(SDL_BUTTON_LEFT, 100, 220);  // RESTART STAGE
        ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_REINICIAR);
        gestionarBoton(SDL_BUTTON_LEFT, 240, 320);  // YES
        ASSERT_EQ(escenario, ESCENARIO_JUEGO);
        limpiarPunteros();
        encontrado = false;
        for (int cuadro = 0; cuadro < DESPUES; cuadro++) {
            int x = -1, y = -1;
            ASSERT_EQ(diferencias(etapa, x, y, pintarPantallaEntera), 0)
                << "stage " << etapa << ", frame " << cuadro << " after the restart: first at (" << x << ", " << y
                << ")";
            const std::vector<Uint32> v = pixeles();
            ASSERT_TRUE(std::equal(frescos[cuadro].begin(), frescos[cuadro].end(), v.begin()))
                << "stage " << etapa << ", frame " << cuadro << " after the restart differs from a fresh start";
            gestionarMovimiento(etapa, sonido);
        }
    }
}

}  // namespace
