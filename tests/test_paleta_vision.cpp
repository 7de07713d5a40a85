// Readable for every eye, on the frames the renderer draws: fields of every
// block kind at every level shade, moflos standing on them and both block
// pointers over them, seen with normal vision and through the simulations of
// the three colour blindnesses.
//
// A figure stands out where its edge does: at every pixel of its outline
// (a pixel of the figure beside one of the surface), the outline pixel or
// one of the figure's pixels touching it has a contrast ratio of at least 3
// with the surface pixel beside it. So a dark line round a light body holds
// on light and dark surfaces alike, and a figure the colour of the ground it
// stands on fails.
//
// And the materials a player must tell apart differ in a greyscale view of
// the frame too: by their lightness, and by the shape of the pattern on
// their top in the greyscale of every eye, so that two cubes cut alike are
// not told apart by their lightness alone. The two clocks, which do opposite
// things, differ in that view as well.
#include "dibujo.h"
#include "paleta.h"
#include "test_contraste_apoyo.h"
#include "test_shell_apoyo.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr double CONTRASTE_MINIMO = 3;
// The mean lightness difference (CIELAB L*, pixel by pixel over the top)
// that keeps two materials side by side apart in greyscale: a few times the
// least difference an eye sees. Two pictures that differ in hue alone score
// about nothing; a shared pattern in another lightness, or another pattern,
// scores more.
constexpr double DISTANCIA_GRISES = 6;

// The same least difference (RMS L*) for the part of a top's pattern that no
// change of the other top's overall lightness or contrast can make.
constexpr double DISTANCIA_FORMA = 6;

constexpr int DESPLAZAMIENTO_FRAME = 8;
constexpr int FRAMES_MAR = 13;
constexpr int NIVELES_PROBADOS = 8;  // the level shades change up to level 7
constexpr int LADO_MOFLO = 20, MITAD = 20, ANCHO_CUBO = 40, ALTO_CUBO = 60;
constexpr int BASE_OBJETO = 10;  // a standing moflo is drawn this far into its cell

// The field: blocks on the cells of one parity, as on the floor.
constexpr int PRIMERA_FILA = 3, ULTIMA_FILA = 16;
bool enCampo(int f, int c) { return (f + c) % 2 == 1; }
// Moflos on row 12, four columns apart so that no two touch, in the four
// directions and both walking pictures.
constexpr int FILA_MOFLOS = 12;
constexpr int COLUMNAS_MOFLOS[] = {1, 5, 9, 13, 17, 21, 25, 29};
constexpr int DIRECCIONES[] = {DERARR, DERABJ, IZQABJ, IZQARR};
// The pointers stand on the blocks of row 7 (the pointer's own cell is the
// row above); on the open sea, on the floor cells of row 6.
constexpr int FILA_PUNTEROS = 6;
constexpr int COLUMNA_PERMITIDO = 6, COLUMNA_PROHIBIDO = 14;
// The walking moflo of the i-th column of moflos.
int celdaMoflo(int i)
{
    return (CELDA_MOFLO & ~(MASCARA_DIRECCION | MASCARA_FRAME_OBJETO)) | DIRECCIONES[i % 4] | ((i / 4) << 4);
}

// A top of the field away from every figure, for the greyscale view.
constexpr int FILA_MUESTRA = 9, COLUMNA_MUESTRA = 22;
// The two clocks lie on row 15, clear of every other figure, on two tops
// drawn alike (but for a blend's rounding).
constexpr int FILA_RELOJES = 15;
constexpr int COLUMNAS_RELOJES[] = {4, 12};
constexpr int RELOJES[] = {CELDA_RELOJ_VERDE, CELDA_RELOJ_ROJO};
// The mean lightness difference (L*) between the two clocks lying side by
// side, over the pixels either covers: a small figure read at a glance needs
// several times what keeps two whole fields apart.
constexpr double DISTANCIA_RELOJES = 3 * DISTANCIA_GRISES;

struct Superficie {
    const char* nombre;
    int tipo;    // block kind, 0 for the open sea
    int frames;  // frames of its picture
};

