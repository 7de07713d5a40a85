// Nothing the player must watch is hidden: in the stages designed here (all
// but 0 and 6, which are given), every cube a moflo starts on or can reach,
// every goal and every gem is drawn whole inside the playfield with the
// edges of the playfield clear of it; no cube a moflo can reach, no goal and
// no gem lies under the countdown's digits; and at a stage's start every
// moflo shows at least a quarter of its picture and every apple and clock
// half of its own, whole on the playfield and clear of the countdown, the
// blocks drawn over them in front counted with their own pictures.
//
// What "can reach" means here. A moflo walks by its own rules: when its walk
// on the spot ends it looks ahead, then right, then left, then back, and in
// each of those directions takes the first of the cube on its own level, the
// cube one level up and the cube one level down that has room on top; a
// goal, spikes or lava end its walk. The player changes what it finds:
//   - by digging: any cube that can be taken out (earth, gold, gems) may be
//     gone by the time the moflo looks, so a direction's column of cubes may
//     offer any of the tops that digging leaves, or nothing; a cube under
//     diggable ones may thus become a place to land, a wall a step, and a way
//     may close, which turns the moflo to the next direction;
//   - by building, in a stage with earth to dig: where a direction offers
//     nothing, one earth cube may be put for the moflo to land on (a bridge
//     over a gap or a step), from which it walks on by the same rules onto
//     the stage's own cubes.
// A moflo may take any of these ways at every turn, whatever the player did
// before, so the cubes found are all those a moflo could come to. Walls
// built only to turn a moflo, and cubes built on cubes built, are left out:
// with them a player could lead a moflo over built cubes anywhere on the
// field, to places the stage does not hold.
#include "main.h"
#include "paleta.h"
#include "pantalla.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The screen: a cube at (level, row, column) is drawn at (20·column,
// 20·row), its picture inked from (0, 0) to (39, 58); the status bar starts
// at y 440. The countdown's digits at (280, 5), 40 points, with a 2-pixel
// outline and a shadow 5 pixels lower; a moflo walking on the spot at
// (20·column + 10, 20·row + 10), 20 pixels square.
constexpr int CELDA = 20;
constexpr int ANCHO = 640, ALTO_CAMPO = 440, ALTO_PANTALLA = 480;
constexpr int TINTA_CUBO_X = 40, TINTA_CUBO_Y = 59;
constexpr int X_RELOJ = 280, Y_RELOJ = 5, SOMBRA_RELOJ = 5, CONTORNO_RELOJ = 2, PUNTOS_RELOJ = 40;
constexpr int BASE_OBJETO = 10, LADO_MOFLO = 20;
constexpr double MITAD = 0.5;  // of an apple's or a clock's picture in sight

struct Celda {
    int n, f, c;
    bool operator<(const Celda& o) const { return std::tie(n, f, c) < std::tie(o.n, o.f, o.c); }
};

// The four directions as the moflos turn: right is the next one, left the
// one before, back the one opposite.
struct Paso {
    int dc, df;
};
constexpr Paso DIRECCIONES[4] = {{+1, -1}, {+1, +1}, {-1, +1}, {-1, -1}};  // DERARR, DERABJ, IZQABJ, IZQARR
constexpr int DERECHA = 1, IZQUIERDA = 3, ATRAS = 2;
constexpr int INICIAL = 1;  // every stage moflo starts right-down

bool excavable(int tipo)
{
    return tipo == CUBO_TIERRA || tipo == CUBO_ORO || tipo == CUBO_ZAFIRO || tipo == CUBO_ESMERALDA ||
           tipo == CUBO_RUBI || tipo == CUBO_DIAMANTE;
}

bool esGema(int tipo)
{
    return tipo == CUBO_ORO || tipo == CUBO_ZAFIRO || tipo == CUBO_ESMERALDA || tipo == CUBO_RUBI ||
           tipo == CUBO_DIAMANTE;
}

