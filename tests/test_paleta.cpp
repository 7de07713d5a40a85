// The image catalogue: every getter's mapping from cell codes to pictures
// (the awkward ones above all), the colour keys and alphas the slots are
// prepared with, and the one clear stop when a picture cannot be loaded.
#include "paleta.h"
#include "pantalla.h"
#include "test_paleta_apoyo.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <unistd.h>

using paleta_prueba::muestra;
namespace fs = std::filesystem;

namespace {

// The catalogue is built once for the whole suite, since it loads the full set of pictures, and
// the tests share it through the static pointer. They just read from it, so their order does not
// matter.
class Catalogo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The screen has to be open before the catalogue is built: the slots are prepared in the
        // depth of the video surface.
        paleta_prueba::abrirPantalla();
        paleta = new Paleta;
    }
    static void TearDownTestSuite()
    {
        delete paleta;
        paleta = nullptr;
    }
    static Paleta* paleta;
};
Paleta* Catalogo::paleta = nullptr;

// Direction and action are given as bits already in their place in the cell code; the frame is a
// plain number and moves to bit 4, so frame 10 becomes 0xA0.
int moflo(int direccion, int accion, int frame)
{
    return OBJETO_MOFLO | direccion | accion | (frame << 4);
}

// The translucency a prepared slot is drawn with: the surface alpha, or,
// for a surface that carries its alpha per pixel, that of its opaquest
// pixel; 255 when it carries none.
int alfa(SDL_Surface* s)
{
    // No alpha mask means one alpha for the whole surface. That value counts just when
    // SDL_SRCALPHA is set; without the flag SDL draws the surface opaque whatever the field holds,
    // hence the 255.
    if (s->format->Amask == 0) {
        return (s->flags & SDL_SRCALPHA) ? s->format->alpha : 255;
    }
    // The maximum is taken because keyed-out green pixels carry alpha 0 and soft pixels less than
    // the full value. The most opaque pixel shows the translucency given to the whole picture.
    int mayor = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // The pitch is in bytes and may be larger than the width of a row, so the row start is
        // worked out on a byte pointer and then read as 32-bit pixels.
        const Uint32* fila = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(fila[x], s->format, &r, &g, &b, &a);
            mayor = std::max<int>(mayor, a);
        }
    }
    SDL_UnlockSurface(s);
    return mayor;
}

// Pure green is transparent: through the colour key, or, for a surface that
// carries its alpha per pixel, as alpha 0 on every pure green pixel.
bool conClaveVerde(SDL_Surface* s)
{
    if (s->format->Amask == 0) {
        // The key is stored as a pixel value of this surface, so pure green has to be mapped
        // through the same format before the two can be compared.
        return (s->flags & SDL_SRCCOLORKEY) && s->format->colorkey == SDL_MapRGB(s->format, 0, 255, 0);
    }
    int verdes = 0;
    bool transparentes = true;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const Uint32* fila = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(fila[x], s->format, &r, &g, &b, &a);
            if (r == 0 && g == 255 && b == 0) {
                verdes++;
                // One opaque green pixel is enough to turn the result false for good; later
                // transparent ones cannot bring it back.
                transparentes = transparentes && a == SDL_ALPHA_TRANSPARENT;
            }
        }
    }
    SDL_UnlockSurface(s);
    // A picture without any pure green pixel gives false, as there is then nothing to show that a
    // key was applied.
    return verdes > 0 && transparentes;
}

// A full cell code and the picture expected for it, as a path below the image folder.
struct CasoObjeto {
    int codigo;
    const char* ruta;
};

