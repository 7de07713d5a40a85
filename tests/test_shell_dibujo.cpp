// The playfield renderer, checked on the pixels of real frames drawn with
// the real pictures: each test compares frames that differ in one thing.
#include "test_shell_apoyo.h"

#include "dibujo_capa.h"
#include "dibujo_pasos.h"
#include "dibujo_preparadas.h"
#include "paleta.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using Region = std::vector<Uint32>;

class Dibujo : public JuegoPrueba {
protected:
    void SetUp() override
    {
        JuegoPrueba::SetUp();
        escenario = ESCENARIO_JUEGO;
        escenario_anterior = ESCENARIO_JUEGO;
    }

    // Stage p emptied of blocks, objects and pointers.
    static void vaciarPantalla()
    {
        for (int n = 0; n < NUMERO_NIVELES; n++) {
            for (int f = 0; f < NUMERO_FILAS; f++) {
                for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                    pantalla->borrarBloque(p, n, f, c);
                    AccesoCelda::objeto(p, n, f, c) = 0;
                }
            }
        }
        limpiarPunteros();
        encontrado = false;
    }

    static void poner(int nivel, int f, int c, int tipo = CUBO_VERDE)
    {
        pantalla->crearBloque(p, nivel, f, c, tipo | CELDA_BLOQUE_BASE);
    }

    static Region region(int x, int y, int w, int h)
    {
        Region r;
        SDL_LockSurface(screen);
        for (int j = y; j < y + h; j++) {
            const Uint32* fila_ = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(screen->pixels) + j * screen->pitch);
            for (int i = x; i < x + w; i++) {
                r.push_back(fila_[i] & 0x00FFFFFF);
            }
        }
        SDL_UnlockSurface(screen);
        return r;
    }

    static Region cuadro(int x, int y) { return region(x, y, 20, 20); }

    // The frame as a picture in the build tree, for looking at.
    static void guardar(const char* nombre)
    {
        SDL_SaveBMP(screen, (std::string("shell_") + nombre + ".bmp").c_str());
    }
};

// The shell's reset leaves nothing of the renderer's: the layer kept of a
// stage is composed anew on the next frame, as at start-up.
TEST_F(Dibujo, the_shell_reset_drops_the_layer_kept_of_a_stage)
{
    vaciarPantalla();
    poner(0, 5, 6);
    pintarPantalla(p);
    pintarPantalla(p);
    EXPECT_FALSE(actualizarCapa(p).cambiada) << "nothing changed, yet the layer was drawn again";
    reiniciarShell();
    EXPECT_TRUE(actualizarCapa(p).cambiada) << "the reset kept the layer";
}

// A frame of play is presented unless it draws what the screen shows
// already: a block changed, or one cell of the layer redrawn, is enough.
TEST_F(Dibujo, a_frame_whose_layer_changed_in_one_cell_is_presented)
{
    vaciarPantalla();
    poner(0, 5, 6);
    auto presentado = [] {
        empezarCuadro(screen);
        pintarPantalla(p);
        return cuadroNuevo();
    };
    presentado();
    EXPECT_FALSE(presentado()) << "nothing changed, yet the frame was presented again";
    pantalla->setTipoBloque(p, 0, 5, 6, CUBO_GRIS);
    EXPECT_TRUE(presentado()) << "a block changed, yet the screen kept the frame before";
    EXPECT_FALSE(presentado());
    // The pointer coming on show in the playfield's last cell (bottom
    // right, on the screen), where its picture, cut by the grid's edges,
    // covers that one cell alone.
    encontrado = true;
    nivelPuntero = 0;
    pantalla->crearTipoPuntero(NUMERO_FILAS - 1, NUMERO_COLUMNAS - 1, PUNTERO_CUBO);
    EXPECT_TRUE(presentado()) << "the pointer came on show, yet the screen kept the frame before";
    EXPECT_FALSE(presentado());
}