// The bonus stages' gem wall fills the top of the screen from edge to edge:
// scenery to mine, where a cube cut by an edge is still whole enough to
// click. Their moflo and its snake are held to the rules like any stage's.
bool esBonus(int etapa)
{
    return etapa == 7 || etapa == 13 || etapa == 19 || etapa == 23 || etapa == 27;
}

bool terminaElCamino(int tipo)
{
    return tipo == CUBO_OBJETIVO || tipo == CUBO_PINCHOS || tipo == CUBO_LABA;
}

class Alcance {
public:
    Alcance(Pantalla& mundoEtapa, int numero) : mundo(mundoEtapa), etapa(numero)
    {
        for (int n = 0; n < NUMERO_NIVELES; n++) {
            for (int f = 0; f < NUMERO_FILAS; f++) {
                for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                    hayTierra = hayTierra || tipo({n, f, c}) == CUBO_TIERRA;
                }
            }
        }
    }

    int tipo(const Celda& x) const
    {
        if (x.n < 0 || x.n >= NUMERO_NIVELES || x.f < 0 || x.f >= NUMERO_FILAS || x.c < 0 || x.c >= NUMERO_COLUMNAS) {
            return CUBO_NINGUNO;
        }
        return mundo.getTipoBloque(etapa, x.n, x.f, x.c);
    }

    // Every cube a moflo starting on one of `inicios` could come to.
    std::set<Celda> desde(const std::vector<Celda>& inicios)
    {
        struct Estado {
            Celda donde;
            int direccion;
            bool construido;  // on the one cube the player built
        };
        std::vector<Estado> pendientes;
        std::set<std::tuple<Celda, int, bool>> vistos;
        std::set<Celda> alcanzados;
        for (const Celda& inicio : inicios) {
            pendientes.push_back({inicio, INICIAL, false});
            vistos.insert({inicio, INICIAL, false});
            alcanzados.insert(inicio);
        }
        while (!pendientes.empty()) {
            const Estado e = pendientes.back();
            pendientes.pop_back();
            if (!e.construido && terminaElCamino(tipo(e.donde))) {
                continue;
            }
            for (int giro : {0, DERECHA, IZQUIERDA, ATRAS}) {
                const int direccion = (e.direccion + giro) % 4;
                bool puedeCerrarse = false;
                for (const Salida& s : salidas(e.donde, direccion, !e.construido)) {
                    if (s.cerrada) {
                        puedeCerrarse = true;
                        continue;
                    }
                    if (!s.construido) {
                        alcanzados.insert(s.destino);
                    }
                    if (vistos.insert({s.destino, direccion, s.construido}).second) {
                        pendientes.push_back({s.destino, direccion, s.construido});
                    }
                }
                if (!puedeCerrarse) {
                    break;  // this way always opens: the moflo never turns past it
                }
            }
        }
        return alcanzados;
    }