// Covers the three ways a frame picks a moflo picture. Walking alternates two images by parity, so
// frames 0, 2 and 4 give bola_1 and frames 1, 3, 5 and 7 give bola_2. Jumping and dying use frame
// + 1, so jump frame 10 gives bola_saltando_11. A dead moflo shows the last dying image even at
// frame 0.
TEST_F(Catalogo, moflo_codes_pick_the_image_of_their_action_direction_and_frame)
{
    // The second kind of moflo shares the pictures of the first. The apple case carries direction
    // and frame bits on purpose: they must not change its picture.
    const CasoObjeto casos[] = {
        {CELDA_MOFLO, "objetos/heroe/DERABJ/bola_1.bmp"},
        {CELDA_MOFLO | (1 << 4), "objetos/heroe/DERABJ/bola_2.bmp"},
        {moflo(DERARR, ACCION_CAMINANDO, 2), "objetos/heroe/DERARR/bola_1.bmp"},
        {moflo(DERARR, ACCION_CAMINANDO, 3), "objetos/heroe/DERARR/bola_2.bmp"},
        {moflo(IZQARR, ACCION_CAMINANDO, 0), "objetos/heroe/IZQARR/bola_1.bmp"},
        {moflo(IZQARR, ACCION_CAMINANDO, 7), "objetos/heroe/IZQARR/bola_2.bmp"},
        {moflo(IZQABJ, ACCION_CAMINANDO, 4), "objetos/heroe/IZQABJ/bola_1.bmp"},
        {OBJETO_MOFLO_2 | IZQABJ | ACCION_CAMINANDO | (5 << 4), "objetos/heroe/IZQABJ/bola_2.bmp"},
        {moflo(DERARR, ACCION_SALTANDO_NIVEL_SUPERIOR, 0), "objetos/heroe/DERARR/Saltando/nivel superior/bola_saltando_1.bmp"},
        {moflo(DERARR, ACCION_SALTANDO_NIVEL_SUPERIOR, 5), "objetos/heroe/DERARR/Saltando/nivel superior/bola_saltando_6.bmp"},
        {moflo(DERARR, ACCION_SALTANDO_NIVEL_INFERIOR, 4), "objetos/heroe/DERARR/Saltando/nivel inferior/bola_saltando_5.bmp"},
        {moflo(DERARR, ACCION_SALTANDO_MISMO_NIVEL, 10), "objetos/heroe/DERARR/Saltando/mismo nivel/bola_saltando_11.bmp"},
        {moflo(DERABJ, ACCION_SALTANDO_MISMO_NIVEL, 3), "objetos/heroe/DERABJ/Saltando/mismo nivel/bola_saltando_4.bmp"},
        {moflo(DERABJ, ACCION_SALTANDO_NIVEL_INFERIOR, 7), "objetos/heroe/DERABJ/Saltando/nivel inferior/bola_saltando_8.bmp"},
        {moflo(IZQABJ, ACCION_SALTANDO_NIVEL_SUPERIOR, 2), "objetos/heroe/IZQABJ/Saltando/nivel superior/bola_saltando_3.bmp"},
        {moflo(IZQARR, ACCION_SALTANDO_NIVEL_INFERIOR, 9), "objetos/heroe/IZQARR/Saltando/nivel inferior/bola_saltando_10.bmp"},
        {moflo(IZQARR, ACCION_SALTANDO_MISMO_NIVEL, 6), "objetos/heroe/IZQARR/Saltando/mismo nivel/bola_saltando_7.bmp"},
        {moflo(DERABJ, ACCION_MURIENDO, 0), "objetos/heroe/MURIENDO/bola_1.bmp"},
        {moflo(IZQARR, ACCION_MURIENDO, 10), "objetos/heroe/MURIENDO/bola_11.bmp"},
        {moflo(IZQABJ, ACCION_MUERTO, 0), "objetos/heroe/MURIENDO/bola_11.bmp"},
        {OBJETO_RELOJ_VERDE, "objetos/reloj/reloj_verde.bmp"},
        {OBJETO_RELOJ_ROJO, "objetos/reloj/reloj_rojo.bmp"},
        {OBJETO_MANZANA | DERARR | (3 << 4), "objetos/manzana/manzana.bmp"},
    };
    for (const CasoObjeto& caso : casos) {
        EXPECT_TRUE(muestra(paleta->getObjeto(caso.codigo), caso.ruta)) << std::hex << caso.codigo;
    }
}

