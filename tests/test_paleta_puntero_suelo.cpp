// The block pointer as the renderer draws it on the floor, over every frame
// of the animated surfaces (lava, earth, the open sea) and over the goal.
// There the blocks in front of the pointer are drawn after it and cover its
// side faces, and a patterned surface hides a stroke where it runs over
// pixels as light or as dark as the stroke: so every pixel of the pointer
// must lie beside one that stands out from the surface under it, and the
// strokes must run along all four edges of the top.
#include "test_contraste_apoyo.h"
#include "test_shell_apoyo.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The contrast ratio of a stroke pixel with the surface it covers (the mean
// lightness of the surface's pixels under and beside it): a line made out at
// a glance, by any eye, stands out by its lightness, not by its hue alone.
constexpr double CONTRASTE_PUNTERO = 3;
constexpr int MITAD = 20, ANCHO = 40, ALTO = 60;
constexpr int DESPLAZAMIENTO_FRAME = 8;
constexpr int FRAMES_MAR = 13;
// Pixels that stand out wanted along each edge of the top: one for each of
// the edge's rows, an unbroken line.
constexpr int PIXELES_POR_ARISTA = MITAD;

// The pointer's cell and a field of level-0 blocks around it on the cells
// of its parity, so that the pointer stands on the floor in place of one.
constexpr int FILA = 10, COLUMNA = 15;
constexpr int RADIO_CAMPO = 5;

struct Superficie {
    const char* nombre;
    int campo;   // block kind of the field, 0 for the open sea
    int centro;  // block kind under the pointer
    int frames;  // frames of the field's picture
    int puntero; // the pointer the cell gets
    int columna; // the pointer's column: its parity decides
};

const Superficie SUPERFICIES[] = {
    {"lava", CUBO_LABA, CUBO_LABA, 4, PUNTERO_CUBO_2, COLUMNA},
    {"earth", CUBO_TIERRA, CUBO_TIERRA, 4, PUNTERO_CUBO_2, COLUMNA},
    {"the goal amid lava", CUBO_LABA, CUBO_OBJETIVO, 4, PUNTERO_CUBO_2, COLUMNA},
    {"the open sea", 0, 0, FRAMES_MAR, PUNTERO_CUBO_2, COLUMNA},
    {"the open sea, not allowed", 0, 0, FRAMES_MAR, PUNTERO_CUBO, COLUMNA + 1},
};

struct Zona {
    int x0, y0, x1, y1;
};

class PunteroSuelo : public JuegoPrueba {
protected:
    void SetUp() override
    {
        JuegoPrueba::SetUp();
        jugarEnEtapaVacia();
    }

    static void campo(const Superficie& s, int frame)
    {
        for (int f = FILA - RADIO_CAMPO; f <= FILA + RADIO_CAMPO; f++) {
            for (int c = COLUMNA - RADIO_CAMPO; c <= COLUMNA + RADIO_CAMPO; c++) {
                if ((f + c) % 2 != (FILA + COLUMNA) % 2 || s.campo == 0) {
                    continue;
                }
                const int tipo = (f == FILA && c == COLUMNA) ? s.centro : s.campo;
                pantalla->crearBloque(p, 0, f, c, tipo | CELDA_BLOQUE_BASE);
                int& celda = AccesoCelda::bloque(p, 0, f, c);
                celda = (celda & ~MASCARA_FRAME_BLOQUE) | (frame << DESPLAZAMIENTO_FRAME);
            }
        }
    }

    static void mar(int frame)
    {
        for (int f = 0; f < NUMERO_FILAS / 2; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS / 2; c++) {
                int& celda = AccesoPruebasPantalla::fondo(*pantalla, p, f, c);
                celda = (celda & ~MASCARA_FRAME_FONDO) | (frame << DESPLAZAMIENTO_FRAME);
            }
        }
    }

    // The pixels of the frame in a zone, as 0xRRGGBB.
    static std::vector<Uint32> leer(const Zona& z)
    {
        std::vector<Uint32> r;
        SDL_LockSurface(screen);
        for (int y = z.y0; y < z.y1; y++) {
            for (int x = z.x0; x < z.x1; x++) {
                const Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(screen->pixels) +
                                                                 y * screen->pitch)[x];
                Uint8 cr, cg, cb;
                SDL_GetRGB(v, screen->format, &cr, &cg, &cb);
                r.push_back((Uint32(cr) << 16) | (Uint32(cg) << 8) | cb);
            }
        }
        SDL_UnlockSurface(screen);
        return r;
    }

    // One frame of play with the mouse at (x, y), read in the zone.
    static std::vector<Uint32> cuadro(int x, int y, const Zona& z)
    {
        gestionarMovimientoRaton(x, y);
        pintarPantalla(p);
        return leer(z);
    }
};

