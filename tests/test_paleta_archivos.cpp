// The generated pictures: every file loads with the size the drawing rules
// place it by, and the hops start and end exactly on the walking images.
#include "test_paleta_apoyo.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One row of the size table: a path below RAIZ, a width and height in pixels, and how strictly
// they apply. An exact row demands equality; the others only cap both sides, so a 340x400 bound
// also accepts a 300x200 picture.
struct Tamano {
    std::string ruta;
    int ancho, alto;
    bool exacto;  // else the size is an upper bound
};

// Folder names as they appear on disk, joined into paths here and in the hop tests. The first
// three letters give the side: DER hops land 20 px to the right of their start, IZQ hops 20 px to
// the left.
const char* const DIRECCIONES[] = {"DERARR", "DERABJ", "IZQABJ", "IZQARR"};
// The spaces belong to the folder names, so these strings must match the directories exactly.
const char* const SALTOS[] = {"mismo nivel", "nivel superior", "nivel inferior"};

// Builds the table from 41 single pictures plus the numbered series, whose paths are put together
// in loops. A new picture needs a row here and a new total in the test that walks the table.
std::vector<Tamano> catalogo()
{
    std::vector<Tamano> t = {
        {"bloques/cubo_rojo.bmp", 40, 60, true},
        {"bloques/cubo_verde.bmp", 40, 60, true},
        {"bloques/cubo_gris.bmp", 40, 60, true},
        {"bloques/cubo_oro.bmp", 40, 60, true},
        {"bloques/cubo_zafiro.bmp", 40, 60, true},
        {"bloques/cubo_esmeralda.bmp", 40, 60, true},
        {"bloques/cubo_rubi.bmp", 40, 60, true},
        {"bloques/cubo_diamante.bmp", 40, 60, true},
        {"bloques/cubo_objetivo.bmp", 40, 60, true},
        {"bloques/cubo_pinchos.bmp", 40, 60, true},
        {"bloques/Tierra/cubo_tierra.bmp", 40, 60, true},
        {"bloques/Laba/cubo_laba.bmp", 40, 60, true},
        {"puntero/cubo.bmp", 40, 60, true},
        {"puntero/cubo_2.bmp", 40, 60, true},
        {"puntero/manzana.bmp", 20, 20, true},
        {"sombra/sombra.bmp", 40, 60, true},
        {"sombra/brillo.bmp", 40, 60, true},
        {"sombra/sombra_bloques.bmp", 40, 40, true},
        {"mascaras/mascara_1.bmp", 20, 20, true},
        {"objetos/heroe/MUERTO/bola_1.bmp", 20, 20, true},
        {"objetos/reloj/reloj_verde.bmp", 20, 20, true},
        {"objetos/reloj/reloj_rojo.bmp", 20, 20, true},
        {"objetos/manzana/manzana.bmp", 20, 20, true},
        {"objetos/manzana/manzana_1.bmp", 20, 20, true},
        {"frame_inferior/bloques/cubo_rojo.bmp", 25, 30, false},
        {"frame_inferior/bloques/cubo_tierra.bmp", 25, 30, false},
        {"frame_inferior/vidas/bola_1.bmp", 20, 20, true},
        {"frame_inferior/vidas/bola_2.bmp", 20, 20, true},
        {"frame_inferior/vidas/bola_3.bmp", 20, 20, true},
        {"frames/fullScreen.bmp", 640, 480, true},
        {"frames/Resumen.bmp", 386, 360, true},
        {"frames/pause.bmp", 340, 400, false},
        {"frames/salida.bmp", 340, 400, false},
        {"frames/continue.bmp", 340, 400, false},
        {"frames/gameover.bmp", 340, 400, false},
        {"frames/principal_1.bmp", 640, 480, true},
        {"frames/principal_2.bmp", 640, 480, true},
        {"frames/principal/nube_1.bmp", 120, 60, false},
        {"frames/fases/fase.bmp", 640, 480, true},
        {"frames/fases/flecha.bmp", 20, 20, true},
        {"frames/The_end.bmp", 640, 3080, true},
    };
    for (int i = 1; i <= 4; ++i) {
        t.push_back({"bloques/Tierra/cubo_tierra_" + std::to_string(i) + ".bmp", 40, 60, true});
        t.push_back({"bloques/Laba/cubo_laba_" + std::to_string(i) + ".bmp", 40, 60, true});
    }
    // Series are numbered from 1, so each loop runs from 1 to its last file inclusive.
    for (int i = 1; i <= 13; ++i) {
        t.push_back({"fondos/mar/fondo_" + std::to_string(i) + ".bmp", 40, 40, true});
    }
    for (int i = 1; i <= 11; ++i) {
        t.push_back({"objetos/heroe/MURIENDO/bola_" + std::to_string(i) + ".bmp", 20, 278, true});
    }
    // Each direction adds 2 walking images and 3 x 11 hop images, 35 rows, which makes 140 for the
    // four directions.
    for (const char* d : DIRECCIONES) {
        const std::string heroe = std::string("objetos/heroe/") + d + "/";
        t.push_back({heroe + "bola_1.bmp", 20, 20, true});
        t.push_back({heroe + "bola_2.bmp", 20, 20, true});
        for (const char* s : SALTOS) {
            for (int i = 1; i <= 11; ++i) {
                t.push_back({heroe + "Saltando/" + s + "/bola_saltando_" + std::to_string(i) + ".bmp", 50, 110, true});
            }
        }
    }
    return t;
}