TEST_F(Catalogo, jump_sets_are_separate_slots_even_where_their_first_images_look_alike)
{
    const int acciones[] = {ACCION_SALTANDO_MISMO_NIVEL, ACCION_SALTANDO_NIVEL_SUPERIOR, ACCION_SALTANDO_NIVEL_INFERIOR};
    const int direcciones[] = {DERARR, DERABJ, IZQABJ, IZQARR};
    for (int d : direcciones) {
        for (int a : acciones) {
            for (int b : acciones) {
                if (a != b) {
                    // Compares pointers and not pixels: two jumps may begin with images that look
                    // the same, and a pixel comparison could not tell whether a wrong set had been
                    // picked.
                    EXPECT_NE(paleta->getObjeto(moflo(d, a, 0)), paleta->getObjeto(moflo(d, b, 0)));
                }
            }
        }
    }
    // the apple lying in the field is the very surface of the bar's apple
    EXPECT_EQ(paleta->getObjeto(0x03000000), paleta->getObjetoInferior(3));
    // Two different directions, yet one surface: the dead picture is the last dying one, and
    // neither depends on where the moflo was facing.
    EXPECT_EQ(paleta->getObjeto(moflo(DERARR, ACCION_MUERTO, 0)), paleta->getObjeto(moflo(DERABJ, ACCION_MURIENDO, 10)));
}

// A code that matches no picture gives a null pointer and not some default image, so whoever draws
// has to be ready for null.
TEST_F(Catalogo, codes_without_a_picture_give_null)
{
    // Each direction has its own bit, so no bit and two bits are equally invalid. An action bit
    // pattern outside the known ones fails even when type and direction are right.
    const int sinImagen[] = {
        0,
        0x06000000,
        0x0F000000,
        OBJETO_MOFLO | ACCION_CAMINANDO,                   // no direction
        OBJETO_MOFLO | DERARR | DERABJ | ACCION_CAMINANDO, // two directions
        OBJETO_MOFLO | DERABJ | ACCION_NINGUNA,
        OBJETO_MOFLO | DERABJ | 0x000F0000,                // no such action
    };
    for (int codigo : sinImagen) {
        EXPECT_EQ(paleta->getObjeto(codigo), nullptr) << std::hex << codigo;
    }
    EXPECT_EQ(paleta->getBloque(CUBO_NINGUNO, 0), nullptr);
    EXPECT_EQ(paleta->getBloque(0x000E0000, 0), nullptr);
    EXPECT_EQ(paleta->getPuntero(PUNTERO_NINGUNO), nullptr);
    // Shades exist for 0 to 23, so 24 is the first index past the end. In the same way the sea has
    // frames 0 to 12, and the line below asks for 13.
    EXPECT_EQ(paleta->getSombra(24), nullptr);
    EXPECT_EQ(paleta->getFondo(FONDO_MAR | (13 << 8)), nullptr);
}

struct CasoBloque {
    int codigo;
    // Level of the cell being drawn. It matters for earth, which has a different picture above
    // level 0.
    int nivel;
    const char* ruta;
};