private:
    struct Salida {
        bool cerrada;
        Celda destino;
        bool construido;
    };

    // What a moflo on `donde` may find looking in `direccion`: the column of
    // cells (n + k, f + df − k, c + dc), its diggable top cubes taken out one
    // by one, and, where it finds nothing, one cube built for it.
    std::vector<Salida> salidas(const Celda& donde, int direccion, bool puedeConstruir) const
    {
        const Paso d = DIRECCIONES[direccion];
        auto celda = [&](int k) { return Celda{donde.n + k, donde.f + d.df - k, donde.c + d.dc}; };
        std::set<int> quedan;  // the k of the cubes still in the column
        for (int k = -donde.n; donde.n + k < NUMERO_NIVELES; k++) {
            if (tipo(celda(k)) != CUBO_NINGUNO) {
                quedan.insert(k);
            }
        }
        std::vector<Salida> salida;
        for (;;) {
            auto hay = [&](int k) { return quedan.count(k) != 0; };
            int destino = -99;
            if (hay(0) && !hay(1)) {
                destino = 0;
            } else if (hay(1) && !hay(2)) {
                destino = 1;
            } else if (donde.n > 0 && hay(-1) && !hay(0)) {
                destino = -1;
            }
            if (destino != -99) {
                salida.push_back({false, celda(destino), false});
            } else {
                salida.push_back({true, {}, false});
                if (puedeConstruir && hayTierra) {
                    // on the floor or on a stage cube, with room on top
                    for (int k : {0, 1, -1}) {
                        const Celda x = celda(k);
                        const bool apoyado = x.n == 0 || hay(k - 1);
                        if (x.n >= 0 && x.n + 1 < NUMERO_NIVELES && x.f >= 0 && x.f < NUMERO_FILAS && x.c >= 0 &&
                            x.c < NUMERO_COLUMNAS && apoyado && !hay(k) && !hay(k + 1)) {
                            salida.push_back({false, x, true});
                        }
                    }
                }
            }
            if (quedan.empty() || !excavable(tipo(celda(*quedan.rbegin())))) {
                break;
            }
            quedan.erase(std::prev(quedan.end()));
        }
        return salida;
    }

    Pantalla& mundo;
    int etapa;
    bool hayTierra = false;
};

// The cube's picture, inked to its edges, keeps off every edge of the
// playfield: the screen's top and sides and the status bar.
bool enteroEnElCampo(const Celda& x)
{
    const int izquierda = CELDA * x.c, arriba = CELDA * x.f;
    return izquierda > 0 && izquierda + TINTA_CUBO_X < ANCHO && arriba > 0 && arriba + TINTA_CUBO_Y < ALTO_CAMPO;
}

std::string describir(const std::set<Celda>& celdas)
{
    std::ostringstream s;
    for (const Celda& x : celdas) {
        s << " (" << x.n << ", " << x.f << ", " << x.c << ")";
    }
    return s.str();
}

