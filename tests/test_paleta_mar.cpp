// The animated sea, a 40x40 tile repeated over the whole screen: whatever
// lights up in one frame lights up in every tile at once, so its light
// marks may only move from frame to frame, never appear out of the dark,
// and the sea as a whole never brightens or dims.
#include "test_paleta_apoyo.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int LADO = 40;
constexpr int FRAMES = 13;
constexpr double LUZ = 100;       // luma (0..255) of a light mark; the deep water stays under it
constexpr int DERIVA_MAXIMA = 5;  // how far a mark may move in one frame, in pixels
constexpr double VARIACION_MEDIA = 0.03;  // the tile's mean luma, frame to frame, at most 3 % apart

using Luma = std::vector<double>;

Luma leer(int frame)
{
    const std::string ruta = std::string(paleta_prueba::RAIZ) + "fondos/mar/fondo_" + std::to_string(frame + 1) + ".bmp";
    SDL_Surface* s = IMG_Load(ruta.c_str());
    EXPECT_NE(s, nullptr) << ruta;
    Luma r;
    if (s == nullptr) {
        return r;
    }
    SDL_Surface* rgb = SDL_ConvertSurface(s, SDL_GetVideoSurface()->format, SDL_SWSURFACE);
    SDL_FreeSurface(s);
    SDL_LockSurface(rgb);
    for (int y = 0; y < LADO; y++) {
        for (int x = 0; x < LADO; x++) {
            const Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch)[x];
            Uint8 cr, cg, cb;
            SDL_GetRGB(v, rgb->format, &cr, &cg, &cb);
            r.push_back(0.299 * cr + 0.587 * cg + 0.114 * cb);
        }
    }
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    return r;
}

class Mar : public ::testing::Test {
protected:
    static void SetUpTestSuite() { paleta_prueba::abrirPantalla(); }
};

TEST_F(Mar, light_marks_only_drift_and_the_tile_never_flashes_all_along_the_loop)
{
    std::vector<Luma> frames;
    for (int t = 0; t < FRAMES; t++) {
        frames.push_back(leer(t));
        ASSERT_EQ(frames.back().size(), size_t(LADO * LADO));
    }
    int marcas = 0;
    for (int t = 0; t < FRAMES; t++) {
        const Luma& antes = frames[t];
        const Luma& despues = frames[(t + 1) % FRAMES];  // the loop runs on into its first frame
        const int siguiente = (t + 1) % FRAMES + 1;
        for (int y = 0; y < LADO; y++) {
            for (int x = 0; x < LADO; x++) {
                if (despues[y * LADO + x] < LUZ) {
                    continue;
                }
                marcas++;
                bool cerca = false;
                for (int dy = -DERIVA_MAXIMA; dy <= DERIVA_MAXIMA && !cerca; dy++) {
                    for (int dx = -DERIVA_MAXIMA; dx <= DERIVA_MAXIMA && !cerca; dx++) {
                        const int i = ((y + dy + LADO) % LADO) * LADO + (x + dx + LADO) % LADO;
                        cerca = antes[i] >= LUZ;
                    }
                }
                EXPECT_TRUE(cerca) << "fondo_" << siguiente << ".bmp lights (" << x << ", " << y
                                   << ") with no light mark near it in the frame before";
            }
        }
        double a = 0, b = 0;
        for (size_t i = 0; i < antes.size(); i++) {
            a += antes[i];
            b += despues[i];
        }
        EXPECT_LE(std::abs(b - a) / a, VARIACION_MEDIA)
            << "fondo_" << siguiente << ".bmp is " << 100 * (b - a) / a << " % brighter than the frame before";
    }
    EXPECT_GT(marcas, 0) << "the sea shows light marks";
}

}  // namespace