const Superficie SUPERFICIES[] = {
    {"red", CUBO_ROJO, 1},        {"grass", CUBO_VERDE, 1},      {"grey walked-on", CUBO_GRIS, 1},
    {"gold", CUBO_ORO, 1},        {"sapphire", CUBO_ZAFIRO, 1},  {"emerald", CUBO_ESMERALDA, 1},
    {"ruby", CUBO_RUBI, 1},       {"diamond", CUBO_DIAMANTE, 1}, {"goal", CUBO_OBJETIVO, 1},
    {"spikes", CUBO_PINCHOS, 1},  {"earth", CUBO_TIERRA, 4},     {"lava", CUBO_LABA, 4},
    {"open sea", 0, FRAMES_MAR},
};

// The materials kept apart in greyscale (red is in no stage).
const char* const MATERIALES[] = {"grass", "grey walked-on", "gold",   "sapphire", "emerald",
                                  "ruby",  "diamond",        "goal",   "spikes",   "earth",  "lava"};

struct Zona {
    int x0, y0, x1, y1;
};

using Cuadro = std::vector<Uint32>;  // the screen as 0xRRGGBB, row by row

Rgb rgb(Uint32 v)
{
    return {double((v >> 16) & 0xFF), double((v >> 8) & 0xFF), double(v & 0xFF)};
}

// Relative luminance by vision, cached: a frame shows few colours.
class Luminancias {
public:
    double operator()(Uint32 color, int vision)
    {
        auto& cache = caches[vision];
        auto it = cache.find(color);
        if (it == cache.end()) {
            it = cache.emplace(color, luminancia(rgb(color), VISIONES[vision])).first;
        }
        return it->second;
    }

private:
    std::unordered_map<Uint32, double> caches[std::size(VISIONES)];
};

// The weakest contrast along a figure's edge, and where it lies.
struct Borde {
    double menor = 1e9;
    int x = 0, y = 0;
    Uint32 figura = 0, superficie = 0;  // the colours met there
};

// Which pixels of the screen a figure covers.
using Figura = std::vector<bool>;

// What `con` shows differently from `sin` inside the zone: a translucent
// figure, less what the blocks in front of it cover.
Figura cambiado(const Cuadro& con, const Cuadro& sin, const Zona& z)
{
    Figura r(con.size());
    for (int y = std::max(z.y0, 0); y < std::min(z.y1, ALTO_PANTALLA); y++) {
        for (int x = std::max(z.x0, 0); x < std::min(z.x1, ANCHO_PANTALLA); x++) {
            r[y * ANCHO_PANTALLA + x] = con[y * ANCHO_PANTALLA + x] != sin[y * ANCHO_PANTALLA + x];
        }
    }
    return r;
}

// The pixels an opaque keyed picture drawn at (x0, y0) covers, also those
// that happen to show the colour under them.
Figura silueta(SDL_Surface* imagen, int x0, int y0)
{
    Figura r(ANCHO_PANTALLA * ALTO_PANTALLA);
    SDL_LockSurface(imagen);
    for (int y = 0; y < imagen->h; y++) {
        for (int x = 0; x < imagen->w; x++) {
            const Uint32 v =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(imagen->pixels) + y * imagen->pitch)[x];
            const bool clave = (imagen->flags & SDL_SRCCOLORKEY) && v == imagen->format->colorkey;
            const int sx = x0 + x, sy = y0 + y;
            if (!clave && sx >= 0 && sx < ANCHO_PANTALLA && sy >= 0 && sy < ALTO_PANTALLA) {
                r[sy * ANCHO_PANTALLA + sx] = true;
            }
        }
    }
    SDL_UnlockSurface(imagen);
    return r;
}

