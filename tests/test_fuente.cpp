// The game's pixel font: it opens at the game's sizes, every glyph advances
// one em, the characters the game prints have their own visible glyphs, lower
// case reads as upper case, and the generator writes the same bytes each run.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char* const RUTA_FUENTE = "ARCADE_N.ttf";
const char* const IMPRESOS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789?+:.!'-()/%";

class Fuente : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    TTF_Font* abrir(int puntos)
    {
        TTF_Font* fuente = TTF_OpenFont(RUTA_FUENTE, puntos);
        if (fuente != nullptr) {
            abiertas.push_back(fuente);
        }
        return fuente;
    }
    void TearDown() override
    {
        for (TTF_Font* fuente : abiertas) {
            TTF_CloseFont(fuente);
        }
    }

private:
    std::vector<TTF_Font*> abiertas;
};

// The alpha channel of a blended rendering, row by row, without padding.
std::vector<Uint8> alfas(TTF_Font* fuente, const std::string& texto)
{
    const SDL_Color blanco = {255, 255, 255, 0};
    SDL_Surface* s = TTF_RenderText_Blended(fuente, texto.c_str(), blanco);
    if (s == nullptr) {
        return {};
    }
    std::vector<Uint8> alfa;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const Uint32* fila = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            alfa.push_back(static_cast<Uint8>((fila[x] & s->format->Amask) >> s->format->Ashift));
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return alfa;
}

int tinta(const std::vector<Uint8>& alfa)
{
    int pixeles = 0;
    for (Uint8 a : alfa) {
        pixeles += a > 127;
    }
    return pixeles;
}

TEST_F(Fuente, opens_at_every_size_the_game_uses)
{
    for (int puntos : {18, 8, 40}) {
        TTF_Font* fuente = abrir(puntos);
        ASSERT_NE(fuente, nullptr) << puntos << " pt: " << TTF_GetError();
        // The text sits within its point size (plus SDL_ttf's baseline row).
        EXPECT_GE(TTF_FontHeight(fuente), puntos) << puntos;
        EXPECT_LE(TTF_FontHeight(fuente), puntos + 1) << puntos;
    }
}

TEST_F(Fuente, every_glyph_advances_one_em)
{
    struct Caso {
        int puntos;
        const char* texto;
        int ancho;
    };
    const Caso casos[] = {
        {40, "00", 80},    // the clock: x 280 to 360
        {18, "ABC", 54},
        {18, "X5", 36},
        {8, "000", 24},
        {18, "RESTART THE STAGE?", 18 * 18},
        {18, "%015d", 5 * 18},
        {40, "X9", 80},
    };
    for (const Caso& caso : casos) {
        TTF_Font* fuente = abrir(caso.puntos);
        ASSERT_NE(fuente, nullptr);
        int ancho = 0, alto = 0;
        ASSERT_EQ(TTF_SizeText(fuente, caso.texto, &ancho, &alto), 0);
        EXPECT_EQ(ancho, caso.ancho) << caso.puntos << " pt \"" << caso.texto << "\"";
    }
}

TEST_F(Fuente, printed_characters_have_their_own_visible_glyphs)
{
    TTF_Font* fuente = abrir(18);
    ASSERT_NE(fuente, nullptr);
    const std::vector<Uint8> sinGlifo = alfas(fuente, "~");  // not in the face: the .notdef box
    std::vector<std::vector<Uint8>> vistos;
    for (const char* c = IMPRESOS; *c; ++c) {
        const std::string texto(1, *c);
        EXPECT_TRUE(TTF_GlyphIsProvided(fuente, static_cast<Uint8>(*c))) << texto;
        const std::vector<Uint8> alfa = alfas(fuente, texto);
        EXPECT_GT(tinta(alfa), 5) << texto;
        EXPECT_NE(alfa, sinGlifo) << texto;
        for (size_t i = 0; i < vistos.size(); ++i) {
            EXPECT_NE(alfa, vistos[i]) << texto << " looks like " << IMPRESOS[i];
        }
        vistos.push_back(alfa);
    }
    EXPECT_EQ(tinta(alfas(fuente, " ")), 0);
}

TEST_F(Fuente, lower_case_reads_as_upper_case)
{
    TTF_Font* fuente = abrir(18);
    ASSERT_NE(fuente, nullptr);
    EXPECT_EQ(alfas(fuente, "restart the game and"), alfas(fuente, "RESTART THE GAME AND"));
}

TEST_F(Fuente, glyphs_stay_inside_their_cell)
{
    // No pixel outside the em: neighbouring characters and lines never overlap.
    TTF_Font* fuente = abrir(40);
    ASSERT_NE(fuente, nullptr);
    for (const char* c = IMPRESOS; *c; ++c) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, avance = 0;
        ASSERT_EQ(TTF_GlyphMetrics(fuente, static_cast<Uint8>(*c), &minx, &maxx, &miny, &maxy, &avance), 0);
        EXPECT_EQ(avance, 40) << *c;
        EXPECT_GE(minx, 0) << *c;
        EXPECT_LE(maxx, 40) << *c;
        EXPECT_GE(miny, 0) << *c;
        EXPECT_LE(maxy, 40) << *c;
    }
}

std::string leer(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary | std::ios::ate);
    std::string bytes(f ? static_cast<size_t>(f.tellg()) : 0, '\0');
    f.seekg(0);
    f.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

TEST(GeneradorFuente, two_runs_write_identical_bytes)
{
    char plantilla[] = "/tmp/moflos_fuente_XXXXXX";
    ASSERT_NE(mkdtemp(plantilla), nullptr);
    const std::string dir = plantilla;
    for (const char* nombre : {"/a.ttf", "/b.ttf"}) {
        const std::string orden = std::string(MOFLOS_PYTHON) + " " + MOFLOS_GENERADOR_FUENTE + " " + dir + nombre;
        ASSERT_EQ(std::system(orden.c_str()), 0) << orden;
    }
    const std::string a = leer(dir + "/a.ttf");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, leer(dir + "/b.ttf"));
    EXPECT_EQ(a, leer(RUTA_FUENTE)) << "the built font differs from a fresh run";
    std::remove((dir + "/a.ttf").c_str());
    std::remove((dir + "/b.ttf").c_str());
    std::remove(dir.c_str());
}

}  // namespace
