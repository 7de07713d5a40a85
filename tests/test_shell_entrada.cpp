// Input in play: the block pointer, taking blocks out and putting earth
// back, through real SDL events and the real handler. Stage 0 has nothing
// in rows 17..21, where these tests build what they need.
#include "test_shell_apoyo.h"

namespace {

constexpr int INDICE_TIERRA = 11;

class Entrada : public JuegoPrueba {
protected:
    void SetUp() override
    {
        JuegoPrueba::SetUp();
        escenario = ESCENARIO_JUEGO;
        escenario_anterior = ESCENARIO_JUEGO;
    }

    static void poner(int nivel, int f, int c, int tipo = CUBO_VERDE)
    {
        pantalla->crearBloque(p, nivel, f, c, tipo | CELDA_BLOQUE_BASE);
    }

    // The mouse over the middle of cell (f, c).
    static void apuntar(int f, int c)
    {
        moverRaton(20 * c + 10, 20 * f + 10);
        gestionarEventos();
    }

    static void clic(int f, int c, int boton)
    {
        pulsar(20 * c + 10, 20 * f + 10, boton);
        gestionarEventos();
    }

    static int punteros()
    {
        int n = 0;
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                n += pantalla->getTipoPuntero(f, c) != PUNTERO_NINGUNO;
            }
        }
        return n;
    }
};

TEST_F(Entrada, floor_cells_are_targets_only_on_the_lattice)
{
    apuntar(18, 5);  // 18 + 5 odd
    EXPECT_TRUE(encontrado);
    EXPECT_EQ(nivelPuntero, 0);
    EXPECT_EQ(pantalla->getTipoPuntero(18, 5), PUNTERO_CUBO_2);
    EXPECT_EQ(punteros(), 1);

    apuntar(18, 6);  // even: not allowed, the last allowed target stays
    EXPECT_FALSE(encontrado);
    EXPECT_EQ(pantalla->getTipoPuntero(18, 6), PUNTERO_CUBO);
    EXPECT_EQ(pantalla->getTipoPuntero(18, 5), PUNTERO_NINGUNO);
    EXPECT_EQ(filaPermitido, 18);
    EXPECT_EQ(columnaPermitido, 5);
}

TEST_F(Entrada, the_pointer_stands_on_the_highest_block_of_the_row_below)
{
    poner(0, 20, 5);
    poner(1, 19, 5);
    apuntar(18, 5);  // row 19 holds level 1: the new block would go on level 2
    EXPECT_TRUE(encontrado);
    EXPECT_EQ(nivelPuntero, 2);
    EXPECT_EQ(nivelPermitido, 2);
    apuntar(19, 5);  // row 20 holds level 0
    EXPECT_EQ(nivelPuntero, 1);
    apuntar(19, 7);  // nothing in row 20 below, floor of the wrong parity
    EXPECT_FALSE(encontrado);

    poner(21, 20, 2);  // a block on the top level leaves no room above it
    apuntar(19, 2);
    EXPECT_EQ(nivelPuntero, NUMERO_NIVELES);
    EXPECT_FALSE(encontrado);
    EXPECT_EQ(pantalla->getTipoPuntero(19, 2), PUNTERO_CUBO);
}

TEST_F(Entrada, the_bottom_strip_shows_no_pointer)
{
    apuntar(18, 5);
    ASSERT_TRUE(encontrado);
    for (int y : {440, 455, 479}) {
        moverRaton(110, y);
        gestionarEventos();
        EXPECT_FALSE(encontrado) << y;
        EXPECT_EQ(punteros(), 0) << y;
    }
    apuntar(21, 0);  // the last playfield row: row 22 below holds nothing
    EXPECT_TRUE(encontrado);
    EXPECT_EQ(nivelPuntero, 0);
}