Borde borde(const Cuadro& con, const Figura& figura, const Zona& z, int vision, Luminancias& lum)
{
    auto dentro = [&](int x, int y) {
        return x >= 0 && x < ANCHO_PANTALLA && y >= 0 && y < ALTO_PANTALLA && figura[y * ANCHO_PANTALLA + x];
    };
    Borde r;
    for (int y = z.y0; y < z.y1; y++) {
        for (int x = z.x0; x < z.x1; x++) {
            if (!dentro(x, y)) {
                continue;
            }
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int qx = x + dx, qy = y + dy;
                if (qx < 0 || qx >= ANCHO_PANTALLA || qy < 0 || qy >= ALTO_PANTALLA || dentro(qx, qy)) {
                    continue;
                }
                // the surface beside the edge, as the eye takes it in: the mean
                // of its pixels around q
                double fuera = 0;
                int n = 0;
                for (int vy = qy - 1; vy <= qy + 1; vy++) {
                    for (int vx = qx - 1; vx <= qx + 1; vx++) {
                        if (vx >= 0 && vx < ANCHO_PANTALLA && vy >= 0 && vy < ALTO_PANTALLA && !dentro(vx, vy)) {
                            fuera += lum(con[vy * ANCHO_PANTALLA + vx], vision);
                            n++;
                        }
                    }
                }
                fuera /= n;
                double c = 0;
                Uint32 mejor = 0;
                for (int vy = y - 1; vy <= y + 1; vy++) {
                    for (int vx = x - 1; vx <= x + 1; vx++) {
                        const double cv =
                            dentro(vx, vy) ? razonContraste(lum(con[vy * ANCHO_PANTALLA + vx], vision), fuera) : 0;
                        if (cv > c) {
                            c = cv;
                            mejor = con[vy * ANCHO_PANTALLA + vx];
                        }
                    }
                }
                if (c < r.menor) {
                    r = {c, x, y, mejor, con[qy * ANCHO_PANTALLA + qx]};
                }
            }
        }
    }
    return r;
}

// CIELAB lightness of a relative luminance.
double claridad(double y)
{
    const double f = y > 216.0 / 24389 ? std::cbrt(y) : (24389.0 / 27 * y + 16) / 116;
    return 116 * f - 16;
}

// One surface as the frames show it.
struct Caso {
    const Superficie* superficie;
    int nivel, frame;
    Cuadro sin, con;  // the field alone, and with the moflos and pointers
};

std::string nombre(const Caso& c)
{
    std::string s = c.superficie->nombre;
    if (c.superficie->tipo != 0) {
        s += " level " + std::to_string(c.nivel);
    }
    if (c.superficie->frames > 1) {
        s += " frame " + std::to_string(c.frame);
    }
    return s;
}

class ParaTodoOjo : public JuegoPrueba {
protected:
    void SetUp() override
    {
        JuegoPrueba::SetUp();
        jugarEnEtapaVacia();
    }