TEST_F(Catalogo, blocks_show_their_kind_and_earth_and_lava_their_frames)
{
    // The frame sits at bit 8. On level 0 earth shows frame + 1, so 0x200 gives cubo_tierra_3;
    // higher up it shows the plain cubo_tierra at any frame tried here. Lava counts differently:
    // frame 0 is cubo_laba and frame 3 is cubo_laba_3. CUBO_DOCE borrows the first earth picture
    // and keeps it when frame or level changes. The single-picture kinds ignore the frame, as
    // CUBO_VERDE | 0x300 shows.
    const CasoBloque casos[] = {
        {CUBO_ROJO, 0, "bloques/cubo_rojo.bmp"},
        {CUBO_VERDE | 0x300, 4, "bloques/cubo_verde.bmp"},
        {CUBO_GRIS, 21, "bloques/cubo_gris.bmp"},
        {CUBO_ORO, 1, "bloques/cubo_oro.bmp"},
        {CUBO_ZAFIRO, 0, "bloques/cubo_zafiro.bmp"},
        {CUBO_ESMERALDA, 0, "bloques/cubo_esmeralda.bmp"},
        {CUBO_RUBI, 0, "bloques/cubo_rubi.bmp"},
        {CUBO_DIAMANTE, 0, "bloques/cubo_diamante.bmp"},
        {CUBO_OBJETIVO, 2, "bloques/cubo_objetivo.bmp"},
        {CUBO_PINCHOS, 0, "bloques/cubo_pinchos.bmp"},
        {CUBO_TIERRA, 0, "bloques/Tierra/cubo_tierra_1.bmp"},
        {CUBO_TIERRA | 0x200, 0, "bloques/Tierra/cubo_tierra_3.bmp"},
        {CUBO_TIERRA | 0x300, 0, "bloques/Tierra/cubo_tierra_4.bmp"},
        {CUBO_TIERRA | 0x200, 5, "bloques/Tierra/cubo_tierra.bmp"},
        {CUBO_TIERRA, 1, "bloques/Tierra/cubo_tierra.bmp"},
        {CUBO_LABA, 7, "bloques/Laba/cubo_laba.bmp"},
        {CUBO_LABA | 0x100, 0, "bloques/Laba/cubo_laba_1.bmp"},
        {CUBO_LABA | 0x300, 0, "bloques/Laba/cubo_laba_3.bmp"},
        {CUBO_DOCE, 3, "bloques/Tierra/cubo_tierra_1.bmp"},
        {CUBO_DOCE | 0x200, 0, "bloques/Tierra/cubo_tierra_1.bmp"},
    };
    for (const CasoBloque& caso : casos) {
        EXPECT_TRUE(muestra(paleta->getBloque(caso.codigo, caso.nivel), caso.ruta))
            << std::hex << caso.codigo << " on level " << std::dec << caso.nivel;
    }
}

TEST_F(Catalogo, small_getters_map_their_indexes)
{
    EXPECT_TRUE(muestra(paleta->getPuntero(PUNTERO_CUBO), "puntero/cubo.bmp"));
    EXPECT_TRUE(muestra(paleta->getPuntero(PUNTERO_CUBO_2), "puntero/cubo_2.bmp"));
    EXPECT_TRUE(muestra(paleta->getPuntero(PUNTERO_MANZANA), "puntero/manzana.bmp"));
    // The cursor apple and the apple in the field are different pictures. This also proves that
    // muestra can answer no, without which the checks around it would mean little.
    EXPECT_FALSE(muestra(paleta->getPuntero(PUNTERO_MANZANA), "objetos/manzana/manzana.bmp"));
    EXPECT_TRUE(muestra(paleta->getBloqueInferior(CUBO_TIERRA), "frame_inferior/bloques/cubo_tierra.bmp"));
    EXPECT_TRUE(muestra(paleta->getBloqueInferior(0), "frame_inferior/bloques/cubo_rojo.bmp"));
    // A kind without a bar picture of its own falls back to the red cube instead of giving null as
    // getBloque does.
    EXPECT_TRUE(muestra(paleta->getBloqueInferior(CUBO_ORO), "frame_inferior/bloques/cubo_rojo.bmp"));
    // The getter expects the block code in its place in the cell. Shifted down to a small number,
    // the earth code is no longer recognised and gives the red cube.
    EXPECT_TRUE(muestra(paleta->getBloqueInferior(CUBO_TIERRA >> 16), "frame_inferior/bloques/cubo_rojo.bmp"));
    // The order is the index: 0 to 2 are the three bola pictures and 3 and 4 the two apples.
    const char* const inferiores[] = {
        "frame_inferior/vidas/bola_1.bmp", "frame_inferior/vidas/bola_2.bmp", "frame_inferior/vidas/bola_3.bmp",
        "objetos/manzana/manzana.bmp", "objetos/manzana/manzana_1.bmp",
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(muestra(paleta->getObjetoInferior(i), inferiores[i]));
    }
    EXPECT_TRUE(muestra(paleta->getFondo(CELDA_FONDO_MAR), "fondos/mar/fondo_1.bmp"));
    EXPECT_TRUE(muestra(paleta->getFondo(FONDO_MAR | (12 << 8)), "fondos/mar/fondo_13.bmp"));
    // Bits below the frame must be masked off: frame 6 gives fondo_7 even with 0xD0 set beneath
    // it.
    EXPECT_TRUE(muestra(paleta->getFondo(FONDO_MAR | (6 << 8) | 0xD0), "fondos/mar/fondo_7.bmp"));
    EXPECT_TRUE(muestra(paleta->getMascara(0), "mascaras/mascara_1.bmp"));
    EXPECT_TRUE(muestra(paleta->getPrincipal(0), "frames/principal_1.bmp"));
    EXPECT_TRUE(muestra(paleta->getPrincipal(1), "frames/principal_2.bmp"));
    EXPECT_TRUE(muestra(paleta->getPrincipal(2), "frames/principal/nube_1.bmp"));
    EXPECT_TRUE(muestra(paleta->getFase(0), "frames/fases/fase.bmp"));
    EXPECT_TRUE(muestra(paleta->getFase(1), "frames/fases/flecha.bmp"));
    EXPECT_TRUE(muestra(paleta->getResumen(), "frames/Resumen.bmp"));
    EXPECT_TRUE(muestra(paleta->getGameOver(), "frames/gameover.bmp"));
    EXPECT_TRUE(muestra(paleta->getContinue(), "frames/continue.bmp"));
    EXPECT_TRUE(muestra(paleta->getTheEnd(), "frames/The_end.bmp"));
    EXPECT_TRUE(muestra(paleta->getPause(), "frames/pause.bmp"));
    EXPECT_TRUE(muestra(paleta->getSalida(), "frames/salida.bmp"));
    EXPECT_TRUE(muestra(paleta->getFrameFullScreen(), "frames/fullScreen.bmp"));
}

