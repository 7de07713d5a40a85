// The covering pass's stencil at the screen's edges: wherever an object's
// picture is transparent, its box is put back as it stood before the object
// was drawn, however much of the box lies off the screen.
#include "dibujo_pasos.h"
#include "test_shell_apoyo.h"

#include <cstring>

namespace {

using Silueta = JuegoPrueba;

// The pitch counts bytes, so the row offset is added to a Uint8 pointer before the cast; x then
// counts whole 4-byte pixels. The coordinates must lie on the screen, as nothing is checked here.
Uint32* pixel(int x, int y)
{
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch) + x;
}

// A background that changes from pixel to pixel, 7 more per column and 1031 more per row, so a box
// put back one place off shows as a mismatch. debajo(1, 0) is 0x00102037.
Uint32 debajo(int x, int y)
{
    return 0x00102030u + static_cast<Uint32>(x * 7 + y * 1031);
}

constexpr Uint32 ENCIMA = 0x00FFEEDDu;  // what the covering pass drew

TEST_F(Silueta, transparent_pixels_of_a_box_cut_by_the_screens_edges_are_put_back)
{
    // pixel() and the picture's fill below step in Uint32, which fits only 4-byte pixels.
    ASSERT_EQ(screen->format->BytesPerPixel, 4);
    // A 20x20 keyed picture, transparent on every other pixel.
    SDL_Surface* imagen = SDL_CreateRGBSurface(SDL_SWSURFACE, 20, 20, 32, screen->format->Rmask,
                                               screen->format->Gmask, screen->format->Bmask, 0);
    ASSERT_NE(imagen, nullptr);
    const Uint32 clave = SDL_MapRGB(imagen->format, 0, 255, 0);
    SDL_SetColorKey(imagen, SDL_SRCCOLORKEY, clave);
    auto transparente = [](int i, int j) { return (i + j) % 2 == 0; };
    for (int j = 0; j < imagen->h; j++) {
        for (int i = 0; i < imagen->w; i++) {
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(imagen->pixels) + j * imagen->pitch)[i] =
                transparente(i, j) ? clave : SDL_MapRGB(imagen->format, 200, 0, 0);
        }
    }

    // Only x and y are used; the size comes from the picture. At (-7, 5) the picture's columns 0
    // to 6 fall off the left edge and column 7 lands at x = 0.
    const SDL_Rect lugares[] = {{-7, 5, 0, 0},  {0, 0, 0, 0},    {1, 3, 0, 0},     {-3, -4, 0, 0},
                                {310, 200, 0, 0}, {630, 470, 0, 0}, {625, -10, 0, 0}, {-19, 479, 0, 0}};
    for (const SDL_Rect& lugar : lugares) {
        SCOPED_TRACE(testing::Message() << "at (" << lugar.x << ", " << lugar.y << ")");
        SDL_LockSurface(screen);
        for (int y = 0; y < screen->h; y++) {
            for (int x = 0; x < screen->w; x++) {
                *pixel(x, y) = debajo(x, y);
            }
        }
        SDL_UnlockSurface(screen);
        // The background must be saved before the fill, which wipes the whole screen.
        guardarDebajo(imagen, lugar.x, lugar.y);
        SDL_FillRect(screen, nullptr, ENCIMA);
        restaurarFueraDeSilueta(imagen, lugar.x, lugar.y);

        int mal = 0;
        SDL_LockSurface(screen);
        for (int y = 0; y < screen->h; y++) {
            for (int x = 0; x < screen->w; x++) {
                // Screen to picture coordinates: at (-7, 5), screen pixel (1, 5) is (8, 0),
                // transparent, so the background is expected; (0, 5) is (7, 0), which keeps
                // ENCIMA.
                const int i = x - lugar.x, j = y - lugar.y;
                const bool enCaja = i >= 0 && i < imagen->w && j >= 0 && j < imagen->h;
                const Uint32 esperado = enCaja && transparente(i, j) ? debajo(x, y) : ENCIMA;
                // The top byte holds no colour and is masked off. mal counts every mismatch, but
                // only the first three are printed.
                if ((*pixel(x, y) & 0x00FFFFFFu) != (esperado & 0x00FFFFFFu) && mal++ < 3) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
                }
            }
        }
        SDL_UnlockSurface(screen);
        EXPECT_EQ(mal, 0);
    }
    SDL_FreeSurface(imagen);
}

}  // namespace
