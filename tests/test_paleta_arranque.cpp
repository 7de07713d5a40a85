// The catalogue's start-up checks at their edges: every picture's size
// bound admits exactly its own size (and less, where it is a bound) and
// refuses a pixel more; a picture that cannot be converted to the screen's
// format stops start-up with one line naming it, whether it is prepared at
// construction or later; only the title's pictures are prepared before the
// title's first wait, and any other getter prepares the rest before it hands
// one out; and a catalogue torn down frees every picture it converted. The
// conversion fails on request:
// SDL_DisplayFormat, SDL_DisplayFormatAlpha and SDL_FreeSurface are caught
// on their way through the linker's --wrap.
#include "paleta.h"
#include "paleta_tamanos.h"
#include "pantalla.h"
#include "test_paleta_apoyo.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;
using paleta_prueba::RAIZ;

namespace {

int conversiones = 0;       // conversions asked for so far
int fallarConversion = 0;   // the one that fails (counted from 1), 0: none
std::set<SDL_Surface*> vivas;  // converted and not yet freed

bool convertir()
{
    conversiones++;
    if (conversiones == fallarConversion) {
        SDL_SetError("injected conversion failure");
        return false;
    }
    return true;
}

}  // namespace

extern "C" SDL_Surface* __real_SDL_DisplayFormat(SDL_Surface* superficie);
extern "C" SDL_Surface* __real_SDL_DisplayFormatAlpha(SDL_Surface* superficie);

extern "C" void __real_SDL_FreeSurface(SDL_Surface* superficie);

namespace {

SDL_Surface* viva(SDL_Surface* superficie)
{
    if (superficie != nullptr) {
        vivas.insert(superficie);
    }
    return superficie;
}

}  // namespace

extern "C" SDL_Surface* __wrap_SDL_DisplayFormat(SDL_Surface* superficie)
{
    return convertir() ? viva(__real_SDL_DisplayFormat(superficie)) : nullptr;
}

extern "C" SDL_Surface* __wrap_SDL_DisplayFormatAlpha(SDL_Surface* superficie)
{
    return convertir() ? viva(__real_SDL_DisplayFormatAlpha(superficie)) : nullptr;
}

extern "C" void __wrap_SDL_FreeSurface(SDL_Surface* superficie)
{
    vivas.erase(superficie);
    __real_SDL_FreeSurface(superficie);
}