// Fixture for the picture tests. The pixel readers convert to the format of SDL_GetVideoSurface(),
// so a screen has to exist before any of them runs.
class Imagenes : public ::testing::Test {
protected:
    // Runs once before the suite's first test. abrirPantalla leaves an already open screen alone,
    // so sharing the process with other suites is fine.
    static void SetUpTestSuite() { paleta_prueba::abrirPantalla(); }

    // Loads the file as it is, without converting it to the screen's format. The caller owns the
    // surface and has to free it; the result is null when the file cannot be loaded.
    static SDL_Surface* cargar(const std::string& ruta)
    {
        return IMG_Load((std::string(paleta_prueba::RAIZ) + ruta).c_str());
    }
};

TEST_F(Imagenes, every_file_loads_with_the_size_it_is_drawn_by)
{
    const std::vector<Tamano> tabla = catalogo();
    // 41 single pictures + 8 cubes + 13 sea images + 11 dying images + 140 walking and hop images.
    // Pinning the sum makes a shortened loop or a dropped row show up, which would otherwise just
    // check fewer files.
    EXPECT_EQ(tabla.size(), 213u);
    for (const Tamano& t : tabla) {
        SDL_Surface* s = cargar(t.ruta);
        // Stops at the first file that does not load, because the size checks below read through
        // the pointer.
        ASSERT_NE(s, nullptr) << t.ruta << ": " << IMG_GetError();
        if (t.exacto) {
            EXPECT_EQ(s->w, t.ancho) << t.ruta;
            EXPECT_EQ(s->h, t.alto) << t.ruta;
        } else {
            EXPECT_LE(s->w, t.ancho) << t.ruta;
            EXPECT_LE(s->h, t.alto) << t.ruta;
            // An upper bound alone would let a picture of zero width pass.
            EXPECT_GT(s->w, 0) << t.ruta;
        }
        SDL_FreeSurface(s);
    }
}

// The key colour in the 0xRRGGBB layout that Pixeles produces, not in the screen's own layout. The
// comparison is exact: 0x00FE00 already counts as opaque.
const Uint32 VERDE = 0x00FF00;

// All pixels of a picture as 0xRRGGBB, whatever the file's format.
struct Pixeles {
    // Copies the colours out through a temporary conversion, which it frees itself. The surface
    // passed in stays the caller's and may be freed as soon as the constructor returns.
    explicit Pixeles(SDL_Surface* s) : ancho(s->w), alto(s->h)
    {
        // The screen is 32 bits deep, so after this conversion a pixel can be read as one Uint32
        // whatever depth the file had.
        SDL_Surface* c = SDL_ConvertSurface(s, SDL_GetVideoSurface()->format, SDL_SWSURFACE);
        SDL_LockSurface(c);
        for (int y = 0; y < alto; ++y) {
            // Rows are found by pitch, in bytes, since a row may be padded beyond its visible
            // pixels.
            const Uint32* fila = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
            for (int x = 0; x < ancho; ++x) {
                Uint8 r, g, b;
                SDL_GetRGB(fila[x], c->format, &r, &g, &b);
                // Pixels are appended row by row from the top left, the order that en() and the
                // index arithmetic of the silhouette test rely on.
                p.push_back((Uint32(r) << 16) | (Uint32(g) << 8) | b);
            }
        }
        SDL_UnlockSurface(c);
        SDL_FreeSurface(c);
    }
    // Has no range check: x must be below ancho and y below alto. A larger x would read from a
    // following row.
    Uint32 en(int x, int y) const { return p[y * ancho + x]; }
    int ancho, alto;
    std::vector<Uint32> p;
};