// The desktop composes the pictures of the coming steps (the sea's next
// step, and on a stage of many animated blocks their next frame) ahead, a
// few bands a frame, and keeps each until its step comes: every picture it
// starts comes on show at the step it was composed for, each band of it
// composed once. A picture that lost which step it was composed for would
// still show right (its step is checked when the world gets there), but
// the policy, finding it is not one it wants, would drop it and start it
// again frame after frame, composing its bands over and over.
TEST_F(Dibujo, every_picture_composed_ahead_comes_on_show_at_its_step_composed_once)
{
    struct Caso {
        const char* nombre;
        int tipo, columnas;
        bool bloquesAdelante;  // the blocks' steps composed ahead too
    };
    const Caso casos[] = {
        {"a few still blocks: the sea's steps", CUBO_VERDE, 3, false},
        {"two rows of lava: the blocks' steps too", CUBO_LABA, NUMERO_COLUMNAS, true},
    };
    constexpr int CUADROS = 120;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        vaciarPantalla();
        for (int c = 0; c < caso.columnas; c++) {
            poner(0, 9, c, caso.tipo);
            poner(1, 3, c, caso.tipo);
        }
        CapaJuego capa;
        capa.actualizar(p);
        ASSERT_NE(capa.mostrada, nullptr);
        bool adelante[CAPAS] = {};
        int bandas[CAPAS] = {}, pasosFondo[CAPAS] = {};
        int empezadas = 0, mostradas = 0, compuestas = 0, pasosMar = 0;
        for (int cuadro = 0; cuadro < CUADROS; cuadro++) {
            SCOPED_TRACE(testing::Message() << "frame " << cuadro);
            const Capa* antes = capa.mostrada;
            const int mar = pantalla->getFrameFondo(p, 0, 0);
            pantalla->moverObjetos(p, inventario, nullptr);
            const bool pasoMar = pantalla->getFrameFondo(p, 0, 0) != mar;
            pasosMar += pasoMar;
            capa.actualizar(p);
            if (capa.mostrada != antes) {
                const int i = static_cast<int>(capa.mostrada - capa.capas);
                mostradas++;
                ASSERT_TRUE(adelante[i]) << "a picture on show that was not composed ahead";
                ASSERT_EQ(pasosFondo[i], pasoMar ? 1 : 0) << "on show at another step of the sea";
            }
            for (int i = 0; i < CAPAS; i++) {
                const Capa& c = capa.capas[i];
                const bool ahora = c.enUso && &c != capa.mostrada;
                if (ahora && (!adelante[i] || c.bandas < bandas[i])) {
                    empezadas++;
                    compuestas += c.bandas;
                } else if (ahora) {
                    compuestas += c.bandas - bandas[i];
                }
                if (ahora) {
                    ASSERT_GE(c.pasosBloques + c.pasosFondo, 1) << "a picture composed ahead for no step";
                }
                adelante[i] = ahora;
                bandas[i] = c.bandas;
                pasosFondo[i] = c.pasosFondo;
            }
        }
        int enCurso = 0, bandasEnCurso = 0;
        for (int i = 0; i < CAPAS; i++) {
            enCurso += adelante[i];
            bandasEnCurso += adelante[i] ? bandas[i] : 0;
        }
        EXPECT_GE(pasosMar, 8);
        EXPECT_GE(mostradas, pasosMar) << "a step of the sea not shown from a picture composed ahead";
        EXPECT_EQ(mostradas > pasosMar, caso.bloquesAdelante) << "which steps are composed ahead";
        EXPECT_EQ(empezadas, mostradas + enCurso) << "a picture composed ahead dropped before its step";
        EXPECT_EQ(compuestas, BANDAS * mostradas + bandasEnCurso) << "bands composed ahead more than once";
    }
}

TEST_F(Dibujo, two_blocks_casting_into_one_cell_give_one_shadow)
{
    vaciarPantalla();
    pintarPantalla(p);
    const Region mar = cuadro(255, 135);  // inside the cast cell (6, 12)

    poner(0, 4, 11);  // casts into (4 + 2, 11 + 1)
    pintarPantalla(p);
    const Region una = cuadro(255, 135);
    EXPECT_NE(una, mar) << "the shadow is drawn";

    poner(1, 2, 10);  // casts into (2 + 2 + 2, 10 + 1 + 1): the same cell
    pintarPantalla(p);
    guardar("sombra");
    EXPECT_EQ(cuadro(255, 135), una) << "no darker double shadow";
}

TEST_F(Dibujo, a_shadow_composed_on_the_sea_looks_as_the_shadow_blitted_on_it)
{
    SDL_Surface* sombra = paleta->getSombra(23);
    SDL_Surface* mar = paleta->getFondo(FONDO_MAR);
    frame_inicio_temp = 0;
    for (const auto& posicion : {std::make_pair(240, 120), std::make_pair(260, 140)}) {
        const int x = posicion.first, y = posicion.second;
        SDL_Surface* compuesta = sombraSobreMar(sombra, mar, x, y);
        ASSERT_NE(compuesta, nullptr) << "shadows on the lattice do not overlap";
        pintarMar();
        pintarImagen(sombra, x, y);
        const Region blit = region(x - 10, y - 10, 60, 60);
        pintarMar();
        pintarImagen(compuesta, x, y);
        EXPECT_EQ(region(x - 10, y - 10, 60, 60), blit) << x << ", " << y;
    }
}

// A shadow whose pixels meet those of its diagonal neighbour's must be
// blended twice where they meet, which one composed picture cannot do.
TEST_F(Dibujo, a_shadow_reaching_its_diagonal_neighbour_is_never_composed_on_the_sea)
{
    const SDL_Surface* real = paleta->getSombra(SOMBRA_SUELO);
    const SDL_PixelFormat* f = real->format;
    SDL_Surface* llena = SDL_CreateRGBSurface(SDL_SWSURFACE, real->w, real->h, 32, f->Rmask, f->Gmask, f->Bmask,
                                              f->Amask != 0 ? f->Amask : 0xFF000000u);
    ASSERT_NE(llena, nullptr);
    SDL_FillRect(llena, nullptr, SDL_MapRGBA(llena->format, 0, 0, 0, 128));  // every pixel shows
    EXPECT_EQ(sombraSobreMar(llena, paleta->getFondo(FONDO_MAR), 240, 120), nullptr);
    SDL_FreeSurface(llena);
}

