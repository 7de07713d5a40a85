// The pictures read ahead while the video mode is set: cargarImagen hands
// out the picture read from the file before, once, found by its path however
// the path is spelt; a file not read ahead (or asked for again) is loaded
// as it is on disk then; what is left once the pictures are prepared is
// dropped. The files are removed or rewritten after the reading, so that a
// picture read ahead and one loaded late tell apart.
#include "plataforma.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class ImagenAntes : public ::testing::Test {
protected:
    // Below the build tree, where the tests run.
    const fs::path carpeta = fs::current_path() / ("imagen_antes_" + std::to_string(getpid()));

    void SetUp() override { fs::create_directories(carpeta / "sub"); }
    void TearDown() override { fs::remove_all(carpeta); }

    // A 2x1 picture of one colour.
    void escribir(const fs::path& ruta, Uint8 rojo)
    {
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 1, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, rojo, 10, 20));
        ASSERT_EQ(SDL_SaveBMP(s, ruta.c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(s);
    }

    // Asking for any picture waits for the reading to end.
    void esperarLectura() const { EXPECT_EQ(cargarImagen((carpeta / "ninguna.bmp").c_str()), nullptr); }

    // The red of the picture at `ruta` as cargarImagen gives it, or -1 for none.
    static int rojo(const std::string& ruta)
    {
        SDL_Surface* s = cargarImagen(ruta.c_str());
        if (s == nullptr) {
            return -1;
        }
        Uint8 r = 0, g = 0, b = 0;
        Uint32 pixel = 0;
        SDL_LockSurface(s);
        std::memcpy(&pixel, s->pixels, s->format->BytesPerPixel);
        SDL_UnlockSurface(s);
        SDL_GetRGB(pixel, s->format, &r, &g, &b);
        SDL_FreeSurface(s);
        return r;
    }
};

TEST_F(ImagenAntes, a_picture_read_ahead_is_handed_out_once_by_its_path_however_spelt)
{
    escribir(carpeta / "a.bmp", 100);
    escribir(carpeta / "sub" / "b.bmp", 200);
    leerImagenesAntes((carpeta.string() + "/").c_str());
    esperarLectura();
    fs::remove(carpeta / "a.bmp");
    fs::remove(carpeta / "sub" / "b.bmp");

    EXPECT_EQ(rojo((carpeta / "a.bmp").string()), 100);
    EXPECT_EQ(rojo(carpeta.string() + "/sub/./b.bmp"), 200);
    // Handed out: the next one asked for comes from the disk, where there is none.
    EXPECT_EQ(rojo((carpeta / "a.bmp").string()), -1);
}

TEST_F(ImagenAntes, reading_again_forgets_what_was_read_before_and_reads_the_files_as_they_are_now)
{
    escribir(carpeta / "a.bmp", 100);
    leerImagenesAntes(carpeta.c_str());
    esperarLectura();
    escribir(carpeta / "a.bmp", 150);
    leerImagenesAntes(carpeta.c_str());
    esperarLectura();
    fs::remove(carpeta / "a.bmp");

    EXPECT_EQ(rojo((carpeta / "a.bmp").string()), 150);
}

TEST_F(ImagenAntes, what_was_read_ahead_and_not_asked_for_is_dropped_once_the_pictures_are_prepared)
{
    escribir(carpeta / "a.bmp", 100);
    leerImagenesAntes(carpeta.c_str());
    esperarLectura();
    fs::remove(carpeta / "a.bmp");
    olvidarImagenesLeidas();

    EXPECT_EQ(rojo((carpeta / "a.bmp").string()), -1);
}

TEST_F(ImagenAntes, a_file_not_read_ahead_is_loaded_as_it_is_when_asked_for)
{
    escribir(carpeta / "a.bmp", 100);
    leerImagenesAntes(carpeta.c_str());
    esperarLectura();
    escribir(carpeta / "sub" / "tarde.bmp", 50);

    EXPECT_EQ(rojo((carpeta / "sub" / "tarde.bmp").string()), 50);
}

}  // namespace