// Where the walking image of the target cell lies in a 50x110 hop picture.
struct Destino {
    const char* direccion;
    const char* salto;
    int x, y;
};

TEST_F(Imagenes, hops_start_and_end_exactly_on_the_walking_images)
{
    const Destino destinos[] = {
        {"DERABJ", "mismo nivel", 20, 70}, {"DERABJ", "nivel superior", 20, 50}, {"DERABJ", "nivel inferior", 20, 90},
        {"DERARR", "mismo nivel", 20, 30}, {"DERARR", "nivel superior", 20, 10}, {"DERARR", "nivel inferior", 20, 50},
        {"IZQABJ", "mismo nivel", 10, 70}, {"IZQABJ", "nivel superior", 10, 50}, {"IZQABJ", "nivel inferior", 10, 90},
        {"IZQARR", "mismo nivel", 10, 30}, {"IZQARR", "nivel superior", 10, 10}, {"IZQARR", "nivel inferior", 10, 50},
    };
    for (const Destino& d : destinos) {
        const std::string heroe = std::string("objetos/heroe/") + d.direccion + "/";
        SDL_Surface* andando = cargar(heroe + "bola_1.bmp");
        ASSERT_NE(andando, nullptr);
        const Pixeles caminar(andando);
        SDL_FreeSurface(andando);
        const bool derecha = d.direccion[0] == 'D';
        // Index 0 is the start, index 1 the landing. A hop to the right starts at the left edge, x
        // 0; a hop to the left starts at 30, so that its 20 px image ends at the right edge of the
        // 50 px picture.
        const int xs[2] = {derecha ? 0 : 30, d.x};
        const int ys[2] = {50, d.y};
        // The first and last images of a hop, paired by k with the positions above.
        const int imagenes[2] = {1, 11};
        for (int k = 0; k < 2; ++k) {
            const std::string ruta = heroe + "Saltando/" + d.salto + "/bola_saltando_" + std::to_string(imagenes[k]) + ".bmp";
            SDL_Surface* s = cargar(ruta);
            ASSERT_NE(s, nullptr) << ruta;
            const Pixeles salto(s);
            SDL_FreeSurface(s);
            // Mismatches are counted over all 50x110 pixels, so a failure reports how many differ,
            // in one line per picture.
            int distintos = 0;
            for (int y = 0; y < salto.alto; ++y) {
                for (int x = 0; x < salto.ancho; ++x) {
                    const int cx = x - xs[k], cy = y - ys[k];
                    const bool dentro = cx >= 0 && cx < 20 && cy >= 0 && cy < 20;
                    // Inside the 20x20 window the pixel must equal the walking image, its keyed
                    // corners included; outside it must be the key, so a stray pixel elsewhere
                    // fails too.
                    const Uint32 esperado = dentro ? caminar.en(cx, cy) : VERDE;
                    distintos += salto.en(x, y) != esperado;
                }
            }
            EXPECT_EQ(distintos, 0) << ruta;
        }
    }
}

