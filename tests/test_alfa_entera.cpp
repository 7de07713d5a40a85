// Pictures whose alpha is only 0 or 255 (the clock's digits) drawn with a
// colour key instead of their alpha: the very pixels of blending them, over
// any background, whatever colours they show; a picture with softer alpha,
// or one that leaves no colour free for the key, stays as it is.
#include "plataforma.h"
#include "test_shell_apoyo.h"

#include <vector>

namespace {

using AlfaEntera = JuegoPrueba;

constexpr int ANCHO = 23, ALTO = 17;

Uint32& pixel(SDL_Surface* s, int x, int y)
{
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// A picture with alpha, clear where `clara` says, the colours of `colores`
// in turn elsewhere.
SDL_Surface* conAlfa(const std::vector<SDL_Color>& colores, bool (*clara)(int, int), Uint8 alfa = 255)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, ANCHO, ALTO, 32, 0x00FF0000, 0x0000FF00, 0x000000FF,
                                          0xFF000000);
    SDL_LockSurface(s);
    for (int y = 0; y < ALTO; y++) {
        for (int x = 0; x < ANCHO; x++) {
            const SDL_Color& c = colores[static_cast<size_t>(x + y) % colores.size()];
            pixel(s, x, y) = SDL_MapRGBA(s->format, c.r, c.g, c.b, clara(x, y) ? 0 : alfa);
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

// The picture blitted at (3, 2) over a striped background in the screen's
// format, as the screen's pixels.
std::vector<Uint32> sobreFondo(SDL_Surface* imagen)
{
    SDL_Surface* fondo = SDL_CreateRGBSurface(SDL_SWSURFACE, ANCHO + 6, ALTO + 4, 32, screen->format->Rmask,
                                              screen->format->Gmask, screen->format->Bmask, 0);
    SDL_LockSurface(fondo);
    for (int y = 0; y < fondo->h; y++) {
        for (int x = 0; x < fondo->w; x++) {
            pixel(fondo, x, y) = SDL_MapRGB(fondo->format, 40 * x % 256, 90 + 11 * y % 100, 255 - 7 * x % 200);
        }
    }
    SDL_UnlockSurface(fondo);
    SDL_Rect lugar = {3, 2, 0, 0};
    SDL_BlitSurface(imagen, nullptr, fondo, &lugar);
    std::vector<Uint32> visto;
    SDL_LockSurface(fondo);
    for (int y = 0; y < fondo->h; y++) {
        for (int x = 0; x < fondo->w; x++) {
            visto.push_back(pixel(fondo, x, y) & 0x00FFFFFF);
        }
    }
    SDL_UnlockSurface(fondo);
    SDL_FreeSurface(fondo);
    return visto;
}

bool enDamero(int x, int y)
{
    return (x / 3 + y / 2) % 2 == 0;
}

bool enBorde(int x, int y)
{
    return x == 0 || y == 0 || x == ANCHO - 1 || y == ALTO - 1;
}

const SDL_Color VERDE = {0, 255, 0, 0}, MAGENTA = {255, 0, 255, 0}, CASI_CIAN = {0, 255, 254, 0};
const SDL_Color BLANCO = {255, 255, 255, 0}, AZUL = {10, 20, 90, 0};

TEST_F(AlfaEntera, a_picture_of_whole_alpha_blits_keyed_to_the_pixels_of_its_blend)
{
    struct Caso {
        const char* que;
        std::vector<SDL_Color> colores;
        bool (*clara)(int, int);
    };
    const Caso casos[] = {
        {"white and dark blue", {BLANCO, AZUL}, enDamero},
        {"showing the first key colour", {VERDE, AZUL}, enDamero},
        {"showing the first two key colours", {VERDE, MAGENTA, BLANCO}, enBorde},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        SDL_Surface* original = conAlfa(caso.colores, caso.clara);
        const std::vector<Uint32> mezclada = sobreFondo(original);
        SDL_Surface* lista = claveDeAlfaEntera(conAlfa(caso.colores, caso.clara), screen->format);
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->format->Amask, 0u);
        EXPECT_TRUE(lista->flags & SDL_SRCCOLORKEY);
        EXPECT_EQ(sobreFondo(lista), mezclada);
        SDL_FreeSurface(lista);
        SDL_FreeSurface(original);
    }

    // ... and so does the clock's own font.
    SDL_Surface* digitos = TTF_RenderText_Blended(font_Tiempo2, "59", colorTexto);
    ASSERT_NE(digitos, nullptr);
    const std::vector<Uint32> mezclados = sobreFondo(digitos);
    SDL_Surface* listos = claveDeAlfaEntera(SDL_ConvertSurface(digitos, digitos->format, SDL_SWSURFACE),
                                            screen->format);
    EXPECT_TRUE(listos->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(sobreFondo(listos), mezclados);
    SDL_FreeSurface(listos);
    SDL_FreeSurface(digitos);
}

TEST_F(AlfaEntera, a_picture_with_soft_alpha_or_no_colour_left_for_the_key_stays_as_it_is)
{
    SDL_Surface* suave = conAlfa({BLANCO, AZUL}, enDamero, 200);
    EXPECT_EQ(claveDeAlfaEntera(suave, screen->format), suave);
    SDL_FreeSurface(suave);

    SDL_Surface* llena = conAlfa({VERDE, MAGENTA, CASI_CIAN}, enBorde);
    EXPECT_EQ(claveDeAlfaEntera(llena, screen->format), llena);
    SDL_FreeSurface(llena);
}

}  // namespace