    static Cuadro leer()
    {
        Cuadro r(ANCHO_PANTALLA * ALTO_PANTALLA);
        SDL_LockSurface(screen);
        for (int y = 0; y < ALTO_PANTALLA; y++) {
            const Uint32* fila =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(screen->pixels) + y * screen->pitch);
            for (int x = 0; x < ANCHO_PANTALLA; x++) {
                Uint8 cr, cg, cb;
                SDL_GetRGB(fila[x], screen->format, &cr, &cg, &cb);
                r[y * ANCHO_PANTALLA + x] = (Uint32(cr) << 16) | (Uint32(cg) << 8) | cb;
            }
        }
        SDL_UnlockSurface(screen);
        return r;
    }

    static void campo(const Superficie& s, int nivel, int frame)
    {
        for (int f = PRIMERA_FILA; f <= ULTIMA_FILA; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                if (!enCampo(f, c)) {
                    continue;
                }
                if (s.tipo == 0) {
                    continue;
                }
                pantalla->crearBloque(p, nivel, f, c, s.tipo | CELDA_BLOQUE_BASE);
                int& celda = AccesoCelda::bloque(p, nivel, f, c);
                celda = (celda & ~MASCARA_FRAME_BLOQUE) | (frame << DESPLAZAMIENTO_FRAME);
            }
        }
        if (s.tipo == 0) {
            for (int f = 0; f < NUMERO_FILAS / 2; f++) {
                for (int c = 0; c < NUMERO_COLUMNAS / 2; c++) {
                    int& celda = AccesoPruebasPantalla::fondo(*pantalla, p, f, c);
                    celda = (celda & ~MASCARA_FRAME_FONDO) | (frame << DESPLAZAMIENTO_FRAME);
                }
            }
        }
    }

    // The moflos and the clocks stand on the blocks (the sea has none) and
    // the pointers lie where the mouse puts them: the allowed one on its
    // block, the other beside it in the same pass.
    static void figuras(const Superficie& s, int nivel)
    {
        if (s.tipo != 0) {
            for (size_t i = 0; i < std::size(COLUMNAS_MOFLOS); i++) {
                AccesoCelda::objeto(p, nivel, FILA_MOFLOS, COLUMNAS_MOFLOS[i]) = celdaMoflo(static_cast<int>(i));
            }
            for (size_t i = 0; i < std::size(RELOJES); i++) {
                AccesoCelda::objeto(p, nivel, FILA_RELOJES, COLUMNAS_RELOJES[i]) = RELOJES[i];
            }
        }
        const int columna = s.tipo != 0 ? COLUMNA_PERMITIDO : COLUMNA_PERMITIDO + 1;
        gestionarMovimientoRaton(TAMANO_CELDA * columna + MITAD / 2, TAMANO_CELDA * FILA_PUNTEROS + MITAD / 2);
        pantalla->crearTipoPuntero(FILA_PUNTEROS, COLUMNA_PROHIBIDO + columna - COLUMNA_PERMITIDO, PUNTERO_CUBO);
    }

    static std::vector<Caso>& casos()
    {
        static std::vector<Caso> r;
        if (!r.empty()) {
            return r;
        }
        JuegoPrueba::SetUpTestSuite();
        ParaTodoOjo v;
        for (const Superficie& s : SUPERFICIES) {
            for (int nivel = 0; nivel < (s.tipo != 0 ? NIVELES_PROBADOS : 1); nivel++) {
                for (int frame = 0; frame < s.frames; frame++) {
                    v.SetUp();
                    campo(s, nivel, frame);
                    pintarPantallaEntera(p);
                    Caso caso{&s, nivel, frame, leer(), {}};
                    v.SetUp();
                    campo(s, nivel, frame);
                    figuras(s, nivel);
                    pintarPantallaEntera(p);
                    caso.con = leer();
                    r.push_back(std::move(caso));
                }
            }
        }
        v.TearDown();
        return r;
    }

    void TestBody() override {}
};

// The weakest edge contrast of a kind of figure on each surface, by vision.
struct Tabla {
    std::map<std::string, std::vector<Borde>> peor;  // surface name -> one per vision

    void anotar(const Superficie& s, int vision, const Borde& b)
    {
        auto& fila = peor[s.nombre];
        fila.resize(std::size(VISIONES));
        if (b.menor < fila[vision].menor) {
            fila[vision] = b;
        }
    }

    void imprimir(const char* figura) const
    {
        std::printf("%s: weakest edge contrast\n%-16s", figura, "surface");
        for (const Vision& v : VISIONES) {
            std::printf(" %12s", v.nombre);
        }
        std::printf("\n");
        for (const auto& [superficie, fila] : peor) {
            std::printf("%-16s", superficie.c_str());
            for (const Borde& b : fila) {
                std::printf(" %12.2f", b.menor);
            }
            std::printf("\n");
        }
    }
};