TEST_F(Dibujo, shadows_side_by_side_off_the_lattice_are_blended_as_they_come)
{
    vaciarPantalla();
    poner(0, 4, 11);  // casts into (6, 12)
    pintarPantalla(p);
    const Region soloA = region(268, 138, 4, 4);  // where (6, 12) and (6, 13) would overlap
    vaciarPantalla();
    poner(0, 4, 12);  // off the lattice: casts into (6, 13), beside it
    pintarPantalla(p);
    const Region soloB = region(268, 138, 4, 4);
    poner(0, 4, 11);
    pintarPantalla(p);
    const Region ambas = region(268, 138, 4, 4);
    EXPECT_NE(ambas, soloA);
    EXPECT_NE(ambas, soloB) << "the second shadow is blended over the first";
}

TEST_F(Dibujo, the_pointer_hides_behind_a_higher_block_in_front_of_it)
{
    vaciarPantalla();
    poner(2, 10, 5);  // drawn over the floor cell (10, 5), two levels up
    pintarPantalla(p);
    const Region sinPuntero = region(100, 200, 40, 60);

    moverRaton(110, 210);  // the floor cell (10, 5), of the lattice's parity
    gestionarEventos();
    ASSERT_TRUE(encontrado);
    ASSERT_EQ(nivelPuntero, 0);
    pintarPantalla(p);
    guardar("puntero_tapado");
    EXPECT_EQ(region(100, 200, 40, 60), sinPuntero) << "the higher block covers the pointer";

    encontrado = false;  // a pointer on no allowed target is drawn over everything
    pintarPantalla(p);
    EXPECT_NE(region(100, 200, 40, 60), sinPuntero);
}

TEST_F(Dibujo, a_gem_over_an_object_is_blended_once_around_the_object)
{
    vaciarPantalla();
    poner(2, 10, 5, CUBO_ZAFIRO);  // translucent, drawn over the floor cell (10, 5)
    pintarPantalla(p);
    const Region sinObjeto = region(100, 200, 40, 60);
    AccesoCelda::objeto(p, 0, 10, 5) = CELDA_MANZANA;  // under the gem, 20x20 at (110, 210)
    pintarPantalla(p);
    guardar("gema_sobre_objeto");
    const Region conObjeto = region(100, 200, 40, 60);
    int fuera = 0, dentro = 0;
    for (int y = 0; y < 60; y++) {
        for (int x = 0; x < 40; x++) {
            const bool enObjeto = x >= 10 && x < 30 && y >= 10 && y < 30;
            const bool distinto = conObjeto[y * 40 + x] != sinObjeto[y * 40 + x];
            (enObjeto ? dentro : fuera) += distinto;
        }
    }
    EXPECT_GT(dentro, 0) << "the apple shows through the gem";
    EXPECT_EQ(fuera, 0) << "the gem redrawn over the apple is not blended twice around it";
}

TEST_F(Dibujo, the_status_bar_shows_one_apple_more_than_the_credits)
{
    const int x0 = 350, paso = 20, y = 445, vacio = 590;
    pintarPantalla(p);  // credits 1: two apples
    guardar("barra");
    EXPECT_NE(cuadro(x0, y), cuadro(vacio, y));
    EXPECT_EQ(cuadro(x0 + paso, y), cuadro(x0, y));
    EXPECT_EQ(cuadro(x0 + 2 * paso, y), cuadro(vacio, y));

    inventario->incrementarCreditos();
    pintarPantalla(p);
    EXPECT_EQ(cuadro(x0 + 2 * paso, y), cuadro(x0, y));

    for (int i = 0; i < 3; i++) {
        inventario->decrementarCreditos();
    }
    ASSERT_EQ(inventario->getCreditos(), SIN_CREDITOS);
    pintarPantalla(p);
    EXPECT_EQ(cuadro(x0, y), cuadro(vacio, y)) << "no apple left";
}

TEST_F(Dibujo, the_moflo_icons_run_lost_then_saved_then_under_way)
{
    p = 6;  // ten moflos
    nuevaPartidaActual();
    for (int i = 0; i < 2; i++) {
        inventario->incrementarRovireMuertos();
    }
    for (int i = 0; i < 3; i++) {
        inventario->incrementarRovire();
    }
    pintarPantalla(p);
    auto icono = [](int i) { return cuadro(130 + 20 * (i - 1), 445); };
    const Region perdido = icono(1), salvado = icono(3), enCamino = icono(6);
    EXPECT_NE(perdido, salvado);
    EXPECT_NE(salvado, enCamino);
    EXPECT_NE(perdido, enCamino);
    EXPECT_EQ(icono(2), perdido);
    EXPECT_EQ(icono(5), salvado);
    EXPECT_EQ(icono(10), enCamino);
    EXPECT_EQ(cuadro(130 + 20 * 10, 445), cuadro(590, 445)) << "no eleventh icon";
}