Rgb rgb(Uint32 v)
{
    return {double((v >> 16) & 0xFF), double((v >> 8) & 0xFF), double(v & 0xFF)};
}

// Which quarter of the pointer's top (its outline included) a pixel of its
// picture lies in, by the edge it is nearest: 0 upper left, 1 upper right,
// 2 lower right, 3 lower left; -1 outside the top.
int arista(int x, int y)
{
    const double dx = x + 0.5 - MITAD, dy = y + 0.5 - MITAD;
    if (std::abs(dx) + std::abs(dy) > MITAD) {
        return -1;
    }
    if (dy < 0) {
        return dx < 0 ? 0 : 1;
    }
    return dx < 0 ? 3 : 2;
}

TEST_F(PunteroSuelo, stands_out_on_the_floor_over_every_frame_of_every_animated_surface_and_the_goal)
{
    const Vision& normal = VISIONES[0];
    for (const Superficie& s : SUPERFICIES) {
        for (int frame = 0; frame < s.frames; frame++) {
            SetUp();
            if (s.campo != 0) {
                campo(s, frame);
            } else {
                mar(frame);
            }
            const int x = TAMANO_CELDA * s.columna, y = TAMANO_CELDA * FILA;
            // The picture's box and, for the colours around it, its neighbours.
            const Zona caja{x, y, x + ANCHO, y + ALTO};
            const Zona entorno{x - MITAD, y - MITAD, x + ANCHO + MITAD, y + ALTO + MITAD};
            const std::vector<Uint32> sin = cuadro(0, ALTO_PANTALLA - 1, caja);
            const std::vector<Uint32> alrededor = leer(entorno);
            const std::vector<Uint32> con = cuadro(x + MITAD / 2, y + MITAD / 2, caja);
            std::ostringstream caso;
            caso << s.nombre << ", frame " << frame;
            ASSERT_EQ(pantalla->getTipoPuntero(FILA, s.columna), s.puntero) << caso.str();
            ASSERT_EQ(nivelPuntero, 0) << caso.str();

            // The pointer's visible pixels, and which of them stand out from
            // the surface they lie on.
            const int anchoEntorno = entorno.x1 - entorno.x0;
            std::vector<std::vector<int>> estado(ALTO + 2, std::vector<int>(ANCHO + 2, 0));  // 0 none, 1 seen, 2 stands out
            int visibles = 0;
            for (int j = 0; j < ALTO; j++) {
                for (int i = 0; i < ANCHO; i++) {
                    const Uint32 v = con[j * ANCHO + i];
                    if (v == sin[j * ANCHO + i]) {
                        continue;
                    }
                    visibles++;
                    double fondo = 0;
                    for (int dj = -1; dj <= 1; dj++) {
                        for (int di = -1; di <= 1; di++) {
                            fondo += luminancia(rgb(alrededor[(j + MITAD + dj) * anchoEntorno + i + MITAD + di]), normal) / 9;
                        }
                    }
                    const double contraste = razonContraste(luminancia(rgb(v), normal), fondo);
                    estado[j + 1][i + 1] = contraste >= CONTRASTE_PUNTERO ? 2 : 1;
                }
            }
            ASSERT_GT(visibles, 0) << caso.str() << ": the pointer is drawn";
            int perdidos = 0, xPerdido = 0, yPerdido = 0;
            int porArista[4] = {0, 0, 0, 0};
            for (int j = 0; j < ALTO; j++) {
                for (int i = 0; i < ANCHO; i++) {
                    if (estado[j + 1][i + 1] == 0) {
                        continue;
                    }
                    if (estado[j + 1][i + 1] == 2 && arista(i, j) >= 0) {
                        porArista[arista(i, j)]++;
                    }
                    bool destaca = false;
                    for (int dj = 0; dj <= 2 && !destaca; dj++) {
                        for (int di = 0; di <= 2 && !destaca; di++) {
                            destaca = estado[j + dj][i + di] == 2;
                        }
                    }
                    if (!destaca && perdidos++ == 0) {
                        xPerdido = i;
                        yPerdido = j;
                    }
                }
            }
            EXPECT_EQ(perdidos, 0) << caso.str() << ": " << perdidos << " of " << visibles
                                   << " pixels of the pointer lost in the surface, the first at (" << xPerdido << ", "
                                   << yPerdido << ")";
            const char* const ARISTAS[] = {"upper left", "upper right", "lower right", "lower left"};
            for (int a = 0; a < 4; a++) {
                EXPECT_GE(porArista[a], PIXELES_POR_ARISTA)
                    << caso.str() << ": the " << ARISTAS[a] << " edge of the top shows " << porArista[a]
                    << " pixels that stand out";
            }
        }
    }
}

}  // namespace