TEST_F(ParaTodoOjo, moflo_stands_out_from_every_block_it_can_stand_on_for_every_eye)
{
    Luminancias lum;
    Tabla tabla;
    for (const Caso& caso : casos()) {
        if (caso.superficie->tipo == 0) {
            continue;
        }
        for (size_t i = 0; i < std::size(COLUMNAS_MOFLOS); i++) {
            const int c = COLUMNAS_MOFLOS[i];
            const int x = TAMANO_CELDA * c + BASE_OBJETO, y = TAMANO_CELDA * FILA_MOFLOS + BASE_OBJETO;
            const Zona z{x, y, x + LADO_MOFLO, y + LADO_MOFLO};
            constexpr int IMAGEN = MASCARA_TIPO_OBJETO | MASCARA_DIRECCION | MASCARA_ACCION | MASCARA_FRAME_OBJETO;
            const Figura moflo = silueta(paleta->getObjeto(celdaMoflo(static_cast<int>(i)) & IMAGEN), x, y);
            for (size_t v = 0; v < std::size(VISIONES); v++) {
                const Borde b = borde(caso.con, moflo, z, static_cast<int>(v), lum);
                ASSERT_LT(b.menor, 1e9) << nombre(caso) << ": the moflo is drawn";
                tabla.anotar(*caso.superficie, static_cast<int>(v), b);
                EXPECT_GE(b.menor, CONTRASTE_MINIMO)
                    << "the moflo of column " << c << " on " << nombre(caso) << ", " << VISIONES[v].nombre
                    << ": at (" << b.x - x << ", " << b.y - y << ") of its picture, 0x" << std::hex << b.figura
                    << " beside 0x" << b.superficie << std::dec;
            }
        }
    }
    tabla.imprimir("moflo");
}

TEST_F(ParaTodoOjo, both_pointers_stand_out_from_every_surface_for_every_eye)
{
    Luminancias lum;
    Tabla tablas[2];
    for (const Caso& caso : casos()) {
        const int desplazamiento = caso.superficie->tipo != 0 ? 0 : 1;
        const int columnas[2] = {COLUMNA_PERMITIDO + desplazamiento, COLUMNA_PROHIBIDO + desplazamiento};
        for (int i = 0; i < 2; i++) {
            const int x = TAMANO_CELDA * columnas[i], y = TAMANO_CELDA * FILA_PUNTEROS;
            const Zona z{x, y, x + ANCHO_CUBO, y + ALTO_CUBO};
            const Figura puntero = cambiado(caso.con, caso.sin, z);
            for (size_t v = 0; v < std::size(VISIONES); v++) {
                const Borde b = borde(caso.con, puntero, z, static_cast<int>(v), lum);
                ASSERT_LT(b.menor, 1e9) << nombre(caso) << ": the pointer is drawn";
                tablas[i].anotar(*caso.superficie, static_cast<int>(v), b);
                EXPECT_GE(b.menor, CONTRASTE_MINIMO)
                    << (i == 0 ? "the allowed" : "the not-allowed") << " pointer on " << nombre(caso) << ", "
                    << VISIONES[v].nombre << ": at (" << b.x - x << ", " << b.y - y << ") of its picture, 0x" << std::hex << b.figura
                    << " beside 0x" << b.superficie << std::dec;
            }
        }
    }
    tablas[0].imprimir("allowed pointer");
    tablas[1].imprimir("not-allowed pointer");
}

// The top of one field cell in greyscale (L* as the eye of `vision` sees
// it), for every case of every material.
struct Gris {
    const Caso* caso;
    std::vector<double> claridades;
};
using Grises = std::map<std::string, std::vector<Gris>>;

Grises grises(const std::vector<Caso>& casos, int vision, Luminancias& lum)
{
    Grises r;
    const int x0 = TAMANO_CELDA * COLUMNA_MUESTRA, y0 = TAMANO_CELDA * FILA_MUESTRA;
    for (const Caso& caso : casos) {
        Gris g{&caso, {}};
        for (int y = 0; y < 2 * MITAD; y++) {
            for (int x = 0; x < 2 * MITAD; x++) {
                if (std::abs(x + 0.5 - MITAD) + std::abs(y + 0.5 - MITAD) < MITAD - 1) {
                    g.claridades.push_back(claridad(lum(caso.sin[(y0 + y) * ANCHO_PANTALLA + x0 + x], vision)));
                }
            }
        }
        r[caso.superficie->nombre].push_back(std::move(g));
    }
    return r;
}

