// The playfield's pictures kept apart, on the pixels the renderer draws:
// every block kind, over the sea and with its level shade, looks unlike
// every other kind at every level; and both block pointers stand out on
// every block, shade and sea they can lie over, and from each other.
#include "main.h"
#include "paleta.h"
#include "pantalla.h"
#include "test_contraste_apoyo.h"
#include "test_paleta_apoyo.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// CIEDE2000 differences a player tells apart at a glance: between the top
// faces of two block kinds, between a pointer and what lies under it, and
// between the two pointers where they differ.
constexpr double DISTANCIA_TIPOS = 15;
constexpr double DISTANCIA_PUNTERO = 20;
constexpr double DISTANCIA_ESTADOS = 15;
constexpr int PIXELES_MARCA = 30;  // a mark that shows, as a bar of 10 by 3 pixels

constexpr int ANCHO_CUBO = 40, ALTO_CUBO = 60, MITAD_CUBO = 20;
constexpr int DESPLAZAMIENTO_FRAME = 8;  // frame field of block and background cells
constexpr int FRAMES_MAR = 13;
constexpr int SOMBRA_SUELO = 23;

// The top diamond of a cube picture, its outline left out.
bool enCima(int x, int y)
{
    return std::abs(x + 0.5 - MITAD_CUBO) + std::abs(y + 0.5 - MITAD_CUBO) < MITAD_CUBO - 1;
}

struct Tipo {
    const char* nombre;
    int tipo;
    int frames;
};

// CUBO_DOCE shows the earth's picture on purpose and is left out.
const Tipo TIPOS[] = {
    {"red", CUBO_ROJO, 1},          {"green", CUBO_VERDE, 1},       {"grey path", CUBO_GRIS, 1},
    {"gold", CUBO_ORO, 1},          {"sapphire", CUBO_ZAFIRO, 1},   {"emerald", CUBO_ESMERALDA, 1},
    {"ruby", CUBO_RUBI, 1},         {"diamond", CUBO_DIAMANTE, 1},  {"goal", CUBO_OBJETIVO, 1},
    {"spikes", CUBO_PINCHOS, 1},    {"earth", CUBO_TIERRA, 4},      {"lava", CUBO_LABA, 4},
};

Rgb leer(SDL_Surface* s, int x, int y)
{
    const Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {double(r), double(g), double(b)};
}

Uint32 empaquetar(const Rgb& c)
{
    return (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | Uint32(c.b);
}

Rgb desempaquetar(Uint32 v)
{
    return {double((v >> 16) & 0xFF), double((v >> 8) & 0xFF), double(v & 0xFF)};
}

// A block kind drawn by the renderer in cell (0, 0) over the sea.
struct Muestra {
    const Tipo* tipo;
    int nivel, frame;
    cmsCIELab cima;             // the mean colour of its top face
    std::vector<Uint32> pixeles;  // the whole 40x60 cell, sea around it included
};

class Contraste : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        paleta_prueba::abrirPantalla();
        screen = SDL_GetVideoSurface();
        paleta = new Paleta;
        color = new Colorimetria;
        muestras = new std::vector<Muestra>;
        for (const Tipo& t : TIPOS) {
            for (int frame = 0; frame < t.frames; frame++) {
                for (int nivel = 0; nivel < NUMERO_NIVELES; nivel++) {
                    muestras->push_back(dibujar(t, nivel, frame));
                }
            }
        }
    }
    static void TearDownTestSuite()
    {
        delete muestras;
        delete color;
        delete paleta;
        paleta = nullptr;
        muestras = nullptr;
        color = nullptr;
    }

    static void mar(int frame)
    {
        SDL_Surface* tile = paleta->getFondo(FONDO_MAR | (frame << DESPLAZAMIENTO_FRAME));
        pintarImagen(tile, 0, 0);
        pintarImagen(tile, 0, TAMANO_FONDO);
    }

    static std::vector<Uint32> celda()
    {
        std::vector<Uint32> r;
        SDL_LockSurface(screen);
        for (int y = 0; y < ALTO_CUBO; y++) {
            for (int x = 0; x < ANCHO_CUBO; x++) {
                r.push_back(empaquetar(leer(screen, x, y)));
            }
        }
        SDL_UnlockSurface(screen);
        return r;
    }

    static Muestra dibujar(const Tipo& t, int nivel, int frame)
    {
        mar(0);
        pintarBloque(nivel, 0, 0, t.tipo | (frame << DESPLAZAMIENTO_FRAME));
        Muestra m{&t, nivel, frame, {}, celda()};
        Rgb suma{0, 0, 0};
        int n = 0;
        for (int y = 0; y < ALTO_CUBO; y++) {
            for (int x = 0; x < ANCHO_CUBO; x++) {
                if (enCima(x, y)) {
                    const Rgb c = desempaquetar(m.pixeles[y * ANCHO_CUBO + x]);
                    suma = {suma.r + c.r, suma.g + c.g, suma.b + c.b};
                    n++;
                }
            }
        }
        m.cima = color->lab({suma.r / n, suma.g / n, suma.b / n});
        return m;
    }

    static Colorimetria* color;
    static std::vector<Muestra>* muestras;
};
Colorimetria* Contraste::color = nullptr;
std::vector<Muestra>* Contraste::muestras = nullptr;