TEST_F(Dibujo, the_selected_block_icon_turns_to_earth)
{
    pintarPantalla(p);
    const Region nada = region(20, 445, 20, 25);
    inventario->seleccionarBloque(CUBO_TIERRA);
    pintarPantalla(p);
    EXPECT_NE(region(20, 445, 20, 25), nada);
}

TEST_F(Dibujo, the_clock_shows_two_digits_at_least)
{
    auto pintarCon = [](int segundos) {
        while (inventario->getTiempo() > segundos) {
            pasarSegundos(1);
        }
        pintarPantalla(p);
    };
    // The tens stop short of x 318, where the outline of the units begins.
    auto decena = [] { return region(280, 5, 38, 50); };
    pintarCon(17);
    const Region decena17 = decena();
    pintarCon(8);
    guardar("reloj");
    const Region decena08 = decena(), unidad08 = region(320, 5, 40, 50);
    pintarCon(7);
    EXPECT_EQ(decena(), decena08) << "07 keeps its leading zero";
    EXPECT_NE(region(320, 5, 40, 50), unidad08);
    EXPECT_NE(decena08, decena17);
}

// Over black, the clock is its white digits and their dark blue outline,
// (4, 4, 102) exactly: the font sets whole pixels, so no other colour shows.
TEST_F(Dibujo, the_clock_outline_is_the_dark_blue_of_the_game)
{
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    pintarReloj(inventario->getTiempo());
    int azules = 0, blancos = 0, otros = 0;
    for (Uint32 pixel : region(270, 0, 100, 60)) {
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(pixel, screen->format, &r, &g, &b);
        azules += r == 4 && g == 4 && b == 102;
        blancos += r == 255 && g == 255 && b == 255;
        otros += (r | g | b) != 0 && !(r == 4 && g == 4 && b == 102) && !(r == 255 && g == 255 && b == 255);
    }
    EXPECT_GT(azules, 200);
    EXPECT_GT(blancos, 200);
    EXPECT_EQ(otros, 0);
}