// Every pair of materials seen side by side, on one level: the distance of
// the closest pair of their cases must reach `minima`.
template <class Distancia>
double separados(const Grises& g, const char* vista, double minima, Distancia distancia)
{
    double menor = 1e9;
    for (const char* a : MATERIALES) {
        for (const char* b : MATERIALES) {
            if (std::string(a) >= b) {
                continue;
            }
            double peor = 1e9;
            const Caso *ca = nullptr, *cb = nullptr;
            for (const Gris& ga : g.at(a)) {
                for (const Gris& gb : g.at(b)) {
                    if (ga.caso->nivel != gb.caso->nivel) {
                        continue;
                    }
                    const double d = distancia(ga.claridades, gb.claridades);
                    if (d < peor) {
                        peor = d;
                        ca = ga.caso;
                        cb = gb.caso;
                    }
                }
            }
            EXPECT_NE(ca, nullptr) << a << " and " << b;
            if (ca == nullptr) {
                continue;
            }
            menor = std::min(menor, peor);
            std::printf("%-14s %-15s %-15s %6.1f\n", vista, a, b, peor);
            EXPECT_GE(peor, minima) << vista << ": " << nombre(*ca) << " and " << nombre(*cb);
        }
    }
    return menor;
}

// The mean lightness difference (L*), pixel by pixel.
double diferenciaMedia(const std::vector<double>& a, const std::vector<double>& b)
{
    double suma = 0;
    for (size_t i = 0; i < a.size(); i++) {
        suma += std::abs(a[i] - b[i]);
    }
    return suma / a.size();
}

// How much of one top's pattern no change of the other's overall lightness
// or contrast explains: the RMS departure (L*) of the more textured top from
// the best fit of it drawn from the other one's pattern, σ √(1 − r²). Tops
// that differ in hue, in overall lightness or in the strength of one shared
// pattern score nothing; another pattern scores its whole strength.
double diferenciaForma(const std::vector<double>& a, const std::vector<double>& b)
{
    const double n = static_cast<double>(a.size());
    double ma = 0, mb = 0;
    for (size_t i = 0; i < a.size(); i++) {
        ma += a[i] / n;
        mb += b[i] / n;
    }
    double va = 0, vb = 0, cab = 0;
    for (size_t i = 0; i < a.size(); i++) {
        va += (a[i] - ma) * (a[i] - ma) / n;
        vb += (b[i] - mb) * (b[i] - mb) / n;
        cab += (a[i] - ma) * (b[i] - mb) / n;
    }
    const double r2 = va > 0 && vb > 0 ? cab * cab / (va * vb) : 0;
    return std::sqrt(std::max(va, vb) * std::max(0.0, 1 - r2));
}

TEST(DiferenciaForma, ignores_lightness_and_contrast_but_not_shape)
{
    // a top-sized pattern: a ramp with a checker of facets over it
    std::vector<double> a, mas_oscuro, otra_forma;
    for (int y = 0; y < 2 * MITAD; y++) {
        for (int x = 0; x < 2 * MITAD; x++) {
            const double v = 30 + x + 20.0 * (((x / 5) + (y / 5)) % 2);
            a.push_back(v);
            mas_oscuro.push_back(10 + 0.6 * v);  // darker overall, weaker contrast
            otra_forma.push_back(30 + y + 20.0 * (((x / 8) + (y / 3)) % 2));
        }
    }
    EXPECT_NEAR(diferenciaForma(a, a), 0, 0.01);
    EXPECT_NEAR(diferenciaForma(a, mas_oscuro), 0, 0.01);
    EXPECT_NEAR(diferenciaForma(mas_oscuro, a), 0, 0.01);
    EXPECT_GT(diferenciaForma(a, otra_forma), 2 * DISTANCIA_FORMA);
    EXPECT_GT(diferenciaMedia(a, mas_oscuro), DISTANCIA_GRISES);  // the other test tells these apart
}

TEST_F(ParaTodoOjo, materials_differ_in_greyscale_by_lightness_or_pattern)
{
    Luminancias lum;
    const double menor = separados(grises(casos(), 0, lum), "greyscale", DISTANCIA_GRISES, diferenciaMedia);
    RecordProperty("closest_materials", std::to_string(menor));
}