TEST_F(Catalogo, level_shades_follow_the_ramp_and_each_level_has_its_own_surface)
{
    // shadow fading out, then the shine growing to 150 from level 7, then the ground shadow
    const int alfas[24] = {50, 20, 0, 32, 65, 99, 134, 150, 150, 150, 150, 150,
                           150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 200};
    for (int i = 0; i < 24; ++i) {
        SDL_Surface* s = paleta->getSombra(i);
        // Stops the test here on null, because the following lines read through the pointer.
        ASSERT_NE(s, nullptr) << i;
        // The flag is checked apart from the value because level 2 has alpha 0: with SDL_SRCALPHA
        // missing, a surface alpha of 0 would be drawn fully opaque instead of invisible.
        EXPECT_TRUE(s->flags & SDL_SRCALPHA) << i;
        EXPECT_EQ(alfa(s), alfas[i]) << "level " << i;
        EXPECT_TRUE(conClaveVerde(s)) << i;
    }
    EXPECT_TRUE(muestra(paleta->getSombra(0), "sombra/sombra.bmp"));
    // Checks both sides of each change of picture: 1 and 2 for shadow to shine, 22 and 23 for
    // shine to ground shadow.
    EXPECT_TRUE(muestra(paleta->getSombra(1), "sombra/sombra.bmp"));
    EXPECT_TRUE(muestra(paleta->getSombra(2), "sombra/brillo.bmp"));
    EXPECT_TRUE(muestra(paleta->getSombra(22), "sombra/brillo.bmp"));
    EXPECT_TRUE(muestra(paleta->getSombra(23), "sombra/sombra_bloques.bmp"));
    // Both levels have the same picture and the same alpha of 150, so just the pointers can show
    // that they are separate. Sharing one surface would tie the alpha of one level to that of
    // another.
    EXPECT_NE(paleta->getSombra(7), paleta->getSombra(21));
}

struct CasoPreparacion {
    const char* nombre;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // catalogue as their argument.
    SDL_Surface* (*tomar)(Paleta*);
    // Whether pure green must be transparent. False is checked as strictly as true.
    bool clave;
    int alfa;
};