// Relative luminance of a screen pixel, 0 (black) to 1 (white), as the
// contrast ratio of legible text is reckoned.
double luminancia(Uint32 pixel)
{
    Uint8 rgb[3];
    SDL_GetRGB(pixel, screen->format, &rgb[0], &rgb[1], &rgb[2]);
    const double pesos[3] = {0.2126, 0.7152, 0.0722};
    double l = 0;
    for (int i = 0; i < 3; i++) {
        const double c = rgb[i] / 255.0;
        l += pesos[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return l;
}

TEST_F(Dibujo, the_clock_digits_stand_out_over_every_kind_of_block)
{
    const int claves[] = {CUBO_ROJO, CUBO_VERDE, CUBO_GRIS, CUBO_ORO, CUBO_ZAFIRO, CUBO_ESMERALDA,
                          CUBO_RUBI, CUBO_DIAMANTE, CUBO_OBJETIVO, CUBO_PINCHOS, CUBO_TIERRA,
                          CUBO_TIERRA | 0x200, CUBO_DOCE, CUBO_LABA, CUBO_LABA | 0x200};
    const int x0 = 270, y0 = 0, ancho = 100, alto = 52;   // the clock and some terrain round it
    const int xTexto = 280, yTexto = 5, anillo = 2;
    const double contrasteMinimo = 4.5;                   // legible text, as on the web
    char texto[8];
    std::snprintf(texto, sizeof texto, "%02d", inventario->getTiempo());
    // The digits' own pixels.
    std::vector<bool> digito(ancho * alto, false);
    SDL_Surface* blanco = TTF_RenderText_Blended(font_Tiempo2, texto, colorTexto);
    ASSERT_NE(blanco, nullptr);
    SDL_LockSurface(blanco);
    for (int y = 0; y < blanco->h; y++) {
        const Uint32* fila_ = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(blanco->pixels) + y * blanco->pitch);
        for (int x = 0; x < blanco->w; x++) {
            const int i = (yTexto + y - y0) * ancho + (xTexto + x - x0);
            digito[i] = ((fila_[x] & blanco->format->Amask) >> blanco->format->Ashift) > 127;
        }
    }
    SDL_UnlockSurface(blanco);
    SDL_FreeSurface(blanco);
    for (int clave : claves) {
        for (int nivel : {0, NUMERO_NIVELES - 1}) {
            SCOPED_TRACE(testing::Message() << "block " << std::hex << clave << std::dec << ", level " << nivel);
            // The whole clock over that terrain: a field of the block, every
            // cell of the lattice, and the overlay on top as in play.
            pintarMar();
            for (int f = -3; f < 4; f++) {
                for (int c = 11; c < 20; c++) {
                    if (((f + c + nivel) & 1) != 0) {
                        pintarBloque(nivel, f, c, clave);
                    }
                }
            }
            pintarReloj(inventario->getTiempo());
            pintarMascaraFilas(0, 3);
            const Region cuadro_ = region(x0, y0, ancho, alto);
            double nucleo = 0;
            int enNucleo = 0;
            double peorBorde = 0;
            for (int y = 0; y < alto; y++) {
                for (int x = 0; x < ancho; x++) {
                    const double l = luminancia(cuadro_[y * ancho + x]);
                    if (digito[y * ancho + x]) {
                        nucleo += l;
                        enNucleo++;
                        continue;
                    }
                    bool cerca = false;
                    for (int dy = -anillo; dy <= anillo && !cerca; dy++) {
                        for (int dx = -anillo; dx <= anillo && !cerca; dx++) {
                            const int xx = x + dx, yy = y + dy;
                            cerca = xx >= 0 && xx < ancho && yy >= 0 && yy < alto && digito[yy * ancho + xx];
                        }
                    }
                    if (cerca) {
                        peorBorde = std::max(peorBorde, l);
                    }
                }
            }
            ASSERT_GT(enNucleo, 0);
            nucleo /= enNucleo;
            EXPECT_GE((nucleo + 0.05) / (peorBorde + 0.05), contrasteMinimo)
                << "digits " << nucleo << ", brightest pixel beside them " << peorBorde;
        }
    }
    guardar("reloj_sobre_bloques");
}

TEST_F(Dibujo, the_overlay_only_grains_the_picture)
{
    // Over white and over black: at most one pixel in sixteen is touched,
    // none loses more than a third of its brightness, none turns lighter
    // than a faint grey.
    struct Fondo {
        Uint8 gris;
        int minimo, maximo;
    };
    const Fondo fondos[] = {{255, 170, 255}, {0, 0, 40}};
    for (const Fondo& fondo : fondos) {
        SCOPED_TRACE(static_cast<int>(fondo.gris));
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, fondo.gris, fondo.gris, fondo.gris));
        const Region liso = region(0, 0, 640, 480);
        pintarMascara(24);
        const Region conMascara = region(0, 0, 640, 480);
        int tocados = 0, minimo = 255, maximo = 0;
        for (size_t i = 0; i < liso.size(); i++) {
            if (conMascara[i] == liso[i]) {
                continue;
            }
            tocados++;
            Uint8 rgb[3];
            SDL_GetRGB(conMascara[i], screen->format, &rgb[0], &rgb[1], &rgb[2]);
            minimo = std::min({minimo, static_cast<int>(rgb[0]), static_cast<int>(rgb[1]), static_cast<int>(rgb[2])});
            maximo = std::max({maximo, static_cast<int>(rgb[0]), static_cast<int>(rgb[1]), static_cast<int>(rgb[2])});
        }
        EXPECT_GT(tocados, 0) << "the overlay is drawn";
        EXPECT_LE(tocados, 640 * 480 / 16);
        EXPECT_GE(minimo, fondo.minimo);
        EXPECT_LE(maximo, fondo.maximo);
    }
}

TEST_F(Dibujo, the_overlay_in_one_piece_equals_the_tile_on_every_cell)
{
    pintarMar();
    for (int f = 0; f < 24; f++) {
        for (int c = 0; c < NUMERO_COLUMNAS; c++) {
            pintarImagen(paleta->getMascara(0), 20 * c, 20 * f);
        }
    }
    const Region celdaACelda = region(0, 0, 640, 480);
    pintarMar();
    pintarMascara(24);
    EXPECT_EQ(region(0, 0, 640, 480), celdaACelda);
    pintarMar();
    pintarMascaraFilas(22, 24);
    const Region barra = region(0, 440, 640, 40);
    pintarMar();
    pintarMascara(24);
    EXPECT_EQ(region(0, 440, 640, 40), barra) << "the bar rows match the tiling";
}

// The title's sea shows its own frame on every tile, the first frame too,
// whatever frame the stage's tiles are on.
TEST_F(Dibujo, the_sea_in_one_blit_equals_a_tile_per_cell)
{
    pantalla->nextFrameFondo(p, 3, 4);
    for (int frame : {5, 0}) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        frame_inicio_temp = frame;
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                pintarImagen(paleta->getFondo(FONDO_MAR | (frame << DESPLAZAMIENTO_FRAME_FONDO)), 40 * c, 40 * f);
            }
        }
        const Region teselas = region(0, 0, 640, 480);
        SDL_FillRect(screen, nullptr, 0);
        pintarMar();
        EXPECT_EQ(region(0, 0, 640, 480), teselas);
    }
    frame_inicio_temp = 0;
}

TEST_F(Dibujo, a_sea_tile_on_another_frame_shows_its_own_frame)
{
    vaciarPantalla();
    pintarPantalla(p);
    const Region antes = region(0, 0, 640, 440);
    pantalla->nextFrameFondo(p, 3, 4);  // only the tile at (160, 120) moves on
    pintarPantalla(p);
    const Region despues = region(0, 0, 640, 440);
    int dentro = 0, fuera = 0;
    for (int y = 0; y < 440; y++) {
        for (int x = 0; x < 640; x++) {
            const bool enTesela = x >= 160 && x < 200 && y >= 120 && y < 160;
            (enTesela ? dentro : fuera) += antes[y * 640 + x] != despues[y * 640 + x];
        }
    }
    EXPECT_GT(dentro, 0);
    EXPECT_EQ(fuera, 0);
}