TEST_F(Entrada, left_click_builds_only_with_earth_in_stock)
{
    apuntar(18, 5);
    clic(18, 5, SDL_BUTTON_LEFT);
    EXPECT_EQ(pantalla->getTipoBloque(p, 0, 18, 5), CUBO_NINGUNO) << "the stock starts empty";

    poner(0, 20, 5, CUBO_TIERRA);
    apuntar(19, 5);
    clic(19, 5, SDL_BUTTON_RIGHT);
    ASSERT_EQ(pantalla->getTipoBloque(p, 0, 20, 5), CUBO_NINGUNO);
    EXPECT_EQ(inventario->getBloqueSelccionado(), INDICE_TIERRA);
    EXPECT_EQ(inventario->getNumeroBloques(INDICE_TIERRA), 1);

    apuntar(18, 5);
    clic(18, 5, SDL_BUTTON_LEFT);
    clic(18, 5, SDL_BUTTON_LEFT);  // the second click finds the cell taken
    EXPECT_EQ(pantalla->getTipoBloque(p, 0, 18, 5), CUBO_TIERRA);
    EXPECT_EQ(inventario->getNumeroBloques(INDICE_TIERRA), 0);

    apuntar(18, 7);
    clic(18, 7, SDL_BUTTON_LEFT);
    EXPECT_EQ(pantalla->getTipoBloque(p, 0, 18, 7), CUBO_NINGUNO) << "the stock is used up";
}

TEST_F(Entrada, a_block_placed_high_keeps_its_level_in_its_own_field)
{
    for (int n = 0; n < 18; n++) {
        poner(n, 21 - n, 4);  // a staircase column: levels 0..17 in rows 21..4
    }
    inventario->seleccionarBloque(CUBO_TIERRA);
    inventario->aumentarBloque(INDICE_TIERRA);
    apuntar(3, 4);
    ASSERT_EQ(nivelPermitido, 18);
    clic(3, 4, SDL_BUTTON_LEFT);
    EXPECT_EQ(pantalla->getTipoBloque(p, 18, 3, 4), CUBO_TIERRA);
    EXPECT_EQ(AccesoCelda::bloque(p, 18, 3, 4) & 0xFF000000, 0) << "bits 24-31 of a block stay 0";
}

TEST_F(Entrada, right_click_acts_on_the_last_allowed_target)
{
    poner(0, 20, 5, CUBO_ORO);
    apuntar(19, 5);
    apuntar(19, 7);  // now over a cell that is not allowed
    ASSERT_FALSE(encontrado);
    clic(19, 7, SDL_BUTTON_RIGHT);
    EXPECT_EQ(pantalla->getTipoBloque(p, 0, 20, 5), CUBO_NINGUNO);
    EXPECT_EQ(inventario->getNumeroBloques(4), 1);
}

TEST_F(Entrada, right_click_climbs_blocks_built_on_the_target)
{
    poner(0, 20, 5, CUBO_ORO);
    apuntar(19, 5);              // target (1, 19, 5)
    poner(1, 19, 5, CUBO_RUBI);  // built there since, with one more on top
    poner(2, 18, 5, CUBO_ZAFIRO);
    clic(19, 5, SDL_BUTTON_RIGHT);
    EXPECT_EQ(pantalla->getTipoBloque(p, 2, 18, 5), CUBO_NINGUNO) << "the top comes out first";
    EXPECT_EQ(pantalla->getTipoBloque(p, 1, 19, 5), CUBO_RUBI);
    EXPECT_EQ(inventario->getNumeroBloques(5), 1);

    apuntar(18, 7);  // an empty floor target with nothing built on it
    clic(18, 7, SDL_BUTTON_RIGHT);
    EXPECT_EQ(pantalla->getTipoBloque(p, 1, 19, 5), CUBO_RUBI);
}

// The new stage has a block of its own at the cell of the old target.
TEST_F(Entrada, a_stage_load_forgets_the_last_allowed_target)
{
    struct Carga {
        const char* nombre;
        void (*cargar)();
    };
    const Carga cargas[] = {
        {"the next stage, a continue or a restart", cargarPantallaActual},
        {"a new game", nuevaPartidaActual},
    };
    for (const Carga& carga : cargas) {
        poner(0, 20, 5, CUBO_ORO);
        apuntar(19, 5);  // target (1, 19, 5), over the gold
        ASSERT_TRUE(encontrado) << carga.nombre;
        carga.cargar();
        EXPECT_FALSE(encontrado) << carga.nombre;
        EXPECT_EQ(punteros(), 0) << carga.nombre << ": the old pointer is gone";
        poner(0, 20, 5, CUBO_ORO);
        const int oro = inventario->getNumeroBloques(4);
        clic(19, 5, SDL_BUTTON_RIGHT);  // before the mouse has moved
        EXPECT_EQ(pantalla->getTipoBloque(p, 0, 20, 5), CUBO_ORO) << carga.nombre;
        EXPECT_EQ(inventario->getNumeroBloques(4), oro) << carga.nombre;
        pantalla->loadPantalla(p);
    }
}