class EtapaVisible : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite()
    {
        if (SDL_GetVideoSurface() == nullptr) {
            ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
            ASSERT_NE(SDL_SetVideoMode(ANCHO, ALTO_PANTALLA, 32, SDL_SWSURFACE), nullptr) << SDL_GetError();
        }
        imagenes = new Paleta;
        mundo = new Pantalla;
        ASSERT_EQ(TTF_Init(), 0);
        TTF_Font* fuente = TTF_OpenFont("ARCADE_N.ttf", PUNTOS_RELOJ);
        ASSERT_NE(fuente, nullptr) << "the game's font in the build tree";
        // The widest countdown a stage starts with.
        ASSERT_EQ(TTF_SizeText(fuente, "90", &anchoReloj, &altoReloj), 0);
        TTF_CloseFont(fuente);
        TTF_Quit();
    }
    static void TearDownTestSuite()
    {
        delete mundo;
        mundo = nullptr;
        delete imagenes;
        imagenes = nullptr;
    }

    static bool bajoElReloj(const Celda& moflo)
    {
        return bajoElReloj(CELDA * moflo.c + BASE_OBJETO, CELDA * moflo.f + BASE_OBJETO, LADO_MOFLO, LADO_MOFLO);
    }

    // A picture from (x, y), w × h, against the countdown's digits, outline
    // and shadow.
    static bool bajoElReloj(int x, int y, int w, int h)
    {
        const int x0 = X_RELOJ - CONTORNO_RELOJ, x1 = X_RELOJ + anchoReloj + CONTORNO_RELOJ;
        const int y0 = Y_RELOJ - CONTORNO_RELOJ, y1 = Y_RELOJ + SOMBRA_RELOJ + altoReloj;
        return x < x1 && x + w > x0 && y < y1 && y + h > y0;
    }

    // The countdown's digits, outline and shadow, against a moflo standing
    // on the cube.
    static bool pisadaBajoElReloj(const Celda& cubo) { return bajoElReloj(cubo); }

    // The share of an object's picture (a moflo walking, as it starts, or
    // an apple or a clock, both drawn from the object's base pixel) left in
    // sight by the blocks of higher levels drawn over it, as the renderer
    // covers an object: level n + k from row f - k + 1 down. A pixel counts
    // as covered where a covering picture is at least half opaque there.
    static double parteVisible(const Celda& objeto, SDL_Surface* figura)
    {
        if (figura == nullptr) {
            return 0.0;
        }
        const int x0 = CELDA * objeto.c + BASE_OBJETO, y0 = CELDA * objeto.f + BASE_OBJETO;
        std::vector<char> tapado(figura->w * figura->h, 0);
        for (int k = 1; objeto.n + k < NUMERO_NIVELES; k++) {
            const int nivel = objeto.n + k;
            for (int f = std::max(0, objeto.f - k + 1); f < NUMERO_FILAS; f++) {
                for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                    const int tipo = mundo->getTipoBloque(etapa_, nivel, f, c);
                    if (tipo == CUBO_NINGUNO) {
                        continue;
                    }
                    SDL_Surface* cubo = imagenes->getBloque(tipo, nivel);
                    if (cubo == nullptr) {
                        continue;
                    }
                    for (int y = 0; y < figura->h; y++) {
                        for (int x = 0; x < figura->w; x++) {
                            const int cx = x0 + x - CELDA * c, cy = y0 + y - CELDA * f;
                            if (cx >= 0 && cy >= 0 && cx < cubo->w && cy < cubo->h && opaco(cubo, cx, cy)) {
                                tapado[y * figura->w + x] = 1;
                            }
                        }
                    }
                }
            }
        }
        int pintados = 0, vistos = 0;
        for (int y = 0; y < figura->h; y++) {
            for (int x = 0; x < figura->w; x++) {
                if (opaco(figura, x, y)) {
                    pintados++;
                    vistos += tapado[y * figura->w + x] ? 0 : 1;
                }
            }
        }
        return pintados == 0 ? 0.0 : static_cast<double>(vistos) / pintados;
    }

    // Drawn at least half opaque: not the colour key, and the pixel's or the
    // surface's alpha at least half.
    static bool opaco(SDL_Surface* s, int x, int y)
    {
        SDL_LockSurface(s);
        const Uint8* fila = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        Uint32 pixel = 0;
        std::memcpy(&pixel, fila + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
        SDL_UnlockSurface(s);
        if ((s->flags & SDL_SRCCOLORKEY) && (pixel & ~s->format->Amask) == (s->format->colorkey & ~s->format->Amask)) {
            return false;
        }
        Uint8 r, g, b, a;
        SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
        const int alfa = s->format->Amask != 0 ? a : (s->flags & SDL_SRCALPHA) ? s->format->alpha : 255;
        return alfa >= 128;
    }

    static Pantalla* mundo;
    static Paleta* imagenes;
    static int etapa_;
    static int anchoReloj, altoReloj;
};

Pantalla* EtapaVisible::mundo = nullptr;
Paleta* EtapaVisible::imagenes = nullptr;
int EtapaVisible::etapa_ = 0;
int EtapaVisible::anchoReloj = 0;
int EtapaVisible::altoReloj = 0;

