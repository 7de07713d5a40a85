// The small desktop icons, drawn for their size rather than scaled down:
// the moflo fills the icon, and its two eyes stay whites a player can see,
// where a scaled-down picture leaves a small blur with no white left.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Pixel sides, which also pick the directory: 16 reads 16x16/apps/moflos.png.
const int PEQUENOS[] = {16, 32, 48};
// Extents are whole pixels, so the least that passes is 14 of 16 (13.6), 28 of 32 (27.2) and 41 of
// 48 (40.8).
constexpr double OCUPACION = 0.85;  // of the icon's width and height, by its opaque pixels

// After a failed load lado stays 0 and rgba empty, so a caller must check lado before it indexes
// rgba.
struct Imagen {
    int lado = 0;
    std::vector<Uint8> rgba;  // rows top down
};

// Uses EXPECT because gtest's ASSERT macros need a void function; the early return keeps a null
// surface from being converted.
Imagen leer(int lado)
{
    const std::string ruta = MOFLOS_ICONOS_DIR "/" + std::to_string(lado) + "x" + std::to_string(lado) + "/apps/moflos.png";
    Imagen r;
    SDL_Surface* s = IMG_Load(ruta.c_str());
    EXPECT_NE(s, nullptr) << ruta << ": " << IMG_GetError();
    if (s == nullptr) {
        return r;
    }
    // These masks put red in the lowest byte, which on a little-endian machine gives R, G, B, A in
    // memory, the order the test reads as p[0] to p[3].
    SDL_PixelFormat formato{};
    formato.BitsPerPixel = 32;
    formato.BytesPerPixel = 4;
    formato.Rmask = 0x000000FF;
    formato.Gmask = 0x0000FF00;
    formato.Bmask = 0x00FF0000;
    formato.Amask = 0xFF000000;
    formato.Gshift = 8;
    formato.Bshift = 16;
    formato.Ashift = 24;
    SDL_Surface* c = SDL_ConvertSurface(s, &formato, SDL_SWSURFACE);
    SDL_FreeSurface(s);
    EXPECT_EQ(c->w, lado) << ruta;
    EXPECT_EQ(c->h, lado) << ruta;
    r.lado = c->w;
    SDL_LockSurface(c);
    // The pitch may exceed 4 * w, so rows are copied one by one without their padding; the index 4
    // * (y * lado + x) relies on that.
    for (int y = 0; y < c->h; y++) {
        const Uint8* fila = static_cast<const Uint8*>(c->pixels) + y * c->pitch;
        r.rgba.insert(r.rgba.end(), fila, fila + 4 * c->w);
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return r;
}

TEST(Iconos, small_icons_fill_their_size_and_show_two_white_eyes)
{
    for (int lado : PEQUENOS) {
        const Imagen img = leer(lado);
        ASSERT_EQ(img.lado, lado);
        // The bounds start inside out, so the first visible pixel sets all four; an empty 16 px
        // icon gives a width of -1 - 16 + 1 = -16 and fails.
        int x0 = lado, y0 = lado, x1 = -1, y1 = -1;
        std::set<std::pair<int, int>> blancos;
        for (int y = 0; y < lado; y++) {
            for (int x = 0; x < lado; x++) {
                const Uint8* p = &img.rgba[size_t(4 * (y * lado + x))];
                // Faint edge pixels count towards the extent, but only fully opaque pure white
                // counts as eye.
                if (p[3] == 0) {
                    continue;
                }
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
                if (p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255) {
                    blancos.insert({x, y});
                }
            }
        }
        EXPECT_GE(x1 - x0 + 1, OCUPACION * lado) << lado << " px: the icon is " << x1 - x0 + 1 << " px wide";
        EXPECT_GE(y1 - y0 + 1, OCUPACION * lado) << lado << " px: the icon is " << y1 - y0 + 1 << " px tall";
        // The whites as 4-connected blobs: two of them, each at least 2 x 3.
        std::vector<std::pair<int, int>> tamanos;
        std::set<std::pair<int, int>> vistos;
        for (const auto& inicio : blancos) {
            if (vistos.count(inicio)) {
                continue;
            }
            std::vector<std::pair<int, int>> pila{inicio};
            // Pixels are marked when pushed, not when popped, so none enters the stack twice.
            vistos.insert(inicio);
            int bx0 = lado, by0 = lado, bx1 = -1, by1 = -1;
            while (!pila.empty()) {
                const auto [x, y] = pila.back();
                pila.pop_back();
                bx0 = std::min(bx0, x);
                by0 = std::min(by0, y);
                bx1 = std::max(bx1, x);
                by1 = std::max(by1, y);
                // Neighbours need no range check, since blancos holds only pixels inside the icon.
                // Whites that touch only at a corner stay separate blobs.
                for (const auto& v : {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1}, std::pair{x, y - 1}}) {
                    if (blancos.count(v) && !vistos.count(v)) {
                        vistos.insert(v);
                        pila.push_back(v);
                    }
                }
            }
            // The bounding box is measured, not the pixel count: columns 5 to 6 and rows 4 to 6
            // give 2 x 3. Smaller specks are left out rather than failing the test, but a third
            // large white area would.
            if (bx1 - bx0 + 1 >= 2 && by1 - by0 + 1 >= 3) {
                tamanos.push_back({bx1 - bx0 + 1, by1 - by0 + 1});
            }
        }
        EXPECT_EQ(tamanos.size(), 2u) << lado << " px: " << tamanos.size() << " white eyes of at least 2 x 3";
    }
}

}  // namespace