TEST_F(ParaTodoOjo, materials_differ_in_the_shape_of_their_pattern_for_every_eye)
{
    Luminancias lum;
    double menor = 1e9;
    for (size_t v = 0; v < std::size(VISIONES); v++) {
        const Grises g = grises(casos(), static_cast<int>(v), lum);
        menor = std::min(menor, separados(g, VISIONES[v].nombre, DISTANCIA_FORMA, diferenciaForma));
    }
    RecordProperty("closest_patterns", std::to_string(menor));
}

// The green clock slows the game and the red one hastens it: lying on any
// block, the two must not look alike in the greyscale of any eye.
TEST_F(ParaTodoOjo, the_two_clocks_differ_in_greyscale_for_every_eye)
{
    Luminancias lum;
    std::vector<Figura> siluetas;
    for (size_t i = 0; i < std::size(RELOJES); i++) {
        siluetas.push_back(silueta(paleta->getObjeto(RELOJES[i]), BASE_OBJETO, BASE_OBJETO));
    }
    std::vector<double> peor(std::size(VISIONES), 1e9);
    std::vector<std::string> donde(std::size(VISIONES));
    for (const Caso& caso : casos()) {
        if (caso.superficie->tipo == 0) {
            continue;
        }
        // pixel (x, y) of the clock picture i, as drawn in `cuadro`
        auto pixel = [&](const Cuadro& cuadro, size_t i, int x, int y) {
            const int sx = TAMANO_CELDA * COLUMNAS_RELOJES[i] + x, sy = TAMANO_CELDA * FILA_RELOJES + y;
            return cuadro[sy * ANCHO_PANTALLA + sx];
        };
        int cubiertos = 0, cambiados[2] = {0, 0};
        for (int y = BASE_OBJETO; y < BASE_OBJETO + LADO_MOFLO; y++) {
            for (int x = BASE_OBJETO; x < BASE_OBJETO + LADO_MOFLO; x++) {
                cubiertos += siluetas[0][y * ANCHO_PANTALLA + x] || siluetas[1][y * ANCHO_PANTALLA + x];
                for (int i = 0; i < 2; i++) {
                    cambiados[i] += pixel(caso.con, i, x, y) != pixel(caso.sin, i, x, y);
                }
            }
        }
        ASSERT_GT(cubiertos, 0);
        for (int i = 0; i < 2; i++) {
            ASSERT_GT(cambiados[i], cubiertos / 2) << nombre(caso) << ": clock " << i << " is drawn";
        }
        // the mean lightness difference of the two cells over the clocks' pixels
        auto diferencia = [&](const Cuadro& cuadro, int vision) {
            double suma = 0;
            for (int y = BASE_OBJETO; y < BASE_OBJETO + LADO_MOFLO; y++) {
                for (int x = BASE_OBJETO; x < BASE_OBJETO + LADO_MOFLO; x++) {
                    if (siluetas[0][y * ANCHO_PANTALLA + x] || siluetas[1][y * ANCHO_PANTALLA + x]) {
                        suma += std::abs(claridad(lum(pixel(cuadro, 0, x, y), vision))
                                         - claridad(lum(pixel(cuadro, 1, x, y), vision)));
                    }
                }
            }
            return suma / cubiertos;
        };
        for (size_t v = 0; v < std::size(VISIONES); v++) {
            ASSERT_LT(diferencia(caso.sin, static_cast<int>(v)), 1)
                << nombre(caso) << ": the two clocks lie on tops drawn alike";
            const double d = diferencia(caso.con, static_cast<int>(v));
            EXPECT_GE(d, DISTANCIA_RELOJES) << "the clocks on " << nombre(caso) << ", " << VISIONES[v].nombre;
            if (d < peor[v]) {
                peor[v] = d;
                donde[v] = nombre(caso);
            }
        }
    }
    for (size_t v = 0; v < std::size(VISIONES); v++) {
        std::printf("clocks, %-12s closest on %-22s %6.1f\n", VISIONES[v].nombre, donde[v].c_str(), peor[v]);
    }
}

}  // namespace