// The shade is composed ahead only onto an opaque block of its own size
// in the screen's layout; any other block (a canvas in the browser, with
// its alpha channel) is drawn and shaded as two blits.
TEST_F(Dibujo, a_shade_is_composed_ahead_only_onto_an_opaque_block_of_its_size)
{
    SDL_Surface* sombra = paleta->getSombra(0);
    ASSERT_NE(sombra, nullptr);
    const SDL_PixelFormat* f = screen->format;
    const Uint32 alfa = ~(f->Rmask | f->Gmask | f->Bmask);
    struct Caso {
        const char* que;
        int ancho, alto;
        Uint32 amask;
        int alfaSuperficie;  // 255: none set
        bool compuesto;
    };
    const Caso casos[] = {
        {"opaque, the shade's size", sombra->w, sombra->h, 0, 255, true},
        {"with an alpha channel", sombra->w, sombra->h, alfa, 255, false},
        {"translucent as a whole", sombra->w, sombra->h, 0, 128, false},
        {"one pixel wider", sombra->w + 1, sombra->h, 0, 255, false},
        {"one pixel shorter", sombra->w, sombra->h - 1, 0, 255, false},
    };
    auto& sombreados = preparadas().bloquesSombreados;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        SDL_Surface* bloque =
            SDL_CreateRGBSurface(SDL_SWSURFACE, caso.ancho, caso.alto, 32, f->Rmask, f->Gmask, f->Bmask, caso.amask);
        ASSERT_NE(bloque, nullptr);
        SDL_FillRect(bloque, nullptr, SDL_MapRGBA(bloque->format, 90, 160, 60, 255));
        if (caso.alfaSuperficie != 255) {
            SDL_SetAlpha(bloque, SDL_SRCALPHA, static_cast<Uint8>(caso.alfaSuperficie));
        }
        SDL_Surface* hecho = bloqueSombreado(bloque, sombra);
        EXPECT_EQ(hecho != nullptr, caso.compuesto);
        // Nothing kept under a picture about to be freed.
        sombreados.erase(std::make_pair(bloque, sombra));
        if (hecho != nullptr) {
            SDL_FreeSurface(hecho);
        }
        SDL_FreeSurface(bloque);
    }
}

// Both ways: the block with its shade composed ahead, and the two blitted
// one after the other where they cannot be composed (the browser's
// pictures, canvases, never are).
TEST_F(Dibujo, a_shaded_block_looks_as_the_block_with_its_shade_blitted_over_it)
{
    const int claves[] = {CUBO_ROJO, CUBO_VERDE, CUBO_GRIS, CUBO_TIERRA, CUBO_TIERRA | 0x100,
                          CUBO_TIERRA | 0x200, CUBO_TIERRA | 0x300, CUBO_ORO, CUBO_LABA | 0x200};
    // The catalogue's shades lie within the cube, so the composed pictures
    // are the ones compared first.
    ASSERT_NE(bloqueSombreado(paleta->getBloque(CUBO_VERDE, 0), paleta->getSombra(0)), nullptr);
    ASSERT_NE(bloqueSombreado(paleta->getBloque(CUBO_TIERRA, 9), paleta->getSombra(9)), nullptr);
    auto& sombreados = preparadas().bloquesSombreados;
    for (int clave : claves) {
        for (int nivel = 0; nivel < NUMERO_NIVELES; nivel++) {
            SCOPED_TRACE(testing::Message() << "block " << std::hex << clave << std::dec << ", level " << nivel);
            SDL_Surface* bloque = paleta->getBloque(clave, nivel);
            pintarMar();
            pintarImagen(bloque, 200, 200);
            const int tipo = clave & MASCARA_TIPO_BLOQUE;
            const bool sombreado = tipo == CUBO_ROJO || tipo == CUBO_VERDE || tipo == CUBO_GRIS || tipo == CUBO_TIERRA;
            if (sombreado) {
                pintarImagen(paleta->getSombra(nivel), 200, 200);
            }
            const Region porSeparado = region(190, 190, 60, 80);
            pintarMar();
            pintarBloque(nivel, 10, 10, clave);
            ASSERT_EQ(region(190, 190, 60, 80), porSeparado) << "composed ahead";
            if (sombreado) {
                const auto par = std::make_pair(bloque, paleta->getSombra(nivel));
                SDL_Surface* compuesto = bloqueSombreado(par.first, par.second);
                sombreados[par] = nullptr;  // as if it could not be composed
                pintarMar();
                pintarBloque(nivel, 10, 10, clave);
                sombreados[par] = compuesto;
                ASSERT_EQ(region(190, 190, 60, 80), porSeparado) << "blitted as two";
            }
        }
    }
}