TEST_P(EtapaVisible, every_cube_a_moflo_can_reach_and_every_goal_is_shown_whole)
{
    const int etapa = GetParam();
    etapa_ = etapa;
    mundo->loadPantalla(etapa);
    std::vector<Celda> moflos;
    std::set<Celda> objetivos;
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                if (mundo->getTipoObjeto(etapa, n, f, c) == OBJETO_MOFLO) {
                    moflos.push_back({n, f, c});
                }
                const int tipo = mundo->getTipoBloque(etapa, n, f, c);
                if (tipo == CUBO_OBJETIVO || (esGema(tipo) && !esBonus(etapa))) {
                    objetivos.insert({n, f, c});
                }
            }
        }
    }
    ASSERT_FALSE(moflos.empty());
    const std::set<Celda> alcanzados = Alcance(*mundo, etapa).desde(moflos);
    std::set<Celda> vistos = alcanzados;
    vistos.insert(objetivos.begin(), objetivos.end());
    std::set<Celda> cortados;
    for (const Celda& x : vistos) {
        if (!enteroEnElCampo(x)) {
            cortados.insert(x);
        }
    }
    EXPECT_TRUE(cortados.empty()) << "cut off by an edge (level, row, column):" << describir(cortados);
    std::set<Celda> bajoReloj;
    for (const Celda& m : moflos) {
        if (bajoElReloj(m)) {
            bajoReloj.insert(m);
        }
    }
    EXPECT_TRUE(bajoReloj.empty()) << "moflos starting under the countdown:" << describir(bajoReloj);
    std::set<Celda> pisadasBajoReloj;
    std::set<Celda> bajoElRelojOVistos = alcanzados;
    bajoElRelojOVistos.insert(objetivos.begin(), objetivos.end());
    for (const Celda& x : bajoElRelojOVistos) {
        if (pisadaBajoElReloj(x)) {
            pisadasBajoReloj.insert(x);
        }
    }
    EXPECT_TRUE(pisadasBajoReloj.empty()) << "cubes a moflo can reach, goals or gems under the countdown:"
                                          << describir(pisadasBajoReloj);
    for (const Celda& m : moflos) {
        EXPECT_GE(parteVisible(m, imagenes->getObjeto(OBJETO_MOFLO | DERABJ | ACCION_CAMINANDO)), 0.25) << "moflo at (" << m.n << ", " << m.f << ", " << m.c
                                         << ") hidden behind the blocks in front of it";
    }
}

// Apples and clocks are picked up by a moflo walking onto them, so the
// player must tell at the start which cubes carry one and which kind: each
// is drawn whole inside the playfield, clear of the countdown, and at least
// half of its picture is left in sight by the blocks in front of it.
TEST_P(EtapaVisible, every_apple_and_clock_is_whole_on_screen_and_half_in_sight)
{
    const int etapa = GetParam();
    etapa_ = etapa;
    mundo->loadPantalla(etapa);
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                const int tipo = mundo->getTipoObjeto(etapa, n, f, c);
                if (tipo != OBJETO_MANZANA && tipo != OBJETO_RELOJ_VERDE && tipo != OBJETO_RELOJ_ROJO) {
                    continue;
                }
                SDL_Surface* figura = imagenes->getObjeto(tipo);
                ASSERT_NE(figura, nullptr);
                const int x = CELDA * c + BASE_OBJETO, y = CELDA * f + BASE_OBJETO;
                const std::string donde = describir({{n, f, c}});
                EXPECT_TRUE(x >= 0 && x + figura->w <= ANCHO && y >= 0 && y + figura->h <= ALTO_CAMPO)
                    << "cut off by an edge:" << donde;
                EXPECT_FALSE(bajoElReloj(x, y, figura->w, figura->h)) << "under the countdown:" << donde;
                EXPECT_GE(parteVisible({n, f, c}, figura), MITAD)
                    << "hidden behind the blocks in front of it:" << donde;
            }
        }
    }
}

std::vector<int> etapasDisenadas()
{
    std::vector<int> etapas;
    for (int etapa = 1; etapa < NUMERO_PANTALLAS; etapa++) {
        if (etapa != 6) {  // stages 0 and 6 are laid out as given
            etapas.push_back(etapa);
        }
    }
    return etapas;
}

INSTANTIATE_TEST_SUITE_P(Disenadas, EtapaVisible, ::testing::ValuesIn(etapasDisenadas()),
                         [](const ::testing::TestParamInfo<int>& etapa) {
                             char nombre[16];
                             std::snprintf(nombre, sizeof nombre, "etapa_%02d", etapa.param);
                             return std::string(nombre);
                         });

}  // namespace