TEST_F(Catalogo, every_kind_of_slot_has_its_key_and_alpha)
{
    // Key and alpha are independent: the sea has neither, the full-screen sheet is translucent at
    // 200 without a key, and the cubes of precious stone have the key and 200. The dying pictures
    // are numbered from 1, so "dying 8" is frame 7.
    const CasoPreparacion casos[] = {
        {"green cube", [](Paleta* c) { return c->getBloque(CUBO_VERDE, 0); }, true, 255},
        {"sapphire", [](Paleta* c) { return c->getBloque(CUBO_ZAFIRO, 0); }, true, 200},
        {"emerald", [](Paleta* c) { return c->getBloque(CUBO_ESMERALDA, 0); }, true, 200},
        {"ruby", [](Paleta* c) { return c->getBloque(CUBO_RUBI, 0); }, true, 200},
        {"diamond", [](Paleta* c) { return c->getBloque(CUBO_DIAMANTE, 0); }, true, 200},
        {"lava", [](Paleta* c) { return c->getBloque(CUBO_LABA | 0x200, 0); }, true, 255},
        {"sea", [](Paleta* c) { return c->getFondo(CELDA_FONDO_MAR); }, false, 255},
        {"dying 1", [](Paleta* c) { return c->getObjeto(moflo(DERABJ, ACCION_MURIENDO, 0)); }, true, 255},
        {"dying 2", [](Paleta* c) { return c->getObjeto(moflo(DERABJ, ACCION_MURIENDO, 1)); }, true, 250},
        {"dying 8", [](Paleta* c) { return c->getObjeto(moflo(DERABJ, ACCION_MURIENDO, 7)); }, true, 160},
        {"dying 11", [](Paleta* c) { return c->getObjeto(moflo(IZQARR, ACCION_MURIENDO, 10)); }, true, 130},
        {"jump", [](Paleta* c) { return c->getObjeto(moflo(IZQABJ, ACCION_SALTANDO_NIVEL_INFERIOR, 4)); }, true, 255},
        {"clock", [](Paleta* c) { return c->getObjeto(OBJETO_RELOJ_ROJO); }, true, 255},
        {"pointer", [](Paleta* c) { return c->getPuntero(PUNTERO_CUBO); }, true, 200},
        {"pointer 2", [](Paleta* c) { return c->getPuntero(PUNTERO_CUBO_2); }, true, 200},
        {"apple cursor", [](Paleta* c) { return c->getPuntero(PUNTERO_MANZANA); }, true, 255},
        {"overlay", [](Paleta* c) { return c->getMascara(0); }, true, 100},
        {"bar icon", [](Paleta* c) { return c->getObjetoInferior(2); }, true, 255},
        {"summary", [](Paleta* c) { return c->getResumen(); }, false, 255},
        {"sheet", [](Paleta* c) { return c->getFrameFullScreen(); }, false, 200},
        {"title", [](Paleta* c) { return c->getPrincipal(0); }, true, 255},
        {"cloud", [](Paleta* c) { return c->getPrincipal(2); }, true, 150},
        {"stage map", [](Paleta* c) { return c->getFase(0); }, false, 255},
        {"arrow", [](Paleta* c) { return c->getFase(1); }, true, 255},
        {"ending", [](Paleta* c) { return c->getTheEnd(); }, true, 255},
        {"pause", [](Paleta* c) { return c->getPause(); }, true, 255},
        {"exit", [](Paleta* c) { return c->getSalida(); }, true, 255},
    };
    const SDL_PixelFormat* pantalla = SDL_GetVideoSurface()->format;
    for (const CasoPreparacion& caso : casos) {
        SDL_Surface* s = caso.tomar(paleta);
        ASSERT_NE(s, nullptr) << caso.nombre;
        EXPECT_EQ(conClaveVerde(s), caso.clave) << caso.nombre;
        EXPECT_EQ(alfa(s), caso.alfa) << caso.nombre;
        // A slot must have the depth of the screen, so that drawing it does not mean converting
        // its pixels from another depth on each blit.
        EXPECT_EQ(s->format->BitsPerPixel, pantalla->BitsPerPixel) << caso.nombre;
    }
}