std::string nombre(const Muestra& m)
{
    std::ostringstream s;
    s << m.tipo->nombre << " (level " << m.nivel;
    if (m.tipo->frames > 1) {
        s << ", frame " << m.frame;
    }
    s << ")";
    return s.str();
}

TEST_F(Contraste, every_block_kind_looks_unlike_every_other_at_every_level_shade)
{
    // The closest pair of samples for each pair of kinds.
    struct Par {
        double distancia;
        const Muestra* a;
        const Muestra* b;
    };
    std::map<std::pair<const Tipo*, const Tipo*>, Par> peores;
    for (const Muestra& a : *muestras) {
        for (const Muestra& b : *muestras) {
            if (a.tipo >= b.tipo) {
                continue;
            }
            const double d = Colorimetria::distancia(a.cima, b.cima);
            auto it = peores.find({a.tipo, b.tipo});
            if (it == peores.end() || d < it->second.distancia) {
                peores[{a.tipo, b.tipo}] = {d, &a, &b};
            }
        }
    }
    double menor = 1e9;
    for (const auto& [tipos, par] : peores) {
        menor = std::min(menor, par.distancia);
        EXPECT_GE(par.distancia, DISTANCIA_TIPOS) << nombre(*par.a) << " and " << nombre(*par.b);
    }
    RecordProperty("closest_kinds", std::to_string(menor));
}

// A pointer picture as prepared: the position, colour and alpha of every
// pixel it draws.
struct PixelPuntero {
    int x, y;
    Rgb color;
    int alfa;
};

std::vector<PixelPuntero> pixelesPuntero(SDL_Surface* s)
{
    std::vector<PixelPuntero> r;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; y++) {
        for (int x = 0; x < s->w; x++) {
            const Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
            Uint8 cr, cg, cb, ca;
            SDL_GetRGBA(v, s->format, &cr, &cg, &cb, &ca);
            int alfa = ca;
            if (s->format->Amask == 0) {
                const bool clave = (s->flags & SDL_SRCCOLORKEY) && v == s->format->colorkey;
                alfa = clave ? 0 : ((s->flags & SDL_SRCALPHA) ? s->format->alpha : 255);
            }
            if (alfa > 0) {
                r.push_back({x, y, {double(cr), double(cg), double(cb)}, alfa});
            }
        }
    }
    SDL_UnlockSurface(s);
    return r;
}

Rgb sobre(const PixelPuntero& p, const Rgb& fondo)
{
    const double a = p.alfa / 255.0;
    return {p.color.r * a + fondo.r * (1 - a), p.color.g * a + fondo.g * (1 - a), p.color.b * a + fondo.b * (1 - a)};
}

class ContrastePuntero : public Contraste {
protected:
    // Every colour a pointer can lie over: the cells of every block kind at
    // every level shade, every frame of the sea, and the ground shadow on it.
    static std::set<Uint32> superficies()
    {
        std::set<Uint32> r;
        for (const Muestra& m : *muestras) {
            r.insert(m.pixeles.begin(), m.pixeles.end());
        }
        for (int frame = 0; frame < FRAMES_MAR; frame++) {
            mar(frame);
            for (Uint32 c : celda()) {
                r.insert(c);
            }
            pintarImagen(paleta->getSombra(SOMBRA_SUELO), 0, 0);
            for (Uint32 c : celda()) {
                r.insert(c);
            }
        }
        return r;
    }
};