namespace {

// The size a slot asks for, read from its refusal of a huge picture: false
// for a path no size is asked of.
bool tamanoPedido(const std::string& ruta, int& ancho, int& alto, bool& maximo)
{
    char motivo[64] = "";
    if (tamanoAdmitido(ruta.c_str(), 100000, 100000, motivo, sizeof motivo)) {
        return false;
    }
    char como[16] = "";
    maximo = std::sscanf(motivo, "100000x100000, expected at %7s %dx%d", como, &ancho, &alto) == 3;
    return maximo || std::sscanf(motivo, "100000x100000, expected %dx%d", &ancho, &alto) == 2;
}

struct Medida {
    int dx, dy;
    bool exacto, maximo;  // admitted by an exact size, by a bound
};
const Medida BORDES[] = {
    {0, 0, true, true},     {1, 0, false, false},  {0, 1, false, false},
    {-1, 0, false, true},   {0, -1, false, true},  {1, -1, false, false},
    {-1, 1, false, false},
};

TEST(TamanosPaleta, every_slot_admits_its_size_and_refuses_a_pixel_more)
{
    int bordes = 0, cotas = 0;
    for (const auto& entrada : fs::recursive_directory_iterator(RAIZ)) {
        if (entrada.path().extension() != ".bmp") {
            continue;
        }
        const std::string ruta = fs::relative(entrada.path(), RAIZ).generic_string();
        int ancho = 0, alto = 0;
        bool maximo = false;
        if (!tamanoPedido(ruta, ancho, alto, maximo)) {
            continue;
        }
        SCOPED_TRACE(ruta);
        ASSERT_GT(ancho, 1);
        ASSERT_GT(alto, 1);
        bordes++;
        cotas += maximo;
        for (const Medida& m : BORDES) {
            char motivo[64] = "";
            const bool admitido = tamanoAdmitido(ruta.c_str(), ancho + m.dx, alto + m.dy, motivo, sizeof motivo);
            EXPECT_EQ(admitido, maximo ? m.maximo : m.exacto) << ancho + m.dx << "x" << alto + m.dy;
            if (!admitido) {
                const std::string esperado = std::to_string(ancho + m.dx) + "x" + std::to_string(alto + m.dy) +
                                             ", expected " + (maximo ? "at most " : "") + std::to_string(ancho) +
                                             "x" + std::to_string(alto);
                EXPECT_EQ(motivo, esperado);
            }
        }
    }
    EXPECT_GT(bordes, cotas) << "exact sizes were checked";
    EXPECT_GT(cotas, 0) << "bounds were checked";
}

// The "at most" bounds as the pictures' list gives them, apart from the
// table that holds them: a picture exactly at its bound fits, a pixel over
// in either direction does not.
struct Cota {
    const char* ruta;
    int ancho, alto;
};
const Cota COTAS[] = {
    {"frame_inferior/bloques/cubo_rojo.bmp", 25, 30},
    {"frame_inferior/bloques/cubo_tierra.bmp", 25, 30},
    {"frames/pause.bmp", 340, 400},
    {"frames/salida.bmp", 340, 400},
    {"frames/continue.bmp", 340, 400},
    {"frames/gameover.bmp", 340, 400},
};

TEST(TamanosPaleta, a_bounded_picture_fits_exactly_at_its_described_bound_and_not_a_pixel_over)
{
    for (const Cota& c : COTAS) {
        SCOPED_TRACE(c.ruta);
        char motivo[64] = "";
        EXPECT_TRUE(tamanoAdmitido(c.ruta, c.ancho, c.alto, motivo, sizeof motivo));
        EXPECT_TRUE(tamanoAdmitido(c.ruta, 1, 1, motivo, sizeof motivo));
        EXPECT_FALSE(tamanoAdmitido(c.ruta, c.ancho + 1, c.alto, motivo, sizeof motivo));
        EXPECT_FALSE(tamanoAdmitido(c.ruta, c.ancho, c.alto + 1, motivo, sizeof motivo));
    }
}

TEST(LiberarPaleta, a_catalogue_torn_down_frees_every_picture_it_converted)
{
    paleta_prueba::abrirPantalla();
    fallarConversion = 0;
    vivas.clear();
    Paleta* paleta = new Paleta;
    EXPECT_TRUE(paleta->prepararPendientes());
    ASSERT_GT(vivas.size(), 100u) << "the catalogue converted its pictures";
    delete paleta;
    EXPECT_TRUE(vivas.empty()) << vivas.size() << " pictures left";
}

using Getter = SDL_Surface* (*)(Paleta&);
struct CasoGetter {
    const char* que;
    Getter dar;
};

// What the title's first frame draws: the title, its clouds, the sea, the overlay.
const CasoGetter DEL_TITULO[] = {
    {"getPrincipal", [](Paleta& q) { return q.getPrincipal(0); }},
    {"getPrincipal, a cloud", [](Paleta& q) { return q.getPrincipal(2); }},
    {"getFondo", [](Paleta& q) { return q.getFondo(0); }},
    {"getMascara", [](Paleta& q) { return q.getMascara(MASCARA_CELDA); }},
};
const CasoGetter DE_DESPUES[] = {
    {"getBloque", [](Paleta& q) { return q.getBloque(CUBO_ROJO, 1); }},
    {"getObjeto", [](Paleta& q) { return q.getObjeto(CELDA_MOFLO); }},
    {"getPuntero", [](Paleta& q) { return q.getPuntero(PUNTERO_MANZANA); }},
    {"getSombra", [](Paleta& q) { return q.getSombra(SOMBRA_SUELO); }},
    {"getBloqueInferior", [](Paleta& q) { return q.getBloqueInferior(CUBO_TIERRA); }},
    {"getObjetoInferior", [](Paleta& q) { return q.getObjetoInferior(ICONO_MANZANA); }},
    {"getFase", [](Paleta& q) { return q.getFase(0); }},
    {"getResumen", [](Paleta& q) { return q.getResumen(); }},
    {"getGameOver", [](Paleta& q) { return q.getGameOver(); }},
    {"getContinue", [](Paleta& q) { return q.getContinue(); }},
    {"getTheEnd", [](Paleta& q) { return q.getTheEnd(); }},
    {"getPause", [](Paleta& q) { return q.getPause(); }},
    {"getSalida", [](Paleta& q) { return q.getSalida(); }},
    {"getFrameFullScreen", [](Paleta& q) { return q.getFrameFullScreen(); }},
    {"getTactil", [](Paleta& q) { return q.getTactil(TACTIL_PRINCIPAL); }},
};

TEST(PrepararDespues, the_title_is_prepared_at_once_and_any_other_picture_asked_for_prepares_the_rest)
{
    paleta_prueba::abrirPantalla();
    fallarConversion = 0;
    conversiones = 0;
    {
        Paleta entera;
        entera.prepararPendientes();
    }
    const int todas = conversiones;
    conversiones = 0;
    {
        Paleta titulo;
        const int deConstruccion = conversiones;
        EXPECT_LT(deConstruccion, todas / 4) << "construction prepares the title's pictures only";
        for (const CasoGetter& caso : DEL_TITULO) {
            SCOPED_TRACE(caso.que);
            SDL_Surface* s = caso.dar(titulo);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->format->BitsPerPixel, 32) << "prepared for the screen";
        }
        EXPECT_EQ(conversiones, deConstruccion) << "the title's first frame needs nothing else";
    }
    for (const CasoGetter& caso : DE_DESPUES) {
        SCOPED_TRACE(caso.que);
        conversiones = 0;
        Paleta q;
        SDL_Surface* s = caso.dar(q);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->format->BitsPerPixel, 32) << "prepared for the screen";
        EXPECT_EQ(conversiones, todas) << "every picture prepared";
        EXPECT_FALSE(q.prepararPendientes()) << "nothing left to prepare";
    }
}

class PrepararPaleta : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite()
    {
        paleta_prueba::abrirPantalla();
        fallarConversion = 0;
        conversiones = 0;
        Paleta entera;
        entera.prepararPendientes();
        todas = conversiones;
    }
    static int todas;  // conversions of a whole catalogue
};
int PrepararPaleta::todas = 0;

TEST_P(PrepararPaleta, a_picture_that_cannot_be_converted_stops_start_up_naming_it)
{
    ASSERT_GT(todas, 2);
    const int cual = GetParam() == 0 ? 1 : GetParam() == 1 ? todas / 2 : todas;
    EXPECT_EXIT(
        {
            conversiones = 0;
            fallarConversion = cual;
            (new Paleta)->prepararPendientes();
        },
        ::testing::ExitedWithCode(1),
        "moflos: cannot prepare picture \\./recursos/imagenes/[^:\n]+\\.bmp: injected conversion failure\n");
}

// The first picture prepared, one half way through, the last.
INSTANTIATE_TEST_SUITE_P(Conversiones, PrepararPaleta, ::testing::Values(0, 1, 2));

}  // namespace
