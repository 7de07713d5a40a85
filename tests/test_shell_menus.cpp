// The pause menu and the questions under the mouse: which row of the menu
// belongs to which item, one cursor at a time, and keys that never move the
// pointer.
#include "test_shell_apoyo.h"

#include <vector>

namespace {

using Menus = JuegoPrueba;

// The cells of the pointer grid that hold something.
std::vector<int> cursores()
{
    std::vector<int> ocupadas;
    for (int f = 0; f < numero_filas; f++) {
        for (int c = 0; c < numero_columnas; c++) {
            if (pantalla->getTipoPuntero(f, c) != PUNTERO_NINGUNO) {
                ocupadas.push_back(f * 100 + c);
            }
        }
    }
    return ocupadas;
}

// The item whose cursor a row of the menu shows: rows 200 to 239 the first,
// 240 to 280 the second, 281 to 320 the third, none above or below.
// The column of the pause menu's cursor, inside the panel's frame.
constexpr int COLUMNA_CURSOR = 8;

TEST_F(Menus, every_row_of_the_pause_menu_belongs_to_its_item_and_nothing_between)
{
    llegarAJuego();
    escape();
    for (int y = 190; y <= 330; y++) {
        SCOPED_TRACE(y);
        moverRaton(100, y);
        gestionarEventos();
        const int fila = y < 200 ? -1 : y <= 239 ? 10 : y <= 280 ? 12 : y <= 320 ? 14 : -1;
        EXPECT_EQ(cursores(), fila < 0 ? std::vector<int>{} : std::vector<int>{fila * 100 + COLUMNA_CURSOR});
    }
}

// From one answer to the other and away: only the answer under the mouse
// shows the cursor.
TEST_F(Menus, a_question_shows_one_cursor_at_most)
{
    llegarAJuego();
    escape();
    pulsar(100, 260);  // RESTART GAME
    turno();
    ASSERT_EQ(escenario, ESCENARIO_CONFIRMAR_FIN);
    const struct {
        int x, y;
        std::vector<int> cursor;
    } pasos[] = {{240, 320, {1609}}, {380, 320, {1617}}, {240, 320, {1609}}, {320, 100, {}}};
    for (const auto& paso : pasos) {
        moverRaton(paso.x, paso.y);
        gestionarEventos();
        EXPECT_EQ(cursores(), paso.cursor) << "at (" << paso.x << ", " << paso.y << ")";
    }
}

// The answers' areas at their edges, rows and columns: YES is x 200-279,
// NO x 350-411, both y 300-349, inclusive. The same point moves the cursor
// onto the answer and, clicked, answers the restart-game question with it.
TEST_F(Menus, a_question_answers_exactly_within_the_edges_of_its_answers)
{
    enum Respuesta { NINGUNA, SI, NO };
    const struct {
        int x, y;
        Respuesta respuesta;
    } casos[] = {
        {200, 300, SI},      {279, 349, SI},      {200, 349, SI},      {279, 300, SI},
        {199, 320, NINGUNA}, {280, 320, NINGUNA}, {240, 299, NINGUNA}, {240, 350, NINGUNA},
        {350, 300, NO},      {411, 349, NO},      {350, 349, NO},      {411, 300, NO},
        {349, 320, NINGUNA}, {412, 320, NINGUNA}, {380, 299, NINGUNA}, {380, 350, NINGUNA},
    };
    llegarAJuego();
    escape();
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "at (" << caso.x << ", " << caso.y << ")");
        escenario = ESCENARIO_CONFIRMAR_FIN;
        moverRaton(caso.x, caso.y);
        gestionarEventos();
        EXPECT_EQ(cursores(), caso.respuesta == SI   ? std::vector<int>{1609}
                              : caso.respuesta == NO ? std::vector<int>{1617}
                                                     : std::vector<int>{});
        pulsar(caso.x, caso.y);
        gestionarEventos();
        EXPECT_EQ(escenario, caso.respuesta == SI   ? ESCENARIO_GAME_OVER
                             : caso.respuesta == NO ? ESCENARIO_PAUSA
                                                    : ESCENARIO_CONFIRMAR_FIN);
    }
}

// A key other than Escape, in play or in the pause menu, leaves the pointer
// and the cursor where the mouse put them.
TEST_F(Menus, keys_never_move_the_pointer)
{
    llegarAJuego();
    moverRaton(300, 200);
    gestionarEventos();
    const std::vector<int> enJuego = cursores();
    ASSERT_FALSE(enJuego.empty());
    for (SDLKey tecla : {SDLK_a, SDLK_SPACE, SDLK_RETURN, SDLK_UP}) {
        teclaPulsada(tecla);
        gestionarEventos();
        EXPECT_EQ(cursores(), enJuego) << tecla;
    }
    escape();
    moverRaton(100, 260);
    gestionarEventos();
    const std::vector<int> enPausa = cursores();
    for (SDLKey tecla : {SDLK_a, SDLK_SPACE}) {
        teclaPulsada(tecla);
        gestionarEventos();
        EXPECT_EQ(cursores(), enPausa) << tecla;
    }
}

}  // namespace