struct Quitar {
    int tipo;
    bool sale;        // the block comes out
    int indiceStock;  // the stock index it adds to, -1 for none
    bool suena;       // a sound on the interface channel
};

TEST_F(Entrada, only_earth_gold_gems_and_the_twelfth_kind_come_out)
{
    const Quitar casos[] = {
        {CUBO_TIERRA, true, 11, true},   {CUBO_ORO, true, 4, true},
        {CUBO_ZAFIRO, true, 5, true},    {CUBO_ESMERALDA, true, 6, true},
        {CUBO_RUBI, true, 7, true},      {CUBO_DIAMANTE, true, 8, true},
        {CUBO_DOCE, true, -1, false},    {CUBO_ROJO, false, -1, false},
        {CUBO_VERDE, false, -1, false},  {CUBO_GRIS, false, -1, false},
        {CUBO_OBJETIVO, false, -1, false}, {CUBO_PINCHOS, false, -1, false},
        {CUBO_LABA, false, -1, false},
    };
    for (const Quitar& caso : casos) {
        SCOPED_TRACE(caso.tipo >> 16);
        inventario->nuevaPantalla();
        Mix_HaltChannel(CANAL_INTERFAZ);
        poner(0, 20, 5, caso.tipo);
        apuntar(19, 5);
        clic(19, 5, SDL_BUTTON_RIGHT);
        EXPECT_EQ(pantalla->getTipoBloque(p, 0, 20, 5), caso.sale ? CUBO_NINGUNO : caso.tipo);
        for (int i = 0; i < NUMERO_TIPOS_BLOQUES; i++) {
            EXPECT_EQ(inventario->getNumeroBloques(i), i == caso.indiceStock ? 1 : 0) << i;
        }
        EXPECT_EQ(inventario->getBloqueSelccionado(), caso.tipo == CUBO_TIERRA ? INDICE_TIERRA : 0);
        EXPECT_EQ(Mix_Playing(CANAL_INTERFAZ) != 0, caso.suena);
        pantalla->borrarBloque(p, 0, 20, 5);
    }
}

TEST_F(Entrada, locked_blocks_and_blocks_under_objects_stay)
{
    poner(0, 20, 5, CUBO_TIERRA);
    pantalla->bloquear(p, 0, 20, 5);
    apuntar(19, 5);
    clic(19, 5, SDL_BUTTON_RIGHT);
    EXPECT_EQ(pantalla->getTipoBloque(p, 0, 20, 5), CUBO_TIERRA);

    poner(0, 20, 7, CUBO_ORO);
    AccesoCelda::objeto(p, 0, 20, 7) = CELDA_MANZANA;
    apuntar(19, 7);
    clic(19, 7, SDL_BUTTON_RIGHT);
    EXPECT_EQ(pantalla->getTipoBloque(p, 0, 20, 7), CUBO_ORO);
    EXPECT_EQ(inventario->getNumeroBloques(4), 0);
    EXPECT_EQ(inventario->getNumeroBloques(INDICE_TIERRA), 0);
}

TEST_F(Entrada, input_is_ignored_while_the_summary_counts)
{
    poner(0, 20, 5, CUBO_TIERRA);
    bloquearEventos = true;
    apuntar(19, 5);
    EXPECT_EQ(punteros(), 0);
    clic(19, 5, SDL_BUTTON_RIGHT);
    EXPECT_EQ(pantalla->getTipoBloque(p, 0, 20, 5), CUBO_TIERRA);
    bloquearEventos = false;
    gestionarEventos();
    EXPECT_EQ(pantalla->getTipoBloque(p, 0, 20, 5), CUBO_TIERRA) << "the click was lost, not delayed";
}

}  // namespace
