// Start-up as the scenes find it: every font the game writes with is open,
// at the size its texts are laid out for.
#include "test_shell_apoyo.h"

#include <SDL_ttf.h>

namespace {

using Arranque = JuegoPrueba;

struct CasoFuente {
    const char* que;
    TTF_Font* const& fuente;
    int puntos;
};

TEST_F(Arranque, every_font_is_open_at_its_own_size)
{
    const CasoFuente fuentes[] = {
        {"menus, scores", font, 18},
        {"the summary's counts", font_mini, 8},
        {"the questions", font_medio, 12},
        {"the clock's shadow, the multiplier", font_Tiempo, 40},
        {"the clock", font_Tiempo2, 40},
    };
    for (const CasoFuente& caso : fuentes) {
        SCOPED_TRACE(caso.que);
        ASSERT_NE(caso.fuente, nullptr);
        TTF_Font* propia = TTF_OpenFont("ARCADE_N.ttf", caso.puntos);
        ASSERT_NE(propia, nullptr) << TTF_GetError();
        int ancho = 0, alto = 0, anchoPropia = 0, altoPropia = 0;
        ASSERT_EQ(TTF_SizeText(caso.fuente, "0123456789", &ancho, &alto), 0);
        ASSERT_EQ(TTF_SizeText(propia, "0123456789", &anchoPropia, &altoPropia), 0);
        EXPECT_EQ(ancho, anchoPropia);
        EXPECT_EQ(alto, altoPropia);
        TTF_CloseFont(propia);
    }
}

}  // namespace
