// The game's pixel font: it opens at the game's sizes, every glyph advances
// one em, the characters the game prints have their own visible glyphs, lower
// case reads as upper case, and the generator writes the same bytes each run.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "plataforma.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

const char* const RUTA_FUENTE = "ARCADE_N.ttf";
const char* const IMPRESOS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789?+:.!'-()/%";
// Every character the game writes on the screen, and every size it opens.
const char* const LETRAS_DEL_JUEGO = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ?+";
const int TAMANOS_DEL_JUEGO[] = {8, 12, 18, 40};
constexpr int LADO_GLIFO = 8;  // pixels of the face's grid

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
    for (int puntos : TAMANOS_DEL_JUEGO) {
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

// The glyph bitmaps the face is compiled from: eight rows of '#' and '.'
// for each character, as tools/fuente/glifos.txt draws them.
std::map<char, std::vector<std::string>> bitmapsDeGlifos()
{
    std::map<char, std::vector<std::string>> glifos;
    std::ifstream f(MOFLOS_GLIFOS_FUENTE);
    std::string linea;
    char actual = 0;
    while (std::getline(f, linea)) {
        if (linea.rfind("glifo ", 0) == 0) {
            const std::string nombre = linea.substr(6);
            actual = nombre == "espacio" ? ' ' : nombre[0];
        } else if (actual != 0 && linea.size() == LADO_GLIFO && linea.find_first_not_of("#.") == std::string::npos) {
            glifos[actual].push_back(linea);
        }
    }
    return glifos;
}

// A letter as the player sees it at one size: the grid pixels read at the
// centre of each cell, and whether every screen pixel is wholly inked or clear.
struct Lectura {
    std::vector<std::string> filas;
    int borrosos = 0;
};

Lectura leer(TTF_Font* fuente, int puntos, char letra)
{
    Lectura lectura;
    const std::vector<Uint8> alfa = alfas(fuente, std::string(1, letra));
    if (alfa.size() < static_cast<size_t>(puntos * puntos)) {
        return lectura;
    }
    for (Uint8 a : alfa) {
        lectura.borrosos += a > 16 && a < 240;
    }
    for (int fila = 0; fila < LADO_GLIFO; ++fila) {
        std::string cadena;
        for (int col = 0; col < LADO_GLIFO; ++col) {
            const int x = (2 * col + 1) * puntos / (2 * LADO_GLIFO);
            const int y = (2 * fila + 1) * puntos / (2 * LADO_GLIFO);
            cadena += alfa[static_cast<size_t>(y * puntos + x)] > 127 ? '#' : '.';
        }
        lectura.filas.push_back(cadena);
    }
    return lectura;
}

int celdasDistintas(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    int n = 0;
    for (size_t fila = 0; fila < a.size() && fila < b.size(); ++fila) {
        for (size_t col = 0; col < a[fila].size() && col < b[fila].size(); ++col) {
            n += a[fila][col] != b[fila][col];
        }
    }
    return n;
}

TEST_F(Fuente, every_letter_renders_crisply_as_its_bitmap_at_every_size)
{
    // Each pixel of the face's grid covers whole screen pixels at every
    // size, inked or clear as drawn: no stroke parted from its letter (a
    // "1" read as "i"), no ring notched, no edge blurred.
    const auto glifos = bitmapsDeGlifos();
    for (int puntos : TAMANOS_DEL_JUEGO) {
        TTF_Font* fuente = abrir(puntos);
        ASSERT_NE(fuente, nullptr);
        for (const char* c = LETRAS_DEL_JUEGO; *c; ++c) {
            const auto bitmap = glifos.find(*c);
            ASSERT_NE(bitmap, glifos.end()) << *c;
            const Lectura lectura = leer(fuente, puntos, *c);
            ASSERT_EQ(lectura.filas.size(), static_cast<size_t>(LADO_GLIFO)) << puntos << " pt '" << *c << "'";
            EXPECT_EQ(celdasDistintas(lectura.filas, bitmap->second), 0)
                << puntos << " pt '" << *c << "': grid pixels drawn otherwise";
            EXPECT_EQ(lectura.borrosos, 0) << puntos << " pt '" << *c << "': half-inked pixels";
        }
    }
}

TEST_F(Fuente, no_two_letters_of_the_game_look_alike_at_any_size)
{
    // Two letters differ in at least four pixels of the face's grid as
    // drawn at each size: "0" and "O", "1" and "I", "8" and "B" included.
    const int diferenciaMinima = 4;
    for (int puntos : TAMANOS_DEL_JUEGO) {
        TTF_Font* fuente = abrir(puntos);
        ASSERT_NE(fuente, nullptr);
        std::vector<Lectura> lecturas;
        for (const char* c = LETRAS_DEL_JUEGO; *c; ++c) {
            lecturas.push_back(leer(fuente, puntos, *c));
        }
        for (size_t i = 0; i < lecturas.size(); ++i) {
            for (size_t j = i + 1; j < lecturas.size(); ++j) {
                EXPECT_GE(celdasDistintas(lecturas[i].filas, lecturas[j].filas), diferenciaMinima)
                    << puntos << " pt: '" << LETRAS_DEL_JUEGO[i] << "' and '" << LETRAS_DEL_JUEGO[j] << "'";
            }
        }
    }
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

// The start-up check, on the game's font and on copies damaged each in one
// way: each damaged one is refused with its reason, the game's own passes.
// A blank glyph must end the check, not its scan of the glyph's pixels.
TEST_F(Fuente, the_start_up_check_refuses_each_damaged_copy_with_its_reason)
{
    const std::string rotas = MOFLOS_PIEZAS_ROTAS;
    const struct {
        std::string archivo;
        const char* motivo;  // null: passes
    } casos[] = {
        {RUTA_FUENTE, nullptr},
        {rotas + "/sin_espacio/ARCADE_N.ttf", "the font has no space"},
        {rotas + "/letra_en_blanco/ARCADE_N.ttf", "the file is damaged: the letter \"A\" is blank"},
        {rotas + "/letra_fuera/ARCADE_N.ttf", "the file is damaged: the letter \"B\" is blank"},
        // Its ink in the line's first pixel alone: the check looks at every one.
        {rotas + "/espacio_con_mota/ARCADE_N.ttf", "the file is damaged: the space is not blank"},
        {rotas + "/sin_interrogacion/ARCADE_N.ttf", "the font has no letter \"?\""},
        {rotas + "/sin_letras/ARCADE_N.ttf", "the font has no letter \"0\""},
        // No letter advances: a space alone is no text at all.
        {rotas + "/ARCADE_N.ttf", "the file is damaged: the space cannot be set"},
    };
    const std::string letras = std::string(LETRAS_DEL_JUEGO) + " ";
    for (const auto& caso : casos) {
        for (int puntos : TAMANOS_DEL_JUEGO) {
            TTF_Font* fuente = TTF_OpenFont(caso.archivo.c_str(), puntos);
            ASSERT_NE(fuente, nullptr) << caso.archivo << ": " << TTF_GetError();
            const char* motivo = faltaEnFuente(fuente, caso.archivo.c_str(), letras.c_str());
            TTF_CloseFont(fuente);
            if (caso.motivo == nullptr) {
                EXPECT_EQ(motivo, nullptr) << caso.archivo << " at " << puntos << " pt: " << motivo;
            } else {
                EXPECT_STREQ(motivo, caso.motivo) << caso.archivo << " at " << puntos << " pt";
            }
        }
    }
}

// The letter drawn off its line is whole on its own: only set as a text,
// as the game sets it, does it come out blank.
TEST_F(Fuente, a_letter_drawn_off_its_line_is_blank_only_where_the_game_sets_it)
{
    const std::string archivo = std::string(MOFLOS_PIEZAS_ROTAS) + "/letra_fuera/ARCADE_N.ttf";
    TTF_Font* fuente = TTF_OpenFont(archivo.c_str(), 18);
    ASSERT_NE(fuente, nullptr);
    const SDL_Color blanco = {255, 255, 255, 0};
    SDL_Surface* glifo = TTF_RenderGlyph_Blended(fuente, 'B', blanco);
    ASSERT_NE(glifo, nullptr);
    SDL_LockSurface(glifo);
    int tintaGlifo = 0;
    for (int y = 0; y < glifo->h; ++y) {
        const Uint32* fila = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(glifo->pixels) + y * glifo->pitch);
        for (int x = 0; x < glifo->w; ++x) {
            tintaGlifo += ((fila[x] & glifo->format->Amask) >> glifo->format->Ashift) > 127;
        }
    }
    SDL_UnlockSurface(glifo);
    SDL_FreeSurface(glifo);
    EXPECT_GT(tintaGlifo, 5);
    EXPECT_EQ(tinta(alfas(fuente, "B")), 0);
    EXPECT_GT(tinta(alfas(fuente, "A")), 5);
    TTF_CloseFont(fuente);
}

}  // namespace