// The soul of a lost moflo fades through eleven images at the described
// alphas, the same in every direction.
TEST_F(Catalogo, the_rising_soul_fades_through_its_described_alphas)
{
    // One value per frame. Frames 5 and 6 are both 200, so the fade pauses there before the drop
    // to 160, and the last frame still shows at 130 instead of vanishing.
    const int alfas[11] = {255, 250, 240, 230, 210, 200, 200, 160, 150, 140, 130};
    for (int direccion : {DERARR, DERABJ, IZQABJ, IZQARR}) {
        for (int frame = 0; frame < 11; ++frame) {
            SDL_Surface* s = paleta->getObjeto(moflo(direccion, ACCION_MURIENDO, frame));
            ASSERT_NE(s, nullptr) << direccion << " frame " << frame;
            EXPECT_EQ(alfa(s), alfas[frame]) << "direction " << direccion << " frame " << frame;
        }
    }
}

// A copy of the picture tree in which one file is spoiled; the catalogue
// built there must stop with one line that names that file.
struct CasoFalta {
    // Serves as the test name and as part of the folder name, so it must be unique and hold just
    // letters, digits and underscores.
    const char* nombre;
    const char* ruta;
    bool borrar;  // else overwrite with bytes that are no picture
};

// Prints the spoiled file in place of the raw bytes of the struct.
void PrintTo(const CasoFalta& caso, std::ostream* os) { *os << caso.ruta; }

class CatalogoRoto : public ::testing::TestWithParam<CasoFalta> {
protected:
    void SetUp() override
    {
        paleta_prueba::abrirPantalla();
        // In the build tree, named after the case: the death test's child
        // sets up the same copy again and leaves through exit, and this
        // run's TearDown removes it.
        copia = fs::current_path() / (std::string("prueba_paleta_rota_") + GetParam().nombre);
        // An interrupted run may have left the folder behind, with another file spoiled. Removing
        // a folder that does not exist is no error, so the first run passes here too.
        fs::remove_all(copia);
        // The parent folder has to exist before the copy, as fs::copy creates the last folder of
        // its target but not the ones above it.
        fs::create_directories(copia / "recursos");
        // The source is relative, so the tests have to be started from a directory that holds
        // recursos/imagenes.
        fs::copy("recursos/imagenes", copia / "recursos" / "imagenes", fs::copy_options::recursive);
        const fs::path archivo = copia / "recursos" / "imagenes" / GetParam().ruta;
        if (GetParam().borrar) {
            fs::remove(archivo);
        } else {
            // The stream is a temporary and closes at the end of this statement, so the bytes are
            // on disk before the catalogue tries to read them.
            std::ofstream(archivo, std::ios::binary | std::ios::trunc) << "not a picture";
        }
    }
    void TearDown() override { fs::remove_all(copia); }
    fs::path copia;
};

TEST_P(CatalogoRoto, stops_with_one_line_naming_the_file)
{
    // The threadsafe style starts the test program again for the child instead of just forking, so
    // the child goes through SetUp before it reaches the statement below.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // This is a regular expression: the first dot is escaped to match the leading "./" literally,
    // while the dots in file names match any character. The ending ": ." asks for at least one
    // character of reason after the colon.
    const std::string esperado = std::string("moflos: cannot load picture \\./recursos/imagenes/")
                                 + GetParam().ruta + ": .";
    // Exit code 1 and the message on standard error must both match. The change of directory
    // happens in the child, so the parent keeps its own and TearDown still works on the same tree.
    EXPECT_EXIT(
        {
            if (chdir(copia.c_str()) == 0) {
                // The constructor is expected to end the process, so its result is not kept. If it
                // returns, or if chdir fails, the exit with 0 that follows makes the case fail.
                new Paleta;
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), esperado);
}

// Covers a missing file near the top of the tree, one deep in a path with spaces, and one that
// exists but cannot be decoded. All three must end in the same message and exit code.
INSTANTIATE_TEST_SUITE_P(
    UnFichero, CatalogoRoto,
    ::testing::Values(CasoFalta{"first_file_missing", "frames/fases/fase.bmp", true},
                      CasoFalta{"jump_image_missing", "objetos/heroe/DERARR/Saltando/nivel superior/bola_saltando_7.bmp", true},
                      CasoFalta{"shine_not_a_picture", "sombra/brillo.bmp", false}),
    [](const ::testing::TestParamInfo<CasoFalta>& caso) { return std::string(caso.param.nombre); });

}  // namespace