// The columns where two whole frames differ on row y (derecha -1: none).
struct Tramo {
    int izquierda, derecha;
};

Tramo tramoDistinto(const Region& a, const Region& b, int y)
{
    Tramo tramo = {640, -1};
    for (int x = 0; x < 640; x++) {
        if (a[y * 640 + x] != b[y * 640 + x]) {
            tramo.izquierda = std::min(tramo.izquierda, x);
            tramo.derecha = std::max(tramo.derecha, x);
        }
    }
    return tramo;
}

// The rows [desde, hasta) where two frames differ, in bands of consecutive
// rows, each with the columns its differences span.
struct Banda {
    int desde, hasta, izquierda, derecha;
};

std::vector<Banda> bandasDistintas(const Region& a, const Region& b)
{
    std::vector<Banda> bandas;
    for (int y = 0; y < 480; y++) {
        const auto [izquierda, derecha] = tramoDistinto(a, b, y);
        if (derecha < 0) {
            continue;
        }
        if (!bandas.empty() && bandas.back().hasta == y) {
            Banda& ultima = bandas.back();
            ultima.hasta = y + 1;
            ultima.izquierda = std::min(ultima.izquierda, izquierda);
            ultima.derecha = std::max(ultima.derecha, derecha);
        } else {
            bandas.push_back({y, y + 1, izquierda, derecha});
        }
    }
    return bandas;
}

// The inked columns of a text rendered alone, from its left edge.
Tramo tintaDe(TTF_Font* fuente, const char* texto)
{
    SDL_Surface* s = TTF_RenderText_Blended(fuente, texto, colorTexto);
    int izquierda = s->w, derecha = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; y++) {
        const Uint32* fila_ = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; x++) {
            if ((fila_[x] & s->format->Amask) != 0) {
                izquierda = std::min(izquierda, x);
                derecha = std::max(derecha, x);
            }
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return {izquierda, derecha};
}

struct Pregunta {
    void (*pintar)();
    const char* nombre;
    std::vector<const char*> lineas;  // as the player reads them
};

// The panel's frame, from its outermost pixel: outline, gold, inner line.
constexpr int MARCO_PANEL = 5;

// The columns of the pause panel's inside on rows [desde, hasta): where the
// panel differs from the sheet, less its frame.
Tramo dentroDelPanel(const Region& sinPanel, const Region& panel, int desde, int hasta)
{
    Tramo dentro = {0, 640};
    for (int y = desde; y < hasta; y++) {
        const Tramo tramo = tramoDistinto(sinPanel, panel, y);
        dentro.izquierda = std::max(dentro.izquierda, tramo.izquierda + MARCO_PANEL);
        dentro.derecha = std::min(dentro.derecha, tramo.derecha - MARCO_PANEL);
    }
    return dentro;
}

TEST_F(Dibujo, every_question_line_is_centred_with_air_between_it_and_the_frame)
{
    const Pregunta preguntas[] = {
        {pintarConfirmacionReiniciar, "reiniciar",
         {"ARE YOU SURE YOU WANT TO", "RESTART THE STAGE?", "THIS WILL COST", "YOU AN APPLE"}},
        {pintarConfirmacionFin, "fin",
         {"ARE YOU SURE YOU WANT TO", "RESTART THE GAME AND", "START FROM THE BEGINNING?"}},
        {pintarConfirmacionSalir, "salir", {"ARE YOU SURE YOU WANT TO", "EXIT THE GAME?"}},
    };
    const int aireMarco = 10;   // between a line's letters and the frame
    const int aireMinimo = 6;   // clear rows between two lines
    limpiarPunteros();
    // The same frame without texts, and without the panel either.
    pintarPantalla(p);
    pintarImagen(paleta->getFrameFullScreen(), 0, 0);
    const Region sinPanel = region(0, 0, 640, 480);
    pintarImagen(paleta->getPause(), 150, 70);
    const Region panel = region(0, 0, 640, 480);
    for (const Pregunta& pregunta : preguntas) {
        SCOPED_TRACE(pregunta.nombre);
        pintarPantalla(p);
        pregunta.pintar();
        guardar((std::string("pregunta_") + pregunta.nombre).c_str());
        const Region conTexto = region(0, 0, 640, 480);
        pintarPantalla(p);
        pintarImagen(paleta->getFrameFullScreen(), 0, 0);
        pintarImagen(paleta->getPause(), 150, 70);
        pintarMascara(NUMERO_FILAS);
        const std::vector<Banda> lineas = bandasDistintas(region(0, 0, 640, 480), conTexto);
        // The question's lines, then YES and NO on one line.
        ASSERT_EQ(lineas.size(), pregunta.lineas.size() + 1);
        for (size_t i = 0; i < lineas.size(); i++) {
            const Banda& linea = lineas[i];
            SCOPED_TRACE(i);
            const Tramo dentro = dentroDelPanel(sinPanel, panel, linea.desde, linea.hasta);
            if (i > 0) {
                EXPECT_GE(linea.desde - lineas[i - 1].hasta, aireMinimo);
            }
            if (i == pregunta.lineas.size()) {
                EXPECT_GE(linea.izquierda, dentro.izquierda) << "YES and NO inside the frame";
                EXPECT_LE(linea.derecha, dentro.derecha);
                continue;
            }
            SCOPED_TRACE(pregunta.lineas[i]);
            const Tramo tinta = tintaDe(font_medio, pregunta.lineas[i]);
            EXPECT_EQ(linea.derecha - linea.izquierda, tinta.derecha - tinta.izquierda) << "the words";
            const int aireIzquierda = linea.izquierda - dentro.izquierda;
            const int aireDerecha = dentro.derecha - linea.derecha;
            EXPECT_GE(std::min(aireIzquierda, aireDerecha), aireMarco);
            EXPECT_NEAR(aireIzquierda, aireDerecha, 2) << "centred";
        }
    }
}