TEST_F(Imagenes, hops_rise_above_both_ends_and_stay_inside_the_picture)
{
    for (const char* d : DIRECCIONES) {
        for (const char* tipo : SALTOS) {
            const std::string carpeta = std::string("objetos/heroe/") + d + "/Saltando/" + tipo + "/";
            // Topmost opaque row of each image, indexed by the file number; element 0 stays
            // unused.
            int cima[12];
            for (int i = 1; i <= 11; ++i) {
                SDL_Surface* s = cargar(carpeta + "bola_saltando_" + std::to_string(i) + ".bmp");
                ASSERT_NE(s, nullptr);
                const Pixeles p(s);
                SDL_FreeSurface(s);
                // The picture's height stands for "nothing found yet". The row loop tests it as
                // well, because the break below leaves just the inner loop.
                cima[i] = p.alto;
                for (int y = 0; y < p.alto && cima[i] == p.alto; ++y) {
                    for (int x = 0; x < p.ancho; ++x) {
                        if (p.en(x, y) != VERDE) {
                            cima[i] = y;
                            break;
                        }
                    }
                }
                // A picture made entirely of key colour keeps the sentinel and would distort the
                // comparison of heights.
                ASSERT_LT(cima[i], p.alto) << carpeta << i << " is empty";
            }
            // Rows grow downwards, so the highest point of the hop is the smallest value.
            int masAlta = cima[1];
            for (int i = 2; i <= 10; ++i) {
                masAlta = std::min(masAlta, cima[i]);
            }
            // Strictly less than both ends, so an intermediate image has to rise above them. With
            // a ball whose first row is opaque, DERABJ on the same level has its ends at rows 50
            // and 70, and some image between must reach row 49 or higher.
            EXPECT_LT(masAlta, std::min(cima[1], cima[11])) << carpeta;
        }
    }
}

// The opaque pixels of a keyed picture.
std::vector<bool> silueta(const Pixeles& p)
{
    std::vector<bool> m;
    for (Uint32 c : p.p) {
        m.push_back(c != VERDE);
    }
    return m;
}

TEST_F(Imagenes, every_cube_and_level_shade_has_one_silhouette_that_tiles)
{
    // The first entry is the reference shape and the rest are held against it. The shade is in the
    // list because it has to cover exactly the pixels of a cube.
    const char* const cubos[] = {
        "bloques/cubo_verde.bmp", "bloques/cubo_rojo.bmp", "bloques/cubo_gris.bmp", "bloques/cubo_oro.bmp",
        "bloques/cubo_zafiro.bmp", "bloques/cubo_esmeralda.bmp", "bloques/cubo_rubi.bmp",
        "bloques/cubo_diamante.bmp", "bloques/cubo_objetivo.bmp", "bloques/cubo_pinchos.bmp",
        "bloques/Tierra/cubo_tierra.bmp", "bloques/Tierra/cubo_tierra_1.bmp", "bloques/Tierra/cubo_tierra_4.bmp",
        "bloques/Laba/cubo_laba.bmp", "bloques/Laba/cubo_laba_3.bmp", "bloques/Laba/cubo_laba_4.bmp",
        "sombra/sombra.bmp",
    };
    SDL_Surface* s = cargar(cubos[0]);
    ASSERT_NE(s, nullptr);
    const Pixeles primero(s);
    SDL_FreeSurface(s);
    const std::vector<bool> forma = silueta(primero);
    for (const char* ruta : cubos) {
        SDL_Surface* otra = cargar(ruta);
        ASSERT_NE(otra, nullptr) << ruta;
        EXPECT_TRUE(silueta(Pixeles(otra)) == forma) << ruta;
        SDL_FreeSurface(otra);
    }
    // a 40x40 top diamond over 20-px sides: 800 + 800 pixels, and every
    // column one unbroken run, so a cube stacked 20 px higher leaves exactly
    // a 20-px band of the one below
    int total = 0;
    for (int x = 0; x < 40; ++x) {
        int corridas = 0, columna = 0;
        for (int y = 0; y < 60; ++y) {
            columna += forma[y * 40 + x];
            // A run begins at an opaque pixel with a keyed one above it, or at row 0. A column
            // opaque from row 20 to 39 counts once, at 20; a gap inside it would add a second run.
            // Testing y == 0 first keeps the index from going below the start.
            corridas += forma[y * 40 + x] && (y == 0 || !forma[(y - 1) * 40 + x]);
        }
        EXPECT_EQ(corridas, 1) << "column " << x;
        // Sides of 20 px are the least a column can hold, even at the tips where the diamond has
        // almost no height.
        EXPECT_GE(columna, 20) << "column " << x;
        total += columna;
    }
    EXPECT_EQ(total, 1600);
    // The shine lights part of the cube and nothing outside it; the middle
    // of its top is keyed, so that each kind keeps its own colour there.
    SDL_Surface* brillo = cargar("sombra/brillo.bmp");
    ASSERT_NE(brillo, nullptr);
    const std::vector<bool> luz = silueta(Pixeles(brillo));
    SDL_FreeSurface(brillo);
    int encendidos = 0;
    for (size_t i = 0; i < forma.size(); ++i) {
        // Both masks are 40 wide, so i % 40 is the column and i / 40 the row reported on failure.
        EXPECT_FALSE(luz[i] && !forma[i]) << "shine outside the cube at " << i % 40 << ", " << i / 40;
        encendidos += luz[i] ? 1 : 0;
    }
    // A fully keyed shine would pass the check above without lighting anything.
    EXPECT_GT(encendidos, 0);
    // Row 20, column 20: the centre of the 40x40 top.
    EXPECT_FALSE(luz[20 * 40 + 20]) << "the middle of the top";
}