TEST_F(ContrastePuntero, both_pointers_stand_out_on_every_surface_all_along_their_outline)
{
    const std::set<Uint32> fondos = superficies();
    for (int tipo : {PUNTERO_CUBO, PUNTERO_CUBO_2}) {
        const std::vector<PixelPuntero> puntero = pixelesPuntero(paleta->getPuntero(tipo));
        ASSERT_FALSE(puntero.empty());
        // The few colours the picture is drawn in, and which of them each pixel has.
        std::vector<PixelPuntero> tintas;
        std::vector<size_t> tinta(puntero.size());
        std::map<std::pair<int, int>, size_t> donde;
        for (size_t i = 0; i < puntero.size(); i++) {
            const PixelPuntero& p = puntero[i];
            size_t k = 0;
            while (k < tintas.size() && (empaquetar(tintas[k].color) != empaquetar(p.color) || tintas[k].alfa != p.alfa)) {
                k++;
            }
            if (k == tintas.size()) {
                tintas.push_back(p);
            }
            tinta[i] = k;
            donde[{p.x, p.y}] = i;
        }
        // Every pixel of the wireframe has, itself or a neighbour, a pixel
        // that stands out from the surface under it.
        int peorOcultos = 0;
        Uint32 peorFondo = 0;
        int xOculto = 0, yOculto = 0;
        double menor = 1e9;
        for (Uint32 f : fondos) {
            const Rgb fondo = desempaquetar(f);
            const cmsCIELab labFondo = color->lab(fondo);
            std::vector<bool> destaca(tintas.size());
            double mejor = 0;
            for (size_t k = 0; k < tintas.size(); k++) {
                const double d = Colorimetria::distancia(color->lab(sobre(tintas[k], fondo)), labFondo);
                destaca[k] = d >= DISTANCIA_PUNTERO;
                mejor = std::max(mejor, d);
            }
            menor = std::min(menor, mejor);
            int ocultos = 0, x = 0, y = 0;
            for (const PixelPuntero& p : puntero) {
                bool visto = false;
                for (int dy = -1; dy <= 1 && !visto; dy++) {
                    for (int dx = -1; dx <= 1 && !visto; dx++) {
                        auto it = donde.find({p.x + dx, p.y + dy});
                        visto = it != donde.end() && destaca[tinta[it->second]];
                    }
                }
                if (!visto && ocultos++ == 0) {
                    x = p.x;
                    y = p.y;
                }
            }
            if (ocultos > peorOcultos) {
                peorOcultos = ocultos;
                peorFondo = f;
                xOculto = x;
                yOculto = y;
            }
        }
        EXPECT_EQ(peorOcultos, 0) << "pointer " << tipo << ": " << peorOcultos << " of " << puntero.size()
                                  << " pixels lost on the colour 0x" << std::hex << peorFondo << std::dec
                                  << ", the first at (" << xOculto << ", " << yOculto << ")";
        RecordProperty("weakest_contrast_" + std::to_string(tipo), std::to_string(menor));
    }
}

// How many pixels of the two pointer pictures, drawn over one surface
// colour, look unlike: where one draws and the other leaves the surface, or
// both draw in colours apart.
int pixelesDistintos(const std::vector<PixelPuntero>& a, const std::vector<PixelPuntero>& b, const Rgb& fondo,
                     const Colorimetria& color)
{
    std::map<std::pair<int, int>, std::pair<Rgb, Rgb>> pixeles;
    for (const PixelPuntero& p : a) {
        pixeles.emplace(std::pair{p.x, p.y}, std::pair{fondo, fondo}).first->second.first = sobre(p, fondo);
    }
    for (const PixelPuntero& p : b) {
        pixeles.emplace(std::pair{p.x, p.y}, std::pair{fondo, fondo}).first->second.second = sobre(p, fondo);
    }
    int r = 0;
    for (const auto& [donde, colores] : pixeles) {
        r += Colorimetria::distancia(color.lab(colores.first), color.lab(colores.second)) >= DISTANCIA_ESTADOS;
    }
    return r;
}

// The two pointers are drawn in the same two inks, light and dark, the ones
// that stand out by lightness for every eye: the not-allowed one is told by
// its mark, a bar across the top that must show over every surface.
TEST_F(ContrastePuntero, allowed_and_not_allowed_never_look_alike)
{
    const std::vector<PixelPuntero> prohibido = pixelesPuntero(paleta->getPuntero(PUNTERO_CUBO));
    const std::vector<PixelPuntero> permitido = pixelesPuntero(paleta->getPuntero(PUNTERO_CUBO_2));
    ASSERT_FALSE(prohibido.empty());
    ASSERT_FALSE(permitido.empty());
    int menor = 1 << 30;
    Uint32 peorFondo = 0;
    for (Uint32 f : superficies()) {
        const int n = pixelesDistintos(prohibido, permitido, desempaquetar(f), *color);
        if (n < menor) {
            menor = n;
            peorFondo = f;
        }
    }
    EXPECT_GE(menor, PIXELES_MARCA) << "on the colour 0x" << std::hex << peorFondo;
    RecordProperty("closest_states", std::to_string(menor));
}

}  // namespace