TEST_F(Dibujo, the_pause_cursor_sits_inside_the_frame_clear_of_its_item)
{
    escenario = ESCENARIO_PAUSA;
    limpiarPunteros();
    pintarPantalla(p);  // the moflo's cube turns grey once
    pintarPantalla(p);
    pintarImagen(paleta->getFrameFullScreen(), 0, 0);
    const Region sinPanel = region(0, 0, 640, 480);
    pintarImagen(paleta->getPause(), 150, 70);
    const Region panel = region(0, 0, 640, 480);
    pintarMascara(NUMERO_FILAS);
    const Region sinTexto = region(0, 0, 640, 480);
    pintarPantalla(p);
    pintarPause();
    const Region sinCursor = region(0, 0, 640, 480);
    const std::vector<Banda> items = bandasDistintas(sinTexto, sinCursor);
    ASSERT_EQ(items.size(), 3u) << "RESTART STAGE, RESTART GAME, EXIT";
    for (const int y : {220, 260, 300}) {
        SCOPED_TRACE(y);
        gestionarMovimientoRaton(100, y);
        pintarPantalla(p);
        pintarPause();
        const std::vector<Banda> cursor = bandasDistintas(sinCursor, region(0, 0, 640, 480));
        ASSERT_EQ(cursor.size(), 1u);
        const Tramo dentro = dentroDelPanel(sinPanel, panel, cursor[0].desde, cursor[0].hasta);
        EXPECT_GE(cursor[0].izquierda, dentro.izquierda) << "not on the gold frame";
        const auto item = std::find_if(items.begin(), items.end(), [&](const Banda& b) {
            return b.desde < cursor[0].hasta && cursor[0].desde < b.hasta;
        });
        ASSERT_NE(item, items.end()) << "beside an item";
        EXPECT_LT(cursor[0].derecha, item->izquierda) << "left of its item, clear of it";
    }
}

TEST_F(Dibujo, the_summary_asks_for_a_click_once_the_input_unlocks)
{
    // The board's lower right, under the bonus box and over the score slot:
    // empty while the tally runs, the prompt from the frame the input unlocks.
    const int x = 316, y = 256, ancho = 192, alto = 68;
    const int tableroIzquierda = 127 + 5, tableroDerecha = 127 + 386 - 5;
    llegarAJuego();
    ganarPantalla();
    turno();
    ASSERT_EQ(escenario, ESCENARIO_RESUMEN);
    turno();
    ASSERT_EQ(contador_resumen, 1);
    const Region contando = region(x, y, ancho, alto);
    while (contador_resumen < 89) {
        turno();
        ASSERT_EQ(region(x, y, ancho, alto), contando) << "frame " << contador_resumen;
    }
    EXPECT_TRUE(bloquearEventos);
    const Region antes = region(0, 0, 640, 480);
    turno();
    ASSERT_EQ(contador_resumen, 90);
    EXPECT_FALSE(bloquearEventos);
    guardar("resumen_aviso");
    const Region aviso = region(x, y, ancho, alto);
    EXPECT_NE(aviso, contando) << "the prompt appears with the unlocked input";
    for (const Banda& banda : bandasDistintas(antes, region(0, 0, 640, 480))) {
        if (banda.desde >= y && banda.hasta <= y + alto) {
            EXPECT_GE(banda.izquierda, tableroIzquierda) << "inside the board";
            EXPECT_LE(banda.derecha, tableroDerecha) << "inside the board";
        }
    }
    for (int i = 0; i < 5; i++) {
        turno();
        EXPECT_EQ(region(x, y, ancho, alto), aviso) << "it stays until the player goes on";
    }
}

TEST_F(Dibujo, blocks_under_walking_moflos_turn_grey)
{
    ASSERT_EQ(pantalla->getTipoBloque(p, 3, 8, 2), CUBO_VERDE);
    pintarPantalla(p);
    EXPECT_EQ(pantalla->getTipoBloque(p, 3, 8, 2), CUBO_GRIS);
    guardar("pantalla0");
}

}  // namespace