TEST_F(Imagenes, pure_green_is_only_the_key_and_never_inside_the_opaque_pictures)
{
    const char* const opacas[] = {"frames/Resumen.bmp", "frames/fullScreen.bmp", "frames/fases/fase.bmp",
                                  "fondos/mar/fondo_1.bmp", "fondos/mar/fondo_13.bmp"};
    for (const char* ruta : opacas) {
        SDL_Surface* s = cargar(ruta);
        ASSERT_NE(s, nullptr);
        SDL_Surface* c = SDL_ConvertSurface(s, SDL_GetVideoSurface()->format, SDL_SWSURFACE);
        SDL_FreeSurface(s);
        // Green is mapped through the converted surface's format so that it can be compared with
        // raw pixels, without splitting each one into channels.
        const Uint32 verde = SDL_MapRGB(c->format, 0, 255, 0);
        int verdes = 0;
        SDL_LockSurface(c);
        for (int y = 0; y < c->h; ++y) {
            const Uint32* fila = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
            for (int x = 0; x < c->w; ++x) {
                // The masks keep the low 24 bits, so the top byte of a pixel cannot decide the
                // match.
                verdes += (fila[x] & 0xFFFFFF) == (verde & 0xFFFFFF);
            }
        }
        SDL_UnlockSurface(c);
        SDL_FreeSurface(c);
        EXPECT_EQ(verdes, 0) << ruta;
    }
}

TEST_F(Imagenes, the_summary_board_labels_stand_clear_of_its_slots)
{
    // The labels' own colours, and the inside and the lit rim of a slot.
    struct Rgb {
        Uint8 r, g, b;
    };
    const Rgb etiquetas[] = {{150, 240, 160}, {240, 150, 150}, {250, 210, 120}, {150, 170, 240}};
    const Rgb huecos[] = {{10, 14, 50}, {70, 86, 170}};
    SDL_Surface* s = cargar("frames/Resumen.bmp");
    ASSERT_NE(s, nullptr);
    SDL_Surface* c = SDL_ConvertSurface(s, SDL_GetVideoSurface()->format, SDL_SWSURFACE);
    SDL_FreeSurface(s);
    // Exact colour test at one position. It reads the converted pixels directly, so it may be
    // called just between the lock and the unlock below, and with coordinates inside the picture.
    auto es = [c](int x, int y, const Rgb& rgb) {
        const Uint32* fila = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
        return (fila[x] & 0xFFFFFF) == (SDL_MapRGB(c->format, rgb.r, rgb.g, rgb.b) & 0xFFFFFF);
    };
    SDL_LockSurface(c);
    int letras = 0, tocan = 0;
    // A margin of one pixel is left out on every side, so that the neighbours at x - 1, x + 1, y -
    // 1 and y + 1 stay inside the picture.
    for (int y = 1; y + 1 < c->h; ++y) {
        for (int x = 1; x + 1 < c->w; ++x) {
            if (std::none_of(std::begin(etiquetas), std::end(etiquetas), [&](const Rgb& e) { return es(x, y, e); })) {
                continue;
            }
            letras++;
            // Looks at the 3x3 block around a label pixel, diagonals included, so at least one
            // pixel of another colour must separate label and slot. One contact can be counted
            // several times; what matters is whether the sum is zero.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    for (const Rgb& h : huecos) {
                        tocan += es(x + dx, y + dy, h);
                    }
                }
            }
        }
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    // If the labels were redrawn in other colours, no pixel would be examined and the check below
    // would pass on nothing.
    EXPECT_GT(letras, 0);
    EXPECT_EQ(tocan, 0) << "a label touches a slot (SCORE and the diamond row's count)";
}

}  // namespace
